// The guarantee and spurious-confirmation requests to JARD and TSS.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"

#include <algorithm>

namespace harunire::check {

namespace {

const Docs kTssForms = docs(doc::kTssForms);
// Only the first-type JARD requests; kGuaranteeRequests adds the "2" variants for the transmitter
// check.
const Docs kJardRequests{doc::KaikyokuNintei, doc::HenkoNintei};
const Docs kGuaranteeRequests{doc::KaikyokuNintei, doc::HenkoNintei, doc::KaikyokuNintei2,
                              doc::HenkoNintei2};

}  // namespace

const Rules& certificationRules() {
    // The table is built once, on the first call, and returned by reference. Each entry ties a
    // list of forms to the certification editor tab that holds the fields it checks.
    static const Rules table = {
        {kTssForms, Editor::Certification, kCertAddressTab,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("保証認定（TSS）");
             // The TSS state is the rule text in force on the application date; no text means the
             // state cannot be judged, and unjudged reports that.
             const auto tss = c.st.rules.text(Rule::TssGuarantee, c.date());
             if (!tss) {
                 out.push_back(unjudged(field, Rule::TssGuarantee));
                 return;
             }
             const QDate closing = c.st.rules.since(Rule::TssGuarantee, QStringLiteral("closing"));
             const QDate ended = c.st.rules.since(Rule::TssGuarantee, QStringLiteral("ended"));
             // The message shows the day before the date the rules give for that state. Any other
             // text, or a state whose date is invalid, adds nothing.
             if (*tss == QLatin1String("ended") && ended.isValid())
                 out.push_back({field, QStringLiteral("TSSの保証業務は%1に終了しました。JARDの"
                                                      "書類を使ってください。")
                                           .arg(dayBefore(ended))});
             else if (*tss == QLatin1String("closing") && closing.isValid())
                 out.push_back(
                     {field, QStringLiteral("TSSは%1で保証の受付を終えました%2。JARDの書類を使って"
                                            "ください。")
                                 .arg(dayBefore(closing),
                                      ended.isValid()
                                          ? QStringLiteral("（業務は%1まで）").arg(dayBefore(ended))
                                          : QString())});
         }},
        {kJardRequests, Editor::Certification, kCertRowsTab,
         [](const CheckContext& c, int doc, Found& out) {
             const StationRecord& r = c.rec();
             // Every row ticked for a guarantee but left without a transmitter name is reported
             // under that row's name from certificationRowName.
             for (int k = 0; k < kTssRows; ++k) {
                 const TssRow& t = r.tss[k];
                 if (isSet(t.TssHosho) && noText(t.TssTrxName))
                     out.push_back({certificationRowName(r, doc, k) + QStringLiteral(" 名称"),
                                    QStringLiteral("保証を受ける送信機の名称がありません。")});
             }
             // Only a ticked sticker request is checked. An unknown rule reports unjudged, and a
             // rule saying no stickers asks for the tick to be removed, naming the start date when
             // the rules give a valid one.
             if (isSet(r.NinStiker)) {
                 const auto sticker = c.st.rules.flag(Rule::JardSticker, c.date());
                 if (!sticker)
                     out.push_back(unjudged(QStringLiteral("保証シール希望"), Rule::JardSticker));
                 else if (!*sticker) {
                     const QDate since = c.st.rules.since(Rule::JardSticker, QStringLiteral("0"));
                     out.push_back(
                         {QStringLiteral("保証シール希望"),
                          QStringLiteral("保証シールは%1発行されていません。「保証シール希望」"
                                         "を外してください。")
                              .arg(since.isValid() ? ruleDateText(since) + QStringLiteral("から")
                                                   : QString())});
                 }
             }
         }},
        // What JARD's guarantee costs on the application date.
        {kJardRequests, Editor::Certification, kCertRowsTab,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("保証料");
             const auto base = c.st.rules.yen(Rule::JardGuaranteeBase, c.date());
             const auto each = c.st.rules.yen(Rule::JardGuaranteePerUnit, c.date());
             const auto site = c.st.rules.yen(Rule::JardGuaranteeSiteChange, c.date());
             // Without the base or the per-unit amount no fee text can be built, so only the
             // missing-amount finding is added.
             if (!base || !each) {
                 out.push_back({field, missingAmount(Rule::JardGuaranteeBase), true});
                 return;
             }
             const auto& rows = c.rec().tss;
             const int units = int(std::count_if(
                 rows.begin(), rows.end(), [](const TssRow& t) { return isSet(t.TssHosho); }));
             QString text = QStringLiteral("保証料は1台目を含めて%1円、2台目から1台ごとに%2円")
                                .arg(yenAmount(*base), yenAmount(*each));
             if (site) text += QStringLiteral("、設置場所の変更は%1円").arg(yenAmount(*site));
             const QString start = c.st.rules.startText(
                 Rule::JardGuaranteeBase, *c.st.rules.lineAt(Rule::JardGuaranteeBase, c.date()));
             // The rule's start text is added only when it ends in "から", so that it reads as a
             // starting date.
             text += start.endsWith(QStringLiteral("から"))
                         ? QStringLiteral("です（%1）。").arg(start)
                         : QStringLiteral("です。");
             // The total is the base for the first unit plus the per-unit amount for each further
             // unit. For example, a base of 1000 and 200 per unit with 3 ticked rows gives 1000 +
             // 200 × 2 = 1400. With no rows ticked the total sentence is left out.
             if (units > 0)
                 text += QStringLiteral("保証対象の送信機%1台で%2円です。")
                             .arg(units)
                             .arg(yenAmount(*base + *each * (units - 1)));
             out.push_back({field, text, true});
         }},
        // The spurious request prints JARD's fee scale of the application
        // date; an amount the rules do not know is printed blank.
        {{doc::SpuriousNintei},
         Editor::Certification,
         kSpuriousTab,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("保証料の算定");
             // The base is checked before the per-unit fee; the first missing line or unknown
             // amount is reported once and stops the check.
             for (Rule fee : {Rule::SpuriousFeeBase, Rule::SpuriousFeePerUnit}) {
                 if (!c.st.rules.lineAt(fee, c.date())) {
                     out.push_back({field, missingAmount(fee)});
                     return;
                 }
                 if (c.st.rules.amountUnknown(fee, c.date())) {
                     out.push_back({field, QStringLiteral("この申請日のスプリアス確認保証料の額は"
                                                          "分かっていません（%1）。「保証料の算定」"
                                                          "の額は空欄で印刷されます。JARDのホーム"
                                                          "ページで今の料金を確かめ、手で書き入れて"
                                                          "ください。")
                                               .arg(QString::fromLatin1(kRulesFile))});
                     return;
                 }
             }
         }},
        dataNeed(kGuaranteeRequests, Editor::Certification, kCertRowsTab, "送信機の名称等",
                 "保証を受ける送信機がひとつもありません。",
                 [](const AppState& st, int) {
                     // all_of is true on an empty list, so a record with no rows is reported just
                     // like one whose rows all lack a name.
                     return std::all_of(st.record.tss.begin(), st.record.tss.end(),
                                        [](const TssRow& t) { return noText(t.TssTrxName); });
                 }),
        dataNeed({doc::SpuriousNintei, doc::SpuriousTodoke}, Editor::Certification, kSpuriousTab,
                 "送信機の名称等", "スプリアス確認保証を受ける送信機がひとつもありません。",
                 [](const AppState& st, int) {
                     return std::all_of(st.record.spurious.begin(), st.record.spurious.end(),
                                        [](const SpuriousRow& t) {
                                            // A row counts as a transmitter when it has a name or
                                            // a conformity number; only rows blank in both are
                                            // ignored.
                                            return noText(t.SprTxName) && noText(t.SprGitekiNo);
                                        });
                 }),
    };
    // The reference is to the static table, built once on the first call.
    return table;
}

}  // namespace harunire::check
