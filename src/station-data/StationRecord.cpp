/*
 * Answers questions about a station record's rows: how many emission-class slots a band row has
 * (read from the band table, and zero for a row outside 0 to kBandRows − 1), whether a transmitter
 * design entry holds any text, and the bare number inside a typed transmitter name.
 */
#include "station-data/StationRecord.h"

#include "station-data/BandTable.h"

namespace harunire {

// The band table is the one place that says which slots a row has.
int bandRowSlotCount(int row) {
    if (row < 0 || row >= kBandRows) return 0;
    return bandTable()[row].slotCount();
}

bool bandRowHasSlot(int row, int slot) { return slot >= 0 && slot < bandRowSlotCount(row); }

bool txInUse(const TxDesign& t) {
    const auto any = [](const auto& texts) {
        for (const QString& x : texts)
            if (!x.isEmpty()) return true;
        return false;
    };
    return !t.SekkeiTxNo.isEmpty() || !t.SekkeiGiteki.isEmpty() || !t.SekkeiHencho.isEmpty() ||
           any(t.SekkeiHani) || any(t.SekkeiPower);
}

QString transmitterNumber(const QString& entered) {
    QString number = entered.trimmed();
    // 「第１送信機」 becomes 「１」: the leading 第 is removed first, then the three characters of 送信機, and
    // the text is trimmed again after each step.
    if (number.startsWith(u'第')) number = number.mid(1).trimmed();
    if (number.endsWith(u"送信機")) number = number.chopped(3).trimmed();
    return number;
}

}  // namespace harunire
