/*
 * Opens the hub, the product editor and the price adjustment dialogs, each time putting the bloc's
 * state in place before the page that shows it is built. The dialogs share one pattern: a handle
 * is allocated empty, captured by the Done callback and filled when the dialog is shown, so the
 * callback can close its own dialog. Callbacks hold the bloc weakly and do nothing once it is
 * gone. A dialog closes from its callback only after the backend accepted the write.
 */
#include "pages/products/ProductOpeners.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QColor>
#include <QPointer>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIProduct.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/ProductPageBlocs.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPage.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPreviewPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"

namespace olp {

namespace {

// The product editor in an editor 460 wide; Done checks, saves and closes after a save.
void showProductEditor(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc, const std::shared_ptr<UIProduct>& product,
                       const QString& title)
{
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = title;
    std::weak_ptr<ProductsBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        // A product that fails validation leaves the editor open with its entries, and nothing is
        // uploaded.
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

void prepareProductHub(const ProductPageBlocs& blocs, const UIProduct& product)
{
    blocs.products->catalogue().selectProductId(product.id);
    std::vector<int> skuIds;
    // Null entries are skipped: SKUs 4, null and 9 give the ids 4 and 9.
    for (const auto& sku : product.skus)
        if (sku)
            skuIds.push_back(sku->id());
    (void)blocs.products->placements().loadInventoryProducts(skuIds);
    (void)blocs.products->placements().loadInventoryPlacementsProducts(skuIds);
    if (const auto& vendors = blocs.vendors) {
        // Opening product 7 twice in a row sets 7, none, 7, so the second opening is a change as
        // well.
        vendors->productStock().setSelectedProductId(std::nullopt);
        vendors->productStock().setSelectedProductId(product.id);
    }
}

void openProductHub(QWidget* from, const ProductPageBlocs& blocs, const std::shared_ptr<UIProduct>& product,
                    const std::shared_ptr<UIWarehouse>& warehouse)
{
    // Checked before any state is touched: without a navigator or a product the current selection
    // stays as it was.
    Navigator* nav = Navigator::of(from);
    if (!nav || !product)
        return;
    prepareProductHub(blocs, *product);
    nav->push(new StockProductDetailPage(blocs, product, warehouse));
}

void openCreateProduct(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc)
{
    bloc->productEditing().addProduct();
    showProductEditor(from, bloc, nullptr, QStringLiteral("Create Product"));
}

void openPriceAdjustment(QWidget* from, const std::shared_ptr<ProductPriceAdjustmentBloc>& bloc)
{
    if (!bloc)
        return;
    auto form = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.onDoneText = QStringLiteral("Apply");
    std::weak_ptr<ProductPriceAdjustmentBloc> weak = bloc;
    auto* page = new ProductPriceAdjustmentPage(bloc);
    // The callback lives in the dialog's options and may outlast the page, so it must see when the
    // page is gone; the preview's size and parent are taken from it.
    QPointer<QWidget> formPage(page);
    options.onDone = [weak, form, formPage]() {
        auto b = weak.lock();
        if (!b || !formPage || !b->validateProductPriceAdjustment())
            return;
        // Each "Apply" gets a fresh handle for its preview, while the form keeps its single one.
        auto preview = std::make_shared<EditDialogHandle>();
        EditDialogOptions previewOptions;
        // The preview is 32 narrower than the form's window but at least 400 wide: a window of
        // 1000 gives 968, one of 420 gives 400 rather than 388.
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
                // The preview was opened from the form, so it closes first and the form after it.
                preview->close();
                form->close();
            });
        };
        *preview = showEditDialog(previewPage, formPage, std::move(previewOptions));
    };
    *form = showEditDialog(page, from, std::move(options));
}

void openEditProduct(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc, const std::shared_ptr<UIProduct>& product)
{
    if (!product)
        return;
    // The editing state takes its product before the editor page is built on the same bloc.
    bloc->productEditing().selectProductToEdit(*product);
    showProductEditor(from, bloc, product, QString());
}

} // namespace olp
