#pragma once

// The purchase-order and receipt lists of the vendors bloc: every document of the caches as
// a view model, newest first (a receipt with the order of the order list it names), the
// newest of each, and the reload of both a while after the last request.

#include <functional>
#include <memory>
#include <optional>

#include "blocs/vendors/PurchasingTypes.h"
#include "blocs/vendors/VendorRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp {

struct OrderDocumentListsBackend {
    std::function<rx::Future<rx::Unit>()> loadPurchaseOrders;
    std::function<rx::Future<rx::Unit>()> loadReceipts;
    // The bloc's caches, and its vendors: the lists are made again at every change of them.
    rx::ValueStream<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders;
    rx::ValueStream<SharedIdMap<vendors::Receipt>> receipts;
    rx::ValueStream<SharedIdMap<users::User>> users;
    rx::ValueStream<SharedIdMap<locations::Location>> locations;
    rx::ValueStream<std::optional<UIVendorPtrList>> vendors;
    std::function<std::shared_ptr<UIVendor>(int vendorId)> vendorById;
};

class OrderDocumentListsState {
public:
    // The order-document reload waits this long after the last request.
    static constexpr int reloadDebounceMs = 5000;

    explicit OrderDocumentListsState(OrderDocumentListsBackend backend);
    OrderDocumentListsState(const OrderDocumentListsState&) = delete;
    OrderDocumentListsState& operator=(const OrderDocumentListsState&) = delete;

    // Every purchase order and receipt of the cache, newest first.
    rx::ValueStream<UIPurchaseOrderPtrList> uiPurchaseOrders() const { return uiPurchaseOrders_; }
    rx::ValueStream<UIReceiptPtrList> uiReceipts() const { return uiReceipts_; }
    rx::ValueStream<UIPurchaseOrderPtr> lastPurchaseOrder() const { return lastPurchaseOrder_; }
    rx::ValueStream<UIReceiptPtr> lastReceipt() const { return lastReceipt_; }
    // Reloads the orders and then the receipts 5 s after the last call; one reload at a
    // time, a request during one runs another after it.
    void reloadOrderDocuments() { orderDocumentsReloadTrigger_.add(true); }

private:
    void runReload();

    OrderDocumentListsBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::PublishSubject<bool> orderDocumentsReloadTrigger_;
    rx::BehaviorSubject<UIPurchaseOrderPtrList> uiPurchaseOrders_;
    rx::BehaviorSubject<UIReceiptPtrList> uiReceipts_;
    rx::BehaviorSubject<UIPurchaseOrderPtr> lastPurchaseOrder_;
    rx::BehaviorSubject<UIReceiptPtr> lastReceipt_;
    bool reloadRunning_ = false;
    bool reloadWaiting_ = false;
};

} // namespace olp
