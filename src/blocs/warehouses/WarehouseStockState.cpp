/*
 * Loads the stock lines and placements of the chosen warehouse for the stock date and turns them
 * into the published rows. A refresh, another warehouse or another date reaches startStockLoad
 * through one debounced trigger, and its answers land in the raw subjects. A change there, or in
 * the catalogue, the vendors or the grouping, runs regroup, which publishes null until its inputs
 * are complete. Sequence edits skip that path: they take the published rows, change them and
 * publish again, and a successful save then refreshes everything from the backend.
 */
#include "blocs/warehouses/WarehouseStockState.h"

#include "models/UIProduct.h"
#include "utils/platform/Platform.h"

namespace olp {

WarehouseStockState::WarehouseStockState(WarehouseStockBackend backend) : backend_(std::move(backend))
{
    // A refresh empties the stock inputs: the page shows progress until the reload is in.
    subscriptions_ += stockRefresh_.listen([this](bool) {
        // Once the listeners below are in place, emptying the placements and the lines each runs
        // regroup, which publishes null for the missing input; that is how the old rows leave the
        // page.
        savedSequenceNumbers_.add(std::nullopt);
        placements_.add(std::nullopt);
        rawStockItems_.add(nullptr);
        if (stockLoadFailed_.value())
            stockLoadFailed_.add(false);
    });

    // The stock load: the refresh, the warehouse and the date, 5 ms after the last change.
    subscriptions_ += rx::combineLatest(stockRefresh_.stream(), backend_.chosenWarehouse.stream(), stockDate_.stream(),
                                        [](bool, const std::shared_ptr<UIWarehouse>& warehouse, const QDateTime& date) {
                                            // The refresh flag is dropped from the pair because it
                                            // only has to fire: a refresh with the same warehouse
                                            // and date still emits and so loads again.
                                            return std::make_pair(warehouse, date);
                                        })
                          .debounce(5)
                          .listen([this](const std::pair<std::shared_ptr<UIWarehouse>, QDateTime>& pair) {
                              if (pair.first && pair.second.isValid())
                                  startStockLoad(pair.first, pair.second);
                          });

    // One generic listener serves sources of different types because regroup reads the current
    // values itself and ignores the one that changed.
    const auto regroupOnChange = [this](const auto&) { regroup(); };
    subscriptions_ += stockGrouping_.listen(regroupOnChange);
    subscriptions_ += rawStockItems_.listen(regroupOnChange);
    subscriptions_ += backend_.productsById.listen(regroupOnChange);
    subscriptions_ += backend_.productsBySkuId.listen(regroupOnChange);
    subscriptions_ += placements_.listen(regroupOnChange);
    subscriptions_ += vendors_.listen(regroupOnChange);
}

QDateTime WarehouseStockState::now() const
{
    return backend_.now ? backend_.now() : Platform::instance().clock().now().toLocalTime();
}

int WarehouseStockState::chosenWarehouseId() const
{
    // 0 stands for no chosen warehouse.
    const auto warehouse = backend_.chosenWarehouse.valueOr(nullptr);
    return warehouse ? warehouse->id : 0;
}

void WarehouseStockState::showTodaysStock()
{
    stockDate_.add(warehousestock::todayStockDay(now()));
}

void WarehouseStockState::clearSortingFiltering()
{
    // Also gives the grouping its first value; until then regroup returns without publishing
    // anything.
    stockGrouping_.add(WarehouseStockGrouping::None);
    stockSearchText_.add(QString());
}

void WarehouseStockState::forgetWarehouse()
{
    rawStockItems_.add(nullptr);
    savedSequenceNumbers_.add(std::nullopt);
    placements_.add(std::nullopt);
    // Dropping the held flag lets the next load of today's stock report through todayStockArrived
    // again.
    todayWarehouseStock_.clear();
    todayStockHeld_ = false;
}

// Asks for the stock first and the placements second, and publishes neither before both calls have
// answered.
void WarehouseStockState::startStockLoad(const std::shared_ptr<UIWarehouse>& warehouse, const QDateTime& date)
{
    // Each load takes the next number and its answers compare it with the counter. With loads 1
    // and 2 under way, an answer to load 1 finds 2 and returns.
    const int seq = ++*stockLoadSeq_;
    // Only this object owns the counter, so a failed lock means the object is gone and `this` must
    // not be touched.
    std::weak_ptr<int> alive = stockLoadSeq_;
    const int warehouseId = warehouse->id;
    if (stockLoadFailed_.value())
        stockLoadFailed_.add(false);
    // Decided when the load starts, so an answer that arrives after midnight still counts for the
    // day it was asked for.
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
                    // The lines and the held flag are set before the callback, so it already reads
                    // the new lines. The rows of todayStockItems() follow only with the regroup
                    // further down.
                    todayWarehouseStock_ = *lines;
                    const bool wasHeld = todayStockHeld_;
                    todayStockHeld_ = true;
                    if (!wasHeld && backend_.todayStockArrived)
                        backend_.todayStockArrived();
                }
                placements_.add(placements);
                rawStockItems_.add(lines ? std::make_shared<const StockLines>(*lines) : nullptr);
                if (!lines || !placements)
                    stockLoadFailed_.add(true);
            });
        });
}

