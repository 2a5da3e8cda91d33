/*
 * Hosts a SKU picker and turns a pick into a new pick-order line. The bloc creates the line from
 * the product and SKU, and the setup page for it is pushed on the navigator around this widget.
 * The caller's onAdd is not called here; it is passed on to that page.
 */
#include "pages/visits/AddNewPickOrderItem.h"

#include <QPointer>
#include <QVBoxLayout>

#include "blocs/warehouses/PickOrdersBloc.h"
#include "pages/visits/PickOrderProductSetupPage.h"
#include "ui/Navigator.h"
#include "ui/pickers/ProductsSkuPicker.h"

namespace olp {

AddNewPickOrderItem::AddNewPickOrderItem(std::shared_ptr<PickOrdersBloc> bloc, std::vector<int> skipSkuIds,
                                         std::function<void()> onAdd, std::optional<ProductsPickerFeed> feed,
                                         QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onAdd_(std::move(onAdd))
{
    setObjectName(QStringLiteral("addNewPickOrderItem"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ProductsPickerOptions options;
    options.backButton = false;
    options.showVendor = false;
    options.skipSkuIds = std::move(skipSkuIds);
    options.feed = std::move(feed);
    QPointer<AddNewPickOrderItem> self(this);
    picker_ = new ProductsSkuPicker(
        [self](const UIProductPtr& product, const ProductSkuPtr& sku) {
            // A pick that comes without a SKU is ignored, because the line is created from the
            // SKU's id.
            if (self && sku)
                self->picked(product, sku->id());
        },
        options, this);
    column->addWidget(picker_);
}

void AddNewPickOrderItem::picked(const std::shared_ptr<UIProduct>& product, int skuId)
{
    if (!bloc_)
        return;
    const EditedPickOrderItem created = bloc_->createPickOrderItemFromSku(product, skuId);
    // Looked up at pick time, because the widget may not yet be inside a navigator when it is
    // constructed.
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return;
    PickOrderProductSetupPage::Options options;
    options.isNewItem = true;
    options.onAdd = onAdd_;
    auto* page = new PickOrderProductSetupPage(committedPickOrderItem(created), bloc_, options);
    // Cancel pops the navigator, which returns to the picker while the setup page is on top. The
    // weak pointer makes it a no-op if the navigator has gone.
    page->setOptionsCancel([navigator = QPointer<Navigator>(navigator)] {
        if (navigator)
            navigator->pop();
    });
    navigator->push(page);
}

} // namespace olp
