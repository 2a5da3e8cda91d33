// The warehouses bloc's move helper on a stand-in backend: the source side from the bloc's
// rows of today or from today's stock loaded for the source, a start overtaken by a later
// one, a save that tells its answer and only on success shows today's stock and reloads the
// transfers, and a stored transfer's lines taken only by the move of that transfer.
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/WarehouseMoveState.h"
#include "models/UIProduct.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Product id with one active each (SKU 100 + id), its storage SKU.
std::shared_ptr<UIProduct> productWithEach(int id)
{
    // The product holds a single SKU, shared by skus and defaultStorageSku. A change made through
    // one shows in the other, so tests that need their own SKU copy it first.
    auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("Product %1").arg(id));
    p->id = id;
    p->active = true;
    auto each = std::make_shared<products::ProductSku>();
    // SKU ids lie 100 above product ids: product 1 has SKU 101. The two ranges stay apart in these
    // tests, so a lookup with the wrong kind of id finds nothing instead of another product.
    each->set_id(100 + id);
    each->set_unit_of_measure("EACH");
    each->set_conversion_factor(1);
    each->set_active(true);
    p->skus = {each};
    p->defaultStorageSku = each;
    return p;
}

// The backend closures capture this, so the fixture must stay where it was built. The state is
// declared last and therefore destroyed first, while the fields its closures use are still alive.
struct FakeMoves {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedProductMap> productsById;
    rx::BehaviorSubject<SharedProductMap> productsBySkuId;
    // The rows the bloc holds of today, by warehouse id.
    std::map<int, UIWarehouseStockItems> todaysRows;
    std::vector<test::StockCall> stockCalls;
    // When false, a stock load is answered before the backend call returns. When true, its promise
    // stays open in stockCalls until the test resolves it, which lets another start come in
    // between.
    bool holdStock = false;
    StockLines stock;
    std::vector<UIInventoryTransfer> saved;
    bool saveOk = true;
    int reloads = 0;
    std::vector<QString> answers;
    int todaysStockShown = 0;
    std::unique_ptr<WarehouseMoveState> state;

    FakeMoves()
    {
        WarehouseMoveBackend b;
        b.loadWarehouseStock = [this](int id, const QString& day) {
            test::StockCall call{id, day, {}};
            auto future = call.answer.future();
            // The answer is the value stock has at this moment, so a test must fill stock before
            // it starts the move.
            if (!holdStock)
                call.answer.resolve(stock);
            stockCalls.push_back(call);
            return future;
        };
        b.loadPlacements = [](int) { return rx::Future<std::optional<WarehousePlacements>>::ready(WarehousePlacements{}); };
        b.upsertTransfer = [this](const UIInventoryTransfer& t) {
            saved.push_back(t);
            using R = UpsertResponse<locations::InventoryTransfer>;
            // A refused save is still recorded in saved, and the test expects this exact text to
            // come back through saveAnswered.
            if (!saveOk)
                return rx::Future<R>::ready(R::failed(QStringLiteral("The transfer was not saved (status 400).")));
            // The stored transfer is the sent one with id 77, so a transferId of 77 in the move
            // can only come from the save's answer.
            auto stored = t.toGrpc();
            stored.set_id(77);
            return rx::Future<R>::ready(R::ok(stored));
        };
        b.loadTransfers = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.now = []() { return test::fixtureNow(); };
        b.productsById = productsById;
        b.productsBySkuId = productsBySkuId;
        // A warehouse with no entry gives nullopt, which is not the same as an entry with no rows.
        // Test cases rely on nullopt to send the move to loadWarehouseStock.
        b.todaysRowsOf = [this](int warehouseId) -> std::optional<UIWarehouseStockItems> {
            const auto it = todaysRows.find(warehouseId);
            return it == todaysRows.end() ? std::nullopt : std::optional<UIWarehouseStockItems>(it->second);
        };
        b.saveAnswered = [this](const QString& error) { answers.push_back(error); };
        b.showTodaysStock = [this]() { ++todaysStockShown; };
        // The backend is moved into the state, so each callback and subject has to be set on it
        // before this line.
        state = std::make_unique<WarehouseMoveState>(std::move(b));

        auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int id : {1, 2, 3}) {
            const auto p = productWithEach(id);
            byId->insert(id, p);
            bySku->insert(100 + id, p);
        }
        // The maps are added only after the state exists, so products reach it through the
        // subjects it was handed. Both maps hold the same product objects, one keyed by product id
        // and one by SKU id.
        productsById.add(byId);
        productsBySkuId.add(bySku);
    }

    // The product is looked up in the map added by the constructor, so productId has to be 1, 2 or
    // 3.
    UIWarehouseStockItemPtr rowOf(int productId, int amount) const
    {
        auto row = std::make_shared<UIWarehouseStockItem>();
        row->productId = productId;
        row->product = productsById.value()->at(productId);
        row->currentAmount = amount;
        return row;
    }

    // Reads the source list as product id to quantity by listening just for the moment. It relies
    // on the stream handing over its current list during listen; otherwise the map comes back
    // empty. Clearing first means only the latest list counts, and an item without a quantity
    // reads as 0.
    std::map<int, int> sourceAmounts() const
    {
        std::map<int, int> out;
        auto sub = state->fromWarehouseMoveItems().listen([&out](const std::optional<MoveItems>& items) {
            out.clear();
            for (const auto& item : items.value_or(MoveItems{}))
                out[moves::productIdOf(item)] = item.quantity.value_or(0);
        });
        return out;
    }
};

