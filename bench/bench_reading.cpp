// Reading cost of the files the program reads: time and peak memory of a
// station file repeating a joined key, station files, destinations and
// reference tables up to their size limits, and the checking of Rules.dat
// (200,000 lines, and user's copies at and past its limit). Each case runs in a process of
// its own so that its peak memory is its own. Prints one line per case.
//   bench_reading [REPEATS]   (the joined key's repeats, default 20000)
#include "calc/ReferenceTables.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"
#include "station-data/Destinations.h"
#include "station-data/FileInput.h"
#include "station-data/ProcedureRules.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <functional>

using namespace harunire;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::perror("write");
}

// Lines of `line` up to `bytes`.
QByteArray repeated(const QByteArray& line, qint64 bytes) {
    QByteArray out;
    out.reserve(bytes);
    while (out.size() + line.size() <= bytes) out += line;
    return out;
}

// Runs `read` in a child process: its time and the child's peak memory.
void measure(const char* what, qint64 fileBytes, const std::function<bool()>& read) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        QElapsedTimer timer;
        timer.start();
        const bool ok = read();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        std::printf("%-44s %8.1f MB  %9.1f ms  peak %7.1f MB (%+.1f MB)  %s\n", what,
                    double(fileBytes) / (1 << 20), ms, double(after.ru_maxrss) / 1024,
                    double(after.ru_maxrss - before.ru_maxrss) / 1024, ok ? "read" : "refused");
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir dir;
    std::printf("%-44s %11s  %12s  %s\n", "case", "file", "time", "memory");

    // The legacy given name joined to the family name, `repeats` times.
    QByteArray joined =
        "JikoSecondName          :\x8e"
        "R\x93"
        "c\r\n";
    for (int n = 0; n < repeats; ++n)
        joined += "JikoFirstName           :" + QByteArray::number(n) + "\r\n";
    const QString joinedPath = dir.filePath("joined.md4");
    writeFile(joinedPath, joined);
    measure(qPrintable(QStringLiteral("station: JikoFirstName x %1").arg(repeats)), joined.size(),
            [&] {
                StationRecord rec;
                return bool(DataRead(joinedPath, rec));
            });

    // Ordinary station files: known keys with long values, and junk.
    const qint64 limit = kMaxTextFileBytes;
    const QByteArray keyLine = "ShinseiRmks             :" + QByteArray(200, 'x') + "\r\n";
    for (const qint64 size : {limit / 4, limit - 1024, limit + 1}) {
        const QString path = dir.filePath(QStringLiteral("station-%1.md4").arg(size));
        writeFile(path, repeated(keyLine, size));
        if (size > limit) QFile(path).resize(size);  // one byte past the limit
        measure(qPrintable(QStringLiteral("station: %1-byte known lines").arg(keyLine.size())),
                QFile(path).size(), [&] {
                    StationRecord rec;
                    return bool(DataRead(path, rec));
                });
    }

    // The destinations file, read for one bureau.
    const QByteArray destLine = "1AreaAdd=" + QByteArray(100, 'a') + "\r\n";
    for (const qint64 size : {limit - 1024, limit + 1}) {
        const QString path = dir.filePath(QStringLiteral("dest-%1.dat").arg(size));
        writeFile(path, repeated(destLine, size));
        if (size > limit) QFile(path).resize(size);
        measure("destinations: bureau lines", QFile(path).size(), [&] {
            Destinations d;
            return harunire::SouTsuRead(path, 0, d) == SouTsuResult::Loaded;
        });
    }

    // A cable table at and past its limit (every line an entry).
    const QByteArray cableLine = "5D-FB     5.7  31\r\n";
    for (const qint64 size : {calc::kMaxTableBytes - 64, calc::kMaxTableBytes + 1}) {
        const QString path = dir.filePath(QStringLiteral("COAX-%1.dat").arg(size));
        writeFile(path, repeated(cableLine, size));
        if (size > calc::kMaxTableBytes) QFile(path).resize(size);
        measure("reference table: COAX.dat rows", QFile(path).size(),
                [&] { return calc::readCables(path).has_value(); });
    }
    // Rules.dat: its lines checked (200,000 of one rule, each on its own
    // day, and as many repeating one day: every one named), then files at
    // and past the 1 MB limit and a user's copy of 9.6 MB.
    const int ruleLines = 200000;
    QStringList distinct, repeatedDay;
    for (int n = 0; n < ruleLines; ++n) {
        distinct << QStringLiteral("FeeNewUpTo50W  %1  4530")
                        .arg(QDate(1900, 1, 1).addDays(n).toString(Qt::ISODate));
        repeatedDay << QStringLiteral("FeeNewUpTo50W  2025-10-01  4530");
    }
    for (const auto& [what, lines] :
         {std::pair{"rules: 200,000 lines, each its own day", &distinct},
          std::pair{"rules: 200,000 lines, one day", &repeatedDay}}) {
        measure(what, cp932::linesBytes(*lines).size(), [&] {
            QStringList problems;
            const ProcedureRules rules = ProcedureRules::parse(*lines, &problems);
            return !rules.empty();
        });
    }
    const QByteArray ruleLine =
        "FeeNewUpTo50W  2025-10-01  4530  ' a note on where it was read\r\n";
    const QString shippedRules = dir.filePath(QStringLiteral("Rules.dat"));
    writeFile(shippedRules, "FeeNewUpTo50W  2025-10-01  4530\r\n");
    for (const qint64 size : {kMaxRulesFileBytes - 64, qint64(9.6 * (1 << 20))}) {
        const QString path = dir.filePath(QStringLiteral("user-rules-%1.dat").arg(size));
        writeFile(path, repeated(ruleLine, size));
        measure("rules: the user's copy, one day repeated", QFile(path).size(), [&] {
            const LoadedRules loaded = loadProcedureRules(shippedRules, path, QString());
            // Read when its lines were checked and the message lists twenty.
            return loaded.messages.size() == 1 &&
                   loaded.messages[0].contains(QStringLiteral("を使います。\n\n")) &&
                   loaded.messages[0].count(QLatin1Char('\n')) <= 23;
        });
    }
    return 0;
}
