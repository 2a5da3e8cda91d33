// Routes, their schedules, one-day overrides and schedule ranges.
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include "Calendar.h"
#include "Handlers.h"

#include "locations.pb.h"
#include "routes.pb.h"

namespace olp::sim {

namespace {

// Checks the request and writes it into route, for both the single and the batch request, which
// share these field names. The route must already have its id, because schedule items copy it. An
// error may leave route half filled, so callers pass a working copy and drop it on failure.
template <class In>
grpc::Status buildRoute(Call& call, const In& in, routes::Route* route)
{
    if (in.code().empty())
        return invalid("A route needs a code");
    // An id of 0 means no truck and skips the lookup; the warehouse below follows the same rule.
    if (in.truck_id() != 0 && !skuLocationOfRecord(call.store(), "truck", in.truck_id()))
        return notFound("No truck " + std::to_string(in.truck_id()));
    if (in.warehouse_id() != 0 && !skuLocationOfRecord(call.store(), "warehouse", in.warehouse_id()))
        return notFound("No warehouse " + std::to_string(in.warehouse_id()));
    route->set_code(in.code());
    route->set_truck_id(in.truck_id());
    route->set_warehouse_id(in.warehouse_id());
    // A request without active makes the route active, on an update too, where it replaces the
    // stored value.
    route->set_active(in.has_active() ? in.active() : true);
    // On an update route starts as a copy of the stored record, so each list is cleared first and
    // replaced as a whole: stored tags A and B with a request of B leave only B.
    route->clear_tags();
    for (const auto& t : in.tags())
        route->add_tags(t);
    route->clear_location_sequences();
    for (const auto& s : in.location_sequences()) {
        if (s.day_of_week() < 1 || s.day_of_week() > 7)
            return invalid("day_of_week runs from 1 (Monday) to 7 (Sunday)");
        *route->add_location_sequences() = s;
    }
    // Items are rebuilt with newly allocated ids on every save, so an item's id does not outlive
    // an update of its route.
    route->clear_schedule();
    for (const auto& item : in.items()) {
        if (grpc::Status st = checkPos(call.store(), item.point_of_sale_id()); !st.ok())
            return st;
        if (item.weeks_in_rotation() < 0 || item.day_in_cycle() < 0)
            return invalid("day_in_cycle and weeks_in_rotation must not be negative");
        auto* s = route->add_schedule();
        // The copy comes first so that the id, route id and times set below have the last word
        // over fields of the same name.
        copyByName(item, s, false);
        s->set_id(static_cast<int>(call.store().allocate("routes.ScheduleItem")));
        s->set_route_id(route->id());
        s->mutable_created_at()->set_seconds(call.now());
        s->mutable_updated_at()->set_seconds(call.now());
        // The day count starts on the Sunday on or before the range start (UTC midnight),
        // so that day 0 of the cycle is a Sunday and the editor's weekdays stay weekdays.
        QDate first = QDateTime::fromSecsSinceEpoch(dayValueAt(call.now()), QTimeZone::utc()).date();
        // Without a range start, or with year 0, the current day stays as the base.
        if (item.has_range_start() && item.range_start().year() > 0) {
            const QDate d(item.range_start().year(), item.range_start().month(), item.range_start().day());
            if (!d.isValid())
                return invalid("range_start is no calendar day");
            first = d;
        }
        // Qt counts Monday as 1 and Sunday as 7, so the remainder is the number of days since
        // Sunday: Wednesday the 15th gives 3 and moves back to Sunday the 12th, while a Sunday
        // gives 0 and stays.
        first = first.addDays(-(first.dayOfWeek() % 7));
        s->mutable_start_date()->set_seconds(QDateTime(first, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
    }
    return grpc::Status::OK;
}

// Creates or updates one route. It sets *stored only on success, so callers must test the status
// before they use the pointer.
template <class In>
grpc::Status saveRoute(Call& call, const In& in, const routes::Route** stored)
{
    Table& t = call.store().table("routes");
    auto route = std::make_unique<routes::Route>();
    const Message* before = nullptr;
    // A positive id must name an existing route; zero or a negative id creates one.
    if (in.id() > 0) {
        before = t.findId(in.id());
        if (!before)
            return notFound("No route " + std::to_string(in.id()));
        // Working on a copy keeps fields that buildRoute does not set, and leaves the stored route
        // as it was if a check fails.
        route->CopyFrom(*before);
    } else {
        // The id is needed before buildRoute runs, which writes it into each schedule item.
        route->set_id(static_cast<int>(t.allocateId()));
    }
    if (grpc::Status st = buildRoute(call, in, route.get()); !st.ok())
        return st;
    const Message* s = nullptr;
    if (grpc::Status st = storeRecord(call, t, std::move(route), before, &s); !st.ok())
        return st;
    *stored = static_cast<const routes::Route*>(s);
    return grpc::Status::OK;
}

// Points the location behind a point of sale to a route. An unknown point of sale is passed over
// silently, so callers run checkPos beforehand to report it.
void assignPosRoute(Call& call, int posId, int routeId)
{
    const std::int64_t sku = skuLocationOfRecord(call.store(), "pointofsale", posId);
    if (!sku)
        return;
    auto* l = static_cast<locations::Location*>(call.store().table("locations").editId(sku));
    // Both route fields are written together so that they name the same route.
    l->mutable_point_of_sale()->mutable_route_id()->set_value(routeId);
    l->mutable_point_of_sale()->set_schedule_route_id(routeId);
}

grpc::Status updateRoute(Call& call, const routes::UpdateRouteRequest& req, routes::UpdateRouteResponse* out)
{
    const routes::Route* stored = nullptr;
    if (grpc::Status st = saveRoute(call, req, &stored); !st.ok())
        return st;
    // Runs after the save because a new route's id is known only from the stored record;
    // buildRoute has already checked these points of sale.
    for (const auto& item : stored->schedule())
        assignPosRoute(call, item.point_of_sale_id(), stored->id());
    *out->mutable_route() = *stored;
    setStatusOk(out);
    return grpc::Status::OK;
}

// Routes are saved one after another and the first error ends the loop, by which time the routes
// before it have been stored.
grpc::Status updateRoutes(Call& call, const routes::UpdateRoutesRequest& req, routes::UpdateRoutesResponse* out)
{
    for (const auto& in : req.routes()) {
        const routes::Route* stored = nullptr;
        if (grpc::Status st = saveRoute(call, in, &stored); !st.ok())
            return st;
        // Here the points come from the request's own list, not from the schedule. The flag skips
        // only this assignment; saveRoute has rebuilt the route's schedule either way.
        if (!req.skip_update_schedule())
            for (int pos : in.points_of_sale_to_update()) {
                if (grpc::Status st = checkPos(call.store(), pos); !st.ok())
                    return st;
                assignPosRoute(call, pos, stored->id());
            }
        *out->add_routes() = *stored;
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

grpc::Status oneDayOverrides(Call& call, const routes::OneDayOverridesRequest& req, routes::OneDayOverridesResponse* out)
{
    // A missing bound becomes the widest value, so it excludes nothing; both bounds are inclusive.
    const std::int64_t from = req.has_from() ? req.from().seconds() : INT64_MIN;
    const std::int64_t to = req.has_to() ? req.to().seconds() : INT64_MAX;
    if (from > to)
        return invalid("from lies after to");
    // Negative means no day filter, which leaves 0, the first day of the epoch, usable as a
    // filter.
    std::int64_t day = -1;
    // Rounds down to UTC midnight: 90000 becomes 86400. Adding a day before the second remainder
    // keeps it from being negative for times before the epoch.
    if (req.has_planned_date())
        day = req.planned_date().seconds() - ((req.planned_date().seconds() % 86400) + 86400) % 86400;
    call.store().table("one_day_overrides").forEach([&](const Message& m) {
        const auto& o = static_cast<const routes::OneDayOverride&>(m);
        const std::int64_t t = o.planned_date().seconds();
        if (t < from || t > to)
            return;
        // The day includes its own midnight but not the next: for 86400, times up to 172799 match.
        // This applies on top of the from and to bounds.
        if (day >= 0 && (t < day || t >= day + 86400))
            return;
        *out->add_one_day_overrides() = o;
    });
    return grpc::Status::OK;
}

grpc::Status setOneDayOverrides(Call& call, const routes::SetOneDayOverridesRequest& req, routes::SetOneDayOverridesResponse* out)
{
    Table& t = call.store().table("one_day_overrides");
    // Each override is stored before the next is checked, so an error further on comes after the
    // earlier ones were stored.
    for (const auto& in : req.one_day_overrides()) {
        if (!in.has_planned_date())
            return invalid("An override needs its planned date");
        if (in.route_id() != 0 && !call.store().table("routes").findId(in.route_id()))
            return notFound("No route " + std::to_string(in.route_id()));
        if (grpc::Status st = checkPos(call.store(), in.point_of_sale_id()); !st.ok())
            return st;
        const Message* before = nullptr;
        if (in.id() > 0) {
            before = t.findId(in.id());
            if (!before)
                return notFound("No one-day override " + std::to_string(in.id()));
        } else {
            // Without an id, an override with the same route, point of sale and planned second is
            // taken as the one to replace, so sending it twice does not add a duplicate. If
            // several match, the last one visited is used.
            t.forEach([&](const Message& m) {
                const auto& o = static_cast<const routes::OneDayOverride&>(m);
                if (o.route_id() == in.route_id() && o.point_of_sale_id() == in.point_of_sale_id()
                    && o.planned_date().seconds() == in.planned_date().seconds())
                    before = &m;
            });
        }
        // The record is the request as sent, not merged with the earlier one as in saveRoute, so
        // fields left out of the request end up unset.
        auto rec = std::make_unique<routes::OneDayOverride>(in);
        // Takes over the matched record's id, which the request lacks when the match was made by
        // its fields.
        if (before)
            rec->set_id(static_cast<int>(intOf(*before, "id")));
        const Message* s = nullptr;
        if (grpc::Status st = storeRecord(call, t, std::move(rec), before, &s); !st.ok())
            return st;
        out->add_one_day_overrides()->CopyFrom(*s);
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

grpc::Status listScheduleRanges(Call& call, const routes::ListScheduleRangesRequest& req, routes::ListScheduleRangesResponse* out)
{
    const std::int64_t from = req.has_from() ? req.from().seconds() : INT64_MIN;
    const std::int64_t to = req.has_to() ? req.to().seconds() : INT64_MAX;
    if (from > to)
        return invalid("from lies after to");
    call.store().table("schedule_ranges").forEach([&](const Message& m) {
        const auto& r = static_cast<const routes::ScheduleRange&>(m);
        // An end of 0 or a missing end means the range stays open.
        const std::int64_t end = r.end_at().seconds() > 0 ? r.end_at().seconds() : INT64_MAX;
        // Keeps ranges that overlap the window, touching ends included: a range from 100 to 200
        // matches a window from 200 to 300.
        if (r.start_at().seconds() <= to && end >= from)
            *out->add_ranges() = r;
    });
    return grpc::Status::OK;
}

} // namespace

// The message types given to typed must agree with the parameters of the handler beside them.
void registerRoutesHandlers(Registry& r)
{
    const char* ro = "routes.RoutesService";
    r[P(ro, "UpdateRoute")] = typed<routes::UpdateRouteRequest, routes::UpdateRouteResponse>(updateRoute);
    r[P(ro, "UpdateRoutes")] = typed<routes::UpdateRoutesRequest, routes::UpdateRoutesResponse>(updateRoutes);
    r[P(ro, "OneDayOverrides")] = typed<routes::OneDayOverridesRequest, routes::OneDayOverridesResponse>(oneDayOverrides);
    r[P(ro, "SetOneDayOverrides")] = typed<routes::SetOneDayOverridesRequest, routes::SetOneDayOverridesResponse>(setOneDayOverrides);
    r[P(ro, "ListScheduleRanges")] = typed<routes::ListScheduleRangesRequest, routes::ListScheduleRangesResponse>(listScheduleRanges);
}

} // namespace olp::sim
