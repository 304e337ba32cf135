// The page set-up shared by every document: origin and offsets, grid units,
// pens, the date stamp and the half-width measure.
#include "OpenSurface.h"
#include "calc/Numbers.h"
#include "documents/Catalog.h"
#include "print/PageSetup.h"
#include "print/PageWriter.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

using namespace harunire;

namespace {

// 1440 twips make an inch, so these are 210 × 297 mm. The margin is given to the surface in twips
// as well.
constexpr double kA4W = 11906, kA4H = 16838;  // twips
constexpr double kMargin = 300;

// Each Page has its own state and recording surface. begin runs a catalog document's page set-up
// and returns the grid that the set-up chose.
struct Page {
    AppState st;
    test::OpenRecordingSurface s{QSizeF(kA4W, kA4H), kMargin};
    Grid begin(int document) { return PageWriter(s, st, catalog()[document].setup, 1).grid(); }
};

}  // namespace

// The printable corner is kMargin twips in. At the recording's 1200 device units per inch that is
// 300 × 1200 / 1440 = 250 units. Dividing the origin's distance from it by the scale turns device
// units back into logical ones.
TEST(PageSetup, OriginLiesRightAndBelowThePrintableCorner) {
    struct Case {
        int document;
        double right, below;
    };
    const Case cases[] = {
        {doc::KaiKyoku, 1100, 700}, {doc::JikouSho, 1350, 1000}, {doc::FutoSotu, 3000, 800}};
    for (const Case& c : cases) {
        Page p;
        p.begin(c.document);
        const double cornerPx = kMargin * 1200.0 / 1440.0;
        const QPointF o = p.s.toDevice(0, 0);
        EXPECT_NEAR((o.x() - cornerPx) / p.s.scaleX(), c.right, 1e-6) << c.document;
        EXPECT_NEAR((o.y() - cornerPx) / p.s.scaleY(), c.below, 1e-6) << c.document;
    }
}

// Each offset step moves the origin 10 logical units. Which axis moves depends on the document:
// YohakuLeft moves JikouSho right but KaiKyoku down, and YohakuTop 2 moves KaiKyoku 20 to the
// right. A4 envelopes ignore FutoLeft and FutoTop. FutoJard ignores the Yohaku steps: FutoLeft 1 →
// x +10, FutoTop 2 → y +20.
TEST(PageSetup, OffsetStepsMoveTheAxisTheirRoutineNames) {
    struct Case {
        int document;
        int yohakuLeft, yohakuTop, futoLeft, futoTop;
        double dx, dy;  // logical units the origin moves
    };
    const Case cases[] = {
        {doc::JikouSho, 1, 0, 0, 0, 10, 0},  // documents 8-20: LEFT moves right
        {doc::KaiKyoku, 1, 0, 0, 0, 0, 10},  // the others: LEFT moves down
        {doc::KaiKyoku, 0, 2, 0, 0, 20, 0},    {doc::Rakusei, 0, -3, 0, 0, 0, -30},
        {doc::FutoSotu_A4, 0, 1, 5, 5, 10, 0},  // A4 envelopes follow the documents
        {doc::FutoJard, 3, 3, 1, 2, 10, 20},    // long envelopes use their own steps
    };
    for (const Case& c : cases) {
        // Both pages set up the same document, and only the moved one has steps, so the difference
        // cancels the document's own origin.
        Page base, moved;
        moved.st.settings.YohakuLeft = c.yohakuLeft;
        moved.st.settings.YohakuTop = c.yohakuTop;
        moved.st.settings.FutoLeft = c.futoLeft;
        moved.st.settings.FutoTop = c.futoTop;
        base.begin(c.document);
        moved.begin(c.document);
        // Logical units between the printable corner and the origin.
        const double corner = kMargin * 1200.0 / 1440.0;
        const auto fromCorner = [corner](const RecordingSurface& s) {
            const QPointF o = s.toDevice(0, 0);
            return QPointF((o.x() - corner) / s.scaleX(), (o.y() - corner) / s.scaleY());
        };
        const QPointF a = fromCorner(base.s), b = fromCorner(moved.s);
        EXPECT_NEAR(b.x() - a.x(), c.dx, 1e-6) << c.document;
        EXPECT_NEAR(b.y() - a.y(), c.dy, 1e-6) << c.document;
    }
}

