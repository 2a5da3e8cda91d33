#pragma once

// The line editor of the order documents in the vendors bloc: a copy of a line (or a new
// one) with its product, cost, quantity and notes, its checks, and the line put into the
// document being edited; the lines deleted from it.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/vendors/PurchasingTypes.h"
#include "blocs/vendors/VendorRules.h"
#include "core/rx/Subject.h"
#include "products.pb.h"

namespace olp {

struct OrderLineEditorBackend {
    // The chosen warehouse's last receipt costs (a new line's cost).
    rx::ValueStream<std::optional<LastReceiptCosts>> lastReceiptCosts;
    // The lines of the document of the kind being edited (null without one), changed in
    // place; then the document is published again.
    std::function<OrderDocumentItems*(OrderDocumentType)> documentLines;
    std::function<void(OrderDocumentType)> publishDocument;
};

class OrderLineEditorState {
public:
    explicit OrderLineEditorState(OrderLineEditorBackend backend);
    OrderLineEditorState(const OrderLineEditorState&) = delete;
    OrderLineEditorState& operator=(const OrderLineEditorState&) = delete;

    rx::ValueStream<std::optional<std::vector<OrderDocumentItemErrors>>> orderDocumentItemErrors() const { return orderDocumentItemErrors_; }
    rx::ValueStream<OrderDocumentItemPtr> selectedOrderDocumentItem() const { return selectedOrderDocumentItem_; }

    // Another document is being edited: no line errors (an empty list).
    void resetItemErrors() { orderDocumentItemErrors_.add(std::vector<OrderDocumentItemErrors>()); }
    // A copy of the line, of its kind, into the line editor.
    void selectOrderDocumentItemToEdit(const OrderDocumentItem& line);
    // A new line of the document's kind into the line editor.
    void startNewOrderDocumentItem(OrderDocumentType type);
    // The product and SKU of the edited line, with the warehouse's last receipt cost of the
    // SKU or the product's cost.
    OrderDocumentItemPtr assignProductToOrderDocumentItem(const std::shared_ptr<UIProduct>& product,
                                                          const std::optional<products::ProductSku>& sku);
    void changeOrderDocumentItemPrice(const QString& text);
    void changeOrderDocumentItemQuantity(const QString& text);
    void changeOrderDocumentItemNotes(const QString& text);
    // Runs every line check; on success the edited line, of the document's kind, takes the
    // place of the line the editor was opened for at the front of the document (a new line
    // is added there). False (and the document unchanged) on any error.
    bool validateOrderDocumentItem(OrderDocumentType type, const OrderDocumentItemPtr& openedFor);
    // The same checks; on success replaces the lines of the edited line's uuid.
    bool editOrderDocumentItem(OrderDocumentType type);
    void deleteListOrderDocumentItem(const OrderDocumentItems& lines, OrderDocumentType type);

private:
    OrderDocumentItems* documentLines(OrderDocumentType type) const;

    OrderLineEditorBackend backend_;
    rx::BehaviorSubject<std::optional<std::vector<OrderDocumentItemErrors>>> orderDocumentItemErrors_;
    rx::BehaviorSubject<OrderDocumentItemPtr> selectedOrderDocumentItem_;
};

} // namespace olp
