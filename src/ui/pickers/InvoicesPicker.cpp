#include "ui/pickers/InvoicesPicker.h"

#include <algorithm>

#include "ui/pickers/PickerSelection.h"
#include "utils/DateText.h"

namespace olp {

UIInvoiceList invoicesPickerOffered(const std::optional<UIInvoiceList>& invoices)
{
    UIInvoiceList out;
    if (!invoices)
        return out;
    for (const auto& i : *invoices)
        if (i && !i->paid && !i->voided)
            out.push_back(i);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->date > b->date; });
    return out;
}

InvoiceCardTexts invoiceCardTexts(const UIInvoice& invoice)
{
    InvoiceCardTexts t;
    t.id = QString::number(invoice.id);
    t.visitId = invoice.visitId ? QString::number(*invoice.visitId) : QString();
    t.date = datetext::formatIso8601(invoice.date);
    t.amount = fixedText(invoice.amount, 2);
    t.subtotal = fixedText(invoice.subtotal, 2);
    t.tax = fixedText(invoice.tax.value_or(0), 2);
    const int paid = invoice.paymentAmount.value_or(0);
    const int unpaid = invoice.unpaidAmount.value_or(0);
    if (paid >= 1) {
        t.paid = currencyTextFromCents(paid);
        t.partlyPaid = true;
    }
    if (unpaid >= 1)
        t.unpaid = currencyTextFromCents(unpaid);
    return t;
}

bool InvoicesSelection::isPicked(const UIInvoice& invoice) const
{
    return containsPickedId(picked_, invoice.uuid, [](const auto& i) { return i->uuid; });
}

void InvoicesSelection::setPicked(const std::shared_ptr<UIInvoice>& invoice, bool picked)
{
    if (picked)
        picked_.push_back(invoice);
    else
        removePickedId(picked_, invoice->id, [](const auto& i) { return i->id; });
}

} // namespace olp
