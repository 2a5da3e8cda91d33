#include "blocs/InterimPickerFeeds.h"

#include <algorithm>

#include <QHash>
#include <QSet>

#include "clients/RidozudoCore.h"
#include "core/rx/Subject.h"
#include "models/ProtoStrings.h"
#include "blocs/visits/VisitListRules.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIEquipment.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UITruck.h"
#include "models/UIUser.h"

namespace olp::interim {

namespace {

// A cache's map, an empty one while it holds none.
template <class M>
const IdMap<M>& interimMapOf(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

UIRouteList interimRoutesOf(const SharedIdMap<routes::Route>& routes)
{
    UIRouteList out;
    const auto& map = interimMapOf(routes);
    out.reserve(map.size());
    for (const auto& [id, route] : map)
        out.push_back(std::make_shared<UIRoute>(UIRoute::fromGrpc(*route)));
    return out;
}

} // namespace

// ---- feeds -------------------------------------------------------------------------------

UsersPickerFeed usersFeed(const RidozudoCore& client)
{
    UsersPickerFeed feed;
    feed.users = rx::combineLatest(client.users, client.routes,
                                   [](const SharedIdMap<users::User>& users, const SharedIdMap<routes::Route>& routes) {
                                       const auto routeModels = interimRoutesOf(routes);
                                       UIUserList out;
                                       for (const auto& [id, user] : interimMapOf(users))
                                           out.push_back(std::make_shared<UIUser>(UIUser::fromGrpc(*user, routeModels)));
                                       return out;
                                   });
    return feed;
}

PickerFeeds pickerFeeds(const RidozudoCore& client, const rx::Stream<UIPosList>& poses)
{
    PickerFeeds feeds;
    feeds.poses.uiPoses = poses;
    feeds.users = usersFeed(client);
    return feeds;
}

} // namespace olp::interim
