/*
 * Builds the rows of a warehouse's stock table and carries out its search, sorting and manual
 * numbering. stockItems joins the loaded lines with products and placements, filterStock and
 * sortStock prepare them for display, and groupedStock wraps them for the page. Numbering is an
 * editing session: beginSequenceEditing returns the old numbers, moveByUuid and assignSequence
 * reorder and renumber, and cancelSequenceEditing puts the old numbers back. Rows are shared
 * pointers, so numbering changes them for each list that holds them.
 */
#include "blocs/warehouses/WarehouseStockRules.h"

#include <algorithm>

#include <QLocale>

#include "models/UIProduct.h"
#include "utils/TextUtils.h"

namespace olp {

QString toString(WarehouseStockGrouping grouping)
{
    return grouping == WarehouseStockGrouping::None ? QStringLiteral("WarehouseStockGrouping.None")
                                                    : QStringLiteral("WarehouseStockGrouping.ProductFamily");
}

UIWarehouseStockItems WarehouseData::allItems() const
{
    // The new vector shares its rows with the groups; changing a row through it changes the
    // group's row too.
    UIWarehouseStockItems all;
    for (const auto& group : groups)
        all.insert(all.end(), group.items.begin(), group.items.end());
    return all;
}

namespace warehousestock {

namespace {

QString familyName(const UIWarehouseStockItem& item)
{
    if (!item.product || !item.product->family)
        return {};
    return QString::fromStdString(item.product->family->name());
}

QString familyCode(const UIWarehouseStockItem& item)
{
    if (!item.product || !item.product->family)
        return {};
    return QString::fromStdString(item.product->family->code());
}

int purchaseQuantity(const std::optional<Purchase>& purchase)
{
    // For sorting, a missing purchase counts like one of quantity 0, although the row itself keeps
    // the two apart.
    return purchase ? purchase->quantity : 0;
}

// The placement a row is numbered on: its own, or a new one in the warehouse.
locations::ProductWarehousePlacement& placementOf(UIWarehouseStockItem& item, int warehouseId)
{
    // Only a missing placement takes the given warehouse id; an existing one keeps its own. The
    // new placement has no sequence number yet, which the caller has to set.
    if (!item.placement) {
        locations::ProductWarehousePlacement placement;
        placement.set_product_id(item.productId);
        placement.set_warehouse_id(warehouseId);
        item.placement = placement;
    }
    return *item.placement;
}

int indexOfUuid(const UIWarehouseStockItems& items, const QString& uuid)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->uuid == uuid)
            return static_cast<int>(i);
    return -1;
}

} // namespace

