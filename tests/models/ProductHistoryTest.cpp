/*
 * Checks how a product history entry is built from a transaction message: its readable names, its
 * common fields, and the document and places attached to it. The helper event() makes a message of
 * a chosen type, and a test then adds the document that belongs to it. UIProductHistory::fromGrpc
 * gets the message with lists of points of sale and warehouses and looks up the places in them.
 * The event type decides which document is kept and by which id the lookup goes, so the lists
 * deliberately contain duplicates.
 */
#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "models/UIProductHistory.h"
#include "models/UIWarehouse.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The two ids are separate keys: a pick order is matched by id, a visit by skuLocationId.
std::shared_ptr<UIPos> pos(int id, int skuLocationId, const char* title)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->skuLocationId = skuLocationId;
    p->title = title;
    return p;
}

std::shared_ptr<UIWarehouse> warehouse(int id, int skuLocationId)
{
    auto w = std::make_shared<UIWarehouse>();
    w->id = id;
    w->skuLocationId = skuLocationId;
    return w;
}

products::ProductTxOut event(enums::TxType type)
{
    products::ProductTxOut tx;
    tx.set_ident("A4");
    tx.set_sku_id(100);
    tx.set_previous_amount(3);
    tx.set_amount(10);
    tx.set_tx_type(type);
    tx.mutable_timestamp()->set_seconds(1'700'000'000);
    // Almost a full second, so that rounding up would show; the expected timestamp is the whole
    // second below it.
    tx.mutable_timestamp()->set_nanos(999'999'999);
    tx.set_active(true);
    // The unscaled number is stored as bytes with the highest first: 1 * 256 + 44 = 300. With
    // scale 2 that is the cost of 3.00.
    tx.mutable_cost()->set_scale(2);
    tx.mutable_cost()->mutable_int_val()->set_value(std::string("\x01\x2c", 2)); // 300
    return tx;
}

} // namespace

