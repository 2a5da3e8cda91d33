/*
 * Builds the read-only stock models of a product from backend messages, replacing the ids in them
 * by objects from maps and lists the caller has already filled. UIProductStock::fromGrpc() runs
 * down through the warehouse items to their receipts, purchase orders and transfers, and then to
 * the document lines, handing the same maps to each level. UIInventoryProduct is built separately,
 * from a placement or an inventory product. An id that is not found gives a null pointer, so
 * readers must check before following one.
 */
#include "models/UIProductStock.h"

#include <limits>

#include "models/Money.h"
#include "models/ProtoStrings.h"

namespace olp {

namespace {

// Shared by the purchase order, receipt and transfer messages, which are unrelated types. It
// compiles for a message whose items offer sku_id, amount and cost, and keeps the order of the
// lines.
template <class Message>
std::vector<UIProductStockItem> itemsOf(const Message& message)
{
    std::vector<UIProductStockItem> out;
    out.reserve(static_cast<std::size_t>(message.items_size()));
    for (const auto& item : message.items())
        out.push_back(UIProductStockItem::fromGrpc(item.sku_id(), item.amount(), item.cost()));
    return out;
}

// The return type is the map's value type without reference or const, worked out from an
// unevaluated find() call. That type must be constructible from nullptr, so this serves the maps
// of shared pointers but not the warehouse locations, whose values are messages. The result shares
// ownership with the map's entry.
template <class Map>
typename std::decay_t<decltype(*std::declval<Map>().find(0))> lookup(const Map& map, int id)
{
    if (const auto* v = map.find(id))
        return *v;
    return nullptr;
}

// Null entries are skipped. When several warehouses have the same stock location, the order of the
// list decides.
UIWarehousePtr warehouseAt(const std::vector<UIWarehousePtr>& warehouses, int skuLocationId)
{
    for (const auto& w : warehouses)
        if (w && w->skuLocationId == skuLocationId)
            return w;
    return nullptr;
}

// Clamps to the range of int, where a plain cast would change the value: with a 32-bit int,
// 3000000000 becomes 2147483647 rather than a negative number.
int saturatedInt(std::int64_t v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

UIProductStockItem UIProductStockItem::fromGrpc(int skuId, int amount, const products::BigDecimal& cost)
{
    UIProductStockItem m;
    m.skuId = skuId;
    m.amount = amount;
    m.cost = bigDecimalToDouble(cost);
    return m;
}

// The date and the lines come from the message itself, so they are present even when the order is
// not in the map and purchaseOrder is null. Receipts and transfers behave the same way.
UIProductStockPurchaseOrder UIProductStockPurchaseOrder::fromGrpc(const products::ProductStockPurchaseOrder& message,
                                                                  const StockPurchaseOrdersById& purchaseOrders)
{
    UIProductStockPurchaseOrder m;
    m.date = qs(message.order_date());
    m.purchaseOrder = lookup(purchaseOrders, message.purchase_order_id());
    m.items = itemsOf(message);
    return m;
}

UIProductStockReceipt UIProductStockReceipt::fromGrpc(const products::ProductStockReceipt& message,
                                                      const StockReceiptsById& receipts)
{
    UIProductStockReceipt m;
    m.date = qs(message.date());
    m.receipt = lookup(receipts, message.receipt_id());
    m.items = itemsOf(message);
    return m;
}

UIProductStockTransfer UIProductStockTransfer::fromGrpc(const products::ProductStockTransfer& message,
                                                        const StockTransfersById& transfers)
{
    UIProductStockTransfer m;
    m.date = qs(message.date());
    m.transfer = lookup(transfers, message.inventory_transfer_id());
    m.items = itemsOf(message);
    return m;
}

UIProductWarehouseStockItem UIProductWarehouseStockItem::fromGrpc(const products::ProductWarehouseStockItem& message,
                                                                  const StockReceiptsById& receipts,
                                                                  const StockPurchaseOrdersById& purchaseOrders,
                                                                  const StockTransfersById& transfers,
                                                                  const StockWarehouseLocationsById& warehouseLocations)
{
    UIProductWarehouseStockItem m;
    m.amount = message.amount();
    m.cost = bigDecimalToDouble(message.cost());
    // Without this check an unset receipt would read as a default message, and lastReceipt would
    // hold an empty receipt instead of being absent. The next purchase is guarded for the same
    // reason.
    if (message.has_last_receipt())
        m.lastReceipt = UIProductStockReceipt::fromGrpc(message.last_receipt(), receipts);
    if (message.has_next_purchase())
        m.nextPurchase = UIProductStockPurchaseOrder::fromGrpc(message.next_purchase(), purchaseOrders);
    m.purchaseOrderShortageRate = message.purchase_order_shortage_rate();
    m.lastInventoryDate = qs(message.last_inventory_date());
    m.autoPar = message.auto_par();
    m.averageDailySoldItems = message.average_daily_sold_items();
    // These lists are converted independently of lastReceipt and nextPurchase. A document named in
    // both places gives two stock records, which point to the same document object if the map
    // holds it.
    for (const auto& r : message.receipts())
        m.receipts.push_back(UIProductStockReceipt::fromGrpc(r, receipts));
    for (const auto& p : message.purchase_orders())
        m.purchaseOrders.push_back(UIProductStockPurchaseOrder::fromGrpc(p, purchaseOrders));
    for (const auto& t : message.transfers())
        m.transfers.push_back(UIProductStockTransfer::fromGrpc(t, transfers));
    // The map holds raw location messages, so a new warehouse object is built for each stock item.
    // Two items with the same warehouse id get equal but separate objects; compare them by id, not
    // by pointer.
    if (const auto* location = warehouseLocations.find(message.warehouse_id()))
        m.warehouse = std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(*location));
    return m;
}

UIProductStock UIProductStock::fromGrpc(int productId, const products::ProductStock& stock,
                                        const StockProductsById& products, const StockReceiptsById& receipts,
                                        const StockPurchaseOrdersById& purchaseOrders,
                                        const StockTransfersById& transfers,
                                        const StockWarehouseLocationsById& warehouseLocations)
{
    UIProductStock m;
    // The id comes from the caller and is looked up in a map keyed by product id, unlike the maps
    // of UIInventoryProduct, which are keyed by SKU.
    m.product = lookup(products, productId);
    m.defaultPrice = stock.default_price();
    m.minPrice = stock.min_price();
    m.maxPrice = stock.max_price();
    m.facings = stock.facings();
    // The number of items is known in advance, so the vector does not reallocate while it is
    // filled.
    m.warehouseStockItems.reserve(static_cast<std::size_t>(stock.warehouse_stock_items_size()));
    for (const auto& item : stock.warehouse_stock_items())
        m.warehouseStockItems.push_back(
            UIProductWarehouseStockItem::fromGrpc(item, receipts, purchaseOrders, transfers, warehouseLocations));
    return m;
}

// ---------------------------------------------------------------------------------------
// UIInventoryProduct
// ---------------------------------------------------------------------------------------

UIInventoryProduct::UIInventoryProduct(UIProductPtr product_, UIPosPtr pos_, UIWarehousePtr warehouse_, int amount_,
                                       double price_, int skuLocationId_, int skuId_, QString position_,
                                       std::optional<int> capacity_, std::optional<int> par_,
                                       std::optional<int> restock_, std::optional<int> currentAmount_,
                                       std::optional<int> currentSkuId_)
    : product(std::move(product_)),
      pos(std::move(pos_)),
      warehouse(std::move(warehouse_)),
      amount(amount_),
      price(price_),
      skuLocationId(skuLocationId_),
      skuId(skuId_),
      position(std::move(position_)),
      capacity(capacity_),
      par(par_),
      restock(restock_),
      currentAmount(currentAmount_),
      currentSkuId(currentSkuId_)
{
}

// The point of sale and the warehouse are both searched with the placement's one stock location
// id, so either, both or neither may be set. The constructor leaves uuid to its member
// initializer, so converting the same placement twice gives two different uuids.
UIInventoryProduct UIInventoryProduct::fromPlacement(const products::Placement& placement, const ProductsBySkuId& products,
                                                     const PosesBySkuLocationId& poses,
                                                     const std::vector<UIWarehousePtr>& warehouses)
{
    // The amount is fixed at 0 because the slot's content goes to currentAmount instead. Unset
    // current_amount and current_sku_id wrappers read as 0, so both optionals always hold a value
    // here, and 0 may mean that nothing was sent. A price of 250 cents becomes 2.5.
    return UIInventoryProduct(lookup(products, placement.sku_id()), lookup(poses, placement.sku_location_id()),
                              warehouseAt(warehouses, placement.sku_location_id()), 0, centsToUnits(placement.price()),
                              placement.sku_location_id(), placement.sku_id(), qs(placement.ident()),
                              placement.capacity(), placement.par(), placement.restock(),
                              placement.current_amount().value(), placement.current_sku_id().value());
}

// Here the quantity goes to amount, whereas fromPlacement() puts it in currentAmount. Code that
// handles both kinds of row must therefore choose the field to read.
UIInventoryProduct UIInventoryProduct::fromInventoryProduct(const products::InventoryProduct& inventory,
                                                            const ProductsBySkuId& products,
                                                            const PosesBySkuLocationId& poses,
                                                            const std::vector<UIWarehousePtr>& warehouses)
{
    // The backend's quantity is wider than the int field, hence the clamp. The call stops at
    // restock, so the constructor's defaults leave currentAmount and currentSkuId absent, which
    // differs from the 0 that a placement may give.
    return UIInventoryProduct(lookup(products, inventory.sku_id()), lookup(poses, inventory.sku_location_id()),
                              warehouseAt(warehouses, inventory.sku_location_id()),
                              saturatedInt(inventory.current_amount()), centsToUnits(inventory.price()),
                              inventory.sku_location_id(), inventory.sku_id(), QString(), std::nullopt, std::nullopt,
                              std::nullopt);
}

} // namespace olp
