/*
 * Turns the cached purchase orders, receipts, users, locations and vendors into two sorted lists
 * of view models. The order list is built first and feeds the receipt list, so a new order list
 * also rebuilds the receipts; each non-empty list then supplies its front entry as the latest
 * document. Reload requests take a separate path: they are debounced and pass two flags that keep
 * one reload from overlapping another. A reload publishes nothing itself; the lists follow the
 * streams.
 */
#include "blocs/vendors/OrderDocumentListsState.h"

#include <algorithm>
#include <map>

namespace olp {

namespace {

template <class M>
const IdMap<M>& documentListsMapOf(const SharedIdMap<M>& map)
{
    // A null cache reads as an empty one, and the static gives the returned reference something
    // that outlives the call. For a real map the reference lasts only as long as the map.
    static const IdMap<M> none;
    return map ? *map : none;
}

// Newest first by creation time; documents without one last.
template <class P>
void vendorsSortNewestFirst(std::vector<P>& list)
{
    // Two undated documents compare as equal, which the sort's ordering rules require, and the
    // stable sort keeps them in map order. Times 10, none, 30 become 30, 10, none.
    std::stable_sort(list.begin(), list.end(), [](const P& a, const P& b) {
        if (!a->createdAt || !b->createdAt)
            return a->createdAt.has_value() && !b->createdAt.has_value();
        return *a->createdAt > *b->createdAt;
    });
}

} // namespace

OrderDocumentListsState::OrderDocumentListsState(OrderDocumentListsBackend backend) : backend_(std::move(backend))
{
    // The purchase-order list.
    subscriptions_ += rx::combineLatest(backend_.purchaseOrders.stream(), backend_.vendors.stream(), backend_.users.stream(),
                                        [this](const SharedIdMap<vendors::PurchaseOrder>& orders, const std::optional<UIVendorPtrList>&,
                                               const SharedIdMap<users::User>& users) {
                                            // The vendor value is unused, but its changes must
                                            // rerun this because vendorById is asked while the
                                            // list is built.
                                            UIPurchaseOrderPtrList list;
                                            list.reserve(documentListsMapOf(orders).size());
                                            for (const auto& [id, order] : documentListsMapOf(orders)) {
                                                std::optional<users::User> owner;
                                                if (const auto* user = documentListsMapOf(users).find(order->owner_id()); user && *user)
                                                    owner = **user;
                                                list.push_back(std::make_shared<UIPurchaseOrder>(
                                                    UIPurchaseOrder::fromGrpc(*order, backend_.vendorById(order->vendor_id()), {}, owner)));
                                            }
                                            vendorsSortNewestFirst(list);
                                            return list;
                                        })
                          .listen([this](const UIPurchaseOrderPtrList& list) { uiPurchaseOrders_.add(list); });

    // The receipt list, with the orders of the order list.
    subscriptions_ += rx::combineLatest(
                          backend_.receipts.stream(), uiPurchaseOrders_.stream(), backend_.locations.stream(), backend_.vendors.stream(),
                          [this](const SharedIdMap<vendors::Receipt>& receipts, const UIPurchaseOrderPtrList& orders,
                                 const SharedIdMap<locations::Location>& locations, const std::optional<UIVendorPtrList>&) {
                              // These are the order list's own objects, so a receipt shares its
                              // order with that list.
                              std::map<int, UIPurchaseOrderPtr> ordersById;
                              for (const auto& o : orders)
                                  ordersById.emplace(o->id, o);
                              UIReceiptPtrList list;
                              list.reserve(documentListsMapOf(receipts).size());
                              for (const auto& [id, receipt] : documentListsMapOf(receipts)) {
                                  UIPurchaseOrderPtr order;
                                  // Id 0 means no order. A receipt naming an unknown order is
                                  // still listed, with a null order.
                                  if (auto it = ordersById.find(receipt->purchase_order_id()); it != ordersById.end() && receipt->purchase_order_id() != 0)
                                      order = it->second;
                                  std::optional<locations::Location> location;
                                  if (const auto* l = documentListsMapOf(locations).find(receipt->sku_location_id()); l && *l)
                                      location = **l;
                                  list.push_back(std::make_shared<UIReceipt>(
                                      UIReceipt::fromGrpc(*receipt, order, {}, backend_.vendorById(receipt->vendor_id()), location)));
                              }
                              vendorsSortNewestFirst(list);
                              return list;
                          })
                          .listen([this](const UIReceiptPtrList& list) { uiReceipts_.add(list); });
    // An empty list is skipped, so the previous last receipt stays published.
    subscriptions_ += uiReceipts_.listen([this](const UIReceiptPtrList& list) {
        if (!list.empty())
            lastReceipt_.add(list.front());
    });
    subscriptions_ += uiPurchaseOrders_.listen([this](const UIPurchaseOrderPtrList& list) {
        if (!list.empty())
            lastPurchaseOrder_.add(list.front());
    });

    // The order-document reload, one at a time.
    subscriptions_ += orderDocumentsReloadTrigger_.stream().debounce(reloadDebounceMs).listen([this](bool) {
        // Debouncing does not prevent overlap: requests at 0 s and 3 s fire once at 8 s, and a
        // later one may fire while that load still runs.
        if (reloadRunning_) {
            reloadWaiting_ = true;
            return;
        }
        runReload();
    });
}

void OrderDocumentListsState::runReload()
{
    reloadRunning_ = true;
    const auto self = guard_.watch(this);
    // Copied so that the step between the two loads needs nothing from this object, which may be
    // gone by then.
    auto loadReceipts = backend_.loadReceipts;
    backend_.loadPurchaseOrders()
        .map([loadReceipts](const rx::Unit&) { return loadReceipts(); })
        .then(
            [self](const rx::Unit&) {
                if (!self)
                    return;
                self->reloadRunning_ = false;
                if (self->reloadWaiting_) {
                    // Cleared before the rerun, so several requests during one reload lead to a
                    // single further one.
                    self->reloadWaiting_ = false;
                    self->runReload();
                }
            },
            [self](const rx::Error&) {
                if (self)
                    self->reloadRunning_ = false;
            });
}

} // namespace olp
