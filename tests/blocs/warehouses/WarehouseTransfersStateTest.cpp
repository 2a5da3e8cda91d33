// The warehouses bloc's transfers helper on a stand-in backend: the list converted once the
// catalogue and the warehouses are in, the chosen warehouse's transfers, a loaded transfer
// told to the bloc before it is shown, a failed load showing nothing, and a status change
// that shows today's stock and reloads the list only when it was saved.
#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseTransfersState.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The ends are SKU location ids and the transfer has no lines, so these tests get by with an empty
// SKU map.
locations::InventoryTransfer transferOf(int id, int from, int to, const char* status)
{
    locations::InventoryTransfer t;
    t.set_id(id);
    t.set_uuid("transfer-" + std::to_string(id));
    t.set_src_sku_location_id(from);
    t.set_dst_sku_location_id(to);
    t.set_status(status);
    t.set_active(true);
    return t;
}

// The lambdas handed to the state capture this, so the struct must not move once it is built. Its
// futures are ready at once, which lets the tests check results right after a call without running
// an event loop.
struct FakeTransfers {
    rx::BehaviorSubject<SharedList<locations::InventoryTransfer>> list;
    rx::BehaviorSubject<SharedProductMap> productsBySkuId;
    rx::BehaviorSubject<UIWarehouseList> warehouses;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> chosen;
    // Seeded with an empty list, so the placements count as loaded from the start and no test has
    // to supply them.
    rx::BehaviorSubject<std::optional<WarehousePlacements>> placements = rx::BehaviorSubject<std::optional<WarehousePlacements>>::seeded(WarehousePlacements{});
    std::map<int, locations::InventoryTransfer> stored;
    std::vector<int> loads;
    std::vector<UIInventoryTransfer> saved;
    bool saveOk = true;
    int reloads = 0;
    int todaysStockShown = 0;
    // Each transfer told, with whether a transfer was already shown at that moment.
    std::vector<std::pair<int, bool>> told;
    // Follows the state's current transfer through shownSub. The transferLoaded callback reads it
    // to tell whether a transfer was on show at that moment.
    UIInventoryTransferPtr shown;
    rx::Subscription shownSub;
    // The last member is destroyed first, so the callbacks' targets above outlive the state that
    // calls them.
    std::unique_ptr<WarehouseTransfersState> state;

    FakeTransfers()
    {
        WarehouseTransfersBackend b;
        b.transfers = list.stream();
        b.getTransfer = [this](int id) {
            loads.push_back(id);
            // An id that is not stored gives nullopt, which is how a test gets a failed load:
            // showTransfer(404) needs no flag.
            const auto it = stored.find(id);
            return rx::Future<std::optional<locations::InventoryTransfer>>::ready(
                it == stored.end() ? std::nullopt : std::optional<locations::InventoryTransfer>(it->second));
        };
        b.upsertTransfer = [this](const UIInventoryTransfer& t) {
            // Refused saves are recorded too, so an empty list proves that nothing was sent at
            // all.
            saved.push_back(t);
            using R = UpsertResponse<locations::InventoryTransfer>;
            // An accepted save answers with what it was sent but does not write it to stored. A
            // test that expects a later fetch to show the change has to alter stored itself.
            return rx::Future<R>::ready(saveOk ? R::ok(t.toGrpc()) : R::failed(QStringLiteral("The transfer was not saved (status 409).")));
        };
        b.archiveTransfer = [](int) { return rx::Future<bool>::ready(true); };
        b.loadTransfers = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.productsBySkuId = productsBySkuId;
        b.warehouses = warehouses;
        b.chosenWarehouse = chosen;
        b.placements = placements;
        b.showTodaysStock = [this]() { ++todaysStockShown; };
        // Notes whether shown was set when the call came. With {5, false} the state told of
        // transfer 5 first and showed it afterwards.
        b.transferLoaded = [this](const UIInventoryTransfer& t) { told.emplace_back(t.id, shown != nullptr); };
        state = std::make_unique<WarehouseTransfersState>(std::move(b));
        shownSub = state->currentWarehouseTransfer().listen([this](const UIInventoryTransferPtr& t) { shown = t; });
    }

    void give(const std::vector<locations::InventoryTransfer>& transfers)
    {
        auto shared = std::make_shared<std::vector<Shared<locations::InventoryTransfer>>>();
        for (const auto& t : transfers) {
            shared->push_back(std::make_shared<locations::InventoryTransfer>(t));
            // Filled before the list is published below, with a copy of its own, so a later change
            // here does not reach the listed transfer.
            stored[t.id()] = t;
        }
        list.add(shared);
    }
    void giveWarehouses()
    {
        // An empty map is still a value: it tells the state that the catalogue has come in.
        productsBySkuId.add(test::productMapOf({}));
        warehouses.add({test::warehouseOf(1, 11, "WH-MAIN"), test::warehouseOf(2, 12, "WH-NORTH")});
    }
};

std::vector<int> idsOf(const UIInventoryTransferList& list)
{
    std::vector<int> out;
    for (const auto& t : list)
        out.push_back(t->id);
    return out;
}

} // namespace

