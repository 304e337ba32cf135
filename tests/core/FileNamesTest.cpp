// File names are bytes: a name that is not UTF-8 (a Shift-JIS name from an
// old Windows disk) reads, writes and is named as the very file it is.
#include "core/TestFiles.h"
#include "core/Utf16.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"
#include "station-data/FileInput.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"
#include "station-data/Settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

using namespace harunire;

namespace {

// "山田.md4" and "局.pdf" in Shift-JIS.
const QByteArray kSjisStation("\x8E\x52\x93\x63.md4");
const QByteArray kSjisPdf("\x8B\xC7.pdf");

// The names in a folder as the system holds them.
QList<QByteArray> rawNames(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = opendir(fileNameBytes(folder).constData());
    while (const dirent* e = dir ? readdir(dir) : nullptr)
        if (e->d_name[0] != '.') names << QByteArray(e->d_name);
    if (dir) closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(FileNames, AnyBytesComeBackAsTheyWere) {
    const QByteArray cases[] = {
        "plain.md4",
        QByteArray("/home/\xE5\xB1\xB1\xE7\x94\xB0/") + kSjisStation,  // UTF-8 folder, SJIS name
        "\x80\xBF\xC0\xC1\xF5\xFF",                                    // never UTF-8
        "\xED\xA0\x80\xED\xB0\x80",                                    // an encoded surrogate pair
        "\xE3\x81",                                                    // cut inside a character
        "\xF0\x9F\x93\xBB",      // four bytes: a surrogate pair
        "\xF0\x9F\x93\xBB\xB2",  // ... followed by a kept byte
    };
    for (const QByteArray& bytes : cases) {
        const QString name = fileNameFromBytes(bytes);
        EXPECT_EQ(fileNameBytes(name), bytes) << bytes.toHex(' ').constData();
    }
    // Well-formed UTF-8 is read as Qt reads it.
    EXPECT_EQ(fileNameFromBytes(QByteArray("/home/\xE5\xB1\xB1.md4")), u(u"/home/山.md4"));
    EXPECT_FALSE(hasKeptBytes(u(u"/home/山.md4")));
    EXPECT_TRUE(hasKeptBytes(fileNameFromBytes(kSjisStation)));

    QRandomGenerator rng(30);
    for (int n = 0; n < 20000; ++n) {
        QByteArray bytes(1 + rng.bounded(12), Qt::Uninitialized);
        for (char& c : bytes) c = char(1 + rng.bounded(255));
        ASSERT_EQ(fileNameBytes(fileNameFromBytes(bytes)), bytes) << bytes.toHex(' ').constData();
    }
}

TEST(FileNames, AShiftJisNamedStationReadsAndWritesUnderItsOwnName) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString station = folder + '/' + fileNameFromBytes(kSjisStation);
    const QByteArray content = "ShinseiCallSign         :JA1SJS\r\n";
    const int fd = open((fileNameBytes(folder) + '/' + kSjisStation).constData(),
                        O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, content.constData(), size_t(content.size())), content.size());
    close(fd);

    EXPECT_TRUE(fileExists(station));
    StationRecord rec;
    ASSERT_TRUE(DataRead(station, rec));
    EXPECT_EQ(rec.ShinseiCallSign, "JA1SJS");

    // Saved again under the same bytes; a new file under other Shift-JIS bytes.
    rec.ShinseiName = u(u"山田");
    ASSERT_TRUE(DataSave(station, rec));
    const QString pdfName = folder + '/' + fileNameFromBytes(kSjisPdf);
    ASSERT_TRUE(writeWholeFile(pdfName, "%PDF"));
    EXPECT_EQ(rawNames(folder), (QList<QByteArray>{kSjisPdf, kSjisStation}));
    StationRecord back;
    ASSERT_TRUE(DataRead(station, back));
    EXPECT_EQ(back.ShinseiName, u(u"山田"));
    EXPECT_EQ(finalTarget(station), station);
    EXPECT_FALSE(replacesInput(station, station).isEmpty());
    EXPECT_TRUE(replacesInput(pdfName, station).isEmpty());

    // Shown to a person as Windows would show it.
    EXPECT_EQ(readableFileName(station), folder + u(u"/山田.md4"));
    EXPECT_EQ(readableFileName(u(u"/home/山/a.md4")), u(u"/home/山/a.md4"));
}

// A dropped file comes as a URL whose path is percent-encoded byte by byte;
// a name that is not UTF-8 is taken by those bytes, others as Qt reads them.
TEST(FileNames, AUrlNamesItsFileByItsBytes) {
    const QByteArray names[] = {
        "/tmp/" + kSjisStation,
        "/home/\xE5\xB1\xB1\xE7\x94\xB0/" + kSjisPdf,  // UTF-8 folder, SJIS file
        "/tmp/100% #1 a+b.md4",
        "/tmp/\xE5\xB1\xB1.md4",
    };
    for (const QByteArray& bytes : names) {
        const QUrl dropped = QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
        EXPECT_EQ(fileNameBytes(fileNameOfUrl(dropped)), bytes) << bytes.constData();
        EXPECT_EQ(fileNameOfUrl(urlOfFileName(fileNameFromBytes(bytes))), fileNameFromBytes(bytes));
    }
    EXPECT_EQ(fileNameOfUrl(QUrl(QStringLiteral("file:///tmp/%E5%B1%B1.md4"))), u(u"/tmp/山.md4"));
    EXPECT_EQ(fileNameOfUrl(QUrl(QStringLiteral("https://example.jp/a.md4"))), QString());
}

