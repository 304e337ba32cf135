// The protection calculator's steps, actions and result grid.
#include "calc/Numbers.h"
#include "calc/Protection.h"

#include <gtest/gtest.h>
#include <QDir>

#include <cmath>

using namespace harunire;
using namespace harunire::calc;
using P = ProtectionCalculator;

namespace {

// A calculator on small tables: 144 MHz (27.5 V/m) and 7 MHz, CW and SSB,
// one cable of 10 dB/km at 1 MHz and 40 dB/km at 30 MHz.
struct ProtectionCalculatorOnSmallTables : ::testing::Test {
    P calc;
    StationRecord rec;
    void SetUp() override {
        calc.bands = {{"144", 27.5f}, {"7", 117.7f}, {"30", 27.5f}, {"1", 275}};
        calc.emissions = {{"FM", 1.0f, "F3E"}, {"CW", 0.5f, "A1A"}, {"SSB", 0.16f, "J3E"}};
        calc.antennas = {"ダイポール", "八木アンテナ"};
        calc.cables = {{"TEST", 10, 40}, {"ZERO", 0, 0}};
        calc.open(rec);
    }
    // The worked example: 144 MHz, 10 W, ratio 1, 2.15 dBi, 10 m / 2 m / 0 m.
    void workedExample() {
        calc.chooseBand(0);
        calc.chooseEmission(0);
        calc.setArrow(P::Power, 10);
        calc.setArrow(P::Gain, 215);
        calc.setArrow(P::Depression, 0);
        calc.setArrow(P::Height, 10);
        calc.setArrow(P::Distance, 0);
        calc.setRefHeight(2);
    }
};

}  // namespace

TEST_F(ProtectionCalculatorOnSmallTables, OpeningShowsStartValues) {
    EXPECT_EQ(calc.arrowTexts[P::Power], "1000");
    EXPECT_EQ(calc.arrowTexts[P::Ratio], "1");  // first emission's ratio
    EXPECT_EQ(calc.arrowTexts[P::Gain], "2.15");
    EXPECT_EQ(calc.arrowTexts[P::Depression], "0");
    EXPECT_EQ(calc.arrowTexts[P::CableLength], "25");
    EXPECT_EQ(calc.refHeightText, "2");
    EXPECT_EQ(calc.slantDistance, "18.7");  // √(18² + 5²) = 18.68
    EXPECT_EQ(calc.limitText, "27.5");
    EXPECT_EQ(calc.feederLossDb, "0");
    EXPECT_EQ(calc.feederLossRatio, "1");
    EXPECT_EQ(calc.antenna, "ダイポール");
}

TEST_F(ProtectionCalculatorOnSmallTables, WorkedExample) {
    workedExample();
    EXPECT_EQ(calc.slantDistance, "8");
    EXPECT_EQ(calc.gainRatio, "1.64");
    EXPECT_EQ(calc.depressionRatio, "1");
    EXPECT_EQ(calc.antennaInputPower, "10");
    EXPECT_EQ(calc.averagePower, "10");
    EXPECT_EQ(calc.fieldStrength, "5.55");
    EXPECT_EQ(calc.verdictText, "基準値以下");
    EXPECT_EQ(calc.verdict, P::Verdict::Within);
}

// The guideline's estimate as the ministry's notice publishes it, written
// out here rather than taken from the calculator: S = P·G·K / (40πR²)
// [mW/cm²], E = √(3770·S) [V/m], with G the antenna gain times the
// depression attenuation as true values.
double noticeFieldStrength(double watts, double ratio, double lossDb, double gainDbi,
                           double depressionDb, double k, double height, double ground,
                           double distance) {
    const double p = watts * std::pow(10.0, -lossDb / 10) * ratio;
    const double g = std::pow(10.0, gainDbi / 10) * std::pow(10.0, -depressionDb / 10);
    const double r2 = (height - ground) * (height - ground) + distance * distance;
    const double s = p * g * k / (40 * 3.14159265358979323846 * r2);
    return std::sqrt(3770 * s);
}

