/*
 * Sends the product requests and keeps the shared product caches in step with the answers. The
 * list loads go through the core's load and put a complete new map or list into a cache; the other
 * reads hand their records straight to the caller and leave the caches alone. Writes run under an
 * upload flag and bring the product data up to date in one of two ways: merging the records the
 * backend returned, or loading the products again. Simple writes are described by step settings
 * for frame::stepsWrite, while those that need the answer or a chain of reloads spell out their
 * handlers.
 */
#include "clients/calls/ProductCalls.h"

#include "clients/Ridozudo.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteSteps.h"
#include "products.grpc.pb.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The failure of the two inventory reads: the log line, then the console line.
void failInventoryRead(const QString& head, const GrpcError& e, const Stopwatch& w)
{
    // The separator closes a bracket, so the head passed in has to end with the opening one, as in
    // "[Network] Loaded inventory products (".
    frame::failRead(head, e, u") in "_s, w);
    consolePrint(u"error loading inventory products: "_s + e.toString());
}

} // namespace

// ---- reads ----------------------------------------------------------------------------

rx::Future<rx::Unit> ProductCalls::loadProducts()
{
    // c is a reference, and the handlers capturing it by reference refer to the core object
    // itself, not to this local name. They may therefore run after the method has returned, as
    // long as the core lives.
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, ListProducts), products::ListProductsRequest(),
        [&c](products::ListProductsResponse& r, const Stopwatch& w) {
            // The answer is the full product list, so a fresh map is built and put into the cache
            // as a whole. Products missing from the answer are thus gone from the new map, which
            // merging would not achieve. An empty answer gives an empty map and a logged count of
            // 0.
            auto map = mapById<products::Product>(*r.mutable_products());
            const auto n = map->size();
            clientCaches().products.add(map);
            c.sendLog(QStringLiteral("[Network] Loaded products (") + QString::number(n) + QStringLiteral(")  in ") + w.seconds() +
                      QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            // The cache is not touched on this path, so the products loaded earlier stay
            // available. The log entry also gets the error as an exception pointer, which keeps
            // its type beside the text.
            c.sendLog(QStringLiteral("[Network] Loaded products (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"),
                      std::make_exception_ptr(e));
            consolePrint(QStringLiteral("!!!!!!!!!!!! listProducts response error: ") + e.toString());
        });
}

rx::Future<std::optional<products::Product>> ProductCalls::loadProduct(int productId)
{
    using Result = std::optional<products::Product>;
    products::GetProductRequest request;
    request.set_id(productId);
    return frame::run<Result>(
        OLP_RPC(products::ProductsService, GetProduct), std::move(request),
        [](products::ProductWithImage& r, const Stopwatch& w) -> Result {
            const auto& cache = ridozudoCore().products;
            // Both tests are needed, in this order: the cache may not have received a value yet,
            // and the value it holds is a pointer that may be null. Either case counts as 0. The
            // number is the size of the product cache, not of this answer: with 250 products
            // cached, loading a single one logs 250.
            const qsizetype cached = cache.hasValue() && cache.value() ? cache.value()->size() : 0;
            frame::log(frame::timed(u"[Network] Loaded products ("_s + intText(cached) + u")  in "_s, w));
            // An answer without a product gives none rather than an empty record that a
            // caller would put into the cache under id 0.
            if (!r.has_product())
                return std::nullopt;
            // The answer pairs the product with an image; only the product is passed on. It is not
            // put into the cache here, which is left to the caller.
            return std::move(*r.mutable_product());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(u"[Network] Loaded products ("_s, e, u" in "_s, w);
            consolePrint(u"!!!!!!!!!!!! listProducts response error: "_s + e.toString());
            return std::nullopt;
        });
}

rx::Future<rx::Unit> ProductCalls::loadProductsFamilies()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, ListProductFamilies), products::ListProductFamiliesRequest(),
        [&c](products::ListProductFamiliesResponse& r, const Stopwatch& w) {
            // The count is taken first, because mapById gets mutable access to the list and the
            // list need not be intact afterwards.
            const int n = r.product_families_size();
            clientCaches().productFamilies.add(mapById<products::ProductFamily>(*r.mutable_product_families()));
            c.sendLog(QStringLiteral("[Network] Loaded product families  in ") + w.seconds() + QStringLiteral("s"));
            consolePrint(u"product families downloaded: "_s + intText(n));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            // As with the products, a failure leaves the families already cached in place, and the
            // error goes to both the log and the console.
            c.sendLog(QStringLiteral("[Network] Loaded product families (") + e.toString() + QStringLiteral(" in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! list product families response error: "_s + e.toString());
        });
}

