/*
 * Checks how stock and inventory view models are put together from protobuf messages and lookup
 * tables. Each test fills the tables first, builds a message that refers to their entries by id,
 * and converts it. The results must share the table's objects, so most links are compared as
 * pointers. An id with no table entry leaves an empty link while the rest of the record is still
 * built.
 */
#include <gtest/gtest.h>

#include "models/UIProductStock.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds the wire form of a decimal: an unscaled integer as bytes plus a power of ten.
// decimal(1234, 2) stands for 12.34.
products::BigDecimal decimal(std::uint32_t unscaled, int scale)
{
    products::BigDecimal d;
    d.set_scale(scale);
    std::string bytes;
    // Goes from the highest byte to the lowest and skips leading zero bytes. For 1234 = 0x04d2 the
    // first two rounds add nothing, then 0x04 and 0xd2 follow. The shift == 0 condition makes sure
    // that 0 still yields one byte.
    for (int shift = 24; shift >= 0; shift -= 8)
        if (unscaled >> shift || !bytes.empty() || shift == 0)
            bytes.push_back(static_cast<char>((unscaled >> shift) & 0xff));
    d.mutable_int_val()->set_value(bytes);
    return d;
}

// The warehouse id and the SKU location id are separate numbers. The stock tables are keyed by the
// first, so the tests use unlike values such as 8 and 80 to keep them apart.
locations::Location warehouseLocation(int warehouseId, int skuLocationId, const char* code)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_warehouse()->set_id(warehouseId);
    l.mutable_warehouse()->set_code(code);
    l.mutable_warehouse()->set_active(true);
    return l;
}

// A template because the lines of receipts, purchases and transfers are filled through the same
// setters on different message fields.
template <class Item>
void addItem(Item* item, int skuId, int amount, std::uint32_t unscaledCost, int scale)
{
    item->set_sku_id(skuId);
    item->set_amount(amount);
    *item->mutable_cost() = decimal(unscaledCost, scale);
}

} // namespace

