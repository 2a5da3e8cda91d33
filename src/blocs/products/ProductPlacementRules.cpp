#include "blocs/products/ProductPlacementRules.h"

#include <algorithm>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "utils/TextUtils.h"

namespace olp::placementrules {

namespace {

QString placementLocationTitle(const UIInventoryProduct& row)
{
    if (row.pos && row.pos->customerLocation)
        return qs(row.pos->customerLocation->title()).toLower();
    return QStringLiteral("unknown location");
}

QString placementKindName(const UIInventoryProduct& row)
{
    if (row.pos && row.pos->posType)
        return valueName(*row.pos->posType).toLower();
    return QStringLiteral("warehouse");
}

// Negative, zero or positive as a sorts before, with or after b ascending.
int placementCompare(const UIInventoryProduct& a, const UIInventoryProduct& b, ProductPlacementSortOrigin origin)
{
    auto ints = [](std::optional<int> x, std::optional<int> y) {
        const int l = x.value_or(0);
        const int r = y.value_or(0);
        return l < r ? -1 : (l > r ? 1 : 0);
    };
    switch (origin) {
    case ProductPlacementSortOrigin::code:
        return naturalCompare(a.pos->code.toLower(), b.pos->code.toLower());
    case ProductPlacementSortOrigin::title:
        return naturalCompare(a.pos->title.toLower(), b.pos->title.toLower());
    case ProductPlacementSortOrigin::location:
        return naturalCompare(placementLocationTitle(a), placementLocationTitle(b));
    case ProductPlacementSortOrigin::amount:
        return ints(a.currentAmount, b.currentAmount);
    case ProductPlacementSortOrigin::price: {
        const double l = sortPrice(a);
        const double r = sortPrice(b);
        return l < r ? -1 : (l > r ? 1 : 0);
    }
    case ProductPlacementSortOrigin::position:
        return naturalCompare(a.position.toLower(), b.position.toLower());
    case ProductPlacementSortOrigin::par:
        return ints(a.par, b.par);
    case ProductPlacementSortOrigin::cap:
        return ints(a.capacity, b.capacity);
    case ProductPlacementSortOrigin::restock:
        return ints(a.restock, b.restock);
    case ProductPlacementSortOrigin::posType:
        return QString::compare(placementKindName(a), placementKindName(b));
    }
    return 0;
}

} // namespace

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
    const QString needle = searchText ? searchText->trimmed().toLower() : QString();
    for (const auto& row : rows) {
        if (!row.pos)
            continue;
        if (posTypes && !posTypes->empty()
            && (!row.pos->posType || std::find(posTypes->begin(), posTypes->end(), *row.pos->posType) == posTypes->end()))
            continue;
        if (!needle.isEmpty()) {
            bool hit = row.pos->code.toLower().contains(needle) || row.pos->title.toLower().contains(needle);
            if (!hit && row.pos->customerLocation) {
                const auto& location = *row.pos->customerLocation;
                hit = qs(location.code()).toLower().contains(needle) || qs(location.title()).toLower().contains(needle);
            }
            if (!hit)
                continue;
        }
        out.rows.push_back(row);
    }
    if (!sort.origin || !sort.type)
        return out;
    out.origin = *sort.origin;
    out.type = *sort.type;
    const auto origin = *sort.origin;
    const bool descending = *sort.type == ProductPlacementSortType::desc;
    std::stable_sort(out.rows.begin(), out.rows.end(), [origin, descending](const auto& a, const auto& b) {
        const int c = placementCompare(a, b, origin);
        return descending ? c > 0 : c < 0;
    });
    return out;
}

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
            row.restock = line.has_restock() ? line.restock().value() : 0;
            changed = true;
            break;
        }
    }
    if (!changed)
        return std::nullopt;
    return out;
}

std::vector<PlacementChangeGroup> placementChangeGroups(const std::vector<UIInventoryProduct>& rows)
{
    std::vector<PlacementChangeGroup> groups;
    for (const auto& row : rows) {
        if (!row.pos)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&row](const auto& g) { return g.skuId == row.skuId; });
        if (group == groups.end()) {
            groups.push_back({row.skuId, {}});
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
    switch (origin) {
    case ProductPlacementSortOrigin::position:
    case ProductPlacementSortOrigin::par:
    case ProductPlacementSortOrigin::cap:
    case ProductPlacementSortOrigin::restock:
        return out;
    default:
        break;
    }
    const bool descending = *sort.type == ProductPlacementSortType::desc;
    std::stable_sort(out.rows.begin(), out.rows.end(), [origin, descending](const auto& a, const auto& b) {
        int c = 0;
        if (origin == ProductPlacementSortOrigin::amount)
            c = a.amount < b.amount ? -1 : (a.amount > b.amount ? 1 : 0);
        else if (origin == ProductPlacementSortOrigin::price)
            c = a.price < b.price ? -1 : (a.price > b.price ? 1 : 0);
        else
            c = placementCompare(a, b, origin);
        return descending ? c > 0 : c < 0;
    });
    return out;
}

std::vector<UIInventoryProduct> searchedInventories(const std::vector<UIInventoryProduct>& rows, const QString& text)
{
    const QString needle = text.trimmed().toLower();
    if (needle.isEmpty())
        return rows;
    std::vector<UIInventoryProduct> out;
    for (const auto& row : rows) {
        if (!row.pos)
            continue;
        bool hit = row.pos->code.toLower().contains(needle) || row.pos->title.toLower().contains(needle);
        if (!hit && row.pos->customerLocation) {
            const auto& location = *row.pos->customerLocation;
            hit = qs(location.code()).toLower().contains(needle) || qs(location.title()).toLower().contains(needle);
        }
        if (hit)
            out.push_back(row);
    }
    return out;
}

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
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? unitsToCents(value) : 0;
}

int marketCount(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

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

std::vector<int> toggledMarket(const std::vector<int>& selected, int skuLocationId)
{
    std::vector<int> out = selected;
    if (auto it = std::find(out.begin(), out.end(), skuLocationId); it != out.end())
        out.erase(it);
    else
        out.push_back(skuLocationId);
    return out;
}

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
