#include "calc/EmeLink.h"

#include "calc/Numbers.h"
#include "calc/Protection.h"

#include <algorithm>
#include <cmath>

namespace harunire::calc {

namespace {
constexpr double kPi = 3.14159265358979;
const QString kPattern = QStringLiteral("##0.00");

// Shows a result, or nothing when the step has none.
void show(QString& label, std::optional<double> value, const QString& pattern = kPattern) {
    label = value && std::isfinite(*value) ? num::format(*value, pattern) : QString();
}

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

double emePathLoss(double lambda) {
    const double ratio = lambda * kMoonDiameter / (16 * kPi * kMoonDistance * kMoonDistance);
    return 10 * std::log10(kMoonReflection * ratio * ratio);
}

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

EmeCalculator::EmeCalculator() {
    for (int k = 0; k < ArrowCount; ++k) arrow[k] = kArrows[k].start;
}

QString EmeCalculator::arrowText(int k, int value) {
    if (k == Gt || k == NF || k == Gr) return num::format(value / 100.0, kPattern);
    return QString::number(value);
}

QString EmeCalculator::noiseFigureCaption() const {
    return preamp ? QStringLiteral("プリアンプ雑音指数(dB)") : QStringLiteral("受信機雑音指数(dB)");
}

QString EmeCalculator::bandText() const {
    return band >= 0 && band < int(bands.size()) ? num::plainText(bands[band].freq) : QString();
}
QString EmeCalculator::txCableText() const {
    return txCable >= 0 && txCable < int(cables.size()) ? cables[txCable].name : QString();
}
QString EmeCalculator::rxCableText() const {
    return rxCable >= 0 && rxCable < int(cables.size()) ? cables[rxCable].name : QString();
}

double EmeCalculator::bandFreq() const {
    return band >= 0 && band < int(bands.size()) ? bands[band].freq : 0.0;
}

std::optional<double> EmeCalculator::feederLoss(int c, int length) const {
    const CableEntry cable = c >= 0 && c < int(cables.size()) ? cables[c] : CableEntry{};
    return emeFeederLoss(bandFreq(), cable, length);
}

void EmeCalculator::open(const StationRecord& rec) {
    for (int k = 0; k < ArrowCount; ++k) {
        QString text = arrowText(k, arrow[k]);
        switch (k) {
        case Pwr: Label1[0] = text; break;
        case TxLength: Label1[2] = text; break;
        case Gt: Label1[4] = text; break;
        case NF: Label3[0] = text; break;
        case RxLength: Label3[1] = text; break;
        case Gr: Label3[3] = text; break;
        case Ta: Label3[4] = text; break;
        case Bandwidth: Label3[6] = text; break;
        }
    }
    if (!bands.empty()) chooseBand(0);
    if (!cables.empty()) {
        chooseTxCable(0);
        chooseRxCable(0);
    }
    chooseCase(0);
    work = rec.eme;
    ShowEmeBand();
    computeFeederLosses();
    computeTxPowerDb();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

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

void EmeCalculator::chooseTxCable(int index) {
    txCable = index;
    computeFeederLosses();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

void EmeCalculator::chooseRxCable(int index) {
    rxCable = index;
    computeFeederLosses();
    computeSignalPower();
    RecvCalc();
}

void EmeCalculator::setPreamp(bool on) {
    preamp = on;
    computeFeederLosses();
    computeSignalPower();
    RecvCalc();
}

void EmeCalculator::chooseCase(int index) {
    kase = index;
    ShowEmeCase(band, kase);
}

QString& EmeCalculator::arrowLabel(int k) {
    switch (k) {
    case Pwr: return Label1[0];
    case TxLength: return Label1[2];
    case Gt: return Label1[4];
    case NF: return Label3[0];
    case RxLength: return Label3[1];
    case Gr: return Label3[3];
    case Ta: return Label3[4];
    default: return Label3[6];  // Bandwidth
    }
}

void EmeCalculator::setArrow(int k, int value) {
    if (k < 0 || k >= ArrowCount) return;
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

void EmeCalculator::recomputeAfterArrow(int k) {
    if (k == Pwr) computeTxPowerDb();
    if (k == TxLength || k == RxLength) computeFeederLosses();
    computeEirp();
    computeSignalPower();
    RecvCalc();
}

void EmeCalculator::computeWavelength() {
    const double f = num::leadingNumber(bandText());
    show(Label10, f > 0 ? std::optional<double>(300 / f) : std::nullopt);
}

void EmeCalculator::computeTxPowerDb() {
    const int pwr = arrow[Pwr];
    show(Label1[1], pwr > 0 ? std::optional<double>(10 * std::log10(double(pwr))) : std::nullopt);
}

void EmeCalculator::computePathLoss() {
    const auto lambda = num::shownValue(Label10);
    show(Label11, lambda && *lambda > 0 ? std::optional<double>(emePathLoss(*lambda)) : std::nullopt);
}

void EmeCalculator::computeFeederLosses() {
    show(Label1[3], feederLoss(txCable, arrow[TxLength]));
    if (preamp)
        Label3[2] = QStringLiteral("0.00");  // preamplifier at the antenna: no feeder loss counted
    else
        show(Label3[2], feederLoss(rxCable, arrow[RxLength]));
}

void EmeCalculator::computeEirp() {
    show(Label1[5], sum({&Label1[1], &Label1[3], &Label1[4]}), QStringLiteral("##.00"));
}

void EmeCalculator::computeSignalPower() {
    show(Label3[9], sum({&Label1[5], &Label11, &Label3[3], &Label3[2]}));
}

void EmeCalculator::RecvCalc() {
    const auto nf = num::shownValue(Label3[0]);
    show(Label3[5], nf ? std::optional<double>((std::pow(10.0, *nf / 10) - 1) * 290) : std::nullopt);

    const auto lr = num::shownValue(Label3[2]);
    const auto tr = num::shownValue(Label3[5]);
    const auto ta = num::shownValue(Label3[4]);
    std::optional<double> ts;
    if (lr && tr && ta) {
        const double L = std::pow(10.0, -*lr / 10);
        ts = *tr + *ta / L + kFeederTemp * (1 - 1 / L);
    }
    show(Label3[7], ts);

    const auto tsShown = num::shownValue(Label3[7]);
    const auto b = num::shownValue(Label3[6]);
    std::optional<double> pn;
    if (tsShown && b && *tsShown * *b > 0) pn = 10 * std::log10(kBoltzmann * *tsShown * *b);
    show(Label3[8], pn);

    const auto pr = num::shownValue(Label3[9]);
    const auto pnShown = num::shownValue(Label3[8]);
    show(Label3[10], pr && pnShown ? std::optional<double>(*pr - *pnShown) : std::nullopt);
}

QStringList EmeCalculator::caseTexts(const EmeCase& c) {
    const auto p = [](double v) { return num::plainText(v); };
    return {p(c.EmeFreq),        p(c.EmeHacho),         p(c.EmePropLoss),
            c.EmeTxAnt,          QString::number(c.EmeTxPwr), p(c.EmeTxPwrDB),
            c.EmeTxCoax,         QString::number(c.EmeTxCoaxLen), p(c.EmeTxCoaxLoss),
            p(c.EmeTxAntGain),   p(c.EmeTxEirpPwr),     c.EmeRxAnt,
            p(c.EmeRxNF),        p(c.EmeRxNoiseTemp),   c.EmeRxCoax,
            QString::number(c.EmeRxCoaxLen), p(c.EmeRxCoaxLoss), p(c.EmeRxAntGain),
            p(c.EmeRxAntTemp),   QString::number(c.EmeRxPreAmp == 1 ? 1 : 0),
            QString::number(c.EmeRxBandWidth), p(c.EmeRxSysTemp), p(c.EmeRxNoisePwr),
            p(c.EmeRxSigPwr),    p(c.EmeRxSN)};
}

void EmeCalculator::ShowEmeBand() {
    for (int i = 0; i < kEmeCases; ++i) {
        gridColumns[i].clear();
        if (band >= 0 && band < kEmeRows && work[band][i].EmeFreq > 0)
            gridColumns[i] = caseTexts(work[band][i]);
    }
    if (band >= 0 && kase >= 0) ShowEmeCase(band, kase);
}

void EmeCalculator::ShowEmeCase(int j, int i) {
    if (j < 0 || j >= kEmeRows || i < 0 || i >= kEmeCases) return;
    const EmeCase c = work[j][i];
    if (!(c.EmeFreq > 0)) return;
    const auto p = [](double v) { return num::plainText(v); };
    Label10 = p(c.EmeHacho);
    Label11 = p(c.EmePropLoss);
    Text1 = c.EmeTxAnt;
    Text2 = c.EmeRxAnt;
    Label1 = {QString::number(c.EmeTxPwr), p(c.EmeTxPwrDB), QString::number(c.EmeTxCoaxLen),
              p(c.EmeTxCoaxLoss), p(c.EmeTxAntGain), p(c.EmeTxEirpPwr)};
    Label3 = {p(c.EmeRxNF),       QString::number(c.EmeRxCoaxLen), p(c.EmeRxCoaxLoss),
              p(c.EmeRxAntGain),  p(c.EmeRxAntTemp),               p(c.EmeRxNoiseTemp),
              QString::number(c.EmeRxBandWidth), p(c.EmeRxSysTemp), p(c.EmeRxNoisePwr),
              p(c.EmeRxSigPwr),   p(c.EmeRxSN)};
    const bool pre = isSet(c.EmeRxPreAmp);
    if (pre != preamp) setPreamp(pre);
    const auto find = [&](const QString& name) {
        for (int n = 0; n < int(cables.size()); ++n)
            if (cables[n].name == name) return n;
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

bool EmeCalculator::WriteEmeCase() {
    if (band < 0 || band >= kEmeRows || kase < 0 || kase >= kEmeCases) return false;
    const QStringList texts{bandText(), Label10,   Label11,   Text1,     Label1[0],
                            Label1[1],  txCableText(), Label1[2], Label1[3], Label1[4],
                            Label1[5],  Text2,     Label3[0], Label3[5], rxCableText(),
                            Label3[1],  Label3[2], Label3[3], Label3[4],
                            QString::number(preamp ? 1 : 0),
                            Label3[6],  Label3[7], Label3[8], Label3[9], Label3[10]};
    // Every field but the three texts and two cable names must be a number.
    static constexpr std::array<int, 4> kTextRows{3, 6, 11, 14};
    std::array<double, kRowFields> v{};
    for (int r = 0; r < kRowFields; ++r) {
        if (std::find(kTextRows.begin(), kTextRows.end(), r) != kTextRows.end()) continue;
        const auto value = num::shownValue(texts[r]);
        if (!value) return false;
        v[r] = *value;
    }
    if (!(v[0] > 0)) return false;
    // The whole numbers come from the arrows; a text that holds none is refused.
    const auto pwr = num::toInt(v[4]), txLength = num::toInt(v[7]), rxLength = num::toInt(v[15]),
               bandwidth = num::toInt(v[20]);
    if (!pwr || !txLength || !rxLength || !bandwidth) return false;
    EmeCase c;
    c.EmeFreq = v[0];
    c.EmeHacho = v[1];
    c.EmePropLoss = v[2];
    c.EmeTxAnt = Text1;
    c.EmeTxPwr = Long(*pwr);
    c.EmeTxPwrDB = v[5];
    c.EmeTxCoax = texts[6];
    c.EmeTxCoaxLen = Int(*txLength);
    c.EmeTxCoaxLoss = v[8];
    c.EmeTxAntGain = v[9];
    c.EmeTxEirpPwr = v[10];
    c.EmeRxAnt = Text2;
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
    work[band][kase] = c;
    gridColumns[kase] = texts;
    return true;
}

void EmeCalculator::ClearEmeCase() {
    if (band < 0 || band >= kEmeRows || kase < 0 || kase >= kEmeCases) return;
    work[band][kase] = EmeCase{};
    gridColumns[kase].clear();
}

}  // namespace harunire::calc
