// The points-of-sale bloc on the stand-in's large account (5,000 points of sale by default,
// OLP_BENCH_POS to change it): one change of the sku-location cache (one point of sale
// renamed), timed until every consumer of the point-of-sale list has its new value (the
// list, by id, by sku location, the selected one, the visits' and pick orders' copies of
// the list and the pins' map). The floor is one bare assembly: every location through
// UIPos::fromGrpc alone. "change/floor" is the ratio of the medians (goal: at most 1.3).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/pos/PointOfSalesBloc.h"

namespace {

using PosClock = std::chrono::steady_clock;

struct PosFixture {
    olp::MapCache<routes::Route> routes;
    olp::MapCache<locations::Location> locations;
    olp::MapCache<customers::Customer> customers;
    std::shared_ptr<olp::IdMap<locations::Location>> locationMap;
    std::vector<double> floorMs;
    int pointsOfSale = 0;

    static PosFixture& get()
    {
        static PosFixture f = [] {
            PosFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    template <class M, class R, class Key>
    static std::shared_ptr<olp::IdMap<M>> mapOf(const R& records, Key key)
    {
        auto map = std::make_shared<olp::IdMap<M>>();
        map->reserve(static_cast<std::size_t>(records.size()));
        for (const auto& r : records)
            map->insert(key(r), std::make_shared<M>(r));
        return map;
    }

    void setUp()
    {
        const char* n = std::getenv("OLP_BENCH_POS");
        auto size = olp::sim::AccountSize::large(n ? std::max(1, std::atoi(n)) : 5000);
        size.visitDays = 1;
        size.showcase = false;
        size.dexFiles = false;
        const auto seed = olp::sim::generateAccount(size, "2024-01-15");
        locationMap = mapOf<locations::Location>(seed.locations(), [](const locations::Location& l) { return l.sku_location_id(); });
        for (const auto& [id, l] : *locationMap)
            if (l->has_point_of_sale())
                ++pointsOfSale;
        locations.add(locationMap);
        routes.add(mapOf<routes::Route>(seed.routes(), [](const routes::Route& r) { return r.id(); }));
        customers.add(mapOf<customers::Customer>(seed.customers(), [](const customers::Customer& c) { return c.id(); }));
    }

    olp::PointOfSalesBackend backend() const
    {
        olp::PointOfSalesBackend b;
        b.routes = routes;
        b.locationsBySkuLocationId = locations;
        b.customers = customers;
        return b;
    }
};

void BM_PosFloorFromGrpc(benchmark::State& state)
{
    auto& f = PosFixture::get();
    f.floorMs.clear();
    for (auto _ : state) {
        const auto start = PosClock::now();
        std::vector<olp::UIPos> out;
        out.reserve(static_cast<std::size_t>(f.pointsOfSale));
        for (const auto& [id, location] : *f.locationMap)
            if (location->has_point_of_sale())
                out.push_back(olp::UIPos::fromGrpc(*location));
        benchmark::DoNotOptimize(out.data());
        f.floorMs.push_back(olp::bench::msSince(start));
    }
    state.counters["poses"] = f.pointsOfSale;
}
BENCHMARK(BM_PosFloorFromGrpc)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_PosCacheChangeReachesEveryConsumer(benchmark::State& state)
{
    auto& f = PosFixture::get();
    auto bloc = std::make_shared<olp::PointOfSalesBloc>(f.backend());
    // Where the registry sends the list: the visits and the pick orders take a copy, the
    // pins the map by id, the products the map by sku location.
    olp::rx::SubscriptionBag consumers;
    int seen = 0;
    std::shared_ptr<const olp::UIPosList> visitsCopy;
    olp::UIPosList pickOrdersCopy;
    olp::UIPosesById pins;
    olp::UIPosesBySkuLocationId products;
    olp::UIPosPtr selected;
    consumers += bloc->uiPoses().listen([&](const olp::UIPosList& list) {
        ++seen;
        visitsCopy = std::make_shared<const olp::UIPosList>(list);
    });
    consumers += bloc->uiPoses().listen([&](const olp::UIPosList& list) { pickOrdersCopy = list; });
    consumers += bloc->posesById().listen([&](const olp::UIPosesById& byId) { pins = byId; });
    consumers += bloc->posesBySkuLocationId().listen([&](const olp::UIPosesBySkuLocationId& bySku) { products = bySku; });
    consumers += bloc->selectedPos().listen([&](const olp::UIPosPtr& p) { selected = p; });
    const auto firstPos = std::find_if(f.locationMap->begin(), f.locationMap->end(), [](const auto& e) { return e.second->has_point_of_sale(); });
    if (firstPos == f.locationMap->end()) {
        state.SkipWithError("no points of sale");
        return;
    }
    const int sku = firstPos->first;
    bloc->selectPos(firstPos->second->point_of_sale().id());
    olp::bench::Timings changes;
    int round = 0;
    for (auto _ : state) {
        // One point of sale renamed: a new map of the same records but one.
        auto next = std::make_shared<olp::IdMap<locations::Location>>(*f.locationMap);
        auto renamed = std::make_shared<locations::Location>(*(*next)[sku]);
        renamed->mutable_point_of_sale()->set_title("Renamed " + std::to_string(++round));
        (*next)[sku] = renamed;
        const auto start = PosClock::now();
        f.locations.add(next);
        changes.add(olp::bench::msSince(start));
        if (!selected || selected->title != QStringLiteral("Renamed %1").arg(round))
            state.SkipWithError("the selected point of sale did not follow the cache");
    }
    benchmark::DoNotOptimize(pickOrdersCopy.data());
    consumers.clear();
    f.locations.add(f.locationMap);
    state.counters["assemblies"] = seen;
    changes.report(state);
    const double floor = olp::bench::median(f.floorMs);
    if (floor > 0)
        olp::bench::Goals(state).atMost("change/floor", changes.median() / floor, 1.3);
}
BENCHMARK(BM_PosCacheChangeReachesEveryConsumer)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
