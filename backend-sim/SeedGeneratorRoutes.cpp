// Routes and their schedules, one-day changes, a holiday and a pick-order adjustment.
#include "SeedGeneratorState.h"

#include <array>
#include <map>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace olp::sim::seedgen {

// Fills the seed with routes, the recurring visits on them, and the exceptions to those visits.
// Routes come first, with ids counting up from 1, because the scheduling step finds a route by its
// id minus one. That step spreads the points of sale over a five-day cycle, collects the stops of
// each route and day as it goes, and writes them out as location sequences. One-day overrides,
// holidays and pick-order adjustments follow, placed relative to the generator's current day.
void addRoutes(Gen& g)
{
    const int nRoutes = g.routeCount();
    for (int r = 1; r <= nRoutes; ++r) {
        auto* route = g.seed.add_routes();
        route->set_id(r);
        route->set_code("R" + std::to_string(r) + " " + pick(kCities, static_cast<size_t>(r)));
        route->set_truck_id(r);
        // Routes 3, 6, 9 and so on load from warehouse 2, the others from warehouse 1.
        route->set_warehouse_id(r % 3 == 0 ? 2 : 1);
        route->set_active(true);
        // Divisibility by 3 is tested before odd or even, so route 3 is "Industrial Park", not
        // "Downtown".
        route->add_tags(std::string("Area:") + (r % 3 == 0 ? "Industrial Park" : r % 2 ? "Downtown" : "Suburbs"));
        // The remainder is the index: route 1 is "North", 2 "Central", 3 "South".
        route->add_tags(std::string("Division:") + std::array<const char*, 3>{"South", "North", "Central"}[static_cast<size_t>(r) % 3]);
        g.ts(route->mutable_created_at(), g.today - 600 * 86400);
        g.ts(route->mutable_updated_at(), g.today - 14 * 86400);
    }
}

