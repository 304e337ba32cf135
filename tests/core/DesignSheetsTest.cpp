// Construction design sheets (documents 9-12) and attached-device sheets
// (documents 13-16).
#include "SheetRecording.h"

#include "documents/Documents.h"

#include <gtest/gtest.h>

using namespace harunire;
using namespace harunire::test;

namespace {

// Sheet indices 0 to 3 select documents SekkeiSho1 to SekkeiSho1+3, which print as sheets two to
// five: index 1 prints "３枚目" and index 3 prints "５枚目". The divisor scales pen widths, so a frame
// pen of 3 becomes width 1 with divisor 3.
void drawDesign(SheetRecording& p, int sheet, int divisor = 1) {
    p.draw(doc::SekkeiSho1 + sheet, divisor);
}
void drawDevices(SheetRecording& p, int page) { p.draw(doc::FuzokuSouchi + page); }

// Tags every field with the one-based number so each text on a sheet is unique, e.g. i = 0 gives
// TxNo "1", Giteki "G1-" and SekkeiHani[2] "R1.2 ". A repeat of 20 makes "G1-" sixty characters
// long, which tests that long texts are not cut.
TxDesign transmitter(int i, int repeat = 1) {
    TxDesign t;
    const QString n = QString::number(i + 1);
    t.SekkeiTxNo = n;
    t.SekkeiGiteki = QStringLiteral("G%1-").arg(n).repeated(repeat);
    t.SekkeiHencho = QStringLiteral("H%1-").arg(n).repeated(repeat);
    for (int k = 0; k < 6; ++k)
        t.SekkeiHani[k] = QStringLiteral("R%1.%2 ").arg(n).arg(k).repeated(repeat);
    for (int k = 0; k < 3; ++k) {
        t.SekkeiKosu[k] = QStringLiteral("K%1.%2 ").arg(n).arg(k).repeated(repeat);
        t.SekkeiDenatsu[k] = QStringLiteral("V%1.%2 ").arg(n).arg(k).repeated(repeat);
        t.SekkeiPower[k] = QStringLiteral("P%1.%2 ").arg(n).arg(k).repeated(repeat);
    }
    return t;
}

// Checks that every field of transmitter `t` is on the sheet in block `b`,
// whole and in the input colour.
void expectTransmitterInBlock(const SheetRecording& p, const TxDesign& t, int b, double gitekiX,
                              double txNoX, const QString& txNo) {
    // Blocks are 18 units tall, so block 2 starts at Y = 36 and its Giteki text sits at 39.6.
    const double Y = 18.0 * b;
    struct Field {
        double x, y;
        // Holds a reference into `t` or `txNo`, so `fields` must not outlive this call.
        const QString& text;
        double size;
    };
    std::vector<Field> fields = {
        {txNoX, Y + 9, txNo, 11.5},
        {gitekiX, Y + 3.6, t.SekkeiGiteki, 11.5},
        {gitekiX, Y + 10.6, t.SekkeiHencho, 9},
    };
    // The six SekkeiHani rows step by 0.7, from Y+5.4 to Y+8.9, at the smallest size of 7.
    for (int k = 0; k < 6; ++k) fields.push_back({33, Y + 5.4 + 0.7 * k, t.SekkeiHani[k], 7});
    // SekkeiKosu and SekkeiDenatsu share these rows in two columns, and SekkeiPower uses the same
    // rows shifted 3 down (16.2 to 18).
    const double lineY[] = {13.2, 14.1, 15};
    for (int k = 0; k < 3; ++k) {
        fields.push_back({33, Y + lineY[k], t.SekkeiKosu[k], 9});
        fields.push_back({59, Y + lineY[k], t.SekkeiDenatsu[k], 9});
        fields.push_back({33, Y + lineY[k] + 3, t.SekkeiPower[k], 9});
    }
    for (const Field& f : fields) {
        // The lookup is by exact position, so a shifted field fails here. An ASSERT only leaves
        // this helper, so the caller still checks the remaining blocks.
        const DrawOp* op = p.textAt(f.x, f.y);
        ASSERT_TRUE(op) << f.text.toStdString() << " block " << b;
        EXPECT_EQ(op->text, f.text);
        EXPECT_EQ(op->color, kInput);
        EXPECT_EQ(op->size, f.size) << f.text.toStdString();
    }
}

}  // namespace

