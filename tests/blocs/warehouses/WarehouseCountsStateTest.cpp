// The warehouses bloc's counts helper on a stand-in backend: nothing loads without a
// warehouse, its users and the catalogue; the groups wait for today's stock; a finished
// count reloads the stock and the catalogue only once it is saved; a failed list load keeps
// the list it had.
#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseCountsState.h"
#include "models/UIUser.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Drives a real WarehouseCountsState through a backend of lambdas that answer at once from the
// fields here. A test steers the state by changing a flag or adding to one of the three subjects,
// then reads the counters and `saved` to see which calls reached the backend. The constructor
// wires everything but adds no value to a subject, so each test decides in which order warehouse,
// users and catalogue arrive. The lambdas hold `this`, so an instance must stay at the address
// where it was built.
struct FakeCounts {
    // Declared first, so it is built before the subjects and the state and destroyed after them.
    test::TestPlatformScope platform;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> chosen;
    rx::BehaviorSubject<WarehouseUserList> users;
    rx::BehaviorSubject<SharedProductMap> productsById;
    // One closed count and one in progress, so the running count can only be number 5. A save
    // never changes this list.
    WarehouseInventoryMessages counts = {test::WarehousesFixture::countOf(3, "Completed"), test::WarehousesFixture::countOf(5, "InProgress")};
    bool listFails = false;
    int listLoads = 0;
    int runningLoads = 0;
    std::vector<UIWarehouseInventory> saved;
    bool saveOk = true;
    bool todayStock = true;
    int stockRefreshes = 0;
    int productReloads = 0;
    // Declared last, so it is destroyed first, while the fields its backend writes to are still
    // alive.
    std::unique_ptr<WarehouseCountsState> state;

    FakeCounts()
    {
        WarehouseCountsBackend b;
        // The call is counted before the answer is chosen, so a failed load shows in `listLoads`
        // as well. A failure is nullopt, which differs from the empty list a warehouse without
        // counts would give.
        b.loadWarehouseInventories = [this](int skuLocationId) {
            ++listLoads;
            WarehouseInventoryMessages out;
            for (const auto& c : counts)
                if (c.sku_location_id() == skuLocationId)
                    out.push_back(c);
            return rx::Future<std::optional<WarehouseInventoryMessages>>::ready(listFails ? std::nullopt : std::optional(out));
        };
        // Gives the first count in progress at the location, or a ready nullopt if none matches.
        b.getCurrentWarehouseInventory = [this](int skuLocationId) {
            ++runningLoads;
            for (const auto& c : counts)
                if (c.sku_location_id() == skuLocationId && c.status() == "InProgress")
                    return rx::Future<std::optional<locations::WarehouseInventory>>::ready(c);
            return rx::Future<std::optional<locations::WarehouseInventory>>::ready(std::nullopt);
        };
        b.getWarehouseInventory = [this](int id) {
            for (const auto& c : counts)
                if (c.id() == id)
                    return rx::Future<std::optional<locations::WarehouseInventory>>::ready(c);
            return rx::Future<std::optional<locations::WarehouseInventory>>::ready(std::nullopt);
        };
        // The count is recorded before the answer is chosen, so refused saves are in `saved` too.
        b.upsertWarehouseInventory = [this](const UIWarehouseInventory& c) {
            saved.push_back(c);
            return rx::Future<std::optional<QString>>::ready(saveOk ? std::optional<QString>(QStringLiteral("OK")) : std::nullopt);
        };
        b.reloadProducts = [this]() { ++productReloads; };
        b.signedInUserId = []() -> std::optional<int> { return 9; };
        // The tests add to `chosen`, `users` and `productsById` after this assignment and the
        // state reacts, so the backend's copies must share their stream with these fields.
        b.chosenWarehouse = chosen;
        b.users = users;
        b.productsById = productsById;
        // Read at call time: flipping `todayStock` tells nobody and takes effect the next time the
        // state asks.
        b.todayStockHeld = [this]() { return todayStock; };
        b.refreshStock = [this]() { ++stockRefreshes; };
        state = std::make_unique<WarehouseCountsState>(std::move(b));
    }

    void giveUsers()
    {
        WarehouseUserList list;
        // Only the first entry names its type; the two others are brace lists that take the type
        // deduced from it. User 9 is the one `signedInUserId` gives.
        for (const auto& [id, name] : {std::pair<int, const char*>{1, "Ann"}, {2, "Bob"}, {9, "Sue"}}) {
            auto u = std::make_shared<UIUser>();
            u->id = id;
            u->name = QString::fromUtf8(name);
            list.push_back(u);
        }
        users.add(list);
    }

    // The main warehouse (stock location 1) with its users and the catalogue.
    void openMain()
    {
        // The catalogue is added last here, while the first test adds the users last: the load
        // must start with whichever of the three completes the set, and only once.
        chosen.add(test::warehouseOf(1, 11, "WH-MAIN"));
        giveUsers();
        productsById.add(test::productMapOf({1, 2, 3}));
    }
};

} // namespace

