/*
 * Connects the backend's product, family, image and vendor caches to the view models that pages
 * read, and builds the streams behind the pickers, the image list and the tag choices. A cache
 * value is relayed into the bloc's own subjects, combined with the other caches into a catalogue,
 * and published by id, by SKU id, as prekit zones and as a list; vendor lines and the selected
 * product are derived from those results in turn. Each combined stream waits until all its inputs
 * hold a value, so the seeds given in the constructor decide what can emit early. The listeners
 * keep a raw pointer to the bloc, and their subscriptions are held by it.
 */
#include "blocs/ProductsBloc.h"

#include "blocs/products/CatalogueAssembly.h"
#include "clients/Ridozudo.h"
#include "core/rx/Scheduler.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIWarehouse.h"

namespace olp {

namespace {

// Returns a reference, not a copy: for a filled cache it points into the map owned by the caller's
// shared pointer, so that pointer must outlive every use of the result. A null pointer yields one
// static empty map per message type, which lets callers loop or filter without a null check.
template <class M>
const IdMap<M>& catalogueMapOrEmpty(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

} // namespace

// The streams are taken from the client once, here, while each call looks the client instance up
// again when it runs. The lambdas therefore capture nothing, and the returned struct can be copied
// or have single members replaced.
ProductsBackend ProductsBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    ProductsBackend b;
    b.products = r.products;
    b.productFamilies = r.productFamilies;
    b.productImages = r.productImages;
    b.vendorProducts = r.vendorProducts;
    b.vendors = r.vendors;
    b.upsertProducts = [](const std::vector<products::Product>& list, bool showErrorMsg) {
        return Ridozudo::instance().upsertProducts(list, showErrorMsg);
    };
    b.upsertVendorProductsByProduct = [](const std::vector<vendors::Product>& lines) {
        return Ridozudo::instance().upsertVendorProductsByProduct(lines);
    };
    b.archiveProducts = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveProducts(ids); };
    b.archiveProductSku = [](int skuId) { return Ridozudo::instance().archiveProductSku(skuId); };
    b.loadProducts = []() { return Ridozudo::instance().loadProducts(); };
    b.upsertProductFamilies = [](const std::vector<products::ProductFamily>& families) {
        return Ridozudo::instance().upsertProductFamilies(families);
    };
    b.archiveProductFamilys = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveProductFamilys(ids); };
    b.loadProductsFamilies = []() { return Ridozudo::instance().loadProductsFamilies(); };
    // The client takes the two ids as a keyed map, so the positional arguments are packed here:
    // product 7 with image 12 becomes product_id = 7, image_id = 12. Both are plain ints, so
    // swapping them would still compile.
    b.assignImageForProduct = [](int productId, int imageId) {
        OrderedMap<QString, int> ids;
        ids.insert(QStringLiteral("product_id"), productId);
        ids.insert(QStringLiteral("image_id"), imageId);
        return Ridozudo::instance().assignImageForProduct(ids);
    };
    b.changePrekitZone = [](const products::ReplaceProductKindRequest& request) {
        return Ridozudo::instance().changePrekitZone(request);
    };
    b.loadInventoryPlacementsProducts = [](const std::vector<int>& skuIds) {
        return Ridozudo::instance().loadInventoryPlacementsProducts(skuIds);
    };
    b.loadInventoryProducts = [](const std::vector<int>& skuIds) { return Ridozudo::instance().loadInventoryProducts(skuIds); };
    b.changeInventoryPrice = [](const products::ProductPriceChangeRequest& request) {
        return Ridozudo::instance().changeInventoryPrice(request);
    };
    b.changeInventoryProduct = [](const products::GlobalProductChangeRequest& request) {
        return Ridozudo::instance().changeInventoryProduct(request);
    };
    b.globalProductAdd = [](const products::GlobalProductAddRequest& request) { return Ridozudo::instance().globalProductAdd(request); };
    b.mergeCandidates = r.mergeCandidates;
    // The argument order matters: the product that remains comes first, then the ids folded into
    // it.
    b.mergeProducts = [](int target, const std::vector<int>& duplicates) {
        return Ridozudo::instance().upsertMergeCandidates(target, duplicates);
    };
    return b;
}

// Seeding the search texts, the vendor choice and the modes lets a combined stream emit without
// waiting for the user to type or choose. Subjects left out of this list start without a value,
// which is why readers elsewhere use valueOr with a fallback. A seeded nullopt is different: it is
// a published value meaning that nothing is chosen.
ProductsBloc::ProductsBloc(ProductsBackend backend)
    : backend_(std::move(backend)),
      productsSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      vendorProductSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      vendorProductProvider_(rx::BehaviorSubject<std::optional<vendors::Vendor>>::seeded(std::nullopt)),
      productImageSearch_(rx::BehaviorSubject<QString>::seeded(QString())),
      productFamiliesSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      productKindsSearchTerm_(rx::BehaviorSubject<QString>::seeded(QString())),
      kindProducts_(rx::BehaviorSubject<UIProductList>::seeded({})),
      placementSort_(rx::BehaviorSubject<PlacementSort>::seeded({})),
      inventoryPageType_(rx::BehaviorSubject<InventoryPageType>::seeded(InventoryPageType::INFO)),
      selectedMarkets_(rx::BehaviorSubject<std::vector<int>>::seeded({})),
      newInventoryProductPrice_(rx::BehaviorSubject<std::optional<double>>::seeded(std::nullopt)),
      newInventoryProductData_(rx::BehaviorSubject<std::optional<NewInventoryProductData>>::seeded(std::nullopt)),
      mergeGroupedProducts_(rx::BehaviorSubject<std::optional<UIMergeProductList>>::seeded(std::nullopt)),
      selectedMergeProductId_(rx::BehaviorSubject<std::optional<int>>::seeded(std::nullopt)),
      selectedDuplicateIds_(rx::BehaviorSubject<std::optional<std::vector<int>>>::seeded(std::nullopt))
{
    wireCatalogue();
    wirePlacements();
    wireMerge();
}

