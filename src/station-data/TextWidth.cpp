#include "station-data/TextWidth.h"

#include <QHash>

namespace harunire {

namespace {

constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kVoicedMark = 0xFF9E, kSemiVoicedMark = 0xFF9F;

// Full-width katakana of a half-width letter, or of a letter and its sound
// mark. NFKC joins letter and mark; a lone mark becomes the spacing mark
// that the code page can hold.
QString wideKana(const QString& piece) {
    QString w = piece.normalized(QString::NormalizationForm_KC);
    w.replace(QChar(0x3099), QChar(0x309B));
    w.replace(QChar(0x309A), QChar(0x309C));
    return w;
}

const QHash<char16_t, QString>& narrowKanaTable() {
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
            const QString one(QChar{c});
            const QString w = wideKana(one);
            if (w.size() == 1 && !t.contains(w[0].unicode())) t.insert(w[0].unicode(), one);
            for (char16_t mark : {kVoicedMark, kSemiVoicedMark}) {
                const QString two = one + QChar(mark);
                const QString wm = wideKana(two);
                if (wm.size() == 1) t.insert(wm[0].unicode(), two);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

QString toHalfWidth(const QString& text) {
    const auto& kana = narrowKanaTable();
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == kIdeographicSpace) {
            out += u' ';
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(char16_t(c - 0xFEE0));
        } else if (c == 0x201D) {
            out += u'"';
        } else if (c == 0x2019) {
            out += u'\'';
        } else if (c == 0xFFE5) {
            out += u'\\';
        } else if (auto it = kana.constFind(c); it != kana.constEnd()) {
            out += *it;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace harunire
