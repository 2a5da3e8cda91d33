#include "blocs/warehouses/WarehousesBloc.h"

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "utils/platform/Platform.h"

namespace olp {

QString toString(EditingWarehouseError error)
{
    return error == EditingWarehouseError::emptyCode ? QStringLiteral("EditingWarehouseError.emptyCode")
                                                     : QStringLiteral("EditingWarehouseError.existingCode");
}

QString toString(EditingWarehouseInventoryItemError)
{
    return QStringLiteral("EditingWarehouseInventoryItemError.emptyProduct");
}

WarehousesBackend WarehousesBackend::ridozudo()
{
    WarehousesBackend b;
    auto& client = Ridozudo::instance();
    b.locations = client.locationsBySkuLocationId.stream();
    b.loadWarehouseStock = [](int warehouseId, const QString& day) { return Ridozudo::instance().loadWarehouseStock(warehouseId, day); };
    b.loadOneDayOverrides = [](const QDateTime& from, const QDateTime& to) { (void)Ridozudo::instance().loadOneDayOverrides(from, to); };
    b.loadPlacements = [](int warehouseId) { return Ridozudo::instance().loadListProductsWarehousePlacements(warehouseId); };
    b.upsertPlacements = [](const WarehousePlacements& placements) {
        return Ridozudo::instance().upsertProductWarehousePlacements(placements).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.upsertWarehouse = [](const UIWarehouse& warehouse) { return Ridozudo::instance().upsertWarehouse(warehouse); };
    b.archiveWarehouse = [](int warehouseId) {
        return Ridozudo::instance().archiveLocations({}, {}, {warehouseId}).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadSkuLocations = []() { return Ridozudo::instance().loadSkuLocations(); };
    b.upsertRationProduct = [](const pick_orders::RationProductRequest& request) {
        return Ridozudo::instance().upsertRationProduct(request).map([](const UpsertResponse<bool>& r) { return r.success; });
    };
    b.loadWarehouseInventories = [](int skuLocationId) { return Ridozudo::instance().loadWarehouseInventories(skuLocationId); };
    b.getCurrentWarehouseInventory = [](int skuLocationId) { return Ridozudo::instance().getCurrentWarehouseInventory(skuLocationId); };
    b.getWarehouseInventory = [](int inventoryId) { return Ridozudo::instance().getWarehouseInventory(inventoryId); };
    b.upsertWarehouseInventory = [](const UIWarehouseInventory& count) { return Ridozudo::instance().upsertWarehouseInventory(count); };
    b.reloadProducts = []() { Ridozudo::instance().loadProducts(); };
    b.loadPickOrders = [](const QDateTime& day, int warehouseId) { return Ridozudo::instance().loadPickOrders(day, warehouseId); };
    b.upsertInventory = [](const InventoryData& data) {
        return Ridozudo::instance().upsertInventory(data).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.signedInUserId = []() -> std::optional<int> {
        const RedizavUser& user = VevazizArar::instance().user();
        if (!user.isSignedIn)
            return std::nullopt;
        return user.userId.value_or(0);
    };
    b.transfers = client.warehouseTransfers.stream();
    b.getTransfer = [](int id) { return Ridozudo::instance().getWarehouseInventoryTransfer(id); };
    b.upsertTransfer = [](const UIInventoryTransfer& transfer) { return Ridozudo::instance().upsertWarehouseTransfer(transfer); };
    b.archiveTransfer = [](int id) {
        return Ridozudo::instance().archiveWarehouseTransfer(id).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadTransfers = []() { return Ridozudo::instance().loadWarehouseTransfers(); };
    return b;
}

WarehousesBloc::WarehousesBloc(WarehousesBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // A refresh empties the stock inputs: the page shows progress until the reload is in.
    subscriptions_ += stockRefresh_.listen([this](bool) {
        savedSequenceNumbers_.add(std::nullopt);
        placements_.add(std::nullopt);
        rawStockItems_.add(nullptr);
    });
    subscriptions_ += backend_.locations.listen(
        [this](const SharedIdMap<locations::Location>& locations) {
            locations_.add(locations);
            UIWarehouseList list;
            if (locations)
                for (const auto& [id, location] : *locations)
                    if (location && location->has_warehouse())
                        list.push_back(std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(*location)));
            uiWarehouses_.add(list);
        },
        [](const rx::Error&) {});

    // The stock load: the refresh, the warehouse and the date, 5 ms after the last change.
    subscriptions_ += rx::combineLatest(stockRefresh_.stream(), chosenWarehouse_.stream(), stockDate_.stream(),
                                        [](bool, const std::shared_ptr<UIWarehouse>& warehouse, const QDateTime& date) {
                                            return std::make_pair(warehouse, date);
                                        })
                          .debounce(5)
                          .listen([this](const std::pair<std::shared_ptr<UIWarehouse>, QDateTime>& pair) {
                              if (pair.first && pair.second.isValid())
                                  startStockLoad(pair.first, pair.second);
                          });

    const auto regroupOnChange = [this](const auto&) { regroup(); };
    subscriptions_ += stockGrouping_.listen(regroupOnChange);
    subscriptions_ += rawStockItems_.listen(regroupOnChange);
    subscriptions_ += productsById_.listen(regroupOnChange);
    subscriptions_ += productsBySkuId_.listen(regroupOnChange);
    subscriptions_ += placements_.listen(regroupOnChange);
    subscriptions_ += vendors_.listen(regroupOnChange);
    wireCounts();
    wirePickOrders();
    pickOrdersDate_.add(now());
    wireTransfers();
}

WarehousesBloc::~WarehousesBloc() = default;

QDateTime WarehousesBloc::now() const
{
    return backend_.now ? backend_.now() : Platform::instance().clock().now().toLocalTime();
}

int WarehousesBloc::chosenWarehouseId() const
{
    const auto warehouse = chosenWarehouse_.valueOr(nullptr);
    return warehouse ? warehouse->id : 0;
}

rx::Stream<std::shared_ptr<UIWarehouse>> WarehousesBloc::selectedWarehouse() const
{
    return rx::combineLatest(uiWarehouses_.stream(), chosenWarehouse_.stream(),
                             [](const UIWarehouseList& list, const std::shared_ptr<UIWarehouse>& chosen) -> std::shared_ptr<UIWarehouse> {
                                 if (!chosen)
                                     return nullptr;
                                 for (const auto& w : list)
                                     if (w->id == chosen->id)
                                         return w;
                                 return nullptr;
                             });
}

std::shared_ptr<UIWarehouse> WarehousesBloc::getWarehouseById(int id) const
{
    for (const auto& w : uiWarehouses_.valueOr({}))
        if (w->id == id)
            return w;
    return nullptr;
}

std::map<int, std::shared_ptr<UIWarehouse>> WarehousesBloc::warehousesBySkuLocationId() const
{
    std::map<int, std::shared_ptr<UIWarehouse>> map;
    for (const auto& w : uiWarehouses_.valueOr({}))
        map[w->skuLocationId] = w;
    return map;
}

void WarehousesBloc::openWarehouse(const std::shared_ptr<UIWarehouse>& warehouse) const
{
    clearSortingFiltering();
    stockDate_.add(warehousestock::todayStockDay(now()));
    setWarehouse(warehouse);
}

void WarehousesBloc::setWarehouse(const std::shared_ptr<UIWarehouse>& warehouse) const
{
    chosenWarehouse_.add(nullptr);
    rawStockItems_.add(nullptr);
    savedSequenceNumbers_.add(std::nullopt);
    placements_.add(std::nullopt);
    todayWarehouseStock_.clear();
    todayStockHeld_ = false;
    warehouseTransfer_.add(nullptr);
    awaitPickOrders();
    chosenWarehouse_.add(warehouse);
}

void WarehousesBloc::clearSortingFiltering() const
{
    stockGrouping_.add(WarehouseStockGrouping::None);
    stockSearchText_.add(QString());
}

void WarehousesBloc::startStockLoad(const std::shared_ptr<UIWarehouse>& warehouse, const QDateTime& date) const
{
    const int seq = ++*stockLoadSeq_;
    std::weak_ptr<int> alive = stockLoadSeq_;
    const int warehouseId = warehouse->id;
    const bool today = date == warehousestock::todayStockDay(now());
    auto placementsLoad = backend_.loadPlacements;
    backend_.loadWarehouseStock(warehouseId, warehousestock::stockDateText(date))
        .then([this, alive, seq, warehouseId, today, placementsLoad](const std::optional<StockLines>& lines) {
            auto current = alive.lock();
            if (!current || *current != seq)
                return;
            placementsLoad(warehouseId).then([this, alive, seq, today, lines](const std::optional<WarehousePlacements>& placements) {
                auto stillCurrent = alive.lock();
                if (!stillCurrent || *stillCurrent != seq)
                    return;
                if (today && lines) {
                    todayWarehouseStock_ = *lines;
                    const bool wasHeld = todayStockHeld_;
                    todayStockHeld_ = true;
                    if (!wasHeld)
                        regroupCounts();
                }
                placements_.add(placements);
                rawStockItems_.add(lines ? std::make_shared<const StockLines>(*lines) : nullptr);
            });
        });
}

void WarehousesBloc::regroup() const
{
    if (!stockGrouping_.hasValue() || !rawStockItems_.hasValue())
        return;
    const auto lines = rawStockItems_.value();
    const auto placements = placements_.valueOr(std::nullopt);
    const auto byId = productsById_.valueOr(nullptr);
    const auto bySku = productsBySkuId_.valueOr(nullptr);
    const bool vendorsIn = vendors_.valueOr(std::nullopt).has_value();
    if (!lines || !placements || !byId || !bySku || !vendorsIn) {
        stockData_.add(nullptr);
        return;
    }
    if (productsByIdKey_.get() != byId.get()) {
        productsByIdStd_ = std::map<int, std::shared_ptr<UIProduct>>(byId->begin(), byId->end());
        productsByIdKey_ = byId;
    }
    if (productsBySkuIdKey_.get() != bySku.get()) {
        productsBySkuIdStd_ = std::map<int, std::shared_ptr<UIProduct>>(bySku->begin(), bySku->end());
        productsBySkuIdKey_ = bySku;
    }
    auto items = warehousestock::stockItems(*lines, productsByIdStd_, productsBySkuIdStd_, *placements);
    if (stockDate_.hasValue() && stockDate_.value() == warehousestock::todayStockDay(now()))
        todayStockItems_ = items;
    stockData_.add(std::make_shared<const WarehouseData>(warehousestock::groupedStock(std::move(items))));
}

void WarehousesBloc::publishItems(UIWarehouseStockItems items) const
{
    stockData_.add(std::make_shared<const WarehouseData>(warehousestock::groupedStock(std::move(items))));
}

// ---- sequence and auto-par

void WarehousesBloc::editSequenceReordering(bool editing) const
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return;
    auto items = data->allItems();
    if (editing) {
        savedSequenceNumbers_.add(warehousestock::beginSequenceEditing(items, chosenWarehouseId()));
    } else {
        const auto saved = savedSequenceNumbers_.valueOr(std::nullopt);
        warehousestock::cancelSequenceEditing(items, saved.value_or(warehousestock::SavedSequenceNumbers{}));
    }
    publishItems(std::move(items));
}

void WarehousesBloc::reorderProduct(const QString& movedUuid, const QString& targetUuid) const
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return;
    auto items = data->allItems();
    warehousestock::sortBySequenceNumber(items, true);
    if (warehousestock::moveByUuid(items, movedUuid, targetUuid, chosenWarehouseId()))
        publishItems(std::move(items));
}

void WarehousesBloc::assignSequenceNumberToProduct(const QString& uuid, int newSequenceNumber) const
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return;
    auto items = data->allItems();
    warehousestock::sortBySequenceNumber(items, true);
    if (warehousestock::assignSequence(items, uuid, newSequenceNumber, chosenWarehouseId()))
        publishItems(std::move(items));
    else
        stockData_.add(data);
}

rx::Future<bool> WarehousesBloc::updateWarehouseSequenceProducts() const
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return rx::Future<bool>::ready(false);
    WarehousePlacements placements;
    for (const auto& item : data->allItems())
        if (item->placement)
            placements.push_back(*item->placement);
    auto refresh = stockRefresh_;
    return backend_.upsertPlacements(placements).map([refresh](bool ok) {
        if (ok)
            refresh.add(true);
        return ok;
    });
}

