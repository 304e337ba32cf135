#include "documents/DocumentCheck.h"

#include "calc/Numbers.h"
#include "calc/Protection.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/PrintedFields.h"
#include "print/PrintValues.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"
#include "station-data/BandTable.h"
#include "station-data/Quantities.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace harunire {

namespace {

using Docs = std::vector<int>;

// What the rules see: the state, every document about to be printed and the
// envelope texts.
struct CheckContext {
    const AppState& st;
    const std::set<int>& docs;
    const PrintValues& print;
    const StationRecord& rec() const { return st.record; }
    const QDate& date() const { return st.ApplicationDate; }
    bool printed(int doc) const { return docs.count(doc) > 0; }
};

struct Finding {
    using Where = std::optional<std::pair<Editor, int>>;
    Finding(QString f, QString m, bool n = false, Where w = std::nullopt)
        : field(std::move(f)), message(std::move(m)), note(n), where(w) {}
    QString field, message;
    bool note;
    Where where;  // when not the rule's editor and tab
};
using Found = std::vector<Finding>;

// One rule: the documents it concerns, where its fields are entered and
// what it finds.
struct CheckRule {
    Docs documents;
    Editor editor;
    int tab;
    std::function<void(const CheckContext&, Found&)> find;
};

Docs docs(auto list) { return Docs(list.begin(), list.end()); }

const Docs kApplicantForms = docs(doc::kApplicantForms);
const Docs kDatedForms = docs(doc::kDatedForms);
const Docs kTssForms = docs(doc::kTssForms);
const Docs kWrittenApplications{doc::KaiKyoku, doc::HenKou, doc::SaiMen};
const Docs kReplyEnvelopes{doc::FutoHenshinA4, doc::FutoHenshin};
const Docs kJardRequests{doc::KaikyokuNintei, doc::HenkoNintei};
const Docs kGuaranteeRequests{doc::KaikyokuNintei, doc::HenkoNintei, doc::KaikyokuNintei2,
                              doc::HenkoNintei2};
// The forms with the applicant's telephone number.
const Docs kTelephoneForms{doc::KaiKyoku, doc::SaiMen, doc::SaiKoufu, doc::HaiShi, doc::JikouSho};
// The forms and envelopes addressed to the bureau.
const Docs kBureauForms{doc::KaiKyoku,    doc::HenKou,      doc::SaiMen,  doc::SaiKoufu,
                        doc::HaiShi,      doc::HaiShiShibo, doc::Rakusei, doc::ShikenDenpa,
                        doc::FutoSotu_A4, doc::FutoSotu};
// The forms of an existing station: its call sign, and its licence number.
const Docs kCallSignForms{doc::HenKou,      doc::SaiMen,  doc::SaiKoufu,   doc::HaiShi,
                          doc::HaiShiShibo, doc::Rakusei, doc::ShikenDenpa};
const Docs kLicenceNumberForms{doc::HenKou, doc::SaiMen, doc::HaiShi, doc::HaiShiShibo};
constexpr int kTxPerDesignSheet = kTxPerDesignPage;
constexpr int kDevicesPerSheet = kAttachedDevices / kShogenPages;

// Where the fields of the application editor's tabs, the certification
// editor's tabs and the calculators' tabs are entered.
constexpr int kApplicantTab = 0, kFeesTab = 2, kEnglishTab = 4;
constexpr int kCertRowsTab = 1, kSpuriousTab = 2, kDevicesTab = 3;
constexpr int kCoverTab = 0, kCalculationTab = 1;
constexpr int kDiagramTab = 0, kCompositeTab = 1, kDeviceDiagramTab = 2;

// A rule that reports `field` when `missing` holds.
std::function<void(const CheckContext&, Found&)> required(const char* field, const char* message,
                                                          bool (*missing)(const AppState&)) {
    return [=](const CheckContext& c, Found& out) {
        if (missing(c.st)) out.push_back({QString::fromUtf8(field), QString::fromUtf8(message)});
    };
}

// The line said when Rules.dat has no value of `rule` for the date.
Finding unjudged(const QString& field, Rule rule) {
    return {field, QStringLiteral("%1 にこの申請日の %2 がないため、判定できません。")
                       .arg(QString::fromLatin1(kRulesFile), ruleName(rule))};
}

// A note whose amount Rules.dat does not name for the date.
QString missingAmount(Rule rule) {
    return QStringLiteral("%1 にこの申請日の %2 がありません。額を確かめてください。")
        .arg(QString::fromLatin1(kRulesFile), ruleName(rule));
}

QString dayBefore(const QDate& d) { return ruleDateText(d.addDays(-1)); }

bool allEmpty(const auto& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [](const QString& t) { return t.trimmed().isEmpty(); });
}