rx::Future<rx::Unit> ProductCalls::loadProductsImages()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, ListProductImages), products::ListProductImagesRequest(),
        [&c](products::ListProductImagesResponse& r, const Stopwatch& w) {
            // Read before the images are handed to mapById, for the same reason as the count of
            // the families; it is needed again for the console line at the end.
            const int n = r.images_size();
            clientCaches().productImages.add(mapById<products::ProductImage>(*r.mutable_images()));
            c.sendLog(QStringLiteral("[Network] Loaded products images  in ") + w.seconds() + QStringLiteral("s"));
            consolePrint(u"product images downloaded: "_s + intText(n));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded products images (") + e.toString() + QStringLiteral(" in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! list product images response error: "_s + e.toString());
        });
}

rx::Future<rx::Unit> ProductCalls::loadMergeCandidates()
{
    auto& c = ridozudoCore();
    // The request has no fields, so the plain Empty message is sent and the backend alone decides
    // which candidates it lists.
    return c.load(
        OLP_RPC(products::ProductsService, MergeCandidates), products::Empty(),
        [&c](products::MergeCandidatesResponse& r, const Stopwatch& w) {
            // The candidates are kept as a list and not as a map by id, and each load supplies a
            // whole new list. After a merge, upsertMergeCandidates relies on this to get rid of
            // candidates that no longer apply.
            clientCaches().mergeCandidates.add(sharedList<products::MergeCandidate>(*r.mutable_candidates()));
            c.sendLog(QStringLiteral("[Network] loadMergeCandidates in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            // This failure is only logged, without the console line the other loads write.
            c.sendLog(QStringLiteral("[Network] loadMergeCandidates errr (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                          QStringLiteral("s "),
                      std::make_exception_ptr(e));
        });
}

rx::Future<std::optional<std::vector<products::ProductTxOut>>> ProductCalls::loadProductHistory(const QString& startDate,
                                                                                             const QString& endDate, int productId,
                                                                                             int skuLocationId,
                                                                                             std::optional<int> routeId)
{
    using Result = std::optional<std::vector<products::ProductTxOut>>;
    products::ListProductTransactionsRequest request;
    request.set_product_id(productId);
    request.set_sku_location_id(skuLocationId);
    // Both dates are forwarded as the texts given, with no parsing and no check that the start
    // lies before the end; the caller has to supply a valid range.
    request.set_start_date(startDate.toStdString());
    request.set_end_date(endDate.toStdString());
    // The route is a wrapper message, so leaving it unset asks for no particular route, while a
    // given 0 would be sent as a real value.
    if (routeId)
        request.mutable_route_id()->set_value(*routeId);
    return frame::run<Result>(
        OLP_RPC(products::ProductsService, ListProductTransactions), std::move(request),
        [startDate, endDate](products::ListProductTransactionsResponse& r, const Stopwatch& w) -> Result {
            // The count is read before takeAll receives the list. Twelve transactions for the
            // first week of March are logged as "[Network] Loaded loadProductHistory [12] for
            // [2024-03-01 - 2024-03-07] in ", followed by the time; the lambda holds copies of
            // both dates for this.
            frame::log(frame::timed(u"[Network] Loaded loadProductHistory ["_s + intText(r.transactions_size()) + u"] for ["_s + startDate +
                                        u" - "_s + endDate + u"] in "_s,
                                    w));
            return frame::takeAll(*r.mutable_transactions());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(u"[Network] Loaded loadProductHistory ("_s, e, u" in "_s, w);
            consolePrint(u"!!!!!!!!!!!! loadProductHistory response error: "_s + e.toString());
            return std::nullopt;
        });
}

rx::Future<std::optional<products::ProductStock>> ProductCalls::getProductStock(int productId)
{
    using Result = std::optional<products::ProductStock>;
    products::GetProductStockRequest request;
    request.set_product_id(productId);
    // This asks for data but runs through frame::write, so it counts as an upload while it is
    // under way. Both handlers therefore have to lower the flag, or the upload would seem to go on
    // after the answer.
    return frame::write<Result>(
        OLP_RPC(products::ProductsService, GetProductStock), std::move(request),
        [productId](products::GetProductStockResponse& r, const Stopwatch& w, UploadFlag& flag) -> Result {
            flag.lower();
            frame::log(frame::timed(u"[Network] getProductStock ["_s + intText(productId) + u"] in "_s, w));
            // Unlike loadProduct there is no test for a missing record: the accessor creates a
            // default stock when the answer has none, so none is returned only after a failure.
            return std::move(*r.mutable_product_stock());
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) -> Result {
            flag.lower();
            frame::failRead(u"[Network] getProductStock ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<products::Placement>>> ProductCalls::loadInventoryPlacementsProducts(const std::vector<int>& skuIds)
{
    using Result = std::optional<std::vector<products::Placement>>;
    products::PlacementsRequest request;
    // The ids are appended in the caller's order, duplicates included. An empty list does not stop
    // the call; the request then simply carries no ids.
    request.mutable_sku_ids()->Add(skuIds.begin(), skuIds.end());
    return frame::run<Result>(
        OLP_RPC(products::ProductsService, Placements), std::move(request),
        [](products::PlacementsResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] Loaded inventory placement products ["_s + intText(r.placements_size()) + u"] in "_s, w));
            return frame::takeAll(*r.mutable_placements());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            // failInventoryRead writes both the log and the console line, so the handler only has
            // to supply the head and give none.
            failInventoryRead(u"[Network] Loaded inventory products ("_s, e, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<products::InventoryProduct>>> ProductCalls::loadInventoryProducts(const std::vector<int>& skuIds)
{
    using Result = std::optional<std::vector<products::InventoryProduct>>;
    products::InventoryProductsRequest request;
    request.mutable_sku_ids()->Add(skuIds.begin(), skuIds.end());
    return frame::run<Result>(
        OLP_RPC(products::ProductsService, InventoryProducts), std::move(request),
        [](products::InventoryProductsResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] Loaded inventory product in "_s, w));
            // The field is called inventories, but its entries are the InventoryProduct records of
            // the result; an answer without entries gives an empty list, which callers can tell
            // from the none of a failure.
            return frame::takeAll(*r.mutable_inventories());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            failInventoryRead(u"[Network] Loaded inventory product ("_s, e, w);
            return std::nullopt;
        });
}

// ---- writes ---------------------------------------------------------------------------

rx::Future<UpsertResponse<std::vector<products::Product>>> ProductCalls::upsertProducts(const std::vector<products::Product>& list,
                                                                                      bool showErrorMsg)
{
    using Result = UpsertResponse<std::vector<products::Product>>;
    // showErrorMsg decides only whether the failure text is pushed to the error stream. With false
    // the response still carries the error, so the caller can handle it quietly. The steps are
    // copied into the failure handler, because that handler may run after this method has
    // returned.
    const auto failure = frame::FailureSteps{
        .prefix = u"Error updating product: "_s, .push = showErrorMsg, .logHead = u"[Network] Loaded updating products upsert ("_s};
    return frame::write<Result>(
        OLP_RPC(products::ProductsService, UpsertProducts),
        [&list]() {
            consolePrint(u"Products upsert"_s);
            products::UpsertProductsRequest request;
            for (const auto& p : list)
                *request.add_products() = p;
            return request;
        },
        [](products::UpsertProductsResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // The saved products are copied out before mapById gets mutable access to the same
            // list. With the two lines swapped, the returned list could consist of emptied
            // records. The copy also keeps the order of the answer, which a map by id does not
            // promise.
            std::vector<products::Product> saved(r.products().begin(), r.products().end());
            auto returned = mapById<products::Product>(*r.mutable_products());
            // The answer covers only the products of this save, so it is merged into the cache.
            // Adding it as a new map, as loadProducts does, would drop every other product.
            mergeInto(clientCaches().products, *returned);
            // Lowered after the merge, so whoever waits for the upload to end finds the saved
            // products in the cache.
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded updating products upsert ("_s + proto::debugText(r.status()) + u") in "_s, w));
            return Result::ok(std::move(saved));
        },
        [failure](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // Handles the flag as well, which is why it is passed on and not lowered here; the
            // response then gets the bare error text, without the prefix.
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> ProductCalls::archiveProducts(const std::vector<int>& productIds)
{
    products::ArchiveProductsRequest request;
    request.mutable_ids()->Add(productIds.begin(), productIds.end());
    // With timed off the head is the complete log line, so it does not end in " in " as the timed
    // heads do. No product reload is requested, so a caller that needs the archived products gone
    // from the cache has to load the products itself.
    return frame::stepsWrite<NoData>(OLP_RPC(products::ProductsService, ArchiveProducts), std::move(request), std::nullopt,
                                  {.logHead = u"[Network] products archive success"_s, .timed = false, .print = u"SUCCESS products archive"_s},
                                  frame::untimedFailure(u"Error products archive: "_s, u"[Network] products archive failed"_s));
}

rx::Future<UpsertResponse<NoData>> ProductCalls::archiveProductSku(int skuId)
{
    products::ArchiveProductSkusRequest request;
    request.add_sku_ids(skuId);
    // The elapsed time is appended to the head, hence its ending " in ". The backend accepts
    // several sku ids, but this call sends just one, and like archiveProducts it does not request
    // a product reload.
    return frame::stepsWrite<NoData>(OLP_RPC(products::ProductsService, ArchiveProductSkus), std::move(request), std::nullopt,
                                  {.logHead = u"[Network] archiveProductSku in "_s},
                                  frame::failureSteps(u"Error archiveProductSku: "_s, u"[Network] archiveProductSku ("_s));
}

rx::Future<UpsertResponse<NoData>> ProductCalls::upsertProductFamilies(const std::vector<products::ProductFamily>& families)
{
    using Result = UpsertResponse<NoData>;
    // Built before the call and copied into the failure handler, so the texts are still there when
    // the answer arrives.
    const auto steps = frame::failureSteps(u"Error updating product family: "_s, u"[Network] Loaded updating product family ("_s);
    return frame::write<Result>(
        OLP_RPC(products::ProductsService, UpsertProductFamilies),
        [&families]() {
            consolePrint(u"Product families upsert"_s);
            products::UpsertProductFamiliesRequest request;
            for (const auto& f : families)
                *request.add_product_families() = f;
            return request;
        },
        [](products::UpsertProductFamiliesResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // The status is turned into text first, while the response is untouched; the families
            // are then handed over to mapById, and the text is needed only for the log line at the
            // end.
            const QString status = proto::debugText(r.status());
            auto saved = mapById<products::ProductFamily>(*r.mutable_product_families());
            // Merged for the same reason as in upsertProducts: the answer holds just the saved
            // families, and the others must stay in the cache.
            mergeInto(clientCaches().productFamilies, *saved);
            consolePrint(u"SUCCESS"_s);
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded updating product family ("_s + status + u") in "_s, w));
            // The saved families reach callers through the cache only; the response itself carries
            // no records.
            return Result::ok();
        },
        [steps](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(steps, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> ProductCalls::archiveProductFamilys(const std::vector<int>& familyIds)
{
    products::ArchiveProductFamiliesRequest request;
    request.mutable_product_family_ids()->Add(familyIds.begin(), familyIds.end());
    // Follows the pattern of archiveProducts: untimed log lines, and no reload, so the family
    // cache keeps the archived families until loadProductsFamilies runs again.
    return frame::stepsWrite<NoData>(
        OLP_RPC(products::ProductsService, ArchiveProductFamilies), std::move(request), std::nullopt,
        {.logHead = u"[Network] product familys archive success"_s, .timed = false, .print = u"SUCCESS product familys archive"_s},
        frame::untimedFailure(u"Error product familys archive: "_s, u"[Network] product familys archive failed"_s));
}

rx::Future<UpsertResponse<NoData>> ProductCalls::upsertMergeCandidates(int targetProductId, const std::vector<int>& duplicateIds)
{
    using Result = UpsertResponse<NoData>;
    products::MergeProductsRequest request;
    // The target is the product that remains and the duplicates are folded into it, so swapping
    // the two arguments would keep the wrong record.
    request.set_product_id(targetProductId);
    request.mutable_duplicate_ids()->Add(duplicateIds.begin(), duplicateIds.end());
    return frame::write<Result>(
        OLP_RPC(products::ProductsService, MergeProducts), std::move(request),
        [](products::MergeProductsResponse&, const Stopwatch& w, UploadFlag& flag) {
            frame::log(frame::timed(u"[Network] upsertMergeCandidates in "_s, w));
            // The products, then the candidates; a failed reload logs on its own and leaves
            // the merge a success.
            rx::Promise<Result> done;
            // Ends the write: the flag goes down, then the result is resolved. It must run exactly
            // once on each path, since a path without it would leave the upload flag raised and
            // the caller waiting. The lambda's copy of the promise resolves the future returned
            // below.
            auto finish = [done, &flag]() {
                flag.lower();
                done.resolve(Result::ok());
            };
            // A merge changes both the products and the candidates, so both are loaded again, one
            // after the other. If the products fail, the candidates are still loaded; if those
            // fail too, finish still runs. All four combinations of success and failure therefore
            // end in one call of finish with a successful result.
            ridozudo().loadProducts().then(
                [finish](const rx::Unit&) {
                    ridozudo().loadMergeCandidates().then([finish](const rx::Unit&) { finish(); }, [finish](const rx::Error&) { finish(); });
                },
                [finish](const rx::Error&) {
                    ridozudo().loadMergeCandidates().then([finish](const rx::Unit&) { finish(); }, [finish](const rx::Error&) { finish(); });
                });
            // The handler returns a future and not a finished result, so the caller's answer waits
            // for both reloads. By then the caches have been refreshed, provided the reloads
            // succeeded.
            return done.future();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // Not printed: only pushed and logged.
            const QString text = u"upsertMergeCandidates: "_s + e.toString();
            // Pushed before the flag is lowered, so the error is there when the upload ends. The
            // pushed and logged texts carry the method name, while the response gets the bare
            // error.
            ridozudoCore().pushUploadingError(text);
            flag.lower();
            frame::failureLog(frame::timed(u"[Network] upsertMergeCandidates ("_s + text + u") in "_s, w), e);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> ProductCalls::changeInventoryProduct(const products::GlobalProductChangeRequest& request)
{
    // The texts and steps are all that is set here; no product reload is requested, in contrast to
    // changeInventoryPrice, so the product cache stays as it was.
    return frame::stepsWrite<NoData>(OLP_RPC(products::ProductsService, GlobalProductChange), request, u"change Inventory Product"_s,
                                  {.logHead = u"[Network] Loaded Change Inventory Product in "_s, .print = u"SUCCESS Inventory Product changed"_s},
                                  frame::failureSteps(u"Error updating Inventory product : "_s, u"[Network] Loaded Inventory ("_s));
}

rx::Future<UpsertResponse<NoData>> ProductCalls::changeInventoryPrice(const products::ProductPriceChangeRequest& request)
{
    // The products are reloaded after a success, because the change is made on the backend and no
    // records are merged here. The failure texts equal those of changeInventoryProduct, so a
    // search for them finds both calls; the success lines tell the two apart.
    return frame::stepsWrite<NoData>(OLP_RPC(products::ProductsService, ProductPriceChange), request, u"change Inventory Product"_s,
                                  {.logHead = u"[Network] Loaded Change Inventory Price in "_s,
                                   .print = u"SUCCESS Inventory Price changed"_s,
                                   .reloadProducts = true},
                                  frame::failureSteps(u"Error updating Inventory product : "_s, u"[Network] Loaded Inventory ("_s));
}

rx::Future<UpsertResponse<bool>> ProductCalls::globalProductAdd(const products::GlobalProductAddRequest& request)
{
    // Requests the reload so that the cache follows the change made on the backend. The bool
    // response type changes nothing in the steps, which are set up just as for the writes without
    // data.
    return frame::stepsWrite<bool>(OLP_RPC(products::ProductsService, GlobalProductAdd), request, std::nullopt,
                                {.logHead = u"[Network] Loaded Change Inventory Product in "_s,
                                 .print = u"SUCCESS global Product Add"_s,
                                 .reloadProducts = true},
                                frame::failureSteps(u"Error global Product Add : "_s, u"[Network] Loaded Inventory ("_s));
}

rx::Future<UpsertResponse<bool>> ProductCalls::globalProductPlacementChange(const products::GlobalProductPlacementChangeRequest& request)
{
    // No console text is set for the success, so only the log line reports it. Log and error texts
    // say globalProductChange, which is the name to search for when tracing this call.
    return frame::stepsWrite<bool>(OLP_RPC(products::ProductsService, GlobalProductPlacementChange), request, std::nullopt,
                                {.logHead = u"[Network] globalProductChange in "_s, .reloadProducts = true},
                                frame::failureSteps(u"Error globalProductChange : "_s, u"[Network] globalProductChange ("_s));
}

rx::Future<UpsertResponse<NoData>> ProductCalls::changePrekitZone(const products::ReplaceProductKindRequest& request)
{
    // The zone change is sent as a replacement of the product kind, and the products are loaded
    // again afterwards. The failure log shares its head with the inventory changes, so the prekit
    // error text is what identifies this call.
    return frame::stepsWrite<NoData>(OLP_RPC(products::ProductsService, ReplaceProductKind), request, u"change Prekit Zone Product"_s,
                                  {.logHead = u"[Network] Loaded Change prekit zone in "_s, .reloadProducts = true},
                                  frame::failureSteps(u"Error updating prekit zone of product : "_s, u"[Network] Loaded Inventory ("_s));
}

} // namespace olp
