/*
 * Decides which receivables a balance table lists, in what order, and what its date, status and
 * type cells say. rows() picks the lists that the balance type calls for, drops filtered rows, and
 * sorts by keys read once per row; if a date is invalid it falls back to sorting with the
 * comparator functions. The cell functions work on the base type and use dynamic_cast where
 * invoices or payments have more to show. Nothing here keeps state between calls.
 */
#include "pages/receivables/BalanceTableRules.h"

#include <algorithm>

#include <QLocale>

#include "models/Money.h"

namespace olp::balancetable {

// The switch has no default, which lets compilers warn when a new type is not handled. A value
// outside the enum gives an empty text.
QString typeDisplayText(BalanceDataType type)
{
    switch (type) {
    case BalanceDataType::all:
        return QStringLiteral("All");
    case BalanceDataType::invoice:
        return QStringLiteral("Invoice");
    case BalanceDataType::payment:
        return QStringLiteral("Payment");
    case BalanceDataType::appliedCredit:
        return QStringLiteral("Applied Credit");
    case BalanceDataType::voided:
        return QStringLiteral("Voided");
    case BalanceDataType::unpaid:
        return QStringLiteral("Unpaid");
    case BalanceDataType::paid:
        return QStringLiteral("Paid");
    }
    return QString();
}

QString receivableTypeText(ReceivalbeType type)
{
    switch (type) {
    case ReceivalbeType::payment:
        return QStringLiteral("Payment");
    case ReceivalbeType::invoice:
        return QStringLiteral("Invoice");
    case ReceivalbeType::appliedCredit:
        return QStringLiteral("Applied Credit");
    }
    return QString();
}

namespace {

// The value name in lower case, so applied credit, invoice, payment.
QString typeKey(ReceivalbeType type)
{
    switch (type) {
    case ReceivalbeType::payment:
        return QStringLiteral("payment");
    case ReceivalbeType::invoice:
        return QStringLiteral("invoice");
    case ReceivalbeType::appliedCredit:
        return QStringLiteral("appliedcredit");
    }
    return QString();
}

} // namespace

bool idBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableId() < b.receivableId();
}

bool dateBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableDate() < b.receivableDate();
}

// A missing status counts as an empty string, so such rows come first in ascending order.
bool statusBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableStatus().value_or(QString()) < b.receivableStatus().value_or(QString());
}

// Sorts by the lower-case key rather than the displayed text. typeRank() encodes the same order as
// numbers and has to change along with typeKey().
bool typeBefore(const Receivable& a, const Receivable& b)
{
    return typeKey(a.type()) < typeKey(b.type());
}

bool amountBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableAmount() < b.receivableAmount();
}

namespace {

using BalanceRowLess = bool (*)(const Receivable&, const Receivable&);

BalanceRowLess balanceRowLess(int sortColumn)
{
    // The position in this array is the column number: 0 id, 1 date, 2 status, 3 type, 4 amount.
    // Clamping keeps the index inside it, so -1 sorts by id and 7 by amount.
    static const BalanceRowLess columns[] = {idBefore, dateBefore, statusBefore, typeBefore, amountBefore};
    return columns[std::clamp(sortColumn, 0, 4)];
}

bool balanceRowShown(const Receivable& r, bool selectionMode)
{
    if (r.isFilteredOut)
        return false;
    // Selection mode offers only invoices that are not voided. Paid ones are not excluded here.
    if (selectionMode) {
        const auto* invoice = dynamic_cast<const UIInvoice*>(&r);
        if (!invoice || invoice->voided)
            return false;
    }
    return true;
}

// The rows as the record's list gives them, then sorted again by the column: the plain
// way, for records with a date that is no valid instant.
std::vector<std::shared_ptr<Receivable>> rowsByComparators(const CustomerBalanceData& data, bool selectionMode, int sortColumn,
                                                           bool ascending)
{
    std::vector<std::shared_ptr<Receivable>> out;
    for (const auto& r : data.data())
        if (balanceRowShown(*r, selectionMode))
            out.push_back(r);
    const BalanceRowLess less = balanceRowLess(sortColumn);
    // Descending order swaps the arguments instead of negating the result. Negation would call
    // equal rows "less" than each other, which breaks the strict ordering the sort requires; with
    // the swap, equal rows keep the list's order in both directions.
    std::stable_sort(out.begin(), out.end(), [less, ascending](const auto& a, const auto& b) {
        return ascending ? less(*a, *b) : less(*b, *a);
    });
    return out;
}

// A row's sort keys, read once: its instant, the column's key and its place in the lists.
struct BalanceRowKey {
    // Only the field that belongs to the sort column is filled, besides when and place, which are
    // set for every row as tie-breakers. whole serves both the id and the type rank.
    qint64 when = 0;
    qint64 whole = 0;
    double amount = 0;
    QString status;
    std::size_t place = 0;
};

qint64 typeRank(ReceivalbeType type)
{
    // The order of the lower-cased value names: applied credit, invoice, payment.
    switch (type) {
    case ReceivalbeType::appliedCredit:
        return 0;
    case ReceivalbeType::invoice:
        return 1;
    case ReceivalbeType::payment:
        return 2;
    }
    return 3;
}

} // namespace