TEST(ProductStockTest, BuildsWarehouseItemsWithTheirDocuments)
{
    test::TestPlatformScope platform;
    StockProductsById products;
    auto product = std::make_shared<UIProduct>(QStringLiteral("P1"), QStringLiteral("Cola"));
    // The constructor leaves the id at 0, so it is set to match the table key.
    product->id = 1;
    products.insert(1, product);
    StockReceiptsById receipts;
    // The documents are left at their defaults, since the test only checks that the model points
    // to the same object.
    auto receipt = std::make_shared<UIReceipt>();
    receipts.insert(300, receipt);
    StockPurchaseOrdersById orders;
    auto order = std::make_shared<UIPurchaseOrder>();
    orders.insert(200, order);
    StockTransfersById transfers;
    auto transfer = std::make_shared<UIInventoryTransfer>();
    transfers.insert(400, transfer);
    StockWarehouseLocationsById warehouses;
    warehouses.insert(7, warehouseLocation(7, 70, "WH7"));
    warehouses.insert(8, warehouseLocation(8, 80, "WH8"));

    products::ProductStock stock;
    stock.set_default_price(150);
    stock.set_min_price(100);
    stock.set_max_price(200);
    stock.set_facings(3);
    auto* first = stock.add_warehouse_stock_items();
    // Warehouse 8 comes before 7 so that the result shows the items in message order and not
    // sorted by id.
    first->set_warehouse_id(8);
    first->set_amount(40);
    *first->mutable_cost() = decimal(1234, 2);
    first->set_purchase_order_shortage_rate(5);
    first->set_last_inventory_date("2024-03-01");
    first->set_auto_par(12);
    // 2.5 has an exact binary form, so widening the float to a double later changes nothing.
    first->set_average_daily_sold_items(2.5f);
    first->set_days_of_stock(16);
    auto* last = first->mutable_last_receipt();
    last->set_receipt_id(300);
    last->set_date("2024-02-20");
    addItem(last->add_items(), 11, 24, 99, 2);
    auto* next = first->mutable_next_purchase();
    next->set_purchase_order_id(201); // not in the list
    next->set_order_date("2024-03-10");
    addItem(next->add_items(), 11, 48, 5, 1);
    // This order gets no lines, and the model is expected to have an empty list for it.
    auto* po = first->add_purchase_orders();
    po->set_purchase_order_id(200);
    po->set_order_date("2024-03-02");
    auto* t = first->add_transfers();
    t->set_inventory_transfer_id(400);
    t->set_date("2024-03-03");
    // A negative amount must keep its sign through the conversion.
    addItem(t->add_items(), 11, -6, 1234, 2);
    auto* second = stock.add_warehouse_stock_items();
    // Only the warehouse id is set, which shows what the absent cost and documents turn into.
    second->set_warehouse_id(7);
    auto* third = stock.add_warehouse_stock_items();
    third->set_warehouse_id(99); // no such warehouse location

    const auto m = UIProductStock::fromGrpc(1, stock, products, receipts, orders, transfers, warehouses);
    EXPECT_EQ(m.product, product);
    EXPECT_EQ(m.defaultPrice, 150);
    EXPECT_EQ(m.minPrice, 100);
    EXPECT_EQ(m.maxPrice, 200);
    EXPECT_EQ(m.facings, 3);
    ASSERT_EQ(m.warehouseStockItems.size(), 3u);

    const auto& a = m.warehouseStockItems[0];
    ASSERT_TRUE(a.warehouse);
    EXPECT_EQ(a.warehouse->code, "WH8");
    EXPECT_EQ(a.warehouse->skuLocationId, 80);
    EXPECT_EQ(a.amount, 40);
    EXPECT_DOUBLE_EQ(a.cost, 12.34);
    EXPECT_EQ(a.purchaseOrderShortageRate, 5);
    EXPECT_EQ(a.lastInventoryDate, "2024-03-01");
    EXPECT_EQ(a.autoPar, 12);
    EXPECT_DOUBLE_EQ(a.averageDailySoldItems, 2.5);
    ASSERT_TRUE(a.lastReceipt);
    // Pointer comparison: the model refers to the receipt held in the table.
    EXPECT_EQ(a.lastReceipt->receipt, receipt);
    EXPECT_EQ(a.lastReceipt->date, "2024-02-20");
    ASSERT_EQ(a.lastReceipt->items.size(), 1u);
    EXPECT_EQ(a.lastReceipt->items[0].skuId, 11);
    EXPECT_EQ(a.lastReceipt->items[0].amount, 24);
    EXPECT_DOUBLE_EQ(a.lastReceipt->items[0].cost, 0.99);
    // The line keeps SKU id 11, but the product was given no SKUs, so there is none to link to.
    EXPECT_FALSE(a.lastReceipt->items[0].sku);
    // A purchase order that is not in the list keeps its date and lines.
    ASSERT_TRUE(a.nextPurchase);
    EXPECT_FALSE(a.nextPurchase->purchaseOrder);
    EXPECT_EQ(a.nextPurchase->date, "2024-03-10");
    ASSERT_EQ(a.nextPurchase->items.size(), 1u);
    // 5 with scale 1 is 0.5, so the scale is read from the message and not assumed to be 2.
    EXPECT_DOUBLE_EQ(a.nextPurchase->items[0].cost, 0.5);
    ASSERT_EQ(a.purchaseOrders.size(), 1u);
    EXPECT_EQ(a.purchaseOrders[0].purchaseOrder, order);
    EXPECT_TRUE(a.purchaseOrders[0].items.empty());
    ASSERT_EQ(a.transfers.size(), 1u);
    EXPECT_EQ(a.transfers[0].transfer, transfer);
    EXPECT_EQ(a.transfers[0].items[0].amount, -6);
    // The last receipt is kept apart and does not appear in the list of receipts.
    EXPECT_TRUE(a.receipts.empty());

    const auto& b = m.warehouseStockItems[1];
    ASSERT_TRUE(b.warehouse);
    EXPECT_EQ(b.warehouse->code, "WH7");
    EXPECT_FALSE(b.lastReceipt);
    EXPECT_FALSE(b.nextPurchase);
    EXPECT_DOUBLE_EQ(b.cost, 0.0);
    EXPECT_FALSE(m.warehouseStockItems[2].warehouse);

    // Product 2 is not in the table: the product link is empty, and the call still returns a
    // model.
    const auto unknown = UIProductStock::fromGrpc(2, stock, products, receipts, orders, transfers, warehouses);
    EXPECT_FALSE(unknown.product);
}

