// Save → read → save gives the same file: whatever a file held, what the
// program writes reads back to a record that is written the same. Each
// record is saved as the lines that differ from the empty record's (the
// rest are those of the empty record, which DataFileTest round-trips
// whole), so that the comparison is about what the input changed.
#include "FuzzSupport.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"

#include <QSet>

#include <cstdio>
#include <cstdlib>

using namespace harunire;

namespace {
// The bytes DataSave writes for those lines, after the file's first line
// as every saved file has it (its Japanese keeps CP932 from reading as
// UTF-8).
QByteArray saved(const StationRecord& rec) {
    static const QStringList emptyLines = documentLines(StationRecord());
    static const QSet<QString> unchanged(emptyLines.begin(), emptyLines.end());
    QStringList lines{emptyLines.first()};
    for (const QString& line : documentLines(rec))
        if (!unchanged.contains(line)) lines << line;
    return cp932::linesBytes(lines);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StationRecord first;
    if (!readDocumentBytes(fuzz::bytesOf(data, size), FileKind::Current, first)) return 0;
    const QByteArray once = saved(first);
    StationRecord second;
    if (!readDocumentBytes(once, FileKind::Current, second)) std::abort();  // its own file refused
    const QByteArray twice = saved(second);
    if (once != twice) {
        const QList<QByteArray> a = once.split('\n'), b = twice.split('\n');
        for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k)
            if (a.value(k) != b.value(k)) {
                std::fprintf(stderr, "line %lld differs:\n  %s\n  %s\n", (long long)k + 1,
                             a.value(k).toHex(' ').constData(), b.value(k).toHex(' ').constData());
                break;
            }
        std::abort();
    }
    return 0;
}
