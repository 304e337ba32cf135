// The certification requests (documents 21, 22, 25, 26) and the spurious
// confirmation papers (23, 24), checked on what they draw where, in grid
// units: what a JARD clerk or the bureau looks at first.
#include "SheetRecording.h"
#include "core/ProtectionRows.h"

#include "documents/Documents.h"

#include <gtest/gtest.h>

#include <set>

using namespace harunire;
using namespace harunire::test;

namespace {

// A4 landscape in twips, 297 × 210 mm; every form here is recorded on it.
const QSizeF kA4Landscape(16838, 11906);

// Pairs a document number with a name for failure messages and the side of its check-mark square;
// the TSS forms use 1.5 column units, the others 1.
struct Form {
    const char* name;
    int number;
    double tickSide;  // column units on both axes
};
const Form kJardOpening{"KaikyokuNintei", doc::KaikyokuNintei, 1};
const Form kJardChange{"HenkoNintei", doc::HenkoNintei, 1};
const Form kTssOpening{"KaikyokuNintei2", doc::KaikyokuNintei2, 1.5};
const Form kTssChange{"HenkoNintei2", doc::HenkoNintei2, 1.5};
const Form kSprRequest{"SpuriousNintei", doc::SpuriousNintei, 1};
const Form kSprNotice{"SpuriousTodoke", doc::SpuriousTodoke, 1};
// All six forms, for wording checks that must hold on each of them.
const Form kAllForms[] = {kJardOpening, kJardChange, kSprRequest,
                          kSprNotice,   kTssOpening, kTssChange};

struct FormPage : SheetRecording {
    // The fixed application date, 2022-05-17, gives the year 4 of 令和, month 5 and day 17 that the
    // dated checks expect.
    explicit FormPage(int year = 2022, int month = 5, int day = 17) : SheetRecording(kA4Landscape) {
        st.ApplicationDate = QDate(year, month, day);
    }
    // The divisor is passed through unchanged; CheckMarkShapeAndPen shows it thinning the pen.
    void draw(const Form& f, int divisor = 1) { SheetRecording::draw(f.number, divisor); }

    // Top-left corners (col, row) of the check marks drawn: a mark starts
    // with a stroke down to the right from the middle of its square's
    // left side.
    std::set<std::pair<double, double>> ticks() const {
        // A mark's first stroke runs from the middle of its square's left side down and right by
        // half a side, so 2·y1 − y2 is the square's top; a one-unit mark from row 10.5 to 11 gives
        // top 10.
        std::set<std::pair<double, double>> out;
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && op.color == kInput && op.x2 > op.x1 && op.y2 > op.y1) {
                // Rounding to hundredths removes floating-point noise so the pairs match the
                // literal coordinates in the tests' sets.
                const double col = std::round(op.x1 / g.col * 100) / 100;
                const double row = std::round((2 * op.y1 - op.y2) / g.row * 100) / 100;
                out.emplace(col, row);
            }
        return out;
    }
    // True only for a mark whose rounded corner equals (col, row) exactly.
    bool ticked(double col, double row) const { return ticks().count({col, row}) == 1; }

    // The value at (col, row): whole, in the input colour.
    QString value(double col, double row) const {
        // A text at the spot in the wrong colour fails the check but is still returned, so the
        // caller's text comparison also reports.
        const DrawOp* op = textAt(col, row);
        if (!op) return {};
        EXPECT_EQ(op->color, kInput) << op->text.toStdString();
        return op->text;
    }
    // The label at (col, row): in black, whatever the form colour.
    QString label(double col, double row) const {
        // Same lookup as value(), but expecting the black of printed labels.
        const DrawOp* op = textAt(col, row);
        if (!op) return {};
        EXPECT_EQ(op->color, kBlack) << op->text.toStdString();
        return op->text;
    }
    // Substring search over every drawn text, wherever it lies.
    bool anywhere(const QString& text) const { return !s.textsContaining(text).empty(); }
};

// Fills every one of kTssRows rows: numbers and names count from 1, conformity numbers from 0
// (000KN, 001KN, …), boosters from 1.
void fillRows(StationRecord& r) {
    for (int i = 0; i < kTssRows; ++i) {
        r.tss[i].TssTxNo = QString::number(i + 1);
        r.tss[i].TssTrxName = QStringLiteral("送信機%1").arg(i + 1);
        r.tss[i].TssNinteiNo = QStringLiteral("00%1KN").arg(i);
        r.tss[i].TssFukaSochi = QStringLiteral("ブースタ%1").arg(i + 1);
    }
}

}  // namespace

