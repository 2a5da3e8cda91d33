#pragma once

// The checked lines of a receipt in the vendors bloc: one line checked or unchecked, all of
// them at once, and the list cleared.

#include "blocs/vendors/PurchasingTypes.h"
#include "core/rx/Subject.h"

namespace olp {

class ReceiptLineSelectionState {
public:
    ReceiptLineSelectionState() = default;
    ReceiptLineSelectionState(const ReceiptLineSelectionState&) = delete;
    ReceiptLineSelectionState& operator=(const ReceiptLineSelectionState&) = delete;

    rx::ValueStream<OrderDocumentItems> selectedReceiptProducts() const { return selectedReceiptProducts_; }
    rx::ValueStream<bool> allReceiptsProductsSelected() const { return allReceiptsProductsSelected_; }
    // Checks the line, or unchecks it (the same uuid and kind) when it is checked; the last
    // one unchecked clears "all".
    void selectReceiptItem(const OrderDocumentItemPtr& line);
    // Turns "all" over: on, the lines join the checked ones (a line checked before is then
    // there twice); off, none is checked.
    void selectAllReceiptsProducts(const OrderDocumentItems& lines);
    bool isReceiptSelected(const OrderDocumentItemPtr& line) const;
    void clearReceiptProductList();

private:
    rx::BehaviorSubject<bool> allReceiptsProductsSelected_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<OrderDocumentItems> selectedReceiptProducts_ = rx::BehaviorSubject<OrderDocumentItems>::seeded({});
};

} // namespace olp