// The ticked bands' powers: the largest readable one and the bands whose
// power cannot be read.
struct TickedPowers {
    std::optional<double> largest;
    QStringList unreadable;
};
TickedPowers tickedPowers(const StationRecord& r) {
    TickedPowers out;
    for (int row = 0; row < kBandRows; ++row) {
        if (!isSet(r.bands[row].JikoBand)) continue;
        if (const auto w = powerWatts(r.bands[row].JikoPower))
            out.largest = std::max(out.largest.value_or(0), *w);
        else
            out.unreadable << bandName(r, row);
    }
    return out;
}

// A band at or below 26.175 MHz ticked with more than 10 W: the design
// sheets must say whether a frequency measuring device is fitted. Bands
// whose frequency or power cannot be read go to `unreadable`.
bool needsFrequencyMeasuring(const StationRecord& r, QStringList* unreadable) {
    bool needed = false;
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        if (!isSet(b.JikoBand)) continue;
        const QString band = bandName(r, row);
        const auto mhz = frequencyMHz(band);
        const auto watts = powerWatts(b.JikoPower);
        if (!mhz || !watts) {
            if (unreadable) *unreadable << (band.isEmpty() ? kUnnamedBand : band);
            continue;
        }
        if (*mhz <= 26.175 && *watts > 10) needed = true;
    }
    return needed;
}

// Movement as the station matters say it: fixed (移動しない) only, moving
// only, or neither / both.
enum class Movement { Fixed, Moving, Unknown };
Movement movementOf(const StationRecord& r) {
    const bool fixed = isSet(r.JikoIdouNo), moving = isSet(r.JikoIdouOk);
    if (fixed == moving) return Movement::Unknown;
    return fixed ? Movement::Fixed : Movement::Moving;
}

// Whether paper licences have ended on the application date; when the rules
// cannot say, that is reported under `field` and the answer is no.
bool paperLicenceEnded(const CheckContext& c, Found& out, const QString& field) {
    const auto paper = c.st.rules.flag(Rule::PaperLicence, c.date());
    if (!paper) {
        out.push_back(unjudged(field, Rule::PaperLicence));
        return false;
    }
    return !*paper;
}

QString paperEndText(const CheckContext& c) {
    const QDate since = c.st.rules.since(Rule::PaperLicence, QStringLiteral("0"));
    return since.isValid() ? ruleDateText(since) + QStringLiteral("から") : QString();
}