// Every intermediate value is exact: a depression of 20 to 30 dB, whose
// true value shows as 0.01 to 0.001, gives the field strength the formula
// gives, and the verdict follows it (the stored and printed true value keeps
// its significant digits).
TEST_F(ProtectionCalculatorOnSmallTables, FieldStrengthFollowsTheNoticesFormula) {
    const struct {
        int band;  // 0: 144 MHz (27.5 V/m), 1: 7 MHz (117.7 V/m)
        int watts, ratio100, gain100, depression10, height, distance, ground;
        Reflection reflection;
        double k;
        const char* depressionShown;
        const char* verdict;
    } cases[] = {
        // 2 kW into 30 dBi, 30 dB depression, 4 m high, the point right under it.
        {0, 2000, 100, 3000, 300, 4, 0, 2, Reflection::Full, 4, "0.001", "基準値以上"},
        {0, 2000, 100, 3000, 250, 4, 0, 2, Reflection::Full, 4, "0.0032", "基準値以上"},
        {0, 2000, 100, 3000, 230, 4, 0, 2, Reflection::Full, 4, "0.005", "基準値以上"},
        {0, 2000, 100, 3000, 200, 10, 30, 2, Reflection::Full, 4, "0.01", "基準値以上"},
        {0, 100, 100, 1500, 250, 10, 15, 2, Reflection::Full, 4, "0.0032", "基準値以下"},
        // The reflection decides: 31.3 V/m with full reflection, 25.0 with the ground's.
        {0, 2000, 100, 1500, 220, 9, 0, 2, Reflection::Full, 4, "0.0063", "基準値以上"},
        {0, 2000, 100, 1500, 220, 9, 0, 2, Reflection::Ground, 2.56, "0.0063", "基準値以下"},
        {0, 50, 100, 1100, 0, 12, 6, 2, Reflection::Ground, 2.56, "1", "基準値以下"},
        // Below 76 MHz the ground's reflection is full reflection.
        {1, 1000, 16, 215, 0, 10, 0, 2, Reflection::Ground, 4, "1", "基準値以下"},
        {1, 1000, 100, 215, 0, 3, 0, 2, Reflection::Full, 4, "1", "基準値以上"},
    };
    for (const auto& c : cases) {
        const QString label = QStringLiteral("%1 W %2 dB depression, %3")
                                  .arg(c.watts)
                                  .arg(c.depression10 / 10.0)
                                  .arg(c.reflection == Reflection::Ground ? "ground" : "full");
        calc.chooseBand(c.band);
        calc.chooseEmission(0);
        calc.setReflection(c.reflection);
        calc.setArrow(P::Power, c.watts);
        calc.setArrow(P::Ratio, c.ratio100);
        calc.setArrow(P::Gain, c.gain100);
        calc.setArrow(P::Depression, c.depression10);
        calc.setArrow(P::Height, c.height);
        calc.setArrow(P::Distance, c.distance);
        calc.setRefHeight(c.ground);
        const double e =
            noticeFieldStrength(c.watts, c.ratio100 / 100.0, 0, c.gain100 / 100.0,
                                c.depression10 / 10.0, c.k, c.height, c.ground, c.distance);
        ASSERT_TRUE(num::shownValue(calc.fieldStrength)) << label.toStdString();
        EXPECT_NEAR(*num::shownValue(calc.fieldStrength), e, 0.005) << label.toStdString();
        EXPECT_EQ(calc.depressionRatio, c.depressionShown) << label.toStdString();
        EXPECT_EQ(calc.verdictText, QString::fromUtf8(c.verdict)) << label.toStdString();
        EXPECT_DOUBLE_EQ(calc.reflectionK(), c.k) << label.toStdString();
    }
    // The worst case: about 245 V/m, nine times the limit, where
    // rounded intermediate values gave 0.
    calc.chooseBand(0);
    calc.setReflection(Reflection::Full);
    calc.setArrow(P::Power, 2000);
    calc.setArrow(P::Ratio, 100);
    calc.setArrow(P::Gain, 3000);
    calc.setArrow(P::Depression, 300);
    calc.setArrow(P::Height, 4);
    calc.setArrow(P::Distance, 0);
    calc.setRefHeight(2);
    EXPECT_EQ(calc.fieldStrength, "244.95");
}

