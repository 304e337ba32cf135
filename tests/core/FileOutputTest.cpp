// Saving and exporting write only regular files (or new ones) the user may
// replace, whole or not at all, never over their own input, and say the
// system's reason when they cannot.
#include "core/ShippedData.h"
#include "core/TestFiles.h"
#include "output/PdfExport.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"
#include "station-data/DataFile.h"
#include "station-data/FileInput.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"
#include "station-data/Settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <csignal>
#include <ctime>
#include <functional>

using namespace harunire;

namespace {

QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

mode_t modeOf(const QString& path) {
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}

struct stat statOf(const QString& path) {
    struct stat st {};
    stat(QFile::encodeName(path).constData(), &st);
    return st;
}

constexpr uid_t kNobody = 65534;
bool runningAsRoot() { return geteuid() == 0; }

// Root may write anything: as root the checks are made as user nobody
// (effective ids), otherwise as the user running the tests.
struct AsOrdinaryUser {
    AsOrdinaryUser() {
        if (!runningAsRoot()) return;
        EXPECT_EQ(setegid(kNobody), 0);
        EXPECT_EQ(seteuid(kNobody), 0);
    }
    ~AsOrdinaryUser() {
        if (getuid() != 0) return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
};

// A scratch folder the ordinary user can enter.
struct OpenFolder : QTemporaryDir {
    OpenFolder() { chmod(QFile::encodeName(path()).constData(), 0755); }
};

// Every way the program writes a whole file.
struct Writer {
    const char* name;
    std::function<bool(const QString& path, QString* error)> write;
};
const Writer kWriters[] = {
    {"DataSave", [](const QString& p, QString* e) { return DataSave(p, StationRecord{}, e); }},
    {"SettingsWrite", [](const QString& p, QString* e) { return SettingsWrite(p, Settings{}, e); }},
    {"exportPdf",
     [](const QString& p, QString* e) {
         AppState st;
         return exportPdf(p, {0}, st, PrintValues{}, nullptr, e);
     }},
};

}  // namespace

TEST(FileOutput, OnlyRegularFilesAreReplaced) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo"), folder = dir.filePath("folder");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("link-to-fifo")));
    const struct {
        QString path;
        const char* reason;
    } refused[] = {
        {fifo, "通常のファイルではないので書き込みませんでした（そのままです）"},
        {dir.filePath("link-to-fifo"),
         "通常のファイルではないので書き込みませんでした（そのままです）"},
        {"/dev/null", "通常のファイルではないので書き込みませんでした（そのままです）"},
        {folder, "Is a directory"},
        {dir.filePath("no/such/folder/x"), "No such file or directory"},
    };
    for (const Writer& w : kWriters) {
        for (const auto& c : refused) {
            const mode_t before = modeOf(c.path);
            QString error;
            EXPECT_FALSE(w.write(c.path, &error)) << w.name << " " << c.path.toStdString();
            EXPECT_EQ(error, c.reason) << w.name << " " << c.path.toStdString();
            EXPECT_EQ(modeOf(c.path), before) << w.name << " " << c.path.toStdString();
        }
    }
    EXPECT_EQ(namesIn(dir.path()), QStringList({"fifo", "folder", "link-to-fifo"}))
        << "no temporary file is left behind";
}

TEST(FileOutput, RegularFilesKeepTheirPermissionsAndLinks) {
    QTemporaryDir dir;
    for (const Writer& w : kWriters) {
        const QString target = dir.filePath(QString::fromLatin1(w.name));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0640), 0);
        const QString link = target + ".link";
        ASSERT_TRUE(QFile::link(target, link));
        QString error;
        EXPECT_TRUE(w.write(link, &error)) << w.name << error.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << w.name;
        EXPECT_NE(fileBytes(target), "old") << w.name;
        EXPECT_EQ(modeOf(target) & 07777, 0640u) << w.name;

        const QString fresh = target + ".new";
        EXPECT_TRUE(w.write(fresh, &error)) << w.name;
        EXPECT_TRUE(QFileInfo(fresh).isFile());
    }
}

