// Documents 35 to 42: the EME reason sheet and the link design sheets.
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

// Fixture drawing on an A4 landscape page of 16838 by 11906. The band number is added to
// doc::EmeCalc, so sheet(0) to sheet(6) rely on the bands' design sheets having consecutive
// document numbers.
struct EmePage : ::testing::Test, test::SheetRecording {
    EmePage() : SheetRecording(QSizeF(16838, 11906)) {}  // A4 landscape
    void reason() { draw(doc::EmeHyoshi); }
    void sheet(int band, int divisor = 1) { draw(doc::EmeCalc + band, divisor); }
    // Turns a missing text into the string "<nothing>", so one EXPECT_EQ can check both a text and
    // the absence of any text.
    QString at(double col, double row) const {
        const DrawOp* op = textAt(col, row);
        return op ? op->text : QStringLiteral("<nothing>");
    }
};

// The values are picked to exercise formatting. 7.255 must round to "   7.26". -288.6 fills
// exactly seven characters. -1234.5 becomes "-1234.50", which is eight characters and overflows
// the seven-character value field. EmeRxPreAmp = 1 must print the preamp remark.
EmeCase sampleCase() {
    EmeCase c;
    c.EmeFreq = 10100;
    c.EmeHacho = 0.03;
    c.EmePropLoss = -288.6;
    c.EmeTxAnt = "パラボラ 1.2m";
    c.EmeTxPwr = 100;
    c.EmeTxPwrDB = 20;
    c.EmeTxCoax = "LDF4-50A";
    c.EmeTxCoaxLen = 3;
    c.EmeTxCoaxLoss = -0.5;
    c.EmeTxAntGain = 40.1;
    c.EmeTxEirpPwr = 59.6;
    c.EmeRxAnt = "パラボラ 1.2m";
    c.EmeRxNF = 0.8;
    c.EmeRxAntTemp = 1500;
    c.EmeRxPreAmp = 1;
    c.EmeRxBandWidth = 50;
    c.EmeRxNoisePwr = -1234.5;  // more than seven characters
    c.EmeRxSN = 7.255;
    return c;
}

}  // namespace

TEST_F(EmePage, ReasonSheetTitleAndBands) {
    // ShinseiShurui 0 picks the opening-application title, and 1 picks the change title. The call
    // sign is stored in lower case and must come out as full-width capitals.
    st.record.ShinseiShurui = 0;
    st.record.ShinseiCallSign = "7k1xyz";
    // Only the set bands get a reason line, in band order, three rows apart: index 3 at row 23 and
    // index 6 at row 26, with row 29 left empty.
    st.record.EmeBand[3] = 1;  // 1200
    st.record.EmeBand[6] = 1;  // 10.1 GHz
    reason();
    EXPECT_EQ(at(22, 1), "空中線電力５０Wを越えるアマチュア無線局の開局申請理由書");
    EXPECT_EQ(at(15, 15), "月面反射通信のため。");
    EXPECT_EQ(textAt(15, 15)->color, kInput);
    EXPECT_EQ(textAt(10, 20)->color, kForm);
    EXPECT_EQ(at(108, 7), "７Ｋ１ＸＹＺ");
    EXPECT_EQ(
        at(15, 23),
        "1200メガ帯で安定した月面反射通信を行うために別紙の通信回線設計書に記載された出力を必要とします。");
    EXPECT_TRUE(at(15, 26).startsWith("10.1ギガ帯で"));
    EXPECT_EQ(at(15, 29), "<nothing>");

    // After the flags are cleared, no band line may remain from the earlier draw.
    st.record.ShinseiShurui = 1;
    st.record.EmeBand.fill(0);
    reason();
    EXPECT_TRUE(at(22, 1).endsWith("変更申請理由書"));
    EXPECT_EQ(at(15, 23), "<nothing>");
}