// The notice's factor K: 4 with full reflection; with the ground's
// reflection 2.56 from 76 MHz up and 4 below.
TEST(ReflectionFactor, GroundReflectionFrom76MHz) {
    EXPECT_EQ(reflectionFactor(Reflection::Full, 144), 4);
    EXPECT_EQ(reflectionFactor(Reflection::Full, 7), 4);
    EXPECT_EQ(reflectionFactor(Reflection::Ground, 75.9), 4);
    EXPECT_EQ(reflectionFactor(Reflection::Ground, 76), 2.56);
    EXPECT_EQ(reflectionFactor(Reflection::Ground, 1200), 2.56);
}

// Shown values are rounded, the next step uses the exact ones: a feeder
// loss of 0.455 dB shown as -0.45 and a slant distance of 9.434 m shown as 9.4
// do not move the field strength.
TEST_F(ProtectionCalculatorOnSmallTables, ShownRoundingDoesNotReachTheResult) {
    workedExample();
    calc.setCoaxLoss(true);
    calc.chooseCable(0);
    calc.setArrow(P::CableLength, 6);
    calc.setArrow(P::Distance, 5);
    calc.setArrow(P::Power, 7);
    const double lossDb = 6 * 10 * std::pow(144.0, std::log10(4.0) / std::log10(30.0)) / 1000;
    EXPECT_EQ(calc.feederLossDb, num::plainText(num::roundHalfEven(-lossDb, 2)));
    EXPECT_EQ(calc.slantDistance, "9.4");
    const double e = noticeFieldStrength(7, 1, lossDb, 2.15, 0, 4, 10, 2, 5);
    EXPECT_EQ(calc.fieldStrength, num::plainText(num::roundHalfEven(e, 2)));
    EXPECT_EQ(calc.averagePower, "6");
}

TEST_F(ProtectionCalculatorOnSmallTables, VerdictBoundaryCountsEqualityAsWithin) {
    workedExample();
    // Limit equal to the shown field strength, then one hundredth below it.
    calc.limitText = "5.55";
    calc.computeFieldStrength();
    EXPECT_EQ(calc.verdictText, "基準値以下");
    calc.limitText = "5.54";
    calc.computeFieldStrength();
    EXPECT_EQ(calc.verdictText, "基準値以上");
    EXPECT_EQ(calc.verdict, P::Verdict::Above);
}

TEST_F(ProtectionCalculatorOnSmallTables, ZeroSlantDistanceIsNotCalledWithin) {
    workedExample();
    calc.setArrow(P::Height, 2);
    EXPECT_EQ(calc.slantDistance, "0");
    EXPECT_EQ(calc.fieldStrength, "");
    EXPECT_EQ(calc.verdictText, "計算不可");
    EXPECT_EQ(calc.verdict, P::Verdict::Undefined);
    calc.setArrow(P::Distance, 3);  // computable again
    EXPECT_EQ(calc.verdictText, "基準値以下");
}

TEST_F(ProtectionCalculatorOnSmallTables, FeederLossAtTheDataFrequenciesEqualsTheFileValues) {
    calc.setCoaxLoss(true);
    calc.setArrow(P::CableLength, 100);
    calc.chooseCable(0);
    calc.chooseBand(3);  // 1 MHz: 10 dB/km × 0.1 km
    EXPECT_EQ(calc.feederLossDb, "-1");
    EXPECT_EQ(calc.feederLossRatio, "0.79");
    calc.chooseBand(2);  // 30 MHz: 40 dB/km
    EXPECT_EQ(calc.feederLossDb, "-4");
    EXPECT_EQ(calc.feederLossRatio, "0.4");
    // In between on the log-log line: 7 MHz gives 10 × 7^(log 4 / log 30).
    calc.chooseBand(1);
    const double a7 = 10 * std::pow(7.0, std::log10(4.0) / std::log10(30.0));
    EXPECT_EQ(calc.feederLossDb, num::plainText(num::roundHalfEven(-a7 / 10, 2)));
    // Powers follow the exact true value, not the shown 0.4: 1000 W × 10^-0.4.
    calc.chooseBand(2);
    calc.setArrow(P::Power, 1000);
    EXPECT_EQ(calc.antennaInputPower, "398");
}

