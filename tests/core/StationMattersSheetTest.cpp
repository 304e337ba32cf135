// The station matters sheet (document 8) and the band table it prints.
#include "SheetRecording.h"

#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "station-data/BandTable.h"
#include "station-data/Cp932.h"
#include "station-data/TextWidth.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace harunire;
using namespace harunire::test;

namespace {

// Band rows start at grid row 30.1, one grid row per band row; row 13 (144MHz) has its text top at
// 43.1.
double bandY(int row) { return 30.1 + row; }
// A row's squares sit 0.1 grid row below its text, so row 13's squares are at 43.2.
double squareY(int row) { return 30.2 + row; }
// Class squares are 8 columns apart from 28.5: slot 0 is at 28.5 and slot 4 at 60.5. Each slot's
// label is drawn 1.5 columns to the right, at 30 + 8 × slot.
double slotX(int slot) { return 28.5 + 8 * slot; }

// This fixture always draws doc::JikouSho, so tests pass only the divisor.
struct JikouSheet : SheetRecording {
    void draw(int divisor = 1) { SheetRecording::draw(doc::JikouSho, divisor); }
};

}  // namespace

// Full-width Latin letters, digits and signs, the ideographic space and full-width katakana become
// half-width, while kanji stay as they are. The loop then checks that toFullWidth is undone
// exactly and that its output is all encodable in CP932.
TEST(HalfWidth, UndoesTheFullWidthFormOfStoredClasses) {
    EXPECT_EQ(toHalfWidth(QStringLiteral("Ｆ１Ｂ　Ａ３Ｅ－ｘ")), QStringLiteral("F1B A3E-x"));
    EXPECT_EQ(toHalfWidth(QStringLiteral("ガイド　パワー漢字")), QStringLiteral("ｶﾞｲﾄﾞ ﾊﾟﾜｰ漢字"));
    EXPECT_EQ(toHalfWidth(QStringLiteral("”’￥")), QStringLiteral("\"'\\"));
    for (const char* s : {"F1B,A3E", "ｶﾞｲﾄﾞ ﾊﾟﾜｰ", "a\\b\"c'~", "漢字 mixed ｱｲｳ"}) {
        const QString half = QString::fromUtf8(s);
        EXPECT_EQ(toHalfWidth(toFullWidth(half)), half) << s;
        // An empty unrepresentable list means cp932 can encode every character of the full-width
        // form.
        EXPECT_TRUE(cp932::unrepresentable(toFullWidth(half)).isEmpty()) << s;
    }
}

TEST(BandTable, SlotsOfTheRowsTheFileKeeps) {
    // 135 kHz to 7 MHz and 21/24 MHz: two classes and "other"; 10 to 18 MHz:
    // one and "other"; 28 MHz to 10.4 GHz: four and "other"; above: "other".
    const struct {
        // A row of the band table and the number of class slots it has.
        int row, count;
    } rows[] = {{0, 3},  {5, 3},  {6, 2},  {8, 2},  {9, 3},  {10, 3}, {11, 5},
                {19, 5}, {20, 1}, {25, 1}, {27, 1}, {-1, 0}, {28, 0}};
    // Valid slots run from 0 to count - 1, so asking for slot count is always false. Rows -1 and
    // 28 lie outside the table and report zero slots.
    for (const auto& r : rows) {
        EXPECT_EQ(bandRowSlotCount(r.row), r.count) << r.row;
        EXPECT_EQ(bandRowHasSlot(r.row, r.count), false) << r.row;
        if (r.count) {
            // The highest valid slot, count - 1, must exist on every row that has slots.
            EXPECT_TRUE(bandRowHasSlot(r.row, r.count - 1)) << r.row;
        }
    }
}

