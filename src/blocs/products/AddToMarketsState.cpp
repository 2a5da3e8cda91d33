/*
 * Offers the active markets found among the points of sale, keeps which of them are chosen, and
 * sends one request that places a product in the chosen ones. The offered list follows the
 * backend's stream, while the selection is kept apart and does not change with it. Sending reads
 * the selection at that moment and answers with an error text, or none on success.
 */
#include "blocs/products/AddToMarketsState.h"

#include "blocs/products/ProductCatalogueRules.h"
#include "models/UIPos.h"

namespace olp {

namespace {

rx::Future<std::optional<QString>> marketsRefused(const QString& text)
{
    return rx::Future<std::optional<QString>>::ready(text);
}

} // namespace

AddToMarketsState::AddToMarketsState(AddToMarketsBackend backend)
    : backend_(std::move(backend)), selectedMarkets_(rx::BehaviorSubject<std::vector<int>>::seeded({}))
{
    subscriptions_ += backend_.posesBySkuLocationId.listen([this](const PosesBySkuLocationIdMap& poses) {
        // A missing map empties the offer instead of leaving the earlier one.
        markets_.add(poses ? productrules::activeMarkets(*poses) : UIPosList{});
    });
}

AddToMarketsState::~AddToMarketsState() = default;

void AddToMarketsState::addAllMarketsToSelected()
{
    // Replaces the earlier choice; with no markets offered yet the selection becomes empty, which
    // addProductToMarkets refuses.
    std::vector<int> ids;
    for (const auto& market : markets_.valueOr({}))
        ids.push_back(market->skuLocationId);
    selectedMarkets_.add(ids);
}

rx::Future<std::optional<QString>> AddToMarketsState::addProductToMarkets(const products::Placement& draft)
{
    const auto selected = selectedMarkets_.valueOr({});
    if (selected.empty() || draft.sku_id() == 0)
        return marketsRefused(QStringLiteral("No Market or SKU selected"));
    if (const auto errors = placementrules::marketPlacementErrors(draft); !errors.isEmpty())
        return marketsRefused(errors.join(QStringLiteral(", ")));
    if (!backend_.globalProductAdd)
        return marketsRefused(QStringLiteral("The product was not added"));
    return backend_.globalProductAdd(placementrules::marketsRequest(draft, selected)).map([](const UpsertResponse<bool>& answer) {
        return answer.success ? std::optional<QString>() : std::optional<QString>(answer.error.value_or(QStringLiteral("The product was not added")));
    });
}

} // namespace olp
