// The moon-bounce reason sheet and link design sheets.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"

#include <algorithm>

namespace harunire::check {

const Rules& emeRules() {
    static const Rules table = {
        dataNeed({doc::EmeHyoshi}, Editor::Eme, kCoverTab, "周波数帯",
                 "ＥＭＥを行う周波数帯がひとつも選ばれていません。",
                 [](const AppState& st, int) {
                     return std::none_of(st.record.EmeBand.begin() + 1, st.record.EmeBand.end(),
                                         isSet);
                 }),
        dataNeed({doc::EmeCalc, doc::EmeCalc + 1, doc::EmeCalc + 2, doc::EmeCalc + 3,
                  doc::EmeCalc + 4, doc::EmeCalc + 5, doc::EmeCalc + 6},
                 Editor::Eme, kCalculationTab, "回線設計",
                 "この周波数帯のＥＭＥの計算がありません（数値のない設計書が印刷されます）。",
                 [](const AppState& st, int doc) {
                     const EmeRow& row = st.record.eme[doc - doc::EmeCalc];
                     return std::all_of(row.begin(), row.end(),
                                        [](const EmeCase& c) { return c.EmeFreq == 0; });
                 }),
    };
    return table;
}

}  // namespace harunire::check