TEST(FileOutput, UnwritableTargetsAreRefusedBeforeAnythingIsWritten) {
    OpenFolder dir;
    const QString readOnly = dir.filePath("readonly.md4");
    writeBytes(readOnly, "old");
    chmod(QFile::encodeName(readOnly).constData(), 0444);
    const QString closed = dir.filePath("closed");
    QDir().mkdir(closed);
    const QString inClosed = closed + "/station.md4";
    writeBytes(inClosed, "old");
    chmod(QFile::encodeName(inClosed).constData(), 0666);
    chmod(QFile::encodeName(closed).constData(), 0555);
    // Someone else's file, writable by all, in a shared folder like /tmp.
    const QString shared = dir.filePath("shared");
    QDir().mkdir(shared);
    chmod(QFile::encodeName(shared).constData(), 01777);
    const QString othersFile = shared + "/theirs.md4";
    writeBytes(othersFile, "old");
    chmod(QFile::encodeName(othersFile).constData(), 0666);

    struct Case {
        QString path;
        QString reason;
    };
    std::vector<Case> cases{
        {readOnly, "Permission denied"},
        {inClosed, QString("フォルダ「%1」に書き込めません（Permission denied）").arg(closed)},
        {closed + "/new.md4",
         QString("フォルダ「%1」に書き込めません（Permission denied）").arg(closed)},
    };
    // Only root can hand a file to another user.
    if (runningAsRoot())
        cases.push_back({othersFile, QString("フォルダ「%1」では他のユーザーのファイルを置き換えら"
                                             "れません（Operation not permitted）")
                                         .arg(shared)});
    const QStringList before = namesIn(dir.path()) + namesIn(closed) + namesIn(shared);
    for (const Case& c : cases) {
        for (const Writer& w : kWriters) {
            QString error;
            bool written = false;
            {
                const AsOrdinaryUser user;
                written = w.write(c.path, &error);
            }
            EXPECT_FALSE(written) << w.name << " " << c.path.toStdString();
            EXPECT_EQ(error, c.reason) << w.name << " " << c.path.toStdString();
        }
        if (QFileInfo::exists(c.path)) {
            EXPECT_EQ(fileBytes(c.path), "old") << c.path.toStdString();
        }
    }
    EXPECT_EQ(namesIn(dir.path()) + namesIn(closed) + namesIn(shared), before);
    chmod(QFile::encodeName(closed).constData(), 0755);
}

