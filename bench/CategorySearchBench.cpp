// The category search of the products list: the 20,000 products of the stand-in backend's
// large account (5,000 points of sale), loaded through the backend client, in a
// searchable list scaffold of an offscreen 1280 x 800 window. A six-letter word is typed
// letter by letter and deleted again; each keystroke is timed from the key to the
// repainted window, and reported by its median, its 95th percentile and its maximum,
// for every keystroke and for the first letter alone (which searches the whole list).
// The floor is a lower-cased substring scan of the same titles (a line of its own); beside
// each keystroke the page's line measures it with the search drawn again, unchanged,
// through the same events and repaint, and holds the median to 3 x that.
// OLP_BENCH_SEARCH_POINTS_OF_SALE sets the account size (default 5000).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include "KeyEvents.h"
#include "SimServer.h"
#include "Timings.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "clients/ZizidGrpcChannel.h"
#include "models/UIProduct.h"
#include "ui/LazyListView.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "utils/Logger.h"

namespace {

using SearchClock = std::chrono::steady_clock;
using ProductList = std::vector<std::shared_ptr<olp::UIProduct>>;

constexpr int kSearchDefaultPointsOfSale = 5000;
constexpr int kSearchTimeoutMs = 300'000;

template <class T>
bool searchWaitFor(const olp::rx::Future<T>& future)
{
    if (future.isReady())
        return true;
    QEventLoop loop;
    // The continuation may run after a time-out, when the loop is gone.
    auto current = std::make_shared<QEventLoop*>(&loop);
    auto quit = [current]() {
        if (*current)
            (*current)->quit();
    };
    future.then([quit](const T&) { quit(); }, [quit](const olp::rx::Error&) { quit(); });
    QTimer::singleShot(kSearchTimeoutMs, &loop, &QEventLoop::quit);
    if (!future.isReady())
        loop.exec();
    *current = nullptr;
    return future.isReady();
}

class ProductRow : public QLabel {
public:
    using QLabel::QLabel;
};

struct SearchFixture {
    std::unique_ptr<olp::sim::SimServer> server;
    ProductList products;
    QStringList titles;
    QString word;
    std::string error;

