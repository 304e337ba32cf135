/*
 * Keeps the first kShownAtMost items; 23 items give twenty shown and "ほか 3 " followed by unit.
 */
#include "station-data/AbridgedList.h"

namespace harunire {

AbridgedList abridged(const QStringList& items, const QString& unit) {
    AbridgedList out;
    out.shown = items.mid(0, AbridgedList::kShownAtMost);
    if (items.size() > AbridgedList::kShownAtMost)
        out.rest = QStringLiteral("ほか %1 ").arg(items.size() - AbridgedList::kShownAtMost) + unit;
    return out;
}

}  // namespace harunire