// Row 13 has five slots: four classes and "other". Only modes 0 and 4 are set, so slots 0 and 4
// are filled and slot 1 is not. All five are outlined whatever is set.
TEST(StationMattersSheet, TickedBandRowPrintsPowerSquaresAndClasses) {
    JikouSheet p;
    BandRow& b = p.st.record.bands[13];  // 144MHz
    b.JikoBand = 1;
    b.JikoPower = QStringLiteral("50");
    b.JikoMode = {1, 0, 0, 0, 1};
    b.JikoExtMode = QStringLiteral("Ｆ１Ｂ");
    p.draw();

    EXPECT_EQ(p.stringAt(17, bandY(13)), QStringLiteral("144MHz"));
    EXPECT_TRUE(p.filled(15.5, squareY(13)));
    EXPECT_TRUE(p.filled(slotX(0), squareY(13)));
    EXPECT_FALSE(p.filled(slotX(1), squareY(13)));
    EXPECT_TRUE(p.filled(slotX(4), squareY(13)));
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(p.outlined(slotX(slot), squareY(13))) << slot;
    const DrawOp* power = p.textAt(70, bandY(13));
    ASSERT_TRUE(power);
    // "50" is padded on the left to the column's five characters.
    EXPECT_EQ(power->text, QStringLiteral("   50"));
    EXPECT_EQ(power->color, kInput);
    EXPECT_EQ(power->size, 10);
    // The four class labels are form text at 30 + 8 × slot. Slot 4's column, at x 62, carries the
    // free-text class in input colour instead.
    const char* classes[] = {"３ＶＡ", "４ＶＡ", "３ＶＦ", "４ＶＦ"};
    for (int slot = 0; slot < 4; ++slot) {
        const DrawOp* label = p.textAt(30 + 8 * slot, bandY(13));
        ASSERT_TRUE(label) << slot;
        EXPECT_EQ(label->text, QString::fromUtf8(classes[slot]));
        EXPECT_EQ(label->color, kForm);
    }
    EXPECT_EQ(p.stringAt(62, bandY(13)), QStringLiteral("Ｆ１Ｂ"));
    EXPECT_EQ(p.stringAt(75, bandY(13)), QStringLiteral("Ｗ"));
}

// Row 5 is unticked, so its stale power and modes are ignored: no power text and no fills. The
// squares and the band label are still drawn.
TEST(StationMattersSheet, UntickedRowPrintsNoPowerAndNoFills) {
    JikouSheet p;
    BandRow& b = p.st.record.bands[5];  // 7MHz, left with stale values
    b.JikoPower = QStringLiteral("100");
    b.JikoMode = {1, 1, 0, 0, 0};
    p.draw();
    EXPECT_EQ(p.textAt(70, bandY(5)), nullptr);
    EXPECT_FALSE(p.filled(15.5, squareY(5)));
    EXPECT_FALSE(p.filled(slotX(0), squareY(5)));
    EXPECT_TRUE(p.outlined(slotX(0), squareY(5)));
    EXPECT_EQ(p.stringAt(17, bandY(5)), QStringLiteral("7MHz"));
}

// Setting a mode beyond a row's slot count must draw nothing at that slot. Row 5 has 3 slots
// (0–2), row 7 has 2, and rows 20 and 27 have 1, so each listed slot lies outside its row.
TEST(StationMattersSheet, SlotTheRowLacksNeverPrints) {
    JikouSheet p;
    struct Case {
        int row, slot;
    };
    const Case lacking[] = {{5, 3}, {5, 4}, {7, 2}, {20, 1}, {27, 4}};
    for (const Case& c : lacking) {
        p.st.record.bands[c.row].JikoBand = 1;
        p.st.record.bands[c.row].JikoMode[c.slot] = 1;
    }
    p.draw();
    for (const Case& c : lacking) {
        EXPECT_FALSE(p.filled(slotX(c.slot), squareY(c.row))) << c.row << "/" << c.slot;
        EXPECT_FALSE(p.outlined(slotX(c.slot), squareY(c.row))) << c.row << "/" << c.slot;
    }
}

// Rows 25 and 26 take their band name from JikoExtBand and print it in input colour where the
// fixed rows print their label.
TEST(StationMattersSheet, FreeRowsAndOtherClassesColumns) {
    JikouSheet p;
    StationRecord& r = p.st.record;
    r.bands[25].JikoExtBand = QStringLiteral("2.3GHz");
    r.bands[26].JikoExtBand = QStringLiteral("3.4GHz");
    // Other classes print in each row's free column, ticked or not.
    struct Case {
        int row;
        double x;
    };
    // The free column is the label position after a row's last class. Row 0 has 3 slots, so it is
    // at 30 + 8 × 2 = 46. Row 7 has 2 slots, giving 38. Row 11 has 5 slots, giving 62. Rows with a
    // single slot put it at 30.
    const Case cases[] = {{0, 46}, {7, 38}, {11, 62}, {20, 30}, {25, 30}, {27, 30}};
    for (const Case& c : cases)
        r.bands[c.row].JikoExtMode = toFullWidth(QStringLiteral("a1a r%1").arg(c.row));
    p.draw();

    for (int row : {25, 26}) {
        const DrawOp* band = p.textAt(17, bandY(row));
        ASSERT_TRUE(band);
        EXPECT_EQ(band->text, r.bands[row].JikoExtBand);
        EXPECT_EQ(band->color, kInput);
    }
    for (const Case& c : cases) {
        const DrawOp* op = p.textAt(c.x, bandY(c.row));
        ASSERT_TRUE(op) << c.row;
        EXPECT_EQ(op->text, r.bands[c.row].JikoExtMode);
        EXPECT_EQ(op->color, kInput);
    }
    // Every fixed band label is on the sheet.
    for (int row = 0; row < kBandRows; ++row) {
        // User-named rows are skipped; their label comes from JikoExtBand, checked above.
        if (bandTable()[row].namedByUser()) continue;
        EXPECT_EQ(p.stringAt(17, bandY(row)), QString::fromLatin1(bandTable()[row].band)) << row;
    }
}

