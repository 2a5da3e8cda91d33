// The money room's pages on the stand-in's large account (5,000 points of sale), each with
// its floor beside it.
// - The bags page of all routes over the account's collect visits: from the moment the
//   route reports' download answers the bloc to the first paint that shows the bags
//   (goal 200 ms at the 95th percentile, 400 ms at most); floor: the same reports as texts
//   into a bare list model, painted; "paint/floor" is the ratio of the medians.
// - The remote DEX page holding one record per point of sale: one search keystroke (a
//   letter that every record matches, then its erasure) up to the repainted table (goal
//   16 ms at the 95th percentile, 33 ms at most); floor: a plain substring filter of the
//   same records' searched texts (serial, provider, point of sale; a line of its own), and beside each keystroke the same with the table
//   repainted, unchanged; the median at most 3 x that.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTableView>

#include "KeyEvents.h"
#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/money_room/MoneyRoomBloc.h"
#include "blocs/money_room/RemoteDexBloc.h"
#include "models/UIPos.h"
#include "pages/money_room/BagSectionWidget.h"
#include "pages/money_room/MoneyRoomBagsPage.h"
#include "pages/money_room/RemoteDexPage.h"
#include "utils/Logger.h"

namespace {

using olp::IdMap;
using olp::Shared;

// The account's day and the money room's "now" on it.
const QDateTime kNow(QDate(2024, 1, 15), QTime(12, 0), Qt::LocalTime);

double msOf(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

struct LargeAccount {
    olp_sim::Seed seed;
    std::shared_ptr<IdMap<users::User>> users = std::make_shared<IdMap<users::User>>();
    std::shared_ptr<IdMap<locations::Location>> locations = std::make_shared<IdMap<locations::Location>>();
    std::shared_ptr<IdMap<routes::Route>> routes = std::make_shared<IdMap<routes::Route>>();
    std::shared_ptr<IdMap<customers::Customer>> customers = std::make_shared<IdMap<customers::Customer>>();
    olp::SharedList<visits::Visit> collects;
    std::vector<visits::CountOperation> abandoned;

    static const LargeAccount& get()
    {
        static const LargeAccount a = []() {
            olp::setConsoleEnabled(false);
            LargeAccount x;
            x.seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
            for (const auto& u : x.seed.users())
                x.users->insert(u.user().id(), std::make_shared<users::User>(u.user()));
            for (const auto& l : x.seed.locations())
                x.locations->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
            for (const auto& r : x.seed.routes())
                x.routes->insert(r.id(), std::make_shared<routes::Route>(r));
            for (const auto& c : x.seed.customers())
                x.customers->insert(c.id(), std::make_shared<customers::Customer>(c));
            auto collects = std::make_shared<std::vector<Shared<visits::Visit>>>();
            for (const auto& v : x.seed.visits())
                if (v.type_of_work() == "collect" && collects->size() < 5000)
                    collects->push_back(std::make_shared<visits::Visit>(v));
            x.collects = collects;
            x.abandoned.assign(x.seed.count_operations().begin(), x.seed.count_operations().end());
            return x;
        }();
        return a;
    }
};

// The window of the bags page: every day of the account's collect visits.
std::vector<QDateTime> accountWindow()
{
    return {QDateTime(QDate(2023, 10, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2024, 1, 15), QTime(0, 0), Qt::UTC)};
}

// A money room bloc on the account whose route reports' download the run answers itself.
struct BagsPageUnderTest {
    olp::rx::Promise<olp::SharedList<visits::Visit>> answer;
    // The client's caches as the bloc reads them (the streams live as long as these).
    olp::rx::BehaviorSubject<olp::SharedIdMap<users::User>> users;
    olp::rx::BehaviorSubject<olp::SharedIdMap<locations::Location>> locations;
    olp::rx::BehaviorSubject<olp::SharedIdMap<routes::Route>> routes;
    olp::rx::BehaviorSubject<olp::SharedIdMap<customers::Customer>> customers;
    olp::rx::BehaviorSubject<olp::SharedIdMap<products::Product>> products;
    olp::rx::BehaviorSubject<olp::SharedIdMap<products::ProductImage>> images;
    olp::rx::BehaviorSubject<olp::SharedList<routes::OneDayOverride>> overrides;
    std::shared_ptr<olp::MoneyRoomBloc> bloc;
    std::unique_ptr<olp::MoneyRoomBagsPage> page;
    olp::moneyroom::ReportList delivered;
    olp::rx::Subscription feed;

    BagsPageUnderTest()
    {
        const auto& a = LargeAccount::get();
        olp::MoneyRoomBackend b;
        users.add(a.users);
        locations.add(a.locations);
        routes.add(a.routes);
        customers.add(a.customers);
        products.add(std::make_shared<IdMap<products::Product>>());
        images.add(std::make_shared<IdMap<products::ProductImage>>());
        overrides.add(std::make_shared<std::vector<Shared<routes::OneDayOverride>>>());
        b.users = users.stream();
        b.locationsBySkuLocationId = locations.stream();
        b.routes = routes.stream();
        b.customers = customers.stream();
        b.productsBySkuId = products.stream();
        b.productImages = images.stream();
        b.oneDayOverrides = overrides.stream();
        auto promise = answer;
        b.loadVisits = [promise](const visits::ListVisitsRequest& request) {
            if (request.work_completed() == visits::Any)
                return promise.future();
            return olp::rx::Future<olp::SharedList<visits::Visit>>::ready(std::make_shared<std::vector<Shared<visits::Visit>>>());
        };
        const auto abandoned = a.abandoned;
        b.loadAbandonedCountOperations = [abandoned]() { return olp::rx::Future<std::vector<visits::CountOperation>>::ready(abandoned); };
        olp::MoneyRoomClock clock;
        clock.now = []() { return kNow; };
        bloc = std::make_shared<olp::MoneyRoomBloc>(b, clock);
        bloc->collectVisits().selectDates(accountWindow());
        // No visit is opened from the bags here: the page needs no visits bloc.
        page = std::make_unique<olp::MoneyRoomBagsPage>(bloc, nullptr, QStringLiteral("All Routes"), accountWindow(), std::nullopt);
        page->resize(1280, 800);
        page->show();
        feed = bloc->bags().allUIReportsForUIRouteCache().listen([this](const olp::moneyroom::ReportList& l) { delivered = l; });
        bloc->bags().openRouteBags(std::nullopt);
        QApplication::processEvents();
    }
};

// The floor of one run: the reports as texts into a bare list model, painted.
double bareListMs(const olp::moneyroom::ReportList& reports)
{
    QElapsedTimer timer;
    timer.start();
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(reports.size()));
    for (const auto& r : reports)
        rows << r->bagNumber.value_or(QString()) + QLatin1Char(' ') + QString::number(r->coins.value_or(0) + r->bills.value_or(0));
    QStringListModel model(rows);
    QListView view;
    view.resize(1280, 800);
    view.setModel(&model);
    view.show();
    QPixmap painted = view.grab();
    benchmark::DoNotOptimize(painted);
    return msOf(timer);
}

void BM_MoneyRoomBagsPageFirstPaint(benchmark::State& state)
{
    // One untimed page: the process pays for its first widgets and fonts here.
    {
        BagsPageUnderTest warmUp;
        warmUp.answer.resolve(LargeAccount::get().collects);
        QApplication::processEvents();
        QPixmap painted = warmUp.page->grab();
        benchmark::DoNotOptimize(painted);
    }
    olp::bench::Timings paints;
    olp::bench::Timings floors;
    std::size_t bags = 0;
    std::size_t cards = 0;
    std::size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BagsPageUnderTest>();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        run->answer.resolve(LargeAccount::get().collects);
        while (!run->page->hasList())
            QApplication::processEvents();
        QApplication::processEvents();
        QPixmap painted = run->page->grab();
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        paints.add(msOf(timer));
        bags = run->delivered.size();
        cards = static_cast<std::size_t>(run->page->countedSection()->count() + run->page->notCountedSection()->count() +
                                         run->page->unassignedSection()->count());
        made = static_cast<std::size_t>(run->page->countedSection()->madeCards() + run->page->notCountedSection()->madeCards() +
                                        run->page->unassignedSection()->madeCards());
        floors.add(bareListMs(run->delivered));
        run.reset();
        state.ResumeTiming();
    }
    if (cards == 0)
        state.SkipWithError("the page showed no bags");
    state.counters["reports"] = static_cast<double>(bags);
    state.counters["bags"] = static_cast<double>(cards);
    state.counters["cards_made"] = static_cast<double>(made);
    state.counters["floor_ms"] = floors.median();
    if (floors.median() > 0)
        state.counters["paint/floor"] = paints.median() / floors.median();
    olp::bench::Goals(state).frames(paints, {200, 400});
}
BENCHMARK(BM_MoneyRoomBagsPageFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// One remote DEX record per point of sale of the account, of two providers; every tenth
// without a point of sale.
struct RemoteDexRecords {
    std::vector<dex::ListRemoteDexResponse_Item> items;
    std::vector<dex::Provider> providers;
    olp::UIRemoteDex::PosesById poses;

    static const RemoteDexRecords& get()
    {
        static const RemoteDexRecords d = []() {
            RemoteDexRecords x;
            for (int id = 1; id <= 2; ++id) {
                dex::Provider p;
                p.set_id(id);
                p.set_title(id == 1 ? "Telemetry One" : "Telemetry Two");
                x.providers.push_back(p);
            }
            const auto& a = LargeAccount::get();
            int n = 0;
            for (const auto& l : a.seed.locations()) {
                if (!l.has_point_of_sale() || x.items.size() >= 5000)
                    continue;
                auto pos = std::make_shared<olp::UIPos>(olp::UIPos::fromGrpc(l));
                x.poses.insert(pos->id, pos);
                dex::ListRemoteDexResponse_Item item;
                item.mutable_dex()->set_id(++n);
                item.mutable_dex()->set_serial_number("SN" + std::to_string(880000 + n * 13));
                item.mutable_dex()->mutable_created_at()->set_seconds(kNow.toSecsSinceEpoch() - 60LL * (n % 600));
                item.mutable_dex()->mutable_provider_id()->set_value(1 + n % 2);
                if (n % 10 != 0)
                    item.mutable_point_of_sale_id()->set_value(pos->id);
                x.items.push_back(item);
            }
            return x;
        }();
        return d;
    }
};

// The records' texts a plain filter looks in, all that the page's search reads: the serial,
// the provider's title, and the point of sale's title and code.
std::vector<QString> remoteDexTexts(const RemoteDexRecords& d)
{
    std::vector<QString> texts;
    for (const auto& item : d.items) {
        QString t = QString::fromStdString(item.dex().serial_number());
        for (const auto& p : d.providers)
            if (p.id() == item.dex().provider_id().value())
                t += QLatin1Char('\n') + QString::fromStdString(p.title());
        if (auto pos = d.poses.value(item.point_of_sale_id().value()))
            t += QLatin1Char('\n') + pos->title + QLatin1Char('\n') + pos->code;
        texts.push_back(t);
    }
    return texts;
}

void BM_RemoteDexSearchKeystroke(benchmark::State& state)
{
    const auto& d = RemoteDexRecords::get();
    const std::vector<QString> texts = remoteDexTexts(d);
    olp::RemoteDexBackend b;
    b.now = []() { return kNow; };
    b.loadRemoteDexProviders = [&d]() {
        return olp::rx::Future<std::optional<std::vector<dex::Provider>>>::ready(d.providers);
    };
    b.loadRemoteDex = [&d](const QString&) {
        return olp::rx::Future<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>>::ready(d.items);
    };
    auto bloc = std::make_shared<olp::RemoteDexBloc>(b);
    olp::RemoteDexPage page(bloc);
    page.resize(1280, 800);
    page.show();
    bloc->posesByIdSink(d.poses);
    QApplication::processEvents();
    if (page.isWaiting() || page.rowCount() == 0) {
        state.SkipWithError("the page listed no records");
        return;
    }
    QWidget* table = page.table()->viewport();
    bool typed = false;
    int rows = 0;
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    for (auto _ : state) {
        {
            const auto sample = keystrokes.time();
            // "s" (every serial holds one), then Backspace: both list every record again.
            if (typed)
                olp::bench::sendKey(page.searchField(), Qt::Key_Backspace, QString());
            else
                olp::bench::sendKey(page.searchField(), Qt::Key_S, QStringLiteral("s"));
            typed = !typed;
            table->repaint();
            rows = page.rowCount();
        }
        // The floor beside it: the plain substring filter of the records' texts for the text
        // the field now holds, and the same repaint of the table with nothing new to draw.
        const QString text = page.searchField()->text();
        const auto sample = floors.time();
        int kept = 0;
        for (const auto& t : texts)
            kept += t.contains(text, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
        table->repaint();
    }
    state.counters["records"] = static_cast<double>(d.items.size());
    state.counters["rows"] = rows;
    olp::bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
}
BENCHMARK(BM_RemoteDexSearchKeystroke)->Unit(benchmark::kMillisecond);

// The floor: a plain substring filter of the same records' texts.
void BM_RemoteDexFloorSubstringFilter(benchmark::State& state)
{
    const std::vector<QString> texts = remoteDexTexts(RemoteDexRecords::get());
    for (auto _ : state) {
        int kept = 0;
        for (const auto& t : texts)
            kept += t.contains(QLatin1Char('s'), Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_RemoteDexFloorSubstringFilter)->Unit(benchmark::kMillisecond);

} // namespace
