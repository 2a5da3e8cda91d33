// The warehouses bloc on a stand-in backend: the list from the locations, opening a
// warehouse and its stock of today's stock day, late answers dropped, the sequence and
// auto-par saves with their refresh, and the warehouse editor's validation, failed save and
// archive.
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIVendor.h"
#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

using Fixture = test::WarehousesFixture;
using test::linesFor;


TEST(WarehousesBloc, ListsTheWarehousesOfTheLocationsAndFindsThemById)
{
    Fixture f;
    // The list is read right after the fixture is built, with no wait in between, so the
    // warehouses must already be published at that point.
    const auto list = f.bloc->uiWarehouses().value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->code, QStringLiteral("WH-MAIN"));
    EXPECT_EQ(f.warehouse(12)->skuLocationId, 2);
    // An id outside the list gives a null pointer, not an exception.
    EXPECT_EQ(f.warehouse(99), nullptr);
    EXPECT_EQ(f.bloc->warehousesBySkuLocationId().size(), 2u);
}

TEST(WarehousesBloc, OpeningAWarehouseLoadsTheStockOfTodaysStockDay)
{
    Fixture f;
    // Holds one flag for each emission: false for a null stock, true for a loaded one. Only the
    // last is pinned below, so empty emissions while the load is under way are allowed.
    std::vector<bool> seen;
    auto sub = f.bloc->stock().stockData().listen([&seen](const SharedWarehouseData& d) { seen.push_back(static_cast<bool>(d)); });
    f.bloc->openWarehouse(f.warehouse(11));
    // The stock arrives through the event loop, so nothing can be checked before it has run. The
    // count below also proves that one opening sends one request.
    olp::test::drainPast(30);
    ASSERT_EQ(f.stockCalls.size(), 1u);
    EXPECT_EQ(f.stockCalls[0].warehouseId, 11);
    EXPECT_EQ(f.stockCalls[0].day, QStringLiteral("2024-05-14"));
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.bloc->stock().todayWarehouseStock().size(), 3u);
    EXPECT_EQ(f.bloc->stock().todayStockItems().size(), 3u);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back());

    // Another day: loaded, but today's lists stay.
    f.stock = linesFor({2});
    f.bloc->stock().setStockDate(QDateTime(QDate(2024, 5, 10), QTime(0, 0), Qt::LocalTime));
    olp::test::drainPast(30);
    EXPECT_EQ(f.stockCalls.back().day, QStringLiteral("2024-05-10"));
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{2}));
    // Three products although one is shown: today's lists are kept apart from the chosen day's
    // stock.
    EXPECT_EQ(f.bloc->stock().todayWarehouseStock().size(), 3u);
}

// The vendors bloc's list arrives after the sign-in's loads: until a list is in (an absent
// one counts as none) the loaded stock is held back, then grouped as it stands.
TEST(WarehousesBloc, TheStockIsGroupedOnlyOnceTheVendorsAreIn)
{
    Fixture f;
    // This has to come before the opening, since a load that finds a vendor list in place is
    // grouped at once.
    f.bloc->stock().inVendors(std::nullopt);
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    // The request does not wait for the vendors; only the publishing of its answer does.
    ASSERT_EQ(f.stockCalls.size(), 1u);
    EXPECT_EQ(f.bloc->stock().stockData().valueOr(nullptr), nullptr) << "no vendor list yet";
    EXPECT_TRUE(f.bloc->stock().todayStockItems().empty());

    auto vendor = std::make_shared<UIVendor>();
    vendor->id = 4;
    f.bloc->stock().inVendors(WarehouseVendorList{vendor});
    // Nothing drains the event loop between the vendors and this check, so the held stock is
    // grouped inside the inVendors call itself.
    ASSERT_NE(f.bloc->stock().stockData().valueOr(nullptr), nullptr);
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(f.bloc->stock().vendors().value());
    EXPECT_EQ(f.bloc->stock().vendors().value()->front()->id, 4);
    EXPECT_EQ(f.stockCalls.size(), 1u) << "the vendors group what is loaded; they load nothing";
}

TEST(WarehousesBloc, AnAnswerForAWarehouseNoLongerChosenIsDropped)
{
    Fixture f;
    // Requests now stay open until the test resolves them, which lets it choose the order of the
    // answers.
    f.holdStock = true;
    f.bloc->openWarehouse(f.warehouse(11));
    // The first request must be out before the second warehouse is opened, or there would be no
    // late answer to drop.
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.stockCalls.size() == 1; }, 2000));
    f.bloc->openWarehouse(f.warehouse(12));
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.stockCalls.size() == 2; }, 2000));
    // The answers come in reverse: warehouse 12, the chosen one, first and then the late one for
    // 11. Had the late one been taken, products 1 and 2 would be shown.
    f.stockCalls[1].answer.resolve(linesFor({3}));
    f.stockCalls[0].answer.resolve(linesFor({1, 2}));
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{3}));
}

