/*
 * Walks the user from a product to a new invoice line: the embedded picker calls pickProduct,
 * which pushes the SKU page, whose choice calls pickSku, which pushes the setup page. Each step
 * runs from the callback of the one before, so the callbacks hold the widget weakly and do nothing
 * once it is gone.
 */
#include "pages/receivables/InvoiceAddNewItem.h"

#include <QPointer>
#include <QVBoxLayout>

#include "blocs/receivables/InvoiceBloc.h"
#include "pages/receivables/InvoiceProductSetupPage.h"
#include "pages/receivables/InvoiceSkuPage.h"
#include "ui/Navigator.h"
#include "ui/pickers/ProductsPicker.h"

namespace olp {

InvoiceAddNewItem::InvoiceAddNewItem(std::shared_ptr<InvoiceBloc> bloc, std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onAdd_(std::move(onAdd))
{
    setObjectName(QStringLiteral("invoiceAddNewItem"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    ProductsPickerOptions options;
    options.backButton = false;
    QPointer<InvoiceAddNewItem> self(this);
    col->addWidget(ProductsPicker::single(
        [self](const UIProductPtr& product) {
            if (self)
                self->pickProduct(product);
        },
        options, this));
}

void InvoiceAddNewItem::pickProduct(const UIProductPtr& product)
{
    Navigator* nav = Navigator::of(this);
    if (!nav || !product)
        return;
    QPointer<InvoiceAddNewItem> self(this);
    nav->push(new InvoiceSkuPage(product, [self, product](const ProductSkuPtr& sku) {
        if (self && sku)
            self->pickSku(product, sku);
    }));
}

void InvoiceAddNewItem::pickSku(const UIProductPtr& product, const ProductSkuPtr& sku)
{
    // The setup page is built from the bloc's current new item, so the item has to be started
    // first. sku must not be null here; pickProduct's callback checks that.
    bloc_->startNewPickOrderItem(product, sku->id());
    if (Navigator* nav = Navigator::of(this))
        nav->push(new InvoiceProductSetupPage(bloc_, bloc_->newPickOrderItem().valueOr(nullptr), onAdd_));
}

} // namespace olp
