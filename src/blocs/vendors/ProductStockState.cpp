/*
 * Keeps the chosen product's stock joined with the latest products, documents, transfers and
 * locations. A debounce gathers changes of these inputs into one call of buildProductStock, which
 * fetches for a new product and for the same one only joins the stored answer again through
 * publishStock. lastStockProductId_ decides whether a fetch is needed, and stockLoadSeq_ lets only
 * the newest fetch's answer through.
 */
#include "blocs/vendors/ProductStockState.h"

#include "blocs/vendors/VendorRules.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace olp {

ProductStockState::ProductStockState(ProductStockBackend backend) : backend_(std::move(backend))
{
    stockLoadFailed_.add(false);
    // No product in between makes the same product chosen again fetch its stock anew, even
    // when the quiet period swallows the gap.
    subscriptions_ += selectedProductId_.listen([this](const std::optional<int>& id) {
        if (!id)
            lastStockProductId_.reset();
    });
    // The selected product's stock, after 100 ms of quiet in its inputs.
    warehouseTransfers_.add({});
    // combineLatest gives nothing until each input has had a value, which is why the transfers
    // start as an empty list above. The combined values are dropped: buildProductStock reads the
    // subjects as they stand after the quiet.
    subscriptions_ += rx::combineLatest(selectedProductId_.stream().distinct(), products_.stream(), backend_.uiReceipts.stream(),
                                        backend_.uiPurchaseOrders.stream(), warehouseTransfers_.stream(), backend_.locations.stream(),
                                        [](const std::optional<int>&, const UIProductPtrList&, const UIReceiptPtrList&,
                                           const UIPurchaseOrderPtrList&, const UITransferPtrList&,
                                           const SharedIdMap<locations::Location>&) { return true; })
                          .debounce(productStockDebounceMs)
                          .listen([this](bool) { buildProductStock(); });
}

// Reads the lists anew at each call, so an answer that arrives late is joined with what is known
// by then.
void ProductStockState::publishStock(int productId, const products::ProductStock& answer)
{
    StockProductsById products;
    for (const auto& p : products_.valueOr({}))
        if (p)
            products.insert(p->id, p);
    StockReceiptsById receipts;
    for (const auto& r : backend_.uiReceipts.valueOr({}))
        receipts.insert(r->id, r);
    StockPurchaseOrdersById orders;
    for (const auto& o : backend_.uiPurchaseOrders.valueOr({}))
        orders.insert(o->id, o);
    StockTransfersById transfers;
    for (const auto& t : warehouseTransfers_.valueOr({}))
        if (t)
            transfers.insert(t->id, t);
    StockWarehouseLocationsById warehouses;
    static const IdMap<locations::Location> noLocations;
    const auto locations = backend_.locations.valueOr(nullptr);
    for (const auto& l : vendorrules::warehouseLocations(locations ? *locations : noLocations))
        warehouses.insert(l->warehouse().id(), *l);
    productStock_.add(
        std::make_shared<UIProductStock>(UIProductStock::fromGrpc(productId, answer, products, receipts, orders, transfers, warehouses)));
}

void ProductStockState::buildProductStock()
{
    const auto productId = selectedProductId_.valueOr(std::nullopt);
    if (!productId) {
        lastStockProductId_.reset();
        stockAnswer_.reset();
        if (stockLoadFailed_.valueOr(false))
            stockLoadFailed_.add(false);
        // A fetch still running now holds an outdated number, so its answer can't bring stock back
        // after the choice was cleared.
        ++stockLoadSeq_;
        productStock_.add(nullptr);
        return;
    }
    // While the first fetch is still running there is no answer to join; its callback will publish
    // with the lists of that moment.
    if (lastStockProductId_ == productId) {
        // The same product again: the documents changed, the answer did not.
        if (stockAnswer_)
            publishStock(*productId, *stockAnswer_);
        return;
    }
    lastStockProductId_ = productId;
    // Dropped before the fetch, so a document change in the meantime can't join the old product's
    // answer to the new id.
    stockAnswer_.reset();
    if (stockLoadFailed_.valueOr(false))
        stockLoadFailed_.add(false);
    const int seq = ++stockLoadSeq_;
    const auto self = guard_.watch(this);
    const int id = *productId;
    backend_.getProductStock(id).then([self, seq, id](const std::optional<products::ProductStock>& answer) {
        // self is tested first, as the state may be gone when the answer comes. A number that has
        // moved on, say 5 against 6, belongs to an earlier choice or reload.
        if (!self || seq != self->stockLoadSeq_)
            return;
        if (!answer) {
            // Chosen again, or tried again, it is fetched again.
            self->lastStockProductId_.reset();
            self->stockLoadFailed_.add(true);
            return;
        }
        self->stockAnswer_ = *answer;
        self->publishStock(id, *answer);
    });
}

void ProductStockState::reloadStock()
{
    // Without the reset, buildProductStock would take the product for unchanged and fetch nothing.
    // The direct call also skips the debounce.
    lastStockProductId_.reset();
    buildProductStock();
}

} // namespace olp
