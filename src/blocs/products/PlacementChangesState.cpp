// The bulk changes of the price or product of a product's rows across points of sale.

#include "blocs/products/PlacementChangesState.h"

#include "models/Money.h"
#include "models/UIProduct.h"

namespace olp {

namespace {

// The first failure's text of the answers; none when all succeeded.
std::optional<QString> firstChangeFailure(const std::vector<UpsertResponse<NoData>>& answers)
{
    // Answers are read in the order of the requests, so with several failures the text of the
    // earliest group is the one shown.
    for (const auto& answer : answers)
        if (!answer.success)
            return answer.error.value_or(QStringLiteral("The change was not saved"));
    return std::nullopt;
}

rx::Future<std::optional<QString>> changeRefused(const QString& text)
{
    return rx::Future<std::optional<QString>>::ready(text);
}

} // namespace

// The price and the product start without a value, so both changes are refused until one has been
// entered.
PlacementChangesState::PlacementChangesState(PlacementChangesBackend backend)
    : backend_(std::move(backend)),
      inventoryPageType_(rx::BehaviorSubject<InventoryPageType>::seeded(InventoryPageType::INFO)),
      newInventoryProductPrice_(rx::BehaviorSubject<std::optional<double>>::seeded(std::nullopt)),
      newInventoryProductData_(rx::BehaviorSubject<std::optional<NewInventoryProductData>>::seeded(std::nullopt))
{
}

// Without a reload callback the future is ready at once, so the change that waits for it still
// completes.
rx::Future<rx::Unit> PlacementChangesState::reloadAfterBulkChange(const std::vector<PlacementChangeGroup>& groups)
{
    if (!backend_.reloadAfterBulkChange)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    return backend_.reloadAfterBulkChange(groups);
}

rx::Future<std::optional<QString>> PlacementChangesState::changePrice(const std::vector<UIInventoryProduct>& rows)
{
    const auto price = newInventoryProductPrice_.valueOr(std::nullopt);
    if (!price)
        return changeRefused(QStringLiteral("Enter the new price"));
    // Zero is accepted as a price.
    if (*price < 0)
        return changeRefused(QStringLiteral("The price cannot be negative"));
    const auto groups = placementrules::placementChangeGroups(rows);
    if (groups.empty())
        return changeRefused(QStringLiteral("Select the points of sale to change"));
    if (!backend_.changeInventoryPrice)
        return changeRefused(QStringLiteral("The change was not saved"));
    const int cents = unitsToCents(*price);
    std::vector<rx::Future<UpsertResponse<NoData>>> answers;
    // One request goes out for each group, since a request carries a single SKU id with the
    // locations it applies to.
    for (const auto& group : groups) {
        products::ProductPriceChangeRequest request;
        for (int id : group.skuLocationIds)
            request.add_sku_location_ids(id);
        request.set_sku_id(group.skuId);
        request.set_new_price(cents);
        answers.push_back(backend_.changeInventoryPrice(request));
    }
    // Holds this object until the answers arrive, even if its owner lets go of it meanwhile. It
    // requires the object to be owned by a shared_ptr.
    auto self = shared_from_this();
    // The requests are independent: if the second of three groups fails, the other two have been
    // sent all the same, and the second's text is the answer.
    return rx::whenAll(std::move(answers)).map([self, groups](const std::vector<UpsertResponse<NoData>>& all) {
        // A failure keeps the rows with their selection for another try (sending a price
        // again to a location that took it changes nothing).
        if (auto failure = firstChangeFailure(all))
            return rx::Future<std::optional<QString>>::ready(failure);
        // Reached only when all groups succeeded. Clearing the price makes a further changePrice
        // ask for a new one.
        self->inventoryPageType_.add(InventoryPageType::INFO);
        self->newInventoryProductPrice_.add(std::nullopt);
        // The success answer is given only after the reload has finished, so the caller does not
        // see it before then.
        return self->reloadAfterBulkChange(groups).map([](const rx::Unit&) { return std::optional<QString>(); });
    });
}

rx::Future<std::optional<QString>> PlacementChangesState::changeProduct(const std::vector<UIInventoryProduct>& rows)
{
    const auto data = newInventoryProductData_.valueOr(std::nullopt);
    // A value that holds no SKU is refused like a missing one, since the SKU's id is read for each
    // request below.
    if (!data || !data->sku)
        return changeRefused(QStringLiteral("Choose the new product"));
    const auto groups = placementrules::placementChangeGroups(rows);
    if (groups.empty())
        return changeRefused(QStringLiteral("Select the points of sale to change"));
    if (!backend_.changeInventoryProduct)
        return changeRefused(QStringLiteral("The change was not saved"));
    std::vector<rx::Future<UpsertResponse<NoData>>> answers;
    for (const auto& group : groups) {
        products::GlobalProductChangeRequest request;
        for (int id : group.skuLocationIds)
            request.add_sku_location_ids(id);
        // The old SKU differs from group to group, while the new one is the same in all requests.
        request.set_old_sku_id(group.skuId);
        request.set_new_sku_id(data->sku->id());
        request.set_use_special_market_logic(true);
        answers.push_back(backend_.changeInventoryProduct(request));
    }
    auto self = shared_from_this();
    return rx::whenAll(std::move(answers)).map([self, groups](const std::vector<UpsertResponse<NoData>>& all) {
        // Returning here leaves the selection, the page type and the chosen product as they were.
        if (auto failure = firstChangeFailure(all))
            return rx::Future<std::optional<QString>>::ready(failure);
        // The selection is cleared before the reload starts, and the groups captured above still
        // tell the reload which rows were changed.
        if (self->backend_.clearPlacementSelection)
            self->backend_.clearPlacementSelection();
        self->inventoryPageType_.add(InventoryPageType::INFO);
        // Nothing waits for this load; the answer depends on the reload below alone.
        if (self->backend_.loadProducts)
            self->backend_.loadProducts();
        return self->reloadAfterBulkChange(groups).map([](const rx::Unit&) { return std::optional<QString>(); });
    });
}

} // namespace olp
