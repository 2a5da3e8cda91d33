// The actions log on the stand-in's large account (5,000 points of sale by default,
// OLP_BENCH_POS to change it), whose log holds a month of 20,000 entries.
// - One new audit-log cache value, timed until the actions-log bloc has published the
//   sorted entries (decoded, joined with users, vendors and points of sale, their texts
//   written). The floor is decoding the same JSON data texts alone. Goal: 200 ms at the
//   95th percentile, 400 ms at most.
// - A search keystroke on the page's list (an offscreen 1280 x 800 window): a word typed
//   letter by letter and deleted again, each keystroke timed from the key to the repainted
//   window. Goal: 16 ms at the 95th percentile, 33 ms at most.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "KeyEvents.h"
#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/settings/AuditLogsBloc.h"
#include "core/Json.h"
#include "models/UIPos.h"
#include "pages/settings/AuditLogsList.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"

namespace {

using AuditClock = std::chrono::steady_clock;

// The inputs the three benchmarks of the log share, made once and then only read. Logs are kept in
// the seed's order; users and vendors are found by their own id, points of sale by the id of their
// SKU location.
struct AuditFixture {
    std::vector<olp::Shared<accounts::AuditLog>> logs;
    olp::SharedIdMap<users::User> users;
    olp::SharedIdMap<vendors::Vendor> vendors;
    olp::AuditPosesBySkuLocationId poses;

