// The settings hub's "Vendors" entry with "Add Vendor", and the vendors page that lists the
// active vendors by title ignoring case (type "C" hidden, an empty phone).
#include <gtest/gtest.h>

#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIVendor.h"
#include "pages/vendors/VendorsGrid.h"
#include "pages/vendors/VendorsPage.h"
#include "support/VendorsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/pickers/PickerFeeds.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class VendorsPageTest : public VendorPagesTest {};

TEST_F(VendorsPageTest, TheHubEntryListsActiveVendorsByTitleIgnoringCase)
{
    const auto& panes = settingsPanes();
    ASSERT_EQ(panes.size(), 1u);
    EXPECT_EQ(panes[0].title, QStringLiteral("Vendors"));
    EXPECT_EQ(panes[0].actionText, QStringLiteral("Add Vendor"));
    blocProvider().vendors()->vendorList().changeVendorsSearchTerm(QStringLiteral("zzz"));
    auto* page = push(new VendorsPage(blocProvider().vendors(), blocProvider().products()));
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 2u) << "the grid clears an old search; archived and type \"C\" vendors never show";
    EXPECT_EQ(*shown[0]->title, QStringLiteral("bluewater Supply"));
    EXPECT_EQ(*shown[1]->title, QStringLiteral("Prairie Wholesale"));
    saveWidgetPng(&nav, QStringLiteral("vendors-page"));
    EXPECT_TRUE(pickerFeeds().vendors.filteredVendors.first().isReady()) << "the pickers read the bloc";
}

} // namespace OLP_TEST_FILE
