// The reader of the older files on any bytes: ".mnd" numbering (band rows
// moved by two, transmitter lines joined) and the legacy keys of ".md3".
#include "FuzzSupport.h"
#include "station-data/DataFile.h"

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StationRecord mnd;
    readDocumentBytes(fuzz::bytesOf(data, size), FileKind::Mnd, mnd);
    // The import through a file whose name ends in ".MND", as the program does.
    StationRecord imported;
    DataRead(fuzz::scratchFile(data, size, "OLD.MND"), imported);
    return 0;
}
