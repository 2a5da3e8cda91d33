// The products bloc: selecting the rows of a product across points of sale, and the bulk
// changes of their price or product.

#include "blocs/ProductsBloc.h"

#include <algorithm>

#include "models/Money.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"

namespace olp {

namespace {

// The first failure's text of the answers; none when all succeeded.
std::optional<QString> firstFailure(const std::vector<UpsertResponse<NoData>>& answers)
{
    // The earliest unsuccessful answer in the vector decides the text; later failures are not
    // reported. A failure without a text gets the general one, so it cannot come back as nullopt,
    // which the callers read as success.
    for (const auto& answer : answers)
        if (!answer.success)
            return answer.error.value_or(QStringLiteral("The change was not saved"));
    return std::nullopt;
}

// Wraps a text in an already completed future, so a check that fails can return early with the
// same type as the path through the backend. In these methods a text is the reason for a failure
// and nullopt means success.
rx::Future<std::optional<QString>> refused(const QString& text)
{
    return rx::Future<std::optional<QString>>::ready(text);
}

} // namespace

// The callback gets the current rows and returns either a full replacement or nullopt for "nothing
// to do". Only a replacement is published, so a call without effect does not wake the listeners.
// The new rows go into a fresh shared vector, and whoever still holds the earlier one sees it
// unchanged.
void ProductsBloc::changePlacementRows(
    const rx::BehaviorSubject<InventoryProductRows>& subject,
    const std::function<std::optional<std::vector<UIInventoryProduct>>(const std::vector<UIInventoryProduct>&)>& change) const
{
    const auto rows = subject.valueOr(nullptr);
    if (!rows)
        return;
    if (auto changed = change(*rows))
        subject.add(std::make_shared<const std::vector<UIInventoryProduct>>(std::move(*changed)));
}

// Only the uuid is taken from the given row, so its other fields may be out of date when the page
// calls this.
void ProductsBloc::addSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row) const
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryPlacementsProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, true); });
}

void ProductsBloc::removeSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row) const
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryPlacementsProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, false); });
}

void ProductsBloc::removeAllSelectedUIInventoryPlacementProduct() const
{
    changePlacementRows(uiInventoryPlacementsProducts_, [](const auto& rows) { return placementrules::withoutSelection(rows); });
}

// Adds the shown rows to the selection; rows outside the shown ones keep the state they have. With
// A and C shown, A already selected and C without a point of sale, nothing changes and nothing is
// published.
void ProductsBloc::selectAllUIInventoryPlacementProduct(const std::vector<UIInventoryProduct>& shown) const
{
    std::vector<QString> uuids;
    uuids.reserve(shown.size());
    for (const auto& row : shown)
        uuids.push_back(row.uuid);
    // The binary search below needs sorted uuids. Sorting once avoids a scan of all shown rows for
    // every row of the full list.
    std::sort(uuids.begin(), uuids.end());
    // Capturing by reference is enough here because changePlacementRows calls the function before
    // it returns.
    changePlacementRows(uiInventoryPlacementsProducts_, [&uuids](const std::vector<UIInventoryProduct>& rows) {
        std::vector<UIInventoryProduct> out = rows;
        bool changed = false;
        for (auto& row : out)
            if (row.pos && !row.isSelected && std::binary_search(uuids.begin(), uuids.end(), row.uuid)) {
                row.isSelected = true;
                changed = true;
            }
        return changed ? std::optional(std::move(out)) : std::nullopt;
    });
}

// Works on uiInventoryProducts_, whose selection is separate from that of
// uiInventoryPlacementsProducts_; the two sets of methods must not be mixed.
void ProductsBloc::addSelectedUIInventoryProduct(const UIInventoryProduct& row) const
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, true); });
}

void ProductsBloc::removeSelectedUIInventoryProduct(const UIInventoryProduct& row) const
{
    const QString uuid = row.uuid;
    changePlacementRows(uiInventoryProducts_, [uuid](const auto& rows) { return placementrules::withSelection(rows, {uuid}, false); });
}

