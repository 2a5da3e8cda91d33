/*
 * Wires the backend's caches into view models once, in the constructor; after that every change
 * flows by itself. Products, families and images are copied into subjects, combined with the
 * vendors' caches into a map by id, and from that map come the SKU map, the kinds and the
 * catalogue list. The list in turn feeds the vendor line groupings, and the map feeds the product
 * open in the hub. The listeners write through a raw this, so the object must stay where it was
 * made.
 */
#include "blocs/products/ProductCatalogueState.h"

#include "blocs/products/CatalogueAssembly.h"
#include "core/rx/Scheduler.h"
#include "core/rx/Stream.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp {

ProductCatalogueState::ProductCatalogueState(ProductCatalogueBackend backend) : backend_(std::move(backend))
{
    // These three have no starting value, unlike the vendors' caches below, so the catalogue is
    // not built until each of them has arrived.
    subscriptions_ += backend_.products.listen([this](const SharedIdMap<products::Product>& m) { products_.add(m); });
    subscriptions_ += backend_.productFamilies.listen([this](const SharedIdMap<products::ProductFamily>& m) { productFamilies_.add(m); });
    subscriptions_ += backend_.productImages.listen([this](const SharedIdMap<products::ProductImage>& m) { productImages_.add(m); });

    // The catalogue, built once per change and shared. The vendors' caches count as empty
    // until they arrive, so a failed load of them never hides the catalogue.
    const auto vendorLines = backend_.vendorProducts.startWith(nullptr);
    const auto vendorsCache = backend_.vendors.startWith(nullptr);
    // The assembly sits in a shared_ptr so that the same object serves every change, even when the
    // lambda is copied.
    subscriptions_ += rx::combineLatest(products_.stream(), productFamilies_.stream(), productImages_.stream(), vendorLines, vendorsCache,
                                        [assemble = std::make_shared<productrules::CatalogueAssembly>()](
                                            const SharedIdMap<products::Product>& p, const SharedIdMap<products::ProductFamily>& f,
                                            const SharedIdMap<products::ProductImage>& i, const SharedIdMap<vendors::Product>& vp,
                                            const SharedIdMap<vendors::Vendor>& v) { return (*assemble)(p, f, i, vp, v); })
                          .listen([this](const UIProductsById& byId) {
                              // The catalogue replaced is released after this turn, so that
                              // freeing it does not delay the readers of the new one.
                              struct Replaced {
                                  UIProductsById byId;
                                  UIProductsBySkuIdMap bySku;
                                  UIProductList list;
                              };
                              // Taken before the first add below, which would overwrite the values
                              // the two "after" rules compare with. On the first build the maps
                              // are null and the list is empty.
                              auto replaced = std::make_shared<Replaced>(Replaced{uiProductsById_.valueOr(nullptr),
                                                                                  uiProductsBySkuId_.valueOr(nullptr),
                                                                                  uiProducts_.valueOr({})});
                              // Made from the catalogue before, where only some products changed.
                              auto bySku = productrules::productsBySkuIdAfter(replaced->byId, replaced->bySku, *byId);
                              auto list = productrules::catalogueAfter(replaced->byId, replaced->list, *byId);
                              // The values go out one by one: after this add the map is new, while
                              // getProductById still searches the old list until the last add.
                              uiProductsById_.add(byId);
                              uiProductsBySkuId_.add(bySku);
                              productKinds_.add(productrules::productKinds(list));
                              // Comes last because it moves the list away, which productKinds has
                              // to read first.
                              uiProducts_.add(std::move(list));
                              // The first build replaces nothing, so nothing is posted.
                              if (replaced->byId)
                                  rx::Scheduler::post([replaced]() mutable { replaced.reset(); });
                          });

    // Vendor lines by vendor (empty until the lines, the vendors and the catalogue are there).
    subscriptions_ += rx::combineLatest(vendorLines, vendorsCache, uiProducts_.stream(),
                                        [](const SharedIdMap<vendors::Product>& lines, const SharedIdMap<vendors::Vendor>& vendors,
                                           const UIProductList& products) {
                                            // Still emits an empty result, so the three vendor
                                            // subjects get a value as soon as the catalogue has
                                            // one.
                                            if (!lines || !vendors)
                                                return std::vector<std::shared_ptr<VendorProduct>>();
                                            return productrules::vendorProductsOf(*lines, *vendors, products);
                                        })
                          .listen([this](const std::vector<std::shared_ptr<VendorProduct>>& lines) {
                              auto byTitle = productrules::groupByVendorTitle(lines);
                              vendorProductVendors_.add(productrules::vendorsOfLines(byTitle));
                              vendorProductsByVendorTitle_.add(std::move(byTitle));
                              vendorProductsByVendorId_.add(productrules::groupByVendorId(lines));
                          });

    // Families: empty before the cache, then every cache value; a family save publishes its
    // own list in between.
    currentProductFamilies_.add({});
    // Listens after the empty list was added: a cache value already present would otherwise be
    // overwritten by it. A null map gives an empty list.
    subscriptions_ += productFamilies_.listen([this](const SharedIdMap<products::ProductFamily>& map) {
        UIProductFamilyList list;
        if (map)
            for (const auto& [id, family] : *map)
                list.push_back(std::make_shared<UIProductFamily>(UIProductFamily::from(*family)));
        uiProductFamiliesList_.add(list);
        currentProductFamilies_.add(list);
    });

    // Emits nothing until an id has been selected; from then on each new map looks the same id up
    // again.
    subscriptions_ += rx::combineLatest(uiProductsById_.stream(), selectedProductId_.stream(), [](const UIProductsById& byId, int id) {
                          return byId ? byId->value(id) : std::shared_ptr<UIProduct>();
                      }).listen([this](const std::shared_ptr<UIProduct>& product) { selectedProduct_.add(product); });
}

ProductCatalogueState::~ProductCatalogueState() = default;

std::shared_ptr<UIProduct> ProductCatalogueState::getProductById(int id) const
{
    // Before the first catalogue the list is empty, so the answer is null. The product returned is
    // the shared one, not a copy.
    for (const auto& p : uiProducts_.valueOr({}))
        if (p->id == id)
            return p;
    return nullptr;
}

} // namespace olp
