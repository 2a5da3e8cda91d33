#pragma once

// The vendors bloc: the purchasing side. Vendors with their search, selection and editor;
// the warehouse lists of the warehouse picker; the stock of one selected product; the last
// receipt costs of the warehouse; the purchase-order and receipt lists, the one order and
// the one receipt being edited with their lines, and every write of them.
//
// Documents and lines are shared objects: actions change them in place and publish the same
// object again, so a page must not keep a copy it expects to stay unchanged.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/vendors/VendorProductRules.h"
#include "blocs/vendors/VendorRules.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "models/OrderDocument.h"
#include "models/UIProductStock.h"
#include "models/UIVendor.h"
#include "products.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;
class UIWarehouse;
class UIInventoryTransfer;

using UIPurchaseOrderPtr = std::shared_ptr<UIPurchaseOrder>;
using UIReceiptPtr = std::shared_ptr<UIReceipt>;
using UIPurchaseOrderPtrList = std::vector<UIPurchaseOrderPtr>;
using UIReceiptPtrList = std::vector<UIReceiptPtr>;
using OrderDocumentItemPtr = std::shared_ptr<OrderDocumentItem>;
using UIProductPtrList = std::vector<std::shared_ptr<UIProduct>>;
using UITransferPtrList = std::vector<std::shared_ptr<UIInventoryTransfer>>;
using LastReceiptCosts = std::vector<vendors::LastReceiptCost>;
using PurchaseRecommendations = std::vector<vendors::PurchaseRecommendationItem>;

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct VendorsBackend {
    rx::Stream<SharedIdMap<vendors::Vendor>> vendors;
    rx::Stream<SharedIdMap<vendors::Receipt>> receipts;
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders;
    rx::Stream<SharedIdMap<locations::Location>> locations;
    rx::Stream<SharedIdMap<vendors::Product>> vendorProducts;

    std::function<rx::Future<rx::Unit>()> loadVendors;
    std::function<rx::Future<bool>(const vendors::Vendor&)> upsertVendor;
    std::function<rx::Future<bool>(int vendorId)> archiveVendor;

    std::function<rx::Future<rx::Unit>()> loadPurchaseOrders;
    std::function<rx::Future<rx::Unit>()> loadReceipts;
    std::function<rx::Future<std::optional<vendors::PurchaseOrder>>(int id)> loadPurchaseOrder;
    std::function<rx::Future<std::optional<vendors::Receipt>>(int id)> loadReceipt;
    std::function<rx::Future<bool>(const vendors::PurchaseOrder&)> upsertPurchaseOrder;
    std::function<rx::Future<bool>(const vendors::Receipt&)> upsertReceipt;
    std::function<rx::Future<bool>(int id)> archivePurchase;
    std::function<rx::Future<bool>(int id)> archiveReceipt;
    std::function<rx::Future<std::optional<PurchaseRecommendations>>(int skuLocationId, const QString& onDate)> loadPurchaseRecommendations;
    std::function<rx::Future<std::optional<LastReceiptCosts>>(int warehouseId)> loadLastReceiptCosts;
    std::function<rx::Future<std::optional<products::ProductStock>>(int productId)> getProductStock;
    // A vendor's own catalogue line: saved (the cache reloads), deleted.
    std::function<rx::Future<bool>(const vendors::Product&)> upsertVendorProduct;
    std::function<rx::Future<bool>(const vendors::Product&)> deleteVendorProduct;
    // The signed-in user's id (0 while none).
    std::function<int()> userId;

    static VendorsBackend ridozudo();
};

class VendorsBloc : public QObject {
    Q_OBJECT
public:
    // The order-document reload waits this long after the last request.
    static constexpr int reloadDebounceMs = 5000;
    // The selected product's stock is fetched after this much quiet in its inputs.
    static constexpr int productStockDebounceMs = 100;

    explicit VendorsBloc(VendorsBackend backend, QObject* parent = nullptr);
    ~VendorsBloc() override;

