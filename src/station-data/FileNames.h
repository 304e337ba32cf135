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

#include <optional>

class QUrl;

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

// The local file a "file:" URL names (a dropped file, a file dialog's
// answer), by the bytes of its percent-encoded path: a name that is not
// UTF-8 comes encoded byte by byte, which QUrl::toLocalFile would turn into
// U+FFFD. Empty for a URL of another kind.
QString fileNameOfUrl(const QUrl& url);
// The URL of a file or folder by its name's own bytes; empty for an empty
// name.
QUrl urlOfFileName(const QString& name);

// A name that was decoded from the file system's bytes with every byte that
// is not UTF-8 turned into U+FFFD (what Qt's file dialog gives): the name,
// folder by folder, of the one entry on disk whose bytes decode to it.
// Parts without U+FFFD are taken as they are (the last may name a file not
// yet written). Nullopt when a part with U+FFFD matches no entry, or more
// than one.
std::optional<QString> fileNameOnDisk(const QString& decoded);

// Whether something exists under `path` (a link to nothing does not), and
// whether it is a folder, by the name's own bytes.
bool fileExists(const QString& path);
bool isFolder(const QString& path);

}  // namespace harunire
