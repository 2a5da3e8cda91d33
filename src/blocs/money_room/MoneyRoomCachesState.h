/*
 * Relays the backend's cache streams through subjects and hands those out as value streams, with
 * the contents passed on unchanged. The constructor connects each source to its subject, and the
 * destructor cuts the connections before the subjects go.
 */
#pragma once

#include "clients/Caches.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"

// The backend client's caches as the money room bloc holds them, each with its latest value;
// the collect visits, the route summaries and the bags are built with them.

namespace olp {

struct MoneyRoomCachesBackend {
    // Each a replaying stream.
    rx::Stream<SharedIdMap<users::User>> users;
    // createUIVisits looks a location up by the sku_location_id of a visit, so the map has to be
    // keyed by that id.
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
};

class MoneyRoomCachesState {
public:
    explicit MoneyRoomCachesState(MoneyRoomCachesBackend backend);
    ~MoneyRoomCachesState();
    // Copying is ruled out because the listeners refer to the subjects of this very object; those
    // of a copy would receive nothing.
    MoneyRoomCachesState(const MoneyRoomCachesState&) = delete;
    MoneyRoomCachesState& operator=(const MoneyRoomCachesState&) = delete;

    rx::ValueStream<SharedIdMap<users::User>> users() const { return users_; }
    rx::ValueStream<SharedIdMap<locations::Location>> locations() const { return locations_; }
    rx::ValueStream<SharedIdMap<routes::Route>> routes() const { return routes_; }
    rx::ValueStream<SharedIdMap<customers::Customer>> customers() const { return customers_; }
    rx::ValueStream<SharedIdMap<products::Product>> products() const { return products_; }
    rx::ValueStream<SharedIdMap<products::ProductImage>> images() const { return images_; }
    rx::ValueStream<SharedList<routes::OneDayOverride>> overrides() const { return overrides_; }

private:
    MoneyRoomCachesBackend backend_;
    // Declared before the subjects and so destroyed after them, which is why the destructor
    // empties it explicitly. A subject added below also needs its own mirror call in the
    // constructor.
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<SharedIdMap<products::Product>> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> images_;
    rx::BehaviorSubject<SharedList<routes::OneDayOverride>> overrides_;
};

} // namespace olp
