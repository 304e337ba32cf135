// The EME link budget: steps, actions, working copy.
#include "calc/EmeLink.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace harunire;
using namespace harunire::calc;
using E = EmeCalculator;

namespace {

// Seven bands of {frequency in MHz, antenna temperature} and two cables of {name, loss at 30 MHz,
// loss at 2300 MHz} in dB/km, as FeederLossAtTheDataFrequencies reads them. Each test calls open
// with a StationRecord before choosing anything.
struct EmeCalculatorOnSmallTables : ::testing::Test {
    E calc;
    StationRecord rec;
    void SetUp() override {
        calc.bands = {{50, 1500}, {144, 200}, {430, 50},  {1200, 30},
                      {2400, 25}, {5600, 20}, {10100, 25}};
        calc.cables = {{"A", 20, 200}, {"B", 10, 100}};
    }
};

}  // namespace

// The calculator takes the path loss from the exact wavelength and shows
// the wavelength with three significant digits. Published EME path losses
// (dB, rounded) near each band, and the radar equation written out here:
// Γ = 10·log10(ρ·(λ·D / (16π·d²))²) with ρ = 0.07.
TEST_F(EmeCalculatorOnSmallTables, PathLossFromTheExactWavelength) {
    const struct {
        double published;
        const char* lambda;
    } bands[] = {{243, "6.00"},  {252, "2.08"},   {262, "0.698"}, {271, "0.250"},
                 {276, "0.125"}, {284, "0.0536"}, {289, "0.0297"}};
    calc.open(rec);
    // Band b of the fixture pairs with bands[b]. The loop recomputes Γ from the exact λ = 300/f m
    // with D = 3476 km and d = 384400 km, and the shown path loss must equal Γ formatted with
    // ##0.00.
    for (int b = 0; b < 7; ++b) {
        calc.chooseBand(b);
        const double lambda = 300 / calc.bands[b].freq;
        const double ratio =
            lambda * 3476000 / (16 * 3.14159265358979323846 * 384400000.0 * 384400000.0);
        const double gamma = 10 * std::log10(0.07 * ratio * ratio);
        EXPECT_EQ(calc.wavelength, bands[b].lambda) << b;
        EXPECT_EQ(calc.pathLoss, num::format(gamma, "##0.00")) << b;
        EXPECT_NEAR(-gamma, bands[b].published, 1.0) << b;
    }
    // The rounded 0.13 m of 2400 MHz would lose 0.34 dB too little, the
    // 0.05 m of 5600 MHz 0.59 dB too much.
    EXPECT_NEAR(emePathLoss(0.13) - emePathLoss(0.125), 0.34, 0.005);
    EXPECT_NEAR(emePathLoss(300.0 / 5600) - emePathLoss(0.05), 0.60, 0.01);
}

TEST(EmeCalc, FeederLossAtTheDataFrequencies) {
    const CableEntry c{"X", 36.5f, 410};
    // The loss is negative and scales with the length in km: 20 m of a 36.5 dB/km cable at 30 MHz
    // gives -0.73 dB. A zero length gives 0 at any frequency.
    EXPECT_NEAR(emeFeederLoss(30, c, 20), -36.5 * 20 / 1000, 1e-9);
    EXPECT_NEAR(emeFeederLoss(2300, c, 20), -410.0 * 20 / 1000, 1e-9);
    EXPECT_DOUBLE_EQ(emeFeederLoss(144, c, 0), 0);
    // Zero file values: the missing logarithms count as 0 (1 dB/km).
    EXPECT_NEAR(emeFeederLoss(144, CableEntry{"0", 0, 0}, 100), -0.1, 1e-12);
}

TEST_F(EmeCalculatorOnSmallTables, OpeningOn144MHzWorkedValues) {
    calc.open(rec);
    calc.chooseBand(1);
    EXPECT_EQ(calc.wavelength, "2.08");
    // From the exact wavelength 300/144 m, not the shown 2.08 (-251.78).
    EXPECT_EQ(calc.pathLoss, "-251.77");
    EXPECT_EQ(calc.receive[EmeCalculator::RxAntennaTemp], "200");  // the band's antenna temperature
    EXPECT_EQ(calc.transmit[EmeCalculator::TxPowerW], "50");
    EXPECT_EQ(calc.transmit[EmeCalculator::TxPowerDbw], "16.99");
    EXPECT_EQ(calc.receive[EmeCalculator::RxNoiseFigure], "0.10");
    EXPECT_EQ(calc.receive[EmeCalculator::RxReceiverTemp], "6.75");  // NF 0.10 dB
    // The Pwr arrow counts watts, so 1000 reads as 10·log10(1000) = 30.00 dBW.
    calc.setArrow(E::Pwr, 1000);
    EXPECT_EQ(calc.transmit[EmeCalculator::TxPowerDbw], "30.00");
}