ProductsBloc::~ProductsBloc() = default;

// The first three listeners copy the caches into subjects, so later combinations and direct
// readers can get at the latest value. The remaining listeners are built on those subjects, or on
// subjects filled by an earlier step.
void ProductsBloc::wireCatalogue()
{
    subscriptions_ += backend_.products.listen([this](const SharedIdMap<products::Product>& m) { products_.add(m); });
    subscriptions_ += backend_.productFamilies.listen([this](const SharedIdMap<products::ProductFamily>& m) { productFamilies_.add(m); });
    subscriptions_ += backend_.productImages.listen([this](const SharedIdMap<products::ProductImage>& m) { productImages_.add(m); });

    // The catalogue, built once per change and shared. The vendors' caches count as empty
    // until they arrive, so a failed load of them never hides the catalogue.
    const auto vendorLines = backend_.vendorProducts.startWith(nullptr);
    const auto vendorsCache = backend_.vendors.startWith(nullptr);
    // Products, families and images have no starting value here, so the first catalogue needs all
    // three, while the vendor inputs may still be null. The assembly object sits in a shared
    // pointer so that the same instance, with whatever it keeps between runs, serves every
    // emission.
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
                              // The old values must be taken before anything is published, because
                              // the incremental builders below compare the old catalogue with the
                              // new one. On the first run there is none, so they receive null maps
                              // and an empty list.
                              auto replaced = std::make_shared<Replaced>(Replaced{uiProductsById_.valueOr(nullptr),
                                                                                  uiProductsBySkuId_.valueOr(nullptr),
                                                                                  uiProducts_.valueOr({})});
                              // Made from the catalogue before, where only some products changed.
                              auto bySku = productrules::productsBySkuIdAfter(replaced->byId, replaced->bySku, *byId);
                              auto list = productrules::catalogueAfter(replaced->byId, replaced->list, *byId);
                              // Every view is computed before the first one is published. The list
                              // goes out last, so a listener on it that also reads the maps or the
                              // zones finds them already on the same catalogue; a listener on the
                              // id map has no such promise about the list.
                              uiProductsById_.add(byId);
                              uiProductsBySkuId_.add(bySku);
                              // The zones are read from the list before the move below empties it.
                              productKinds_.add(productrules::productKinds(list));
                              uiProducts_.add(std::move(list));
                              // The first build has nothing to release. Otherwise the posted task
                              // holds the last reference to the holder once this listener returns,
                              // and its reset drops the old maps and list; products still used
                              // elsewhere survive through their own shared pointers.
                              if (replaced->byId)
                                  rx::Scheduler::post([replaced]() mutable { replaced.reset(); });
                          });

    // Vendor lines by vendor (empty until the lines, the vendors and the catalogue are there).
    subscriptions_ += rx::combineLatest(vendorLines, vendorsCache, uiProducts_.stream(),
                                        [](const SharedIdMap<vendors::Product>& lines, const SharedIdMap<vendors::Vendor>& vendors,
                                           const UIProductList& products) {
                                            // Both inputs start as null, so this guard prevents a
                                            // null dereference below and publishes an empty result
                                            // in the meantime.
                                            if (!lines || !vendors)
                                                return std::vector<std::shared_ptr<VendorProduct>>();
                                            return productrules::vendorProductsOf(*lines, *vendors, products);
                                        })
                          .listen([this](const std::vector<std::shared_ptr<VendorProduct>>& lines) {
                              auto byTitle = productrules::groupByVendorTitle(lines);
                              vendorProductVendors_.add(productrules::vendorsOfLines(byTitle));
                              // The vendors are derived from the grouping first, since this move
                              // gives it away. The grouping by id starts again from the ungrouped
                              // lines.
                              vendorProductsByVendorTitle_.add(std::move(byTitle));
                              vendorProductsByVendorId_.add(productrules::groupByVendorId(lines));
                          });

    // Families: empty before the cache, then every cache value; a family save publishes its
    // own list in between.
    currentProductFamilies_.add({});
    subscriptions_ += productFamilies_.listen([this](const SharedIdMap<products::ProductFamily>& map) {
        UIProductFamilyList list;
        // Each cache value creates new view models for all families, so a pointer kept from an
        // earlier list no longer follows the cache. A null map gives an empty list.
        for (const auto& [id, family] : catalogueMapOrEmpty(map))
            list.push_back(std::make_shared<UIProductFamily>(UIProductFamily::from(*family)));
        uiProductFamiliesList_.add(list);
        // Both streams receive the same family objects, so changing one in place would show in
        // both; edit a copy instead.
        currentProductFamilies_.add(list);
    });

    // A null map publishes an empty market list, which clears markets shown earlier instead of
    // leaving them stale.
    subscriptions_ += posesBySkuLocationId_.listen([this](const PosesBySkuLocationIdMap& poses) {
        markets_.add(poses ? productrules::activeMarkets(*poses) : UIPosList{});
    });

    // Runs again for a new id as well as for a new catalogue. With product 7 open, a rebuild looks
    // 7 up in the new map, so readers get the new object and not the one from before. Without a
    // catalogue the selected product is null.
    subscriptions_ += rx::combineLatest(uiProductsById_.stream(), selectedProductId_.stream(), [](const UIProductsById& byId, int id) {
                          return byId ? byId->value(id) : std::shared_ptr<UIProduct>();
                      }).listen([this](const std::shared_ptr<UIProduct>& product) { selectedProduct_.add(product); });
}

