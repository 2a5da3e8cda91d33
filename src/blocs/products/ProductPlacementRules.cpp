/*
 * Builds the rows of the placement and inventory tables, filters and sorts them, and works out
 * selections, saved edits and the request that adds a product to markets. PlacementsView does the
 * placement table's filtering with caches: it indexes a row list once, then answers searches and
 * sorts with row indexes and copies the rows out at the end. sortedPlacements gives a one-off
 * answer through the same sort keys and comparison. Functions that edit rows work on a copy and
 * return none when nothing was touched, so the caller can tell whether there is a new list to use.
 */
#include "blocs/products/ProductPlacementRules.h"
#include "blocs/products/PlacementsView.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "utils/TextUtils.h"
#include "models/TypedNumbers.h"

namespace olp::placementrules {

namespace {

// A row without a customer location sorts by this text, so it lands among the titles in "u" and
// not at either end.
QString placementLocationTitle(const UIInventoryProduct& row)
{
    if (row.pos && row.pos->customerLocation)
        return qs(row.pos->customerLocation->title()).toLower();
    return QStringLiteral("unknown location");
}

// A row without a point of sale, or with one of no type, sorts as a warehouse.
QString placementKindName(const UIInventoryProduct& row)
{
    if (row.pos && row.pos->posType)
        return valueName(*row.pos->posType).toLower();
    return QStringLiteral("warehouse");
}

// What a row sorts by in a column, worked out once per row: a lower-case text (the kind's
// name compared by character codes, the others in natural order) or a number.
struct PlacementSortKey {
    QString text;
    double number = 0;
};

// Inventory rows sort by their amount and price as loaded, placement rows by the current
// amount and the shown price.
PlacementSortKey placementSortKey(const UIInventoryProduct& row, ProductPlacementSortOrigin origin, bool inventory)
{
    // The code and title columns read the point of sale unchecked, so rows without one must be
    // filtered out before keys are made. A missing current amount, par, capacity or restock counts
    // as 0 and ties with a real 0.
    switch (origin) {
    case ProductPlacementSortOrigin::code:
        return {row.pos->code.toLower()};
    case ProductPlacementSortOrigin::title:
        return {row.pos->title.toLower()};
    case ProductPlacementSortOrigin::location:
        return {placementLocationTitle(row)};
    case ProductPlacementSortOrigin::amount:
        return {QString(), static_cast<double>(inventory ? row.amount : row.currentAmount.value_or(0))};
    case ProductPlacementSortOrigin::price:
        return {QString(), inventory ? row.price : sortPrice(row)};
    case ProductPlacementSortOrigin::position:
        return {row.position.toLower()};
    case ProductPlacementSortOrigin::par:
        return {QString(), static_cast<double>(row.par.value_or(0))};
    case ProductPlacementSortOrigin::cap:
        return {QString(), static_cast<double>(row.capacity.value_or(0))};
    case ProductPlacementSortOrigin::restock:
        return {QString(), static_cast<double>(row.restock.value_or(0))};
    case ProductPlacementSortOrigin::posType:
        return {placementKindName(row)};
    }
    // An origin outside the enum gives equal keys, which leaves the rows in their given order.
    return {};
}

// Negative, zero or positive as a sorts before, with or after b ascending.
int placementKeyCompare(const PlacementSortKey& a, const PlacementSortKey& b, ProductPlacementSortOrigin origin)
{
    switch (origin) {
    case ProductPlacementSortOrigin::code:
    case ProductPlacementSortOrigin::title:
    case ProductPlacementSortOrigin::location:
    case ProductPlacementSortOrigin::position:
        return naturalCompare(a.text, b.text);
    case ProductPlacementSortOrigin::posType:
        return QString::compare(a.text, b.text);
    default:
        // The three-way test keeps fractions: prices 1.25 and 1.50 differ by less than one, and a
        // difference cut to an int would call them equal.
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    }
}

// The rows in the column's order, equal ones as they were; each key is made once, and the
// rows are moved once.
void sortPlacementRows(std::vector<UIInventoryProduct>& rows, ProductPlacementSortOrigin origin, bool descending, bool inventory)
{
    std::vector<PlacementSortKey> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows)
        keys.push_back(placementSortKey(row, origin, inventory));
    // Indexes are sorted instead of rows, so keys keep their original positions and stay matched
    // to them. For keys 5, 3, 5 the order is 1, 0, 2 ascending and 0, 2, 1 descending.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys, origin, descending](std::size_t a, std::size_t b) {
        const int c = placementKeyCompare(keys[a], keys[b], origin);
        // Descending flips the comparison rather than reversing the result, since a reversal would
        // also turn equal rows round.
        return descending ? c > 0 : c < 0;
    });
    std::vector<UIInventoryProduct> sorted;
    sorted.reserve(rows.size());
    // The order names each index once, so no row is moved from twice. Until the swap, the given
    // vector holds moved-from rows.
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
}

