// The warehouses bloc's stock helper on a stand-in backend: the load of the chosen
// warehouse on the stock date, today's stock told to the bloc once per warehouse, a failed
// load, a late answer dropped, the sequence save's refresh and the auto-par save of a row
// with and without a placement.
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/WarehouseStockState.h"
#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Feeds a WarehouseStockState from lambdas that capture this, so the struct has to stay where it
// was built; the tests keep it as a local and do not copy it. The flags and the stock are read at
// the moment of a call, so a test can change them between two steps.
struct FakeStock {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> chosen;
    rx::BehaviorSubject<SharedProductMap> productsById;
    rx::BehaviorSubject<SharedProductMap> productsBySkuId;
    std::vector<test::StockCall> stockCalls;
    bool holdStock = false;
    bool stockFails = false;
    StockLines stock = test::linesFor({1, 2, 3});
    WarehousePlacements placements;
    std::vector<WarehousePlacements> sentPlacements;
    bool placementsOk = true;
    int todayArrivals = 0;
    // Declared last and so destroyed first, while the subjects, records and flags its callbacks
    // refer to still exist.
    std::unique_ptr<WarehouseStockState> state;

    FakeStock()
    {
        WarehouseStockBackend b;
        b.loadWarehouseStock = [this](int id, const QString& day) {
            test::StockCall call{id, day, {}};
            // The future is taken before the call is stored, and the stored copy's answer still
            // resolves it. The latest-load test relies on that when it answers through stockCalls.
            auto future = call.answer.future();
            // Without holdStock the returned future is already resolved. A failed load is nullopt,
            // which is not the same as a loaded but empty list.
            if (!holdStock)
                call.answer.resolve(stockFails ? std::nullopt : std::optional<StockLines>(stock));
            stockCalls.push_back(call);
            return future;
        };
        b.loadPlacements = [this](int) { return rx::Future<std::optional<WarehousePlacements>>::ready(placements); };
        b.upsertPlacements = [this](const WarehousePlacements& p) {
            // Recorded before the answer, so a refused save takes a place in sentPlacements too:
            // after one refusal and one success, the successful one is at index 1.
            sentPlacements.push_back(p);
            return rx::Future<bool>::ready(placementsOk);
        };
        b.now = []() { return test::fixtureNow(); };
        b.chosenWarehouse = chosen;
        b.productsById = productsById;
        b.productsBySkuId = productsBySkuId;
        b.todayStockArrived = [this]() { ++todayArrivals; };
        state = std::make_unique<WarehouseStockState>(std::move(b));
        productsById.add(test::productMapOf({1, 2, 3}));
        productsBySkuId.add(test::productMapOf({}));
        state->inVendors(WarehouseVendorList{});
    }

    // As the bloc opens a warehouse: the search and grouping reset, today's stock day, no
    // warehouse, the stock forgotten, then the warehouse.
    void open(int skuLocationId, int id)
    {
        state->clearSortingFiltering();
        state->showTodaysStock();
        chosen.add(nullptr);
        state->forgetWarehouse();
        // The stock loads go by the second number: open(1, 11) leads to a stock call for warehouse
        // 11, while 1 is its SKU location.
        chosen.add(test::warehouseOf(skuLocationId, id, "WH"));
    }

    // An empty result can mean no stock data at all or data without rows, so a test that has to
    // tell them apart reads stockData() itself. The order is that of allItems(), which the
    // reordering test depends on.
    std::vector<int> shownProducts() const
    {
        std::vector<int> out;
        if (const auto data = state->stockData().valueOr(nullptr))
            for (const auto& i : data->allItems())
                out.push_back(i->productId);
        return out;
    }
};

} // namespace

