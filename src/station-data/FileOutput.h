#pragma once
// Writing a whole file safely. The new content goes to a temporary file in
// the target's folder that replaces the target only when everything was
// written, so a failure (full disk, file-size limit, a crash) leaves the
// previous file as it was. Before anything is written the target must be a
// file the user may replace: a regular file (or none yet), writable, in a
// writable folder, and not hard-linked. Hard-linked files are refused
// rather than written in place: replacing one would leave its other names
// with the old content, and writing it in place would leave it broken when
// the write fails half-way.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace harunire {

// The file a save of `path` writes, found as the kernel finds it: every
// link followed from the real folder it sits in (a relative link under a
// linked folder counts from where the folder really is), and the folders
// made canonical. Empty, with the reason, for a loop of links, a missing
// folder, or a link that another user planted in a sticky folder open to
// all (like /tmp), which the kernel's protected_symlinks rule would not
// follow either.
QString finalTarget(const QString& path, QString* reason = nullptr);

// False, with the reason in `reason`, when a whole-file write of `path`
// would be refused: the target is not a regular file (a FIFO, a device, a
// folder), is hard-linked, may not be written or replaced by this user or
// has an attribute that forbids it, or its folder may not be written or is
// append-only (the reason then names the folder).
bool canWriteWholeFile(const QString& path, QString* reason = nullptr);

// Writes `bytes` as the new content of `path` (through every link). On
// failure the previous file is untouched and `reason` holds the system's
// reason ("No space left on device", "File too large", ...). The file keeps
// the mode of the one it replaces and, where the user may set it, its owner
// and group. The temporary file is made through the folder's descriptor
// (so a folder path close to the system's limit still saves) and removed on
// every failure; those left by a crash in the same folder more than a
// minute ago are swept first.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Output never replaces its own input: the reason when writing `output`
// would replace `input` (the same file however named: a link, a hard link,
// another path to it); empty otherwise (also when either does not exist).
QString replacesInput(const QString& output, const QString& input);
// The same against every file a command reads (its station file, the
// settings, the data files): the reason for the first one `output` is.
QString replacesAnyInput(const QString& output, const QStringList& inputs);

// Makes the folder `path` and those above it that are missing; false, with
// the system's reason, when one cannot be made or is no folder.
bool makeFolders(const QString& path, QString* reason = nullptr);

// Prefix of the temporary files the program writes beside a target; a name
// of this form in the folder is the program's own.
inline constexpr const char* kTemporaryPrefix = ".harunire-save-";

// A termination signal (SIGINT, SIGTERM, SIGHUP) during a write removes the
// temporary file before the program ends by the signal as it would have.
// For programs that do not handle those signals themselves.
void removeTemporaryFileOnTermination();

// Keeps the standard streams 0, 1 and 2 taken when the program was started
// with one of them closed, so that no file the program opens gets their
// number (a message would land in it). A closed output stays unwritable.
void reserveStandardStreams();

}  // namespace harunire
