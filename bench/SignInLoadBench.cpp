// The client's start-up measured alone: from the sign-in until every start-up cache is
// filled, against a replay server that answers with the stand-in backend's recorded bytes
// and does no work per call. Beside it the floors: parsing the same answers, and fetching
// them from the replay server without parsing; and the client's resident memory with
// every cache filled against the in-memory size of the parsed answers (goal: 1.40; holding
// the answers as parsed messages costs about 1.31 of it on its own, the parse floor's
// heap/parsed). The resident growth of one start-up moves by a tenth of that size with the
// pages the heap happens to reuse, its heap in use does not: the memory figures are the
// median of a few start-ups, with the heap's own figure beside them.
// OLP_BENCH_POINTS_OF_SALE sets the account sizes, comma-separated (default 2000,5000).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "Certificates.h"
#include "ClientDriver.h"
#include "ProcessFigures.h"
#include "ReplayServer.h"
#include "StartupRecording.h"
#include "Timings.h"
#include "utils/Logger.h"

namespace {

using StartupClock = std::chrono::steady_clock;

constexpr int kStartupFloorRuns = 5;
constexpr int kMemoryRuns = 5;
constexpr double kStartupMB = 1e6;

std::vector<int> accountSizes()
{
    std::vector<int> sizes;
    const char* text = std::getenv("OLP_BENCH_POINTS_OF_SALE");
    std::string list = text && *text ? text : "2000,5000";
    std::size_t at = 0;
    while (at <= list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const int n = std::atoi(list.substr(at, comma - at).c_str());
        if (n > 0 && std::find(sizes.begin(), sizes.end(), n) == sizes.end())
            sizes.push_back(n);
        at = comma + 1;
    }
    if (sizes.empty())
        sizes = {2000, 5000};
    return sizes;
}

// One account size: the recorded start-up and the replay server answering with it.
struct StartupFixture {
    int size = 0;
    QTemporaryDir certDir;
    olp::sim::Certificates certs;
    olp::bench::StartupRecording recording;
    std::unique_ptr<olp::sim::ReplayServer> replay;
    std::string error;

    static StartupFixture& get(int size)
    {
        static std::map<int, std::unique_ptr<StartupFixture>> fixtures;
        auto& f = fixtures[size];
        if (!f) {
            f = std::make_unique<StartupFixture>();
            f->setUp(size);
        }
        return *f;
    }

    void setUp(int n)
    {
        size = n;
        olp::setConsoleEnabled(false); // the client's progress lines would drown the table
        if (!certDir.isValid()) {
            error = "cannot make a certificate folder";
            return;
        }
        const std::string dir = certDir.path().toStdString();
        if (!olp::sim::ensureCertificates(dir, &certs, &error) ||
            !olp::bench::recordStartup(size, dir, &recording, &error))
            return;
        replay = std::make_unique<olp::sim::ReplayServer>(recording.answers, certs.certPem, certs.keyPem);
        if (!replay->start(&error))
            return;
        olp::bench::trimHeap(); // the stand-in backend's store is gone
    }

    olp::bench::BackendEndpoint endpoint() const { return {replay->port(), certs.caFile}; }

    // The fastest of a few runs of each floor.
    std::optional<double> parseFloorMs() const
    {
        if (!parseFloor_) {
            for (int i = 0; i < kStartupFloorRuns; ++i) {
                auto ms = olp::bench::parseAllMs(recording);
                if (!ms)
                    return std::nullopt;
                parseFloor_ = parseFloor_ ? std::min(*parseFloor_, *ms) : *ms;
            }
        }
        return parseFloor_;
    }
    std::optional<double> networkFloorMs() const
    {
        if (!networkFloor_) {
            std::string why;
            for (int i = 0; i < kStartupFloorRuns; ++i) {
                auto ms = olp::bench::fetchAllMs(recording, replay->address(), certs.caPem, &why);
                if (!ms)
                    return std::nullopt;
                networkFloor_ = networkFloor_ ? std::min(*networkFloor_, *ms) : *ms;
            }
        }
        return networkFloor_;
    }

    void sizeCounters(benchmark::State& state) const
    {
        state.counters["points_of_sale"] = size;
        state.counters["answers"] = static_cast<double>(recording.answers.size());
        state.counters["methods"] = static_cast<double>(recording.distinctMethods);
        state.counters["answer_MB"] = static_cast<double>(recording.answerBytes) / kStartupMB;
        state.counters["parsed_MB"] = static_cast<double>(recording.parsedBytes) / kStartupMB;
    }

private:
    mutable std::optional<double> parseFloor_;
    mutable std::optional<double> networkFloor_;
};

const StartupFixture* readyFixture(benchmark::State& state)
{
    const StartupFixture& f = StartupFixture::get(static_cast<int>(state.range(0)));
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return nullptr;
    }
    return &f;
}

// The floor: parsing the serialized answers of the start-up, nothing else.
void parseStartupAnswers(benchmark::State& state)
{
    const StartupFixture* f = readyFixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        auto ms = olp::bench::parseAllMs(f->recording);
        if (!ms) {
            state.SkipWithError("an answer did not parse");
            return;
        }
        state.SetIterationTime(*ms / 1000.0);
    }
    f->sizeCounters(state);
    if (const auto heap = olp::bench::parsedHeapBytes(f->recording); heap && f->recording.parsedBytes > 0)
        state.counters["heap/parsed"] = static_cast<double>(*heap) / static_cast<double>(f->recording.parsedBytes);
}

