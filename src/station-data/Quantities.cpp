#include "station-data/Quantities.h"

#include "station-data/TextWidth.h"

#include <QRegularExpression>

namespace harunire {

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

QString wattsText(double watts) {
    if (watts < 1) return QString::number(watts * 1000, 'g', 6) + QStringLiteral("mW");
    return QString::number(watts, 'g', 6) + QStringLiteral("W");
}

}  // namespace harunire