// A fixed station's new licence, or its change of place or equipment,
// attaches the protection calculation when a power is above the rule's
// limit of the application date.
void checkProtectionDocument(const CheckContext& c, int doc, Found& out) {
    const StationRecord& r = c.rec();
    const QString field = QStringLiteral("電波防護指針の計算書");
    if (doc == doc::HenKou && !isSet(r.JikoHenkou11) && !isSet(r.JikoHenkou13) &&
        !isSet(r.JikoHenkou16))
        return;  // no change of place, bands or equipment
    const Movement movement = movementOf(r);
    if (movement == Movement::Moving) return;
    const ProcedureRules::Line* limitLine =
        c.st.rules.lineAt(Rule::ProtectionDocumentOverW, c.date());
    const auto limit = c.st.rules.number(Rule::ProtectionDocumentOverW, c.date());
    if (!limitLine || !limit) {
        out.push_back(unjudged(field, Rule::ProtectionDocumentOverW));
        return;
    }
    const TickedPowers powers = tickedPowers(r);
    const bool needed = powers.largest && *powers.largest > *limit;
    if (!needed && powers.unreadable.isEmpty()) return;
    if (movement == Movement::Unknown) {
        out.push_back({field,
                       QStringLiteral("移動範囲（移動する／移動しない）が選ばれていないため、"
                                      "電波防護指針の計算書が要るか判定できません。"),
                       false, std::pair{Editor::Matters, 0}});
        return;
    }
    if (!needed) {
        out.push_back({field,
                       QStringLiteral("%1 の空中線電力が読めないため、電波防護指針の計算書が要るか"
                                      "判定できません。")
                           .arg(powers.unreadable.join(QStringLiteral("、"))),
                       false, std::pair{Editor::Matters, 1}});
        return;
    }
    const QString rule =
        QStringLiteral(
            "%1からは、空中線電力が%2を超える移動しない局の開設・変更（設置場所・設備）"
            "の申請に、電波防護指針の計算書を添付します。")
            .arg(ruleDateText(limitLine->from), wattsText(*limit));
    if (!c.printed(doc::BogoHyoshi) || !c.printed(doc::BogoShiShin))
        out.push_back({field,
                       rule + QStringLiteral("印刷する書類に「電波防護指針表紙」と"
                                             "「電波防護指針計算書」が入っていません。"),
                       false, std::pair{Editor::PrintDialog, 0}});
    if (r.BogoShishin.empty()) {
        out.push_back({field, rule + QStringLiteral("電波防護指針の計算がありません。"), false,
                       std::pair{Editor::Protection, 0}});
        return;
    }
    if (calc::anyRowAboveGuideline(r.BogoShishin) && allEmpty(r.BogoHyoshiTexts))
        out.push_back({field,
                       QStringLiteral("基準値以上の行がありますが、その対策（立ち入りを防ぐ柵など）"
                                      "の記載がありません。表紙の算出条件の欄に書いてください。"),
                       false, std::pair{Editor::Protection, 0}});
}