TEST(InventoryProductTest, BuildsFromPlacementsAndInventories)
{
    test::TestPlatformScope platform;
    // Keyed by SKU id and not by product id, which is why the product is stored under 11.
    UIInventoryProduct::ProductsBySkuId products;
    auto product = std::make_shared<UIProduct>(QStringLiteral("P1"), QStringLiteral("Cola"));
    products.insert(11, product);
    UIInventoryProduct::PosesBySkuLocationId poses;
    auto pos = std::make_shared<UIPos>();
    poses.insert(500, pos);
    auto other = std::make_shared<UIWarehouse>();
    other->skuLocationId = 600;
    auto first = std::make_shared<UIWarehouse>();
    first->skuLocationId = 500;
    first->code = QStringLiteral("first");
    auto second = std::make_shared<UIWarehouse>();
    second->skuLocationId = 500;
    // Two warehouses share location 500 behind one that does not match. The first match in the
    // list must win.
    const std::vector<UIWarehousePtr> warehouses = {other, first, second};

    products::Placement placement;
    placement.set_sku_id(11);
    placement.set_sku_location_id(500);
    placement.set_price(250);
    placement.set_par(8);
    placement.set_capacity(10);
    placement.set_ident("A1");
    placement.set_restock(4);
    const auto a = UIInventoryProduct::fromPlacement(placement, products, poses, warehouses);
    const auto b = UIInventoryProduct::fromPlacement(placement, products, poses, warehouses);
    // Both come from the same placement, so the uuid is made anew for each conversion and cannot
    // identify the placement.
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_EQ(a.product, product);
    EXPECT_EQ(a.pos, pos);
    EXPECT_EQ(a.warehouse, first);
    EXPECT_EQ(a.amount, 0);
    // Prices arrive in hundredths: 250 becomes 2.5.
    EXPECT_DOUBLE_EQ(a.price, 2.5);
    EXPECT_FALSE(a.isSelected);
    EXPECT_EQ(a.skuLocationId, 500);
    EXPECT_EQ(a.skuId, 11);
    EXPECT_EQ(a.position, "A1");
    EXPECT_EQ(a.capacity, 10);
    EXPECT_EQ(a.par, 8);
    EXPECT_EQ(a.restock, 4);
    // The current values are still absent from the message and read as 0.
    EXPECT_EQ(a.currentAmount, 0);
    EXPECT_EQ(a.currentSkuId, 0);

    placement.mutable_current_amount()->set_value(6);
    placement.mutable_current_sku_id()->set_value(12);
    // Location 501 is in neither the poses nor the warehouses, so both links are empty while the
    // current values are still read.
    placement.set_sku_location_id(501);
    const auto c = UIInventoryProduct::fromPlacement(placement, products, poses, warehouses);
    EXPECT_EQ(c.currentAmount, 6);
    EXPECT_EQ(c.currentSkuId, 12);
    EXPECT_FALSE(c.pos);
    EXPECT_FALSE(c.warehouse);

    products::InventoryProduct inventory;
    inventory.set_sku_id(11);
    inventory.set_sku_location_id(500);
    inventory.set_current_amount(17);
    inventory.set_price(199);
    const auto d = UIInventoryProduct::fromInventoryProduct(inventory, products, poses, warehouses);
    // The inventory's current amount goes to amount. A placement's goes to currentAmount instead
    // and leaves amount at 0.
    EXPECT_EQ(d.amount, 17);
    EXPECT_DOUBLE_EQ(d.price, 1.99);
    EXPECT_EQ(d.position, "");
    // The inventory message carries none of these placement values.
    EXPECT_FALSE(d.capacity || d.par || d.restock || d.currentAmount || d.currentSkuId);
    EXPECT_EQ(d.warehouse, first);
}

} // namespace OLP_TEST_FILE
