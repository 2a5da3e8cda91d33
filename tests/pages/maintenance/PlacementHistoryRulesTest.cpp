// The order of a piece's placement history.
#include <gtest/gtest.h>

#include "pages/maintenance/PlacementHistoryRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The older placement goes in first, so a function that left the order alone would fail here.
TEST(PlacementHistoryRulesTest, PlacementsAreListedNewestFirst)
{
    UIEquipmentPlacementHistory a;
    a.id = 1;
    a.date = QDateTime(QDate(2023, 5, 5), QTime(0, 0));
    UIEquipmentPlacementHistory b;
    b.id = 2;
    b.date = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    const auto sorted = placementsNewestFirst({a, b});
    EXPECT_EQ(sorted[0].id, 2);
    EXPECT_EQ(sorted[1].id, 1);
}

// Ids 1 and 2 share March 1 and id 3 is a day later, so the result is 3, 1, 2. Equal dates must
// keep their input order, which a sort that is not stable does not guarantee.
TEST(PlacementHistoryRulesTest, PlacementsOfOneDayKeepTheirOrder)
{
    std::vector<UIEquipmentPlacementHistory> placements;
    for (int id : {1, 2, 3}) {
        UIEquipmentPlacementHistory p;
        p.id = id;
        p.date = QDateTime(QDate(2024, 3, id == 3 ? 2 : 1), QTime(0, 0));
        placements.push_back(p);
    }
    std::vector<int> ids;
    for (const auto& p : placementsNewestFirst(placements))
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
}

} // namespace OLP_TEST_FILE
