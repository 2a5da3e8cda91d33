// The warehouses bloc's counts on a stand-in backend: the list newest first with the
// running flag, the running count's groups with the users looked up, the search, the saves
// (a line update sends only its lines, finish sends every line whatever the search shows,
// a failed save keeps the count running), the toggle's zero line and the chosen count.
#include <gtest/gtest.h>

#include <QTest>

#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::warehouseinventory;

// Each test starts with warehouse 11 open, its counts loaded and one watch held. Members are
// destroyed in reverse order, so the watch is released before the fixture that holds the bloc.
class WarehouseCountsBlocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the warehouse opens, because the load takes its answer from here. The older
        // count comes first, so a list that starts with 5 has really been reordered.
        f.counts = {test::WarehousesFixture::countOf(3, "Completed"), test::WarehousesFixture::countOf(5, "InProgress")};
        f.giveUsers();
        // As a page that shows the counts does while it is on screen.
        shown = f.bloc->counts().watchCounts();
        f.bloc->openWarehouse(f.warehouse(11));
        olp::test::drainPast(30);
    }
    test::WarehousesFixture f;
    // Holding this keeps the counts watched; resetting it gives up this one watch.
    std::shared_ptr<void> shown;
};

TEST_F(WarehouseCountsBlocTest, TheCountsLoadWhileAWatchIsHeldAndOnceForWhatWaited)
{
    // Giving the users, starting the watch and opening the warehouse together cost a single load.
    ASSERT_EQ(f.countListLoads, 1);
    ASSERT_EQ(f.runningCountLoads, 1);
    // A second watch (the running count's tab in the warehouse page) loads nothing by itself.
    auto tab = f.bloc->counts().watchCounts();
    EXPECT_EQ(f.countListLoads, 1);
    shown.reset();
    // New users ask for a reload, and the remaining watch is enough to let it run.
    f.giveUsers();
    EXPECT_EQ(f.countListLoads, 2) << "one watch is still held";
    tab.reset();

    // Nothing watches: another warehouse empties the list at once and loads nothing.
    f.giveUsers();
    // With no watch held, the new users, this refresh and the changes of warehouse only mark the
    // counts as outdated. The next watch then settles all of them with one load, from 2 to 3.
    f.bloc->counts().refreshData();
    f.bloc->openWarehouse(f.warehouse(12));
    olp::test::drainPast(30);
    EXPECT_EQ(f.countListLoads, 2);
    EXPECT_TRUE(f.bloc->counts().warehouseInventories().value().empty());
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    EXPECT_EQ(f.countListLoads, 2);
    EXPECT_TRUE(f.bloc->counts().warehouseInventories().value().empty()) << "not the counts of the warehouse before";

    // The waiting load runs inside this call, so the checks below need no event loop.
    shown = f.bloc->counts().watchCounts();
    EXPECT_EQ(f.countListLoads, 3);
    EXPECT_EQ(f.runningCountLoads, 3) << "the running count with its list";
    EXPECT_EQ(f.bloc->counts().warehouseInventories().value().size(), 2u);
    auto again = f.bloc->counts().watchCounts();
    // Every watch is released and a new one taken, but nothing asked for a reload in between, so
    // the counter stays at 3.
    shown.reset();
    again.reset();
    shown = f.bloc->counts().watchCounts();
    EXPECT_EQ(f.countListLoads, 3) << "nothing waited";
}

TEST_F(WarehouseCountsBlocTest, ListsTheCountsNewestFirstAndGroupsTheRunningOne)
{
    const auto list = f.bloc->counts().warehouseInventories().value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 5);
    EXPECT_TRUE(f.bloc->counts().hasActiveWarehouseInventory().value());
    // The running count has three lines, but they form two groups, because the first product was
    // counted in two lines by two users. Product 3 has no line and is listed as not counted.
    const auto groups = f.bloc->counts().currentUIWarehouseInventory().valueOr(nullptr);
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->inventoried.size(), 2u);
    EXPECT_EQ(groups->inventoried[0].userNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
    EXPECT_EQ(groups->inventoried[0].quantity, 10);
    ASSERT_EQ(groups->notInventoried.size(), 1u);
    EXPECT_EQ(groups->notInventoried[0].product->id, 3);
    EXPECT_EQ(f.bloc->counts().runningInventory()->items[0]->supervisor->id, 9) << "the signed-in user reviews";
}

TEST_F(WarehouseCountsBlocTest, FinishSendsEveryLineWhateverTheSearchShows)
{
    // The search narrows both the visible lines and their groups to one. Finishing must work from
    // the whole running count, or the two hidden lines would be missing from the saved one.
    f.bloc->counts().setActiveInventorySearchText(QStringLiteral("P2"));
    ASSERT_EQ(f.bloc->counts().currentInventory()->items.size(), 1u);
    ASSERT_EQ(f.bloc->counts().currentUIWarehouseInventory().value()->inventoried.size(), 1u);
    const auto status = f.bloc->counts().finishWarehouseInventory();
    // The readiness test comes first, so the value of a pending future is never read.
    ASSERT_TRUE(status.isReady() && status.value());
    ASSERT_EQ(f.savedCounts.size(), 1u);
    EXPECT_EQ(f.savedCounts[0].status, QStringLiteral("Completed"));
    EXPECT_EQ(f.savedCounts[0].items.size(), 3u);
    // The running count is saved under its own id and not as a new count.
    EXPECT_EQ(f.savedCounts[0].id, 5);
}

