#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "blocs/pos/InventoryBloc.h"
#include "models/UIProduct.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;

locations::InventoryV2 stockLine(int sku, int price = 100, int par = 5, int capacity = 10)
{
    locations::InventoryV2 l;
    l.set_sku_id(sku);
    l.set_price(price);
    l.set_par(par);
    l.set_capacity(capacity);
    return l;
}

TEST(InventoryRulesTest, TheMergeOfAnEditedLine)
{
    const std::vector<locations::InventoryV2> list = {stockLine(1, 100), stockLine(2, 200)};
    struct Case {
        const char* name;
        std::optional<int> index;
        locations::InventoryV2 item;
        bool replaceOld;
        std::vector<int> skus;
        std::vector<int> capacities;
        std::vector<int> prices;
        int at;
    };
    auto edited = [](int sku, int price, int capacity) {
        auto l = stockLine(sku, price, 5, capacity);
        l.set_position("");
        l.set_previous_sku_id(9);
        return l;
    };
    const std::vector<Case> cases = {
        {"a new line is appended", std::nullopt, edited(3, 300, 7), true, {1, 2, 3}, {10, 10, 7}, {100, 200, 300}, 2},
        {"-1 appends too", -1, edited(3, 300, 7), true, {1, 2, 3}, {10, 10, 7}, {100, 200, 300}, 2},
        {"the same product replaces in place", 1, edited(2, 250, 4), true, {1, 2}, {10, 4}, {100, 250}, 1},
        {"a changed product keeps the old one unstocked", 0, edited(3, 300, 7), true, {1, 2, 3}, {0, 10, 7}, {100, 200, 100}, 2},
        {"without replacing, the old one stays", 0, edited(3, 300, 7), false, {1, 2, 3}, {10, 10, 7}, {100, 200, 300}, 2},
        {"an index beyond the list appends", 5, edited(3, 300, 7), true, {1, 2, 3}, {10, 10, 7}, {100, 200, 300}, 2},
    };
    for (const auto& c : cases) {
        const auto merged = mergeInventoryItem(list, c.index, c.item, c.replaceOld);
        std::vector<int> skus, caps, prices;
        for (const auto& l : merged.list) {
            skus.push_back(l.sku_id());
            caps.push_back(l.capacity());
            prices.push_back(l.price());
        }
        EXPECT_EQ(skus, c.skus) << c.name;
        EXPECT_EQ(caps, c.capacities) << c.name;
        EXPECT_EQ(prices, c.prices) << c.name;
        EXPECT_EQ(merged.index, c.at) << c.name;
    }
    const auto changed = mergeInventoryItem(list, 0, edited(3, 300, 7), true);
    EXPECT_TRUE(changed.list[0].has_restock());
    EXPECT_EQ(changed.list[0].restock().value(), 0);
    EXPECT_EQ(changed.list[2].previous_sku_id(), 0);
    const auto kept = mergeInventoryItem(list, 0, edited(3, 300, 7), false);
    EXPECT_EQ(kept.list[2].previous_sku_id(), 9) << "the dialog's values stay";

    const std::vector<std::pair<const char*, int>> prices = {{"1.15", 115}, {"2.", 200}, {"", 0}, {"abc", 0}, {" 3.005 ", 0}, {"2,50", 250}};
    for (const auto& [text, cents] : prices)
        EXPECT_EQ(inventoryCentsOf(QString::fromLatin1(text)), cents) << text;
    EXPECT_EQ(inventoryWholeNumberOf(QStringLiteral(" -3 ")), -3);
    EXPECT_EQ(inventoryWholeNumberOf(QStringLiteral("1.5")), 0);
}

