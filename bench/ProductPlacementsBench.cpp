// A product across points of sale on the stand-in backend's large account, where the first
// product stands in every point of sale and its family in four lines of each:
// - "POS Placement" and "Product Inventory" of that product: a keystroke in the search
//   (a word of the points of sale's titles typed and deleted again) and a sort change (each
//   column ascending, then descending), timed from the key or tap to the repainted offscreen
//   1280 x 800 window; the floor, beside each, is the bare filter or sort over the same
//   rows (placementrules::sortedPlacements, searchedInventories, sortedInventories) and
//   the page drawn again through the same events and repaint with nothing new to draw;
// - "Make Price Change" over every placement of that family: a keystroke in the preview's
//   search, beside the bare search (adjustmenttexts::searchedPlacements) and the same
//   redraw of the unchanged page; and a keystroke in
//   the price field that changes the typed value, until every new price is recomputed and
//   the window repainted, beside its floor: the formula over the same rows
//   (pricerules::newPrice) and the field drawn again through the same events and repaint
//   of the window with nothing typed; its median at most 3 x the floor's.
// Each is held to one frame at the 95th percentile and two at most, and its median to 3 x
// its floor's; "floor_med_ms" is the floor's median for the same texts or sorts.
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include "ProductsBenchSupport.h"
#include "blocs/products/PriceAdjustmentRules.h"
#include "blocs/products/ProductPlacementRules.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "models/ProductPriceEntity.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/products/PosInventoriesPage.h"
#include "pages/products/ProductPlacementsPage.h"
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPage.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPreviewPage.h"
#include "ui/Navigator.h"

namespace {

using namespace olp::bench::productsbench;

// The most frequent word of at least five letters, lower case.
QString placementsFrequentWord(const std::vector<QString>& texts)
{
    std::map<QString, int> counts;
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{5,}"));
    for (const auto& t : texts)
        for (auto it = words.globalMatch(t); it.hasNext();)
            ++counts[it.next().captured().toLower()];
    QString best;
    int most = 0;
    for (const auto& [w, c] : counts)
        if (c > most) {
            most = c;
            best = w;
        }
    return best;
}

// The product placed everywhere, its rows loaded into the products bloc, and the price tool
// holding every placement of its family at every point of sale.
struct PlacementsBenchData {
    std::shared_ptr<olp::UIProduct> product;
    std::shared_ptr<olp::ProductPriceAdjustmentBloc> priceBloc;
    std::string error;

    static PlacementsBenchData& get()
    {
        static PlacementsBenchData d = [] {
            PlacementsBenchData x;
            x.setUp();
            return x;
        }();
        return d;
    }

    void setUp()
    {
        auto& f = ProductsPagesFixture::get();
        if (!f.error.empty()) {
            error = f.error;
            return;
        }
        product = f.bloc->catalogue().getProductById(1);
        if (!product) {
            error = "no product 1";
            return;
        }
        std::vector<int> skuIds;
        for (const auto& sku : product->skus)
            skuIds.push_back(sku->id());
        if (!olp::bench::waitFor(f.bloc->placements().loadInventoryPlacementsProducts(skuIds))
            || !olp::bench::waitFor(f.bloc->placements().loadInventoryProducts(skuIds))) {
            error = "the placements did not load";
            return;
        }
        const auto placements = f.bloc->placements().uiInventoryPlacementsProducts().valueOr(nullptr);
        const auto inventories = f.bloc->placements().uiInventoryProducts().valueOr(nullptr);
        if (!placements || placements->size() < 1000 || !inventories || inventories->size() < 1000) {
            error = "the product does not stand in the large account's points of sale";
            return;
        }
        priceBloc = olp::blocProvider().productPriceAdjustmentBloc();
        if (!priceBloc || !product->family) {
            error = "no price tool or no family";
            return;
        }
    }

