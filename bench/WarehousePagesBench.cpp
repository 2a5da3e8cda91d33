// The warehouse page's lists on the large account's sizes:
// - stock balances, 20,000 stock lines of the main warehouse: data ready to painted (the
//   page built on a bloc that holds the stock, shown 1280 x 800 and painted once, rows in
//   view only; goal 200 ms at the 95th percentile, 400 ms at most) and a keystroke in its
//   search timed to the repainted window (median, 95th percentile, maximum; goal 16 ms at
//   the 95th percentile, 33 ms at most). Floor: a substring filter of the titles and
//   std::sort of the matches (a line of its own), and beside each keystroke the same with
//   the page drawn again, unchanged, through the same repaint; the median at most 3 x it.
// - pickOrdersList over 2,000 pick orders with 40,000 lines, backend call excluded: the
//   pickers attached, the last visits attached, the search and the sort (goal 16 ms at the
//   95th percentile, 33 ms at most); floor: a plain grouping loop over the lines.
// - a finished count of 20,000 products exported to a workbook: the longest the UI thread
//   goes without serving its events until the bytes are in (goal 16 ms) and the time to
//   the bytes (goal 5 s); floor: XlsxSheet writing the same texts on the calling thread.
#include <algorithm>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QKeyEvent>
#include <QLineEdit>

#include "KeyEvents.h"
#include "Timings.h"
#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "documents/InventoryToXlsConverter.h"
#include "documents/Workbook.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "pages/warehouses/WarehouseStockBalancesPage.h"
#include "ui/Navigator.h"
#include "utils/Logger.h"

namespace {

using namespace olp;
using WarehouseBenchClock = std::chrono::steady_clock;

// Builds fixed data sets, runs the pages' and the rules' own code on them and passes the measured
// times to the goals, with plain loops over the same data as the yardstick. The stock benchmarks
// share one bloc whose stock is already loaded; the pick orders and the export groups sit in
// function statics. These are filled before the timed loops start, so their making stays out of
// the times. The window benchmarks and the export serve the events themselves and take their own
// clock, which leaves the opening of a window or the running of a floor uncounted.
constexpr int kStockLines = 20000;

// A warehouses bloc whose main warehouse holds 20,000 stock lines, one per product.
struct StockBenchFixture {
    // Declared before the bloc, so it is made first and destroyed last: the bloc is built on a
    // stream of this subject.
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    std::shared_ptr<WarehousesBloc> bloc;
    QStringList titles;

    // Built at the first call and then shared. A static at namespace scope would be made before
    // main, while the constructor serves events and needs the QApplication to be there.
    static StockBenchFixture& get()
    {
        static StockBenchFixture f;
        return f;
    }

private:
    StockBenchFixture()
    {
        setConsoleEnabled(false);
        auto stock = std::make_shared<StockLines>();
        auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        static const char* words[] = {"Cola", "Chips", "Candy Bar", "Water", "Trail Mix", "Granola", "Juice", "Cookies"};
        // The figures follow from i, so each run measures the same data. Since 8 divides 40, the
        // word and the size repeat together: there are 40 different titles, each on 500 products.
        // i = 1 and i = 41 both give "Chips 2 oz", with the codes P00001 and P00041.
        for (int i = 1; i <= kStockLines; ++i) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')),
                                                 QStringLiteral("%1 %2 oz").arg(QString::fromUtf8(words[i % 8])).arg(i % 40 + 1));
            p->id = i;
            p->active = true;
            byId->insert(i, p);
            bySku->insert(i, p);
            titles << p->title;
            locations::WarehouseStockItem line;
            line.set_product_id(i);
            line.set_current_amount(i % 300);
            line.set_average_daily_sold_items(static_cast<float>(i % 17) / 3.0f);
            line.set_days_of_stock(i % 30);
            line.set_cost(1.25);
            stock->push_back(line);
        }
        WarehousesBackend b;
        b.locations = locations.stream();
        // The lambda holds the shared pointer, so the lines outlive this constructor, and the
        // ready future keeps any wait for a server out of the load.
        b.loadWarehouseStock = [stock](int, const QString&) { return rx::Future<std::optional<StockLines>>::ready(*stock); };
        b.loadPlacements = [](int) { return rx::Future<std::optional<WarehousePlacements>>::ready(WarehousePlacements{}); };
        b.now = []() { return QDateTime(QDate(2024, 5, 14), QTime(15, 0)); };
        bloc = std::make_shared<WarehousesBloc>(b);
        auto map = std::make_shared<IdMap<locations::Location>>();
        locations::Location main;
        main.set_sku_location_id(1);
        main.mutable_warehouse()->set_id(1);
        main.mutable_warehouse()->set_code("WH-MAIN");
        main.mutable_warehouse()->set_active(true);
        map->insert(1, std::make_shared<locations::Location>(main));
        // The bloc already holds the stream; the warehouse has to be in it before the lookup by id
        // below.
        locations.add(map);
        bloc->inProductsById(byId);
        bloc->inProductsBySkuId(bySku);
        // The registry pipes the vendors in; the stock is grouped once they are.
        bloc->stock().inVendors(WarehouseVendorList{});
        bloc->openWarehouse(bloc->getWarehouseById(1));
        // Serves events until the grouped stock is published, so that the benchmarks open their
        // pages on data that is there.
        while (!bloc->stock().stockData().valueOr(nullptr))
            QApplication::processEvents();
    }
};

