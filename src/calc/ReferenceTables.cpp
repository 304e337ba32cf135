/*
 * Reads the calculators' fixed-column reference files into tables and reports each file that could
 * not be used. A read goes through readWith, which checks that the file exists, reads its lines as
 * CP932 up to kMaxTableBytes, and hands them to a parser. Each parser walks the lines with one
 * Rows object: its text and number calls clear a shared flag on a blank, non-numeric or non-finite
 * column, and rowDone after each row ends the parse and records the 1-based line. load turns a
 * failed read into a TableProblem named by file, which problemMessage and tableProblemText word
 * for the window or the command line.
 */
#include "calc/ReferenceTables.h"

#include "calc/EmeLink.h"
#include "calc/Numbers.h"
#include "calc/Protection.h"
#include "station-data/Cp932.h"
#include "station-data/FileNames.h"
#include "station-data/StationRecord.h"

#include <QDir>

#include <cmath>

namespace harunire::calc {

namespace {

// Characters from 1-based position `from`, `count` of them (all to the end
// when count < 0), trimmed of blanks.
QString columns(const QString& line, int from, int count = -1) {
    // QString::mid counts from 0, hence from - 1, and a count of -1 takes the rest of the line;
    // columns(l, 6, 5) takes characters 6 to 10.
    return line.mid(from - 1, count).trimmed();
}

// Reads the rows of a table, stopping at the first bad one.
class Rows {
public:
    explicit Rows(int* badLine) : badLine_(badLine) {}
    // A text column that must not be blank.
    QString text(const QString& line, int from, int count = -1) {
        const QString t = columns(line, from, count);
        // The flag is never set back to true; this needs no reset, because every parser stops at
        // the first row rowDone rejects.
        if (t.isEmpty()) ok_ = false;
        return t;
    }
    // A numeric column by the reference files' rule; finite in the type kept.
    template <typename T>
    T number(const QString& line, int from, int count = -1) {
        // The slice is not trimmed here; num::leadingNumberOf decides how surrounding blanks and
        // trailing text are read.
        const auto v = num::leadingNumberOf(line.mid(from - 1, count));
        // Finiteness is checked after the cast, so a value that is finite as a double but too
        // large for a float (1e39 read as float) refuses the row.
        if (!v || !std::isfinite(static_cast<T>(*v))) {
            ok_ = false;
            // The 0 is only a filler: the row it lands in is thrown away when rowDone fails.
            return 0;
        }
        return static_cast<T>(*v);
    }
    // After each row: false (and the line noted) when the row was bad.
    bool rowDone(int index) {
        if (ok_) return true;
        // index is the 0-based position in the line list, so the first line is reported as 1;
        // badLine may be null.
        if (badLine_) *badLine_ = index + 1;
        return false;
    }

private:
    int* badLine_;
    bool ok_ = true;
};

template <typename Parse>
auto readWith(const QString& path, int* badLine, QString* reason, Parse parse)
    -> std::optional<typename decltype(parse(QStringList(), badLine))::value_type> {
    QStringList lines;
    if (badLine) *badLine = 0;
    // A missing file returns before readLines is called, so `reason` stays empty and the
    // missing-file message is chosen later.
    if (!fileExists(path) || !cp932::readLines(path, lines, reason, kMaxTableBytes))
        return std::nullopt;
    return parse(lines, badLine);
}

}  // namespace

std::optional<std::vector<BandEntry>> parseBands(const QStringList& lines, int* badLine) {
    std::vector<BandEntry> out;
    Rows rows(badLine);
    for (int k = 0; k < int(lines.size()); ++k) {
        const QString& l = lines[k];
        // The band text is itself the frequency in MHz.
        rows.number<double>(l, 1, 5);
        out.push_back({rows.text(l, 1, 5), rows.number<float>(l, 6)});
        if (!rows.rowDone(k)) return std::nullopt;
    }
    return out;
}

std::optional<std::vector<EmissionEntry>> parseEmissions(const QStringList& lines, int* badLine) {
    std::vector<EmissionEntry> out;
    Rows rows(badLine);
    for (int k = 0; k < int(lines.size()); ++k) {
        // The class column may be blank: files written before it was read.
        out.push_back(
            {rows.text(lines[k], 1, 5), rows.number<float>(lines[k], 11), columns(lines[k], 6, 5)});
        if (!rows.rowDone(k)) return std::nullopt;
    }
    return out;
}

QStringList parseAntennas(const QStringList& lines) {
    QStringList out;
    // Cannot fail: an empty line becomes an empty name, so the reader lambda always wraps a value.
    for (const QString& l : lines) out << l.trimmed();
    return out;
}

std::optional<std::vector<CableEntry>> parseCables(const QStringList& lines, int* badLine) {
    std::vector<CableEntry> out;
    Rows rows(badLine);
    for (int k = 0; k < int(lines.size()); ++k) {
        const QString& l = lines[k];
        out.push_back(
            {rows.text(l, 1, 10), rows.number<float>(l, 11, 5), rows.number<float>(l, 16)});
        if (!rows.rowDone(k)) return std::nullopt;
    }
    return out;
}

std::optional<std::vector<EmeBandEntry>> parseEmeBands(const QStringList& lines, int* badLine) {
    std::vector<EmeBandEntry> out;
    Rows rows(badLine);
    // Lines past kEmeRows entries are never parsed, so a bad value there does not refuse the
    // table.
    for (int k = 0; k < int(lines.size()) && int(out.size()) < kEmeRows; ++k) {
        out.push_back({rows.number<double>(lines[k], 1, 6), rows.number<double>(lines[k], 7)});
        if (!rows.rowDone(k)) return std::nullopt;
    }
    return out;
}

std::optional<std::vector<BandEntry>> readBands(const QString& path, int* badLine,
                                                QString* reason) {
    return readWith(path, badLine, reason, parseBands);
}
std::optional<std::vector<EmissionEntry>> readEmissions(const QString& path, int* badLine,
                                                        QString* reason) {
    return readWith(path, badLine, reason, parseEmissions);
}
std::optional<QStringList> readAntennas(const QString& path, int* badLine, QString* reason) {
    return readWith(path, badLine, reason, [](const QStringList& lines, int*) {
        return std::optional<QStringList>(parseAntennas(lines));
    });
}
std::optional<std::vector<CableEntry>> readCables(const QString& path, int* badLine,
                                                  QString* reason) {
    return readWith(path, badLine, reason, parseCables);
}
std::optional<std::vector<EmeBandEntry>> readEmeBands(const QString& path, int* badLine,
                                                      QString* reason) {
    return readWith(path, badLine, reason, parseEmeBands);
}

QString missingFileMessage(const QString& fileName) {
    return fileName + QStringLiteral(" がありません！！");
}

QString problemMessage(const TableProblem& problem) {
    if (problem.line == 0 && !problem.reason.isEmpty())
        return QStringLiteral("%1 を読めません（%2）！！").arg(problem.file, problem.reason);
    if (problem.line == 0) return missingFileMessage(problem.file);
    return QStringLiteral("%1 の %2 行目の値が正しくありません！！")
        .arg(problem.file)
        .arg(problem.line);
}

QString tableProblemText(const TableProblem& problem, const QString& path) {
    const QString where = readableFileName(path);
    if (problem.line == 0 && !problem.reason.isEmpty())
        return QStringLiteral("%1 を読めません: %2: %3").arg(problem.file, where, problem.reason);
    if (problem.line == 0) return QStringLiteral("%1 がありません: %2").arg(problem.file, where);
    return QStringLiteral("%1 の %2 行目の値が正しくありません: %3")
        .arg(problem.file)
        .arg(problem.line)
        .arg(where);
}

const TableProblem* problemOf(const std::vector<TableProblem>& problems, const char* fileName) {
    // Returns the first entry for that file; the pointer stays valid only while the vector is not
    // changed.
    for (const TableProblem& p : problems)
        if (p.file == QLatin1String(fileName)) return &p;
    return nullptr;
}

namespace {
template <typename Table, typename Reader>
void load(const DataLocator& locate, const char* name, Table& table, Reader reader,
          std::vector<TableProblem>& problems) {
    int badLine = 0;
    QString reason;
    const auto read = reader(locate(QString::fromLatin1(name)), &badLine, &reason);
    // On failure the table is left as it was, which is empty on a freshly built calculator.
    if (read)
        table = *read;
    else
        problems.push_back({QString::fromLatin1(name), badLine, reason});
}

DataLocator inFolder(const QString& dir) {
    // dir is captured by value, so the locator does not depend on the caller's string staying
    // alive.
    return [dir](const QString& name) { return QDir(dir).filePath(name); };
}
}  // namespace

void loadProtectionTables(const DataLocator& locate, ProtectionCalculator& calc,
                          std::vector<TableProblem>& problems) {
    // Problems are listed in this call order, which is the order tablesUsable and the window find
    // them.
    load(locate, kBandFile, calc.bands, readBands, problems);
    load(locate, kEmissionFile, calc.emissions, readEmissions, problems);
    load(locate, kAntennaFile, calc.antennas, readAntennas, problems);
    load(locate, kCableFile, calc.cables, readCables, problems);
}

void loadEmeTables(const DataLocator& locate, EmeCalculator& calc,
                   std::vector<TableProblem>& problems) {
    load(locate, kEmeBandFile, calc.bands, readEmeBands, problems);
    load(locate, kEmeCableFile, calc.cables, readCables, problems);
}

void loadProtectionTables(const QString& dir, ProtectionCalculator& calc,
                          std::vector<TableProblem>& problems) {
    loadProtectionTables(inFolder(dir), calc, problems);
}

void loadEmeTables(const QString& dir, EmeCalculator& calc, std::vector<TableProblem>& problems) {
    loadEmeTables(inFolder(dir), calc, problems);
}

}  // namespace harunire::calc
