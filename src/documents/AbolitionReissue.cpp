// The reissue application of the licence certificate (SaiKoufu) and the
// notices of abolition (HaiShi) and of abolition after the licensee's death
// (HaiShiShibo). The death notice is the abolition notice filed by a
// relative: one routine draws both, the notifier's block and the remark
// being where they part.

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "station-data/AppState.h"

namespace harunire {

namespace {

// This label is drawn and then measured again by blankEnd, so a club station's strike over it
// always ends where the label does.
const QString kPersonalName = QStringLiteral("氏名(個人局)");

// Draws the frames first, then the labels and the strikes over what does not apply, then the
// values. Only the plain notice can be a club's. With death, the notifier's values come from the
// ShinseiDairi fields. The contact frame also grows to hold a telephone row, and the remark
// becomes the death notice, with the deceased's name in its blank.
void drawAbolition(PageWriter& w, const AppState& st, bool death) {
    const StationRecord& r = st.record;
    // A club station notifies with its name and its representative; after a
    // death the notifier is a person.
    const bool club = !death && applicantLicensee(r).isClub();
    w.pen(3);

    // Frames.
    w.box(2, 17.5, 84, 30.5);
    w.rule(21, 19, 84, 19);
    w.rule(2, 24.75, 84, 24.75);
    w.rule(21, 17.5, 21, 30.5);
    w.box(2, 33.5, 84, 48.5);
    for (double row : {35.0, 38.0, 41.0, 44.0}) w.rule(2, row, 84, row);
    w.rule(33, 33.5, 33, 48.5);
    // The two contact frames differ in height: 51.5 to 58.25 with rules at 54.5 and 57.5 after a
    // death, and 51.5 to 54.55 otherwise. The dotted rule inside the frame moves with it.
    if (death) {
        // Room for the notifier's telephone in the contact frame.
        w.box(2, 51.5, 84, 58.25);
        w.rule(2, 54.5, 84, 54.5);
        w.rule(2, 57.5, 84, 57.5);
        w.rule(23, 51.5, 23, 58.25);
    } else {
        w.box(2, 51.5, 84, 54.55);
        w.rule(2, 53, 84, 53);
        w.rule(2, 53.75, 84, 53.75);
        w.rule(23, 51.5, 23, 54.5);
    }
    w.dotted(21, 26.25, 84, 26.25);
    if (death)
        w.dotted(23, 53, 84, 53);
    else
        w.dotted(23, 52.25, 84, 52.25);

    w.size(12);
    w.label(34, 0.5, QStringLiteral("無線局廃止届出書"));
    w.label(1, 6, st.dest.AreaSouTsu);

    w.size(11.5);
    w.dateStamp(DateStampKind::Wide, 56, 3.5, {}, 3);

    // Statement: the wording of the other licence kinds greyed and struck.
    w.at(3, 9);
    // The pieces run on from one another. The strikes below are fixed columns matched to where the
    // grey pieces land at size 11.5, so rewording a piece means moving its strike.
    w.piece(QStringLiteral("　電波法第22条"));
    w.piece(QStringLiteral("又は電波法第27条の10第1項"), Ink::Grey);
    w.piece(QStringLiteral("の規定により､無線局"));
    w.piece(QStringLiteral("又は包括免許に係る全"), Ink::Grey);
    w.at(3, 10.5);
    w.piece(QStringLiteral("ての特定無線局"), Ink::Grey);
    w.piece(QStringLiteral("を廃止するので､下記のとおり届け出ます｡"));
    w.strike(9.35, 9.65, 17, 41.5);
    w.strike(9.35, 9.65, 61, 80);
    w.strike(10.85, 11.15, 3, 16.5);

    w.label(40, 13.5, QStringLiteral("記"));

    // Section 1: the notifier.
    w.label(0, 16.2, QStringLiteral("１　届出者"));
    w.label(3, 17.7, QStringLiteral("住　所"));
    w.label(22, 17.7, QStringLiteral("都道府県―市区町村コード  [                             ]"));
    w.label(22, 19.2, QStringLiteral("〒 (          )"));
    // The personal and club captions are inked according to the notifier's kind, grey for the one
    // that does not apply.
    w.text(3, 25, kPersonalName, club ? Ink::Grey : Ink::Form);
    // Measured at size 11.5 from column 3; a club station's strike over the personal caption ends
    // here.
    const double personalEnd = blankEnd(w, 3, kPersonalName);
    w.text(3, 26.5, QStringLiteral("又は名称及び"), club ? Ink::Form : Ink::Grey);
    w.text(3, 28, QStringLiteral("代表者氏名(社団局)"), club ? Ink::Form : Ink::Grey);
    w.label(22, 25, QStringLiteral("フリガナ"));
    if (death) {
        w.label(71, 26.75, QStringLiteral("続柄"));
        w.label(61, 28, QStringLiteral("印　　(         )"));
    }

    // Section 2: the station abolished.
    w.label(0, 32.2, QStringLiteral("２　無線局の廃止に係る事項"));
    w.label(3, 33.7, QStringLiteral("①　無線局の種別及び局数"));
    w.label(3, 36,
            death ? QStringLiteral("②　識別信号 (コールサイン)") : QStringLiteral("②　識別信号"));
    w.label(3, 38.5, QStringLiteral("③　免許の番号"));
    w.grey(3, 39.7, QStringLiteral("　  又は包括免許の番号"));
    w.label(3, 42, QStringLiteral("④　廃止する年月日"));
    w.label(3, 45.7, death ? QStringLiteral("⑤　備考") : QStringLiteral("⑤　備考  (電話番号)"));
    double deceasedEnd = 0;  // where "は、" follows the deceased's name
    if (death) {
        w.at(35, 45.2);
        w.piece(QStringLiteral("なお、免許人"));
        w.underline(true);
        w.piece(QStringLiteral("　　　　　　　　　"));
        w.underline(false);
        // Taken right after the underlined blank and before "は、" is added, so it marks the blank's
        // end; the deceased's name is later fitted to end there.
        deceasedEnd = w.runEnd();
        w.piece(QStringLiteral("は、上記④廃止する"));
        w.label(35, 46.4, QStringLiteral("年月日に死亡しましたので通知します。"));
    }

    // Section 3: the contact.
    if (death) {
        w.label(0, 50.2, QStringLiteral("３　届出の内容に関する連絡先"));
        w.at(2.5, 51.7);
        w.piece(QStringLiteral("所属、"), Ink::Grey);
        w.piece(QStringLiteral("氏名"));
        w.label(23.5, 51.7, QStringLiteral("フリガナ"));
        w.label(25.5, 53.3, QStringLiteral("届出者と同じ"));
        w.label(2.5, 55.5, QStringLiteral("電話番号"));
        w.size(8);
        w.grey(2.5, 57.6, QStringLiteral("電子メールアドレス"));
    } else {
        // This block is printed at size 5 and greyed; that size stays in force until the values
        // reset it.
        w.size(5);
        w.grey(0, 50.8, QStringLiteral("３　申請（届出）の内容の関する連絡先"));
        w.grey(2.5, 51.5, QStringLiteral("所属、氏名"));
        w.grey(23.5, 51.5, QStringLiteral("フリガナ"));
        w.grey(2.5, 53, QStringLiteral("電話番号"));
        w.grey(2.5, 53.75, QStringLiteral("電子メールアドレス"));
    }

    // A club strikes the personal caption up to its measured end; a person strikes the two club
    // lines at fixed columns.
    if (club) {
        w.strike(25.35, 25.65, 3, personalEnd);
    } else {
        w.strike(26.85, 27.15, 3, 15);
        w.strike(28.35, 28.65, 3, 20.5);
    }
    // Strikes the grey 包括免許 wording under ③.
    w.strike(40.05, 40.35, 7, 25);
    if (death) {
        w.strike(52.05, 52.35, 3, 8);
        w.strike(57.7, 58, 3, 15.5);
    } else {
        w.strike(50.95, 51.05, 0, 18);
        w.strike(51.65, 51.85, 3, 8);
        w.strike(51.65, 51.85, 23.5, 28);
        w.strike(53.15, 53.35, 3, 6.5);
        w.strike(53.9, 54.1, 3, 12);
    }

    // Values: the notifier is the licensee, or after a death the relative.
    // Fields end at the frame, or where the bracket or label after them stands.
    const int document = death ? doc::HaiShiShibo : doc::HaiShi;
    // The form number picks each field's box, so the same Field lands differently on the two
    // notices.
    const auto box = [document](Field f) { return fieldBox(f, document); };
    w.size(11.5);  // the size the labels above were measured in
    // Each label is measured with its closing bracket left off, so the end falls where the bracket
    // starts and endingAt fits the value inside the brackets.
    const double codeEnd =
        blankEnd(w, 22, QStringLiteral("都道府県―市区町村コード  [                             "));
    const double zipEnd = blankEnd(w, 22, QStringLiteral("〒 (          "));
    const double kinEnd = blankEnd(w, 61, QStringLiteral("印　　(         "));
    // After a death, every notifier field is the relative's (ShinseiDairi). The plain notice uses
    // the applicant's fields and leaves the municipality code blank.
    if (death) {
        w.value(endingAt(box(Field::ShinseiDairiCode), codeEnd), 17.7, r.ShinseiDairiCode);
        w.value(endingAt(box(Field::ShinseiDairiZip), zipEnd), 19.2, r.ShinseiDairiZip);
        w.value(box(Field::ShinseiDairiAdd), 21, r.ShinseiDairiAdd);
        w.value(box(Field::ShinseiDairiAdd2), 22.5, r.ShinseiDairiAdd2);
        w.value(box(Field::ShinseiDairiKana), 25, r.ShinseiDairiKana);
        w.value(box(Field::ShinseiDairiName), 28, r.ShinseiDairiName);
        w.value(endingAt(box(Field::ShinseiDairiZoku), kinEnd), 28, r.ShinseiDairiZoku);
    } else {
        w.value(endingAt(box(Field::ShinseiZip), zipEnd), 19.2, r.ShinseiZip);
        w.value(box(Field::ShinseiAdress), 21, r.ShinseiAdress);
        w.value(box(Field::ShinseiAdress2), 22.5, r.ShinseiAdress2);
        if (club) {
            // A club's reading is its club kana, two spaces, then the representative's kana, all
            // in one box.
            w.value(box(Field::NameReading), 25,
                    r.ClubKana + QStringLiteral("  ") + r.ShinseiNameKana);
            w.value(box(Field::ClubName), 26.6, r.ClubName);
        } else {
            w.value(box(Field::ShinseiNameKana), 25, r.ShinseiNameKana);
        }
        w.value(box(Field::ShinseiName), 28, r.ShinseiName);
    }
    // The two notices differ only in the digit: half-width 1 after a death, full-width １
    // otherwise.
    w.value(
        box(Field::FixedEntry), 33.7,
        death ? QStringLiteral("アマチュア無線局　1局") : QStringLiteral("アマチュア無線局　１局"));
    w.value(box(Field::ShinseiCallSign), 36, toUpperFullWidth(r.ShinseiCallSign));
    w.value(box(Field::ShinseiHarunireNo), 39.1, toUpperFullWidth(r.ShinseiHarunireNo));
    w.value(box(Field::ShinseiHaiShiDate), 42, toUpperFullWidth(r.ShinseiHaiShiDate));
    if (death) {
        // The deceased is the licensee, so ShinseiName goes into the underlined blank. Its box
        // ends at deceasedEnd, turned into columns by dividing by the grid's column width.
        w.value(endingAt(box(Field::ShinseiName), deceasedEnd / w.grid().col), 45, r.ShinseiName);
        w.value(box(Field::ShinseiDairiTel), 55.5, toUpperFullWidth(r.ShinseiDairiTel));
    } else {
        w.value(box(Field::ShinseiTel), 45.7, toUpperFullWidth(r.ShinseiTel));
    }
}

}  // namespace

void HaiShi(PageWriter& w, const DocumentInput& in) { drawAbolition(w, in.st, false); }

// The death notice shares every frame and value routine with HaiShi; only the flag differs.
void HaiShiShibo(PageWriter& w, const DocumentInput& in) { drawAbolition(w, in.st, true); }

// Draws the reissue application in one pass: dotted frames, the two heavy writing lines, labels,
// the chosen reason, then the applicant's values.
void SaiKoufu(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    w.pen(3);

    w.dottedBox(0, 5.5, 48, 10.5);
    w.dotted(59, 16.9, 75, 16.9);
    for (double row : {19.8, 22.8, 25.8, 28.0}) w.dotted(47, row, 85, row);

    // Writing lines of call sign and licence number.
    w.pen(6);
    w.rule(8, 34, 34, 34);
    w.rule(44, 34, 75, 34);
    // Returns to the normal pen for everything after the two heavy lines.
    w.pen(3);

    w.size(18);
    w.label(28, 0, QStringLiteral("免許状再交付申請書"));

    w.size(10);
    w.label(3, 6, QStringLiteral("収入印紙"));
    // Prints the reissue fee in force on the application date, taken from the rules.
    w.label(3, 7, feeOnForm(st.rules, Rule::FeeReissue, st.ApplicationDate) + QStringLiteral("円"));
    w.label(5, 8, QStringLiteral("規定額より多いときは「過納承諾」"));
    w.label(3, 9, QStringLiteral("と記入して下さい。"));

    w.size(12);
    w.label(1, 13, st.dest.AreaSouTsu);

    w.size(11.5);
    w.dateStamp(DateStampKind::Wide, 56, 3);

    w.label(47, 16, QStringLiteral("申請者     (〒            )"));
    w.label(47, 17, QStringLiteral("住所（社団の場合は事務所の所在地）"));
    w.label(47, 20, QStringLiteral("社団の名称（社団の場合に限る）"));
    w.label(47, 23, QStringLiteral("氏　名　(社団の場合は代表者）"));
    w.label(47, 27, QStringLiteral("電話番号"));
    w.label(8, 31, QStringLiteral("識別信号（コールサイン）"));
    w.label(44, 31, QStringLiteral("免許番号（不明な場合は未記入）"));
    w.label(13, 37.5,
            QStringLiteral("下記の理由により免許状の再交付を受けたいので、無線局免許手続規則"));
    w.label(11, 38.5, QStringLiteral("第23条の規定により､申請します｡"));

    // The reason: the chosen box printed filled under its caption.
    static constexpr double kReasonColumns[] = {12, 33, 54};
    // Only reasons 0 to 2 are ticked, each at the column of its label. Any other value ticks none
    // and keeps the table index in range.
    if (r.ShinseiSaiKofuRiyu >= 0 && r.ShinseiSaiKofuRiyu <= 2)
        w.tick(kReasonColumns[r.ShinseiSaiKofuRiyu], 41.5);
    w.label(12, 41.5, QStringLiteral("□破損したため"));
    w.label(33, 41.5, QStringLiteral("□よごしたため"));
    w.label(54, 41.5, QStringLiteral("□失ったため"));

    // The applicant's fields end at their dotted rules (column 85), the
    // postal code before its bracket, call sign and number at their lines.
    const auto box = [](Field f) { return fieldBox(f, doc::SaiKoufu); };
    w.value(endingAt(box(Field::ShinseiZip),
                     blankEnd(w, 47, QStringLiteral("申請者     (〒            "))),
            16, r.ShinseiZip);
    // With a second address line, the two lines share rows 18 and 18.8; a lone line sits between
    // them at 18.5.
    if (!r.ShinseiAdress2.isEmpty()) {
        w.value(box(Field::ShinseiAdress), 18, r.ShinseiAdress);
        w.value(box(Field::ShinseiAdress2), 18.8, r.ShinseiAdress2);
    } else {
        w.value(box(Field::ShinseiAdress), 18.5, r.ShinseiAdress);
    }
    // The name block is left to drawLicensee, with rows 21.5, 24.5 and 24.5, under the club-name
    // and name labels at rows 20 and 23.
    drawLicensee(w, doc::SaiKoufu, applicantLicensee(r), {21.5, 24.5, 24.5});
    w.value(box(Field::ShinseiTel), 27, toUpperFullWidth(r.ShinseiTel));
    w.value(box(Field::ShinseiCallSign), 32.5, toUpperFullWidth(r.ShinseiCallSign));
    // Call sign and licence number share row 32.5; their boxes keep each under its own caption and
    // writing line.
    w.value(box(Field::ShinseiHarunireNo), 32.5, toUpperFullWidth(r.ShinseiHarunireNo));
}

}  // namespace harunire
