#pragma once
// The moon-bounce link budget without its window: the shown texts and arrow
// integers named for what they are, the computation steps, the
// action table and the working copy of the seven EME rows. The path loss
// comes from the exact wavelength; the other steps read their inputs back
// from the shown (formatted) texts. A step whose input is
// not a number (a logarithm of 0 W, a bandwidth of 0) shows no result, and
// the steps after it show none either.

#include "calc/Numbers.h"
#include "calc/ReferenceTables.h"
#include "station-data/StationRecord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace harunire::calc {

inline constexpr double kMoonDiameter = 3476000;    // m
inline constexpr double kMoonDistance = 384400000;  // m
inline constexpr double kMoonReflection = 0.07;
inline constexpr double kBoltzmann = 1.38e-23;
inline constexpr double kFeederTemp = 313;  // K

// The reason sheet's wording, shown by the window and printed on the sheet.
// Title for an opening (application kind 0) or a change.
QString emeReasonTitle(int applicationKind);
inline constexpr const char16_t* kEmeReasonHeading = u"申請の理由";
inline constexpr const char16_t* kEmeReason = u"月面反射通信のため。";
inline constexpr const char16_t* kEmePowerHeading = u"50Wを超える空中線電力を必要とする理由";
// The sentence of reason band k (1 = 144 MHz … 6 = 10.1 GHz).
QString emeBandReason(int k);
// The three reception cases of a link budget.
QString emeCaseTitle(int kase);

// Path loss earth-moon-earth in dB (negative) for a wavelength in metres.
double emePathLoss(double lambda);
// Feeder loss in dB (zero or negative) of `length` metres at f MHz on the
// cable's log-log line through 30 and 2300 MHz.
double emeFeederLoss(double f, const CableEntry& cable, double length);

class EmeCalculator {
public:
    // The arrows of the window, in order.
    enum Arrow { Pwr = 0, TxLength, Gt, NF, RxLength, Gr, Ta, Bandwidth, ArrowCount };
    struct ArrowRange {
        int min, max, start;
    };
    static const std::array<ArrowRange, ArrowCount> kArrows;
    // What may be typed for arrow k: its range, in the units it shows.
    static num::TypedInput typedInput(int k);
    static constexpr int kRowFields = 25;

    std::vector<EmeBandEntry> bands;
    std::vector<CableEntry> cables;  // both cable lists

    int band = -1, txCable = -1, rxCable = -1, kase = -1;
    bool preamp = false;
    std::array<int, ArrowCount> arrow{};
    QString txAntenna, rxAntenna;

    // The shown texts of both stations' sides, in the order the window
    // shows them.
    enum TransmitValue { TxPowerW = 0, TxPowerDbw, TxFeederLength, TxFeederLoss, TxGain, TxEirp };
    enum ReceiveValue {
        RxNoiseFigure = 0,
        RxFeederLength,
        RxFeederLoss,
        RxGain,
        RxAntennaTemp,
        RxReceiverTemp,
        RxBandwidth,
        RxSystemTemp,
        RxNoisePower,
        RxSignalPower,
        RxSnr,
    };
    QString wavelength;  // λ, m, three significant digits
    QString pathLoss;    // Γ, dB
    static constexpr int kTransmitValues = 6, kReceiveValues = 11;
    std::array<QString, kTransmitValues> transmit;  // by TransmitValue
    std::array<QString, kReceiveValues> receive;    // by ReceiveValue
    // Where arrow k's value is shown: its place among the transmit values,
    // then the receive values (kTransmitValues + ReceiveValue).
    static int shownPlace(int k);

    // The working copy of the record's EME rows and the summary grid's
    // three data columns (25 texts each, empty when blank).
    std::array<EmeRow, kEmeRows> work;
    std::array<QStringList, kEmeCases> gridColumns;

    EmeCalculator();

    // After the tables are set: the opening sequence with the record's rows.
    void open(const StationRecord& rec);

    // User actions with their recomputations.
    void chooseBand(int index);
    void chooseTxCable(int index);
    void chooseRxCable(int index);
    void setPreamp(bool on);
    void chooseCase(int index);
    void setArrow(int k, int value);  // clamped to the arrow's range

    QString bandText() const;
    QString txCableText() const;
    QString rxCableText() const;
    static QString arrowText(int k, int value);
    // The caption of the noise-figure input.
    QString noiseFigureCaption() const;

    void ShowEmeBand();
    void ShowEmeCase(int band, int kase);
    // "データ記入": false (nothing written) when no band or case is chosen,
    // a shown value is not a number or the result is refused (rangeProblem).
    bool WriteEmeCase();

    // Why the current results are not a link budget: a feeder loss the
    // cable table does not give (see feederProblem) or a noise temperature
    // that is not above 0 K; the text names the input and its range. Empty
    // when there is none.
    QString rangeProblem() const;
    // "データ消去"
    void ClearEmeCase();

    // The 25 grid texts of a stored case (plain text form).
    static QStringList caseTexts(const EmeCase& c);

    // The steps.
    void computeWavelength();
    void computeTxPowerDb();
    void computePathLoss();
    void computeFeederLosses();
    void computeEirp();
    void computeSignalPower();
    void RecvCalc();

private:
    QString& arrowLabel(int k);
    // An arrow set from a stored real (×100 or as is).
    void setArrowFrom(int k, double value);
    void recomputeAfterArrow(int k);
    double bandFreq() const;
    std::optional<double> feederLoss(int cable, int length) const;
};

}  // namespace harunire::calc
