#pragma once

// "Pick Product" of the invoice page's lines: a product, then one of its SKUs, then the
// new line's count and price. The keys go to the invoice bloc, which keeps the values; the
// editors keep only the field being typed.

#include <functional>
#include <memory>

#include <QWidget>

#include "models/UIProduct.h"

namespace olp {

class InvoiceBloc;

// The product picker; a product opens its SKUs, a SKU the new line's setup.
class InvoiceAddNewItem : public QWidget {
    Q_OBJECT
public:
    InvoiceAddNewItem(std::shared_ptr<InvoiceBloc> bloc, std::function<void()> onAdd, QWidget* parent = nullptr);
    void pickProduct(const UIProductPtr& product);
    void pickSku(const UIProductPtr& product, const ProductSkuPtr& sku);

private:
    std::shared_ptr<InvoiceBloc> bloc_;
    std::function<void()> onAdd_;
};

} // namespace olp
