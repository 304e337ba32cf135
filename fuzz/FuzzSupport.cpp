/*
 * Supplies what the harnesses share: the data folder, where a non-empty HARUNIRE_DATA wins over
 * the built-in path, and a scratch file per input.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace harunire::fuzz {

QString dataDir() {
    const QString dir = qEnvironmentVariable("HARUNIRE_DATA");
    return dir.isEmpty() ? QStringLiteral(HARUNIRE_FUZZ_DATA_DIR) : dir;
}

QString scratchFile(const std::uint8_t* data, std::size_t size, const char* name) {
    // Made on the first call and shared by later ones, so each input truncates and rewrites the
    // same file; a folder that cannot be made aborts the run.
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/harunire-fuzz-XXXXXX"));
    if (!dir.isValid()) std::abort();
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (size > 0) f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

}  // namespace harunire::fuzz