TEST(FileOutput, ModeOwnerAndGroupAreKept) {
    QTemporaryDir dir;
    const QString target = dir.filePath("station.md4");
    writeBytes(target, "old");
    chmod(QFile::encodeName(target).constData(), 0604);
    // Root gives the file back to its owner; another user keeps it where he may.
    const uid_t owner = runningAsRoot() ? kNobody : geteuid();
    const gid_t group = runningAsRoot() ? kNobody : getegid();
    ASSERT_EQ(chown(QFile::encodeName(target).constData(), owner, group), 0);
    QString error;
    ASSERT_TRUE(writeWholeFile(target, "new", &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(target), "new");
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
}

TEST(FileOutput, HardLinkedFilesAreRefused) {
    QTemporaryDir dir;
    const QString target = dir.filePath("station.md4"), other = dir.filePath("copy.md4");
    writeBytes(target, "old");
    ASSERT_EQ(link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    for (const Writer& w : kWriters) {
        QString error;
        EXPECT_FALSE(w.write(target, &error)) << w.name;
        EXPECT_TRUE(error.startsWith("ハードリンクされたファイルです（名前が 2 個あります）"))
            << w.name << " " << error.toStdString();
    }
    EXPECT_EQ(fileBytes(target), "old");
    EXPECT_EQ(statOf(target).st_ino, statOf(other).st_ino);
    EXPECT_EQ(namesIn(dir.path()), QStringList({"copy.md4", "station.md4"}));
}

TEST(FileOutput, TheWholeChainOfLinksIsFollowed) {
    QTemporaryDir dir;
    QDir().mkdir(dir.filePath("real"));
    QDir().mkdir(dir.filePath("links"));
    const QString file = dir.filePath("real/station.md4");
    writeBytes(file, "old");
    // first -> ../links/middle -> (absolute) last -> ../real/station.md4
    ASSERT_TRUE(QFile::link("../real/station.md4", dir.filePath("links/last")));
    ASSERT_TRUE(QFile::link(dir.filePath("links/last"), dir.filePath("links/middle")));
    ASSERT_TRUE(QFile::link("links/middle", dir.filePath("first")));
    ASSERT_EQ(finalTarget(dir.filePath("first")), canonical(dir.path()) + "/real/station.md4");
    QString error;
    ASSERT_TRUE(writeWholeFile(dir.filePath("first"), "new", &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(file), "new");
    for (const char* link : {"first", "links/middle", "links/last"})
        EXPECT_TRUE(QFileInfo(dir.filePath(link)).isSymLink()) << link;

    // A chain ending at no file makes the file at its end.
    ASSERT_TRUE(QFile::link("real/new.md4", dir.filePath("dangling")));
    ASSERT_TRUE(writeWholeFile(dir.filePath("dangling"), "made", &error));
    EXPECT_EQ(fileBytes(dir.filePath("real/new.md4")), "made");
    EXPECT_TRUE(QFileInfo(dir.filePath("dangling")).isSymLink());

    ASSERT_TRUE(QFile::link("loop-b", dir.filePath("loop-a")));
    ASSERT_TRUE(QFile::link("loop-a", dir.filePath("loop-b")));
    EXPECT_FALSE(writeWholeFile(dir.filePath("loop-a"), "x", &error));
    EXPECT_EQ(error, "Too many levels of symbolic links");
    EXPECT_EQ(namesIn(dir.filePath("real")), QStringList({"new.md4", "station.md4"}));
}

TEST(FileOutput, StaleTemporaryFilesOfTheProgramAreSwept) {
    QTemporaryDir dir;
    const QString prefix = QString::fromLatin1(kTemporaryPrefix);
    // Left by a save that was killed two minutes ago; one as old but still
    // held by a save under way; one made a moment ago by a save that has not
    // locked it yet; the user's own files.
    const QString stale = prefix + "Ab12Cd", busy = prefix + "Ef34Gh", fresh = prefix + "Ij56Kl";
    const QStringList kept{prefix + "long-name", "station.md4.Ab12Cd", "notes.txt"};
    for (const QString& name : QStringList{stale, busy, fresh} + kept)
        writeBytes(dir.filePath(name), "x");
    const struct timespec twoMinutesAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    for (const QString& name : kept + QStringList{stale, busy})
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(),
                            twoMinutesAgo, 0),
                  0);
    const int held = open(QFile::encodeName(dir.filePath(busy)).constData(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    QString error;
    ASSERT_TRUE(writeWholeFile(dir.filePath("station.md4"), "new", &error));
    close(held);
    QStringList expected = kept + QStringList{busy, fresh, "station.md4"};
    expected.sort();
    EXPECT_EQ(namesIn(dir.path()), expected);
}

// A link is followed as the kernel follows it: its text counts from the
// folder the link really is in, so "../x" in a link reached through a
// linked folder leaves that real folder, not the one the path names. The
// file written is the one the kernel opens under that name (here a station
// that a PDF must not replace); the file a cleaning of the path as text
// would pick is left alone.
TEST(FileOutput, LinksAreFollowedAsTheKernelFollowsThem) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links;  // name, text
        const char* output;                                      // written through
        const char* kernelTarget;  // where the kernel lands (made when missing)
        const char* textTarget;    // where cleaning the text would land
    };
    const Case cases[] = {
        {"relative chain across a linked folder",
         {{"a", "real/sub"}, {"a/l1", "../l2"}, {"real/l2", "../final.md4"}, {"l2", "decoy.md4"}},
         "a/l1",
         "final.md4",
         "decoy.md4"},
        {"link text stepping out of a linked folder",
         {{"c", "real/sub"}, {"y", "c/../other.md4"}},
         "y",
         "real/other.md4",
         "other.md4"},
        {"the path itself steps out of a linked folder",
         {{"a", "real/sub"}},
         "a/../named.md4",
         "real/named.md4",
         "named.md4"},
        {"a chain ending at no file",
         {{"a", "real/sub"}, {"a/new", "../made.md4"}},
         "a/new",
         "real/made.md4",
         "made.md4"},
    };
    for (const Case& c : cases) {
        for (const Writer& w : kWriters) {
            QTemporaryDir dir;
            const QString root = canonical(dir.path());
            QDir().mkpath(root + "/real/sub");
            for (const auto& [name, text] : c.links)
                ASSERT_TRUE(QFile::link(text, root + '/' + name)) << c.what << " " << name;
            const QString kernel = root + '/' + c.kernelTarget, text = root + '/' + c.textTarget;
            const bool existed = QString(c.what) != "a chain ending at no file";
            if (existed) writeBytes(kernel, "station");
            if (QFileInfo(text).isSymLink() || !QFileInfo::exists(text)) writeBytes(text, "decoy");
            const QString output = root + '/' + c.output;

            EXPECT_EQ(finalTarget(output), kernel) << c.what;
            if (existed) {
                EXPECT_FALSE(replacesInput(output, kernel).isEmpty()) << c.what;
                EXPECT_TRUE(replacesInput(output, text).isEmpty()) << c.what;
            }
            QString error;
            EXPECT_TRUE(w.write(output, &error)) << c.what << " " << w.name << error.toStdString();
            EXPECT_NE(fileBytes(kernel), "station") << c.what << " " << w.name;
            EXPECT_EQ(fileBytes(kernel), fileBytes(output)) << c.what << " " << w.name;
            EXPECT_EQ(fileBytes(text), "decoy") << c.what << " " << w.name;
        }
    }
}

// A link another user planted in a folder open to all with the sticky bit
// (like /tmp) is not followed, as the kernel's protected_symlinks rule
// would not: it could lead a save into any of the victim's files. Links of
// the user himself or of the folder's owner are followed.
TEST(FileOutput, OthersLinksInSharedFoldersAreNotFollowed) {
    if (!runningAsRoot()) GTEST_SKIP() << "a link of another user needs root to be made";
    OpenFolder dir;
    const QString root = canonical(dir.path());
    const QString shared = root + "/shared", victim = root + "/victim.md4";
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    writeBytes(victim, "mine");
    const struct {
        const char* link;
        uid_t owner;
        bool followed;
    } cases[] = {
        {"planted.pdf", kNobody, false},  // another user's
        {"owners.pdf", 0, true},          // the folder's owner (root), who is also the user
    };
    for (const auto& c : cases) {
        const QString link = shared + '/' + c.link;
        ASSERT_TRUE(QFile::link("../victim.md4", link));
        ASSERT_EQ(lchown(QFile::encodeName(link).constData(), c.owner, c.owner), 0);
        for (const Writer& w : kWriters) {
            QString error;
            const bool written = w.write(link, &error);
            EXPECT_EQ(written, c.followed) << c.link << " " << w.name;
            if (!c.followed) {
                EXPECT_EQ(error, QString("%1 は共用フォルダにある他のユーザーのリンクなのでたどり"
                                         "ません（Permission denied）")
                                     .arg(link))
                    << w.name;
                EXPECT_EQ(fileBytes(victim), "mine") << w.name;
                EXPECT_TRUE(QFileInfo(link).isSymLink());
            }
        }
        writeBytes(victim, "mine");
    }
    // The user's own link in the shared folder, followed as that user.
    const QString own = shared + "/own.pdf";
    ASSERT_TRUE(QFile::link("../mine.md4", own));
    ASSERT_EQ(lchown(QFile::encodeName(own).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(QFile::encodeName(root).constData(), 0777), 0);
    QString error;
    {
        const AsOrdinaryUser user;
        EXPECT_TRUE(writeWholeFile(own, "nobody's", &error)) << error.toStdString();
    }
    EXPECT_EQ(fileBytes(root + "/mine.md4"), "nobody's");
    EXPECT_EQ(namesIn(shared), QStringList({"own.pdf", "owners.pdf", "planted.pdf"}));
}

// A folder whose path comes near the system's limit (4,096 bytes with the
// name) is written through the folder's descriptor: the temporary file's
// longer name would not fit the limit.
TEST(FileOutput, AFolderPathNearTheLimitStillSaves) {
    QTemporaryDir dir;
    QString folder = canonical(dir.path());
    const QString part(200, QChar(u'd'));
    while (folder.size() + 1 + part.size() < PATH_MAX - 16) {
        folder += '/' + part;
        ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0755), 0);
    }
    // The last folder brings the path of "st.md4" in it to 4,093 bytes.
    folder += '/' + QString(PATH_MAX - 3 - 7 - folder.size() - 1, QChar(u'e'));
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = folder + "/st.md4";
    ASSERT_EQ(fileNameBytes(path).size(), PATH_MAX - 3);
    for (const Writer& w : kWriters) {
        QString error;
        EXPECT_TRUE(w.write(path, &error)) << w.name << " " << error.toStdString();
        QByteArray bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << w.name;
        EXPECT_FALSE(bytes.isEmpty()) << w.name;
    }
    EXPECT_EQ(namesIn(folder), QStringList{"st.md4"});
}

