#pragma once
// The operator class (無線従事者の資格) a station's bands and powers call
// for, and the licence's 周波数等の一括表示記号 built from the class and the
// range of movement ("3AM": class 3, 移動する局).

#include "station-data/StationRecord.h"

#include <QString>
#include <QStringList>

namespace harunire {

struct OperatorClassProposal {
    int operatorClass = 0;  // 1 to 4; 0 when no band is ticked
    QString decidingBand;   // the band row that asks for that class, e.g. "14MHz 50W"
    QStringList unjudged;   // ticked bands whose frequency or power cannot be read
};

// The lowest class whose operating limits cover every ticked band row:
// its power (class 4: 10 W up to 30 MHz, 20 W above; class 3: 50 W;
// class 2: 200 W; class 1: more), its frequency (classes 3 and 4 not
// between 8 and 18 MHz, class 4 not between 8 and 21 MHz) and the ticked
// emission slots (a "3HA" slot asks for class 3 at least). A proposal for
// the user to confirm, never stored by itself.
OperatorClassProposal proposeOperatorClass(const StationRecord& rec);

// "第三級アマチュア無線技士"; empty outside 1 to 4.
QString operatorClassName(int operatorClass);

// "3AM" / "3AF" from the class and JikoIdouOk / JikoIdouNo; empty when the
// class is not 1 to 4 or the range of movement is not exactly one of the two.
QString collectiveSymbol(int operatorClass, const StationRecord& rec);

}  // namespace harunire
