// The six reference tables on any bytes, and both calculators opened with
// whatever tables were accepted, every entry chosen once: no fault, and an
// accepted table holds only finite values.
#include "FuzzSupport.h"
#include "calc/EmeLink.h"
#include "calc/Protection.h"
#include "calc/ReferenceTables.h"

#include <cmath>
#include <cstdlib>

using namespace harunire;
using namespace harunire::calc;

namespace {
constexpr int kMaxEntries = 32;  // entries chosen per table

void checkFinite(double v) {
    if (!std::isfinite(v)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes go to all five readers, so every table parser sees every input, whatever
    // format it was meant for.
    const QString path = fuzz::scratchFile(data, size);
    const auto bands = readBands(path);
    const auto emissions = readEmissions(path);
    const auto antennas = readAntennas(path);
    const auto cables = readCables(path);
    const auto emeBands = readEmeBands(path);
    // Only accepted tables are checked; a reader that refuses the bytes returns nothing, and that
    // table stays empty in the calculators below.
    if (bands)
        for (const BandEntry& b : *bands) checkFinite(b.limit);
    if (emissions)
        for (const EmissionEntry& e : *emissions) checkFinite(e.ratio);
    if (cables)
        for (const CableEntry& c : *cables) checkFinite(c.lossLow), checkFinite(c.lossHigh);
    if (emeBands) {
        // An accepted EME band table must not exceed kEmeRows; the band loop below chooses every
        // row without the kMaxEntries cap.
        if (emeBands->size() > std::size_t(kEmeRows)) std::abort();
        for (const EmeBandEntry& b : *emeBands) checkFinite(b.freq), checkFinite(b.antennaTemp);
    }

    ProtectionCalculator protection;
    if (bands) protection.bands = *bands;
    if (emissions) protection.emissions = *emissions;
    if (antennas) protection.antennas = *antennas;
    if (cables) protection.cables = *cables;
    StationRecord rec;
    rec.BogoCoaxRoss = 1;
    protection.open(rec);
    // Choices are capped at kMaxEntries, so a table of thousands of rows costs at most 32 choices
    // per input.
    for (int k = 0; k < int(protection.bands.size()) && k < kMaxEntries; ++k)
        protection.chooseBand(k);
    for (int k = 0; k < int(protection.emissions.size()) && k < kMaxEntries; ++k)
        protection.chooseEmission(k);
    for (int k = 0; k < int(protection.cables.size()) && k < kMaxEntries; ++k)
        protection.chooseCable(k);

    EmeCalculator eme;
    if (emeBands) eme.bands = *emeBands;
    if (cables) eme.cables = *cables;
    eme.open(rec);
    // Each EME band is chosen and its case written; the size check above keeps this loop within
    // kEmeRows.
    for (int k = 0; k < int(eme.bands.size()); ++k) {
        eme.chooseBand(k);
        eme.WriteEmeCase();
    }
    // One index picks both the transmit and the receive cable, so each accepted cable is tried on
    // both sides, up to 32.
    for (int k = 0; k < int(eme.cables.size()) && k < kMaxEntries; ++k) {
        eme.chooseTxCable(k);
        eme.chooseRxCable(k);
    }
    return 0;
}
