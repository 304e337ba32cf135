/*
 * The moon-bounce link budget behind its window. EmeCalculator keeps every shown value as text in
 * transmit, receive, wavelength and pathLoss, and the arrows as integers. Each user action reruns
 * only the steps after what it changed, in the order wavelength, path loss, feeder losses, power
 * in dBW, EIRP, signal power, then RecvCalc. Later steps read earlier results back from their
 * formatted texts, so an empty text blanks every step after it. open needs bands and cables
 * already set. WriteEmeCase turns the shown texts into a stored EmeCase; ShowEmeCase loads one
 * back into texts and arrows.
 */
#include "calc/EmeLink.h"

#include "calc/Numbers.h"
#include "calc/Protection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harunire::calc {

// Application kind 0 gives the opening title; every other value gives the change title.
QString emeReasonTitle(int applicationKind) {
    return applicationKind == 0
               ? QStringLiteral("空中線電力５０Wを越えるアマチュア無線局の開局申請理由書")
               : QStringLiteral("空中線電力５０Wを越えるアマチュア無線局の変更申請理由書");
}

// k counts from 1, so k = 1 picks the first band sentence; outside 1..kEmeBands the result is
// empty.
QString emeBandReason(int k) {
    static const char16_t* const bands[kEmeBands] = {u"144メガ帯",  u"430メガ帯",  u"1200メガ帯",
                                                     u"2400メガ帯", u"5600メガ帯", u"10.1ギガ帯"};
    if (k < 1 || k > kEmeBands) return {};
    return QString::fromUtf16(bands[k - 1]) +
           QStringLiteral(
               "で安定した月面反射通信を行うために別紙の通信回線設計書に記載された出力を必要とします。");
}

// Unlike emeBandReason, kase counts from 0; out of range gives an empty text.
QString emeCaseTitle(int kase) {
    static const char16_t* const cases[kEmeCases] = {u"自局のエコーを受信する場合",
                                                     u"自局信号をＡ局が受信する場合",
                                                     u"自局信号をＢ局が受信する場合"};
    return kase >= 0 && kase < kEmeCases ? QString::fromUtf16(cases[kase]) : QString();
}

namespace {
// The default format of every result.
const QString kPattern = QStringLiteral("##0.00");

// Shows a result, or nothing when the step has none.
void show(QString& label, std::optional<double> value, const QString& pattern = kPattern) {
    // An infinite or NaN value shows as empty text, the same as no value, so later steps treat it
    // as missing.
    label = value && std::isfinite(*value) ? num::format(*value, pattern) : QString();
}

// Adds the values as shown (rounded), not the exact doubles, so a total matches the figures on
// screen; one empty or non-numeric label makes the whole sum missing.
std::optional<double> sum(std::initializer_list<const QString*> labels) {
    double total = 0;
    for (const QString* l : labels) {
        const auto v = num::shownValue(*l);
        if (!v) return std::nullopt;
        total += *v;
    }
    return total;
}
}  // namespace

// ratio = λ·D / (16π·d²), and the loss is 10·log10(0.07·ratio²). For 144 MHz, λ = 2.0833 m: ratio
// ≈ 9.75e-13, ratio² ≈ 9.51e-25, ×0.07 ≈ 6.65e-26, giving about -251.8 dB.
double emePathLoss(double lambda) {
    const double ratio =
        lambda * kMoonDiameter / (16 * std::numbers::pi * kMoonDistance * kMoonDistance);
    return 10 * std::log10(kMoonReflection * ratio * ratio);
}

// lossPerKm gives dB per km at f MHz from the cable's two table losses; dividing by 1000 and
// multiplying by the length in metres gives the feeder's loss, negated so it subtracts in the
// sums.
double emeFeederLoss(double f, const CableEntry& cable, double length) {
    return -(lossPerKm(f, 30, cable.lossLow, 2300, cable.lossHigh) / 1000 * length);
}

