// The operations page with a large day: the stand-in backend serves a generated account
// whose visits are all today (5,000 points of sale by default, OLP_BENCH_OPERATIONS_POS
// to change it), the admin signs in and the start-up caches fill. Each run builds the
// visits bloc and an offscreen 1280 x 800 visits view, then times from the moment the
// day's ListVisits answer reaches the bloc to the first paint that shows its visits, in
// the grid and in the table view. Beside it the floor (UIVisit::from of the same
// messages alone) and the cost of one 20-second refresh of the recent visits. The paint
// benchmarks also run the floor after each paint, under the same load: median_ms, p95_ms and
// max_ms are the paints', floor_ms the floors' median and paint/floor the two medians against
// each other (goal: at most 1.3 in the table, 1.5 in the grid).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "ClientDriver.h"
#include "Handlers.h"
#include "SimServer.h"
#include "Timings.h"
#include "blocs/visits/VisitsBloc.h"
#include "clients/Ridozudo.h"
#include "pages/visits/VisitsViewWidget.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace {

struct OperationsFixture {
    std::unique_ptr<olp::sim::SimServer> server;
    olp::SharedList<visits::Visit> today;
    std::string error;

    static OperationsFixture& get()
    {
        static OperationsFixture f = [] {
            OperationsFixture x;
            olp::setConsoleEnabled(false);
            x.server = olp::bench::startOperationsServer(1, &x.error);
            if (!x.server || !x.connect())
                return x;
            auto answer = olp::Ridozudo::instance().loadVisitsOnDate({olp::dates::today()});
            olp::bench::waitFor(answer);
            if (answer.isReady() && !answer.hasError())
                x.today = answer.value();
            if (!x.today || x.today->empty())
                x.error = "no visits today";
            return x;
        }();
        return f;
    }

    // The client on this backend (the benchmarks of other files point it elsewhere).
    bool connect()
    {
        return olp::bench::client::useAsAdmin(*server, &error);
    }

    // The fixture, its client connected; null (and the run skipped) when either failed.
    static OperationsFixture* ready(benchmark::State& state)
    {
        auto& f = get();
        if (f.error.empty())
            f.connect();
        if (!f.error.empty()) {
            state.SkipWithError(f.error.c_str());
            return nullptr;
        }
        return &f;
    }
};

// A bloc on the client's caches whose day download the run answers itself.
struct PageUnderTest {
    olp::rx::Promise<olp::SharedList<visits::Visit>> answer;
    // The client's recent visits pass through here, so that a run can refresh them.
    olp::rx::BehaviorSubject<olp::SharedList<visits::Visit>> recentVisits;
    olp::rx::Subscription recentFeed;
    std::shared_ptr<olp::VisitsBloc> bloc;
    std::unique_ptr<QWidget> window;
    olp::VisitsViewWidget* view = nullptr;

    explicit PageUnderTest(olp::VisitsViewWidget::ViewMode mode)
    {
        auto backend = olp::VisitsBackend::ridozudo();
        auto recent = recentVisits;
        recentFeed = backend.defaultVisits.listen([recent](const olp::SharedList<visits::Visit>& v) mutable { recent.add(v); },
                                                  [recent](const olp::rx::Error& e) mutable { recent.addError(e); });
        backend.defaultVisits = recentVisits;
        auto promise = answer;
        backend.loadVisitsOnDate = [promise](const std::vector<std::optional<QDateTime>>&) { return promise.future(); };
        backend.loadPickOrders = [](const QDateTime&) {
            return olp::rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(
                std::vector<pick_orders::PickOrder>());
        };
        bloc = std::make_shared<olp::VisitsBloc>(backend, nullptr);
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        view = new olp::VisitsViewWidget(bloc, window.get());
        view->resize(1280, 800);
        view->setViewMode(mode);
        window->show();
        // The recent visits download when the bloc first listens; their first list selects
        // today, whose download is the run's to answer.
        QElapsedTimer waited;
        waited.start();
        while (!bloc->days().outSelectedDate().hasValue() && waited.elapsed() < olp::bench::kClientTimeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
    }

    // Until the list the answer brought is the one the view holds.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        while (olp::bench::operationsPageBusy(*bloc, *view) && waited.elapsed() < olp::bench::kClientTimeoutMs);
    }
};

// The floor of one run: the view models of the day's messages, nothing else.
double uiVisitFromMs(const olp::SharedList<visits::Visit>& day)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<olp::UIVisit> built;
    built.reserve(day->size());
    for (const auto& v : *day)
        built.push_back(olp::UIVisit::from(*v));
    benchmark::DoNotOptimize(built);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The table view is held to 1.3 times its floor, the grid to 1.5 times.
void operationsFirstPaint(benchmark::State& state, olp::VisitsViewWidget::ViewMode mode, double mostOverFloor)
{
    auto* fixture = OperationsFixture::ready(state);
    if (!fixture)
        return;
    auto& f = *fixture;
    // Before the operations page first paints a day, the application has built the view
    // models of the recent visits, as many as these: one untimed page gives the process
    // the same start (a first run alone also pays for the heap's first growth).
    {
        PageUnderTest warmUp(mode);
        warmUp.answer.resolve(f.today);
        warmUp.settle();
        QPixmap painted = warmUp.window->grab();
        benchmark::DoNotOptimize(painted);
    }
    int shown = 0;
    olp::bench::Timings paints;
    olp::bench::Timings floors;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<PageUnderTest>(mode);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        page->answer.resolve(f.today);
        // A long day's list is built on a worker ("Loading Data..." shown meanwhile): the
        // paint that counts is the first one of its visits.
        page->settle();
        QPixmap painted = page->window->grab();
        benchmark::DoNotOptimize(painted);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        paints.add(ms);
        shown = page->view->body()->itemCount();
        page.reset();
        // The floor under the same load, right after the paint.
        floors.add(uiVisitFromMs(f.today));
        state.ResumeTiming();
    }
    if (shown == 0)
        state.SkipWithError("the view showed no visits");
    state.counters["visits"] = static_cast<double>(f.today->size());
    state.counters["items_in_list"] = shown;
    paints.report(state);
    state.counters["floor_ms"] = floors.median();
    if (floors.median() > 0)
        olp::bench::Goals(state).atMost("paint/floor", paints.median() / floors.median(), mostOverFloor);
}

