/*
 * Prepares inventory transfers and their lines for tables: it filters them, sorts them by column
 * number and makes the cell texts. The functions keep no state; the filters return new lists,
 * while the sorts reorder the caller's list in place. Both sorts share one stable helper that
 * takes a three-way comparison. Filtering and sorting transfers dereference each pointer
 * unchecked, so null entries must be removed first, as activeTransfers does.
 */
#include "blocs/warehouses/TransferRules.h"

#include <algorithm>

#include "models/Money.h"
#include "models/UIProduct.h"
#include "utils/DateText.h"
#include "utils/TextUtils.h"

namespace olp::transferrules {

QString routeText(const UIWarehouse* from, const UIWarehouse* to)
{
    // A missing warehouse shows as "-", so a transfer without a source to warehouse B2 reads "- ->
    // B2".
    return (from ? from->code : QStringLiteral("-")) + QStringLiteral(" -> ") + (to ? to->code : QStringLiteral("-"));
}

QString routeText(const UIInventoryTransfer& transfer)
{
    return routeText(transfer.srcWarehouse.get(), transfer.dstWarehouse.get());
}

QString dateText(const UIInventoryTransfer& transfer)
{
    // The completion time wins over the creation time. The day is then taken in UTC, so it can
    // differ from the local one around midnight.
    const QDateTime shown = transfer.completedAt ? *transfer.completedAt : transfer.createdAt;
    return formatDatePattern(shown.toUTC(), QStringLiteral("MMM dd, yy"));
}

QString totalText(const UIInventoryTransfer& transfer)
{
    return currencyText(transfer.totalCost.value_or(0.0));
}

QString reasonText(const UIInventoryTransfer& transfer)
{
    return transfer.reason ? *transfer.reason : QStringLiteral("N/A");
}

bool isDraft(const UIInventoryTransfer& transfer)
{
    // A missing status becomes an empty text, which matches neither this check nor isCompleted.
    return transfer.status.value_or(QString()).toLower() == QLatin1String("draft");
}

bool isCompleted(const UIInventoryTransfer& transfer)
{
    return transfer.status.value_or(QString()).toLower() == QLatin1String("completed");
}

TransferList activeTransfers(const TransferList& transfers)
{
    // A transfer whose active flag is missing counts as active; null entries are dropped.
    TransferList out;
    for (const auto& t : transfers)
        if (t && t->active.value_or(true))
            out.push_back(t);
    return out;
}

TransferList filterTransfers(const TransferList& transfers, const QString& search)
{
    // A blank search keeps the whole list. Otherwise a match in either warehouse's code is enough,
    // and a transfer with neither warehouse is left out.
    if (search.trimmed().isEmpty())
        return transfers;
    const QString term = search.toLower();
    TransferList out;
    for (const auto& t : transfers) {
        const bool hit = (t->srcWarehouse && t->srcWarehouse->code.toLower().contains(term)) ||
                         (t->dstWarehouse && t->dstWarehouse->code.toLower().contains(term));
        if (hit)
            out.push_back(t);
    }
    return out;
}

namespace {

template <class T, class Key>
void transferSortBy(std::vector<T>& items, bool ascending, Key key)
{
    // Descending order swaps the arguments instead of reversing the result, so rows with equal
    // keys keep their earlier order in both directions.
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return ascending ? key(a, b) < 0 : key(b, a) < 0; });
}

template <class V>
int transferThreeWay(const V& a, const V& b)
{
    // Needs only operator<, so the same helper serves texts, numbers and dates.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void sortTransfers(TransferList& transfers, int column, bool ascending)
{
    transferSortBy(transfers, ascending, [column](const UIInventoryTransferPtr& a, const UIInventoryTransferPtr& b) {
        switch (column) {
        case 1:
            return transferThreeWay(a->dstWarehouse ? a->dstWarehouse->code : QString(), b->dstWarehouse ? b->dstWarehouse->code : QString());
        case 2:
            return transferThreeWay(a->totalCost.value_or(0.0), b->totalCost.value_or(0.0));
        case 3:
            return transferThreeWay(a->status.value_or(QString()).toLower(), b->status.value_or(QString()).toLower());
        case 4:
            return transferThreeWay(a->notes.value_or(QString()), b->notes.value_or(QString()));
        // Column 0 and any unknown column sort by creation time.
        default:
            return transferThreeWay(a->createdAt, b->createdAt);
        }
    });
}

// With a search text, lines without a product are dropped, as there is no title or code to match.
// An empty search returns them too.
TransferLines filterLines(const TransferLines& lines, const QString& search)
{
    if (search.isEmpty())
        return lines;
    const QString term = search.toLower();
    TransferLines out;
    for (const auto& line : lines)
        if (line.product && (line.product->title.toLower().contains(term) || line.product->code.toLower().contains(term)))
            out.push_back(line);
    return out;
}

namespace {

QString transferLineUnitKey(const UIInventoryTransferItem& line)
{
    // Joins unit and factor into one text, such as "BOX12". The comparison is by characters, so
    // "BOX12" comes before "BOX6". A line without a SKU gets an empty key and sorts first when
    // ascending.
    return line.sku ? QString::fromStdString(line.sku->unit_of_measure()) + QString::number(line.sku->conversion_factor()) : QString();
}

} // namespace

void sortLines(TransferLines& lines, int column, bool ascending)
{
    transferSortBy(lines, ascending, [column](const UIInventoryTransferItem& a, const UIInventoryTransferItem& b) {
        const QString codeA = a.product ? a.product->code : QString();
        const QString codeB = b.product ? b.product->code : QString();
        switch (column) {
        case 1:
            return naturalCompare(codeA, codeB);
        case 2:
            return transferThreeWay(a.product ? a.product->title : QString(), b.product ? b.product->title : QString());
        case 3:
            return transferThreeWay(transferLineUnitKey(a), transferLineUnitKey(b));
        case 4:
            return transferThreeWay(a.amount, b.amount);
        case 5:
            return transferThreeWay(a.cost.value_or(0.0), b.cost.value_or(0.0));
        default:
            // Lines without a sequence number count as -1 and so come before those numbered from 0
            // up when ascending.
            return transferThreeWay(a.sequenceNumber.value_or(-1), b.sequenceNumber.value_or(-1));
        }
    });
}

QStringList lineTexts(const UIInventoryTransferItem& line)
{
    // Stays empty without a SKU, and the quantity is then formatted without a unit.
    std::optional<SkuUnit> unit;
    if (line.sku)
        unit = SkuUnit::of(*line.sku);
    // The order of the texts is the order of the cells. A line without a product shows its SKU id
    // as the title, and the last cell is cost times amount: 2.50 at amount 4 gives 10.00.
    return {line.sequenceNumber ? QString::number(*line.sequenceNumber) : QString(),
            line.product ? line.product->code : QString(),
            line.product ? line.product->title : QStringLiteral("SKU ") + QString::number(line.skuId),
            line.sku ? QString::fromStdString(line.sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(line.sku->conversion_factor())
                     : QString(),
            showFormattedQuantity(line.amount, unit),
            currencyText(line.cost.value_or(0.0) * line.amount)};
}

std::pair<QString, QString> moveColumnTitles(const QString& title)
{
    // Splits at the bare arrow, so the spaces around it stay in the parts. Text without an arrow
    // gives "-" twice, and with several arrows the first and last parts are used: "A->B->C" gives
    // A and C.
    const QStringList parts = title.split(QStringLiteral("->"));
    if (parts.size() < 2)
        return {QStringLiteral("-"), QStringLiteral("-")};
    return {parts.first(), parts.last()};
}

} // namespace olp::transferrules
