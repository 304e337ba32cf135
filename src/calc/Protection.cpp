/*
 * Computes the radio-wave protection figures for one row. These are the feeder loss from a cable's
 * two tabulated losses, the antenna input and average power, the gain and depression as ratios,
 * the slant distance, and a field strength with its verdict against the band limit.
 * ProtectionCalculator keeps the selections and the seven arrow inputs as integer units, together
 * with the text each one shows. Each setter stores its input, reruns the computations that depend
 * on it, and ends by calling computeFieldStrength. Each computation writes both the shown text and
 * its unrounded value into `exact`. row and loadRow move that state to and from a row of texts;
 * ProtectionGrid keeps the stored rows, and the free functions at the end judge stored rows from
 * their texts alone.
 */
#include "calc/Protection.h"

#include "calc/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace harunire::calc {

namespace {
std::optional<double> logOf(double v) {
    // Zero, negative and NaN values have no logarithm.
    if (!(v > 0)) return std::nullopt;
    return std::log10(v);
}
}  // namespace

double lossPerKm(double f, double f1, double a1, double f2, double a2) {
    const auto l1 = logOf(a1), l2 = logOf(a2);
    // Each statement that needs a missing logarithm leaves its result at 0.
    const double slope = (l1 && l2) ? (*l2 - *l1) / (std::log10(f2) - std::log10(f1)) : 0.0;
    const double intercept = l1 ? *l1 - slope * std::log10(f1) : 0.0;
    // A non-positive frequency is read as log 0, which is the frequency 1.
    const double lf = logOf(f).value_or(0.0);
    return std::pow(10.0, slope * lf + intercept);
}

QString feederProblem(const CableTable& table, const CableEntry& cable, double f, int length,
                      const QString& lengthCaption) {
    if (length <= 0) return {};  // no cable, no loss
    // Frequencies are allowed up to kCableRangeFactor beyond the table's two frequencies, below f1
    // and above f2.
    const double low = table.f1 / kCableRangeFactor, high = table.f2 * kCableRangeFactor;
    if (!(f >= low && f <= high))
        return QStringLiteral(
                   "周波数 %1 MHz は %2 の値（%3 MHz と %4 MHz）から給電線損失を"
                   "求められる範囲 %5〜%6 MHz の外です")
            .arg(num::plainText(f), QLatin1String(table.file), num::plainText(table.f1),
                 num::plainText(table.f2), num::plainText(low), num::plainText(high));
    const double perMetre = lossPerKm(f, table.f1, cable.lossLow, table.f2, cable.lossHigh) / 1000;
    const double loss = perMetre * length;
    // An empty text means the length is acceptable.
    if (loss <= kMaxFeederLossDb) return {};
    return QStringLiteral(
               "%1 %2 m では給電線損失が %3 dB になり、上限 %4 dB を超えます"
               "（%5 は %6 MHz で %7 m まで）")
        .arg(lengthCaption, QString::number(length), num::format(loss, QStringLiteral("##0.00")),
             num::plainText(kMaxFeederLossDb), cable.name, num::plainText(f),
             QString::number(std::floor(kMaxFeederLossDb / perMetre), 'f', 0));
}

const std::array<ProtectionCalculator::ArrowRange, ProtectionCalculator::ArrowCount>
    ProtectionCalculator::kArrows{{
        {0, 2000, 1000},  // power, W
        {0, 100, 0},      // average-power ratio × 100
        {0, 1000, 20},    // antenna height, m
        {0, 3000, 215},   // gain, dBi × 100
        {0, 300, 0},      // depression attenuation, dB × -10
        {0, 500, 25},     // cable length, m
        {0, 500, 5},      // horizontal distance, m
    }};

ProtectionCalculator::ProtectionCalculator() {
    // Only the arrow values are set here. Their texts stay empty until open fills them, so input()
    // reports no value before then.
    for (int k = 0; k < ArrowCount; ++k) arrow[k] = kArrows[k].start;
}

