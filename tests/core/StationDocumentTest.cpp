// The station document the window and the command line share: opening
// reads each file once and replaces nothing when the file is refused;
// imports are never written; half-width katakana come back from a save.
#include "core/ShippedData.h"
#include "core/TestFiles.h"
#include "station-data/Cp932.h"
#include "station-data/StationDocument.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <functional>
#include <map>

using namespace harunire;

namespace {

// A folder with the shipped data files, its own station file and a watch
// that counts how often each file in it is opened.
struct DataFolder {
    QTemporaryDir dir;
    AppState state;
    int watch = inotify_init1(IN_NONBLOCK);

    DataFolder() {
        for (const char* name : {"ShinSeiSaki.dat", "Rules.dat"})
            QFile::copy(QDir(shippedDataDir()).filePath(name), dir.filePath(name));
        state.dataDir = dir.path();
        // Closes watched too: identical events in a row would be counted once.
        inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(),
                          IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~DataFolder() { ::close(watch); }
    QString path(const char* name) const { return dir.filePath(name); }
    // The files opened since the last call, with how often.
    std::map<QString, int> opened() {
        std::map<QString, int> count;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len && (e->mask & IN_OPEN)) ++count[QString::fromLocal8Bit(e->name)];
                p += sizeof(inotify_event) + e->len;
            }
        return count;
    }
};

}  // namespace

TEST(StationDocument, OpeningReadsEveryFileOnce) {
    DataFolder data;
    const QString station = data.path("station.md4");
    writeBytes(station, "ShinseiCallSign         :JA1ABC\r\nShinseiArea             :3\r\n");
    data.opened();
    StationDocument doc(data.state);
    ASSERT_TRUE(doc.open(station));
    const std::map<QString, int> expected{
        {"station.md4", 1}, {"ShinSeiSaki.dat", 1}, {"Rules.dat", 1}};
    EXPECT_EQ(data.opened(), expected);
    EXPECT_EQ(data.state.record.ShinseiCallSign, "JA1ABC");
    EXPECT_EQ(data.state.MenkyoData, station);
    EXPECT_EQ(data.state.DataChanged, 0);
    EXPECT_FALSE(data.state.dest.AreaSouTsu.isEmpty());  // the bureau read, 3
}

TEST(StationDocument, ARefusedFileChangesNothing) {
    DataFolder data;
    StationDocument doc(data.state);
    const QString open = data.path("open.md4");
    writeBytes(open, "ShinseiCallSign         :JA1OPN\r\n");
    ASSERT_TRUE(doc.open(open));
    data.state.DataChanged = 1;
    const StationRecord before = data.state.record;
    const QString bad = data.path("bad.md4");
    writeBytes(bad, QByteArray("\xFF\xFE"
                               "S\0h\0",
                               6));
    for (const bool import : {false, true}) {
        const ReadReport report = import ? doc.import(bad) : doc.open(bad);
        EXPECT_FALSE(report);
        EXPECT_TRUE(report.refusal.startsWith("UTF-16")) << report.refusal.toStdString();
        EXPECT_EQ(data.state.record, before);
        EXPECT_EQ(data.state.MenkyoData, open);
        EXPECT_EQ(data.state.DataChanged, 1);
    }
}

