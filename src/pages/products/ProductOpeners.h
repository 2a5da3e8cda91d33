#pragma once

// The product pages that several pages of the family open: the product hub, the product
// editor (a new product or a given one) and the price adjustment form with its preview.

#include <memory>

class QWidget;

namespace olp {

class ProductPriceAdjustmentBloc;
class ProductsBloc;
class UIProduct;
class UIWarehouse;
struct ProductPageBlocs;

// The hub's data: the product selected, where it is stocked loading, and its stock in the
// warehouses loading anew (the gap makes the product shown last load again too).
void prepareProductHub(const ProductPageBlocs& blocs, const UIProduct& product);

// Opens the product hub for the product, for a warehouse or none: selects it, loads where it
// is stocked and its stock in the warehouses, and pushes the hub on the navigator of `from`.
void openProductHub(QWidget* from, const ProductPageBlocs& blocs, const std::shared_ptr<UIProduct>& product,
                    const std::shared_ptr<UIWarehouse>& warehouse = nullptr);

// "Add Product": a new product in the product editor, saved by its Done.
void openCreateProduct(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc);
// "Make Price Change": the price adjustment form, 400 wide; "Apply" checks it and opens the
// preview, whose "Confirm" writes and closes both once the backend took the prices. Nothing
// opens without the bloc.
void openPriceAdjustment(QWidget* from, const std::shared_ptr<ProductPriceAdjustmentBloc>& bloc);
// "Edit": the product in the product editor, saved by its Done.
void openEditProduct(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc, const std::shared_ptr<UIProduct>& product);

} // namespace olp