// Each route id in poses must belong to a route made by addRoutes, since id minus one is used as
// an index without a check. The order of poses decides the days, the stop order and which points
// of sale get the exceptions.
void addSchedules(Gen& g, const std::vector<PosInfo>& poses)
{
    // Monday of the anchor week.
    const QDate anchor = QDateTime::fromSecsSinceEpoch(g.today, QTimeZone::utc()).date();
    // Qt counts Monday as 1, so a Wednesday goes back two days and a Sunday six. The further 28
    // days give the schedules four weeks of past before the anchor week.
    const QDate monday = anchor.addDays(1 - anchor.dayOfWeek()).addDays(-28);
    const std::int64_t start = QDateTime(monday, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    std::map<int, std::map<int, std::vector<int>>> sequences; // route -> weekday -> pos ids
    // Counts on across routes, so item ids are unique in the whole seed.
    int itemId = 1;
    for (size_t k = 0; k < poses.size(); ++k) {
        const PosInfo& p = poses[k];
        auto* route = g.seed.mutable_routes(p.routeId - 1);
        const int visitsPerWeek = p.delivery ? 1 : 2;
        for (int v = 0; v < visitsPerWeek; ++v) {
            auto* item = route->add_schedule();
            item->set_id(itemId++);
            // The second visit falls three days on, modulo 5, so never on the day of the first:
            // the point of sale at index 3 gets days 3 and 1.
            const int dayInCycle = static_cast<int>((k + static_cast<size_t>(v) * 3) % 5);
            item->set_day_in_cycle(dayInCycle);
            item->set_type_of_work(v == 0 ? "service" : p.vending ? "collect" : "service");
            item->set_route_id(p.routeId);
            item->set_point_of_sale_id(p.posId);
            item->set_weeks_in_rotation(1);
            // Set on the first weekly visit of every tenth point of sale only.
            item->set_inventory(k % 10 == 0 && v == 0);
            item->set_avg_visit_time(15 + static_cast<double>(k % 20));
            item->mutable_start_date()->set_seconds(start);
            item->mutable_range_start()->set_year(monday.year());
            item->mutable_range_start()->set_month(monday.month());
            item->mutable_range_start()->set_day(monday.day());
            item->mutable_range_end()->set_year(2100);
            item->mutable_range_end()->set_month(1);
            item->mutable_range_end()->set_day(1);
            item->mutable_created_at()->set_seconds(start);
            // Sequences number days from 1, the schedule items from 0.
            sequences[p.routeId][dayInCycle + 1].push_back(p.posId);
        }
    }
    // Ordered maps make the sequences come out by route and then by day; within a day the stops
    // keep the order of poses.
    for (auto& [routeId, days] : sequences)
        for (auto& [dow, ids] : days) {
            auto* seq = g.seed.mutable_routes(routeId - 1)->add_location_sequences();
            seq->set_day_of_week(dow);
            for (int id : ids)
                seq->add_location_ids(id);
        }
    // A few one-day changes around today, a holiday and a pick-order adjustment.
    for (int i = 0; i < std::min<int>(4, static_cast<int>(poses.size())); ++i) {
        auto* o = g.seed.add_one_day_overrides();
        o->set_id(i + 1);
        o->set_route_id(poses[static_cast<size_t>(i)].routeId);
        o->set_point_of_sale_id(poses[static_cast<size_t>(i)].posId);
        o->mutable_planned_date()->set_seconds(g.today + (i - 1) * 86400);
        o->set_type_of_work(i == 2 ? "" : "collect");
        o->set_canceled(i == 2);
        o->set_source("manual");
        if (i != 2)
            o->mutable_number_of_visits()->set_value(1);
        o->mutable_created_at()->set_seconds(g.today - 5 * 86400);
    }
    auto* holiday = g.seed.add_schedule_ranges();
    holiday->set_id(1);
    holiday->set_kind(routes::Holiday);
    // Nothing is set in it, but the mutable call alone marks the holiday message as present.
    holiday->mutable_holiday();
    holiday->set_customer_id(1);
    holiday->mutable_start_at()->set_seconds(g.today + 20 * 86400);
    holiday->mutable_end_at()->set_seconds(g.today + 21 * 86400);
    auto* adj = g.seed.add_schedule_ranges();
    adj->set_id(2);
    adj->set_kind(routes::PickOrderAdjustment);
    adj->mutable_pick_order_adjustment()->set_adjustment(0.15f);
    // This adjustment is added even without points of sale, and then refers to id 0.
    adj->set_point_of_sale_id(poses.empty() ? 0 : poses[0].posId);
    adj->mutable_start_at()->set_seconds(g.today - 3 * 86400);
    adj->mutable_end_at()->set_seconds(g.today + 11 * 86400);
    // Everything below reads the first entry of poses.
    if (poses.empty())
        return;
    // The first stop of the first route: a holiday inside a pick-order adjustment, and a
    // visit that skips its pick order.
    int stopLocationId = 0;
    // Stays 0 if no location carries that point of sale.
    for (const auto& l : g.seed.locations())
        if (l.has_point_of_sale() && l.point_of_sale().id() == poses[0].posId)
            stopLocationId = l.point_of_sale().location_id();
    auto* stopAdjustment = g.seed.add_schedule_ranges();
    stopAdjustment->set_id(3);
    stopAdjustment->set_kind(routes::PickOrderAdjustment);
    stopAdjustment->mutable_pick_order_adjustment()->set_adjustment(0.2f);
    stopAdjustment->set_location_id(stopLocationId);
    stopAdjustment->mutable_start_at()->set_seconds(g.today + 1 * 86400);
    stopAdjustment->mutable_end_at()->set_seconds(g.today + 13 * 86400);
    // Days 5 to 7 lie within days 1 to 13 of the adjustment at the same location.
    auto* stopHoliday = g.seed.add_schedule_ranges();
    stopHoliday->set_id(4);
    stopHoliday->set_kind(routes::Holiday);
    stopHoliday->mutable_holiday();
    stopHoliday->set_location_id(stopLocationId);
    stopHoliday->mutable_start_at()->set_seconds(g.today + 5 * 86400);
    stopHoliday->mutable_end_at()->set_seconds(g.today + 7 * 86400);
    auto* skip = g.seed.add_one_day_overrides();
    // Ids 1 to 4 belong to the loop above, however many of them it used.
    skip->set_id(5);
    skip->set_route_id(poses[0].routeId);
    skip->set_point_of_sale_id(poses[0].posId);
    skip->mutable_planned_date()->set_seconds(g.today + 2 * 86400);
    skip->set_type_of_work("service");
    skip->set_skip_pick_order(true);
    skip->set_source("manual");
    skip->mutable_number_of_visits()->set_value(1);
    skip->mutable_created_at()->set_seconds(g.today - 2 * 86400);
    // A one-off stop: a machine of another route visited by the first route today only,
    // so the first route's schedule holds a machine with no visit ahead.
    for (const auto& p : poses) {
        // If all points of sale share one route, no such stop is added.
        if (p.routeId == poses[0].routeId)
            continue;
        auto* extra = g.seed.add_one_day_overrides();
        extra->set_id(6);
        extra->set_route_id(poses[0].routeId);
        extra->set_point_of_sale_id(p.posId);
        extra->mutable_planned_date()->set_seconds(g.today);
        extra->set_type_of_work("service");
        extra->set_source("manual");
        extra->mutable_number_of_visits()->set_value(1);
        extra->mutable_created_at()->set_seconds(g.today - 1 * 86400);
        // One stop is enough, and a second would repeat the fixed id 6.
        break;
    }
}

} // namespace olp::sim::seedgen