TEST(StationDocument, AnImportIsSavedBesideTheOldFileNeverOverIt) {
    DataFolder data;
    StationDocument doc(data.state);
    const QString old = data.path("old.mnd");
    writeBytes(old, "JikoCallSign            :JA1OLD\r\n");
    ASSERT_TRUE(doc.import(old));
    EXPECT_EQ(data.state.MenkyoData, data.path("old.md4"));
    EXPECT_EQ(data.state.DataChanged, 1);
    QString error;
    // Through a link or a hard link the old file stays as it was.
    ASSERT_TRUE(QFile::link(old, data.path("link.md4")));
    ASSERT_EQ(::link(QFile::encodeName(old).constData(),
                     QFile::encodeName(data.path("hard.md4")).constData()),
              0);
    for (const char* name : {"link.md4", "hard.md4"}) {
        EXPECT_FALSE(doc.save(data.path(name), &error)) << name;
        EXPECT_TRUE(error.contains(old)) << error.toStdString();
    }
    EXPECT_EQ(fileBytes(old), "JikoCallSign            :JA1OLD\r\n");
    EXPECT_EQ(data.state.DataChanged, 1);
    ASSERT_TRUE(doc.save(data.state.MenkyoData, &error)) << error.toStdString();
    EXPECT_EQ(data.state.DataChanged, 0);

    // Once another file is opened, the old one is an ordinary file again.
    doc.close();
    EXPECT_TRUE(data.state.MenkyoData.isEmpty());
    ::unlink(QFile::encodeName(data.path("hard.md4")).constData());
    EXPECT_TRUE(doc.save(old, &error)) << error.toStdString();
}

// Every half-width katakana (CP932 0xA1 to 0xDF) is saved as its one byte
// and read back.
TEST(StationDocument, HalfWidthKatakanaSurviveASave) {
    DataFolder data;
    StationDocument doc(data.state);
    const QString path = data.path("kana.md4");
    for (int byte = 0xA1; byte <= 0xDF; ++byte) {
        const QString kana(QChar(char16_t(0xFF61 + byte - 0xA1)));
        data.state.record.ShinseiNameKana = QStringLiteral("ﾔﾏﾀﾞ") + kana;
        QString error;
        ASSERT_TRUE(doc.save(path, &error)) << byte << error.toStdString();
        const QByteArray line =
            "ShinseiNameKana         :\xD4\xCF\xC0\xDE" + QByteArray(1, char(byte)) + "\r\n";
        EXPECT_TRUE(fileBytes(path).contains(line)) << std::hex << byte;
        ASSERT_TRUE(doc.open(path));
        EXPECT_EQ(data.state.record.ShinseiNameKana, QStringLiteral("ﾔﾏﾀﾞ") + kana)
            << std::hex << byte;
    }
}

// An editor's confirmed record marks the data changed; the destinations are
// read again only when the bureau is another one.
TEST(StationDocument, AnEditTakesTheRecordAndFollowsTheBureau) {
    DataFolder data;
    StationDocument doc(data.state);
    data.state.DataClear();  // 関東
    const Destinations kanto = data.state.dest;
    data.opened();

    StationRecord edited = data.state.record;
    edited.ShinseiCallSign = QStringLiteral("JA1ABC");
    doc.edit(edited);
    EXPECT_EQ(data.state.record.ShinseiCallSign, "JA1ABC");
    EXPECT_EQ(data.state.DataChanged, 1);
    EXPECT_EQ(data.opened(), (std::map<QString, int>{}));
    EXPECT_EQ(data.state.dest, kanto);

    edited.ShinseiArea = 2;  // 近畿
    doc.edit(edited);
    EXPECT_EQ(data.opened(), (std::map<QString, int>{{"ShinSeiSaki.dat", 1}}));
    EXPECT_TRUE(data.state.dest.AreaSouTsu.startsWith(QStringLiteral("近畿")))
        << data.state.dest.AreaSouTsu.toStdString();
}