QString ProtectionCalculator::arrowText(int k, int value) {
    switch (k) {
    case Ratio: return num::plainText(value / 100.0);
    // Rounding after the division removes binary noise, so 215 shows as 2.15.
    case Gain: return num::plainText(num::roundHalfEven(value / 100.0, 2));
    case Depression: return num::plainText(num::roundHalfEven(value / -10.0, 1));
    default: return QString::number(value);
    }
}

std::optional<double> ProtectionCalculator::input(int k) const {
    // An empty text, for example a ratio cleared by chooseEmission, means no value. Every
    // computation that reads it then stops.
    if (arrowTexts[k].isEmpty()) return std::nullopt;
    switch (k) {
    case Ratio:
    case Gain: return arrow[k] / 100.0;
    case Depression: return arrow[k] / -10.0;
    default: return double(arrow[k]);
    }
}

num::TypedInput ProtectionCalculator::typedInput(int k) {
    // The units match the scales used by arrowText and input.
    const double unit = k == Ratio || k == Gain ? 0.01 : k == Depression ? -0.1 : 1;
    return {kArrows[k].min, kArrows[k].max, unit};
}

QString ProtectionCalculator::bandText() const {
    // An index outside the list gives empty text, which the callers treat as no band.
    return band >= 0 && band < int(bands.size()) ? bands[band].text : QString();
}
QString ProtectionCalculator::emissionText() const {
    return emission >= 0 && emission < int(emissions.size()) ? emissions[emission].name : QString();
}
QString ProtectionCalculator::cableText() const {
    return cable >= 0 && cable < int(cables.size()) ? cables[cable].name : QString();
}

void ProtectionCalculator::open(const StationRecord& rec) {
    // The selections run before the arrow texts exist, so their computations find no inputs. The
    // texts are filled afterwards, and computeAll then rebuilds everything.
    if (!bands.empty()) chooseBand(0);
    if (!emissions.empty()) chooseEmission(0);
    if (!antennas.isEmpty()) chooseAntenna(antennas.first());
    if (!cables.empty()) chooseCable(0);
    for (int k = 0; k < ArrowCount; ++k) arrowTexts[k] = arrowText(k, arrow[k]);
    refHeightText = QString::number(refHeight);
    computeAll();
    // setCoaxLoss is called only when the setting actually changes, because it recomputes the
    // chain.
    if (isSet(rec.BogoCoaxRoss) != coaxLoss) setCoaxLoss(isSet(rec.BogoCoaxRoss));
    setRefHeight(rec.BogoGnd2LebelH);
    setReflection(reflectionOf(rec));
}

void ProtectionCalculator::chooseBand(int index) {
    band = index;
    // The feeder loss depends on the band's frequency, so it is recomputed only when both a band
    // and a cable are present.
    if (!bandText().isEmpty() && !cableText().isEmpty()) computeFeederLoss();
    showLimit();
    if (!arrowTexts[Power].isEmpty() && !arrowTexts[Ratio].isEmpty() && !feederLossRatio.isEmpty())
        computePowers();
    computeFieldStrength();
}

void ProtectionCalculator::chooseEmission(int index) {
    emission = index;
    if (emission >= 0 && emission < int(emissions.size())) {
        // The emission's ratio is scaled to arrow units. toInt fails for a ratio that is not
        // finite or does not fit an int.
        const auto ratio = num::toInt(double(emissions[emission].ratio) * 100);
        if (ratio) {
            // setArrow clamps the value and recomputes the powers itself.
            setArrow(Ratio, *ratio);
        } else {
            // A ratio no arrow can show: no average power, no verdict.
            arrowTexts[Ratio].clear();
            averagePower.clear();
        }
    }
    computeFeederLoss();
    computePowers();
    computeFieldStrength();
}

void ProtectionCalculator::chooseAntenna(const QString& text) {
    antenna = text;
    computeFieldStrength();
}

void ProtectionCalculator::chooseCable(int index) {
    cable = index;
    // Without coax loss the cable does not affect any result, so only the index is stored.
    if (!coaxLoss) return;
    computeFeederLoss();
    computePowers();
    computeFieldStrength();
}

