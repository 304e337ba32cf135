/*
 * Computes pen widths and the half-width letter count of a text; the device the count measures on
 * can come from a program-wide provider registered here.
 */
#include "print/PageSetup.h"

#include "calc/Numbers.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <utility>

namespace harunire {

// A divisor of zero or below counts as 1. pen(3, 2) rounds 1.5 to 2, and pen(1, 4) rounds to 0,
// which is raised to 1.
int pen(int n, int divisor) {
    if (divisor <= 0) divisor = 1;
    const long w = std::lround(double(n) / divisor);
    return w < 1 ? 1 : int(w);
}

namespace {
std::function<const QPaintDevice*()> halfWidthDevice;
}

void setHalfWidthCountDevice(std::function<const QPaintDevice*()> provider) {
    halfWidthDevice = std::move(provider);
}

int HalfWidthCount(const QString& text, const QPaintDevice* device) {
    if (text.isEmpty()) return 0;
    // An explicit device wins; only without one is the registered provider asked, and if it
    // returns null the 1200 dpi measuring image is used.
    if (!device && halfWidthDevice) device = halfWidthDevice();
    QFont f(QStringLiteral("ＭＳ 明朝"));
    f.setPointSizeF(12);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    QFontMetricsF fm(f, device ? device : &measuringDevice());
    const double wH = std::round(fm.horizontalAdvance(QStringLiteral("H")));
    // The count is the text's advance divided by the rounded advance of "H", rounded by
    // num::roundHalfEven to no decimals; a zero-width "H" gives 0 rather than a division by zero.
    if (wH <= 0) return 0;
    return int(num::roundHalfEven(fm.horizontalAdvance(text) / wH, 0));
}

}  // namespace harunire
