// The settings file "haruNire.ini".
#include "core/TestFiles.h"
#include "station-data/Cp932.h"
#include "station-data/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>

using namespace harunire;

namespace {

// Writes the given lines as CP932 to a fresh temporary folder under the settings file's name and
// reads them back. The write and the read are checked with EXPECT, not ASSERT, so a failure is
// reported and the case still returns whatever Settings holds. The folder is removed on return,
// after the read, so only the parsed Settings leaves this helper.
Settings readLines(const QStringList& lines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFile);
    EXPECT_TRUE(cp932::writeLines(path, lines));
    Settings s;
    // Anything but Read, such as FileMissing or Unreadable, fails the calling case as well as
    // returning defaults.
    EXPECT_EQ(SettingsRead(path, s), SettingsReadResult::Read);
    return s;
}

}  // namespace

// Only the fields set here differ from their defaults, yet every key is written with its value, so
// the expected bytes list all fourteen keys in one fixed order, each ended by CRLF.
TEST(SettingsFile, WritesFourteenKeysInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFile);
    Settings s;
    s.MainLeft = 1200;
    // A fractional edge is written as "345.5", so window places are kept as numbers and not cut to
    // integers.
    s.MainTop = 345.5;
    s.MainPlaceStored = true;  // a written file holds the main window's place
    s.ViewWidth = 9000;
    s.ViewZoom = 2;
    s.YohakuLeft = -15;
    s.MojiColor = 255;
    s.frmColor = 16711680;
    // A non-ASCII path checks the file's encoding: the expected bytes append cp932::encode of it,
    // not UTF-8.
    s.MenkyoData = QString::fromUtf16(u"/home/山田/局.md4");
    ASSERT_TRUE(SettingsWrite(path, s));
    const QByteArray expected =
        "MainLeft=1200\r\nMainTop=345.5\r\nViewLeft=0\r\nViewTop=0\r\nViewWidth=9000\r\n"
        "ViewHeight=0\r\nViewZoom=2\r\nYohakuLeft=-15\r\nYohakuTop=0\r\nFutoLeft=0\r\n"
        "FutoTop=0\r\nMojiColor=255\r\nfrmColor=16711680\r\nMenkyoData=" +
        cp932::encode(s.MenkyoData) + "\r\n";
    // A raw byte comparison checks the key order and the CRLF endings. RecentFiles is empty here,
    // so it also checks that no RecentFile lines follow.
    EXPECT_EQ(fileBytes(path), expected);
    Settings back;
    ASSERT_EQ(SettingsRead(path, back), SettingsReadResult::Read);
    // The read-back must equal what was written, field for field.
    EXPECT_EQ(back, s);
}

// The recent station files follow the fourteen keys, only when there are any.
TEST(SettingsFile, RecentFilesFollowTheOtherKeys) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFile);
    Settings s;
    s.MainPlaceStored = true;
    // The first entry is non-ASCII, so the RecentFile values are encoded in CP932 like MenkyoData.
    s.RecentFiles = {QString::fromUtf16(u"/home/山田/局.md4"), "/b.md4"};
    ASSERT_TRUE(SettingsWrite(path, s));
    const QByteArray bytes = fileBytes(path);
    // MenkyoData is empty here, so its line is bare "MenkyoData=". The recent keys are then
    // numbered from 1 in list order.
    EXPECT_TRUE(bytes.endsWith("MenkyoData=\r\nRecentFile1=" + cp932::encode(s.RecentFiles[0]) +
                               "\r\nRecentFile2=/b.md4\r\n"))
        << bytes.toStdString();
    Settings back;
    ASSERT_EQ(SettingsRead(path, back), SettingsReadResult::Read);
    EXPECT_EQ(back, s);
    // Gaps close up; numbers outside 1..4 are not ours.
    const Settings r = readLines({"RecentFile3=/c.md4", "RecentFile1=/a.md4", "RecentFile5=/e.md4",
                                  "RecentFile0=/z.md4", "RecentFileX=/x.md4"});
    // Of RecentFile3, 1, 5, 0 and X, only 1 and 3 are taken. They are kept in key-number order,
    // not file order, and the missing 2 leaves no gap: /a.md4 then /c.md4.
    EXPECT_EQ(r.RecentFiles, QStringList({"/a.md4", "/c.md4"}));
}