// Titles sit on row 0 at a per-form column; the addressee line sits on row 3 for the JARD forms
// and row 1 for TSS.
TEST(CertificationRequests, AddresseeTitleAndSentenceInBlack) {
    struct Case {
        Form form;
        double titleX;
        const char* title;
        double toX, toY;
        const char* to;
    };
    const Case cases[] = {
        {kJardOpening, 46, "アマチュア局の無線設備の保証願書", 0, 3,
         "一般財団法人日本アマチュア無線振興協会　御中"},
        {kJardChange, 46, "アマチュア局の無線設備の保証願書", 0, 3,
         "一般財団法人日本アマチュア無線振興協会　御中"},
        {kTssOpening, 46, "アマチュア局の無線設備の保証願書", 0, 1, "ＴＳＳ株式会社 殿"},
        {kTssChange, 42, "アマチュア局の無線設備等の変更の保証願書", 0, 1, "ＴＳＳ株式会社 殿"},
        {kSprRequest, 50, "スプリアス確認保証願書", 0, 3,
         "一般財団法人日本アマチュア無線振興協会　御中"},
    };
    for (const Case& c : cases) {
        FormPage p;
        p.draw(c.form);
        EXPECT_EQ(p.label(c.titleX, 0), QString::fromUtf8(c.title)) << c.form.name;
        EXPECT_EQ(p.label(c.toX, c.toY), QString::fromUtf8(c.to)) << c.form.name;
    }
    FormPage p;
    p.draw(kJardChange);
    // The JARD change form's request sentence is printed at 10.5 pt, and the addressee line is
    // underlined.
    EXPECT_EQ(
        p.label(2, 6),
        QStringLiteral(
            "私は、アマチュア局の変更申請(届)に係る保証を受けたいので、別紙の書類を添えて出願します。"));
    EXPECT_EQ(p.textAt(2, 6)->size, 10.5);
    EXPECT_TRUE(p.textAt(0, 3)->underline);
}

TEST(CertificationRequests, DateBlockWithAndWithoutTheApplicationDate) {
    struct Case {
        Form form;
        double col, row;
        const char* blank;
        const char* dated;
        std::array<double, 3> numbers;
    };
    // The blank and dated literals are identical: the date numbers are never merged into the era
    // literal but drawn as separate input texts at the three columns in numbers.
    const Case cases[] = {
        {kJardOpening,
         93.5,
         6,
         "(令和)     年     月     日",
         "(令和)     年     月     日",
         {97.5, 105.5, 113.5}},
        {kJardChange,
         99.5,
         6,
         "(令和)     年     月     日",
         "(令和)     年     月     日",
         {105, 112, 119}},
        {kTssOpening,
         96,
         5.2,
         "令和      年      月      日",
         "令和      年      月      日",
         {100, 108, 116}},
        {kTssChange,
         96,
         5.2,
         "令和      年      月      日",
         "令和      年      月      日",
         {100, 106, 114}},
        {kSprRequest,
         97,
         5.9,
         "令和      年     月     日",
         "令和      年     月     日",
         {101, 108.5, 116.5}},
        {kSprNotice,
         100,
         5,
         "令和      年     月     日",
         "令和      年     月     日",
         {103, 108.5, 114}},
    };
    // Year 4, month 5 and day 17 from the fixed date, padded with spaces inside their fields.
    const char* const numbers[] = {"   4  ", "   5  ", "  17  "};
    for (const Case& c : cases) {
        FormPage p;
        p.draw(c.form);
        // Without ShinseiDayPrint: the blank literal, and no number.
        const double blankCol = c.form.name == kSprRequest.name ? 96.5 : c.col;
        const double blankRow = c.form.name == kSprNotice.name ? 5.9 : c.row;
        // Without the date, the spurious request and notice place the blank literal off the dated
        // spot: column 96.5 instead of 97, row 5.9 instead of 5.
        EXPECT_EQ(p.label(blankCol, blankRow), QString::fromUtf8(c.blank)) << c.form.name;
        for (double x : c.numbers) EXPECT_FALSE(p.textAt(x, c.row)) << c.form.name;

        // Setting ShinseiDayPrint and redrawing the same page brings in the three numbers.
        p.st.record.ShinseiDayPrint = 1;
        p.draw(c.form);
        EXPECT_EQ(p.label(c.col, c.row), QString::fromUtf8(c.dated)) << c.form.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.value(c.numbers[i], c.row), QString::fromUtf8(numbers[i])) << c.form.name;
    }
}