    static AuditFixture& get()
    {
        // Built by the first benchmark that asks. Each of them calls get() before its loop, so
        // generating the account is in no sample.
        static AuditFixture f = [] {
            AuditFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    void setUp()
    {
        const char* n = std::getenv("OLP_BENCH_POS");
        // Text that is no number becomes 0 and is raised to 1: "abc" and "-3" both give an account
        // of one point of sale, "200" gives 200.
        auto size = olp::sim::AccountSize::large(n ? std::max(1, std::atoi(n)) : 5000);
        size.visitDays = 1;
        size.dexFiles = false;
        const auto seed = olp::sim::generateAccount(size, "2024-01-15");
        // The seed is a local, so every message taken from it is copied into an object the fixture
        // owns.
        for (const auto& log : seed.audit_logs())
            logs.push_back(std::make_shared<accounts::AuditLog>(log));
        auto userMap = std::make_shared<olp::IdMap<users::User>>();
        for (const auto& u : seed.users())
            userMap->insert(u.user().id(), std::make_shared<users::User>(u.user()));
        users = userMap;
        auto vendorMap = std::make_shared<olp::IdMap<vendors::Vendor>>();
        for (const auto& v : seed.vendors())
            vendorMap->insert(v.id(), std::make_shared<vendors::Vendor>(v));
        vendors = vendorMap;
        auto posMap = std::make_shared<olp::OrderedMap<int, std::shared_ptr<olp::UIPos>>>();
        for (const auto& l : seed.locations()) {
            // An unset point of sale would read as an empty message with id 0, so such locations
            // are left out of the map.
            if (!l.has_point_of_sale())
                continue;
            auto pos = std::make_shared<olp::UIPos>();
            // Only these five fields are filled. If the audit entries come to use another field of
            // the point of sale, it has to be set here too, or they see its default.
            pos->id = l.point_of_sale().id();
            pos->skuLocationId = l.sku_location_id();
            pos->title = QString::fromStdString(l.point_of_sale().title());
            pos->code = QString::fromStdString(l.point_of_sale().code());
            pos->serialNumber = QString::fromStdString(l.point_of_sale().serial_number());
            posMap->insert(pos->skuLocationId, pos);
        }
        poses = posMap;
    }
};

void BM_AuditLogsFloorDecodeJsonData(benchmark::State& state)
{
    auto& f = AuditFixture::get();
    olp::bench::Timings ms;
    for (auto _ : state) {
        const auto start = AuditClock::now();
        // The sum gives the parsing a visible result, which keeps the optimizer from dropping it.
        // A text that does not parse adds no members, but its time still counts.
        std::size_t members = 0;
        for (const auto& log : f.logs)
            if (const auto j = olp::Json::parse(QString::fromStdString(log->data())))
                members += j->toObject().size();
        benchmark::DoNotOptimize(members);
        ms.add(olp::bench::msSince(start));
    }
    state.counters["entries"] = static_cast<double>(f.logs.size());
    ms.report(state);
}
// A fixed count instead of one the library picks from the run time, so the timings hold nine
// samples.
BENCHMARK(BM_AuditLogsFloorDecodeJsonData)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_AuditLogsCacheToSortedEntries(benchmark::State& state)
{
    auto& f = AuditFixture::get();
    olp::rx::BehaviorSubject<olp::SharedList<accounts::AuditLog>> cache;
    olp::rx::BehaviorSubject<olp::SharedIdMap<users::User>> users;
    olp::rx::BehaviorSubject<olp::SharedIdMap<vendors::Vendor>> vendors;
    // Users, vendors and points of sale are in place before the loop, while the log cache has no
    // value yet. Each sample then starts with everything but the logs known.
    users.add(f.users);
    vendors.add(f.vendors);
    olp::AuditLogsBackend backend;
    backend.auditLogs = cache.stream();
    backend.users = users.stream();
    backend.vendors = vendors.stream();
    olp::AuditLogsBloc bloc(backend);
    bloc.inPosesBySkuLocationId(f.poses);
    olp::bench::Timings ms;
    std::size_t shown = 0;
    for (auto _ : state) {
        // A new list each round, made before the clock starts. It copies the pointers and not the
        // messages, and its address differs from that of the list the cache still holds.
        auto list = std::make_shared<const std::vector<olp::Shared<accounts::AuditLog>>>(f.logs);
        const auto start = AuditClock::now();
        cache.add(list);
        // No events are processed between the add and this reading, so the sample holds just what
        // the bloc does inside the call. Work moved to a later event would drop out of the
        // measurement unnoticed.
        const double t = olp::bench::msSince(start);
        shown = bloc.uiAuditLogs().value().size();
        ms.add(t);
    }
    state.counters["entries"] = static_cast<double>(f.logs.size());
    state.counters["shown"] = static_cast<double>(shown);
    olp::bench::Goals(state).frames(ms, {200, 400});
}
BENCHMARK(BM_AuditLogsCacheToSortedEntries)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_AuditLogsSearchKeystroke(benchmark::State& state)
{
    auto& f = AuditFixture::get();
    // Decoding and joining happen once here, so a keystroke pays only for search and painting.
    const auto entries = olp::makeAuditEntries(f.logs, f.users, f.vendors, f.poses);
    QWidget window;
    window.resize(1280, 800);
    auto* list = new olp::AuditLogsList();
    // The page's own body: the list takes the search's indexes as they come.
    auto body = olp::auditLogsSearchBody(list);
    auto data = olp::rx::BehaviorSubject<olp::UIAuditLogList>::seeded(entries);
    olp::CategorySearchBuilder<olp::UIAuditLog>::Options options;
    auto* scaffold = new olp::CategorySearchBuilder<olp::UIAuditLog>(body, data.stream(), options, &window);
    // No layout manages the scaffold; it takes the window's size once and would not follow a later
    // resize.
    scaffold->setGeometry(window.rect());
    window.show();
    // Handles the events of the first showing now, so that they do not land in the first
    // keystroke.
    QApplication::processEvents();
    QLineEdit* input = scaffold->searchField()->textInput();
    input->setFocus();
    const QString word = QStringLiteral("column");
    olp::bench::Timings keystrokes;
    // Sends one key, lets the events it caused run, then paints the window at once instead of
    // waiting for a paint event. The time goes into the samples and is returned for the round's
    // total.
    auto timed = [&](int key, const QString& text) {
        const auto start = AuditClock::now();
        olp::bench::sendKey(input, key, text);
        QApplication::processEvents();
        window.repaint();
        const double ms = olp::bench::msSince(start);
        keystrokes.add(ms);
        return ms;
    };
    for (auto _ : state) {
        state.PauseTiming();
        // As in the products search, new data makes the search forget earlier texts, so each round
        // searches again instead of repeating known results.
        data.add(entries);
        QApplication::processEvents();
        state.ResumeTiming();
        double total = 0;
        // The key code is counted from 'a', so the word must stay in lower-case a to z: 'c' gives
        // Key_A + 2, which is Key_C.
        for (const QChar c : word)
            total += timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
        // One Backspace per letter empties the field for the next round. With six letters a round
        // has 12 keystrokes, and three rounds give 36 samples.
        for (qsizetype i = 0; i < word.size(); ++i)
            total += timed(Qt::Key_Backspace, QString());
        // The library wants seconds: a round of 120 ms is passed as 0.12. Its own line therefore
        // shows a whole round, while the goals below judge single keystrokes.
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["entries"] = static_cast<double>(entries.size());
    olp::bench::Goals(state).frames(keystrokes);
}
BENCHMARK(BM_AuditLogsSearchKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
