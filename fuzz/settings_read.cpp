// The settings file on any bytes: read, write, read again, write again gives
// the same file.
#include "FuzzSupport.h"
#include "station-data/Settings.h"

#include <QFile>
#include <cstdlib>

using namespace harunire;

namespace {
QByteArray contents(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings first;
    if (SettingsRead(fuzz::scratchFile(data, size), first) != SettingsReadResult::Read)
        std::abort();
    const QString out = fuzz::scratchFile(nullptr, 0, "written.ini");  // SettingsWrite replaces it
    if (!SettingsWrite(out, first)) std::abort();
    const QByteArray once = contents(out);
    Settings second;
    if (SettingsRead(out, second) != SettingsReadResult::Read || !SettingsWrite(out, second))
        std::abort();
    if (contents(out) != once) std::abort();
    return 0;
}
