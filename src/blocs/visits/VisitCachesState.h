#pragma once

#include <memory>
#include <vector>

#include "accounts.pb.h"
#include "blocs/pos/LocationInfoRules.h"
#include "blocs/visits/VisitListRules.h"
#include "clients/Caches.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

// The lookups of the visits bloc: the backend client's caches as the bloc holds them (each
// kept with its latest value), the customer locations by id made of the customers, and the
// lists the registry pipes in from other blocs (the points of sale, the products as view
// models). Every visit list of the bloc is built with the lookups() of these.

namespace olp {

class UIPos;

using SharedUIPoses = std::shared_ptr<const std::vector<std::shared_ptr<UIPos>>>; // null: absent

struct VisitCachesBackend {
    // Each a replaying stream.
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    rx::Stream<SharedList<visits::Visit>> defaultVisits;
    rx::Stream<Shared<accounts::Account>> account;
};

class VisitCachesState {
public:
    explicit VisitCachesState(VisitCachesBackend backend);
    ~VisitCachesState();
    VisitCachesState(const VisitCachesState&) = delete;
    VisitCachesState& operator=(const VisitCachesState&) = delete;

    // ---- the backend client's caches ----
    rx::ValueStream<SharedIdMap<users::User>> users() const { return users_; }
    rx::ValueStream<SharedIdMap<locations::Location>> locationsBySkuLocationId() const { return locationsBySkuLocationId_; }
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId() const { return productsBySkuId_; }
    rx::ValueStream<SharedIdMap<products::ProductImage>> productImages() const { return productImages_; }
    rx::ValueStream<SharedIdMap<routes::Route>> routes() const { return routes_; }
    rx::ValueStream<SharedIdMap<customers::Customer>> customers() const { return customers_; }
    rx::ValueStream<SharedList<routes::OneDayOverride>> oneDayOverrides() const { return oneDayOverrides_; }
    rx::ValueStream<SharedList<visits::Visit>> defaultVisits() const { return defaultVisits_; }
    rx::ValueStream<Shared<accounts::Account>> account() const { return account_; }
    // The customer locations by id, again for every change of the customers (an empty map
    // for none).
    rx::ValueStream<SharedUILocationsById> uiLocationsById() const { return uiLocationsById_; }
    // All customer locations.
    std::vector<std::shared_ptr<UILocation>> locations() const;

    // ---- what the registry pipes in ----
    // The current points of sale.
    void inPoses(const SharedUIPoses& poses) { poses_.add(poses); }
    rx::ValueStream<SharedUIPoses> poses() const { return poses_; }
    // The products as view models by SKU id (the visit's planogram page).
    void inUiProductsBySkuId(const UIProductsBySkuId& products) { uiProductsBySkuId_.add(products); }
    rx::ValueStream<UIProductsBySkuId> uiProductsBySkuId() const { return uiProductsBySkuId_; }

    // What the view models are looked up in now; the products and their images only when
    // asked for (single visits).
    VisitLookups lookups(bool withProducts = false) const;

    // ---- tests only ----
    // Publishes products' view models by SKU id without their messages.
    void publishUIProductsForTests(const UIProductsBySkuId& products) { uiProductsBySkuId_.add(products); }

private:
    VisitCachesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySkuLocationId_;
    rx::BehaviorSubject<SharedIdMap<products::Product>> productsBySkuId_;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> productImages_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<SharedList<routes::OneDayOverride>> oneDayOverrides_;
    rx::BehaviorSubject<SharedList<visits::Visit>> defaultVisits_;
    rx::BehaviorSubject<Shared<accounts::Account>> account_;
    rx::BehaviorSubject<SharedUILocationsById> uiLocationsById_;
    rx::BehaviorSubject<SharedUIPoses> poses_;
    rx::BehaviorSubject<UIProductsBySkuId> uiProductsBySkuId_;
};

} // namespace olp
