/*
 * Moves routes and schedule data between the backend and the client caches. Loads put whole lists
 * into the caches, and the static builders turn the caller's records into the messages that the
 * saves send. The two route saves refresh data themselves: a single save merges the returned route
 * into the cache, a batch save starts a new route load. Their success steps lower the upload flag
 * and their failure steps hand it to frame::failWrite. The other writes go through
 * frame::plainWrite and change no cache here, so a load has to follow before their effect shows.
 */
#include "clients/calls/RouteCalls.h"

#include "clients/Ridozudo.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/FailureSteps.h"
#include "clients/calls/WriteHelpers.h"
#include "proto/ProtoText.h"
#include "routes.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The route record of both route saves: the route whole, always active, each schedule item
// with its range ends always present (the number of visits only where asked).
template <class Out>
void fillRoute(Out* out, const routes::Route& route, bool withNumberOfVisits)
{
    // Out is the whole request when one route is saved and one element of the request's list when
    // several are, so both message types need every field set here.
    out->set_id(route.id());
    out->set_code(route.code());
    out->set_truck_id(route.truck_id());
    out->set_warehouse_id(route.warehouse_id());
    out->set_active(true);
    *out->mutable_tags() = route.tags();
    *out->mutable_location_sequences() = route.location_sequences();
    for (const auto& item : route.schedule()) {
        // Items are appended, so out must come in without any; a reused message would send its old
        // schedule along with the new one.
        auto* s = out->add_items();
        s->set_route_id(item.route_id());
        s->set_day_in_cycle(item.day_in_cycle());
        s->set_type_of_work(item.type_of_work());
        s->set_point_of_sale_id(item.point_of_sale_id());
        s->set_inventory(item.inventory());
        *s->mutable_range_start() = item.range_start();
        *s->mutable_range_end() = item.range_end();
        s->set_weeks_in_rotation(item.weeks_in_rotation());
        // This is a run-time test, so the item types of both messages must have the field,
        // although the batch save leaves it unset.
        if (withNumberOfVisits)
            s->set_number_of_visits(item.number_of_visits());
    }
}

// Shared by updateRoute and updateRoutes, so a failed single save and a failed batch save are
// reported with the same words.
const frame::FailureSteps kRouteFailure{.prefix = u"Error updating route: "_s, .logHead = u"[Network] Loaded route ("_s};

} // namespace

