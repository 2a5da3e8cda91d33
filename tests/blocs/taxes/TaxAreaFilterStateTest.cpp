// The tax areas grid's place filter: the listed areas of the picked state, county and city,
// each pick turned off by none or "".
#include <gtest/gtest.h>

#include "blocs/taxes/TaxAreaFilterState.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST(TaxAreaFilterState, TheGridShowsTheAreasOfThePickedPlaces)
{
    rx::BehaviorSubject<UITaxAreaList> areas;
    areas.add({makeArea(1, QStringLiteral("WA"), QStringLiteral("WA")), makeArea(2, QStringLiteral("KC"), QStringLiteral("WA"), QStringLiteral("King")),
               makeArea(3, QStringLiteral("CA"), QStringLiteral("CA"))});
    TaxAreaFilterBackend b;
    b.taxAreas = areas;
    TaxAreaFilterState filter(b);
    std::vector<std::vector<int>> shown;
    auto sub = filter.filteredUITaxAreas().listen([&shown](const UITaxAreaList& list) {
        std::vector<int> ids;
        for (const auto& a : list)
            ids.push_back(a->id);
        shown.push_back(ids);
    });
    filter.inPickedState(QStringLiteral("WA"));
    filter.inPickedCounty(QStringLiteral("King"));
    filter.inPickedCounty(QString());
    filter.inPickedState(std::nullopt);
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 2}, {2}, {1, 2}, {1, 2, 3}}));
    EXPECT_EQ(filter.pickedState().value(), std::nullopt);
}

} // namespace OLP_TEST_FILE
