// The warehouses bloc's par editing helper on a stand-in backend: the par levels of a
// warehouse's or truck's stock lines, the edited copy, its check and the save of every line
// of the location.

#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseParEditingState.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The saves of the stock lines (answered with inventoryOk) and the reloads of the location.
struct FakeParEditing {
    std::vector<InventoryData> savedInventories;
    bool inventoryOk = true;
    int locationReloads = 0;
    // backend() runs while the struct is being built and its closures capture this. The state has
    // to stay below the fields they use, so that those are set up before it and outlive it.
    WarehouseParEditingState state{backend()};

    WarehouseParEditingBackend backend()
    {
        WarehouseParEditingBackend b;
        b.upsertInventory = [this](const InventoryData& data) {
            savedInventories.push_back(data);
            // inventoryOk is read at each save, so a test can let one save fail and the next
            // succeed on the same state.
            return rx::Future<bool>::ready(inventoryOk);
        };
        // The reload is only counted and brings no stock. A test that needs the reloaded lines
        // hands them in through inLocationInfoWithProducts.
        b.reloadLocation = [this]() { ++locationReloads; };
        return b;
    }
};

UIInventoryCellItem stockCell(int skuId, const char* position, int amount, int par)
{
    UIInventoryCellItem cell;
    cell.inventory.set_sku_id(skuId);
    cell.inventory.set_position(position);
    cell.inventory.set_amount(amount);
    cell.inventory.set_par(par);
    return cell;
}

// A truck at stock location 3 with three lines; the one with amount 0 is not shown.
LocationInfoWithProducts truckStock()
{
    LocationInfoWithProducts info;
    auto location = std::make_shared<locations::Location>();
    // The stock location id 3 differs from the truck id 1, so the saved skuLocationId shows which
    // of the two was used.
    location->set_sku_location_id(3);
    location->mutable_truck()->set_id(1);
    info.location = location;
    info.items = {stockCell(5, "A1", 4, 2), stockCell(6, "A2", 0, 3), stockCell(7, "A3", 9, 1)};
    info.isLoading = false;
    return info;
}

// Keeps the order of the saved lines, so comparisons also check that each line stayed in its
// place. Missing inventory gives an empty list, which fails the comparison.
std::vector<std::pair<int, int>> skuPars(const InventoryData& data)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& line : data.inventory.value_or(std::vector<locations::InventoryV2>{}))
        out.emplace_back(line.sku_id(), line.par());
    return out;
}

TEST(WarehouseParEditing, AParEditSavesEveryLineOfTheLocationWithTheEditedLineInItsPlace)
{
    FakeParEditing f;
    f.state.inLocationInfoWithProducts(truckStock());
    // Index 2 is SKU 7 at A3 with par 1. The line with amount 0 still counts in this list,
    // otherwise there would be no third item.
    const auto cell = f.state.parFilteredLocationInfoWithProducts().value().items[2];
    f.state.editInventoryItem(cell);
    f.state.inventoryItemParChanged(QStringLiteral("12"));
    // The edited line is a copy until Done.
    EXPECT_EQ(f.state.parFilteredLocationInfoWithProducts().value().items[2].inventory.par(), 1);
    // Done only puts the copy back into the location's lines; nothing reaches the backend until
    // saveInventory.
    ASSERT_TRUE(f.state.saveEditingInventoryItem());
    EXPECT_FALSE(f.state.editingInventoryItemErrors().value().has_value() && !f.state.editingInventoryItemErrors().value()->empty());
    ASSERT_TRUE(f.state.saveInventory().value());
    ASSERT_EQ(f.savedInventories.size(), 1u);
    EXPECT_EQ(f.savedInventories[0].skuLocationId, std::optional<int>(3));
    // SKU 6 is sent although its amount is 0, and only the par of SKU 7 changes, from 1 to 12.
    EXPECT_EQ(skuPars(f.savedInventories[0]), (std::vector<std::pair<int, int>>{{5, 2}, {6, 3}, {7, 12}}));
    EXPECT_EQ(f.locationReloads, 1);
}

