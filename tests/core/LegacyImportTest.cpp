// Import of the older ".md3" and ".mnd" files through the document reader.
#include "core/ShippedData.h"
#include "core/StationLines.h"
#include "core/Utf16.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace harunire;

namespace {}  // namespace

// Checks how older station files are read: `fileKindOf` picks the file kind from the extension,
// ignoring case and surrounding spaces, and only ".mnd" counts as `Mnd` (".md3" reads as
// `Current`). The `read(lines, kind)` cases feed key lines in as one kind and check which
// `StationRecord` fields they reach. The last case takes a real CP932 file through
// `AppState::DataRead`.
TEST(LegacyImport, KindFollowsTheExtensionInAnyCase) {
    EXPECT_EQ(fileKindOf("/x/old.mnd"), FileKind::Mnd);
    EXPECT_EQ(fileKindOf("/x/OLD.MND"), FileKind::Mnd);
    EXPECT_EQ(fileKindOf(" /x/old.Mnd "), FileKind::Mnd);
    EXPECT_EQ(fileKindOf("/x/old.md3"), FileKind::Current);
    EXPECT_EQ(fileKindOf("/x/old.mnd.md4"), FileKind::Current);
    EXPECT_EQ(fileKindOf("/x/mnd"), FileKind::Current);
}

// Old "Jiko…" and "ZenNo…" keys land in the Shinsei fields for both kinds; ZenNoOk and ZenNoKikan
// become numbers, while ZenNoNen stays the text "5".
TEST(LegacyImport, OldKeysAreReadInEveryFile) {
    const QStringList lines = {
        single("ZenNoOk", "1"),
        single("ZenNoKikan", "1"),
        single("ZenNoNen", "5"),
        single("JikoHaruNireNo", "A123"),
        single("JikoCallSign", "JA1ZZZ"),
        single("JikoAdress", u(u"東京都")),
        single("JikoAdress2", u(u"一丁目")),
        single("JikoZip", "100-0001"),
        single("JikoTeleNo", "03-0000"),
    };
    for (FileKind kind : {FileKind::Current, FileKind::Mnd}) {
        const StationRecord r = read(lines, kind);
        EXPECT_EQ(r.ShinseiZenNoOk, 1);
        EXPECT_EQ(r.ShinseiZenNoKikan, 1);
        EXPECT_EQ(r.ShinseiZenNoNen, "5");
        EXPECT_EQ(r.ShinseiHarunireNo, "A123");
        EXPECT_EQ(r.ShinseiCallSign, "JA1ZZZ");
        EXPECT_EQ(r.ShinseiAdress, u(u"東京都"));
        EXPECT_EQ(r.ShinseiAdress2, u(u"一丁目"));
        EXPECT_EQ(r.ShinseiZip, "100-0001");
        EXPECT_EQ(r.ShinseiTel, "03-0000");
    }
}

TEST(LegacyImport, NamesAndReadingsAreJoined) {
    const StationRecord joined =
        read({single("JikoSecondName", u(u"山田")), single("JikoFirstName", u(u"太郎")),
              single("JikoSecondKana", u(u"ヤマダ")), single("JikoFirstKana", u(u"タロウ"))},
             FileKind::Current);
    // Family name first, then a half-width space: "山田" and "太郎" give "山田 太郎", and the kana are
    // joined the same way.
    EXPECT_EQ(joined.ShinseiName, u(u"山田 太郎"));
    EXPECT_EQ(joined.ShinseiNameKana, u(u"ヤマダ タロウ"));
    // A family name read after the given name replaces the joined text.
    const StationRecord replaced =
        read({single("JikoFirstName", u(u"太郎")), single("JikoSecondName", u(u"山田"))},
             FileKind::Current);
    EXPECT_EQ(replaced.ShinseiName, u(u"山田"));
}

