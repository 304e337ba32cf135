#include "station-data/StationRecord.h"

#include "station-data/BandTable.h"

namespace harunire {

// The band table is the one place that says which slots a row has.
int bandRowSlotCount(int row) {
    if (row < 0 || row >= kBandRows) return 0;
    return bandTable()[row].slotCount();
}

bool bandRowHasSlot(int row, int slot) { return slot >= 0 && slot < bandRowSlotCount(row); }

}  // namespace harunire
