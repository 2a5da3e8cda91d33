// Where the product opened in the hub is stocked: the rows of its placements and inventory
// lines, their order and filters, and their selection for the bulk changes.

#include "blocs/products/ProductPlacementsState.h"

#include <algorithm>

#include "blocs/products/PlacementsView.h"
#include "core/rx/Stream.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace olp {

namespace {

const UIInventoryProduct::ProductsBySkuId& placementProductsOf(const UIProductsBySkuIdMap& map)
{
    // The function hands out a reference, so the empty map has to outlive the call; a plain local
    // would be gone before inventoryRows or placementRows read it.
    static const UIInventoryProduct::ProductsBySkuId none;
    return map ? *map : none;
}

// Null is what startWith puts in before the points of sale arrive, so the first rows may be built
// against the empty map and built again once the real one comes.
const UIInventoryProduct::PosesBySkuLocationId& placementPosesOf(const PosesBySkuLocationIdMap& map)
{
    static const UIInventoryProduct::PosesBySkuLocationId none;
    return map ? *map : none;
}

} // namespace

// Wires two parallel pipelines, one for inventory lines and one for placements: loaded lines,
// catalogue, points of sale and warehouses go in, and a new list of rows comes out when one of the
// four changes. The subjects of loaded lines are not seeded, so no rows are published before a
// first load. The listeners hold a plain this, because shared_from_this cannot be used in a
// constructor and a shared pointer would keep the object alive through its own subscription.
ProductPlacementsState::ProductPlacementsState(ProductPlacementsBackend backend)
    : backend_(std::move(backend)), placementSort_(rx::BehaviorSubject<PlacementSort>::seeded({}))
{
    // The points of sale and warehouses count as none until their blocs give them, so the
    // rows show as soon as a load ends.
    const auto poses = backend_.posesBySkuLocationId.startWith(nullptr);
    const auto warehouses = warehouses_.stream().startWith({});
    // The catalogue gets no startWith, unlike the points of sale and the warehouses, so the rows
    // wait for its first value.
    subscriptions_ += rx::combineLatest(inventoryProducts_.stream(), backend_.uiProductsBySkuId.stream(), poses, warehouses,
                                        [](const std::optional<std::vector<products::InventoryProduct>>& lines,
                                           const UIProductsBySkuIdMap& products, const PosesBySkuLocationIdMap& p,
                                           const UIWarehouseList& w) -> InventoryProductRows {
                                            // Null stands for loading or failed. A load that found
                                            // nothing is a set but empty list and goes on to
                                            // inventoryRows.
                                            if (!lines)
                                                return nullptr;
                                            return placementrules::inventoryRows(*lines, placementProductsOf(products), placementPosesOf(p), w);
                                        })
                          .listen([this](const InventoryProductRows& rows) { uiInventoryProducts_.add(rows); });
    subscriptions_ += rx::combineLatest(inventoryPlacements_.stream(), backend_.uiProductsBySkuId.stream(), poses, warehouses,
                                        [](const std::optional<std::vector<products::Placement>>& placements,
                                           const UIProductsBySkuIdMap& products, const PosesBySkuLocationIdMap& p,
                                           const UIWarehouseList& w) -> InventoryProductRows {
                                            if (!placements)
                                                return nullptr;
                                            return placementrules::placementRows(*placements, placementProductsOf(products), placementPosesOf(p), w);
                                        })
                          .listen([this](const InventoryProductRows& rows) { uiInventoryPlacementsProducts_.add(rows); });
}

ProductPlacementsState::~ProductPlacementsState() = default;

