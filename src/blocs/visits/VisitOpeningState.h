#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "blocs/visits/VisitDetailsState.h"
#include "blocs/visits/VisitListRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "products.pb.h"
#include "visits.pb.h"

// Visits opened from outside the operations list in the visits bloc: a visit message turned
// into the view model the details pages show (with its media), a visit loaded by its id (a
// report's link) and a visit of a product's history, shown in place of the chosen one. Its
// streams are the details' shown visit and loading flag together with those of the visits
// it opens.

namespace olp {

class UIVisit;

struct VisitOpeningBackend {
    std::function<rx::Future<std::optional<visits::Visit>>(int visitId)> loadFullVisitById;
    // What it reads of its bloc and tells it: the visit the details show and whether it
    // loads, the lookups (with the products) a visit is built with, the media of a visit it
    // built, and that the chosen visit is let go of.
    rx::Stream<std::shared_ptr<UIVisit>> shownVisit;
    rx::Stream<bool> shownVisitLoading;
    std::function<VisitLookups()> lookups;
    std::function<void(const VisitMediaList&)> publishMedia;
    std::function<void()> dropChosenVisit;
};

class VisitOpeningState {
public:
    explicit VisitOpeningState(VisitOpeningBackend backend);
    ~VisitOpeningState();
    VisitOpeningState(const VisitOpeningState&) = delete;
    VisitOpeningState& operator=(const VisitOpeningState&) = delete;

    // Every new shown visit, and one opened from a product's history: only later values.
    rx::Stream<std::shared_ptr<UIVisit>> detailsUIVisit() const;
    // The details' loading flag, and on while a visit of a product's history loads.
    rx::ValueStream<bool> isFullVisitLoading() const { return loading_; }

    // A single visit as a view model with the bloc's current lookups; publishes its media.
    std::shared_ptr<UIVisit> uiVisitFromVisit(const Shared<visits::Visit>& visit);
    // A visit of a product's history: the chosen visit is let go of, the visit loads by id
    // and is published as the shown visit (none when the load failed); completes once
    // published.
    rx::Future<rx::Unit> getFullVisitByProductVisit(const products::ProductTxVisit& visit);
    // The full visit of that id from the backend as a view model; none when it has none.
    rx::Future<std::shared_ptr<UIVisit>> uiVisitById(int visitId);

private:
    void publishOpened(const std::shared_ptr<UIVisit>& shown);

    VisitOpeningBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    // The two event-only relays merged as detailsUIVisit; the first gets every shown visit.
    rx::PublishSubject<std::shared_ptr<UIVisit>> shownRelay_;
    rx::PublishSubject<std::shared_ptr<UIVisit>> openedRelay_;
    rx::BehaviorSubject<bool> loading_;
};

} // namespace olp