QDateTime todayStockDay(const QDateTime& now)
{
    // Midnight at the start of the local calendar day, so two calls on the same day give the same
    // value whatever the time.
    return QDateTime(now.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}

QString stockDateText(const QDateTime& date)
{
    return date.date().toString(QStringLiteral("yyyy-MM-dd"));
}

UIWarehouseStockItems stockItems(const std::vector<locations::WarehouseStockItem>& lines,
                                 const std::map<int, std::shared_ptr<UIProduct>>& productsById,
                                 const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId,
                                 const std::vector<locations::ProductWarehousePlacement>& placements)
{
    std::map<int, locations::ProductWarehousePlacement> byProduct;
    // When a product has several placements the last one wins.
    for (const auto& placement : placements)
        byProduct[placement.product_id()] = placement;
    UIWarehouseStockItems items;
    items.reserve(lines.size());
    for (const auto& line : lines) {
        // A line without a purchase has none (never received, nothing ordered), not one of 0.
        const auto purchaseOf = [](bool present, const locations::WarehouseStockPurchase& message) {
            return present ? std::optional<Purchase>(Purchase::fromGrpc(message)) : std::nullopt;
        };
        auto item = std::make_shared<UIWarehouseStockItem>(
            UIWarehouseStockItem::fromGrpc(line, productsById, productsBySkuId, purchaseOf(line.has_last_purchase(), line.last_purchase()),
                                           purchaseOf(line.has_next_purchase(), line.next_purchase()), byProduct));
        // Rows whose product is unknown or inactive are left out; the others keep the order of the
        // lines.
        if (item->product && item->product->active)
            items.push_back(std::move(item));
    }
    return items;
}

WarehouseData groupedStock(UIWarehouseStockItems items)
{
    WarehouseData data;
    // An empty stock gives no group at all, rather than an "All Items" group without rows.
    if (!items.empty())
        data.groups.push_back(WarehouseStockGroup{QStringLiteral("All Items"), WarehouseStockGrouping::None, std::move(items)});
    return data;
}

QString normalizedSearch(const QString& typed)
{
    // matchesStockSearch compares case-sensitively against lower-cased texts, so typed text has to
    // pass through here first: " Cola " becomes "cola".
    return typed.trimmed().toLower();
}

StockSearchTexts stockSearchTexts(const UIWarehouseStockItem& item)
{
    StockSearchTexts texts;
    if (item.product) {
        texts.title = item.product->title.toLower();
        texts.code = item.product->code.toLower();
    }
    texts.familyCode = familyCode(item).toLower();
    texts.familyName = familyName(item).toLower();
    return texts;
}

bool matchesStockSearch(const StockSearchTexts& texts, const QString& search)
{
    return search.isEmpty() || texts.title.contains(search) || texts.code.contains(search) || texts.familyCode.contains(search)
        || texts.familyName.contains(search);
}

UIWarehouseStockItems filterStock(const UIWarehouseStockItems& items, const QString& search)
{
    UIWarehouseStockItems kept;
    kept.reserve(items.size());
    for (const auto& item : items) {
        // A row without a product is dropped even when the search is empty.
        if (item->product && (search.isEmpty() || matchesStockSearch(stockSearchTexts(*item), search)))
            kept.push_back(item);
    }
    return kept;
}

// A strict "comes before" for the ascending order, as the standard sorts require: equal rows give
// false both ways. Missing products and families compare as empty texts. Titles compare by
// character code, so "Zebra" precedes "apple".
bool stockLess(StockColumn column, const UIWarehouseStockItem& a, const UIWarehouseStockItem& b)
{
    switch (column) {
    case StockColumn::sequence:
        return a.sequenceNumber().value_or(0) < b.sequenceNumber().value_or(0);
    case StockColumn::code:
        return naturalCompare(a.product ? a.product->code : QString(), b.product ? b.product->code : QString()) < 0;
    case StockColumn::title:
        return (a.product ? a.product->title : QString()) < (b.product ? b.product->title : QString());
    case StockColumn::family:
        return familyName(a) < familyName(b);
    case StockColumn::lastPurchase:
        return purchaseQuantity(a.lastPurchase) < purchaseQuantity(b.lastPurchase);
    case StockColumn::autoPar:
        return a.autoPar < b.autoPar;
    case StockColumn::onHand:
        return a.currentAmount < b.currentAmount;
    case StockColumn::volume:
        return a.pickOrderTotalAmount < b.pickOrderTotalAmount;
    case StockColumn::cog:
        // Compares the value of the stock on hand: 10 pieces at 2 rank above 3 pieces at 5, 20
        // against 15.
        return a.currentAmount * a.cost < b.currentAmount * b.cost;
    case StockColumn::nextPurchase:
        return purchaseQuantity(a.nextPurchase) < purchaseQuantity(b.nextPurchase);
    }
    return false;
}

void sortBySequenceNumber(UIWarehouseStockItems& items, bool ascending)
{
    // Rows without a number stay at the end in both directions, sorted by product id; only the
    // numbered part follows the direction. Numbers 2, none (product 9), 0, none (product 4) become
    // 0, 2, product 4, product 9 ascending, and 2, 0, product 4, product 9 descending.
    const auto numbered = std::stable_partition(items.begin(), items.end(), [](const UIWarehouseStockItemPtr& i) {
        return i->sequenceNumber().has_value();
    });
    std::stable_sort(items.begin(), numbered, [ascending](const UIWarehouseStockItemPtr& a, const UIWarehouseStockItemPtr& b) {
        return ascending ? *a->sequenceNumber() < *b->sequenceNumber() : *b->sequenceNumber() < *a->sequenceNumber();
    });
    std::stable_sort(numbered, items.end(), [](const UIWarehouseStockItemPtr& a, const UIWarehouseStockItemPtr& b) {
        return a->productId < b->productId;
    });
}

void sortStock(UIWarehouseStockItems& items, StockColumn column, bool ascending)
{
    // Handled apart because stockLess treats a missing number as 0 and would mix those rows with
    // the numbered ones.
    if (column == StockColumn::sequence) {
        sortBySequenceNumber(items, ascending);
        return;
    }
    std::stable_sort(items.begin(), items.end(), [column, ascending](const UIWarehouseStockItemPtr& a, const UIWarehouseStockItemPtr& b) {
        // Descending swaps the operands. Negating the result would call equal rows smaller in both
        // directions, which breaks the ordering std::stable_sort requires.
        return ascending ? stockLess(column, *a, *b) : stockLess(column, *b, *a);
    });
}

SavedSequenceNumbers beginSequenceEditing(UIWarehouseStockItems& items, int warehouseId)
{
    sortBySequenceNumber(items, true);
    SavedSequenceNumbers saved;
    // The numbers are saved before the loop below fills the gaps; afterwards a row that had none
    // could no longer be told from a numbered one.
    for (const auto& item : items)
        saved[item->uuid] = item->sequenceNumber();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& placement = placementOf(*items[i], warehouseId);
        // Only rows without a number get their index: after rows numbered 0 and 1, the next one
        // gets 2.
        if (!placement.has_sequence_number())
            placement.mutable_sequence_number()->set_value(static_cast<int>(i));
    }
    return saved;
}

