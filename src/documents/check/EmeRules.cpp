// The moon-bounce reason sheet and link design sheets.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"

#include "station-data/BandTable.h"
#include "station-data/Quantities.h"

#include <algorithm>
#include <cmath>

namespace harunire::check {

namespace {

// More than 50 W asked from 144 MHz up: the application carries the reason
// (the EME reason sheet, with the band) and the band's link design sheet.
constexpr double kReasonFromMHz = 144;
// Both limits are tested as the comment above says: 144 MHz itself counts, but exactly 50 W does
// not.
constexpr double kReasonOverW = 50;

// The EME row (0 = 50 MHz … 6 = 10.1 GHz) of a band, or -1: the bands the
// program has a link design sheet for.
int emeRowOf(double mhz) {
    // A frequency matches a band when it lies within 1% of it. 145 MHz is within 1.44 of 144 and
    // gives row 1, while 1295 MHz is more than 12 from 1200 and gives -1.
    static constexpr double kBands[kEmeRows] = {50, 144, 430, 1200, 2400, 5600, 10100};
    for (int k = 0; k < kEmeRows; ++k)
        if (std::fabs(mhz - kBands[k]) <= 0.01 * kBands[k]) return k;
    return -1;
}

void checkHighPowerReason(const CheckContext& c, int doc, Found& out) {
    const StationRecord& r = c.rec();
    if (r.ShinseiShurui != 0 && r.ShinseiShurui != 1) return;
    // When the matters sheet is printed, only that sheet makes the finding; otherwise each printed
    // application form listed in the table makes it.
    if (doc != doc::JikouSho && c.printed(doc::JikouSho)) return;  // said once, on the sheet
    QStringList bands, missingDocs, noSheet, notOnReason;
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        if (!isSet(b.JikoBand)) continue;
        const QString name = bandName(r, row);
        const auto mhz = frequencyMHz(name);
        const auto watts = powerWatts(b.JikoPower);
        // A band whose frequency or power cannot be read is passed over here without a finding.
        if (!mhz || !watts || *mhz < kReasonFromMHz || *watts <= kReasonOverW) continue;
        bands << QStringLiteral("%1（%2）").arg(name, wattsText(*watts));
        const int eme = emeRowOf(*mhz);
        if (eme < 0) {
            noSheet << name;
            continue;
        }
        // The link design sheets have consecutive document numbers, so EmeCalc plus the row picks
        // the band's sheet.
        if (!c.printed(doc::EmeCalc + eme))
            missingDocs << QStringLiteral("「%1」").arg(
                QString::fromUtf8(catalog()[doc::EmeCalc + eme].caption));
        if (c.printed(doc::EmeHyoshi) && !isSet(r.EmeBand[eme])) notOnReason << name;
    }
    // No band over the limit means no findings, even when the reason sheet is printed.
    if (bands.isEmpty()) return;
    // The reason sheet is named before the band sheets.
    if (!c.printed(doc::EmeHyoshi))
        missingDocs.prepend(
            QStringLiteral("「%1」").arg(QString::fromUtf8(catalog()[doc::EmeHyoshi].caption)));
    const QString asked =
        QStringLiteral(
            "%1 で50Wを超える空中線電力を申請しています。その理由書と回線設計書を添えます。")
            .arg(bands.join(QStringLiteral("、")));
    // Up to three findings share the opening sentence. Only the band-choice one points to the EME
    // editor's cover tab instead of the print dialog.
    if (!missingDocs.isEmpty())
        out.push_back({QStringLiteral("50Wを超える理由"),
                       asked + QStringLiteral("印刷する書類に%1が入っていません。")
                                   .arg(missingDocs.join(QStringLiteral("と")))});
    if (!noSheet.isEmpty())
        out.push_back({QStringLiteral("50Wを超える理由"),
                       asked + QStringLiteral("%1 の回線設計書はハルニレでは作れません。別に作って"
                                              "添えてください。")
                                   .arg(noSheet.join(QStringLiteral("、")))});
    if (!notOnReason.isEmpty())
        out.push_back({QStringLiteral("ＥＭＥを行う周波数帯"),
                       QStringLiteral("EME通信理由書に %1 が選ばれていません。")
                           .arg(notOnReason.join(QStringLiteral("、"))),
                       false, std::pair{Editor::Eme, kCoverTab}});
}

}  // namespace

const Rules& emeRules() {
    // The table is built on the first call and returned by reference after that.
    static const Rules table = {
        {{doc::KaiKyoku, doc::HenKou, doc::JikouSho}, Editor::PrintDialog, 0, checkHighPowerReason},
        dataNeed({doc::EmeHyoshi}, Editor::Eme, kCoverTab, "周波数帯",
                 "ＥＭＥを行う周波数帯がひとつも選ばれていません。",
                 [](const AppState& st, int) {
                     // The first element of EmeBand is left out of the test.
                     return std::none_of(st.record.EmeBand.begin() + 1, st.record.EmeBand.end(),
                                         isSet);
                 }),
        dataNeed({doc::EmeCalc, doc::EmeCalc + 1, doc::EmeCalc + 2, doc::EmeCalc + 3,
                  doc::EmeCalc + 4, doc::EmeCalc + 5, doc::EmeCalc + 6},
                 Editor::Eme, kCalculationTab, "回線設計",
                 "この周波数帯のＥＭＥの計算がありません（数値のない設計書が印刷されます）。",
                 [](const AppState& st, int doc) {
                     // A sheet's row holds its reception cases, and the sheet counts as empty when
                     // every case's frequency is zero.
                     const EmeRow& row = st.record.eme[doc - doc::EmeCalc];
                     return std::all_of(row.begin(), row.end(),
                                        [](const EmeCase& c) { return c.EmeFreq == 0; });
                 }),
    };
    return table;
}

}  // namespace harunire::check
