// The maintenance list on the stand-in's large account (5,000 points of sale by default,
// OLP_BENCH_POS to change it; a machine per vending point of sale and 1,000 service calls):
// one new service-call cache value, timed until the maintenance bloc has its merged list,
// the page's chips have filtered it and the table's rows are sorted. The floor is the
// conversion of the same messages to view models alone (a line of its own, and measured
// beside each sample). Goal: 16 ms at the 95th percentile, 33 ms at most, and the median at
// most 3 x the floor.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "pages/maintenance/MaintenanceRules.h"

namespace {

using MaintenanceClock = std::chrono::steady_clock;

// One account kept in two forms: caches that feed the blocs, and the plain maps and call list that
// the floor conversion reads. Both hold the same message objects, so the pipeline and its floor
// work on equal input.
struct MaintenanceFixture {
    olp::MapCache<locations::Location> locations;
    olp::MapCache<locations::Location> locationsByPos;
    olp::MapCache<customers::Customer> customers;
    olp::MapCache<users::User> users;
    olp::MapCache<equipment::Equipment> equipment;
    olp::MapCache<service_calls::HistoryRecords> history;
    // The one cache a benchmark writes to. After a run it still holds the last changed list, while
    // callList keeps the generated calls.
    olp::ListCache<service_calls::ServiceCall> calls;
    std::vector<olp::Shared<service_calls::ServiceCall>> callList;
    std::shared_ptr<olp::IdMap<locations::Location>> locationMap;
    std::shared_ptr<olp::IdMap<customers::Customer>> customerMap;
    std::shared_ptr<olp::IdMap<users::User>> userMap;

