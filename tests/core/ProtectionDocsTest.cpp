// Documents 33 and 34: what the protection cover and calculation sheet
// print where, in their grid units.
#include "SheetRecording.h"
#include "documents/Documents.h"
#include "print/PageSetup.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace harunire;

namespace {

using test::kForm;
using test::kInput;

struct Page : ::testing::Test, test::SheetRecording {
    Page() : SheetRecording(QSizeF(16838, 11906)) {  // A4 landscape
        // The fixed application date lets the date test trace its fields: 2024-05-07 is Reiwa 6,
        // month 5, day 7, so the three fields should read 6, 5 and 7.
        st.ApplicationDate = QDate(2024, 5, 7);
    }
    // Returns the text drawn at a grid cell, or a marker string when nothing is there, so an empty
    // cell fails an EXPECT_EQ as a readable string instead of a null dereference.
    QString at(double col, double row) const {
        const DrawOp* op = textAt(col, row);
        return op ? op->text : QStringLiteral("<nothing>");
    }
};

// One filled row of the sheet's 21 fields. The tests below change copies of it at index 4 and 5,
// which print in columns 20.8 and 26.8, and at index 10, the antenna type.
ProtectionRow sampleRow() {
    return {"144",   "FM", "5D-FB", "25",           "-1.6", "0.69",  "50",
            "35",    "1",  "35",    "八木アンテナ", "12.5", "17.78", "-12.5",
            "0.056", "10", "5",     "9.4",          "5.55", "27.5",  "基準値以下"};
}

}  // namespace

// With no day-print flag, the date line keeps only its era and labels. The lower-case call sign
// comes out in full-width capitals (jr1abc → ＪＲ１ＡＢＣ) in the input colour. With no conditions, row
// 12 stays empty.
TEST_F(Page, CoverWithoutConditions) {
    st.record.ShinseiCallSign = "jr1abc";
    st.record.ShinseiName = "山田　太郎";
    draw(doc::BogoHyoshi);
    EXPECT_EQ(at(38, 1), "電波防護指針に係る適合確認の計算書");
    EXPECT_EQ(textAt(38, 1)->size, 18);
    EXPECT_EQ(at(10, 9), "算出条件");
    EXPECT_EQ(at(90, 7), "アマチュア無線局");
    EXPECT_EQ(at(108, 7), "ＪＲ１ＡＢＣ");
    EXPECT_EQ(textAt(108, 7)->color, kInput);
    EXPECT_EQ(at(108, 9), "山田　太郎");
    EXPECT_EQ(at(90, 4), "令和      年      月      日");  // date not printed
    EXPECT_EQ(at(10, 12), "<nothing>");
    EXPECT_EQ(textCount(), 7);  // title, date line, three labels, call sign, name
}

// Each date part goes in its own six-character field, padded with three spaces before and two
// after: year 6 → "   6  ".
TEST_F(Page, CoverDateFields) {
    st.record.ShinseiDayPrint = 1;
    draw(doc::BogoHyoshi);
    EXPECT_EQ(at(90, 4), "令和      年      月      日");
    EXPECT_EQ(at(94, 4), "   6  ");
    EXPECT_EQ(at(100, 4), "   5  ");
    EXPECT_EQ(at(108, 4), "   7  ");
}

// Only flagged conditions and non-empty free texts print. They are numbered in order from row 12,
// three rows apart, so flag 2 and text 4 become items 1 and 2, and row 18 stays empty.
TEST_F(Page, CoverNumbersOnlyPrintedConditions) {
    st.record.BogoHyoshiFlags[2] = 1;
    st.record.BogoHyoshiTexts[4] = "自由記述";
    draw(doc::BogoHyoshi);
    EXPECT_EQ(at(10, 12), "１．算出地点の周辺にビル、鉄塔等強い反射の恐れがないものとします。");
    EXPECT_EQ(at(10, 15), "２．自由記述");
    EXPECT_EQ(at(10, 18), "<nothing>");

    // With every flag and text set there are 13 items, and from 10 on the numbers are ASCII
    // digits: item 10 sits at row 12 + 3·9 = 39, and item 13 at row 48.
    st.record.BogoHyoshiFlags.fill(1);
    for (auto& t : st.record.BogoHyoshiTexts) t = "追加";
    draw(doc::BogoHyoshi);
    EXPECT_EQ(at(10, 12), "１．周辺に複数の無線局が無いものとします。");
    EXPECT_EQ(at(10, 12 + 3 * 8), "９．追加");
    EXPECT_EQ(at(10, 12 + 3 * 9), "10．追加");
    EXPECT_EQ(at(10, 12 + 3 * 12), "13．追加");
}