// Each iteration makes a new window and a new page on the shared bloc, so the page is built from
// nothing while the stock stays loaded. The window is made and sized before the clock starts and
// destroyed after it is read.
void stockBalancesPaint(benchmark::State& state)
{
    auto& f = StockBenchFixture::get();
    bench::Timings paints;
    for (auto _ : state) {
        Navigator window;
        window.resize(1280, 800);
        const auto start = WarehouseBenchClock::now();
        window.push(new WarehouseStockBalancesPage(f.bloc));
        window.show();
        QApplication::processEvents();
        // repaint draws at once, where update would queue a paint event, so the clock below covers
        // a finished drawing. The window is shown first because a hidden widget is not painted.
        window.repaint();
        const double ms = olp::bench::msSince(start);
        paints.add(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["lines"] = kStockLines;
    bench::Goals(state).frames(paints, {200, 400});
}

// One page stays open for the whole run. An iteration types the word and deletes it again, ten
// keystrokes for five letters, so the field ends empty and the next iteration repeats the same
// searches.
void stockBalancesKeystroke(benchmark::State& state)
{
    auto& f = StockBenchFixture::get();
    Navigator window;
    window.resize(1280, 800);
    auto* page = new WarehouseStockBalancesPage(f.bloc);
    window.push(page);
    window.show();
    QApplication::processEvents();
    QLineEdit* input = page->searchField();
    input->setFocus();
    const QString word = QStringLiteral("chips");
    bench::Timings keystrokes;
    bench::Timings floors;
    // Times one key from its sending to the repainted window and returns the milliseconds. The
    // floor runs after the clock is read, so its cost is not in the keystroke's sample.
    auto timed = [&](int key, const QString& text) {
        const auto start = WarehouseBenchClock::now();
        olp::bench::sendKey(input, key, text);
        QApplication::processEvents();
        window.repaint();
        const double ms = olp::bench::msSince(start);
        keystrokes.add(ms);
        // The floor beside it: the titles' substring filter and sort for the text the field
        // now holds, and the page drawn again, unchanged, through the same events and repaint.
        const QString typed = input->text();
        // This sample lasts until the lambda returns and so takes in the filter, the sort and the
        // redraw. After the last backspace the field is empty, every title matches and 20,000
        // pointers are sorted.
        const auto sample = floors.time();
        std::vector<const QString*> hits;
        for (const auto& t : f.titles)
            if (t.contains(typed, Qt::CaseInsensitive))
                hits.push_back(&t);
        // Sorts pointers into the fixture's titles by the text behind them, so no string is
        // copied; the list must not change while they are in use.
        std::sort(hits.begin(), hits.end(), [](const QString* a, const QString* b) { return *a < *b; });
        benchmark::DoNotOptimize(hits);
        olp::bench::redrawUnchanged(window, page);
        return ms;
    };
    for (auto _ : state) {
        double total = 0;
        // The key code is counted from the letter: 'c' is 2 after 'a' and gives Qt::Key_C. This
        // holds for lower-case a to z, so the word must have no other characters.
        for (const QChar c : word)
            total += timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
        for (qsizetype i = 0; i < word.size(); ++i)
            total += timed(Qt::Key_Backspace, QString());
        state.SetIterationTime(total / 1000.0);
    }
    bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
}

// One iteration runs the five prefixes from "c" to "chips", so the reported time is for five
// searches. "c" is in five of the eight words and matches 12,500 titles; from "ch" on one word is
// left, with 2,500.
void stockBalancesFloor(benchmark::State& state)
{
    auto& f = StockBenchFixture::get();
    const QString word = QStringLiteral("chips");
    for (auto _ : state) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            const QString text = word.left(n);
            std::vector<const QString*> hits;
            for (const auto& t : f.titles)
                if (t.contains(text, Qt::CaseInsensitive))
                    hits.push_back(&t);
            std::sort(hits.begin(), hits.end(), [](const QString* a, const QString* b) { return *a < *b; });
            benchmark::DoNotOptimize(hits);
        }
    }
}