// Name, both address lines, telephone and mail are placed per form; the club name is printed only
// once ShaDan is set.
TEST(CertificationRequests, ApplicantBlockAndClubNameOnlyForAClub) {
    struct Case {
        Form form;
        double nameX, nameY, clubX, addY1, addY2, telX, telY, mailX, mailY;
    };
    const Case cases[] = {
        {kJardOpening, 18, 17.5, 82, 11.1, 13.1, 93, 8, 93.5, 13},
        {kJardChange, 18, 18, 83, 11.1, 13.1, 99, 8, 99.5, 13},
        {kTssOpening, 18, 14.5, 80, 9.3, 11.1, 96, 7.1, 96, 11.1},
        {kTssChange, 36, 14.5, 80, 9.3, 11.1, 96, 7.1, 96, 11.1},
        {kSprRequest, 16, 18.5, 76, 11.5, 13.5, 96, 8.68, 96.5, 14},
    };
    for (const Case& c : cases) {
        FormPage p;
        StationRecord& r = p.st.record;
        r.NinName = QStringLiteral("山田　太郎");
        r.NinClub = QStringLiteral("ハルニレクラブ");
        r.NinAdd1 = QStringLiteral("東京都小金井市本町一丁目2番3号");
        r.NinAdd2 = QStringLiteral("ハルニレハイツ101");
        r.NinTel = QStringLiteral("042-000-0000");
        r.NinMail = QStringLiteral("ja1zzz@example.jp");
        p.draw(c.form);
        EXPECT_EQ(p.value(c.nameX, c.nameY), r.NinName) << c.form.name;
        // The address column is 16 on the spurious request and 18 on the others.
        EXPECT_EQ(p.value(c.form.name == kSprRequest.name ? 16 : 18, c.addY1), r.NinAdd1)
            << c.form.name;
        EXPECT_EQ(p.value(c.form.name == kSprRequest.name ? 16 : 18, c.addY2), r.NinAdd2)
            << c.form.name;
        EXPECT_EQ(p.value(c.telX, c.telY), r.NinTel) << c.form.name;
        EXPECT_EQ(p.value(c.mailX, c.mailY), r.NinMail) << c.form.name;
        // The club goes on row 18 on the spurious request and on the name's row elsewhere.
        const double clubY = c.form.name == kSprRequest.name ? 18 : c.nameY;
        EXPECT_FALSE(p.anywhere(r.NinClub)) << c.form.name << ": not a club station";
        r.ShaDan = 1;
        p.draw(c.form);
        EXPECT_EQ(p.value(c.clubX, clubY), r.NinClub) << c.form.name;
    }
}

// Each digit of the postal code takes its own cell on the JARD and TSS forms; the hyphen is
// dropped because the form prints its own.
TEST(CertificationRequests, PostalCodeOneCharacterPerCell) {
    struct Case {
        Form form;
        std::array<double, 7> cols;
        double row;
    };
    const Case cases[] = {
        {kJardOpening, {16.5, 19.5, 22.5, 27, 30, 33, 36}, 8},
        {kJardChange, {16.5, 19.5, 22.5, 27, 30, 33, 36}, 8},
        {kTssOpening, {16.5, 18.5, 20.5, 24.5, 26.5, 28.5, 30.5}, 7.1},
        {kTssChange, {16.5, 18.5, 20.5, 24.5, 26.5, 28.5, 30.5}, 7.1},
    };
    for (const Case& c : cases) {
        FormPage p;
        p.st.record.NinZip = QStringLiteral("123-4567");
        p.draw(c.form);
        const QString digits = QStringLiteral("1234567");
        // digits is the code without its hyphen, one character per cell: cell 3 holds "4".
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(p.value(c.cols[k], c.row), digits.mid(k, 1)) << c.form.name << " cell " << k;
        EXPECT_FALSE(p.anywhere(QStringLiteral("-")))
            << c.form.name << ": the hyphen is printed by the form";
    }
    // The spurious request splits the code around its printed "－".
    FormPage p;
    // On the spurious request the code is split at the hyphen into a three-digit and a four-digit
    // value on either side of a printed full-width dash.
    p.st.record.NinZip = QStringLiteral("184-0004");
    p.draw(kSprRequest);
    EXPECT_EQ(p.value(15.5, 8.3), QStringLiteral("184"));
    EXPECT_EQ(p.value(24, 8.3), QStringLiteral("0004"));
    EXPECT_EQ(p.label(20.5, 8.5), QStringLiteral("－"));
}

// Transmitter names fill nine rows 3 units apart on every form; a tenth name appears only on the
// forms whose table has a tenth row.
TEST(CertificationRequests, TransmitterRowsTenthRowOnlyWhereTheFormHasIt) {
    struct Case {
        Form form;
        double nameX, firstY;
        bool tenth;
    };
    const Case cases[] = {
        {kJardOpening, 18, 26.25, true},
        {kJardChange, 26, 27.5, false},
        {kTssOpening, 18, 21.5, true},
        {kTssChange, 30, 21.5, true},
    };
    for (const Case& c : cases) {
        FormPage p;
        fillRows(p.st.record);
        p.draw(c.form);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(p.value(c.nameX, c.firstY + 3 * i), p.st.record.tss[i].TssTrxName)
                << c.form.name << " row " << i;
        EXPECT_EQ(p.anywhere(QStringLiteral("送信機10")), c.tenth) << c.form.name;
    }
    // Numbered rows on the opening form; the change form fills in TssTxNo.
    FormPage p;
    fillRows(p.st.record);
    p.draw(kJardOpening);
    // The tenth row's label lies nine rows of 3 units below the first: 26.5 + 27.
    EXPECT_EQ(p.label(4.5, 26.5 + 27), QStringLiteral("第10送信機"));
    // Row 0's conformity number, 000KN from fillRows, goes in column 39 on the JARD opening form.
    EXPECT_EQ(p.value(39, 26.25), QStringLiteral("000KN"));
    EXPECT_EQ(p.value(57.5, 26.25), QStringLiteral("ブースタ1"));
    p.draw(kJardChange);
    EXPECT_EQ(p.label(3.8, 27.5), QStringLiteral("第（   ）送信機"));
    // The change form prints TssTxNo inside its brackets: row 1 holds "2".
    EXPECT_EQ(p.value(7.5, 27.5 + 3), QStringLiteral("2"));
    // TSS does not ask for the conformity number.
    p.draw(kTssOpening);
    // The TSS opening form leaves out the conformity number altogether.
    EXPECT_FALSE(p.anywhere(QStringLiteral("000KN")));
}

