#pragma once
// The open station file as the program handles it: opening, importing,
// closing and saving, each with what it found. The main window and every
// command of harunire-cli go through it, so the rules are the same
// everywhere: a file that is refused (see DataRead) changes nothing, the
// lines that could not be read are reported, and nothing is cleared before
// the file has been read.

#include "station-data/AppState.h"
#include "station-data/DataFile.h"

#include <QString>

namespace harunire {

class StationDocument {
public:
    explicit StationDocument(AppState& state) : state_(state) {}

    // Reads station file `path` into a cleared record: MenkyoData = path,
    // DataChanged = 0. The destinations are read once, for the bureau read.
    ReadReport open(const QString& path);
    // Imports an old ".md3" or ".mnd" file: its content under the name of a
    // new ".md4" beside it, DataChanged = 1. Saves never write the old file.
    ReadReport import(const QString& path);
    // A new record (AppState::DataNew) without a file name; DataChanged = 0.
    void close();
    // Takes the record an editor confirmed: DataChanged = 1, and the
    // destinations follow when the bureau was changed.
    void edit(StationRecord edited);
    // Writes the record to `path` (see DataSave); false with the reason.
    bool save(const QString& path, QString* error = nullptr);

    // Warning texts for the lines of a report that could not be read, one
    // paragraph each ("" when there are none).
    static QString undecodableText(const ReadReport& report);
    static QString unconvertedText(const ReadReport& report);

private:
    ReadReport read(const QString& path);

    AppState& state_;
    QString importedFrom_;  // the old file of an import, never written
};

}  // namespace harunire
