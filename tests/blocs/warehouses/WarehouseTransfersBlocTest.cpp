// The warehouses bloc's transfers and moves on a stand-in backend: the transfers of the
// chosen warehouse, the shown transfer's sequence numbers, a refused status change that
// keeps the old status, the archive's reload, the move's source side (today's rows of the
// chosen warehouse, loaded for another), the quantity check over SKU factors and what is
// already moved, and the save with id 0, the move's uuid and the stored id kept.
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/WarehousesBloc.h"
#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

using Fixture = test::WarehousesFixture;

namespace {

// The factor is the number of eaches in one unit. It turns a typed quantity into stock: 2 of a
// case with factor 12 take 24 from the source.
ProductSkuPtr makeSku(int id, const char* unit, int factor)
{
    auto s = std::make_shared<products::ProductSku>();
    s->set_id(id);
    s->set_unit_of_measure(unit);
    s->set_conversion_factor(factor);
    s->set_active(true);
    return s;
}

// Products 1 to 3, each with an each (id 100 + p, its storage SKU) and a case of 12 (200 + p).
void giveProductsWithSkus(Fixture& f)
{
    auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    for (int id : {1, 2, 3}) {
        auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("Product %1").arg(id));
        p->id = id;
        p->active = true;
        p->skus = {makeSku(100 + id, "EACH", 1), makeSku(200 + id, "CASE", 12)};
        // Shares the object of the first SKU, so a selected row starts with the each, which is id
        // 101 for product 1.
        p->defaultStorageSku = p->skus[0];
        byId->insert(id, p);
        // Both SKU ids lead to the same product object, so a transfer line of SKU 101 and one of
        // SKU 201 both count against product 1.
        bySku->insert(100 + id, p);
        bySku->insert(200 + id, p);
    }
    f.bloc->inProductsById(byId);
    f.bloc->inProductsBySkuId(bySku);
    f.bloc->stock().inVendors(WarehouseVendorList{});
}

// Pairs of product id and amount. The amounts are in eaches, whatever SKU a move later uses.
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

// The two ends are set as SKU location ids: in this fixture warehouse 11 is at location 1 and
// warehouse 12 at location 2. An entry of lines is a SKU id with an amount counted in that SKU, so
// {201, 1} is one case.
locations::InventoryTransfer transferMessage(int id, int from, int to, const char* status, std::initializer_list<std::pair<int, int>> lines = {})
{
    locations::InventoryTransfer t;
    t.set_id(id);
    t.set_uuid("transfer-" + std::to_string(id));
    t.set_src_sku_location_id(from);
    t.set_dst_sku_location_id(to);
    t.set_status(status);
    t.set_active(true);
    // The id is added to the seconds, so transfers with different ids have different creation
    // times, rising with the id.
    t.mutable_created_at()->set_seconds(1715000000 + id);
    int lineId = 0;
    for (const auto& [sku, amount] : lines) {
        auto* item = t.add_items();
        // Line ids start at 1 again in each transfer, so they are unique only within one.
        item->set_id(++lineId);
        item->set_uuid("line-" + std::to_string(lineId));
        item->set_sku_id(sku);
        item->set_amount(amount);
    }
    return t;
}

void giveTransfers(Fixture& f, const std::vector<locations::InventoryTransfer>& list)
{
    auto shared = std::make_shared<std::vector<Shared<locations::InventoryTransfer>>>();
    for (const auto& t : list) {
        // The list and the store get separate copies. A test that changes f.storedTransfers[5]
        // afterwards leaves the listed transfer as it was.
        shared->push_back(std::make_shared<locations::InventoryTransfer>(t));
        f.storedTransfers[t.id()] = t;
    }
    // Published after the store is filled, so a listener that fetches a transfer straight away
    // would find it there.
    f.transfers.add(shared);
}

std::vector<int> idsOf(const UIInventoryTransferList& list)
{
    std::vector<int> out;
    for (const auto& t : list)
        out.push_back(t->id);
    return out;
}