// A folder (or file) with the append-only or immutable attribute: a file
// could be made there but never renamed or removed, so nothing is made.
TEST(FileOutput, AppendOnlyFoldersAreRefusedBeforeAnythingIsMade) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("append-only");
    ASSERT_TRUE(QDir().mkdir(folder));
    writeBytes(folder + "/st.md4", "old");
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    long flags = 0;
    ASSERT_EQ(ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
    const long appendOnly = flags | FS_APPEND_FL;
    if (ioctl(fd, FS_IOC_SETFLAGS, &appendOnly) != 0) {
        close(fd);
        GTEST_SKIP() << "setting the append-only attribute needs root and a file system with it";
    }
    for (const QString& target : {folder + "/st.md4", folder + "/new.md4"}) {
        for (const Writer& w : kWriters) {
            QString error;
            EXPECT_FALSE(w.write(target, &error)) << w.name;
            EXPECT_EQ(error, QString("フォルダ「%1」には追加しかできない（または変更できない）"
                                     "属性があり、ファイルを置き換えられません（Operation not "
                                     "permitted）")
                                 .arg(folder))
                << w.name;
        }
    }
    EXPECT_EQ(namesIn(folder), QStringList{"st.md4"}) << "no temporary file left behind";
    EXPECT_EQ(fileBytes(folder + "/st.md4"), "old");
    ASSERT_EQ(ioctl(fd, FS_IOC_SETFLAGS, &flags), 0);
    close(fd);
}

