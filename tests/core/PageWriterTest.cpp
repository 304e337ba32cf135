// The page writer's own promises: every page starts plain whatever the
// last document left on the surface, and the shapes that need another pen
// or style give the previous one back.
#include "OpenSurface.h"

#include "documents/Catalog.h"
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