    static SearchFixture& get()
    {
        static SearchFixture f = [] {
            SearchFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    void setUp()
    {
        const char* n = std::getenv("OLP_BENCH_SEARCH_POINTS_OF_SALE");
        olp::setConsoleEnabled(false);
        olp::sim::SimOptions o;
        o.large = n ? std::max(1, std::atoi(n)) : kSearchDefaultPointsOfSale;
        o.images = false;
        server = std::make_unique<olp::sim::SimServer>(o);
        if (!server->start(&error)) {
            error = "cannot start the stand-in backend: " + error;
            return;
        }
        olp::sim::DemoLogin login;
        for (const auto& l : olp::sim::demoLogins())
            if (l.role == "admin")
                login = l;
        auto& settings = olp::DeploymentSettings::current();
        settings.host = QStringLiteral("localhost");
        settings.port = server->port();
        settings.rootCertificatesFile = QString::fromStdString(server->caFile());
        settings.uploadBaseUrl = QString::fromStdString(server->httpsBaseUrl());
        settings.imageStorageBaseUrl = QString::fromStdString(server->imageStorageUrl());
        olp::ZizidGrpcChannel::resetForTests();
        olp::Ridozudo::instance().resetForTests();
        olp::VevazizArar::instance().resetForTests();

        auto user = olp::VevazizArar::instance().signInWithEmailAndPassword(
            QString::fromStdString(login.accountCode), QString::fromStdString(login.email), QString::fromStdString(login.password), QString());
        if (!searchWaitFor(user) || !user.value().has_value()) {
            error = "the sign-in failed";
            return;
        }
        auto& client = olp::Ridozudo::instance();
        if (!searchWaitFor(client.loadData()) || !client.products.hasValue() || !client.products.value()) {
            error = "the products did not load";
            return;
        }
        const auto families = client.productFamilies.valueOr({});
        for (const auto& [id, product] : *client.products.value()) {
            std::optional<::products::ProductFamily> family;
            if (families)
                if (const auto* f = families->find(product->product_family_id()))
                    family = **f;
            products.push_back(std::make_shared<olp::UIProduct>(olp::UIProduct::fromGrpc(*product, family)));
            titles << products.back()->title;
        }
        // The most frequent six-letter word of the titles.
        std::map<QString, int> counts;
        static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
        for (const QString& title : titles)
            for (auto it = words.globalMatch(title); it.hasNext();) {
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
        if (word.isEmpty())
            error = "no six-letter word in the titles";
    }
};

// What a user feels: the typical keystroke, the slow one in twenty and the slowest; the
// same for the first letter, which searches the whole list. The page's keystrokes are held
// to one frame at the 95th percentile and two at most (every keystroke, the first letters
// among them), and their median to 3 x the floor measured beside each; the engine alone and
// the floor's own line carry no goal.
void reportKeystrokes(benchmark::State& state, const olp::bench::Timings& keystrokes, const olp::bench::Timings& firstKeystrokes,
                      bool held, const std::string& label = {}, const olp::bench::Timings* floors = nullptr)
{
    firstKeystrokes.report(state, "first_");
    if (!held) {
        keystrokes.report(state);
        return;
    }
    olp::bench::Goals goals(state);
    goals.frames(keystrokes);
    if (floors)
        goals.floor(keystrokes, *floors);
    goals.finish(label);
}

// The keystrokes of typing the word and deleting it: per keystroke, the key, the search,
// the body's new rows and a repaint of the whole window.
void typeAndDeleteAWord(benchmark::State& state)
{
    SearchFixture& f = SearchFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    QWidget window;
    window.resize(1280, 800);
    auto* list = new olp::LazyListView();
    list->setRowHeight(56);
    auto body = olp::CategorySearchBody<olp::UIProduct>::lazy<ProductRow>(
        list, [](QWidget* parent) { return new ProductRow(parent); },
        [](ProductRow* row, const std::shared_ptr<olp::UIProduct>& p) { row->setText(p->code + QStringLiteral("   ") + p->title); });
    olp::rx::BehaviorSubject<ProductList> data = olp::rx::BehaviorSubject<ProductList>::seeded(f.products);
    auto* scaffold = new olp::CategorySearchBuilder<olp::UIProduct>(body, data.stream(), {}, &window);
    scaffold->setGeometry(window.rect());
    window.show();
    QApplication::processEvents();
    QLineEdit* input = scaffold->searchField()->textInput();
    input->setFocus();

    olp::bench::Timings keystrokes;
    olp::bench::Timings firstKeystrokes;
    olp::bench::Timings floors;
    std::size_t shownAtWord = 0;
    auto timed = [&](int key, const QString& text) {
        const auto start = SearchClock::now();
        olp::bench::sendKey(input, key, text);
        QApplication::processEvents();
        window.repaint();
        const double ms = olp::bench::msSince(start);
        keystrokes.add(ms);
        // The floor beside it (outside the iteration's manual time): the lower-cased substring scan
        // of the titles for the text the field now holds, and the search drawn again,
        // unchanged, through the same events and repaint of the window.
        const QString typed = input->text().toLower();
        const auto sample = floors.time();
        int hits = 0;
        for (const QString& title : f.titles)
            hits += title.toLower().contains(typed) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
        olp::bench::redrawUnchanged(window, scaffold);
        return ms;
    };
    for (auto _ : state) {
        // Each round starts afresh: new data forgets the texts searched before.
        state.PauseTiming();
        data.add(f.products);
        QApplication::processEvents();
        state.ResumeTiming();
        double total = 0;
        for (qsizetype i = 0; i < f.word.size(); ++i) {
            const QChar c = f.word.at(i);
            const double ms = timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
            if (i == 0)
                firstKeystrokes.add(ms);
            total += ms;
        }
        // A user who stops typing gets the whole list (a search in slices finishes).
        state.PauseTiming();
        while (scaffold->bloc()->isSearching())
            QApplication::processEvents();
        shownAtWord = scaffold->filteredData().size();
        state.ResumeTiming();
        for (qsizetype i = 0; i < f.word.size(); ++i)
            total += timed(Qt::Key_Backspace, QString());
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["products"] = static_cast<double>(f.products.size());
    state.counters["shown_at_word"] = static_cast<double>(shownAtWord);
    // The first letter searches the whole list; later ones narrow it or repeat a text.
    reportKeystrokes(state, keystrokes, firstKeystrokes, true, f.word.toStdString(), &floors);
}

// The search alone, without widgets: the same texts through the engine.
void engineOnly(benchmark::State& state)
{
    SearchFixture& f = SearchFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    olp::CategorySearchEngine engine;
    olp::CategorySearch<olp::UIProduct> search(engine);
    search.init(f.products);
    QStringList texts;
    for (qsizetype i = 1; i <= f.word.size(); ++i)
        texts << f.word.left(i);
    for (qsizetype i = f.word.size() - 1; i >= 0; --i)
        texts << f.word.left(i);
    olp::bench::Timings keystrokes;
    olp::bench::Timings firstKeystrokes;
    for (auto _ : state) {
        state.PauseTiming();
        search.reload(f.products);
        state.ResumeTiming();
        double total = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const auto start = SearchClock::now();
            engine.setText(texts[i]);
            benchmark::DoNotOptimize(search.filteredData());
            const double ms = olp::bench::msSince(start);
            if (i == 0)
                firstKeystrokes.add(ms);
            keystrokes.add(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    reportKeystrokes(state, keystrokes, firstKeystrokes, false);
}

// The floor: a lower-cased substring scan of the titles for each text the keystrokes make.
void lowerCasedTitleScan(benchmark::State& state)
{
    SearchFixture& f = SearchFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    QStringList texts;
    for (qsizetype i = 1; i <= f.word.size(); ++i)
        texts << f.word.left(i);
    for (qsizetype i = f.word.size() - 1; i >= 0; --i)
        texts << f.word.left(i);
    olp::bench::Timings keystrokes;
    olp::bench::Timings firstKeystrokes;
    for (auto _ : state) {
        double total = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const auto start = SearchClock::now();
            int hits = 0;
            for (const QString& title : f.titles)
                hits += title.toLower().contains(texts[i]) ? 1 : 0;
            benchmark::DoNotOptimize(hits);
            const double ms = olp::bench::msSince(start);
            if (i == 0)
                firstKeystrokes.add(ms);
            keystrokes.add(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    reportKeystrokes(state, keystrokes, firstKeystrokes, false);
}

[[maybe_unused]] const bool searchRegistered = [] {
    benchmark::RegisterBenchmark("category search: titles scan (floor)", lowerCasedTitleScan)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("category search: engine only", engineOnly)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("category search: type and delete a word", typeAndDeleteAWord)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    return true;
}();

} // namespace
