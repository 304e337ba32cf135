#pragma once
// The 50 printable documents, one row each: number, caption in the print
// dialog, paper, the routine that draws it, its page set-up and the extra
// argument the routine takes. The numbers are named after their routines.
// The explanatory drawing of the protection calculation came last (49), so
// that the forms 0 to 48 keep their numbers; the print dialog lists it
// beside the protection sheets.

#include "documents/Documents.h"
#include "print/PageSetup.h"
#include "print/Paper.h"

#include <array>

namespace harunire {

using DocumentRoutine = void (*)(PageWriter& w, const DocumentInput& in);

// Which print-dialog text an envelope receives as its category.
enum class CategoryArg { None, Dispatch, Reply };

struct CatalogEntry {
    int number;
    const char* caption;
    PageKind kind;
    DocumentRoutine routine;
    PageSetup setup;
    int band = -1;                             // EmeCalc only
    CategoryArg category = CategoryArg::None;  // envelopes only
};

inline constexpr int kDocumentCount = 50;
const std::array<CatalogEntry, kDocumentCount>& catalog();

// The grid units of document `number`'s page, its set-up measured on a
// recording surface of its paper as drawing measures them.
Grid gridOf(int number, const AppState& st);

// How far one step of `offset` moves the edge of the paper the documents
// it moves start from, in millimetres: the least and the most over those
// documents, with every step at 0. The set-up maps the page (paper plus
// the origin's offset) onto the paper, so a step of 10 logical units is a
// little less than 10 twips, and the far edges stay where they are.
struct StepLength {
    double least = 0, most = 0;
};
StepLength offsetStepMillimetres(Offset offset);

// Catalog numbers, named after the routine that draws the document.
namespace doc {
inline constexpr int KaiKyoku = 0, HenKou = 1, SaiMen = 2, SaiKoufu = 3, EngJumen = 4,
                     EngLisence = 5, HaiShi = 6, HaiShiShibo = 7, JikouSho = 8;
// The four design sheets and the four attached-device sheets, in order.
inline constexpr int SekkeiSho1 = 9, SekkeiSho2 = 10, SekkeiSho3 = 11, SekkeiSho4 = 12;
inline constexpr int FuzokuSouchi = 13, FuzokuSouchi2 = 14, FuzokuSouchi3 = 15, FuzokuSouchi4 = 16;
inline constexpr int Rakusei = 17, ShikenDenpa = 18, DouiSho = 19, KyoYoSho = 20;
inline constexpr int KaikyokuNintei = 21, HenkoNintei = 22, SpuriousNintei = 23,
                     SpuriousTodoke = 24, KaikyokuNintei2 = 25, HenkoNintei2 = 26;
inline constexpr int FuzokuKeitozu = 27, TxKeitozu = 28, TxKeitozu2 = 29, TxKeitozu3 = 30,
                     TxKeitozu4 = 31, TxKeitozu5 = 32;
inline constexpr int BogoHyoshi = 33, BogoShiShin = 34, EmeHyoshi = 35;
// The calculation sheets of the seven bands: band b is EmeCalc + b.
inline constexpr int EmeCalc = 36, EmeBands = 7;
inline constexpr int FutoSotu_A4 = 43, FutoHenshinA4 = 44, FutoSotu = 45, FutoJard = 46,
                     FutoTss = 47, FutoHenshin = 48;
inline constexpr int BogoZu = 49;

// The filled-in official forms that carry the applicant.
inline constexpr std::array kApplicantForms{KaiKyoku, HenKou,   SaiMen,  SaiKoufu,
                                            HaiShi,   JikouSho, Rakusei, ShikenDenpa};
// The forms that carry the application date.
inline constexpr std::array kDatedForms{KaiKyoku, HenKou,      SaiMen,  SaiKoufu,
                                        HaiShi,   HaiShiShibo, Rakusei, ShikenDenpa};
// TSS's requests and envelope (TSS ended its guarantee service).
inline constexpr std::array kTssForms{KaikyokuNintei2, HenkoNintei2, FutoTss};
}  // namespace doc

}  // namespace harunire
