#pragma once
// A long list shortened for a message: the first twenty items, then how
// many more there are ("ほか 5 行").

#include <QString>
#include <QStringList>

namespace harunire {

struct AbridgedList {
    QStringList shown;  // at most kShownAtMost items
    QString rest;       // "ほか N <unit>", empty when nothing is left out
    static constexpr qsizetype kShownAtMost = 20;
};

AbridgedList abridged(const QStringList& items, const QString& unit);

}  // namespace harunire