// Warehouse 11 is loaded three times (today, 10 May, 10 May again), then warehouse 12 for today.
// Only loads of today count as arrivals, so the count goes to 1, stays there and ends at 2.
TEST(WarehouseStockState, TodaysStockIsToldOncePerChosenWarehouseAndKeptOverOtherDays)
{
    FakeStock f;
    f.open(1, 11);
    // The stock is not in when open() returns, although the backend answers at once: the event
    // loop has to run first. Without this the checks below would find no stock.
    olp::test::drainPast(30);
    ASSERT_EQ(f.stockCalls.size(), 1u);
    EXPECT_EQ(f.stockCalls[0].warehouseId, 11);
    // Today comes from the backend's now(), so the expected day does not depend on the machine's
    // clock.
    EXPECT_EQ(f.stockCalls[0].day, QStringLiteral("2024-05-14"));
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(f.state->todayStockHeld());
    EXPECT_EQ(f.todayArrivals, 1);
    EXPECT_EQ(f.state->todayWarehouseStock().size(), 3u);

    // Another day and a refresh of it: today's lists stay, nothing new is told.
    f.stock = test::linesFor({2});
    f.state->setStockDate(QDateTime(QDate(2024, 5, 10), QTime(0, 0), Qt::LocalTime));
    olp::test::drainPast(30);
    f.state->refreshStock();
    olp::test::drainPast(30);
    ASSERT_EQ(f.stockCalls.size(), 3u);
    EXPECT_EQ(f.stockCalls[2].day, QStringLiteral("2024-05-10"));
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{2}));
    // Today's three rows are kept apart from the shown list, which holds only product 2 by now.
    EXPECT_EQ(f.state->todayStockItems().size(), 3u);
    EXPECT_EQ(f.todayArrivals, 1);

    // Today again, for another warehouse: forgotten on the choice, told again once in.
    f.open(2, 12);
    // Checked before the event loop runs: the choice itself drops today's stock, not the answer
    // for the new warehouse.
    EXPECT_FALSE(f.state->todayStockHeld());
    EXPECT_TRUE(f.state->todayWarehouseStock().empty());
    olp::test::drainPast(30);
    EXPECT_EQ(f.stockCalls.back().warehouseId, 12);
    EXPECT_TRUE(f.state->todayStockHeld());
    EXPECT_EQ(f.todayArrivals, 2);
}

TEST(WarehouseStockState, AFailedLoadShowsNoStockAndHoldsNothingOfToday)
{
    FakeStock f;
    f.stockFails = true;
    f.open(1, 11);
    olp::test::drainPast(30);
    ASSERT_EQ(f.stockCalls.size(), 1u);
    EXPECT_EQ(f.state->stockData().valueOr(nullptr), nullptr);
    EXPECT_FALSE(f.state->todayStockHeld());
    EXPECT_EQ(f.todayArrivals, 0);
    EXPECT_TRUE(f.state->todayWarehouseStock().empty());
    ASSERT_TRUE(f.state->productWarehousePlacements().value().has_value()) << "the placements came in all the same";
    EXPECT_TRUE(f.state->stockLoadFailed().value()) << "the page says the load failed";

    f.stockFails = false;
    f.state->refreshStock();
    // Read before the event loop runs, so the flag is cleared as the refresh starts and not when
    // its answer comes.
    EXPECT_FALSE(f.state->stockLoadFailed().value()) << "trying again clears it";
    olp::test::drainPast(30);
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(f.state->stockLoadFailed().value());
}

TEST(WarehouseStockState, OnlyTheAnswerOfTheLatestLoadIsShown)
{
    FakeStock f;
    f.holdStock = true;
    f.open(1, 11);
    // The first load must have been asked for before the date changes, or there might be no older
    // answer left to drop.
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.stockCalls.size() == 1; }, 2000));
    f.state->setStockDate(QDateTime(QDate(2024, 5, 10), QTime(0, 0), Qt::LocalTime));
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.stockCalls.size() == 2; }, 2000));
    // The newer answer goes in first and the older one after it. A state that showed whatever came
    // last would end with products 1 and 2 instead of 3.
    f.stockCalls[1].answer.resolve(test::linesFor({3}));
    f.stockCalls[0].answer.resolve(test::linesFor({1, 2}));
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{3}));
    // The older answer was for today, yet it is dropped whole: it fills neither the shown list nor
    // today's, so the bloc is told nothing.
    EXPECT_FALSE(f.state->todayStockHeld()) << "today's answer came too late";
    EXPECT_EQ(f.todayArrivals, 0);
}