void WarehousesBloc::beginAutoParEdit(const UIWarehouseStockItem& item) const
{
    autoParRangeError_.add(false);
    autoParRange_.add(item.daysOfStock);
}

void WarehousesBloc::updateAutoPar(const QString& text) const
{
    const auto range = warehousestock::parseAutoParRange(text);
    autoParRangeError_.add(!range.has_value());
    autoParRange_.add(range);
}

rx::Future<bool> WarehousesBloc::upsertAutoParRange(const UIWarehouseStockItemPtr& item, int days) const
{
    if (!item)
        return rx::Future<bool>::ready(false);
    locations::ProductWarehousePlacement placement;
    if (item->placement) {
        placement = *item->placement;
    } else {
        placement.set_product_id(item->productId);
        placement.set_warehouse_id(chosenWarehouseId());
    }
    placement.mutable_auto_par_days()->set_value(days);
    auto refresh = stockRefresh_;
    return backend_.upsertPlacements({placement}).map([refresh, item, placement](bool ok) {
        if (ok) {
            // The row keeps the range only once it is saved.
            if (item->placement)
                item->placement = placement;
            refresh.add(true);
        }
        return ok;
    });
}

// ---- rationing

void WarehousesBloc::selectRationProduct(int warehouseId, const UIWarehouseStockItem& item) const
{
    rationProductErrors_.add({});
    rationProduct_.add(std::make_shared<UIRationProduct>(rationing::fromStockItem(warehouseId, item, now().date())));
}