void ProductsBloc::removeAllSelectedUIInventoryProduct() const
{
    changePlacementRows(uiInventoryProducts_, [](const auto& rows) { return placementrules::withoutSelection(rows); });
}

// Starts both loads, but the returned future is that of the placements alone, so a caller that
// waits for it has not waited for the inventory list.
rx::Future<rx::Unit> ProductsBloc::reloadAfterBulkChange(const std::vector<PlacementChangeGroup>& groups)
{
    // The lists the pages show again, with every SKU that was changed.
    auto withChanged = [&groups](std::vector<int> ids) {
        // Only missing SKUs are appended, in group order: ids 4 and 7 with groups for 7 and 9 give
        // 4, 7, 9. The parameter is a copy, so the member lists keep their own ids.
        for (const auto& group : groups)
            if (std::find(ids.begin(), ids.end(), group.skuId) == ids.end())
                ids.push_back(group.skuId);
        return ids;
    };
    const auto inventory = withChanged(inventorySkuIds_);
    const auto placements = withChanged(placementsSkuIds_);
    loadInventoryProducts(inventory);
    return loadInventoryPlacementsProducts(placements);
}

// Sends one request per group of rows, after every check has passed. A refused call therefore
// sends nothing and leaves the entered price and the page as they are.
rx::Future<std::optional<QString>> ProductsBloc::changePrice(const std::vector<UIInventoryProduct>& rows)
{
    const auto price = newInventoryProductPrice_.valueOr(std::nullopt);
    // A price of zero is accepted; only a missing or a negative one is refused.
    if (!price)
        return refused(QStringLiteral("Enter the new price"));
    if (*price < 0)
        return refused(QStringLiteral("The price cannot be negative"));
    const auto groups = placementrules::placementChangeGroups(rows);
    if (groups.empty())
        return refused(QStringLiteral("Select the points of sale to change"));
    if (!backend_.changeInventoryPrice)
        return refused(QStringLiteral("The change was not saved"));
    const int cents = unitsToCents(*price);
    std::vector<rx::Future<UpsertResponse<NoData>>> answers;
    for (const auto& group : groups) {
        products::ProductPriceChangeRequest request;
        for (int id : group.skuLocationIds)
            request.add_sku_location_ids(id);
        request.set_sku_id(group.skuId);
        request.set_new_price(cents);
        answers.push_back(backend_.changeInventoryPrice(request));
    }
    // The captured pointer keeps the bloc alive until the answers arrive, which requires the bloc
    // to be owned by a shared_ptr. The groups are captured by value because the local vector is
    // gone by then.
    auto self = shared_from_this();
    // The requests are independent, so when one fails the others may already have taken effect.
    // The callback runs once, when all the answers are there.
    return rx::whenAll(std::move(answers)).map([self, groups](const std::vector<UpsertResponse<NoData>>& all) {
        // A failure keeps the rows with their selection for another try (sending a price
        // again to a location that took it changes nothing).
        if (auto failure = firstFailure(all))
            return rx::Future<std::optional<QString>>::ready(failure);
        self->inventoryPageType_.add(InventoryPageType::INFO);
        // Clearing the price makes the next changePrice refuse until a new one is entered. It
        // happens only after full success, so a retry still finds the old entry.
        self->newInventoryProductPrice_.add(std::nullopt);
        return self->reloadAfterBulkChange(groups).map([](const rx::Unit&) { return std::optional<QString>(); });
    });
}

