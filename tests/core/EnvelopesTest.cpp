// Envelopes (documents 43 to 48): addressee, category, sender box and the
// registered-mail mark, in the grid units of each envelope.
#include "SheetRecording.h"

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/PrintValues.h"

#include <gtest/gtest.h>

using namespace harunire;
using namespace harunire::test;

namespace {

// Describes one envelope: a name for failure messages, its document number, its paper, the grid
// cell where its category appears, and which print value (reply or dispatch) supplies that
// category.
struct Envelope {
    const char* name;
    int number;
    PageKind paper;
    double categoryCol, categoryRow;
    bool reply;  // takes the reply category, else the dispatch category
};

const Envelope kFutoSotuA4{"FutoSotu_A4", doc::FutoSotu_A4, PageKind::A4Landscape, 3, 18, false};
const Envelope kFutoHenshinA4{
    "FutoHenshinA4", doc::FutoHenshinA4, PageKind::A4Landscape, 3, 11, true};
const Envelope kFutoSotu{"FutoSotu", doc::FutoSotu, PageKind::LongEnvelope3, 32, 11, false};
const Envelope kFutoJard{"FutoJard", doc::FutoJard, PageKind::LongEnvelope3, 32, 10, false};
const Envelope kFutoTss{"FutoTss", doc::FutoTss, PageKind::LongEnvelope3, 32, 10, false};
const Envelope kFutoHenshin{"FutoHenshin", doc::FutoHenshin, PageKind::LongEnvelope3, 2, 11.5,
                            true};
const Envelope kAll[] = {kFutoSotuA4, kFutoHenshinA4, kFutoSotu, kFutoJard, kFutoTss, kFutoHenshin};

// On bureau envelopes with highPower set, this line is expected at row 9.
const QString kHighPower = QStringLiteral("アマチュア局　ハイパワー担当　御中");

// Unlike the gtest fixtures, a page is built inside each loop for a single envelope. It fills all
// three destinations and the applicant, so every test can check that an envelope picks only its
// own addressee.
struct EnvelopePage : SheetRecording {
    explicit EnvelopePage(const Envelope& e) : SheetRecording(paperTwipsOf(e.paper)), env(e) {
        Destinations& d = st.dest;
        d.AreaZip = "〒102-8795";
        d.AreaAdd = "東京都千代田区九段南1-2-1";
        d.AreaAdd2 = "九段第3合同庁舎";
        d.AreaName = "関東総合通信局";
        d.AreaName2 = "無線通信部　陸上第三課";
        d.NinTeiZip = "〒112-0011";
        d.NinTeiAdd = "東京都文京区千石4-22-6";
        d.NinTeiAdd2 = "TSS2";
        d.NinTeiName = "TSS株式会社";
        d.NinTeiName2 = "保証事業部";
        d.JARDZip = "〒170-8088";
        d.JARDAdd = "東京都豊島区巣鴨3-36-6";
        d.JARDAdd2 = "共同計画ビル7階";
        d.JARDName = "一般財団法人日本アマチュア無線振興協会";
        d.JARDName2 = "保証事業センター";
        StationRecord& r = st.record;
        r.ShinseiZip = "184-0004";
        r.ShinseiAdress = "東京都小金井市本町一丁目2番3号";
        r.ShinseiAdress2 = "ハルニレハイツ101";
        r.ShinseiName = "山田　太郎";
    }
    // The category reaches the envelope as the print dialog's text its
    // catalog row names; the other text must never show.
    void draw(const QString& category = {}, int divisor = 1) {
        (env.reply ? pv.replyCategory : pv.dispatchCategory) = category;
        (env.reply ? pv.dispatchCategory : pv.replyCategory) = QStringLiteral("もう一方の区分");
        SheetRecording::draw(env.number, divisor);
    }
    // Checks a black text of the given size at (col, row).
    void expectText(double col, double row, const QString& text, double size) const {
        const DrawOp* op = textAt(col, row);
        // Because this is a helper, ASSERT_TRUE only leaves the helper. The test carries on with
        // its next check.
        ASSERT_TRUE(op) << env.name << " nothing at " << col << "," << row;
        EXPECT_EQ(op->text, text) << env.name;
        EXPECT_EQ(op->size, size) << env.name << " " << text.toStdString();
        EXPECT_EQ(op->color, kBlack) << env.name << " " << text.toStdString();
    }
    std::vector<const DrawOp*> redOps() const {
        std::vector<const DrawOp*> out;
        for (const DrawOp& op : s.ops())
            if (op.color == kRed) out.push_back(&op);
        return out;
    }
    // Held by reference. Every caller passes a namespace constant, or a loop element that lives
    // longer than the page.
    const Envelope& env;
};

}  // namespace