TEST(DesignSheets, TheThreeTransmittersOfSheetTwoLandInTheirBlocks) {
    SheetRecording p;
    // All transmitters are filled so that a sheet showing the wrong three would be caught; sheet
    // index 1 must show tx[3] to tx[5].
    for (int i = 0; i < kTransmitters; ++i) p.st.record.tx[i] = transmitter(i);
    drawDesign(p, 1);
    for (int b = 0; b < 3; ++b)
        expectTransmitterInBlock(p, p.st.record.tx[3 + b], b, 32.5, 6.2,
                                 p.st.record.tx[3 + b].SekkeiTxNo);
    EXPECT_EQ(p.stringAt(0, 0), QStringLiteral("３枚目"));
    // Nothing of the neighbouring sheets.
    EXPECT_TRUE(p.s.textsContaining(QStringLiteral("G3-")).empty());
    EXPECT_TRUE(p.s.textsContaining(QStringLiteral("G7-")).empty());
}

TEST(DesignSheets, AllTwelveTransmittersWithLongTextsPrintUncut) {
    SheetRecording p;
    for (int i = 0; i < kTransmitters; ++i) p.st.record.tx[i] = transmitter(i, 20);
    for (int k = 0; k < 4; ++k) {
        drawDesign(p, k);
        for (int b = 0; b < 3; ++b) {
            const TxDesign& t = p.st.record.tx[3 * k + b];
            // Only the last sheet prints the number trimmed.
            const QString txNo = k == 3 ? t.SekkeiTxNo.trimmed() : t.SekkeiTxNo;
            // Column positions differ per sheet: Giteki is at x 33 on the first sheet and 32.5
            // elsewhere, and the number is at x 6 on the last sheet and 6.2 elsewhere.
            expectTransmitterInBlock(p, t, b, k == 0 ? 33 : 32.5, k == 3 ? 6 : 6.2, txNo);
        }
    }
}

TEST(DesignSheets, AntennaTypeOfTransmitterTenOnTheFifthSheet) {
    SheetRecording p;
    StationRecord& r = p.st.record;
    // designPages[3] belongs to sheet index 3. The full-width, padded TxNo below must come out as
    // half-width "10" there.
    r.designPages[3].SekkeiAntType = QStringLiteral("八木アンテナ 5素子");
    r.designPages[3].SekkeiChFreN = 1;
    r.designPages[3].SekkeiKeitozu = 1;
    r.designPages[0].SekkeiAntType = QStringLiteral("ダイポール");
    r.tx[9].SekkeiTxNo = QStringLiteral("１０　");  // full-width, padded
    drawDesign(p, 3);
    const DrawOp* ant = p.textAt(29, 55.6);
    ASSERT_TRUE(ant);
    EXPECT_EQ(ant->text, r.designPages[3].SekkeiAntType);
    EXPECT_EQ(ant->size, 9);
    EXPECT_EQ(p.stringAt(6, 9), QStringLiteral("10"));
    // SekkeiChFreN = 1 fills the square at x 52.5 and leaves the one at 28.5 empty; SekkeiKeitozu
    // = 1 fills the square at row 59.7.
    EXPECT_FALSE(p.filled(28.5, 57.7));
    EXPECT_TRUE(p.filled(52.5, 57.7));
    EXPECT_TRUE(p.filled(28.5, 59.7));
    EXPECT_EQ(p.stringAt(0, 0), QStringLiteral("５枚目"));

    // The same recording is drawn again for sheet index 0. The earlier filled square at 28.5, 59.7
    // must be gone, and that sheet's own antenna text prints at size 10 instead of 9.
    drawDesign(p, 0);
    EXPECT_EQ(p.stringAt(29, 55.6), QStringLiteral("ダイポール"));
    EXPECT_EQ(p.textAt(29, 55.6)->size, 10);
    EXPECT_FALSE(p.filled(28.5, 59.7));
}