// Opens the main warehouse with 30 of product 1 and 10 of product 2 on today's stock day.
void openMain(Fixture& f)
{
    giveProductsWithSkus(f);
    // Has to be set before openWarehouse, which starts the load that the drain below waits for.
    f.stock = stockOf({{1, 30}, {2, 10}});
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
}

MoveItems latestSource(Fixture& f)
{
    MoveItems out;
    // Relies on the stream handing its latest value to a new listener at once. The subscription
    // ends with the function, so each call reads afresh, and a stream with nothing to give yields
    // an empty list.
    auto sub = f.bloc->moves().fromWarehouseMoveItems().listen([&out](const std::optional<MoveItems>& items) { out = items.value_or(MoveItems{}); });
    return out;
}

// A nullopt means that the product has no row, not that its amount is zero. A product that was
// moved completely loses its row, and tests below check for just that.
std::optional<int> shownAmountOf(Fixture& f, int productId)
{
    for (const auto& item : latestSource(f))
        if (moves::productIdOf(item) == productId)
            return item.quantity;
    return std::nullopt;
}

moves::TransactionItem sourceItemOf(Fixture& f, int productId)
{
    for (const auto& item : latestSource(f))
        if (moves::productIdOf(item) == productId)
            return item;
    // The ASSERT macros need a function that returns void, so this records the failure and hands
    // back an empty item. The calling test goes on and is still reported as failed.
    ADD_FAILURE() << "no source item of product " << productId;
    return {};
}

} // namespace

TEST(WarehouseTransfersBloc, AWarehouseListsTheTransfersThatLeaveOrEnterIt)
{
    Fixture f;
    // Seen from location 1, transfer 1 leaves, transfer 2 enters and transfer 3 passes it by.
    // Location 2 is an end of all three.
    giveTransfers(f, {transferMessage(1, 1, 2, "Draft"), transferMessage(2, 2, 1, "Completed"), transferMessage(3, 2, 3, "Draft")});
    std::vector<UIInventoryTransferList> seen;
    auto sub = f.bloc->transfers().currentUiWarehouseTransfers().listen([&seen](const UIInventoryTransferList& list) { seen.push_back(list); });
    EXPECT_TRUE(seen.empty()) << "nothing before a warehouse was chosen";

    f.bloc->openWarehouse(f.warehouse(11));
    // Guards the next line, which reads the entry before the last. Opening gives at least an empty
    // list and then the filtered one.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen[seen.size() - 2].empty()) << "the empty choice that comes first";
    EXPECT_EQ(idsOf(seen.back()), (std::vector<int>{1, 2}));
    f.bloc->openWarehouse(f.warehouse(12));
    EXPECT_EQ(idsOf(seen.back()), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(f.bloc->transfers().uiWarehouseTransfers().value().size(), 3u);
    const auto& toTruck = f.bloc->transfers().uiWarehouseTransfers().value()[2];
    EXPECT_EQ(toTruck->srcWarehouse->code, QStringLiteral("WH-NORTH"));
    EXPECT_EQ(toTruck->dstWarehouse, nullptr) << "a truck is no warehouse";
}

TEST(WarehouseTransfersBloc, TheShownTransferNumbersItsLinesByTheWarehousesPlacements)
{
    Fixture f;
    giveProductsWithSkus(f);
    locations::ProductWarehousePlacement numbered;
    numbered.set_product_id(1);
    numbered.mutable_sequence_number()->set_value(4);
    locations::ProductWarehousePlacement unnumbered;
    unnumbered.set_product_id(2);
    f.placements = {numbered, unnumbered};
    // A line names only a SKU, so its number is found by way of the product: 101 belongs to
    // product 1, whose placement has number 4, while 202 and 103 belong to products 2 and 3.
    giveTransfers(f, {transferMessage(5, 1, 2, "ReadyToTransfer", {{101, 3}, {202, 1}, {103, 2}})});
    std::vector<UIInventoryTransferPtr> seen;
    auto sub = f.bloc->transfers().currentWarehouseTransfer().listen([&seen](const UIInventoryTransferPtr& t) { seen.push_back(t); });

    f.bloc->openWarehouse(f.warehouse(11));
    // Lets the placements come in before the transfer is shown.
    olp::test::drainPast(30);
    f.bloc->transfers().showTransfer(5);
    ASSERT_FALSE(seen.empty());
    ASSERT_NE(seen.back(), nullptr);
    const auto& lines = *seen.back()->items;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].sequenceNumber, 4);
    EXPECT_EQ(lines[1].sequenceNumber, std::nullopt) << "placed without a number";
    EXPECT_EQ(lines[2].sequenceNumber, std::nullopt) << "not placed";

    // The change of warehouse is enough to drop the shown transfer; no event loop has to run
    // before the check.
    f.bloc->setWarehouse(f.warehouse(12));
    EXPECT_EQ(seen.back(), nullptr) << "another warehouse: no transfer until one is shown again";
}

