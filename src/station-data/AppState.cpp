/*
 * Resolves where data and settings files are found and runs the document's clear, new, read and
 * save steps on one shared state. Every lookup starts from shippedFolders; dataFolders adds the
 * user's data folder in front. DataNew builds on DataClear, which is clearForRead followed by
 * SouTsuRead. DataRead expects a cleared record and reloads the destinations afterwards. Problems
 * reach the user only through the optional callbacks, and each one is checked before it is called.
 */
#include "station-data/AppState.h"

#include "station-data/FileNames.h"
#include "station-data/StartTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace harunire {

namespace {
// The shipped data folders: the given one or the program's, then the
// installed share folder.
QStringList shippedFolders(const QString& dataDir) {
    const QString program = QCoreApplication::applicationDirPath();
    // With dataDir empty the program's own folder comes first.
    QStringList folders{dataDir.isEmpty() ? program : dataDir};
    const QString share = QDir::cleanPath(program + QStringLiteral("/../share/harunire"));
    // The share folder is added only when its text differs from the first entry, so no folder is
    // tried twice.
    if (!folders.contains(share)) folders << share;
    return folders;
}
}  // namespace

QStringList AppState::dataFolders() const {
    QStringList folders = shippedFolders(dataDir);
    // Prepending lets a user's copy shadow a shipped file of the same name; a user folder equal to
    // a listed one keeps its place.
    if (!userDataDir.isEmpty() && !folders.contains(userDataDir)) folders.prepend(userDataDir);
    return folders;
}

QString AppState::dataPath(const QString& fileName) const {
    const QStringList shipped = shippedFolders(dataDir);
    // An empty name asks for a folder: the first shipped one that isFolder accepts, else the first
    // entry even if it is absent.
    if (fileName.isEmpty()) {
        for (const QString& dir : shipped)
            if (isFolder(dir)) return dir;
        return shipped.first();
    }
    for (const QString& dir : dataFolders()) {
        const QString path = QDir(dir).filePath(fileName);
        if (fileExists(path)) return path;
    }
    // The fallback always lies in a shipped folder, never in userDataDir.
    return QDir(shipped.first()).filePath(fileName);
}

QString AppState::shippedDataPath(const QString& fileName) const {
    const QStringList shipped = shippedFolders(dataDir);
    for (const QString& dir : shipped) {
        const QString path = QDir(dir).filePath(fileName);
        if (fileExists(path)) return path;
    }
    return QDir(shipped.first()).filePath(fileName);
}

QString AppState::standardUserDataDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("harunire"));
}

QString AppState::standardConfigDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("harunire"));
}

QString AppState::settingsPath() const {
    const QString name = QString::fromLatin1(kSettingsFile);
    // Without a configuration folder the settings sit in the first existing shipped folder.
    if (configDir.isEmpty()) return QDir(dataPath(QString())).filePath(name);
    return QDir(configDir).filePath(name);
}

bool AppState::takeOverSettings() const {
    const QString target = settingsPath();
    // An existing target is never overwritten, and with configDir empty nothing is copied.
    if (configDir.isEmpty() || QFileInfo::exists(target)) return false;
    const QString name = QString::fromLatin1(kSettingsFile);
    for (const QString& dir : shippedFolders(dataDir)) {
        const QString source = QDir(dir).filePath(name);
        // The first shipped copy found decides: if making the folder, copying or setting owner
        // read-write and others read-only fails, false is returned without trying later folders.
        if (QFileInfo::exists(source))
            return QDir().mkpath(configDir) && QFile::copy(source, target) &&
                   QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadGroup | QFile::ReadOther);
    }
    return false;
}

void AppState::DataClear() {
    // The record is cleared first so that SouTsuRead loads the destinations for the cleared
    // ShinseiArea.
    clearForRead();
    SouTsuRead();
}

void AppState::DataNew() {
    DataClear();
    // Set after DataClear, which would otherwise reset it.
    record.SendJARD = 1;
}

void AppState::clearForRead() {
    record.clear();
    ApplicationDate = QDate::currentDate();
    loadRules();
}

void AppState::loadRules() {
    startTrace::Step step("rules file");
    const auto userFile = [this](const char* name) {
        return userDataDir.isEmpty() ? QString()
                                     : QDir(userDataDir).filePath(QString::fromLatin1(name));
    };
    const QString shipped = shippedDataPath(QString::fromLatin1(kRulesFile));
    LoadedRules loaded = loadProcedureRules(shipped, userFile(kRulesFile), userFile(kOldFeesFile));
    rules = std::move(loaded.rules);
    // told counts messages already delivered: a refusal sent to onRulesUnreadable stands in for
    // the first entry of messages, so with three messages only two reach onRulesMessage.
    qsizetype told = 0;
    if (!loaded.shippedRefusal.isEmpty() && onRulesUnreadable) {
        onRulesUnreadable(shipped, loaded.shippedRefusal);
        told = 1;
    }
    if (onRulesMessage)
        for (qsizetype k = told; k < loaded.messages.size(); ++k)
            onRulesMessage(loaded.messages[k]);
}

void AppState::SouTsuRead() {
    startTrace::Step step("destinations");
    const QString path = dataPath(QString::fromLatin1(kDestinationsFile));
    QString reason;
    // Unreadable goes to onDestinationsUnreadable when it is set; otherwise any result but Loaded,
    // Unreadable included, goes to onDestinationsMissing.
    const SouTsuResult r = harunire::SouTsuRead(path, record.ShinseiArea, dest, &reason);
    // A file that cannot be read gives no addressee either.
    if (r == SouTsuResult::Unreadable && onDestinationsUnreadable)
        onDestinationsUnreadable(path, reason);
    else if (r != SouTsuResult::Loaded && onDestinationsMissing)
        onDestinationsMissing();
}

ReadReport AppState::DataRead(const QString& path) {
    ReadReport report = harunire::DataRead(path, record);
    // Reloaded after the read because the file may hold another ShinseiArea.
    SouTsuRead();
    return report;
}

bool AppState::DataSave(const QString& path, QString* error) {
    if (!harunire::DataSave(path, record, error)) return false;
    DataChanged = 0;
    return true;
}

}  // namespace harunire
