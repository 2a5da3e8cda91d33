#include "pages/products/ProductsPages.h"

#include <algorithm>
#include <memory>

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/PinsBloc.h"
#include "blocs/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIProduct.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPage.h"
#include "pages/products/ProductsMainPage.h"
#include "pages/products/ProductFamiliesGrid.h"
#include "pages/products/ProductFamiliesPage.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

namespace {

// The hub's data: the product selected, where it is stocked loading, and its stock in the
// warehouses loading anew (the gap makes the product shown last load again too).
void prepareProductHub(ProductsBloc& bloc, const UIProduct& product)
{
    bloc.catalogue().selectProductId(product.id);
    std::vector<int> skuIds;
    for (const auto& sku : product.skus)
        if (sku)
            skuIds.push_back(sku->id());
    (void)bloc.placements().loadInventoryProducts(skuIds);
    (void)bloc.placements().loadInventoryPlacementsProducts(skuIds);
    if (const auto& vendors = blocProvider().vendors()) {
        vendors->productStock().setSelectedProductId(std::nullopt);
        vendors->productStock().setSelectedProductId(product.id);
    }
}

// The product editor in an editor 460 wide; Done checks, saves and closes after a save.
void showProductEditor(QWidget* from, const std::shared_ptr<UIProduct>& product, const QString& title)
{
    auto bloc = blocProvider().products();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = title;
    std::weak_ptr<ProductsBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->productEditing().validateProduct())
            return;
        b->productEditing().uploadProduct().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditProductPage(bloc, product), from, std::move(options));
}

} // namespace

void openProductHub(QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse)
{
    Navigator* nav = Navigator::of(from);
    if (!nav || !product)
        return;
    auto bloc = blocProvider().products();
    prepareProductHub(*bloc, *product);
    nav->push(new StockProductDetailPage(bloc, product, warehouse));
}

void openCreateProduct(QWidget* from)
{
    blocProvider().products()->productEditing().addProduct();
    showProductEditor(from, nullptr, QStringLiteral("Create Product"));
}

void openPriceAdjustment(QWidget* from)
{
    auto bloc = blocProvider().productPriceAdjustmentBloc();
    if (!bloc)
        return;
    auto form = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.onDoneText = QStringLiteral("Apply");
    std::weak_ptr<ProductPriceAdjustmentBloc> weak = bloc;
    auto* page = new ProductPriceAdjustmentPage(bloc);
    QPointer<QWidget> formPage(page);
    options.onDone = [weak, form, formPage]() {
        auto b = weak.lock();
        if (!b || !formPage || !b->validateProductPriceAdjustment())
            return;
        auto preview = std::make_shared<EditDialogHandle>();
        EditDialogOptions previewOptions;
        previewOptions.width = std::max(400, formPage->window()->width() - 32);
        previewOptions.height = formPage->window()->height();
        previewOptions.barrierColor = QColor(Qt::transparent);
        previewOptions.onDoneText = QStringLiteral("Confirm");
        auto* previewPage = new ProductPriceAdjustmentPreviewPage(b);
        previewOptions.onDone = [weak, form, preview]() {
            auto bb = weak.lock();
            if (!bb)
                return;
            // A failure is shown by the backend client's error stream; the preview stays
            // open for another "Confirm".
            bb->updatePlacements().then([form, preview](const std::optional<QString>& error) {
                if (error)
                    return;
                preview->close();
                form->close();
            });
        };
        *preview = showEditDialog(previewPage, formPage, std::move(previewOptions));
    };
    *form = showEditDialog(page, from, std::move(options));
}

void openEditProduct(QWidget* from, const std::shared_ptr<UIProduct>& product)
{
    if (!product)
        return;
    blocProvider().products()->productEditing().selectProductToEdit(*product);
    showProductEditor(from, product, QString());
}

void registerProductsPages()
{
    setDrawerPage(DrawerPage::products, []() -> QWidget* { return new ProductsMainPage(); });
    addSettingsPane(SettingsPane{
        QStringLiteral("Product Families"),
        []() -> QWidget* { return new ProductFamiliesGrid(blocProvider().products()); },
        []() -> QWidget* { return new ProductFamiliesPage(blocProvider().products()); },
        QStringLiteral("Add Product Family"),
        [](QWidget* from) { openFamilyEditor(from, blocProvider().products(), nullptr); },
    });

    // A stocked item's editor edits its product here.
    pageOpeners().openProductEditor = [](QWidget* from, const std::shared_ptr<UIProduct>& product) { openEditProduct(from, product); };

    auto& o = pageOpeners();
    o.openMergeTool = [](QWidget* from) {
        if (auto* nav = Navigator::of(from))
            nav->push(new MergeProductsPage(blocProvider().products()));
    };
    o.openProduct = [](QWidget* from, int id) { openProductHub(from, blocProvider().products()->catalogue().getProductById(id)); };
    o.openStockedProduct = [](QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse) {
        openProductHub(from, product, warehouse);
    };
    o.pins.products = [](const Pin& pin) -> QWidget* {
        auto bloc = blocProvider().products();
        auto product = std::dynamic_pointer_cast<UIProduct>(pin.entity);
        if (!product)
            product = bloc->catalogue().getProductById(pin.id);
        if (!product)
            return nullptr;
        prepareProductHub(*bloc, *product);
        return new StockProductDetailPage(bloc, product);
    };
}

} // namespace olp