// The point of sale's code or title, or its customer location's code or title, contains
// the needle (trimmed, not empty) ignoring case.
bool placementRowMatches(const UIInventoryProduct& row, const QString& needle)
{
    // The caller must have checked that the row has a point of sale.
    if (row.pos->code.contains(needle, Qt::CaseInsensitive) || row.pos->title.contains(needle, Qt::CaseInsensitive))
        return true;
    if (!row.pos->customerLocation)
        return false;
    const auto& location = *row.pos->customerLocation;
    return qs(location.code()).contains(needle, Qt::CaseInsensitive) || qs(location.title()).contains(needle, Qt::CaseInsensitive);
}

// Joins the search texts of a placement row: no typed text holds it.
constexpr QChar kPlacementSearchJoint = QChar(0x1F);

} // namespace

// Takes a new row list and drops what was derived from the old one. The caches hold indexes into
// the rows, so they have to be cleared together with them; a leftover order could point past the
// end of a shorter list.
void PlacementsView::setRows(const InventoryProductRows& rows)
{
    rows_ = rows;
    atPos_.clear();
    texts_.clear();
    typed_.clear();
    orders_.clear();
    if (!rows_)
        return;
    // There is one text per row, empty for rows without a point of sale, so a row's index also
    // finds its text. Such rows stay out of atPos_ and therefore out of the results.
    texts_.resize(rows_->size());
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        const auto& row = (*rows_)[i];
        if (!row.pos)
            continue;
        atPos_.push_back(i);
        // The joint stops a match from running over a field's end: with code "AB" and title "CD",
        // the search "BC" finds nothing.
        QString text = row.pos->code + kPlacementSearchJoint + row.pos->title;
        if (row.pos->customerLocation)
            text += kPlacementSearchJoint + qs(row.pos->customerLocation->code()) + kPlacementSearchJoint
                    + qs(row.pos->customerLocation->title());
        texts_[i] = text.toCaseFolded();
    }
}

// Gives the indexes of the rows that match a trimmed needle. The result refers to stored state, so
// it is to be used before the next search or row list.
const std::vector<std::size_t>& PlacementsView::found(const QString& needle)
{
    // Returning atPos_ itself matters: the call operator compares addresses to recognise an
    // unfiltered result.
    if (needle.isEmpty())
        return atPos_;
    // In the joined texts such a needle could match across two fields, which the field-by-field
    // test rules out.
    if (needle.contains(kPlacementSearchJoint)) {
        // Not a text anyone types: looked for field by field.
        scanned_.clear();
        for (std::size_t i : atPos_)
            if (placementRowMatches((*rows_)[i], needle))
                scanned_.push_back(i);
        return scanned_;
    }
    // The needle is case-folded just like the stored texts; without that, capitals in it would
    // never match.
    return typed_.find(needle.toCaseFolded(), texts_, atPos_);
}

// Gives the row indexes in a column's order, sorted on the first request for that column and
// direction and kept until the rows change. Search and type filters play no part in it, so typing
// does not cause a new sort.
const std::vector<std::size_t>& PlacementsView::order(ProductPlacementSortOrigin origin, bool descending)
{
    const auto key = std::make_pair(static_cast<int>(origin), descending);
    if (const auto it = orders_.find(key); it != orders_.end())
        return it->second;
    // Sized for all rows although only those with a point of sale get a key, because the
    // comparison looks keys up by row index.
    std::vector<PlacementSortKey> keys(rows_->size());
    for (std::size_t i : atPos_)
        keys[i] = placementSortKey((*rows_)[i], origin, false);
    std::vector<std::size_t> sorted = atPos_;
    std::stable_sort(sorted.begin(), sorted.end(), [&keys, origin, descending](std::size_t a, std::size_t b) {
        const int c = placementKeyCompare(keys[a], keys[b], origin);
        return descending ? c > 0 : c < 0;
    });
    return orders_.emplace(key, std::move(sorted)).first->second;
}