// Qt's file dialog shows a name that is not UTF-8 with U+FFFD for each byte
// it cannot read: the name is found again on disk, folder by folder, as
// long as one entry decodes to it; a new file's name in such a folder is
// kept as typed.
TEST(FileNames, ADialogsNameFindsTheFileItWasDecodedFrom) {
    QTemporaryDir dir;
    const QString folder = dir.path() + '/' + fileNameFromBytes("\x8E\x52\x93\x63");  // 山田
    const RemovedAtTheEnd removed(folder);
    ASSERT_EQ(mkdir(fileNameBytes(folder).constData(), 0755), 0);
    const QString station = folder + '/' + fileNameFromBytes(kSjisStation);
    ASSERT_TRUE(writeWholeFile(station, "ShinseiCallSign         :JA1SJS\r\n"));
    const auto shown = [](const QString& name) { return QFile::decodeName(fileNameBytes(name)); };
    ASSERT_TRUE(shown(station).contains(QChar::ReplacementCharacter));

    EXPECT_EQ(fileNameOnDisk(shown(station)), station);
    EXPECT_EQ(fileNameOnDisk(shown(folder)), folder);
    EXPECT_EQ(fileNameOnDisk(shown(folder) + u(u"/新しい局.md4")), folder + u(u"/新しい局.md4"));
    // Relative to the working folder, too.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(fileNameOnDisk(shown(station.mid(dir.path().size() + 1))),
              station.mid(dir.path().size() + 1));
    QDir::setCurrent(before);
    // A name without U+FFFD is the name.
    EXPECT_EQ(fileNameOnDisk(u(u"/tmp/山.md4")), u(u"/tmp/山.md4"));

    // "蹴田.md4" is shown as "山田.md4" is: which one is meant cannot be known.
    const QString other = folder + '/' + fileNameFromBytes("\x8F\x52\x93\x63.md4");
    ASSERT_EQ(shown(other), shown(station));
    ASSERT_TRUE(writeWholeFile(other, "ShinseiCallSign         :JA1OTH\r\n"));
    EXPECT_EQ(fileNameOnDisk(shown(station)), std::nullopt);
    // Nor a name no entry decodes to.
    EXPECT_EQ(fileNameOnDisk(shown(folder) + QStringLiteral("/\uFFFD.md4")), std::nullopt);
    EXPECT_EQ(fileNameOnDisk(dir.path() + QStringLiteral("/\uFFFD/a.md4")), std::nullopt);
}

// Names the settings file cannot hold as they are read back exactly: earlier
// versions see an empty name instead of a shortened or 〓 one.
TEST(FileNames, SettingsKeepEveryNameExactly) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("haruNire.ini");
    const QString names[] = {
        dir.filePath(u(u"山田.md4")),                        // CP932: as it is
        dir.filePath("a\nb.md4"),                            // a line break
        dir.filePath(u(u"☃ 雪.md4")),                        // outside CP932
        dir.filePath(u(u"𠮷野家.md4")),                      // outside the BMP
        dir.path() + '/' + fileNameFromBytes(kSjisStation),  // not UTF-8
        dir.filePath("100%.md4"),                            // an escape's own mark
    };
    for (const QString& name : names) {
        Settings s;
        s.MenkyoData = name;
        s.RecentFiles = {name, dir.filePath("other.md4")};
        ASSERT_TRUE(SettingsWrite(ini, s));
        Settings back;
        ASSERT_EQ(SettingsRead(ini, back), SettingsReadResult::Read);
        EXPECT_EQ(back.MenkyoData, name) << fileNameBytes(name).toHex(' ').constData();
        EXPECT_EQ(back.RecentFiles, s.RecentFiles) << fileNameBytes(name).toHex(' ').constData();

        // What an earlier version reads: the keys as they are, nothing else.
        const QStringList lines = cp932::decodeLines(fileBytes(ini));
        const bool asItIs = name == names[0] || name == names[5];
        EXPECT_EQ(lines.contains("MenkyoData=" + name), asItIs);
        EXPECT_EQ(lines.contains(QStringLiteral("MenkyoData=")), !asItIs);
        EXPECT_EQ(lines.contains(QStringLiteral("RecentFile1=")), !asItIs);
        EXPECT_TRUE(lines.contains("RecentFile2=" + dir.filePath("other.md4")));
        for (const QString& line : lines) EXPECT_FALSE(line.contains(QChar(0x3013)));
    }
    // The escaped form, for the record.
    Settings s;
    s.MenkyoData = "/home/a\nb.md4";
    const QStringList lines = cp932::decodeLines(settingsBytes(s));
    EXPECT_EQ(lines.last(), "MenkyoDataEscaped=/home/a%0Ab.md4");
}
