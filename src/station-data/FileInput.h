#pragma once
// Reading a whole file: only a regular file, never waiting on a FIFO or a
// device, read once, up to a size limit.

#include <QByteArray>
#include <QString>

namespace harunire {

// Station files, settings and destinations: far above any real one (a full
// station is about 200 kB), and small enough to read into memory.
inline constexpr qint64 kMaxTextFileBytes = qint64(64) << 20;

// Reads `path` whole into `bytes`. False, with the reason in `reason`, when
// it is not a regular file (a FIFO is never waited on), is larger than
// `limit` bytes, or cannot be opened or read (the system's reason: "No such
// file or directory", "Permission denied", ...).
bool readWholeFile(const QString& path, QByteArray& bytes, QString* reason = nullptr,
                   qint64 limit = kMaxTextFileBytes);

// The refusal of a file above `limit` bytes.
QString tooLargeReason(qint64 size, qint64 limit);

// The system's description of an errno value ("Permission denied").
QString systemReason(int error);

}  // namespace harunire