void WarehousesBloc::updateRationingDate(const QDate& picked) const
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !picked.isValid())
        return;
    rationing::setRationingDate(*ration, picked, now().date());
    rationProductErrors_.add({});
    rationProduct_.add(ration);
}

void WarehousesBloc::setRationEvenly(bool evenly) const
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration)
        return;
    ration->needsRationing = evenly;
    rationProduct_.add(ration);
}

bool WarehousesBloc::updateRationingReplaceProduct(const std::shared_ptr<UIProduct>& product) const
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !product)
        return false;
    const auto sku = rationing::replacementSkuOf(*product);
    if (!sku)
        return false;
    ration->replacementProduct = product;
    ration->replacementAmount = ration->rationAmount;
    ration->replacementSku = sku;
    rationProductErrors_.add({});
    rationProduct_.add(ration);
    return true;
}

void WarehousesBloc::clearRationingReplaceProduct() const
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration)
        return;
    ration->replacementProduct.reset();
    ration->replacementSku.reset();
    rationProductErrors_.add({});
    rationProduct_.add(ration);
}

bool WarehousesBloc::validateRationProduct() const
{
    auto errors = rationProductErrors_.valueOr({});
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !ration->rationingDate || ration->rationingDate->isEmpty())
        errors.push_back(RationProductErrors::noDate);
    rationProductErrors_.add(errors);
    return errors.empty();
}

