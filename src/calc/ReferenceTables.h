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
    QString text;     // the frequency in MHz as text ("144")
    float limit = 0;  // V/m
};
struct EmissionEntry {
    QString name;
    float ratio = 0;    // average-power ratio 0 .. 1
    QString classCode;  // the emission class it stands for ("A1A"), positions 6-10
};
struct CableEntry {
    QString name;
    float lossLow = 0;   // dB/km at the lower data frequency
    float lossHigh = 0;  // dB/km at the upper data frequency
};
struct EmeBandEntry {
    double freq = 0;         // MHz
    double antennaTemp = 0;  // K
};

inline constexpr const char* kBandFile = "BAND.dat";
inline constexpr const char* kEmissionFile = "DENPA.dat";
inline constexpr const char* kAntennaFile = "ANT.dat";
inline constexpr const char* kCableFile = "COAX.dat";
inline constexpr const char* kEmeBandFile = "Eme.dat";
inline constexpr const char* kEmeCableFile = "CoaxEme.dat";

// Parsers of the lines already read (positions count characters). A row
// with a missing, non-numeric or non-finite column refuses the whole table:
// nullopt, with the row's line number (from 1) in `badLine`, so no result
// is ever computed from a value the file does not hold.
std::optional<std::vector<BandEntry>> parseBands(const QStringList& lines, int* badLine = nullptr);
std::optional<std::vector<EmissionEntry>> parseEmissions(const QStringList& lines,
                                                         int* badLine = nullptr);
QStringList parseAntennas(const QStringList& lines);  // names only: every line is one
// COAX.dat (1 and 30 MHz) and CoaxEme.dat (30 and 2300 MHz) share a layout.
std::optional<std::vector<CableEntry>> parseCables(const QStringList& lines,
                                                   int* badLine = nullptr);
// At most the seven bands of the record; further lines are ignored.
std::optional<std::vector<EmeBandEntry>> parseEmeBands(const QStringList& lines,
                                                       int* badLine = nullptr);

// The tables hold tens of rows: a file above this is no table (and would
// fill the memory with rows).
inline constexpr qint64 kMaxTableBytes = qint64(1) << 20;

// File readers: nullopt when the file does not exist, cannot be read (then
// `reason` says why: too large, not a regular file) or is refused (then
// `badLine` names the row).
std::optional<std::vector<BandEntry>> readBands(const QString& path, int* badLine = nullptr,
                                                QString* reason = nullptr);
std::optional<std::vector<EmissionEntry>> readEmissions(const QString& path, int* badLine = nullptr,
                                                        QString* reason = nullptr);
std::optional<QStringList> readAntennas(const QString& path, int* badLine = nullptr,
                                        QString* reason = nullptr);
std::optional<std::vector<CableEntry>> readCables(const QString& path, int* badLine = nullptr,
                                                  QString* reason = nullptr);
std::optional<std::vector<EmeBandEntry>> readEmeBands(const QString& path, int* badLine = nullptr,
                                                      QString* reason = nullptr);

// The message of a missing reference file: "BAND.dat がありません！！".
QString missingFileMessage(const QString& fileName);

// A table a calculator opens without: its file is missing (line 0), cannot
// be read (`reason`) or is refused for the bad row on `line`.
struct TableProblem {
    QString file;
    int line = 0;
    QString reason;
};
// What the window says: the missing-file message, "BAND.dat を読めません（…）！！"
// or "BAND.dat の 3 行目の値が正しくありません！！".
QString problemMessage(const TableProblem& problem);
// The same as one line with the file's path, for the check and the command
// line: "DENPA.dat を読めません: PATH: …", "DENPA.dat がありません: PATH",
// "DENPA.dat の 3 行目の値が正しくありません: PATH".
QString tableProblemText(const TableProblem& problem, const QString& path);
// The problem of `fileName` in the list, or null.
const TableProblem* problemOf(const std::vector<TableProblem>& problems, const char* fileName);

class ProtectionCalculator;
class EmeCalculator;
// Where a reference file of that name is read from (AppState::dataPath).
using DataLocator = std::function<QString(const QString& fileName)>;
// Reads the tables of a calculator in the order the window opens them, each
// from where `locate` finds it; a table that is missing or refused stays
// empty and is listed in `problems`.
void loadProtectionTables(const DataLocator& locate, ProtectionCalculator& calc,
                          std::vector<TableProblem>& problems);
void loadEmeTables(const DataLocator& locate, EmeCalculator& calc,
                   std::vector<TableProblem>& problems);
// The same, all from folder `dir`.
void loadProtectionTables(const QString& dir, ProtectionCalculator& calc,
                          std::vector<TableProblem>& problems);
void loadEmeTables(const QString& dir, EmeCalculator& calc, std::vector<TableProblem>& problems);

}  // namespace harunire::calc