TEST(Envelopes, BureauAddresseeWithAndWithoutTheHighPowerDesk) {
    // Without highPower, "御中" is added to the second name line and row 9 stays empty. With
    // highPower, the desk line at row 9 takes the "御中", which must then appear exactly once. The
    // second address line starts at column 5.
    for (const Envelope& e : {kFutoSotu, kFutoSotuA4}) {
        EnvelopePage p(e);
        p.draw();
        p.expectText(0, 0, "〒102-8795", 14);
        p.expectText(0, 1.5, "東京都千代田区九段南1-2-1", 14);
        p.expectText(5, 3, "九段第3合同庁舎", 14);
        p.expectText(0, 5, "関東総合通信局", 20);
        p.expectText(3, 7, "無線通信部　陸上第三課　御中", 20);
        EXPECT_FALSE(p.textAt(3, 9)) << e.name;

        p.pv.highPower = 1;
        p.draw();
        p.expectText(3, 7, "無線通信部　陸上第三課", 20);
        p.expectText(3, 9, kHighPower, 20);
        EXPECT_EQ(p.s.textsContaining("御中").size(), 1u) << e.name;
    }
}

TEST(Envelopes, CertificationBodiesPrintTheirLinesUnchanged) {
    struct Case {
        const Envelope& env;
        const char *zip, *add, *add2, *name, *name2;
    };
    const Case cases[] = {
        {kFutoTss, "〒112-0011", "東京都文京区千石4-22-6", "TSS2", "TSS株式会社", "保証事業部"},
        {kFutoJard, "〒170-8088", "東京都豊島区巣鴨3-36-6", "共同計画ビル7階",
         "一般財団法人日本アマチュア無線振興協会", "保証事業センター"},
    };
    // highPower is set on purpose. These envelopes must ignore it and print their five lines as
    // stored at column 0, with no "御中" and no bureau text.
    for (const Case& c : cases) {
        EnvelopePage p(c.env);
        p.pv.highPower = 1;  // a bureau matter only
        p.draw();
        p.expectText(0, 0, c.zip, 14);
        p.expectText(0, 1.5, c.add, 14);
        p.expectText(0, 3, c.add2, 14);
        p.expectText(0, 5, c.name, 20);
        p.expectText(3, 7, c.name2, 20);
        EXPECT_TRUE(p.s.textsContaining("御中").empty()) << c.env.name;
        EXPECT_TRUE(p.s.textsContaining("関東").empty()) << c.env.name;
    }
}

TEST(Envelopes, CategoryInRedOrNothingWhenEmpty) {
    const QString category = QStringLiteral("アマチュア局 開局申請書在中");
    for (const Envelope& e : kAll) {
        EnvelopePage p(e);
        p.draw(category);
        const DrawOp* op = p.textAt(e.categoryCol, e.categoryRow);
        ASSERT_TRUE(op) << e.name;
        EXPECT_EQ(op->text, category) << e.name;
        EXPECT_EQ(op->color, kRed) << e.name;
        EXPECT_EQ(op->size, 16) << e.name;
        // With the category set, exactly one extra text is drawn. An empty category must drop that
        // text and leave nothing red.
        const int withCategory = p.textCount();

        p.draw();
        EXPECT_TRUE(p.redOps().empty()) << e.name;
        EXPECT_EQ(p.textCount(), withCategory - 1) << e.name;
    }
}

TEST(Envelopes, EachEnvelopeTakesItsOwnSetUp) {
    for (const Envelope& e : kAll) {
        EnvelopePage p(e);
        // Four different margin values make it likely that any mix-up of setups moves the page
        // origin.
        p.st.settings.YohakuLeft = 1;
        p.st.settings.YohakuTop = 2;
        p.st.settings.FutoLeft = 3;
        p.st.settings.FutoTop = 4;
        p.draw();
        RecordingSurface own(p.paper);
        // A fresh surface with the catalog row's own setup applied at divisor 1 gives the origin
        // this envelope should have.
        PageWriter setUp(own, p.st, catalog()[e.number].setup, 1);
        EXPECT_EQ(p.s.toDevice(0, 0), own.toDevice(0, 0)) << e.name;
    }
}