TEST(WarehousesBloc, SequenceEditingSavesEveryPlacementAndReloads)
{
    Fixture f;
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    f.bloc->stock().editSequenceReordering(true);
    // This copy keeps the order of the load, so items[0] stays product 1 however the shown rows
    // move.
    auto items = f.bloc->stock().stockData().value()->allItems();
    // Dragging the first row onto the last.
    f.bloc->stock().reorderProduct(items[0]->uuid, items[2]->uuid);
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{2, 3, 1}));
    // The dialog moves the tapped row.
    f.bloc->stock().assignSequenceNumberToProduct(items[0]->uuid, 0);
    // Places count from zero: place 0 brings product 1 back to the front, from 2, 3, 1 to 1, 2, 3.
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{1, 2, 3}));
    // With three rows the places are 0 to 2. Place 3 is past the end and changes nothing.
    f.bloc->stock().assignSequenceNumberToProduct(items[0]->uuid, 3);
    EXPECT_EQ(f.shownProducts(), (std::vector<int>{1, 2, 3}));

    f.placementsOk = false;
    // Starts as the opposite of the expected outcome, so a callback that never ran would fail the
    // check.
    bool result = true;
    f.bloc->stock().updateWarehouseSequenceProducts().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // A failed save asks for no reload and leaves the stock in place, so the new order can be sent
    // again.
    EXPECT_EQ(f.stockCalls.size(), 1u);
    ASSERT_NE(f.bloc->stock().stockData().value(), nullptr);

    f.placementsOk = true;
    f.bloc->stock().updateWarehouseSequenceProducts().then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.sentPlacements.size(), 2u);
    ASSERT_EQ(f.sentPlacements[1].size(), 3u);
    EXPECT_EQ(f.sentPlacements[1][0].warehouse_id(), 11);
    // The sequence number sent is the row's place from zero, hence 2 for the third row.
    EXPECT_EQ(f.sentPlacements[1][2].sequence_number().value(), 2);
    // The refresh empties the stock until the reload is in.
    EXPECT_EQ(f.bloc->stock().stockData().value(), nullptr);
    olp::test::drainPast(30);
    EXPECT_EQ(f.stockCalls.size(), 2u);
    EXPECT_NE(f.bloc->stock().stockData().value(), nullptr);
}

TEST(WarehousesBloc, AutoParRangeIsCheckedAndSavedOnAPlacement)
{
    Fixture f;
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    auto item = f.bloc->stock().stockData().value()->allItems()[1];
    // The item's days of stock are what the edit starts from, as the range of 6 below shows.
    item->daysOfStock = 6;
    f.bloc->stock().beginAutoParEdit(*item);
    EXPECT_EQ(f.bloc->stock().autoParRange().value(), 6);
    // Text that is not wholly a number gives no range at all: neither the leading 12 nor the
    // earlier 6 remains.
    f.bloc->stock().updateAutoPar(QStringLiteral("12a"));
    EXPECT_TRUE(f.bloc->stock().autoParRangeError().value());
    EXPECT_EQ(f.bloc->stock().autoParRange().value(), std::nullopt);
    f.bloc->stock().updateAutoPar(QStringLiteral("12"));
    EXPECT_FALSE(f.bloc->stock().autoParRangeError().value());
    bool result = false;
    f.bloc->stock().upsertAutoParRange(item, 12).then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.sentPlacements.size(), 1u);
    ASSERT_EQ(f.sentPlacements[0].size(), 1u);
    EXPECT_EQ(f.sentPlacements[0][0].product_id(), 2);
    EXPECT_EQ(f.sentPlacements[0][0].warehouse_id(), 11);
    EXPECT_EQ(f.sentPlacements[0][0].auto_par_days().value(), 12);
    // The placement carries the auto-par days alone; an unset sequence number is distinguishable
    // from place 0.
    EXPECT_FALSE(f.sentPlacements[0][0].has_sequence_number());
}

TEST(WarehousesBloc, TheEditorValidatesKeepsAFailedEditAndArchivingReloads)
{
    Fixture f;
    f.bloc->warehouseEditor().createWarehouse();
    EXPECT_FALSE(f.bloc->warehouseEditor().validateWarehouse());
    ASSERT_TRUE(f.bloc->warehouseEditor().editingWarehouseErrors().value());
    EXPECT_EQ(*f.bloc->warehouseEditor().editingWarehouseErrors().value(), std::vector<EditingWarehouseError>{EditingWarehouseError::emptyCode});
    // Changing the code withdraws the errors at once, before the next validation. A single space
    // is not an empty code, so that validation passes.
    f.bloc->warehouseEditor().changeWarehouseCode(QStringLiteral(" "));
    EXPECT_FALSE(f.bloc->warehouseEditor().editingWarehouseErrors().value());
    EXPECT_TRUE(f.bloc->warehouseEditor().validateWarehouse());

    f.bloc->warehouseEditor().changeWarehouseCode(QStringLiteral("WH-3"));
    f.warehouseOk = false;
    bool result = true;
    f.bloc->warehouseEditor().uploadWarehouse().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // The refused upload leaves the edit open with its values, and the backend's own words are
    // part of the error.
    EXPECT_EQ(f.bloc->warehouseEditor().editedWarehouse().value()->code, QStringLiteral("WH-3"));
    EXPECT_TRUE(f.bloc->warehouseEditor().warehouseSaveError().value().contains(QStringLiteral("code taken")));
    // Editing another field also clears the save error, which belonged to the values sent before.
    f.bloc->warehouseEditor().changeWarehouseDescription(QStringLiteral("Third"));
    EXPECT_TRUE(f.bloc->warehouseEditor().warehouseSaveError().value().isEmpty());

    // Edit works on a copy.
    f.bloc->warehouseEditor().editWarehouse(*f.warehouse(11));
    f.bloc->warehouseEditor().changeWarehouseCode(QStringLiteral("CHANGED"));
    EXPECT_EQ(f.warehouse(11)->code, QStringLiteral("WH-MAIN"));

    f.bloc->warehouseEditor().archiveWarehouse(11);
    EXPECT_EQ(f.archived, std::vector<int>{11});
    // One reload in total: archiving asked for it, and the failed upload above did not.
    EXPECT_EQ(f.reloads, 1);
}

} // namespace OLP_TEST_FILE
