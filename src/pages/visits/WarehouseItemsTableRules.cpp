/*
 * Reads a product's decimal cost as a double, for sorting and for display.
 */
#include "pages/visits/WarehouseItemsTableRules.h"

#include "models/Money.h"

namespace olp {

double warehouseItemCost(const UIVisitItem& item)
{
    if (!item.product || !item.product->has_cost())
        return 0;
    return bigDecimalToDouble(item.product->cost());
}

} // namespace olp
