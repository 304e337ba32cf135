#pragma once
// Writing a whole file safely: only a regular file (or a new one) is ever
// replaced, and a failure names the system's reason.

#include <QByteArray>
#include <QString>

namespace harunire {

// False, with the reason in `reason`, when `path` names something other
// than a regular file or nothing (a FIFO, a device, a folder): writing
// there would replace it with a file. A link counts as what it points to.
bool isRegularFileOrNew(const QString& path, QString* reason = nullptr);

// Writes `bytes` through a temporary file beside `path` that replaces it
// only when everything was written: a failure leaves the previous file
// untouched and `reason` holds the system's reason ("No space left on
// device", "File too large", "Permission denied", ...). The file keeps the
// permissions of the one it replaces.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

}  // namespace harunire