void ProtectionCalculator::setCoaxLoss(bool on) {
    coaxLoss = on;
    if (on) {
        // The texts are set to "no loss" first, so they still hold those values if
        // computeFeederLoss stops for lack of a cable length.
        feederLossDb = QStringLiteral("0");
        feederLossRatio = QStringLiteral("1");
    }
    computeFeederLoss();
    computePowers();
    computeFieldStrength();
}

void ProtectionCalculator::setArrow(int k, int value) {
    // Indices outside the arrows are ignored, and values are clamped to the arrow's range. Each
    // arrow then reruns only the chain that reads it.
    if (k < 0 || k >= ArrowCount) return;
    arrow[k] = std::clamp(value, kArrows[k].min, kArrows[k].max);
    arrowTexts[k] = arrowText(k, arrow[k]);
    switch (k) {
    case Power:
    case Ratio: computePowers(); break;
    case Height:
    case Distance: computeSlantDistance(); break;
    case Gain: computeGainRatio(); break;
    case Depression: computeDepressionRatio(); break;
    case CableLength:
        if (coaxLoss) {
            computeFeederLoss();
            computePowers();
        }
        break;
    }
    computeFieldStrength();
}

void ProtectionCalculator::setRefHeight(int value) {
    // The reference height enters the slant distance and nothing else.
    refHeight = std::clamp(value, 0, kRefHeightMax);
    refHeightText = QString::number(refHeight);
    computeSlantDistance();
    computeFieldStrength();
}

void ProtectionCalculator::setReflection(Reflection r) {
    reflection = r;
    computeFieldStrength();
}

double ProtectionCalculator::reflectionK() const {
    // The frequency is the leading number of the band text.
    return reflectionFactor(reflection, num::leadingNumber(bandText()));
}

void ProtectionCalculator::computeAll() {
    // Feeder loss must run before the powers, because computePowers reads exact.feederLossRatio.
    // Field strength runs last, because it reads every exact value.
    computeSlantDistance();
    computeFeederLoss();
    computePowers();
    computeGainRatio();
    computeDepressionRatio();
    computeFieldStrength();
}

namespace {
// Shows an exact value rounded to `places`, or nothing.
void show(QString& text, std::optional<double>& exact, std::optional<double> value, int places) {
    // The exact value is kept unrounded for later steps, and only the text is rounded. No value
    // clears both.
    exact = value;
    text = value ? num::shownRounded(*value, places) : QString();
}
// Shows an exact true value.
void showTrue(QString& text, std::optional<double>& exact, double value) {
    exact = value;
    text = num::shownTrueValue(value);
}
}  // namespace

void ProtectionCalculator::computeSlantDistance() {
    const auto H = input(Height), L = input(Distance);
    // A missing input keeps the earlier distance.
    if (!H || !L) return;
    const double dh = *H - refHeight;
    // For example, a height of 20 m, a reference height of 2 m and a distance of 5 m give √349 ≈
    // 18.68, shown as 18.7.
    show(slantDistance, exact.slantDistance, std::sqrt(dh * dh + *L * *L), 1);
}

void ProtectionCalculator::computeGainRatio() {
    // For example, 2.15 dBi gives 10^0.215 ≈ 1.6406, shown as 1.64.
    if (const auto g = input(Gain)) showTrue(gainRatio, exact.gainRatio, std::pow(10.0, *g / 10));
}

void ProtectionCalculator::computeDepressionRatio() {
    // The depression is negative, so the ratio is below 1. For example, -3 dB gives about 0.501,
    // shown as 0.5.
    if (const auto d = input(Depression))
        showTrue(depressionRatio, exact.depressionRatio, std::pow(10.0, *d / 10));
}