// Marks are compared with those of an unset page, so the always-drawn ones cancel and only the
// change-kind marks remain.
TEST(CertificationRequests, ChangeKindTicksOnlyOnTheChangeForms) {
    // Row 0 is an addition (増設), row 1 unchanged (0), row 2 a replacement.
    struct Case {
        Form form;
        std::set<std::pair<double, double>> kindTicks;
    };
    const Case cases[] = {
        {kJardOpening, {}},
        {kTssOpening, {}},
        {kJardChange, {{19.5, 28}, {16.5, 34}}},
        {kTssChange, {{21.25, 21.75}, {17.25, 27.75}}},
    };
    for (const Case& c : cases) {
        FormPage p;
        p.st.record.tss[0].TssShubetu = 2;
        p.st.record.tss[2].TssShubetu = 1;
        p.draw(c.form);
        // p's marks come from the operations recorded by the draw above, so clearing the record
        // afterwards leaves them unchanged.
        p.st.record.tss[0].TssShubetu = 0;
        p.st.record.tss[2].TssShubetu = 0;
        FormPage none;
        none.draw(c.form);
        std::set<std::pair<double, double>> added;
        const auto with = p.ticks(), without = none.ticks();
        for (const auto& t : with)
            if (!without.count(t)) added.insert(t);
        // Rows 0 and 2 lie 6 units apart on both change forms (28 to 34, 21.75 to 27.75); the
        // opening forms add nothing.
        EXPECT_EQ(added, c.kindTicks) << c.form.name;
    }
}

// An attached device on row 3 ticks its column at 26.65 + 9; a guarantee on row 9 ticks at 26.65 +
// 27, and row 3's guarantee box stays empty.
TEST(CertificationRequests, RowTicksForAttachedDeviceAndGuarantee) {
    FormPage p;
    p.st.record.tss[3].TssFuzokuSochi = 1;
    p.st.record.tss[9].TssHosho = 1;
    p.draw(kJardOpening);
    EXPECT_TRUE(p.ticked(83.5, 26.65 + 9));
    EXPECT_TRUE(p.ticked(92.5, 26.65 + 27));
    EXPECT_FALSE(p.ticked(92.5, 26.65 + 9));
    p.draw(kTssChange);
    EXPECT_TRUE(p.ticked(82.5, 21.75 + 9));
    // The TSS change form ticks the device and nothing more.
    EXPECT_EQ(p.ticks().size(), 1u) << "TSS has no guarantee column";
}

// With an empty record the JARD forms still draw five marks, among them the "no" boxes of Hvolt
// and NinHoan; setting both moves those marks to "yes" and prints their wording.
TEST(CertificationRequests, AlwaysTickedStatementsAndTheSafetyItems) {
    struct Case {
        Form form;
        std::pair<double, double> conditions, maintenance, notApplicable, hvoltNo, hvoltYes, hoanNo,
            hoanYes;
        double wordingX, hvoltY, hoanY;
    };
    const Case cases[] = {
        {kJardOpening,
         {29.1, 56.5},
         {17.1, 77},
         {57.5, 59.8},
         {57.5, 65.3},
         {57.5, 66.9},
         {57.5, 70.8},
         {57.5, 72.6},
         72,
         66.9,
         72.6},
        {kJardChange,
         {28.1, 57},
         {17.1, 79},
         {59, 60.75},
         {59, 66.75},
         {59, 68.5},
         {59, 72.75},
         {59, 74.5},
         73.5,
         68.55,
         74.5},
    };
    for (const Case& c : cases) {
        FormPage p;
        p.draw(c.form);
        EXPECT_EQ(p.ticks(),
                  (std::set{c.conditions, c.maintenance, c.notApplicable, c.hvoltNo, c.hoanNo}))
            << c.form.name;
        EXPECT_FALSE(p.anywhere(QStringLiteral("保護カバーを取付け済み")));

        p.st.record.Hvolt = 1;
        p.st.record.NinHoan = 1;
        p.draw(c.form);
        EXPECT_EQ(p.ticks(),
                  (std::set{c.conditions, c.maintenance, c.notApplicable, c.hvoltYes, c.hoanYes}))
            << c.form.name;
        EXPECT_EQ(p.value(c.wordingX, c.hvoltY), QStringLiteral("保護カバーを取付け済み"))
            << c.form.name;
        EXPECT_EQ(p.value(c.wordingX, c.hoanY), QStringLiteral("接地装置を施設済み"))
            << c.form.name;
    }
    // TSS asks for none of it: an empty request carries no mark.
    for (const Form& f : {kTssOpening, kTssChange}) {
        FormPage p;
        p.draw(f);
        // Both TSS forms draw no mark for an empty record.
        EXPECT_TRUE(p.ticks().empty()) << f.name;
    }
}