TEST_F(ProtectionCalculatorOnSmallTables, FeederLossEdgeCases) {
    calc.setCoaxLoss(true);
    calc.setArrow(P::CableLength, 0);
    EXPECT_EQ(calc.feederLossDb, "0");
    EXPECT_EQ(calc.feederLossRatio, "1");
    // A cable without usable values: the missing logarithms count as 0, so
    // 1 dB/km remains.
    calc.setArrow(P::CableLength, 500);
    calc.chooseCable(1);
    EXPECT_EQ(calc.feederLossDb, "-0.5");
    // Unticking shows no loss again.
    calc.setCoaxLoss(false);
    EXPECT_EQ(calc.feederLossDb, "0");
    EXPECT_EQ(calc.feederLossRatio, "1");
}

TEST_F(ProtectionCalculatorOnSmallTables, EmissionSetsTheRatioAndAveragePower) {
    calc.setArrow(P::Power, 100);
    calc.chooseEmission(2);
    EXPECT_EQ(calc.arrow[P::Ratio], 16);
    EXPECT_EQ(calc.arrowTexts[P::Ratio], "0.16");
    EXPECT_EQ(calc.averagePower, "16");
    calc.chooseEmission(1);
    EXPECT_EQ(calc.averagePower, "50");
}

TEST_F(ProtectionCalculatorOnSmallTables, ArrowsClampAndScale) {
    calc.setArrow(P::Power, 5000);
    EXPECT_EQ(calc.arrow[P::Power], 2000);
    calc.setArrow(P::Depression, 125);
    EXPECT_EQ(calc.arrowTexts[P::Depression], "-12.5");
    EXPECT_EQ(calc.depressionRatio, "0.056");
    calc.setArrow(P::Gain, -1);
    EXPECT_EQ(calc.arrowTexts[P::Gain], "0");
}

TEST_F(ProtectionCalculatorOnSmallTables, RowRoundTripReproducesInputsAndResults) {
    calc.setCoaxLoss(true);
    calc.chooseBand(1);
    calc.chooseEmission(2);
    calc.chooseCable(0);
    calc.chooseAntenna("自作ループ");
    calc.setArrow(P::CableLength, 30);
    calc.setArrow(P::Power, 200);
    calc.setArrow(P::Gain, 640);
    calc.setArrow(P::Depression, 35);
    calc.setArrow(P::Height, 12);
    calc.setArrow(P::Distance, 7);
    const ProtectionRow stored = calc.row();
    EXPECT_EQ(stored[0], "7");
    EXPECT_EQ(stored[1], "SSB");
    EXPECT_EQ(stored[2], "TEST");
    EXPECT_EQ(stored[10], "自作ループ");
    EXPECT_EQ(stored[13], "-3.5");

    P other;
    other.bands = calc.bands;
    other.emissions = calc.emissions;
    other.antennas = calc.antennas;
    other.cables = calc.cables;
    other.open(rec);
    other.loadRow(stored);
    EXPECT_TRUE(other.coaxLoss);
    EXPECT_EQ(other.row(), stored);

    // A row without feeder loss clears the box.
    ProtectionRow noLoss = stored;
    noLoss[4] = "0";
    noLoss[5] = "1";
    other.loadRow(noLoss);
    EXPECT_FALSE(other.coaxLoss);
    EXPECT_EQ(other.feederLossDb, "0");
}

