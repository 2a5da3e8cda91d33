// The maintenance page with the demo account: its tiles' counts, the tile and chip
// filters, and the cards or the sorted table, also at phone width.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "integration/support/MaintenancePagesFixture.h"
#include "ui/LazyListView.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class MaintenancePageTest : public MaintenancePagesFixture {};

TEST_F(MaintenancePageTest, ThePageCountsCallsFiltersByTileAndChipAndShowsCardsOrTable)
{
    ASSERT_TRUE(drawerPage(DrawerPage::maintenance)) << "the drawer offers the page";
    auto* page = static_cast<MaintenancePage*>(drawerPage(DrawerPage::maintenance)());
    nav.push(page);
    settle(); // the page's loads are in
    const auto& calls = blocProvider().serviceCalls()->uiServiceCalls().value();
    const auto counts = maintenancerules::tileCounts(calls);
    EXPECT_EQ(counts[0], static_cast<int>(calls.size()));
    EXPECT_TRUE(page->infoBar()->tile(ServiceCallFilterCategory::ALL)->text().endsWith(QString::number(calls.size())));
    EXPECT_FALSE(page->shownEntries().empty());
    EXPECT_GT(page->grid()->itemCount(), 0);
    saveWidgetPng(&nav, QStringLiteral("maintenance_grid"));

    // "Closed": only closed calls, no equipment entries.
    QTest::mouseClick(page->infoBar()->tile(ServiceCallFilterCategory::CLOSED), Qt::LeftButton);
    settlePast(100);
    ASSERT_FALSE(page->shownEntries().empty());
    for (const auto& e : page->shownEntries())
        ASSERT_TRUE(e->serviceCall && e->serviceCall->closedAt);
    QTest::mouseClick(page->infoBar()->tile(ServiceCallFilterCategory::ALL), Qt::LeftButton);
    settlePast(100);

    // A technician keeps only the calls assigned to them.
    const auto tech = technician();
    ASSERT_TRUE(tech);
    page->setSelectedUser(tech);
    EXPECT_EQ(page->userChip()->text(), QStringLiteral("Assigned To: ") + tech->name.value_or(QString()));
    ASSERT_FALSE(page->shownEntries().empty());
    for (const auto& e : page->shownEntries())
        EXPECT_EQ(e->serviceCall->dispatchedTo->id(), tech->id);
    page->setSelectedUser(nullptr);
    page->setSelectedPosTypes({PosType::micromarket});
    EXPECT_EQ(page->posTypeChip()->text(), QStringLiteral("Pos Types: Micromarket"));
    EXPECT_TRUE(page->shownEntries().empty()) << "the demo calls are all at machines";
    EXPECT_FALSE(page->isNoDataShown()) << "chips that remove every entry show no \"No Data\"";
    page->setSelectedPosTypes({});

    // The table, sorted by VEQ code ascending after the first tap.
    page->setViewIndex(1);
    page->sortBy(0);
    settlePast(200);
    auto* table = page->findChild<AppTable*>(QStringLiteral("maintenanceTable"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows().size(), page->shownEntries().size());
    for (const auto& e : page->shownEntries()) {
        if (e->serviceCall) {
            EXPECT_FALSE(maintenancerules::tableCell(*e, 8).value_or(QString()).isEmpty()) << "the \"Location\" column";
        }
    }
    saveWidgetPng(&nav, QStringLiteral("maintenance_table"));

    // A reload of the same list, or a new order, keeps the table and its place in the list.
    auto* bar = table->list()->verticalScrollBar();
    bar->setValue(std::min(bar->maximum(), 60));
    const int place = bar->value();
    page->setSelectedPosTypes({});
    settlePast(50);
    EXPECT_EQ(page->findChild<AppTable*>(QStringLiteral("maintenanceTable")), table) << "the same table";
    EXPECT_EQ(bar->value(), place) << "the list keeps its place";
    page->sortBy(1);
    settlePast(50);
    EXPECT_EQ(page->findChild<AppTable*>(QStringLiteral("maintenanceTable")), table) << "new rows in the same table";
    EXPECT_EQ(table->rows().size(), page->shownEntries().size());
    nav.resize(400, 800);
    page->setViewIndex(0);
    settlePast(300);
    saveWidgetPng(&nav, QStringLiteral("maintenance_phone"));
}

} // namespace OLP_TEST_FILE