void cancelSequenceEditing(UIWarehouseStockItems& items, const SavedSequenceNumbers& saved)
{
    for (auto& item : items) {
        const auto found = saved.find(item->uuid);
        // A row that had a number gets it back. One that had none, or is not among the saved rows,
        // gets a rebuilt placement without a number, carrying over the warehouse and the auto par
        // days. The row order in the vector is not restored here.
        if (found != saved.end() && found->second) {
            placementOf(*item, 0).mutable_sequence_number()->set_value(*found->second);
            continue;
        }
        locations::ProductWarehousePlacement fresh;
        fresh.set_product_id(item->productId);
        if (item->placement) {
            fresh.set_warehouse_id(item->placement->warehouse_id());
            if (item->placement->has_auto_par_days())
                *fresh.mutable_auto_par_days() = item->placement->auto_par_days();
        }
        item->placement = fresh;
    }
}

void renumber(UIWarehouseStockItems& items, int warehouseId)
{
    // Numbers become 0 to n - 1 in list order, replacing the old ones, so the vector has to be in
    // its final order before the call.
    for (std::size_t i = 0; i < items.size(); ++i)
        placementOf(*items[i], warehouseId).mutable_sequence_number()->set_value(static_cast<int>(i));
}

bool moveByUuid(UIWarehouseStockItems& items, const QString& movedUuid, const QString& targetUuid, int warehouseId)
{
    const int from = indexOfUuid(items, movedUuid);
    const int to = indexOfUuid(items, targetUuid);
    if (from < 0 || to < 0 || from == to)
        return false;
    // Removed at its place, inserted where the target stood: after it when dragged down,
    // before it when dragged up.
    auto moved = items[static_cast<std::size_t>(from)];
    items.erase(items.begin() + from);
    // The target index is used as it was before the removal. In A, B, C, D, dragging A onto C
    // removes index 0 and inserts at 2, giving B, C, A, D; dragging D onto B inserts at 1, giving
    // A, D, B, C. The index is at most the shortened size, so the insertion point stays valid.
    items.insert(items.begin() + to, moved);
    renumber(items, warehouseId);
    return true;
}

bool assignSequence(UIWarehouseStockItems& items, const QString& uuid, int newNumber, int warehouseId)
{
    const int from = indexOfUuid(items, uuid);
    // Valid numbers run from 0 to the row count minus 1. The row's present position is accepted
    // too; the list is then only renumbered and the result is true.
    if (from < 0 || newNumber < 0 || newNumber >= static_cast<int>(items.size()))
        return false;
    auto moved = items[static_cast<std::size_t>(from)];
    items.erase(items.begin() + from);
    items.insert(items.begin() + newNumber, moved);
    renumber(items, warehouseId);
    return true;
}

std::optional<int> parseAutoParRange(const QString& text)
{
    // The flag is needed because toInt also returns 0 on failure, and "0" is a valid entry. " 14 "
    // gives 14, while an empty text, "1.5" or a number too large for int gives no value.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString datePickerLabel(const QDateTime& shown, const QDateTime& now)
{
    // Both times are converted to local time before their days are compared, so a UTC time late in
    // the evening can already belong to the next local day.
    const QDateTime local = shown.toLocalTime();
    const QDate today = now.toLocalTime().date();
    if (local.date() == today)
        return QStringLiteral("Today");
    return QLocale(QLocale::English).toString(local.date(), QStringLiteral("MMM dd, yyyy"));
}

QString warehouseCardTitle(const UIWarehouse& warehouse)
{
    // Only a null description gets the placeholder; one that is set but empty is shown as it is.
    return warehouse.description.isNull() ? QStringLiteral("Unknown Warehouse") : warehouse.description;
}

QString warehouseCardSubtitle(const UIWarehouse& warehouse)
{
    return warehouse.code + QStringLiteral(" (") + warehouse.description + QStringLiteral(")");
}

} // namespace warehousestock

} // namespace olp