    // Every placement of the product's family at every point of sale, with a price typed.
    bool choosePriceChange(std::string* why) const
    {
        using olp::ProductPriceEntityType;
        auto entities = [this](ProductPriceEntityType type) {
            auto first = priceBloc->productPriceEntitiesByType(type).first();
            olp::bench::waitFor(first, 10'000);
            return first.isReady() ? first.value() : olp::ProductPriceEntityList{};
        };
        priceBloc->clearData();
        olp::ProductPriceEntityList family;
        for (const auto& e : entities(ProductPriceEntityType::productFamily))
            if (e.id == product->family->id())
                family.push_back(e);
        if (family.empty()) {
            *why = "the family is not offered";
            return false;
        }
        priceBloc->selectProductFamilies(family);
        priceBloc->selectProducts(entities(ProductPriceEntityType::product));
        // The placements load once the choice has been quiet for a second.
        for (int i = 0; i < 600 && !priceBloc->productPricePlacements().valueOr(std::nullopt); ++i) {
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!priceBloc->productPricePlacements().valueOr(std::nullopt)) {
            *why = "the family's placements did not load";
            return false;
        }
        priceBloc->selectCustomers(entities(ProductPriceEntityType::customer));
        priceBloc->selectPos(entities(ProductPriceEntityType::pos));
        priceBloc->changePrice(QStringLiteral("1.25"));
        if (priceBloc->updatedProductPricePlacements().valueOr({}).size() < 20000) {
            *why = "fewer than 20,000 placements of the family";
            return false;
        }
        return true;
    }
};

void reportPlacementsFloor(benchmark::State& state, const std::vector<double>& floorMs, std::size_t rows)
{
    state.counters["floor_med_ms"] = olp::bench::median(floorMs);
    state.counters["rows"] = static_cast<double>(rows);
}

std::vector<QString> placementsTitles(const std::vector<olp::UIInventoryProduct>& rows)
{
    std::vector<QString> out;
    for (const auto& r : rows)
        if (r.pos)
            out.push_back(r.pos->title);
    return out;
}

void placementsKeystroke(benchmark::State& state)
{
    auto& d = PlacementsBenchData::get();
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    auto& f = ProductsPagesFixture::get();
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::ProductPlacementsPage(f.bloc, d.product);
    window.push(page);
    window.show();
    QApplication::processEvents();
    const auto rows = *f.bloc->placements().uiInventoryPlacementsProducts().value();
    const QString word = placementsFrequentWord(placementsTitles(rows));
    if (word.isEmpty()) {
        state.SkipWithError("no word of five letters in the points of sale's titles");
        return;
    }
    page->searchField()->setFocus();
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    // The floor beside each keystroke: the bare search of the same text, and the page drawn
    // again through the same events and repaint of the window, with nothing new to draw.
    const auto floor = [&](const QString& text) {
        const auto sample = floors.time();
        benchmark::DoNotOptimize(olp::placementrules::sortedPlacements(rows, {}, std::nullopt, text).rows.data());
        olp::bench::redrawUnchanged(window, page);
    };
    for (auto _ : state)
        state.SetIterationTime(typeAndDelete(window, page->searchField(), word, keystrokes, {}, floor) / 1000.0);
    reportPlacementsFloor(state, floors.samples(), rows.size());
    reportPageKeystrokes(state, keystrokes, word.toStdString(), &floors);
}

const olp::ProductPlacementSortOrigin kPlacementsBenchOrigins[] = {
    olp::ProductPlacementSortOrigin::code,   olp::ProductPlacementSortOrigin::title,   olp::ProductPlacementSortOrigin::location,
    olp::ProductPlacementSortOrigin::amount, olp::ProductPlacementSortOrigin::price,   olp::ProductPlacementSortOrigin::position,
    olp::ProductPlacementSortOrigin::par,    olp::ProductPlacementSortOrigin::cap,     olp::ProductPlacementSortOrigin::restock,
    olp::ProductPlacementSortOrigin::posType,
};

// Each column tapped twice (ascending, then descending), timed to the repaint; the floor
// beside each tap sorts the same rows the same way and draws the page again through the
// same events and repaint of the window, with nothing new to draw.
template <class Page, class Floor>
void placementsSortChanges(benchmark::State& state, QWidget& window, Page* page, std::size_t rows, Floor floor)
{
    olp::bench::Timings taps;
    olp::bench::Timings floors;
    for (auto _ : state) {
        double total = 0;
        for (const auto origin : kPlacementsBenchOrigins)
            for (const auto type : {olp::ProductPlacementSortType::asc, olp::ProductPlacementSortType::desc}) {
                const auto start = PagesClock::now();
                page->tapSortTitle(origin);
                QApplication::processEvents();
                window.repaint();
                const double ms = olp::bench::msSince(start);
                taps.add(ms);
                total += ms;
                olp::PlacementSort sort{origin, type};
                const auto sample = floors.time();
                floor(sort);
                olp::bench::redrawUnchanged(window, page);
            }
        state.SetIterationTime(total / 1000.0);
    }
    reportPlacementsFloor(state, floors.samples(), rows);
    reportPageKeystrokes(state, taps, {}, &floors);
}

void placementsSort(benchmark::State& state)
{
    auto& d = PlacementsBenchData::get();
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    auto& f = ProductsPagesFixture::get();
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::ProductPlacementsPage(f.bloc, d.product);
    window.push(page);
    window.show();
    QApplication::processEvents();
    const auto rows = *f.bloc->placements().uiInventoryPlacementsProducts().value();
    placementsSortChanges(state, window, page, rows.size(), [&rows](const olp::PlacementSort& sort) {
        benchmark::DoNotOptimize(olp::placementrules::sortedPlacements(rows, sort, std::nullopt, QString()).rows.data());
    });
}

void inventoriesKeystroke(benchmark::State& state)
{
    auto& d = PlacementsBenchData::get();
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    auto& f = ProductsPagesFixture::get();
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::PosInventoriesPage(f.bloc, d.product);
    window.push(page);
    window.show();
    QApplication::processEvents();
    const auto rows = *f.bloc->placements().uiInventoryProducts().value();
    const auto sorted = olp::placementrules::sortedInventories(rows, {}, std::nullopt).rows;
    const QString word = placementsFrequentWord(placementsTitles(rows));
    page->searchField()->setFocus();
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    // The floor beside each keystroke: the bare search of the same text, and the page drawn
    // again through the same events and repaint of the window, with nothing new to draw.
    const auto floor = [&](const QString& text) {
        const auto sample = floors.time();
        benchmark::DoNotOptimize(olp::placementrules::searchedInventories(sorted, text).data());
        olp::bench::redrawUnchanged(window, page);
    };
    for (auto _ : state)
        state.SetIterationTime(typeAndDelete(window, page->searchField(), word, keystrokes, {}, floor) / 1000.0);
    reportPlacementsFloor(state, floors.samples(), rows.size());
    reportPageKeystrokes(state, keystrokes, word.toStdString(), &floors);
}

void inventoriesSort(benchmark::State& state)
{
    auto& d = PlacementsBenchData::get();
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    auto& f = ProductsPagesFixture::get();
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::PosInventoriesPage(f.bloc, d.product);
    window.push(page);
    window.show();
    QApplication::processEvents();
    const auto rows = *f.bloc->placements().uiInventoryProducts().value();
    placementsSortChanges(state, window, page, rows.size(), [&rows](const olp::PlacementSort& sort) {
        benchmark::DoNotOptimize(olp::placementrules::sortedInventories(rows, sort, std::nullopt).rows.data());
    });
}

void priceAdjustmentPreviewKeystroke(benchmark::State& state)
{
    auto& d = PlacementsBenchData::get();
    std::string why = d.error;
    if (!why.empty() || !d.choosePriceChange(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    olp::Navigator window;
    window.resize(1280, 800);
    auto* page = new olp::ProductPriceAdjustmentPreviewPage(d.priceBloc);
    window.push(page);
    window.show();
    QApplication::processEvents();
    const auto rows = d.priceBloc->updatedProductPricePlacements().value().list();
    std::vector<QString> titles;
    for (const auto& r : rows)
        if (r.customer)
            titles.push_back(r.customer->title);
    const QString word = placementsFrequentWord(titles);
    page->searchField()->setFocus();
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    // The floor beside each keystroke: the bare search of the same text, and the page drawn
    // again through the same events and repaint of the window, with nothing new to draw.
    const auto floor = [&](const QString& text) {
        const auto sample = floors.time();
        benchmark::DoNotOptimize(olp::adjustmenttexts::searchedPlacements(rows, text).data());
        olp::bench::redrawUnchanged(window, page);
    };
    for (auto _ : state)
        state.SetIterationTime(typeAndDelete(window, page->searchField(), word, keystrokes, {}, floor) / 1000.0);
    reportPlacementsFloor(state, floors.samples(), rows.size());
    reportPageKeystrokes(state, keystrokes, word.toStdString(), &floors);
}

void priceAdjustmentNewPrices(benchmark::State& state)
{
    auto& d = PlacementsBenchData::get();
    std::string why = d.error;
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The form as the user has it: the price field holds "1.25"; each keystroke types a
    // digit more or takes one away, and the new prices are read once they changed.
    QWidget window;
    window.resize(1280, 800);
    auto* form = new olp::ProductPriceAdjustmentPage(d.priceBloc, &window);
    form->setGeometry(window.rect());
    window.show();
    QApplication::processEvents();
    if (!d.choosePriceChange(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    QLineEdit* field = form->priceField();
    field->setText(QStringLiteral("1.25"));
    field->setFocus();
    field->end(false);
    long long seen = 0;
    olp::rx::SubscriptionBag readers;
    readers += d.priceBloc->updatedProductPricePlacements().listen([&seen](const olp::PricedPlacements& list) {
        for (const auto& p : list)
            seen += p.newPrice();
    });
    const auto rows = d.priceBloc->updatedProductPricePlacements().value().list();
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < 5; ++i)
            for (const bool type : {true, false}) {
                const auto start = PagesClock::now();
                if (type)
                    olp::bench::sendKey(field, Qt::Key_5, QStringLiteral("5"));
                else
                    olp::bench::sendKey(field, Qt::Key_Backspace, QString());
                QApplication::processEvents();
                window.repaint();
                const double ms = olp::bench::msSince(start);
                keystrokes.add(ms);
                total += ms;
                // The least the keystroke must do: the formula over the same rows, and the
                // field drawn again through the same events and repaint of the window, with
                // nothing typed (the repaint of a window with nothing new draws nothing).
                const auto adjustment = d.priceBloc->priceAdjustment().value();
                const auto floor = floors.time();
                long long sum = 0;
                for (const auto& p : rows)
                    sum += olp::pricerules::newPrice(p.currentPrice, adjustment);
                benchmark::DoNotOptimize(sum);
                field->update();
                QApplication::processEvents();
                window.repaint();
            }
        state.SetIterationTime(total / 1000.0);
    }
    benchmark::DoNotOptimize(seen);
    readers.clear();
    reportPlacementsFloor(state, floors.samples(), rows.size());
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    olp::bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
}

[[maybe_unused]] const bool placementsBenchRegistered = [] {
    auto add = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    };
    add("product placements: a keystroke in the search", placementsKeystroke);
    add("product placements: a sort change", placementsSort);
    add("product inventories: a keystroke in the search", inventoriesKeystroke);
    add("product inventories: a sort change", inventoriesSort);
    add("price adjustment preview: a keystroke in the search", priceAdjustmentPreviewKeystroke);
    add("price adjustment: a keystroke in the price, every new price", priceAdjustmentNewPrices);
    return true;
}();

} // namespace