rx::Future<rx::Unit> RouteCalls::loadRoutes()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(routes::RoutesService, ListRoutes), routes::ListRoutesRequest(),
        [&c](auto& r, const Stopwatch& w) {
            // The add has to come first: the count printed next is read from c.routes, not from
            // the response.
            clientCaches().routes.add(mapById<routes::Route>(*r.mutable_routes()));
            consolePrint(QStringLiteral("routes downloaded: ") + QString::number(c.routes.value()->size()));
            c.sendLog(QStringLiteral("[Network] Loaded list routes  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            // The route cache is not written on failure, and nothing goes to the error stream; the
            // console and the log are the only signs.
            consolePrint(QStringLiteral("!!!!!!!!!!!! listRoutes response error: ") + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded list routes (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> RouteCalls::loadScheduleRanges()
{
    auto& c = ridozudoCore();
    consolePrint(QStringLiteral("[Network[ loadScheduleRanges()"));
    return c.load(
        OLP_RPC(routes::RoutesService, ListScheduleRanges), scheduleRangesWindow(),
        [&c](auto& r, const Stopwatch& w) {
            // As with the routes, the cache is filled before the size is read back for the console
            // line.
            clientCaches().scheduleRanges.add(sharedList<routes::ScheduleRange>(*r.mutable_ranges()));
            consolePrint(QStringLiteral("Schedule ranges downloaded: ") + QString::number(c.scheduleRanges.value()->size()));
            c.sendLog(QStringLiteral("[Network] Loaded list schedule ranges in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(QStringLiteral("!!!!!!!!!!!! Schedule ranges response error: ") + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded schedule ranges (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

routes::ListScheduleRangesRequest RouteCalls::scheduleRangesWindow()
{
    constexpr qint64 year = 365LL * 24 * 3600;
    routes::ListScheduleRangesRequest request;
    // The division drops the milliseconds. A clock at 1,700,000,000,500 ms gives 1,700,000,000 s,
    // so the window runs from 1,668,464,000 to 1,731,536,000, each end 31,536,000 s away.
    const qint64 fromNow = platform().clock().now().toMSecsSinceEpoch() / 1000;
    request.mutable_from()->set_seconds(fromNow - year);
    request.mutable_from()->set_nanos(0);
    // The clock is read a second time, so the window can come out a second longer than 730 days
    // when the second turns between the two readings.
    const qint64 toNow = platform().clock().now().toMSecsSinceEpoch() / 1000;
    request.mutable_to()->set_seconds(toNow + year);
    request.mutable_to()->set_nanos(0);
    return request;
}

// ---- routes ---------------------------------------------------------------------------

routes::UpdateRouteRequest RouteCalls::updateRouteRequestOf(const routes::Route& route)
{
    routes::UpdateRouteRequest request;
    // Only the single save passes true and so sends the number of visits of each schedule item.
    fillRoute(&request, route, true);
    return request;
}

routes::UpdateRoutesRequest RouteCalls::updateRoutesRequestOf(const std::vector<routes::Route>& list,
                                                              const std::optional<SchedulePosIds>& updateSchedulePosIds)
{
    // An absent map and an empty one mean the same: the backend is told to skip the schedule
    // update, and no route gets point-of-sale ids.
    const bool skip = !updateSchedulePosIds || updateSchedulePosIds->empty();
    routes::UpdateRoutesRequest request;
    request.set_skip_update_schedule(skip);
    for (const auto& route : list) {
        auto* out = request.add_routes();
        fillRoute(out, route, false);
        if (skip)
            continue;
        // With routes 7 and 9 and the map {7: [31, 32]}, route 7 carries 31 and 32 and route 9
        // carries none, while the skip flag is false for the whole request. Map entries for routes
        // that are not in the list are not sent.
        const auto it = updateSchedulePosIds->find(route.id());
        if (it != updateSchedulePosIds->end())
            out->mutable_points_of_sale_to_update()->Add(it->second.begin(), it->second.end());
    }
    return request;
}

rx::Future<UpsertResponse<routes::Route>> RouteCalls::updateRoute(const routes::Route& route)
{
    using Result = UpsertResponse<routes::Route>;
    // The builder holds route by reference, so it must run while the caller's route is still
    // alive.
    return frame::write<Result>(
        OLP_RPC(routes::RoutesService, UpdateRoute), [&route]() { return updateRouteRequestOf(route); },
        [](routes::UpdateRouteResponse& r, const Stopwatch& w, UploadFlag& flag) {
            ridozudo().loadSkuLocations(); // not waited for: the saved route is in the cache at once
            frame::mergeOne(clientCaches().routes, r.route());
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded route ("_s + proto::debugText(r.status()) + u") in "_s, w));
            // The route is moved out of the response last; the cache merge above still needs it
            // whole.
            return Result::ok(std::move(*r.mutable_route()));
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(kRouteFailure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<bool> RouteCalls::updateRoutes(const std::vector<routes::Route>& list, std::optional<SchedulePosIds> updateSchedulePosIds)
{
    // The builder captures by reference, and updateSchedulePosIds is this function's own copy, so
    // the builder must run before updateRoutes returns.
    return frame::write<bool>(
        OLP_RPC(routes::RoutesService, UpdateRoutes), [&]() { return updateRoutesRequestOf(list, updateSchedulePosIds); },
        [](routes::UpdateRoutesResponse&, const Stopwatch&, UploadFlag& flag) {
            // The batch answer is not read, so the cache gets the saved routes only through this
            // load. When the caller sees true, the cache may still hold the old ones.
            ridozudo().loadRoutes(); // not waited for
            flag.lower();
            return true;
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(kRouteFailure, e, w, flag);
            return false;
        });
}

rx::Future<UpsertResponse<NoData>> RouteCalls::archiveRoute(int routeId)
{
    // Static storage keeps these texts valid however late the answer comes.
    static const frame::FailureSteps failure{.prefix = u"Error archiveRoute: "_s, .logHead = u"[Network] archiveRoute ("_s};
    routes::ArchiveRoutesRequest request;
    request.add_ids(routeId);
    return frame::plainWrite(
        OLP_RPC(routes::RoutesService, ArchiveRoutes), std::move(request),
        [](const routes::Empty&) { return u"[Network] archiveRoutet in "_s; }, failure);
}

// ---- schedule ranges and one-day overrides ----------------------------------------------

routes::UpsertScheduleRange RouteCalls::upsertScheduleRangeOf(const routes::ScheduleRange& range)
{
    routes::UpsertScheduleRange u;
    u.set_id(range.id());
    u.set_point_of_sale_id(range.point_of_sale_id());
    u.set_customer_id(range.customer_id());
    u.set_location_id(range.location_id());
    *u.mutable_start_at() = range.start_at();
    *u.mutable_end_at() = range.end_at();
    u.set_kind(range.kind());
    // Just one of the two details is sent. Every kind other than Holiday takes the second branch,
    // so a newly added kind would go out as a pick order adjustment unless it gets its own case.
    if (range.kind() == routes::Holiday)
        *u.mutable_holiday() = range.holiday();
    else
        *u.mutable_pick_order_adjustment() = range.pick_order_adjustment();
    return u;
}

rx::Future<UpsertResponse<NoData>> RouteCalls::upsertScheduleRanges(const std::vector<routes::ScheduleRange>& ranges)
{
    static const frame::FailureSteps failure{.prefix = u"Error upserting schedule ranges: "_s,
                                             .logHead = u"[Network] Upsert schedule ranges ("_s};
    // The request is made by a builder here, not passed ready-made as in the other plain writes.
    // It refers to the caller's vector, which must live until the builder has run.
    return frame::plainWrite(
        OLP_RPC(routes::RoutesService, UpsertScheduleRanges),
        [&ranges]() {
            routes::UpsertScheduleRangesRequest request;
            for (const auto& r : ranges)
                *request.add_ranges() = upsertScheduleRangeOf(r);
            return request;
        },
        [](const routes::ListScheduleRangesResponse& r) {
            return u"[Network] Upsert schedule ranges ("_s + proto::debugText(r) + u") in "_s;
        },
        failure);
}

rx::Future<UpsertResponse<NoData>> RouteCalls::deleteScheduleRanges(const std::vector<int>& rangeIds)
{
    static const frame::FailureSteps failure{.prefix = u"Error deleting schedule ranges: "_s, .logHead = u"[Network] ("_s};
    routes::DeleteScheduleRangesRequest request;
    // Ids are copied in the given order, duplicates included. An empty list is not stopped here:
    // the call is made with no ids.
    request.mutable_ids()->Add(rangeIds.begin(), rangeIds.end());
    return frame::plainWrite(
        OLP_RPC(routes::RoutesService, DeleteScheduleRanges), std::move(request),
        [](const routes::Empty&) {
            consolePrint(u"SUCCESS scheddule ranges delete"_s);
            return u"[Network] delete schedule ranges in "_s;
        },
        failure);
}

rx::Future<UpsertResponse<NoData>> RouteCalls::setOneDayOverrides(const std::vector<routes::OneDayOverride>& overrides)
{
    static const frame::FailureSteps failure{.prefix = u"Error creating one day override: "_s,
                                             .logHead = u"[Network] Loaded create one day ("_s};
    routes::SetOneDayOverridesRequest request;
    for (const auto& o : overrides)
        *request.add_one_day_overrides() = o;
    // Taken now and captured by value, so the log line does not depend on the caller's vector when
    // the answer arrives. It counts the overrides sent, not those the backend accepted: three sent
    // ones log as "[3]".
    const QString count = QString::number(overrides.size());
    return frame::plainWrite(
        OLP_RPC(routes::RoutesService, SetOneDayOverrides), std::move(request),
        [count](const routes::SetOneDayOverridesResponse& r) {
            return u"[Network] Loaded create one day ("_s + proto::debugText(r.status()) + u") ["_s + count + u"] in "_s;
        },
        failure);
}

} // namespace olp