    // ---- vendors ------------------------------------------------------------------------
    // The vendors of the cache but those of type "C"; none while the cache holds none.
    rx::ValueStream<std::optional<UIVendorPtrList>> vendors() const { return vendors_; }
    // The vendors whose title contains the vendor search text (all for a blank one); a new
    // stream per call.
    rx::Stream<std::optional<UIVendorPtrList>> filteredVendors() const;
    void changeVendorsSearchTerm(const QString& text) const { vendorsSearchTerm_.add(text); }
    void selectVendor(int vendorId) const { selectVendor_.add(vendorId); }
    // The vendor of the selected id; null when no vendor has it.
    rx::Stream<std::shared_ptr<UIVendor>> selectedVendor() const;
    std::shared_ptr<UIVendor> vendorById(int id) const;

    // ---- vendor editor -------------------------------------------------------------------
    rx::ValueStream<std::shared_ptr<UIVendor>> editingVendor() const { return editingVendor_; }
    rx::ValueStream<std::vector<EditingVendorError>> editingVendorErrors() const { return editingVendorErrors_; }
    // A new active vendor with no texts; the errors of an earlier edit are cleared.
    void createVendor() const;
    // A copy of the vendor to edit; the errors of an earlier edit are cleared.
    void editVendor(const UIVendor& vendor) const;
    void changeVendorTitle(const QString& text) const;
    void changeVendorCode(const QString& text) const;
    void changeVendorAddress(const QString& text) const;
    void changeVendorPhone(const QString& text) const;
    void changeVendorEmail(const QString& text) const;
    void changeVendorContactPerson(const QString& text) const;
    void changeVendorAccountNumber(const QString& text) const;
    void changeVendorCustomerNumber(const QString& text) const;
    void changeVendorOrderFrequency(const QString& text) const;
    void changeVendorDelivery(const QString& text) const;
    void changeVendorNotes(const QString& text) const;
    // Adds the method, or removes it when the vendor has it.
    void changeVendorMethod(const QString& method) const;
    // Publishes the errors when there are any; true without errors.
    bool validateVendor() const;
    // Saves the edited vendor; true on success (the edit is kept on failure).
    rx::Future<bool> uploadVendor() const;
    // Archives, then reloads the vendors whatever the archive gave.
    rx::Future<rx::Unit> archiveVendor(int vendorId) const;

    // ---- warehouses ----------------------------------------------------------------------
    rx::Stream<LocationPtrList> warehouseLocations() const;
    rx::Stream<LocationPtrList> filteredWarehouses() const;
    void changeWarehousesSearchTerm(const QString& text) const { warehousesSearchTerm_.add(text); }

    // ---- product stock -------------------------------------------------------------------
    // Other pages choose the product whose stock is wanted (none clears it).
    void setSelectedProductId(std::optional<int> productId) const { selectedProductId_.add(productId); }
    rx::ValueStream<std::optional<int>> selectedProductId() const { return selectedProductId_; }
    // The stock of the chosen product; null for none. A failed load publishes nothing.
    rx::ValueStream<std::shared_ptr<UIProductStock>> productStock() const { return productStock_; }

    // ---- last receipt costs --------------------------------------------------------------
    rx::Future<rx::Unit> getLastReceipts() const;
    rx::ValueStream<std::optional<LastReceiptCosts>> lastReceiptCosts() const { return lastReceiptCosts_; }
    rx::ValueStream<bool> lastReceiptCostsLoading() const { return lastReceiptCostsLoading_; }

    // ---- document lists ------------------------------------------------------------------
    // Every purchase order and receipt of the cache, newest first.
    rx::ValueStream<UIPurchaseOrderPtrList> uiPurchaseOrders() const { return uiPurchaseOrders_; }
    rx::ValueStream<UIReceiptPtrList> uiReceipts() const { return uiReceipts_; }
    rx::ValueStream<UIPurchaseOrderPtr> lastPurchaseOrder() const { return lastPurchaseOrder_; }
    rx::ValueStream<UIReceiptPtr> lastReceipt() const { return lastReceipt_; }
    // Reloads the orders and then the receipts 5 s after the last call.
    void reloadOrderDocuments() const { orderDocumentsReloadTrigger_.add(true); }

