// Two stations: one with the longest values a real application carries
// (rural address, club name, names, remarks, five-digit bands, negative
// losses), and one of realistic long values (common device names, a
// two-line rural address with a building, a long club name and e-mail
// address, twelve transmitters, attached devices, diagrams, protection and
// EME data). On every document every text stays on the printable area, and
// every value has a field of the printed-fields table and ends before that
// field's end.
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace harunire;

namespace {

// The vertical rules of a page: plain vertical lines and the sides of boxes
// (not the grey grid of a chart, which its labels may lie on).
struct VerticalRule {
    double x, top, bottom;
};
std::vector<VerticalRule> verticalRules(const RecordingSurface& s) {
    std::vector<VerticalRule> out;
    for (const DrawOp& op : s.ops()) {
        if (op.kind != DrawOp::Line || op.color == kGrey) continue;
        const double top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
        if (op.shape == LineShape::Box) {
            out.push_back({op.x1, top, bottom});
            out.push_back({op.x2, top, bottom});
        } else if (op.shape == LineShape::Plain && std::abs(op.x1 - op.x2) < 1) {
            out.push_back({op.x1, top, bottom});
        }
    }
    return out;
}

// The rule a text crosses: one that passes through its line of characters
// (the middle of the character cell, size in points as twips) between its
// first and last character.
const VerticalRule* crossedRule(const DrawOp& text, const std::vector<VerticalRule>& rules) {
    constexpr double kHair = 20;  // a point: a character's side bearing, not an overlap
    const double cell = text.size * 20;
    for (const VerticalRule& r : rules)
        if (r.top < text.y1 + 0.8 * cell && r.bottom > text.y1 + 0.2 * cell &&
            r.x > text.x1 + kHair && r.x < text.right() - kHair)
            return &r;
    return nullptr;
}

void readStation(AppState& st, const char* file) {
    st.DataClear();
    ASSERT_TRUE(st.DataRead(QDir(qEnvironmentVariable("HARUNIRE_TESTDATA")).filePath(file)));
    st.ApplicationDate = QDate(2025, 4, 1);
}

struct StressStation : ::testing::Test {
    AppState st;
    void SetUp() override { readStation(st, "stress.md4"); }
};
struct RealisticStation : ::testing::Test {
    AppState st;
    void SetUp() override { readStation(st, "realistic.md4"); }
};

TEST(LongStations, EveryValueEndsBeforeItsFieldsEndOnEveryDocument) {
    constexpr double kHair = 1;  // a twip: rounding, not a visible overlap
    for (const char* file : {"stress.md4", "realistic.md4"}) {
        AppState st;
        readStation(st, file);
        int values = 0;
        for (int doc = 0; doc < kDocumentCount; ++doc) {
            RecordingSurface s(paperTwipsOf(catalog()[doc].kind));
            drawDocument(doc, s, 1, st);
            const std::vector<VerticalRule> rules = verticalRules(s);
            for (const DrawOp* op : s.texts()) {
                const QString where =
                    QStringLiteral("%1, document %2: %3").arg(file).arg(doc).arg(op->text);
                EXPECT_GE(op->x1, s.printableLeft() - kHair) << qPrintable(where);
                EXPECT_LE(op->right(), s.printableRight() + kHair) << qPrintable(where);
                if (op->role != TextRole::Value) continue;
                ++values;
                ASSERT_GE(op->field, 0) << qPrintable(where);
                ASSERT_FALSE(std::isnan(op->fieldEnd)) << qPrintable(where);
                EXPECT_LE(op->right(), op->fieldEnd + kHair) << qPrintable(where);
                EXPECT_GE(op->stretch, PageSurface::kMinStretch) << qPrintable(where);
                // The field ends at its own rule: the value crosses none.
                if (const VerticalRule* r = crossedRule(*op, rules))
                    ADD_FAILURE() << qPrintable(where) << " crosses the rule at x " << r->x;
            }
        }
        EXPECT_GT(values, 1000) << file;  // the stations fill the documents
    }
}

// The realistic values print whole, each on the documents that carry it.
TEST_F(RealisticStation, CommonLongValuesArePrintedWhole) {
    const struct {
        int doc;
        const char* text;
    } cases[] = {
        {doc::FuzokuSouchi, "パーソナルコンピュータ"},
        {doc::KaikyokuNintei, "ＡＣＯＭ２０００Ａ　リニアアンプ"},
        {doc::HenkoNintei, "ＡＣＯＭ２０００Ａ　リニアアンプ"},
        {doc::KaikyokuNintei2, "ＡＣＯＭ２０００Ａ　リニアアンプ"},
        {doc::HenkoNintei2, "ＩＣ－７８５１（ＨＦ／５０ＭＨｚ）"},
        {doc::KaikyokuNintei, "美瑛町アマチュア無線クラブ　丘のまち無線愛好会"},
        {doc::KaikyokuNintei2, "biei.okanomachi.radio.club.ja8ykz@example.ne.jp"},
        {doc::KaiKyoku, "美瑛町アマチュア無線クラブ　丘のまち無線愛好会"},
    };
    for (const auto& c : cases) {
        RecordingSurface s(paperTwipsOf(catalog()[c.doc].kind));
        drawDocument(c.doc, s, 1, st);
        EXPECT_TRUE(s.findText(QString::fromUtf8(c.text))) << c.doc << " " << c.text;
    }
}

// The values the station was made for: every digit, every sign, every
// character is printed, condensed where the field is short.
TEST_F(StressStation, LongValuesArePrintedWhole) {
    const struct {
        int doc;
        const char* text;
    } cases[] = {
        {34, "10100"},
        {34, "0.135"},
        {34, "-12.53"},
        {34, "192.1"},
        {34, "17782.79"},
        {3, "北海道上川郡東神楽町ひじり野北一条西三丁目二番二十一号"},
        {7, "勅使河原左衛門三郎之助"},
        {0,
         "ヒガシカグラチョウアマチュアムセンアイコウカイハルニレクラブ  "
         "テシガワラサエモンサブロウノスケ"},
        {36, "-12345.67"},
    };
    for (const auto& c : cases) {
        RecordingSurface s(paperTwipsOf(catalog()[c.doc].kind));
        drawDocument(c.doc, s, 1, st);
        const DrawOp* op = s.findText(QString::fromUtf8(c.text));
        ASSERT_TRUE(op) << c.doc << " " << c.text;
        EXPECT_LT(op->stretch, 100) << c.doc << " " << c.text;
    }
}

}  // namespace
