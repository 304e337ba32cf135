#include "station-data/StationRecord.h"

namespace harunire {

int bandRowSlotCount(int row) {
    if (row < 0 || row >= kBandRows) return 0;
    if (row >= 11 && row <= 19) return 5;
    if (row <= 5 || (row >= 9 && row <= 10)) return 3;
    if (row <= 8) return 2;  // 10, 14 and 18 MHz
    return 1;
}

bool bandRowHasSlot(int row, int slot) { return slot >= 0 && slot < bandRowSlotCount(row); }

}  // namespace harunire
