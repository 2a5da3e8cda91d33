/*
 * Gives products a zone by sending them again as whole product messages, with the kind list as the
 * working set. A rename first fills that list from the catalogue and then takes the same path as a
 * new zone, so it replaces any list chosen before. Removing a zone uses a call of its own and
 * leaves the list alone.
 */
#include "blocs/products/PrekitZonesState.h"

#include "models/UIProduct.h"

namespace olp {

PrekitZonesState::PrekitZonesState(PrekitZonesBackend backend)
    : backend_(std::move(backend)), kindProducts_(rx::BehaviorSubject<UIProductList>::seeded({}))
{
}

rx::Future<std::optional<PrekitZoneErro>> PrekitZonesState::addNewKind(const QString& zone)
{
    std::vector<products::Product> messages;
    std::vector<std::shared_ptr<UIProduct>> badFactors;
    for (const auto& product : kindProducts_.valueOr({})) {
        if (product->active) {
            // The copy takes the zone, so the shared view model keeps its old kind whatever the
            // call answers.
            UIProduct changed = *product;
            changed.kind = zone;
            messages.push_back(changed.toGrpc());
        }
        // Looks at inactive products too and does not hold the request back: the list only travels
        // with a failure answer.
        for (const auto& sku : product->skus)
            if (sku->conversion_factor() < 1)
                badFactors.push_back(product);
    }
    if (!backend_.upsertProducts)
        return rx::Future<std::optional<PrekitZoneErro>>::ready(PrekitZoneErro{QString(), badFactors, QString()});
    return backend_.upsertProducts(messages, false).map([badFactors](const UpsertResponse<std::vector<products::Product>>& answer) {
        // Success is judged by the error text alone; a missing or empty one gives none.
        if (!answer.error || answer.error->isEmpty())
            return std::optional<PrekitZoneErro>();
        return std::optional<PrekitZoneErro>(PrekitZoneErro{producteditrules::backendMessage(*answer.error), badFactors, *answer.error});
    });
}

rx::Future<std::optional<PrekitZoneErro>> PrekitZonesState::renameKide(const QString& oldZone, const QString& newZone)
{
    UIProductList carrying;
    for (const auto& product : backend_.uiProducts.valueOr({}))
        if (product->kind == oldZone)
            carrying.push_back(product);
    // Has to come before addNewKind, which reads its products from this subject.
    kindProducts_.add(carrying);
    return addNewKind(newZone);
}

rx::Future<bool> PrekitZonesState::removeKind(const QString& zone)
{
    if (!backend_.changePrekitZone)
        return rx::Future<bool>::ready(false);
    products::ReplaceProductKindRequest request;
    request.set_old_kind(zone.toStdString());
    return backend_.changePrekitZone(request).map([](const UpsertResponse<NoData>& answer) { return answer.success; });
}

} // namespace olp
