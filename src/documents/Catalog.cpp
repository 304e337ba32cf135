/*
 * Holds the table of every printable document and the calls that draw or measure one. Each
 * catalogue entry pairs a document number with its caption, page kind, drawing routine and page
 * set-up, plus a band index for the EME sheets and an envelope category. The functions index the
 * array directly by document number, so each entry must sit at the index equal to its own number.
 * drawDocument builds a PageWriter from the entry's set-up and passes the routine its inputs.
 * gridOf and offsetStepMillimetres read the same set-ups without drawing anything.
 */
#include "documents/Catalog.h"

#include "print/PrintValues.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <tuple>

namespace harunire {

namespace {

constexpr PageKind kA4P = PageKind::A4Portrait;
constexpr PageKind kA4L = PageKind::A4Landscape;
constexpr PageKind kEnv = PageKind::LongEnvelope3;
// The offsets that move the origin (Offset).
constexpr Offset kYL = Offset::YohakuLeft, kYT = Offset::YohakuTop;
constexpr Offset kFL = Offset::FutoLeft, kFT = Offset::FutoTop;
constexpr bool kForm = false, kBlackLabels = true;  // labels: the form colour or black
constexpr CategoryArg kDispatch = CategoryArg::Dispatch, kReply = CategoryArg::Reply;

// Set-ups several documents share.
constexpr PageSetup kDesignSetup{12, 1, 0.98, 1350, kYL, 1000, kYT, kForm};
constexpr PageSetup kDeviceSetup{12, 1, 1.22, 1000, kYL, 500, kYT, kBlackLabels};
// The five transmitter diagrams share this set-up, so their boxes and lines land in the same
// places on each page.
constexpr PageSetup kDiagramSetup{12, 0.9, 0.9, 800, kYT, 800, kYL, kForm};
constexpr PageSetup kEmeCalcSetup{12, 1, 0.88, 850, kYT, 500, kYL, kForm};

// Set-ups: base size (pt), column and row factors (× "M"), X1 base and
// the offset that moves it, Y1 base and its offset, labels. Documents 8 to
// 20 move horizontally with YohakuLeft; the other documents and the A4
// envelopes with YohakuTop; the long envelopes with their own steps.
// Envelopes print black whatever the colour settings.
const std::array<CatalogEntry, kDocumentCount> kCatalog{{
    {doc::KaiKyoku, "免許（開局）申請書", kA4P, KaiKyoku, {11, 1, 1.1, 1100, kYT, 700, kYL, kForm}},
    {doc::HenKou, "変更申請（届）書", kA4P, HenKou, {11, 1, 1.1, 1100, kYT, 1300, kYL, kForm}},
    {doc::SaiMen, "再免許申請書", kA4P, SaiMen, {11, 1, 1.1, 1100, kYT, 700, kYL, kForm}},
    {doc::SaiKoufu,
     "免許状再交付申請書",
     kA4P,
     SaiKoufu,
     {11, 1, 1.1, 1200, kYT, 1200, kYL, kForm}},
    {doc::EngJumen,
     "英文証明願書（従事者）",
     kA4P,
     EngJumen,
     {11, 1, 1.1, 1700, kYT, 1700, kYL, kForm}},
    {doc::EngLisence,
     "英文証明願書（免許状）",
     kA4P,
     EngLisence,
     {11, 1, 1.1, 1700, kYT, 1900, kYL, kForm}},
    {doc::HaiShi, "無線局廃止届", kA4P, HaiShi, {11, 1, 1.1, 800, kYT, 1200, kYL, kForm}},
    {doc::HaiShiShibo,
     "無線局廃止届（死亡）",
     kA4P,
     HaiShiShibo,
     {11, 1, 1.1, 800, kYT, 1200, kYL, kForm}},
    {doc::JikouSho, "事項書", kA4P, JikouSho, {12, 1, 0.97, 1350, kYL, 1000, kYT, kForm}},
    {doc::SekkeiSho1, "設計書（1～3）", kA4P, SekkeiSho1, kDesignSetup},
    {doc::SekkeiSho2, "設計書（4～6）", kA4P, SekkeiSho2, kDesignSetup},
    {doc::SekkeiSho3, "設計書（7～9）", kA4P, SekkeiSho3, kDesignSetup},
    {doc::SekkeiSho4, "設計書（10～12）", kA4P, SekkeiSho4, kDesignSetup},
    {doc::FuzokuSouchi, "付属装置諸元(1～5)", kA4P, FuzokuSouchi, kDeviceSetup},
    {doc::FuzokuSouchi2, "付属装置諸元(6～10)", kA4P, FuzokuSouchi2, kDeviceSetup},
    {doc::FuzokuSouchi3, "付属装置諸元(11～15)", kA4P, FuzokuSouchi3, kDeviceSetup},
    {doc::FuzokuSouchi4, "付属装置諸元(16～20)", kA4P, FuzokuSouchi4, kDeviceSetup},
    {doc::Rakusei, "無線局落成届", kA4P, Rakusei, {12, 1, 1, 1000, kYL, 1700, kYT, kForm}},
    {doc::ShikenDenpa,
     "試験電波発射届",
     kA4P,
     ShikenDenpa,
     {12, 1, 1, 1000, kYL, 1700, kYT, kForm}},
    {doc::DouiSho, "無線局開設同意書", kA4P, DouiSho, {12, 1, 1, 1000, kYL, 1800, kYT, kForm}},
    {doc::KyoYoSho,
     "無線局設備共用同意書",
     kA4P,
     KyoYoSho,
     {12, 1, 1, 1000, kYL, 1800, kYT, kForm}},
    {doc::KaikyokuNintei,
     "保証認定書（開局）JARD",
     kA4L,
     KaikyokuNintei,
     {12, 1, 0.425, 900, kYT, 700, kYL, kBlackLabels}},
    {doc::HenkoNintei,
     "保証認定書（変更）JARD",
     kA4L,
     HenkoNintei,
     {12, 1, 0.4275, 700, kYT, 700, kYL, kBlackLabels}},
    {doc::SpuriousNintei,
     "ｽﾌﾟﾘｱｽ確認保証願JARD",
     kA4L,
     SpuriousNintei,
     {12, 0.952, 0.495, 900, kYT, 800, kYL, kBlackLabels}},
    {doc::SpuriousTodoke,
     "ｽﾌﾟﾘｱｽ確認届出 総務宛",
     kA4L,
     SpuriousTodoke,
     {12, 0.952, 0.484, 1000, kYT, 1150, kYL, kBlackLabels}},
    {doc::KaikyokuNintei2,
     "保証認定書（開局）TSS",
     kA4L,
     KaikyokuNintei2,
     {12, 1, 0.585, 500, kYT, 800, kYL, kBlackLabels}},
    {doc::HenkoNintei2,
     "保証認定書（変更）TSS",
     kA4L,
     HenkoNintei2,
     {12, 1, 0.585, 500, kYT, 800, kYL, kBlackLabels}},
    {doc::FuzokuKeitozu,
     "付属装置系統図",
     kA4L,
     FuzokuKeitozu,
     {12, 1, 1, 500, kYT, 500, kYL, kForm}},
    {doc::TxKeitozu, "送信機系統図 第１", kA4L, TxKeitozu, kDiagramSetup},
    {doc::TxKeitozu2, "送信機系統図 第２", kA4L, TxKeitozu2, kDiagramSetup},
    {doc::TxKeitozu3, "送信機系統図 第３", kA4L, TxKeitozu3, kDiagramSetup},
    {doc::TxKeitozu4, "送信機系統図 第４", kA4L, TxKeitozu4, kDiagramSetup},
    {doc::TxKeitozu5, "送信機系統図 複合", kA4L, TxKeitozu5, kDiagramSetup},
    {doc::BogoHyoshi,
     "電波防護指針表紙",
     kA4L,
     BogoHyoshi,
     {12, 1, 0.9, 500, kYT, 1000, kYL, kForm}},
    {doc::BogoShiShin,
     "電波防護指針計算書",
     kA4L,
     BogoShiShin,
     {12, 1, 0.9, 500, kYT, 500, kYL, kForm}},
    {doc::EmeHyoshi, "EME通信理由書", kA4L, EmeHyoshi, {12, 1, 0.9, 500, kYT, 1000, kYL, kForm}},
    {doc::EmeCalc, "EME計算書  50メガ", kA4L, EmeCalc, kEmeCalcSetup, 0},
    {doc::EmeCalc + 1, "EME計算書 144メガ", kA4L, EmeCalc, kEmeCalcSetup, 1},
    {doc::EmeCalc + 2, "EME計算書 430メガ", kA4L, EmeCalc, kEmeCalcSetup, 2},
    {doc::EmeCalc + 3, "EME計算書 1200メガ", kA4L, EmeCalc, kEmeCalcSetup, 3},
    {doc::EmeCalc + 4, "EME計算書 2400メガ", kA4L, EmeCalc, kEmeCalcSetup, 4},
    {doc::EmeCalc + 5, "EME計算書 5600メガ", kA4L, EmeCalc, kEmeCalcSetup, 5},
    {doc::EmeCalc + 6, "EME計算書 10.1ギガ", kA4L, EmeCalc, kEmeCalcSetup, 6},
    {doc::FutoSotu_A4,
     "封筒（総通宛用）A4",
     kA4L,
     FutoSotu_A4,
     {14, 1, 1, 4200, kYT, 3000, kYL, kBlackLabels},
     -1,
     kDispatch},
    {doc::FutoHenshinA4,
     "封筒（返信用）A4",
     kA4L,
     FutoHenshinA4,
     {14, 1, 1, 5200, kYT, 5000, kYL, kBlackLabels},
     -1,
     kReply},
    {doc::FutoSotu,
     "封筒（総通宛用）長型3号",
     kEnv,
     FutoSotu,
     {14, 1, 1, 3000, kFL, 800, kFT, kBlackLabels},
     -1,
     kDispatch},
    {doc::FutoJard,
     "封筒（JARD）長型3号",
     kEnv,
     FutoJard,
     {14, 1, 1, 3000, kFL, 1000, kFT, kBlackLabels},
     -1,
     kDispatch},
    {doc::FutoTss,
     "封筒（TSS）長型3号",
     kEnv,
     FutoTss,
     {14, 1, 1, 3000, kFL, 1000, kFT, kBlackLabels},
     -1,
     kDispatch},
    {doc::FutoHenshin,
     "封筒（返信用)長型3号",
     kEnv,
     FutoHenshin,
     {14, 1, 1, 3000, kFL, 1300, kFT, kBlackLabels},
     -1,
     kReply},
    // Our own drawing, not a form: the set-up of the calculation sheet it explains.
    {doc::BogoZu, "電波の強度の説明図", kA4L, BogoZu, {12, 1, 0.9, 500, kYT, 500, kYL, kForm}},
}};
// Adding a document means growing both this table and the print dialog's selection, or the build
// stops here.
static_assert(std::tuple_size_v<decltype(PrintValues::selection)> == kDocumentCount,
              "the print dialog's selection holds one flag per document");

// Callers must pass a number already checked to be in range, because the caption is read straight
// from the table; drawDocument checks it before any routine runs.
void report(int number, const char* what) {
    std::fprintf(stderr, "harunire: document %d (%s) stopped drawing: %s\n", number,
                 kCatalog[number].caption, what);
}

}  // namespace

const std::array<CatalogEntry, kDocumentCount>& catalog() { return kCatalog; }

// Returns the character grid a document's set-up yields, without printing. It lays the page out on
// a recording surface sized to the paper, with divisor 1. A number outside 0 to kDocumentCount-1
// gets a default Grid.
Grid gridOf(int number, const AppState& st) {
    if (number < 0 || number >= kDocumentCount) return {};
    RecordingSurface probe(paperTwipsOf(kCatalog[number].kind));
    return PageWriter(probe, st, kCatalog[number].setup, 1).grid();
}

// Gives the least and most distance, in millimetres at the paper's edge, that ten logical units of
// base move the origin, over every catalogue axis that uses the given offset. The spread is wider
// when bases or paper sizes differ.
StepLength offsetStepMillimetres(Offset offset) {
    // least starts at the largest double so the first matching axis replaces it.
    StepLength length{std::numeric_limits<double>::max(), 0};
    // The origin lies `base` logical units in from the edge; the paper's
    // `paper` twips show paper + base units: there, where = base · paper /
    // (paper + base) twips from the edge.
    const auto edgeMove = [](double paper, double base) {
        // Example: paper 16000 twips and base 1000 give where(1000) = 941.18 and where(1010) =
        // 950.03. The step is 8.85 twips, which is 8.85 × 25.4 / 1440 ≈ 0.156 mm.
        const auto where = [paper](double b) { return b * paper / (paper + b); };
        return (where(base + 10) - where(base)) * 25.4 / 1440;
    };
    for (const CatalogEntry& e : kCatalog) {
        const QSizeF paper = paperTwipsOf(e.kind);
        // Each entry offers two axes, x against the paper's width and y against its height. Only
        // an axis whose offset matches is counted, so one entry can add none, one or both of them.
        for (const auto& [moves, base, along] :
             {std::tuple{e.setup.x1Offset, e.setup.x1Base, paper.width()},
              std::tuple{e.setup.y1Offset, e.setup.y1Base, paper.height()}}) {
            if (moves != offset) continue;
            const double mm = edgeMove(along, base);
            length.least = std::min(length.least, mm);
            length.most = std::max(length.most, mm);
        }
    }
    // No axis used this offset, so most is still 0. least is cleared from the sentinel as well,
    // and the result reads {0, 0}.
    if (length.most == 0) length.least = 0;
    return length;
}

// Draws one document onto the surface. A number out of range draws nothing.
void drawDocument(int number, PageSurface& s, int divisor, const AppState& st,
                  const PrintValues& pv) {
    if (number < 0 || number >= kDocumentCount) return;
    const CatalogEntry& entry = kCatalog[number];
    // Only envelope entries name a category. Reply envelopes take the reply text, dispatch
    // envelopes take the dispatch text, and every other document gets an empty string.
    const QString category = entry.category == CategoryArg::Reply      ? pv.replyCategory
                             : entry.category == CategoryArg::Dispatch ? pv.dispatchCategory
                                                                       : QString();
    // Anything a routine throws is caught here and reported on stderr with the document's number
    // and caption. A failure in one document therefore never escapes to the caller, which can go
    // on to the next.
    try {
        PageWriter w(s, st, entry.setup, divisor);
        // The routine gets the state, the print values, the entry's band, the chosen category and
        // the entry's own number. EmeCalc is shared by seven entries and tells them apart by the
        // band.
        entry.routine(w, {st, pv, entry.band, category, entry.number});
    } catch (const std::exception& e) {
        report(number, e.what());
    } catch (...) {
        report(number, "unknown fault");
    }
}

// For callers with no print-dialog values: draws with a default-constructed PrintValues.
void drawDocument(int number, PageSurface& s, int divisor, const AppState& st) {
    drawDocument(number, s, divisor, st, PrintValues{});
}

}  // namespace harunire