// Each cell is reformatted from the row's text: -1.6 → "-1.60", 1 → "1.00" and 5.55 → "  5.6",
// with numbers right-aligned by leading spaces. BogoCoaxRoss = 1 makes the cable and loss cells
// print.
TEST_F(Page, SheetCellsAndFormats) {
    st.record.BogoCoaxRoss = 1;
    st.record.BogoGnd2LebelH = 2;
    st.record.BogoShishin = {sampleRow()};
    draw(doc::BogoShiShin);
    // The first data row sits at grid row 20.5, and later rows follow two rows apart (22.5 for the
    // second).
    const double y = 20.5;
    const struct {
        double col;
        const char* text;
    } cells[] = {
        {0.8, " 144"},    {5.8, "FM"},      {9.8, "5D-FB"},         {16.8, " 25"},
        {20.8, "-1.60"},  {26.8, "0.69"},   {31.8, "  50"},         {36.8, "  35"},
        {41.6, "1.00"},   {46.8, "  35"},   {51.8, "八木アンテナ"}, {68.3, "12.50"},
        {73.8, " 17.78"}, {85.8, "0.056"},  {91.8, " 10"},          {95.8, "  5"},
        {99.8, " 9.4"},   {104.8, "  5.6"}, {110.8, " 27.5"},       {116.8, "基準値以下"},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(at(c.col, y), QString::fromUtf8(c.text)) << c.col;
        // Colour is checked only when a text was found, because a missing cell has already failed
        // on the text comparison.
        if (const DrawOp* op = textAt(c.col, y)) {
            EXPECT_EQ(op->color, kInput) << c.col;
        }
    }
    // Six characters in a five-place cell: every digit and the sign, the
    // number growing left from the cell's right end to its rule, then condensed.
    const DrawOp* loss = s.findText("-12.50");
    ASSERT_TRUE(loss);
    EXPECT_NEAR(loss->right(), g.x(80.3) + textWidth("     ", loss->size),
                loss->drawnWidth / 100);  // stretch steps of 1 %
    // The condensed text starts past the rule at column 80 and stays within the cell.
    EXPECT_GT(loss->x1, g.x(80));
    EXPECT_GE(loss->stretch, 80);
    // Text columns such as the verdict print at size 10 and numeric columns at size 11.
    EXPECT_EQ(textAt(116.8, y)->size, 10);
    EXPECT_EQ(textAt(0.8, y)->size, 11);
    // The reference height in full-width digits after the legend text.
    bool found = false;
    // BogoGnd2LebelH = 2 shows up as the full-width digit ２ somewhere on the sheet.
    for (const DrawOp* op : s.texts()) found |= op->text == "２";
    EXPECT_TRUE(found);
}

// BogoCoaxRoss = 0 leaves the cable and its length blank, but the loss cells of the second row, at
// row 22.5, still print "0" and "1" as " 0.00" and "1.00".
TEST_F(Page, SheetWithoutFeederLossLeavesCableBlank) {
    ProtectionRow r = sampleRow();
    r[4] = "0";
    r[5] = "1";
    st.record.BogoCoaxRoss = 0;
    st.record.BogoShishin = {r, r};
    draw(doc::BogoShiShin);
    EXPECT_EQ(at(9.8, 20.5), "<nothing>");
    EXPECT_EQ(at(16.8, 20.5), "<nothing>");
    EXPECT_EQ(at(20.8, 22.5), " 0.00");
    EXPECT_EQ(at(26.8, 22.5), "1.00");
}

TEST_F(Page, LongAntennaTypeShrinksAndDrops) {
    ProtectionRow r = sampleRow();
    r[10] = "ずっと長い名前の自作フェーズドアレイアンテナ";
    st.record.BogoShishin = {r};
    draw(doc::BogoShiShin);
    const DrawOp* op = nullptr;
    for (const DrawOp* t : s.texts())
        if (t->text == r[10]) op = t;
    ASSERT_TRUE(op);
    EXPECT_LT(op->size, 10);
    EXPECT_GE(op->size, 3);
    EXPECT_NEAR(op->x1, 51.8 * g.col, 0.01);
    EXPECT_NEAR(op->y1, (20.5 + (10 - op->size) / 18) * g.row, 0.01);
    // It fits below 16.5 columns, and half a point larger would not.
    EXPECT_LT(textWidth(r[10], op->size), 16.5 * g.col);
    EXPECT_GE(textWidth(r[10], op->size + 0.5), 16.5 * g.col);
}

TEST_F(Page, SheetFrameAndPens) {
    // The second argument divides pen widths: a pen of 3 becomes 1. The test counts one frame box
    // spanning rows 17–46 and out to column 126, and thin full-width rules starting at x = 0, one
    // every two rows from 20 to 44.
    draw(doc::BogoShiShin, 3);
    int boxes = 0, thinRules = 0;
    for (const DrawOp& op : s.ops()) {
        if (op.kind != DrawOp::Line) continue;
        if (op.shape == LineShape::Box) {
            ++boxes;
            EXPECT_NEAR(op.y1, 17 * g.row, 0.01);
            EXPECT_NEAR(op.x2, 126 * g.col, 0.01);
            EXPECT_NEAR(op.y2, 46 * g.row, 0.01);
            EXPECT_EQ(op.width, 1);  // 3 / 3
        } else if (op.width == 1 && std::abs(op.y1 - op.y2) < 0.01 && op.x1 == 0) {
            ++thinRules;
        }
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(thinRules, 13);  // 20R, 22R, ..., 44R
    EXPECT_EQ(at(40, 1), "電波防護指針に係る適合確認の計算書");
    // The page's fixed headings and labels already give more than 60 texts.
    EXPECT_EQ(textCount() > 60, true);
}
