// The licence applications: new licence (KaiKyoku), re-licence (SaiMen) and
// change (HenKou). The re-licence form is the new-licence form with another
// statement ticked, its own heading and the licence matters filled in, so
// both are drawn by one routine from the places where they differ.

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "station-data/AppState.h"

namespace harunire {

namespace {

// Written into box ① of every application here, with the full-width digit.
const QString kStation = QStringLiteral("アマチュア無線局　１局");
// Drawn as a label, and measured by drawZip without its last character so that the postal code
// ends before the closing bracket.
const QString kZipLabel = QStringLiteral("〒 (          )");

// Where the new-licence and re-licence applications differ.
struct ApplicationVariant {
    int document;
    // The drawing helpers branch on this for wording and strikes; the other members are positions
    // on the grid.
    bool reLicence;
    double stampBoxLeft;
    // Applicant frame and block.
    double applicantBottom;
    double nameRule;  // rule above the name rows
    // The dotted rule under the reading runs from readingRuleLeft to the frame's right edge at
    // column 84.
    double readingRuleLeft, readingRule;
    double zipRow;
    double nameLabelRow;  // "氏名又は名称及び代表" and "フリガナ"
    double addressRow1, addressRow2;
    NameBlockRows names;
    // Added to every row of section 2, frame and labels alike: 0 on the new-licence form, and -3
    // on the re-licence form, moving the section up.
    double disqualShift;  // rows moved up against the new-licence form
    // Licence matters.
    double mattersHeadingRow;
    double mattersTop;
    // Five horizontal rules across the licence-matters frame, each drawn from column 2 to column
    // 84.
    double mattersRules[5];
};

// The new-licence form (KaiKyoku): its stamp box starts at column 49.5 to hold two fee lines, and
// its applicant frame reaches down to row 31.5.
constexpr ApplicationVariant kNewLicence{
    .document = doc::KaiKyoku,
    .reLicence = false,
    .stampBoxLeft = 49.5,
    .applicantBottom = 31.5,
    .nameRule = 25,
    .readingRuleLeft = 25,
    .readingRule = 26.5,
    .zipRow = 21.5,
    .nameLabelRow = 25.2,
    .addressRow1 = 22.75,
    .addressRow2 = 23.75,
    .names = {.reading = 25.4, .club = 27.5, .name = 29, .single = 28.5},
    .disqualShift = 0,
    .mattersHeadingRow = 37.3,
    .mattersTop = 38.5,
    .mattersRules = {40, 41, 42, 43, 44.5},
};

// The re-licence form (SaiMen): a narrower stamp box for its single fee, a shorter applicant
// frame, and section 3 three rows higher (34.3 against 37.3).
constexpr ApplicationVariant kReLicence{
    .document = doc::SaiMen,
    .reLicence = true,
    .stampBoxLeft = 56,
    .applicantBottom = 28.5,
    .nameRule = 24,
    .readingRuleLeft = 25.5,
    .readingRule = 25.5,
    .zipRow = 21.2,
    .nameLabelRow = 24.2,
    .addressRow1 = 22.2,
    .addressRow2 = 23,
    .names = {.reading = 24.4, .club = 25.8, .name = 27, .single = 26.5},
    .disqualShift = -3,
    .mattersHeadingRow = 34.3,
    .mattersTop = 35.5,
    .mattersRules = {37, 39, 41, 43, 44.5},
};

// Split in two so that, when ticked on the new-licence form, it wraps at the right place; the
// re-licence form strikes both halves joined as one line.
const QString kStatementArticle6Line1 =
    QStringLiteral("□電波法第６条の規定により､無線局の免許を受けたいので､無線局免許手続規則第４条");
const QString kStatementArticle6Line2 =
    QStringLiteral("に規定する書類を添えて下記のとおり申請します｡");
const QString kStatement16_2 = QStringLiteral(
    "□無線局免許手続規則第16条第１項の規定により､無線局の再免許を受けたいので､第16条の２の規定により､"
    "別紙の書類を添えて下記のとおり申請します｡");
// Struck as one line on the new-licence form; the re-licence form ticks this statement and writes
// the same wording split over two labels.
const QString kStatement16_3 = QStringLiteral(
    "□無線局免許手続規則第16条第１項の規定により､無線局の再免許を受けたいので､第16条の３の規定により､"
    "添付書類の提出を省略して下記のとおり申請します｡");

// Draws the heading, destination, fees and date stamp. The heading strikes the alternative that
// does not apply, at fixed columns matched to the pieces: "(再免許)" on the new-licence form, and
// "免許(" and ")" on the re-licence form.
void drawHeadingAndStamp(PageWriter& w, const AppState& st, const ApplicationVariant& v) {
    w.size(12);
    w.at(25, 0);
    if (v.reLicence) {
        w.piece(QStringLiteral("無線局"));
        w.piece(QStringLiteral("免許( "), Ink::Grey);
        w.piece(QStringLiteral("再免許"));
        w.piece(QStringLiteral(")"), Ink::Grey);
        w.piece(QStringLiteral("申請書"));
        w.strike(0.3, 0.6, 31, 36);
        w.strike(0.3, 0.6, 42, 44);
    } else {
        w.piece(QStringLiteral("無線局免許"));
        w.piece(QStringLiteral("(再免許) "), Ink::Grey);
        w.piece(QStringLiteral("申請書"));
        w.strike(0.3, 0.6, 35, 43);
    }

    w.label(1, 3, st.dest.AreaSouTsu);

    // The written-application fees in force on the application date (Rules.dat).
    const auto fee = [&st](Rule r) { return feeOnForm(st.rules, r, st.ApplicationDate); };
    // Fees come from st.rules for the application date, so a record prints the fee in force on the
    // day it is dated. The re-licence form shows one fee, the new-licence form two.
    if (v.reLicence) {
        w.label(63, 4.5, QStringLiteral("収入印紙貼付欄"));
        w.label(66, 6, fee(Rule::FeeReLicence) + QStringLiteral(" 円"));
    } else {
        w.label(58, 4.5, QStringLiteral("収入印紙貼付欄"));
        // The new-licence form lists both power classes, up to 50 W and over 50 W; the applicant's
        // class is not marked.
        w.label(57, 6,
                QStringLiteral("50w以下　") + fee(Rule::FeeNewUpTo50W) + QStringLiteral(" 円"));
        w.label(57, 7.5,
                QStringLiteral("50w超　　") + fee(Rule::FeeNewOver50W) + QStringLiteral(" 円"));
    }

    w.size(11.5);
    // Leaves the size at 11.5, which drawStatements relies on for the new-licence form's ticked
    // statement.
    w.dateStamp(DateStampKind::Wide, 56, 2);
}

// The new-licence form ticks the 第６条 statement and deletes the two
// re-licence ones; the re-licence form deletes 第６条 and 第16条の２ and
// ticks 第16条の３.
void drawStatements(PageWriter& w, const ApplicationVariant& v) {
    if (v.reLicence) {
        w.size(6);
        // Size 6 lets each whole statement fit on one struck line.
        w.struck(2, 12.5, kStatementArticle6Line1 + kStatementArticle6Line2);
        w.struck(2, 13.75, kStatement16_2);
        w.size(11.5);
        // Each tick is placed at the same column and row as the □ its label starts with.
        w.tick(2, 15);
        w.label(
            2, 15,
            QStringLiteral(
                "□無線局免許手続規則第16条第１項の規定により､無線局の再免許を受けたいので､第16条の３の"));
        w.label(4, 16.5,
                QStringLiteral("規定により､添付書類の提出を省略して下記のとおり申請します｡"));
    } else {
        w.tick(2, 12.5);
        w.label(2, 12.5, kStatementArticle6Line1);
        w.label(4, 14, kStatementArticle6Line2);
        w.size(6);
        w.struck(2, 15.5, kStatement16_2);
        w.struck(2, 17, kStatement16_3);
        w.size(11.5);
    }
}

void drawApplicantLabels(PageWriter& w, const ApplicationVariant& v) {
    w.label(1, 18.3, QStringLiteral("１　申請者"));
    w.label(3, 19.7, QStringLiteral("住　所"));
    w.label(26, 19.7, QStringLiteral("都道府県―市区町村コード  [                           ]"));
    w.label(26, v.zipRow, kZipLabel);
    w.label(3, v.nameLabelRow, QStringLiteral("氏名又は名称及び代表"));
    w.label(3, v.nameLabelRow + 1.5, QStringLiteral("者氏名"));
    w.label(26, v.nameLabelRow, QStringLiteral("フリガナ"));
}

void drawDisqualification(PageWriter& w, const StationRecord& r, const ApplicationVariant& v) {
    const double d = v.disqualShift;
    w.label(0, 32.3 + d, QStringLiteral("２　電波法第５条に規定する欠格事由"));
    w.label(4, 33.8 + d, QStringLiteral("開設しようとする無線局"));
    w.label(29, 33.8 + d, QStringLiteral("無線機の種類（第２項各号）"));
    // The station is always of a kind the article lists (該当).
    w.tick(57, 33.8 + d);
    if (r.ShinseiDenpaShobun != 0)
        w.tick(57, 35.3 + d);
    else
        w.tick(57, 35.3 + d, QStringLiteral("　　　　　"));
    w.label(57, 33.8 + d, QStringLiteral("□　該当　　□　該当しない"));
    w.label(4, 35.3 + d, QStringLiteral("相対的欠格事由"));
    w.label(29, 35.3 + d, QStringLiteral("処分歴等（第３項）"));
    w.label(57, 35.3 + d, QStringLiteral("□　有　　□　無"));
}

// The new-licence form greys and strikes ② to ④ at size 7, then returns to 11.5. The re-licence
// form writes all six captions and strikes only "免許又は" in the heading.
void drawLicenceMatters(PageWriter& w, const ApplicationVariant& v) {
    w.at(0, v.mattersHeadingRow);
    if (v.reLicence) {
        w.piece(QStringLiteral("３　"));
        w.piece(QStringLiteral("免許又は"), Ink::Grey);
        w.piece(QStringLiteral("再免許に関する事項"));
        w.strike(34.7, 35, 4, 12);

        w.label(3, 35.7, QStringLiteral("①　無線局の種別及び局数"));
        w.label(3, 37.5, QStringLiteral("②　識別信号"));
        w.label(3, 39.5, QStringLiteral("③　免許の番号"));
        w.label(3, 41.5, QStringLiteral("④　免許の年月日"));
        w.label(3, 43.2, QStringLiteral("⑤　希望する免許の有効期間"));
        w.label(3, 44.7, QStringLiteral("⑥　備考（電話番号）"));
    } else {
        w.piece(QStringLiteral("３　免許"));
        w.piece(QStringLiteral("又は再免許"), Ink::Grey);
        w.piece(QStringLiteral("に関する事項"));
        w.strike(37.7, 38, 8, 17.8);

        w.label(3, 38.7, QStringLiteral("①　無線局の種別及び局数"));
        w.size(7);
        w.struck(3, 40.2, QStringLiteral("②　識別信号"), Ink::Grey);
        w.struck(3, 41.2, QStringLiteral("③　免許の番号"), Ink::Grey);
        w.struck(3, 42.2, QStringLiteral("④　免許の年月日"), Ink::Grey);
        w.size(11.5);
        w.label(3, 43.2, QStringLiteral("⑤　希望する免許の有効期間"));
        w.label(3, 44.7, QStringLiteral("⑥　備考"));
    }
}

// Only ShinseiZenNoOk == 1 ticks 有; any other value ticks 無 and leaves the period unticked. With
// 有, ShinseiZenNoKikan == 1 ticks その他 and writes ShinseiZenNoNen in its brackets; any other value
// ticks "until the licence expires".
void drawFee(PageWriter& w, const StationRecord& r, int document) {
    if (r.ShinseiZenNoOk == 1) {
        w.tick(37.2, 49.8);
        if (r.ShinseiZenNoKikan == 1) {
            w.tick(37.2, 52.2);
            w.value(fieldBox(Field::ShinseiZenNoNen, document), 52.2, r.ShinseiZenNoNen);
        } else {
            w.tick(37.2, 51.3);
        }
    } else {
        w.tick(49.7, 49.8);
    }

    w.size(11.5);
    w.label(0, 47, QStringLiteral("４　電波利用料"));
    w.label(3, 48.2, QStringLiteral("①　電波利用料の前納"));
    w.label(5.5, 49.8, QStringLiteral("電波利用料の前納の申出の有無"));
    w.label(37.2, 49.8, QStringLiteral("□有"));
    w.label(49.7, 49.8, QStringLiteral("□無"));
    w.label(5.5, 51.3, QStringLiteral("電波利用料の前納に係る期間"));
    w.label(37.2, 51.3, QStringLiteral("□無線局の免許の有効期間まで前納します。"));
    w.label(37.2, 52.2, QStringLiteral("□その他（　　　　年）"));

    // The notice address (corporations only) and the contact block do not
    // apply to an amateur station.
    w.size(7);
    // Everything from here on is struck at size 7, and the size is left at 7 on return; drawZip
    // resets it before measuring.
    const auto greyStruck = [&w](double col, double row, const QString& t) {
        w.struck(col, row, t, Ink::Grey);
    };
    greyStruck(3, 53.7, QStringLiteral("②　電波利用料納入告知書送付先（法人の場合に限る。）"));
    greyStruck(7, 54.2, QStringLiteral("１の欄と同一のため記載を省略します。"));
    greyStruck(5.5, 55.2, QStringLiteral("住　所"));
    greyStruck(23.5, 55.2,
               QStringLiteral("都道府県―市町村コード  ［                             ］"));
    greyStruck(23.5, 56, QStringLiteral("〒 (          )"));
    greyStruck(5.5, 56.9, QStringLiteral("部署名"));
    greyStruck(23.5, 56.9, QStringLiteral("フリガナ"));
    greyStruck(1, 58.5, QStringLiteral("５　申請の内容の関する連絡先"));
    greyStruck(2.5, 59.9, QStringLiteral("所属、氏名"));
    greyStruck(23, 59.9, QStringLiteral("フリガナ"));
    greyStruck(2.5, 61.35, QStringLiteral("電話番号"));
    greyStruck(2.5, 62.1, QStringLiteral("電子メールアドレス"));
}

// The postal code, in the brackets of its label at `labelCol` (size 11.5).
void drawZip(PageWriter& w, int document, double labelCol, double row, const QString& zip) {
    w.size(11.5);
    // blankEnd measures at the current size, hence the reset to 11.5 above; measured at another
    // size, the postal code would not end at the bracket.
    const double end = blankEnd(w, labelCol, kZipLabel.chopped(1));
    w.value(endingAt(fieldBox(Field::ShinseiZip, document), end), row, zip);
}

// Writes the postal code, the two address lines, then the name block; the municipality code is not
// filled here.
void drawApplicantValues(PageWriter& w, const StationRecord& r, const ApplicationVariant& v) {
    const auto box = [&v](Field f) { return fieldBox(f, v.document); };
    drawZip(w, v.document, 26, v.zipRow, r.ShinseiZip);
    w.value(box(Field::ShinseiAdress), v.addressRow1, r.ShinseiAdress);
    w.value(box(Field::ShinseiAdress2), v.addressRow2, r.ShinseiAdress2);
    drawNameBlock(w, v.document, r, v.names);
}

// The re-licence form fills ① to ④ from the record; the new-licence form fills only ①, since its ②
// to ④ are struck. Both fill ⑤ and ⑥ at the same rows.
void drawMattersValues(PageWriter& w, const StationRecord& r, const ApplicationVariant& v) {
    const auto box = [&v](Field f) { return fieldBox(f, v.document); };
    if (v.reLicence) {
        w.value(box(Field::FixedEntry), 35.7, kStation);
        w.value(box(Field::ShinseiCallSign), 37.5, toUpperFullWidth(r.ShinseiCallSign));
        w.value(box(Field::ShinseiHarunireNo), 39.5, toUpperFullWidth(r.ShinseiHarunireNo));
        w.value(box(Field::JikoMenkyoDate), 41.5, r.JikoMenkyoDate);
    } else {
        w.value(box(Field::FixedEntry), 38.7, kStation);
    }
    w.value(box(Field::JikoKiboMenKikan), 43.2, r.JikoKiboMenKikan);
    w.value(box(Field::ShinseiRmks), 44.7, r.ShinseiRmks);
}

// Draws the frames first, all with pen 3, then calls the helpers in a fixed order. drawFee leaves
// the size at 7, so anything after it that measures text must set its own size, as drawZip does.
void drawApplication(PageWriter& w, const AppState& st, const ApplicationVariant& v) {
    w.pen(3);

    // Frames.
    w.box(v.stampBoxLeft, 4, 84, 11.5);

    w.box(2, 19.5, 84, v.applicantBottom);
    w.rule(25, 21, 84, 21);
    w.rule(2, v.nameRule, 84, v.nameRule);
    w.dotted(v.readingRuleLeft, v.readingRule, 84, v.readingRule);
    w.rule(25, 19.5, 25, v.applicantBottom);

    const double d = v.disqualShift;
    w.box(3, 33.5 + d, 84, 36.5 + d);
    w.rule(3, 35 + d, 84, 35 + d);
    w.rule(28, 33.5 + d, 28, 36.5 + d);
    w.rule(56, 33.5 + d, 56, 36.5 + d);

    w.box(2, v.mattersTop, 84, 46);
    for (double row : v.mattersRules) w.rule(2, row, 84, row);
    // The column rule at 38 divides captions from values across the whole matters frame.
    w.rule(38, v.mattersTop, 38, 46);

    // The fee frame has two rows, divided at column 36, just before the □ boxes at column 37.2.
    w.box(4, 49.5, 84, 53.5);
    w.rule(4, 51, 84, 51);
    w.rule(36, 49.5, 36, 53.5);

    // Frames of the notice-address and contact blocks, whose wording drawFee strikes.
    w.box(4, 55, 84, 58.25);
    w.rule(23, 55.875, 84, 55.875);
    w.rule(4, 56.75, 84, 56.75);
    w.rule(23, 55, 23, 58.25);
    w.dotted(23, 57.5, 84, 57.5);

    w.box(2, 59.75, 84, 62.75);
    w.rule(2, 61.25, 84, 61.25);
    w.rule(2, 62, 84, 62);
    w.rule(23, 59.75, 23, 62.75);
    w.dotted(23, 60.5, 84, 60.5);

    drawHeadingAndStamp(w, st, v);
    drawStatements(w, v);
    drawApplicantLabels(w, v);
    drawDisqualification(w, st.record, v);
    drawLicenceMatters(w, v);
    drawFee(w, st.record, v.document);
    drawApplicantValues(w, st.record, v);
    drawMattersValues(w, st.record, v);
}

}  // namespace

void KaiKyoku(PageWriter& w, const DocumentInput& in) { drawApplication(w, in.st, kNewLicence); }

void SaiMen(PageWriter& w, const DocumentInput& in) { drawApplication(w, in.st, kReLicence); }

// Draws the change application in one function: frames, heading, the clauses with the chosen one
// ticked, the applicant, the station, and the struck contact block.
void HenKou(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    w.pen(3);

    w.box(2, 24.5, 84, 37.5);
    w.rule(21, 26, 84, 26);
    w.rule(2, 31, 84, 31);
    w.rule(21, 24.5, 21, 37.5);
    w.dotted(21, 32.5, 84, 32.5);
    w.box(2, 40.5, 84, 49.5);
    for (double row : {42.0, 44.5, 47.0}) w.rule(2, row, 84, row);
    w.rule(29, 40.5, 29, 49.5);
    w.box(2, 51, 84, 55);
    w.rule(2, 53, 84, 53);
    w.rule(2, 54, 84, 54);
    w.rule(23, 51, 23, 55);
    w.dotted(23, 52, 84, 52);

    w.size(12);
    w.label(24, 0, QStringLiteral("無線局変更等申請書及び届出書"));
    w.label(1, 4.5, st.dest.AreaSouTsu);

    w.size(11.5);
    w.dateStamp(DateStampKind::Wide, 56, 3);

    // The clause chosen; the 第９条 clauses are for other kinds of station.
    switch (r.ShinseiHenkouNo) {
    // Values 0, 1 and 2 tick the 第17条第1項, 第17条第2項 and 第19条 clauses, each at its first label row;
    // any other value ticks nothing.
    case 0: w.tick(1, 10); break;
    case 1: w.tick(1, 13.5); break;
    case 2: w.tick(1, 17); break;
    default: break;
    }

    // The 第９条 clauses are struck in grey at size 6, so each fits on one or two lines.
    w.size(6);
    w.struck(
        1, 7,
        QStringLiteral(
            "□電波法第9条第1項又は第4項の規定により､無線局の工事設計等の変更の許可を受けたいので､"
            "無線局免許手続規則第12条第1項に規定する書類を添えて､下記のとお"),
        Ink::Grey);
    w.struck(3, 8, QStringLiteral("り申請します"), Ink::Grey);
    w.struck(1, 9,
             QStringLiteral(
                 "□電波法第9条第2項又は第5項の規定により､無線局の工事設計等を変更したので､"
                 "無線局免許手続規則第12条第1項に規定する書類を添えて､下記のとおり届け出ます｡"),
             Ink::Grey);

    w.size(11.5);
    w.label(1, 10,
            QStringLiteral(
                "□電波法第17条第1項の規定により､無線局の変更等の許可を受けたいので､無線局免許"));
    w.label(3, 11,
            QStringLiteral(
                "手続規則第25条第1項において準用する第12条第1項に規定する書類を添えて､下記"));
    w.label(3, 12, QStringLiteral("のとおり申請します｡"));
    w.label(1, 13.5,
            QStringLiteral(
                "□電波法第17条第2項又は第3項の規定により､許可を要しない無線設備の軽微な変更工"));
    w.label(3, 14.5,
            QStringLiteral(
                "事をしたので､無線局免許手続規則第25条第1項において準用する第12条第1項に規"));
    w.label(3, 15.5, QStringLiteral("定する書類を添えて､下記のとおり届け出ます｡"));
    w.label(1, 17,
            QStringLiteral(
                "□電波法第19条の規定により､無線局の周波数等の指定の変更を受けたいので､無線局免"));
    w.label(3, 18,
            QStringLiteral(
                "許手続規則第25条第1項において準用する第12条第1項に規定する書類を添えて､下"));
    w.label(3, 19, QStringLiteral("記のとおり申請します｡"));

    w.label(40, 22, QStringLiteral("記"));
    w.label(0, 23.2, QStringLiteral("１　申請（届出）者"));
    w.label(3, 24.7, QStringLiteral("住　所"));
    w.label(22, 24.7, QStringLiteral("都道府県―市区町村コード  [                             ]"));
    w.label(22, 26.2, kZipLabel);
    w.label(3, 31.2, QStringLiteral("氏名又は名称及び"));
    w.label(3, 32.7, QStringLiteral("代表者氏名"));
    w.label(22, 31.2, QStringLiteral("フリガナ"));
    w.label(0, 39.2, QStringLiteral("２　変更の対象となる無線局に関する事項"));
    w.label(3, 40.7, QStringLiteral("①　無線局の種別及び局数"));
    w.label(3, 42.8, QStringLiteral("②　識別信号"));
    w.label(3, 45.3, QStringLiteral("③　免許の番号"));
    w.label(3, 47.8, QStringLiteral("④　備考"));

    const auto box = [](Field f) { return fieldBox(f, doc::HenKou); };
    // The postal code is measured against the label drawn at column 22, row 26.2.
    drawZip(w, doc::HenKou, 22, 26.2, r.ShinseiZip);
    w.value(box(Field::ShinseiAdress), 28, r.ShinseiAdress);
    w.value(box(Field::ShinseiAdress2), 29.3, r.ShinseiAdress2);
    // Rows are in NameBlockRows' order: reading 31.4, club 33.5, name 35, single 34.5.
    drawNameBlock(w, doc::HenKou, r, {31.4, 33.5, 35, 34.5});
    w.value(box(Field::FixedEntry), 40.7, kStation);
    w.value(box(Field::ShinseiCallSign), 42.8, toUpperFullWidth(r.ShinseiCallSign));
    w.value(box(Field::ShinseiHarunireNo), 45.3, toUpperFullWidth(r.ShinseiHarunireNo));
    w.value(box(Field::ShinseiRmks), 47.8, r.ShinseiRmks);

    // The contact block is struck in grey at size 7, as on the applications, and the size is left
    // at 7.
    w.size(7);
    w.struck(1, 50.3, QStringLiteral("３　申請（届出）の内容の関する連絡先"), Ink::Grey);
    w.struck(2.5, 51.2, QStringLiteral("所属、氏名"), Ink::Grey);
    w.struck(23.3, 51.2, QStringLiteral("フリガナ"), Ink::Grey);
    w.struck(2.5, 53.2, QStringLiteral("電話番号"), Ink::Grey);
    w.struck(2.5, 54.2, QStringLiteral("電子メールアドレス"), Ink::Grey);
}

}  // namespace harunire
