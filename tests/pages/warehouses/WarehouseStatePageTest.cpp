// The warehouse page offscreen, wide and phone size: its title, tabs and pin, today's local
// date on its date button, and its stock table within a 1280 window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/EditWarehousePage.h"
#include "pages/warehouses/WarehouseStatePage.h"
#include "pages/warehouses/WarehousesGrid.h"
#include "pages/warehouses/WarehousesPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::test::warehousepages;

TEST_F(WarehousesPagesTest, InTheEveningWestOfUtcTheDateButtonShowsTodaysLocalDate)
{
    // Set before the pages are built and kept for the whole test, as the local date is worked out
    // from both this zone and the clock set below.
    test::ScopedTimeZone zone("America/Chicago");
    // 20:30 on Dec 16 in Chicago: already Dec 17 in UTC.
    scope.clock->set(QDateTime(QDate(2026, 12, 17), QTime(2, 30), Qt::UTC));
    auto bloc = blocProvider().warehouses();
    push(new WarehousesPage(blocProvider().warehouses()));
    openWarehousePage(nav.currentWidget(), bloc->getWarehouseById(1));
    QApplication::processEvents();
    auto* state = qobject_cast<WarehouseStatePage*>(nav.currentWidget());
    ASSERT_TRUE(state);
    EXPECT_EQ(bloc->stock().stockDate().value().date(), QDate(2026, 12, 16)) << "the local calendar date";
    // The button compares the stock date with its own idea of today. If only one of the two were
    // taken in UTC, Dec 16 would meet Dec 17 and the button would show a date instead of this
    // word.
    EXPECT_EQ(state->stockDatePicker()->pill()->label(), QStringLiteral("Today")) << "not \"Dec 17, 2026\"";
}

// Follows one open page through a change of tab and an edit of its warehouse. The same state
// pointer is used throughout, so the new title must reach the page already open.
TEST_F(WarehousesPagesTest, TheWarehousePageFollowsItsWarehouseWithTabsAndPin)
{
    auto bloc = blocProvider().warehouses();
    push(new WarehousesPage(blocProvider().warehouses()));
    openWarehousePage(nav.currentWidget(), bloc->getWarehouseById(1));
    QApplication::processEvents();
    auto* state = qobject_cast<WarehouseStatePage*>(nav.currentWidget());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->findChild<QLabel*>(QStringLiteral("warehouseTitle"))->text(), QStringLiteral("Warehouse WH-MAIN"));
    // The expected day is worked out from the platform's clock, the one the tests can set, so this
    // doesn't depend on the day the test runs.
    EXPECT_EQ(bloc->stock().stockDate().value(), warehousestock::todayStockDay(Platform::instance().clock().now().toLocalTime()));
    EXPECT_EQ(state->shownTab(), 0);
    // Asks whether the picker would show if the page did, so the answer depends on the chosen tab
    // and not on the window around it.
    EXPECT_TRUE(state->stockDatePicker()->isVisibleTo(state));
    saveWidgetPng(&nav, QStringLiteral("warehouse-state-page"));
    state->showTab(1);
    EXPECT_EQ(state->shownTab(), 1);
    EXPECT_FALSE(state->stockDatePicker()->isVisibleTo(state)) << "the stock date belongs to the stock tab";

    // An edit of the code reaches the title once the locations have it.
    auto map = std::make_shared<IdMap<locations::Location>>(*Ridozudo::instance().locationsBySkuLocationId.value());
    // Replaces the entry in a copy of the cached map. The map already handed out stays as it was,
    // and adding the copy to the cache is what tells the page of the change.
    map->insert(1, std::make_shared<locations::Location>(warehouse(1, 1, "WH-1", "Main Warehouse", true)));
    Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(map);
    QApplication::processEvents();
    EXPECT_EQ(state->findChild<QLabel*>(QStringLiteral("warehouseTitle"))->text(), QStringLiteral("Warehouse WH-1"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("warehouse-state-page-phone"));
}

TEST_F(WarehousesPagesTest, TheWarehousePageAndItsStockTableFitA1280Window)
{
    auto bloc = blocProvider().warehouses();
    push(new WarehousesPage(blocProvider().warehouses()));
    openWarehousePage(nav.currentWidget(), bloc->getWarehouseById(1));
    QApplication::processEvents();
    auto* state = qobject_cast<WarehouseStatePage*>(nav.currentWidget());
    ASSERT_TRUE(state);
    // A layout can't be made narrower than its minimum, so a wide minimum would push the page past
    // the window even where its current width looks right.
    EXPECT_LE(state->minimumSizeHint().width(), 1280);
    EXPECT_LE(state->width(), 1280);
    QWidget* table = state->tabPage(0)->findChild<QWidget*>(QStringLiteral("stockTable"));
    ASSERT_TRUE(table);
    // Measured in the navigator's coordinates, since the table's own rectangle ignores where it
    // sits. A table 1000 wide placed at 200 ends at 1199, as QRect::right() is left + width - 1.
    const QRect inWindow(table->mapTo(&nav, QPoint(0, 0)), table->size());
    EXPECT_LE(inWindow.right(), 1280) << "the last column (\"Next Purchase\") stays in the window";
}

} // namespace OLP_TEST_FILE
