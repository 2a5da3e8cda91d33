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
#include "models/UIVendor.h"

namespace olp::interim {

namespace {

// A cache's map, an empty one while it holds none.
template <class M>
const IdMap<M>& interimMapOf(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

// The stream of a subject that keeps the subject alive for as long as someone holds the
// stream (a subject's own stream holds it only weakly).
template <class T>
rx::Stream<T> interimHolding(const rx::BehaviorSubject<T>& subject)
{
    return rx::Stream<T>([subject](const rx::detail::Sink<T>& sink) { subject.subscribe(sink); });
}

rx::BehaviorSubject<QString> interimSearchTerm()
{
    return rx::BehaviorSubject<QString>::seeded(QString());
}

std::function<void(const QString&)> interimTermSetter(const rx::BehaviorSubject<QString>& term)
{
    return [term](const QString& text) { term.add(text); };
}

} // namespace

// ---- rules -------------------------------------------------------------------------------

UIVendorList filterVendors(const UIVendorList& vendors, const QString& text)
{
    if (text.trimmed().isEmpty())
        return vendors;
    const QString query = text.toLower();
    UIVendorList out;
    for (const auto& v : vendors)
        if (v->title.value_or(QString()).toLower().contains(query))
            out.push_back(v);
    return out;
}

LocationMessageList filterWarehouses(const IdMap<locations::Location>& locations, const QString& text)
{
    const QString query = text.toLower();
    LocationMessageList out;
    for (const auto& [id, location] : locations) {
        if (qs(location->kind()).toLower() != QStringLiteral("warehouse"))
            continue;
        if (!query.isEmpty() && !qs(location->warehouse().description()).toLower().contains(query) &&
            !qs(location->warehouse().code()).toLower().contains(query))
            continue;
        out.push_back(location);
    }
    return out;
}

// ---- feeds -------------------------------------------------------------------------------

VendorsPickerFeed vendorsFeed(const RidozudoCore& client)
{
    VendorsPickerFeed feed;
    const auto vendorsTerm = interimSearchTerm();
    const auto warehousesTerm = interimSearchTerm();
    auto vendorList = client.vendors.map([](const SharedIdMap<vendors::Vendor>& map) {
        UIVendorList out;
        for (const auto& [id, vendor] : interimMapOf(map))
            out.push_back(std::make_shared<UIVendor>(UIVendor::fromGrpc(*vendor)));
        return out;
    });
    feed.filteredVendors = rx::combineLatest(interimHolding(vendorsTerm), vendorList,
                                             [](const QString& text, const UIVendorList& vendors) { return filterVendors(vendors, text); });
    feed.changeVendorsSearchTerm = interimTermSetter(vendorsTerm);
    feed.filteredWarehouses = rx::combineLatest(client.locationsBySkuLocationId, interimHolding(warehousesTerm),
                                                [](const SharedIdMap<locations::Location>& map, const QString& text) {
                                                    return filterWarehouses(interimMapOf(map), text);
                                                });
    feed.changeWarehousesSearchTerm = interimTermSetter(warehousesTerm);
    return feed;
}

PickerFeeds pickerFeeds(const RidozudoCore& client, const rx::Stream<UIPosList>& poses)
{
    PickerFeeds feeds;
    feeds.poses.uiPoses = poses;
    feeds.vendors = vendorsFeed(client);
    return feeds;
}

} // namespace olp::interim