TEST(Envelopes, EverythingBlackButCategoryAndRegisteredMark) {
    // The fixture's input and form colours must not reach an envelope.
    for (const Envelope& e : kAll) {
        EnvelopePage p(e);
        p.pv.registeredMail = 1;
        p.draw(QStringLiteral("在中"));
        for (const DrawOp& op : p.s.ops()) {
            // Red is allowed only for the category, the registered mark, and lines (the mark's
            // box). Everything else must be black.
            if (op.color == kRed)
                EXPECT_TRUE(op.text == "在中" || op.text == "簡易書留" || op.kind == DrawOp::Line)
                    << e.name;
            else
                EXPECT_EQ(op.color, kBlack) << e.name << " " << op.text.toStdString();
        }
    }
}

TEST(Envelopes, SenderBoxWithOneAndTwoAddressLines) {
    struct Place {
        double col, row;
    };
    struct Places {
        struct {
            double left, top, right, bottom;
        } box;
        struct {
            double left, right, row1, row2;  // the two dotted rules
        } rules;
        Place zip, line1, line2;
        double oneLineRow;  // the first line's row when there is no second
        Place name;
    };
    // Grid places for each envelope of the sender box, its two dotted rules and its four texts.
    // The box's top-left corner is matched first, and its far corner is then checked.
    const Places sotu = {.box = {30, 13, 65, 18.5},
                         .rules = {31, 64, 16.5, 18},
                         .zip = {32, 13.5},
                         .line1 = {32, 14.5},
                         .line2 = {36, 15.5},
                         .oneLineRow = 15,
                         .name = {32, 16.75}};
    // The two certification bodies' envelopes put it one row higher.
    const Places body = {.box = {30, 12, 65, 17.5},
                         .rules = {31, 64, 15.5, 17},
                         .zip = {32, 12.5},
                         .line1 = {32, 13.5},
                         .line2 = {36, 14.5},
                         .oneLineRow = 14,
                         .name = {32, 15.75}};
    const Places sotuA4 = {.box = {2, 22, 38, 27.5},
                           .rules = {4, 37, 23.25, 25.5},
                           .zip = {5, 22.5},
                           .line1 = {5, 23.5},
                           .line2 = {9, 24.5},
                           .oneLineRow = 24,
                           .name = {10, 25.75}};
    const std::pair<const Envelope&, const Places&> cases[] = {
        {kFutoSotu, sotu}, {kFutoTss, body}, {kFutoJard, body}, {kFutoSotuA4, sotuA4}};
    // Drawn at divisor 3, so the box's width of 6 becomes 2 and the rules stay at width 1 with
    // dotted style 2. The zip is stored as "184-0004" and must print as "〒 184-0004".
    for (const auto& [env, c] : cases) {
        EnvelopePage p(env);
        p.draw({}, 3);
        const DrawOp* box = p.rectAt(c.box.left, c.box.top, LineShape::Box);
        ASSERT_TRUE(box) << env.name;
        EXPECT_TRUE(p.at(box->x2, c.box.right, p.g.col) && p.at(box->y2, c.box.bottom, p.g.row))
            << env.name;
        EXPECT_EQ(box->width, 2) << env.name;  // 6 / 3
        EXPECT_EQ(box->color, kBlack);
        for (double row : {c.rules.row1, c.rules.row2}) {
            const DrawOp* rule = p.hruleAt(c.rules.left, c.rules.right, row);
            ASSERT_TRUE(rule) << env.name << " rule " << row;
            EXPECT_EQ(rule->width, 1);
            EXPECT_EQ(rule->style, 2);
        }
        p.expectText(c.zip.col, c.zip.row, "〒 184-0004", 10);
        p.expectText(c.line1.col, c.line1.row, "東京都小金井市本町一丁目2番3号", 10);
        p.expectText(c.line2.col, c.line2.row, "ハルニレハイツ101", 10);
        p.expectText(c.name.col, c.name.row, "山田　太郎", 14);
        EXPECT_FALSE(p.textAt(c.line1.col, c.oneLineRow)) << env.name;

        // Without a second line the first stands between the two rows.
        p.st.record.ShinseiAdress2.clear();
        // This second draw uses divisor 1. The checks are in grid units, so the places do not
        // change.
        p.draw();
        p.expectText(c.line1.col, c.oneLineRow, "東京都小金井市本町一丁目2番3号", 10);
        EXPECT_FALSE(p.textAt(c.line1.col, c.line1.row)) << env.name;
        EXPECT_FALSE(p.textAt(c.line2.col, c.line2.row)) << env.name;
    }
}