TEST(InventoryRulesTest, WhetherTheEditedListDiffersFromTheOpenedOne)
{
    using Lines = std::optional<std::vector<locations::InventoryV2>>;
    const Lines two = std::vector<locations::InventoryV2>{stockLine(1), stockLine(2)};
    auto changedPar = two;
    changedPar->at(1).set_par(6);
    struct Case {
        const char* what;
        Lines before, now;
        bool changed;
    };
    const Case cases[] = {
        {"the same lines", two, two, false},
        {"no list and an empty one", std::nullopt, std::vector<locations::InventoryV2>{}, false},
        {"a line added", two, std::vector<locations::InventoryV2>{stockLine(1), stockLine(2), stockLine(3)}, true},
        {"a line removed", two, std::vector<locations::InventoryV2>{stockLine(1)}, true},
        {"a figure changed", two, changedPar, true},
        {"another order", two, std::vector<locations::InventoryV2>{stockLine(2), stockLine(1)}, true},
        {"a list where there was none", std::nullopt, two, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inventoryLinesChanged(c.before, c.now), c.changed) << c.what;
}

struct FakeInventorySaves {
    std::vector<InventoryData> sent;
    bool succeeds = false;
    int reloads = 0;

    InventoryBackend backend()
    {
        InventoryBackend b;
        b.upsertInventory = [this](const InventoryData& d) {
            sent.push_back(d);
            return rx::Future<UpsertResponse<NoData>>::ready(succeeds ? UpsertResponse<NoData>::ok()
                                                                        : UpsertResponse<NoData>::failed(QStringLiteral("no")));
        };
        return b;
    }
};

LocationInfo marketWith(int skuLocationId, std::vector<locations::InventoryV2> lines)
{
    LocationInfo info;
    auto l = std::make_shared<locations::Location>();
    l->set_sku_location_id(skuLocationId);
    info.location = l;
    info.inventory = std::move(lines);
    info.isLoading = false;
    return info;
}

class InventoryBlocTest : public ::testing::Test {
protected:
    FakeInventorySaves fake;
    std::unique_ptr<InventoryBloc> bloc;

    void SetUp() override
    {
        InventorySteps steps;
        steps.reloadLocation = [this]() { ++fake.reloads; };
        bloc = std::make_unique<InventoryBloc>(fake.backend(), steps);
        bloc->inLocationInfo(marketWith(40, {stockLine(1), stockLine(2), stockLine(3)}));
        olp::test::drainPast(600);
        ASSERT_TRUE(bloc->editInventory());
    }
};

TEST_F(InventoryBlocTest, DoneAgainAfterAFailedSaveDoesNotAddTheLineTwice)
{
    bloc->addInventoryItem();
    EXPECT_FALSE(bloc->saveEditingInventoryItem()) << "no product";
    EXPECT_EQ(bloc->edititingInventoryItemErrorsStream().value()->front(), EditingInventoryItemError::emptyProduct);
    UIProduct product;
    product.price = 199;
    products::ProductSku sku;
    sku.set_id(8);
    bloc->inventoryItemProductChanged(product, sku, PosType::micromarket);
    EXPECT_FALSE(bloc->edititingInventoryItemErrorsStream().value());
    EXPECT_TRUE(bloc->saveEditingInventoryItem());
    EXPECT_FALSE(bloc->saveInventory().value());
    EXPECT_TRUE(bloc->saveEditingInventoryItem());
    EXPECT_EQ(bloc->editingInventoryStream().value()->inventory->size(), 4u);
    fake.succeeds = true;
    EXPECT_TRUE(bloc->saveInventory().value());
    EXPECT_EQ(fake.sent.back().inventory->size(), 4u);
    EXPECT_EQ(fake.reloads, 1);
}

TEST_F(InventoryBlocTest, RemoveTakesOnlyTheEditedLineOfPositionlessOnes)
{
    bloc->editInventoryItemAt(1);
    bloc->removeInventoryItem();
    const auto& list = *bloc->editingInventoryStream().value()->inventory;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].sku_id(), 1);
    EXPECT_EQ(list[1].sku_id(), 3);
}

TEST_F(InventoryBlocTest, TheSelectionIsKeyedByTheLineAndDeletesWhatIsMarked)
{
    bloc->selectItem(2, stockLine(3));
    bloc->selectItem(0, stockLine(1));
    bloc->selectItem(0, stockLine(1));
    EXPECT_EQ(bloc->selectedItems().value().size(), 1u) << "selecting twice unselects";
    bloc->selectItem(0, stockLine(1));
    bloc->deleteSelectedItems();
    const auto& list = *bloc->editingInventoryStream().value()->inventory;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].sku_id(), 2);
    EXPECT_TRUE(bloc->selectedItems().value().empty());
}

TEST_F(InventoryBlocTest, AnImportAppliesOnceAndNeverInDeliveryMode)
{
    bloc->chooseImportSource(50);
    bloc->inCopyLocationInfo(std::nullopt);
    bloc->inCopyLocationInfo(marketWith(50, {stockLine(7)}));
    auto list = *bloc->editingInventoryStream().value()->inventory;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(bloc->editingInventoryStream().value()->skuLocationId, 40);
    bloc->editInventory();
    bloc->inCopyLocationInfo(marketWith(50, {stockLine(7)}));
    EXPECT_EQ(bloc->editingInventoryStream().value()->inventory->size(), 3u) << "applied once";

    bloc->setDelive(true);
    bloc->chooseImportSource(50);
    bloc->inCopyLocationInfo(marketWith(50, {stockLine(7)}));
    EXPECT_EQ(bloc->editingInventoryStream().value()->inventory->size(), 3u);
}

TEST(InventoryBlocStartTest, NothingIsSentBeforeAnEditStarts)
{
    FakeInventorySaves fake;
    InventoryBloc bloc(fake.backend());
    EXPECT_FALSE(bloc.editInventory()) << "the location's list has not arrived";
    EXPECT_FALSE(bloc.saveInventory().value());
    EXPECT_TRUE(fake.sent.empty());
}

} // namespace OLP_TEST_FILE
