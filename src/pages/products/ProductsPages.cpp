/*
 * Connects the product pages to the rest of the program by filling the slots for the drawer, the
 * settings, the page openers and the pins with lambdas. Registering builds no page: a lambda makes
 * its page or opens its editor when it is called. Each looks up the registry's blocs at that
 * moment, so no bloc is captured at start-up.
 */
#include "pages/products/ProductsPages.h"

#include <memory>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "models/UIProduct.h"
#include "pages/products/ProductFamiliesGrid.h"
#include "pages/products/ProductFamiliesPage.h"
#include "pages/products/ProductOpeners.h"
#include "pages/products/ProductPageBlocs.h"
#include "pages/products/ProductsMainPage.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

namespace {

// The registry's blocs of the products pages, as they are when a page opens.
ProductPageBlocs registryProductBlocs()
{
    const auto& r = blocProvider();
    return ProductPageBlocs{r.products(), r.vendors(), r.productHistory(), r.productPriceAdjustmentBloc()};
}

} // namespace

void registerProductsPages()
{
    setDrawerPage(DrawerPage::products, []() -> QWidget* { return new ProductsMainPage(registryProductBlocs()); });
    addSettingsPane(SettingsPane{
        QStringLiteral("Product Families"),
        []() -> QWidget* { return new ProductFamiliesGrid(blocProvider().products()); },
        []() -> QWidget* { return new ProductFamiliesPage(blocProvider().products()); },
        QStringLiteral("Add Product Family"),
        [](QWidget* from) { openFamilyEditor(from, blocProvider().products(), nullptr); },
    });

    // A stocked item's editor edits its product here.
    pageOpeners().openProductEditor = [](QWidget* from, const std::shared_ptr<UIProduct>& product) {
        openEditProduct(from, blocProvider().products(), product);
    };

    auto& o = pageOpeners();
    o.openMergeTool = [](QWidget* from) {
        // With no navigator around the widget, no page is made at all.
        if (auto* nav = Navigator::of(from))
            nav->push(new MergeProductsPage(blocProvider().products()));
    };
    o.openProduct = [](QWidget* from, int id) {
        const auto blocs = registryProductBlocs();
        openProductHub(from, blocs, blocs.products->catalogue().getProductById(id));
    };
    o.openStockedProduct = [](QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse) {
        openProductHub(from, registryProductBlocs(), product, warehouse);
    };
    o.pins.products = [](const Pin& pin) -> QWidget* {
        const auto blocs = registryProductBlocs();
        auto product = std::dynamic_pointer_cast<UIProduct>(pin.entity);
        // A pin without an entity, or with an entity of another type, casts to null; its product
        // is then looked up by the pin's id.
        if (!product)
            product = blocs.products->catalogue().getProductById(pin.id);
        // Null tells the caller that this pin has no page, as when the lookup by id finds nothing
        // either.
        if (!product)
            return nullptr;
        // The page is handed back and not opened through openProductHub, so the hub is prepared
        // here, before the page's constructor starts listening to the blocs.
        prepareProductHub(blocs, *product);
        return new StockProductDetailPage(blocs, product);
    };
}

} // namespace olp
