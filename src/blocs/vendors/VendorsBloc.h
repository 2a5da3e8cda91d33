#pragma once

// The vendors bloc: the purchasing side. It keeps the caches its helpers share and owns the
// helpers, each in blocs/vendors/: the vendors with their search and selection
// (VendorListState) and editor (VendorEditorState), a vendor's own catalogue lines
// (VendorProductsState), the warehouse lists of the warehouse picker
// (WarehousePickerState), the stock of one selected product (ProductStockState), the last
// receipt costs of the warehouse (ReceiptCostsState), the purchase-order and receipt lists
// (OrderDocumentListsState), the one order and the one receipt being edited
// (OrderDocumentsState) with their line editor (OrderLineEditorState) and a receipt's
// checked lines (ReceiptLineSelectionState). Pages read their streams and call their
// actions through the accessors below.

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "blocs/vendors/OrderDocumentListsState.h"
#include "blocs/vendors/OrderDocumentsState.h"
#include "blocs/vendors/OrderLineEditorState.h"
#include "blocs/vendors/ProductStockState.h"
#include "blocs/vendors/PurchasingTypes.h"
#include "blocs/vendors/ReceiptCostsState.h"
#include "blocs/vendors/ReceiptLineSelectionState.h"
#include "blocs/vendors/VendorEditorState.h"
#include "blocs/vendors/VendorListState.h"
#include "blocs/vendors/VendorProductsState.h"
#include "blocs/vendors/WarehousePickerState.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp {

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
    explicit VendorsBloc(VendorsBackend backend, QObject* parent = nullptr);
    ~VendorsBloc() override;

    VendorListState& vendorList() { return *vendorList_; }
    const VendorListState& vendorList() const { return *vendorList_; }
    VendorEditorState& vendorEditor() { return *vendorEditor_; }
    const VendorEditorState& vendorEditor() const { return *vendorEditor_; }
    VendorProductsState& vendorProducts() { return *vendorProducts_; }
    const VendorProductsState& vendorProducts() const { return *vendorProducts_; }
    WarehousePickerState& warehousePicker() { return *warehousePicker_; }
    const WarehousePickerState& warehousePicker() const { return *warehousePicker_; }
    OrderDocumentListsState& documentLists() { return *documentLists_; }
    const OrderDocumentListsState& documentLists() const { return *documentLists_; }
    ProductStockState& productStock() { return *productStock_; }
    const ProductStockState& productStock() const { return *productStock_; }
    ReceiptCostsState& receiptCosts() { return *receiptCosts_; }
    const ReceiptCostsState& receiptCosts() const { return *receiptCosts_; }
    OrderDocumentsState& documents() { return *documents_; }
    const OrderDocumentsState& documents() const { return *documents_; }
    OrderLineEditorState& lineEditor() { return *lineEditor_; }
    const OrderLineEditorState& lineEditor() const { return *lineEditor_; }
    ReceiptLineSelectionState& receiptLineSelection() { return *receiptLineSelection_; }
    const ReceiptLineSelectionState& receiptLineSelection() const { return *receiptLineSelection_; }

private:
    VendorsBackend backend_;
    rx::SubscriptionBag subscriptions_;
    // The caches the helpers share.
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;

    std::unique_ptr<VendorListState> vendorList_;
    std::unique_ptr<VendorEditorState> vendorEditor_;
    std::unique_ptr<VendorProductsState> vendorProducts_;
    std::unique_ptr<WarehousePickerState> warehousePicker_;
    std::unique_ptr<OrderDocumentListsState> documentLists_;
    std::unique_ptr<ProductStockState> productStock_;
    std::unique_ptr<ReceiptCostsState> receiptCosts_;
    std::unique_ptr<OrderDocumentsState> documents_;
    std::unique_ptr<OrderLineEditorState> lineEditor_;
    std::unique_ptr<ReceiptLineSelectionState> receiptLineSelection_;
};

} // namespace olp
