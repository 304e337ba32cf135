// The revenue-stamp amounts: Fees.dat beside the program, the fees of
// 2025-10-01 without it, and the three forms that print them.
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/Fees.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace harunire;

namespace {

// The lines are written in CP932, and a failed write is recorded without stopping the test.
QString write(const QTemporaryDir& dir, const QStringList& lines) {
    const QString path = dir.filePath(QStringLiteral("Fees.dat"));
    EXPECT_TRUE(cp932::writeLines(path, lines));
    return path;
}

// The shipped file and a missing file yield the same four amounts.
TEST(Fees, FileAmountsAndFallBacks) {
    QTemporaryDir dir;
    const Fees shipped = readFees(QDir(qEnvironmentVariable("HARUNIRE_DATA")).filePath("Fees.dat"));
    EXPECT_EQ(shipped, (Fees{4530, 8480, 3330, 1300}));
    EXPECT_EQ(readFees(dir.filePath("missing.dat")), (Fees{4530, 8480, 3330, 1300}));

    // One amount changed, one unreadable (kept), one with a thousands comma.
    const Fees edited = readFees(write(dir, {"'[手数料]", "NewUpTo50W :4,900", "NewOver50W :abc",
                                             "Reissue:1500", "ReLicence : -3"}));
    // "4,900" loses its comma. "abc" and "-3" leave their amounts at the defaults, and Reissue
    // sets the fourth amount.
    EXPECT_EQ(edited, (Fees{4900, 8480, 3330, 1500}));
    // A comma is put in only from four digits up.
    EXPECT_EQ(yenAmount(4530), "4,530");
    EXPECT_EQ(yenAmount(800), "800");
}

TEST(Fees, StampAmountsOnTheApplicationsAndTheReissue) {
    AppState st;
    st.DataClear();
    // The four amounts differ, so each text found can come from only one field.
    st.fees = Fees{1111, 2222, 3333, 4444};
    const struct {
        int doc;
        std::vector<const char*> texts;
    } cases[] = {
        {0, {"50w以下　1,111 円", "50w超　　2,222 円"}},
        {2, {"3,333 円"}},
        {3, {"4,444円"}},
    };
    for (const auto& c : cases) {
        // The surface is sized to the document's paper and records the text drawn, which findText
        // then searches.
        RecordingSurface s(paperTwipsOf(catalog()[c.doc].kind));
        drawDocument(c.doc, s, 1, st);
        for (const char* t : c.texts)
            EXPECT_TRUE(s.findText(QString::fromUtf8(t))) << c.doc << " " << t;
    }
}

}  // namespace
