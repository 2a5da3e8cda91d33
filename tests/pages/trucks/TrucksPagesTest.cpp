// The trucks family's registration offscreen: the settings hub's "Trucks" after "Routes",
// its list with archived trucks left out, and the picker's "Add Truck".
#include <gtest/gtest.h>

#include <QApplication>

#include "models/UITruck.h"
#include "pages/trucks/TrucksGrid.h"
#include "pages/trucks/TrucksPage.h"
#include "support/TrucksFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/shell/SettingsPanes.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class TrucksPagesTest : public TrucksPagesFixture {};

TEST_F(TrucksPagesTest, TheHubListsTrucksAfterRoutesAndTheListLeavesArchivedOnesOut)
{
    const auto& panes = settingsPanes();
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0].title, QStringLiteral("Routes"));
    EXPECT_EQ(panes[1].title, QStringLiteral("Trucks"));
    EXPECT_EQ(panes[1].actionText, QStringLiteral("Add Truck"));
    auto* page = push(new TrucksPage(blocs()));
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->routeName, QStringLiteral("North"));
    EXPECT_EQ(shown[0]->driverName, QStringLiteral("No Driver"));
    EXPECT_TRUE(shown[1]->routeName.isEmpty());
    saveWidgetPng(&nav, QStringLiteral("trucks-page"));
    EXPECT_TRUE(pickerFeeds().trucks.editTruckPage) << "the picker offers \"Add Truck\"";
}

} // namespace OLP_TEST_FILE
