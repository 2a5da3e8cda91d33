#pragma once

// Opening the stocked product page from a warehouse page: every product cell of the stock,
// count, order, receipt and transfer tables goes through navigateToProduct().

#include <memory>

class QWidget;

namespace olp {

class UIProduct;
class UIWarehouse;

// Chooses the product in the products bloc and loads its inventories and placements, makes
// the vendors bloc load its stock anew (also for the product shown last), then opens the
// product's page starting on the warehouse.
void navigateToProduct(QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse);

} // namespace olp
