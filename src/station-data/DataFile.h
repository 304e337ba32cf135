#pragma once
// The document file (".md4") and the import of the older ".md3"/".mnd".

#include "station-data/StationRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace harunire {

// The lines DataSave writes for a record, in file order (without CR LF).
QStringList documentLines(const StationRecord& rec);

// A text field whose value holds characters the code page cannot store.
struct UnrepresentableField {
    QString key;  // e.g. "ShinseiName" or "SekkeiHani 3 1"
    QStringList characters;
};
std::vector<UnrepresentableField> findUnrepresentable(const StationRecord& rec);

// Writes the record. Characters the code page cannot hold are written as
// the geta mark 〓 (callers ask the user first, see findUnrepresentable).
// A failed write leaves the previous file untouched; `error` then holds the
// system's reason.
bool DataSave(const QString& path, const StationRecord& rec, QString* error = nullptr);

enum class FileKind { Current, Mnd };  // ".mnd" has its own band and line numbering
FileKind fileKindOf(const QString& path);

// Reads the file into a record the caller has cleared. Returns false when
// the file cannot be opened or read (the record is then unchanged). The
// numbers (from 1) of the lines read whose bytes the code page does not map
// go to `undecodableLines`: those characters became U+FFFD, which cannot be
// saved unchanged.
bool DataRead(const QString& path, StationRecord& rec,
              std::vector<int>* undecodableLines = nullptr);
// Reads a file's bytes already in memory (the same rules).
void readDocumentBytes(const QByteArray& bytes, FileKind kind, StationRecord& rec,
                       std::vector<int>* undecodableLines = nullptr);
// Reads lines already in memory (the same rules).
void readDocumentLines(const QStringList& lines, FileKind kind, StationRecord& rec);

// Real-number text of the file: shortest form with up to 15 significant
// digits (144.1, 0, -3.25, 1.5E-05); 17 where 15 would not read back (next
// to the largest double).
QString realText(double value);

}  // namespace harunire
