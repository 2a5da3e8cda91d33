#pragma once

#include <memory>

class QWidget;

namespace olp {

class UIProduct;
class UIWarehouse;

// The products family: the "Products" drawer entry, the product opener and the pins of
// products.
void registerProductsPages();

// Opens the product hub for the product, for a warehouse or none: selects it, loads where it
// is stocked and its stock in the warehouses, and pushes the hub on the navigator of `from`.
void openProductHub(QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse = nullptr);

// "Add Product": a new product in the product editor, saved by its Done.
void openCreateProduct(QWidget* from);
// "Make Price Change": the price adjustment form, 400 wide; "Apply" checks it and opens the
// preview, whose "Confirm" writes and closes both once the backend took the prices.
void openPriceAdjustment(QWidget* from);
// "Edit": the product in the product editor, saved by its Done.
void openEditProduct(QWidget* from, const std::shared_ptr<UIProduct>& product);

} // namespace olp