const std::vector<CheckRule>& rules() {
    static const std::vector<CheckRule> table = {
        {kApplicantForms, Editor::Application, 0,
         required("氏名", "申請者の氏名がありません。",
                  [](const AppState& st) { return st.record.ShinseiName.trimmed().isEmpty(); })},
        {kApplicantForms, Editor::Application, 0,
         required("住所", "申請者の住所がありません。",
                  [](const AppState& st) { return st.record.ShinseiAdress.trimmed().isEmpty(); })},
        {kApplicantForms, Editor::Application, 0,
         [](const CheckContext& c, Found& out) {
             static const QRegularExpression zip(QStringLiteral("^[0-9]{3}-[0-9]{4}$"));
             const QString& z = c.rec().ShinseiZip;
             if (z.trimmed().isEmpty())
                 out.push_back(
                     {QStringLiteral("郵便番号"), QStringLiteral("郵便番号がありません。")});
             else if (!zip.match(z).hasMatch())
                 out.push_back({QStringLiteral("郵便番号"),
                                QStringLiteral("郵便番号が「123-4567」の形ではありません。")});
         }},
        {kTelephoneForms, Editor::Application, kApplicantTab,
         required("電話番号", "電話番号がありません。",
                  [](const AppState& st) { return st.record.ShinseiTel.trimmed().isEmpty(); })},
        {kBureauForms, Editor::Application, kApplicantTab,
         required("申請先", "申請先の総合通信局が決まっていません。",
                  [](const AppState& st) { return st.dest.AreaSouTsu.trimmed().isEmpty(); })},
        // The date prints when the application editor's 申請日を印刷 is
        // ticked, and it is the main window's date.
        {kDatedForms, Editor::Application, kApplicantTab,
         required("申請日を印刷", "申請日が印刷されません（「申請日を印刷」が選ばれていません）。",
                  [](const AppState& st) { return !isSet(st.record.ShinseiDayPrint); })},
        {kDatedForms, Editor::MainWindow, 0,
         required("申請年月日", "申請日が印刷されません（メイン画面の日付が正しくありません）。",
                  [](const AppState& st) {
                      return isSet(st.record.ShinseiDayPrint) && !st.ApplicationDate.isValid();
                  })},
        {kCallSignForms, Editor::Application, kApplicantTab,
         required(
             "呼出符号", "呼出符号（コールサイン）がありません。",
             [](const AppState& st) { return st.record.ShinseiCallSign.trimmed().isEmpty(); })},
        {kLicenceNumberForms, Editor::Application, kApplicantTab,
         required(
             "免許の番号", "免許の番号がありません。",
             [](const AppState& st) { return st.record.ShinseiHarunireNo.trimmed().isEmpty(); })},
        {{doc::JikouSho},
         Editor::Matters,
         1,
         [](const CheckContext& c, Found& out) {
             const auto& bands = c.rec().bands;
             if (std::none_of(bands.begin(), bands.end(),
                              [](const BandRow& b) { return isSet(b.JikoBand); })) {
                 out.push_back({QStringLiteral("周波数帯"),
                                QStringLiteral("周波数帯がひとつも選ばれていません。")});
                 return;
             }
             for (int row = 0; row < kBandRows; ++row) {
                 const BandRow& b = bands[row];
                 if (!isSet(b.JikoBand)) continue;
                 const QString band = bandName(c.rec(), row);
                 if (b.JikoPower.trimmed().isEmpty())
                     out.push_back({band + QStringLiteral(" 空中線電力"),
                                    QStringLiteral("空中線電力がありません。")});
                 const bool anyClass = std::any_of(b.JikoMode.begin(), b.JikoMode.end(), isSet) ||
                                       !b.JikoExtMode.trimmed().isEmpty();
                 if (!anyClass)
                     out.push_back({band + QStringLiteral(" 電波の型式"),
                                    QStringLiteral("電波の型式が選ばれていません。")});
             }
         }},
        // The sheet the program prints is the edition before 2023-09-25.
        {{doc::JikouSho},
         Editor::OnlineApplication,
         0,
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("様式");
             const auto edition = c.st.rules.text(Rule::MattersSheet2019, c.date());
             if (!edition) {
                 out.push_back(unjudged(field, Rule::MattersSheet2019));
                 return;
             }
             if (*edition == QLatin1String("current")) return;
             const QDate newEdition =
                 c.st.rules.since(Rule::MattersSheet2019, QStringLiteral("superseded"));
             const QDate refused =
                 c.st.rules.since(Rule::MattersSheet2019, QStringLiteral("refused"));
             const QString edge =
                 newEdition.isValid() ? ruleDateText(newEdition) : QStringLiteral("2023年9月25日");
             QString text = QStringLiteral(
                                "この事項書は%1より前の様式です。%1からは13欄が「指定可能な全て"
                                "の電波の型式、周波数及び空中線電力」の一つの欄になり、周波数帯"
                                "ごとの一括記載コードは廃止されました。")
                                .arg(edge);
             if (*edition == QLatin1String("refused") && refused.isValid())
                 text += QStringLiteral("%1からは前の様式は受け付けられません。")
                             .arg(ruleDateText(refused));
             else
                 text += QStringLiteral("総合通信局によっては紙で受け付けないことがあります。");
             text += QStringLiteral(
                 "総合通信局の今の様式を使うか、電子申請（「電子申請の準備」"
                 "の値）で申請してください。");
             out.push_back({field, text});
         }},
        {kTssForms, Editor::Certification, 0,
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("保証認定（TSS）");
             const auto tss = c.st.rules.text(Rule::TssGuarantee, c.date());
             if (!tss) {
                 out.push_back(unjudged(field, Rule::TssGuarantee));
                 return;
             }
             const QDate closing = c.st.rules.since(Rule::TssGuarantee, QStringLiteral("closing"));
             const QDate ended = c.st.rules.since(Rule::TssGuarantee, QStringLiteral("ended"));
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
        {kJardRequests, Editor::Certification, 1,
         [](const CheckContext& c, Found& out) {
             const StationRecord& r = c.rec();
             for (int k = 0; k < kTssRows; ++k) {
                 const TssRow& t = r.tss[k];
                 if (isSet(t.TssHosho) && t.TssTrxName.trimmed().isEmpty())
                     out.push_back({QStringLiteral("第%1送信機 名称").arg(k + 1),
                                    QStringLiteral("保証を受ける送信機の名称がありません。")});
             }
             if (isSet(r.NinStiker)) {
                 const auto sticker = c.st.rules.flag(Rule::JardSticker, c.date());
                 if (!sticker)
                     out.push_back(unjudged(QStringLiteral("保証シール希望"), Rule::JardSticker));
                 else if (!*sticker)
                     out.push_back(
                         {QStringLiteral("保証シール希望"),
                          QStringLiteral("保証シールは%1から発行されていません。「保証シール希望」"
                                         "を外してください。")
                              .arg(ruleDateText(
                                  c.st.rules.since(Rule::JardSticker, QStringLiteral("0"))))});
             }
         }},
        // What JARD's guarantee costs on the application date.
        {kJardRequests, Editor::Certification, 1,
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("保証料");
             const auto base = c.st.rules.yen(Rule::JardGuaranteeBase, c.date());
             const auto each = c.st.rules.yen(Rule::JardGuaranteePerUnit, c.date());
             const auto site = c.st.rules.yen(Rule::JardGuaranteeSiteChange, c.date());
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
             text +=
                 QStringLiteral("です（%1から）。")
                     .arg(ruleDateText(c.st.rules.lineAt(Rule::JardGuaranteeBase, c.date())->from));
             if (units > 0)
                 text += QStringLiteral("保証対象の送信機%1台で%2円です。")
                             .arg(units)
                             .arg(yenAmount(*base + *each * (units - 1)));
             out.push_back({field, text, true});
         }},
        {{doc::BogoShiShin},
         Editor::Protection,
         kCalculationTab,
         [](const CheckContext& c, Found& out) {
             if (c.rec().BogoShishin.empty())
                 out.push_back(
                     {QStringLiteral("計算結果"), QStringLiteral("計算した行がありません。")});
         }},
        {{doc::BogoShiShin},
         Editor::Protection,
         kCalculationTab,
         [](const CheckContext& c, Found& out) {
             const auto& rows = c.rec().BogoShishin;
             for (std::size_t k = 0; k < rows.size(); ++k) {
                 const auto e = num::shownValue(rows[k][ProtectionColumn::FieldStrength]),
                            limit = num::shownValue(rows[k][ProtectionColumn::Limit]);
                 if (e && limit && *e > *limit)
                     out.push_back({QStringLiteral("%1行目 電界強度").arg(k + 1),
                                    QStringLiteral("電界強度の計算値が基準値を超えています。")});
             }
         }},
        {{doc::KaiKyoku},
         Editor::Matters,
         0,
         [](const CheckContext& c, Found& out) { checkProtectionDocument(c, doc::KaiKyoku, out); }},
        {{doc::HenKou},
         Editor::Matters,
         0,
         [](const CheckContext& c, Found& out) { checkProtectionDocument(c, doc::HenKou, out); }},
        // Paper licences ended: nothing to reissue.
        {{doc::SaiKoufu},
         Editor::Application,
         3,
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("免許状の再交付");
             if (!paperLicenceEnded(c, out, field)) return;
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
        // A written application sends a reply envelope for the certificate.
        {kWrittenApplications, Editor::PrintDialog, 0,
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("返信用封筒");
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
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("在中(返信)");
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
         [](const CheckContext& c, Found& out) {
             const QString field = QStringLiteral("切手");
             const auto letter = c.st.rules.yen(Rule::PostageLetter50g, c.date());
             if (!letter) {
                 out.push_back({field, missingAmount(Rule::PostageLetter50g), true});
                 return;
             }
             const auto recorded = c.st.rules.yen(Rule::PostageTokuteiKiroku, c.date());
             out.push_back(
                 {field,
                  QStringLiteral(
                      "返信用封筒には%1円の切手を貼ります（定形郵便50gまで、%2から）%3。")
                      .arg(yenAmount(*letter),
                           ruleDateText(c.st.rules.lineAt(Rule::PostageLetter50g, c.date())->from),
                           recorded ? QStringLiteral("。特定記録にするときは%1円を加えます")
                                          .arg(yenAmount(*recorded))
                                    : QString()),
                  true});
         }},
    };
    return table;
}