TEST_F(EmePage, DesignSheetOfTheLastBand) {
    // Only case 0 of band 6 is filled, so the second and third case columns (34 and 68 columns to
    // the right) show how an empty case prints.
    st.record.eme[6][0] = sampleCase();
    sheet(6);
    EXPECT_EQ(at(10, 1), "１０．１ＧＨｚ帯で");
    const struct {
        double col, row;
        const char* text;
    } cells[] = {
        {23, 28.5, "   0.03"},
        {37, 28.5, "①参照 (10100MHz)"},
        {23, 30.5, "  20.00"},
        {37, 30.5, "②参照 (100W)"},
        {23, 32.5, "  -0.50"},
        {37, 32.5, "LDF4-50A (3m)"},
        {37, 34.5, "パラボラ 1.2m"},
        {23, 38.5, "-288.60"},
        {23, 42.5, "   0.00"},
        {37, 42.5, "プリアンプ設置"},
        {23, 48.5, "   7.26"},
        {32, 28.5, " m"},
        {32.5, 32.5, "dB"},
        {32, 34.5, "dBi"},
        // An empty case prints neither values nor remarks, only its units.
        {23 + 34, 28.5, "<nothing>"},
        {37 + 34, 28.5, "<nothing>"},
        {37 + 68, 32.5, "<nothing>"},
        {32 + 34, 28.5, " m"},
        {26, 24.5, "自局のエコーを受信する場合"},
        {25 + 68, 24.5, "自局信号をＢ局が受信する場合"},
        {30, 12.5, "Ta  : アンテナ雑音温度 = [1500°"},
        {30, 13.75, "NF  : 受信機雑音指数   = [0.80dB]"},
        {30, 15, "Ｂ  : 受信機バンド幅   = [50Hz]"},
        {30, 16.25, "ｆ　: 周波数           = [10100MHz]"},
    };
    // The column and row are streamed so that a failure names the cell.
    for (const auto& c : cells)
        EXPECT_EQ(at(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    EXPECT_EQ(textAt(23, 28.5)->color, kInput);
    EXPECT_EQ(textAt(32, 28.5)->color, kForm);
    // A longer number keeps its sign: it grows left from the cell's end.
    const DrawOp* noise = s.findText("-1234.50");
    ASSERT_TRUE(noise);
    EXPECT_NEAR(noise->right(), g.x(23) + textWidth("       ", noise->size),
                noise->drawnWidth / 100);  // stretch steps of 1 %
    EXPECT_GT(noise->x1, g.x(22));
    // Ta has three digits beyond the first: its "K]" moves three columns.
    EXPECT_EQ(at(56 + 3, 12.5), "K]");
}

TEST_F(EmePage, PrinterAndPreviewPlaces) {
    // Band 1 prints as 144 MHz. A one-digit Ta of 5 leaves "K]" at column 56 at divisor 1, against
    // 59 for the four-digit 1500 in the previous test.
    st.record.eme[1][0].EmeFreq = 144;
    st.record.eme[1][0].EmeRxAntTemp = 5;
    // Divisor 1 and divisor 3 place several formula parts at different columns, so each divisor
    // carries its own expected positions.
    const struct {
        int divisor;
        double tempClose, tfClose, taClose, expCol, expRow, lambdaD, frac, bar1, bar2;
    } cases[] = {{1, 22.3, 58, 56, 61.5, 4.9, 87.5, 86, 86, 93},
                 {3, 24, 60, 58, 64, 4.8, 88.5, 87, 87, 94}};
    for (const auto& c : cases) {
        sheet(1, c.divisor);
        EXPECT_EQ(at(10, 1), "１４４ＭＨｚ帯で");
        EXPECT_EQ(at(c.tempClose, 18.75), "K]") << c.divisor;
        EXPECT_EQ(at(c.tempClose, 20), "K]") << c.divisor;
        EXPECT_EQ(at(c.tfClose, 11.25), "K]") << c.divisor;
        EXPECT_EQ(at(c.taClose, 12.5), "K]") << c.divisor;
        EXPECT_EQ(at(c.expCol, c.expRow), "-23") << c.divisor;
        EXPECT_EQ(textAt(c.expCol, c.expRow)->size, 7);
        EXPECT_EQ(at(c.lambdaD, 17.4), "λ*D") << c.divisor;
        EXPECT_EQ(at(c.frac, 18.5), "16*π*d") << c.divisor;
        bool bar = false;
        // The fraction bar under "16*π*d" is looked for among all drawn lines, by its two ends and
        // its row (18.5), within 0.01 device units.
        for (const DrawOp& op : s.ops())
            bar |= op.kind == DrawOp::Line && std::abs(op.x1 - c.bar1 * g.col) < 0.01 &&
                   std::abs(op.x2 - c.bar2 * g.col) < 0.01 && std::abs(op.y1 - 18.5 * g.row) < 0.01;
        EXPECT_TRUE(bar) << c.divisor;
    }
}

TEST_F(EmePage, FrameRules) {
    // Band 0 (50 MHz) at divisor 1. Lines are sorted into three groups: the one width-3 box, the
    // width-1 rules, and the thicker verticals running from row 24 to row 50.
    sheet(0, 1);
    int box = 0, thin = 0, verticalsFull = 0;
    for (const DrawOp& op : s.ops()) {
        if (op.kind != DrawOp::Line) continue;
        if (op.shape == LineShape::Box) {
            ++box;
            EXPECT_EQ(op.width, 3);
        } else if (op.width == 1) {
            ++thin;
        } else if (std::abs(op.y1 - 24 * g.row) < 0.01 && std::abs(op.y2 - 50 * g.row) < 0.01) {
            ++verticalsFull;
        }
    }
    EXPECT_EQ(box, 1);
    EXPECT_EQ(thin, 12);  // 26R to 48R
    EXPECT_EQ(verticalsFull, 3);
    EXPECT_EQ(at(10, 1), "５０ＭＨｚ帯で");
}
