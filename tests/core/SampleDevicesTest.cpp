// Sample files of attached devices: the column rules of the reader, the
// files it must leave alone, and the samples shipped beside the program.
#include "core/ShippedData.h"
#include "print/PageSetup.h"
#include "station-data/Cp932.h"
#include "station-data/SampleDevices.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

using namespace harunire;

namespace {

// A line of the sample layout: key in columns 1-16, row in 17, value from 20.
QString line(const QString& key, const QString& row, const QString& value) {
    // leftJustified pads but does not truncate, so a key longer than 16 characters would push the
    // row and value right. Example: ("SampleData", "0", "F2D") gives the key padded to 16, then "0
    // ", then "F2D".
    return key.leftJustified(16, u' ') + row.leftJustified(3, u' ') + value;
}

// A device with something in every field, to see what a read empties.
AttachedDevice filledDevice() {
    // Every field gets a distinct value, so a test can tell which fields a read cleared and which
    // it kept. Trx runs from 1 to kDeviceLines.
    AttachedDevice d;
    d.TssFuzokuName = QStringLiteral("旧装置");
    d.TssFuzokuAddChg = 1;
    for (int i = 0; i < kDeviceLines; ++i) {
        d.TssFuzokuKikaku[i] = QStringLiteral("項目%1").arg(i);
        d.TssFuzokuData[i] = QStringLiteral("値%1").arg(i);
        d.TssFuzokuTrx[i] = QString::number(i + 1);
    }
    return d;
}

}  // namespace

// A read trims trailing spaces from the name, fills row 0 and empties every other Kikaku and Data
// row. It leaves Trx and AddChg as they were, and the line starting with an apostrophe has no
// effect.
TEST(SampleDevices, FillsNameAndRowsAndEmptiesTheRestButNotTheNotes) {
    AttachedDevice d = filledDevice();
    const QStringList lines = {
        QStringLiteral("'TNC"),
        line(QStringLiteral("SampleSouChi"), {}, QStringLiteral("TNC(1200bps)   ")),
        line(QStringLiteral("SampleKikaku"), QStringLiteral("0"), QStringLiteral("電波型式")),
        line(QStringLiteral("SampleData"), QStringLiteral("0"), QStringLiteral("F2D")),
    };
    EXPECT_EQ(applySampleLines(lines, d), SampleRead::Read);
    EXPECT_EQ(d.TssFuzokuName, QStringLiteral("TNC(1200bps)"));
    EXPECT_EQ(d.TssFuzokuKikaku[0], QStringLiteral("電波型式"));
    EXPECT_EQ(d.TssFuzokuData[0], QStringLiteral("F2D"));
    for (int i = 1; i < kDeviceLines; ++i) {
        EXPECT_TRUE(d.TssFuzokuKikaku[i].isEmpty()) << i;
        EXPECT_TRUE(d.TssFuzokuData[i].isEmpty()) << i;
    }
    EXPECT_EQ(d.TssFuzokuTrx, filledDevice().TssFuzokuTrx);
    EXPECT_EQ(d.TssFuzokuAddChg, Flag(1));
}

// A Data line with a blank row column goes to the last row number given. Lines before any row
// number are dropped. A non-numeric row, an unknown key, wrong case, a leading space and a line
// ending before column 20 put nothing in rows 0–7.
TEST(SampleDevices, RowNumbersCarryAndBadRowsChangeNothing) {
    AttachedDevice d = filledDevice();
    const QStringList lines = {
        line(QStringLiteral("SampleKikaku"), {}, QStringLiteral("before any row")),
        line(QStringLiteral("SampleData"), {}, QStringLiteral("before any row")),
        line(QStringLiteral("SampleKikaku"), QStringLiteral("3"), QStringLiteral("方式")),
        line(QStringLiteral("SampleData"), {}, QStringLiteral("AFSK")),  // row 3 carried
        line(QStringLiteral("SampleKikaku"), QStringLiteral("8"), QStringLiteral("row 8")),
        line(QStringLiteral("SampleData"), {}, QStringLiteral("still row 8")),
        line(QStringLiteral("SampleData"), QStringLiteral("x"), QStringLiteral("no row")),
        line(QStringLiteral("SampleKikaku"), QStringLiteral("7"), QStringLiteral("通信速度")),
        line(QStringLiteral("SampleColour"), {}, QStringLiteral("unknown key")),
        line(QStringLiteral("sampleData"), {}, QStringLiteral("not a sample line")),
        line(QStringLiteral(" SampleData"), {}, QStringLiteral("not a sample line")),
        QStringLiteral("SampleData      7"),  // ends before the value column
    };
    EXPECT_EQ(applySampleLines(lines, d), SampleRead::Read);
    // No SampleSouChi line was read, yet the name is emptied, so a successful read clears the name
    // even when the file has none.
    EXPECT_TRUE(d.TssFuzokuName.isEmpty());
    EXPECT_EQ(d.TssFuzokuKikaku[3], QStringLiteral("方式"));
    EXPECT_EQ(d.TssFuzokuData[3], QStringLiteral("AFSK"));
    EXPECT_EQ(d.TssFuzokuKikaku[7], QStringLiteral("通信速度"));
    // Row 7 keeps a null string: the short "7" line set nothing, and "still row 8" did not land
    // here.
    EXPECT_EQ(d.TssFuzokuData[7], QString());
    for (int i : {0, 1, 2, 4, 5, 6}) {
        EXPECT_TRUE(d.TssFuzokuKikaku[i].isEmpty()) << i;
        EXPECT_TRUE(d.TssFuzokuData[i].isEmpty()) << i;
    }
}

