// The destinations file and the program state's clear/read around it.
#include "core/ShippedData.h"
#include "core/Utf16.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"
#include "station-data/FileInput.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace harunire;

namespace {

// The shipped copy of the destinations file; the tests below that use it read the file as it
// ships, not a temporary copy.
QString shippedFile() { return shippedDataDir() + "/" + kDestinationsFile; }

// Each test gets its own temporary directory. write() rewrites the same path on each call, so one
// test can load several contents of the file one after another.
class DestinationsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir on purpose: members are initialised in declaration order, so dir already
    // exists when filePath is called.
    QString path = dir.filePath(kDestinationsFile);
    // ASSERT_TRUE inside a void helper returns only from write itself, so after a failed write the
    // calling test goes on with whatever file is left.
    void write(const QStringList& lines) { ASSERT_TRUE(cp932::writeLines(path, lines)); }
};

}  // namespace

// Areas 0 to 10 map in order to '1' through '9', then '0', then '+'. For example, area 9 gives '0'
// and area 10 gives '+', which is why the next test's lines for those bureaus begin with those
// characters. Indices outside 0..10 give a null QChar.
TEST(Destinations, BureauCodes) {
    const char16_t expected[] = u"1234567890+";
    for (int area = 0; area <= 10; ++area) EXPECT_EQ(bureauCode(area), QChar(expected[area]));
    EXPECT_TRUE(bureauCode(-1).isNull());
    EXPECT_TRUE(bureauCode(11).isNull());
}

// The test expects lines for other bureaus to be ignored and unprefixed JARD lines to apply. Lines
// without '=' and lines with unknown keys are skipped without failing the load.
TEST_F(DestinationsFile, OnlyTheChosenBureausLinesApply) {
    write({"1AreaSouTsu=kanto", "0AreaSouTsu=shinetsu", "0AreaZip=380",
           "0AreaZip=380-8795",  // later wins
           "JARDZip=170-8088", "0NinTeiName=tss-by-code", "1NinTeiAdd=other-bureau",
           "no equals sign", "0Unknown=x", "+AreaName=okinawa", "0AreaAdd==with=equals "});
    Destinations d;
    // Bureau 9 selects the lines prefixed '0'.
    EXPECT_EQ(SouTsuRead(path, 9, d), SouTsuResult::Loaded);
    EXPECT_EQ(d.AreaSouTsu, "shinetsu");
    EXPECT_EQ(d.AreaZip, "380-8795");
    EXPECT_EQ(d.AreaAdd, "=with=equals ");   // everything after the first "=", unchanged
    EXPECT_EQ(d.JARDZip, "170-8088");        // common lines whatever the bureau
    EXPECT_EQ(d.NinTeiName, "tss-by-code");  // code + common key
    EXPECT_TRUE(d.NinTeiAdd.isEmpty());
    EXPECT_TRUE(d.AreaName.isEmpty());

    // Re-reading into the same object with bureau 10 ('+') empties the bureau 9 values instead of
    // keeping them, so each read resets these fields before applying lines.
    EXPECT_EQ(SouTsuRead(path, 10, d), SouTsuResult::Loaded);
    EXPECT_EQ(d.AreaName, "okinawa");
    EXPECT_TRUE(d.AreaSouTsu.isEmpty());
    EXPECT_TRUE(d.NinTeiName.isEmpty());
}

