/*
 * Filters and sorts purchase order and receipt lists and makes the texts of their cells.
 * orderSearchOf and receiptSearchOf narrow a list to one warehouse and store each document's
 * lowered search text, so repeated searches need not build it again; the filters that take a plain
 * list lower the fields every time. Receipt columns are numbered by their position in
 * receiptColumns(), while orders are sorted by OrderSortKey. The sorts are stable, so documents
 * with equal keys keep their earlier order.
 */
#include "blocs/vendors/PurchaseListRules.h"

#include <algorithm>

#include "models/Money.h"

namespace olp::purchaselists {

namespace {

QString purchaseLowered(const QString& text) { return text.toLower(); }

// Descending swaps the operands instead of negating the result: a negated < would call equal items
// ordered, which std::stable_sort does not allow. key runs twice in each comparison, so costly
// keys are better computed beforehand, as purchaseSortByDate does.
template <class T, class Key>
void purchaseSortBy(std::vector<T>& list, bool ascending, Key key)
{
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return ascending ? key(a) < key(b) : key(b) < key(a); });
}

// A missing vendor or title gives an empty key, first when ascending. vendorCell gives the same
// vendors a visible text instead.
QString purchaseVendorKey(const std::shared_ptr<UIVendor>& vendor)
{
    return vendor && vendor->title ? *vendor->title : QString();
}

QDateTime purchaseDateKey(const std::optional<QDateTime>& when)
{
    return when ? *when : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

// A date's place in a sort as a number, ordered as the dates are (an invalid date before
// every valid one; none at all as the epoch), so a sort converts each date once.
std::pair<int, qint64> purchaseDateOrder(const std::optional<QDateTime>& when)
{
    const QDateTime key = purchaseDateKey(when);
    // The first number ranks validity: an invalid date gives (0, 0), no date gives (1, 0), and one
    // second after the epoch gives (1, 1000).
    return key.isValid() ? std::make_pair(1, key.toMSecsSinceEpoch()) : std::make_pair(0, qint64(0));
}

template <class T, class When>
void purchaseSortByDate(std::vector<T>& list, bool ascending, When when)
{
    std::vector<std::pair<std::pair<int, qint64>, T>> keyed;
    keyed.reserve(list.size());
    // std::move is only a cast here: the item is moved when emplace_back builds the pair, after
    // when(item) has read it. Until the last loop puts the items back, the list holds moved-from
    // values.
    for (auto& item : list)
        keyed.emplace_back(purchaseDateOrder(when(item)), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : b.first < a.first; });
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = std::move(keyed[i].second);
}

// The documents whose joined, lowered texts hold the text (a blank text keeps all). A text
// without a line break is found in the joined texts exactly where it is found in one of them;
// one with a line break goes to the search of each text (`each`).
template <class T, class Each>
std::vector<T> filterByJoinedTexts(const std::vector<T>& documents, const std::vector<QString>& texts, const QString& text, Each each)
{
    // Only this blank test trims. The query keeps its spaces, so "ab " matches only where a space
    // follows "ab".
    if (text.trimmed().isEmpty())
        return documents;
    if (text.contains(QLatin1Char('\n')))
        return each();
    const QString query = text.toLower();
    std::vector<T> out;
    // texts[i] must belong to documents[i], so both lists need the same length and order.
    for (std::size_t i = 0; i < documents.size(); ++i)
        if (texts[i].contains(query))
            out.push_back(documents[i]);
    return out;
}

} // namespace

