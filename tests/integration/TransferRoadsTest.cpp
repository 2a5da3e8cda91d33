// Moves between warehouses against the stand-in: a move saved as a draft, saved again with
// id 0 and its uuid (the stored transfer and its lines are replaced, not doubled), readied,
// completed (the stock moves, a line without cost takes the source stock's cost) and
// archived; cases moved count as their pieces on both sides and cost what the source's pieces
// cost; a refused save reports failure.
#include <QTest>

#include "blocs/warehouses/MoveRules.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The full gRPC method path, package.Service/Method; a scripted refusal is set by this name, so it
// has to match the call the client makes letter for letter.
const std::string kUpsertTransfer = "/locations.LocationsService/UpsertInventoryTransfer";

} // namespace

class TransferRoadsTest : public FieldCallsFixture {
protected:
    // Loads the client's data and finds the two warehouses by code. The tests use both pointers
    // without checking them, so the set-up fails when either is absent.
    void SetUp() override
    {
        // A fatal assertion ends only the function it stands in; this wrapper makes a failed base
        // set-up stop this one as well, before anything is asked of the backend.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        for (const auto& [id, location] : *Ridozudo::instance().locationsBySkuLocationId.value())
            if (location->has_warehouse()) {
                auto w = std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(*location));
                if (w->code == QStringLiteral("WH-MAIN"))
                    main = w;
                if (w->code == QStringLiteral("WH-NORTH"))
                    north = w;
            }
        ASSERT_TRUE(main && north);
    }

    // A stock line of the location: of the SKU, or else the first with more than two.
    std::optional<locations::InventoryV2> stockLine(int skuLocationId, int skuId = 0)
    {
        // The call takes a list of locations; a list of one keeps lines of other places out of the
        // search below.
        const auto answer = await(Ridozudo::instance().getLocationsInventory({skuLocationId}));
        if (!answer)
            return std::nullopt;
        // A skuId of 0 means that no SKU was asked for. The limit of more than two lets a test
        // move 2 pieces and leave some behind: a line of 3 ends at 1.
        for (const auto& location : *answer)
            for (const auto& line : location.inventory())
                if (skuId ? line.sku_id() == skuId : line.amount() > 2)
                    return line;
        return std::nullopt;
    }

    // Loads the list again on each call, so the answer is what the backend stores and not what the
    // client held before the save. Every match is returned, so a transfer stored twice shows as a
    // size of 2; an empty list gives an empty vector.
    std::vector<locations::InventoryTransfer> transfersOf(const QString& uuid)
    {
        await(Ridozudo::instance().loadWarehouseTransfers());
        std::vector<locations::InventoryTransfer> out;
        if (const auto list = Ridozudo::instance().warehouseTransfers.value())
            for (const auto& t : *list)
                if (QString::fromStdString(t->uuid()) == uuid)
                    out.push_back(*t);
        return out;
    }

    // The warehouse's stock of a product: pieces and cost per piece (nullopt when it has none).
    std::optional<locations::WarehouseStockItem> stockOf(const UIWarehouse& warehouse, int productId)
    {
        // Each read asks for the same day, so amounts taken before and after a move can be
        // compared.
        const auto answer = await(Ridozudo::instance().loadWarehouseStock(warehouse.id, QStringLiteral("2024-01-15")));
        if (answer)
            for (const auto& item : *answer)
                if (item.product_id() == productId)
                    return item;
        return std::nullopt;
    }

    std::shared_ptr<UIWarehouse> main;
    std::shared_ptr<UIWarehouse> north;
};

