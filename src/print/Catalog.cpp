#include "print/Catalog.h"

#include "documents/Documents.h"
#include "station-data/AppState.h"

namespace harunire {

namespace {
using K = PageKind;
using C = CategoryArg;
constexpr K P = K::A4Portrait;
constexpr K L = K::A4Landscape;
constexpr K E = K::LongEnvelope3;

using Plain = void (*)(PageSurface&, int, const AppState&);
using Envelope = void (*)(PageSurface&, int, const AppState&, const QString&);

// How each entry calls its routine: a plain routine, EmeCalc with the
// entry's band, or an envelope with its category text.
struct Call {
    Plain plain = nullptr;
    Envelope envelope = nullptr;
    bool eme = false;
};

struct Row {
    CatalogEntry entry;
    Call call;
};

constexpr Call doc(Plain f) { return {f, nullptr, false}; }
constexpr Call env(Envelope f) { return {nullptr, f, false}; }
constexpr Call eme() { return {nullptr, nullptr, true}; }

const std::array<Row, kDocumentCount> kRows{{
    {{0, "免許（開局）申請書", P, "KaiKyoku", -1, C::None}, doc(KaiKyoku)},
    {{1, "変更申請（届）書", P, "HenKou", -1, C::None}, doc(HenKou)},
    {{2, "再免許申請書", P, "SaiMen", -1, C::None}, doc(SaiMen)},
    {{3, "免許状再交付申請書", P, "SaiKoufu", -1, C::None}, doc(SaiKoufu)},
    {{4, "英文証明願書（従事者）", P, "EngJumen", -1, C::None}, doc(EngJumen)},
    {{5, "英文証明願書（免許状）", P, "EngLisence", -1, C::None}, doc(EngLisence)},
    {{6, "無線局廃止届", P, "HaiShi", -1, C::None}, doc(HaiShi)},
    {{7, "無線局廃止届（死亡）", P, "HaiShiShibo", -1, C::None}, doc(HaiShiShibo)},
    {{8, "事項書", P, "JikouSho", -1, C::None}, doc(JikouSho)},
    {{9, "設計書（1～3）", P, "SekkeiSho1", -1, C::None}, doc(SekkeiSho1)},
    {{10, "設計書（4～6）", P, "SekkeiSho2", -1, C::None}, doc(SekkeiSho2)},
    {{11, "設計書（7～9）", P, "SekkeiSho3", -1, C::None}, doc(SekkeiSho3)},
    {{12, "設計書（10～12）", P, "SekkeiSho4", -1, C::None}, doc(SekkeiSho4)},
    {{13, "付属装置諸元(1～5)", P, "FuzokuSouchi", -1, C::None}, doc(FuzokuSouchi)},
    {{14, "付属装置諸元(6～10)", P, "FuzokuSouchi2", -1, C::None}, doc(FuzokuSouchi2)},
    {{15, "付属装置諸元(11～15)", P, "FuzokuSouchi3", -1, C::None}, doc(FuzokuSouchi3)},
    {{16, "付属装置諸元(16～20)", P, "FuzokuSouchi4", -1, C::None}, doc(FuzokuSouchi4)},
    {{17, "無線局落成届", P, "Rakusei", -1, C::None}, doc(Rakusei)},
    {{18, "試験電波発射届", P, "ShikenDenpa", -1, C::None}, doc(ShikenDenpa)},
    {{19, "無線局開設同意書", P, "DouiSho", -1, C::None}, doc(DouiSho)},
    {{20, "無線局設備共用同意書", P, "KyoYoSho", -1, C::None}, doc(KyoYoSho)},
    {{21, "保証認定書（開局）JARD", L, "KaikyokuNintei", -1, C::None}, doc(KaikyokuNintei)},
    {{22, "保証認定書（変更）JARD", L, "HenkoNintei", -1, C::None}, doc(HenkoNintei)},
    {{23, "ｽﾌﾟﾘｱｽ確認保証願JARD", L, "SpuriousNintei", -1, C::None}, doc(SpuriousNintei)},
    {{24, "ｽﾌﾟﾘｱｽ確認届出 総務宛", L, "SpuriousTodoke", -1, C::None}, doc(SpuriousTodoke)},
    {{25, "保証認定書（開局）TSS", L, "KaikyokuNintei2", -1, C::None}, doc(KaikyokuNintei2)},
    {{26, "保証認定書（変更）TSS", L, "HenkoNintei2", -1, C::None}, doc(HenkoNintei2)},
    {{27, "付属装置系統図", L, "FuzokuKeitozu", -1, C::None}, doc(FuzokuKeitozu)},
    {{28, "送信機系統図 第１", L, "TxKeitozu", -1, C::None}, doc(TxKeitozu)},
    {{29, "送信機系統図 第２", L, "TxKeitozu2", -1, C::None}, doc(TxKeitozu2)},
    {{30, "送信機系統図 第３", L, "TxKeitozu3", -1, C::None}, doc(TxKeitozu3)},
    {{31, "送信機系統図 第４", L, "TxKeitozu4", -1, C::None}, doc(TxKeitozu4)},
    {{32, "送信機系統図 複合", L, "TxKeitozu5", -1, C::None}, doc(TxKeitozu5)},
    {{33, "電波防護指針表紙", L, "BogoHyoshi", -1, C::None}, doc(BogoHyoshi)},
    {{34, "電波防護指針計算書", L, "BogoShiShin", -1, C::None}, doc(BogoShiShin)},
    {{35, "EME通信理由書", L, "EmeHyoshi", -1, C::None}, doc(EmeHyoshi)},
    {{36, "EME計算書  50メガ", L, "EmeCalc", 0, C::None}, eme()},
    {{37, "EME計算書 144メガ", L, "EmeCalc", 1, C::None}, eme()},
    {{38, "EME計算書 430メガ", L, "EmeCalc", 2, C::None}, eme()},
    {{39, "EME計算書 1200メガ", L, "EmeCalc", 3, C::None}, eme()},
    {{40, "EME計算書 2400メガ", L, "EmeCalc", 4, C::None}, eme()},
    {{41, "EME計算書 5600メガ", L, "EmeCalc", 5, C::None}, eme()},
    {{42, "EME計算書 10.1ギガ", L, "EmeCalc", 6, C::None}, eme()},
    {{43, "封筒（総通宛用）A4", L, "FutoSotu_A4", -1, C::Dispatch}, env(FutoSotu_A4)},
    {{44, "封筒（返信用）A4", L, "FutoHenshinA4", -1, C::Reply}, env(FutoHenshinA4)},
    {{45, "封筒（総通宛用）長型3号", E, "FutoSotu", -1, C::Dispatch}, env(FutoSotu)},
    {{46, "封筒（JARD）長型3号", E, "FutoJard", -1, C::Dispatch}, env(FutoJard)},
    {{47, "封筒（TSS）長型3号", E, "FutoTss", -1, C::Dispatch}, env(FutoTss)},
    {{48, "封筒（返信用)長型3号", E, "FutoHenshin", -1, C::Reply}, env(FutoHenshin)},
}};

const std::array<CatalogEntry, kDocumentCount> kCatalog = [] {
    std::array<CatalogEntry, kDocumentCount> out{};
    for (int i = 0; i < kDocumentCount; ++i) out[i] = kRows[i].entry;
    return out;
}();

constexpr double kTwipsPerMm = 1440.0 / 25.4;
}  // namespace

const std::array<CatalogEntry, kDocumentCount>& catalog() { return kCatalog; }

QPageSize pageSizeOf(PageKind kind) {
    // 長形3号 is Qt's EnvelopeChou3, 120 × 235 mm.
    return kind == PageKind::LongEnvelope3 ? QPageSize(QPageSize::EnvelopeChou3)
                                           : QPageSize(QPageSize::A4);
}

QPageLayout::Orientation orientationOf(PageKind kind) {
    return kind == PageKind::A4Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QSizeF paperTwipsOf(PageKind kind) {
    const QSizeF mm = pageSizeOf(kind).size(QPageSize::Millimeter);  // portrait
    const QSizeF twips = mm * kTwipsPerMm;
    return orientationOf(kind) == QPageLayout::Landscape ? twips.transposed() : twips;
}

void DrawDocument(int number, PageSurface& s, int divisor, const AppState& st) {
    if (number < 0 || number >= kDocumentCount) return;
    const Row& row = kRows[number];
    // A failing routine leaves the page as drawn so far; the caller still
    // shows or prints it.
    try {
        if (row.call.plain) {
            row.call.plain(s, divisor, st);
        } else if (row.call.eme) {
            EmeCalc(s, divisor, st, row.entry.band);
        } else if (row.call.envelope) {
            const QString category = row.entry.category == CategoryArg::Reply
                                         ? st.print.replyCategory
                                         : st.print.dispatchCategory;
            row.call.envelope(s, divisor, st, category);
        }
    } catch (...) {
    }
}

}  // namespace harunire
