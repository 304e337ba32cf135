#include "print/PageSetup.h"

#include "calc/Numbers.h"
#include "station-data/AppState.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <cstring>

namespace harunire {

namespace {
using O = Offset;
constexpr bool kForm = false;
constexpr bool kBlackLabels = true;

// Base size, column and row factors (× "M"), origin offsets and label
// colour of every routine. Documents 8 to 20 move horizontally with
// YohakuLeft; the other documents and the A4 envelopes with YohakuTop.
const std::array<PageSetupRow, 43> kTable{{
    {"KaiKyoku", 11, 1, 1.1, 1100, O::YohakuTop, 700, O::YohakuLeft, kForm},
    {"HenKou", 11, 1, 1.1, 1100, O::YohakuTop, 1300, O::YohakuLeft, kForm},
    {"SaiMen", 11, 1, 1.1, 1100, O::YohakuTop, 700, O::YohakuLeft, kForm},
    {"SaiKoufu", 11, 1, 1.1, 1200, O::YohakuTop, 1200, O::YohakuLeft, kForm},
    {"EngJumen", 11, 1, 1.1, 1700, O::YohakuTop, 1700, O::YohakuLeft, kForm},
    {"EngLisence", 11, 1, 1.1, 1700, O::YohakuTop, 1900, O::YohakuLeft, kForm},
    {"HaiShi", 11, 1, 1.1, 800, O::YohakuTop, 1200, O::YohakuLeft, kForm},
    {"HaiShiShibo", 11, 1, 1.1, 800, O::YohakuTop, 1200, O::YohakuLeft, kForm},
    {"JikouSho", 12, 1, 0.97, 1350, O::YohakuLeft, 1000, O::YohakuTop, kForm},
    {"SekkeiSho1", 12, 1, 0.98, 1350, O::YohakuLeft, 1000, O::YohakuTop, kForm},
    {"SekkeiSho2", 12, 1, 0.98, 1350, O::YohakuLeft, 1000, O::YohakuTop, kForm},
    {"SekkeiSho3", 12, 1, 0.98, 1350, O::YohakuLeft, 1000, O::YohakuTop, kForm},
    {"SekkeiSho4", 12, 1, 0.98, 1350, O::YohakuLeft, 1000, O::YohakuTop, kForm},
    {"FuzokuSouchi", 12, 1, 1.22, 1000, O::YohakuLeft, 500, O::YohakuTop, kBlackLabels},
    {"FuzokuSouchi2", 12, 1, 1.22, 1000, O::YohakuLeft, 500, O::YohakuTop, kBlackLabels},
    {"FuzokuSouchi3", 12, 1, 1.22, 1000, O::YohakuLeft, 500, O::YohakuTop, kBlackLabels},
    {"FuzokuSouchi4", 12, 1, 1.22, 1000, O::YohakuLeft, 500, O::YohakuTop, kBlackLabels},
    {"Rakusei", 12, 1, 1, 1000, O::YohakuLeft, 1700, O::YohakuTop, kForm},
    {"ShikenDenpa", 12, 1, 1, 1000, O::YohakuLeft, 1700, O::YohakuTop, kForm},
    {"DouiSho", 12, 1, 1, 1000, O::YohakuLeft, 1800, O::YohakuTop, kForm},
    {"KyoYoSho", 12, 1, 1, 1000, O::YohakuLeft, 1800, O::YohakuTop, kForm},
    {"KaikyokuNintei", 12, 1, 0.425, 900, O::YohakuTop, 700, O::YohakuLeft, kBlackLabels},
    {"HenkoNintei", 12, 1, 0.4275, 700, O::YohakuTop, 700, O::YohakuLeft, kBlackLabels},
    {"SpuriousNintei", 12, 0.952, 0.495, 900, O::YohakuTop, 800, O::YohakuLeft, kBlackLabels},
    {"SpuriousTodoke", 12, 0.952, 0.484, 1000, O::YohakuTop, 1150, O::YohakuLeft, kBlackLabels},
    {"KaikyokuNintei2", 12, 1, 0.585, 500, O::YohakuTop, 800, O::YohakuLeft, kBlackLabels},
    {"HenkoNintei2", 12, 1, 0.585, 500, O::YohakuTop, 800, O::YohakuLeft, kBlackLabels},
    {"FuzokuKeitozu", 12, 1, 1, 500, O::YohakuTop, 500, O::YohakuLeft, kForm},
    {"TxKeitozu", 12, 0.9, 0.9, 800, O::YohakuTop, 800, O::YohakuLeft, kForm},
    {"TxKeitozu2", 12, 0.9, 0.9, 800, O::YohakuTop, 800, O::YohakuLeft, kForm},
    {"TxKeitozu3", 12, 0.9, 0.9, 800, O::YohakuTop, 800, O::YohakuLeft, kForm},
    {"TxKeitozu4", 12, 0.9, 0.9, 800, O::YohakuTop, 800, O::YohakuLeft, kForm},
    {"TxKeitozu5", 12, 0.9, 0.9, 800, O::YohakuTop, 800, O::YohakuLeft, kForm},
    {"BogoHyoshi", 12, 1, 0.9, 500, O::YohakuTop, 1000, O::YohakuLeft, kForm},
    {"BogoShiShin", 12, 1, 0.9, 500, O::YohakuTop, 500, O::YohakuLeft, kForm},
    {"EmeHyoshi", 12, 1, 0.9, 500, O::YohakuTop, 1000, O::YohakuLeft, kForm},
    {"EmeCalc", 12, 1, 0.88, 850, O::YohakuTop, 500, O::YohakuLeft, kForm},
    {"FutoSotu_A4", 14, 1, 1, 4200, O::YohakuTop, 3000, O::YohakuLeft, kBlackLabels},
    {"FutoHenshinA4", 14, 1, 1, 5200, O::YohakuTop, 5000, O::YohakuLeft, kBlackLabels},
    {"FutoSotu", 14, 1, 1, 3000, O::FutoLeft, 800, O::FutoTop, kBlackLabels},
    {"FutoJard", 14, 1, 1, 3000, O::FutoLeft, 1000, O::FutoTop, kBlackLabels},
    {"FutoTss", 14, 1, 1, 3000, O::FutoLeft, 1000, O::FutoTop, kBlackLabels},
    {"FutoHenshin", 14, 1, 1, 3000, O::FutoLeft, 1300, O::FutoTop, kBlackLabels},
}};

double offsetSteps(const Settings& s, Offset o) {
    switch (o) {
    case Offset::YohakuLeft: return s.YohakuLeft;
    case Offset::YohakuTop: return s.YohakuTop;
    case Offset::FutoLeft: return s.FutoLeft;
    case Offset::FutoTop: return s.FutoTop;
    }
    return 0;
}

bool isEnvelope(const char* routine) { return std::strncmp(routine, "Futo", 4) == 0; }
}  // namespace

const std::array<PageSetupRow, 43>& pageSetupTable() { return kTable; }

const PageSetupRow* pageSetupRow(const QString& routine) {
    for (const auto& row : kTable)
        if (routine == QLatin1String(row.routine)) return &row;
    return nullptr;
}

Rgb inputColor(const AppState& st) { return st.settings.MojiColor; }
Rgb formColor(const AppState& st) { return st.settings.frmColor; }

Rgb labelColor(const AppState& st, const char* routine) {
    const PageSetupRow* row = pageSetupRow(QLatin1String(routine));
    return row && row->blackLabels ? kBlack : formColor(st);
}

int pen(int n, int divisor) {
    if (divisor <= 0) divisor = 1;
    const long w = std::lround(double(n) / divisor);
    return w < 1 ? 1 : int(w);
}

Grid beginPage(PageSurface& s, const AppState& st, const char* routine) {
    const PageSetupRow* row = pageSetupRow(QLatin1String(routine));
    Q_ASSERT(row);
    if (!row) return {};
    const double x1 = -(row->x1Base + 10 * offsetSteps(st.settings, row->x1Offset));
    const double y1 = -(row->y1Base + 10 * offsetSteps(st.settings, row->y1Offset));
    s.Scale(x1, y1, s.Width(), s.Height());
    s.Font = QStringLiteral("ＭＳ 明朝");
    // Envelopes ignore both colour settings.
    s.ForeColor = isEnvelope(routine) || row->blackLabels ? kBlack : formColor(st);
    s.DrawStyle = 0;
    s.DrawWidth = 1;
    // A document that stopped half-way must not leave its emphasis to the next.
    s.FontBold = s.FontUnderline = s.FontStrikethru = false;
    s.FontSize = row->baseSize;
    Grid g;
    // Whole logical units, halves to the even neighbour.
    g.col = num::roundHalfEven(s.TextWidth(QStringLiteral("M")) * row->columnFactor, 0);
    g.row = num::roundHalfEven(s.TextHeight(QStringLiteral("M")) * row->rowFactor, 0);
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