std::vector<std::shared_ptr<Receivable>> rows(const CustomerBalanceData& data, bool selectionMode, int sortColumn, bool ascending)
{
    // The record's list is newest first, equal dates in list order; the column's sort keeps
    // that order among equal keys. So the rows go by the column's key, then newest first,
    // then by their place in the lists, each key read once per row.
    const int column = std::clamp(sortColumn, 0, 4);
    // The invoice, voided, unpaid and paid types read the invoices alone; "all" reads the three
    // lists in the order invoices, payments, credits, and that order decides the final ties.
    const bool withInvoices = data.type != BalanceDataType::payment && data.type != BalanceDataType::appliedCredit;
    const bool withPayments = data.type == BalanceDataType::all || data.type == BalanceDataType::payment;
    const bool withCredits = data.type == BalanceDataType::all || data.type == BalanceDataType::appliedCredit;
    std::vector<std::shared_ptr<Receivable>> lists;
    // An upper bound, since filtered rows are skipped below.
    lists.reserve((withInvoices ? data.invoices.size() : 0) + (withPayments ? data.payments.size() : 0)
                  + (withCredits ? data.creditMemos.size() : 0));
    if (withInvoices)
        for (const auto& i : data.invoices)
            if (i && balanceRowShown(*i, selectionMode))
                lists.push_back(i);
    // Payments and credits are never selectable, so selection mode passes over their lists
    // entirely, with the same result as balanceRowShown().
    if (withPayments && !selectionMode)
        for (const auto& p : data.payments)
            if (p && !p->isFilteredOut)
                lists.push_back(p);
    if (withCredits && !selectionMode)
        for (const auto& c : data.creditMemos)
            if (c && !c->isFilteredOut)
                lists.push_back(c);

    std::vector<BalanceRowKey> keys(lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const Receivable& r = *lists[i];
        const QDateTime when = r.receivableDate();
        // An invalid date has no meaningful millisecond value to compare. One such row among those
        // shown abandons the keys built so far and starts again from the record's own list.
        if (!when.isValid())
            return rowsByComparators(data, selectionMode, sortColumn, ascending);
        BalanceRowKey& key = keys[i];
        key.when = when.toMSecsSinceEpoch();
        key.place = i;
        switch (column) {
        case idColumn:
            key.whole = r.receivableId();
            break;
        case statusColumn:
            key.status = r.receivableStatus().value_or(QString());
            break;
        case typeColumn:
            key.whole = typeRank(r.type());
            break;
        case amountColumn:
            key.amount = r.receivableAmount();
            break;
        // The date column needs no key of its own, because when is already set.
        default:
            break;
        }
    }
    // -1, 0 or 1 as a's column key is below, equal to or above b's.
    auto columnOrder = [column](const BalanceRowKey& a, const BalanceRowKey& b) -> int {
        switch (column) {
        case idColumn:
        case typeColumn:
            return a.whole < b.whole ? -1 : (b.whole < a.whole ? 1 : 0);
        case dateColumn:
            return a.when < b.when ? -1 : (b.when < a.when ? 1 : 0);
        case statusColumn:
            return a.status < b.status ? -1 : (b.status < a.status ? 1 : 0);
        default:
            return a.amount < b.amount ? -1 : (b.amount < a.amount ? 1 : 0);
        }
    };
    // The direction applies to the column key only. Two rows of 50.00 dated March 3 and March 5
    // come out with March 5 first, ascending or descending. Since place differs for every row, no
    // two keys are equal, so std::sort gives a fixed result without being stable.
    std::sort(keys.begin(), keys.end(), [&columnOrder, ascending](const BalanceRowKey& a, const BalanceRowKey& b) {
        if (const int order = columnOrder(a, b))
            return ascending ? order < 0 : order > 0;
        if (a.when != b.when)
            return a.when > b.when;
        return a.place < b.place;
    });
    std::vector<std::shared_ptr<Receivable>> out;
    out.reserve(keys.size());
    // Each place occurs exactly once, so every pointer can be moved out of lists without being
    // needed again.
    for (const auto& key : keys)
        out.push_back(std::move(lists[key.place]));
    return out;
}