TEST(Envelopes, ReturnEnvelopeAddressedToTheApplicant) {
    struct Case {
        const Envelope& env;
        double address2Col, nameCol, nameRow;
        const char* named;
    };
    // The A4 return envelope joins name and "様" with two half-width spaces, while the long
    // envelope uses one full-width space. The second address line and the name also sit at
    // different columns.
    const Case cases[] = {
        {kFutoHenshin, 4, 4, 6.5, "山田　太郎　様"},
        {kFutoHenshinA4, 5, 0, 5, "山田　太郎  様"},
    };
    for (const Case& c : cases) {
        EnvelopePage p(c.env);
        p.draw();
        p.expectText(0, 0, "〒 184-0004", 14);
        p.expectText(0, 1.5, "東京都小金井市本町一丁目2番3号", 14);
        p.expectText(c.address2Col, 3, "ハルニレハイツ101", 14);
        p.expectText(c.nameCol, c.nameRow, c.named, 20);
        EXPECT_EQ(p.count(LineShape::Box), 0) << c.env.name;  // no sender box

        // With the name and zip cleared, neither the "様" line nor the "〒" line is drawn, so only
        // the two address lines remain.
        p.st.record.ShinseiName.clear();
        p.st.record.ShinseiZip.clear();
        p.draw();
        EXPECT_TRUE(p.s.textsContaining("様").empty()) << c.env.name;
        EXPECT_TRUE(p.s.textsContaining("〒").empty()) << c.env.name;
        EXPECT_EQ(p.textCount(), 2) << c.env.name;  // the two address lines
    }
}

TEST(Envelopes, RegisteredMarkOnlyOnTheDispatchEnvelopes) {
    struct Case {
        const Envelope& env;
        // A negative top marks a return envelope, which must never show the mark.
        double top;  // row of the box's top; absent on return envelopes
    };
    const Case cases[] = {{kFutoSotu, 13.6},   {kFutoTss, 12.6},   {kFutoJard, 12.6},
                          {kFutoSotuA4, 12.6}, {kFutoHenshin, -1}, {kFutoHenshinA4, -1}};
    for (const Case& c : cases) {
        EnvelopePage p(c.env);
        p.draw();
        // Without registeredMail, even a dispatch envelope draws nothing red.
        EXPECT_TRUE(p.redOps().empty()) << c.env.name;  // flag not set

        p.pv.registeredMail = 1;
        p.draw({}, 3);
        if (c.top < 0) {
            EXPECT_TRUE(p.redOps().empty()) << c.env.name;
            EXPECT_TRUE(p.s.textsContaining("簡易書留").empty()) << c.env.name;
            continue;
        }
        // At divisor 3 the red box starts at column 0.2 on its top row and reaches column 14.9 two
        // rows lower. "簡易書留" is drawn in red at size 18, at column 2 and 0.4 rows below the top.
        // For example, with a top of 13.6 the box ends at row 15.6 and the text sits at row 14.0.
        const DrawOp* box = p.rectAt(0.2, c.top, LineShape::Box);
        ASSERT_TRUE(box) << c.env.name;
        EXPECT_EQ(box->color, kRed);
        EXPECT_EQ(box->width, 2);
        EXPECT_TRUE(p.at(box->x2, 14.9, p.g.col) && p.at(box->y2, c.top + 2, p.g.row))
            << c.env.name;
        const DrawOp* mark = p.textAt(2, c.top + 0.4);
        ASSERT_TRUE(mark) << c.env.name;
        EXPECT_EQ(mark->text, "簡易書留");
        EXPECT_EQ(mark->color, kRed);
        EXPECT_EQ(mark->size, 18);
    }
}
