#include "station-data/AppState.h"

#include "station-data/DataFile.h"

#include <QCoreApplication>
#include <QDir>

namespace harunire {

QString AppState::dataPath(const QString& fileName) const {
    const QString dir = dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir;
    return QDir(dir).filePath(fileName);
}

void AppState::DataClear() {
    record.clear();
    ApplicationDate = QDate::currentDate();
    SouTsuRead();
}

void AppState::SouTsuRead() {
    const SouTsuResult r =
        harunire::SouTsuRead(dataPath(QString::fromLatin1(kDestinationsFile)), record.ShinseiArea, dest);
    if (r == SouTsuResult::FileMissing && onDestinationsMissing) onDestinationsMissing();
}

bool AppState::DataRead(const QString& path, std::vector<int>* undecodableLines) {
    const bool ok = harunire::DataRead(path, record, undecodableLines);
    SouTsuRead();
    return ok;
}

bool AppState::DataSave(const QString& path, QString* error) {
    if (!harunire::DataSave(path, record, error)) return false;
    DataChanged = 0;
    return true;
}

}  // namespace harunire
