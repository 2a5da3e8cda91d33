// The entity picker's order and search of its records.
#include <gtest/gtest.h>

#include "pages/reports/EntityPickerRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Sorts four records, one without a key, and searches them. For routes the order is
// case-sensitive, "B" before "a" before "b", which gives 3, 4, 1 and then the keyless 2. Products
// keep the order they came in, so id 1 stays first. The search ignores case and outer spaces, so "
// A " finds just id 4.
TEST(EntityPickerRules, SortedByKeyWithTheKeylessLast)
{
    std::vector<entitypicker::Item> items{{1, QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("b"), {}, {}},
                                          {2, std::nullopt, std::nullopt, QString(), {}, {}},
                                          {3, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B"), {}, {}},
                                          {4, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), {}, {}}};
    auto sorted = items;
    entitypicker::sortItems(QStringLiteral("routes"), sorted);
    std::vector<int> ids;
    for (const auto& i : sorted)
        ids.push_back(i.id);
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 1, 2}));
    auto kept = items;
    entitypicker::sortItems(QStringLiteral("products"), kept);
    EXPECT_EQ(kept[0].id, 1);
    EXPECT_EQ(entitypicker::matching(items, QStringLiteral(" A ")).size(), 1u);
}

} // namespace OLP_TEST_FILE