rx::Future<rx::Unit> ProductPlacementsState::loadInventoryProducts(const std::vector<int>& skuIds)
{
    // Publishing none first takes the previous product's rows away at once, before the backend is
    // asked.
    inventoryProducts_.add(std::nullopt);
    inventorySkuIds_ = skuIds;
    if (!backend_.loadInventoryProducts)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    // Numbers this load so that a late answer can be recognised: with load 1 still running when
    // load 2 starts, the counter is 2, and the answer carrying 1 no longer matches.
    const auto number = ++inventoryLoad_;
    auto self = shared_from_this();
    return backend_.loadInventoryProducts(skuIds).map([self, number](const std::optional<std::vector<products::InventoryProduct>>& lines) {
        // The answer to an older load (another product) is dropped.
        if (number == self->inventoryLoad_)
            self->inventoryProducts_.add(lines);
    });
}

// Works as loadInventoryProducts does but counts with placementsLoad_, so the two loads can run
// side by side without one making the other's answer stale.
rx::Future<rx::Unit> ProductPlacementsState::loadInventoryPlacementsProducts(const std::vector<int>& skuIds)
{
    inventoryPlacements_.add(std::nullopt);
    placementsSkuIds_ = skuIds;
    if (!backend_.loadInventoryPlacementsProducts)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    const auto number = ++placementsLoad_;
    auto self = shared_from_this();
    return backend_.loadInventoryPlacementsProducts(skuIds).map([self, number](const std::optional<std::vector<products::Placement>>& placements) {
        if (number == self->placementsLoad_)
            self->inventoryPlacements_.add(placements);
    });
}

// The future returned is that of the placements load; the inventory load is started before it and
// is not waited for.
rx::Future<rx::Unit> ProductPlacementsState::reloadAfterBulkChange(const std::vector<PlacementChangeGroup>& groups)
{
    // The lists the pages show again, with every SKU that was changed.
    auto withChanged = [&groups](std::vector<int> ids) {
        // The search runs over the growing list, so a SKU is appended once even if two groups name
        // it: ids 4 and 7 with groups for 7 and 9 give 4, 7, 9.
        for (const auto& group : groups)
            if (std::find(ids.begin(), ids.end(), group.skuId) == ids.end())
                ids.push_back(group.skuId);
        return ids;
    };
    // Both id lists are worked out before a load starts, because a load overwrites its stored ids
    // with those it is given. The widened list is therefore also where the next bulk change
    // begins.
    const auto inventory = withChanged(inventorySkuIds_);
    const auto placements = withChanged(placementsSkuIds_);
    loadInventoryProducts(inventory);
    return loadInventoryPlacementsProducts(placements);
}

// Both sorted streams read this one sort, so a tap in one table also reorders the other. Tapping
// price twice gives price ascending, then price descending.
void ProductPlacementsState::setProductPlacementSortOrigin(std::optional<ProductPlacementSortOrigin> origin)
{
    placementSort_.add(placementrules::toggledSort(placementSort_.valueOr({}), origin));
}

rx::Stream<std::optional<SortedPlacementProducts>> ProductPlacementsState::sortedPlacementProducts() const
{
    // Each row's search texts and each column's order are made once per list of rows.
    auto view = std::make_shared<placementrules::PlacementsView>();
    // The two filters are not seeded, so startWith stands in for "no filter"; without it
    // combineLatest would hold the rows back until a kind was picked and a text typed. The sort
    // needs none, being seeded in the constructor.
    return rx::combineLatest(placementSort_.stream(), uiInventoryPlacementsProducts_.stream(), placementsPosTypes_.stream().startWith(std::nullopt),
                             placementsSearchTerm_.stream().startWith(std::nullopt),
                             [view](const PlacementSort& sort, const InventoryProductRows& rows, const std::optional<std::vector<PosType>>& types,
                                    const std::optional<QString>& text) -> std::optional<SortedPlacementProducts> {
                                 // None instead of an empty list lets a page tell loading or
                                 // failure from a filter that matches no row.
                                 if (!rows)
                                     return std::nullopt;
                                 return (*view)(rows, sort, types, text);
                             });
}

