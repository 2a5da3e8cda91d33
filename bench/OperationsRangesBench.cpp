// The operations page over a range of days on a large account: the stand-in backend serves
// a generated account of 5,000 points of sale (OLP_BENCH_OPERATIONS_POS to change it) whose
// visits reach 30 days back, and the page (an offscreen 1280 x 800 window) shows "Last 7
// Days" or "Last 30 Days" (the argument). Each interaction is timed from the key or tap to
// the repainted window:
// - a keystroke in the search: the six-letter word most frequent in the customers' titles
//   typed letter by letter and deleted again, in the grid and in the table; floor: a
//   case-blind substring filter of the same visits' searched texts, one per keystroke;
// - a sort change in the table: Status, Date and Counted Cash in turn, the longest frame
//   from the tap until the rows are in their new order (a long table is sorted on a worker
//   thread; answer_ms: until the new order is painted); floor: a stable sort of the same
//   visits by the column's value, each value read once;
// - switching between today and the range and back (the backend's answers are at hand):
//   the longest frame of the switch, from the tap until the new list is painted, each frame
//   being the events handled in one turn and the repaint after them (a long list is built
//   on a worker thread meanwhile, "Loading Data..." shown); the time until the new list is
//   painted is answer_ms; floor: the view models of the messages shown (UIVisit::from) and
//   their filter;
// - switching views: grid, list, table and back to the grid; floor: the filter and the
//   sort by stop of the same visits.
// Goals: 16 ms at the 95th percentile, 33 ms at most, and the median at most three floors.
// Three runs each (OLP_BENCH_RANGE_RUNS to change it, e.g. for a profile).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>

#include "ClientDriver.h"
#include "KeyEvents.h"
#include "SimServer.h"
#include "Timings.h"
#include "blocs/visits/VisitsBloc.h"
#include "clients/Ridozudo.h"
#include "pages/visits/VisitsTableRules.h"
#include "pages/visits/VisitsTableWidget.h"
#include "pages/visits/VisitsViewWidget.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace {

using olp::VisitsViewWidget;
using Mode = VisitsViewWidget::ViewMode;

struct RangesFixture {
    std::unique_ptr<olp::sim::SimServer> server;
    // The backend's answers by the days asked for, fetched once.
    std::map<std::vector<QDateTime>, olp::SharedList<visits::Visit>> answers;
    QString word;
    std::string error;

    static RangesFixture& get()
    {
        static RangesFixture f = [] {
            RangesFixture x;
            olp::setConsoleEnabled(false);
            x.server = olp::bench::startOperationsServer(30, &x.error);
            if (!x.server || !x.connect())
                return x;
            x.word = frequentWord();
            if (x.word.isEmpty())
                x.error = "no six-letter word in the customers' titles";
            return x;
        }();
        return f;
    }

    bool connect()
    {
        return olp::bench::client::useAsAdmin(*server, &error);
    }

    static RangesFixture* ready(benchmark::State& state)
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

    // The answer for those days: the backend's, asked once and kept.
    olp::SharedList<visits::Visit> answer(const std::vector<std::optional<QDateTime>>& asked)
    {
        std::vector<QDateTime> key;
        for (const auto& d : asked)
            key.push_back(d.value_or(QDateTime()));
        auto it = answers.find(key);
        if (it != answers.end())
            return it->second;
        auto future = olp::Ridozudo::instance().loadVisitsOnDate(asked);
        olp::bench::waitFor(future);
        olp::SharedList<visits::Visit> got;
        if (future.isReady() && !future.hasError())
            got = future.value();
        answers[key] = got;
        return got;
    }

    static QString frequentWord()
    {
        const auto customers = olp::Ridozudo::instance().customers.valueOr(nullptr);
        if (!customers)
            return {};
        std::map<QString, int> counts;
        static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
        for (const auto& [id, c] : *customers)
            for (auto it = words.globalMatch(QString::fromStdString(c->title())); it.hasNext();) {
                const QString w = it.next().captured().toLower();
                if (w.size() == 6)
                    ++counts[w];
            }
        QString best;
        int most = 0;
        for (const auto& [w, c] : counts)
            if (c > most) {
                most = c;
                best = w;
            }
        return best;
    }
};

