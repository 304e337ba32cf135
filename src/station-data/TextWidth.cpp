/*
 * Converts texts between half-width and full-width forms. toFullWidth reads the text once: it
 * shifts printable ASCII by 0xFEE0 and widens half-width katakana through NFKC, joining a letter
 * and the sound mark after it where one letter exists. toHalfWidth shifts back and finds
 * full-width katakana in a table. That table is built once, on first use, by widening every
 * half-width letter and every letter-plus-mark pair in the same way.
 */
#include "station-data/TextWidth.h"

#include <QHash>

namespace harunire {

namespace {

constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kHalfKanaFirst = 0xFF61, kHalfKanaLast = 0xFF9F;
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
        for (char16_t c = kHalfKanaFirst; c <= kHalfKanaLast; ++c) {
            const QString one(QChar{c});
            const QString w = wideKana(one);
            // Only one-character results are stored, so a letter with no voiced form gets no entry
            // for its pair, and a plain letter's entry is added only if it is not already there.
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

QString toFullWidth(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u' ') {
            out += QChar(kIdeographicSpace);
        } else if (c >= 0x21 && c <= 0x7E) {
            // Example: 'A' (0x41) + 0xFEE0 = 0xFF21, the full-width Ａ; toHalfWidth subtracts the
            // same offset across 0xFF01 to 0xFF5E.
            out += QChar(char16_t(c + 0xFEE0));
        } else if (c >= kHalfKanaFirst && c <= kHalfKanaLast) {
            // A letter and its sound mark become one letter where one exists.
            if (i + 1 < text.size()) {
                const char16_t next = text.at(i + 1).unicode();
                if (next == kVoicedMark || next == kSemiVoicedMark) {
                    const QString joined = wideKana(text.mid(i, 2));
                    // When the pair does not combine, only the letter is widened below, and the
                    // mark is widened on its own in the next pass.
                    if (joined.size() == 1) {
                        out += joined;
                        ++i;
                        continue;
                    }
                }
            }
            out += wideKana(text.mid(i, 1));
        } else {
            out += QChar(c);
        }
    }
    return out;
}

// Upper case is applied first, so "abc" becomes "ＡＢＣ".
QString toUpperFullWidth(const QString& text) { return toFullWidth(text.toUpper()); }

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