// "O K" stores every row computed afresh: a row of an older file, whose
// intermediate values were rounded, gets the formula's values; a row the
// tables cannot place is kept as it was.
TEST_F(ProtectionCalculatorOnSmallTables, ConfirmingRecomputesStoredRows) {
    // An older file's row: 30 dB depression rounded to 0.00, so 0 V/m.
    const ProtectionRow old{"144",  "FM", "TEST", "25",   "0",  "1",    "2000",
                            "2000", "1",  "2000", "八木", "30", "1000", "-30",
                            "0",    "4",  "0",    "2",    "0",  "27.5", "基準値以下"};
    const ProtectionRow fresh = calc.recomputed(old);
    EXPECT_EQ(fresh[ProtectionColumn::DepressionRatio], "0.001");
    EXPECT_EQ(fresh[ProtectionColumn::FieldStrength], "244.95");
    EXPECT_EQ(fresh[ProtectionColumn::Verdict], "基準値以上");
    EXPECT_EQ(fresh[ProtectionColumn::Antenna], "八木");
    EXPECT_EQ(fresh[ProtectionColumn::Cable], "TEST");
    // With the ground's reflection on 144 MHz: K = 2.56, E × 0.8.
    P ground = calc;
    ground.setReflection(Reflection::Ground);
    EXPECT_EQ(ground.recomputed(old)[ProtectionColumn::FieldStrength], "195.96");
    // A band the table does not hold: kept.
    ProtectionRow unknown = old;
    unknown[ProtectionColumn::Band] = "145";
    EXPECT_EQ(calc.recomputed(unknown), unknown);
}

TEST_F(ProtectionCalculatorOnSmallTables, MissingTablesStillCompute) {
    P bare;
    bare.open(rec);
    bare.setArrow(P::Ratio, 100);
    EXPECT_EQ(bare.limitText, "");
    EXPECT_NE(bare.fieldStrength, "");
    EXPECT_EQ(bare.verdictText, "計算不可");  // no limit: no verdict against 0
    bare.bands = {{"144", 0.0f}};
    bare.chooseBand(0);
    EXPECT_EQ(bare.verdictText, "計算不可");
    bare.setCoaxLoss(true);
    EXPECT_EQ(bare.feederLossDb, "-0.02");  // 25 m at 1 dB/km: -0.025, tie to even
}

TEST_F(ProtectionCalculatorOnSmallTables, OpeningTakesTheRecordsBoxAndHeight) {
    rec.BogoCoaxRoss = 1;
    rec.BogoGnd2LebelH = 5;
    P c;
    c.bands = calc.bands;
    c.cables = calc.cables;
    c.open(rec);
    EXPECT_TRUE(c.coaxLoss);
    EXPECT_EQ(c.refHeightText, "5");
    EXPECT_EQ(c.feederLossDb, "-1.9");  // 144 MHz on TEST (75.8 dB/km), 25 m
}

TEST(ProtectionGrid, PlaceholderAndLimits) {
    ProtectionGrid g;
    ProtectionRow r;
    r[0] = "144";
    EXPECT_TRUE(g.hasPlaceholder());
    EXPECT_EQ(g.rows().size(), 1u);
    EXPECT_EQ(g.insert(r), ProtectionGrid::Result::NoSelection);
    EXPECT_EQ(g.overwrite(r), ProtectionGrid::Result::NoSelection);
    EXPECT_EQ(g.remove(), ProtectionGrid::Result::NoSelection);
    for (int i = 1; i <= 13; ++i) {
        r[1] = QString::number(i);
        ASSERT_EQ(g.add(r), ProtectionGrid::Result::Done) << i;
    }
    EXPECT_EQ(g.dataRows(), 13);
    EXPECT_FALSE(g.hasPlaceholder());
    EXPECT_EQ(g.add(r), ProtectionGrid::Result::Full);
    g.selected = 2;
    EXPECT_EQ(g.insert(r), ProtectionGrid::Result::Full);
    EXPECT_EQ(g.rows().size(), 13u);
    r[1] = "new";
    EXPECT_EQ(g.overwrite(r), ProtectionGrid::Result::Done);
    EXPECT_EQ(g.rows()[1][1], "new");
    EXPECT_EQ(g.rows()[2][1], "3");
    EXPECT_EQ(g.rows().size(), 13u);
}

