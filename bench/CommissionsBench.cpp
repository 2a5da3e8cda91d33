// The commissions bloc's pure work. Aggregation: a pay-to statement of 100,000 lines
// grouped by customer, rule line and point of sale and summed (goal 100 ms at the 95th
// percentile, 200 ms at most); its floor is one pass summing the same lines without
// grouping. Building the rules: the rules of the stand-in's large account (5,000 points of
// sale) with their lines and points of sale (goal 50 ms at the 95th percentile, 100 ms at
// most); its floor is UICommissionSubsidy::fromGrpc of the same rules without their points
// of sale.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/commissions/CommissionRules.h"
#include "blocs/commissions/PayToRules.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace {

// The two inputs of aggregate(). Every point of sale and item id used in the answer's lines has an
// entry in the lookups.
struct PayToBenchData {
    olp::paytorules::Lookups lookups;
    commissions_subsidies::PayToDetailsResponse answer;
};

// Built once, on the first call, and kept until the process ends. The benchmarks fetch it before
// their loop, so building it stays out of the measured time.
const PayToBenchData& payToBenchData()
{
    static const PayToBenchData data = [] {
        PayToBenchData d;
        constexpr int poses = 500;
        constexpr int lines = 40;
        for (int i = 1; i <= poses; ++i) {
            auto pos = std::make_shared<olp::UIPos>();
            pos->id = i;
            customers::Customer c;
            // 25 customers share the 500 points of sale, 20 each: point of sale 1 goes to customer
            // 2, and 25 to customer 1.
            c.set_id(i % 25 + 1);
            pos->customer = c;
            d.lookups.posById[i] = pos;
        }
        for (int i = 1; i <= lines; ++i) {
            auto item = std::make_shared<olp::UICommissionSubsidyItem>();
            item->id = i;
            // Spreads the 40 items over rules 1 to 4, ten each (item 1 to rule 2, item 4 to rule
            // 1). The ids must match the rules added to the answer below.
            item->commissionSubsidyId = i % 4 + 1;
            item->rate = 5.0 + i % 3;
            d.lookups.cachedItemsById[i] = item;
        }
        for (int r = 1; r <= 4; ++r) {
            auto* rule = d.answer.add_commissions();
            rule->set_id(r);
            rule->set_name("Rule " + std::to_string(r));
        }
        auto* st = d.answer.add_statements();
        st->set_pay_to_customer_id(1);
        for (int n = 0; n < 100000; ++n) {
            auto* line = st->add_items();
            // The two remainders repeat together after 1000 lines, the least common multiple of
            // 500 and 40. So 100,000 lines hold 1000 distinct pairs of point of sale and item,
            // with 100 lines each to sum.
            line->set_point_of_sale_id(n % poses + 1);
            line->set_commission_item_id(n % lines + 1);
            // Amounts run from 0 to 0.96. As 97 shares no factor with 1000, the lines of one pair
            // carry differing amounts; the units, taken modulo 5, are equal within a pair.
            line->set_amount_owned(0.01 * (n % 97));
            line->set_units_sold(n % 5);
            line->set_revenue_basis(0.1 * (n % 89));
        }
        return d;
    }();
    return data;
}

void BM_PayToAggregation(benchmark::State& state)
{
    const auto& d = payToBenchData();
    olp::bench::Timings runs;
    for (auto _ : state) {
        // Declared before the result and so destroyed after it: freeing the result falls within
        // the sample's lifetime too.
        const auto sample = runs.time();
        auto out = olp::paytorules::aggregate(d.lookups, d.answer);
        benchmark::DoNotOptimize(out);
    }
    state.counters["lines"] = 100000;
    olp::bench::Goals(state).frames(runs, {100, 200});
}
BENCHMARK(BM_PayToAggregation)->Unit(benchmark::kMillisecond);

void BM_PayToSumFloor(benchmark::State& state)
{
    const auto& d = payToBenchData();
    for (auto _ : state) {
        double owed = 0, basis = 0;
        int units = 0;
        // Reads statement 0, the only one the data has, with plain additions and no lookups.
        for (const auto& line : d.answer.statements(0).items()) {
            owed += line.amount_owned();
            basis += line.revenue_basis();
            units += line.units_sold();
        }
        // Each sum is marked as used; otherwise the optimizer could drop the whole loop.
        benchmark::DoNotOptimize(owed);
        benchmark::DoNotOptimize(basis);
        benchmark::DoNotOptimize(units);
    }
}
BENCHMARK(BM_PayToSumFloor)->Unit(benchmark::kMillisecond);

// Inputs of buildRules(). products is left as default-constructed, while the other three are
// filled from the generated account.
struct RulesBenchData {
    olp::IdMap<commissions_subsidies::CommissionSubsidy> rules;
    olp::IdMap<locations::Location> locations;
    olp::IdMap<products::ProductFamily> families;
    olp::commissionrules::ProductsById products;
};

const RulesBenchData& rulesBenchData()
{
    static const RulesBenchData data = [] {
        RulesBenchData d;
        const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
        // Each message is copied into an object of its own, because the seed is gone once the
        // lambda returns.
        for (const auto& r : seed.commissions())
            d.rules.insert(r.id(), std::make_shared<const commissions_subsidies::CommissionSubsidy>(r));
        // Keyed by sku_location_id, unlike the rules and families, which go by their own id.
        for (const auto& l : seed.locations())
            d.locations.insert(l.sku_location_id(), std::make_shared<const locations::Location>(l));
        for (const auto& f : seed.product_families())
            d.families.insert(f.id(), std::make_shared<const products::ProductFamily>(f));
        return d;
    }();
    return data;
}

void BM_CommissionRulesBuild(benchmark::State& state)
{
    const auto& d = rulesBenchData();
    olp::bench::Timings runs;
    for (auto _ : state) {
        const auto sample = runs.time();
        auto rules = olp::commissionrules::buildRules(d.rules, d.products, d.families, d.locations);
        benchmark::DoNotOptimize(rules);
    }
    state.counters["rules"] = static_cast<double>(d.rules.size());
    state.counters["locations"] = static_cast<double>(d.locations.size());
    olp::bench::Goals(state).frames(runs, {50, 100});
}
BENCHMARK(BM_CommissionRulesBuild)->Unit(benchmark::kMillisecond);

void BM_CommissionRulesFromGrpcFloor(benchmark::State& state)
{
    const auto& d = rulesBenchData();
    for (auto _ : state) {
        std::vector<olp::UICommissionSubsidy> out;
        out.reserve(d.rules.size());
        // Converts each rule with its items but passes no product, no optional value and an empty
        // last list, so no lookup or joining is counted in the floor.
        for (const auto& entry : d.rules) {
            std::vector<olp::UICommissionSubsidyItemPtr> items;
            for (const auto& item : entry.second->items())
                items.push_back(std::make_shared<olp::UICommissionSubsidyItem>(olp::UICommissionSubsidyItem::fromGrpc(item, nullptr, std::nullopt)));
            out.push_back(olp::UICommissionSubsidy::fromGrpc(*entry.second, std::move(items), {}));
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CommissionRulesFromGrpcFloor)->Unit(benchmark::kMillisecond);

} // namespace
