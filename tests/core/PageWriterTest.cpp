// The page writer's own promises: every page starts plain whatever the
// last document left on the surface, and the shapes that need another pen
// or style give the previous one back.
#include "OpenSurface.h"

#include "documents/Catalog.h"
#include "print/LineBreak.h"
#include "print/PageWriter.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>
#include <functional>

using namespace harunire;

namespace {
const PageSetup& kaiKyoku() { return catalog()[doc::KaiKyoku].setup; }
}  // namespace

TEST(PageWriter, EveryPageStartsPlainWhateverTheLastDocumentLeft) {
    AppState st;
    test::OpenRecordingSurface s(paperTwipsOf(PageKind::A4Portrait));
    // A document that stopped half-way through bold, underlined and struck
    // wording, with a wide dotted pen and another size.
    auto& left = s.state_;
    left.bold = left.underline = left.strikethrough = true;
    left.drawWidth = 5;
    left.drawStyle = 2;
    left.fontSize = 30;
    PageWriter w(s, st, kaiKyoku(), 1);
    w.label(1, 1, QStringLiteral("無線局"));
    w.rule(1, 2, 10, 2);
    const DrawOp& text = s.ops().at(0);
    EXPECT_FALSE(text.bold || text.underline || text.strike);
    EXPECT_EQ(text.size, kaiKyoku().baseSize);
    const DrawOp& rule = s.ops().at(1);
    EXPECT_EQ(rule.width, 1);
    EXPECT_EQ(rule.style, 0);
}

TEST(PageWriter, ShapesGiveThePenAndStyleBack) {
    const std::pair<const char*, std::function<void(PageWriter&)>> shapes[] = {
        {"dotted", [](PageWriter& w) { w.dotted(1, 1, 9, 1); }},
        {"dottedBox", [](PageWriter& w) { w.dottedBox(1, 1, 9, 3); }},
        {"dottedAtPen", [](PageWriter& w) { w.dottedAtPen(1, 1, 9, 1); }},
        {"strike", [](PageWriter& w) { w.strike(1, 1.2, 1, 9); }},
        {"checkMark", [](PageWriter& w) { w.checkMark(1, 1, 1); }},
        {"dashed", [](PageWriter& w) { w.dashed(1, 1, 9, 1); }},
    };
    for (const auto& [name, shape] : shapes) {
        AppState st;
        test::OpenRecordingSurface s(paperTwipsOf(PageKind::A4Portrait));
        PageWriter w(s, st, kaiKyoku(), 3);
        w.pen(4);
        shape(w);
        w.rule(1, 5, 9, 5);
        const DrawOp& after = s.ops().back();
        EXPECT_EQ(after.width, 4) << name;
        EXPECT_EQ(after.style, 0) << name;
    }
}

// The drawing shapes of the charts: each lands where the grid says, in its
// ink, with the pen set before it; only the dashed rule changes the style,
// and gives it back.
TEST(PageWriter, ChartShapesLandOnTheGridInTheirInk) {
    AppState st;
    st.settings.MojiColor = 0x00AA00;
    st.settings.frmColor = 0x8000FF;
    test::OpenRecordingSurface s(paperTwipsOf(PageKind::A4Portrait));
    PageWriter w(s, st, kaiKyoku(), 3);
    const Grid g = w.grid();
    w.pen(4);
    w.dashed(1, 2, 9, 2, Ink::Input);
    w.polyline({{1, 3}, {2.5, 4}, {4, 3.5}}, Ink::Input);
    w.fill(1, 5, 2, 6, Ink::Grey);
    w.circle(3, 7, 40, Ink::Input);
    w.rule(1, 8, 9, 8);
    const auto& ops = s.ops();
    ASSERT_EQ(ops.size(), 5u);

    const DrawOp& dashed = ops[0];
    EXPECT_EQ(dashed.kind, DrawOp::Line);
    EXPECT_EQ(dashed.style, 1);
    EXPECT_EQ(dashed.width, 4);
    EXPECT_EQ(dashed.color, 0x00AA00);
    EXPECT_DOUBLE_EQ(dashed.x1, g.x(1));
    EXPECT_DOUBLE_EQ(dashed.y2, g.y(2));

    const DrawOp& curve = ops[1];
    EXPECT_EQ(curve.kind, DrawOp::Polyline);
    EXPECT_EQ(curve.style, 0);
    EXPECT_EQ(curve.width, 4);
    EXPECT_EQ(curve.color, 0x00AA00);
    ASSERT_EQ(curve.points.size(), 3u);
    EXPECT_DOUBLE_EQ(curve.points[1].x(), g.x(2.5));
    EXPECT_DOUBLE_EQ(curve.points[1].y(), g.y(4));
    EXPECT_DOUBLE_EQ(curve.x2, g.x(4));
    EXPECT_DOUBLE_EQ(curve.y2, g.y(3.5));

    EXPECT_EQ(ops[2].shape, LineShape::Filled);
    EXPECT_EQ(ops[2].color, kGrey);
    EXPECT_DOUBLE_EQ(ops[2].y2, g.y(6));
    EXPECT_EQ(ops[3].kind, DrawOp::Circle);
    EXPECT_EQ(ops[3].color, 0x00AA00);
    EXPECT_DOUBLE_EQ(ops[3].x2, 40);
    EXPECT_EQ(ops[4].style, 0);  // the style came back
    EXPECT_EQ(ops[4].color, 0x8000FF);
}