const std::array<EmeCalculator::ArrowRange, EmeCalculator::ArrowCount> EmeCalculator::kArrows{{
    {0, 2000, 50},    // Pwr, W (steps by 50)
    {0, 500, 5},      // transmitting cable, m
    {0, 10000, 214},  // Gt, dBi × 100
    {0, 500, 10},     // NF, dB × 100
    {0, 500, 5},      // receiving cable, m
    {0, 10000, 214},  // Gr, dBi × 100
    {0, 10000, 100},  // Ta, K
    {0, 10000, 100},  // bandwidth, Hz
}};

// Only the arrows are set here; their texts are filled by open.
EmeCalculator::EmeCalculator() {
    for (int k = 0; k < ArrowCount; ++k) arrow[k] = kArrows[k].start;
}

// Hundredth arrows show value / 100 with two decimals (214 → "2.14"); the others show the plain
// integer.
QString EmeCalculator::arrowText(int k, int value) {
    if (k == Gt || k == NF || k == Gr) return num::format(value / 100.0, kPattern);
    return QString::number(value);
}

// Hundredth arrows accept steps of 0.01 in the unit shown; the others accept whole numbers.
num::TypedInput EmeCalculator::typedInput(int k) {
    return {kArrows[k].min, kArrows[k].max, k == Gt || k == NF || k == Gr ? 0.01 : 1};
}

QString EmeCalculator::noiseFigureCaption() const {
    return preamp ? QStringLiteral("プリアンプ雑音指数(dB)") : QStringLiteral("受信機雑音指数(dB)");
}

QString EmeCalculator::bandText() const {
    // An unchosen or out-of-range band gives an empty text, which computeWavelength and
    // computePathLoss read as no frequency.
    return band >= 0 && band < int(bands.size()) ? num::plainText(bands[band].freq) : QString();
}
QString EmeCalculator::txCableText() const {
    return txCable >= 0 && txCable < int(cables.size()) ? cables[txCable].name : QString();
}
QString EmeCalculator::rxCableText() const {
    return rxCable >= 0 && rxCable < int(cables.size()) ? cables[rxCable].name : QString();
}

// Frequency 0 when no band is chosen.
double EmeCalculator::bandFreq() const {
    return band >= 0 && band < int(bands.size()) ? bands[band].freq : 0.0;
}

// An out-of-range cable index falls back to a default-constructed CableEntry rather than failing.
std::optional<double> EmeCalculator::feederLoss(int c, int length) const {
    const CableEntry cable = c >= 0 && c < int(cables.size()) ? cables[c] : CableEntry{};
    return emeFeederLoss(bandFreq(), cable, length);
}