// ---- the pick orders of a day

struct PickOrdersBenchData {
    std::vector<UIPickOrderPtr> orders;
    warehousepickorders::UsersById users;
    std::vector<std::shared_ptr<UIVisit>> visits;
};

// The ids are made to meet: the visits carry the ids 10001 to 12000 that the orders name as their
// last visits, and the pickers run from 1 to 50 like the users, so each reference has its partner.
const PickOrdersBenchData& pickOrdersBenchData()
{
    static const PickOrdersBenchData data = [] {
        PickOrdersBenchData d;
        for (int u = 1; u <= 50; ++u) {
            auto user = std::make_shared<UIUser>();
            user->id = u;
            user->name = QStringLiteral("Picker %1").arg(u);
            d.users.insert(u, user);
        }
        std::vector<std::shared_ptr<UIRoute>> routes;
        for (int r = 1; r <= 40; ++r) {
            auto route = std::make_shared<UIRoute>();
            route->id = r;
            route->code = QStringLiteral("R%1").arg(100 + r);
            routes.push_back(route);
        }
        static const PosType kinds[] = {PosType::vending, PosType::micromarket, PosType::food, PosType::delivery, PosType::nonRevenue};
        for (int i = 1; i <= 2000; ++i) {
            auto o = std::make_shared<UIPickOrder>();
            o->id = i;
            o->status = i % 3 == 0 ? QStringLiteral("picked") : i % 3 == 1 ? QStringLiteral("new") : QStringLiteral("planned");
            o->pos = std::make_shared<UIPos>();
            o->pos->id = i;
            o->pos->code = QStringLiteral("P%1").arg(i);
            o->pos->title = QStringLiteral("Location %1 Lobby").arg(i);
            o->pos->posType = kinds[i % 5];
            o->pos->lastVisitId = 10000 + i;
            // The index runs from 0 to 39: order 1 takes the second route, R102, and order 40 the
            // first, R101.
            o->route = routes[static_cast<std::size_t>(i % 40)];
            for (int k = 0; k < 20; ++k) {
                auto line = std::make_shared<UIPickOrderItem>();
                line->amount = 1 + (i + k) % 12;
                // Every third line is picked, whatever the order's status, which gives an order
                // six or seven picked lines, each by a different user. In order 1 these are k = 2,
                // 5, 8, 11, 14 and 17, the first by user 4.
                line->picked = (i + k) % 3 == 0;
                if (line->picked)
                    line->pickedBy = 1 + (i + k) % 50;
                o->items.push_back(line);
            }
            d.orders.push_back(o);
            auto visit = std::make_shared<UIVisit>();
            visit->id = 10000 + i;
            d.visits.push_back(visit);
        }
        return d;
    }();
    return data;
}

// The attaching comes first, so the search and the sort work on orders that have been through it.
// The data is const, but its shared pointers lead to writable objects, and the same orders serve
// each iteration.
void pickOrdersList(benchmark::State& state)
{
    const auto& d = pickOrdersBenchData();
    const QString searches[] = {QString(), QStringLiteral("lo"), QStringLiteral("vending"), QStringLiteral("r12")};
    const PickOrdersTableSorting sortings[] = {PickOrdersTableSorting::StatusAsc, PickOrdersTableSorting::PickerAsc,
                                               PickOrdersTableSorting::ItemsAsc, PickOrdersTableSorting::RouteAsc};
    int k = 0;
    bench::Timings runs;
    for (auto _ : state) {
        const auto sample = runs.time();
        warehousepickorders::attachPickers(d.orders, d.users);
        warehousepickorders::attachLastVisits(d.orders, d.visits);
        // The search changes with each iteration and the sorting after every four, so 16
        // iterations cover each pair once. k = 6 searches "vending" and sorts by PickerAsc.
        auto shown = warehousepickorders::searchPickOrders(d.orders, searches[k % 4]);
        warehousepickorders::sortPickOrders(shown, sortings[(k / 4) % 4]);
        const auto figures = warehousepickorders::headerFigures(shown);
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(shown);
        ++k;
    }
    state.counters["orders"] = static_cast<double>(d.orders.size());
    bench::Goals(state).frames(runs);
}