// KaiKyoku sets 11-point ＭＳ 明朝. Its column is the width of "M" and its row is 1.1 heights, both
// rounded half to even to whole units.
TEST(PageSetup, GridUnitsAreWholeAndFollowTheFactors) {
    Page p;
    const Grid g = p.begin(doc::KaiKyoku);
    EXPECT_EQ(p.s.state_.fontSize, 11);
    EXPECT_EQ(p.s.state_.font, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(g.col, num::roundHalfEven(p.s.textWidth("M"), 0));
    EXPECT_EQ(g.row, num::roundHalfEven(p.s.textHeight("M") * 1.1, 0));
    // About an eleven-point letter: half an em wide in a Japanese face.
    EXPECT_GT(g.col, 80);
    EXPECT_LT(g.col, 150);

    Page q;
    // SpuriousNintei uses its own factors, 0.952 and 0.495, on the same measures.
    const Grid h = q.begin(doc::SpuriousNintei);
    EXPECT_EQ(h.col, num::roundHalfEven(q.s.textWidth("M") * 0.952, 0));
    EXPECT_EQ(h.row, num::roundHalfEven(q.s.textHeight("M") * 0.495, 0));
}

// One page is set up three times; each set-up resets the colour, so the form colour stays only for
// KaiKyoku.
TEST(PageSetup, LabelColourIsTheFormColourOrBlack) {
    Page p;
    p.st.settings.frmColor = 0x123456;
    p.begin(doc::KaiKyoku);
    EXPECT_EQ(p.s.state_.foreColor, 0x123456);
    p.begin(doc::FuzokuSouchi);
    EXPECT_EQ(p.s.state_.foreColor, kBlack);
    p.begin(doc::FutoSotu);
    EXPECT_EQ(p.s.state_.foreColor, kBlack);
}

// The divisor 1 leaves the width unchanged. With 3 the width is divided and rounded to the
// nearest: 5/3 → 2, 8/3 → 3.
TEST(PageSetup, PenWidthsDivideAndRound) {
    const int n[] = {2, 3, 5, 6, 7, 8};
    const int preview[] = {1, 1, 2, 2, 2, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pen(n[i], 1), n[i]);
        EXPECT_EQ(pen(n[i], 3), preview[i]) << n[i];
    }
}

namespace {
struct StampCase {
    DateStampKind kind;
    QDate date;
    QString label, year, month, day;
    double yearCol, monthCol, dayCol;
};
}  // namespace

// A Wide stamp has six-space blanks and a Narrow one four. The label is in the form colour and
// each number is padded to six characters in the input colour. The numbers sit at columns offset
// from 30 (4, 12, 20 wide; 2, 8, 14 narrow) on row 5. 2019-04-30 is 平成 31 and 2030 is 令和 12.
TEST(DateStamp, PrintsTheApplicationDateIntoTheBlanks) {
    const StampCase cases[] = {
        {DateStampKind::Wide, QDate(2022, 5, 17), "令和      年      月      日", "   4  ",
         "   5  ", "  17  ", 4, 12, 20},
        {DateStampKind::Narrow, QDate(2030, 12, 1), "令和    年    月    日", "  12  ", "  12  ",
         "   1  ", 2, 8, 14},
        {DateStampKind::Wide, QDate(2019, 4, 30), "平成      年      月      日", "  31  ",
         "   4  ", "  30  ", 4, 12, 20},
    };
    for (const StampCase& c : cases) {
        Page p;
        p.st.settings.frmColor = 0x0000AA;
        p.st.settings.MojiColor = 0x00BB00;
        p.st.record.ShinseiDayPrint = 1;
        p.st.ApplicationDate = c.date;
        PageWriter w(p.s, p.st, catalog()[doc::KaiKyoku].setup, 1);
        const Grid& g = w.grid();
        w.dateStamp(c.kind, 30, 5);
        const auto t = p.s.texts();
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0]->text, c.label);
        EXPECT_EQ(t[0]->color, 0x0000AA);
        const QString nums[3] = {c.year, c.month, c.day};
        const double cols[3] = {c.yearCol, c.monthCol, c.dayCol};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t[i + 1]->text, nums[i]);
            EXPECT_EQ(t[i + 1]->color, 0x00BB00);
            EXPECT_DOUBLE_EQ(t[i + 1]->x1, g.x(30 + cols[i]));
            EXPECT_DOUBLE_EQ(t[i + 1]->y1, g.y(5));
        }
        // After the numbers the surface is back in the form colour.
        EXPECT_EQ(p.s.state_.foreColor, 0x0000AA);
    }
}

