// The products pages on the stand-in backend's large account (5,000 points of sale, 20,000
// products), loaded through the backend client into the registry's products bloc:
// - a keystroke in the "Products" page's search and in the products picker, each timed
//   from the key to the repainted offscreen 1280 x 800 window while a six-letter word of
//   the titles is typed and deleted again (median, 95th percentile, maximum);
// - the workbook of every active product, from the catalogue list to the workbook's bytes,
//   beside the floor of raw libxlsxwriter writing the same text cells in constant-memory
//   mode to a temporary file ("xlsx/floor" is the ratio of the totals).
// OLP_BENCH_PRODUCTS_POINTS_OF_SALE sets the account size (default 5000).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "ClientDriver.h"
#include "SimServer.h"
#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "documents/ProductsToXlsConverter.h"
#include "models/UIProduct.h"
#include "pages/products/ProductsMainPage.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/search/CategorySearchBloc.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "utils/Logger.h"

namespace {

using PagesClock = std::chrono::steady_clock;

double pagesMsSince(PagesClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(PagesClock::now() - start).count();
}

struct ProductsPagesFixture {
    std::unique_ptr<olp::sim::SimServer> server;
    std::shared_ptr<olp::ProductsBloc> bloc;
    QString word;
    std::string error;

    static ProductsPagesFixture& get()
    {
        static ProductsPagesFixture f = [] {
            ProductsPagesFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    void setUp()
    {
        olp::setConsoleEnabled(false);
        olp::sim::SimOptions o;
        const char* n = std::getenv("OLP_BENCH_PRODUCTS_POINTS_OF_SALE");
        o.large = n ? std::max(1, std::atoi(n)) : 5000;
        o.images = false;
        o.recordCalls = false;
        server = std::make_unique<olp::sim::SimServer>(o);
        if (!server->start(&error))
            return;
        olp::bench::client::reset({server->port(), server->caFile()});
        olp::sim::DemoLogin admin;
        for (const auto& login : olp::sim::demoLogins())
            if (login.role == "admin")
                admin = login;
        if (!olp::bench::client::signIn(admin, &error) || !olp::bench::client::loadAll(&error))
            return;
        bloc = olp::blocProvider().products();
        // The registry's blocs go while the application still exists.
        qAddPostRoutine([] {
            auto& f = get();
            f.bloc.reset();
            olp::BlocProvider::resetForTests();
        });
        if (!bloc || !bloc->uiProducts().hasValue() || bloc->uiProducts().value().empty()) {
            error = "the catalogue did not arrive";
            return;
        }
        // The most frequent six-letter word of the titles.
        std::map<QString, int> counts;
        static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
        for (const auto& product : bloc->uiProducts().value())
            for (auto it = words.globalMatch(product->title); it.hasNext();) {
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

// Each keystroke in three phases: the key itself (the search and the rows bound again run
// in it), the events it posted, and the repaint.
std::vector<double> phaseKey, phaseEvents, phasePaint;

double pagesPercentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void reportPageKeystrokes(benchmark::State& state, const std::vector<double>& keystrokes)
{
    state.counters["median_ms"] = pagesPercentile(keystrokes, 50);
    state.counters["p95_ms"] = pagesPercentile(keystrokes, 95);
    state.counters["max_ms"] = keystrokes.empty() ? 0 : *std::max_element(keystrokes.begin(), keystrokes.end());
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    state.counters["key_med"] = pagesPercentile(phaseKey, 50);
    state.counters["key_p95"] = pagesPercentile(phaseKey, 95);
    state.counters["ev_med"] = pagesPercentile(phaseEvents, 50);
    state.counters["ev_p95"] = pagesPercentile(phaseEvents, 95);
    state.counters["paint_med"] = pagesPercentile(phasePaint, 50);
    state.counters["paint_p95"] = pagesPercentile(phasePaint, 95);
    phaseKey.clear();
    phaseEvents.clear();
    phasePaint.clear();
}

void sendPagesKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Types the word letter by letter and deletes it again; each keystroke is timed until the
// window has repainted. waitIdle lets a search that goes on in slices end after the word.
double typeAndDelete(QWidget& window, QLineEdit* input, const QString& word, std::vector<double>& keystrokes,
                     const std::function<void()>& waitIdle)
{
    double total = 0;
    auto timed = [&](int key, const QString& text) {
        const auto start = PagesClock::now();
        sendPagesKey(input, key, text);
        const double a = pagesMsSince(start);
        QApplication::processEvents();
        const double b = pagesMsSince(start);
        window.repaint();
        const double ms = pagesMsSince(start);
        phaseKey.push_back(a);
        phaseEvents.push_back(b - a);
        phasePaint.push_back(ms - b);
        keystrokes.push_back(ms);
        total += ms;
    };
    for (const QChar c : word)
        timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
    if (waitIdle)
        waitIdle();
    for (qsizetype i = 0; i < word.size(); ++i)
        timed(Qt::Key_Backspace, QString());
    return total;
}

void productsPageSearch(benchmark::State& state)
{
    auto& f = ProductsPagesFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::ProductsMainPage();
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
    std::vector<double> keystrokes;
    for (auto _ : state) {
        const double total = typeAndDelete(window, input, f.word, keystrokes, [&]() {
            while (scaffold->bloc()->isSearching())
                QApplication::processEvents();
        });
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["products"] = static_cast<double>(f.bloc->uiProducts().value().size());
    reportPageKeystrokes(state, keystrokes);
    state.SetLabel(f.word.toStdString());
}

void productsPickerSearch(benchmark::State& state)
{
    auto& f = ProductsPagesFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    QWidget window;
    window.resize(1280, 800);
    olp::ProductsPickerOptions options;
    options.feed = f.bloc->pickerFeed();
    auto* picker = olp::ProductsPicker::single([](const olp::UIProductPtr&) {}, options, &window);
    picker->setGeometry(window.rect());
    window.show();
    QApplication::processEvents();
    auto* input = picker->findChild<olp::PickerSearchField*>();
    if (!input) {
        state.SkipWithError("the picker has no search field");
        return;
    }
    input->setFocus();
    std::vector<double> keystrokes;
    std::size_t shownAtWord = 0;
    for (auto _ : state) {
        const double total = typeAndDelete(window, input, f.word, keystrokes, [&]() { shownAtWord = picker->shown().size(); });
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["shown_at_word"] = static_cast<double>(shownAtWord);
    reportPageKeystrokes(state, keystrokes);
    state.SetLabel(f.word.toStdString());
}

// The floor: the same text cells (the export's titles and rows) through raw libxlsxwriter.
double rawXlsxMs(const std::vector<std::vector<std::string>>& cells)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("floor.xlsx")));
    QByteArray tmp = QFile::encodeName(dir.path());
    const auto start = PagesClock::now();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmp.data();
    lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            if (!cells[r][c].empty())
                worksheet_write_string(ws, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), cells[r][c].c_str(), nullptr);
    workbook_close(wb);
    return pagesMsSince(start);
}

void productsExport(benchmark::State& state)
{
    auto& f = ProductsPagesFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    const auto products = f.bloc->uiProducts().value();
    std::vector<std::vector<std::string>> cells;
    {
        std::vector<std::string> titles;
        for (const QString& t : olp::ProductsToXlsConverter::headers())
            titles.push_back(t.toStdString());
        cells.push_back(std::move(titles));
        for (const QStringList& row : olp::ProductsToXlsConverter::rows(products)) {
            std::vector<std::string> out;
            for (const QString& t : row)
                out.push_back(t.toStdString());
            cells.push_back(std::move(out));
        }
    }
    double total = 0, floorTotal = 0;
    for (auto _ : state) {
        const auto start = PagesClock::now();
        const QByteArray bytes = olp::ProductsToXlsConverter::catalogueWorkbook(products);
        benchmark::DoNotOptimize(bytes.data());
        const double ms = pagesMsSince(start);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        floorTotal += rawXlsxMs(cells);
    }
    state.counters["rows"] = static_cast<double>(cells.size() - 1);
    if (floorTotal > 0)
        state.counters["xlsx/floor"] = total / floorTotal;
}

[[maybe_unused]] const bool productsPagesRegistered = [] {
    benchmark::RegisterBenchmark("products page: a keystroke in its search", productsPageSearch)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("products picker: a keystroke in its search", productsPickerSearch)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("products export: every active product to workbook bytes", productsExport)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    return true;
}();

} // namespace
