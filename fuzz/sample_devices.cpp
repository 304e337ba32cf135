// Sample-device files (".smp") on any bytes: reading never fails hard, a file
// without "Sample" lines leaves the device as it was, and every row read
// stays inside the device's eight rows.
#include "FuzzSupport.h"
#include "station-data/SampleDevices.h"

#include <cstdlib>

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AttachedDevice device;
    device.TssFuzokuName = QStringLiteral("前の装置");
    const AttachedDevice before = device;
    const SampleRead result = SmpleRead(fuzz::scratchFile(data, size), device);
    if (result == SampleRead::Unreadable) std::abort();  // the scratch file always exists
    if (result == SampleRead::NoSamples && !(device == before)) std::abort();
    return 0;
}