TEST(WarehouseTransfersBloc, ARefusedStatusChangeKeepsTheOldStatusAndSaysWhy)
{
    Fixture f;
    openMain(f);
    giveTransfers(f, {transferMessage(5, 1, 2, "Draft", {{101, 3}})});
    UIInventoryTransferPtr shown;
    auto sub = f.bloc->transfers().currentWarehouseTransfer().listen([&shown](const UIInventoryTransferPtr& t) { shown = t; });
    f.bloc->transfers().showTransfer(5);
    ASSERT_NE(shown, nullptr);
    const QDateTime dateBefore = f.bloc->stock().stockDate().value();

    f.transferOk = false;
    bool result = true;
    f.bloc->transfers().changeTransferStatus(QStringLiteral("Completed")).then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    ASSERT_EQ(f.savedTransfers.size(), 1u);
    // The transfer that was sent has the new status while the shown one still says Draft. The
    // change is made on a separate object, so a refusal leaves nothing to undo.
    EXPECT_EQ(f.savedTransfers[0].status, QStringLiteral("Completed"));
    EXPECT_EQ(shown->status, QStringLiteral("Draft")) << "the shown transfer keeps its status";
    EXPECT_EQ(f.bloc->transfers().transferSaveError().value(), QStringLiteral("The transfer was not saved (status 400)."));
    // A refusal leaves the rest alone as well: the list is not reloaded and the stock date does
    // not move.
    EXPECT_EQ(f.transferReloads, 0);
    EXPECT_EQ(f.bloc->stock().stockDate().value(), dateBefore);

    f.transferOk = true;
    // Must be set before the second try, because the shown transfer is fetched again after the
    // save and takes the status stored by then.
    f.storedTransfers[5].set_status("Completed");
    f.bloc->transfers().changeTransferStatus(QStringLiteral("Completed")).then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(f.transferReloads, 1);
    EXPECT_TRUE(f.bloc->transfers().transferSaveError().value().isEmpty());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->status, QStringLiteral("Completed")) << "fetched again";
}

TEST(WarehouseTransfersBloc, ACompletedTransferReloadsTodaysStockOfTheShownWarehouse)
{
    Fixture f;
    openMain(f);
    giveTransfers(f, {transferMessage(5, 11, 12, "ReadyToTransfer", {{101, 3}})});
    f.bloc->transfers().showTransfer(5);
    // Opening the warehouse has made a load of its own, so the reload is counted as a difference.
    const std::size_t before = f.stockCalls.size();
    ASSERT_GE(before, 1u);
    f.storedTransfers[5].set_status("Completed");
    bool result = false;
    f.bloc->transfers().changeTransferStatus(QStringLiteral("Completed")).then([&result](bool ok) { result = ok; });
    ASSERT_TRUE(result);
    // The save answers at once, but the stock load it sets off needs the event loop to run.
    olp::test::drainPast(30);
    ASSERT_EQ(f.stockCalls.size(), before + 1) << "the stock tab shows the stock after the move, on the same date";
    EXPECT_EQ(f.stockCalls.back().warehouseId, 11);
}

