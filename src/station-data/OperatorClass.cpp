/*
 * Proposes the operator class a station record calls for, and builds the class's Japanese name and
 * collective symbol. proposeOperatorClass walks the ticked band rows, judges each by frequency and
 * power through classFor, lowers the class for any ticked class code in the band table, and keeps
 * the lowest class number found.
 */
#include "station-data/OperatorClass.h"

#include "station-data/BandTable.h"
#include "station-data/Quantities.h"

#include <algorithm>

namespace harunire {

namespace {

// The lowest class (highest number) allowed to work `mhz` with `watts`.
int classFor(double mhz, double watts) {
    if (watts > 200) return 1;
    if (watts > 50) return 2;
    // Trace: 14 MHz at 50 W passes both power tests but is not low or high, so it gets class 2; 7
    // MHz at 10 W reaches the class 4 test and passes it.
    const bool lowOrHigh = mhz <= 8 || mhz >= 18;
    if (!lowOrHigh) return 2;  // 10 and 14 MHz
    const bool fourthBands = mhz <= 8 || mhz >= 21;
    const double fourthLimit = mhz > 30 ? 20 : 10;
    if (fourthBands && watts <= fourthLimit) return 4;
    return 3;
}

}  // namespace

OperatorClassProposal proposeOperatorClass(const StationRecord& rec) {
    OperatorClassProposal out;
    const auto& table = bandTable();
    // 5 means no ticked row yet and ends as 0; any ticked row lowers it to 4 or below.
    int needed = 5;  // none yet
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = rec.bands[row];
        if (!isSet(b.JikoBand)) continue;
        const QString band = bandName(rec, row);
        // A row whose frequency or power cannot be read counts as class 4, so it never raises the
        // class; it is listed in unjudged.
        int cls = 4;
        const auto mhz = frequencyMHz(band);
        const auto watts = powerWatts(b.JikoPower);
        if (mhz && watts)
            cls = classFor(*mhz, *watts);
        else
            out.unjudged << (band.isEmpty() ? kUnnamedBand : band);
        // A ticked class code names the class it belongs to ("3HA").
        for (int k = 0; k < table[row].otherSlot; ++k)
            if (isSet(b.JikoMode[k]) && table[row].classes[k])
                cls = std::min(cls, table[row].classes[k][0] - '0');
        // Strictly lower only: on a tie the earlier row stays the deciding band.
        if (cls < needed) {
            needed = cls;
            out.decidingBand =
                band + QLatin1Char(' ') + b.JikoPower.trimmed() +
                (watts && !b.JikoPower.contains(QLatin1Char('W'), Qt::CaseInsensitive)
                     ? QStringLiteral("W")
                     : QString());
        }
    }
    out.operatorClass = needed <= 4 ? needed : 0;
    return out;
}

QString operatorClassName(int operatorClass) {
    static const char* const kNames[] = {"第一級", "第二級", "第三級", "第四級"};
    if (operatorClass < 1 || operatorClass > 4) return QString();
    return QString::fromUtf8(kNames[operatorClass - 1]) + QStringLiteral("アマチュア無線技士");
}

QString collectiveSymbol(int operatorClass, const StationRecord& rec) {
    if (operatorClass < 1 || operatorClass > 4) return QString();
    const bool moving = isSet(rec.JikoIdouOk), fixed = isSet(rec.JikoIdouNo);
    if (moving == fixed) return QString();
    return QStringLiteral("%1A%2").arg(operatorClass).arg(QChar(moving ? u'M' : u'F'));
}

}  // namespace harunire
