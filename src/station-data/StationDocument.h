#pragma once
// The open station file as the program handles it: opening, importing,
// closing and saving, each with what it found. The main window and every
// command of harunire-cli go through it, so the rules are the same
// everywhere: a file that is refused (see DataRead) changes nothing, the
// lines that could not be read are reported, and nothing is cleared before
// the file has been read.

#include "station-data/AppState.h"
#include "station-data/DataFile.h"

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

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

    // What a save to `path` would replace. The document remembers the file
    // it last read or wrote (its device, inode, size and modification time,
    // and a digest of its content for changes within the clock's tick), so
    // that a save never silently replaces what it has not seen.
    enum class OnDisk {
        NoFile,   // nothing there: a save makes the file
        AsKnown,  // the file last read or written, untouched since
        Changed,  // that file, changed or replaced since (another instance, a sync tool)
        Other,    // a file this document never read or wrote (an import's name taken
                  // by another station, a file made where the last document was missing)
    };
    OnDisk onDisk(const QString& path) const;

    // Warning texts for the lines of a report that could not be read, one
    // paragraph each ("" when there are none).
    static QString undecodableText(const ReadReport& report);
    static QString unconvertedText(const ReadReport& report);

    // The identity of a file as the system reports it.
    struct FileStamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modifiedNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };

private:
    // Reads `path` into a fresh record; `digest` receives the digest of the bytes read.
    ReadReport read(const QString& path, QByteArray* digest);
    // Remembers `path` as the file last read or written (none when empty).
    void know(const QString& path);

    AppState& state_;
    QString importedFrom_;  // the old file of an import, never written
    QString knownPath_;     // the file last read or written, and its identity then
    std::optional<FileStamp> known_;
    QByteArray knownDigest_;
};

}  // namespace harunire