// An Mnd band row n is stored at n + 2. Old row 0 fills bands[2], 23 fills 25 and 25 fills 27, and
// bands[0] and bands[1] stay unset.
TEST(LegacyImport, MndBandRowsStartAtOnePointNineMegahertz) {
    const StationRecord r = read(
        {element("JikoBand", 0, "1"), element("JikoPower", 0, "10"), element("JikoMode", 0, 1, "1"),
         element("JikoExtMode", 0, u(u"Ａ１Ａ")), element("JikoExtBand", 23, "2.3GHz"),
         element("JikoBand", 25, "1"), element("JikoBand", 26, "1")},
        FileKind::Mnd);
    EXPECT_EQ(r.bands[0].JikoBand, 0);
    EXPECT_EQ(r.bands[1].JikoBand, 0);
    EXPECT_EQ(r.bands[2].JikoBand, 1);
    EXPECT_EQ(r.bands[2].JikoPower, "10");
    EXPECT_EQ(r.bands[2].JikoMode[1], 1);
    EXPECT_EQ(r.bands[2].JikoExtMode, u(u"Ａ１Ａ"));
    EXPECT_EQ(r.bands[25].JikoExtBand, "2.3GHz");
    EXPECT_EQ(r.bands[27].JikoBand, 1);  // old row 25; old row 26 falls off the table
    // The same lines in a current file keep their rows.
    EXPECT_EQ(read({element("JikoBand", 0, "1")}, FileKind::Current).bands[0].JikoBand, 1);
}

// Each old field is split over two lines, 2k and 2k + 1, that fill entry k. The expectations show
// the spaces dropped from the first half, then a space and the second half ("50" + "W" gives "50
// W"; "1 0" alone gives "10").
TEST(LegacyImport, MndTransmitterLinesAreJoined) {
    const StationRecord r =
        read({element("SekkeiPower", 0, 0, "50"), element("SekkeiPower", 0, 1, "W"),
              element("SekkeiKosu", 0, 2, "2 SC 1 9 7 9"), element("SekkeiKosu", 0, 3, "x 2"),
              element("SekkeiDenatsu", 0, 5, "13.8V"),  // only the second half
              element("SekkeiPower", 1, 4, "1 0"),      // only the first half
              element("SekkeiPower", 2, 6, "ignored"),  // line 6 does not exist
              element("SekkeiHencho", 0, 0, "F3E"), element("SekkeiHencho", 0, 1, "  "),
              element("SekkeiHencho", 0, 2, "A 1A")},
             FileKind::Mnd);
    EXPECT_EQ(r.tx[0].SekkeiPower[0], "50 W");
    EXPECT_EQ(r.tx[0].SekkeiKosu[1], "2SC1979 x 2");
    EXPECT_EQ(r.tx[0].SekkeiDenatsu[2], "13.8V");
    EXPECT_EQ(r.tx[1].SekkeiPower[2], "10");
    EXPECT_EQ(r.tx[2], TxDesign());
    // Hencho pieces lose inner spaces and blank pieces are skipped; each kept piece appears padded
    // to five characters ("F3E" + 2 spaces, then "A1A" + 2 spaces).
    EXPECT_EQ(r.tx[0].SekkeiHencho, "F3E  A1A  ");
}

TEST(LegacyImport, MndKeepsShaDanUnderItsOldKey) {
    const QStringList lines = {single("ShinseiShaDan", "1"), single("JIkoShaDan", "0")};
    // Mnd takes ShaDan from ShinseiShaDan (1); a current file takes it from JIkoShaDan (0).
    EXPECT_EQ(read(lines, FileKind::Mnd).ShaDan, 1);
    EXPECT_EQ(read(lines, FileKind::Current).ShaDan, 0);
}

TEST(LegacyImport, CapitalMndFileThroughTheProgramState) {
    QTemporaryDir dir;
    const QString path = dir.filePath("OLD.MND");
    ASSERT_TRUE(cp932::writeLines(
        path, {"'[old]", single("ShinseiArea", "10"), element("JikoBand", 3, "1"),
               element("SekkeiHencho", 0, 0, "F3E"), element("SekkeiHencho", 0, 1, "A1A")}));
    AppState state;
    // dataDir must point at the shipped tables before DataClear and DataRead, so that area "10"
    // can select its destination text.
    state.dataDir = shippedDataDir();
    state.DataClear();
    ASSERT_TRUE(state.DataRead(path));
    // Old row 3 moves to bands[5] by the same +2 shift, even with the capital ".MND" name.
    EXPECT_EQ(state.record.bands[5].JikoBand, 1);
    EXPECT_EQ(state.record.tx[0].SekkeiHencho, "F3E  A1A  ");
    EXPECT_EQ(state.dest.AreaSouTsu,
              u(u"沖縄総合通信事務所長　殿"));  // destinations follow the area read
}
