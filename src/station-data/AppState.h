#pragma once
// The program's shared run-time state: the open document (the station
// record) and the values that live beside it. The windows and the command
// line tool work on one AppState; document routines only read it.

#include "station-data/DataFile.h"
#include "station-data/Destinations.h"
#include "station-data/ProcedureRules.h"
#include "station-data/Settings.h"
#include "station-data/StationRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace harunire {

struct AppState {
    StationRecord record;
    Destinations dest;
    // The dated facts of the procedure (fees, form editions, services),
    // from Rules.dat; asked with ApplicationDate.
    ProcedureRules rules;
    Settings settings;
    QDate ApplicationDate = QDate::currentDate();
    QString MenkyoData;
    int DataChanged = 0;
    // The shipped data files: beside the program unless set. A program
    // installed under <prefix>/bin finds them in <prefix>/share/harunire.
    QString dataDir;
    // The user's own copies of the reference tables and destinations, looked
    // up before the shipped ones so that an update never overwrites them;
    // empty: none.
    QString userDataDir;
    // The user's configuration folder, home of haruNire.ini; empty: the
    // settings live with the shipped data.
    QString configDir;
    // The settings file the settings were read from (the command line's
    // --ini); empty: settingsPath() or none. No output is written over it.
    QString settingsFile;

    // Called when the destinations file is missing (the shell shows
    // "申請先データファイルが有りません"); may stay empty.
    std::function<void()> onDestinationsMissing;
    // Called with the file and the reason when the destinations file is
    // there but not read (another encoding, not a regular file, too
    // large); unset, onDestinationsMissing is called instead.
    std::function<void(const QString& path, const QString& reason)> onDestinationsUnreadable;
    // Called with each thing the user must be told about the rules file (a
    // missing or unreadable file, a line refused); may stay empty.
    std::function<void(const QString&)> onRulesMessage;
    // Called with the shipped rules file and the reason when it is there but
    // not read (another encoding, too large), in place of its message to
    // onRulesMessage; may stay empty.
    std::function<void(const QString& path, const QString& reason)> onRulesUnreadable;

    // The folders a data file is looked up in, first match wins: the user's
    // data folder, the shipped data folder, ../share/harunire from the program.
    QStringList dataFolders() const;
    // The first existing `fileName` in dataFolders(); when there is none, the
    // name in the shipped data folder (so that its absence can be reported).
    // An empty name gives the first shipped data folder that exists.
    QString dataPath(const QString& fileName) const;
    // The first existing `fileName` among the shipped data folders only (the
    // name in the first one when there is none).
    QString shippedDataPath(const QString& fileName) const;
    // The platform's places for the user's data and configuration, e.g.
    // ~/.local/share/harunire and ~/.config/harunire.
    static QString standardUserDataDir();
    static QString standardConfigDir();
    // haruNire.ini in the configuration folder.
    QString settingsPath() const;
    // Copies a haruNire.ini found only with the shipped data into the
    // configuration folder, once; true when it did.
    bool takeOverSettings() const;

    // Clears the record, sets the application date to today and reloads the
    // destination data of the cleared bureau (関東) and the rules.
    void DataClear();
    // DataClear for a document the user starts anew (at start-up without a
    // file, and after Close), which also sets the choices a new station
    // begins with: the certification request goes to JARD (SendJARD), the
    // only guarantee body since 2024. Reading a file never uses it: a file
    // keeps what it stores, and one that stores no choice reads as cleared.
    void DataNew();
    // Reads Rules.dat: the shipped file, then the user's own copy.
    void loadRules();
    // DataClear without the destinations, for a read that loads those of
    // the bureau it reads (the destinations file is then read once).
    void clearForRead();
    // Reloads the destination data for record.ShinseiArea.
    void SouTsuRead();
    // Reads a document file into the (already cleared) record and reloads the
    // destinations; see harunire::DataRead for what is refused and reported.
    // The StationDocument reads files for the windows and the command line.
    ReadReport DataRead(const QString& path);
    // Writes the record (see harunire::DataSave) and on success clears
    // DataChanged; on failure DataChanged keeps its value.
    bool DataSave(const QString& path, QString* error = nullptr);
};

}  // namespace harunire
