#include "print/LineBreak.h"

#include <algorithm>
#include <array>
#include <optional>

namespace harunire {

namespace {

// The kinds of break, in the order they are tried.
enum Kind { AtBlank, AtMark, Between, Anywhere, kKinds };

bool isBlank(QChar c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }
// A character of a model number ("IC-7300M", "TS-890S") or of a number
// with a decimal point ("1.2GHz").
bool inModelNumber(QChar c) {
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-' || c == u'.');
}
bool opens(QChar c) { return QStringLiteral("（([「『【〔［｛〈《{").contains(c); }
bool closes(QChar c) { return QStringLiteral("）)]」』】〕］｝〉》}").contains(c); }
bool isMark(QChar c) { return QStringLiteral("、。，．・：；！？,;").contains(c); }
// Small kana and the marks that lengthen or repeat one do not start a line.
bool followsOnly(QChar c) {
    return QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーｰ々ヽヾゝゞｧｨｩｪｫｯｬｭｮﾞﾟ")
        .contains(c);
}

Kind kindBetween(QChar before, QChar after) {
    // No line ends with an opening bracket or starts with a closing one or a mark.
    if (opens(before) || closes(after) || isMark(after) || followsOnly(after)) return Anywhere;
    if (closes(before) || isMark(before) || opens(after)) return AtMark;
    if (inModelNumber(before) && inModelNumber(after)) return Anywhere;
    return Between;
}

struct Break {
    TwoLines lines;
    double longer;  // the width of the wider line
};

}  // namespace

TwoLines breakInTwo(const QString& text, const std::function<double(const QString&)>& width,
                    double maxWidth) {
    std::array<std::optional<Break>, kKinds> best;
    const auto consider = [&](Kind kind, qsizetype firstEnd, qsizetype secondStart) {
        TwoLines lines{text.left(firstEnd).trimmed(), text.mid(secondStart).trimmed()};
        if (lines.first.isEmpty() || lines.second.isEmpty()) return;
        const double longer = std::max(width(lines.first), width(lines.second));
        if (!best[kind] || longer < best[kind]->longer) best[kind] = Break{lines, longer};
    };
    int depth = 0;  // brackets open before position i
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isBlank(c)) {
            qsizetype end = i;
            while (end < text.size() && isBlank(text[end])) ++end;
            consider(depth > 0 ? AtMark : AtBlank, i, end);
            i = end - 1;
            continue;
        }
        if (i > 0 && !isBlank(text[i - 1]) && !c.isLowSurrogate())
            consider(kindBetween(text[i - 1], c), i, i);
        if (opens(c)) ++depth;
        if (closes(c) && depth > 0) --depth;
    }
    const std::optional<Break>* evenest = nullptr;
    for (const std::optional<Break>& b : best) {
        if (!b) continue;
        if (b->longer <= maxWidth) return b->lines;
        if (!evenest || b->longer < (*evenest)->longer) evenest = &b;
    }
    return evenest ? (*evenest)->lines : TwoLines{text.trimmed(), {}};
}

}  // namespace harunire
