#pragma once

// Where a product is stocked: the rows of its placements and inventory lines, their sort
// column toggling, filter and order, and keeping the rows current after an inventory of a
// location is saved. Pure functions.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "locations.pb.h"
#include "models/UIEnums.h"
#include "models/UIProductStock.h"
#include "products.pb.h"

namespace olp {

class UIPos;
class UIWarehouse;

enum class ProductPlacementSortOrigin { code, title, location, amount, price, position, par, cap, restock, posType };
enum class ProductPlacementSortType { asc, desc };
enum class InventoryPageType { INFO, CHANGEPRICE, CHANGEPRODUCT };

using InventoryProductRows = std::shared_ptr<const std::vector<UIInventoryProduct>>; // null: loading or failed
// What the rows are made with: the points of sale by SKU location id, and the warehouses.
using PosesBySkuLocationIdMap = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIPos>>>;
using UIWarehouseList = std::vector<std::shared_ptr<UIWarehouse>>;

struct SortedPlacementProducts {
    std::vector<UIInventoryProduct> rows;
    ProductPlacementSortOrigin origin = ProductPlacementSortOrigin::code;
    ProductPlacementSortType type = ProductPlacementSortType::asc;
};

// The product and SKU a bulk change puts in place of the selected rows' SKU.
struct NewInventoryProductData {
    UIProductPtr product;
    ProductSkuPtr sku;
};

// One request of a bulk change: a SKU and the locations of its selected rows.
struct PlacementChangeGroup {
    int skuId = 0;
    std::vector<int> skuLocationIds;
};

struct PlacementSort {
    std::optional<ProductPlacementSortOrigin> origin;
    std::optional<ProductPlacementSortType> type;
};

namespace placementrules {

InventoryProductRows placementRows(const std::vector<products::Placement>& placements,
                                   const UIInventoryProduct::ProductsBySkuId& products,
                                   const UIInventoryProduct::PosesBySkuLocationId& poses,
                                   const std::vector<UIWarehousePtr>& warehouses);
InventoryProductRows inventoryRows(const std::vector<products::InventoryProduct>& lines,
                                   const UIInventoryProduct::ProductsBySkuId& products,
                                   const UIInventoryProduct::PosesBySkuLocationId& poses,
                                   const std::vector<UIWarehousePtr>& warehouses);

// A tap on a column header: none clears the sort; a new column sorts ascending, the same
// column again flips the direction.
PlacementSort toggledSort(const PlacementSort& current, std::optional<ProductPlacementSortOrigin> tapped);

// The rows at points of sale, of the chosen kinds (all for none or an empty list), whose
// point of sale's or customer location's code or title contains the trimmed search text
// ignoring case, sorted by the column (unsorted, shown as code ascending, without one).
SortedPlacementProducts sortedPlacements(const std::vector<UIInventoryProduct>& rows, const PlacementSort& sort,
                                         const std::optional<std::vector<PosType>>& posTypes,
                                         const std::optional<QString>& searchText);

// The price a row sorts by: its own, except at a delivery point of sale whose SKU has a
// price of its own.
double sortPrice(const UIInventoryProduct& row);

// The rows after an inventory of a location was saved: every row of that location whose
// position and SKU match a saved line takes that line's par, capacity and restock (0 when
// the line has none); no row is dropped or moved. None when no row changed.
std::optional<std::vector<UIInventoryProduct>> afterInventorySave(const std::vector<UIInventoryProduct>& rows, int skuLocationId,
                                                                  const std::vector<locations::InventoryV2>& inventory);

// The rows grouped by SKU id, in the order of each SKU's first row; a group holds its rows'
// locations in row order, each once. Rows without a point of sale are left out, so a bulk
// change never writes to more than the user picked.
std::vector<PlacementChangeGroup> placementChangeGroups(const std::vector<UIInventoryProduct>& rows);

// The rows with the flag of each row whose uuid is in `uuids` set to `selected` (only rows
// at a point of sale are ever selected); none when no flag changed.
std::optional<std::vector<UIInventoryProduct>> withSelection(const std::vector<UIInventoryProduct>& rows,
                                                             const std::vector<QString>& uuids, bool selected);
// Every flag cleared; none when none was set.
std::optional<std::vector<UIInventoryProduct>> withoutSelection(const std::vector<UIInventoryProduct>& rows);

// Some row is selected.
bool isProductSelected(const std::vector<UIInventoryProduct>& rows);
// Every row at a point of sale is selected (an empty list counts as all selected).
bool isAllProductsSelected(const std::vector<UIInventoryProduct>& rows);
// The selected rows, in order.
std::vector<UIInventoryProduct> selectedRows(const std::vector<UIInventoryProduct>& rows);

// The inventory rows at points of sale, of the chosen kinds, sorted by the column: code,
// title and location in natural order, amount, price, kind by its name; position, par,
// capacity and restock leave the delivered order.
SortedPlacementProducts sortedInventories(const std::vector<UIInventoryProduct>& rows, const PlacementSort& sort,
                                          const std::optional<std::vector<PosType>>& posTypes);
// The inventories page's own search: the point of sale's code or title, or its customer
// location's code or title, contains the trimmed text ignoring case.
std::vector<UIInventoryProduct> searchedInventories(const std::vector<UIInventoryProduct>& rows, const QString& text);

// ---- adding the product to markets -----------------------------------------------------

// The SKU a new market placement starts with: the first whose unit reads "each" (trimmed,
// any case), else the one of the lowest conversion factor (the first of equals); none
// without SKUs. The product is not changed.
ProductSkuPtr openingMarketSku(const UIProduct& product);
// The typed price in cents (× 100, halves away from zero); 0 for a text that is no number.
int marketPriceCents(const QString& text);
// A typed whole number; 0 for anything else.
int marketCount(const QString& text);
// The field errors, in the order of the fields: "Input Price" (below 1 cent), "Input Min",
// "Input Max" (below 1); empty when all are set.
QStringList marketPlacementErrors(const products::Placement& draft);
// The ids with the id taken off when present, else appended.
std::vector<int> toggledMarket(const std::vector<int>& selected, int skuLocationId);
// One placement per selected market, in order: the draft's SKU and price, restock = Min,
// capacity = Max.
products::GlobalProductAddRequest marketsRequest(const products::Placement& draft, const std::vector<int>& selected);

} // namespace placementrules
} // namespace olp
