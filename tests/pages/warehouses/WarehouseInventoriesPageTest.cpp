// The count list offscreen, wide and phone size: "Start Inventory" only while no count runs,
// the running count opening its tab and a finished one its detail page; and the counts loaded
// only while a page showing them is on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "models/UIProduct.h"
#include "pages/warehouses/WarehouseCurrentInventoryPage.h"
#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/WarehouseInventoryDetailPage.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::test::warehousecounts::WarehouseCountPagesTest;

TEST_P(WarehouseCountPagesTest, TheListOffersStartOnlyWithoutARunningCount)
{
    bool runningOpened = false;
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), [&runningOpened]() { runningOpened = true; }));
    EXPECT_FALSE(page->startButton()->isVisible());
    ASSERT_EQ(page->shownCounts().size(), 2u);
    EXPECT_EQ(page->shownCounts()[0]->id, 5) << "newest first";
    page->openCount(page->shownCounts()[0]);
    EXPECT_TRUE(runningOpened) << "the running count opens its tab";
    EXPECT_EQ(nav.count(), 1);
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2) << "a finished count opens its detail page";
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    EXPECT_TRUE(detail->title().startsWith(QStringLiteral("Inventory on ")));
    EXPECT_TRUE(detail->title().endsWith(QStringLiteral("(WH-MAIN)")));
    EXPECT_EQ(detail->shortageLabel()->text(), QStringLiteral("65.00%")) << "(1 - 10/20 + 1 - 2/10) / 2";
    EXPECT_EQ(detail->exportGroups().size(), 2u);
    EXPECT_EQ(detail->table()->rows().size(), 2u);
    test::saveWidgetPng(&nav, QStringLiteral("inventory-detail-%1").arg(GetParam().width()));
    detail->setView(1);
    EXPECT_TRUE(detail->exportGroups().empty()) << "no product was marked not present";

    f.counts = {test::WarehousesFixture::countOf(3, "Completed")};
    f.bloc->counts().refreshData();
    QApplication::processEvents();
    EXPECT_TRUE(page->startButton()->isVisibleTo(page));
    page->startButton()->click();
    ASSERT_EQ(f.savedCounts.size(), 1u);
    EXPECT_EQ(f.savedCounts[0].skuLocationId, 1);
    EXPECT_EQ(f.savedCounts[0].status, QStringLiteral("InProgress"));
}

// The counts with the pages that show them: loaded while such a page is on screen, not
// while it is covered or after it was closed, whatever refreshes the session's data.
class WarehouseCountLoadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        nav.resize(1280, 800);
        f.counts = {test::WarehousesFixture::countOf(3, "Completed"), test::WarehousesFixture::countOf(5, "InProgress")};
        f.giveUsers();
        f.bloc->openWarehouse(f.warehouse(11));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }
    std::shared_ptr<WarehousesBloc> bloc() { return std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {}); }
    void settle()
    {
        nav.show();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // What the session's periodic refresh gives the bloc again: the users and a new catalogue.
    void refreshInputs()
    {
        f.giveUsers();
        auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int id : {1, 2, 3}) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("P%1").arg(id));
            p->id = id;
            p->active = true;
            products->insert(id, p);
        }
        f.bloc->inProductsById(products);
        f.bloc->counts().refreshData();
        QApplication::processEvents();
    }
    std::pair<int, int> loads() const { return {f.countListLoads, f.runningCountLoads}; }
    static std::pair<int, int> plus(std::pair<int, int> a, int n) { return {a.first + n, a.second + n}; }

    test::WarehousesFixture f;
    Navigator nav;
};

TEST_F(WarehouseCountLoadsTest, TheCountsLoadOnlyWhileAPageShowingThemIsOnScreen)
{
    auto* list = new WarehouseInventoriesPage(bloc(), f.warehouse(11), []() {});
    nav.push(list);
    settle();
    ASSERT_EQ(list->shownCounts().size(), 2u);
    const auto opened = loads();
    EXPECT_GE(opened.first, 1);
    EXPECT_GE(opened.second, 1) << "a count runs: it is loaded with the list";

    // Covered by a page pushed over it: nothing loads; uncovered, one load for all that was asked.
    nav.push(new QWidget());
    settle();
    refreshInputs();
    refreshInputs();
    EXPECT_EQ(loads(), opened);
    nav.pop();
    settle();
    EXPECT_EQ(loads(), plus(opened, 1));

    // Closed: the refreshes of the rest of the session load nothing.
    nav.replace(new QWidget());
    settle();
    const auto closed = loads();
    for (int refresh = 0; refresh < 3; ++refresh)
        refreshInputs();
    EXPECT_EQ(loads(), closed);

    // The next page that shows them loads them once, then follows the refreshes again.
    auto* running = new WarehouseCurrentInventoryPage(bloc(), f.warehouse(11), []() {});
    nav.push(running);
    settle();
    EXPECT_EQ(loads(), plus(closed, 1));
    EXPECT_EQ(running->shownGroups().inventoried.size(), 2u);
    f.giveUsers();
    EXPECT_EQ(loads(), plus(closed, 2));
}

// The count pages' tests in this folder's other files run at these sizes too.
INSTANTIATE_TEST_SUITE_P(Sizes, WarehouseCountPagesTest, ::testing::Values(QSize(1280, 800), QSize(390, 844)));

} // namespace OLP_TEST_FILE