StockLines stockOf(std::initializer_list<std::pair<int, int>> amounts)
{
    StockLines lines;
    for (const auto& [product, amount] : amounts) {
        locations::WarehouseStockItem line;
        line.set_product_id(product);
        line.set_current_amount(amount);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(WarehouseMoveState, TheSourceIsTheBlocsRowsOfTodayOrTodaysStockLoadedForIt)
{
    FakeMoves f;
    // The second number is the one the move works with: rows are stored under 11 for this
    // warehouse, and the load for the other one is asked with 12, not 2.
    const auto main = test::warehouseOf(1, 11, "WH-MAIN");
    const auto north = test::warehouseOf(2, 12, "WH-NORTH");
    f.todaysRows[11] = {f.rowOf(1, 30), f.rowOf(2, 10)};
    // The arguments are source, destination, id of the stored transfer, its uuid and its stored
    // lines. A new move passes nullopt for the last three.
    f.state->setMoveTransaction(main, north, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(f.stockCalls.empty()) << "the bloc's rows serve";
    ASSERT_NE(f.state->moveTransaction().value(), nullptr);
    EXPECT_EQ(f.sourceAmounts(), (std::map<int, int>{{1, 30}, {2, 10}}));

    f.stock = stockOf({{3, 8}});
    // Warehouse 12 has no entry in todaysRows, so this start has to load. The result must be {3:
    // 8} alone, with nothing left of products 1 and 2 from the move before.
    f.state->setMoveTransaction(north, main, std::nullopt, QStringLiteral("kept-uuid"), std::nullopt);
    ASSERT_EQ(f.stockCalls.size(), 1u);
    EXPECT_EQ(f.stockCalls[0].warehouseId, 12);
    EXPECT_EQ(f.stockCalls[0].day, QStringLiteral("2024-05-14"));
    EXPECT_EQ(f.sourceAmounts(), (std::map<int, int>{{3, 8}}));
    EXPECT_EQ(f.state->moveTransaction().value()->uuid, QStringLiteral("kept-uuid"));
}

TEST(WarehouseMoveState, AStartOvertakenByALaterOneIsDropped)
{
    FakeMoves f;
    const auto main = test::warehouseOf(1, 11, "WH-MAIN");
    const auto north = test::warehouseOf(2, 12, "WH-NORTH");
    f.todaysRows[11] = {f.rowOf(1, 30)};
    f.holdStock = true;
    // No rows are held for warehouse 12, so this start waits for a load that stays open.
    f.state->setMoveTransaction(north, main, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(f.state->moveTransaction().value(), nullptr) << "nothing to edit while the source loads";
    // The rows of warehouse 11 serve at once, so this later start finishes although holdStock is
    // still set.
    f.state->setMoveTransaction(main, north, std::nullopt, std::nullopt, std::nullopt);
    const auto editor = f.state->moveTransaction().value();
    ASSERT_NE(editor, nullptr);
    f.stockCalls[0].answer.resolve(stockOf({{3, 8}}));
    // The pointers are compared, so even an editor rebuilt with equal contents would fail here.
    EXPECT_EQ(f.state->moveTransaction().value(), editor);
    EXPECT_EQ(f.sourceAmounts(), (std::map<int, int>{{1, 30}}));
}

TEST(WarehouseMoveState, ASaveTellsItsAnswerAndOnlyASuccessShowsTodaysStockAndReloads)
{
    FakeMoves f;
    EXPECT_FALSE(f.state->moveItems(QStringLiteral("Draft")).value()) << "no move";
    EXPECT_TRUE(f.saved.empty());
    f.todaysRows[11] = {f.rowOf(1, 30)};
    f.state->setMoveTransaction(test::warehouseOf(1, 11, "WH-MAIN"), test::warehouseOf(2, 12, "WH-NORTH"), std::nullopt, std::nullopt,
                                std::nullopt);
    // The item to move has to come from the source stream itself. An empty list is skipped, so
    // source keeps the last item seen instead of being reset.
    moves::TransactionItem source;
    auto sub = f.state->fromWarehouseMoveItems().listen([&source](const std::optional<MoveItems>& items) {
        if (items && !items->empty())
            source = items->front();
    });
    f.state->selectMoveItem(source);
    f.state->editQuantityOfMovedItem(QStringLiteral("5"));
    ASSERT_TRUE(f.state->applyMoveItem());

    f.saveOk = false;
    // The failed save must leave the move as it was, with its line of 5 and no transferId, because
    // the next save sends it again without a new edit.
    EXPECT_FALSE(f.state->moveItems(QStringLiteral("Draft")).value());
    EXPECT_EQ(f.answers, (std::vector<QString>{QStringLiteral("The transfer was not saved (status 400).")}));
    EXPECT_EQ(f.todaysStockShown, 0);
    EXPECT_EQ(f.reloads, 0);
    EXPECT_EQ(f.state->moveTransaction().value()->transferId, std::nullopt);

    f.saveOk = true;
    EXPECT_TRUE(f.state->moveItems(QStringLiteral("Completed")).value());
    EXPECT_EQ(f.answers.back(), QString());
    EXPECT_EQ(f.todaysStockShown, 1);
    EXPECT_EQ(f.reloads, 1);
    EXPECT_EQ(f.state->moveTransaction().value()->transferId, 77);
    // Both tries reached the backend, while the reload and the stock display were counted once,
    // for the second alone.
    ASSERT_EQ(f.saved.size(), 2u);
    EXPECT_EQ(f.saved[1].status, QStringLiteral("Completed"));
    ASSERT_EQ(f.saved[1].items->size(), 1u);
    EXPECT_EQ((*f.saved[1].items)[0].amount, 5);
}

TEST(WarehouseMoveState, OnlyTheMoveOfAStoredTransferTakesItsLines)
{
    FakeMoves f;
    UIInventoryTransfer stored;
    stored.id = 5;
    UIInventoryTransferItem line;
    line.product = f.productsById.value()->at(1);
    // The line gets its own copy of the SKU, as a transfer from the backend would, so it cannot be
    // matched to the product's SKU by pointer.
    line.sku = std::make_shared<products::ProductSku>(*line.product->skus[0]);
    line.skuId = line.sku->id();
    line.amount = 12;
    stored.items = std::vector<UIInventoryTransferItem>{line};
    f.state->takeStoredLines(stored);
    EXPECT_FALSE(f.state->moveTransaction().hasValue()) << "no move";

    f.todaysRows[11] = {f.rowOf(1, 30)};
    // This move belongs to transfer 6 while the lines belong to transfer 5, so they must be
    // ignored.
    f.state->setMoveTransaction(test::warehouseOf(1, 11, "WH-MAIN"), test::warehouseOf(2, 12, "WH-NORTH"), 6, QStringLiteral("transfer-6"),
                                std::nullopt);
    f.state->takeStoredLines(stored);
    EXPECT_TRUE(f.state->moveTransaction().value()->movedItems.empty()) << "the move of another transfer";

    f.state->setMoveTransaction(test::warehouseOf(1, 11, "WH-MAIN"), test::warehouseOf(2, 12, "WH-NORTH"), 5, QStringLiteral("transfer-5"),
                                std::nullopt);
    f.state->takeStoredLines(stored);
    ASSERT_EQ(f.state->moveTransaction().value()->movedItems.size(), 1u);
    EXPECT_EQ(f.state->moveTransaction().value()->movedItems[0].quantity, 12);
    // The stored lines also lower the source: 30 in stock less 12 moved leaves 18.
    EXPECT_EQ(f.sourceAmounts(), (std::map<int, int>{{1, 18}}));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

// A reopened draft: the stored lines arrive after the editor was filled and replace its moved
// side. A product moved in full has left the source list, yet taking its line back returns it.
TEST(WarehouseMoveState, ALineOfAReopenedDraftTakenBackReturnsItsProduct)
{
    FakeMoves f;
    f.todaysRows[11] = {f.rowOf(1, 8), f.rowOf(2, 10)};
    UIInventoryTransfer stored;
    stored.id = 5;
    UIInventoryTransferItem line;
    line.product = f.productsById.value()->at(1);
    line.sku = std::make_shared<products::ProductSku>(*line.product->skus[0]);
    line.skuId = line.sku->id();
    line.amount = 8;
    stored.items = std::vector<UIInventoryTransferItem>{line};

    // Both passes run on the same state, so the second also shows that a new start clears what the
    // first one left behind.
    for (const bool linesAtStart : {true, false}) {
        SCOPED_TRACE(linesAtStart ? "the list held the lines" : "the lines came with the loaded transfer");
        f.state->setMoveTransaction(test::warehouseOf(1, 11, "WH-MAIN"), test::warehouseOf(2, 12, "WH-NORTH"), 5, QStringLiteral("transfer-5"),
                                    linesAtStart ? stored.items : std::nullopt);
        // In the first pass the lines arrive twice, at the start and here. They must replace the
        // moved side: added up, they would move 16 of the 8 in stock.
        f.state->takeStoredLines(stored);
        // 8 less 8 leaves nothing, and product 1 is then missing from the list instead of standing
        // there with 0.
        EXPECT_EQ(f.sourceAmounts(), (std::map<int, int>{{2, 10}}));
        // Taking the line back must restore the product from today's rows, since the source list
        // no longer has an item to add the 8 to.
        f.state->removeMoveItem(0);
        EXPECT_TRUE(f.state->moveTransaction().value()->movedItems.empty());
        EXPECT_EQ(f.sourceAmounts(), (std::map<int, int>{{1, 8}, {2, 10}}));
    }
}

} // namespace OLP_TEST_FILE
