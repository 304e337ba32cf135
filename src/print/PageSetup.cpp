#include "print/PageSetup.h"

#include "calc/Numbers.h"
#include "station-data/AppState.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace harunire {

namespace {

double offsetSteps(const Settings& s, Offset o) {
    switch (o) {
    case Offset::YohakuLeft: return s.YohakuLeft;
    case Offset::YohakuTop: return s.YohakuTop;
    case Offset::FutoLeft: return s.FutoLeft;
    case Offset::FutoTop: return s.FutoTop;
    }
    return 0;
}

}  // namespace

Rgb inputColor(const AppState& st) { return st.settings.MojiColor; }

Rgb labelColor(const AppState& st, const PageSetup& setup) {
    return setup.blackLabels ? kBlack : st.settings.frmColor;
}

int pen(int n, int divisor) {
    if (divisor <= 0) divisor = 1;
    const long w = std::lround(double(n) / divisor);
    return w < 1 ? 1 : int(w);
}

Grid beginPage(PageSurface& s, const AppState& st, const PageSetup& setup) {
    const double x1 = -(setup.x1Base + 10 * offsetSteps(st.settings, setup.x1Offset));
    const double y1 = -(setup.y1Base + 10 * offsetSteps(st.settings, setup.y1Offset));
    s.Scale(x1, y1, s.Width(), s.Height());
    s.Font = QStringLiteral("ＭＳ 明朝");
    s.ForeColor = labelColor(st, setup);
    s.DrawStyle = 0;
    s.DrawWidth = 1;
    // A document that stopped half-way must not leave its emphasis to the next.
    s.FontBold = s.FontUnderline = s.FontStrikethru = false;
    s.FontSize = setup.baseSize;
    Grid g;
    // Whole logical units, halves to the even neighbour.
    g.col = num::roundHalfEven(s.TextWidth(QStringLiteral("M")) * setup.columnFactor, 0);
    g.row = num::roundHalfEven(s.TextHeight(QStringLiteral("M")) * setup.rowFactor, 0);
    return g;
}

namespace {
const QPaintDevice* (*halfWidthDevice)() = nullptr;
}

void setHalfWidthCountDevice(const QPaintDevice* (*provider)()) { halfWidthDevice = provider; }

int HalfWidthCount(const QString& text, const QPaintDevice* device) {
    if (text.isEmpty()) return 0;
    if (!device && halfWidthDevice) device = halfWidthDevice();
    QFont f(QStringLiteral("ＭＳ 明朝"));
    f.setPointSizeF(12);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    QFontMetricsF fm(f, device ? device : &measuringDevice());
    const double wH = std::round(fm.horizontalAdvance(QStringLiteral("H")));
    if (wH <= 0) return 0;
    return int(num::roundHalfEven(fm.horizontalAdvance(text) / wH, 0));
}

}  // namespace harunire