TEST(FileOutput, TerminationDuringAWriteRemovesTheTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("station.md4");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        removeTemporaryFileOnTermination();
        const QByteArray bytes(32 << 20, 'x');
        for (int n = 0; n < 200; ++n) writeWholeFile(path, bytes);
        _exit(0);
    }
    // Ended while a temporary file is there (the writes follow each other).
    bool seen = false;
    for (int n = 0; n < 5000 && !seen; ++n) {
        for (const QString& name : namesIn(dir.path()))
            seen = seen || name.startsWith(QLatin1String(kTemporaryPrefix));
        if (!seen) usleep(1000);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    const QStringList left = namesIn(dir.path());
    EXPECT_TRUE(left.isEmpty() || left == QStringList{"station.md4"})
        << left.join(' ').toStdString();
}

TEST(FileOutput, OutputNeverReplacesItsInput) {
    QTemporaryDir dir;
    const QString input = dir.filePath("a.md4"), other = dir.filePath("b.md4");
    writeBytes(input, "station");
    writeBytes(other, "other");
    ASSERT_TRUE(QFile::link(input, dir.filePath("link.pdf")));
    ASSERT_EQ(link(QFile::encodeName(input).constData(),
                   QFile::encodeName(dir.filePath("hard.pdf")).constData()),
              0);
    const struct {
        QString output;
        bool refused;
    } cases[] = {
        {input, true},
        {dir.filePath("./a.md4"), true},
        {dir.filePath("link.pdf"), true},
        {dir.filePath("hard.pdf"), true},
        {other, false},
        {dir.filePath("new.pdf"), false},
    };
    for (const auto& c : cases) {
        const QString why = replacesInput(c.output, input);
        EXPECT_EQ(!why.isEmpty(), c.refused) << c.output.toStdString();
        if (c.refused) {
            EXPECT_TRUE(why.contains(input)) << why.toStdString();
        }
    }

    // The PDF of a station is never written over the station file.
    AppState st;
    st.MenkyoData = input;
    for (const char* out : {"a.md4", "link.pdf"}) {
        QString error, reason;
        EXPECT_FALSE(exportPdf(dir.filePath(out), {0}, st, PrintValues{}, &error, &reason)) << out;
        EXPECT_EQ(reason, replacesInput(input, input)) << out;
    }
    EXPECT_EQ(fileBytes(input), "station");
}

