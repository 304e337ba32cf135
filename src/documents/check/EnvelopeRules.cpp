// The envelopes: the reply envelope a written application encloses, what
// it says it holds, its postage, and the addresses the envelopes need.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"
#include "print/PrintValues.h"

#include <algorithm>

namespace harunire::check {

namespace {

// These are the written applications that need a reply envelope once paper licences have ended.
const Docs kWrittenApplications{doc::KaiKyoku, doc::HenKou, doc::SaiMen};
// Either size of reply envelope satisfies the rule.
const Docs kReplyEnvelopes{doc::FutoHenshinA4, doc::FutoHenshin};

}  // namespace

const Rules& envelopeRules() {
    static const Rules table = {
        // A written application sends a reply envelope for the certificate.
        {kWrittenApplications, Editor::PrintDialog, 0,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("返信用封筒");
             // There is no finding while paper licences are still issued. When the rules cannot
             // say, paperLicenceEnded has already added an unjudged finding.
             if (!paperLicenceEnded(c, out, field)) return;
             if (std::any_of(kReplyEnvelopes.begin(), kReplyEnvelopes.end(),
                             [&](int d) { return c.printed(d); }))
                 return;
             out.push_back({field, QStringLiteral("書面の申請には、免許事項証明書を送ってもらう"
                                                  "返信用封筒を同封します（証明書の内容が変わらない"
                                                  "ときは不要）。印刷する書類に返信用の封筒が"
                                                  "入っていません。")});
         }},
        {kReplyEnvelopes, Editor::PrintDialog, 0,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("在中(返信)");
             // Only a category that still names the licence is reported, and only once paper
             // licences have ended. The suggested category comes from the rules for the date, or a
             // general wording when they have none.
             if (!c.print.replyCategory.contains(QStringLiteral("免許状"))) return;
             if (!paperLicenceEnded(c, out, field)) return;
             const auto category = c.st.rules.text(Rule::ReplyCategory, c.date());
             out.push_back(
                 {field,
                  QStringLiteral("%1免許状は交付されません。在中(返信)を%2にしてください。")
                      .arg(paperEndText(c), category ? QStringLiteral("「%1」").arg(*category)
                                                     : QStringLiteral("送ってもらう書類の名前"))});
         }},
        // The postage of the reply envelope on the application date.
        {kReplyEnvelopes, Editor::PrintDialog, 0,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("切手");
             // Without the 50 g letter rate, the rule gives a note naming the gap instead of an
             // amount.
             const auto letter = c.st.rules.yen(Rule::PostageLetter50g, c.date());
             if (!letter) {
                 out.push_back({field, missingAmount(Rule::PostageLetter50g), true});
                 return;
             }
             // The recorded-delivery amount is optional. When the rules lack it, the sentence ends
             // after the letter rate.
             const auto recorded = c.st.rules.yen(Rule::PostageTokuteiKiroku, c.date());
             // The start text of the line in force is shown after a comma only when it ends in から;
             // otherwise nothing is added.
             const QString start = c.st.rules.startText(
                 Rule::PostageLetter50g, *c.st.rules.lineAt(Rule::PostageLetter50g, c.date()));
             // This is a note, not a finding to fix: it states the stamp to put on for the
             // application date.
             out.push_back(
                 {field,
                  QStringLiteral("返信用封筒には%1円の切手を貼ります（定形郵便50gまで%2）%3。")
                      .arg(yenAmount(*letter),
                           start.endsWith(QStringLiteral("から")) ? QStringLiteral("、") + start
                                                                  : QString(),
                           recorded ? QStringLiteral("。特定記録にするときは%1円を加えます")
                                          .arg(yenAmount(*recorded))
                                    : QString()),
                  true});
         }},
        dataNeed(kReplyEnvelopes, Editor::Application, kApplicantTab, "住所",
                 "返信用封筒のあて先（申請者の住所）がありません。",
                 [](const AppState& st, int) { return noText(st.record.ShinseiAdress); }),
        dataNeed({doc::FutoJard}, Editor::None, 0, "あて先（JARD）",
                 "申請先データファイルにJARDの住所がありません。",
                 [](const AppState& st, int) { return noText(st.dest.JARDAdd); }),
        dataNeed({doc::FutoTss}, Editor::None, 0, "あて先（TSS）",
                 "申請先データファイルにTSSの住所がありません。",
                 [](const AppState& st, int) { return noText(st.dest.NinTeiAdd); }),
    };
    return table;
}

}  // namespace harunire::check
