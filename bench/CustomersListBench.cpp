// The accounts list's data: the combined list (customers, their locations and the points of
// sale placed there) and the filtered list under a route filter, built from the customers
// of the stand-in's large account (5,000 points of sale), one point of sale per location.
// Goal: both lists together within 50 ms at the 95th percentile, 100 ms at most; the floor
// is UICustomer::fromGrpc over the same customers.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/accounts/CustomerRules.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace {

struct CustomersBenchData {
    olp::IdMap<customers::Customer> customers;
    olp::UIPosList poses;
};

const CustomersBenchData& customersBenchData()
{
    static const CustomersBenchData data = [] {
        CustomersBenchData d;
        const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
        int posId = 1;
        for (const auto& c : seed.customers()) {
            d.customers.insert(c.id(), std::make_shared<const customers::Customer>(c));
            for (const auto& l : c.locations()) {
                auto pos = std::make_shared<olp::UIPos>();
                pos->id = posId;
                pos->skuLocationId = posId;
                pos->scheduleRouteId = posId % 7 + 1;
                pos->posType = olp::PosType::vending;
                pos->customerLocation = l;
                d.poses.push_back(pos);
                ++posId;
            }
        }
        return d;
    }();
    return data;
}

void BM_CustomersCombinedAndFiltered(benchmark::State& state)
{
    const auto& d = customersBenchData();
    olp::customersrules::CustomerFilters filters;
    filters.routeIds = {1, 2};
    olp::bench::Timings builds;
    for (auto _ : state) {
        const auto sample = builds.time();
        auto combined = olp::customersrules::combineCustomers(d.customers, d.poses);
        auto filtered = olp::customersrules::filterCustomers(combined, filters);
        benchmark::DoNotOptimize(filtered);
    }
    state.counters["customers"] = static_cast<double>(d.customers.size());
    olp::bench::Goals(state).frames(builds, {50, 100});
}
BENCHMARK(BM_CustomersCombinedAndFiltered)->Unit(benchmark::kMillisecond);

void BM_CustomersFromGrpcFloor(benchmark::State& state)
{
    const auto& d = customersBenchData();
    for (auto _ : state) {
        std::vector<olp::UICustomer> out;
        out.reserve(d.customers.size());
        for (const auto& [id, c] : d.customers)
            out.push_back(olp::UICustomer::fromGrpc(*c, {}));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CustomersFromGrpcFloor)->Unit(benchmark::kMillisecond);

} // namespace