    // ---- the documents being edited -------------------------------------------------------
    // The order with its total filled in while it had none.
    rx::ValueStream<UIPurchaseOrderPtr> editingPurchaseOrder() const { return editingPurchaseOrder_; }
    rx::ValueStream<UIReceiptPtr> editingReceipt() const { return editingReceipt_; }
    UIPurchaseOrderPtr currentPurchaseOrder() const { return editingPurchaseOrder_.valueOr(nullptr); }
    UIReceiptPtr currentReceipt() const { return editingReceipt_.valueOr(nullptr); }
    rx::ValueStream<std::optional<std::vector<OrderDocumentErrors>>> orderDocumentErrors() const { return orderDocumentErrors_; }
    rx::ValueStream<std::optional<std::vector<OrderDocumentItemErrors>>> orderDocumentItemErrors() const { return orderDocumentItemErrors_; }
    rx::ValueStream<OrderDocumentItemPtr> selectedOrderDocumentItem() const { return selectedOrderDocumentItem_; }

    rx::Future<bool> selectPurchaseOrder(const UIPurchaseOrderPtr& order) const;
    rx::Future<bool> selectReceipt(const UIReceiptPtr& receipt) const;
    // The receipt of a product-history row, loaded by its id with its order.
    rx::Future<bool> getFullReceiptById(int receiptId) const;
    // Ties the receipt being edited to the order and takes the order's lines.
    rx::Future<bool> setReceiptPurchaseOrder(const UIPurchaseOrderPtr& order) const;
    void createNewPurchaseOrder(int skuLocationId) const;
    void createNewReceipt(int skuLocationId) const;
    void createReceiptFromPurchaseOrder(const UIPurchaseOrder& order) const;

    // The order creation page's choices.
    void setNewDocumentVendor(const std::shared_ptr<UIVendor>& vendor) const { newDocumentVendor_.add(vendor); }
    void setNewDocumentDate(const std::optional<QDateTime>& date) const { newDocumentDate_.add(date); }
    void setNewDocumentPurchaseOrder(const UIPurchaseOrderPtr& order) const { newDocumentPurchaseOrder_.add(order); }
    rx::ValueStream<std::shared_ptr<UIVendor>> newDocumentVendor() const { return newDocumentVendor_; }
    rx::ValueStream<std::optional<QDateTime>> newDocumentDate() const { return newDocumentDate_; }
    rx::ValueStream<UIPurchaseOrderPtr> newDocumentPurchaseOrder() const { return newDocumentPurchaseOrder_; }

    // ---- editing --------------------------------------------------------------------------
    void setVendor(OrderDocumentType type, const std::shared_ptr<UIVendor>& vendor) const;
    void setReceivingDate(OrderDocumentType type, const QDateTime& date) const;
    void updateNotes(OrderDocumentType type, const QString& notes, const QString& vendorPoNumber) const;
    // Takes the creation page's vendor and date into the document.
    void editItemDocument(OrderDocumentType type) const;
    bool validateOrderDocument(OrderDocumentType type, bool onCreate = false) const;