rx::Stream<ProductImageList> ProductsBloc::productImagesStream() const
{
    return rx::combineLatest(productImages_.stream(), productImageSearch_.stream(),
                             [](const SharedIdMap<products::ProductImage>& images, const QString& text) {
                                 return productrules::filterImages(catalogueMapOrEmpty(images), text);
                             });
}

// A null edited product is passed on as nullopt, which the rule can tell apart from a product
// whose tag map is empty. Publishing the edited product again recomputes the choices.
rx::Stream<OfferedTagChoices> ProductsBloc::allProductUITags() const
{
    return rx::combineLatest(productTags_.stream(), editedProduct_.stream(),
                             [](const TagMessageList& tags, const std::shared_ptr<UIProduct>& product) {
                                 return productrules::offeredTags(tags, product ? std::optional<TagMap>(product->tags) : std::nullopt);
                             });
}

rx::Stream<OfferedTagChoices> ProductsBloc::allProductFamilyUITags() const
{
    return rx::combineLatest(productFamilyTags_.stream(), editedProductFamily_.stream(),
                             [](const TagMessageList& tags, const std::shared_ptr<UIProductFamily>& family) {
                                 return productrules::offeredTags(tags, family ? std::optional<TagMap>(family->tags) : std::nullopt);
                             });
}

// Scans the published list, so the cost grows with the catalogue, and the result is null before
// the first list arrives. Called while the id map is being published, it still sees the previous
// list.
std::shared_ptr<UIProduct> ProductsBloc::getProductById(int id) const
{
    for (const auto& p : uiProducts_.valueOr({}))
        if (p->id == id)
            return p;
    return nullptr;
}

// The null test becomes an empty function, meaning no extra narrowing.
rx::Stream<UIProductList> ProductsBloc::pickerUiProducts() const
{
    return offeredPickerUiProducts(nullptr);
}

// Every call creates a new search object, so keep the returned stream instead of asking for it
// again on each redraw. The search text and the selected vendors are shared by all these streams:
// a text typed in one picker also narrows another that is listening.
rx::Stream<UIProductList> ProductsBloc::offeredPickerUiProducts(std::function<bool(const UIProduct&)> offered) const
{
    // Each picker's stream keeps its own memory of the texts typed into it.
    auto search = std::make_shared<productrules::PickerProductsSearch>(std::move(offered));
    return rx::combineLatest(uiProducts_.stream(), productsSearchTerm_.stream(), selectedVendors_.stream(),
                             [search](const UIProductList& catalogue, const QString& term, const UIVendorList& vendors) {
                                 return (*search)(catalogue, term, vendors);
                             });
}

rx::Stream<UIProductFamilyList> ProductsBloc::pickerProductFamilies() const
{
    return rx::combineLatest(currentProductFamilies_.stream(), productFamiliesSearchTerm_.stream(), &productrules::pickerFamilies);
}

rx::Stream<QStringList> ProductsBloc::pickerProductKinds() const
{
    return rx::combineLatest(productKinds_.stream(), productKindsSearchTerm_.stream(), &productrules::pickerKinds);
}

// The provider is seeded with nullopt and the search with an empty text, so the first grouping of
// vendor lines is enough for this stream to emit.
rx::Stream<std::optional<std::vector<std::shared_ptr<VendorProduct>>>> ProductsBloc::pickerVendorProducts() const
{
    return rx::combineLatest(vendorProductsByVendorTitle_.stream(), vendorProductProvider_.stream(), vendorProductSearchTerm_.stream(),
                             &productrules::pickerVendorProducts);
}

// Works from the current selection, or an empty one when none was ever published, and publishes
// the result as a whole list. That makes the product pickers filter again.
void ProductsBloc::changeProductVendorSelect(const std::shared_ptr<UIVendor>& vendor) const
{
    selectedVendors_.add(productrules::toggledVendors(selectedVendors_.valueOr({}), vendor));
}

} // namespace olp
