// The "Pick Orders" tab offscreen, wide and phone size: progress until the list, the header
// figures, the rows with their pickers and last visits, the sortable titles, the search kept
// visible for a search that finds nothing, and "There are no pick orders".

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "pages/warehouses/WarehousePickOrdersPage.h"
#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Builds a full order as the page shows it. Each line is an amount and the id of its picker, where
// nullopt means not picked yet; a null route leaves the order without one.
UIPickOrderPtr tabOrder(int id, const char* title, const char* code, PosType type, const char* route, const char* status,
                        std::vector<std::pair<int, std::optional<int>>> lines)
{
    auto o = std::make_shared<UIPickOrder>();
    o->id = id;
    o->status = QString::fromUtf8(status);
    o->pos = std::make_shared<UIPos>();
    // Order 1 gets point of sale 101 and order 2 gets 102. The fixture's visit names 101, so
    // changing this sum breaks the link to order 1.
    o->pos->id = 100 + id;
    o->pos->title = QString::fromUtf8(title);
    o->pos->code = QString::fromUtf8(code);
    o->pos->posType = type;
    if (route) {
        o->route = std::make_shared<UIRoute>();
        o->route->code = QString::fromUtf8(route);
    }
    for (const auto& [amount, by] : lines) {
        auto line = std::make_shared<UIPickOrderItem>();
        line->amount = amount;
        // Derived from the picker, so a line can't be picked by nobody or have a picker while
        // unpicked.
        line->picked = by.has_value();
        line->pickedBy = by;
        o->items.push_back(line);
    }
    return o;
}

// The day's list entry carries nothing but the id; titles, statuses and lines are found only in
// the full order with the same id. An id listed here therefore needs its match in fullPickOrders.
pick_orders::PickOrder tabListed(int id)
{
    pick_orders::PickOrder o;
    o.set_id(id);
    return o;
}

// Opens warehouse 11 and shows its page, but leaves the day's orders unloaded, so a test can look
// at the progress state first and call load() when it wants rows.
struct TabFixture : test::WarehousesFixture {
    // Shares the base's bloc without owning it: the empty deleter keeps the last released copy
    // from deleting what the base still holds. The base is built before this member, so bloc is
    // already set here.
    std::shared_ptr<WarehousesBloc> shared{bloc.get(), [](WarehousesBloc*) {}};
    // The page's blocs: only the fixture's warehouses bloc.
    WarehousePageBlocs blocs() const
    {
        WarehousePageBlocs b;
        b.warehouses = shared;
        return b;
    }
    // Declared after shared, so it is destroyed first, while the bloc it works with is still
    // alive.
    std::unique_ptr<WarehousePickOrdersPage> page;

    TabFixture()
    {
        setConsoleEnabled(false);
        giveUsers();
        // Three lines, two of them picked by users 1 and 2. With the single unpicked line of the
        // second order this gives the header's figures: 4 lines, 2 picked, 50%.
        auto lobby = tabOrder(1, "Lobby Vending", "LV-01", PosType::vending, "101", "Picked", {{6, 1}, {4, 2}, {2, std::nullopt}});
        // Must equal the id of the visit below, or the row has no last visit to open.
        lobby->pos->lastVisitId = 70;
        fullPickOrders = {lobby, tabOrder(2, "Gym Market", "GM-02", PosType::micromarket, nullptr, "New", {{12, std::nullopt}})};
        dayPickOrders = {tabListed(1), tabListed(2)};
        auto visit = std::make_shared<UIVisit>();
        visit->id = 70;
        visit->posId = 101;
        visit->completedAt = 1715680800; // 2024-05-14 10:00 UTC
        visit->typeOfWork = QStringLiteral("Service");
        lastVisits = std::vector<std::shared_ptr<UIVisit>>{visit};
        olp::test::drainPast(150);
        bloc->openWarehouse(warehouse(11));
        page = std::make_unique<WarehousePickOrdersPage>(blocs(), warehouse(11));
        page->resize(1280, 700);
        page->show();
    }
    ~TabFixture() { setConsoleEnabled(true); }