std::vector<QDateTime> rangeOf(int days)
{
    return olp::dates::fastDateRange(days <= 7 ? olp::FastDateFilter::last7Days : olp::FastDateFilter::last30days,
                                      olp::dates::today());
}

// The page on a bloc whose downloads the fixture answers, showing the range.
struct RangePage {
    std::shared_ptr<olp::VisitsBloc> bloc;
    std::unique_ptr<QWidget> window;
    VisitsViewWidget* view = nullptr;
    std::size_t messages = 0;

    RangePage(RangesFixture& f, Mode mode, int days)
    {
        auto backend = olp::VisitsBackend::ridozudo();
        auto* fixture = &f;
        auto* self = this;
        backend.loadVisitsOnDate = [fixture, self](const std::vector<std::optional<QDateTime>>& asked) {
            auto got = fixture->answer(asked);
            self->messages = got ? got->size() : 0;
            return olp::rx::Future<olp::SharedList<visits::Visit>>::ready(got);
        };
        backend.loadPickOrders = [](const QDateTime&) {
            return olp::rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(
                std::vector<pick_orders::PickOrder>());
        };
        bloc = std::make_shared<olp::VisitsBloc>(backend, nullptr);
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        view = new VisitsViewWidget(bloc, window.get());
        view->resize(1280, 800);
        view->setViewMode(mode);
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!bloc->days().outSelectedDate().hasValue() && waited.elapsed() < olp::bench::kClientTimeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        select(rangeOf(days));
    }

    void select(const std::vector<QDateTime>& days)
    {
        bloc->days().selectDates(days);
        settle();
    }

    // The days chosen, until the list shown is theirs and painted: the longest frame (the
    // choice itself, then each turn of the event loop with the repaint after it).
    double selectFrames(const std::vector<QDateTime>& days)
    {
        auto start = std::chrono::steady_clock::now();
        bloc->days().selectDates(days);
        QApplication::processEvents();
        window->repaint();
        double longest = olp::bench::msSince(start);
        QElapsedTimer waited;
        waited.start();
        while (busy() && waited.elapsed() < olp::bench::kClientTimeoutMs) {
            start = std::chrono::steady_clock::now();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            window->repaint();
            longest = std::max(longest, olp::bench::msSince(start));
        }
        return longest;
    }
    bool busy() const
    {
        return olp::bench::operationsPageBusy(*bloc, *view);
    }

    // Until the list shown is the answer's and the window is painted again.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        while ((bloc->days().loading().valueOr(false) || bloc->days().isBuilding() || bloc->filters().isFiltering())
               && waited.elapsed() < olp::bench::kClientTimeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        while ((view->scaffold() && view->scaffold()->bloc()->isSearching()) || view->isGrouping())
            QApplication::processEvents();
        window->repaint();
    }

    const olp::CategorySearchBuilder<olp::UIVisit>* search() const
    {
        return dynamic_cast<const olp::CategorySearchBuilder<olp::UIVisit>*>(view->scaffold());
    }
    olp::UIVisitList visits() const
    {
        const auto* s = search();
        return s ? s->search().data() : olp::UIVisitList();
    }
    std::size_t shown() const
    {
        const auto* s = search();
        return s ? s->search().shownCount() : 0;
    }
};

// Whether one of the texts a visit is searched by holds the text, case aside.
bool visitHolds(const olp::UIVisit& v, const QString& text)
{
    const auto holds = [&text](const QString& s) { return s.contains(text, Qt::CaseInsensitive); };
    if (v.route && holds(QString::fromStdString(v.route->code())))
        return true;
    if ((v.posCode && holds(*v.posCode)) || (v.posTitle && holds(*v.posTitle)) || (v.title && holds(*v.title)))
        return true;
    return v.customer && holds(QString::fromStdString(v.customer->title()));
}

