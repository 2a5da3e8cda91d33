/*
 * Turns a product's stock into the texts, rows and positions that widgets show, and keeps no state
 * between calls. The warehouses are filtered first, a position then picks one entry from that same
 * filtered list, and the figures and activity rows are read from that entry. An activity row
 * carries its kind as text, while the user's choice travels as an optional representation number.
 * Sorting, header and cells must be given the same number, or the table's columns stop matching. A
 * missing entry is passed on as null and gives zeros, blank texts or no rows.
 */
#include "pages/products/StockProductRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QDateTime>
#include <QTimeZone>

#include "models/Money.h"
#include "utils/TextUtils.h"

namespace olp::stockproduct {

namespace {

// The product's SKU of that id, as the quantity texts read it.
std::optional<SkuUnit> stockSkuUnit(const UIProduct* product, int skuId)
{
    // With no product, or no SKU of that id, the result is empty, and callers pass it on so that
    // the amount is formatted without a unit.
    if (!product)
        return std::nullopt;
    for (const auto& sku : product->skus)
        if (sku && sku->id() == skuId)
            return SkuUnit::of(*sku);
    return std::nullopt;
}

std::optional<SkuUnit> stockDefaultUnit(const UIProduct* product)
{
    if (!product || !product->defaultStorageSku)
        return std::nullopt;
    return SkuUnit::of(*product->defaultStorageSku);
}

// The date and time an ISO text names, as written (no zone conversion); invalid when unreadable.
QDateTime stockReadIso(const QString& text)
{
    // The narrower reads come only after the one with milliseconds fails. The last one takes
    // exactly ten characters, so a longer text that starts with a date but goes on unreadably
    // stays invalid instead of quietly losing its tail.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime when = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(t, Qt::ISODate);
    if (!when.isValid()) {
        const QDate day = QDate::fromString(t.left(10), Qt::ISODate);
        if (day.isValid() && t.size() == 10)
            when = QDateTime(day, QTime(0, 0), QTimeZone::utc());
    }
    return when;
}

QString stockQuantity(const UIProduct* product, const UIProductStockItem& item)
{
    // The amount is shown in the item's own SKU, not converted to the storage SKU.
    return showFormattedQuantity(item.amount, stockSkuUnit(product, item.skuId));
}

QString stockFigureText(const QString& date, const QString& quantity)
{
    const QString joined = date + QStringLiteral(" / ") + quantity;
    // The separator is dropped only when both parts are blank. A date without quantities still
    // gives "Dec 01, 26 / ".
    return (date + quantity).trimmed().isEmpty() ? QString() : joined;
}

} // namespace

std::vector<const UIProductWarehouseStockItem*> shownEntries(const UIProductStock& stock)
{
    // The pointers lead into the stock's own list, so they hold only as long as that stock lives
    // and its list is not changed.
    std::vector<const UIProductWarehouseStockItem*> out;
    for (const auto& item : stock.warehouseStockItems)
        if (item.warehouse && item.warehouse->active)
            out.push_back(&item);
    return out;
}

QStringList warehouseCodes(const UIProductStock& stock)
{
    QStringList out;
    // One code is written per shown entry, with no skipping or merging, so a position in this list
    // is also a valid position for selectedEntry.
    for (const auto* item : shownEntries(stock))
        out << item->warehouse->code;
    return out;
}

int startIndex(const QStringList& codes, const UIWarehouse* openedFor)
{
    if (!openedFor)
        return 0;
    // Warehouses are matched by code, not by object. A code that is absent, for example because
    // its warehouse is inactive, falls back to the first position, and of two equal codes the
    // first wins.
    const int at = static_cast<int>(codes.indexOf(openedFor->code));
    return at < 0 ? 0 : at;
}

const UIProductWarehouseStockItem* selectedEntry(const UIProductStock& stock, int index)
{
    // The same filter as in warehouseCodes runs again here, which keeps positions in step. With
    // entries A, B (inactive) and C, position 1 means C. The returned pointer outlives this local
    // vector because it points into the stock.
    const auto shown = shownEntries(stock);
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return nullptr;
    return shown[static_cast<std::size_t>(index)];
}

QString shortDate(const QString& isoText)
{
    if (isoText.trimmed().isEmpty())
        return {};
    const QDateTime when = stockReadIso(isoText);
    // An unreadable text goes back untrimmed, so the user sees what was received rather than a
    // blank.
    return when.isValid() ? when.toString(QStringLiteral("MMM dd, yy")) : isoText;
}

QString lastReceiptText(const UIProduct* product, const std::optional<UIProductStockReceipt>& receipt)
{
    if (!receipt)
        return {};
    const QString date = shortDate(receipt->date);
    QString quantity;
    // A single item keeps its own SKU's unit. Several items are brought to one common unit, so
    // that their quantities can be compared.
    if (receipt->items.size() == 1) {
        quantity = stockQuantity(product, receipt->items.front());
    } else {
        // Several SKUs: each in eaches of the storage SKU, one after the other.
        const auto storage = stockDefaultUnit(product);
        for (const auto& item : receipt->items) {
            const auto unit = stockSkuUnit(product, item.skuId);
            // The factor turns SKU units into the smallest unit: 2 of a SKU with factor 12 become
            // 24, which is then formatted by the storage SKU. An unknown SKU has no factor, so its
            // bare amount is shown. The texts are joined without a separator.
            quantity += unit ? showFormattedQuantity(item.amount * unit->conversionFactor, storage) : showFormattedQuantity(item.amount, std::nullopt);
        }
    }
    return stockFigureText(date, quantity);
}

QString nextPurchaseText(const UIProduct* product, const std::optional<UIProductStockPurchaseOrder>& order)
{
    if (!order)
        return {};
    QString quantity;
    for (const auto& item : order->items)
        quantity += stockQuantity(product, item);
    // Unlike the last receipt, the date is not shortened, and each quantity stays in its ordered
    // SKU even when there are several.
    return stockFigureText(order->date, quantity);
}

std::vector<std::vector<Figure>> figureColumns(const UIProductStock& stock, const UIProductWarehouseStockItem* entry)
{
    const UIProduct* product = stock.product.get();
    const auto storage = stockDefaultUnit(product);
    // Without an entry the warehouse's numbers become 0 and its texts blank, yet all twelve
    // figures remain, so the layout does not change. Prices and facings come from the stock itself
    // and are shown either way.
    const int amount = entry ? entry->amount : 0;
    const double cost = entry ? entry->cost : 0;
    std::vector<std::vector<Figure>> columns(3);
    // These prices are in cents, whereas the entry's cost further down is in whole currency units,
    // hence the two different formatting calls.
    columns[0] = {
        {QStringLiteral("Default Price"), currencyTextFromCents(stock.defaultPrice)},
        {QStringLiteral("Min - Max Price"), currencyTextFromCents(stock.minPrice) + QStringLiteral(" - ") + currencyTextFromCents(stock.maxPrice)},
        {QStringLiteral("ADP"), fixedText(entry ? entry->averageDailySoldItems : 0.0, 2)},
        {QStringLiteral("POG Facing"), QString::number(stock.facings)},
    };
    columns[1] = {
        {QStringLiteral("On Hand"), showFormattedQuantityAccordingToDefault(amount, storage)},
        {QStringLiteral("Last Cost"), currencyText(cost)},
        {QStringLiteral("On Hand x Cost"), currencyText(amount * cost)},
        {QStringLiteral("Order Fill Rate"), QString::number(entry ? entry->purchaseOrderShortageRate : 0)},
    };
    columns[2] = {
        {QStringLiteral("Auto Par"), showFormattedQuantityAccordingToDefault(entry ? entry->autoPar : 0, storage)},
        {QStringLiteral("Last Receipt"), entry ? lastReceiptText(product, entry->lastReceipt) : QString()},
        {QStringLiteral("In Progress PO ETA"), entry ? nextPurchaseText(product, entry->nextPurchase) : QString()},
        {QStringLiteral("Last Inventory Date"), entry ? shortDate(entry->lastInventoryDate) : QString()},
    };
    return columns;
}

std::vector<SkuRow> skuRows(const UIProduct& product)
{
    std::vector<ProductSkuPtr> skus;
    // Null SKUs are dropped here, so whoever uses a row may dereference its sku.
    for (const auto& sku : product.skus)
        if (sku && (!product.active || sku->active()))
            skus.push_back(sku);
    // A stable sort keeps SKUs with equal factors in the product's order, so rows do not swap
    // places between builds.
    std::stable_sort(skus.begin(), skus.end(), [](const ProductSkuPtr& a, const ProductSkuPtr& b) { return a->conversion_factor() < b->conversion_factor(); });
    std::vector<SkuRow> rows;
    rows.reserve(skus.size());
    for (const auto& sku : skus) {
        SkuRow row;
        row.sku = sku;
        row.unitOfMeasure = QString::fromStdString(sku->unit_of_measure());
        row.conversionFactor = QString::number(sku->conversion_factor());
        for (const auto& code : sku->barcodes())
            row.barcodes << QString::fromStdString(code);
        if (row.barcodes.isEmpty())
            row.barcodes << QStringLiteral("No Barcode");
        if (sku->has_price())
            row.price = currencyTextFromCents(sku->price().value());
        rows.push_back(std::move(row));
    }
    return rows;
}

QStringList tagChips(const UIProduct& product)
{
    QStringList out;
    // A tag without values adds no chip.
    for (const auto& [name, values] : product.tags)
        for (const auto& value : values)
            out << name + QStringLiteral(": ") + value;
    return out;
}

QStringList vendorProductChips(const UIProduct& product)
{
    QStringList out;
    for (const auto& line : product.vendorProducts) {
        // A line without a vendor keeps its leading colon, as in ":A12:Cola", so the code stays
        // the second part.
        const QString vendor = line.vendor ? QString::fromStdString(line.vendor->title()) : QString();
        out << vendor + QStringLiteral(":") + line.vendorCode + QStringLiteral(":") + line.title;
    }
    return out;
}

// Flattens three lists of different shape into one row type. The type texts written here are
// compared literally in activityChoices and shownActivities, so a changed text must change there
// too. Quantities and costs get one entry per item in the same order, which lines them up when the
// cells are joined by newlines.
std::vector<UIProductStockActivity> activities(const UIProduct* product, const UIProductWarehouseStockItem* entry)
{
    std::vector<UIProductStockActivity> out;
    if (!entry)
        return out;
    for (const auto& transfer : entry->transfers) {
        UIProductStockActivity row;
        row.type = QStringLiteral("Transfer");
        row.date = transfer.date;
        for (const auto& item : transfer.items) {
            row.quantities << stockQuantity(product, item);
            // A transfer's amount may be negative, so the cost is shown without its sign: -3 at a
            // cost of 2 gives 6. Receipt costs below keep their sign.
            row.costs << currencyText(std::abs(item.amount * item.cost));
        }
        if (transfer.transfer)
            row.notes = transfer.transfer->reason.value_or(QString());
        out.push_back(std::move(row));
    }
    for (const auto& receipt : entry->receipts) {
        UIProductStockActivity row;
        row.type = QStringLiteral("Receipt");
        row.date = receipt.date;
        for (const auto& item : receipt.items) {
            row.quantities << stockQuantity(product, item);
            row.costs << currencyText(item.amount * item.cost);
        }
        if (receipt.receipt) {
            row.invoiceNumber = receipt.receipt->vendorPoNumber;
            row.notes = receipt.receipt->notes;
        }
        out.push_back(std::move(row));
    }
    for (const auto& order : entry->purchaseOrders) {
        UIProductStockActivity row;
        row.type = QStringLiteral("Purchase Order");
        row.date = order.date;
        // Purchase orders fill no costs, and their header has no cost column.
        for (const auto& item : order.items)
            row.quantities << stockQuantity(product, item);
        if (order.purchaseOrder)
            row.notes = order.purchaseOrder->notes;
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<ActivityChoice> activityChoices(const std::vector<UIProductStockActivity>& rows)
{
    const auto has = [&rows](const QString& type) {
        return std::any_of(rows.begin(), rows.end(), [&type](const UIProductStockActivity& r) { return r.type == type; });
    };
    // Kinds without rows are left out, so a position is not a representation. With receipts but no
    // transfers, "Receipts" stands at position 1 and its representation is 2.
    std::vector<ActivityChoice> out{{allActivity, QStringLiteral("All")}};
    if (has(QStringLiteral("Transfer")))
        out.push_back({transferActivity, QStringLiteral("Transfers")});
    if (has(QStringLiteral("Receipt")))
        out.push_back({receiptActivity, QStringLiteral("Receipts")});
    if (has(QStringLiteral("Purchase Order")))
        out.push_back({purchaseOrderActivity, QStringLiteral("Purchase Orders")});
    return out;
}

int chosenPosition(const std::vector<ActivityChoice>& choices, std::optional<int> representation)
{
    // An unset choice selects "All". A set one whose kind has no rows gives -1 instead of falling
    // back, so the caller can show that nothing is selected.
    if (!representation)
        return choices.empty() ? -1 : 0;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].representation == *representation)
            return static_cast<int>(i);
    return -1;
}

std::vector<UIProductStockActivity> shownActivities(const std::vector<UIProductStockActivity>& rows, std::optional<int> representation)
{
    QString type;
    switch (representation.value_or(allActivity)) {
    case transferActivity:
        type = QStringLiteral("Transfer");
        break;
    case receiptActivity:
        type = QStringLiteral("Receipt");
        break;
    case purchaseOrderActivity:
        type = QStringLiteral("Purchase Order");
        break;
    // An empty type means no filter, which covers "All" and any unknown number.
    default:
        break;
    }
    // Each date is parsed once, before sorting, rather than at every comparison. The row pointers
    // stay valid because the input is not changed.
    std::vector<std::pair<QDateTime, const UIProductStockActivity*>> keyed;
    for (const auto& row : rows)
        if (type.isEmpty() || row.type == type)
            keyed.emplace_back(stockReadIso(row.date), &row);
    // Newest first; a date that cannot be read goes last.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        // Two unreadable dates compare as equal in both directions, which std::stable_sort
        // requires of its order. Equal dates therefore keep the incoming order: transfers,
        // receipts, purchase orders.
        return a.first.isValid() && a.first > b.first;
    });
    std::vector<UIProductStockActivity> out;
    out.reserve(keyed.size());
    for (const auto& [when, row] : keyed)
        out.push_back(*row);
    return out;
}

QStringList activityHeader(std::optional<int> representation)
{
    QStringList out{QStringLiteral("Activity"), QStringLiteral("Date"), QStringLiteral("Qty")};
    // An unset optional equals no kind, so unset and "All" both get four columns. Transfers get
    // five and receipts six.
    if (representation == transferActivity)
        out << QStringLiteral("Cost");
    if (representation == receiptActivity)
        out << QStringLiteral("Invoice Cost") << QStringLiteral("Invoice #");
    out << QStringLiteral("Notes");
    return out;
}

QStringList activityCells(const UIProductStockActivity& row, std::optional<int> representation)
{
    const QString newline = QStringLiteral("\n");
    QStringList out{row.type, row.date, row.quantities.join(newline)};
    // These conditions must add cells in the same number and order as activityHeader adds titles,
    // otherwise the values slide under the wrong heading. Under "All" a row's costs and invoice
    // number exist but are left out.
    if (representation == transferActivity || representation == receiptActivity)
        out << row.costs.join(newline);
    if (representation == receiptActivity)
        out << row.invoiceNumber;
    out << row.notes;
    return out;
}

} // namespace olp::stockproduct