// The replay server's own network time: the same calls in the client's order and
// parallelism on a fresh channel, the answers received but not parsed.
void fetchStartupAnswers(benchmark::State& state)
{
    const StartupFixture* f = readyFixture(state);
    if (!f)
        return;
    std::string why;
    for (auto _ : state) {
        auto ms = olp::bench::fetchAllMs(f->recording, f->replay->address(), f->certs.caPem, &why);
        if (!ms) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(*ms / 1000.0);
    }
    f->sizeCounters(state);
}

// The client: sign-in, then the start-up load until every cache is filled.
void signInToAllCachesFilled(benchmark::State& state)
{
    const StartupFixture* f = readyFixture(state);
    if (!f)
        return;
    namespace client = olp::bench::client;
    double totalMs = 0, signInMs = 0, cpuMs = 0, waitMs = 0;
    std::int64_t runs = 0;
    std::string why;
    olp::bench::EventLoopWaitMeter waits;
    for (auto _ : state) {
        state.PauseTiming();
        client::reset(f->endpoint());
        state.ResumeTiming();

        const double cpuStart = olp::bench::threadCpuMs();
        waits.start();
        const auto start = StartupClock::now();
        if (!client::signIn(f->recording.login, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const double signedInMs = olp::bench::msSince(start);
        if (!client::loadAll(&why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const double ms = olp::bench::msSince(start);
        waits.stop();
        cpuMs += olp::bench::threadCpuMs() - cpuStart;
        state.SetIterationTime(ms / 1000.0);

        if (runs == 0) {
            const std::string counts = client::cacheCounts();
            if (counts != f->recording.cacheCounts) {
                why = "the caches differ from those filled by the stand-in backend: " + counts;
                state.SkipWithError(why.c_str());
                return;
            }
        }
        // A call of a method the recorded start-up never made comes from elsewhere (a page
        // of an earlier benchmark refreshing on its own timer) and is only counted.
        if (f->replay->misses() > 0) {
            why = "the client asked for an answer that was not recorded: " + f->replay->lastMiss();
            state.SkipWithError(why.c_str());
            return;
        }
        totalMs += ms;
        signInMs += signedInMs;
        waitMs += waits.waitedMs();
        ++runs;
    }
    // The memory, in a few more start-ups that are not timed: what the process holds with
    // every cache filled, beyond what it held before the sign-in with the heap trimmed.
    std::vector<double> rssGrowths, heapGrowths;
    for (int i = 0; i < kMemoryRuns; ++i) {
        client::reset(f->endpoint());
        olp::bench::trimHeap();
        const std::size_t rssBefore = olp::bench::residentBytes();
        const std::size_t heapBefore = olp::bench::heapInUseBytes();
        if (!client::signIn(f->recording.login, &why) || !client::loadAll(&why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const std::size_t rssAfter = olp::bench::residentBytes();
        const std::size_t heapAfter = olp::bench::heapInUseBytes();
        rssGrowths.push_back(rssAfter > rssBefore ? static_cast<double>(rssAfter - rssBefore) : 0.0);
        heapGrowths.push_back(heapAfter > heapBefore ? static_cast<double>(heapAfter - heapBefore) : 0.0);
    }
    client::reset(f->endpoint());
    const double rssGrowth = olp::bench::median(rssGrowths);
    const double heapGrowth = olp::bench::median(heapGrowths);
    f->sizeCounters(state);
    if (runs == 0)
        return;
    const double n = static_cast<double>(runs);
    const double wallMs = totalMs / n;
    state.counters["sign_in_ms"] = signInMs / n;
    state.counters["main_cpu_ms"] = cpuMs / n;
    state.counters["wait_ms"] = waitMs / n;
    state.counters["rss_MB"] = rssGrowth / kStartupMB;
    state.counters["unrecorded_calls"] = static_cast<double>(f->replay->unrecordedCalls());
    olp::bench::Goals goals(state);
    if (f->recording.parsedBytes > 0) {
        const double parsed = static_cast<double>(f->recording.parsedBytes);
        state.counters["heap/parsed"] = heapGrowth / parsed;
        goals.atMost("rss/parsed", rssGrowth / parsed, 1.40);
    }
    const auto parseFloor = f->parseFloorMs();
    const auto networkFloor = f->networkFloorMs();
    if (parseFloor && *parseFloor > 0) {
        state.counters["floor_ms"] = *parseFloor;
        state.counters["client/floor"] = wallMs / *parseFloor;
    }
    if (parseFloor && networkFloor) {
        state.counters["network_ms"] = *networkFloor;
        goals.atMost("client/(floor+net)", wallMs / (*parseFloor + *networkFloor), 1.5);
    }
}

// Registered on load; the main of olp_benchmarks runs everything registered.
[[maybe_unused]] const bool startupBenchmarksRegistered = [] {
    const auto sizes = accountSizes();
    auto each = [&sizes](benchmark::internal::Benchmark* b) {
        for (int n : sizes)
            b->Arg(n);
        b->ArgName("points_of_sale");
    };
    each(benchmark::RegisterBenchmark("start-up answers: parse only (floor)", parseStartupAnswers)
             ->UseManualTime()
             ->Unit(benchmark::kMillisecond));
    each(benchmark::RegisterBenchmark("start-up answers: fetch only (network)", fetchStartupAnswers)
             ->UseManualTime()
             ->Unit(benchmark::kMillisecond));
    each(benchmark::RegisterBenchmark("sign-in to all caches filled", signInToAllCachesFilled)
             ->UseManualTime()
             ->Unit(benchmark::kMillisecond)
             ->MinTime(2.0));
    return true;
}();

} // namespace
