#include "blocs/vendors/VendorsBloc.h"

#include <algorithm>

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace olp {

namespace {

template <class M>
const IdMap<M>& vendorsMapOf(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

// Newest first by creation time; documents without one last.
template <class P>
void vendorsSortNewestFirst(std::vector<P>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const P& a, const P& b) {
        if (!a->createdAt || !b->createdAt)
            return a->createdAt.has_value() && !b->createdAt.has_value();
        return *a->createdAt > *b->createdAt;
    });
}

} // namespace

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
    b.upsertVendorProduct = [](const vendors::Product& line) {
        return Ridozudo::instance().upsertVendorProduct(line).map([](const UpsertResponse<bool>& r) { return r.success; });
    };
    b.deleteVendorProduct = [](const vendors::Product& line) {
        return Ridozudo::instance().deleteVendorProducts({line}).map([](const UpsertResponse<bool>& r) { return r.success; });
    };
    b.userId = []() { return VevazizArar::instance().user().userId.value_or(0); };
    return b;
}

VendorsBloc::VendorsBloc(VendorsBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    const auto ignore = [](const rx::Error&) {};
    // The vendor list, and the vendors by id every lookup reads.
    subscriptions_ += backend_.vendors.listen(
        [this](const SharedIdMap<vendors::Vendor>& map) {
            if (!map) {
                vendorsById_ = std::make_shared<const std::map<int, std::shared_ptr<UIVendor>>>();
                vendorRecords_ = std::make_shared<const VendorsById>();
                vendors_.add(std::nullopt);
                return;
            }
            auto records = std::make_shared<VendorsById>();
            for (const auto& [id, vendor] : *map)
                if (vendor)
                    records->insert(id, *vendor);
            vendorRecords_ = records;
            auto list = vendorrules::vendorList(*map);
            auto byId = std::make_shared<std::map<int, std::shared_ptr<UIVendor>>>();
            for (const auto& v : list)
                if (v->id)
                    byId->emplace(*v->id, v);
            vendorsById_ = byId;
            vendors_.add(std::move(list));
        },
        ignore);
    subscriptions_ += backend_.receipts.listen([this](const SharedIdMap<vendors::Receipt>& m) { receipts_.add(m); }, ignore);
    subscriptions_ += backend_.users.listen([this](const SharedIdMap<users::User>& m) { users_.add(m); }, ignore);
    subscriptions_ += backend_.purchaseOrders.listen([this](const SharedIdMap<vendors::PurchaseOrder>& m) { purchaseOrders_.add(m); }, ignore);
    subscriptions_ += backend_.locations.listen([this](const SharedIdMap<locations::Location>& m) { locations_.add(m); }, ignore);
    subscriptions_ += backend_.vendorProducts.listen([this](const SharedIdMap<vendors::Product>& m) { vendorProducts_.add(m); }, ignore);

    // The purchase-order list.
    subscriptions_ += rx::combineLatest(purchaseOrders_.stream(), vendors_.stream(), users_.stream(),
                                        [this](const SharedIdMap<vendors::PurchaseOrder>& orders, const std::optional<UIVendorPtrList>&,
                                               const SharedIdMap<users::User>& users) {
                                            UIPurchaseOrderPtrList list;
                                            list.reserve(vendorsMapOf(orders).size());
                                            for (const auto& [id, order] : vendorsMapOf(orders)) {
                                                std::optional<users::User> owner;
                                                if (const auto* user = vendorsMapOf(users).find(order->owner_id()); user && *user)
                                                    owner = **user;
                                                list.push_back(std::make_shared<UIPurchaseOrder>(
                                                    UIPurchaseOrder::fromGrpc(*order, vendorById(order->vendor_id()), {}, owner)));
                                            }
                                            vendorsSortNewestFirst(list);
                                            return list;
                                        })
                          .listen([this](const UIPurchaseOrderPtrList& list) { uiPurchaseOrders_.add(list); });

    // The receipt list, with the orders of the order list.
    subscriptions_ += rx::combineLatest(
                          receipts_.stream(), uiPurchaseOrders_.stream(), locations_.stream(), vendors_.stream(),
                          [this](const SharedIdMap<vendors::Receipt>& receipts, const UIPurchaseOrderPtrList& orders,
                                 const SharedIdMap<locations::Location>& locations, const std::optional<UIVendorPtrList>&) {
                              std::map<int, UIPurchaseOrderPtr> ordersById;
                              for (const auto& o : orders)
                                  ordersById.emplace(o->id, o);
                              UIReceiptPtrList list;
                              list.reserve(vendorsMapOf(receipts).size());
                              for (const auto& [id, receipt] : vendorsMapOf(receipts)) {
                                  UIPurchaseOrderPtr order;
                                  if (auto it = ordersById.find(receipt->purchase_order_id()); it != ordersById.end() && receipt->purchase_order_id() != 0)
                                      order = it->second;
                                  std::optional<locations::Location> location;
                                  if (const auto* l = vendorsMapOf(locations).find(receipt->sku_location_id()); l && *l)
                                      location = **l;
                                  list.push_back(std::make_shared<UIReceipt>(
                                      UIReceipt::fromGrpc(*receipt, order, {}, vendorById(receipt->vendor_id()), location)));
                              }
                              vendorsSortNewestFirst(list);
                              return list;
                          })
                          .listen([this](const UIReceiptPtrList& list) { uiReceipts_.add(list); });
    subscriptions_ += uiReceipts_.listen([this](const UIReceiptPtrList& list) {
        if (!list.empty())
            lastReceipt_.add(list.front());
    });
    subscriptions_ += uiPurchaseOrders_.listen([this](const UIPurchaseOrderPtrList& list) {
        if (!list.empty())
            lastPurchaseOrder_.add(list.front());
    });

    // No product in between makes the same product chosen again fetch its stock anew, even
    // when the quiet period swallows the gap.
    subscriptions_ += selectedProductId_.listen([this](const std::optional<int>& id) {
        if (!id)
            lastStockProductId_.reset();
    });
    // The selected product's stock, after 100 ms of quiet in its inputs.
    warehouseTransfers_.add({});
    subscriptions_ += rx::combineLatest(selectedProductId_.stream().distinct(), products_.stream(), uiReceipts_.stream(),
                                        uiPurchaseOrders_.stream(), warehouseTransfers_.stream(), locations_.stream(),
                                        [](const std::optional<int>&, const UIProductPtrList&, const UIReceiptPtrList&,
                                           const UIPurchaseOrderPtrList&, const UITransferPtrList&,
                                           const SharedIdMap<locations::Location>&) { return true; })
                          .debounce(productStockDebounceMs)
                          .listen([this](bool) { buildProductStock(); });

    // The order-document reload, one at a time.
    subscriptions_ += orderDocumentsReloadTrigger_.stream().debounce(reloadDebounceMs).listen([this](bool) {
        if (reloadRunning_) {
            reloadWaiting_ = true;
            return;
        }
        runReload();
    });
}