// Each case feeds its lines through readLines and tests a predicate on the result; the case's
// label names any failure.
TEST(SettingsFile, ReadingRules) {
    struct Case {
        const char* what;
        QStringList lines;
        std::function<bool(const Settings&)> holds;
    };
    const std::vector<Case> cases = {
        {"only MenkyoData",
         {"MenkyoData=/a/b.md4"},
         [](auto& s) {
             Settings e;
             e.MenkyoData = "/a/b.md4";
             // Equality with a default Settings holding only this path shows that absent keys keep
             // their defaults, MainPlaceStored included.
             return s == e;
         }},
        {"red input colour", {"MojiColor=255"}, [](auto& s) { return s.MojiColor == 255; }},
        {"lines without = and unknown keys",
         {"MojiColor 255", "Colour=3", "=4"},
         [](auto& s) { return s == Settings(); }},
        {"keys are case-sensitive",
         {"mojicolor=255", "MOJICOLOR=255"},
         [](auto& s) { return s.MojiColor == 0; }},
        {"value not trimmed",
         {"MenkyoData= /a b.md4 "},
         [](auto& s) { return s.MenkyoData == " /a b.md4 "; }},
        {"value after the first =",
         {"MenkyoData=a=b"},
         [](auto& s) { return s.MenkyoData == "a=b"; }},
        {"last wins", {"FutoTop=5", "FutoTop=10"}, [](auto& s) { return s.FutoTop == 10; }},
        {"unconvertible keeps the value",
         {"FutoTop=5", "FutoTop=abc", "FutoTop="},
         [](auto& s) { return s.FutoTop == 5; }},
        {"16-bit zoom", {"ViewZoom=3", "ViewZoom=70000"}, [](auto& s) { return s.ViewZoom == 3; }},
        {"window place as a number",
         {"MainLeft=1234.5", "MainTop=-60"},
         [](auto& s) { return s.MainLeft == 1234.5 && s.MainTop == -60 && s.MainPlaceStored; }},
        // Without both edges the main window opens centred.
        {"a place needs both edges",
         {"MainLeft=1200", "MainTop=abc", "ViewLeft=10"},
         [](auto& s) { return s.MainLeft == 1200 && !s.MainPlaceStored; }},
        {"space before =", {"MojiColor =255"}, [](auto& s) { return s.MojiColor == 0; }},
        {"offsets brought into the dialog's range",
         {"YohakuLeft=5000", "YohakuTop=-1005", "FutoLeft=1000", "FutoTop=-2147483648"},
         [](auto& s) {
             // 5000 becomes 1000 and -1005 becomes -1000, and even the smallest 32-bit value
             // becomes -1000, so every offset ends up in -1000..1000.
             return s.YohakuLeft == 1000 && s.YohakuTop == -1000 && s.FutoLeft == 1000 &&
                    s.FutoTop == -1000;
         }},
        {"colours are 24-bit",
         {"MojiColor=255", "MojiColor=16777216", "frmColor=-1"},
         [](auto& s) { return s.MojiColor == 255 && s.frmColor == 0; }},
    };
    // Each case gets its own temporary folder and a fresh Settings, so no case sees another's
    // values.
    for (const Case& c : cases) EXPECT_TRUE(c.holds(readLines(c.lines))) << c.what;
}

TEST(SettingsFile, MissingUnreadableAndUnwritable) {
    QTemporaryDir dir;
    Settings s;
    s.MojiColor = 7;
    EXPECT_EQ(SettingsRead(dir.filePath(kSettingsFile), s), SettingsReadResult::FileMissing);
    // A folder, a FIFO (never waited on), a file past the size limit.
    const QString fifo = dir.filePath("fifo.ini"), huge = dir.filePath("huge.ini");
    // The FIFO has no writer, so opening it for reading would block. An Unreadable result returned
    // here shows the read rejects it before waiting.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    {
        QFile f(huge);
        // Resizing to one byte past kMaxTextFileBytes makes a file just over the limit without
        // writing its contents.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxTextFileBytes + 1));
    }
    const std::pair<QString, QString> unreadable[] = {
        {dir.path(), "Is a directory"},
        {fifo, "通常のファイルではありません（読みません）"},
        {huge, "ファイルが大きすぎます（64 MB。読むのは 64 MB までです）"},
    };
    for (const auto& [path, why] : unreadable) {
        QString reason;
        // Each kind of path gives Unreadable, and the optional reason is filled with the message
        // for that kind.
        EXPECT_EQ(SettingsRead(path, s, &reason), SettingsReadResult::Unreadable);
        EXPECT_EQ(reason, why);
    }
    EXPECT_EQ(s.MojiColor, 7);

    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QString error;
    // "plain" is a regular file, so a path that uses it as a folder cannot be created.
    // SettingsWrite returns false and fills the error text.
    EXPECT_FALSE(SettingsWrite(dir.filePath("plain/haruNire.ini"), s, &error));
    EXPECT_FALSE(error.isEmpty());
}