TEST_F(EmeCalculatorOnSmallTables, ChainReadsTheShownValues) {
    calc.open(rec);
    calc.chooseBand(1);
    calc.chooseTxCable(1);
    calc.chooseRxCable(0);
    // Arrow units as the assertions read them: lengths in metres, Gt and Gr in 0.01 dB (1850 is
    // 18.50 dB), NF in 0.01 dB, and bandwidth in Hz, as the 50 in the noise power check shows.
    calc.setArrow(E::TxLength, 20);
    calc.setArrow(E::Gt, 1850);
    calc.setArrow(E::RxLength, 10);
    calc.setArrow(E::Gr, 1850);
    calc.setArrow(E::NF, 50);
    calc.setArrow(E::Bandwidth, 50);
    // v reads a shown label back as a number. Every expected value below is therefore built from
    // the rounded texts of the steps before it, not from exact intermediates.
    const auto v = [](const QString& t) { return *num::shownValue(t); };
    // Lt of cable B at 144 MHz, 20 m.
    EXPECT_EQ(calc.transmit[EmeCalculator::TxFeederLoss],
              num::format(emeFeederLoss(144, calc.cables[1], 20), "##0.00"));
    EXPECT_EQ(calc.transmit[EmeCalculator::TxEirp],
              num::format(v(calc.transmit[EmeCalculator::TxPowerDbw]) +
                              v(calc.transmit[EmeCalculator::TxFeederLoss]) +
                              v(calc.transmit[EmeCalculator::TxGain]),
                          "##.00"));
    EXPECT_EQ(calc.receive[EmeCalculator::RxSignalPower],
              num::format(v(calc.transmit[EmeCalculator::TxEirp]) + v(calc.pathLoss) +
                              v(calc.receive[EmeCalculator::RxGain]) +
                              v(calc.receive[EmeCalculator::RxFeederLoss]),
                          "##0.00"));
    // L is the receiving feeder loss as a power ratio, at least 1 because the shown loss is at
    // most 0. Ts = Tr + Ta/L + 313·(1 − 1/L), with Ta = 200 from the 144 MHz band.
    const double L = std::pow(10.0, -v(calc.receive[EmeCalculator::RxFeederLoss]) / 10);
    EXPECT_EQ(
        calc.receive[EmeCalculator::RxSystemTemp],
        num::format(v(calc.receive[EmeCalculator::RxReceiverTemp]) + 200 / L + 313 * (1 - 1 / L),
                    "##0.00"));
    EXPECT_EQ(
        calc.receive[EmeCalculator::RxNoisePower],
        num::format(10 * std::log10(1.38e-23 * v(calc.receive[EmeCalculator::RxSystemTemp]) * 50),
                    "##0.00"));
    EXPECT_EQ(calc.receive[EmeCalculator::RxSnr],
              num::format(v(calc.receive[EmeCalculator::RxSignalPower]) -
                              v(calc.receive[EmeCalculator::RxNoisePower]),
                          "##0.00"));
}

TEST_F(EmeCalculatorOnSmallTables, PreamplifierMakesTheReceivingFeederLossless) {
    calc.open(rec);
    calc.chooseBand(1);
    // 30 m of the first cable gives a nonzero receiving loss, so the effect of the preamp shows.
    calc.setArrow(E::RxLength, 30);
    EXPECT_NE(calc.receive[EmeCalculator::RxFeederLoss], "0.00");
    calc.setPreamp(true);
    EXPECT_EQ(calc.noiseFigureCaption(), "プリアンプ雑音指数(dB)");
    EXPECT_EQ(calc.receive[EmeCalculator::RxFeederLoss], "0.00");
    // With Lr at 0 dB, L = 1 and the 313 term of Ts vanishes.
    const double ts = *num::shownValue(calc.receive[EmeCalculator::RxSystemTemp]);
    EXPECT_DOUBLE_EQ(
        ts, *num::shownValue(calc.receive[EmeCalculator::RxReceiverTemp]) + 200);  // Ts = Tr + Ta
    calc.setPreamp(false);
    EXPECT_EQ(calc.noiseFigureCaption(), "受信機雑音指数(dB)");
}