const std::vector<std::pair<QString, OrderSortKey>>& orderColumns()
{
    static const std::vector<std::pair<QString, OrderSortKey>> columns{
        {QStringLiteral("Order Date"), OrderSortKey::OrderDate}, {QStringLiteral("Created Date"), OrderSortKey::CreatedDate},
        {QStringLiteral("PO#"), OrderSortKey::PoNumber},         {QStringLiteral("Vendor PO#"), OrderSortKey::VendorPoNumber},
        {QStringLiteral("ID#"), OrderSortKey::ZizidNumber},      {QStringLiteral("Vendor"), OrderSortKey::Vendor},
        {QStringLiteral("Warehouse"), OrderSortKey::Vendor},     {QStringLiteral("Total"), OrderSortKey::Total},
        {QStringLiteral("Status"), OrderSortKey::Status},        {QStringLiteral("Notes"), OrderSortKey::Notes}};
    return columns;
}

const std::vector<int>& orderColumnFlex()
{
    // Matched to orderColumns() by position, ten entries each; a column added there needs its
    // number here.
    static const std::vector<int> flex{10, 10, 12, 12, 18, 15, 15, 10, 13, 20};
    return flex;
}

const std::vector<QString>& receiptColumns()
{
    // The positions are the case numbers in sortReceipts, and position 0 also has its own path in
    // searchedReceipts, so moving a column means changing both.
    static const std::vector<QString> columns{QStringLiteral("Created On"), QStringLiteral("Delivery Date"), QStringLiteral("Vendor Invoice#"),
                                              QStringLiteral("Purchase #"), QStringLiteral("Vendor"),        QStringLiteral("Warehouse"),
                                              QStringLiteral("Variance"),   QStringLiteral("Total"),         QStringLiteral("Status"),
                                              QStringLiteral("Notes")};
    return columns;
}

const std::vector<int>& receiptColumnFlex()
{
    static const std::vector<int> flex{10, 10, 12, 12, 18, 15, 15, 10, 13, 20};
    return flex;
}

Orders ordersOfWarehouse(const Orders& orders, int skuLocationId)
{
    Orders out;
    // Null entries and orders without a location are dropped, which lets orderSearchOf read each
    // kept order without a null test.
    for (const auto& o : orders)
        if (o && o->skuLocationId && *o->skuLocationId == skuLocationId)
            out.push_back(o);
    return out;
}

Receipts receiptsOfWarehouse(const Receipts& receipts, int skuLocationId)
{
    Receipts out;
    for (const auto& r : receipts)
        if (r && r->skuLocationId && *r->skuLocationId == skuLocationId)
            out.push_back(r);
    return out;
}

Orders filterOrders(const Orders& orders, const QString& text)
{
    if (text.trimmed().isEmpty())
        return orders;
    const QString query = text.toLower();
    Orders out;
    // These are the fields that orderSearchOf joins. Both places must change together, or the two
    // overloads would find different orders for one text. Entries must not be null.
    for (const auto& o : orders)
        if ((o->vendor && purchaseLowered(o->vendor->title.value_or(QString())).contains(query)) || purchaseLowered(o->poNumber).contains(query) ||
            purchaseLowered(o->zizidNumber).contains(query) || purchaseLowered(o->notes).contains(query))
            out.push_back(o);
    return out;
}

QString receiptTotalSearchText(std::optional<int> cents)
{
    // Dividing by 100.0 keeps the cents: 1250 becomes 12.5 before it is written as text. A receipt
    // without a total is searched as 0.
    return numberText(cents.value_or(0) / 100.0);
}

Receipts filterReceipts(const Receipts& receipts, const QString& text)
{
    if (text.trimmed().isEmpty())
        return receipts;
    const QString query = text.toLower();
    Receipts out;
    // The fields here must stay the same as those joined in receiptSearchOf, the total included,
    // so that both overloads find the same receipts.
    for (const auto& r : receipts)
        if ((r->vendor && purchaseLowered(r->vendor->title.value_or(QString())).contains(query)) || purchaseLowered(r->poNumber).contains(query) ||
            purchaseLowered(r->vendorPoNumber).contains(query) || receiptTotalSearchText(r->totalValue).contains(query) ||
            purchaseLowered(r->notes).contains(query))
            out.push_back(r);
    return out;
}