TEST(WarehouseTransfersBloc, ArchivingReloadsTheListEvenWhenItFails)
{
    Fixture f;
    // No warehouse is opened and no transfer is shown here: archiving works from the id alone.
    f.archiveTransferOk = false;
    bool result = true;
    f.bloc->transfers().archiveTransfer(5).then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(f.archivedTransfers, (std::vector<int>{5}));
    EXPECT_EQ(f.transferReloads, 1);
}

TEST(WarehouseTransfersBloc, TheMoveSourceIsTodaysStockOfItsSourceWarehouse)
{
    Fixture f;
    openMain(f);
    ASSERT_EQ(f.stockCalls.size(), 1u);
    // The last three arguments are the transfer id, the uuid and the lines already moved. A new
    // move has none of them and gets a uuid of its own, as the last check on this move shows.
    f.bloc->moves().setMoveTransaction(f.warehouse(11), f.warehouse(12), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(f.stockCalls.size(), 1u) << "the chosen warehouse's rows of today serve";
    ASSERT_NE(f.bloc->moves().moveTransaction().value(), nullptr);
    EXPECT_EQ(shownAmountOf(f, 1), 30);
    EXPECT_FALSE(f.bloc->moves().moveTransaction().value()->uuid.isEmpty());

    // A draft into the chosen warehouse: its source is loaded for today.
    f.stock = stockOf({{3, 8}});
    // Warehouse 11 is still the chosen one, so its rows cannot serve as the source of this move.
    // Product 3 with 8 takes the place of product 1, which shows that the list comes from the new
    // load.
    f.bloc->moves().setMoveTransaction(f.warehouse(12), f.warehouse(11), 9, QStringLiteral("draft-uuid"), std::nullopt);
    olp::test::drainPast(10);
    ASSERT_EQ(f.stockCalls.size(), 2u);
    EXPECT_EQ(f.stockCalls[1].warehouseId, 12);
    EXPECT_EQ(f.stockCalls[1].day, QStringLiteral("2024-05-14"));
    EXPECT_EQ(shownAmountOf(f, 3), 8);
    EXPECT_EQ(shownAmountOf(f, 1), std::nullopt);
    EXPECT_EQ(f.bloc->moves().moveTransaction().value()->uuid, QStringLiteral("draft-uuid"));
}

TEST(WarehouseTransfersBloc, AMoveQuantityMustFitWhatIsLeftOverTheSkuFactor)
{
    Fixture f;
    openMain(f);
    f.bloc->moves().setMoveTransaction(f.warehouse(11), f.warehouse(12), std::nullopt, std::nullopt, std::nullopt);
    f.bloc->moves().selectMoveItem(sourceItemOf(f, 1));
    ASSERT_TRUE(f.bloc->moves().selectedMoveItem().value());
    EXPECT_EQ(f.bloc->moves().selectedMoveItem().value()->sku->id(), 101) << "the storage SKU first";
    const auto product = f.bloc->moves().selectedMoveItem().value()->product;
    // From here on the typed number means cases: 2 are 24 of the 30 eaches and fit, while 3 would
    // be 36.
    f.bloc->moves().selectMoveSku(*product->skus[1]);

    struct Case {
        const char* text;
        bool invalid;
    };
    // The valid entry has to come last, because its 2 stays typed in and is what applyMoveItem()
    // below moves. Text that is no number, zero and an empty text are refused just like an amount
    // that is too large.
    for (const Case& c : {Case{"3", true}, Case{"abc", true}, Case{"0", true}, Case{"", true}, Case{"2", false}}) {
        f.bloc->moves().editQuantityOfMovedItem(QString::fromLatin1(c.text));
        EXPECT_EQ(f.bloc->moves().moveQuantityInvalid().value(), c.invalid) << c.text << " cases of 12 out of 30";
    }
    // False while the product has no moved line. With the two cases moved, the same check further
    // down gives true.
    EXPECT_FALSE(f.bloc->moves().checkMoveItems()) << "not moved yet";
    ASSERT_TRUE(f.bloc->moves().applyMoveItem());
    // 30 less 2 times 12. The source goes on counting in eaches although the move was made in
    // cases.
    EXPECT_EQ(shownAmountOf(f, 1), 6);

    // Again: what is left counts every moved line of the product.
    f.bloc->moves().selectMoveItem(sourceItemOf(f, 1));
    f.bloc->moves().selectMoveSku(*product->skus[1]);
    f.bloc->moves().editQuantityOfMovedItem(QStringLiteral("1"));
    EXPECT_TRUE(f.bloc->moves().moveQuantityInvalid().value()) << "12 of the 6 left";
    // Applying refuses an invalid quantity by itself and adds no line, so only two lines are
    // counted at the end.
    EXPECT_FALSE(f.bloc->moves().applyMoveItem());
    // A change of SKU checks the typed text again without a new edit: 1 as a case is 12 and too
    // much for the 6 left, 1 as an each fits.
    f.bloc->moves().selectMoveSku(*product->skus[0]);
    EXPECT_FALSE(f.bloc->moves().moveQuantityInvalid().value()) << "the typed 1 fits an each";
    // The limit is inclusive: exactly what is left may be moved.
    f.bloc->moves().editQuantityOfMovedItem(QStringLiteral("6"));
    EXPECT_FALSE(f.bloc->moves().moveQuantityInvalid().value());
    EXPECT_TRUE(f.bloc->moves().checkMoveItems()) << "the dialog asks before it adds";
    ASSERT_TRUE(f.bloc->moves().applyMoveItem());
    EXPECT_EQ(shownAmountOf(f, 1), std::nullopt) << "all of it moved";
    // The cases and the eaches of the same product stay two lines, since they differ in SKU.
    ASSERT_EQ(f.bloc->moves().moveTransaction().value()->movedItems.size(), 2u);

    // Taking the case line back gives its 24 eaches back.
    std::size_t caseLine = f.bloc->moves().moveTransaction().value()->movedItems[0].sku->id() == 201 ? 0 : 1;
    // The line is looked up by its SKU, so the test does not depend on the order of the moved
    // lines. The 6 eaches stay moved, which leaves 30 less 6.
    f.bloc->moves().removeMoveItem(caseLine);
    EXPECT_EQ(shownAmountOf(f, 1), 24);
}

TEST(WarehouseTransfersBloc, SavingSendsIdZeroWithTheMovesUuidAndKeepsTheStoredId)
{
    Fixture f;
    openMain(f);
    f.bloc->moves().setMoveTransaction(f.warehouse(11), f.warehouse(12), 9, QStringLiteral("draft-uuid"), std::nullopt);
    f.bloc->moves().selectMoveItem(sourceItemOf(f, 2));
    // No SKU is chosen by hand, so the storage SKU 102 is used and the 4 are eaches, well within
    // the 10 in stock.
    f.bloc->moves().editQuantityOfMovedItem(QStringLiteral("4"));
    ASSERT_TRUE(f.bloc->moves().applyMoveItem());

    f.transferOk = false;
    bool result = true;
    f.bloc->moves().moveItems(QStringLiteral("Draft")).then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(f.transferReloads, 0);
    EXPECT_EQ(f.bloc->moves().moveTransaction().value()->movedItems.size(), 1u) << "the move stays for another try";

    f.transferOk = true;
    f.bloc->moves().moveItems(QStringLiteral("ReadyToTransfer")).then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.savedTransfers.size(), 2u);
    // The refused save is at index 0, so the accepted one is read from index 1. Both come from the
    // same move, with no item selected again in between.
    const auto& sent = f.savedTransfers[1];
    // The move was set with transfer id 9, yet 0 goes out; the uuid is what still ties the message
    // to the draft.
    EXPECT_EQ(sent.id, 0);
    EXPECT_EQ(sent.uuid, QStringLiteral("draft-uuid"));
    EXPECT_EQ(sent.status, QStringLiteral("ReadyToTransfer"));
    // The move was set with warehouses 11 and 12, while the transfer names their SKU locations, 1
    // and 2.
    EXPECT_EQ(sent.srcSkuLocationId, 1);
    EXPECT_EQ(sent.dstSkuLocationId, 2);
    ASSERT_EQ(sent.items->size(), 1u);
    EXPECT_EQ((*sent.items)[0].skuId, 102);
    EXPECT_EQ((*sent.items)[0].amount, 4);
    EXPECT_FALSE((*sent.items)[0].cost);
    // After a successful save the move no longer has id 9 but the id under which the transfer was
    // stored.
    EXPECT_EQ(f.bloc->moves().moveTransaction().value()->transferId, 77);
    EXPECT_EQ(f.transferReloads, 1);
}