// Arrow texts are filled first because the steps read their inputs from these texts.
void EmeCalculator::open(const StationRecord& rec) {
    for (int k = 0; k < ArrowCount; ++k) {
        QString text = arrowText(k, arrow[k]);
        switch (k) {
        case Pwr: transmit[TxPowerW] = text; break;
        case TxLength: transmit[TxFeederLength] = text; break;
        case Gt: transmit[TxGain] = text; break;
        case NF: receive[RxNoiseFigure] = text; break;
        case RxLength: receive[RxFeederLength] = text; break;
        case Gr: receive[RxGain] = text; break;
        case Ta: receive[RxAntennaTemp] = text; break;
        case Bandwidth: receive[RxBandwidth] = text; break;
        }
    }
    // The first band and cables are chosen before the record's rows are copied in, so any stored
    // case these calls show comes from the previous work.
    if (!bands.empty()) chooseBand(0);
    if (!cables.empty()) {
        chooseTxCable(0);
        chooseRxCable(0);
    }
    chooseCase(0);
    // Only now are the record's rows shown; ShowEmeBand fills the grid and loads the current case,
    // and the steps after it rebuild the results from the loaded inputs.
    work = rec.eme;
    ShowEmeBand();
    computeFeederLosses();
    computeTxPowerDb();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

// setArrowFrom applies the band's default antenna temperature and already reruns the later steps;
// the full chain follows because the wavelength and path loss also change.
void EmeCalculator::chooseBand(int index) {
    band = index;
    if (band >= 0 && band < int(bands.size())) setArrowFrom(Ta, bands[band].antennaTemp);
    ShowEmeBand();
    computeWavelength();
    computePathLoss();
    computeFeederLosses();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

// The transmit cable changes the transmit feeder loss, and so EIRP and signal power; transmit
// power in dBW stays unchanged.
void EmeCalculator::chooseTxCable(int index) {
    txCable = index;
    computeFeederLosses();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

// The receive cable does not reach EIRP, so only signal power and the noise side are rerun.
void EmeCalculator::chooseRxCable(int index) {
    rxCable = index;
    computeFeederLosses();
    computeSignalPower();
    RecvCalc();
}

// The preamplifier switches the receive feeder loss between the cable's loss and a fixed 0.00.
void EmeCalculator::setPreamp(bool on) {
    preamp = on;
    computeFeederLosses();
    computeSignalPower();
    RecvCalc();
}

// Loads the chosen case only if one is stored for the band; otherwise the current texts stay.
void EmeCalculator::chooseCase(int index) {
    kase = index;
    ShowEmeCase(band, kase);
}

// Flat place of arrow k: transmit places 0–5, receive places 6 onward, so NF maps to 6 +
// RxNoiseFigure = 6.
int EmeCalculator::shownPlace(int k) {
    static constexpr std::array<int, ArrowCount> kPlaces{
        TxPowerW,
        TxFeederLength,
        TxGain,
        kTransmitValues + RxNoiseFigure,
        kTransmitValues + RxFeederLength,
        kTransmitValues + RxGain,
        kTransmitValues + RxAntennaTemp,
        kTransmitValues + RxBandwidth,
    };
    return kPlaces[k];
}

// Splits the flat place back into the array it belongs to.
QString& EmeCalculator::arrowLabel(int k) {
    const int place = shownPlace(k);
    return place < kTransmitValues ? transmit[place] : receive[place - kTransmitValues];
}

void EmeCalculator::setArrow(int k, int value) {
    if (k < 0 || k >= ArrowCount) return;
    // Out-of-range values are pulled to the nearest bound, e.g. Pwr 2500 becomes 2000.
    arrow[k] = std::clamp(value, kArrows[k].min, kArrows[k].max);
    arrowLabel(k) = arrowText(k, arrow[k]);
    recomputeAfterArrow(k);
}

void EmeCalculator::setArrowFrom(int k, double value) {
    if (k < 0 || k >= ArrowCount) return;
    if (const auto v = num::toInt(value)) {
        setArrow(k, *v);
        return;
    }
    // A value no arrow can show (a huge number in a file): the input has no
    // value, and neither have the results that need it.
    arrowLabel(k).clear();
    recomputeAfterArrow(k);
}

// Only Pwr feeds the dBW step and only the lengths feed the feeder losses; gains, NF, Ta and
// bandwidth are read directly by the later steps.
void EmeCalculator::recomputeAfterArrow(int k) {
    if (k == Pwr) computeTxPowerDb();
    if (k == TxLength || k == RxLength) computeFeederLosses();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

// 300 / f in MHz gives metres, e.g. 144 → 2.08 with three significant digits.
void EmeCalculator::computeWavelength() {
    const double f = num::leadingNumber(bandText());
    wavelength = f > 0 ? num::significant(300 / f, 3) : QString();
}

// 0 W has no logarithm, so it shows no result; 50 W gives 16.99 dBW.
void EmeCalculator::computeTxPowerDb() {
    const int pwr = arrow[Pwr];
    show(transmit[TxPowerDbw],
         pwr > 0 ? std::optional<double>(10 * std::log10(double(pwr))) : std::nullopt);
}

void EmeCalculator::computePathLoss() {
    // From the exact wavelength: the shown 0.13 m of 2400 MHz would lose
    // 0.34 dB too little.
    const double f = num::leadingNumber(bandText());
    show(pathLoss, f > 0 ? std::optional<double>(emePathLoss(300 / f)) : std::nullopt);
}

// Runs on both sides, because one cable table entry and band frequency feed both.
void EmeCalculator::computeFeederLosses() {
    show(transmit[TxFeederLoss], feederLoss(txCable, arrow[TxLength]));
    if (preamp)
        receive[RxFeederLoss] =
            QStringLiteral("0.00");  // preamplifier at the antenna: no feeder loss counted
    else
        show(receive[RxFeederLoss], feederLoss(rxCable, arrow[RxLength]));
}

// EIRP = dBW + feeder loss (negative) + antenna gain, shown with the shorter pattern.
void EmeCalculator::computeEirp() {
    show(transmit[TxEirp], sum({&transmit[TxPowerDbw], &transmit[TxFeederLoss], &transmit[TxGain]}),
         QStringLiteral("##.00"));
}

// Received power = EIRP + path loss + receive gain + receive feeder loss, the two losses being
// negative.
void EmeCalculator::computeSignalPower() {
    show(receive[RxSignalPower],
         sum({&transmit[TxEirp], &pathLoss, &receive[RxGain], &receive[RxFeederLoss]}));
}

// Receiver temperature from NF: NF 0.5 dB gives (10^0.05 − 1)·290 ≈ 35.38 K.
void EmeCalculator::RecvCalc() {
    const auto nf = num::shownValue(receive[RxNoiseFigure]);
    show(receive[RxReceiverTemp],
         nf ? std::optional<double>((std::pow(10.0, *nf / 10) - 1) * 290) : std::nullopt);

    const auto lr = num::shownValue(receive[RxFeederLoss]);
    const auto tr = num::shownValue(receive[RxReceiverTemp]);
    const auto ta = num::shownValue(receive[RxAntennaTemp]);
    std::optional<double> ts;
    if (lr && tr && ta) {
        // lr is zero or negative, so L ≥ 1. With lr = 0, L = 1: Ts = Tr + Ta and the feeder term
        // vanishes.
        const double L = std::pow(10.0, -*lr / 10);
        ts = *tr + *ta / L + kFeederTemp * (1 - 1 / L);
    }
    show(receive[RxSystemTemp], ts);

    // Uses the rounded system temperature as shown, like every later step.
    const auto tsShown = num::shownValue(receive[RxSystemTemp]);
    const auto b = num::shownValue(receive[RxBandwidth]);
    std::optional<double> pn;
    // A zero system temperature or zero bandwidth leaves the noise power, and so the SNR, empty.
    if (tsShown && b && *tsShown * *b > 0) pn = 10 * std::log10(kBoltzmann * *tsShown * *b);
    show(receive[RxNoisePower], pn);

    const auto pr = num::shownValue(receive[RxSignalPower]);
    const auto pnShown = num::shownValue(receive[RxNoisePower]);
    show(receive[RxSnr], pr && pnShown ? std::optional<double>(*pr - *pnShown) : std::nullopt);
}

// Same 25-text order as WriteEmeCase builds, so stored and freshly written grid columns line up;
// the preamp field reads 1 only for a stored 1.
QStringList EmeCalculator::caseTexts(const EmeCase& c) {
    const auto p = [](double v) { return num::plainText(v); };
    return {p(c.EmeFreq),
            p(c.EmeHacho),
            p(c.EmePropLoss),
            c.EmeTxAnt,
            QString::number(c.EmeTxPwr),
            p(c.EmeTxPwrDB),
            c.EmeTxCoax,
            QString::number(c.EmeTxCoaxLen),
            p(c.EmeTxCoaxLoss),
            p(c.EmeTxAntGain),
            p(c.EmeTxEirpPwr),
            c.EmeRxAnt,
            p(c.EmeRxNF),
            p(c.EmeRxNoiseTemp),
            c.EmeRxCoax,
            QString::number(c.EmeRxCoaxLen),
            p(c.EmeRxCoaxLoss),
            p(c.EmeRxAntGain),
            p(c.EmeRxAntTemp),
            QString::number(c.EmeRxPreAmp == 1 ? 1 : 0),
            QString::number(c.EmeRxBandWidth),
            p(c.EmeRxSysTemp),
            p(c.EmeRxNoisePwr),
            p(c.EmeRxSigPwr),
            p(c.EmeRxSN)};
}

// Indexes work by band up to kEmeRows, not by the bands list; only cases with a positive stored
// frequency get a column.
void EmeCalculator::ShowEmeBand() {
    for (int i = 0; i < kEmeCases; ++i) {
        gridColumns[i].clear();
        if (band >= 0 && band < kEmeRows && work[band][i].EmeFreq > 0)
            gridColumns[i] = caseTexts(work[band][i]);
    }
    if (band >= 0 && kase >= 0) ShowEmeCase(band, kase);
}

// Stored texts are set first; the later setPreamp, cable and arrow calls rerun the steps, so all
// results except wavelength and path loss end up recomputed from the loaded inputs.
void EmeCalculator::ShowEmeCase(int j, int i) {
    if (j < 0 || j >= kEmeRows || i < 0 || i >= kEmeCases) return;
    const EmeCase c = work[j][i];
    if (!(c.EmeFreq > 0)) return;
    const auto p = [](double v) { return num::plainText(v); };
    wavelength = p(c.EmeHacho);
    pathLoss = p(c.EmePropLoss);
    txAntenna = c.EmeTxAnt;
    rxAntenna = c.EmeRxAnt;
    transmit = {QString::number(c.EmeTxPwr), p(c.EmeTxPwrDB),   QString::number(c.EmeTxCoaxLen),
                p(c.EmeTxCoaxLoss),          p(c.EmeTxAntGain), p(c.EmeTxEirpPwr)};
    receive = {p(c.EmeRxNF),
               QString::number(c.EmeRxCoaxLen),
               p(c.EmeRxCoaxLoss),
               p(c.EmeRxAntGain),
               p(c.EmeRxAntTemp),
               p(c.EmeRxNoiseTemp),
               QString::number(c.EmeRxBandWidth),
               p(c.EmeRxSysTemp),
               p(c.EmeRxNoisePwr),
               p(c.EmeRxSigPwr),
               p(c.EmeRxSN)};
    // Called only on a change, to avoid recomputing the same values twice.
    const bool pre = isSet(c.EmeRxPreAmp);
    if (pre != preamp) setPreamp(pre);
    const auto find = [&](const QString& name) {
        for (int n = 0; n < int(cables.size()); ++n)
            if (cables[n].name == name) return n;
        // A stored cable name not in the table selects the last cable.
        return int(cables.size()) - 1;  // the last entry stays selected
    };
    if (!cables.empty()) {
        chooseTxCable(find(c.EmeTxCoax));
        chooseRxCable(find(c.EmeRxCoax));
    }
    setArrow(Pwr, int(c.EmeTxPwr));
    setArrow(TxLength, c.EmeTxCoaxLen);
    setArrowFrom(Gt, c.EmeTxAntGain * 100);
    setArrowFrom(NF, c.EmeRxNF * 100);
    setArrow(RxLength, c.EmeRxCoaxLen);
    setArrowFrom(Gr, c.EmeRxAntGain * 100);
    setArrowFrom(Ta, c.EmeRxAntTemp);
    setArrow(Bandwidth, c.EmeRxBandWidth);
}

// Transmit feeder first, then receive only without a preamp; the first problem found is returned.
QString EmeCalculator::rangeProblem() const {
    if (band < 0 || band >= int(bands.size())) return {};
    const auto valid = [&](int c) { return c >= 0 && c < int(cables.size()); };
    QString why;
    if (valid(txCable))
        why = feederProblem(kEmeCables, cables[txCable], bandFreq(), arrow[TxLength],
                            QStringLiteral("送信給電線長"));
    if (why.isEmpty() && !preamp && valid(rxCable))
        why = feederProblem(kEmeCables, cables[rxCable], bandFreq(), arrow[RxLength],
                            QStringLiteral("受信給電線長"));
    if (!why.isEmpty()) return why;
    // Noise temperatures are above 0 K; (10^(NF/10) - 1) x 290 and the
    // feeder's share are never negative, so 0 K comes only from NF 0 dB
    // with an antenna at 0 K.
    const auto tr = num::shownValue(receive[RxReceiverTemp]);
    const auto ts = num::shownValue(receive[RxSystemTemp]);
    if ((tr && *tr < 0) || (ts && !(*ts > 0)))
        return QStringLiteral(
                   "システム雑音温度 %1 K は 0 K より大きくなければなりません（受信機"
                   "雑音指数 %2 dB、アンテナ雑音温度 %3 K: どちらかを 0 より大きく"
                   "してください）")
            .arg(receive[RxSystemTemp], receive[RxNoiseFigure], receive[RxAntennaTemp]);
    return {};
}

bool EmeCalculator::WriteEmeCase() {
    // Refuses to write with no band or case chosen, or while rangeProblem reports anything.
    if (band < 0 || band >= kEmeRows || kase < 0 || kase >= kEmeCases) return false;
    if (!rangeProblem().isEmpty()) return false;
    const QStringList texts{bandText(),
                            wavelength,
                            pathLoss,
                            txAntenna,
                            transmit[TxPowerW],
                            transmit[TxPowerDbw],
                            txCableText(),
                            transmit[TxFeederLength],
                            transmit[TxFeederLoss],
                            transmit[TxGain],
                            transmit[TxEirp],
                            rxAntenna,
                            receive[RxNoiseFigure],
                            receive[RxReceiverTemp],
                            rxCableText(),
                            receive[RxFeederLength],
                            receive[RxFeederLoss],
                            receive[RxGain],
                            receive[RxAntennaTemp],
                            QString::number(preamp ? 1 : 0),
                            receive[RxBandwidth],
                            receive[RxSystemTemp],
                            receive[RxNoisePower],
                            receive[RxSignalPower],
                            receive[RxSnr]};
    // Every field but the three texts and two cable names must be a number.
    static constexpr std::array<int, 4> kTextRows{3, 6, 11, 14};
    // The four text rows keep 0 here and are taken from texts instead.
    std::array<double, kRowFields> v{};
    for (int r = 0; r < kRowFields; ++r) {
        if (std::find(kTextRows.begin(), kTextRows.end(), r) != kTextRows.end()) continue;
        const auto value = num::shownValue(texts[r]);
        if (!value) return false;
        v[r] = *value;
    }
    // A non-positive frequency is refused; ShowEmeBand and ShowEmeCase treat such a case as empty.
    if (!(v[0] > 0)) return false;
    // The whole numbers come from the arrows; a text that holds none is refused.
    const auto pwr = num::toInt(v[4]), txLength = num::toInt(v[7]), rxLength = num::toInt(v[15]),
               bandwidth = num::toInt(v[20]);
    // A length, power or bandwidth text that does not hold a whole number refuses the write.
    if (!pwr || !txLength || !rxLength || !bandwidth) return false;
    EmeCase c;
    c.EmeFreq = v[0];
    c.EmeHacho = v[1];
    c.EmePropLoss = v[2];
    c.EmeTxAnt = txAntenna;
    c.EmeTxPwr = Long(*pwr);
    c.EmeTxPwrDB = v[5];
    c.EmeTxCoax = texts[6];
    c.EmeTxCoaxLen = Int(*txLength);
    c.EmeTxCoaxLoss = v[8];
    c.EmeTxAntGain = v[9];
    c.EmeTxEirpPwr = v[10];
    c.EmeRxAnt = rxAntenna;
    c.EmeRxNF = v[12];
    c.EmeRxNoiseTemp = v[13];
    c.EmeRxCoax = texts[14];
    c.EmeRxCoaxLen = Int(*rxLength);
    c.EmeRxCoaxLoss = v[16];
    c.EmeRxAntGain = v[17];
    c.EmeRxAntTemp = v[18];
    c.EmeRxPreAmp = preamp ? 1 : 0;
    c.EmeRxBandWidth = Int(*bandwidth);
    c.EmeRxSysTemp = v[21];
    c.EmeRxNoisePwr = v[22];
    c.EmeRxSigPwr = v[23];
    c.EmeRxSN = v[24];
    // Both the stored case and its grid column are updated, keeping the grid equal to caseTexts of
    // the row.
    work[band][kase] = c;
    gridColumns[kase] = texts;
    return true;
}

// Blanks the chosen case and its grid column; with no band or case chosen nothing changes.
void EmeCalculator::ClearEmeCase() {
    if (band < 0 || band >= kEmeRows || kase < 0 || kase >= kEmeCases) return;
    work[band][kase] = EmeCase{};
    gridColumns[kase].clear();
}

}  // namespace harunire::calc