// Item (1), the field strength: "該当しない" is ticked unless the station's
// own calculation has a row above the guideline; then it is left to the
// applicant (fenced already, or before the licence). A row of an older file
// whose rounded values said "基準値以下" counts by its inputs.
TEST(CertificationRequests, FieldStrengthTickFollowsTheStationsVerdict) {
    const struct {
        Form form;
        std::pair<double, double> notApplicable;
    } forms[] = {{kJardOpening, {57.5, 59.8}}, {kJardChange, {59, 60.75}}};
    using test::protectionRow;
    // 1 kW SSB into a dipole 5 m up on 21, 28 and 50 MHz, the point 3 m away.
    const auto hf = [](const char* band, double limit) {
        // A per-band row of 1000 W at height 5 and distance 3; only the guideline limit changes
        // between bands.
        return protectionRow({.band = band,
                              .emission = "FM",
                              .watts = 1000,
                              .height = 5,
                              .distance = 3,
                              .limit = limit});
    };
    // Overwrites the stored field strength and verdict to read as within, so the form must judge
    // this row by its inputs, not by what was stored.
    const auto storedWithin = [&](const char* band, double limit) {
        ProtectionRow r = hf(band, limit);
        r[ProtectionColumn::FieldStrength] = "0";
        r[ProtectionColumn::Verdict] = "基準値以下";
        return r;
    };
    // 10 W on 144 at height 10, which the cases expect to stay within the guideline.
    const ProtectionRow low = protectionRow({.band = "144", .watts = 10, .height = 10});
    const struct {
        const char* what;
        std::vector<ProtectionRow> rows;
        bool ticked;
    } cases[] = {
        {"no rows", {}, true},
        {"two rows within", {low, low}, true},
        {"rows above on 21, 28 and 50 MHz",
         {low, hf("21", 38.41), hf("28", 27.74), hf("50", 27.5)},
         false},
        {"the same stored as within by an older calculator",
         {storedWithin("21", 38.41), storedWithin("28", 27.74), storedWithin("50", 27.5)},
         false},
    };
    // Every case is checked on both JARD forms at their own "該当しない" box.
    for (const auto& f : forms)
        for (const auto& c : cases) {
            FormPage p;
            p.st.record.BogoShishin = c.rows;
            p.draw(f.form);
            EXPECT_EQ(p.ticked(f.notApplicable.first, f.notApplicable.second), c.ticked)
                << f.form.name << ": " << c.what;
        }
}

// The JARD requests rule every row of their transmitter table, from the
// table's left rule to the booster and attachment columns' end.
TEST(CertificationRequests, TransmitterTableRowRules) {
    // Each form rules count rows 3 units apart from column 3 to its right end; the place of one
    // more rule must stay empty.
    const struct {
        Form form;
        double first;
        int count;
        double right;
    } cases[] = {{kJardOpening, 28.75, 10, 95}, {kJardChange, 30, 9, 96.5}};
    for (const auto& c : cases) {
        FormPage p;
        p.draw(c.form);
        for (int k = 0; k < c.count; ++k)
            EXPECT_TRUE(p.hruleAt(3, c.right, c.first + 3 * k)) << c.form.name << " rule " << k;
        EXPECT_FALSE(p.hruleAt(3, c.right, c.first + 3 * c.count)) << c.form.name;
    }
}

TEST(CertificationRequests, PlaceAndRangeOfMovementTickedOnBothChangeForms) {
    struct Case {
        Form form;
        std::pair<double, double> place, range;
    };
    const Case cases[] = {{kJardChange, {46, 54.5}, {74, 54.5}},
                          {kTssChange, {1.25, 51.5}, {21.25, 51.5}}};
    for (const Case& c : cases) {
        FormPage p;
        // NinBashoCh alone ticks the place box and not the range box.
        p.st.record.NinBashoCh = 1;
        p.draw(c.form);
        EXPECT_TRUE(p.ticks().count(c.place)) << c.form.name;
        EXPECT_FALSE(p.ticks().count(c.range)) << c.form.name;
        p.st.record.NinBashoCh = 0;
        // NinIdoCh alone ticks the range box and not the place box.
        p.st.record.NinIdoCh = 1;
        p.draw(c.form);
        EXPECT_FALSE(p.ticks().count(c.place)) << c.form.name;
        EXPECT_TRUE(p.ticks().count(c.range)) << c.form.name;
    }
}

// The sticker box is ticked on both JARD forms; co-owner, old transmitter and reference values are
// placed; the JARD requests print no call sign in either form.
TEST(CertificationRequests, StickerCallSignAndReferenceValues) {
    FormPage p;
    StationRecord& r = p.st.record;
    r.NinStiker = 1;
    r.NinCallSign = QStringLiteral("ja1zzz");
    r.NinKyoyuName = QStringLiteral("鈴木　花子");
    r.NinOldTX = QStringLiteral("第1送信機");
    r.NinSanko = QStringLiteral("参考");
    p.draw(kJardOpening);
    EXPECT_TRUE(p.ticked(97, 22.5));
    EXPECT_EQ(p.value(45, 88.8), r.NinKyoyuName);
    EXPECT_EQ(p.value(91, 92), r.NinOldTX);
    EXPECT_EQ(p.value(23, 95.2), r.NinSanko);
    EXPECT_FALSE(p.anywhere(QStringLiteral("ja1zzz")));
    EXPECT_FALSE(p.anywhere(QStringLiteral("ＪＡ１ＺＺＺ")));
    p.draw(kJardChange);
    EXPECT_TRUE(p.ticked(98, 25));
    EXPECT_FALSE(p.anywhere(r.NinOldTX)) << "the change form has no line for it";
    p.draw(kTssChange);
    // The TSS change form prints the call sign converted to full-width capitals.
    EXPECT_EQ(p.value(18, 14.5), QStringLiteral("ＪＡ１ＺＺＺ"));
    EXPECT_EQ(p.value(7.5, 65), r.NinKyoyuName);
    EXPECT_EQ(p.value(7.5, 69.5), r.NinSanko);
}

