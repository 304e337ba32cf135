#pragma once
// The 28 band rows of the station matters: the band, the emission class
// each fixed slot stands for and the slot that takes further classes. The
// editor builds its band table from it and the sheet prints from it.

#include "station-data/StationRecord.h"

#include <QString>
#include <array>

namespace harunire {

struct BandTableRow {
    // Band caption; empty in the two rows whose band the user names
    // (JikoExtBand).
    const char* band;
    // Half-width class code of each fixed slot; slots from `otherSlot` on
    // have none.
    std::array<const char*, kBandSlots> classes;
    // The row's last slot: ticking it enables the further classes
    // (JikoExtMode). Slots above it do not exist in this row.
    int otherSlot;

    int slotCount() const { return otherSlot + 1; }
    bool hasSlot(int slot) const { return slot >= 0 && slot <= otherSlot; }
    bool isFixedSlot(int slot) const { return slot >= 0 && slot < otherSlot; }
    bool namedByUser() const { return band[0] == '\0'; }
};

const std::array<BandTableRow, kBandRows>& bandTable();

// Rows 20 to 27 keep their further classes when their only slot is
// unticked; the other rows empty them.
inline bool bandRowKeepsOtherClasses(int row) { return row >= 20; }

// The band of row `row`: its caption, or the name the user gave it.
QString bandName(const StationRecord& rec, int row);
// How a free row without the user's band name is named in messages.
inline const QString kUnnamedBand = QStringLiteral("（名前のない周波数帯）");

}  // namespace harunire
