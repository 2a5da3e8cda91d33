#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "core/OrderedMap.h"
#include "locations.pb.h"
#include "models/OrderDocument.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "models/Uuids.h"
#include "products.pb.h"

// Read-only models around one product: its stock across warehouses with the purchase
// orders, receipts and transfers that concern it, and its placements at points of sale
// and warehouses. Money is in cents unless a field says otherwise.

namespace olp {

using StockProductsById = OrderedMap<int, UIProductPtr>;
using StockReceiptsById = OrderedMap<int, std::shared_ptr<UIReceipt>>;
using StockPurchaseOrdersById = OrderedMap<int, std::shared_ptr<UIPurchaseOrder>>;
using StockTransfersById = OrderedMap<int, UIInventoryTransferPtr>;
// Warehouse locations by the warehouse's own id.
using StockWarehouseLocationsById = OrderedMap<int, locations::Location>;

// A document line for the product.
struct UIProductStockItem {
    int skuId = 0;
    int amount = 0;
    // Currency units.
    double cost = 0;
    // Set by nothing here.
    std::optional<products::ProductSku> sku;

    static UIProductStockItem fromGrpc(int skuId, int amount, const products::BigDecimal& cost);
};

// A purchase order that concerns the product.
struct UIProductStockPurchaseOrder {
    // The order date as the backend writes it.
    QString date;
    std::shared_ptr<UIPurchaseOrder> purchaseOrder;
    std::vector<UIProductStockItem> items;

    static UIProductStockPurchaseOrder fromGrpc(const products::ProductStockPurchaseOrder& message,
                                                const StockPurchaseOrdersById& purchaseOrders);
};

// A receipt that concerns the product.
struct UIProductStockReceipt {
    QString date;
    std::shared_ptr<UIReceipt> receipt;
    std::vector<UIProductStockItem> items;

    static UIProductStockReceipt fromGrpc(const products::ProductStockReceipt& message, const StockReceiptsById& receipts);
};

// A transfer that concerns the product.
struct UIProductStockTransfer {
    QString date;
    UIInventoryTransferPtr transfer;
    std::vector<UIProductStockItem> items;

    static UIProductStockTransfer fromGrpc(const products::ProductStockTransfer& message,
                                           const StockTransfersById& transfers);
};

// The product in one warehouse.
struct UIProductWarehouseStockItem {
    int amount = 0;
    // Currency units.
    double cost = 0;
    std::optional<UIProductStockReceipt> lastReceipt;
    // The purchase order that brings the product next.
    std::optional<UIProductStockPurchaseOrder> nextPurchase;
    int purchaseOrderShortageRate = 0;
    // The date of the last count as the backend writes it.
    QString lastInventoryDate;
    int autoPar = 0;
    double averageDailySoldItems = 0;
    std::vector<UIProductStockReceipt> receipts;
    std::vector<UIProductStockPurchaseOrder> purchaseOrders;
    std::vector<UIProductStockTransfer> transfers;
    // Absent when the warehouse locations hold none for the item's warehouse id.
    UIWarehousePtr warehouse;

    // daysOfStock, debugCost and debugCalculatedCost are not kept.
    static UIProductWarehouseStockItem fromGrpc(const products::ProductWarehouseStockItem& message,
                                                const StockReceiptsById& receipts,
                                                const StockPurchaseOrdersById& purchaseOrders,
                                                const StockTransfersById& transfers,
                                                const StockWarehouseLocationsById& warehouseLocations);
};

// The stock of a product across warehouses.
struct UIProductStock {
    UIProductPtr product;
    int defaultPrice = 0;
    int minPrice = 0;
    int maxPrice = 0;
    int facings = 0;
    // One per warehouse, in the message's order.
    std::vector<UIProductWarehouseStockItem> warehouseStockItems;

    // Documents, the product or warehouse locations the maps do not hold leave their
    // fields absent.
    static UIProductStock fromGrpc(int productId, const products::ProductStock& stock, const StockProductsById& products,
                                   const StockReceiptsById& receipts, const StockPurchaseOrdersById& purchaseOrders,
                                   const StockTransfersById& transfers,
                                   const StockWarehouseLocationsById& warehouseLocations);
};

// One placement of a product at a point of sale or a warehouse.
struct UIInventoryProduct {
    UIProductPtr product;
    // New for every value.
    QString uuid = newUuid();
    UIPosPtr pos;
    UIWarehousePtr warehouse;
    // The quantity on hand.
    int amount = 0;
    // Currency units.
    double price = 0;
    // Set while the user selects the row.
    bool isSelected = false;
    int skuLocationId = 0;
    int skuId = 0;
    // The slot; empty when the placement names none.
    QString position;
    std::optional<int> capacity;
    std::optional<int> par;
    std::optional<int> restock;
    // What the slot holds now.
    std::optional<int> currentAmount;
    std::optional<int> currentSkuId;

    UIInventoryProduct() = default;
    UIInventoryProduct(UIProductPtr product, UIPosPtr pos, UIWarehousePtr warehouse, int amount, double price,
                       int skuLocationId, int skuId, QString position, std::optional<int> capacity,
                       std::optional<int> par, std::optional<int> restock, std::optional<int> currentAmount = std::nullopt,
                       std::optional<int> currentSkuId = std::nullopt);

    using ProductsBySkuId = OrderedMap<int, UIProductPtr>;
    using PosesBySkuLocationId = OrderedMap<int, UIPosPtr>;

    // From a placement: the product of its SKU, the point of sale at its location, the
    // first warehouse of that stock location, amount 0, price in currency units, the slot,
    // capacity, par, restock, and the current amount and SKU (0 when the placement carries
    // none).
    static UIInventoryProduct fromPlacement(const products::Placement& placement, const ProductsBySkuId& products,
                                            const PosesBySkuLocationId& poses,
                                            const std::vector<UIWarehousePtr>& warehouses);
    // From an inventory product: found the same way, amount = its current amount, no slot,
    // and capacity, par, restock and the current values absent.
    static UIInventoryProduct fromInventoryProduct(const products::InventoryProduct& inventory,
                                                   const ProductsBySkuId& products, const PosesBySkuLocationId& poses,
                                                   const std::vector<UIWarehousePtr>& warehouses);
};

} // namespace olp
