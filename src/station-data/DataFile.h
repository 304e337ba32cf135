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

// What reading a station file found. A refused file is not read at all and
// leaves the record as it was; `refusal` says why.
struct ReadReport {
    QString refusal;
    // Lines (numbered from 1) whose bytes the code page does not map, or
    // that hold a NUL in their value: those characters became U+FFFD, which
    // cannot be saved unchanged.
    std::vector<int> undecodableLines;
    // Lines of a number field whose value is no number of the field's kind
    // (text, a number out of range, NaN): the line was ignored and its
    // value is lost on the next save.
    std::vector<int> unconvertedLines;
    explicit operator bool() const { return refusal.isEmpty(); }
};

// Reads the file into a record the caller has cleared. Refused when the file
// cannot be read (see readWholeFile: a regular file of at most 64 MB) or
// is no CP932 text at all (see encodingRefusal).
ReadReport DataRead(const QString& path, StationRecord& rec);
// Reads a file's bytes already in memory (the same rules).
ReadReport readDocumentBytes(const QByteArray& bytes, FileKind kind, StationRecord& rec);
// Reads lines already in memory (the same rules, no report).
void readDocumentLines(const QStringList& lines, FileKind kind, StationRecord& rec);

// Why `bytes` are refused as a station file: another encoding (see
// cp932::otherEncoding: a byte-order mark, UTF-8 without one) or NUL bytes
// in the key columns (UTF-16 without a mark); the reason names the
// encoding. Empty when they may be read.
QString encodingRefusal(const QByteArray& bytes);

// "3, 7, 12 行目" for the line numbers of a report: the first 20, then
// "ほか N 行".
QString lineNumbersText(const std::vector<int>& lines);

// Real-number text of the file: shortest form with up to 15 significant
// digits (144.1, 0, -3.25, 1.5E-05); 17 where 15 would not read back (next
// to the largest double).
QString realText(double value);

}  // namespace harunire