// A save never silently replaces what the document has not seen: the file
// at the path it would write is compared with the one it last read or
// wrote (device, inode, size, modification time).
TEST(StationDocument, KnowsWhetherTheFileOnDiskIsTheOneItRead) {
    using OnDisk = StationDocument::OnDisk;
    const QByteArray station = "ShinseiCallSign         :JA1ABC\r\n";
    struct Case {
        const char* what;
        // After opening station.md4 (or importing old.mnd beside it).
        std::function<void(DataFolder&, StationDocument&)> then;
        OnDisk expected;
    };
    const auto path = [](DataFolder& d) { return d.path("station.md4"); };
    const Case cases[] = {
        {"untouched", [](DataFolder&, StationDocument&) {}, OnDisk::AsKnown},
        {"written by another program",
         [&](DataFolder& d, StationDocument&) {
             writeBytes(path(d),
                        "ShinseiCallSign         :JA1XYZ\r\nShaDan                  :1\r\n");
         },
         OnDisk::Changed},
        {"written in place within the clock's tick, the same size",
         [&](DataFolder& d, StationDocument&) {
             struct stat before {};
             ::stat(QFile::encodeName(path(d)).constData(), &before);
             writeBytes(path(d), "ShinseiCallSign         :JA1XYZ\r\n");
             const struct timespec same[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, QFile::encodeName(path(d)).constData(), same, 0);
         },
         OnDisk::Changed},
        {"replaced by a rename (a sync tool)",
         [&](DataFolder& d, StationDocument&) {
             writeBytes(d.path("synced.tmp"), station);
             ::rename(QFile::encodeName(d.path("synced.tmp")).constData(),
                      QFile::encodeName(path(d)).constData());
         },
         OnDisk::Changed},
        {"removed", [&](DataFolder& d, StationDocument&) { QFile::remove(path(d)); },
         OnDisk::NoFile},
        {"saved by this document, then untouched",
         [&](DataFolder& d, StationDocument& doc) {
             writeBytes(path(d), "changed elsewhere\r\n");
             ASSERT_TRUE(doc.save(path(d)));
         },
         OnDisk::AsKnown},
        {"imported beside an existing station of the new name",
         [&](DataFolder& d, StationDocument& doc) {
             writeBytes(d.path("station.mnd"), "JikoCallSign            :JA1OLD\r\n");
             ASSERT_TRUE(doc.import(d.path("station.mnd")));
         },
         OnDisk::Other},
        {"closed, then the same name given again",
         [&](DataFolder& d, StationDocument& doc) {
             doc.close();
             d.state.MenkyoData = path(d);
         },
         OnDisk::Other},
    };
    for (const Case& c : cases) {
        DataFolder data;
        writeBytes(path(data), station);
        StationDocument doc(data.state);
        ASSERT_TRUE(doc.open(path(data)));
        c.then(data, doc);
        EXPECT_EQ(doc.onDisk(data.state.MenkyoData), c.expected) << c.what;
    }
    // Another path is another file, whatever the document read.
    DataFolder data;
    writeBytes(data.path("other.md4"), station);
    StationDocument doc(data.state);
    EXPECT_EQ(doc.onDisk(data.path("other.md4")), OnDisk::Other);
    EXPECT_EQ(doc.onDisk(data.path("none.md4")), OnDisk::NoFile);
}

// A station begun anew sends its certification request to JARD, the only
// guarantee body since 2024; a file keeps the choice it stores, and a file
// that stores none (written before the key, or by hand) reads as it always
// did, as TSS.
TEST(StationDocument, ANewStationSendsItsRequestToJard) {
    DataFolder data;
    StationDocument doc(data.state);
    doc.close();
    EXPECT_EQ(data.state.record.SendJARD, 1);
    EXPECT_EQ(data.state.DataChanged, 0);

    const QString tss = data.path("tss.md4");
    writeBytes(tss, "ShinseiCallSign         :JA1ABC\r\nSendJARD                :0\r\n");
    ASSERT_TRUE(doc.open(tss));
    EXPECT_EQ(data.state.record.SendJARD, 0);

    const QString old = data.path("old.md4");
    writeBytes(old, "ShinseiCallSign         :JA1ABC\r\n");
    ASSERT_TRUE(doc.open(old));
    EXPECT_EQ(data.state.record.SendJARD, 0);

    const QString jard = data.path("jard.md4");
    writeBytes(jard, "SendJARD                :1\r\n");
    ASSERT_TRUE(doc.open(jard));
    EXPECT_EQ(data.state.record.SendJARD, 1);

    // Cleared for a read (and for the command line's use), nothing is chosen.
    data.state.DataClear();
    EXPECT_EQ(data.state.record.SendJARD, 0);
}