// A stored case has a preamplifier exactly when its flag is 1, as the
// station file counts flags.
TEST_F(EmeCalculatorOnSmallTables, OnlyAStoredOneMeansAPreamplifier) {
    const std::pair<Flag, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        // Each stored flag is tried after both preamp states, so the shown state must come from
        // the stored case alone, not from what was set before.
        for (bool before : {false, true}) {
            rec.eme[1][0].EmeFreq = 144;
            rec.eme[1][0].EmeRxPreAmp = stored;
            calc.open(rec);
            calc.setPreamp(before);
            calc.ShowEmeCase(1, 0);
            EXPECT_EQ(calc.preamp, expected) << stored << " after " << before;
        }
    }
}

TEST_F(EmeCalculatorOnSmallTables, SmallEirpShowsWithoutLeadingZero) {
    calc.open(rec);
    calc.chooseBand(1);
    // Po 0 dBW (1 W is not a step of 50; set the label as the arrow would).
    calc.transmit[EmeCalculator::TxPowerDbw] = "0.00";
    calc.transmit[EmeCalculator::TxFeederLoss] = "0.00";
    calc.transmit[EmeCalculator::TxGain] = "0.50";
    calc.computeEirp();
    EXPECT_EQ(calc.transmit[EmeCalculator::TxEirp], ".50");
    calc.transmit[EmeCalculator::TxGain] = "-0.50";
    calc.computeEirp();
    EXPECT_EQ(calc.transmit[EmeCalculator::TxEirp], "-.50");
}

TEST_F(EmeCalculatorOnSmallTables, InputsWithoutLogarithmShowNoResult) {
    calc.open(rec);
    calc.chooseBand(1);
    // Zero watts has no logarithm, so dBW stays blank and so does each result computed from it. A
    // write is refused and work[1][0] keeps EmeFreq 0.
    calc.setArrow(E::Pwr, 0);
    EXPECT_EQ(calc.transmit[EmeCalculator::TxPowerDbw], "");
    EXPECT_EQ(calc.transmit[EmeCalculator::TxEirp], "");
    EXPECT_EQ(calc.receive[EmeCalculator::RxSignalPower], "");
    EXPECT_EQ(calc.receive[EmeCalculator::RxSnr], "");
    EXPECT_FALSE(calc.WriteEmeCase());  // nothing half written
    EXPECT_EQ(calc.work[1][0].EmeFreq, 0);
    calc.setArrow(E::Pwr, 50);
    // Zero bandwidth blanks only noise power and SNR. Signal power does not use the bandwidth, so
    // it still shows.
    calc.setArrow(E::Bandwidth, 0);
    EXPECT_EQ(calc.receive[EmeCalculator::RxNoisePower], "");
    EXPECT_EQ(calc.receive[EmeCalculator::RxSnr], "");
    EXPECT_NE(calc.receive[EmeCalculator::RxSignalPower], "");
    EXPECT_FALSE(calc.WriteEmeCase());
}

TEST_F(EmeCalculatorOnSmallTables, WriteShowAndClearCases) {
    calc.open(rec);
    calc.chooseBand(1);
    calc.txAntenna = "12エレ八木";
    calc.rxAntenna = "12エレ八木×4";
    calc.chooseTxCable(1);
    calc.setArrow(E::Pwr, 500);
    calc.setArrow(E::Gt, 1520);
    calc.setPreamp(true);
    // The chosen case index picks the slot, so the write goes into work[1][1]: band 1, case 1.
    calc.chooseCase(1);
    ASSERT_TRUE(calc.WriteEmeCase());
    const EmeCase c = calc.work[1][1];
    EXPECT_EQ(c.EmeFreq, 144);
    // The stored record keeps the shown 2.08 m, Gt 1520 as 15.2 dB, the preamp as 1, and a
    // receiving cable loss of 0 because the preamp is on.
    EXPECT_EQ(c.EmeHacho, 2.08);
    EXPECT_EQ(c.EmeTxPwr, 500);
    EXPECT_EQ(c.EmeTxCoax, "B");
    EXPECT_EQ(c.EmeTxAntGain, 15.2);
    EXPECT_EQ(c.EmeRxPreAmp, 1);
    EXPECT_EQ(c.EmeRxCoaxLoss, 0);
    // The grid column holds 25 texts. Index 5 copies the dBW label and index 4 the watts.
    EXPECT_EQ(calc.gridColumns[1].size(), 25);
    EXPECT_EQ(calc.gridColumns[1][5], calc.transmit[EmeCalculator::TxPowerDbw]);

    // Another band with nothing stored leaves the inputs and blank columns.
    calc.chooseBand(2);
    EXPECT_TRUE(calc.gridColumns[1].isEmpty());
    EXPECT_EQ(calc.arrow[E::Pwr], 500);
    calc.setArrow(E::Pwr, 50);
    calc.setPreamp(false);
    calc.chooseTxCable(0);
    // Back to 144 MHz: the stored case is shown again with its inputs.
    calc.chooseBand(1);
    EXPECT_EQ(calc.gridColumns[1][4], "500");
    EXPECT_EQ(calc.arrow[E::Pwr], 500);
    EXPECT_EQ(calc.arrow[E::Gt], 1520);
    EXPECT_TRUE(calc.preamp);
    EXPECT_EQ(calc.txCable, 1);
    EXPECT_EQ(calc.txAntenna, "12エレ八木");

    // Clearing the current case zeroes its EmeFreq, the value the other tests read as an unwritten
    // slot, and blanks its column.
    calc.ClearEmeCase();
    EXPECT_EQ(calc.work[1][1].EmeFreq, 0);
    EXPECT_TRUE(calc.gridColumns[1].isEmpty());
}

