// The running count's keystroke on 20,000 count lines (the main warehouse of the large
// account: one line per product, two users): the search of the count's groups and the
// table's sort (goal 16 ms at the 95th percentile, 33 ms at most); its floor line is a
// hash-map grouping of the same lines by product without filter or sort. Beside each
// keystroke the floor of the same text is measured too, a plain substring filter of the
// lines' lower-cased titles and a sort of the matches, and the median held to 3 x it.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Timings.h"

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"

namespace {

using namespace olp;

struct CountBenchData {
    std::map<int, std::shared_ptr<UIProduct>> products;
    UIWarehouseInventoryPtr count;
};

const CountBenchData& countBenchData()
{
    static const CountBenchData data = [] {
        CountBenchData d;
        constexpr int kProducts = 20000;
        auto ann = std::make_shared<UIUser>();
        ann->id = 1;
        ann->name = QStringLiteral("Hayden Oakes");
        auto bob = std::make_shared<UIUser>();
        bob->id = 2;
        bob->name = QStringLiteral("Morgan Ashford");
        d.count = std::make_shared<UIWarehouseInventory>();
        for (int i = 1; i <= kProducts; ++i) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(i), QStringLiteral("Product %1 Snack Mix").arg(i));
            p->id = i;
            p->active = true;
            d.products[i] = p;
            if (i % 4 != 0) {
                auto line = std::make_shared<UIWarehouseInventoryItem>();
                line->productId = i;
                line->product = p;
                line->amount = i % 50;
                line->user = i % 2 ? ann : bob;
                line->type = UIWarehouseInventoryItemType::current;
                d.count->items.push_back(line);
            }
            UIWarehouseInventoryStockItem f;
            f.productId = i;
            f.product = p;
            f.amount = i % 60;
            f.finalAmount = i % 55;
            f.invariance = f.finalAmount - f.amount;
            f.cost = 1.25;
            d.count->stockItems.push_back(f);
        }
        return d;
    }();
    return data;
}

// What the count's bloc and page do on a keystroke: the bloc holds the groups of the whole
// count with their titles ready for the search (made once as the count comes) and searches
// them, narrowing its last result when a letter was added; the page sorts the places of the
// counted groups and reads its rows through them.
void BM_RunningCountKeystroke(benchmark::State& state)
{
    const auto& d = countBenchData();
    const warehouseinventory::SearchableGroups all(
        std::make_shared<const warehouseinventory::InventoryGroups>(warehouseinventory::processInventoryData(d.count.get(), &d.products, true)));
    const QString texts[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("snack"), QString()};
    int k = 0;
    QString lastText;
    warehouseinventory::SearchableGroups::Found lastFound;
    // The floor's input: each counted line's product title, lower-cased once, and its amount.
    std::vector<std::pair<QString, int>> lines;
    for (const auto& line : d.count->items)
        lines.emplace_back(line->product->title.toLower(), line->amount.value_or(0));
    bench::Timings keystrokes;
    bench::Timings floors;
    for (auto _ : state) {
        const QString& text = texts[k++ % 4];
        {
            const auto sample = keystrokes.time();
            const bool narrows = lastFound.groups && warehouseinventory::searchNarrows(lastText, text);
            auto found = all.search(text, narrows ? &lastFound : nullptr);
            auto shown = warehouseinventory::inventoriedOrder(found.groups->inventoried, 6, false);
            lastText = text;
            lastFound = std::move(found);
            benchmark::DoNotOptimize(shown);
        }
        // The floor beside it: a plain substring filter of the lines' titles for the same
        // text and a sort of the matches by the counted amount, as the table shows them.
        const auto sample = floors.time();
        const QString lowered = text.toLower();
        std::vector<const std::pair<QString, int>*> shown;
        for (const auto& line : lines)
            if (line.first.contains(lowered))
                shown.push_back(&line);
        std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->second > b->second; });
        benchmark::DoNotOptimize(shown);
    }
    bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
}
BENCHMARK(BM_RunningCountKeystroke)->Unit(benchmark::kMillisecond);

void BM_RunningCountKeystrokeFloor(benchmark::State& state)
{
    const auto& d = countBenchData();
    for (auto _ : state) {
        std::unordered_map<int, int> byProduct;
        byProduct.reserve(d.count->items.size());
        for (const auto& line : d.count->items)
            byProduct[line->productId] += line->amount.value_or(0);
        benchmark::DoNotOptimize(byProduct);
    }
}
BENCHMARK(BM_RunningCountKeystrokeFloor)->Unit(benchmark::kMillisecond);

} // namespace
