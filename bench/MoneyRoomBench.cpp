// The money room's recomputation and the DEX parser, with their floors beside them.
// - Money-room visits and route summaries of every collect visit of the stand-in's large
//   account (5,000 points of sale; goal 50 ms at the 95th percentile, 100 ms at most);
//   floor: UIVisit::from of the same messages.
// - A DEX text of 1,000 selections parsed into the document and the display map (goal
//   16 ms at the 95th percentile, 33 ms at most); floor: splitting the same text on line
//   breaks and "*".
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QStringList>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/money_room/MoneyRoomRules.h"
#include "models/UIRoute.h"
#include "utils/DexParser.h"

namespace {

struct MoneyRoomBenchData {
    olp::IdMap<locations::Location> locations;
    olp::IdMap<routes::Route> routes;
    olp::IdMap<customers::Customer> customers;
    std::vector<olp::Shared<visits::Visit>> collects;
    std::vector<std::shared_ptr<olp::UIRoute>> uiRoutes;

    static const MoneyRoomBenchData& get()
    {
        static const MoneyRoomBenchData d = []() {
            MoneyRoomBenchData out;
            const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
            for (const auto& l : seed.locations())
                out.locations.insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
            for (const auto& r : seed.routes()) {
                out.routes.insert(r.id(), std::make_shared<routes::Route>(r));
                out.uiRoutes.push_back(std::make_shared<olp::UIRoute>(olp::UIRoute::fromGrpc(r)));
            }
            for (const auto& c : seed.customers())
                out.customers.insert(c.id(), std::make_shared<customers::Customer>(c));
            // 5,000 collect visits, as a busy day range of the money room holds.
            for (const auto& v : seed.visits())
                if (v.type_of_work() == "collect" && out.collects.size() < 5000)
                    out.collects.push_back(std::make_shared<visits::Visit>(v));
            return out;
        }();
        return d;
    }
};

void BM_MoneyRoomRecomputation(benchmark::State& state)
{
    const auto& d = MoneyRoomBenchData::get();
    const QDateTime now(QDate(2024, 1, 15), QTime(12, 0), Qt::LocalTime);
    const std::vector<QDateTime> dates{QDateTime(QDate(2023, 11, 15), QTime(0, 0), Qt::UTC), QDateTime(QDate(2024, 1, 15), QTime(0, 0), Qt::UTC)};
    olp::bench::Timings runs;
    for (auto _ : state) {
        const auto sample = runs.time();
        const auto visits = olp::moneyroom::createUIVisits(d.locations, d.routes, d.collects, d.customers);
        const auto summaries = olp::moneyroom::routeSummaries(d.uiRoutes, visits, {}, visits, dates, now);
        benchmark::DoNotOptimize(summaries);
    }
    state.counters["visits"] = static_cast<double>(d.collects.size());
    olp::bench::Goals(state).frames(runs, {50, 100});
}
BENCHMARK(BM_MoneyRoomRecomputation)->Unit(benchmark::kMillisecond);

void BM_MoneyRoomFloorUIVisitFrom(benchmark::State& state)
{
    const auto& d = MoneyRoomBenchData::get();
    for (auto _ : state) {
        std::vector<olp::UIVisit> built;
        built.reserve(d.collects.size());
        for (const auto& v : d.collects)
            built.push_back(olp::UIVisit::from(*v));
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_MoneyRoomFloorUIVisitFrom)->Unit(benchmark::kMillisecond);

QString thousandSelections()
{
    QStringList lines{QStringLiteral("DXS*9252131001*VA*V0/6*1"), QStringLiteral("ST*001*0001"), QStringLiteral("ID1*SN880000*GF5*6014"),
                      QStringLiteral("CA1*VC*7000"), QStringLiteral("CA3*0*0*0*5*0*0*0*120")};
    for (int i = 0; i < 1000; ++i) {
        lines << QStringLiteral("PA1*%1*%2").arg(i).arg(100 + i % 200);
        lines << QStringLiteral("PA2*%1*%2*%3*%4").arg(i % 50).arg((i % 50) * 125).arg(i % 7).arg((i % 7) * 125);
    }
    lines << QStringLiteral("EA2*DO*3") << QStringLiteral("G85*1234") << QStringLiteral("SE*2009*0001") << QStringLiteral("DXE*1*1");
    return lines.join(QLatin1Char('\n'));
}

void BM_DexParseBothWays(benchmark::State& state)
{
    const QString text = thousandSelections();
    const olp::DexParser parser;
    olp::bench::Timings parses;
    for (auto _ : state) {
        const auto sample = parses.time();
        benchmark::DoNotOptimize(parser.parseDex(text));
        benchmark::DoNotOptimize(parser.parseDexToMap(text));
    }
    olp::bench::Goals(state).frames(parses);
}
BENCHMARK(BM_DexParseBothWays)->Unit(benchmark::kMillisecond);

void BM_DexFloorSplit(benchmark::State& state)
{
    const QString text = thousandSelections();
    for (auto _ : state) {
        int elements = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            elements += static_cast<int>(line.split(QLatin1Char('*')).size());
        benchmark::DoNotOptimize(elements);
    }
}
BENCHMARK(BM_DexFloorSplit)->Unit(benchmark::kMillisecond);

} // namespace
