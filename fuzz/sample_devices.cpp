// Sample-device files (".smp") on any bytes: reading never fails hard, a file
// in another encoding or without "Sample" lines leaves the device as it was,
// and every row read stays inside the device's eight rows.
#include "FuzzSupport.h"
#include "station-data/Cp932.h"
#include "station-data/SampleDevices.h"

#include <cstdlib>

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AttachedDevice device;
    device.TssFuzokuName = QStringLiteral("前の装置");
    const AttachedDevice before = device;
    const SampleRead result = SmpleRead(fuzz::scratchFile(data, size), device);
    if (result == SampleRead::Unreadable) {
        // The scratch file always exists: only text in another encoding is
        // refused, and it changes nothing.
        if (cp932::textRefusal(fuzz::bytesOf(data, size)).isEmpty() || !(device == before))
            std::abort();
        return 0;
    }
    if (result == SampleRead::NoSamples && !(device == before)) std::abort();
    return 0;
}
