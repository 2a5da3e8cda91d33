#pragma once

// The pick orders of the warehouse the warehouses bloc has chosen, on a day, as its "Pick
// Orders" tab lists them: loaded, completed with their counted lines, their pickers and the
// last visits of their points of sale, searched and sorted. The rules are in
// WarehousePickOrderRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "blocs/warehouses/WarehouseTypes.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "pick_orders.pb.h"

namespace olp {

class UIVisit;

struct WarehousePickOrdersBackend {
    // The warehouse's pick orders of the day; none after a failure.
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime& day, int warehouseId)> loadPickOrders;
    // The complete pick orders of the ids with their counted lines (the pick-orders bloc's).
    std::function<rx::Future<std::vector<UIPickOrderPtr>>(const std::vector<int>& ids)> fullPickOrders;
    // The visits of the ids without lines; none after a failure (the customers bloc's).
    std::function<rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>(const std::vector<int>& ids)> visitsByIds;
    // Loads the one-day overrides planned from one time to another into the client's cache.
    std::function<void(const QDateTime& from, const QDateTime& to)> loadOneDayOverrides;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;
    // What it reads of its bloc: the chosen warehouse and the users (the pickers).
    rx::ValueStream<std::shared_ptr<UIWarehouse>> chosenWarehouse;
    rx::ValueStream<WarehouseUserList> users;
};

class WarehousePickOrdersState {
public:
    explicit WarehousePickOrdersState(WarehousePickOrdersBackend backend);
    WarehousePickOrdersState(const WarehousePickOrdersState&) = delete;
    WarehousePickOrdersState& operator=(const WarehousePickOrdersState&) = delete;

    // The day whose pick orders the tab lists (today at first); each new day loads them
    // (100 ms after the last change), a change of warehouse alone does not. Both empty the
    // list until the answer.
    rx::ValueStream<QDateTime> pickOrdersDate() const { return pickOrdersDate_; }
    void setPickOrdersDate(const QDateTime& date);
    // The pick-order day the user chose (the page's first day too): the day, and the one-day
    // overrides of the following 24 hours loaded, so the day's planned stops are current.
    void choosePickOrdersDate(const QDateTime& date);
    rx::ValueStream<QString> pickOrdersSearchTerm() const { return pickOrdersSearchTerm_; }
    void setPickOrdersSearchTerm(const QString& text) { pickOrdersSearchTerm_.add(text); }
    rx::ValueStream<PickOrdersTableSorting> pickOrdersSorting() const { return pickOrdersSorting_; }
    void setPickOrdersSorting(PickOrdersTableSorting sorting) { pickOrdersSorting_.add(sorting); }
    // The chosen warehouse's pick orders of the day, complete, with their pickers and the
    // last visits of their points of sale, searched and sorted (50 ms after the last change
    // of any input); nothing (or nullopt) while the chosen warehouse's day loads.
    rx::ValueStream<std::optional<std::vector<UIPickOrderPtr>>> pickOrdersList() const { return pickOrdersList_; }
    // Why the day's pick orders could not be loaded; empty while a load runs or succeeded.
    rx::ValueStream<QString> pickOrdersLoadError() const { return pickOrdersLoadError_; }
    // Empties the list and drops the answers of loads already under way (another warehouse
    // is about to be chosen, or another day).
    void awaitPickOrders();

private:
    void listPickOrders();
    QDateTime now() const;

    WarehousePickOrdersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::optional<std::vector<pick_orders::PickOrder>>> warehousePickOrders_;
    rx::BehaviorSubject<std::optional<std::vector<UIPickOrderPtr>>> uiWarehousePickOrders_;
    rx::BehaviorSubject<QString> pickOrdersSearchTerm_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<PickOrdersTableSorting> pickOrdersSorting_ = rx::BehaviorSubject<PickOrdersTableSorting>::seeded(PickOrdersTableSorting::StatusAsc);
    rx::BehaviorSubject<QDateTime> pickOrdersDate_;
    rx::BehaviorSubject<std::optional<std::vector<UIPickOrderPtr>>> pickOrdersList_;
    rx::BehaviorSubject<QString> pickOrdersLoadError_ = rx::BehaviorSubject<QString>::seeded(QString());
    // Pick-order loads and list computations answered after a newer one started are dropped.
    std::shared_ptr<int> pickOrdersLoadSeq_ = std::make_shared<int>(0);
    std::shared_ptr<int> pickOrdersListSeq_ = std::make_shared<int>(0);
};

} // namespace olp