// The sheets print "第" and "送信機" around the number: a number typed or
// stored with those words prints them once; the fifth sheet in half-width.
TEST(DesignSheets, TransmitterNumberPrintsOnceBetweenItsWords) {
    const struct {
        const char* stored;
        const char* sheetTwo;   // as stored, but for the words and blanks
        const char* sheetFive;  // half-width
    } cases[] = {
        {"1", "1", "1"},           {"第1", "1", "1"},         {"1送信機", "1", "1"},
        {"第１送信機", "１", "1"}, {"　第 12　", "12", "12"}, {"１０　", "１０", "10"},
        {"11A", "11A", "11A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SheetRecording p;
        // tx[3] is the first block of sheet index 1 and tx[9] (3 × 3) is the first block of sheet
        // index 3, so one value is checked on both sheets.
        p.st.record.tx[3].SekkeiTxNo = p.st.record.tx[9].SekkeiTxNo = QString::fromUtf8(c.stored);
        drawDesign(p, 1);
        EXPECT_EQ(p.stringAt(6.2, 9), QString::fromUtf8(c.sheetTwo));
        EXPECT_EQ(p.stringAt(6.2, 7.6), QStringLiteral("第"));
        drawDesign(p, 3);
        EXPECT_EQ(p.stringAt(6, 9), QString::fromUtf8(c.sheetFive));
    }
}

TEST(DesignSheets, ChangeKindSquaresOnlyForAChangeApplication) {
    struct Case {
        // The Int fields take the application kind and the three per-block change kinds. A
        // filledKind of 0 means no square in that block may be filled.
        Int shurui;
        std::array<Int, 3> kinds;
        std::array<int, 3> filledKind;
    };
    // A kind is ticked only when ShinseiShurui is 1. Kind 0 and kind 7, which lies outside 1 to 4,
    // tick nothing, as the third block of the last case shows.
    const Case cases[] = {
        {0, {1, 2, 4}, {0, 0, 0}},
        {1, {0, 2, 4}, {0, 2, 4}},
        {1, {1, 3, 7}, {1, 3, 0}},
    };
    for (const Case& c : cases) {
        SheetRecording p;
        p.st.record.ShinseiShurui = c.shurui;
        for (int b = 0; b < 3; ++b) p.st.record.tx[3 + b].SekkeiShubetu = c.kinds[b];
        drawDesign(p, 1);
        for (int b = 0; b < 3; ++b)
            for (int kind = 1; kind <= 4; ++kind) {
                // The four kind squares of a block sit 10 apart, at x 32.5, 42.5, 52.5 and 62.5.
                // In block 1 their y is 19.7.
                const double x = 32.5 + 10 * (kind - 1), y = 18 * b + 1.7;
                EXPECT_EQ(p.filled(x, y), c.filledKind[b] == kind)
                    << c.shurui << " block " << b << " kind " << kind;
                EXPECT_TRUE(p.outlined(x, y));
            }
        EXPECT_TRUE(p.filled(28.5, 61.7));  // the conditions of Chapter 3: always ticked
    }
}

TEST(DesignSheets, EmptySheetStillHasFrameLabelsAndSquares) {
    SheetRecording p;
    // With the record cleared, this test checks only the fixed parts of the form. It draws with
    // divisor 3, as a preview does.
    p.st.record.clear();
    drawDesign(p, 0, 3);
    // The 12 boxes are the four kind squares in each of the three blocks; 1 is the frame.
    EXPECT_EQ(p.count(LineShape::Box), 1 + 12 + 4);
    // The only filled shape on an empty sheet is the Chapter 3 square at 28.5, 61.7.
    EXPECT_EQ(p.count(LineShape::Filled), 1);
    EXPECT_EQ(p.rectAt(1, 1, LineShape::Box)->width, 1);  // 3/d in the preview
    for (int b = 0; b < 3; ++b) {
        // The dotted rules lie at y 13, 31 and 49 and span x 32 to 77.
        const DrawOp* dotted = p.hruleAt(32, 77, 13 + 18 * b);
        ASSERT_TRUE(dotted);
        EXPECT_EQ(dotted->style, 2);
    }
    EXPECT_TRUE(p.textAt(9.5, 32.6));  // the middle block's "終段管" sits a row lower
    EXPECT_EQ(p.stringAt(9.5, 32.6), QStringLiteral("終段管"));
    EXPECT_EQ(p.stringAt(9.5, 13.6), QStringLiteral("終段管"));
    EXPECT_EQ(p.stringAt(9.5, 49.6), QStringLiteral("終段管"));
    EXPECT_EQ(p.stringAt(30, 61.6), QStringLiteral("電波法第３章に規定する条件に合致する。"));
}

TEST(DeviceSheets, DevicesSixteenToTwentyOnTheLastSheet) {
    SheetRecording p;
    StationRecord& r = p.st.record;
    for (int d = 0; d < kAttachedDevices; ++d) {
        AttachedDevice& dev = r.devices[d];
        dev.TssFuzokuName = QStringLiteral("装置%1").arg(d + 1);
        // Index 17 is the third band (d == 2) of the last page, so only that name must be red.
        dev.TssFuzokuAddChg = d == 17 ? 1 : 0;
        for (int j = 0; j < kDeviceLines; ++j) {
            dev.TssFuzokuKikaku[j] = QStringLiteral("規格%1-%2").arg(d + 1).arg(j);
            dev.TssFuzokuData[j] = QStringLiteral("値%1-%2").arg(d + 1).arg(j);
            dev.TssFuzokuTrx[j] = QStringLiteral("%1").arg(d + 1);
        }
    }
    // Each device page has its own remark, so page index 3 must show "備考3" at size 11.
    for (int k = 0; k < kShogenPages; ++k) r.ShogenRmk[k] = QStringLiteral("備考%1").arg(k);
    drawDevices(p, 3);

    EXPECT_EQ(p.stringAt(76, 0), QStringLiteral("４ページ"));
    for (int d = 0; d < 5; ++d) {
        const AttachedDevice& dev = r.devices[15 + d];
        // Device bands are 8 units tall. The name sits at 4.25 in its band and line j at 3.2 + j,
        // so the last band's name is at 36.25.
        const double D = 8.0 * d;
        const DrawOp* name = p.textAt(1, 4.25 + D);
        ASSERT_TRUE(name) << d;
        EXPECT_EQ(name->text, dev.TssFuzokuName);
        EXPECT_EQ(name->color, d == 2 ? kRed : kInput);
        for (int j = 0; j < kDeviceLines; ++j) {
            const double y = 3.2 + j + D;
            EXPECT_EQ(p.stringAt(16, y), dev.TssFuzokuKikaku[j]);
            EXPECT_EQ(p.stringAt(49, y), dev.TssFuzokuData[j]);
            EXPECT_EQ(p.stringAt(78.5, y), dev.TssFuzokuTrx[j]);
            EXPECT_EQ(p.textAt(49, y)->color, kInput);
        }
    }
    const DrawOp* remark = p.textAt(11, 43.5);
    ASSERT_TRUE(remark);
    EXPECT_EQ(remark->text, QStringLiteral("備考3"));
    EXPECT_EQ(remark->size, 11);
    // "装置15" is device index 14, the last of the previous page.
    EXPECT_TRUE(p.s.textsContaining(QStringLiteral("装置15")).empty());
}

TEST(DeviceSheets, FrameAndLabelsAreBlackWhateverTheFormColour) {
    SheetRecording p;
    drawDevices(p, 0);
    const DrawOp* frame = p.rectAt(0, 1, LineShape::Box);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->color, kBlack);
    EXPECT_EQ(frame->width, 6);
    const DrawOp* title = p.textAt(0, 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, QStringLiteral("附属装置の諸元内容等"));
    EXPECT_EQ(title->color, kBlack);
    EXPECT_TRUE(title->bold);
    EXPECT_FALSE(p.textAt(76, 0)->bold);
    // Device bands are split by solid rules, their lines by dotted pen-1 rules.
    for (int y = 4; y <= 42; ++y) {
        // Band edges are the y values where (y - 3) is a multiple of 8; in 4 to 42 these are 11,
        // 19, 27 and 35. Edges are checked across the full width, 0 to 84, and other rows only
        // between the columns, 14 to 75.
        const bool bandEdge = (y - 3) % 8 == 0;
        const DrawOp* rule = bandEdge ? p.hruleAt(0, 84, y) : p.hruleAt(14, 75, y);
        ASSERT_TRUE(rule) << y;
        EXPECT_EQ(rule->style, bandEdge ? 0 : 2) << y;
        EXPECT_EQ(rule->width, bandEdge ? 6 : 1) << y;
    }
}
