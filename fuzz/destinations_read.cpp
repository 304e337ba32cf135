// The destinations file on any bytes, for the bureau the first byte names
// (including the codes outside 0..10).
#include "FuzzSupport.h"
#include "station-data/Destinations.h"

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int area = int(data[0] % 13) - 1;
    Destinations dest;
    SouTsuRead(fuzz::scratchFile(data + 1, size - 1), area, dest);
    (void)bureauCode(area);
    return 0;
}