TEST(WarehouseTransfersState, TheListIsConvertedOnceTheCatalogueAndTheWarehousesAreIn)
{
    FakeTransfers f;
    f.give({transferOf(1, 1, 2, "Draft"), transferOf(2, 2, 3, "Completed")});
    // No value at all, rather than an empty list, while the inputs are not in.
    EXPECT_FALSE(f.state->uiWarehouseTransfers().hasValue());
    f.giveWarehouses();
    // Transfer 2 ends at location 3, which is not among the two warehouses, and is listed all the
    // same.
    ASSERT_EQ(idsOf(f.state->uiWarehouseTransfers().value()), (std::vector<int>{1, 2}));
    ASSERT_NE(f.state->uiWarehouseTransfers().value()[0]->dstWarehouse, nullptr);
    EXPECT_EQ(f.state->uiWarehouseTransfers().value()[0]->dstWarehouse->code, QStringLiteral("WH-NORTH"));

    UIInventoryTransferList ofChosen;
    auto sub = f.state->currentUiWarehouseTransfers().listen([&ofChosen](const UIInventoryTransferList& l) { ofChosen = l; });
    f.chosen.add(test::warehouseOf(1, 11, "WH-MAIN"));
    // Location 1 is an end of transfer 1 only, while location 2 is the end of the first and the
    // start of the second, so it gets both.
    EXPECT_EQ(idsOf(ofChosen), (std::vector<int>{1}));
    f.chosen.add(test::warehouseOf(2, 12, "WH-NORTH"));
    EXPECT_EQ(idsOf(ofChosen), (std::vector<int>{1, 2}));
    f.chosen.add(nullptr);
    // With no warehouse chosen the stream gives an empty list and does not hold on to the last
    // one.
    EXPECT_TRUE(ofChosen.empty());
}

TEST(WarehouseTransfersState, ALoadedTransferIsToldBeforeItIsShownAndAFailedLoadShowsNone)
{
    FakeTransfers f;
    f.giveWarehouses();
    f.give({transferOf(5, 1, 2, "Draft")});
    f.state->showTransfer(5);
    ASSERT_NE(f.shown, nullptr);
    EXPECT_EQ(f.shown->id, 5);
    EXPECT_EQ(f.told, (std::vector<std::pair<int, bool>>{{5, false}}));

    // Clears the shown transfer first, so the null after the failed load is not a leftover check
    // of transfer 5.
    f.state->forgetShownTransfer();
    EXPECT_EQ(f.shown, nullptr);
    f.state->showTransfer(404);
    // The load of 404 was really tried, so nothing is shown because it failed and not because it
    // was skipped.
    EXPECT_EQ(f.loads, (std::vector<int>{5, 404}));
    EXPECT_EQ(f.shown, nullptr);
    EXPECT_EQ(f.told.size(), 1u) << "nothing to tell";
}

TEST(WarehouseTransfersState, AStatusChangeShowsTodaysStockAndReloadsOnlyWhenSaved)
{
    FakeTransfers f;
    f.giveWarehouses();
    f.give({transferOf(5, 1, 2, "Draft")});
    // Without a shown transfer there is nothing to change: the answer is false and no save is
    // sent.
    EXPECT_FALSE(f.state->changeTransferStatus(QStringLiteral("Completed")).value()) << "no transfer shown";
    EXPECT_TRUE(f.saved.empty());
    f.state->showTransfer(5);

    f.saveOk = false;
    EXPECT_FALSE(f.state->changeTransferStatus(QStringLiteral("Completed")).value());
    EXPECT_EQ(f.state->transferSaveError().value(), QStringLiteral("The transfer was not saved (status 409)."));
    // The refused save was sent as Completed, but the shown transfer is not touched by it.
    EXPECT_EQ(f.shown->status, QStringLiteral("Draft"));
    EXPECT_EQ(f.todaysStockShown, 0);
    EXPECT_EQ(f.reloads, 0);

    f.saveOk = true;
    // The next fetch of transfer 5 reads this, so the shown status can turn to Completed after the
    // save.
    f.stored[5].set_status("Completed");
    EXPECT_TRUE(f.state->changeTransferStatus(QStringLiteral("Completed")).value());
    EXPECT_TRUE(f.state->transferSaveError().value().isEmpty());
    EXPECT_EQ(f.todaysStockShown, 1);
    EXPECT_EQ(f.reloads, 1);
    // One load comes from showTransfer(5) and one from the successful save; the refused try in
    // between adds none.
    EXPECT_EQ(f.loads, (std::vector<int>{5, 5})) << "shown again after the reload";
    EXPECT_EQ(f.shown->status, QStringLiteral("Completed"));

    // A move's save answers into the same text.
    f.state->reportSaveError(QStringLiteral("refused"));
    EXPECT_EQ(f.state->transferSaveError().value(), QStringLiteral("refused"));
    f.state->reportSaveError(QString());
    EXPECT_TRUE(f.state->transferSaveError().value().isEmpty());
}

} // namespace OLP_TEST_FILE
