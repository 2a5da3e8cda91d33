// The accounts page on the customers of the stand-in's large account (5,000 points of
// sale, one per location), fed to a customers bloc on hand-filled caches:
// - data ready to painted: the page built on a bloc that holds the lists, shown in an
//   offscreen 1280 x 800 window and painted once, only the rows in view built. Goal: 200 ms
//   at the 95th percentile, 400 ms at most; floor: the same titles in a bare list view on a
//   string list model.
// - a keystroke in its category search: a six-letter word of the titles typed letter by
//   letter and deleted again, each key timed to the repainted window (median, 95th
//   percentile, maximum). Goal: 16 ms at the 95th percentile, 33 ms at most, and the
//   median at most 3 x the floor measured beside each keystroke: a lower-cased substring
//   filter of the titles and the page drawn again, unchanged, through the same repaint.
//   The floor line beside it times the filter alone, six keystrokes at once.
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QStringListModel>

#include "KeyEvents.h"
#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountsPage.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "utils/Logger.h"

namespace {

using AccountsClock = std::chrono::steady_clock;

struct AccountsPagesFixture {
    olp::rx::BehaviorSubject<olp::SharedIdMap<customers::Customer>> customers;
    olp::rx::BehaviorSubject<olp::SharedIdMap<routes::Route>> routes =
        olp::rx::BehaviorSubject<olp::SharedIdMap<routes::Route>>::seeded(std::make_shared<olp::IdMap<routes::Route>>());
    olp::rx::BehaviorSubject<olp::SharedIdMap<users::User>> users =
        olp::rx::BehaviorSubject<olp::SharedIdMap<users::User>>::seeded(std::make_shared<olp::IdMap<users::User>>());
    std::shared_ptr<olp::CustomersBloc> bloc;
    QStringList titles;
    QString word;

    static AccountsPagesFixture& get()
    {
        static AccountsPagesFixture f;
        return f;
    }

private:
    AccountsPagesFixture()
    {
        olp::setConsoleEnabled(false);
        const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
        auto map = std::make_shared<olp::IdMap<customers::Customer>>();
        auto poses = std::make_shared<olp::PosesBySkuLocationId>();
        int posId = 1;
        for (const auto& c : seed.customers()) {
            map->insert(c.id(), std::make_shared<const customers::Customer>(c));
            titles << QString::fromStdString(c.title());
            for (const auto& l : c.locations()) {
                auto pos = std::make_shared<olp::UIPos>();
                pos->id = posId;
                pos->skuLocationId = posId;
                pos->code = QStringLiteral("P") + QString::number(posId);
                pos->title = QString::fromStdString(l.title());
                pos->posType = olp::PosType::vending;
                pos->customerLocation = l;
                poses->insert(posId, pos);
                ++posId;
            }
        }
        olp::CustomersBackend b;
        b.customers = customers.stream();
        b.routes = routes.stream();
        b.users = users.stream();
        bloc = std::make_shared<olp::CustomersBloc>(b);
        customers.add(map);
        bloc->inPosesBySkuLocationId(poses);
        // The six-letter word found in most titles.
        std::map<QString, int> counts;
        static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
        for (const auto& t : titles)
            for (auto it = words.globalMatch(t); it.hasNext();) {
                const QString w = it.next().captured().toLower();
                if (w.size() == 6)
                    ++counts[w];
            }
        int best = 0;
        for (const auto& [w, c] : counts)
            if (c > best) {
                best = c;
                word = w;
            }
    }
};

void accountsPagePaint(benchmark::State& state)
{
    auto& f = AccountsPagesFixture::get();
    olp::bench::Timings paints;
    for (auto _ : state) {
        olp::Navigator window;
        window.resize(1280, 800);
        const auto start = AccountsClock::now();
        // No row opens its account here, so the pages go without a points of sale bloc.
        window.push(new olp::AccountsPage(f.bloc, nullptr, nullptr));
        window.show();
        QApplication::processEvents();
        window.repaint();
        const double ms = olp::bench::msSince(start);
        paints.add(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["customers"] = static_cast<double>(f.titles.size());
    olp::bench::Goals(state).frames(paints, {200, 400});
}

void accountsPaintFloor(benchmark::State& state)
{
    auto& f = AccountsPagesFixture::get();
    for (auto _ : state) {
        QListView window;
        window.resize(1280, 800);
        const auto start = AccountsClock::now();
        auto* model = new QStringListModel(f.titles, &window);
        window.setModel(model);
        window.show();
        QApplication::processEvents();
        window.repaint();
        state.SetIterationTime(olp::bench::msSince(start) / 1000.0);
    }
}

void accountsPageSearch(benchmark::State& state)
{
    auto& f = AccountsPagesFixture::get();
    if (f.word.isEmpty()) {
        state.SkipWithError("no six-letter word in the titles");
        return;
    }
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::AccountsPage(f.bloc, nullptr, nullptr);
    window.push(page);
    window.show();
    QApplication::processEvents();
    auto* scaffold = page->findChild<olp::CategorySearchScaffold*>();
    if (!scaffold) {
        state.SkipWithError("the page has no search");
        return;
    }
    QLineEdit* input = scaffold->searchField()->textInput();
    input->setFocus();
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    auto timed = [&](int key, const QString& text) {
        const auto start = AccountsClock::now();
        olp::bench::sendKey(input, key, text);
        QApplication::processEvents();
        window.repaint();
        const double ms = olp::bench::msSince(start);
        keystrokes.add(ms);
        // The floor beside it: the lower-cased substring filter of the titles for the text
        // the field now holds, and the page drawn again through the same events and repaint
        // of the window, with nothing new to draw.
        const QString typed = input->text().toLower();
        const auto sample = floors.time();
        int hits = 0;
        for (const auto& t : f.titles)
            if (t.toLower().contains(typed))
                ++hits;
        benchmark::DoNotOptimize(hits);
        olp::bench::redrawUnchanged(window, page);
        return ms;
    };
    for (auto _ : state) {
        double total = 0;
        for (const QChar c : f.word)
            total += timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
        while (scaffold->bloc()->isSearching())
            QApplication::processEvents();
        for (qsizetype i = 0; i < f.word.size(); ++i)
            total += timed(Qt::Key_Backspace, QString());
        state.SetIterationTime(total / 1000.0);
    }
    olp::bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
    goals.finish(f.word.toStdString());
}

void accountsSearchFloor(benchmark::State& state)
{
    auto& f = AccountsPagesFixture::get();
    for (auto _ : state) {
        for (qsizetype n = 1; n <= f.word.size(); ++n) {
            const QString text = f.word.left(n);
            int hits = 0;
            for (const auto& t : f.titles)
                if (t.toLower().contains(text))
                    ++hits;
            benchmark::DoNotOptimize(hits);
        }
    }
}

[[maybe_unused]] const bool accountsPagesRegistered = [] {
    benchmark::RegisterBenchmark("accounts page: data ready to painted", accountsPagePaint)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("accounts page: paint floor, bare list view", accountsPaintFloor)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("accounts page: a keystroke in its search", accountsPageSearch)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("accounts page: search floor, substring filter of six keystrokes", accountsSearchFloor)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