TEST_F(EmeCalculatorOnSmallTables, OpeningShowsTheRecordsFirstCase) {
    EmeCase& c = rec.eme[0][0];
    c.EmeFreq = 50;
    c.EmeTxPwr = 1000;
    c.EmeTxCoax = "unknown";  // no such cable: the last entry stays
    c.EmeRxAntTemp = 2000;
    c.EmeRxBandWidth = 2500;
    calc.open(rec);
    // open moves to the band of the record's stored case, here index 0 at 50 MHz, and shows its
    // stored inputs.
    EXPECT_EQ(calc.band, 0);
    EXPECT_EQ(calc.gridColumns[0][0], "50");
    EXPECT_EQ(calc.transmit[EmeCalculator::TxPowerW], "1000");
    EXPECT_EQ(calc.receive[EmeCalculator::RxAntennaTemp], "2000");
    EXPECT_EQ(calc.receive[EmeCalculator::RxBandwidth], "2500");
    EXPECT_EQ(calc.txCable, 1);
}

// With no band or cable table nothing can be worked out: the labels stay blank and a write is
// refused.
TEST(EmeCalc, MissingTablesOpenWithoutResults) {
    E calc;
    StationRecord rec;
    calc.open(rec);
    EXPECT_EQ(calc.wavelength, "");
    EXPECT_EQ(calc.pathLoss, "");
    EXPECT_FALSE(calc.WriteEmeCase());
}

TEST_F(EmeCalculatorOnSmallTables, HugeValuesFromFilesShowNoResult) {
    // A huge antenna temperature in Eme.dat, huge gains and noise figure in
    // a stored case: the input shows nothing, and nothing that needs it.
    calc.bands[2].antennaTemp = 1e300;
    calc.open(rec);
    calc.chooseBand(2);
    EXPECT_EQ(calc.receive[EmeCalculator::RxAntennaTemp], "");
    EXPECT_EQ(calc.receive[EmeCalculator::RxSystemTemp], "");
    EXPECT_EQ(calc.receive[EmeCalculator::RxSnr], "");
    EXPECT_NE(calc.transmit[EmeCalculator::TxEirp], "");  // the transmitting side does not need it
    EXPECT_FALSE(calc.WriteEmeCase());

    // Each entry names a stored field by member pointer, whether its label sits in transmit or
    // receive, and that label's index there.
    const struct {
        double EmeCase::*field;
        bool transmitting;
        int label;
    } cases[] = {{&EmeCase::EmeTxAntGain, true, 4},
                 {&EmeCase::EmeRxAntGain, false, 3},
                 {&EmeCase::EmeRxNF, false, 0},
                 {&EmeCase::EmeRxAntTemp, false, 4}};
    for (const auto& c : cases) {
        // Each round writes a valid 144 MHz case, puts 1e300 into one stored field, and shows the
        // case again. It then expects that label and the SNR blank and the write refused.
        calc.chooseBand(1);
        ASSERT_TRUE(calc.WriteEmeCase());
        calc.work[1][0].*c.field = 1e300;
        calc.ShowEmeCase(1, 0);
        EXPECT_EQ(c.transmitting ? calc.transmit[c.label] : calc.receive[c.label], "") << c.label;
        EXPECT_EQ(calc.receive[EmeCalculator::RxSnr], "") << c.label;
        EXPECT_FALSE(calc.WriteEmeCase());
        // Clearing the case and resetting Gt and Gr to 2.14 dB, NF to 0.10 dB and Ta to 200 gives
        // inputs that the next round's write accepts.
        calc.ClearEmeCase();
        calc.setArrow(E::Gt, 214);
        calc.setArrow(E::Gr, 214);
        calc.setArrow(E::NF, 10);
        calc.setArrow(E::Ta, 200);
    }
}