VendorsBloc::~VendorsBloc() = default;

void VendorsBloc::runReload() const
{
    reloadRunning_ = true;
    std::weak_ptr<bool> alive = alive_;
    auto loadReceipts = backend_.loadReceipts;
    backend_.loadPurchaseOrders()
        .map([loadReceipts](const rx::Unit&) { return loadReceipts(); })
        .then(
            [this, alive](const rx::Unit&) {
                if (!alive.lock())
                    return;
                reloadRunning_ = false;
                if (reloadWaiting_) {
                    reloadWaiting_ = false;
                    runReload();
                }
            },
            [this, alive](const rx::Error&) {
                if (alive.lock())
                    reloadRunning_ = false;
            });
}

// ---- vendors

std::shared_ptr<UIVendor> VendorsBloc::vendorById(int id) const
{
    auto it = vendorsById_->find(id);
    return it == vendorsById_->end() ? nullptr : it->second;
}

rx::Stream<std::optional<UIVendorPtrList>> VendorsBloc::filteredVendors() const
{
    return rx::combineLatest(vendorsSearchTerm_.stream(), vendors_.stream(),
                             [](const QString& text, const std::optional<UIVendorPtrList>& list) { return vendorrules::filterVendors(list, text); });
}

rx::Stream<std::shared_ptr<UIVendor>> VendorsBloc::selectedVendor() const
{
    return rx::combineLatest(vendors_.stream(), selectVendor_.stream(),
                             [](const std::optional<UIVendorPtrList>& list, int id) -> std::shared_ptr<UIVendor> {
                                 if (list)
                                     for (const auto& v : *list)
                                         if (v->id == id)
                                             return v;
                                 return nullptr;
                             });
}

void VendorsBloc::createVendor() const
{
    auto vendor = std::make_shared<UIVendor>();
    vendor->active = true;
    editingVendorErrors_.add({});
    editingVendor_.add(vendor);
}

void VendorsBloc::editVendor(const UIVendor& vendor) const
{
    editingVendorErrors_.add({});
    editingVendor_.add(std::make_shared<UIVendor>(vendor));
}

void VendorsBloc::publishVendor() const
{
    if (auto v = editingVendor_.valueOr(nullptr))
        editingVendor_.add(v);
}

void VendorsBloc::changeVendorText(std::optional<QString> UIVendor::*field, const QString& text) const
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return;
    (*v).*field = text;
    editingVendor_.add(v);
}