TEST(ProtectionGrid, InsertDeleteAndEmptyResult) {
    ProtectionGrid g;
    ProtectionRow a, b;
    a[0] = "7";
    b[0] = "144";
    g.selected = 1;  // the placeholder
    EXPECT_EQ(g.insert(a), ProtectionGrid::Result::Done);
    EXPECT_EQ(g.rows().size(), 1u);
    g.selected = 1;
    EXPECT_EQ(g.insert(b), ProtectionGrid::Result::Done);
    ASSERT_EQ(g.rows().size(), 2u);
    EXPECT_EQ(g.rows()[0][0], "144");  // pushed the selected row down
    EXPECT_EQ(g.remove(), ProtectionGrid::Result::Done);
    EXPECT_EQ(g.selected, 0);
    g.selected = 1;
    EXPECT_EQ(g.remove(), ProtectionGrid::Result::Done);
    EXPECT_TRUE(g.hasPlaceholder());
    EXPECT_EQ(g.rows().size(), 1u);
    EXPECT_EQ(g.selected, 0);
    EXPECT_TRUE(g.results().empty());  // deleting everything stores no rows
}

TEST_F(ProtectionCalculatorOnSmallTables, HugeValuesFromFilesGiveNoVerdict) {
    // An emission ratio no arrow can show (DENPA.dat) and a huge cell of a
    // stored row (the station file): "計算不可", never a verdict.
    workedExample();
    calc.emissions.push_back({"BAD", 1e30f, ""});
    calc.chooseEmission(3);
    EXPECT_EQ(calc.averagePower, "");
    EXPECT_EQ(calc.fieldStrength, "");
    EXPECT_EQ(calc.verdictText, "計算不可");
    EXPECT_EQ(calc.verdict, P::Verdict::Undefined);
    calc.chooseEmission(0);
    EXPECT_EQ(calc.verdictText, "基準値以下");

    for (int cell : {3, 6, 8, 11, 13, 15, 16}) {
        ProtectionRow row = calc.row();
        row[std::size_t(cell)] = "1" + QString(400, '0');
        calc.loadRow(row);
        EXPECT_EQ(calc.verdictText, "計算不可") << cell;
        EXPECT_EQ(calc.fieldStrength, "") << cell;
        calc.loadRow(ProtectionRow{});
        workedExample();
    }
}

// The cable tables' lines are used from 1/100 of the lower data frequency to
// 100 times the upper one, for losses up to 20 dB; both calculators refuse
// the rest, naming the input and its range.
TEST(FeederProblem, FrequencyAndLossWithinTheTablesReach) {
    const CableEntry thin{"1.5D-2V", 25, 140};  // dB/km at 1 and 30 MHz
    const struct {
        CableTable table;
        double f;
        int length;
        const char* problem;  // empty: the loss is given
    } cases[] = {
        {kProtectionCables, 0.01, 500, ""},
        {kProtectionCables, 0.0099, 500, "周波数 0.0099 MHz は COAX.dat の値（1 MHz と 30 MHz）"},
        {kProtectionCables, 3000, 1, ""},
        {kProtectionCables, 3001, 1, "範囲 0.01〜3000 MHz の外です"},
        {kProtectionCables, 77000, 0, ""},  // no cable, no loss
        {kProtectionCables, 144, 64, ""},   // 19.83 dB
        {kProtectionCables, 144, 65,
         "ケーブル長 65 m では給電線損失が 20.14 dB になり、上限 20 dB を超えます（1.5D-2V は 144 "
         "MHz で 64 m まで）"},
        {kEmeCables, 0.3, 1, ""},
        {kEmeCables, 230001, 1,
         "CoaxEme.dat の値（30 MHz と 2300 MHz）から給電線損失を求められる"
         "範囲 0.3〜230000 MHz の外です"},
    };
    for (const auto& c : cases) {
        const QString why =
            feederProblem(c.table, thin, c.f, c.length, QStringLiteral("ケーブル長"));
        if (*c.problem == 0)
            EXPECT_TRUE(why.isEmpty()) << c.f << " " << c.length << ": " << why.toStdString();
        else
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.problem)))
                << c.f << " " << c.length << ": " << why.toStdString();
    }
}