    // The account is generated on the first call and then shared by both benchmarks. Each calls
    // this ahead of its loop, so generation stays out of the samples.
    static MaintenanceFixture& get()
    {
        static MaintenanceFixture f = [] {
            MaintenanceFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    // Copies every record into an object of its own, so the map outlives the records it came from.
    // It needs only size() and iteration, which lets protobuf repeated fields and a std::vector
    // both serve as input.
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
        // Unset gives 5000. atoi turns text that is not a number into 0, which max raises to 1:
        // "200" gives 200, while "abc" and "-5" give 1.
        const char* n = std::getenv("OLP_BENCH_POS");
        auto size = olp::sim::AccountSize::large(n ? std::max(1, std::atoi(n)) : 5000);
        size.visitDays = 1;
        size.showcase = false;
        size.dexFiles = false;
        const auto seed = olp::sim::generateAccount(size, "2024-01-15");
        locationMap = mapOf<locations::Location>(seed.locations(), [](const locations::Location& l) { return l.sku_location_id(); });
        locations.add(locationMap);
        // A second index over the same Location objects, not copies. Locations without a point of
        // sale are left out, as their unset field would read as a default message and they would
        // all share its id as key.
        auto byPos = std::make_shared<olp::IdMap<locations::Location>>();
        for (const auto& [id, l] : *locationMap)
            if (l->has_point_of_sale())
                byPos->insert(l->point_of_sale().id(), l);
        locationsByPos.add(byPos);
        customerMap = mapOf<customers::Customer>(seed.customers(), [](const customers::Customer& c) { return c.id(); });
        customers.add(customerMap);
        // The seed wraps each user in a larger message. The inner users are unwrapped first so
        // that mapOf can copy and key them like the other records.
        std::vector<users::User> plainUsers;
        for (const auto& u : seed.users())
            plainUsers.push_back(u.user());
        userMap = mapOf<users::User>(plainUsers, [](const users::User& u) { return u.id(); });
        users.add(userMap);
        equipment.add(mapOf<equipment::Equipment>(seed.equipment(), [](const equipment::Equipment& e) { return e.id(); }));
        // An empty map is published, matching the empty history that the floor conversions are
        // given.
        history.add(std::make_shared<olp::IdMap<service_calls::HistoryRecords>>());
        for (const auto& c : seed.service_calls())
            callList.push_back(std::make_shared<service_calls::ServiceCall>(c));
        // Copies the list of pointers only; the calls themselves stay shared with callList.
        calls.add(std::make_shared<const std::vector<olp::Shared<service_calls::ServiceCall>>>(callList));
    }
};

void BM_MaintenanceFloorFromGrpc(benchmark::State& state)
{
    auto& f = MaintenanceFixture::get();
    olp::bench::Timings ms;
    for (auto _ : state) {
        // The sample ends before list goes out of scope, so it covers building the view models but
        // not freeing them.
        const auto start = MaintenanceClock::now();
        const auto list = olp::servicecalls::buildServiceCalls(f.callList, *f.locationMap, *f.customerMap, *f.userMap,
                                                               olp::IdMap<service_calls::HistoryRecords>(), 1);
        benchmark::DoNotOptimize(list.data());
        ms.add(olp::bench::msSince(start));
    }
    state.counters["calls"] = static_cast<double>(f.callList.size());
    ms.report(state);
}
BENCHMARK(BM_MaintenanceFloorFromGrpc)->Unit(benchmark::kMillisecond)->Iterations(9);

// Wires the equipment and service-call blocs into the maintenance bloc, then times one change of
// the calls cache. No event loop runs here, so a sample holds just the work done inside the
// cache's add.
void BM_MaintenanceCallsCacheToSortedRows(benchmark::State& state)
{
    auto& f = MaintenanceFixture::get();
    olp::ServiceCallsBackend callsBackend;
    callsBackend.locationsBySkuLocationId = f.locations;
    callsBackend.serviceCalls = f.calls;
    callsBackend.history = f.history;
    callsBackend.customers = f.customers;
    callsBackend.users = f.users;
    callsBackend.signedInUserId = []() { return std::optional<int>(1); };
    olp::BlocTimeSources noTimer;
    olp::ServiceCallsBloc calls(callsBackend, olp::ServiceCallsBloc::kReloadMs, noTimer);
    olp::EquipmentBackend equipmentBackend;
    equipmentBackend.equipment = f.equipment;
    equipmentBackend.locationsBySkuLocationId = f.locations;
    equipmentBackend.locationsByPosId = f.locationsByPos;
    equipmentBackend.users = f.users.stream();
    olp::EquipmentBloc equipment(equipmentBackend);
    olp::MaintenanceBloc maintenance;
    // Declared after the three blocs and so destroyed before them.
    olp::rx::SubscriptionBag pipes;
    pipes += equipment.outUiEquipmentList().listen([&](const olp::UIEquipmentList& l) { maintenance.inUiEquipment(l); });
    pipes += calls.filteredUiServiceCalls().listen([&](const olp::UIServiceCallList& l) { maintenance.inServiceCalls(l); });
    pipes += calls.outTypeOfServiceCall().listen([&](olp::ServiceCallFilterCategory c) { maintenance.inFilterCategory(c); });
    // The page: the chips' filter, then the table's order.
    olp::UIMaintenanceList rows;
    // Each merged list replaces rows entirely. If one cache change brings several lists, the
    // filtering and sorting of each one delivered during add count in the sample.
    pipes += maintenance.outUIMaintenance().listen([&](const olp::UIMaintenanceList& list) {
        rows = olp::maintenancerules::filterEntries(list, {}, std::nullopt);
        olp::maintenancerules::sortTableRows(rows, 0, false);
    });
    olp::bench::Timings ms;
    olp::bench::Timings floors;
    for (auto _ : state) {
        // Every sample starts again from the generated list, so the edits do not pile up: a
        // problem "X" is sent as "X!" each time, never as "X!!".
        auto changed = f.callList;
        // The call is cloned because its object is shared with callList and the cache; an edit in
        // place would change those too. The list must not be empty, since front() is read
        // unchecked.
        auto first = std::make_shared<service_calls::ServiceCall>(*changed.front());
        first->set_problem(first->problem() + "!");
        changed.front() = first;
        const auto start = MaintenanceClock::now();
        // The clone and its edit are done before the clock starts, but this copy of the pointer
        // list is timed. changed itself is kept for the floor below.
        f.calls.add(std::make_shared<const std::vector<olp::Shared<service_calls::ServiceCall>>>(changed));
        benchmark::DoNotOptimize(rows.data());
        ms.add(olp::bench::msSince(start));
        // The floor beside it: the same messages to view models alone.
        const auto sample = floors.time();
        // Converts the list just published, edited call included, so both timings of an iteration
        // see the same messages.
        const auto list = olp::servicecalls::buildServiceCalls(changed, *f.locationMap, *f.customerMap, *f.userMap,
                                                               olp::IdMap<service_calls::HistoryRecords>(), 1);
        benchmark::DoNotOptimize(list.data());
    }
    // The length left by the last delivery: merged entries after the filter, not service calls
    // alone.
    state.counters["rows"] = static_cast<double>(rows.size());
    olp::bench::Goals goals(state);
    goals.frames(ms);
    // Each iteration adds one pipeline sample and one floor sample, taken back to back, so machine
    // load tends to weigh on both alike.
    goals.floor(ms, floors);
}
BENCHMARK(BM_MaintenanceCallsCacheToSortedRows)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
