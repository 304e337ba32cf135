/*
 * Keeps the 28 band rows as a function-local static that is built on first call and then shared by
 * reference, and names a row for display.
 */
#include "station-data/BandTable.h"

namespace harunire {

const std::array<BandTableRow, kBandRows>& bandTable() {
    // Rows 25 and 26 have empty captions, so namedByUser is true for them; rows 20 to 27 have
    // otherSlot 0, so their only slot is the one for further classes.
    static const std::array<BandTableRow, kBandRows> table{{
        {"135kHz", {"3LA", "4LA"}, 2},
        {"475.5kHz", {"3MA", "4MA"}, 2},
        {"1.9MHz", {"3MA", "4MA"}, 2},
        {"3.5MHz", {"3HA", "4HA"}, 2},
        {"3.8MHz", {"3HD", "4HD"}, 2},
        {"7MHz", {"3HA", "4HA"}, 2},
        {"10MHz", {"2HC"}, 1},
        {"14MHz", {"2HA"}, 1},
        {"18MHz", {"3HA"}, 1},
        {"21MHz", {"3HA", "4HA"}, 2},
        {"24MHz", {"3HA", "4HA"}, 2},
        {"28MHz", {"3VA", "4VA", "3VF", "4VF"}, 4},
        {"50MHz", {"3VA", "4VA", "3VF", "4VF"}, 4},
        {"144MHz", {"3VA", "4VA", "3VF", "4VF"}, 4},
        {"430MHz", {"3VA", "4VA", "3VF", "4VF"}, 4},
        {"1200MHz", {"3SA", "4SA", "3SF", "4SF"}, 4},
        {"2400MHz", {"3SA", "4SA", "3SF", "4SF"}, 4},
        {"5600MHz", {"3SA", "4SA", "3SF", "4SF"}, 4},
        {"10.1GHz", {"3SA", "4SA", "3SF", "4SF"}, 4},
        {"10.4GHz", {"3SA", "4SA", "3SF", "4SF"}, 4},
        {"24GHz", {}, 0},
        {"47GHz", {}, 0},
        {"77GHz", {}, 0},
        {"135GHz", {}, 0},
        {"249GHz", {}, 0},
        {"", {}, 0},
        {"", {}, 0},
        {"4630kHz", {}, 0},
    }};
    return table;
}

// row must lie in 0 to kBandRows-1, since it indexes both the table and rec.bands.
QString bandName(const StationRecord& rec, int row) {
    const BandTableRow& r = bandTable()[row];
    // For a user-named row the stored JikoExtBand is returned as is, even when it is empty.
    return r.namedByUser() ? rec.bands[row].JikoExtBand : QString::fromLatin1(r.band);
}

}  // namespace harunire
