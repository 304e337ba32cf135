// Saving and exporting write only regular files (or new ones), whole or not
// at all, and say the system's reason when they cannot.
#include "output/PdfExport.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"
#include "station-data/DataFile.h"
#include "station-data/FileOutput.h"
#include "station-data/Settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <functional>

using namespace harunire;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}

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
    const auto left = QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.size(), 2) << "no temporary file is left behind";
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

TEST(FileOutput, WholeFileOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("x");
    QString reason;
    ASSERT_TRUE(writeWholeFile(path, "first", &reason));
    EXPECT_TRUE(isRegularFileOrNew(path));
    EXPECT_TRUE(writeWholeFile(path, QByteArray(100000, 'x'), &reason));
    EXPECT_EQ(fileBytes(path).size(), 100000);
}