rx::Future<bool> WarehousesBloc::upsertRationProduct() const
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !ration->product)
        return rx::Future<bool>::ready(false);
    auto refresh = stockRefresh_;
    return backend_.upsertRationProduct(rationing::request(*ration)).map([refresh](bool ok) {
        if (ok)
            refresh.add(true);
        return ok;
    });
}

// ---- warehouse editor

void WarehousesBloc::createWarehouse() const
{
    editedWarehouse_.add(std::make_shared<UIWarehouse>());
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

void WarehousesBloc::editWarehouse(const UIWarehouse& warehouse) const
{
    editedWarehouse_.add(std::make_shared<UIWarehouse>(warehouse.clone()));
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

void WarehousesBloc::changeWarehouseCode(const QString& code) const
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return;
    edited->code = code;
    editedWarehouse_.add(edited);
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

void WarehousesBloc::changeWarehouseDescription(const QString& description) const
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return;
    edited->description = description;
    editedWarehouse_.add(edited);
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

bool WarehousesBloc::validateWarehouse() const
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return false;
    if (edited->code.isEmpty()) {
        editingWarehouseErrors_.add(std::vector<EditingWarehouseError>{EditingWarehouseError::emptyCode});
        return false;
    }
    return true;
}

rx::Future<bool> WarehousesBloc::uploadWarehouse() const
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return rx::Future<bool>::ready(false);
    auto saveError = warehouseSaveError_;
    return backend_.upsertWarehouse(*edited).map([saveError](const UpsertResponse<NoData>& r) {
        saveError.add(r.success ? QString()
                                : QStringLiteral("The warehouse could not be saved: %1")
                                      .arg(r.error.value_or(QStringLiteral("the backend did not answer"))));
        return r.success;
    });
}

rx::Future<rx::Unit> WarehousesBloc::archiveWarehouse(int warehouseId) const
{
    auto reload = backend_.loadSkuLocations;
    return backend_.archiveWarehouse(warehouseId).map([reload](bool) { return reload(); });
}

} // namespace olp
