// The applicant and the application: names, addresses, dates, call sign,
// licence number, and the forms that no longer have a use.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"

#include <QRegularExpression>
#include <algorithm>

namespace harunire::check {

namespace {

// These two lists come from the catalog's lists through docs(); the lists below are written out
// here.
const Docs kApplicantForms = docs(doc::kApplicantForms);
const Docs kDatedForms = docs(doc::kDatedForms);
// The forms with the applicant's telephone number.
const Docs kTelephoneForms{doc::KaiKyoku, doc::SaiMen, doc::SaiKoufu, doc::HaiShi, doc::JikouSho};
// The forms and envelopes addressed to the bureau.
const Docs kBureauForms{doc::KaiKyoku,    doc::HenKou,      doc::SaiMen,  doc::SaiKoufu,
                        doc::HaiShi,      doc::HaiShiShibo, doc::Rakusei, doc::ShikenDenpa,
                        doc::FutoSotu_A4, doc::FutoSotu};
// The forms of an existing station: its call sign, and its licence number.
const Docs kCallSignForms{doc::HenKou,      doc::SaiMen,  doc::SaiKoufu,   doc::HaiShi,
                          doc::HaiShiShibo, doc::Rakusei, doc::ShikenDenpa};
// This is a subset of the call-sign forms: SaiKoufu, Rakusei and ShikenDenpa need a call sign but
// are not checked for a licence number.
const Docs kLicenceNumberForms{doc::HenKou, doc::SaiMen, doc::HaiShi, doc::HaiShiShibo};
// The forms of one kind of application: opening (開設) or change (変更).
const Docs kOpeningForms{doc::KaiKyoku, doc::KaikyokuNintei, doc::KaikyokuNintei2};
const Docs kChangeForms{doc::HenKou, doc::HenkoNintei, doc::HenkoNintei2};

// A linear search, so a form listed twice still counts once.
bool among(const Docs& list, int doc) {
    return std::find(list.begin(), list.end(), doc) != list.end();
}

}  // namespace

// The table is built once, on the first call, and lives for the rest of the program. Each entry
// gives the forms it applies to, the editor and tab that hold the field, and a check. required()
// takes a field, a message and a predicate that returns true when the problem is present; a lambda
// check pushes its own findings into out.
const Rules& applicationRules() {
    static const Rules table = {
        {kApplicantForms, Editor::Application, kApplicantTab,
         required("氏名", "申請者の氏名がありません。",
                  [](const AppState& st) { return noText(st.record.ShinseiName); })},
        {kApplicantForms, Editor::Application, kApplicantTab,
         required("住所", "申請者の住所がありません。",
                  [](const AppState& st) { return noText(st.record.ShinseiAdress); })},
        {kApplicantForms, Editor::Application, kApplicantTab,
         [](const CheckContext& c, int, Found& out) {
             // The zip must be three ASCII digits, a hyphen and four digits: "123-4567" passes,
             // while "1234567" or full-width digits get the format message. A blank zip gets the
             // missing message instead.
             static const QRegularExpression zip(QStringLiteral("^[0-9]{3}-[0-9]{4}$"));
             const QString& z = c.rec().ShinseiZip;
             if (noText(z))
                 out.push_back(
                     {QStringLiteral("郵便番号"), QStringLiteral("郵便番号がありません。")});
             else if (!zip.match(z).hasMatch())
                 out.push_back({QStringLiteral("郵便番号"),
                                QStringLiteral("郵便番号が「123-4567」の形ではありません。")});
         }},
        {kTelephoneForms, Editor::Application, kApplicantTab,
         required("電話番号", "電話番号がありません。",
                  [](const AppState& st) { return noText(st.record.ShinseiTel); })},
        {kBureauForms, Editor::Application, kApplicantTab,
         required("申請先", "申請先の総合通信局が決まっていません。",
                  [](const AppState& st) { return noText(st.dest.AreaSouTsu); })},
        // The date prints when the application editor's 申請日を印刷 is
        // ticked, and it is the main window's date.
        {kDatedForms, Editor::Application, kApplicantTab,
         required("申請日を印刷", "申請日が印刷されません（「申請日を印刷」が選ばれていません）。",
                  [](const AppState& st) { return !isSet(st.record.ShinseiDayPrint); })},
        {kDatedForms, Editor::MainWindow, 0,
         required("申請年月日", "申請日が印刷されません（メイン画面の日付が正しくありません）。",
                  [](const AppState& st) {
                      // The two date rules exclude each other: the first fires only when printing
                      // is off, and this one only when printing is on and the date is invalid, so
                      // at most one message appears.
                      return isSet(st.record.ShinseiDayPrint) && !st.ApplicationDate.isValid();
                  })},
        {kCallSignForms, Editor::Application, kApplicantTab,
         required("呼出符号", "呼出符号（コールサイン）がありません。",
                  [](const AppState& st) { return noText(st.record.ShinseiCallSign); })},
        {kLicenceNumberForms, Editor::Application, kApplicantTab,
         required("免許の番号", "免許の番号がありません。",
                  [](const AppState& st) { return noText(st.record.ShinseiHarunireNo); })},
        // A form of the other kind of application than the station matters say.
        {[] {
             // Opening and change forms are joined so that this rule runs on all six; the lambda
             // then tells from the form which kind it belongs to.
             Docs both = kOpeningForms;
             both.insert(both.end(), kChangeForms.begin(), kChangeForms.end());
             return both;
         }(),
         Editor::Matters, 0,
         [](const CheckContext& c, int doc, Found& out) {
             const int kind = c.rec().ShinseiShurui;
             const bool opening = among(kOpeningForms, doc);
             // Kind 0 with an opening form, kind 1 with a change form, and any kind other than 0
             // or 1 are not judged. For example, kind 0 with HenKou reports that the kind is 開設
             // and the form belongs to a 変更 application.
             if ((kind == 0 && opening) || (kind == 1 && !opening) || (kind != 0 && kind != 1))
                 return;
             out.push_back(
                 {QStringLiteral("申請（届出）の区分"),
                  QStringLiteral("申請の区分は「%1」です。「%2」は%3の申請の書類なので使いません"
                                 "（区分を直すか、印刷する書類から外してください）。")
                      .arg(kind == 0 ? QStringLiteral("開設") : QStringLiteral("変更"),
                           QString::fromUtf8(catalog()[doc].caption),
                           opening ? QStringLiteral("開設") : QStringLiteral("変更"))});
         }},
        // Paper licences ended: nothing to reissue.
        {{doc::SaiKoufu},
         Editor::Application,
         kReissueTab,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("免許状の再交付");
             // When paperLicenceEnded returns false, this rule adds nothing more.
             if (!paperLicenceEnded(c, out, field)) return;
             // The fee sentence is appended only when both the paper and the online amounts are
             // known for the application date; otherwise it is left out.
             const auto paper = c.st.rules.yen(Rule::FeeCertificatePaper, c.date());
             const auto online = c.st.rules.yen(Rule::FeeCertificateOnline, c.date());
             out.push_back(
                 {field,
                  QStringLiteral("%1紙の免許状は交付されないため、再交付を申請しても交付される"
                                 "ものがありません。代わりに免許事項証明書の交付を申請してください"
                                 "%2。")
                      .arg(paperEndText(c),
                           paper && online ? QStringLiteral("（手数料 書面%1円、電子申請%2円）")
                                                 .arg(yenAmount(*paper), yenAmount(*online))
                                           : QString())});
         }},
        dataNeed({doc::EngJumen, doc::EngLisence}, Editor::Application, kEnglishTab,
                 "旅券　ローマ字", "英文証明書に印刷する氏名（ローマ字）がありません。",
                 [](const AppState& st, int) { return noText(st.record.ShinseiPassEng); }),
        dataNeed({doc::EngJumen}, Editor::Application, kEnglishTab, "免許証の番号",
                 "無線従事者免許証の番号がありません。",
                 [](const AppState& st, int) { return noText(st.record.ShinseiLisenceNo); }),
        dataNeed({doc::DouiSho, doc::KyoYoSho}, Editor::Application, kApplicantTab,
                 "氏名又は代表者氏名", "承諾する人の氏名がありません。",
                 [](const AppState& st, int) { return noText(st.record.ShinseiName); }),
        dataNeed({doc::KyoYoSho}, Editor::Application, kFeesTab, "設備共用　氏名",
                 "設備を共用する相手の氏名がありません。",
                 [](const AppState& st, int) { return noText(st.record.ShinseiKyoYuName); }),
    };
    // The reference is to the static table, so callers may keep it.
    return table;
}

}  // namespace harunire::check