// Application kind 0 fills 開設 at (28.5, 3.2) and kind 1 fills the change square at (35, 3.2); kind
// 2 fills neither. ShaDan 1 fills the club square, while 0 and 2 fill the individual one. All four
// squares are outlined in every case.
TEST(StationMattersSheet, ApplicationKindAndClubSquares) {
    struct Case {
        Int shurui, shaDan;
        bool open, change, club, individual;
    };
    const Case cases[] = {
        {0, 0, true, false, false, true},
        {1, 1, false, true, true, false},
        {2, 2, false, false, false, true},
    };
    for (const Case& c : cases) {
        JikouSheet p;
        p.st.record.ShinseiShurui = c.shurui;
        p.st.record.ShaDan = c.shaDan;
        p.draw();
        EXPECT_EQ(p.filled(28.5, 3.2), c.open) << c.shurui;
        EXPECT_EQ(p.filled(35, 3.2), c.change) << c.shurui;
        EXPECT_EQ(p.filled(28.5, 4.2), c.club) << c.shaDan;
        EXPECT_EQ(p.filled(44.5, 4.2), c.individual) << c.shaDan;
        for (auto [x, y] : {std::pair{28.5, 3.2}, {35, 3.2}, {28.5, 4.2}, {44.5, 4.2}})
            EXPECT_TRUE(p.outlined(x, y));
    }
}

// For a club, the name line joins the club name and the person's name with two spaces at size 10,
// and the kana line does the same with the two kana. For an individual, the name alone prints at
// 12 and the kana at 7.
TEST(StationMattersSheet, NameBlockOfClubAndIndividual) {
    JikouSheet p;
    StationRecord& r = p.st.record;
    r.ShinseiName = QStringLiteral("山田太郎");
    r.ShinseiNameKana = QStringLiteral("ヤマダタロウ");
    r.ClubName = QStringLiteral("ハルニレクラブ");
    r.ClubKana = QStringLiteral("ハルニレクラブ");
    r.ShaDan = 1;
    p.draw();
    EXPECT_EQ(p.stringAt(30.5, 12.6), QStringLiteral("ハルニレクラブ  山田太郎"));
    EXPECT_EQ(p.textAt(30.5, 12.6)->size, 10);
    EXPECT_EQ(p.stringAt(36, 11.1), QStringLiteral("ハルニレクラブ  ヤマダタロウ"));

    r.ShaDan = 0;
    p.draw();
    EXPECT_EQ(p.stringAt(30.5, 12.6), QStringLiteral("山田太郎"));
    EXPECT_EQ(p.textAt(30.5, 12.6)->size, 12);
    EXPECT_EQ(p.textAt(36, 11.1)->size, 7);
}

// A flagged remark prints in kRed and bold; an unflagged one prints in input colour, not bold.
// Band 0 is ticked with a power so that a later input text exists to show bold is reset.
TEST(StationMattersSheet, RemarkLinesInRedBoldWhenFlagged) {
    JikouSheet p;
    StationRecord& r = p.st.record;
    r.JikoRmk1 = QStringLiteral("一行目");
    r.JikoRmk2 = QStringLiteral("二行目");
    r.JikoRmk1Red = 1;
    r.JikoRmk2Red = 0;
    r.bands[0].JikoBand = 1;
    r.bands[0].JikoPower = QStringLiteral("10");
    p.draw();
    const DrawOp* first = p.textAt(16, 60.1);
    const DrawOp* second = p.textAt(16, 61.1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->color, kRed);
    EXPECT_TRUE(first->bold);
    EXPECT_EQ(first->size, 9);
    EXPECT_EQ(second->color, kInput);
    EXPECT_FALSE(second->bold);
    // Bold does not leak into what follows.
    EXPECT_FALSE(p.textAt(70, bandY(0))->bold);

    r.JikoRmk1Red = 0;
    r.JikoRmk2Red = 1;
    p.draw();
    EXPECT_EQ(p.textAt(16, 60.1)->color, kInput);
    EXPECT_EQ(p.textAt(16, 61.1)->color, kRed);
    EXPECT_TRUE(p.textAt(16, 61.1)->bold);
}