// The design sheets: three transmitters each. Findings open the design
// editor on the transmitter concerned.
void checkDesignSheet(const AppState& st, int sheet, std::vector<CheckFinding>& out) {
    const StationRecord& r = st.record;
    const int doc = doc::SekkeiSho1 + sheet;
    const int first = kTxPerDesignSheet * sheet;
    const auto add = [&](int tx, const QString& field, const QString& message) {
        out.push_back({doc, field, message, Editor::Design, tx, false});
    };
    bool any = false;
    for (int n = first; n < first + kTxPerDesignSheet; ++n) {
        const TxDesign& t = r.tx[n];
        if (!txInUse(t)) continue;
        any = true;
        const QString tx = QStringLiteral("第%1送信機 ").arg(n + 1);
        if (t.SekkeiTxNo.trimmed().isEmpty())
            add(n, tx + QStringLiteral("送信機番号"), QStringLiteral("送信機の番号がありません。"));
        if (allEmpty(t.SekkeiHani))
            add(n, tx + QStringLiteral("電波の型式、周波数"),
                QStringLiteral("電波の型式と周波数の範囲がありません。"));
        if (allEmpty(t.SekkeiPower))
            add(n, tx + QStringLiteral("定格出力"), QStringLiteral("定格出力がありません。"));
        if (t.SekkeiGiteki.trimmed().isEmpty())
            add(n, tx + QStringLiteral("技適番号／登録番号"),
                QStringLiteral("適合表示無線設備の番号（または登録番号）がありません。"));
    }
    if (!any) {
        add(first, QStringLiteral("第%1～第%2送信機").arg(first + 1).arg(first + kTxPerDesignSheet),
            QStringLiteral("この設計書に印刷する送信機のデータがありません（空の用紙が印刷されま"
                           "す）。"));
        return;
    }
    const DesignPage& p = r.designPages[sheet];
    if (p.SekkeiAntType.trimmed().isEmpty()) {
        if (movementOf(r) == Movement::Fixed)
            add(first, QStringLiteral("送信空中線の型式"),
                QStringLiteral("移動しない局は送信空中線の型式を書きます（書いていない申請は"
                               "返されます）。"));
        else
            add(first, QStringLiteral("空中線の型式"),
                QStringLiteral("空中線の型式がありません。"));
    }
    if (isSet(p.SekkeiChFreY) || isSet(p.SekkeiChFreN)) return;
    QStringList unreadable;
    if (needsFrequencyMeasuring(r, &unreadable))
        add(first, QStringLiteral("周波数測定装置の有無"),
            QStringLiteral(
                "26."
                "175MHz以下で10Wを超える送信機があるので、周波数測定装置の有無を選んでください。"));
    else if (!unreadable.isEmpty())
        out.push_back({doc, QStringLiteral("周波数測定装置の有無"),
                       QStringLiteral("%1 の周波数か空中線電力が読めないため、周波数測定装置の有無"
                                      "が要るか判定できません。")
                           .arg(unreadable.join(QStringLiteral("、"))),
                       Editor::Matters, 1, false});
}