// Where a value too long for one line breaks: (text, widest line in
// half-width letters) → the two lines. A half-width letter counts 1, any
// other character 2, as the forms print them.
TEST(LineBreak, BreaksAtBlanksThenMarksAndNeverInsideAModelNumberWhenAnotherFits) {
    const auto halfWidths = [](const QString& t) {
        double n = 0;
        for (QChar c : t) n += c.unicode() < 0x80 ? 1 : 2;
        return n;
    };
    const struct {
        const char* why;
        const char* text;
        double widest;
        const char* first;
        const char* second;
    } cases[] = {
        {"the most even of the blanks", "YAESU FT-991A HF/VHF/UHF オールモード機", 26,
         "YAESU FT-991A HF/VHF/UHF", "オールモード機"},
        {"after the bracket, not at the blank inside it",
         "IC-7300M（HF/50MHz 100W）＋自作トランスバーター", 30, "IC-7300M（HF/50MHz 100W）",
         "＋自作トランスバーター"},
        {"a blank inside brackets when no mark fits", "IC-9700（144/430/1200MHz オールモード）", 24,
         "IC-9700（144/430/1200MHz", "オールモード）"},
        {"after a comma", "リニアアンプ、アンテナチューナー", 20, "リニアアンプ、",
         "アンテナチューナー"},
        {"the ideographic blank of a reading", "ヤマグチ　ケンイチロウ", 14, "ヤマグチ",
         "ケンイチロウ"},
        {"beside a model number, not inside it", "無線機IC-9700M", 8, "無線機", "IC-9700M"},
        {"no line starts with a small kana or a long mark", "アンテナチューナー1台", 13, "アンテナ",
         "チューナー1台"},
        {"inside the model number when nothing else fits", "FT-991AM", 5, "FT-9", "91AM"},
        {"nothing fits: the most even break, wherever it is",
         "自作リニアアンプ（2SC2290×4 プッシュプル）", 8, "自作リニアアンプ（2SC",
         "2290×4 プッシュプル）"},
    };
    for (const auto& c : cases) {
        const TwoLines lines = breakInTwo(QString::fromUtf8(c.text), halfWidths, c.widest);
        EXPECT_EQ(lines.first, QString::fromUtf8(c.first)) << c.why;
        EXPECT_EQ(lines.second, QString::fromUtf8(c.second)) << c.why;
    }
    EXPECT_EQ(breakInTwo(QStringLiteral("局"), halfWidths, 1).second, QString())
        << "one character has nowhere to break";
}

// A transmitter's name in its row of the JARD request: short, on its line
// at the field's size; too long for one line even condensed, in two lines
// inside the row's rules and left of the column's rule; too long for two,
// at the narrowest stretch and past the rule, where the check finds it.
TEST(PageWriter, AValueTooLongForOneLineTakesTwoInsideItsRow) {
    AppState st;
    test::OpenRecordingSurface s(paperTwipsOf(PageKind::A4Landscape));
    PageWriter w(s, st, catalog()[doc::KaikyokuNintei].setup, 1);
    const Grid g = w.grid();
    const FieldBox name{18, 37, 10, 7, 2};
    const RowBand row{31.75, 34.75};
    const auto draw = [&](const char* value) {
        s.clearOps();
        w.value(name, 32.25, row, QString::fromUtf8(value));
        return s.texts();
    };

    auto texts = draw("IC-7300M");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0]->y1, g.y(32.25));
    EXPECT_EQ(texts[0]->size, 10);
    EXPECT_EQ(texts[0]->stretch, 100);

    texts = draw("IC-7300M（HF/50MHz 100W）＋自作トランスバーター");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, QStringLiteral("IC-7300M（HF/50MHz 100W）"));
    EXPECT_EQ(texts[1]->text, QStringLiteral("＋自作トランスバーター"));
    w.size(texts[0]->size);
    const double line = w.textHeight();
    EXPECT_LT(texts[0]->size, 10);
    EXPECT_GT(texts[0]->size, 6) << "as large as the row allows";
    EXPECT_GT(texts[0]->y1, g.y(row.top));
    EXPECT_GT(texts[1]->y1, texts[0]->y1 + line) << "the lines do not overlap";
    EXPECT_LT(texts[1]->y1 + line, g.y(row.bottom));
    for (const DrawOp* t : texts) {
        EXPECT_EQ(t->size, texts[0]->size);
        EXPECT_DOUBLE_EQ(t->x1, g.x(18));
        EXPECT_DOUBLE_EQ(t->fieldEnd, g.x(37));
        EXPECT_LE(t->right(), g.x(37));
        EXPECT_GE(t->stretch, PageSurface::kMinStretch);
        EXPECT_EQ(t->role, TextRole::Value);
        EXPECT_EQ(t->field, 7);
        EXPECT_EQ(t->item, 2);
    }
    EXPECT_FALSE(texts[0]->secondLine);
    EXPECT_TRUE(texts[1]->secondLine);

    texts = draw(
        "八重洲無線FT-DX101MP（HF/50MHz 200W）＋自作リニアアンプ（2SC2290×4 "
        "プッシュプル 1kW）＋オートアンテナチューナー＋同軸切替器＋安定化電源（30A）");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::min(texts[0]->stretch, texts[1]->stretch), PageSurface::kMinStretch);
    EXPECT_GT(std::max(texts[0]->right(), texts[1]->right()), g.x(37));
}
