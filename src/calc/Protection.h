#pragma once
// The protection-guideline calculator without its window: the values the
// window shows (formatted texts and arrow integers, named for what they
// are), the steps that compute them and what each user action recomputes.
// Every step computes from the exact inputs and intermediate values; only
// the shown texts are rounded (a true value too small for two decimals keeps
// two significant digits, so the shown factors multiply out to the shown
// field strength). frmBogo and `harunire-cli protection` both drive this
// class.

#include "calc/Numbers.h"
#include "calc/ReferenceTables.h"
#include "station-data/StationRecord.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace harunire::calc {

// The verdict the calculator stores for a field strength above the guideline.
inline constexpr char16_t kVerdictAbove[] = u"基準値以上";

// The ground-reflection factor K of the ministry's notice: full reflection
// (4 on every band, the safe side and what older station files assume), or
// the ground's reflection (2.56 from 76 MHz, 4 below). Stored as
// BogoHansha (0 full, 1 ground).
enum class Reflection { Full = 0, Ground = 1 };
inline constexpr double kGroundReflectionFromMHz = 76;
double reflectionFactor(Reflection reflection, double mhz);
Reflection reflectionOf(const StationRecord& rec);

// The guideline's estimate at one point, as the notice gives it: power
// density S = P·G·K / (40πR²) [mW/cm²] for the average power P [W], the
// gain G [true value, the depression attenuation included], the reflection
// factor K and the distance R [m]; field strength E = √(3770·S) [V/m].
double powerDensity(double averageW, double gain, double k, double r);
double fieldStrength(double averageW, double gain, double k, double r);
// The distance R [m] at which the field strength falls to `limit` V/m.
double distanceAtLimit(double averageW, double gain, double k, double limit);

// A stored row read back as exact numbers: its inputs (power, feeder loss,
// ratio, gain, depression, heights, distance: the cells the user chose or
// that carry their full value) and the limit. Empty when a cell it needs
// is not a number.
struct ProtectionGeometry {
    double mhz = 0;
    double averageW = 0;  // power × feeder loss × ratio
    double gain = 0;      // antenna gain × depression attenuation, true value
    double k = 4;
    double height = 0;     // antenna above ground [m]
    double refHeight = 0;  // reference plane above ground [m]
    double distance = 0;   // horizontal distance to the point [m]
    double limit = 0;      // V/m
    // Field strength at horizontal distance `l` from below the antenna.
    double fieldAt(double l) const;
    // Where the field strength falls to the limit, measured horizontally
    // from below the antenna: 0 when it is within the limit everywhere on
    // the reference plane.
    double limitDistance() const;
};
std::optional<ProtectionGeometry> geometryOf(const ProtectionRow& row, int refHeight,
                                             Reflection reflection);

// The guideline's verdict on a field strength: within when the value as
// shown (two decimals) is at most the limit, as the user and the printed
// sheet see it.
bool withinLimit(double fieldStrength, double limit);
// Whether a stored row is above the guideline: its verdict says so, its
// field strength exceeds its limit, or its inputs computed afresh do (a row
// of an older file whose rounded values hid it).
bool rowAboveGuideline(const ProtectionRow& row, int refHeight, Reflection reflection);
bool anyRowAboveGuideline(const StationRecord& rec);

class ProtectionCalculator {
public:
    // The arrows of the window, in order.
    enum Arrow { Power = 0, Ratio, Height, Gain, Depression, CableLength, Distance, ArrowCount };
    struct ArrowRange {
        int min, max, start;
    };
    static const std::array<ArrowRange, ArrowCount> kArrows;
    static constexpr int kRefHeightMax = 1000;  // reference-plane height arrow
    // What may be typed for arrow k (its range, in the units it shows), and
    // for the reference-plane height.
    static num::TypedInput typedInput(int k);
    static num::TypedInput typedRefHeight() { return {0, kRefHeightMax, 1}; }

    enum class Verdict { None, Within, Above, Undefined };

    // Reference tables (empty when their file is missing).
    std::vector<BandEntry> bands;
    std::vector<EmissionEntry> emissions;
    QStringList antennas;
    std::vector<CableEntry> cables;

    // Inputs: list positions (-1 none), the antenna text, the feeder-loss
    // box, the arrows.
    int band = -1, emission = -1, cable = -1;
    QString antenna;
    bool coaxLoss = false;
    Reflection reflection = Reflection::Full;
    std::array<int, ArrowCount> arrow{};
    int refHeight = 2;

    // Shown texts.
    std::array<QString, ArrowCount> arrowTexts;  // arrow values
    QString refHeightText;                       // reference-plane height
    QString slantDistance;                       // slant distance
    QString gainRatio;                           // gain, true value
    QString depressionRatio;                     // depression attenuation, true value
    QString feederLossDb;                        // feeder loss, dB
    QString feederLossRatio;                     // feeder loss, true value
    QString antennaInputPower;                   // antenna input power
    QString averagePower;                        // average power
    QString limitText;                           // limit
    QString fieldStrength;                       // field strength
    QString verdictText;                         // verdict
    Verdict verdict = Verdict::None;