void BM_OperationsFirstPaintGrid(benchmark::State& state)
{
    operationsFirstPaint(state, olp::VisitsViewWidget::ViewMode::grid, 1.5);
}
BENCHMARK(BM_OperationsFirstPaintGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OperationsFirstPaintTable(benchmark::State& state)
{
    operationsFirstPaint(state, olp::VisitsViewWidget::ViewMode::table, 1.3);
}
BENCHMARK(BM_OperationsFirstPaintTable)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the view models of the same messages, nothing else.
void BM_OperationsFloorUIVisitFrom(benchmark::State& state)
{
    auto* fixture = OperationsFixture::ready(state);
    if (!fixture)
        return;
    auto& f = *fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(uiVisitFromMs(f.today));
}
BENCHMARK(BM_OperationsFloorUIVisitFrom)->Unit(benchmark::kMillisecond);

// One 20-second refresh of the recent visits while the page shows the day (goal: 16 ms at
// the 95th percentile, 33 ms at most).
void BM_OperationsDefaultVisitsRefresh(benchmark::State& state)
{
    auto* fixture = OperationsFixture::ready(state);
    if (!fixture)
        return;
    auto& f = *fixture;
    PageUnderTest page(olp::VisitsViewWidget::ViewMode::grid);
    page.answer.resolve(f.today);
    QApplication::processEvents();
    const auto recent = page.bloc->caches().defaultVisits().valueOr(nullptr);
    if (!recent) {
        state.SkipWithError("no recent visits");
        return;
    }
    olp::bench::Timings refreshes;
    for (auto _ : state) {
        const auto sample = refreshes.time();
        page.recentVisits.add(std::make_shared<const std::vector<olp::Shared<visits::Visit>>>(*recent));
        QApplication::processEvents();
    }
    state.counters["recent_visits"] = static_cast<double>(recent->size());
    olp::bench::Goals(state).frames(refreshes);
}
BENCHMARK(BM_OperationsDefaultVisitsRefresh)->Unit(benchmark::kMillisecond);

// Ten 20-second refreshes through the client, as the running app gets them, with the visits
// bloc listening: every other answer holds a changed visit, the rest equal the last one. The
// UI thread's longest stall is the longest gap between two ticks of a 1 ms timer while the
// refreshes come in and are handled (goal: no stall over 16 ms, changed or not); the idle
// spell before them is this machine's own floor.
void BM_OperationsRefreshLongestStall(benchmark::State& state)
{
    auto* fixture = OperationsFixture::ready(state);
    if (!fixture)
        return;
    auto& f = *fixture;
    auto& client = olp::Ridozudo::instance();
    auto bloc = std::make_shared<olp::VisitsBloc>(olp::VisitsBackend::ridozudo(), nullptr);
    int given = 0;
    auto counted = bloc->caches().defaultVisits().listen([&given](const olp::SharedList<visits::Visit>&) { ++given; });
    const auto settle = [](int ms = 300) {
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    // The first list selects today, whose visits then load: all of it before the timing.
    settle(3000);
    const auto changeOneVisit = [&f] {
        std::lock_guard lock(f.server->env().store.mutex());
        auto& table = f.server->env().store.table("visits");
        const auto all = table.all();
        if (all.empty())
            return;
        std::unique_ptr<google::protobuf::Message> changed(all.back()->New());
        changed->CopyFrom(*all.back());
        if (auto* v = dynamic_cast<visits::Visit*>(changed.get()))
            v->set_notes(v->notes() + ".");
        table.put(std::move(changed));
    };
    olp::bench::Timings unchangedStalls;
    olp::bench::Timings changedStalls;
    double idleWorst = 0;
    for (auto _ : state) {
        for (int i = -1; i < 10; ++i) {
            // -1: no refresh at all, the floor of what this machine's load alone stalls.
            const bool idle = i < 0;
            const bool change = i % 2 == 1;
            if (change)
                changeOneVisit();
            const int before = given;
            qint64 worst = 0;
            QElapsedTimer sinceTick;
            sinceTick.start();
            QTimer ticker;
            ticker.setInterval(1);
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                worst = std::max(worst, sinceTick.restart());
            });
            ticker.start();
            if (!idle)
                client.cachesForTests().visitsRefresh.add(true);
            QElapsedTimer waited;
            waited.start();
            // The answer arrives, is compared and (when changed) handled; then a quiet spell.
            while (waited.elapsed() < 3000 && (change ? given == before : waited.elapsed() < 1500))
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            settle();
            ticker.stop();
            worst = std::max(worst, sinceTick.elapsed());
            if (idle)
                idleWorst = std::max(idleWorst, static_cast<double>(worst));
            else
                (change ? changedStalls : unchangedStalls).add(static_cast<double>(worst));
        }
    }
    state.counters["idle_max_stall_ms"] = idleWorst;
    // Not one refresh may stall the thread for more than a frame.
    olp::bench::Goals goals(state);
    goals.frames(unchangedStalls, {16, 16}, "unchanged_stall_");
    goals.frames(changedStalls, {16, 16}, "changed_stall_");
}
BENCHMARK(BM_OperationsRefreshLongestStall)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
