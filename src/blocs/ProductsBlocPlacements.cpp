// The products bloc: where the product opened in the hub is stocked.

#include "blocs/ProductsBloc.h"

#include "blocs/products/PlacementsView.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace olp {

namespace {

// A null map reads as an empty one, so the row rules can take a plain reference. The result refers
// into the caller's map or to the static below, so it must not be kept longer than the map it came
// from.
const UIInventoryProduct::ProductsBySkuId& placementProductsOf(const UIProductsBySkuIdMap& map)
{
    // Static because a reference to it is returned: an ordinary local would be gone before the
    // caller reads it.
    static const UIInventoryProduct::ProductsBySkuId none;
    return map ? *map : none;
}

const UIInventoryProduct::PosesBySkuLocationId& placementPosesOf(const PosesBySkuLocationIdMap& map)
{
    static const UIInventoryProduct::PosesBySkuLocationId none;
    return map ? *map : none;
}

} // namespace

// Each call adds two more subscriptions to the bag, so a second call would publish every list of
// rows twice.
void ProductsBloc::wirePlacements()
{
    // The points of sale and warehouses count as none until their blocs give them, so the
    // rows show as soon as a load ends.
    const auto poses = posesBySkuLocationId_.stream().startWith(nullptr);
    const auto warehouses = warehouses_.stream().startWith({});
    // The product map gets no start value, so no rows come out before uiProductsBySkuId_ has given
    // something. A null map counts as given and reads as empty.
    subscriptions_ += rx::combineLatest(inventoryProducts_.stream(), uiProductsBySkuId_.stream(), poses, warehouses,
                                        [](const std::optional<std::vector<products::InventoryProduct>>& lines,
                                           const UIProductsBySkuIdMap& products, const PosesBySkuLocationIdMap& p,
                                           const UIWarehouseList& w) -> InventoryProductRows {
                                            // Null rows mean there is no list, as while a load
                                            // runs. They stay distinct from an empty list, which
                                            // is an answer without stock.
                                            if (!lines)
                                                return nullptr;
                                            return placementrules::inventoryRows(*lines, placementProductsOf(products), placementPosesOf(p), w);
                                        })
                          .listen([this](const InventoryProductRows& rows) { uiInventoryProducts_.add(rows); });
    // changeProductInventory writes to the same target subject. A new value from one of these four
    // sources builds the rows afresh from inventoryPlacements_ and replaces what it put there.
    subscriptions_ += rx::combineLatest(inventoryPlacements_.stream(), uiProductsBySkuId_.stream(), poses, warehouses,
                                        [](const std::optional<std::vector<products::Placement>>& placements,
                                           const UIProductsBySkuIdMap& products, const PosesBySkuLocationIdMap& p,
                                           const UIWarehouseList& w) -> InventoryProductRows {
                                            if (!placements)
                                                return nullptr;
                                            return placementrules::placementRows(*placements, placementProductsOf(products), placementPosesOf(p), w);
                                        })
                          .listen([this](const InventoryProductRows& rows) { uiInventoryPlacementsProducts_.add(rows); });
}

rx::Future<rx::Unit> ProductsBloc::loadInventoryProducts(const std::vector<int>& skuIds)
{
    // Emptied before the request, so the former product's rows are not kept while the new ones
    // load.
    inventoryProducts_.add(std::nullopt);
    inventorySkuIds_ = skuIds;
    if (!backend_.loadInventoryProducts)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    // For example, load 1 is still out when load 2 starts and the counter goes to 2. The answer to
    // load 1 then finds 1 against 2 and is not published, though its future still completes.
    const auto number = ++inventoryLoad_;
    // Keeps the bloc alive until the answer has been handled.
    auto self = shared_from_this();
    return backend_.loadInventoryProducts(skuIds).map([self, number](const std::optional<std::vector<products::InventoryProduct>>& lines) {
        // The answer to an older load (another product) is dropped.
        if (number == self->inventoryLoad_)
            self->inventoryProducts_.add(lines);
    });
}

rx::Future<rx::Unit> ProductsBloc::loadInventoryPlacementsProducts(const std::vector<int>& skuIds)
{
    inventoryPlacements_.add(std::nullopt);
    placementsSkuIds_ = skuIds;
    if (!backend_.loadInventoryPlacementsProducts)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    // Counted apart from inventoryLoad_, so a load of one kind does not make the other kind's
    // answer count as old.
    const auto number = ++placementsLoad_;
    auto self = shared_from_this();
    return backend_.loadInventoryPlacementsProducts(skuIds).map([self, number](const std::optional<std::vector<products::Placement>>& placements) {
        if (number == self->placementsLoad_)
            self->inventoryPlacements_.add(placements);
    });
}

void ProductsBloc::setProductPlacementSortOrigin(std::optional<ProductPlacementSortOrigin> origin) const
{
    placementSort_.add(placementrules::toggledSort(placementSort_.valueOr({}), origin));
}

rx::Stream<std::optional<SortedPlacementProducts>> ProductsBloc::sortedPlacementProducts() const
{
    // Each row's search texts and each column's order are made once per list of rows.
    auto view = std::make_shared<placementrules::PlacementsView>();
    // Position types and search text start as none, so rows come out before either is set. The
    // sort and the rows have no start value here, and both must have one first.
    return rx::combineLatest(placementSort_.stream(), uiInventoryPlacementsProducts_.stream(), placementsPosTypes_.stream().startWith(std::nullopt),
                             placementsSearchTerm_.stream().startWith(std::nullopt),
                             [view](const PlacementSort& sort, const InventoryProductRows& rows, const std::optional<std::vector<PosType>>& types,
                                    const std::optional<QString>& text) -> std::optional<SortedPlacementProducts> {
                                 if (!rows)
                                     return std::nullopt;
                                 return (*view)(rows, sort, types, text);
                             });
}

void ProductsBloc::changeProductInventory(int skuLocationId, const std::vector<locations::InventoryV2>& inventory) const
{
    const auto rows = uiInventoryPlacementsProducts_.valueOr(nullptr);
    if (!rows)
        return;
    // An empty result publishes nothing. A change goes out as a new vector, because the old one is
    // const and may still be held by listeners.
    if (auto changed = placementrules::afterInventorySave(*rows, skuLocationId, inventory))
        uiInventoryPlacementsProducts_.add(std::make_shared<const std::vector<UIInventoryProduct>>(std::move(*changed)));
}

} // namespace olp
