// Long lists in messages: the first twenty items and how many more.
#include "station-data/AbridgedList.h"

#include <gtest/gtest.h>

using namespace harunire;

// Tests the edges around twenty: 0 and 20 items have no rest, 21 leaves "ほか 1 行", and 57 leaves 57
// − 20 = 37.
TEST(AbridgedList, ShowsTwentyAndCountsTheRest) {
    const struct {
        int items;
        qsizetype shown;
        QString rest;
    } cases[] = {{0, 0, {}},
                 {20, 20, {}},
                 {21, 20, QStringLiteral("ほか 1 行")},
                 {57, 20, QStringLiteral("ほか 37 行")}};
    for (const auto& c : cases) {
        QStringList items;
        for (int k = 1; k <= c.items; ++k) items << QString::number(k);
        const AbridgedList list = abridged(items, QStringLiteral("行"));
        EXPECT_EQ(list.shown.size(), c.shown) << c.items;
        EXPECT_EQ(list.rest, c.rest) << c.items;
        if (c.shown) {
            // Items are numbered from 1, so a last shown item equal to the count shows the head of
            // the list is kept in order.
            EXPECT_EQ(list.shown.last(), QString::number(c.shown));
        }
    }
}