// Each form gets at least one mark from the flags set below; the first two input-coloured lines
// are taken as that mark's down and up strokes.
TEST(CertificationRequests, CheckMarkShapeAndPen) {
    struct Case {
        Form form;
        int divisor;
        int width;
    };
    const Case cases[] = {
        {kJardOpening, 1, 6}, {kJardOpening, 3, 2}, {kTssChange, 1, 6}, {kSprRequest, 1, 6}};
    for (const Case& c : cases) {
        FormPage p;
        p.st.record.NinBashoCh = 1;
        p.st.record.spurious[0].SprHoshoYes = 1;
        p.st.record.spurious[0].SprFuzoku = 1;
        p.draw(c.form, c.divisor);
        std::vector<const DrawOp*> strokes;
        for (const DrawOp& op : p.s.ops())
            if (op.kind == DrawOp::Line && op.color == kInput) strokes.push_back(&op);
        ASSERT_GE(strokes.size(), 2u) << c.form.name;
        const DrawOp& down = *strokes[0];
        const DrawOp& up = *strokes[1];
        // The mark's side in grid units: one column on most forms, 1.5 on TSS.
        const double side = c.form.tickSide * p.g.col;
        EXPECT_NEAR(down.x2 - down.x1, side / 2, 0.01) << c.form.name;
        EXPECT_NEAR(down.y2 - down.y1, side / 2, 0.01) << c.form.name;
        EXPECT_NEAR(up.x1, down.x2, 0.01);
        EXPECT_NEAR(up.y1, down.y2, 0.01);
        EXPECT_NEAR(up.x2 - up.x1, side / 2, 0.01) << c.form.name;
        // The up stroke starts where the down stroke ends and rises a full side while moving half
        // a side right.
        EXPECT_NEAR(up.y1 - up.y2, side, 0.01) << c.form.name;
        // The pen is 6 at divisor 1 and 2 at divisor 3.
        EXPECT_EQ(down.width, c.width) << c.form.name;
        // Frames and small boxes stay black.
        for (const DrawOp& op : p.s.ops())
            if (op.kind == DrawOp::Line && op.color != kInput) {
                // Every line not in the input colour, frames and small boxes alike, must be black.
                EXPECT_EQ(op.color, kBlack) << c.form.name;
            }
    }
}

// No form may carry any misprint, while each mended phrase must appear on at least one form; found
// collects them across all six.
TEST(CertificationRequests, PrintedWordingWithoutTheOldMisprints) {
    const char* const misprints[] = {"施工規則",   "施工された", "平静",       "日の施行",
                                     "設置装置を", "同時に保障", "右橋部",     "下さい・",
                                     "名称梼",     "適宣",       "電波の形式", "識別番号（"};
    const char* const mended[] = {
        "電波法施行規則",       "平成１７年",     "日に施行された",           "避雷器又は接地装置",
        "同時に保証を申し込む", "払込用紙右端部", "票の原本をお貼り下さい。", "及び名称等",
        "速やかに適宜の方法",   "電波の型式",     "識別信号（呼出符号）"};
    std::set<QString> found;
    for (const Form& f : kAllForms) {
        FormPage p;
        p.draw(f);
        for (const char* m : misprints)
            EXPECT_FALSE(p.anywhere(QString::fromUtf8(m))) << f.name << ": " << m;
        for (const char* m : mended)
            if (p.anywhere(QString::fromUtf8(m))) found.insert(QString::fromUtf8(m));
    }
    for (const char* m : mended) EXPECT_TRUE(found.count(QString::fromUtf8(m))) << m;
}

