#pragma once
// File names as the system holds them: bytes, not necessarily UTF-8 (a
// Shift-JIS name copied from an old Windows disk). The program keeps a name
// as text in which each byte that is not part of a UTF-8 character stands as
// one of the code points U+DC80 to U+DCFF (halves of a surrogate pair that
// no text holds alone), so that the text gives back the very bytes it came
// from: the file read, written or named in a message is the one the user
// named. Qt's own conversion would turn such bytes into U+FFFD and name
// another file, so every file-system call of the program takes its name
// through fileNameBytes.

#include <QByteArray>
#include <QString>

namespace harunire {

// The name of `bytes` (a command-line argument, a link's text, a folder
// entry) as text.
QString fileNameFromBytes(const QByteArray& bytes);

// The bytes of a name: UTF-8, with the kept bytes given back as they were.
QByteArray fileNameBytes(const QString& name);

// True when the name holds bytes that are not UTF-8 (kept as above).
bool hasKeptBytes(const QString& name);

// The name as a person reads it: a folder or file name holding kept bytes
// is read as CP932 (the encoding of such names on Japanese Windows), the
// others as they are.
QString readableFileName(const QString& name);

// Whether something exists under `path` (a link to nothing does not), and
// whether it is a folder, by the name's own bytes.
bool fileExists(const QString& path);
bool isFolder(const QString& path);

}  // namespace harunire
