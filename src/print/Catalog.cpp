/*
 * Holds the fixed table of the 49 printable documents and derives each page kind's paper from it:
 * its Qt page size, its orientation and its size in twips. The table is built once and handed out
 * by reference through catalog(). paperTwipsOf combines the other two helpers: it reads the
 * paper's portrait size in millimetres and swaps the sides for every kind laid across.
 */
#include "print/Catalog.h"

namespace harunire {

namespace {
using K = PageKind;
using C = CategoryArg;
// Short aliases keep each row on one line: P is upright A4, L is A4 across and E is the long
// envelope, which orientationOf also lays across.
constexpr K P = K::A4Portrait;
constexpr K L = K::A4Landscape;
constexpr K E = K::LongEnvelope3;

// Each row's number equals its index, 0 to 48. Rows 36 to 42 share the routine EmeCalc and differ
// only in band, 0 to 6. Only the six envelope rows, 43 to 48, carry a category other than None.
// The row count must match kDocumentCount, because an aggregate given fewer rows value-initialises
// the rest.
const std::array<CatalogEntry, kDocumentCount> kCatalog{{
    {0, "免許（開局）申請書", P, "KaiKyoku", -1, C::None},
    {1, "変更申請（届）書", P, "HenKou", -1, C::None},
    {2, "再免許申請書", P, "SaiMen", -1, C::None},
    {3, "免許状再交付申請書", P, "SaiKoufu", -1, C::None},
    {4, "英文証明願書（従事者）", P, "EngJumen", -1, C::None},
    {5, "英文証明願書（免許状）", P, "EngLisence", -1, C::None},
    {6, "無線局廃止届", P, "HaiShi", -1, C::None},
    {7, "無線局廃止届（死亡）", P, "HaiShiShibo", -1, C::None},
    {8, "事項書", P, "JikouSho", -1, C::None},
    {9, "設計書（1～3）", P, "SekkeiSho1", -1, C::None},
    {10, "設計書（4～6）", P, "SekkeiSho2", -1, C::None},
    {11, "設計書（7～9）", P, "SekkeiSho3", -1, C::None},
    {12, "設計書（10～12）", P, "SekkeiSho4", -1, C::None},
    {13, "付属装置諸元(1～5)", P, "FuzokuSouchi", -1, C::None},
    {14, "付属装置諸元(6～10)", P, "FuzokuSouchi2", -1, C::None},
    {15, "付属装置諸元(11～15)", P, "FuzokuSouchi3", -1, C::None},
    {16, "付属装置諸元(16～20)", P, "FuzokuSouchi4", -1, C::None},
    {17, "無線局落成届", P, "Rakusei", -1, C::None},
    {18, "試験電波発射届", P, "ShikenDenpa", -1, C::None},
    {19, "無線局開設同意書", P, "DouiSho", -1, C::None},
    {20, "無線局設備共用同意書", P, "KyoYoSho", -1, C::None},
    {21, "保証認定書（開局）JARD", L, "KaikyokuNintei", -1, C::None},
    {22, "保証認定書（変更）JARD", L, "HenkoNintei", -1, C::None},
    {23, "ｽﾌﾟﾘｱｽ確認保証願JARD", L, "SpuriousNintei", -1, C::None},
    {24, "ｽﾌﾟﾘｱｽ確認届出 総務宛", L, "SpuriousTodoke", -1, C::None},
    {25, "保証認定書（開局）TSS", L, "KaikyokuNintei2", -1, C::None},
    {26, "保証認定書（変更）TSS", L, "HenkoNintei2", -1, C::None},
    {27, "付属装置系統図", L, "FuzokuKeitozu", -1, C::None},
    {28, "送信機系統図 第１", L, "TxKeitozu", -1, C::None},
    {29, "送信機系統図 第２", L, "TxKeitozu2", -1, C::None},
    {30, "送信機系統図 第３", L, "TxKeitozu3", -1, C::None},
    {31, "送信機系統図 第４", L, "TxKeitozu4", -1, C::None},
    {32, "送信機系統図 複合", L, "TxKeitozu5", -1, C::None},
    {33, "電波防護指針表紙", L, "BogoHyoshi", -1, C::None},
    {34, "電波防護指針計算書", L, "BogoShiShin", -1, C::None},
    {35, "EME通信理由書", L, "EmeHyoshi", -1, C::None},
    {36, "EME計算書  50メガ", L, "EmeCalc", 0, C::None},
    {37, "EME計算書 144メガ", L, "EmeCalc", 1, C::None},
    {38, "EME計算書 430メガ", L, "EmeCalc", 2, C::None},
    {39, "EME計算書 1200メガ", L, "EmeCalc", 3, C::None},
    {40, "EME計算書 2400メガ", L, "EmeCalc", 4, C::None},
    {41, "EME計算書 5600メガ", L, "EmeCalc", 5, C::None},
    {42, "EME計算書 10.1ギガ", L, "EmeCalc", 6, C::None},
    {43, "封筒（総通宛用）A4", L, "FutoSotu_A4", -1, C::Dispatch},
    {44, "封筒（返信用）A4", L, "FutoHenshinA4", -1, C::Reply},
    {45, "封筒（総通宛用）長型3号", E, "FutoSotu", -1, C::Dispatch},
    {46, "封筒（JARD）長型3号", E, "FutoJard", -1, C::Dispatch},
    {47, "封筒（TSS）長型3号", E, "FutoTss", -1, C::Dispatch},
    {48, "封筒（返信用)長型3号", E, "FutoHenshin", -1, C::Reply},
}};

// A twip is 1/1440 inch and an inch is 25.4 mm, so one millimetre is about 56.69 twips; A4's 210
// mm becomes about 11906 twips.
constexpr double kTwipsPerMm = 1440.0 / 25.4;
}  // namespace

// The table is static, so the reference stays valid for the whole run.
const std::array<CatalogEntry, kDocumentCount>& catalog() { return kCatalog; }

QPageSize pageSizeOf(PageKind kind) {
    // 長形3号 is Qt's EnvelopeChou3, 120 × 235 mm.
    return kind == PageKind::LongEnvelope3 ? QPageSize(QPageSize::EnvelopeChou3)
                                           : QPageSize(QPageSize::A4);
}

// Only A4Portrait is upright; A4Landscape and the long envelope are both landscape.
QPageLayout::Orientation orientationOf(PageKind kind) {
    return kind == PageKind::A4Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QSizeF paperTwipsOf(PageKind kind) {
    const QSizeF mm = pageSizeOf(kind).size(QPageSize::Millimeter);  // portrait
    const QSizeF twips = mm * kTwipsPerMm;
    // For A4Landscape, 210 × 297 mm gives about 11906 × 16838 twips, transposed to 16838 × 11906;
    // the envelope's 120 × 235 mm ends as about 13323 × 6803.
    return orientationOf(kind) == QPageLayout::Landscape ? twips.transposed() : twips;
}

}  // namespace harunire
