// Save → read → save gives the same file: whatever a file held, what the
// program writes reads back to the same record.
#include "FuzzSupport.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"

#include <cstdio>
#include <cstdlib>

using namespace harunire;

namespace {
// The bytes DataSave writes (see cp932::writeLines), kept in memory.
QByteArray saved(const StationRecord& rec) {
    QByteArray bytes;
    for (const QString& line : documentLines(rec)) bytes += cp932::encode(line) + "\r\n";
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StationRecord first;
    readDocumentBytes(fuzz::bytesOf(data, size), FileKind::Current, first);
    const QByteArray once = saved(first);
    StationRecord second;
    readDocumentBytes(once, FileKind::Current, second);
    const QByteArray twice = saved(second);
    if (once != twice) {
        const QList<QByteArray> a = once.split('\n'), b = twice.split('\n');
        for (qsizetype k = 0; k < std::min(a.size(), b.size()); ++k)
            if (a[k] != b[k]) {
                std::fprintf(stderr, "line %lld differs:\n  %s\n  %s\n", (long long)k + 1,
                             a[k].toHex(' ').constData(), b[k].toHex(' ').constData());
                break;
            }
        std::abort();
    }
    return 0;
}
