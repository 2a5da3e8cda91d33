#pragma once

// The prekit zones of the products bloc: the products a zone is given to, giving them a new
// zone, renaming a zone (its products take the new name) and removing one.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductEditingRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/ModelLists.h"
#include "products.pb.h"

namespace olp {

struct PrekitZonesBackend {
    // The calls (a call left empty answers a failure).
    std::function<rx::Future<UpsertResponse<std::vector<products::Product>>>(const std::vector<products::Product>&, bool)> upsertProducts;
    std::function<rx::Future<UpsertResponse<NoData>>(const products::ReplaceProductKindRequest&)> changePrekitZone;
    // The catalogue, whose products of a zone a rename changes.
    rx::ValueStream<UIProductList> uiProducts;
};

class PrekitZonesState {
public:
    explicit PrekitZonesState(PrekitZonesBackend backend);
    PrekitZonesState(const PrekitZonesState&) = delete;
    PrekitZonesState& operator=(const PrekitZonesState&) = delete;

    // The products a zone is given to.
    rx::ValueStream<UIProductList> kindProducts() const { return kindProducts_; }
    void addProductToEditKind(const UIProductList& products) { kindProducts_.add(products); }
    // Gives the active products of the kind list the zone; none on success.
    rx::Future<std::optional<PrekitZoneErro>> addNewKind(const QString& zone);
    rx::Future<std::optional<PrekitZoneErro>> renameKide(const QString& oldZone, const QString& newZone);
    rx::Future<bool> removeKind(const QString& zone);

private:
    PrekitZonesBackend backend_;
    rx::BehaviorSubject<UIProductList> kindProducts_;
};

} // namespace olp