double filterFloorMs(const olp::UIVisitList& visits, const QString& text)
{
    olp::bench::Timings one;
    {
        const auto sample = one.time();
        olp::UIVisitList kept;
        for (const auto& v : visits)
            if (!v->skipByCategory(QString()) && (text.isEmpty() || visitHolds(*v, text)))
                kept.push_back(v);
        benchmark::DoNotOptimize(kept);
    }
    return one.median();
}

void report(benchmark::State& state, const olp::bench::Timings& timings, const olp::bench::Timings& floors, std::size_t visits,
            const std::string& label = {})
{
    state.counters["visits"] = static_cast<double>(visits);
    state.counters["floor_ms"] = floors.median();
    olp::bench::Goals goals(state);
    goals.frames(timings);
    if (floors.median() > 0)
        goals.atMost("median/floor", timings.median() / floors.median(), 3);
    goals.finish(label);
}

void rangeSearchKeystroke(benchmark::State& state, Mode mode)
{
    auto* f = RangesFixture::ready(state);
    if (!f)
        return;
    const int days = static_cast<int>(state.range(0));
    RangePage page(*f, mode, days);
    if (!page.view->scaffold()) {
        state.SkipWithError("the page has no search");
        return;
    }
    const auto all = page.visits();
    QLineEdit* input = page.view->scaffold()->searchField()->textInput();
    input->setFocus();
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    auto timed = [&](int key, const QString& text) {
        const auto start = std::chrono::steady_clock::now();
        olp::bench::sendKey(input, key, text);
        QApplication::processEvents();
        page.window->repaint();
        const double ms = olp::bench::msSince(start);
        keystrokes.add(ms);
        floors.add(filterFloorMs(all, input->text()));
        return ms;
    };
    for (auto _ : state) {
        double total = 0;
        for (const QChar c : f->word)
            total += timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
        page.settle();
        for (qsizetype i = 0; i < f->word.size(); ++i)
            total += timed(Qt::Key_Backspace, QString());
        page.settle();
        state.SetIterationTime(total / 1000.0);
    }
    report(state, keystrokes, floors, all.size(), f->word.toStdString());
}