void WarehouseStockState::regroup()
{
    // Without a grouping, or before the lines subject has had a value, nothing is published, not
    // even null.
    if (!stockGrouping_.hasValue() || !rawStockItems_.hasValue())
        return;
    const auto lines = rawStockItems_.value();
    const auto placements = placements_.valueOr(std::nullopt);
    const auto byId = backend_.productsById.valueOr(nullptr);
    const auto bySku = backend_.productsBySkuId.valueOr(nullptr);
    // Only the presence of a vendor list counts here; an empty list is enough.
    const bool vendorsIn = vendors_.valueOr(std::nullopt).has_value();
    if (!lines || !placements || !byId || !bySku || !vendorsIn) {
        stockData_.add(nullptr);
        return;
    }
    // Compared by address, so the copy into the ordered map that stockItems takes is made only
    // when the catalogue publishes another map object.
    if (productsByIdKey_.get() != byId.get()) {
        productsByIdStd_ = std::map<int, std::shared_ptr<UIProduct>>(byId->begin(), byId->end());
        productsByIdKey_ = byId;
    }
    if (productsBySkuIdKey_.get() != bySku.get()) {
        productsBySkuIdStd_ = std::map<int, std::shared_ptr<UIProduct>>(bySku->begin(), bySku->end());
        productsBySkuIdKey_ = bySku;
    }
    auto items = warehousestock::stockItems(*lines, productsByIdStd_, productsBySkuIdStd_, *placements);
    // Copied before the move below empties `items`. The copy holds the same row objects as the
    // published data, so in-place edits show in both.
    if (stockDate_.hasValue() && stockDate_.value() == warehousestock::todayStockDay(now()))
        todayStockItems_ = items;
    stockData_.add(std::make_shared<const WarehouseData>(warehousestock::groupedStock(std::move(items))));
}

// Wraps the rows in a new snapshot without touching the raw lines, so no regroup runs and the
// edits stay on show.
void WarehouseStockState::publishItems(UIWarehouseStockItems items)
{
    stockData_.add(std::make_shared<const WarehouseData>(warehousestock::groupedStock(std::move(items))));
}

// ---- sequence and auto-par

void WarehouseStockState::editSequenceReordering(bool editing)
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return;
    auto items = data->allItems();
    if (editing) {
        // The earlier numbers are kept by row uuid, so a cancel finds them again whatever order
        // the rows have by then.
        savedSequenceNumbers_.add(warehousestock::beginSequenceEditing(items, chosenWarehouseId()));
    } else {
        const auto saved = savedSequenceNumbers_.valueOr(std::nullopt);
        warehousestock::cancelSequenceEditing(items, saved.value_or(warehousestock::SavedSequenceNumbers{}));
    }
    publishItems(std::move(items));
}

void WarehouseStockState::reorderProduct(const QString& movedUuid, const QString& targetUuid)
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return;
    auto items = data->allItems();
    // The published list need not be in sequence order, and a move renumbers by position, so the
    // rows are put in sequence order first.
    warehousestock::sortBySequenceNumber(items, true);
    if (warehousestock::moveByUuid(items, movedUuid, targetUuid, chosenWarehouseId()))
        publishItems(std::move(items));
}

void WarehouseStockState::assignSequenceNumberToProduct(const QString& uuid, int newSequenceNumber)
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return;
    auto items = data->allItems();
    warehousestock::sortBySequenceNumber(items, true);
    // A refused number publishes the unchanged snapshot again, so listeners get an event either
    // way.
    if (warehousestock::assignSequence(items, uuid, newSequenceNumber, chosenWarehouseId()))
        publishItems(std::move(items));
    else
        stockData_.add(data);
}

rx::Future<bool> WarehouseStockState::updateWarehouseSequenceProducts()
{
    const auto data = stockData_.valueOr(nullptr);
    if (!data)
        return rx::Future<bool>::ready(false);
    WarehousePlacements placements;
    // Rows without a placement have nothing to save and are left out.
    for (const auto& item : data->allItems())
        if (item->placement)
            placements.push_back(*item->placement);
    // The state may be gone when the answer comes; the watch skips the refresh then, while the
    // caller still gets the result.
    const auto self = guard_.watch(this);
    return backend_.upsertPlacements(placements).map([self](bool ok) {
        if (ok && self)
            self->refreshStock();
        return ok;
    });
}

void WarehouseStockState::beginAutoParEdit(const UIWarehouseStockItem& item)
{
    autoParRangeError_.add(false);
    autoParRange_.add(item.daysOfStock);
}

void WarehouseStockState::updateAutoPar(const QString& text)
{
    // Text that is not a whole number sets the error and empties the range: " 7 " gives 7, "7a"
    // gives none.
    const auto range = warehousestock::parseAutoParRange(text);
    autoParRangeError_.add(!range.has_value());
    autoParRange_.add(range);
}

rx::Future<bool> WarehouseStockState::upsertAutoParRange(const UIWarehouseStockItemPtr& item, int days)
{
    if (!item)
        return rx::Future<bool>::ready(false);
    locations::ProductWarehousePlacement placement;
    // Starting from a copy of the placement keeps its other fields, such as the sequence number,
    // in the save; a row without one needs its product and warehouse filled in.
    if (item->placement) {
        placement = *item->placement;
    } else {
        placement.set_product_id(item->productId);
        placement.set_warehouse_id(chosenWarehouseId());
    }
    placement.mutable_auto_par_days()->set_value(days);
    const auto self = guard_.watch(this);
    return backend_.upsertPlacements({placement}).map([self, item, placement](bool ok) {
        if (ok) {
            // The row keeps the range only once it is saved.
            if (item->placement)
                item->placement = placement;
            if (self)
                self->refreshStock();
        }
        return ok;
    });
}

} // namespace olp
