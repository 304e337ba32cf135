#pragma once
// The program's shared run-time state: the open document (the station
// record) and the values that live beside it. The windows and the command
// line tool work on one AppState; document routines only read it.

#include "station-data/Destinations.h"
#include "station-data/Settings.h"
#include "station-data/StationRecord.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace harunire {

struct AppState {
    StationRecord record;
    Destinations dest;
    Settings settings;
    QDate ApplicationDate = QDate::currentDate();
    QString MenkyoData;
    int DataChanged = 0;
    QString dataDir;  // folder of the shipped data files and of haruNire.ini

    // Called when the destinations file is missing (the shell shows
    // "申請先データファイルが有りません"); may stay empty.
    std::function<void()> onDestinationsMissing;

    QString dataPath(const QString& fileName) const;

    // Clears the record, sets the application date to today and reloads the
    // destination data of the cleared bureau (関東).
    void DataClear();
    // Reloads the destination data for record.ShinseiArea.
    void SouTsuRead();
    // Reads a document file into the (already cleared) record and reloads the
    // destinations; false when the file cannot be opened. Lines holding bytes
    // the code page does not map are listed as harunire::DataRead lists them.
    bool DataRead(const QString& path, std::vector<int>* undecodableLines = nullptr);
    // Writes the record (see harunire::DataSave) and on success clears
    // DataChanged; on failure DataChanged keeps its value.
    bool DataSave(const QString& path, QString* error = nullptr);
};

}  // namespace harunire