// A stable sort of the visits by the column's value, each value read once.
double sortFloorMs(const olp::UIVisitList& visits, int column)
{
    olp::bench::Timings one;
    {
        const auto sample = one.time();
        std::vector<std::size_t> order(visits.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        if (column == static_cast<int>(olp::VisitColumn::status)) {
            std::vector<QString> keys;
            keys.reserve(visits.size());
            for (const auto& v : visits)
                keys.push_back(v->uiStatus().toLower());
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        } else {
            std::vector<std::int64_t> keys;
            keys.reserve(visits.size());
            for (const auto& v : visits)
                keys.push_back(column == static_cast<int>(olp::VisitColumn::date)
                                   ? v->completedAt.value_or(v->startedAt.value_or(0))
                                   : static_cast<std::int64_t>(olp::visitCellAmount(*v, column).value_or(0) * 100));
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        }
        benchmark::DoNotOptimize(order);
    }
    return one.median();
}

void rangeSortChange(benchmark::State& state)
{
    auto* f = RangesFixture::ready(state);
    if (!f)
        return;
    const int days = static_cast<int>(state.range(0));
    RangePage page(*f, Mode::table, days);
    const auto all = page.visits();
    const int columns[] = {static_cast<int>(olp::VisitColumn::status), static_cast<int>(olp::VisitColumn::date),
                           static_cast<int>(olp::VisitColumn::countedCash)};
    olp::bench::Timings sorts;
    olp::bench::Timings answers;
    olp::bench::Timings floors;
    for (auto _ : state) {
        double total = 0;
        for (int column : columns)
            for (int twice = 0; twice < 2; ++twice) {
                const auto start = std::chrono::steady_clock::now();
                page.view->onPinnedSort(column);
                QApplication::processEvents();
                page.window->repaint();
                double ms = olp::bench::msSince(start);
                QElapsedTimer waited;
                waited.start();
                while (page.view->table() && page.view->table()->isSorting() && waited.elapsed() < olp::bench::kClientTimeoutMs) {
                    const auto frame = std::chrono::steady_clock::now();
                    QApplication::processEvents(QEventLoop::AllEvents, 5);
                    page.window->repaint();
                    ms = std::max(ms, olp::bench::msSince(frame));
                }
                answers.add(olp::bench::msSince(start));
                sorts.add(ms);
                total += ms;
                floors.add(sortFloorMs(all, column));
            }
        state.SetIterationTime(total / 1000.0);
    }
    if (!page.view->table() || page.view->table()->visitsModel()->rowCount() == 0)
        state.SkipWithError("the table shows no visits");
    state.counters["answer_ms"] = answers.median();
    report(state, sorts, floors, all.size());
}

void rangeDaySwitch(benchmark::State& state)
{
    auto* f = RangesFixture::ready(state);
    if (!f)
        return;
    const int days = static_cast<int>(state.range(0));
    RangePage page(*f, Mode::grid, days);
    const auto range = page.bloc->days().outSelectedDate().value();
    page.select({olp::dates::today()});
    const auto today = page.bloc->days().outSelectedDate().value();
    std::map<bool, olp::SharedList<visits::Visit>> messages;
    messages[false] = f->answer({today.begin(), today.end()});
    messages[true] = f->answer({range.begin(), range.end()});
    olp::bench::Timings switches;
    olp::bench::Timings answers;
    olp::bench::Timings floors;
    std::size_t rangeVisits = 0;
    for (auto _ : state) {
        double total = 0;
        for (const bool toRange : {true, false}) {
            const auto start = std::chrono::steady_clock::now();
            const double ms = page.selectFrames(toRange ? range : today);
            answers.add(olp::bench::msSince(start));
            switches.add(ms);
            total += ms;
            if (toRange)
                rangeVisits = page.shown();
            // The floor: the view models of the messages, filtered.
            olp::bench::Timings one;
            {
                const auto sample = one.time();
                olp::UIVisitList built;
                if (const auto& list = messages[toRange])
                    for (const auto& v : *list)
                        built.push_back(std::make_shared<olp::UIVisit>(olp::UIVisit::from(*v)));
                benchmark::DoNotOptimize(built);
            }
            floors.add(one.median() + filterFloorMs(page.visits(), QString()));
        }
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["answer_ms"] = answers.median();
    report(state, switches, floors, rangeVisits);
}

void rangeViewSwitch(benchmark::State& state)
{
    auto* f = RangesFixture::ready(state);
    if (!f)
        return;
    const int days = static_cast<int>(state.range(0));
    RangePage page(*f, Mode::grid, days);
    const auto all = page.visits();
    olp::bench::Timings switches;
    olp::bench::Timings floors;
    for (auto _ : state) {
        double total = 0;
        for (const Mode mode : {Mode::list, Mode::table, Mode::grid}) {
            const auto start = std::chrono::steady_clock::now();
            page.view->setViewMode(mode);
            QApplication::processEvents();
            page.window->repaint();
            const double ms = olp::bench::msSince(start);
            switches.add(ms);
            total += ms;
            floors.add(filterFloorMs(all, QString()) + sortFloorMs(all, static_cast<int>(olp::VisitColumn::bagNumber)));
        }
        state.SetIterationTime(total / 1000.0);
    }
    report(state, switches, floors, all.size());
}

[[maybe_unused]] const bool rangesRegistered = [] {
    const char* given = std::getenv("OLP_BENCH_RANGE_RUNS");
    const int runs = given ? std::max(1, std::atoi(given)) : 3;
    auto add = [runs](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)
            ->Arg(7)
            ->Arg(30)
            ->ArgName("days")
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(runs);
    };
    add("operations range: a keystroke in the search, grid", [](benchmark::State& s) { rangeSearchKeystroke(s, Mode::grid); });
    add("operations range: a keystroke in the search, table", [](benchmark::State& s) { rangeSearchKeystroke(s, Mode::table); });
    add("operations range: a sort change in the table", rangeSortChange);
    add("operations range: today to the range and back", rangeDaySwitch);
    add("operations range: grid, list, table and back", rangeViewSwitch);
    return true;
}();

} // namespace