TEST(WarehouseTransfersBloc, LoadingTheMovesTransferGivesTheMoveItsStoredLines)
{
    Fixture f;
    openMain(f);
    giveTransfers(f, {transferMessage(5, 1, 2, "Draft", {{201, 1}})});
    // The id and the uuid match transfer 5, but no lines are given, so the move starts empty until
    // that transfer is loaded.
    f.bloc->moves().setMoveTransaction(f.warehouse(11), f.warehouse(12), 5, QStringLiteral("transfer-5"), std::nullopt);
    EXPECT_TRUE(f.bloc->moves().moveTransaction().value()->movedItems.empty());
    // The transfer is shown through the transfers side, and its lines still reach the move. They
    // arrive at once, so the check needs no drain.
    f.bloc->transfers().showTransfer(5);
    const auto& moved = f.bloc->moves().moveTransaction().value()->movedItems;
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].sku->id(), 201);
    EXPECT_EQ(shownAmountOf(f, 1), 18) << "30 less a case of 12";
}

TEST(WarehouseTransfersBloc, ALineTakenBackFromAReopenedDraftReturnsItsProductsStock)
{
    Fixture f;
    openMain(f);
    f.bloc->moves().setMoveTransaction(f.warehouse(11), f.warehouse(12), std::nullopt, std::nullopt, std::nullopt);
    // Taken from a first move without lines, while product 1 still has its row in the source.
    const auto product = sourceItemOf(f, 1).product;
    ASSERT_TRUE(product);
    // The draft moves all 30 eaches of product 1.
    UIInventoryTransferItem line;
    line.product = product;
    // A copy with the same content but another object than the one in product->skus, so comparing
    // pointers would not match the line to its SKU.
    line.sku = std::make_shared<products::ProductSku>(*product->skus[0]);
    line.skuId = line.sku->id();
    line.amount = 30;
    // Lines handed over here count from the start, without a transfer being loaded: 30 less 30
    // leaves no row.
    f.bloc->moves().setMoveTransaction(f.warehouse(11), f.warehouse(12), 9, QStringLiteral("draft-uuid"), std::vector<UIInventoryTransferItem>{line});
    ASSERT_EQ(f.bloc->moves().moveTransaction().value()->movedItems.size(), 1u);
    EXPECT_EQ(shownAmountOf(f, 1), std::nullopt) << "all of it is in the draft";
    // Product 1 has no row in the source at this point. It still comes back with its full 30, so
    // the amount cannot depend on the rows left on show.
    f.bloc->moves().removeMoveItem(0);
    EXPECT_EQ(shownAmountOf(f, 1), 30) << "taken back, the product's stock returns to the source";
}

} // namespace OLP_TEST_FILE