// Without ShinseiDayPrint only the blank label prints. The last argument, 7, puts it on row 7
// instead of row 5.
TEST(DateStamp, BlankLineWithoutTheDayPrintFlag) {
    Page p;
    p.st.ApplicationDate = QDate(2022, 5, 17);
    PageWriter w(p.s, p.st, catalog()[doc::KaiKyoku].setup, 1);
    const Grid& g = w.grid();
    w.dateStamp(DateStampKind::Narrow, 3, 5, {}, 7);
    const auto t = p.s.texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->text, QStringLiteral("令和    年    月    日"));
    EXPECT_DOUBLE_EQ(t[0]->y1, g.y(7));
    EXPECT_DOUBLE_EQ(t[0]->x1, g.x(3));
}

// Full-width characters count about two each; the check allows one either way.
TEST(HalfWidthCount, CountsHalfWidthLetters) {
    EXPECT_EQ(HalfWidthCount(""), 0);
    EXPECT_EQ(HalfWidthCount("H"), 1);
    EXPECT_EQ(HalfWidthCount("ABCDEFGHIJ"), 10);
    EXPECT_NEAR(HalfWidthCount(QStringLiteral("無線局")), 6, 1);
    EXPECT_NEAR(HalfWidthCount(QStringLiteral("ＴＳ５９０ＶＧ")), 14, 1);
}

// Printing with true keeps the line and moves currentX by the text's width. Printing without it
// ends the line and moves currentY down one text height. The second text starts where the first
// ended, in the colour current when it was printed.
TEST(PageSurface, PrintContinuesOrEndsTheLine) {
    Page p;
    const Grid g = p.begin(doc::JikouSho);
    p.s.state_.currentX = g.x(10);
    p.s.state_.currentY = g.y(2);
    p.s.print("ab", true);
    EXPECT_DOUBLE_EQ(p.s.state_.currentX, g.x(10) + p.s.textWidth("ab"));
    p.s.state_.foreColor = kGrey;
    p.s.print("cd");
    EXPECT_DOUBLE_EQ(p.s.state_.currentY, g.y(2) + p.s.textHeight("cd"));
    const auto t = p.s.texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[1]->x1, g.x(10) + p.s.textWidth("ab"));
    EXPECT_EQ(t[1]->color, kGrey);
}

// A value whose run has already passed its field's end still prints, at
// the narrowest stretch, rather than at full width over what follows.
TEST(PageSurface, AFieldWithNoRoomLeftTakesTheNarrowestStretch) {
    // The run is already at column 20, past the field's end at 18, so no width is left for the
    // value.
    Page p;
    const Grid g = p.begin(doc::KaiKyoku);
    p.s.state_.currentX = g.x(20);
    p.s.printWithin(QStringLiteral("ＪＡ１ＹＫＺ"), g.x(18));
    ASSERT_EQ(p.s.texts().size(), 1u);
    EXPECT_EQ(p.s.texts()[0]->stretch, PageSurface::kMinStretch);
}

// Twice the logical units per page measure the same letter twice as wide, so its size on paper
// stays the same.
TEST(PageSurface, FontSizeIsPhysicalWhateverTheMapping) {
    test::OpenRecordingSurface a(QSizeF(kA4W, kA4H)), b(QSizeF(kA4W, kA4H));
    a.scale(0, 0, kA4W, kA4H);
    b.scale(0, 0, kA4W * 2, kA4H * 2);  // twice as many logical units per page
    a.state_.fontSize = b.state_.fontSize = 12;
    EXPECT_NEAR(b.textWidth("M") / a.textWidth("M"), 2.0, 1e-6);
    // 12 pt = 240 twips high for the em box of a Japanese face.
    EXPECT_NEAR(a.textWidth(QStringLiteral("あ")), 240, 12);
}