void ProtectionCalculator::computeFeederLoss() {
    if (!coaxLoss) {
        // Without coax loss the loss is fixed at 0 dB, which is a ratio of 1.
        exact.feederLossDb = 0;
        exact.feederLossRatio = 1;
        feederLossDb = QStringLiteral("0");
        feederLossRatio = QStringLiteral("1");
        return;
    }
    const auto len = input(CableLength);
    if (!len) return;
    const double f = num::leadingNumber(bandText());
    double a1 = 0, a30 = 0;
    if (cable >= 0 && cable < int(cables.size())) {
        a1 = cables[cable].lossLow;
        a30 = cables[cable].lossHigh;
    }
    // The table's two losses are taken at 1 and 30 MHz. The length is negated, so the dB value is
    // negative and the ratio below 1. For example, 100 dB/km over 25 m gives -2.5 dB, a ratio of
    // about 0.562.
    const double db = lossPerKm(f, 1, a1, 30, a30) / 1000 * -*len;
    show(feederLossDb, exact.feederLossDb, db, 2);
    showTrue(feederLossRatio, exact.feederLossRatio, std::pow(10.0, db / 10));
}

void ProtectionCalculator::computePowers() {
    const auto P = input(Power);
    const auto lt = exact.feederLossRatio;
    if (!P || !lt) return;
    // For example, 1000 W times 0.562 gives 562 W, and with a ratio of 0.5 the average power is
    // 281 W. A missing ratio clears only the average power.
    show(antennaInputPower, exact.antennaInputPower, *P * *lt, 0);
    const auto k = input(Ratio);
    show(averagePower, exact.averagePower, k ? std::optional<double>(*P * *lt * *k) : std::nullopt,
         0);
}

QString ProtectionCalculator::rangeProblem() const {
    if (!coaxLoss || cable < 0 || cable >= int(cables.size())) return {};
    // The length is read back from its shown text, the same text the row keeps.
    const auto len = num::shownInteger(arrowTexts[CableLength]);
    if (!len) return {};
    return feederProblem(kProtectionCables, cables[cable], num::leadingNumber(bandText()),
                         int(*len), QStringLiteral("ケーブル長"));
}

void ProtectionCalculator::computeFieldStrength() {
    // The range check comes first, so an out-of-table cable makes the result uncomputable even if
    // all inputs are present.
    if (!rangeProblem().isEmpty()) {
        // A loss the cable table does not give: no field strength to judge.
        showUncomputable();
        return;
    }
    const auto pav = exact.averagePower, g = exact.gainRatio, d = exact.depressionRatio,
               r = exact.slantDistance;
    if (!pav || !g || !d || !r) {
        // An input without a value (a bad value from a file) gives none.
        showUncomputable();
        return;
    }
    if (!(*r > 0)) {
        // Antenna at the reference height right above the point: the density
        // has no value, and "below the limit" would be a false claim.
        showUncomputable();
        return;
    }
    // The field strength uses the unrounded values. The verdict compares the value rounded the way
    // it is shown against the limit as its text reads.
    show(fieldStrength, exact.fieldStrength, calc::fieldStrength(*pav, *g * *d, reflectionK(), *r),
         2);
    const auto limit = num::shownValue(limitText);
    if (!limit || !(*limit > 0)) {
        // No band, or no usable limit: a verdict against 0 would be no verdict.
        verdictText = QStringLiteral("計算不可");
        verdict = Verdict::Undefined;
    } else if (withinLimit(*exact.fieldStrength, *limit)) {
        verdictText = QStringLiteral("基準値以下");
        verdict = Verdict::Within;
    } else {
        verdictText = QString::fromUtf16(kVerdictAbove);
        verdict = Verdict::Above;
    }
}

void ProtectionCalculator::showUncomputable() {
    fieldStrength.clear();
    exact.fieldStrength.reset();
    verdictText = QStringLiteral("計算不可");
    verdict = Verdict::Undefined;
}

void ProtectionCalculator::showLimit() {
    // A float limit printed to 7 significant digits loses its binary tail, so 6.14f shows as 6.14
    // and not 6.139999866.
    limitText =
        band >= 0 && band < int(bands.size()) ? num::plainTextSingle(bands[band].limit) : QString();
}

