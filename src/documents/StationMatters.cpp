/*
 * Draws the first sheet of the station matters form onto a PageWriter, using the record held in
 * the application state. JikouSho sets the writer to keep empty values, then draws the ruled
 * frame, the check squares, the "Ｗ" unit of each band row, the fixed labels and finally the
 * record's data. Every field box is looked up for this sheet through box(). The band table drives
 * the squares, the labels and the data alike: each row's slotCount, otherSlot and namedByUser
 * decide what is drawn on that row.
 */
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "station-data/AppState.h"
#include "station-data/BandTable.h"
#include "station-data/EraDate.h"

#include <QRegularExpression>
#include <optional>

#include <vector>

namespace harunire {

namespace {

// Band rows are one unit apart. Row r has its rule at 30 + r, its text at 30.1 + r and its squares
// at 30.2 + r, so row 2's text sits at 32.1.
constexpr double kBandTop = 30;  // rule above band row 0
// A slot's square sits 1.5 columns left of its label, and slots are 8 columns apart. Slot 1 has
// its square at 36.5 and its label at 38.
constexpr double kSlotSquareX = 28.5, kSlotLabelX = 30, kSlotStep = 8;
constexpr int kPowerWidth = 5;
constexpr double kMattersSheet = doc::JikouSho;

// Row 0 gives 30.1 and row 5 gives 35.1, just below that row's rule.
double bandTextY(int row) { return kBandTop + 0.1 + row; }
// Slot 0 gives column 30 and slot 2 gives column 46.
double slotColumn(int slot) { return kSlotLabelX + kSlotStep * slot; }
FieldBox box(Field f) { return fieldBox(f, kMattersSheet); }

// The power, right-aligned in five characters before its unit "Ｗ". A
// longer value is printed whole, right-aligned on the unit and condensed
// where the column is too short, so no digit of a power is ever lost.
void printPower(PageWriter& w, double y, const QString& power) {
    const FieldBox b = box(Field::JikoPower);
    w.size(b.size);
    // Five spaces are put in front and the rightmost five characters are kept, so "50" prints as
    // three spaces and "50". A value of exactly five characters passes unchanged.
    if (power.size() <= kPowerWidth)
        w.value(b, y, (QString(kPowerWidth, u' ') + power).right(kPowerWidth));
    else
        w.number(b.start, b.end, y, power, b.tag);
}

// The scheduled completion date's placeholder "日付指定:      .     .      .":
// a date fills its three blanks with the era year, month and day, each
// right-aligned before its dot; a text that is no date replaces the
// placeholder after "日付指定:", as entered.
const QString kDateLabel = QStringLiteral("日付指定:");
// Entry i is the placeholder text from the label's end through blank i: index 0 ends at the year
// blank, 1 at the month blank and 2 at the day blank. blankEnd on the label plus an entry gives
// where that blank ends.
const QString kDateBlanks[3] = {QStringLiteral("      "), QStringLiteral("      .     "),
                                QStringLiteral("      .     .      ")};

// era::parse is tried first. Failing that, a western year-month-day is accepted after toHalfWidth,
// separated by "/", ".", "-" or 年/月 with an optional 日, for example "2024年4月1日". The year must
// have four digits and the month and day one or two. An impossible day such as 2023/2/30 fails
// QDate::isValid and gives nullopt.
std::optional<QDate> completionDate(const QString& text) {
    if (const auto d = era::parse(text)) return d;
    static const QRegularExpression ymd(
        QStringLiteral("^\\s*(\\d{4})[/.\\-年](\\d{1,2})[/.\\-月](\\d{1,2})日?\\s*$"));
    const auto m = ymd.match(toHalfWidth(text));
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return d.isValid() ? std::optional(d) : std::nullopt;
}

// There are three outcomes. With the choice unticked or its text blank, the empty placeholder
// prints. With a text that parses as a date, the placeholder prints with its blanks filled. Any
// other text prints as entered after the label.
void drawCompletionDate(PageWriter& w, double row, const StationRecord& r) {
    const double labelCol = 30.5;
    w.size(10);
    const std::optional<QDate> date =
        isSet(r.JikoRakuYotei1) ? completionDate(r.JikoRakuYoteiBi1) : std::nullopt;
    // date is only computed when the choice is ticked, so an unticked choice never reaches the
    // number filling below.
    if (!isSet(r.JikoRakuYotei1) || r.JikoRakuYoteiBi1.trimmed().isEmpty() || date) {
        w.label(labelCol, row, kDateLabel + kDateBlanks[2] + QStringLiteral("."));
        if (!date) return;
        const FieldBox b = box(Field::JikoRakuYoteiBi1);
        // The year is the era year from era::eraOf, not the western year.
        const int numbers[] = {era::eraOf(*date).year, date->month(), date->day()};
        const double blankStart = blankEnd(w, labelCol, kDateLabel);
        // Blank i runs from the end of the previous blank plus its dot (the label's end for the
        // year) to the end of the label plus kDateBlanks[i]. The trailing space keeps each number
        // one space clear of the dot that follows it.
        for (int i = 0; i < 3; ++i)
            w.number(i == 0 ? blankStart
                            : blankEnd(w, labelCol,
                                       kDateLabel + kDateBlanks[i - 1] + QStringLiteral(".")),
                     blankEnd(w, labelCol, kDateLabel + kDateBlanks[i]), row,
                     QString::number(numbers[i]) + QStringLiteral(" "), b.tag);
        return;
    }
    w.label(labelCol, row, kDateLabel);
    // The entered text starts half a column after the label's end, in place of the placeholder.
    w.value(placed(box(Field::JikoRakuYoteiBi1), blankEnd(w, labelCol, kDateLabel) + 0.5), row,
            r.JikoRakuYoteiBi1);
}

std::vector<CheckSquare> checkSquares(const StationRecord& r) {
    // ShinseiShurui 0 ticks the 開設 square and 1 the 変更 square; any other value ticks neither.
    // ShaDan 1 ticks 社団（クラブ）, and every other value ticks 個人.
    std::vector<CheckSquare> q = {
        {28.5, 3.2, r.ShinseiShurui == 0},
        {35, 3.2, r.ShinseiShurui == 1},
        {28.5, 4.2, r.ShaDan == 1},
        {44.5, 4.2, r.ShaDan != 1},
        {28.5, 14.2, isSet(r.JikoRakuYotei1)},
        {28.5, 15.2, isSet(r.JikoRakuYotei2)},
        {28.5, 16.2, isSet(r.JikoRakuYotei3)},
        {28.5, 26.2, isSet(r.JikoIdouOk)},
        {28.5, 27.2, isSet(r.JikoIdouNo)},
    };
    const auto& table = bandTable();
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        const bool band = isSet(b.JikoBand);
        const double y = kBandTop + 0.2 + row;
        // The band's own square sits at column 15.5, just right of the band rules that start at
        // column 15.
        q.push_back({15.5, y, band});
        // A slot the row does not have has no square on the form, so a
        // stray flag for it leaves no mark either.
        for (int slot = 0; slot < table[row].slotCount(); ++slot)
            q.push_back({kSlotSquareX + kSlotStep * slot, y, band && isSet(b.JikoMode[slot])});
    }
    // These are the squares of the item numbers that may be changed, one per cell on the row
    // labelled at 58.6, each just left of its number.
    const struct {
        double x;
        Flag flag;
    } changes[] = {{17.5, r.JikoHenkou3},  {29, r.JikoHenkou5},  {37, r.JikoHenkou8},
                   {45.5, r.JikoHenkou11}, {54, r.JikoHenkou12}, {62.5, r.JikoHenkou13},
                   {71, r.JikoHenkou16}};
    // All seven share row 58.7, between the rules at 58 and 60.
    for (const auto& c : changes) q.push_back({c.x, 58.7, isSet(c.flag)});
    return q;
}

void drawFrame(PageWriter& w) {
    w.dividedPen(3);
    w.box(1, 1, 77, 62);
    // The rules at 58 and 60 enclose the row of changed-item numbers, and the rule at 60 tops the
    // remarks.
    for (double y : {2, 3, 4, 5, 11, 14, 17, 18, 19, 20, 21, 26, 28, 58, 60}) w.rule(1, y, 77, y);
    w.rule(30, 10, 77, 10);
    // Band rules run from column 15, so the band name column between 1 and 15 stays undivided.
    for (int row = 0; row < kBandRows; ++row) w.rule(15, kBandTop + row, 77, kBandTop + row);
    w.rule(15, 21, 15, 26);
    w.rule(15, 28, 15, 62);
    w.rule(28, 2, 28, 58);
    w.rule(70, 28, 70, 58);
    // These six dividers split the change-number row between columns 15 and 77 into seven cells,
    // one per square in checkSquares.
    for (double x : {26.0, 34.5, 43.0, 51.5, 60.0, 68.5}) w.rule(x, 58, x, 60);
    // Dotted in the preview only: the pen stays at 3/d (solid on paper).
    for (double y : {6, 9, 12, 22}) w.dottedAtPen(28, y, 77, y);
}

void drawLabels(PageWriter& w) {
    // These are the sheet's fixed texts, printed at size 10 in the order listed; the coordinates
    // are the same grid that the frame and squares use.
    static const struct {
        double x, y;
        const char* text;
    } labels[] = {
        {0, 0, "１枚目"},
        {1.1, 1.1, "無線局事項書及び工事設計書"},
        {1.1, 2.1, "１　免許の番号"},
        {1.1, 3.1, "２　申請 (届出) の区分"},
        {30, 3.1, "開設"},
        {36.5, 3.1, "変更"},
        {1.1, 4.1, "３　社団（クラブ）／個人の別"},
        {30, 4.1, "社団（クラブ）"},
        {46, 4.1, "個人"},
        {28.5, 5.1, "都道府県－市区町村コード［　　　　　　　　　　　　　　］"},
        {28.5, 6.1, "〒（　　　　　）"},
        {1.1, 7.1, "４　住　所"},
        {28.5, 9.1, "電話番号"},
        {28.5, 10.1, "国籍"},
        {28.5, 11.1, "フリガナ"},
        {1.1, 12.1, "５　氏名又は名称及び代表者氏名"},
        {1.1, 15.1, "６  工事落成の予定期日"},
        {30.5, 15.1, "予備免許の日から　　月目の日"},
        {30.5, 16.1, "予備免許の日から　　日目の日"},
        {1.1, 17.1, "７　無線従事者免許証の番号"},
        {1.1, 18.1, "８　無線局の目的"},
        {1.1, 19.1, "９　通信事項"},
        {1.1, 20.1, "10　呼出符号"},
        {28.5, 21.1, "都道府県－市区町村コ－ド［　　　　　　　　　　　　　　］"},
        {1.1, 22.1, "11  無線設備の"},
        {1.1, 23.1, "　設置場所又は"},
        {1.1, 24.1, "　常置場所"},
        {15.5, 23.1, "住所"},
        {30.5, 26.1, "移動する（陸上、海上及び上空）"},
        {1.1, 26.6, "12　移動範囲"},
        {30.5, 27.1, "移動しない"},
        {18.1, 28.1, "希望する"},
        {18.1, 29.1, "周波数帯"},
        {46, 28.5, "電波の型式"},
        {71, 28.1, "空中線"},
        {71.5, 29.1, "電力"},
        {1.1, 41.1, "13　電波の形式"},
        {1.1, 42.1, "　並びに希望す"},
        {1.1, 43.1, "　る周波数及び"},
        {1.1, 44.1, "　空中線電力"},
        {1.1, 58.1, "14  変更する欄"},
        {1.1, 59.1, "  の番号"},
        {19.5, 58.6, "３～５"},
        {31, 58.6, "７"},
        {39.5, 58.6, "10"},
        {47.5, 58.6, "11"},
        {56, 58.6, "12"},
        {64.5, 58.6, "13"},
        {73, 58.6, "16"},
        {1.1, 60.6, "15  備考"},
        {30.5, 18.1, "アマチュア業務用"},
        {30.5, 19.1, "アマチュア業務に関する事項"},
    };
    w.size(10);
    for (const auto& l : labels) w.label(l.x, l.y, QString::fromUtf8(l.text));

    const auto& table = bandTable();
    for (int row = 0; row < kBandRows; ++row) {
        const BandTableRow& bandRow = table[row];
        // A user-named row gets its name from the record's JikoExtBand in drawData instead of from
        // the table.
        if (!bandRow.namedByUser()) w.label(17, bandTextY(row), QString::fromLatin1(bandRow.band));
        // Only slots before otherSlot have a fixed class name. The otherSlot column is where
        // drawData prints the row's free JikoExtMode text.
        for (int slot = 0; slot < bandRow.otherSlot; ++slot)
            w.label(slotColumn(slot), bandTextY(row),
                    toFullWidth(QString::fromLatin1(bandRow.classes[slot])));
    }
}

void drawData(PageWriter& w, const StationRecord& r) {
    w.value(box(Field::ShinseiHarunireNo), 2.1, toUpperFullWidth(r.ShinseiHarunireNo));
    w.size(10);
    // The zip ends where "〒（" plus five full-width spaces ends, so it fills the parentheses up to
    // "）".
    w.value(endingAt(box(Field::ShinseiZip), blankEnd(w, 28.5, QStringLiteral("〒（　　　　　"))),
            6.1, r.ShinseiZip);
    w.value(box(Field::ShinseiAdress), 7.1, r.ShinseiAdress);
    w.value(box(Field::ShinseiAdress2), 8, r.ShinseiAdress2);
    w.value(box(Field::ShinseiTel), 9.1, toUpperFullWidth(r.ShinseiTel));
    w.value(box(Field::JikoKokuSeki), 10.1, r.JikoKokuSeki);
    // A club prints its kana before the applicant's, and the club name before the name from
    // applicantLicensee, two spaces apart.
    if (const Licensee l = applicantLicensee(r); l.isClub()) {
        w.value(box(Field::NameReading), 11.1,
                r.ClubKana + QStringLiteral("  ") + r.ShinseiNameKana);
        w.value(box(Field::ClubName), 12.6, l.club + QStringLiteral("  ") + l.name);
    } else {
        w.value(box(Field::ShinseiNameKana), 11.1, r.ShinseiNameKana);
        w.value(box(Field::ShinseiName), 12.6, r.ShinseiName);
    }
    drawCompletionDate(w, 14.1, r);
    // The months and days in the blanks of "予備免許の日から　　月目の日" and "…日目の日".
    w.size(10);
    // Both rows share this label prefix, so one measured blank end serves the month row and the
    // day row.
    const double blankEndCol = blankEnd(w, 30.5, QStringLiteral("予備免許の日から　　"));
    // Each value prints only when its choice is ticked, so stale text under an unticked choice
    // leaves no mark.
    if (isSet(r.JikoRakuYotei2))
        w.value(endingAt(box(Field::JikoRakuYoteiBi2), blankEndCol), 15.1, r.JikoRakuYoteiBi2);
    if (isSet(r.JikoRakuYotei3))
        w.value(endingAt(box(Field::JikoRakuYoteiBi3), blankEndCol), 16.1, r.JikoRakuYoteiBi3);
    w.value(box(Field::JikoLicenseNo), 17.1, r.JikoLicenseNo);
    w.value(box(Field::ShinseiCallSign), 20.1, toUpperFullWidth(r.ShinseiCallSign));
    w.value(box(Field::JikoRadioAdr), 23, r.JikoRadioAdr);
    w.value(box(Field::JikoRadioAdr2), 24, r.JikoRadioAdr2);

    // Each remark prints in bold red when its flag is set, otherwise in input ink. Bold is turned
    // off after each remark so that it does not carry over to later values.
    const struct {
        Field field;
        double y;
        const QString& text;
        Flag red;
    } remarks[] = {{Field::JikoRmk1, 60.1, r.JikoRmk1, r.JikoRmk1Red},
                   {Field::JikoRmk2, 61.1, r.JikoRmk2, r.JikoRmk2Red}};
    for (const auto& rm : remarks) {
        const bool red = isSet(rm.red);
        w.bold(red);
        w.value(box(rm.field), rm.y, rm.text, red ? Ink::Red : Ink::Input);
        w.bold(false);
    }

    const auto& table = bandTable();
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        const double y = bandTextY(row);
        // The power prints only on a ticked band, while the row's other-mode text prints at the
        // otherSlot column whether or not the band is ticked.
        if (table[row].namedByUser()) w.value(box(Field::JikoExtBand), y, b.JikoExtBand);
        if (isSet(b.JikoBand)) printPower(w, y, b.JikoPower);
        w.value(placed(box(Field::JikoExtMode), slotColumn(table[row].otherSlot)), y,
                b.JikoExtMode);
    }
}

}  // namespace

// The order matters: keepEmptyValues comes before any value is written, and the "Ｗ" units are
// drawn before drawLabels, which sets size 10 for the labels and the data that follow.
void JikouSho(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    // Every field of the sheet is recorded, empty ones too.
    w.keepEmptyValues();

    drawFrame(w);
    drawCheckSquares(w, checkSquares(st.record));
    // "Ｗ" goes with the squares, at the base size.
    for (int row = 0; row < kBandRows; ++row) w.label(75, bandTextY(row), QStringLiteral("Ｗ"));
    drawLabels(w);
    drawData(w, st.record);
}

}  // namespace harunire
