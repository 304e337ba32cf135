#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <unistd.h>

namespace harunire::fuzz {

QString dataDir() {
    const QString dir = qEnvironmentVariable("HARUNIRE_DATA");
    return dir.isEmpty() ? QStringLiteral(HARUNIRE_FUZZ_DATA_DIR) : dir;
}

QString scratchFile(const std::uint8_t* data, std::size_t size, const char* name) {
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QStringLiteral("/harunire-fuzz-%1").arg(getpid());
        QDir().mkpath(d);
        return d;
    }();
    const QString path = dir + u'/' + QLatin1String(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

}  // namespace harunire::fuzz
