// Frequencies and powers read with their unit, the operator class proposed
// from the ticked bands, and the licence's 一括表示記号.
#include "station-data/OperatorClass.h"
#include "station-data/Quantities.h"

#include <gtest/gtest.h>

#include <vector>

using namespace harunire;

namespace {

// Each text is paired with the megahertz frequencyMHz must give. kHz divides by 1000 (4630kHz →
// 4.63) and GHz multiplies by 1000 (10.4GHz → 10400). Full-width digits and a trailing 帯 are still
// read. A number without a unit ("2400"), an empty text and a unit without a number give no value.
TEST(Quantities, FrequenciesAndPowersWithTheirUnit) {
    const struct {
        const char* text;
        std::optional<double> mhz;
    } frequencies[] = {
        {"135kHz", 0.135},      {"4630kHz", 4.63},       {"1.9MHz", 1.9},
        {"10.4GHz", 10400},     {"１４４ＭＨｚ帯", 144}, {"249GHz", 249000},
        {"2400", std::nullopt}, {"", std::nullopt},      {"GHz", std::nullopt},
    };
    for (const auto& f : frequencies)
        EXPECT_EQ(frequencyMHz(QString::fromUtf8(f.text)), f.mhz) << f.text;

    // A bare number is taken as watts, and mW or kW scale it by 1000. Any words after the unit,
    // such as the bracketed band, make the whole reading fail rather than being dropped.
    const struct {
        const char* text;
        std::optional<double> watts;
    } powers[] = {
        {"50", 50},
        {" 50 W", 50},
        {"1kW", 1000},
        {"20mW", 0.02},
        {"５０", 50},
        {"0.5", 0.5},
        {"50W（144MHz帯）", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& p : powers)
        EXPECT_EQ(powerWatts(QString::fromUtf8(p.text)), p.watts) << p.text;
    // Below one watt the text is written in milliwatts: 0.02 → "20mW".
    EXPECT_EQ(wattsText(0.02), "20mW");
    EXPECT_EQ(wattsText(200), "200W");
}

// One ticked band row: its index in bands, its power exactly as typed, and the JikoMode indices to
// set.
struct Ticked {
    int row;
    const char* power;
    std::vector<int> modes;
};

// Each case expects the class and the band and power that decided it; no ticked band proposes
// class 0 with an empty deciding band. The same 430MHz 20W needs class 3 when only mode 0 is
// ticked. With several bands, the one that needs the highest class decides: 7MHz 1kW gives class
// 1.
TEST(OperatorClass, TheLowestClassThatCoversEveryTickedBand) {
    const struct {
        std::vector<Ticked> bands;
        int expected;
        const char* deciding;
    } cases[] = {
        {{}, 0, ""},
        {{{14, "20", {1}}}, 4, "430MHz 20W"},  // 4VA
        {{{14, "20", {0}}}, 3, "430MHz 20W"},  // 3VA: telegraphy
        {{{14, "25", {1}}}, 3, "430MHz 25W"},  // over 20 W above 30 MHz
        {{{5, "10", {1}}}, 4, "7MHz 10W"},
        {{{5, "20", {1}}}, 3, "7MHz 20W"},  // over 10 W below 30 MHz
        {{{9, "10", {1}}}, 4, "21MHz 10W"},
        {{{8, "10", {}}}, 3, "18MHz 10W"},  // not a fourth-class band
        {{{7, "50", {}}}, 2, "14MHz 50W"},  // nor a third-class one
        {{{13, "100", {1}}}, 2, "144MHz 100W"},
        {{{2, "500", {1}}}, 1, "1.9MHz 500W"},
        {{{27, "10", {0}}}, 4, "4630kHz 10W"},
        {{{20, "2", {0}}}, 4, "24GHz 2W"},
        {{{14, "20", {1}}, {13, "50", {1}}, {5, "1kW", {}}}, 1, "7MHz 1kW"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so no case inherits another's ticks.
        StationRecord rec;
        for (const Ticked& t : c.bands) {
            rec.bands[t.row].JikoBand = 1;
            rec.bands[t.row].JikoPower = QString::fromUtf8(t.power);
            for (int k : t.modes) rec.bands[t.row].JikoMode[k] = 1;
        }
        const OperatorClassProposal p = proposeOperatorClass(rec);
        EXPECT_EQ(p.operatorClass, c.expected) << c.deciding;
        EXPECT_EQ(p.decidingBand, QString::fromUtf8(c.deciding));
        // Every band in these cases can be read, so none is left unjudged.
        EXPECT_TRUE(p.unjudged.isEmpty());
    }
}

// An unreadable power and a row whose band has no name both land in unjudged. Here row 5 comes
// before row 25, even though row 25 was ticked first.
TEST(OperatorClass, BandsThatCannotBeReadAreNamed) {
    StationRecord rec;
    rec.bands[25].JikoBand = 1;
    rec.bands[25].JikoPower = "10";  // a free row without its band's name
    rec.bands[5].JikoBand = 1;
    rec.bands[5].JikoPower = "たくさん";
    const OperatorClassProposal p = proposeOperatorClass(rec);
    EXPECT_EQ(p.unjudged, QStringList({"7MHz", "（名前のない周波数帯）"}));
}

// The symbol is the class digit, then A, then M when only JikoIdouOk is set or F when only
// JikoIdouNo is set. Classes 0 and 5, or both flags set, give an empty text.
TEST(OperatorClass, CollectiveSymbolFromClassAndMovement) {
    StationRecord rec;
    rec.JikoIdouOk = 1;
    EXPECT_EQ(collectiveSymbol(3, rec), "3AM");
    EXPECT_EQ(collectiveSymbol(0, rec), "");
    EXPECT_EQ(collectiveSymbol(5, rec), "");
    rec.JikoIdouOk = 0;
    rec.JikoIdouNo = 1;
    EXPECT_EQ(collectiveSymbol(1, rec), "1AF");
    rec.JikoIdouOk = 1;  // both: the sheet does not say
    EXPECT_EQ(collectiveSymbol(1, rec), "");
    EXPECT_EQ(operatorClassName(3), "第三級アマチュア無線技士");
    EXPECT_EQ(operatorClassName(0), "");
}

}  // namespace