// A missing file, a directory and a CP932 file of another format all return something other than
// Read. The device must still equal its filled state, so a failed read must not clear fields
// first.
TEST(SampleDevices, FilesThatAreNoSamplesLeaveTheDeviceAsItWas) {
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.smp"));
    ASSERT_TRUE(
        cp932::writeLines(other, {QStringLiteral("[申請書]"), QStringLiteral("ShinseiName : x")}));
    for (const QString& path : {dir.filePath(QStringLiteral("missing.smp")), dir.path(), other}) {
        // The device is rebuilt for each path, so one path's outcome cannot leak into the next.
        AttachedDevice d = filledDevice();
        EXPECT_NE(SmpleRead(path, d), SampleRead::Read) << path.toStdString();
        EXPECT_EQ(d, filledDevice()) << path.toStdString();
    }
}

// Full-width letters and the wave dash, written as CP932, read back as the same QStrings, and row
// 1 comes from the carried row number.
TEST(SampleDevices, ReadsCp932WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keyer.smp"));
    ASSERT_TRUE(cp932::writeLines(
        path,
        {line(QStringLiteral("SampleSouChi"), {}, QStringLiteral("ＣＷキーヤー")),
         line(QStringLiteral("SampleKikaku"), QStringLiteral("1"), QStringLiteral("通信速度")),
         line(QStringLiteral("SampleData"), {}, QStringLiteral("5～50WPM"))}));
    AttachedDevice d;
    ASSERT_EQ(SmpleRead(path, d), SampleRead::Read);
    EXPECT_EQ(d.TssFuzokuName, QStringLiteral("ＣＷキーヤー"));
    EXPECT_EQ(d.TssFuzokuKikaku[1], QStringLiteral("通信速度"));
    EXPECT_EQ(d.TssFuzokuData[1], QStringLiteral("5～50WPM"));
}

// The shipped samples must be usable as they are: a name and items that
// fit their printed boxes, every item with a value, the first item the
// emission class.
TEST(SampleDevices, ShippedSamplesFitTheirBoxes) {
    // The samples live in the samples folder under shippedDataDir(), and at least four .smp files
    // must be there.
    const QDir samples(shippedDataDir() + QStringLiteral("/samples"));
    const QStringList files = samples.entryList({QStringLiteral("*.smp")}, QDir::Files);
    ASSERT_GE(files.size(), 4);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QStringList lines;
        ASSERT_TRUE(cp932::readLines(samples.filePath(file), lines));
        // U+FFFD marks bytes that did not decode as CP932.
        for (const QString& l : lines) EXPECT_FALSE(l.contains(QChar(0xFFFD)));
        AttachedDevice d;
        ASSERT_EQ(SmpleRead(samples.filePath(file), d), SampleRead::Read);
        EXPECT_FALSE(d.TssFuzokuName.isEmpty());
        // The limits 14, 45 and 28 are the half-width widths of the printed boxes for the name,
        // item and value.
        EXPECT_LE(HalfWidthCount(d.TssFuzokuName), 14);
        EXPECT_EQ(d.TssFuzokuKikaku[0], QStringLiteral("電波型式"));
        for (int i = 0; i < kDeviceLines; ++i) {
            // An item and its value must be both empty or both filled.
            EXPECT_EQ(d.TssFuzokuKikaku[i].isEmpty(), d.TssFuzokuData[i].isEmpty()) << i;
            EXPECT_LE(HalfWidthCount(d.TssFuzokuKikaku[i]), 45) << i;
            EXPECT_LE(HalfWidthCount(d.TssFuzokuData[i]), 28) << i;
        }
    }
}
