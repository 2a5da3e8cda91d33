// The vendors of the vendors bloc: type "C" left out of the list but kept in the records,
// the search, the selection and the lookup by id, and none while the cache holds none.
#include <gtest/gtest.h>

#include "blocs/vendors/VendorListState.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Feeds vendor records into a cache stream and watches what the list, the search and the selection
// publish from it. The cache is the single source: a new map passes through the type filter into
// the list, and the search and the selection follow that list. titlesOf() reduces a list to its
// titles for comparison; a missing list and an empty one both give an empty result, so tests that
// need the difference look at the optional itself.
std::vector<QString> titlesOf(const std::optional<UIVendorPtrList>& list)
{
    std::vector<QString> titles;
    if (list)
        for (const auto& v : *list)
            titles.push_back(v->title.value_or(QString()));
    return titles;
}

} // namespace

TEST(VendorListState, TypeCIsLeftOutOfTheListButNotOutOfTheRecords)
{
    rx::BehaviorSubject<SharedIdMap<vendors::Vendor>> cache;
    VendorListState list(VendorListBackend{cache.stream()});
    // Until the cache publishes there is no value at all, which differs from the empty optional
    // seen after a null map.
    EXPECT_FALSE(list.vendors().hasValue());
    cache.add(mapOf<vendors::Vendor>({{1, vendorRecord(1, "Frito Lay")}, {2, vendorRecord(2, "Hidden", "C")}, {3, vendorRecord(3, "Pepsi")}}));
    EXPECT_EQ(titlesOf(list.vendors().value()), (std::vector<QString>{QStringLiteral("Frito Lay"), QStringLiteral("Pepsi")}));
    ASSERT_TRUE(list.vendorById(3));
    EXPECT_EQ(list.vendorById(3)->title, QStringLiteral("Pepsi"));
    // The lookup goes by the filtered list, so vendor 2 is not found although its record is kept.
    EXPECT_EQ(list.vendorById(2), nullptr);
    ASSERT_TRUE(list.vendorRecords());
    EXPECT_EQ(list.vendorRecords()->size(), 3u) << "the distributor lines name type C vendors too";

    // A null map empties the list to no value, while the records become an empty map that can
    // still be dereferenced.
    cache.add(nullptr);
    EXPECT_EQ(list.vendors().value(), std::nullopt);
    EXPECT_EQ(list.vendorById(3), nullptr);
    EXPECT_TRUE(list.vendorRecords()->empty());
}

TEST(VendorListState, TheSearchAndTheSelectionFollowTheList)
{
    rx::BehaviorSubject<SharedIdMap<vendors::Vendor>> cache;
    VendorListState list(VendorListBackend{cache.stream()});
    // The outer optional tells whether anything was published, the inner one whether there was a
    // list.
    std::optional<std::optional<UIVendorPtrList>> filtered;
    auto filter = list.filteredVendors().listen([&filtered](const std::optional<UIVendorPtrList>& l) { filtered = l; });
    std::optional<std::shared_ptr<UIVendor>> selected;
    auto selection = list.selectedVendor().listen([&selected](const std::shared_ptr<UIVendor>& v) { selected = v; });
    // Chosen before any vendor is known; the id is remembered and resolved when the list arrives.
    list.selectVendor(3);
    EXPECT_FALSE(selected) << "nothing before the list";
    EXPECT_FALSE(filtered);
    cache.add(mapOf<vendors::Vendor>({{1, vendorRecord(1, "Frito Lay")}, {3, vendorRecord(3, "Pepsi")}}));
    ASSERT_TRUE(filtered);
    EXPECT_EQ(titlesOf(*filtered).size(), 2u) << "a blank search keeps all";
    list.changeVendorsSearchTerm(QStringLiteral("LAY"));
    EXPECT_EQ(titlesOf(*filtered), std::vector<QString>{QStringLiteral("Frito Lay")});
    // Pepsi stays selected although the search has just hidden it, so the selection follows the
    // full list.
    ASSERT_TRUE(selected && *selected);
    EXPECT_EQ((*selected)->title, QStringLiteral("Pepsi"));
    // An id that is not in the list publishes null and does not leave the previous vendor
    // selected.
    list.selectVendor(9);
    EXPECT_EQ(*selected, nullptr);
}

} // namespace OLP_TEST_FILE
