/*
 * Stands in for the server behind a products bloc. The message helpers build protobuf records,
 * idMapOf turns a list of them into the map a cache takes, and FakeProductsBackend holds the
 * caches. Its backend() returns calls that write their arguments into the struct's vectors and
 * answer from its fields. A test fills the caches and sets the answers, lets the bloc work, then
 * reads the vectors. The calls leave the caches as they are, so a saved or archived record shows
 * there once the test adds it. ProductsFixtures.h defines the same names, so a source file can
 * include one of the two.
 */
#pragma once

// What the tests of the products family share: the caches of a fake products backend with
// its recorded calls, and the product, SKU, family and vendor messages they are filled with.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "blocs/ProductsBloc.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "products.pb.h"
#include "vendors.pb.h"

namespace olp::test {

// The defaults give an active SKU with no barcodes and no price. Barcodes keep the order of the
// list.
inline products::ProductSku skuMessage(int id, const char* unit, int factor, std::vector<std::string> barcodes = {},
                                       bool active = true, std::optional<int> price = std::nullopt)
{
    products::ProductSku s;
    s.set_id(id);
    s.set_unit_of_measure(unit);
    s.set_conversion_factor(factor);
    for (auto& b : barcodes)
        s.add_barcodes(b);
    s.set_active(active);
    // The price is a message field that mutable_price() makes present. Skipping the call keeps a
    // SKU without a price distinct from one priced 0.
    if (price)
        s.mutable_price()->set_value(*price);
    return s;
}

// The SKUs are copied into the message in list order, so changing the caller's SKU afterwards
// doesn't reach the product.
inline products::Product productMessage(int id, const char* code, const char* title, int familyId = 0, int imageId = 0,
                                        std::vector<products::ProductSku> skus = {}, bool active = true, const char* kind = "")
{
    products::Product p;
    p.set_id(id);
    p.set_code(code);
    p.set_title(title);
    p.set_product_family_id(familyId);
    p.set_product_image_id(imageId);
    p.set_active(active);
    p.set_kind(kind);
    for (auto& s : skus)
        *p.add_skus() = s;
    return p;
}

inline products::ProductFamily familyMessage(int id, const char* name, const char* code, bool active = true)
{
    products::ProductFamily f;
    f.set_id(id);
    f.set_name(name);
    f.set_code(code);
    f.set_active(active);
    return f;
}

inline vendors::Vendor vendorMessage(int id, const char* title)
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    return v;
}

inline vendors::Product vendorLineMessage(int id, int vendorId, const char* title, const char* code, std::optional<int> productId)
{
    vendors::Product l;
    l.set_id(id);
    l.set_vendor_id(vendorId);
    l.set_title(title);
    l.set_vendor_code(code);
    l.set_uuid(std::string("uuid-") + std::to_string(id));
    if (productId)
        l.mutable_product_id()->set_value(*productId);
    return l;
}

// Takes the records by value and moves them into shared messages, under the id the key function
// returns. The result is a new map, empty for an empty list.
template <class M, class Key>
std::shared_ptr<IdMap<M>> idMapOf(std::vector<M> records, Key key)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& r : records) {
        // Read before the move below. Written inside the insert call, the key could be taken from
        // a record already moved from, since the order in which arguments are evaluated isn't
        // fixed.
        const int id = key(r);
        map->insert(id, std::make_shared<M>(std::move(r)));
    }
    return map;
}

// Keys by the message's own id. A braced list gives the compiler no M to deduce, so such calls
// name it, as in idMapOf<vendors::Vendor>({vendorMessage(3, "North")}).
template <class M>
std::shared_ptr<IdMap<M>> idMapOf(std::vector<M> records)
{
    return idMapOf(std::move(records), [](const M& m) { return m.id(); });
}

// The caches a products bloc reads, and its calls, answered as the test says and recorded.
struct FakeProductsBackend {
    MapCache<products::Product> products;
    MapCache<products::ProductFamily> families;
    MapCache<products::ProductImage> images;
    MapCache<vendors::Product> vendorLines;
    MapCache<vendors::Vendor> vendors;

    // The vectors of recorded calls are in call order. The answers beside them are read when a
    // call comes, so a test may change one between two calls.
    std::vector<std::vector<products::Product>> productUpserts;
    // Entry i is the showErrors argument of the call recorded in productUpserts[i].
    std::vector<bool> productUpsertShowsErrors;
    // By default a success without data, which the upsert call completes with the list it was
    // sent. A failure, or a success with data, is returned as set here.
    UpsertResponse<std::vector<products::Product>> productAnswer = UpsertResponse<std::vector<products::Product>>::ok();
    std::vector<std::vector<vendors::Product>> vendorLineUpserts;
    bool vendorLinesTaken = true;
    std::vector<std::vector<products::ProductFamily>> familyUpserts;
    bool familyTaken = true;
    std::vector<int> archivedSkus;
    bool skuArchiveTaken = true;
    std::vector<std::vector<int>> archivedProducts;
    std::vector<std::pair<int, int>> imageAssignments;
    int productReloads = 0;
    std::vector<std::vector<int>> placementLoads;
    // One promise for each entry of placementLoads, at the same index. The load stays open until
    // the test resolves it, so the waiting state can be tested too.
    std::vector<rx::Promise<std::optional<std::vector<products::Placement>>>> placementAnswers;
    std::vector<std::vector<int>> inventoryLoads;
    std::vector<products::InventoryProduct> inventoryAnswer;
    std::vector<products::ProductPriceChangeRequest> priceChanges;
    std::vector<products::GlobalProductChangeRequest> productChanges;
    std::vector<products::GlobalProductAddRequest> marketAdds;
    // Answered at once: a failure for the request of this SKU id (the old one for product
    // changes), success for the others.
    std::optional<int> refusedSkuId;
    bool marketAddTaken = true;
    ListCache<products::MergeCandidate> mergeCandidates;
    std::vector<std::pair<int, std::vector<int>>> merges;
    bool mergeTaken = true;