    // A copy of the line, of its kind, into the line editor.
    void selectOrderDocumentItemToEdit(const OrderDocumentItem& line) const;
    // A new line of the document's kind into the line editor.
    void startNewOrderDocumentItem(OrderDocumentType type) const;
    // The product and SKU of the edited line, with the warehouse's last receipt cost of the
    // SKU or the product's cost.
    OrderDocumentItemPtr assignProductToOrderDocumentItem(const std::shared_ptr<UIProduct>& product,
                                                          const std::optional<products::ProductSku>& sku) const;
    void changeOrderDocumentItemPrice(const QString& text) const;
    void changeOrderDocumentItemQuantity(const QString& text) const;
    void changeOrderDocumentItemNotes(const QString& text) const;
    // Runs every line check; on success the edited line, of the document's kind, takes the
    // place of the line the editor was opened for at the front of the document (a new line
    // is added there). False (and the document unchanged) on any error.
    bool validateOrderDocumentItem(OrderDocumentType type, const OrderDocumentItemPtr& openedFor) const;
    // The same checks; on success replaces the lines of the edited line's uuid.
    bool editOrderDocumentItem(OrderDocumentType type) const;
    void deleteListOrderDocumentItem(const OrderDocumentItems& lines, OrderDocumentType type) const;

    // ---- a vendor's own catalogue lines (the vendor details page) ---------------------------
    rx::ValueStream<std::vector<VendorProductErrors>> vendorProductErrors() const { return vendorProductErrors_; }
    void clearVendorProductErrors() const { vendorProductErrors_.add({}); }
    // The add form's check against the vendor's lines; publishes the errors.
    bool createVendorProduct(const QString& title, const QString& code, const vendorproducts::Lines& vendorLines) const;
    rx::Future<bool> uploadVendorProduct(const VendorProduct& line) const;
    // Save a copy of the line with the product set or cleared; the line itself is left as it
    // is (the saved record reaches the page through the vendor products).
    rx::Future<bool> addAssignedProduct(const VendorProduct& line, const std::shared_ptr<UIProduct>& product) const;
    rx::Future<bool> clearAssignedProduct(const VendorProduct& line) const;
    rx::Future<bool> deleteVendorProduct(const VendorProduct& line) const;

    // ---- line checkboxes ------------------------------------------------------------------
    rx::ValueStream<OrderDocumentItems> selectedReceiptProducts() const { return selectedReceiptProducts_; }
    rx::ValueStream<bool> allReceiptsProductsSelected() const { return allReceiptsProductsSelected_; }
    void selectReceiptItem(const OrderDocumentItemPtr& line) const;
    void selectAllReceiptsProducts(const OrderDocumentItems& lines) const;
    bool isReceiptSelected(const OrderDocumentItemPtr& line) const;
    void clearReceiptProductList() const;

    // ---- writes ---------------------------------------------------------------------------
    // Saves the document; on success the receipts and then the orders are reloaded.
    rx::Future<bool> saveOrderDocument(OrderDocumentType type) const;
    // "InProgress", then the save; a failed save restores the previous status.
    rx::Future<bool> confirmPurchaseOrder() const;
    // "Completed", then the save; a failed save restores the previous status.
    rx::Future<bool> completeReceipt() const;
    // False without a call for a document never stored (id 0).
    rx::Future<bool> archiveDocument(int id, OrderDocumentType type) const;
    // Replaces the lines of the order being edited by the backend's recommendations.
    rx::Future<bool> loadPurchaseRecommendations() const;

    // ---- inputs the registry pipes in ------------------------------------------------------
    void inProducts(const UIProductPtrList& products) const { products_.add(products); }
    void inProductsBySkuId(const ProductsBySku& products) const { uiProductsBySkuId_.add(products); }
    void inProductsById(const ProductsBySku& products) const { productsById_.add(products); }
    void inCurrentWarehouse(const std::shared_ptr<UIWarehouse>& warehouse) const { currentWarehouse_.add(warehouse); }
    void inWarehouseTransfers(const UITransferPtrList& transfers) const { warehouseTransfers_.add(transfers); }

private:
    void publishVendor() const;
    void changeVendorText(std::optional<QString> UIVendor::*field, const QString& text) const;
    void publishDocument(OrderDocumentType type) const;
    void publishOrder(const UIPurchaseOrderPtr& order) const;
    void buildProductStock() const;
    void runReload() const;
    OrderDocument* document(OrderDocumentType type) const;
    OrderDocumentItems* documentLines(OrderDocumentType type) const;
    vendorrules::ReceiptLineContext receiptLineContext() const;
    rx::Future<bool> reloadAfterWrite(bool success) const;