// Lower-case input is upper-cased and made full-width, and spaces become ideographic spaces.
TEST(StationMattersSheet, CallSignLicenceAndTelephoneInFullWidthCapitals) {
    JikouSheet p;
    StationRecord& r = p.st.record;
    r.ShinseiCallSign = QStringLiteral("jr1abc");
    r.ShinseiHarunireNo = QStringLiteral("kt 12345");
    r.ShinseiTel = QStringLiteral("03-1234-5678 ext");
    p.draw();
    EXPECT_EQ(p.stringAt(30.5, 20.1), QStringLiteral("ＪＲ１ＡＢＣ"));
    EXPECT_EQ(p.stringAt(30.5, 2.1), QStringLiteral("ＫＴ　１２３４５"));
    EXPECT_EQ(p.stringAt(36.5, 9.1), QStringLiteral("０３－１２３４－５６７８　ＥＸＴ"));
}

// 工事落成の予定期日: three options on three rows, each with its square, its
// wording and the blank its value goes into; only the chosen one is filled.
// A date fills the placeholder's blanks, each number before its dot.
TEST(StationMattersSheet, CompletionDateOptionsEachOnTheirOwnRow) {
    // Member pointers let one loop set each option's flag and value, then check its row, wording
    // and printed values.
    const struct {
        Flag StationRecord::*chosen;
        QString StationRecord::*value;
        double row;
        const char* wording;
        const char* stored;
        QStringList printed;  // the values on the row, left to right
    } options[] = {
        {&StationRecord::JikoRakuYotei1,
         &StationRecord::JikoRakuYoteiBi1,
         14.1,
         "日付指定:      .     .      .",
         "令和7年3月31日",
         {"7", "3", "31"}},
        {&StationRecord::JikoRakuYotei2,
         &StationRecord::JikoRakuYoteiBi2,
         15.1,
         "予備免許の日から　　月目の日",
         "3",
         {"3"}},
        {&StationRecord::JikoRakuYotei3,
         &StationRecord::JikoRakuYoteiBi3,
         16.1,
         "予備免許の日から　　日目の日",
         "90",
         {"90"}},
    };
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen + 1);
        JikouSheet p;
        StationRecord& r = p.st.record;
        // All three values are stored but only one flag is set, so a value printing on an unchosen
        // row would show up as extra text.
        for (const auto& o : options) r.*o.value = QString::fromUtf8(o.stored);
        r.*options[chosen].chosen = 1;
        p.draw();
        for (int k = 0; k < 3; ++k) {
            const auto& o = options[k];
            const QString wording = QString::fromUtf8(o.wording);
            EXPECT_EQ(p.stringAt(30.5, o.row), wording) << k + 1;
            // The square sits 0.1 row below the wording, so option 1's square is at 14.2.
            EXPECT_TRUE(p.outlined(28.5, o.row + 0.1)) << k + 1;
            EXPECT_EQ(p.filled(28.5, o.row + 0.1), k == chosen) << k + 1;
            std::vector<const DrawOp*> values;
            // Input-colour texts on the option's row are sorted by x and trimmed, to compare left
            // to right with the values to print.
            for (const DrawOp* op : p.s.texts())
                if (op->color == kInput && p.at(op->y1, o.row, p.g.row)) values.push_back(op);
            std::sort(values.begin(), values.end(),
                      [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
            QStringList texts;
            for (const DrawOp* op : values) texts << op->text.trimmed();
            EXPECT_EQ(texts, k == chosen ? o.printed : QStringList()) << k + 1;
            if (k != chosen) continue;
            // Every value stays inside the wording's blanks: after the
            // label, and the date's numbers each between its dots.
            const double left = p.g.x(30.5);
            // Values start after the label: after ':' for the date, after 'ら' for the other two.
            int from = k == 0 ? wording.indexOf(u':') + 1 : wording.indexOf(u'ら') + 1;
            for (const DrawOp* op : values) {
                // Each value must start after the wording up to its blank and, for the date, end
                // before the next dot. "7" lies between ':' and the first '.', "3" between the
                // first and second dots, and "31" between the second and third. The month and day
                // options have no dot, so only their start is checked.
                EXPECT_GE(op->x1, left + p.textWidth(wording.left(from), 10) - 0.01);
                const int dot = wording.indexOf(u'.', from);
                if (dot < 0) break;
                EXPECT_LE(op->right(), left + p.textWidth(wording.left(dot), 10) + 0.01);
                from = dot + 1;
            }
        }
    }
}