TEST_F(TransferRoadsTest, CasesMoveAsTheirPiecesAtTheCostOfTheSourcePieces)
{
    // A product the main warehouse holds with a cost, under its piece SKU, that also comes in cases.
    std::shared_ptr<UIProduct> product;
    products::ProductSku caseSku;
    std::optional<locations::WarehouseStockItem> source;
    // Keyed by product id, so that each catalogue product below finds its stock in one lookup.
    std::map<int, locations::WarehouseStockItem> mainStock;
    if (const auto answer = await(Ridozudo::instance().loadWarehouseStock(main->id, QStringLiteral("2024-01-15"))))
        for (const auto& item : *answer)
            mainStock[item.product_id()] = item;
    for (const auto& [id, message] : *Ridozudo::instance().products.value()) {
        const auto found = mainStock.find(id);
        if (found == mainStock.end() || found->second.cost() <= 0 || found->second.current_amount() < 1)
            continue;
        // Copied out of the map, since the choice has to outlive this pass of the loop.
        const std::optional<locations::WarehouseStockItem> stock = found->second;
        for (const auto& sku : message->skus())
            if (sku.conversion_factor() > 1) {
                // The family stays empty: the move needs the product itself, not its grouping.
                products::ProductFamily family;
                product = std::make_shared<UIProduct>(UIProduct::fromGrpc(*message, family));
                caseSku = sku;
                source = stock;
                // This leaves the SKU loop only; the check after it ends the walk over the
                // products, so the first product that fits is taken with its first case SKU.
                break;
            }
        if (product)
            break;
    }
    ASSERT_TRUE(product) << "the demo's main warehouse stocks a product sold in cases";
    const int factor = caseSku.conversion_factor();
    const auto destination = stockOf(*north, product->id);
    // A warehouse that never held the product has no stock item, which counts as 0 pieces.
    const int northBefore = destination ? destination->current_amount() : 0;

    moves::MoveEditor editor;
    // A new uuid, so that the search by uuid further down can find this transfer alone.
    editor.uuid = newUuid();
    editor.source = main;
    editor.destination = north;
    moves::TransactionItem item;
    item.product = product;
    item.sku = caseSku;
    // Counted in cases of the chosen SKU: with 12 pieces to a case, 2 stands for 24 pieces. The
    // item gets no cost, which leaves the cost to be filled in from the source's stock.
    item.quantity = 2;
    item.available = source->current_amount();
    editor.movedItems.push_back(item);
    // Goes straight to completed, with no draft stored first, so this one save both creates the
    // transfer and moves the stock.
    ASSERT_TRUE(await(Ridozudo::instance().upsertWarehouseTransfer(moves::transferOf(editor, QStringLiteral("Completed"),
                                                                                     QDateTime::currentDateTimeUtc())))
                    .success);

    // With 100 pieces at the source and 12 to a case, 76 are left; counting the cases as pieces
    // would leave 98.
    EXPECT_EQ(stockOf(*main, product->id)->current_amount(), source->current_amount() - 2 * factor);
    const auto after = stockOf(*north, product->id);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->current_amount(), northBefore + 2 * factor);
    // A destination that already has a cost keeps it: 0.50 stays 0.50 when pieces at 0.40 arrive.
    // Only without a positive cost of its own does it take the source's.
    EXPECT_DOUBLE_EQ(after->cost(), destination && destination->cost() > 0 ? destination->cost() : source->cost());
    const auto stored = transfersOf(editor.uuid);
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_TRUE(stored[0].items(0).has_cost());
    // The stored line is priced per case and the total per move: at 0.40 a piece and 12 to a case,
    // the line costs 4.80 and two cases 9.60.
    EXPECT_DOUBLE_EQ(stored[0].items(0).cost().value(), source->cost() * factor) << "a case costs its pieces";
    EXPECT_DOUBLE_EQ(stored[0].total_cost(), source->cost() * factor * 2);
}