rx::Stream<std::optional<SortedPlacementProducts>> ProductPlacementsState::sortedInventoryProducts() const
{
    // The search term is not an input here, so typing one does not make this stream sort again.
    return rx::combineLatest(placementSort_.stream(), uiInventoryProducts_.stream(), placementsPosTypes_.stream().startWith(std::nullopt),
                             [](const PlacementSort& sort, const InventoryProductRows& rows,
                                const std::optional<std::vector<PosType>>& types) -> std::optional<SortedPlacementProducts> {
                                 if (!rows)
                                     return std::nullopt;
                                 return placementrules::sortedInventories(*rows, sort, types);
                             });
}

// Patches the rows already published instead of loading them again, and publishes nothing when no
// row took a new value.
void ProductPlacementsState::changeProductInventory(int skuLocationId, const std::vector<locations::InventoryV2>& inventory)
{
    const auto rows = uiInventoryPlacementsProducts_.valueOr(nullptr);
    if (!rows)
        return;
    if (auto changed = placementrules::afterInventorySave(*rows, skuLocationId, inventory))
        uiInventoryPlacementsProducts_.add(std::make_shared<const std::vector<UIInventoryProduct>>(std::move(*changed)));
}

// ---- selection ------------------------------------------------------------------------

void ProductPlacementsState::changePlacementRows(
    rx::BehaviorSubject<InventoryProductRows>& subject,
    const std::function<std::optional<std::vector<UIInventoryProduct>>(const std::vector<UIInventoryProduct>&)>& change)
{
    // The local shared pointer keeps the old list alive while the change reads it. Published lists
    // are const and may still be held by listeners, so a change returns a whole new list, or none
    // to leave the subject as it is.
    const auto rows = subject.valueOr(nullptr);
    if (!rows)
        return;
    if (auto changed = change(*rows))
        subject.add(std::make_shared<const std::vector<UIInventoryProduct>>(std::move(*changed)));
}

void ProductPlacementsState::addSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row)
{
    // The row passed in may be an older copy, so just its uuid is used; the flag is set in a copy
    // of the latest published list.
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryPlacementsProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, true); });
}

void ProductPlacementsState::removeSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row)
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryPlacementsProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, false); });
}

void ProductPlacementsState::removeAllSelectedUIInventoryPlacementProduct()
{
    changePlacementRows(uiInventoryPlacementsProducts_, [](const auto& rows) { return placementrules::withoutSelection(rows); });
}

// Adds the given rows to the selection; rows that are not among them keep the flag they have.
void ProductPlacementsState::selectAllUIInventoryPlacementProduct(const std::vector<UIInventoryProduct>& shown)
{
    std::vector<QString> uuids;
    uuids.reserve(shown.size());
    for (const auto& row : shown)
        uuids.push_back(row.uuid);
    // binary_search below needs sorted ids. For 2,000 shown rows it takes about 11 steps a lookup
    // instead of up to 2,000.
    std::sort(uuids.begin(), uuids.end());
    changePlacementRows(uiInventoryPlacementsProducts_, [&uuids](const std::vector<UIInventoryProduct>& rows) {
        std::vector<UIInventoryProduct> out = rows;
        bool changed = false;
        // With three shown rows, one already selected and one without a point of sale, one flag is
        // set and one new list goes out. A second call finds nothing left to set and publishes
        // nothing.
        for (auto& row : out)
            if (row.pos && !row.isSelected && std::binary_search(uuids.begin(), uuids.end(), row.uuid)) {
                row.isSelected = true;
                changed = true;
            }
        return changed ? std::optional(std::move(out)) : std::nullopt;
    });
}

// Acts on the inventory rows, whose flags are separate from those of the placement rows.
void ProductPlacementsState::addSelectedUIInventoryProduct(const UIInventoryProduct& row)
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, true); });
}

void ProductPlacementsState::removeSelectedUIInventoryProduct(const UIInventoryProduct& row)
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, false); });
}

void ProductPlacementsState::removeAllSelectedUIInventoryProduct()
{
    changePlacementRows(uiInventoryProducts_, [](const auto& rows) { return placementrules::withoutSelection(rows); });
}

} // namespace olp
