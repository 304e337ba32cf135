/*
 * Reads numbers written with a unit out of station text, after passing the text through
 * toHalfWidth, and returns them in MHz or watts. frequencyMHz and powerWatts read one value at the
 * start of a box. frequenciesIn and powerIn search a line for values that carry a unit. wattsText
 * writes watts back with a unit.
 */
#include "station-data/Quantities.h"

#include "station-data/TextWidth.h"

#include <QRegularExpression>

namespace harunire {

// Anchored at the start and case-insensitive, with nothing required after "Hz", so "1.9MHz帯" reads
// 1.9 and "135khz" reads 0.135. Any unit letter other than k or G counts as MHz.
std::optional<double> frequencyMHz(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]+)?)\\s*([kMG])Hz"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(toHalfWidth(text));
    if (!m.hasMatch()) return std::nullopt;
    const double value = m.captured(1).toDouble();
    switch (m.captured(2).toUpper().at(0).unicode()) {
    case u'K': return value / 1000;
    case u'G': return value * 1000;
    default: return value;
    }
}

std::optional<double> powerWatts(const QString& text) {
    // The `$` anchor requires the whole box to be one number, with only blanks around it. With no
    // unit the value is taken as watts. Case-insensitivity makes "1KW" 1000 and "20MW" 0.02, since
    // the unit is lowercased before it is compared.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]+)?)\\s*(kW|mW|W)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(toHalfWidth(text));
    if (!m.hasMatch()) return std::nullopt;
    const double value = m.captured(1).toDouble();
    const QString unit = m.captured(2).toLower();
    if (unit == QLatin1String("kw")) return value * 1000;
    if (unit == QLatin1String("mw")) return value / 1000;
    return value;
}

// Case-sensitive: k or K means kHz, while M or G stand only in upper case. A lowercase m is never
// read as a frequency.
std::vector<double> frequenciesIn(const QString& text) {
    // A whole number (not the tail of another), a unit prefix, then no
    // digit (6K00 is a bandwidth); an emission class may run into it
    // (F3E28MHz).
    static const QRegularExpression form(
        QStringLiteral("(?<![0-9.])([0-9]+(?:\\.[0-9]+)?)\\s*([kKMG])(?:Hz)?(?![0-9])"));
    std::vector<double> out;
    auto it = form.globalMatch(toHalfWidth(text));
    while (it.hasNext()) {
        const auto m = it.next();
        const double value = m.captured(1).toDouble();
        switch (m.captured(2).at(0).unicode()) {
        case u'k':
        case u'K': out.push_back(value / 1000); break;
        case u'G': out.push_back(value * 1000); break;
        default: out.push_back(value);
        }
    }
    return out;
}

// Case-sensitive units, and the lookbehind also refuses a letter, so a number glued to an emission
// class is skipped. Only the first match counts: "200W（…）100W" gives 200.
std::optional<double> powerIn(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("(?<![0-9A-Za-z.])([0-9]+(?:\\.[0-9]+)?)\\s*(kW|mW|W)(?![A-Za-z0-9])"));
    const auto m = form.match(toHalfWidth(text));
    if (!m.hasMatch()) return std::nullopt;
    const double value = m.captured(1).toDouble();
    if (m.captured(2) == QLatin1String("kW")) return value * 1000;
    if (m.captured(2) == QLatin1String("mW")) return value / 1000;
    return value;
}

// Formats with 6 significant digits: 0.02 becomes "20mW" and 200 becomes "200W".
QString wattsText(double watts) {
    if (watts < 1) return QString::number(watts * 1000, 'g', 6) + QStringLiteral("mW");
    return QString::number(watts, 'g', 6) + QStringLiteral("W");
}

}  // namespace harunire