// No output replaces any file the program reads: the station, the settings
// given, and every data file of every data folder (the user's own copies
// included), whether named directly or through a link.
TEST(FileOutput, NoOutputReplacesAFileTheProgramReads) {
    QTemporaryDir data, user, work;
    const QDir shipped(shippedDataDir());
    for (const QString& f : shipped.entryList({"*.dat", "haruNire.ini"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(f), data.filePath(f))) << f.toStdString();
    writeBytes(user.filePath("Rules.dat"), "PostageLetter50g  2024-10-01  120\r\n");
    AppState st;
    st.dataDir = data.path();
    st.userDataDir = user.path();
    st.MenkyoData = work.filePath("station.md4");
    st.settingsFile = work.filePath("my.ini");
    writeBytes(st.MenkyoData, "ShinseiCallSign         :JA1ABC\r\n");
    writeBytes(st.settingsFile, "MojiColor=255\r\n");

    QStringList inputs{st.MenkyoData, st.settingsFile, user.filePath("Rules.dat")};
    for (const QString& f : shipped.entryList({"*.dat", "haruNire.ini"}, QDir::Files))
        inputs << data.filePath(f);
    ASSERT_GE(inputs.size(), 12);
    for (const QString& input : inputs) {
        const QByteArray before = fileBytes(input);
        const QString link = work.filePath("link.pdf");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(input, link));
        for (const QString& output : {input, link}) {
            QString error, reason;
            EXPECT_FALSE(exportPdf(output, {0}, st, PrintValues{}, &error, &reason))
                << output.toStdString();
            EXPECT_EQ(reason, replacesInput(input, input)) << output.toStdString();
        }
        EXPECT_EQ(fileBytes(input), before) << input.toStdString();
    }
    // A new file beside them is an output like any other.
    QString error;
    EXPECT_TRUE(exportPdf(data.filePath("out.pdf"), {0}, st, PrintValues{}, &error))
        << error.toStdString();
}

TEST(FileOutput, WholeFileOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("x");
    QString reason;
    ASSERT_TRUE(writeWholeFile(path, "first", &reason));
    EXPECT_TRUE(canWriteWholeFile(path));
    EXPECT_TRUE(writeWholeFile(path, QByteArray(100000, 'x'), &reason));
    EXPECT_EQ(fileBytes(path).size(), 100000);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"x"});
}