TEST(WarehouseParEditing, AParTextThatIsNoWholeNumberIsZero)
{
    FakeParEditing f;
    f.state.inLocationInfoWithProducts(truckStock());
    // The cell comes from a freshly built truck, not from the state. It starts with par 2, so the
    // 0 expected for "12a" is a real change and not the old value.
    f.state.editInventoryItem(truckStock().items[0]);
    // A text is taken whole or not at all: "12a" does not become 12, nor "1.5" become 1.
    for (const char* text : {"12a", "", "1.5", "abc"}) {
        f.state.inventoryItemParChanged(QString::fromUtf8(text));
        EXPECT_EQ(f.state.editingInventoryItem().value()->inventory.par(), 0) << text;
    }
    // Spaces around the number are accepted.
    f.state.inventoryItemParChanged(QStringLiteral(" 7 "));
    EXPECT_EQ(f.state.editingInventoryItem().value()->inventory.par(), 7);
}

TEST(WarehouseParEditing, ALineWithoutAProductSkuIsRefusedAndNothingIsTakenOut)
{
    FakeParEditing f;
    auto info = truckStock();
    // SKU id 0 stands for a line without a product; its amount of 3 does not make it valid.
    info.items.push_back(stockCell(0, "B1", 3, 0));
    f.state.inLocationInfoWithProducts(info);
    f.state.editInventoryItem(info.items[3]);
    f.state.inventoryItemParChanged(QStringLiteral("4"));
    EXPECT_FALSE(f.state.saveEditingInventoryItem());
    const auto errors = f.state.editingInventoryItemErrors().value();
    ASSERT_TRUE(errors.has_value());
    EXPECT_EQ(*errors, std::vector<EditingWarehouseInventoryItemError>{EditingWarehouseInventoryItemError::emptyProduct});
    EXPECT_EQ(toString(errors->front()), QStringLiteral("EditingWarehouseInventoryItemError.emptyProduct"));
    // The three truck lines and the added one are all still there after the refusal.
    EXPECT_EQ(f.state.parFilteredLocationInfoWithProducts().value().items.size(), 4u);
    // A change clears the errors.
    f.state.inventoryItemParChanged(QStringLiteral("5"));
    EXPECT_FALSE(f.state.editingInventoryItemErrors().value().has_value());
}

TEST(WarehouseParEditing, AFailedSaveReloadsTheLocationAndKeepsTheEditedLineForAnotherTry)
{
    FakeParEditing f;
    f.inventoryOk = false;
    f.state.inLocationInfoWithProducts(truckStock());
    f.state.editInventoryItem(truckStock().items[0]);
    f.state.inventoryItemParChanged(QStringLiteral("8"));
    ASSERT_TRUE(f.state.saveEditingInventoryItem());
    EXPECT_FALSE(f.state.saveInventory().value());
    // The location is reloaded after a failed save just as after a successful one.
    EXPECT_EQ(f.locationReloads, 1);
    // The reload brings the stored lines; Done again saves the edit once more.
    f.state.inLocationInfoWithProducts(truckStock());
    f.inventoryOk = true;
    // No par is typed again: the 8 comes from the edited copy, which has to survive both the
    // failed save and the stored lines coming in. The pars 2, 3, 1 then become 8, 3, 1.
    ASSERT_TRUE(f.state.saveEditingInventoryItem());
    ASSERT_TRUE(f.state.saveInventory().value());
    EXPECT_EQ(skuPars(f.savedInventories.back()), (std::vector<std::pair<int, int>>{{5, 8}, {6, 3}, {7, 1}}));
}

TEST(WarehouseParEditing, NothingIsSavedWithoutALocation)
{
    FakeParEditing f;
    // No location was ever handed in, so the save answers false without calling the backend.
    EXPECT_FALSE(f.state.saveInventory().value());
    EXPECT_TRUE(f.savedInventories.empty());
}

} // namespace OLP_TEST_FILE