ProtectionRow ProtectionCalculator::row() const {
    using C = ProtectionColumn;
    // Every cell is a shown text, which is exactly what loadRow and geometryOf read back.
    ProtectionRow r;
    r[C::Band] = bandText();
    r[C::Emission] = emissionText();
    r[C::Cable] = cableText();
    r[C::CableLength] = arrowTexts[CableLength];
    r[C::FeederLossDb] = feederLossDb;
    r[C::FeederLossRatio] = feederLossRatio;
    r[C::Power] = arrowTexts[Power];
    r[C::AntennaInputPower] = antennaInputPower;
    r[C::PowerRatio] = arrowTexts[Ratio];
    r[C::AveragePower] = averagePower;
    r[C::Antenna] = antenna;
    r[C::GainDb] = arrowTexts[Gain];
    r[C::GainRatio] = gainRatio;
    r[C::DepressionDb] = arrowTexts[Depression];
    r[C::DepressionRatio] = depressionRatio;
    r[C::Height] = arrowTexts[Height];
    r[C::Distance] = arrowTexts[Distance];
    r[C::SlantDistance] = slantDistance;
    r[C::FieldStrength] = fieldStrength;
    r[C::Limit] = limitText;
    r[C::Verdict] = verdictText;
    return r;
}

namespace {
// The list entry whose text is `text`, or -1.
template <typename List, typename Text>
int entryOf(const List& list, const QString& text, Text textOf) {
    // Returns the first match, so with duplicate texts the later entries are never found.
    for (int i = 0; i < int(list.size()); ++i)
        if (textOf(list[i]) == text) return i;
    return -1;
}
int bandEntry(const std::vector<BandEntry>& l, const QString& t) {
    return entryOf(l, t, [](const BandEntry& e) { return e.text; });
}
int emissionEntry(const std::vector<EmissionEntry>& l, const QString& t) {
    return entryOf(l, t, [](const EmissionEntry& e) { return e.name; });
}
int cableEntry(const std::vector<CableEntry>& l, const QString& t) {
    return entryOf(l, t, [](const CableEntry& e) { return e.name; });
}
}  // namespace

void ProtectionCalculator::loadRow(const ProtectionRow& r) {
    using C = ProtectionColumn;
    // A cell no arrow can show (a huge number in the file) leaves its arrow
    // and makes the row's verdict uncomputable.
    bool bad = false;
    // Each cell is scaled into arrow units just as arrowText divides them. For example, 2.15 × 100
    // gives 215.00000000000003, which rounds to 215. setArrow then clamps the value.
    const auto arrowFrom = [&](int k, int cell, double scale) {
        const auto v = num::toInt(num::leadingNumber(r[cell]) * scale);
        if (v)
            setArrow(k, *v);
        else
            bad = true;
    };
    // Names that are not in the lists leave the current selection in place. The emission is chosen
    // before the ratio cell, so the row's ratio overrides the emission's ratio.
    if (const int i = bandEntry(bands, r[C::Band]); i >= 0) chooseBand(i);
    if (const int i = emissionEntry(emissions, r[C::Emission]); i >= 0) chooseEmission(i);
    if (const int i = cableEntry(cables, r[C::Cable]); i >= 0) chooseCable(i);
    arrowFrom(CableLength, C::CableLength, 1);
    arrowFrom(Power, C::Power, 1);
    arrowFrom(Ratio, C::PowerRatio, 100);
    chooseAntenna(r[C::Antenna]);
    arrowFrom(Gain, C::GainDb, 100);
    arrowFrom(Depression, C::DepressionDb, -10);
    arrowFrom(Height, C::Height, 1);
    arrowFrom(Distance, C::Distance, 1);
    // The flag is set directly rather than through setCoaxLoss; computeAll then rebuilds the loss
    // and everything after it.
    coaxLoss = r[C::FeederLossDb] != QLatin1String("0");
    computeAll();
    // This runs after computeAll so that it overrides any verdict computed from the arrows that
    // did load.
    if (bad) showUncomputable();
}

ProtectionRow ProtectionCalculator::recomputed(const ProtectionRow& r) const {
    using C = ProtectionColumn;
    const bool loss = r[C::FeederLossDb] != QLatin1String("0");
    // A row whose band, emission or counted cable is not in the lists is returned as it stands.
    if (bandEntry(bands, r[C::Band]) < 0 || emissionEntry(emissions, r[C::Emission]) < 0 ||
        (loss && cableEntry(cables, r[C::Cable]) < 0))
        return r;
    // The work is done on a copy, so this calculator's own state is left unchanged.
    ProtectionCalculator again = *this;
    again.loadRow(r);
    // A row that cannot be judged keeps its stored texts.
    if (again.verdict != Verdict::Within && again.verdict != Verdict::Above) return r;
    ProtectionRow out = again.row();
    // row() writes the copy's current cable, so the row's own name is restored when its cable is
    // not counted.
    if (!loss) out[C::Cable] = r[C::Cable];  // the cable shown then, though not counted
    return out;
}

