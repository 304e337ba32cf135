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