    VendorsBackend backend_;
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<bool> allReceiptsProductsSelected_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::PublishSubject<bool> orderDocumentsReloadTrigger_;
    rx::BehaviorSubject<std::shared_ptr<UIProductStock>> productStock_;
    rx::BehaviorSubject<std::optional<UIVendorPtrList>> vendors_;
    rx::BehaviorSubject<int> selectVendor_;
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts_;
    rx::BehaviorSubject<UIProductPtrList> products_;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> currentWarehouse_;
    rx::BehaviorSubject<SharedIdMap<vendors::Product>> vendorProducts_;
    rx::BehaviorSubject<QString> warehousesSearchTerm_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<UIPurchaseOrderPtrList> uiPurchaseOrders_;
    rx::BehaviorSubject<UIReceiptPtrList> uiReceipts_;
    rx::BehaviorSubject<std::optional<LastReceiptCosts>> lastReceiptCosts_;
    rx::BehaviorSubject<QString> vendorsSearchTerm_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<UIPurchaseOrderPtr> editingPurchaseOrder_;
    rx::BehaviorSubject<UIReceiptPtr> editingReceipt_;
    rx::BehaviorSubject<std::optional<std::vector<OrderDocumentErrors>>> orderDocumentErrors_;
    rx::BehaviorSubject<std::optional<std::vector<OrderDocumentItemErrors>>> orderDocumentItemErrors_;
    rx::BehaviorSubject<OrderDocumentItemPtr> selectedOrderDocumentItem_;
    rx::BehaviorSubject<std::shared_ptr<UIVendor>> newDocumentVendor_;
    rx::BehaviorSubject<std::optional<QDateTime>> newDocumentDate_;
    rx::BehaviorSubject<UIPurchaseOrderPtr> newDocumentPurchaseOrder_;
    rx::BehaviorSubject<UIPurchaseOrderPtr> lastPurchaseOrder_;
    rx::BehaviorSubject<UIReceiptPtr> lastReceipt_;
    rx::BehaviorSubject<std::shared_ptr<UIVendor>> editingVendor_;
    rx::BehaviorSubject<std::vector<EditingVendorError>> editingVendorErrors_;
    rx::BehaviorSubject<ProductsBySku> uiProductsBySkuId_;
    rx::BehaviorSubject<ProductsBySku> productsById_;
    rx::BehaviorSubject<bool> lastReceiptCostsLoading_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<UITransferPtrList> warehouseTransfers_;
    rx::BehaviorSubject<std::vector<VendorProductErrors>> vendorProductErrors_ = rx::BehaviorSubject<std::vector<VendorProductErrors>>::seeded({});
    rx::BehaviorSubject<OrderDocumentItems> selectedReceiptProducts_ = rx::BehaviorSubject<OrderDocumentItems>::seeded({});
    rx::BehaviorSubject<std::optional<int>> selectedProductId_;

    // Vendors by id for the lookups of the lists.
    std::shared_ptr<const std::map<int, std::shared_ptr<UIVendor>>> vendorsById_ = std::make_shared<const std::map<int, std::shared_ptr<UIVendor>>>();
    // The vendor records by id, as the distributor lines name their vendors.
    std::shared_ptr<const VendorsById> vendorRecords_ = std::make_shared<const VendorsById>();
    // The product whose stock was fetched last; a repeated choice fetches nothing.
    mutable std::optional<int> lastStockProductId_;
    mutable std::optional<products::ProductStock> stockAnswer_;
    mutable int stockLoadSeq_ = 0;
    // Answers that land after the bloc is gone change nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    mutable bool reloadRunning_ = false;
    mutable bool reloadWaiting_ = false;
};

} // namespace olp