rx::Future<std::optional<QString>> ProductsBloc::changeProduct(const std::vector<UIInventoryProduct>& rows)
{
    const auto data = newInventoryProductData_.valueOr(std::nullopt);
    // Both parts must be present, because the loop below reads the id of the new SKU without a
    // further check.
    if (!data || !data->sku)
        return refused(QStringLiteral("Choose the new product"));
    const auto groups = placementrules::placementChangeGroups(rows);
    if (groups.empty())
        return refused(QStringLiteral("Select the points of sale to change"));
    if (!backend_.changeInventoryProduct)
        return refused(QStringLiteral("The change was not saved"));
    std::vector<rx::Future<UpsertResponse<NoData>>> answers;
    // Each group holds the locations of one old SKU, so rows of several products become several
    // requests that all lead to the same new SKU.
    for (const auto& group : groups) {
        products::GlobalProductChangeRequest request;
        for (int id : group.skuLocationIds)
            request.add_sku_location_ids(id);
        request.set_old_sku_id(group.skuId);
        request.set_new_sku_id(data->sku->id());
        request.set_use_special_market_logic(true);
        answers.push_back(backend_.changeInventoryProduct(request));
    }
    auto self = shared_from_this();
    return rx::whenAll(std::move(answers)).map([self, groups](const std::vector<UpsertResponse<NoData>>& all) {
        if (auto failure = firstFailure(all))
            return rx::Future<std::optional<QString>>::ready(failure);
        // The selection is cleared only once every group has succeeded, and before the reload
        // starts. After a failure the rows stay selected.
        self->removeAllSelectedUIInventoryPlacementProduct();
        self->inventoryPageType_.add(InventoryPageType::INFO);
        // The product list is refreshed alongside; its future is not waited for, and the result
        // follows the reload of the placements.
        if (self->backend_.loadProducts)
            self->backend_.loadProducts();
        return self->reloadAfterBulkChange(groups).map([](const rx::Unit&) { return std::optional<QString>(); });
    });
}

} // namespace olp

namespace olp {

rx::Stream<std::optional<SortedPlacementProducts>> ProductsBloc::sortedInventoryProducts() const
{
    // combineLatest gives nothing until every source has a value. Starting the types with nullopt
    // lets the rows appear before the types are known, and they are sorted again when the types
    // arrive.
    return rx::combineLatest(placementSort_.stream(), uiInventoryProducts_.stream(), placementsPosTypes_.stream().startWith(std::nullopt),
                             [](const PlacementSort& sort, const InventoryProductRows& rows,
                                const std::optional<std::vector<PosType>>& types) -> std::optional<SortedPlacementProducts> {
                                 // Null rows give nullopt, while a loaded but empty list goes on
                                 // to the sorting, so the page can tell the two apart.
                                 if (!rows)
                                     return std::nullopt;
                                 return placementrules::sortedInventories(*rows, sort, types);
                             });
}

// Replaces the selection with all the markets instead of extending it, so no id is doubled by a
// second call. Without loaded markets the selection becomes empty, and addProductToMarkets then
// refuses.
void ProductsBloc::addAllMarketsToSelected() const
{
    std::vector<int> ids;
    for (const auto& market : markets_.valueOr({}))
        ids.push_back(market->skuLocationId);
    selectedMarkets_.add(ids);
}

rx::Future<std::optional<QString>> ProductsBloc::addProductToMarkets(const products::Placement& draft)
{
    // An id of zero is the protobuf default and counts as no SKU chosen.
    const auto selected = selectedMarkets_.valueOr({});
    if (selected.empty() || draft.sku_id() == 0)
        return refused(QStringLiteral("No Market or SKU selected"));
    // All the errors of the draft are joined into one text, so the user sees them together and not
    // one per attempt.
    if (const auto errors = placementrules::marketPlacementErrors(draft); !errors.isEmpty())
        return refused(errors.join(QStringLiteral(", ")));
    if (!backend_.globalProductAdd)
        return refused(QStringLiteral("The product was not added"));
    return backend_.globalProductAdd(placementrules::marketsRequest(draft, selected)).map([](const UpsertResponse<bool>& answer) {
        return answer.success ? std::optional<QString>() : std::optional<QString>(answer.error.value_or(QStringLiteral("The product was not added")));
    });
}

} // namespace olp
