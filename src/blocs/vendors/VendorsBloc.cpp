/*
 * Binds the purchasing helpers to the application's client and to each other. The constructor
 * relays four backend streams into the bloc's own subjects, then hands those subjects and the
 * backend's actions to the helpers. Some helpers take a stream from another while being built, so
 * the order of construction matters; where two need each other, a lambda looks the partner up at
 * call time instead.
 */
#include "blocs/vendors/VendorsBloc.h"

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"

namespace olp {

// Streams are taken from the client right away, while each action fetches the client's instance
// when it is called. Upsert and archive responses are reduced to their success flag, so callers
// see only a bool.
VendorsBackend VendorsBackend::ridozudo()
{
    VendorsBackend b;
    auto& client = Ridozudo::instance();
    b.vendors = client.vendors.stream();
    b.receipts = client.receipts.stream();
    b.users = client.users.stream();
    b.purchaseOrders = client.purchaseOrders.stream();
    b.locations = client.locationsBySkuLocationId.stream();
    b.vendorProducts = client.vendorProducts.stream();
    const auto success = [](const UpsertResponse<NoData>& r) { return r.success; };
    b.loadVendors = []() { return Ridozudo::instance().loadVendors(); };
    // The client saves vendors as a list, so the single vendor is wrapped in one.
    b.upsertVendor = [success](const vendors::Vendor& vendor) { return Ridozudo::instance().upsertVendors({vendor}).map(success); };
    b.archiveVendor = [success](int id) { return Ridozudo::instance().archiveVendor(id).map(success); };
    b.loadPurchaseOrders = []() { return Ridozudo::instance().loadPurchaseOrders(); };
    b.loadReceipts = []() { return Ridozudo::instance().loadReceipts(); };
    b.loadPurchaseOrder = [](int id) { return Ridozudo::instance().loadPurchaseOrder(id); };
    b.loadReceipt = [](int id) { return Ridozudo::instance().loadReceipt(id); };
    b.upsertPurchaseOrder = [success](const vendors::PurchaseOrder& order) { return Ridozudo::instance().upsertPurchaseOrder(order).map(success); };
    b.upsertReceipt = [success](const vendors::Receipt& receipt) { return Ridozudo::instance().upsertReceipt(receipt).map(success); };
    b.archivePurchase = [success](int id) { return Ridozudo::instance().archivePurchase(id).map(success); };
    b.archiveReceipt = [success](int id) { return Ridozudo::instance().archiveReceipt(id).map(success); };
    b.loadPurchaseRecommendations = [](int skuLocationId, const QString& onDate) {
        return Ridozudo::instance().loadPurchaseRecommendations(skuLocationId, onDate);
    };
    b.loadLastReceiptCosts = [](int warehouseId) { return Ridozudo::instance().loadListLastReceiptCosts(warehouseId); };
    b.getProductStock = [](int productId) { return Ridozudo::instance().getProductStock(productId); };
    // This response carries a bool instead of NoData, so the shared success lambda does not fit
    // its type and the mapping is written out.
    b.upsertVendorProduct = [](const vendors::Product& line) {
        return Ridozudo::instance().upsertVendorProduct(line).map([](const UpsertResponse<bool>& r) { return r.success; });
    };
    b.deleteVendorProduct = [](const vendors::Product& line) {
        return Ridozudo::instance().deleteVendorProducts({line}).map([](const UpsertResponse<bool>& r) { return r.success; });
    };
    b.userId = []() { return VevazizArar::instance().user().userId.value_or(0); };
    return b;
}

// The parameter has been moved from by the time the body runs, so everything below must read
// backend_.
VendorsBloc::VendorsBloc(VendorsBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Must be built first: the document lists take its vendors stream below, and vendorById reads
    // through it.
    vendorList_ = std::make_unique<VendorListState>(VendorListBackend{backend_.vendors});
    // A stream error is dropped, and the cache keeps the last map it received.
    const auto ignore = [](const rx::Error&) {};
    subscriptions_ += backend_.receipts.listen([this](const SharedIdMap<vendors::Receipt>& m) { receipts_.add(m); }, ignore);
    subscriptions_ += backend_.users.listen([this](const SharedIdMap<users::User>& m) { users_.add(m); }, ignore);
    subscriptions_ += backend_.purchaseOrders.listen([this](const SharedIdMap<vendors::PurchaseOrder>& m) { purchaseOrders_.add(m); }, ignore);
    subscriptions_ += backend_.locations.listen([this](const SharedIdMap<locations::Location>& m) { locations_.add(m); }, ignore);

    // Looks the vendor up on each call, so the helpers see the current vendors, not those present
    // at construction.
    const auto vendorById = [this](int id) { return vendorList_->vendorById(id); };
    OrderDocumentListsBackend lists;
    lists.loadPurchaseOrders = backend_.loadPurchaseOrders;
    lists.loadReceipts = backend_.loadReceipts;
    // The helpers get the bloc's subjects, not the backend streams, so they all share one
    // subscription per source.
    lists.purchaseOrders = purchaseOrders_;
    lists.receipts = receipts_;
    lists.users = users_;
    lists.locations = locations_;
    lists.vendors = vendorList_->vendors();
    lists.vendorById = vendorById;
    documentLists_ = std::make_unique<OrderDocumentListsState>(std::move(lists));

    // Comes after the document lists because it takes their two UI streams here.
    ProductStockBackend stock;
    stock.getProductStock = backend_.getProductStock;
    stock.uiReceipts = documentLists_->uiReceipts();
    stock.uiPurchaseOrders = documentLists_->uiPurchaseOrders();
    stock.locations = locations_;
    productStock_ = std::make_unique<ProductStockState>(std::move(stock));

    vendorEditor_ = std::make_unique<VendorEditorState>(
        VendorEditorBackend{backend_.loadVendors, backend_.upsertVendor, backend_.archiveVendor});
    vendorProducts_ = std::make_unique<VendorProductsState>(VendorProductsBackend{backend_.upsertVendorProduct, backend_.deleteVendorProduct});
    warehousePicker_ = std::make_unique<WarehousePickerState>(WarehousePickerBackend{locations_});
    receiptCosts_ = std::make_unique<ReceiptCostsState>(ReceiptCostsBackend{backend_.loadLastReceiptCosts});

    OrderDocumentsBackend documents;
    documents.loadPurchaseOrders = backend_.loadPurchaseOrders;
    documents.loadReceipts = backend_.loadReceipts;
    documents.loadPurchaseOrder = backend_.loadPurchaseOrder;
    documents.loadReceipt = backend_.loadReceipt;
    documents.upsertPurchaseOrder = backend_.upsertPurchaseOrder;
    documents.upsertReceipt = backend_.upsertReceipt;
    documents.archivePurchase = backend_.archivePurchase;
    documents.archiveReceipt = backend_.archiveReceipt;
    documents.loadPurchaseRecommendations = backend_.loadPurchaseRecommendations;
    documents.userId = backend_.userId;
    // Taken straight from the backend, as the bloc keeps no subject of its own for vendor
    // products.
    documents.vendorProducts = backend_.vendorProducts;
    documents.purchaseOrders = purchaseOrders_;
    documents.receipts = receipts_;
    documents.users = users_;
    documents.locations = locations_;
    documents.vendorById = vendorById;
    documents.vendorRecords = [this]() { return vendorList_->vendorRecords(); };
    // The line editor does not exist yet at this point. The lambda reaches it through this when
    // called, so OrderDocumentsState must not call it from its constructor.
    documents.resetLineErrors = [this]() { lineEditor_->resetItemErrors(); };
    documents_ = std::make_unique<OrderDocumentsState>(std::move(documents));

    // Closes the loop between documents and line editor: the editor reads and publishes the edited
    // document through documents_, which calls back to reset the item errors. The receipt costs
    // stream is taken at once, so receiptCosts_ has to exist before this.
    OrderLineEditorBackend lines;
    lines.lastReceiptCosts = receiptCosts_->lastReceiptCosts();
    lines.documentLines = [this](OrderDocumentType type) { return documents_->documentLines(type); };
    lines.publishDocument = [this](OrderDocumentType type) { documents_->publishDocument(type); };
    lineEditor_ = std::make_unique<OrderLineEditorState>(std::move(lines));

    // Takes nothing from the backend or the other helpers, so its place in the order is free.
    receiptLineSelection_ = std::make_unique<ReceiptLineSelectionState>();
}

// Members are destroyed in reverse order of declaration, so the helpers go before the shared
// subjects declared above them. Keep that order when adding a helper.
VendorsBloc::~VendorsBloc() = default;

} // namespace olp