    void load()
    {
        // Setting the date is what starts the load, even when the date is the same as before: the
        // tests call this again to fetch a changed list or to retry after a failure.
        bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
        olp::test::drainPast(250);
    }

    QString figure(const char* name) const
    {
        auto* label = page->findChild<QLabel*>(QString::fromUtf8(name));
        // A missing label gives a text that matches no expected figure, so the test fails with a
        // readable value instead of crashing on a null pointer.
        return label ? label->text() : QStringLiteral("<none>");
    }
};

TEST(WarehousePickOrdersPage, ShowsProgressThenTheFiguresAndARowPerOrder)
{
    TabFixture f;
    EXPECT_TRUE(f.page->progress()->isVisible());
    EXPECT_FALSE(f.page->table()->isVisible());
    f.load();
    EXPECT_FALSE(f.page->progress()->isVisible());
    ASSERT_TRUE(f.page->table()->isVisible());
    // Counts lines, not units: 3 + 1 = 4, while the amounts 6 + 4 + 2 + 12 would give 24.
    EXPECT_EQ(f.figure("totalItems"), QStringLiteral("4"));
    EXPECT_EQ(f.figure("pickOrderCount"), QStringLiteral("2"));
    EXPECT_EQ(f.figure("pickedLines"), QStringLiteral("2 (50%)"));
    ASSERT_EQ(f.page->table()->rows().size(), 2u);
    // By status: "New" before "Picked".
    const auto* first = dynamic_cast<const WarehousePickOrderRow*>(f.page->table()->rows()[0].get());
    const auto* second = dynamic_cast<const WarehousePickOrderRow*>(f.page->table()->rows()[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->order()->id, 2);
    const auto cells = second->data();
    // Stops the test here if the row is shorter, as cells up to index 5 are read below.
    ASSERT_EQ(cells.size(), 6u);
    // The pickers of the two picked lines, joined by a slash; the unpicked line adds no name. The
    // leading space is part of the expected text.
    EXPECT_EQ(cells[0].text, std::optional<QString>(QStringLiteral(" Ann / Bob")));
    EXPECT_EQ(cells[2].text, std::optional<QString>(QStringLiteral("101")));
    EXPECT_TRUE(static_cast<bool>(cells[1].onTap)) << "the point of sale opens the pick order";
    EXPECT_TRUE(static_cast<bool>(cells[5].onTap)) << "the last visit opens the visit";
    EXPECT_FALSE(static_cast<bool>(first->data()[5].onTap)) << "no last visit, nothing to open";
    EXPECT_EQ(first->data()[2].text, std::optional<QString>(QString())) << "no route, an empty cell";
    test::saveWidgetPng(f.page.get(), QStringLiteral("warehouse-pick-orders"));

    f.page->resize(390, 800);
    olp::test::drainPast(20);
    test::saveWidgetPng(f.page.get(), QStringLiteral("warehouse-pick-orders-phone"));
}

TEST(WarehousePickOrdersPage, TitlesShowTheSortingsArrowAndATapTogglesIt)
{
    TabFixture f;
    f.load();
    auto* titles = f.page->table()->titleRow();
    ASSERT_TRUE(titles);
    EXPECT_EQ(titles->title(4)->shownSorting(), std::optional<TableSorting>(TableSorting::Asc)); // "Status"
    EXPECT_FALSE(titles->title(5)->item().onTap) << "\"Last Visit\" is not sortable";
    // Copied out of the title before it is called, so the function stays alive even if the tap
    // replaces the title row.
    auto tapRoute = titles->title(2)->item().onTap; // "Route"
    tapRoute();
    // The bloc's sorting is read right after the tap, without draining events; only the titles on
    // screen are given time to follow.
    EXPECT_EQ(f.bloc->pickOrders().pickOrdersSorting().value(), PickOrdersTableSorting::RouteAsc);
    olp::test::drainPast(100);
    // The title row is fetched again, since the pointer from before the tap may no longer be the
    // row on screen.
    titles = f.page->table()->titleRow();
    EXPECT_EQ(titles->title(2)->shownSorting(), std::optional<TableSorting>(TableSorting::Asc));
    tapRoute = titles->title(2)->item().onTap;
    tapRoute();
    // The first tap on an unsorted title sorts ascending, the second on the same title turns it to
    // descending.
    EXPECT_EQ(f.bloc->pickOrders().pickOrdersSorting().value(), PickOrdersTableSorting::RouteDesc);
}

TEST(WarehousePickOrdersPage, ASearchThatFindsNothingKeepsTheSearchAndAnEmptyDaySaysSo)
{
    TabFixture f;
    f.load();
    f.page->searchField()->setText(QStringLiteral("zzz"));
    olp::test::drainPast(150);
    EXPECT_TRUE(f.page->searchField()->isVisible());
    EXPECT_TRUE(f.page->emptyText()->isVisible());
    EXPECT_EQ(f.page->emptyText()->text(), QStringLiteral("There are no pick orders"));
    // Lower case finds "Gym Market", so the search ignores case; its code, GM-02, does not contain
    // the word.
    f.page->searchField()->setText(QStringLiteral("gym"));
    olp::test::drainPast(150);
    EXPECT_EQ(f.page->shownOrders().size(), 1u);

    // The search is cleared before the empty day is loaded, so the empty text comes from the day
    // and not from a filter.
    f.page->searchField()->clear();
    f.dayPickOrders.clear();
    f.load();
    EXPECT_TRUE(f.page->emptyText()->isVisible());
    // The search field is what tells the two empty states apart: it stays for a search without
    // hits, so it can be changed, and goes when the day has nothing to search.
    EXPECT_FALSE(f.page->searchField()->isVisible());
}

TEST(WarehousePickOrdersPage, AnotherWarehouseShowsProgressNotTheFirstOnesRowsAndAFailedLoadSaysWhy)
{
    TabFixture f;
    f.load();
    ASSERT_TRUE(f.page->table()->isVisible());

    // The page of the next warehouse opened: progress until its own day is in.
    f.holdPickOrders = true;
    f.bloc->openWarehouse(f.warehouse(12));
    // Uses the same bloc that has just listed warehouse 11, so any rows it kept could show up on
    // this page.
    WarehousePickOrdersPage next(f.blocs(), f.warehouse(12));
    next.resize(1280, 700);
    next.show();
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    // Waits until the request is held, so the checks below see the page in the middle of its load
    // and not before it.
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.heldPickOrders.size() == 1; }, 2000));
    olp::test::drainPast(100);
    EXPECT_TRUE(next.progress()->isVisible());
    EXPECT_FALSE(next.table()->isVisible());
    EXPECT_TRUE(next.shownOrders().empty());
    EXPECT_EQ(f.pickOrderCalls.back().second, 12);

    // Its load fails: the reason instead of progress or "There are no pick orders".
    f.heldPickOrders[0].resolve(std::nullopt);
    ASSERT_TRUE(olp::test::waitUntil([&] { return next.errorText()->isVisible(); }, 2000));
    EXPECT_FALSE(next.progress()->isVisible());
    EXPECT_FALSE(next.emptyText()->isVisible());
    ASSERT_TRUE(next.errorText()->isVisible());
    EXPECT_TRUE(next.errorText()->text().contains(QStringLiteral("could not be loaded")));
    test::saveWidgetPng(&next, QStringLiteral("warehouse-pick-orders-failed"));

    // Another try lists the day.
    f.holdPickOrders = false;
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    // Checked without waiting: the new try takes the old reason away at once, before its answer is
    // in.
    EXPECT_FALSE(next.errorText()->isVisible());
    ASSERT_TRUE(olp::test::waitUntil([&] { return next.table()->isVisible(); }, 2000));
    // The fixture's day still lists both orders, and they now appear under warehouse 12.
    EXPECT_EQ(next.shownOrders().size(), 2u);
}

} // namespace OLP_TEST_FILE