// The grid starts with one empty row as a placeholder.
ProtectionGrid::ProtectionGrid() : rows_(1) {}

std::vector<ProtectionRow> ProtectionGrid::results() const {
    // The placeholder row is never reported as a result.
    return placeholder_ ? std::vector<ProtectionRow>{} : rows_;
}

void ProtectionGrid::setResults(const std::vector<ProtectionRow>& rows) {
    placeholder_ = rows.empty();
    // An empty list becomes a single placeholder row again, and the selection is cleared.
    rows_ = placeholder_ ? std::vector<ProtectionRow>(1) : rows;
    selected = 0;
}

ProtectionGrid::Result ProtectionGrid::add(const ProtectionRow& row) {
    // Full is checked before the placeholder is dropped, so a refused row leaves the grid
    // unchanged.
    if (dataRows() >= kMaxProtectionRows) return Result::Full;
    if (placeholder_) rows_.clear();
    placeholder_ = false;
    rows_.push_back(row);
    return Result::Done;
}

ProtectionGrid::Result ProtectionGrid::insert(const ProtectionRow& row) {
    // selected is 1-based, and 0 means no selection. The new row goes before the selected one.
    if (selected < 1 || selected > int(rows_.size())) return Result::NoSelection;
    if (dataRows() >= kMaxProtectionRows) return Result::Full;
    // With only the placeholder present, row 1 is the only row that can be selected, and it is
    // replaced.
    if (placeholder_) {
        rows_.clear();
        placeholder_ = false;
        rows_.push_back(row);
    } else {
        rows_.insert(rows_.begin() + (selected - 1), row);
    }
    return Result::Done;
}

ProtectionGrid::Result ProtectionGrid::overwrite(const ProtectionRow& row) {
    if (selected < 1 || selected > int(rows_.size())) return Result::NoSelection;
    // Writing over the placeholder turns it into a data row.
    rows_[selected - 1] = row;
    placeholder_ = false;
    return Result::Done;
}

ProtectionGrid::Result ProtectionGrid::remove() {
    if (selected < 1 || selected > int(rows_.size())) return Result::NoSelection;
    rows_.erase(rows_.begin() + (selected - 1));
    // Removing the last data row brings back the placeholder.
    if (rows_.empty()) {
        rows_.resize(1);
        placeholder_ = true;
    }
    selected = 0;
    return Result::Done;
}

double reflectionFactor(Reflection reflection, double mhz) {
    // K is 2.56 only with ground reflection at or above kGroundReflectionFromMHz, and 4 in every
    // other case.
    return reflection == Reflection::Ground && mhz >= kGroundReflectionFromMHz ? 2.56 : 4.0;
}

Reflection reflectionOf(const StationRecord& rec) {
    return rec.BogoHansha == 1 ? Reflection::Ground : Reflection::Full;
}

double powerDensity(double averageW, double gain, double k, double r) {
    // S = P·G·K/(40πR²), where G is the gain ratio already multiplied by the depression ratio.
    return averageW * gain * k / (40 * std::numbers::pi * r * r);
}

double fieldStrength(double averageW, double gain, double k, double r) {
    // E = √(3770·S). For example, 281 W, G 0.82, K 4 and R 18.68 give S ≈ 0.0210 and E ≈ 8.90.
    return std::sqrt(3770 * powerDensity(averageW, gain, k, r));
}

double distanceAtLimit(double averageW, double gain, double k, double limit) {
    // E = √(3770·P·G·K / (40π)) / R, so R = √(3770·P·G·K / (40π)) / E.
    return fieldStrength(averageW, gain, k, 1) / limit;
}