// What a document draws from: a ticked document whose data the station
// does not have prints an empty (or all-zero) page.
struct DataNeed {
    Docs documents;
    Editor editor;
    int place;
    const char* field;
    const char* message;
    bool (*missing)(const AppState& st, int doc);
};

bool noText(const QString& t) { return t.trimmed().isEmpty(); }

bool diagramEmpty(const DiagramRecord& d) {
    return d.KeitozuTx < 1 && noText(d.KeitozuTxName1) && noText(d.KeitozuTxName2) &&
           noText(d.KeitozuTxName3);
}

const std::vector<DataNeed>& dataNeeds() {
    static const std::vector<DataNeed> table = {
        {{doc::EngJumen, doc::EngLisence},
         Editor::Application,
         kEnglishTab,
         "旅券　ローマ字",
         "英文証明書に印刷する氏名（ローマ字）がありません。",
         [](const AppState& st, int) { return noText(st.record.ShinseiPassEng); }},
        {{doc::EngJumen},
         Editor::Application,
         kEnglishTab,
         "免許証の番号",
         "無線従事者免許証の番号がありません。",
         [](const AppState& st, int) { return noText(st.record.ShinseiLisenceNo); }},
        {{doc::DouiSho, doc::KyoYoSho},
         Editor::Application,
         kApplicantTab,
         "氏名又は代表者氏名",
         "承諾する人の氏名がありません。",
         [](const AppState& st, int) { return noText(st.record.ShinseiName); }},
        {{doc::KyoYoSho},
         Editor::Application,
         kFeesTab,
         "設備共用　氏名",
         "設備を共用する相手の氏名がありません。",
         [](const AppState& st, int) { return noText(st.record.ShinseiKyoYuName); }},
        {{doc::FuzokuSouchi, doc::FuzokuSouchi2, doc::FuzokuSouchi3, doc::FuzokuSouchi4},
         Editor::Certification,
         kDevicesTab,
         "装置の名称",
         "この諸元表に印刷する付属装置がありません（空の用紙が印刷されます）。",
         [](const AppState& st, int doc) {
             const int first = kDevicesPerSheet * (doc - doc::FuzokuSouchi);
             for (int j = first; j < first + kDevicesPerSheet; ++j)
                 if (!noText(st.record.devices[j].TssFuzokuName)) return false;
             return true;
         }},
        {kGuaranteeRequests, Editor::Certification, kCertRowsTab, "送信機の名称等",
         "保証を受ける送信機がひとつもありません。",
         [](const AppState& st, int) {
             return std::all_of(st.record.tss.begin(), st.record.tss.end(),
                                [](const TssRow& t) { return noText(t.TssTrxName); });
         }},
        {{doc::SpuriousNintei, doc::SpuriousTodoke},
         Editor::Certification,
         kSpuriousTab,
         "送信機の名称等",
         "スプリアス確認保証を受ける送信機がひとつもありません。",
         [](const AppState& st, int) {
             return std::all_of(
                 st.record.spurious.begin(), st.record.spurious.end(),
                 [](const SpuriousRow& t) { return noText(t.SprTxName) && noText(t.SprGitekiNo); });
         }},
        {{doc::FuzokuKeitozu},
         Editor::Diagram,
         kDeviceDiagramTab,
         "付属装置を接続する送信機",
         "付属装置をつなぐ送信機が選ばれていません（装置だけの系統図になります）。",
         [](const AppState& st, int) {
             return std::none_of(st.record.FuzokuTx.begin(), st.record.FuzokuTx.end(),
                                 [](Int tx) { return tx >= 1; });
         }},
        {{doc::TxKeitozu, doc::TxKeitozu2, doc::TxKeitozu3, doc::TxKeitozu4},
         Editor::Diagram,
         kDiagramTab,
         "送信機の名称",
         "この系統図の送信機のデータがありません（空の系統図が印刷されます）。",
         [](const AppState& st, int doc) {
             return diagramEmpty(st.record.diagrams[doc - doc::TxKeitozu]);
         }},
        {{doc::TxKeitozu5},
         Editor::Diagram,
         kCompositeTab,
         "複合組合せの送信機",
         "複合組合せの送信機が選ばれていません（空の系統図が印刷されます）。",
         [](const AppState& st, int) {
             return std::none_of(st.record.KeitoFukuTx.begin(), st.record.KeitoFukuTx.end(),
                                 [](Int tx) { return tx >= 1; });
         }},
        {{doc::EmeHyoshi},
         Editor::Eme,
         kCoverTab,
         "周波数帯",
         "ＥＭＥを行う周波数帯がひとつも選ばれていません。",
         [](const AppState& st, int) {
             return std::none_of(st.record.EmeBand.begin() + 1, st.record.EmeBand.end(), isSet);
         }},
        {{doc::EmeCalc, doc::EmeCalc + 1, doc::EmeCalc + 2, doc::EmeCalc + 3, doc::EmeCalc + 4,
          doc::EmeCalc + 5, doc::EmeCalc + 6},
         Editor::Eme,
         kCalculationTab,
         "回線設計",
         "この周波数帯のＥＭＥの計算がありません（数値がすべて０の設計書が印刷されます）。",
         [](const AppState& st, int doc) {
             const EmeRow& row = st.record.eme[doc - doc::EmeCalc];
             return std::all_of(row.begin(), row.end(),
                                [](const EmeCase& c) { return c.EmeFreq == 0; });
         }},
        {kReplyEnvelopes, Editor::Application, kApplicantTab, "住所",
         "返信用封筒のあて先（申請者の住所）がありません。",
         [](const AppState& st, int) { return noText(st.record.ShinseiAdress); }},
        {{doc::FutoJard},
         Editor::None,
         0,
         "あて先（JARD）",
         "申請先データファイルにJARDの住所がありません。",
         [](const AppState& st, int) { return noText(st.dest.JARDAdd); }},
        {{doc::FutoTss},
         Editor::None,
         0,
         "あて先（TSS）",
         "申請先データファイルにTSSの住所がありません。",
         [](const AppState& st, int) { return noText(st.dest.NinTeiAdd); }},
    };
    return table;
}