// Answers one request: refreshes the caches if the rows are new, finds the matches, then copies
// out the rows that also pass the type filter, in sorted or original order.
SortedPlacementProducts PlacementsView::operator()(const InventoryProductRows& rows, const PlacementSort& sort,
                                                   const std::optional<std::vector<PosType>>& posTypes,
                                                   const std::optional<QString>& searchText)
{
    SortedPlacementProducts out;
    // The list counts as new by identity, not by content, so changed rows must arrive as a new
    // list.
    if (rows != rows_)
        setRows(rows);
    if (!rows_)
        return out;
    const auto& all = *rows_;
    const bool byType = posTypes && !posTypes->empty();
    auto ofType = [&](const UIInventoryProduct& row) {
        // Without chosen types, or with an empty choice, all rows pass. With a choice, a row whose
        // point of sale has no type is left out.
        return !byType || (row.pos->posType && std::find(posTypes->begin(), posTypes->end(), *row.pos->posType) != posTypes->end());
    };
    const std::vector<std::size_t>& hits = found(searchText ? searchText->trimmed() : QString());
    // Sorting needs both a column and a direction; with one missing, the rows keep their order and
    // the result's origin and type keep their defaults.
    const bool sorted = sort.origin && sort.type;
    if (!sorted) {
        out.rows.reserve(hits.size());
        for (std::size_t i : hits)
            if (ofType(all[i]))
                out.rows.push_back(all[i]);
        return out;
    }
    out.origin = *sort.origin;
    out.type = *sort.type;
    const auto& inOrder = order(*sort.origin, *sort.type == ProductPlacementSortType::desc);
    out.rows.reserve(hits.size());
    // With no search text there is nothing to mark, as the order covers exactly the same rows.
    if (&hits == &atPos_) {
        for (std::size_t i : inOrder)
            if (ofType(all[i]))
                out.rows.push_back(all[i]);
        return out;
    }
    // Marks turn the matches into a quick lookup while the stored order is walked. With matches 0,
    // 2, 5 and order 5, 1, 2, 0, the result is 5, 2, 0.
    std::vector<char> hit(all.size(), 0);
    for (std::size_t i : hits)
        hit[i] = 1;
    for (std::size_t i : inOrder)
        if (hit[i] && ofType(all[i]))
            out.rows.push_back(all[i]);
    return out;
}


// Makes one row per placement, in the given order. No row is dropped here; those without a point
// of sale are left out later by the filters.
InventoryProductRows placementRows(const std::vector<products::Placement>& placements,
                                   const UIInventoryProduct::ProductsBySkuId& products,
                                   const UIInventoryProduct::PosesBySkuLocationId& poses,
                                   const std::vector<UIWarehousePtr>& warehouses)
{
    auto out = std::make_shared<std::vector<UIInventoryProduct>>();
    out->reserve(placements.size());
    for (const auto& placement : placements)
        out->push_back(UIInventoryProduct::fromPlacement(placement, products, poses, warehouses));
    return out;
}

InventoryProductRows inventoryRows(const std::vector<products::InventoryProduct>& lines,
                                   const UIInventoryProduct::ProductsBySkuId& products,
                                   const UIInventoryProduct::PosesBySkuLocationId& poses,
                                   const std::vector<UIWarehousePtr>& warehouses)
{
    auto out = std::make_shared<std::vector<UIInventoryProduct>>();
    out->reserve(lines.size());
    for (const auto& line : lines)
        out->push_back(UIInventoryProduct::fromInventoryProduct(line, products, poses, warehouses));
    return out;
}

// Works out the sort after a tap on a column. From no sort, tapping amount gives ascending, again
// descending, again ascending; tapping price then starts at ascending. A tap without a column
// clears the sort.
PlacementSort toggledSort(const PlacementSort& current, std::optional<ProductPlacementSortOrigin> tapped)
{
    if (!tapped)
        return {};
    PlacementSort next;
    next.origin = tapped;
    if (!current.origin || *current.origin != *tapped)
        next.type = ProductPlacementSortType::asc;
    else
        next.type = current.type == ProductPlacementSortType::asc ? ProductPlacementSortType::desc : ProductPlacementSortType::asc;
    return next;
}

// For a delivery point of sale the price comes from the product's matching SKU, turned from
// hundredths: 1250 becomes 12.5. If that SKU is not found or has no price, the row's own price is
// used, as for the other types.
double sortPrice(const UIInventoryProduct& row)
{
    if (row.pos && row.pos->posType == PosType::delivery && row.product)
        for (const auto& sku : row.product->skus)
            if (sku->id() == row.skuId && sku->has_price())
                return sku->price().value() / 100.0;
    return row.price;
}

