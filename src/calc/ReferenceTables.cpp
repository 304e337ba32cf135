#include "calc/ReferenceTables.h"

#include "calc/EmeLink.h"
#include "calc/Numbers.h"
#include "calc/Protection.h"
#include "station-data/Cp932.h"
#include "station-data/StationRecord.h"

#include <QDir>
#include <QFileInfo>

namespace harunire::calc {

namespace {

// Characters from 1-based position `from`, `count` of them (all to the end
// when count < 0), trimmed of blanks.
QString columns(const QString& line, int from, int count = -1) {
    return line.mid(from - 1, count).trimmed();
}
float numberAt(const QString& line, int from, int count = -1) {
    return static_cast<float>(num::leadingNumber(line.mid(from - 1, count)));
}

template <typename Parse>
auto readWith(const QString& path, Parse parse) -> std::optional<decltype(parse(QStringList()))> {
    QStringList lines;
    if (!QFileInfo(path).isFile() || !cp932::readLines(path, lines)) return std::nullopt;
    return parse(lines);
}

}  // namespace

std::vector<BandEntry> parseBands(const QStringList& lines) {
    std::vector<BandEntry> out;
    for (const QString& l : lines) out.push_back({columns(l, 1, 5), numberAt(l, 6)});
    return out;
}

std::vector<EmissionEntry> parseEmissions(const QStringList& lines) {
    std::vector<EmissionEntry> out;
    for (const QString& l : lines) out.push_back({columns(l, 1, 5), numberAt(l, 11)});
    return out;
}

QStringList parseAntennas(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) out << l.trimmed();
    return out;
}

std::vector<CableEntry> parseCables(const QStringList& lines) {
    std::vector<CableEntry> out;
    for (const QString& l : lines) out.push_back({columns(l, 1, 10), numberAt(l, 11, 5), numberAt(l, 16)});
    return out;
}

std::vector<EmeBandEntry> parseEmeBands(const QStringList& lines) {
    std::vector<EmeBandEntry> out;
    for (const QString& l : lines) {
        if (int(out.size()) == kEmeRows) break;
        out.push_back({num::leadingNumber(l.left(6)), num::leadingNumber(l.mid(6))});
    }
    return out;
}

std::optional<std::vector<BandEntry>> readBands(const QString& path) { return readWith(path, parseBands); }
std::optional<std::vector<EmissionEntry>> readEmissions(const QString& path) {
    return readWith(path, parseEmissions);
}
std::optional<QStringList> readAntennas(const QString& path) { return readWith(path, parseAntennas); }
std::optional<std::vector<CableEntry>> readCables(const QString& path) { return readWith(path, parseCables); }
std::optional<std::vector<EmeBandEntry>> readEmeBands(const QString& path) {
    return readWith(path, parseEmeBands);
}

QString missingFileMessage(const QString& fileName) {
    return fileName + QStringLiteral(" がありません！！");
}

namespace {
template <typename Table, typename Reader>
void load(const DataLocator& locate, const char* name, Table& table, Reader reader,
          QStringList& missing) {
    const auto read = reader(locate(QString::fromLatin1(name)));
    if (read)
        table = *read;
    else
        missing << QString::fromLatin1(name);
}

DataLocator inFolder(const QString& dir) {
    return [dir](const QString& name) { return QDir(dir).filePath(name); };
}
}  // namespace

void loadProtectionTables(const DataLocator& locate, ProtectionCalculator& calc,
                          QStringList& missing) {
    load(locate, kBandFile, calc.bands, readBands, missing);
    load(locate, kEmissionFile, calc.emissions, readEmissions, missing);
    load(locate, kAntennaFile, calc.antennas, readAntennas, missing);
    load(locate, kCableFile, calc.cables, readCables, missing);
}

void loadEmeTables(const DataLocator& locate, EmeCalculator& calc, QStringList& missing) {
    load(locate, kEmeBandFile, calc.bands, readEmeBands, missing);
    load(locate, kEmeCableFile, calc.cables, readCables, missing);
}

void loadProtectionTables(const QString& dir, ProtectionCalculator& calc, QStringList& missing) {
    loadProtectionTables(inFolder(dir), calc, missing);
}

void loadEmeTables(const QString& dir, EmeCalculator& calc, QStringList& missing) {
    loadEmeTables(inFolder(dir), calc, missing);
}

}  // namespace harunire::calc