void pickOrdersListFloor(benchmark::State& state)
{
    const auto& d = pickOrdersBenchData();
    for (auto _ : state) {
        std::unordered_map<int, int> pickedByUser;
        for (const auto& order : d.orders)
            for (const auto& line : order->items)
                if (line->pickedBy)
                    pickedByUser[*line->pickedBy] += line->amount;
        benchmark::DoNotOptimize(pickedByUser);
    }
}

// ---- a count's export

const std::vector<warehouseinventory::InventoriedGroup>& exportBenchGroups()
{
    static const std::vector<warehouseinventory::InventoriedGroup> groups = [] {
        std::vector<warehouseinventory::InventoriedGroup> out;
        for (int i = 1; i <= 20000; ++i) {
            warehouseinventory::InventoriedGroup g;
            g.product = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(i), QStringLiteral("Product %1 Snack Mix").arg(i));
            g.quantity = i % 50;
            g.onHand = i % 45;
            g.expected = i % 60;
            // Negative when less is on hand than expected: i = 50 gives 5 on hand and 50 expected,
            // so -45, and a cog of 6.25.
            g.invariance = g.onHand - g.expected;
            g.cost = 1.25;
            g.cog = g.onHand * g.cost;
            g.userNames << QStringLiteral("Hayden Oakes");
            out.push_back(std::move(g));
        }
        return out;
    }();
    return groups;
}

// Keeps the longest stretch this thread goes between two rounds of events and the time until the
// workbook is ready. The worst iteration is held to the goals, not a percentile.
void countExport(benchmark::State& state)
{
    const auto& groups = exportBenchGroups();
    double longestStall = 0;
    double longestReady = 0;
    for (auto _ : state) {
        const auto start = WarehouseBenchClock::now();
        // The rows are made from this copy, which the lambda's shared pointer keeps alive. Making
        // the copy is work of the calling thread and counts in the first stall.
        auto copy = std::make_shared<const std::vector<warehouseinventory::InventoriedGroup>>(groups);
        auto future = InventoryToXlsConverter::workbookOffThread(
            warehouseinventory::exportTitles(),
            [copy]() {
                std::vector<QStringList> rows;
                rows.reserve(copy->size());
                for (const auto& g : *copy)
                    rows.push_back(warehouseinventory::exportCells(g));
                return rows;
            },
            QStringLiteral("Inventory on May 14, 24 (WH-MAIN)"));
        double stall = olp::bench::msSince(start);
        auto last = WarehouseBenchClock::now();
        while (!future.isReady()) {
            QApplication::processEvents();
            // A gap runs from the end of one round of events to the end of the next, so it
            // includes the sleep of at least 0.2 ms and the cost of the events themselves.
            stall = std::max(stall, olp::bench::msSince(last));
            last = WarehouseBenchClock::now();
            QThread::usleep(200);
        }
        const double ready = olp::bench::msSince(start);
        longestStall = std::max(longestStall, stall);
        longestReady = std::max(longestReady, ready);
        benchmark::DoNotOptimize(future.value().size());
        state.SetIterationTime(ready / 1000.0);
    }
    bench::Goals goals(state);
    goals.atMost("ui_stall_max_ms", longestStall, 16);
    goals.atMost("ready_max_ms", longestReady, 5000);
}

// The cell texts are made before the loop, so the time covers the writing and finish, while the
// export above makes its texts within the measured time.
void countExportFloor(benchmark::State& state)
{
    const auto& groups = exportBenchGroups();
    std::vector<QStringList> rows;
    for (const auto& g : groups)
        rows.push_back(warehouseinventory::exportCells(g));
    for (auto _ : state) {
        XlsxSheet sheet;
        // The row goes up by one per product, so the 20,000 products take rows 2 to 20001.
        int r = 2;
        for (const auto& cells : rows) {
            for (int c = 0; c < cells.size(); ++c)
                sheet.text(r, c, cells[c]);
            ++r;
        }
        benchmark::DoNotOptimize(sheet.finish());
    }
}

// The initializer runs before main, so the benchmarks are registered by the time main starts; the
// bool exists for that side effect. Functions that call SetIterationTime need UseManualTime, or
// the report would show times with the uncounted work in them.
[[maybe_unused]] const bool warehousePagesRegistered = [] {
    benchmark::RegisterBenchmark("stock balances: data ready to painted", stockBalancesPaint)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("stock balances: a keystroke in its search", stockBalancesKeystroke)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("stock balances: floor, substring filter and sort", stockBalancesFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pick orders: pickOrdersList over 2,000 orders", pickOrdersList)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pick orders: floor, a plain grouping loop", pickOrdersListFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("count export: 20,000 products to a workbook", countExport)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("count export: floor, XlsxSheet writing the texts", countExportFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
    return true;
}();

} // namespace