TEST_F(WarehouseCountsBlocTest, ALineUpdateSendsItsLinesAndAFailureKeepsTheCount)
{
    // The lines are shared pointers. Editing them directly would change the held count as well,
    // and the later check that a failed save left it alone would fail.
    auto lines = copyLines(f.bloc->counts().currentUIWarehouseInventory().value()->inventoried[0].items);
    lines[0]->amountOverride = 7;
    f.countOk = false;
    EXPECT_FALSE(f.bloc->counts().updateWarehouseInventoryItems(lines).value());
    // Discarding is also a save, so it fails the same way. The fixture records refused saves too,
    // which makes two entries.
    EXPECT_FALSE(f.bloc->counts().cancelWarehouseInventory().value());
    EXPECT_TRUE(isRunning(*f.bloc->counts().runningInventory())) << "a failed discard leaves the count running";
    EXPECT_FALSE(f.bloc->counts().runningInventory()->items[0]->amountOverride) << "the held count is not changed by a failed save";
    ASSERT_EQ(f.savedCounts.size(), 2u);
    // Only the two lines of the edited group are sent, not all three of the count.
    EXPECT_EQ(f.savedCounts[0].items.size(), 2u);
    EXPECT_EQ(f.savedCounts[0].items[0]->amountOverride, 7);
}

TEST_F(WarehouseCountsBlocTest, TogglingANotCountedProductSavesItsZeroLine)
{
    // Held by value, so it does not depend on the published groups while the toggle replaces them.
    const auto group = f.bloc->counts().currentUIWarehouseInventory().value()->notInventoried.at(0);
    ASSERT_TRUE(f.bloc->counts().toogleItemToRemove(group).value());
    ASSERT_EQ(f.savedCounts.back().items.size(), 1u);
    const auto& line = *f.savedCounts.back().items[0];
    EXPECT_EQ(line.productId, 3);
    EXPECT_EQ(line.amount, 0);
    // The override must be present and 0. An unset one would not equal 0, so the comparison tells
    // a confirmed zero from no entry.
    EXPECT_EQ(line.amountOverride, 0);
}

TEST_F(WarehouseCountsBlocTest, AChosenCountLoadsAfterItsGroupsWereEmptied)
{
    f.bloc->counts().selectInventory(3);
    const auto groups = f.bloc->counts().selectedUIWarehouseInventory().valueOr(nullptr);
    ASSERT_TRUE(groups) << "the stand-in answers at once";
    EXPECT_EQ(groups->inventoried.size(), 2u);
    // No count has this id. The groups of count 3 must give way to an empty result that is not
    // null, so a page does not go on showing the earlier count.
    f.bloc->counts().selectInventory(404);
    ASSERT_TRUE(f.bloc->counts().selectedUIWarehouseInventory().valueOr(nullptr));
    EXPECT_TRUE(f.bloc->counts().selectedUIWarehouseInventory().value()->inventoried.empty()) << "an unknown count shows no data";
}

TEST_F(WarehouseCountsBlocTest, AnotherWarehouseHasNoRunningCount)
{
    // Leaving warehouse 11 has to clear its running count as well as the list. The groups stay
    // present but empty, so a reader needs no null case.
    f.bloc->openWarehouse(f.warehouse(12));
    olp::test::drainPast(30);
    EXPECT_TRUE(f.bloc->counts().warehouseInventories().value().empty());
    EXPECT_FALSE(f.bloc->counts().hasActiveWarehouseInventory().value());
    EXPECT_EQ(f.bloc->counts().runningInventory(), nullptr);
    const auto groups = f.bloc->counts().currentUIWarehouseInventory().valueOr(nullptr);
    ASSERT_TRUE(groups);
    EXPECT_TRUE(groups->inventoried.empty());
}

TEST_F(WarehouseCountsBlocTest, TheSearchGroupsWithTheCatalogueInUseAlsoAfterNewOnes)
{
    f.bloc->counts().setActiveInventorySearchText(QStringLiteral("P"));
    ASSERT_EQ(f.bloc->counts().currentUIWarehouseInventory().value()->inventoried.size(), 2u);
    // Each round's catalogue renames the products; one that lives no longer than its round
    // may take the address of an earlier one.
    for (int round = 0; round < 4; ++round) {
        // Owned only by this round and by whoever the bloc passes it to, so its memory can be
        // reused in a later round. Recognising a catalogue by its address alone could therefore
        // mistake a new one for an old one.
        auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int id : {1, 2, 3}) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("P%1 round %2").arg(id).arg(round));
            p->id = id;
            p->active = true;
            products->insert(id, p);
        }
        f.bloc->inProductsById(products);
        olp::test::drainPast(30);
        // The round number occurs only in the titles of the current catalogue: "round 2" is not
        // found in "P1 round 1". A search on outdated products would come back empty.
        f.bloc->counts().setActiveInventorySearchText(QStringLiteral("round %1").arg(round));
        const auto groups = f.bloc->counts().currentUIWarehouseInventory().valueOr(nullptr);
        ASSERT_TRUE(groups);
        ASSERT_EQ(groups->inventoried.size(), 2u) << "round " << round;
        // Compares pointers, so the groups must hold this round's product objects and not earlier
        // ones with the same id. The product that was not counted is held to the same rule.
        EXPECT_EQ(groups->inventoried[0].product, products->at(1)) << "round " << round;
        EXPECT_EQ(groups->inventoried[1].product, products->at(2)) << "round " << round;
        ASSERT_EQ(groups->notInventoried.size(), 1u) << "round " << round;
        EXPECT_EQ(groups->notInventoried[0].product, products->at(3)) << "round " << round;
    }
}

} // namespace OLP_TEST_FILE