    // The exact values behind the shown texts (none where the text is
    // empty or the step failed).
    struct Exact {
        std::optional<double> slantDistance, gainRatio, depressionRatio, feederLossDb,
            feederLossRatio, antennaInputPower, averagePower, fieldStrength;
    };
    Exact exact;

    ProtectionCalculator();

    // After the tables are set: selects the first entry of every list,
    // shows the arrows and computes everything (opening steps 3 to 5), then
    // takes the feeder-loss box, the reference height and the reflection
    // from the record.
    void open(const StationRecord& rec);

    // User actions, each with the recomputation the window does.
    void chooseBand(int index);
    void chooseEmission(int index);
    void chooseAntenna(const QString& text);
    void chooseCable(int index);
    void setCoaxLoss(bool on);
    void setArrow(int k, int value);  // clamped to the arrow's range
    void setRefHeight(int value);
    void setReflection(Reflection r);
    // The factor K of the current band.
    double reflectionK() const;

    QString bandText() const;
    QString emissionText() const;
    QString cableText() const;

    // The grid row of the current values (21 texts).
    ProtectionRow row() const;
    // Double-click on a grid row: its inputs back into the controls, the
    // results computed afresh.
    void loadRow(const ProtectionRow& row);
    // A stored row computed afresh from its inputs with these tables and
    // this calculator's reference height and reflection: what "O K" stores.
    // A row whose band, emission or cable the tables do not hold, or whose
    // result is no verdict, is kept as it was.
    ProtectionRow recomputed(const ProtectionRow& row) const;

    // Label text of arrow k for its integer.
    static QString arrowText(int k, int value);

    // The computation steps.
    void computeAll();
    void computeSlantDistance();
    void computeGainRatio();
    void computeDepressionRatio();
    void computeFeederLoss();
    void computePowers();
    void computeFieldStrength();
    void showLimit();
    // No field strength and the verdict "計算不可".
    void showUncomputable();

    // Why the feeder loss of the current inputs cannot be used (see
    // feederProblem): no field strength is computed then, and no row added.
    // Empty when it can.
    QString rangeProblem() const;

private:
    // Arrow k's value in the unit it shows; none while its text is empty
    // (a value no arrow could show).
    std::optional<double> input(int k) const;
};

// Feeder loss per km at f MHz on the straight line in log-log coordinates
// through (f1, a1) and (f2, a2). A logarithm that does not exist (a value
// of 0 or less) counts as 0, as the window's continue-on-error steps leave it.
double lossPerKm(double f, double f1, double a1, double f2, double a2);

// A cable table: the file and the two frequencies (MHz) of its values.
struct CableTable {
    const char* file;
    double f1, f2;
};
inline constexpr CableTable kProtectionCables{kCableFile, 1, 30};
inline constexpr CableTable kEmeCables{kEmeCableFile, 30, 2300};
// The straight line through a table's two values describes a real cable
// only near them: it is used from a hundredth of the lower frequency to a
// hundred times the upper one (above, the loss of the insulation, which the
// line leaves out, takes over and coaxial cable stops working as a feeder).
// A feeder that loses more than kMaxFeederLossDb passes less than a
// hundredth of the power: the line is not followed that far (the protection
// sheet's true value would show 0.00 and the field strength 0).
inline constexpr int kCableRangeFactor = 100;
inline constexpr double kMaxFeederLossDb = 20;

// Why the loss of `length` metres of cable `cable` at f MHz is not given:
// the frequency lies outside the table's range, or the loss beyond the
// bound; the text names the input (`lengthCaption`: "ケーブル長") and the
// range. Empty when the loss may be used.
QString feederProblem(const CableTable& table, const CableEntry& cable, double f, int length,
                      const QString& lengthCaption);

// The rows the grid holds, with the placeholder row of an empty grid and
// the selected row (1-based, 0 = none).
class ProtectionGrid {
public:
    enum class Result { Done, Full, NoSelection };

    ProtectionGrid();
    // Rows shown, the placeholder included.
    const std::vector<ProtectionRow>& rows() const { return rows_; }
    bool hasPlaceholder() const { return placeholder_; }
    int dataRows() const { return placeholder_ ? 0 : int(rows_.size()); }
    // The stored rows (none while only the placeholder is shown).
    std::vector<ProtectionRow> results() const;
    void setResults(const std::vector<ProtectionRow>& rows);

    int selected = 0;

    Result add(const ProtectionRow& row);
    Result insert(const ProtectionRow& row);
    Result overwrite(const ProtectionRow& row);
    // Deletes the selected row (the caller has asked first).
    Result remove();

private:
    std::vector<ProtectionRow> rows_;
    bool placeholder_ = true;
};

}  // namespace harunire::calc
