// The settings file on any bytes, in memory (no file, no fsync per input):
// a refused file changes nothing; otherwise read, write, read again, write
// again gives the same bytes, and what the program writes is never refused.
#include "FuzzSupport.h"
#include "station-data/Settings.h"

#include <cstdlib>

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings first;
    if (readSettingsBytes(fuzz::bytesOf(data, size), first) != SettingsReadResult::Read) {
        if (!(first == Settings{})) std::abort();
        return 0;
    }
    const QByteArray once = settingsBytes(first);
    Settings second;
    if (readSettingsBytes(once, second) != SettingsReadResult::Read) std::abort();
    if (settingsBytes(second) != once) std::abort();
    return 0;
}
