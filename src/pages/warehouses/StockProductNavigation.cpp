#include "pages/warehouses/StockProductNavigation.h"

#include "ui/shell/PageOpeners.h"

namespace olp {

void navigateToProduct(QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse)
{
    // The products family prepares its bloc and the vendors bloc's stock, then opens the page:
    // the same steps as for a pin or a product card, with the warehouse to start on.
    if (!product)
        return;
    if (const auto& open = pageOpeners().openStockedProduct)
        open(from, product, warehouse);
}

} // namespace olp