// A transmitter's name and a booster too long for one line of their
// column on the JARD requests, and a long reading on the spurious request,
// take two lines between the rules of their row (the reading: between the
// rule above and the name), left of their column's end, evenly smaller.
TEST(CertificationRequests, LongNamesTakeTwoLinesInsideTheirRow) {
    const QString name = QStringLiteral("IC-7300M（HF/50MHz 100W）＋自作トランスバーター");
    const QString booster =
        QStringLiteral("自作リニアアンプ（2SC2290×4 プッシュプル）＋オートアンテナチューナー");
    const QString reading = QStringLiteral("ウィリアムズ　アレクサンダー　ジョナサン");
    // row picks the record row; start and end bound the column, top and bottom the rows between
    // which both lines must fall.
    const struct {
        Form form;
        int row;                                     // the record's row, or -1 for the reading
        bool isBooster;                              // else the transmitter's name
        double start, end, top, bottom, rulesRight;  // rulesRight 0: no rule below
    } cases[] = {
        {kJardOpening, 3, false, 18, 37, 34.75, 37.75, 95},
        {kJardOpening, 9, true, 57.5, 80, 52.75, 55.75, 95},
        {kJardChange, 0, false, 26, 40, 27, 30, 96.5},
        {kJardChange, 8, true, 60.5, 81, 51, 54, 96.5},
        {kSprRequest, -1, false, 18, 31.5, 16.25, 18.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form.name << " row " << c.row);
        FormPage p;
        StationRecord& r = p.st.record;
        r.NinName = QStringLiteral("ウィリアムズ　アレクサンダー");
        QString value = reading;
        // A transmitter row takes the long name or the booster; the reading case goes in
        // NinKanaName.
        if (c.row >= 0) {
            value = c.isBooster ? booster : name;
            (c.isBooster ? r.tss[c.row].TssFukaSochi : r.tss[c.row].TssTrxName) = value;
        } else {
            r.NinKanaName = value;
        }
        p.draw(c.form);
        std::vector<const DrawOp*> lines;
        // Input-coloured texts starting exactly at the column's start and lying strictly between
        // top and bottom; exactly two must be found.
        for (const DrawOp* op : p.s.texts())
            if (op->color == kInput && op->x1 == p.g.x(c.start) && op->y1 > p.g.y(c.top) &&
                op->y1 < p.g.y(c.bottom))
                lines.push_back(op);
        ASSERT_EQ(lines.size(), 2u);
        // Spaces, full-width and ASCII, are dropped before comparing, so a break at a space still
        // joins to the whole value.
        QString joined = lines[0]->text + lines[1]->text, whole = value;
        EXPECT_EQ(joined.remove(QChar(u'　')).remove(QLatin1Char(' ')),
                  whole.remove(QChar(u'　')).remove(QLatin1Char(' ')));
        // The second line must start below the first's height and end above the bottom rule, at
        // the same size as the first.
        const double height = p.textHeight(lines[0]->size);
        EXPECT_LT(lines[0]->y1 + height, lines[1]->y1);
        EXPECT_LT(lines[1]->y1 + height, p.g.y(c.bottom));
        EXPECT_EQ(lines[1]->size, lines[0]->size);
        for (const DrawOp* line : lines) {
            EXPECT_LE(line->right(), p.g.x(c.end));
            // No line may be squeezed narrower than PageSurface::kMinStretch.
            EXPECT_GE(line->stretch, PageSurface::kMinStretch);
        }
        if (c.rulesRight > 0) {
            EXPECT_TRUE(p.hruleAt(3, c.rulesRight, c.top));
            EXPECT_TRUE(p.hruleAt(3, c.rulesRight, c.bottom));
        } else {
            // The reading has no rule below: a rule at its top reaching column 125 and the name on
            // the row below take its place.
            EXPECT_TRUE(p.hruleAt(3, 125, c.top));
            EXPECT_EQ(p.value(16, c.bottom), r.NinName) << "the name below the reading";
        }
    }
}

// ---- Spurious confirmation ------------------------------------------

namespace {

// Fills spurious row k: kind, name 送信機k+1, conformity number 00kkn, serial SNk, guarantee flag and
// three frequency/mode strings Fk.i.
void unit(StationRecord& r, int k, const QString& kind, bool guaranteed) {
    SpuriousRow& u = r.spurious[k];
    u.SprShubetu = kind;
    u.SprTxName = QStringLiteral("送信機%1").arg(k + 1);
    u.SprGitekiNo = QStringLiteral("00%1kn").arg(k);
    u.SprTxSerialNo = QStringLiteral("SN%1").arg(k);
    u.SprHoshoYes = guaranteed ? 1 : 0;
    for (int i = 0; i < 3; ++i) u.SprFreqMode[i] = QStringLiteral("F%1.%2").arg(k).arg(i);
}

}  // namespace

