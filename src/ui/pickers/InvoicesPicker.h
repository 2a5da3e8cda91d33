#pragma once

// InvoicesPicker: among the selected customer's open invoices, those to attach; the list
// goes to the caller on "Done" only.

#include <optional>

#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/Receivables.h"

namespace olp {

// The open invoices (neither paid nor voided), newest invoice date first (stable); none
// for no customer.
UIInvoiceList invoicesPickerOffered(const std::optional<UIInvoiceList>& invoices);

// The texts of an invoice card.
struct InvoiceCardTexts {
    QString id, visitId, date, amount, subtotal, tax;
    // The paid part at the left and the unpaid part at the right of the amounts row (when
    // at least one cent); "Partialy Paid" when something was paid.
    std::optional<QString> paid;
    std::optional<QString> unpaid;
    bool partlyPaid = false;
};
InvoiceCardTexts invoiceCardTexts(const UIInvoice& invoice);

// The picked invoices in the order of the taps; a card shows picked when one with its uuid
// is there, and unpicking removes the first with its id.
class InvoicesSelection {
public:
    explicit InvoicesSelection(UIInvoiceList preselected = {}) : picked_(std::move(preselected)) {}
    const UIInvoiceList& picked() const { return picked_; }
    bool isPicked(const UIInvoice& invoice) const;
    void setPicked(const std::shared_ptr<UIInvoice>& invoice, bool picked);

private:
    UIInvoiceList picked_;
};

} // namespace olp