TEST(WarehouseCountsState, NothingLoadsWithoutAWarehouseItsUsersAndTheCatalogue)
{
    FakeCounts f;
    // Declared after `f`, so the watch is destroyed before the state it came from.
    const auto watch = f.state->watchCounts();
    f.chosen.add(test::warehouseOf(1, 11, "WH-MAIN"));
    f.productsById.add(test::productMapOf({1, 2, 3}));
    EXPECT_EQ(f.listLoads, 0) << "no users yet";
    // No value at all means that nothing was loaded yet. Further down, with the warehouse taken
    // away, the list has a value and that value is empty.
    EXPECT_FALSE(f.state->warehouseInventories().hasValue());
    EXPECT_EQ(f.state->runningInventory(), nullptr);
    // Without a running count the finish resolves at once to nullopt and never reaches the upsert.
    EXPECT_FALSE(f.state->finishWarehouseInventory().value().has_value()) << "no running count";
    EXPECT_TRUE(f.saved.empty());

    f.giveUsers();
    EXPECT_EQ(f.listLoads, 1);
    EXPECT_EQ(f.runningLoads, 1);
    ASSERT_NE(f.state->runningInventory(), nullptr);
    EXPECT_EQ(f.state->runningInventory()->id, 5);

    // Taking the warehouse away must also drop the running count 5 found above, or a later finish
    // could save a count of a warehouse no longer chosen.
    f.chosen.add(nullptr);
    EXPECT_TRUE(f.state->warehouseInventories().value().empty());
    EXPECT_FALSE(f.state->hasActiveWarehouseInventory().value());
    EXPECT_EQ(f.state->runningInventory(), nullptr);
    EXPECT_FALSE(f.state->startWarehouseInventory().value());
    EXPECT_TRUE(f.saved.empty());
}

TEST(WarehouseCountsState, TheGroupsWaitForTodaysStock)
{
    FakeCounts f;
    f.todayStock = false;
    const auto watch = f.state->watchCounts();
    f.openMain();
    ASSERT_NE(f.state->runningInventory(), nullptr);
    // The stream may have no value yet, hence the fallback to null. What is expected is a groups
    // object that exists and is empty.
    auto groups = f.state->currentUIWarehouseInventory().valueOr(nullptr);
    ASSERT_TRUE(groups);
    EXPECT_TRUE(groups->inventoried.empty()) << "no stock figures to show yet";

    f.todayStock = true;
    // Changing the flag raises no event, so the groups are built again only by this call.
    f.state->regroupCounts();
    groups = f.state->currentUIWarehouseInventory().valueOr(nullptr);
    ASSERT_TRUE(groups);
    // The three products of `openMain` split into two with count lines and one known only by its
    // stock figures.
    EXPECT_EQ(groups->inventoried.size(), 2u);
    EXPECT_EQ(groups->notInventoried.size(), 1u);
}

TEST(WarehouseCountsState, AFinishedCountReloadsTheStockAndTheCatalogueOnlyOnceSaved)
{
    FakeCounts f;
    const auto watch = f.state->watchCounts();
    f.openMain();
    ASSERT_EQ(f.listLoads, 1);

    // The refused save resolves to nullopt and leaves the running count in place, so the cancel
    // below still has a count to save.
    f.saveOk = false;
    EXPECT_FALSE(f.state->finishWarehouseInventory().value().has_value());
    EXPECT_EQ(f.stockRefreshes, 0);
    EXPECT_EQ(f.productReloads, 0);
    EXPECT_EQ(f.listLoads, 1) << "a failed save reloads nothing";

    f.saveOk = true;
    EXPECT_EQ(f.state->cancelWarehouseInventory().value(), QStringLiteral("OK"));
    EXPECT_EQ(f.listLoads, 2) << "a saved count reloads the list";
    EXPECT_EQ(f.stockRefreshes, 0) << "a discard leaves the stock as it is";
    // Works after the cancel because the backend's list is unchanged: the reload brings count 5
    // back as still in progress.
    EXPECT_EQ(f.state->finishWarehouseInventory().value(), QStringLiteral("OK"));
    EXPECT_EQ(f.listLoads, 3);
    EXPECT_EQ(f.stockRefreshes, 1);
    EXPECT_EQ(f.productReloads, 1);
    // Three saves were sent: the refused finish at index 0, the discard at 1 and the accepted
    // finish at 2.
    ASSERT_EQ(f.saved.size(), 3u);
    EXPECT_EQ(f.saved[1].status, QStringLiteral("Discarded"));
    EXPECT_EQ(f.saved[2].status, QStringLiteral("Completed"));
}

TEST(WarehouseCountsState, AFailedListLoadKeepsTheListItHad)
{
    FakeCounts f;
    const auto watch = f.state->watchCounts();
    f.openMain();
    ASSERT_EQ(f.state->warehouseInventories().value().size(), 2u);
    f.listFails = true;
    // This second load is made and fails, so `listLoads` rises to 2 while the two counts from the
    // first load stay.
    f.state->refreshData();
    EXPECT_EQ(f.listLoads, 2);
    EXPECT_EQ(f.state->warehouseInventories().value().size(), 2u);
    EXPECT_TRUE(f.state->hasActiveWarehouseInventory().value());
    EXPECT_EQ(f.runningLoads, 1) << "the running count is not asked for without a list";
}

} // namespace OLP_TEST_FILE