// The unguaranteed unit 2 is left out of the request, and unit 3 stays on its own row at 29.25 +
// 2·3 rather than moving up.
TEST(SpuriousPapers, RequestLeavesTheBandOfAnUnguaranteedUnitEmpty) {
    FormPage p;
    StationRecord& r = p.st.record;
    unit(r, 0, QStringLiteral("1"), true);
    unit(r, 1, QStringLiteral("2"), false);
    unit(r, 2, QStringLiteral("3"), true);
    r.spurious[2].SprFuzoku = 1;
    r.spurious[2].SprFukaName = QStringLiteral("PC");
    p.draw(kSprRequest);
    EXPECT_EQ(p.value(13, 29.25), QStringLiteral("送信機1"));
    EXPECT_EQ(p.value(33, 29.25), QStringLiteral("000kn")) << "as entered";
    EXPECT_FALSE(p.anywhere(QStringLiteral("送信機2")));
    EXPECT_EQ(p.value(13, 35.25), QStringLiteral("送信機3"));
    EXPECT_EQ(p.value(55, 35.25), QStringLiteral("SN2"));
    EXPECT_EQ(p.value(77, 35.25), QStringLiteral("PC"));
    // The only mark is unit 3's attached-device box.
    EXPECT_EQ(p.ticks(), (std::set<std::pair<double, double>>{{73.25, 35.5}}));
    // The tenth row label sits nine 3-unit rows below the first.
    EXPECT_EQ(p.label(3.75, 29.25 + 27), QStringLiteral("第  送信機"));

    // The notification prints every unit and ticks the guaranteed ones.
    p.draw(kSprNotice);
    for (int k = 0; k < 3; ++k) {
        // Notice rows are 4 units apart: unit k's texts sit near 34.8 + 4k.
        const double off = 12 + 4 * k;
        EXPECT_EQ(p.value(5.75, off + 22.8), QString::number(k + 1));
        // The notice converts the conformity number to full-width capitals: 000kn becomes ００００ＫＮ
        // with the unit digit.
        EXPECT_EQ(p.value(14, off + 22.5), QStringLiteral("００%1ＫＮ").arg(QChar(u'０' + k)));
        EXPECT_EQ(p.value(33, off + 22.85), QStringLiteral("F%1.1").arg(k));
    }
    // Units 1 and 3, the guaranteed ones, are ticked at rows 35.25 and 43.25.
    EXPECT_EQ(p.ticks(), (std::set<std::pair<double, double>>{{1.15, 35.25}, {1.15, 43.25}}));
}

TEST(SpuriousPapers, TwoDigitUnitKindPrintsFurtherLeft) {
    struct Case {
        const char* kind;
        double requestX, requestSize, noticeX;
    };
    // A two-digit kind moves 0.25 column left on the request at 9 pt instead of 10, and 0.25 left
    // on the notice; a single character of either script keeps the usual place.
    const Case cases[] = {{"3", 5.25, 10, 5.75}, {"12", 5, 9, 5.5}, {"ア", 5.25, 10, 5.75}};
    for (const Case& c : cases) {
        FormPage p;
        unit(p.st.record, 0, QString::fromUtf8(c.kind), true);
        p.draw(kSprRequest);
        ASSERT_EQ(p.value(c.requestX, 29.25), QString::fromUtf8(c.kind));
        EXPECT_EQ(p.textAt(c.requestX, 29.25)->size, c.requestSize);
        p.draw(kSprNotice);
        EXPECT_EQ(p.value(c.noticeX, 34.8), QString::fromUtf8(c.kind));
    }
}

TEST(SpuriousPapers, AddresseeCallSignAndClub) {
    FormPage p;
    StationRecord& r = p.st.record;
    p.st.dest.AreaName = QStringLiteral("関東総合通信局");
    // The trailing space shows whether the call sign is trimmed.
    r.NinCallSign = QStringLiteral("ja1zzz ");
    r.NinHaruNireNo = QStringLiteral("関第123456号");
    r.NinName = QStringLiteral("山田　太郎");
    r.NinClub = QStringLiteral("ハルニレクラブ");
    p.draw(kSprNotice);
    // The notice addresses the area's bureau by its name plus 長, prints the call sign trimmed and
    // full-width, and the licence number with full-width digits.
    EXPECT_EQ(p.value(1, 7.5), QStringLiteral("関東総合通信局長"));
    EXPECT_EQ(p.label(33, 7.5), QStringLiteral("殿"));
    EXPECT_EQ(p.value(95, 22.5), QStringLiteral("ＪＡ１ＺＺＺ"));
    EXPECT_EQ(p.value(18, 22.5), QStringLiteral("関第１２３４５６号"));
    EXPECT_EQ(p.value(102, 11.5), r.NinName);
    EXPECT_EQ(p.label(68, 22.5), QStringLiteral("識別信号（呼出符号）"));

    p.draw(kSprRequest);
    // The request prints the call sign exactly as entered, trailing space included.
    EXPECT_EQ(p.value(76, 22), r.NinCallSign) << "as entered";
    EXPECT_EQ(p.value(16, 22), r.NinHaruNireNo);
    // The club name appears only once ShaDan is set, on row 18.
    EXPECT_FALSE(p.anywhere(r.NinClub));
    r.ShaDan = 1;
    p.draw(kSprRequest);
    EXPECT_EQ(p.value(76, 18), r.NinClub);
}

TEST(SpuriousPapers, SpecialProvisionAndFee) {
    FormPage p;
    StationRecord& r = p.st.record;
    r.SprTokurei = QStringLiteral("附則第3条の適用");
    r.SprHoshoGaku = QStringLiteral("3,000");
    r.SprHoshoRmks = QStringLiteral("備考");
    p.draw(kSprRequest);
    // The special provision is printed only once SprTokureiYes is set, together with its tick; the
    // fee and remarks are printed regardless.
    EXPECT_FALSE(p.anywhere(r.SprTokurei));
    EXPECT_EQ(p.value(115, 65.5), r.SprHoshoGaku);
    EXPECT_EQ(p.value(13, 69.5), r.SprHoshoRmks);
    r.SprTokureiYes = 1;
    p.draw(kSprRequest);
    EXPECT_EQ(p.value(18, 65.5), r.SprTokurei);
    EXPECT_TRUE(p.ticked(12.65, 66.25));
}
