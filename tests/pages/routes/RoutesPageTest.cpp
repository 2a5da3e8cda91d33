// The routes page offscreen: the list sorted by code with the truck and its plate, at desktop
// and phone widths.
#include <gtest/gtest.h>

#include "models/UIRoute.h"
#include "pages/routes/RouteCard.h"
#include "pages/routes/RouteCardRules.h"
#include "pages/routes/RoutesGrid.h"
#include "pages/routes/RoutesPage.h"
#include "support/RoutesFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Pushes a routes page over the fixture's blocs, checks the order of the routes behind its grid
// and the cell texts of two of them, then saves a picture at the starting size and one at 390 by
// 800.
TEST_F(RoutesPagesTest, TheListSortsByCodeAsTextWithTheTruckAndItsPlate)
{
    auto* page = push(new RoutesPage(routePageBlocs()));
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 3u);
    // Codes compare character by character, so "10" comes before "9"; a numeric sort would turn
    // the two around.
    EXPECT_EQ(shown[0]->code, QStringLiteral("10")) << "plain text order";
    EXPECT_EQ(shown[1]->code, QStringLiteral("9"));
    EXPECT_EQ(routecard::cellTexts(*shown[1]), (QStringList{"9", "Not Assigned", "T4", "IL 123", "0"}));
    // A route without a truck keeps its five cells, with the truck and plate cells blank.
    EXPECT_EQ(routecard::cellTexts(*shown[0]), (QStringList{"10", "Not Assigned", "", "", "0"}));
    const auto cards = page->findChildren<RouteCard*>();
    ASSERT_FALSE(cards.isEmpty());
    saveWidgetPng(&nav, QStringLiteral("routes-page"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("routes-page-phone"));
}

} // namespace OLP_TEST_FILE
