/*
 * Feeds each backend cache stream into a subject of its own, from construction until destruction.
 */
#include "blocs/money_room/MoneyRoomCachesState.h"

namespace olp {

namespace {

template <class M>
void mirrorMoneyRoomCache(rx::SubscriptionBag& bag, const rx::Stream<M>& source, rx::BehaviorSubject<M>& target)
{
    // The listener keeps a reference, so target must outlive the subscription put in the bag.
    bag += source.listen([&target](const M& v) { target.add(v); });
}

} // namespace

MoneyRoomCachesState::MoneyRoomCachesState(MoneyRoomCachesBackend backend) : backend_(std::move(backend))
{
    mirrorMoneyRoomCache(subscriptions_, backend_.users, users_);
    mirrorMoneyRoomCache(subscriptions_, backend_.locationsBySkuLocationId, locations_);
    mirrorMoneyRoomCache(subscriptions_, backend_.routes, routes_);
    mirrorMoneyRoomCache(subscriptions_, backend_.customers, customers_);
    mirrorMoneyRoomCache(subscriptions_, backend_.productsBySkuId, products_);
    mirrorMoneyRoomCache(subscriptions_, backend_.productImages, images_);
    mirrorMoneyRoomCache(subscriptions_, backend_.oneDayOverrides, overrides_);
}

MoneyRoomCachesState::~MoneyRoomCachesState()
{
    // The subjects are declared after the bag and would be destroyed before it; clearing here
    // first cuts the listeners that refer to them.
    subscriptions_.clear();
}

} // namespace olp