TEST(WarehouseStockState, ASequenceSaveReloadsOnlyWhenItSucceeds)
{
    FakeStock f;
    f.open(1, 11);
    olp::test::drainPast(30);
    f.state->editSequenceReordering(true);
    const auto items = f.state->stockData().value()->allItems();
    // Moves the third row to the place of the first, which turns 1, 2, 3 into 3, 1, 2. Rows are
    // named by uuid, not by position.
    f.state->reorderProduct(items[2]->uuid, items[0]->uuid);
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{3, 1, 2}));

    f.placementsOk = false;
    // Starts as the opposite of the expected answer, so a callback that did not run would fail the
    // check. The save resolves at once, so no event loop is needed before result is read.
    bool result = true;
    f.state->updateWarehouseSequenceProducts().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // Gives a wrongly started reload time to show up before the calls are counted.
    olp::test::drainPast(30);
    EXPECT_EQ(f.stockCalls.size(), 1u);
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{3, 1, 2})) << "the edited order stays for another try";

    f.placementsOk = true;
    f.state->updateWarehouseSequenceProducts().then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.sentPlacements.size(), 2u);
    // The whole list is sent and not just the moved row, with product 3 now at its head.
    ASSERT_EQ(f.sentPlacements[1].size(), 3u);
    EXPECT_EQ(f.sentPlacements[1][0].product_id(), 3);
    EXPECT_EQ(f.sentPlacements[1][0].warehouse_id(), 11);
    EXPECT_EQ(f.state->stockData().value(), nullptr) << "emptied until the reload is in";
    olp::test::drainPast(30);
    EXPECT_EQ(f.stockCalls.size(), 2u);
    EXPECT_NE(f.state->stockData().value(), nullptr);
}

TEST(WarehouseStockState, AnAutoParRangeIsSavedOnTheRowsPlacementOrANewOneOfTheChosenWarehouse)
{
    FakeStock f;
    // Product 2 alone has a placement, with an ident and a number that a later save must carry
    // along. Products 1 and 3 have none.
    locations::ProductWarehousePlacement placed;
    placed.set_ident("A-5");
    placed.set_product_id(2);
    placed.set_warehouse_id(11);
    placed.mutable_sequence_number()->set_value(1);
    f.placements = {placed};
    f.open(1, 11);
    olp::test::drainPast(30);
    UIWarehouseStockItemPtr unplaced;
    UIWarehouseStockItemPtr withPlacement;
    // Keeps the last row that is not product 2, whichever of 1 and 3 that is, so the checks below
    // compare with unplaced->productId instead of a fixed number.
    for (const auto& item : f.state->stockData().value()->allItems())
        (item->productId == 2 ? withPlacement : unplaced) = item;
    ASSERT_TRUE(unplaced && withPlacement && withPlacement->placement);

    f.state->updateAutoPar(QStringLiteral("x"));
    EXPECT_TRUE(f.state->autoParRangeError().value());
    EXPECT_EQ(f.state->autoParRange().value(), std::nullopt);
    f.state->beginAutoParEdit(*unplaced);
    EXPECT_FALSE(f.state->autoParRangeError().value()) << "a new dialog starts without an error";

    f.placementsOk = false;
    EXPECT_FALSE(f.state->upsertAutoParRange(withPlacement, 9).value());
    EXPECT_FALSE(withPlacement->placement->has_auto_par_days()) << "the row keeps the range only once it is saved";
    olp::test::drainPast(30);
    EXPECT_EQ(f.stockCalls.size(), 1u);

    f.placementsOk = true;
    EXPECT_TRUE(f.state->upsertAutoParRange(withPlacement, 9).value());
    ASSERT_EQ(f.sentPlacements.size(), 2u);
    EXPECT_EQ(f.sentPlacements[1][0].ident(), "A-5");
    EXPECT_EQ(f.sentPlacements[1][0].sequence_number().value(), 1) << "the placement keeps its number";
    // Read from the same row object with no reload in between: a successful save writes the range
    // into the row itself.
    EXPECT_EQ(withPlacement->placement->auto_par_days().value(), 9);

    EXPECT_TRUE(f.state->upsertAutoParRange(unplaced, 4).value());
    ASSERT_EQ(f.sentPlacements.size(), 3u);
    // A row without a placement gets a new one without an ident, filled with the row's product and
    // the chosen warehouse.
    EXPECT_FALSE(f.sentPlacements[2][0].has_ident());
    EXPECT_EQ(f.sentPlacements[2][0].product_id(), unplaced->productId);
    EXPECT_EQ(f.sentPlacements[2][0].warehouse_id(), 11);
    EXPECT_EQ(f.sentPlacements[2][0].auto_par_days().value(), 4);
    // A null row answers false and sends nothing, so the count stays at 3.
    EXPECT_FALSE(f.state->upsertAutoParRange(nullptr, 4).value());
    EXPECT_EQ(f.sentPlacements.size(), 3u);
}

} // namespace OLP_TEST_FILE
