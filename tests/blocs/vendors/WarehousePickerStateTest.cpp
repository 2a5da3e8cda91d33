// The warehouse picker's lists: the warehouse locations of the cache, and those whose
// description or code holds the search text.
#include <gtest/gtest.h>

#include "blocs/vendors/WarehousePickerState.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

locations::Location locationOf(int id, const char* kind, const char* description, const char* code)
{
    locations::Location l;
    l.set_sku_location_id(id);
    l.set_kind(kind);
    l.mutable_warehouse()->set_description(description);
    l.mutable_warehouse()->set_code(code);
    return l;
}

std::vector<int> idsOf(const LocationPtrList& list)
{
    std::vector<int> ids;
    for (const auto& l : list)
        ids.push_back(l->sku_location_id());
    return ids;
}

} // namespace

TEST(WarehousePickerState, TheWarehousesOfTheCacheUnderTheSearch)
{
    rx::BehaviorSubject<SharedIdMap<locations::Location>> cache;
    WarehousePickerState picker(WarehousePickerBackend{cache});
    std::vector<int> all;
    std::vector<int> shown;
    auto a = picker.warehouseLocations().listen([&all](const LocationPtrList& l) { all = idsOf(l); });
    auto s = picker.filteredWarehouses().listen([&shown](const LocationPtrList& l) { shown = idsOf(l); });
    cache.add(mapOf<locations::Location>({{1, locationOf(1, "Warehouse", "North depot", "N1")},
                                          {2, locationOf(2, "machine", "North lobby", "M2")},
                                          {3, locationOf(3, "WAREHOUSE", "", "south-3")}}));
    EXPECT_EQ(all, (std::vector<int>{1, 3}));
    EXPECT_EQ(shown, (std::vector<int>{1, 3})) << "the search starts blank";
    picker.changeWarehousesSearchTerm(QStringLiteral("north"));
    EXPECT_EQ(shown, std::vector<int>{1});
    picker.changeWarehousesSearchTerm(QStringLiteral("SOUTH"));
    EXPECT_EQ(shown, std::vector<int>{3}) << "the code counts too";
}

} // namespace OLP_TEST_FILE
