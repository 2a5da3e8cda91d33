// The products pages on the stand-in backend's large account (5,000 points of sale, 20,000
// products), loaded through the backend client into the registry's products bloc:
// - a keystroke in the "Products" page's search and in the products picker, each timed
//   from the key to the repainted offscreen 1280 x 800 window while a six-letter word of
//   the titles is typed and deleted again (median, 95th percentile, maximum; goal one
//   frame at the 95th percentile, two at most);
// - the workbook of every active product, from the catalogue list to the workbook's bytes,
//   beside the floor of raw libxlsxwriter writing the same text cells in constant-memory
//   mode to a temporary file ("xlsx/floor" is the ratio of the totals).
// The account and the keystroke timing are in ProductsBenchSupport.h.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "pages/feeds/BlocPickerFeeds.h"
#include "ProductsBenchSupport.h"
#include "blocs/BlocProvider.h"
#include "documents/ProductsToXlsConverter.h"
#include "pages/products/ProductPageBlocs.h"
#include "pages/products/ProductsMainPage.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/search/CategorySearchBloc.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"

namespace {

using namespace olp::bench::productsbench;

void productsPageSearch(benchmark::State& state)
{
    auto& f = ProductsPagesFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    olp::Navigator window;
    window.resize(1280, 800);
    const auto& registry = olp::blocProvider();
    auto* page = new olp::ProductsMainPage(olp::ProductPageBlocs{registry.products(), registry.vendors(), registry.productHistory(),
                                                                 registry.productPriceAdjustmentBloc()});
    window.push(page);
    window.show();
    olp::bench::settleEvents();
    auto* scaffold = page->findChild<olp::CategorySearchScaffold*>();
    if (!scaffold) {
        state.SkipWithError("the page has no search");
        return;
    }
    QLineEdit* input = scaffold->searchField()->textInput();
    input->setFocus();
    olp::bench::Timings keystrokes;
    for (auto _ : state) {
        const double total = typeAndDelete(window, input, f.word, keystrokes, [&]() {
            while (scaffold->bloc()->isSearching())
                QApplication::processEvents();
        });
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["products"] = static_cast<double>(f.bloc->catalogue().uiProducts().value().size());
    reportPageKeystrokes(state, keystrokes, f.word.toStdString());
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
    options.feed = olp::productsPickerFeed(*f.bloc);
    auto* picker = olp::ProductsPicker::single([](const olp::UIProductPtr&) {}, options, &window);
    picker->setGeometry(window.rect());
    window.show();
    olp::bench::settleEvents();
    auto* input = picker->findChild<olp::PickerSearchField*>();
    if (!input) {
        state.SkipWithError("the picker has no search field");
        return;
    }
    input->setFocus();
    olp::bench::Timings keystrokes;
    std::size_t shownAtWord = 0;
    for (auto _ : state) {
        const double total = typeAndDelete(window, input, f.word, keystrokes, [&]() { shownAtWord = picker->shown().size(); });
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["shown_at_word"] = static_cast<double>(shownAtWord);
    reportPageKeystrokes(state, keystrokes, f.word.toStdString());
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
    return olp::bench::msSince(start);
}

void productsExport(benchmark::State& state)
{
    auto& f = ProductsPagesFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    const auto products = f.bloc->catalogue().uiProducts().value();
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
        const double ms = olp::bench::msSince(start);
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
