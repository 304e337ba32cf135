// The station file reader on any bytes: no fault, and the record holds only
// what the file's layout allows (protection rows within the file's limit).
#include "FuzzSupport.h"
#include "station-data/DataFile.h"

#include <cstdlib>

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StationRecord rec;
    std::vector<int> undecodable;
    readDocumentBytes(fuzz::bytesOf(data, size), FileKind::Current, rec, &undecodable);
    if (rec.BogoShishin.size() > 99) std::abort();
    for (std::size_t k = 1; k < undecodable.size(); ++k)
        if (undecodable[k] <= undecodable[k - 1]) std::abort();
    return 0;
}
