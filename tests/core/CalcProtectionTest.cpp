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
        calc.emissions = {{"FM", 1.0f}, {"CW", 0.5f}, {"SSB", 0.16f}};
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
    // Powers follow the shown true value: 1000 W × 0.4 (30 MHz).
    calc.chooseBand(2);
    calc.setArrow(P::Power, 1000);
    EXPECT_EQ(calc.antennaInputPower, "400");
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
    EXPECT_EQ(calc.depressionRatio, "0.06");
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
    calc.emissions.push_back({"BAD", 1e30f});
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
