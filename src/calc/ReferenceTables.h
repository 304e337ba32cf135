#pragma once
// The reference tables of the two calculators, read from the fixed-column
// text files beside the program. Every line makes an entry (an empty line
// an empty one); a missing file gives no table at all.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace harunire::calc {

struct BandEntry {
    QString text;  // the frequency in MHz as text ("144")
    float limit = 0;  // V/m
};
struct EmissionEntry {
    QString name;
    float ratio = 0;  // average-power ratio 0 .. 1
};
struct CableEntry {
    QString name;
    float lossLow = 0;   // dB/km at the lower data frequency
    float lossHigh = 0;  // dB/km at the upper data frequency
};
struct EmeBandEntry {
    double freq = 0;          // MHz
    double antennaTemp = 0;   // K
};

inline constexpr const char* kBandFile = "BAND.dat";
inline constexpr const char* kEmissionFile = "DENPA.dat";
inline constexpr const char* kAntennaFile = "ANT.dat";
inline constexpr const char* kCableFile = "COAX.dat";
inline constexpr const char* kEmeBandFile = "Eme.dat";
inline constexpr const char* kEmeCableFile = "CoaxEme.dat";

// Parsers of the lines already read (positions count characters).
std::vector<BandEntry> parseBands(const QStringList& lines);
std::vector<EmissionEntry> parseEmissions(const QStringList& lines);
QStringList parseAntennas(const QStringList& lines);
// COAX.dat (1 and 30 MHz) and CoaxEme.dat (30 and 2300 MHz) share a layout.
std::vector<CableEntry> parseCables(const QStringList& lines);
// At most the seven bands of the record; further lines are ignored.
std::vector<EmeBandEntry> parseEmeBands(const QStringList& lines);

// File readers: nullopt when the file does not exist or cannot be read.
std::optional<std::vector<BandEntry>> readBands(const QString& path);
std::optional<std::vector<EmissionEntry>> readEmissions(const QString& path);
std::optional<QStringList> readAntennas(const QString& path);
std::optional<std::vector<CableEntry>> readCables(const QString& path);
std::optional<std::vector<EmeBandEntry>> readEmeBands(const QString& path);

// The message of a missing reference file: "BAND.dat がありません！！".
QString missingFileMessage(const QString& fileName);

class ProtectionCalculator;
class EmeCalculator;
// Where a reference file of that name is read from (AppState::dataPath).
using DataLocator = std::function<QString(const QString& fileName)>;
// Reads the tables of a calculator in the order the window opens them, each
// from where `locate` finds it; the names of the missing files are appended
// to `missing`.
void loadProtectionTables(const DataLocator& locate, ProtectionCalculator& calc,
                          QStringList& missing);
void loadEmeTables(const DataLocator& locate, EmeCalculator& calc, QStringList& missing);
// The same, all from folder `dir`.
void loadProtectionTables(const QString& dir, ProtectionCalculator& calc, QStringList& missing);
void loadEmeTables(const QString& dir, EmeCalculator& calc, QStringList& missing);

}  // namespace harunire::calc
