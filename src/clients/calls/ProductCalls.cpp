#include "clients/calls/ProductCalls.h"

#include "products.grpc.pb.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"

namespace olp {

rx::Future<rx::Unit> ProductCalls::loadProducts()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, ListProducts), products::ListProductsRequest(),
        [&c](products::ListProductsResponse& r, const Stopwatch& w) {
            auto map = mapById<products::Product>(*r.mutable_products());
            const auto n = map->size();
            c.products.add(map);
            c.sendLog(QStringLiteral("[Network] Loaded products (") + QString::number(n) + QStringLiteral(")  in ") + w.seconds() +
                      QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded products (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"),
                      std::make_exception_ptr(e));
            consolePrint(QStringLiteral("!!!!!!!!!!!! listProducts response error: ") + e.toString());
        });
}

rx::Future<UpsertResponse<std::vector<products::Product>>> ProductCalls::upsertProducts(const std::vector<products::Product>& list,
                                                                                      bool showErrorMsg)
{
    using Result = UpsertResponse<std::vector<products::Product>>;
    auto& c = ridozudoCore();
    auto watch = std::make_shared<Stopwatch>();
    c.setUploadingStatus(true);
    consolePrint(QStringLiteral("Products upsert"));
    products::UpsertProductsRequest request;
    for (const auto& p : list)
        *request.add_products() = p;

    rx::Promise<Result> result;
    c.call(OLP_RPC(products::ProductsService, UpsertProducts), std::move(request))
        .then(
            [&c, result, watch](const std::shared_ptr<products::UpsertProductsResponse>& r) {
                std::vector<products::Product> saved(r->products().begin(), r->products().end());
                auto returned = mapById<products::Product>(*r->mutable_products());
                mergeInto(c.products, *returned);
                c.setUploadingStatus(false);
                c.sendLog(QStringLiteral("[Network] Loaded updating products upsert (") + proto::debugText(r->status()) +
                          QStringLiteral(") in ") + watch->seconds() + QStringLiteral("s"));
                result.resolve(Result::ok(std::move(saved)));
            },
            [&c, result, watch, showErrorMsg](const rx::Error& error) {
                auto e = GrpcError::from(error);
                if (!e) {
                    c.setUploadingStatus(false);
                    result.reject(error);
                    return;
                }
                const QString text = QStringLiteral("Error updating product: ") + e->toString();
                consolePrint(text);
                if (showErrorMsg)
                    c.pushUploadingError(text);
                c.setUploadingStatus(false);
                c.sendLog(QStringLiteral("[Network] Loaded updating products upsert (") + text + QStringLiteral(") in ") +
                              watch->seconds() + QStringLiteral("s"),
                          error);
                result.resolve(Result::failed(e->toString()));
            });
    return result.future();
}

rx::Future<rx::Unit> ProductCalls::loadProductsFamilies()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, ListProductFamilies), products::ListProductFamiliesRequest(),
        [&c](products::ListProductFamiliesResponse& r, const Stopwatch& w) {
            c.productFamilies.add(mapById<products::ProductFamily>(*r.mutable_product_families()));
            c.sendLog(QStringLiteral("[Network] Loaded product families  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded product families (") + e.toString() + QStringLiteral(" in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> ProductCalls::loadProductsImages()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, ListProductImages), products::ListProductImagesRequest(),
        [&c](products::ListProductImagesResponse& r, const Stopwatch& w) {
            c.productImages.add(mapById<products::ProductImage>(*r.mutable_images()));
            c.sendLog(QStringLiteral("[Network] Loaded products images  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded products images (") + e.toString() + QStringLiteral(" in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> ProductCalls::loadMergeCandidates()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(products::ProductsService, MergeCandidates), products::Empty(),
        [&c](products::MergeCandidatesResponse& r, const Stopwatch& w) {
            c.mergeCandidates.add(sharedList<products::MergeCandidate>(*r.mutable_candidates()));
            c.sendLog(QStringLiteral("[Network] loadMergeCandidates in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] loadMergeCandidates errr (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                          QStringLiteral("s "),
                      std::make_exception_ptr(e));
        });
}

} // namespace olp