SortedPlacementProducts sortedPlacements(const std::vector<UIInventoryProduct>& rows, const PlacementSort& sort,
                                         const std::optional<std::vector<PosType>>& posTypes,
                                         const std::optional<QString>& searchText)
{
    SortedPlacementProducts out;
    const QString needle = searchText ? searchText->trimmed() : QString();
    for (const auto& row : rows) {
        // This check comes first because the type filter, the search and the sort keys all read
        // the point of sale.
        if (!row.pos)
            continue;
        if (posTypes && !posTypes->empty()
            && (!row.pos->posType || std::find(posTypes->begin(), posTypes->end(), *row.pos->posType) == posTypes->end()))
            continue;
        if (!needle.isEmpty() && !placementRowMatches(row, needle))
            continue;
        out.rows.push_back(row);
    }
    if (!sort.origin || !sort.type)
        return out;
    out.origin = *sort.origin;
    out.type = *sort.type;
    sortPlacementRows(out.rows, *sort.origin, *sort.type == ProductPlacementSortType::desc, false);
    return out;
}

// Carries saved par, capacity and restock values over to the rows of one location. A row takes
// them from the first line with its position and SKU; a row with no such line keeps its values.
std::optional<std::vector<UIInventoryProduct>> afterInventorySave(const std::vector<UIInventoryProduct>& rows, int skuLocationId,
                                                                  const std::vector<locations::InventoryV2>& inventory)
{
    std::vector<UIInventoryProduct> out = rows;
    bool changed = false;
    for (auto& row : out) {
        if (row.skuLocationId != skuLocationId)
            continue;
        const std::string position = ss(row.position);
        for (const auto& line : inventory) {
            if (line.position() != position || line.sku_id() != row.skuId)
                continue;
            row.par = line.par();
            row.capacity = line.capacity();
            // A line without a restock sets it to 0 rather than leaving the old value.
            row.restock = line.has_restock() ? line.restock().value() : 0;
            // A matching line counts as a change even when its values equal the row's.
            changed = true;
            break;
        }
    }
    if (!changed)
        return std::nullopt;
    return out;
}

// Collects the distinct locations per SKU, both in order of first appearance. Rows of SKU and
// location 3/10, 4/11, 3/12, 3/10 give 3 with 10, 12 and 4 with 11.
std::vector<PlacementChangeGroup> placementChangeGroups(const std::vector<UIInventoryProduct>& rows)
{
    std::vector<PlacementChangeGroup> groups;
    for (const auto& row : rows) {
        if (!row.pos)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&row](const auto& g) { return g.skuId == row.skuId; });
        if (group == groups.end()) {
            groups.push_back({row.skuId, {}});
            // Adding to the vector may move its storage, so the iterator is taken anew.
            group = groups.end() - 1;
        }
        if (std::find(group->skuLocationIds.begin(), group->skuLocationIds.end(), row.skuLocationId) == group->skuLocationIds.end())
            group->skuLocationIds.push_back(row.skuLocationId);
    }
    return groups;
}

std::optional<std::vector<UIInventoryProduct>> withSelection(const std::vector<UIInventoryProduct>& rows,
                                                             const std::vector<QString>& uuids, bool selected)
{
    std::vector<UIInventoryProduct> out = rows;
    bool changed = false;
    for (auto& row : out) {
        // Rows without a point of sale cannot be selected but can be deselected.
        // isAllProductsSelected ignores them to match, or selecting everything would never count
        // as complete.
        if (row.isSelected == selected || (selected && !row.pos))
            continue;
        if (std::find(uuids.begin(), uuids.end(), row.uuid) == uuids.end())
            continue;
        row.isSelected = selected;
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    return out;
}

std::optional<std::vector<UIInventoryProduct>> withoutSelection(const std::vector<UIInventoryProduct>& rows)
{
    if (!isProductSelected(rows))
        return std::nullopt;
    std::vector<UIInventoryProduct> out = rows;
    for (auto& row : out)
        row.isSelected = false;
    return out;
}

bool isProductSelected(const std::vector<UIInventoryProduct>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.isSelected; });
}

// Also true for an empty list and for one whose rows all lack a point of sale.
bool isAllProductsSelected(const std::vector<UIInventoryProduct>& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](const auto& row) { return !row.pos || row.isSelected; });
}

