#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "locations.pb.h"
#include "models/UIEnums.h"
#include "products.pb.h"
#include "visits.pb.h"

// Visit creation in the visits bloc: a visit made by hand for a point of sale's sku
// location, with one line per stock line, its type, bag number and route, and its push.

namespace olp {

class UIRoute;
class UIVisit;

struct VisitCreationBackend {
    std::function<rx::Future<std::optional<std::vector<locations::LocationV2>>>(const std::vector<int>&)> getLocationsV2;
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::PushVisit&, std::optional<int>)> pushVisit;
    // What it reads of its bloc and gives back to it: the catalogue, the operations page's
    // loading flag (set while the location loads) and the visit the backend stored (null:
    // none), which the operations list shows at once.
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId;
    std::function<void(bool)> setLoading;
    std::function<void(const Shared<visits::Visit>&)> visitPushed;
};

class VisitCreationState {
public:
    explicit VisitCreationState(VisitCreationBackend backend);
    VisitCreationState(const VisitCreationState&) = delete;
    VisitCreationState& operator=(const VisitCreationState&) = delete;

    // The new visit once its location is in (null while it loads); the visit being made, the
    // same object, published again after each change; why its stock could not be loaded.
    rx::ValueStream<std::shared_ptr<UIVisit>> newUIVisit() const { return newUIVisit_; }
    rx::ValueStream<std::shared_ptr<UIVisit>> editedNewUIVisit() const { return editedNewUIVisit_; }
    rx::ValueStream<QString> newVisitError() const { return newVisitError_; }

    // The previous visit is dropped first, then the new one is published with one line per
    // stock line (none when the location cannot be loaded; newVisitError then says why).
    rx::Future<rx::Unit> createVisit(int skuLocationId);
    void changeVisitType(UIVisitType type);
    void changeVisitCashbagNumber(const QString& text);
    // The route the visit is pushed on (none: no route).
    void changeVisitRoute(const std::shared_ptr<UIRoute>& route);
    // Whether Save may push: a new visit is there and no push runs.
    bool canSaveNewVisit() const;
    // Pushes the visit; false without a visit, without a route, while a push runs, or when
    // the backend refused it.
    rx::Future<bool> save();

private:
    VisitCreationBackend backend_;
    LifeGuard guard_;
    std::uint64_t creationNumber_ = 0;
    bool pushingVisit_ = false;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> newUIVisit_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> editedNewUIVisit_;
    rx::BehaviorSubject<QString> newVisitError_;
};

} // namespace olp