// Invalid dates are dropped first. Two or more valid ones give the first and last as passed in,
// without sorting, such as "Mar 01, 2024 - Mar 07, 2024"; dates between them are not shown. With
// none left the label is empty.
QString dateLabel(const std::vector<QDateTime>& dates, const QDateTime& nowUtc)
{
    std::vector<QDateTime> valid;
    for (const auto& d : dates)
        if (d.isValid())
            valid.push_back(d);
    auto written = [](const QDateTime& d) { return QLocale::c().toString(d.date(), QStringLiteral("MMM dd, yyyy")); };
    if (valid.size() >= 2)
        return written(valid.front()) + QStringLiteral(" - ") + written(valid.back());
    if (valid.size() == 1) {
        const QDateTime utc = valid.front().toUTC();
        // The comparison for "Today" takes both days in UTC. It applies to a single date only, so
        // a range that includes today is still written out.
        if (utc.date() == nowUtc.toUTC().date())
            return QStringLiteral("Today");
        return written(valid.front());
    }
    return QString();
}

// Voided invoices and records that are not invoices stay black; other invoices are green when paid
// and red when not.
StatusCell statusCell(const Receivable& r)
{
    StatusCell cell;
    cell.color = Qt::black;
    const auto* invoice = dynamic_cast<const UIInvoice*>(&r);
    if (!invoice) {
        cell.text = r.receivableStatus().value_or(QString());
        return cell;
    }
    if (invoice->voided) {
        cell.text = invoice->status;
        const QString by = invoice->voidedByName.value_or(QString()).trimmed();
        // The name is added only if something is left after trimming, so a blank name leaves the
        // plain status.
        if (!by.isEmpty())
            cell.text += QStringLiteral(" by ") + by;
    } else {
        cell.text = invoice->status + QLatin1Char(' ');
        // value_or(0) covers a missing amount, so the dereference below happens only for a value
        // above zero. The amount is in cents.
        if (!invoice->paid && invoice->unpaidAmount.value_or(0) > 0)
            cell.text += currencyTextFromCents(*invoice->unpaidAmount);
        cell.color = invoice->paid ? QColor(0xFF00E031u) : QColor(0xFFDB2800u);
    }
    // Applies to any invoice with a reason that is not blank, outside the voided branch.
    if (!invoice->voidReason.trimmed().isEmpty())
        cell.secondLine = invoice->voidReason.trimmed();
    return cell;
}

namespace {

// CREDIT_CARD gives "Credit Card".
QString paymentTypeName(enums::PaymentType type)
{
    QStringList words;
    // Empty parts are skipped, so a doubled or leading underscore adds no extra space.
    for (const QString& part : QString::fromStdString(enums::PaymentType_Name(type)).split(QLatin1Char('_'), Qt::SkipEmptyParts))
        words << part.left(1).toUpper() + part.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

} // namespace

// A payment made by CREDIT_CARD reads "Payment (Credit Card)", and just "Payment" if no payment
// type is set. Notes go to the second line unless they are blank; invoices and credits have
// neither addition.
TypeCell typeCell(const Receivable& r)
{
    TypeCell cell;
    cell.text = receivableTypeText(r.type());
    if (const auto* payment = dynamic_cast<const UIPayment*>(&r)) {
        if (payment->paymentType)
            cell.text += QStringLiteral(" (") + paymentTypeName(*payment->paymentType) + QLatin1Char(')');
        const QString notes = payment->notes.value_or(QString()).trimmed();
        if (!notes.isEmpty())
            cell.secondLine = notes;
    }
    return cell;
}

// Keeps the order and any duplicates of the input. Each pointer is dereferenced unchecked, so the
// rows passed in must not contain null.
std::vector<QString> uuidsOf(const std::vector<std::shared_ptr<Receivable>>& rows)
{
    std::vector<QString> out;
    out.reserve(rows.size());
    for (const auto& r : rows)
        out.push_back(r->receivableUuid());
    return out;
}

} // namespace olp::balancetable