void VendorsBloc::changeVendorTitle(const QString& text) const { changeVendorText(&UIVendor::title, text); }
void VendorsBloc::changeVendorCode(const QString& text) const { changeVendorText(&UIVendor::code, text); }
void VendorsBloc::changeVendorAddress(const QString& text) const { changeVendorText(&UIVendor::address, text); }
void VendorsBloc::changeVendorPhone(const QString& text) const { changeVendorText(&UIVendor::phone, text); }
void VendorsBloc::changeVendorEmail(const QString& text) const { changeVendorText(&UIVendor::email, text); }
void VendorsBloc::changeVendorContactPerson(const QString& text) const { changeVendorText(&UIVendor::contactPersonName, text); }
void VendorsBloc::changeVendorAccountNumber(const QString& text) const { changeVendorText(&UIVendor::accountNumber, text); }
void VendorsBloc::changeVendorCustomerNumber(const QString& text) const { changeVendorText(&UIVendor::customerNumber, text); }
void VendorsBloc::changeVendorOrderFrequency(const QString& text) const { changeVendorText(&UIVendor::orderFrequency, text); }
void VendorsBloc::changeVendorDelivery(const QString& text) const { changeVendorText(&UIVendor::delivery, text); }
void VendorsBloc::changeVendorNotes(const QString& text) const { changeVendorText(&UIVendor::notes, text); }

void VendorsBloc::changeVendorMethod(const QString& method) const
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return;
    if (v->method.contains(method))
        v->method.removeAll(method);
    else
        v->method.append(method);
    editingVendor_.add(v);
}

bool VendorsBloc::validateVendor() const
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return false;
    auto errors = vendorrules::vendorErrors(*v);
    if (errors.empty())
        return true;
    editingVendorErrors_.add(errors);
    return false;
}

rx::Future<bool> VendorsBloc::uploadVendor() const
{
    auto v = editingVendor_.valueOr(nullptr);
    if (!v)
        return rx::Future<bool>::ready(false);
    return backend_.upsertVendor(v->toGprc());
}

rx::Future<rx::Unit> VendorsBloc::archiveVendor(int vendorId) const
{
    auto loadVendors = backend_.loadVendors;
    return backend_.archiveVendor(vendorId).map([loadVendors](bool) { return loadVendors(); });
}

// ---- warehouses

rx::Stream<LocationPtrList> VendorsBloc::warehouseLocations() const
{
    return locations_.stream().map([](const SharedIdMap<locations::Location>& map) { return vendorrules::warehouseLocations(vendorsMapOf(map)); });
}

rx::Stream<LocationPtrList> VendorsBloc::filteredWarehouses() const
{
    return rx::combineLatest(warehouseLocations(), warehousesSearchTerm_.stream(),
                             [](const LocationPtrList& list, const QString& text) { return vendorrules::filterWarehouses(list, text); });
}

// ---- product stock

void VendorsBloc::buildProductStock() const
{
    const auto productId = selectedProductId_.valueOr(std::nullopt);
    if (!productId) {
        lastStockProductId_.reset();
        stockAnswer_.reset();
        ++stockLoadSeq_;
        productStock_.add(nullptr);
        return;
    }
    const auto build = [this](int id, const products::ProductStock& answer) {
        StockProductsById products;
        for (const auto& p : products_.valueOr({}))
            if (p)
                products.insert(p->id, p);
        StockReceiptsById receipts;
        for (const auto& r : uiReceipts_.valueOr({}))
            receipts.insert(r->id, r);
        StockPurchaseOrdersById orders;
        for (const auto& o : uiPurchaseOrders_.valueOr({}))
            orders.insert(o->id, o);
        StockTransfersById transfers;
        for (const auto& t : warehouseTransfers_.valueOr({}))
            if (t)
                transfers.insert(t->id, t);
        StockWarehouseLocationsById warehouses;
        for (const auto& l : vendorrules::warehouseLocations(vendorsMapOf(locations_.valueOr(nullptr))))
            warehouses.insert(l->warehouse().id(), *l);
        productStock_.add(std::make_shared<UIProductStock>(
            UIProductStock::fromGrpc(id, answer, products, receipts, orders, transfers, warehouses)));
    };
    if (lastStockProductId_ == productId) {
        // The same product again: the documents changed, the answer did not.
        if (stockAnswer_)
            build(*productId, *stockAnswer_);
        return;
    }
    lastStockProductId_ = productId;
    stockAnswer_.reset();
    const int seq = ++stockLoadSeq_;
    std::weak_ptr<bool> alive = alive_;
    const int id = *productId;
    backend_.getProductStock(id).then([this, alive, seq, id, build](const std::optional<products::ProductStock>& answer) {
        if (!alive.lock() || seq != stockLoadSeq_)
            return;
        if (!answer) {
            // Chosen again, it is fetched again.
            lastStockProductId_.reset();
            return;
        }
        stockAnswer_ = *answer;
        build(id, *answer);
    });
}

// ---- last receipt costs

rx::Future<rx::Unit> VendorsBloc::getLastReceipts() const
{
    lastReceiptCostsLoading_.add(true);
    const auto warehouse = currentWarehouse_.valueOr(nullptr);
    if (!warehouse) {
        lastReceiptCosts_.add(std::nullopt);
        lastReceiptCostsLoading_.add(false);
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    }
    std::weak_ptr<bool> alive = alive_;
    return backend_.loadLastReceiptCosts(warehouse->id).map([this, alive](const std::optional<LastReceiptCosts>& costs) {
        if (alive.lock()) {
            lastReceiptCosts_.add(costs);
            lastReceiptCostsLoading_.add(false);
        }
        return rx::Unit{};
    });
}

} // namespace olp
