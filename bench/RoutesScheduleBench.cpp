// The route list and the calendar's month stops over the stand-in's large account (5,000
// points of sale), each beside its floor.
// - Month stops of a 42-day and of a 151-day window (goal 100 ms at the 95th percentile,
//   200 ms at most); floor: the same items expanded day by day in a plain loop.
// - The route list rebuilt as after a visits refresh (goal 50 ms at the 95th percentile,
//   100 ms at most); floor: UIRoute::fromGrpc over the same routes.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/routes/CalendarStopRules.h"
#include "blocs/routes/RouteRules.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace {

// Fixture shared by the benchmarks below: one generated account turned into the inputs of the
// calendar and route list rules. The benchmarks hold it by const reference and fetch it before
// their loops, so generating and converting the account is not part of the measured iterations.
struct RoutesBenchData {
    olp::IdMap<routes::Route> routes;
    // Holds its own copies of the same route messages as routes, so a change to a message in one
    // map does not show in the other.
    std::shared_ptr<olp::IdMap<routes::Route>> routesShared;
    std::vector<std::shared_ptr<olp::UIPos>> poses;
    // Points at the same UIPos objects as poses, keyed by their id.
    std::shared_ptr<const olp::OrderedMap<int, std::shared_ptr<olp::UIPos>>> posesById;
    std::shared_ptr<const olp::UIVisitList> visits;
    std::vector<routes::OneDayOverride> overrides;

    static const RoutesBenchData& get()
    {
        // A function-local static is built on the first call and reused afterwards, so whichever
        // benchmark runs first pays for the generation.
        static const RoutesBenchData d = []() {
            RoutesBenchData out;
            const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
            out.routesShared = std::make_shared<olp::IdMap<routes::Route>>();
            for (const auto& r : seed.routes()) {
                out.routes.insert(r.id(), std::make_shared<routes::Route>(r));
                out.routesShared->insert(r.id(), std::make_shared<routes::Route>(r));
            }
            auto byId = std::make_shared<olp::OrderedMap<int, std::shared_ptr<olp::UIPos>>>();
            // Locations without a point of sale are left out of both poses and the id map.
            for (const auto& l : seed.locations())
                if (l.has_point_of_sale()) {
                    auto p = std::make_shared<olp::UIPos>();
                    p->id = l.point_of_sale().id();
                    p->skuLocationId = l.sku_location_id();
                    p->title = QString::fromStdString(l.point_of_sale().title());
                    p->code = QString::fromStdString(l.point_of_sale().code());
                    out.poses.push_back(p);
                    byId->insert(p->id, p);
                }
            out.posesById = byId;
            auto visits = std::make_shared<olp::UIVisitList>();
            for (const auto& v : seed.visits())
                visits->push_back(std::make_shared<olp::UIVisit>(olp::UIVisit::from(v)));
            out.visits = visits;
            for (const auto& o : seed.one_day_overrides())
                out.overrides.push_back(o);
            return out;
        }();
        return d;
    }

    // Builds the schedule items anew and copies the point of sale and override lists on each call,
    // so callers do this once, ahead of the timed loop.
    olp::CalendarStopInputs inputs(int days) const
    {
        olp::CalendarStopInputs in;
        in.poses = poses;
        in.scheduleItemsByPosId = olp::calendarrules::scheduleItemsByPosId(routes);
        in.overrides = overrides;
        in.windowStart = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        // The end is the midnight that starts the last day, hence days - 1: 42 days run from 1
        // January to 11 February 2024, 151 days to 30 May.
        in.windowEnd = in.windowStart.addDays(days - 1);
        return in;
    }
};

void BM_CalendarMonthStops(benchmark::State& state)
{
    const auto& d = RoutesBenchData::get();
    const auto in = d.inputs(static_cast<int>(state.range(0)));
    std::size_t stops = 0;
    olp::bench::Timings runs;
    for (auto _ : state) {
        // The sample needs a name to live through the iteration; an unnamed temporary would be
        // gone before monthStops runs. Declared before out, it is also destroyed after it.
        const auto sample = runs.time();
        const auto out = olp::calendarrules::monthStops(in);
        stops = out.stops.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["stops"] = static_cast<double>(stops);
    olp::bench::Goals(state).frames(runs, {100, 200});
}
// Each Arg registers a separate run and reaches the function as state.range(0), the window's
// length in days.
BENCHMARK(BM_CalendarMonthStops)->Arg(42)->Arg(151)->Unit(benchmark::kMillisecond);

void BM_CalendarMonthStopsFloorPlainLoop(benchmark::State& state)
{
    const auto& d = RoutesBenchData::get();
    // Built exactly as for the month stops, so both runs of one window length expand the same
    // items.
    const auto in = d.inputs(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(olp::calendarrules::plainExpansionCount(in));
}
BENCHMARK(BM_CalendarMonthStopsFloorPlainLoop)->Arg(42)->Arg(151)->Unit(benchmark::kMillisecond);

void BM_RouteListRebuild(benchmark::State& state)
{
    const auto& d = RoutesBenchData::get();
    olp::routerules::RouteListInputs in;
    in.posesById = d.posesById;
    in.routes = d.routesShared;
    in.visits = d.visits;
    // A fixed noon on the date the account was generated for keeps the input time independent of
    // the day the benchmark runs.
    const QDateTime now(QDate(2024, 1, 15), QTime(12, 0), Qt::LocalTime);
    olp::bench::Timings rebuilds;
    for (auto _ : state) {
        const auto sample = rebuilds.time();
        benchmark::DoNotOptimize(olp::routerules::buildRoutes(in, now));
    }
    state.counters["visits"] = static_cast<double>(d.visits->size());
    olp::bench::Goals(state).frames(rebuilds, {50, 100});
}
BENCHMARK(BM_RouteListRebuild)->Unit(benchmark::kMillisecond);

void BM_RouteListFloorFromGrpc(benchmark::State& state)
{
    const auto& d = RoutesBenchData::get();
    for (auto _ : state) {
        // Built and destroyed inside the loop, so the allocation and release of the routes count
        // towards the floor.
        std::vector<olp::UIRoute> built;
        built.reserve(d.routes.size());
        for (const auto& [id, r] : d.routes)
            built.push_back(olp::UIRoute::fromGrpc(*r));
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_RouteListFloorFromGrpc)->Unit(benchmark::kMillisecond);

} // namespace