OrderSearch orderSearchOf(const Orders& orders, int skuLocationId)
{
    OrderSearch search;
    search.orders = ordersOfWarehouse(orders, skuLocationId);
    search.texts.reserve(search.orders.size());
    // The separator keeps a match from running across two fields: "12" followed by "34" is not
    // found by "1234".
    const QChar line(QLatin1Char('\n'));
    for (const auto& o : search.orders) {
        const QString vendor = o->vendor ? o->vendor->title.value_or(QString()) : QString();
        search.texts.push_back(purchaseLowered(vendor + line + o->poNumber + line + o->zizidNumber + line + o->notes));
    }
    return search;
}

Orders filterOrders(const OrderSearch& search, const QString& text)
{
    return filterByJoinedTexts(search.orders, search.texts, text, [&] { return filterOrders(search.orders, text); });
}

ReceiptSearch receiptSearchOf(const Receipts& receipts, int skuLocationId)
{
    ReceiptSearch search;
    search.receipts = receiptsOfWarehouse(receipts, skuLocationId);
    search.texts.reserve(search.receipts.size());
    const QChar line(QLatin1Char('\n'));
    for (const auto& r : search.receipts) {
        const QString vendor = r->vendor ? r->vendor->title.value_or(QString()) : QString();
        search.texts.push_back(purchaseLowered(vendor + line + r->poNumber + line + r->vendorPoNumber + line +
                                               receiptTotalSearchText(r->totalValue) + line + r->notes));
        // Stored at the same index as the receipt and its text, so searchedReceipts can sort by
        // creation date without converting dates again.
        search.createdOrder.push_back(purchaseDateOrder(r->createdAt));
    }
    return search;
}

Receipts searchedReceipts(const ReceiptSearch& search, const QString& text, int column, bool ascending)
{
    // Only column 0 has stored sort keys; the other columns filter and sort in two steps. A text
    // with a line break also goes this way, since it could match a separator in the joined texts.
    if (column != 0 || text.contains(QLatin1Char('\n'))) {
        Receipts found = filterReceipts(search, text);
        sortReceipts(found, column, ascending);
        return found;
    }
    const bool all = text.trimmed().isEmpty();
    const QString query = text.toLower();
    // Positions are sorted instead of the receipts, whose pointers are then copied once at the
    // end. The positions are gathered in rising order, so the stable sort leaves ties as
    // filterReceipts followed by sortReceipts would.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < search.receipts.size(); ++i)
        if (all || search.texts[i].contains(query))
            found.push_back(i);
    const auto& keys = search.createdOrder;
    // Keys (1, 300), (1, 100), (0, 0) give the positions 2, 1, 0 ascending and 0, 1, 2 descending.
    std::stable_sort(found.begin(), found.end(),
                     [&keys, ascending](std::size_t a, std::size_t b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    Receipts out;
    out.reserve(found.size());
    for (const std::size_t i : found)
        out.push_back(search.receipts[i]);
    return out;
}

Receipts filterReceipts(const ReceiptSearch& search, const QString& text)
{
    return filterByJoinedTexts(search.receipts, search.texts, text, [&] { return filterReceipts(search.receipts, text); });
}

void sortOrders(Orders& orders, OrderSortKey key, bool ascending)
{
    using P = std::shared_ptr<UIPurchaseOrder>;
    switch (key) {
    case OrderSortKey::OrderDate:
        // Compared as text, which is also date order for ISO dates of one format. A missing date
        // is an empty text and comes first when ascending.
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->orderDate.value_or(QString()); });
    case OrderSortKey::CreatedDate:
        return purchaseSortByDate(orders, ascending, [](const P& o) { return o->createdAt; });
    case OrderSortKey::PoNumber:
        // Text order, not numeric: "10" comes before "9".
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->poNumber; });
    case OrderSortKey::ZizidNumber:
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->zizidNumber; });
    case OrderSortKey::Vendor:
        return purchaseSortBy(orders, ascending, [](const P& o) { return purchaseVendorKey(o->vendor); });
    case OrderSortKey::Total:
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->totalValue; });
    case OrderSortKey::Status:
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->status.value_or(QString()); });
    case OrderSortKey::Notes:
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->notes; });
    case OrderSortKey::VendorPoNumber:
        return purchaseSortBy(orders, ascending, [](const P& o) { return o->vendorPoNumber; });
    }
}

