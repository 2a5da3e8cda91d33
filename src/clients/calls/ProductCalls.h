#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "clients/calls/CallFamily.h"

namespace olp {

// The product catalogue: products, families, images, merge candidates, SKU placements,
// stock, history and the changes applied across all inventories.
class ProductCalls {
public:
    // ---- reads ------------------------------------------------------------------------
    rx::Future<rx::Unit> loadProducts();
    // One product (no cache changes); none after a failure or when the answer holds none.
    rx::Future<std::optional<products::Product>> loadProduct(int productId);
    rx::Future<rx::Unit> loadProductsFamilies();
    rx::Future<rx::Unit> loadProductsImages();
    rx::Future<rx::Unit> loadMergeCandidates();
    // The transactions of a product at one place between the two date texts (sent as
    // given); the route only when one is given.
    rx::Future<std::optional<std::vector<products::ProductTxOut>>> loadProductHistory(const QString& startDate, const QString& endDate,
                                                                                   int productId, int skuLocationId,
                                                                                   std::optional<int> routeId = std::nullopt);
    // The stock of a product; shows the upload indicator while it runs.
    rx::Future<std::optional<products::ProductStock>> getProductStock(int productId);
    rx::Future<std::optional<std::vector<products::Placement>>> loadInventoryPlacementsProducts(const std::vector<int>& skuIds);
    rx::Future<std::optional<std::vector<products::InventoryProduct>>> loadInventoryProducts(const std::vector<int>& skuIds);

    // ---- writes -----------------------------------------------------------------------
    // Saves the products and merges the answer into the product cache. With showErrorMsg
    // false a failure is not pushed to the error stream (the caller reports it).
    rx::Future<UpsertResponse<std::vector<products::Product>>> upsertProducts(const std::vector<products::Product>& products,
                                                                            bool showErrorMsg = true);
    rx::Future<UpsertResponse<NoData>> archiveProducts(const std::vector<int>& productIds);
    rx::Future<UpsertResponse<NoData>> archiveProductSku(int skuId);
    // Saves the families and merges the saved ones into the family cache.
    rx::Future<UpsertResponse<NoData>> upsertProductFamilies(const std::vector<products::ProductFamily>& families);
    rx::Future<UpsertResponse<NoData>> archiveProductFamilys(const std::vector<int>& familyIds);
    // Merges the duplicates into the target product, then reloads the products and the
    // merge candidates before it returns.
    rx::Future<UpsertResponse<NoData>> upsertMergeCandidates(int targetProductId, const std::vector<int>& duplicateIds);
    rx::Future<UpsertResponse<NoData>> changeInventoryProduct(const products::GlobalProductChangeRequest& request);
    // The writes below start a reload of all products once the backend accepted them and
    // return without waiting for it.
    rx::Future<UpsertResponse<NoData>> changeInventoryPrice(const products::ProductPriceChangeRequest& request);
    rx::Future<UpsertResponse<bool>> globalProductAdd(const products::GlobalProductAddRequest& request);
    rx::Future<UpsertResponse<bool>> globalProductPlacementChange(const products::GlobalProductPlacementChangeRequest& request);
    rx::Future<UpsertResponse<NoData>> changePrekitZone(const products::ReplaceProductKindRequest& request);
};

} // namespace olp
