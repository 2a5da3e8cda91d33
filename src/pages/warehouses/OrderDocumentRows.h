#pragma once

// The rows of the purchase order and receipt lines table and the zero-quantity alert's
// content (internal to the detail page).

#include <functional>
#include <memory>

#include "models/OrderDocument.h"
#include "ui/table/AppTableModels.h"

class QWidget;

namespace olp {

class VendorsBloc;

struct OrderLineRowInputs {
    std::shared_ptr<OrderDocumentItem> line;
    std::weak_ptr<VendorsBloc> bloc;
    int vendorId = 0;
    bool selecting = false;
    bool checked = false;
    bool marked = false;
    std::vector<int> flex;
    std::function<void()> openProduct;
};

class OrderLineRow : public AppTableGroup {
public:
    explicit OrderLineRow(OrderLineRowInputs inputs) : in_(std::move(inputs)) {}
    std::vector<AppTableItem> data() const override;
    bool marked() const { return in_.marked; }
    const std::shared_ptr<OrderDocumentItem>& line() const { return in_.line; }

private:
    OrderLineRowInputs in_;
};

// The zero-quantity alert's table: "Product", "Package", "Quantity", "Cost" and a row per line.
QWidget* zeroQuantityContent(const OrderDocumentItems& lines);

} // namespace olp