void sortReceipts(Receipts& receipts, int column, bool ascending)
{
    using P = std::shared_ptr<UIReceipt>;
    switch (column) {
    case 0:
        return purchaseSortByDate(receipts, ascending, [](const P& r) { return r->createdAt; });
    case 1:
        // The text is parsed in each comparison. A missing or unreadable date counts as the epoch,
        // unlike an invalid createdAt in column 0, which goes before the epoch.
        return purchaseSortBy(receipts, ascending, [](const P& r) {
            const QDateTime d = QDateTime::fromString(r->orderDate.value_or(QString()).trimmed(), Qt::ISODate);
            return d.isValid() ? d : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        });
    case 2:
        return purchaseSortBy(receipts, ascending, [](const P& r) { return r->vendorPoNumber; });
    case 3:
        return purchaseSortBy(receipts, ascending, [](const P& r) { return r->poNumber; });
    case 4:
    case 5:
        // By what the vendor cell shows.
        return purchaseSortBy(receipts, ascending, [](const P& r) { return vendorCell(r->vendor); });
    case 6:
        // The order's total less the receipt's, a missing one counting as 0: 10000 against 7500
        // sorts as 2500, and 7500 without an order total as -7500.
        return purchaseSortBy(receipts, ascending, [](const P& r) { return r->purchaseOrderTotalPrice.value_or(0) - r->totalValue.value_or(0); });
    case 7:
        return purchaseSortBy(receipts, ascending, [](const P& r) { return r->totalValue.value_or(0); });
    case 8:
        return purchaseSortBy(receipts, ascending, [](const P& r) { return r->status.value_or(QString()); });
    case 9:
        return purchaseSortBy(receipts, ascending, [](const P& r) { return r->notes; });
    // An unknown column, such as a negative one for no sort, leaves the order as it is.
    default:
        return;
    }
}

QString shortDate(const std::optional<QDateTime>& when)
{
    // Converted to local time before the day is taken, so 02:00 UTC shows as the day before in a
    // zone five hours behind.
    return when && when->isValid() ? when->toLocalTime().toString(QStringLiteral("MMM dd, yy")) : QString();
}

QString shortDateOfText(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return QString();
    // The first ten characters are the yyyy-MM-dd part, so a time after it is ignored and, unlike
    // in shortDate, no time zone shifts the day.
    const QDate d = QDate::fromString(text->trimmed().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("MMM dd, yy")) : QString();
}

QString vendorCell(const std::shared_ptr<UIVendor>& vendor)
{
    // sortReceipts orders by this text too, so receipts without a vendor title sort together under
    // "Unknown Vendor".
    return vendor && vendor->title && !vendor->title->isEmpty() ? *vendor->title : QStringLiteral("Unknown Vendor");
}

std::pair<QString, QString> varianceTexts(std::optional<int> orderTotalCents, std::optional<int> receivedCents)
{
    if (!orderTotalCents || !receivedCents)
        return {};
    const QString amount = currencyTextFromCents(*orderTotalCents - *receivedCents);
    // Keeps a total of 0 out of the division below. For 0 or a negative total the amount is given
    // alone, without a percentage.
    if (*orderTotalCents < 1)
        return {amount, QString()};
    // The cast avoids integer division, where 7500 / 10000 would be 0. For an order of 10000, 7500
    // received gives a share of 25, and 12000 received gives -20.
    const double share = (1.0 - static_cast<double>(*receivedCents) / *orderTotalCents) * 100.0;
    return {amount, fixedText(share, 2) + QLatin1Char('%')};
}

} // namespace olp::purchaselists