// JARD fields keep their old value when a later file has no line for them, while the bureau and
// NinTei fields are emptied on every read.
TEST_F(DestinationsFile, JardValuesOutliveALoadWithoutThem) {
    Destinations d;
    write({"2AreaSouTsu=tokai", "JARDName=jard", "NinTeiName=tss"});
    SouTsuRead(path, 1, d);
    write({"5AreaSouTsu=shikoku"});
    SouTsuRead(path, 1, d);  // no line for bureau 2 any more
    EXPECT_TRUE(d.AreaSouTsu.isEmpty());
    EXPECT_TRUE(d.NinTeiName.isEmpty());
    EXPECT_EQ(d.JARDName, "jard");

    // Index 11 has no bureau character, since bureauCode(11) is null, so no prefixed line can
    // match.
    SouTsuRead(path, 11, d);  // no bureau has this index: no bureau line applies
    EXPECT_TRUE(d.AreaSouTsu.isEmpty());

    // A stale value is seeded so the test can show that a failed read still empties the bureau
    // fields.
    d.AreaZip = "stale";
    EXPECT_EQ(SouTsuRead(dir.filePath("missing.dat"), 4, d), SouTsuResult::FileMissing);
    EXPECT_TRUE(d.AreaZip.isEmpty());
    EXPECT_EQ(d.JARDName, "jard");

    // Past the size limit: not read (once, not twice), said like a missing file.
    {
        // resize grows the empty file to one byte past kMaxTextFileBytes. The closing brace closes
        // the file before SouTsuRead opens it.
        QFile f(dir.filePath("huge.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxTextFileBytes + 1));
    }
    d.AreaZip = "stale";
    EXPECT_EQ(SouTsuRead(dir.filePath("huge.dat"), 4, d), SouTsuResult::Unreadable);
    EXPECT_TRUE(d.AreaZip.isEmpty());
}

// Index i of bureaus must follow the order of bureauCode, because area is both the array index and
// the bureau passed to SouTsuRead.
TEST(ShippedDestinations, EveryBureauHasItsAddresseeAndAddress) {
    const char16_t* bureaus[] = {u"関東総合通信局", u"東海総合通信局",    u"近畿総合通信局",
                                 u"中国総合通信局", u"四国総合通信局",    u"九州総合通信局",
                                 u"東北総合通信局", u"北海道総合通信局",  u"北陸総合通信局",
                                 u"信越総合通信局", u"沖縄総合通信事務所"};
    for (int area = 0; area <= 10; ++area) {
        Destinations d;
        ASSERT_EQ(SouTsuRead(shippedFile(), area, d), SouTsuResult::Loaded);
        const QString name = u(bureaus[area]);
        EXPECT_EQ(d.AreaSouTsu, name + u(u"長　殿"));
        EXPECT_EQ(d.AreaName, name);
        EXPECT_TRUE(d.AreaZip.startsWith(u(u"〒")) && d.AreaZip.endsWith("-8795"))
            << d.AreaZip.toStdString();
        EXPECT_FALSE(d.AreaAdd.isEmpty());
        EXPECT_FALSE(d.JARDAdd.isEmpty());
        EXPECT_EQ(d.JARDName2, u(u"保証事業センター"));
        EXPECT_EQ(d.NinTeiName, u(u"TSS株式会社"));
    }
    // Windows text: CR LF only, every byte sequence valid.
    QFile f(shippedFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Equal counts of "\r\n", '\n' and '\r' mean there is no bare LF and no bare CR anywhere in
    // the file.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
    // Any U+FFFD replacement character in the decoded text is taken as a byte sequence that did
    // not decode.
    EXPECT_FALSE(cp932::decode(bytes).contains(QChar(0xFFFD)));
}

// The document is loaded with non-zero values and bureau 5, then cleared. The test expects the
// destinations to be reloaded for area 0 rather than kept for bureau 5. MenkyoData and DataChanged
// are expected to be left alone by DataClear.
TEST(ProgramState, DataClearGivesTheEmptyDocumentOfKanto) {
    AppState state;
    state.dataDir = shippedDataDir();
    // A document line is the key padded to 24 columns, then ':' and the value. The BogoShishin
    // line adds a protection row, which the clear must empty.
    readDocumentLines(
        {QString("ShaDan").leftJustified(24) + ":1",
         QString("ShinseiArea").leftJustified(24) + ":5",
         QString("JikoRmk2Red").leftJustified(24) + ":0", QString("BogoShishin         1  0 :x")},
        FileKind::Current, state.record);
    state.ApplicationDate = QDate(2000, 1, 1);
    state.MenkyoData = "/keep.md4";
    state.DataChanged = 1;
    state.DataClear();

    // Every number 0 and every text empty, but for two fields.
    for (const QString& line : documentLines(state.record)) {
        if (line.startsWith('\'')) continue;
        // The key is read from the first 18 columns, and the value starts at column 25, just after
        // the colon at index 24.
        const QString key = line.left(18).trimmed();
        const QString value = line.mid(25);
        // The two exceptions are cleared to "1" and "2". Every other non-empty value must be "0",
        // so a text field passes only when it is empty.
        const QString expected = key == "JikoRmk2Red"      ? "1"
                                 : key == "BogoGnd2LebelH" ? "2"
                                 : value.isEmpty()         ? ""
                                                           : "0";
        EXPECT_EQ(value, expected) << line.toStdString();
    }
    EXPECT_TRUE(state.record.BogoShishin.empty());
    EXPECT_EQ(state.ApplicationDate, QDate::currentDate());
    EXPECT_EQ(state.dest.AreaSouTsu, u(u"関東総合通信局長　殿"));
    EXPECT_EQ(state.MenkyoData, "/keep.md4");
    EXPECT_EQ(state.DataChanged, 1);
}

// DataClear and DataRead each reload the destinations. Each reload that finds no file calls
// onDestinationsMissing, so two calls are expected, not one.
TEST(ProgramState, MissingDestinationsFileIsReportedOnEveryReload) {
    QTemporaryDir dir;
    AppState state;
    state.dataDir = dir.path();
    int reported = 0;
    state.onDestinationsMissing = [&] { ++reported; };
    state.DataClear();
    const QString doc = dir.filePath("a.md4");
    ASSERT_TRUE(DataSave(doc, state.record));
    state.DataRead(doc);
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(state.dest.AreaSouTsu.isEmpty());
}
