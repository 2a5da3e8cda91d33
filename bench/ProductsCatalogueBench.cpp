// The products bloc's catalogue on 20,000 generated products (the product count of the
// stand-in's large account of 5,000 points of sale) with their families, images, vendors
// and vendor lines: one change of the product cache, timed until every consumer has its
// new value (the products by id, by SKU id, the list, the prekit zones, the vendor-line
// groupings, a picker's list and the pins' sink). The floor is one bare assembly, every
// product through UIProduct::fromGrpc with its family and image; "change/floor" is the
// ratio of the medians. Goal: 16 ms at the 95th percentile, 33 ms at most.
// OLP_BENCH_CATALOGUE_PRODUCTS sets the product count (default 20000).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "pages/feeds/BlocPickerFeeds.h"

namespace {

using CatalogueClock = std::chrono::steady_clock;

struct CatalogueFixture {
    olp::MapCache<products::Product> products;
    olp::MapCache<products::ProductFamily> families;
    olp::MapCache<products::ProductImage> images;
    olp::MapCache<vendors::Product> vendorLines;
    olp::MapCache<vendors::Vendor> vendors;
    std::shared_ptr<olp::IdMap<products::Product>> productMap;
    std::vector<double> floorMs;

    static CatalogueFixture& get()
    {
        static CatalogueFixture f = [] {
            CatalogueFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    template <class M, class R>
    static std::shared_ptr<olp::IdMap<M>> mapOf(const R& records)
    {
        auto map = std::make_shared<olp::IdMap<M>>();
        map->reserve(static_cast<std::size_t>(records.size()));
        for (const auto& r : records)
            map->insert(r.id(), std::make_shared<M>(r));
        return map;
    }

    void setUp()
    {
        const char* n = std::getenv("OLP_BENCH_CATALOGUE_PRODUCTS");
        olp::sim::AccountSize size;
        size.pointsOfSale = 60;
        size.products = n ? std::max(1, std::atoi(n)) : 20000;
        size.visitDays = 1;
        size.showcase = false;
        size.dexFiles = false;
        const auto seed = olp::sim::generateAccount(size, "2024-01-15");
        productMap = mapOf<products::Product>(seed.products());
        products.add(productMap);
        families.add(mapOf<products::ProductFamily>(seed.product_families()));
        images.add(mapOf<products::ProductImage>(seed.product_images()));
        vendorLines.add(mapOf<vendors::Product>(seed.vendor_products()));
        vendors.add(mapOf<vendors::Vendor>(seed.vendors()));
    }

    olp::ProductsBackend backend() const
    {
        olp::ProductsBackend b;
        b.products = products;
        b.productFamilies = families;
        b.productImages = images;
        b.vendorProducts = vendorLines;
        b.vendors = vendors;
        return b;
    }
};

void BM_CatalogueFloorFromGrpc(benchmark::State& state)
{
    auto& f = CatalogueFixture::get();
    const auto families = f.families.value();
    const auto images = f.images.value();
    f.floorMs.clear();
    for (auto _ : state) {
        const auto start = CatalogueClock::now();
        std::vector<olp::UIProduct> out;
        out.reserve(f.productMap->size());
        for (const auto& [id, product] : *f.productMap) {
            std::optional<products::ProductFamily> family;
            if (const auto* fam = families->find(product->product_family_id()))
                family = **fam;
            std::optional<products::ProductImage> image;
            if (const auto* img = images->find(product->product_image_id()))
                image = **img;
            out.push_back(olp::UIProduct::fromGrpc(*product, family, image));
        }
        benchmark::DoNotOptimize(out.data());
        f.floorMs.push_back(olp::bench::msSince(start));
    }
    state.counters["products"] = static_cast<double>(f.productMap->size());
}
BENCHMARK(BM_CatalogueFloorFromGrpc)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_CatalogueCacheChangeReachesEveryConsumer(benchmark::State& state)
{
    auto& f = CatalogueFixture::get();
    auto bloc = std::make_shared<olp::ProductsBloc>(f.backend());
    olp::rx::SubscriptionBag consumers;
    int seen = 0;
    consumers += bloc->catalogue().uiProductsById().listen([&seen](const olp::UIProductsById&) { ++seen; });
    consumers += bloc->catalogue().uiProductsBySkuId().listen([](const olp::UIProductsBySkuIdMap&) {});
    consumers += bloc->catalogue().uiProducts().listen([](const olp::UIProductList&) {});
    consumers += bloc->catalogue().productKinds().listen([](const QStringList&) {});
    consumers += bloc->catalogue().vendorProductsByVendorId().listen([](const olp::VendorProductsByVendorId&) {});
    auto feed = olp::productsPickerFeed(*bloc);
    feed.changeProductVendorSelect(nullptr);
    consumers += feed.pickerUiProducts.listen([](const olp::UIProductList&) {});
    olp::bench::Timings changes;
    int round = 0;
    for (auto _ : state) {
        // One product renamed: a new map of the same records but one.
        auto next = std::make_shared<olp::IdMap<products::Product>>(*f.productMap);
        auto& first = (*next)[next->begin()->first];
        auto renamed = std::make_shared<products::Product>(*first);
        renamed->set_title(renamed->title() + " " + std::to_string(++round));
        first = renamed;
        const auto start = CatalogueClock::now();
        f.products.add(next);
        changes.add(olp::bench::msSince(start));
    }
    consumers.clear();
    f.products.add(f.productMap);
    state.counters["builds"] = seen;
    const double floor = olp::bench::median(f.floorMs);
    if (floor > 0)
        state.counters["change/floor"] = changes.median() / floor;
    olp::bench::Goals(state).frames(changes);
}
BENCHMARK(BM_CatalogueCacheChangeReachesEveryConsumer)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