// "第3送信機 送信機の名称等": a field's caption, with the record item its
// value belongs to.
QString fieldCaption(Field field, int item) {
    const QString caption = QString::fromUtf8(fieldSource(field).caption);
    if (item < 0) return caption;
    switch (field) {
    case Field::BogoShishin: return QStringLiteral("%1行目 %2").arg(item + 1).arg(caption);
    case Field::EmeCalculation: return QStringLiteral("受信%1 %2").arg(item + 1).arg(caption);
    default: return QStringLiteral("第%1送信機 %2").arg(item + 1).arg(caption);
    }
}

// Values that do not fit their field even condensed to the narrowest
// stretch, and values printed without a field end: both would print over
// their neighbours.
void checkFit(const AppState& st, int doc, const PrintValues& print,
              std::vector<CheckFinding>& out) {
    constexpr double kHair = 1;  // a twip: rounding, not a visible overlap
    RecordingSurface s(paperTwipsOf(catalog()[doc].kind));
    drawDocument(doc, s, 1, st, print);
    for (const DrawOp* op : s.texts()) {
        if (op->role != TextRole::Value || op->text.trimmed().isEmpty()) continue;
        const QString shown = op->text.trimmed().left(20);
        if (op->field < 0 || op->field >= int(Field::Count) || std::isnan(op->fieldEnd)) {
            out.push_back({doc, shown,
                           QStringLiteral("「%1」の欄の終わりが決まっていないため、隣の欄に"
                                          "かかることがあります。")
                               .arg(shown),
                           Editor::None, 0, false});
            continue;
        }
        if (op->right() <= op->fieldEnd + kHair) continue;
        const Field field = Field(op->field);
        const FieldSource& source = fieldSource(field);
        const int place =
            source.editor == Editor::Design && op->item >= 0 ? op->item : source.place;
        out.push_back({doc, fieldCaption(field, op->item),
                       QStringLiteral("「%1」は%2 %に縮小しても欄に収まりません。短くして"
                                      "ください。")
                           .arg(shown)
                           .arg(op->stretch),
                       source.editor, place, false});
    }
}

}  // namespace

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents) {
    return checkDocuments(st, documents, PrintValues());
}

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents,
                                         const PrintValues& print) {
    std::vector<CheckFinding> out;
    std::set<int> docs;
    for (int d : documents)
        if (d >= 0 && d < kDocumentCount) docs.insert(d);
    const CheckContext context{st, docs, print};
    for (int doc : docs) {
        for (const CheckRule& rule : rules()) {
            if (std::find(rule.documents.begin(), rule.documents.end(), doc) ==
                rule.documents.end())
                continue;
            Found found;
            rule.find(context, found);
            for (Finding& f : found) {
                const auto [editor, tab] = f.where.value_or(std::pair{rule.editor, rule.tab});
                out.push_back({doc, f.field, f.message, editor, tab, f.note});
            }
        }
        if (doc >= doc::SekkeiSho1 && doc <= doc::SekkeiSho4)
            checkDesignSheet(st, doc - doc::SekkeiSho1, out);
        for (const DataNeed& need : dataNeeds())
            if (std::find(need.documents.begin(), need.documents.end(), doc) !=
                    need.documents.end() &&
                need.missing(st, doc))
                out.push_back({doc, QString::fromUtf8(need.field), QString::fromUtf8(need.message),
                               need.editor, need.place, false});
        checkFit(st, doc, print, out);
    }
    return out;
}

bool anyFault(const std::vector<CheckFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const CheckFinding& f) { return !f.note; });
}

QString whereEntered(const CheckFinding& f) {
    QString where = QString::fromUtf8(editorWindow(f.editor).name);
    const QStringList places = editorPlaces(f.editor);
    if (f.tab >= 0 && f.tab < places.size()) where += QStringLiteral(" ／ ") + places[f.tab];
    return where;
}

QString checkLine(const CheckFinding& f) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(f.document)
        .arg(QString::fromUtf8(catalog()[f.document].caption), f.field,
             (f.note ? QStringLiteral("（参考）") : QString()) + f.message);
}

}  // namespace harunire
