#include "pages/warehouses/StockProductNavigation.h"

#include <vector>

#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIProduct.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void navigateToProduct(QWidget* from, const std::shared_ptr<UIProduct>& product, [[maybe_unused]] const std::shared_ptr<UIWarehouse>& warehouse)
{
    // The product hub opens on the product; the warehouse switcher of its stock comes with it.
    if (!product)
        return;
    if (const auto& products = blocProvider().products()) {
        products->selectProductId(product->id);
        std::vector<int> skuIds;
        for (const auto& sku : product->skus)
            if (sku)
                skuIds.push_back(sku->id());
        products->loadInventoryProducts(skuIds);
        products->loadInventoryPlacementsProducts(skuIds);
    }
    if (const auto& vendors = blocProvider().vendors()) {
        // The gap makes the same product chosen again load its stock anew.
        vendors->setSelectedProductId(std::nullopt);
        vendors->setSelectedProductId(product->id);
    }
    if (const auto& open = pageOpeners().openProduct)
        open(from, product->id);
}

} // namespace olp