std::vector<UIInventoryProduct> selectedRows(const std::vector<UIInventoryProduct>& rows)
{
    std::vector<UIInventoryProduct> out;
    for (const auto& row : rows)
        if (row.isSelected)
            out.push_back(row);
    return out;
}

SortedPlacementProducts sortedInventories(const std::vector<UIInventoryProduct>& rows, const PlacementSort& sort,
                                          const std::optional<std::vector<PosType>>& posTypes)
{
    SortedPlacementProducts out;
    for (const auto& row : rows) {
        if (!row.pos)
            continue;
        if (posTypes && !posTypes->empty()
            && (!row.pos->posType || std::find(posTypes->begin(), posTypes->end(), *row.pos->posType) == posTypes->end()))
            continue;
        out.rows.push_back(row);
    }
    if (!sort.origin || !sort.type)
        return out;
    out.origin = *sort.origin;
    out.type = *sort.type;
    const auto origin = *sort.origin;
    // For these four columns the rows stay in their given order, though the result still names the
    // column and direction.
    switch (origin) {
    case ProductPlacementSortOrigin::position:
    case ProductPlacementSortOrigin::par:
    case ProductPlacementSortOrigin::cap:
    case ProductPlacementSortOrigin::restock:
        return out;
    default:
        break;
    }
    // The last argument makes the amount and price columns use the values as loaded.
    sortPlacementRows(out.rows, origin, *sort.type == ProductPlacementSortType::desc, true);
    return out;
}

std::vector<UIInventoryProduct> searchedInventories(const std::vector<UIInventoryProduct>& rows, const QString& text)
{
    const QString needle = text.trimmed();
    // A blank text returns the list whole, including rows without a point of sale, which any other
    // text leaves out.
    if (needle.isEmpty())
        return rows;
    std::vector<UIInventoryProduct> out;
    for (const auto& row : rows)
        if (row.pos && placementRowMatches(row, needle))
            out.push_back(row);
    return out;
}

// Picks the SKU sold by "each", ignoring case and outer spaces, else the one with the lowest
// conversion factor. On a tie the earlier one stays: factors 12, 6, 6 give the second. A product
// without SKUs gives null.
ProductSkuPtr openingMarketSku(const UIProduct& product)
{
    for (const auto& sku : product.skus)
        if (qs(sku->unit_of_measure()).trimmed().toLower() == QStringLiteral("each"))
            return sku;
    ProductSkuPtr lowest;
    for (const auto& sku : product.skus)
        if (!lowest || sku->conversion_factor() < lowest->conversion_factor())
            lowest = sku;
    return lowest;
}

int marketPriceCents(const QString& text)
{
    // An unreadable price, or one too large for the wire, is no price at all ("Input Price").
    return parseTypedMoney(text).valueIfOk().value_or(0);
}

int marketCount(const QString& text)
{
    // An unreadable count becomes 0, which is below the minimum of 1 that marketPlacementErrors
    // accepts.
    return static_cast<int>(parseTypedQuantity(text).valueIfOk().value_or(0));
}

// Lists what is still to be filled in, in the order price, min, max; an empty list means the draft
// is complete. Unset numbers read as 0, so an untouched draft gives all three texts.
QStringList marketPlacementErrors(const products::Placement& draft)
{
    QStringList out;
    if (draft.price() < 1)
        out << QStringLiteral("Input Price");
    if (draft.par() < 1)
        out << QStringLiteral("Input Min");
    if (draft.capacity() < 1)
        out << QStringLiteral("Input Max");
    return out;
}

// Takes the location out when present, else appends it, so the selection keeps the order of
// choosing, which marketsRequest then follows.
std::vector<int> toggledMarket(const std::vector<int>& selected, int skuLocationId)
{
    std::vector<int> out = selected;
    if (auto it = std::find(out.begin(), out.end(), skuLocationId); it != out.end())
        out.erase(it);
    else
        out.push_back(skuLocationId);
    return out;
}

// Repeats the draft once per selected location, with only the location id differing. An empty
// selection gives a request without placements.
products::GlobalProductAddRequest marketsRequest(const products::Placement& draft, const std::vector<int>& selected)
{
    products::GlobalProductAddRequest request;
    for (int id : selected) {
        auto* p = request.add_placements();
        p->set_sku_id(draft.sku_id());
        p->set_sku_location_id(id);
        p->set_price(draft.price());
        p->set_restock(draft.par());
        p->set_capacity(draft.capacity());
    }
    return request;
}

} // namespace olp::placementrules
