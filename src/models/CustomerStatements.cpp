/*
 * Picks the receivables one customer's balance view lists and tells whether there is anything to
 * show. The view's type decides which of the three source lists take part, through the same three
 * flags in data() and hasShownData(), so a change to one must be made in the other. data() also
 * returns entries marked isFilteredOut, while the two yes/no methods pass over them.
 */
#include "models/CustomerStatements.h"

#include <algorithm>

namespace olp {

QString toString(BalanceDataType type)
{
    switch (type) {
    case BalanceDataType::all:
        return QStringLiteral("BalanceDataType.all");
    case BalanceDataType::invoice:
        return QStringLiteral("BalanceDataType.invoice");
    case BalanceDataType::payment:
        return QStringLiteral("BalanceDataType.payment");
    case BalanceDataType::appliedCredit:
        return QStringLiteral("BalanceDataType.appliedCredit");
    case BalanceDataType::voided:
        return QStringLiteral("BalanceDataType.voided");
    case BalanceDataType::unpaid:
        return QStringLiteral("BalanceDataType.unpaid");
    case BalanceDataType::paid:
        return QStringLiteral("BalanceDataType.paid");
    }
    // Reached only by a value outside the enumerators; the result is then a null QString.
    return {};
}

std::vector<std::shared_ptr<Receivable>> CustomerBalanceData::data() const
{
    std::vector<std::shared_ptr<Receivable>> out;
    // Written as an exclusion, so voided, unpaid and paid take every invoice too; no invoice
    // status is looked at here.
    const bool withInvoices = type != BalanceDataType::payment && type != BalanceDataType::appliedCredit;
    const bool withPayments = type == BalanceDataType::all || type == BalanceDataType::payment;
    const bool withCredits = type == BalanceDataType::all || type == BalanceDataType::appliedCredit;
    // Null pointers are left out of each list because the sort below dereferences every element.
    if (withInvoices)
        for (const auto& i : invoices)
            if (i)
                out.push_back(i);
    if (withPayments)
        for (const auto& p : payments)
            if (p)
                out.push_back(p);
    if (withCredits)
        for (const auto& c : creditMemos)
            if (c)
                out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->receivableDate() > b->receivableDate(); });
    return out;
}

bool CustomerBalanceData::hasData() const
{
    auto shown = [](const auto& list) { return std::any_of(list.begin(), list.end(), [](const auto& r) { return r && !r->isFilteredOut; }); };
    return shown(invoices) || shown(payments) || shown(creditMemos);
}

bool CustomerBalanceData::hasShownData() const
{
    // The lists data() joins, without sorting them.
    const bool withInvoices = type != BalanceDataType::payment && type != BalanceDataType::appliedCredit;
    const bool withPayments = type == BalanceDataType::all || type == BalanceDataType::payment;
    const bool withCredits = type == BalanceDataType::all || type == BalanceDataType::appliedCredit;
    // Generic because the three lists hold different pointer types. With type payment and only
    // invoices present, this method answers false while hasData() answers true.
    auto shown = [](const auto& list) { return std::any_of(list.begin(), list.end(), [](const auto& r) { return r && !r->isFilteredOut; }); };
    return (withInvoices && shown(invoices)) || (withPayments && shown(payments)) || (withCredits && shown(creditMemos));
}

} // namespace olp
