// The notices between the provisional licence and the licence: completion
// of the station's construction (Rakusei) and test transmissions
// (ShikenDenpa). Their sentences differ for a new station (ShinseiShurui 0)
// and a change (1); other kinds print the form without a sentence.

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "station-data/AppState.h"
#include "station-data/EraDate.h"

#include <tuple>

namespace harunire {

namespace {

// These are the ShinseiShurui values that choose a sentence.
constexpr int kNewStation = 0;
constexpr int kChange = 1;

// Prints era year, month and day of a date text into a run, each number
// full-width and padded to two characters with `pad`, as values of field
// `tag`; the labels between them in the form colour. False when the text
// is no date.
bool printDateNumbers(PageWriter& w, const QString& dateText, const QString& pad,
                      const QString& dayLabel, int tag) {
    // An empty or unparseable text returns false before anything is printed, so the caller can
    // print the text itself instead.
    const auto date = era::parse(dateText);
    if (!date) return false;
    // The year is the year within the date's own era, and each number may run to the paper's edge
    // because the run has no blank of its own.
    w.valuePiece(fullWidthDatePart(era::eraOf(*date).year, pad), PageWriter::kPageEdge, tag);
    w.piece(QStringLiteral("年"));
    w.valuePiece(fullWidthDatePart(date->month(), pad), PageWriter::kPageEdge, tag);
    w.piece(QStringLiteral("月"));
    w.valuePiece(fullWidthDatePart(date->day(), pad), PageWriter::kPageEdge, tag);
    w.piece(dayLabel);
    return true;
}

}  // namespace

// Draws the construction-completion notice: its sentence is printed as whole labels whose
// ideographic-space blanks line up with values drawn separately, each ending at the column where
// its blank ends.
void Rakusei(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    w.pen(1);

    w.dottedBox(0, -1, 9, 4);
    w.dotted(4, 9, 20, 9);
    w.dotted(1, 29.2, 21, 29.2);
    w.dotted(25, 29.2, 48, 29.2);
    w.dotted(1, 31.2, 16, 31.2);
    w.dotted(38, 31.2, 60, 31.2);
    for (double row : {12.5, 17.5, 22.5}) w.dotted(40, row, 84, row);

    w.size(19);
    w.label(27, 0, QStringLiteral("無 線 局 工 事 落 成 届"));

    w.size(11);
    w.dateStamp(DateStampKind::Wide, 56, 3);
    w.label(28, 11, QStringLiteral("免　許　人"));
    drawSplitPostalCode(w, doc::Rakusei, 40, 11.3, r.ShinseiZip);
    w.label(40, 13, QStringLiteral("住　　所"));
    w.label(40, 18, QStringLiteral("氏名又は名称及び代表者氏名"));

    // The sentence leaves blanks of ideographic spaces where the values
    // printed at the same positions stand.
    const auto box = [](Field f) { return fieldBox(f, doc::Rakusei); };
    // blankEnd measures at the current size, so the sentence and the values placed in its blanks
    // must share this 11.5.
    w.size(11.5);
    // Only kinds 0 and 1 get a sentence; the provisional licence number, address and licensee
    // below still print for any other kind.
    if (r.ShinseiShurui == kNewStation || r.ShinseiShurui == kChange) {
        const QString granted = r.ShinseiShurui == kNewStation
                                    ? QStringLiteral("で予備免許されたアマチュア局（呼出符号")
                                    : QStringLiteral("で許可されたアマチュア局（呼出符号");
        // With a date recorded, its blank is eleven ideographic spaces and the date ends where
        // they end. Without one, the printed blank spells out year, month and day.
        if (!r.ShinseiPreMenDate.isEmpty()) {
            w.value(endingAt(box(Field::ShinseiPreMenDate),
                             blankEnd(w, 0, QStringLiteral("　　　　　　　　　　　"))),
                    28, r.ShinseiPreMenDate);
            w.label(0, 28,
                    QStringLiteral("　　　　　　　　　　　付　　　　　　　　　　　　") + granted);
        } else {
            w.label(0, 28,
                    QStringLiteral("　　　　年　　月　　日付　　　　　　　　　　　　") + granted);
        }
        // The call sign fills the blank before "）" (one blank shorter after a change).
        const int callBlank = r.ShinseiShurui == kNewStation ? 8 : 7;
        w.value(endingAt(box(Field::ShinseiCallSign),
                         blankEnd(w, 0, QString(callBlank, QChar(0x3000)))),
                30, toUpperFullWidth(r.ShinseiCallSign));
        if (r.ShinseiShurui == kNewStation) {
            w.label(
                0, 30,
                QStringLiteral(
                    "　　　　　　　　） の工事は，下記のとおり落成したので，電波法第10条によりお届けします。"));
        } else {
            // A change with a completion date leaves an eleven-space blank after "変更工事は" and draws
            // the date to end there; otherwise the blank spells out the date's parts.
            if (!r.ShinseiRakuseiDate.isEmpty()) {
                w.label(
                    0, 30,
                    QStringLiteral(
                        "　　　　　　　）の無線設備の変更工事は　　　　　　　　　　　落成したので，電波法第"));
                w.value(endingAt(box(Field::ShinseiRakuseiDate),
                                 blankEnd(w, 0,
                                          QStringLiteral("　　　　　　　）の無線設備の変更工事は"
                                                         "　　　　　　　　　　　"))),
                        30, r.ShinseiRakuseiDate);
            } else {
                w.label(
                    0, 30,
                    QStringLiteral(
                        "　　　　　　　）の無線設備の変更工事は　　　　年　　月　　日落成したので，電波法第"));
            }
            // The change sentence breaks inside the article number "第18条", which continues on the
            // next line.
            w.label(0, 32, QStringLiteral("18条の規定によりお届けします。"));
        }
    }
    // The number's blank is the twelve spaces after "付" on row 28, measured over the eleven-space
    // date blank, "付" and those twelve spaces.
    w.value(endingAt(
                box(Field::ShinseiPreMenNo),
                blankEnd(w, 0, QStringLiteral("　　　　　　　　　　　付　　　　　　　　　　　　"))),
            28, r.ShinseiPreMenNo);

    w.size(16);
    // The addressee prints at size 16 in the box above the rule that runs from column 4.
    w.label(4, 7.5, st.dest.AreaSouTsu);
    w.size(12);
    w.label(1.5, 0, QStringLiteral("収　入"));
    w.label(1.5, 2, QStringLiteral("印　紙"));

    w.value(box(Field::ShinseiAdress), 14.5, r.ShinseiAdress);
    w.value(box(Field::ShinseiAdress2), 16, r.ShinseiAdress2);
    // A club's name stands above its representative's, under the label.
    drawLicensee(w, doc::Rakusei, applicantLicensee(r), {19.1, 20.5, 20.5});
}

// Draws the test-transmission notice. Unlike Rakusei, its sentence is built as a run of form
// pieces and value pieces, so the text flows past values of any length instead of lining up with
// fixed blanks.
void ShikenDenpa(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    w.pen(1);

    // The addressee prints larger than the rule under it is measured.
    const double addresseeRule = 4 + w.textWidth(st.dest.AreaSouTsu) / w.grid().col;
    w.dotted(4, 5.25, addresseeRule, 5.25);
    for (double row : {9.0, 13.0, 17.0}) w.dotted(40, row, 84, row);
    w.dotted(1, 24.7, 24, 24.7);
    w.dotted(26, 24.7, 48, 24.7);
    w.dotted(18, 26.7, 30, 26.7);
    for (double row : {43.2, 44.7, 46.2}) w.dotted(32, row, 76, row);

    w.size(16);
    w.label(28, 0, QStringLiteral("試 験 電 波 発 射 届"));
    w.label(4, 3.75, st.dest.AreaSouTsu);

    w.size(11.5);
    w.dateStamp(DateStampKind::Wide, 56, 3);
    w.label(40, 7, QStringLiteral("事務所の住所地(個人の場合は住所)"));
    drawSplitPostalCode(w, doc::ShikenDenpa, 40, 8, r.ShinseiZip);
    w.label(40, 13.5, QStringLiteral("氏名又は名称及び代表者の氏名"));

    const auto tag = [](Field f) { return fieldBox(f, doc::ShikenDenpa).tag; };
    w.size(12);
    // As in Rakusei, only kinds 0 and 1 get the sentence; the address, licensee and body below
    // print for every kind.
    if (r.ShinseiShurui == kNewStation || r.ShinseiShurui == kChange) {
        const bool fresh = r.ShinseiShurui == kNewStation;
        w.at(0, 23.5);
        // The era name comes from the application date, while the year number that follows is
        // computed in the era of the provisional licence date.
        w.piece(QStringLiteral("  ") + era::eraOf(st.ApplicationDate).name);
        const QString dated = QStringLiteral("日付　");
        if (r.ShinseiPreMenDate.isEmpty()) {
            w.piece(QStringLiteral("　　年　　月　　日付　"));
        } else if (!printDateNumbers(w, r.ShinseiPreMenDate, QStringLiteral("　"), dated,
                                     tag(Field::ShinseiPreMenDate))) {
            // Not a date: shown as stored rather than lost.
            w.valuePiece(r.ShinseiPreMenDate, PageWriter::kPageEdge, tag(Field::ShinseiPreMenDate));
            w.piece(QStringLiteral("付　"));
        }
        if (!r.ShinseiPreMenNo.isEmpty())
            w.valuePiece(r.ShinseiPreMenNo, PageWriter::kPageEdge, tag(Field::ShinseiPreMenNo));
        else
            w.piece(QStringLiteral("　　第　　　　　　号"));
        // The first line ends mid-word ("呼出符" or "アマ"), and the second line at row 25.5 begins
        // with the rest of that word.
        w.piece(fresh ? QStringLiteral("　で予備免許されたアマチュア局（呼出符")
                      : QStringLiteral("　で無線設備の変更工事の許可を受けたアマ"));

        // With a call sign, the second line is a run with the call sign as a value; without one,
        // the whole line is a label with spaces as the blank.
        if (!r.ShinseiCallSign.isEmpty()) {
            w.at(0, 25.5);
            w.piece(fresh ? QStringLiteral("号") : QStringLiteral("チュア局（呼出符号"));
            w.valuePiece(toUpperFullWidth(r.ShinseiCallSign), PageWriter::kPageEdge,
                         tag(Field::ShinseiCallSign));
            w.piece(
                fresh ? QStringLiteral("）は，下記のとおり試験電波を発射しますからお届けします。")
                      : QStringLiteral("）は，下記のとおり試験電波を発射しますからお届けします｡"));
        } else {
            w.label(
                0, 25.5,
                fresh
                    ? QStringLiteral(
                          "号　　　　　　）は，下記のとおり試験電波を発射しますからお届けします。")
                    : QStringLiteral(
                          "チュア局（呼出符号　　　　　　）は，下記のとおり試験電波を発射しますからお届けします。"));
        }
    }

    // The body is fixed form text, printed the same for every kind.
    w.label(40, 29.75, QStringLiteral("記"));
    w.label(0, 34, QStringLiteral("１．発射を必要とする理由"));
    w.label(32, 34, QStringLiteral("落成検査を受けるに先立ち、無線設備の調整および試験"));
    w.label(32, 35.5, QStringLiteral("を行うため｡ \""));
    w.label(0, 38, QStringLiteral("２．発射日時 および 時刻"));
    w.label(32, 38, QStringLiteral("令和　　　年　　　月　　　日から落成検査の日まで。"));
    w.label(0, 42, QStringLiteral("３．発射する"));
    w.label(16.5, 42, QStringLiteral("電波の型式"));
    w.label(16.5, 43.5, QStringLiteral("周　波　数"));
    w.label(16.5, 45, QStringLiteral("空中線電力"));

    const auto box = [](Field f) { return fieldBox(f, doc::ShikenDenpa); };
    w.value(box(Field::ShinseiAdress), 9.75, r.ShinseiAdress);
    w.value(box(Field::ShinseiAdress2), 11, r.ShinseiAdress2);
    // Under the label, a club's name leaves the representative a little lower.
    drawLicensee(w, doc::ShikenDenpa, applicantLicensee(r), {14.5, 15.75, 15.5});
    // The dotted rules under them end at 76.
    for (const auto& [field, row, text] :
         {std::tuple{Field::ShinseiTestMode, 42.0, &r.ShinseiTestMode},
          {Field::ShinseiTestBand, 43.5, &r.ShinseiTestBand},
          {Field::ShinseiTestPower, 45.0, &r.ShinseiTestPower}})
        w.value(box(field), row, *text);
    if (const auto test = era::parse(r.ShinseiTestTxDate)) {
        // Each number in the blank before its "年", "月" or "日".
        const QString pad = QStringLiteral(" ");
        const QString wording = QStringLiteral("令和　　　年　　　月　　　日");
        const FieldBox date = box(Field::ShinseiTestTxDate);
        const int numbers[] = {era::eraOf(*test).year, test->month(), test->day()};
        const double cols[] = {37, 46, 53};
        // u"年月日"[i] picks the i-th character, and indexOf finds its first place in the wording;
        // month and day are placed at 46 and 53.
        for (int i = 0; i < 3; ++i)
            w.value(endingAt(placed(date, cols[i]),
                             blankEnd(w, 32, wording.left(wording.indexOf(u"年月日"[i])))),
                    38, fullWidthDatePart(numbers[i], pad));
    }
}

}  // namespace harunire