// Words are split at underscores only, and all but their first letter becomes lower case.
// "bringBack" has no underscore and so ends as the single word "Bringback".
TEST(UIProductHistoryNames, ReadableNames)
{
    struct Case {
        QString name;
        QString readable;
    };
    const Case cases[] = {
        {"PICK_ORDER", "Pick Order"},
        {"POINT_OF_SALE_INVENTORY", "Point Of Sale Inventory"},
        {"SPOILED", "Spoiled"},
        {"bringBack", "Bringback"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIProductHistory::getHumanReadableName(c.name), c.readable) << c.name.toStdString();

    // The position in this list is the number of the event type, so a new type needs its name at
    // the matching index and a higher loop limit.
    const QStringList txNames = {"Unknown", "Visit", "Archive Receipt", "Receipt", "Update Receipt", "Inventory",
                                 "Point Of Sale Inventory", "Pick Order", "Cashless Transaction", "Move Inventory",
                                 "Daily State", "Import"};
    for (int i = 0; i <= 11; ++i) {
        const auto h = UIProductHistory::fromGrpc(event(static_cast<enums::TxType>(i)), {}, {});
        EXPECT_EQ(h.eventType.name, txNames[i]) << i;
        EXPECT_EQ(h.eventType.type, i);
    }
    EXPECT_EQ(toString(HistoryType::CERVICE_CALL), "HistoryType.CERVICE_CALL");
}

TEST(UIProductHistoryGrpc, CommonFieldsAndReasons)
{
    products::ProductTxOut tx = event(enums::DAILY_STATE);
    // There is one reason for each entry, even an empty one, so reasons and txIns can be read by
    // the same index.
    for (const char* reason : {"SPOILED_PRODUCT", "", "DEX_ADJUSTMENT"}) {
        auto* in = tx.add_tx_ins();
        in->set_reason(reason);
        in->set_diff(-1);
    }
    tx.mutable_visit()->set_sku_location_id(501); // ignored for this event type
    const auto h = UIProductHistory::fromGrpc(tx, {pos(1, 501, "Lobby")}, {});

    EXPECT_FALSE(h.id);
    EXPECT_EQ(h.skuId, 100);
    EXPECT_EQ(h.ident, "A4");
    EXPECT_EQ(h.previousAmount, 3);
    EXPECT_EQ(h.amount, 10);
    EXPECT_EQ(h.timestamp, QDateTime::fromSecsSinceEpoch(1'700'000'000));
    EXPECT_EQ(h.timestamp.timeSpec(), Qt::LocalTime);
    EXPECT_DOUBLE_EQ(h.cost, 3.0);
    EXPECT_TRUE(h.active);
    EXPECT_EQ(h.txIns.size(), 3u);
    EXPECT_EQ(h.reasons, (QStringList{"Spoiled Product", "", "Dex Adjustment"}));
    // The visit would match the point of sale at 501, but a daily state takes neither the document
    // nor the place.
    EXPECT_FALSE(h.visit);
    EXPECT_EQ(h.pos, nullptr);
    EXPECT_EQ(h.warehouse, nullptr);
}

TEST(UIProductHistoryGrpc, DocumentsAndTheirPlaces)
{
    // Id 1 occurs twice with different sku locations, which makes it visible which of the two the
    // pick order gets.
    const std::vector<std::shared_ptr<UIPos>> poses = {pos(1, 501, "First"), pos(2, 502, "Other"), pos(1, 503, "Later")};
    const auto main = warehouse(10, 900);
    // Shares sku location 900 with main. The checks below compare pointers, so they show that the
    // first one is taken and that it is not a copy.
    const auto mainAgain = warehouse(11, 900);
    const std::vector<std::shared_ptr<UIWarehouse>> warehouses = {main, warehouse(12, 901), mainAgain};

    // Pick order: the point of sale by id, the later of two with the same id.
    products::ProductTxOut pick = event(enums::PICK_ORDER);
    pick.mutable_pick_order()->set_point_of_sale_id(1);
    auto h = UIProductHistory::fromGrpc(pick, poses, warehouses);
    ASSERT_TRUE(h.pickOrder);
    ASSERT_NE(h.pos, nullptr);
    EXPECT_EQ(h.pos->title, "Later");

    // Visit: the point of sale by sku location; a missing one leaves pos empty.
    products::ProductTxOut visit = event(enums::VISIT);
    visit.mutable_visit()->set_sku_location_id(502);
    h = UIProductHistory::fromGrpc(visit, poses, warehouses);
    ASSERT_TRUE(h.visit);
    EXPECT_EQ(h.pos->title, "Other");
    // No point of sale has 777. The entry is still built with its other fields, so callers must
    // expect an empty pos.
    visit.mutable_visit()->set_sku_location_id(777);
    h = UIProductHistory::fromGrpc(visit, poses, warehouses);
    EXPECT_EQ(h.pos, nullptr);
    EXPECT_EQ(h.amount, 10);

    // Move: the first warehouse of each sku location; source and destination may be one.
    products::ProductTxOut move = event(enums::MOVE_INVENTORY);
    move.mutable_inventory_transfer()->set_src_sku_location_id(900);
    move.mutable_inventory_transfer()->set_dst_sku_location_id(900);
    h = UIProductHistory::fromGrpc(move, poses, warehouses);
    ASSERT_TRUE(h.inventoryTransfer);
    EXPECT_EQ(h.sourceWarehouse, main);
    EXPECT_EQ(h.destinationWarehouse, main);
    move.mutable_inventory_transfer()->set_dst_sku_location_id(5);
    h = UIProductHistory::fromGrpc(move, poses, warehouses);
    EXPECT_EQ(h.destinationWarehouse, nullptr);
    EXPECT_EQ(h.pos, nullptr);

    // A count keeps its document but gets no warehouse, even though a list of them is passed.
    products::ProductTxOut count = event(enums::INVENTORY);
    count.mutable_warehouse_inventory()->set_id(66);
    h = UIProductHistory::fromGrpc(count, poses, warehouses);
    ASSERT_TRUE(h.warehouseInventory);
    EXPECT_EQ(h.warehouseInventory->id(), 66);
    EXPECT_EQ(h.warehouse, nullptr);

    // Only the document of this event type is filled; the pick order stays empty.
    products::ProductTxOut receipt = event(enums::RECEIPT);
    receipt.mutable_receipt()->set_id(5);
    h = UIProductHistory::fromGrpc(receipt, poses, warehouses);
    ASSERT_TRUE(h.receipt);
    EXPECT_EQ(h.receipt->id(), 5);
    EXPECT_FALSE(h.pickOrder);
}

} // namespace OLP_TEST_FILE
