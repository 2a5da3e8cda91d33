/*
 * Narrows a customer's receivables to a date range and marks which of them the chosen type and
 * search hide. The range decides what enters the new record, while type and search set a flag on
 * the entries that entered. Those entries are shared with the input, so a flag written here shows
 * through both records, and a later run overwrites it where its type writes that list.
 */
#include "blocs/receivables/BalanceFilter.h"

#include <charconv>
#include <string>
#include <string_view>

namespace olp::balancefilter {

BalanceDataType shownType(BalanceDataType chosen)
{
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

// The search as the ids' decimal texts can hold it: ASCII only, else it matches no id.
struct BalanceIdSearch {
    std::string text;
    bool any = true;
    bool none = false;

    explicit BalanceIdSearch(const QString& search)
    {
        any = search.isEmpty();
        for (const QChar c : search) {
            // text may hold part of the search at this point, which is why matches() looks at none
            // before it searches.
            if (c.unicode() > 0x7f) {
                none = true;
                return;
            }
            text.push_back(static_cast<char>(c.unicode()));
        }
    }

    // The id's decimal text (as QString::number writes it) holds the search.
    bool matches(int id) const
    {
        if (any)
            return true;
        if (none)
            return false;
        // Eleven characters hold the longest 32-bit int, -2147483648, and to_chars adds no
        // terminator, so the view takes its length from ptr. Id 1205 matches "20" but not "25".
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, id);
        return std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)).find(text) != std::string_view::npos;
    }
};

// datetext::isBetween with the range's ends turned into instants once: whole days from the
// start and to the end, neither below zero; an invalid date or end counts as no distance.
struct BalanceDayRange {
    bool startValid;
    bool endValid;
    qint64 startMs;
    qint64 endMs;

    BalanceDayRange(const QDateTime& start, const QDateTime& end)
        : startValid(start.isValid())
        , endValid(end.isValid())
        , startMs(startValid ? start.toMSecsSinceEpoch() : 0)
        , endMs(endValid ? end.toMSecsSinceEpoch() : 0)
    {
    }

    bool holds(const QDateTime& date) const
    {
        if (!date.isValid())
            return true;
        constexpr qint64 msPerDay = 86'400'000;
        const qint64 ms = date.toMSecsSinceEpoch();
        // Division truncates towards zero, so less than a full day outside still counts as 0. With
        // an end of the 31st at 00:00, the 31st at 18:00 gives -18h / 24h = 0 and is kept; the 1st
        // at 00:00 gives -1 and drops out. The start has the same slack.
        const qint64 fromStart = startValid ? (ms - startMs) / msPerDay : 0;
        const qint64 toEnd = endValid ? (endMs - ms) / msPerDay : 0;
        return fromStart >= 0 && toEnd >= 0;
    }
};

bool invoiceShown(const UIInvoice& invoice, BalanceDataType type, const BalanceIdSearch& search)
{
    if (!search.matches(invoice.id))
        return false;
    // A voided invoice counts as neither paid nor unpaid, whatever its paid flag. The default
    // serves the type all, which keeps voided invoices visible.
    switch (type) {
    case BalanceDataType::invoice:
        return !invoice.voided;
    case BalanceDataType::voided:
        return invoice.voided;
    case BalanceDataType::unpaid:
        return !invoice.paid && !invoice.voided;
    case BalanceDataType::paid:
        return invoice.paid && !invoice.voided;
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
    const QDateTime start = range.front();
    const QDateTime end = range.back();
    // Outer blanks are dropped, so a search of spaces alone matches every id.
    const BalanceIdSearch text(search.trimmed());
    const BalanceDayRange days(start, end);
    auto out = std::make_shared<CustomerBalanceData>();
    out->customer = data->customer;
    out->type = shownType(type);
    out->dates = {start, end};
    // The lists' own dates: receivableDate() would copy each one.
    auto inRange = [&days](const auto& r) { return days.holds(r.date); };
    // Picks the lists whose flags are rewritten: unpaid writes invoices alone, payment writes
    // payments alone, all and appliedCredit write the three lists.
    const bool writesInvoices = type != BalanceDataType::payment;
    const bool writesPayments = type == BalanceDataType::all || type == BalanceDataType::payment || type == BalanceDataType::appliedCredit;
    const bool writesMemos = type == BalanceDataType::all || type == BalanceDataType::appliedCredit;
    out->invoices.reserve(data->invoices.size());
    out->payments.reserve(data->payments.size());
    out->creditMemos.reserve(data->creditMemos.size());
    for (const auto& invoice : data->invoices) {
        if (!invoice || !inRange(*invoice))
            continue;
        // Applied credit shows all invoices and payments in range and leaves the search to the
        // memos.
        if (writesInvoices)
            invoice->isFilteredOut = type == BalanceDataType::appliedCredit ? false : !invoiceShown(*invoice, type, text);
        out->invoices.push_back(invoice);
    }
    for (const auto& payment : data->payments) {
        if (!payment || !inRange(*payment))
            continue;
        if (writesPayments)
            payment->isFilteredOut = type == BalanceDataType::appliedCredit ? false : !text.matches(payment->id);
        out->payments.push_back(payment);
    }
    for (const auto& memo : data->creditMemos) {
        if (!memo || !inRange(*memo))
            continue;
        if (writesMemos)
            memo->isFilteredOut = !text.matches(memo->receivableId());
        out->creditMemos.push_back(memo);
    }
    return out;
}

} // namespace olp::balancefilter
