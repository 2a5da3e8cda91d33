// The vendors list's rows and their texts.
#include <gtest/gtest.h>

#include "models/UIVendor.h"
#include "pages/vendors/VendorsGridRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Feeds hand-made vendors to the list's rules: one test checks which vendors stay and in what
// order, the other the three texts of a row. This helper sets just the id, title and active flag
// the ordering test depends on, and the rows are then compared by id, which tells apart vendors
// whose titles differ only in case.
std::shared_ptr<UIVendor> vendor(int id, std::optional<QString> title, bool active = true)
{
    auto v = std::make_shared<UIVendor>();
    v->id = id;
    v->title = std::move(title);
    v->active = active;
    return v;
}

// Reads each pointer without a null check, so the rows passed in must already be free of nulls. A
// vendor without an id shows up as -1.
std::vector<int> idsOf(const std::vector<std::shared_ptr<UIVendor>>& vendors)
{
    std::vector<int> out;
    for (const auto& v : vendors)
        out.push_back(v->id.value_or(-1));
    return out;
}

} // namespace

TEST(VendorsGridRulesTest, TheActiveVendorsSortByTitleIgnoringCase)
{
    // Vendor 3 drops out as inactive and the null entry is skipped. Vendors 2 and 5 have equal
    // titles once case is ignored, so they show whether the sort is stable.
    const std::vector<std::shared_ptr<UIVendor>> vendors{vendor(1, QStringLiteral("Prairie Wholesale")), vendor(2, QStringLiteral("bluewater Supply")),
                                                         vendor(3, QStringLiteral("Archived Foods"), false), nullptr,
                                                         vendor(4, std::nullopt), vendor(5, QStringLiteral("BLUEWATER SUPPLY"))};
    EXPECT_EQ(idsOf(vendorsGridRows(vendors)), (std::vector<int>{4, 2, 5, 1})) << "no title first; equal titles keep their order";
    EXPECT_TRUE(vendorsGridRows({}).empty());
}

TEST(VendorsGridRulesTest, ARowReadsTheTitleTheContactAndThePhone)
{
    UIVendor v;
    v.title = QStringLiteral("Prairie Wholesale");
    v.contactPersonName = QStringLiteral("Dana Reyes");
    // An unset phone still gives a third, empty text, so the columns stay in line.
    EXPECT_EQ(vendorsGridRowTexts(v), (QStringList{"Prairie Wholesale", "Dana Reyes", ""}));
    v.phone = QStringLiteral("(555) 020-1100");
    EXPECT_EQ(vendorsGridRowTexts(v), (QStringList{"Prairie Wholesale", "Dana Reyes", "(555) 020-1100"}));
}

} // namespace OLP_TEST_FILE