TEST_F(TransferRoadsTest, AMoveIsSavedReplacedReadiedCompletedAndArchived)
{
    const auto line = stockLine(main->skuLocationId);
    ASSERT_TRUE(line);
    // Without a line for the SKU the default message stands in, whose amount is 0.
    const int northBefore = stockLine(north->skuLocationId, line->sku_id()).value_or(locations::InventoryV2()).amount();

    moves::MoveEditor editor;
    editor.uuid = newUuid();
    editor.source = main;
    editor.destination = north;
    moves::TransactionItem item;
    // A bare product with only an id is enough here, as the line's SKU is what the stock is looked
    // up by.
    item.product = std::make_shared<UIProduct>();
    item.product->id = 1;
    products::ProductSku sku;
    sku.set_id(line->sku_id());
    // One piece per unit, so the quantities below are pieces and compare directly with the stock
    // amounts.
    sku.set_conversion_factor(1);
    item.sku = sku;
    // The draft holds 1 and the next save 2, so the outcomes differ: 2 when the line is replaced,
    // 1 when the old one stays.
    item.quantity = 1;
    item.available = line->amount();
    editor.movedItems.push_back(item);

    const auto draft = await(Ridozudo::instance().upsertWarehouseTransfer(moves::transferOf(editor, QStringLiteral("Draft"), QDateTime::currentDateTimeUtc())));
    ASSERT_TRUE(draft.success);
    // Saved again with id 0 and the same uuid: one transfer, its lines replaced.
    editor.movedItems[0].quantity = 2;
    // The editor never learns the stored id, so the uuid is all that ties this save to the draft.
    ASSERT_TRUE(await(Ridozudo::instance().upsertWarehouseTransfer(moves::transferOf(editor, QStringLiteral("ReadyToTransfer"),
                                                                                     QDateTime::currentDateTimeUtc())))
                    .success);
    auto stored = transfersOf(editor.uuid);
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_EQ(stored[0].items_size(), 1);
    EXPECT_EQ(stored[0].items(0).amount(), 2);
    EXPECT_EQ(stored[0].status(), "ReadyToTransfer");
    // Presence is asked first, because an unset cost would also read as 0.
    ASSERT_TRUE(stored[0].items(0).has_cost()) << "a line without cost takes the source stock's cost";
    EXPECT_GT(stored[0].items(0).cost().value(), 0.0);

    ASSERT_TRUE(await(Ridozudo::instance().upsertWarehouseTransfer(moves::transferOf(editor, QStringLiteral("Completed"),
                                                                                     QDateTime::currentDateTimeUtc())))
                    .success);
    // The stock has moved once over three saves: from 10 pieces 8 are left. Had the readied
    // transfer moved stock as well, it would be 6.
    EXPECT_EQ(stockLine(main->skuLocationId, line->sku_id())->amount(), line->amount() - 2);
    EXPECT_EQ(stockLine(north->skuLocationId, line->sku_id())->amount(), northBefore + 2);

    stored = transfersOf(editor.uuid);
    ASSERT_EQ(stored.size(), 1u);
    // Archiving goes by the stored id, which only the reloaded record has.
    ASSERT_TRUE(await(Ridozudo::instance().archiveWarehouseTransfer(stored[0].id())).success);
    stored = transfersOf(editor.uuid);
    // Holds whether the reloaded list leaves archived transfers out or brings them back as
    // inactive.
    for (const auto& t : stored)
        EXPECT_FALSE(t.active()) << "the transfer is archived";
}

TEST_F(TransferRoadsTest, ARefusedSaveReportsFailure)
{
    moves::MoveEditor editor;
    editor.uuid = QStringLiteral("5f0c1e2a-7b3d-4c8e-9a1f-2d3e4f5a6b7c");
    editor.source = main;
    editor.destination = north;
    // Set before the save and for the upsert alone; the list call used by the check at the end
    // still answers.
    server().failMethod(kUpsertTransfer, grpc::StatusCode::FAILED_PRECONDITION, "Refused by the test", 1);
    EXPECT_FALSE(await(Ridozudo::instance().upsertWarehouseTransfer(moves::transferOf(editor, QStringLiteral("Draft"), QDateTime::currentDateTimeUtc())))
                     .success);
    // Read back from the backend, so the refused draft was neither stored nor left half written.
    EXPECT_TRUE(transfersOf(editor.uuid).empty());
}

} // namespace OLP_TEST_FILE