    // Every cache given, empty.
    void giveEmptyCaches()
    {
        // Five maps without records. mergeCandidates isn't among them and is left for the test to
        // add.
        products.add(std::make_shared<IdMap<products::Product>>());
        families.add(std::make_shared<IdMap<products::ProductFamily>>());
        images.add(std::make_shared<IdMap<products::ProductImage>>());
        vendorLines.add(std::make_shared<IdMap<vendors::Product>>());
        vendors.add(std::make_shared<IdMap<vendors::Vendor>>());
    }

    // The calls capture this, so the struct has to stay where it is and outlive whatever holds the
    // returned backend. They record first and answer afterwards, so the record is there by the
    // time the caller sees the answer.
    ProductsBackend backend()
    {
        ProductsBackend b;
        b.products = products;
        b.productFamilies = families;
        b.productImages = images;
        b.vendorProducts = vendorLines;
        b.vendors = vendors;
        b.upsertProducts = [this](const std::vector<products::Product>& list, bool showErrors) {
            productUpserts.push_back(list);
            productUpsertShowsErrors.push_back(showErrors);
            // A copy, so that the data filled in for one call doesn't become the answer of the
            // next. With the default answer, saving products 1 and 2 gives both back, and saving 3
            // after that gives 3 alone.
            auto answer = productAnswer;
            if (answer.success && !answer.data)
                answer.data = list;
            return rx::Future<UpsertResponse<std::vector<products::Product>>>::ready(answer);
        };
        b.upsertVendorProductsByProduct = [this](const std::vector<vendors::Product>& lines) {
            vendorLineUpserts.push_back(lines);
            return rx::Future<UpsertResponse<bool>>::ready(vendorLinesTaken ? UpsertResponse<bool>::ok(true)
                                                                            : UpsertResponse<bool>::failed(QStringLiteral("down")));
        };
        b.upsertProductFamilies = [this](const std::vector<products::ProductFamily>& list) {
            familyUpserts.push_back(list);
            return rx::Future<UpsertResponse<NoData>>::ready(familyTaken ? UpsertResponse<NoData>::ok()
                                                                         : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.archiveProductSku = [this](int id) {
            archivedSkus.push_back(id);
            return rx::Future<UpsertResponse<NoData>>::ready(skuArchiveTaken ? UpsertResponse<NoData>::ok()
                                                                             : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.archiveProducts = [this](const std::vector<int>& ids) {
            archivedProducts.push_back(ids);
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
        };
        b.assignImageForProduct = [this](int productId, int imageId) {
            imageAssignments.emplace_back(productId, imageId);
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
        };
        // Counts the reload and brings no records; the products cache keeps what it had.
        b.loadProducts = [this]() {
            ++productReloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.loadInventoryPlacementsProducts = [this](const std::vector<int>& ids) {
            placementLoads.push_back(ids);
            placementAnswers.emplace_back();
            return placementAnswers.back().future();
        };
        // The ids are recorded but select nothing: the whole inventoryAnswer comes back. Left
        // empty, it is still a present, empty list and not an absent one.
        b.loadInventoryProducts = [this](const std::vector<int>& ids) {
            inventoryLoads.push_back(ids);
            return rx::Future<std::optional<std::vector<products::InventoryProduct>>>::ready(inventoryAnswer);
        };
        b.changeInventoryPrice = [this](const products::ProductPriceChangeRequest& request) {
            priceChanges.push_back(request);
            // An unset optional equals no id, so without a refusedSkuId the change succeeds. With
            // 11 set, a request for SKU 11 fails and one for SKU 10 goes through.
            return rx::Future<UpsertResponse<NoData>>::ready(refusedSkuId == request.sku_id()
                                                                 ? UpsertResponse<NoData>::failed(QStringLiteral("Error updating Inventory product : down"))
                                                                 : UpsertResponse<NoData>::ok());
        };
        b.changeInventoryProduct = [this](const products::GlobalProductChangeRequest& request) {
            productChanges.push_back(request);
            // Compares the id being replaced: with refusedSkuId 11, changing 11 to 12 fails and
            // changing 12 to 11 succeeds.
            return rx::Future<UpsertResponse<NoData>>::ready(refusedSkuId == request.old_sku_id()
                                                                 ? UpsertResponse<NoData>::failed(QStringLiteral("Error updating Inventory product : down"))
                                                                 : UpsertResponse<NoData>::ok());
        };
        b.globalProductAdd = [this](const products::GlobalProductAddRequest& request) {
            marketAdds.push_back(request);
            return rx::Future<UpsertResponse<bool>>::ready(marketAddTaken ? UpsertResponse<bool>::ok(true)
                                                                          : UpsertResponse<bool>::failed(QStringLiteral("down")));
        };
        b.mergeCandidates = mergeCandidates;
        // Merging 2 and 3 into 1 is recorded as {1, {2, 3}}, whether the answer is a success or a
        // refusal.
        b.mergeProducts = [this](int target, const std::vector<int>& duplicates) {
            merges.emplace_back(target, duplicates);
            return rx::Future<UpsertResponse<NoData>>::ready(mergeTaken ? UpsertResponse<NoData>::ok()
                                                                        : UpsertResponse<NoData>::failed(QStringLiteral("upsertMergeCandidates: denied")));
        };
        return b;
    }
};

} // namespace olp::test
