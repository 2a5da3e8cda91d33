/*
 * Prepares one customer's balance records for display. Records outside the date range are dropped,
 * the others are marked through isFilteredOut according to the chosen type and the search text.
 * The result is a new container around the same record objects, so the marks are also seen through
 * the input data.
 */
#include "blocs/customers/BalanceFilter.h"

#include "utils/DateText.h"

namespace olp::balancefilter {

BalanceDataType shownType(BalanceDataType chosen)
{
    // Voided, unpaid and paid are subsets of the invoices, so they use the invoice view.
    switch (chosen) {
    case BalanceDataType::voided:
    case BalanceDataType::unpaid:
    case BalanceDataType::paid:
        return BalanceDataType::invoice;
    default:
        return chosen;
    }
}

namespace {

bool matches(const Receivable& r, const QString& search)
{
    // Part of the number is enough: "12" finds 12, 112 and 120.
    return search.isEmpty() || QString::number(r.receivableId()).contains(search);
}

bool invoiceShown(const UIInvoice& invoice, BalanceDataType type, const QString& search)
{
    if (!matches(invoice, search))
        return false;
    switch (type) {
    case BalanceDataType::invoice:
        return !invoice.voided;
    case BalanceDataType::voided:
        return invoice.voided;
    case BalanceDataType::unpaid:
        return !invoice.paid && !invoice.voided;
    case BalanceDataType::paid:
        return invoice.paid && !invoice.voided;
    // Type all ends here, so it shows voided invoices too.
    default:
        return true;
    }
}

} // namespace

std::shared_ptr<CustomerBalanceData> filtered(const std::shared_ptr<CustomerBalanceData>& data, const std::vector<QDateTime>& range,
                                              BalanceDataType type, const QString& search)
{
    if (!data || range.empty())
        return nullptr;
    // Only the first and last entries count; a single entry is both start and end.
    const QDateTime start = range.front();
    const QDateTime end = range.back();
    const QString text = search.trimmed();
    auto out = std::make_shared<CustomerBalanceData>();
    out->customer = data->customer;
    out->type = shownType(type);
    out->dates = {start, end};
    auto inRange = [&start, &end](const Receivable& r) { return datetext::isBetween(r.receivableDate(), start, end); };
    // Marks that a type does not write keep their earlier value: payment leaves those of the
    // invoices alone, unpaid those of payments and memos.
    const bool writesInvoices = type != BalanceDataType::payment;
    const bool writesPayments = type == BalanceDataType::all || type == BalanceDataType::payment || type == BalanceDataType::appliedCredit;
    const bool writesMemos = type == BalanceDataType::all || type == BalanceDataType::appliedCredit;
    for (const auto& invoice : data->invoices) {
        if (!invoice || !inRange(*invoice))
            continue;
        // For applied credit every invoice and payment in range stays visible; the search text is
        // tested on the memos only.
        if (writesInvoices)
            invoice->isFilteredOut = type == BalanceDataType::appliedCredit ? false : !invoiceShown(*invoice, type, text);
        out->invoices.push_back(invoice);
    }
    for (const auto& payment : data->payments) {
        if (!payment || !inRange(*payment))
            continue;
        if (writesPayments)
            payment->isFilteredOut = type == BalanceDataType::appliedCredit ? false : !matches(*payment, text);
        out->payments.push_back(payment);
    }
    for (const auto& memo : data->creditMemos) {
        if (!memo || !inRange(*memo))
            continue;
        if (writesMemos)
            memo->isFilteredOut = !matches(*memo, text);
        out->creditMemos.push_back(memo);
    }
    return out;
}

} // namespace olp::balancefilter
