// The station file reader on any bytes: no fault; a refused file leaves the
// record as it was; otherwise the record holds only what the file's layout
// allows (protection rows within the file's limit) and the lines reported
// are named once each, in order.
#include "FuzzSupport.h"
#include "station-data/DataFile.h"

#include <cstdlib>

using namespace harunire;

namespace {
void checkLines(const std::vector<int>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] < 1 || (k > 0 && lines[k] <= lines[k - 1])) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StationRecord rec;
    const ReadReport report = readDocumentBytes(fuzz::bytesOf(data, size), FileKind::Current, rec);
    if (!report) {
        if (!(rec == StationRecord{}) || !report.undecodableLines.empty()) std::abort();
        return 0;
    }
    if (rec.BogoShishin.size() > 99) std::abort();
    checkLines(report.undecodableLines);
    checkLines(report.unconvertedLines);
    return 0;
}