double ProtectionGeometry::fieldAt(double l) const {
    const double dh = height - refHeight;
    // The slant distance is built from the horizontal distance `l` as in computeSlantDistance.
    return fieldStrength(averageW, gain, k, std::sqrt(dh * dh + l * l));
}

double ProtectionGeometry::limitDistance() const {
    const double r = distanceAtLimit(averageW, gain, k, limit);
    const double dh = height - refHeight;
    // This converts the limit's slant distance to a horizontal one. When it does not exceed the
    // height difference, the field stays at or below the limit at every distance, and the result
    // is 0. For example, r = 30 and dh = 18 give 24.
    return r > std::fabs(dh) ? std::sqrt(r * r - dh * dh) : 0.0;
}

std::optional<ProtectionGeometry> geometryOf(const ProtectionRow& row, int refHeight,
                                             Reflection reflection) {
    using C = ProtectionColumn;
    // Everything is rebuilt from the row's shown texts. Any cell that is not a plain number makes
    // the row unusable.
    const auto value = [&](int cell) { return num::shownValue(row[cell]); };
    // The band text carries more than a number, so only its leading number is taken.
    const auto mhz = num::leadingNumberOf(row[C::Band]);
    const auto power = value(C::Power), lossDb = value(C::FeederLossDb),
               ratio = value(C::PowerRatio), gainDb = value(C::GainDb),
               depressionDb = value(C::DepressionDb), height = value(C::Height),
               distance = value(C::Distance), limit = value(C::Limit);
    if (!mhz || !power || !lossDb || !ratio || !gainDb || !depressionDb || !height || !distance ||
        !limit)
        return std::nullopt;
    ProtectionGeometry g;
    g.mhz = *mhz;
    // The average power is rebuilt from the stored power, the loss in dB (negative when there is
    // loss) and the ratio, rather than read from the rounded average-power cell.
    g.averageW = *power * std::pow(10.0, *lossDb / 10) * *ratio;
    // The depression is stored as a negative number of dB; a hand-edited
    // positive one is an attenuation all the same.
    g.gain = std::pow(10.0, *gainDb / 10) * std::pow(10.0, -std::fabs(*depressionDb) / 10);
    g.k = reflectionFactor(reflection, *mhz);
    g.height = *height;
    g.refHeight = refHeight;
    g.distance = *distance;
    g.limit = *limit;
    // A huge dB value in a hand-edited file overflows here.
    if (!std::isfinite(g.averageW) || !std::isfinite(g.gain)) return std::nullopt;
    return g;
}

bool withinLimit(double fieldStrength, double limit) {
    // The field strength is rounded as it is shown, so a value that shows equal to the limit
    // counts as within. For example, 6.144 becomes 6.14, which is within a limit of 6.14.
    return num::roundHalfEven(fieldStrength, 2) <= limit;
}

bool rowAboveGuideline(const ProtectionRow& row, int refHeight, Reflection reflection) {
    using C = ProtectionColumn;
    // Three checks run in turn: the stored verdict, the stored field strength against the limit,
    // then a fresh computation from the row's geometry.
    if (row[C::Verdict].trimmed() == QString::fromUtf16(kVerdictAbove)) return true;
    const auto limit = num::shownValue(row[C::Limit]);
    // Without a positive limit there is nothing to exceed.
    if (!limit || !(*limit > 0)) return false;
    if (const auto e = num::shownValue(row[C::FieldStrength]); e && !withinLimit(*e, *limit))
        return true;
    const auto g = geometryOf(row, refHeight, reflection);
    // With zero slant distance the field has no value, so no claim is made.
    if (!g || (g->height == g->refHeight && g->distance == 0)) return false;  // no distance
    return !withinLimit(g->fieldAt(g->distance), *limit);
}

bool anyRowAboveGuideline(const StationRecord& rec) {
    // The record's reflection and reference height apply to every row alike.
    const Reflection reflection = reflectionOf(rec);
    for (const ProtectionRow& row : rec.BogoShishin)
        if (rowAboveGuideline(row, rec.BogoGnd2LebelH, reflection)) return true;
    return false;
}

}  // namespace harunire::calc
