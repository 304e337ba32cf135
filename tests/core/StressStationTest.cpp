// A station with the longest values a real application carries (rural
// address, club name, names, remarks, five-digit bands, negative losses):
// on every document every text stays on the printable area and every value
// inside its field.
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

using namespace harunire;

namespace {

struct StressStation : ::testing::Test {
    AppState st;
    void SetUp() override {
        st.DataClear();
        ASSERT_TRUE(
            st.DataRead(QDir(qEnvironmentVariable("HARUNIRE_TESTDATA")).filePath("stress.md4")));
    }
};

TEST_F(StressStation, EveryValueStaysInItsFieldAndOnThePaper) {
    constexpr double kHair = 1;  // a twip: rounding, not a visible overlap
    for (int doc = 0; doc < kDocumentCount; ++doc) {
        RecordingSurface s(paperTwipsOf(catalog()[doc].kind));
        drawDocument(doc, s, 1, st);
        for (const DrawOp* op : s.texts()) {
            const QString where = QStringLiteral("document %1: %2").arg(doc).arg(op->text);
            EXPECT_GE(op->x1, s.printableLeft() - kHair) << qPrintable(where);
            EXPECT_LE(op->right(), s.printableRight() + kHair) << qPrintable(where);
            if (std::isnan(op->fieldEnd)) continue;
            EXPECT_LE(op->right(), op->fieldEnd + kHair) << qPrintable(where);
            EXPECT_GE(op->stretch, PageSurface::kMinStretch) << qPrintable(where);
        }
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