// A power longer than the column's five characters keeps every digit,
// right-aligned before "Ｗ" like a short one and condensed to stay right of
// the column's rule.
TEST(StationMattersSheet, LongPowerKeepsEveryDigit) {
    JikouSheet p;
    StationRecord& r = p.st.record;
    r.bands[0].JikoBand = 1;
    r.bands[0].JikoPower = QStringLiteral("1000.5");
    r.bands[1].JikoBand = 1;
    r.bands[1].JikoPower = QStringLiteral("000.5");
    p.draw();
    const DrawOp* longOp = nullptr;
    // The last text op containing the long power is the one checked.
    for (const DrawOp* op : p.s.textsContaining(QStringLiteral("1000.5"))) longOp = op;
    const DrawOp* shortOp = p.textAt(70, bandY(1));
    ASSERT_TRUE(longOp && shortOp);
    EXPECT_EQ(longOp->text, QStringLiteral("1000.5"));
    // Six characters overflow the five-character column. The text still starts at or after column
    // 70 and ends within one logical unit of column 75, as a short power does.
    EXPECT_GE(longOp->x1, p.g.x(70) - 0.01);
    EXPECT_LE(longOp->right(), p.g.x(75) + 1);
    EXPECT_LE(shortOp->right(), p.g.x(75) + 1);
    // The text is narrowed to fit, but never below the surface's minimum stretch.
    EXPECT_GE(longOp->stretch, PageSurface::kMinStretch);
}

TEST(StationMattersSheet, FramePensAndDottedRules) {
    // Pen widths scale with the divisor, so they are compared with pen(n, divisor) for 1 and 3.
    for (int divisor : {1, 3}) {
        JikouSheet p;
        p.st.record.JikoIdouOk = 1;
        p.draw(divisor);
        const DrawOp* outer = p.rectAt(1, 1, LineShape::Box);
        ASSERT_TRUE(outer);
        EXPECT_EQ(outer->width, pen(3, divisor));
        EXPECT_EQ(outer->color, kForm);
        // Rows 6, 9, 12 and 22 have dotted rules (style 2) from column 28 to 77, drawn with the
        // frame's pen.
        for (double y : {6, 9, 12, 22}) {
            const DrawOp* rule = p.hruleAt(28, 77, y);
            ASSERT_TRUE(rule) << y;
            EXPECT_EQ(rule->style, 2);
            EXPECT_EQ(rule->width, pen(3, divisor));
        }
        const DrawOp* solid = p.hruleAt(15, 77, 43);
        ASSERT_TRUE(solid);
        EXPECT_EQ(solid->style, 0);
        // With JikoIdouOk set, a square at (28.5, 26.2) is filled in input colour with pen(2).
        const DrawOp* fill = p.rectAt(28.5, 26.2, LineShape::Filled);
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->color, kInput);
        EXPECT_EQ(fill->width, pen(2, divisor));
    }
}

TEST(StationMattersSheet, EmptyRecordPrintsTheWholeForm) {
    JikouSheet p;
    p.st.record.clear();
    p.draw();
    // 9 + 7 boxes lie outside the band table. Each band row adds one for its band and one per
    // class slot, and the outer frame adds one more.
    int squares = 9 + 7;
    for (int row = 0; row < kBandRows; ++row) squares += 1 + bandTable()[row].slotCount();
    EXPECT_EQ(p.count(LineShape::Box), squares + 1);  // and the outer frame
    EXPECT_TRUE(p.filled(28.5, 3.2));                 // 開設
    EXPECT_TRUE(p.filled(44.5, 4.2));                 // 個人
    // A cleared record fills only the 開設 and 個人 squares; nothing else is filled.
    EXPECT_EQ(p.count(LineShape::Filled), 2);
    for (const char* label :
         {"１枚目", "無線局事項書及び工事設計書", "15  備考", "アマチュア業務に関する事項"})
        EXPECT_TRUE(p.s.findText(QString::fromUtf8(label))) << label;
}
