#pragma once

// The purchase order and the receipt being edited in the vendors bloc: loading them with
// their lines, creating them (with the creation page's choices), their header, their checks
// and every write of them.
//
// Documents and lines are shared objects: actions change them in place and publish the same
// object again, so a page must not keep a copy it expects to stay unchanged.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/vendors/PurchasingTypes.h"
#include "blocs/vendors/VendorRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "models/UIVendor.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp {

struct OrderDocumentsBackend {
    std::function<rx::Future<rx::Unit>()> loadPurchaseOrders;
    std::function<rx::Future<rx::Unit>()> loadReceipts;
    std::function<rx::Future<std::optional<vendors::PurchaseOrder>>(int id)> loadPurchaseOrder;
    std::function<rx::Future<std::optional<vendors::Receipt>>(int id)> loadReceipt;
    std::function<rx::Future<bool>(const vendors::PurchaseOrder&)> upsertPurchaseOrder;
    std::function<rx::Future<bool>(const vendors::Receipt&)> upsertReceipt;
    std::function<rx::Future<bool>(int id)> archivePurchase;
    std::function<rx::Future<bool>(int id)> archiveReceipt;
    std::function<rx::Future<std::optional<PurchaseRecommendations>>(int skuLocationId, const QString& onDate)> loadPurchaseRecommendations;
    // The signed-in user's id (0 while none).
    std::function<int()> userId;
    // The vendors' own catalogue lines, which a receipt's distributor lines name.
    rx::Stream<SharedIdMap<vendors::Product>> vendorProducts;
    // What it reads of its bloc: the caches (a new document learns its stored id from the
    // reloaded ones), the vendors by id, and that the line editor starts a new document
    // without errors.
    rx::ValueStream<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders;
    rx::ValueStream<SharedIdMap<vendors::Receipt>> receipts;
    rx::ValueStream<SharedIdMap<users::User>> users;
    rx::ValueStream<SharedIdMap<locations::Location>> locations;
    std::function<std::shared_ptr<UIVendor>(int vendorId)> vendorById;
    std::function<const VendorsById*()> vendorRecords;
    std::function<void()> resetLineErrors;
};

class OrderDocumentsState {
public:
    explicit OrderDocumentsState(OrderDocumentsBackend backend);
    OrderDocumentsState(const OrderDocumentsState&) = delete;
    OrderDocumentsState& operator=(const OrderDocumentsState&) = delete;

    // ---- inputs the registry pipes in ----
    void inProductsBySkuId(const ProductsBySku& products) { uiProductsBySkuId_.add(products); }
    void inProductsById(const ProductsBySku& products) { productsById_.add(products); }

    // The order with its total filled in while it had none.
    rx::ValueStream<UIPurchaseOrderPtr> editingPurchaseOrder() const { return editingPurchaseOrder_; }
    rx::ValueStream<UIReceiptPtr> editingReceipt() const { return editingReceipt_; }
    UIPurchaseOrderPtr currentPurchaseOrder() const { return editingPurchaseOrder_.valueOr(nullptr); }
    UIReceiptPtr currentReceipt() const { return editingReceipt_.valueOr(nullptr); }
    rx::ValueStream<std::optional<std::vector<OrderDocumentErrors>>> orderDocumentErrors() const { return orderDocumentErrors_; }

    rx::Future<bool> selectPurchaseOrder(const UIPurchaseOrderPtr& order);
    rx::Future<bool> selectReceipt(const UIReceiptPtr& receipt);
    // The receipt of a product-history row, loaded by its id with its order.
    rx::Future<bool> getFullReceiptById(int receiptId);
    // Ties the receipt being edited to the order and takes the order's lines.
    rx::Future<bool> setReceiptPurchaseOrder(const UIPurchaseOrderPtr& order);
    void createNewPurchaseOrder(int skuLocationId);
    void createNewReceipt(int skuLocationId);
    void createReceiptFromPurchaseOrder(const UIPurchaseOrder& order);

    // The order creation page's choices.
    void setNewDocumentVendor(const std::shared_ptr<UIVendor>& vendor) { newDocumentVendor_.add(vendor); }
    void setNewDocumentDate(const std::optional<QDateTime>& date) { newDocumentDate_.add(date); }
    void setNewDocumentPurchaseOrder(const UIPurchaseOrderPtr& order) { newDocumentPurchaseOrder_.add(order); }
    rx::ValueStream<std::shared_ptr<UIVendor>> newDocumentVendor() const { return newDocumentVendor_; }
    rx::ValueStream<std::optional<QDateTime>> newDocumentDate() const { return newDocumentDate_; }
    rx::ValueStream<UIPurchaseOrderPtr> newDocumentPurchaseOrder() const { return newDocumentPurchaseOrder_; }

    // ---- the header ----
    void setVendor(OrderDocumentType type, const std::shared_ptr<UIVendor>& vendor);
    void setReceivingDate(OrderDocumentType type, const QDateTime& date);
    void updateNotes(OrderDocumentType type, const QString& notes, const QString& vendorPoNumber);
    // Takes the creation page's vendor and date into the document.
    void editItemDocument(OrderDocumentType type);
    bool validateOrderDocument(OrderDocumentType type, bool onCreate = false);

    // ---- the lines, for the line editor ----
    // The lines of the document of the kind being edited (null without one), to be changed
    // in place; publishDocument then shows the change.
    OrderDocumentItems* documentLines(OrderDocumentType type);
    void publishDocument(OrderDocumentType type);

    // ---- writes ----
    // Saves the document; on success the receipts and then the orders are reloaded.
    rx::Future<bool> saveOrderDocument(OrderDocumentType type);
    // "InProgress", then the save; a failed save restores the previous status.
    rx::Future<bool> confirmPurchaseOrder();
    // "Completed", then the save; a failed save restores the previous status.
    rx::Future<bool> completeReceipt();
    // False without a call for a document never stored (id 0).
    rx::Future<bool> archiveDocument(int id, OrderDocumentType type);
    // Replaces the lines of the order being edited by the backend's recommendations.
    rx::Future<bool> loadPurchaseRecommendations();

private:
    OrderDocument* document(OrderDocumentType type) const;
    void publishOrder(const UIPurchaseOrderPtr& order);
    void resetLineErrors();
    vendorrules::ReceiptLineContext receiptLineContext() const;
    rx::Future<bool> reloadAfterWrite(bool success);

    OrderDocumentsBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIPurchaseOrderPtr> editingPurchaseOrder_;
    rx::BehaviorSubject<UIReceiptPtr> editingReceipt_;
    rx::BehaviorSubject<std::optional<std::vector<OrderDocumentErrors>>> orderDocumentErrors_;
    rx::BehaviorSubject<std::shared_ptr<UIVendor>> newDocumentVendor_;
    rx::BehaviorSubject<std::optional<QDateTime>> newDocumentDate_;
    rx::BehaviorSubject<UIPurchaseOrderPtr> newDocumentPurchaseOrder_;
    rx::BehaviorSubject<ProductsBySku> uiProductsBySkuId_;
    rx::BehaviorSubject<ProductsBySku> productsById_;
    rx::BehaviorSubject<SharedIdMap<vendors::Product>> vendorProducts_;
};

} // namespace olp
