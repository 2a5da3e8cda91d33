/*
 * Names the shared pointers, vectors and maps the bloc exchanges with its helpers, so that their
 * signatures agree on one element type. Where an alias holds shared pointers, a copied list still
 * points at the same objects.
 */
#pragma once

// The lists and maps the warehouses bloc and its helpers pass between them and to the
// pages.

#include <memory>
#include <vector>

#include "blocs/warehouses/MoveRules.h"
#include "core/OrderedMap.h"
#include "locations.pb.h"
#include "models/UIWarehouse.h"

namespace olp {

// Declarations are enough here, since the aliases only name shared pointers to these classes; code
// that reads their members includes the model's header.
class UIProduct;
class UIUser;
class UIVendor;

using UIWarehouseList = std::vector<std::shared_ptr<UIWarehouse>>;
using SharedProductMap = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;
using StockLines = std::vector<locations::WarehouseStockItem>;
using WarehousePlacements = std::vector<locations::ProductWarehousePlacement>;
using WarehouseInventoryMessages = std::vector<locations::WarehouseInventory>;
using UIWarehouseInventoryList = std::vector<UIWarehouseInventoryPtr>;
using WarehouseUserList = std::vector<std::shared_ptr<UIUser>>;
using WarehouseVendorList = std::vector<std::shared_ptr<UIVendor>>;
using TransferMessages = std::vector<locations::InventoryTransfer>;
using UIInventoryTransferList = std::vector<UIInventoryTransferPtr>;
using SharedMoveEditor = std::shared_ptr<moves::MoveEditor>;
using MoveItems = std::vector<moves::TransactionItem>;

} // namespace olp
