/*
 * Loads, completes and publishes the pick orders of one day and warehouse as a chain of streams. A
 * new date leads to the first load, its answer to the full orders, and those, together with
 * search, sorting and users, to listPickOrders, which publishes the finished list. Two counters
 * guard the asynchronous steps: each answer compares the number it started with against the
 * current one and is dropped when they differ. awaitPickOrders raises both counters and clears the
 * stages, so it has to run before a new day or warehouse is chosen.
 */
#include "blocs/warehouses/WarehousePickOrdersState.h"

#include <tuple>

#include "models/UIPos.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "utils/platform/Platform.h"

namespace olp {

WarehousePickOrdersState::WarehousePickOrdersState(WarehousePickOrdersBackend backend) : backend_(std::move(backend))
{
    // The load: every new day (100 ms after the last change), for the chosen warehouse.
    subscriptions_ += pickOrdersDate_.stream().debounce(100).listen([this](const QDateTime& date) {
        const auto warehouse = backend_.chosenWarehouse.valueOr(nullptr);
        if (!warehouse || !date.isValid() || !backend_.loadPickOrders)
            return;
        // Taking a new number makes the answers of earlier loads stale. The callbacks hold the
        // counter only weakly: once this object and its counter are gone, lock() gives null and
        // they return before touching this.
        const int seq = ++*pickOrdersLoadSeq_;
        std::weak_ptr<int> alive = pickOrdersLoadSeq_;
        const int warehouseId = warehouse->id;
        backend_.loadPickOrders(date, warehouseId)
            .then([this, alive, seq, warehouseId](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
                auto current = alive.lock();
                if (!current || *current != seq)
                    return;
                // The counter alone does not notice a change of warehouse made without
                // awaitPickOrders, so the id is compared as well.
                const auto warehouseNow = backend_.chosenWarehouse.valueOr(nullptr);
                // A later day or another warehouse has been chosen since: the answer is stale.
                if (!warehouseNow || warehouseNow->id != warehouseId)
                    return;
                if (orders)
                    warehousePickOrders_.add(orders);
                else
                    pickOrdersLoadError_.add(QStringLiteral("The pick orders could not be loaded. Choose the day again to retry."));
            });
    });

    // The completion: the listed orders loaded in full, their counted lines only.
    subscriptions_ += warehousePickOrders_.listen([this](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
        if (!orders || !backend_.fullPickOrders)
            return;
        std::vector<int> ids;
        ids.reserve(orders->size());
        for (const auto& order : *orders)
            ids.push_back(order.id());
        // The number is read, not raised, because this is the second half of the same load. A
        // newer load or awaitPickOrders therefore invalidates both halves at once.
        const int seq = *pickOrdersLoadSeq_;
        std::weak_ptr<int> alive = pickOrdersLoadSeq_;
        // Distinguishes a day without pick orders, where an empty answer is right, from a failed
        // completion.
        const bool listed = !ids.empty();
        backend_.fullPickOrders(ids).then([this, alive, seq, listed](const std::vector<UIPickOrderPtr>& full) {
            auto current = alive.lock();
            if (!current || *current != seq)
                return;
            // Listed orders of which none came back complete: the second load failed.
            if (listed && full.empty())
                pickOrdersLoadError_.add(QStringLiteral("The pick orders could not be loaded. Choose the day again to retry."));
            else
                uiWarehousePickOrders_.add(full);
        });
    });

    // The combined value is only a signal; listPickOrders reads the current values itself. The
    // debounce turns a burst of changes, such as a new search text and sorting within 50 ms, into
    // one run.
    subscriptions_ += rx::combineLatest(pickOrdersDate_.stream(), backend_.chosenWarehouse.stream(), pickOrdersSorting_.stream(),
                                        pickOrdersSearchTerm_.stream(), uiWarehousePickOrders_.stream(), backend_.users.stream(),
                                        [](const QDateTime&, const std::shared_ptr<UIWarehouse>&, PickOrdersTableSorting, const QString&,
                                           const std::optional<std::vector<UIPickOrderPtr>>&, const WarehouseUserList&) { return true; })
                          .debounce(50)
                          .listen([this](bool) { listPickOrders(); });

    // The first day is added after the subscriptions are in place, and this starts the first load.
    pickOrdersDate_.add(now());
}

QDateTime WarehousePickOrdersState::now() const
{
    return backend_.now ? backend_.now() : Platform::instance().clock().now().toLocalTime();
}

void WarehousePickOrdersState::setPickOrdersDate(const QDateTime& date)
{
    // Must come before the new date is added: during the 100 ms debounce the old day's list would
    // otherwise stay visible and its late answers would still be accepted.
    awaitPickOrders();
    pickOrdersDate_.add(date);
}

void WarehousePickOrdersState::choosePickOrdersDate(const QDateTime& date)
{
    setPickOrdersDate(date);
    if (backend_.loadOneDayOverrides && date.isValid())
        backend_.loadOneDayOverrides(date, date.addDays(1));
}

void WarehousePickOrdersState::awaitPickOrders()
{
    // The counters are raised before the streams are cleared, so an answer arriving from here on
    // cannot refill them.
    ++*pickOrdersLoadSeq_;
    ++*pickOrdersListSeq_;
    pickOrdersLoadError_.add(QString());
    warehousePickOrders_.add(std::nullopt);
    uiWarehousePickOrders_.add(std::nullopt);
    pickOrdersList_.add(std::nullopt);
}

void WarehousePickOrdersState::listPickOrders()
{
    // No value means a load is still running, which is different from an empty vector: that one is
    // published as an empty list.
    const auto orders = uiWarehousePickOrders_.valueOr(std::nullopt);
    if (!orders)
        return;
    // Each run outdates the previous one, so a slow visit answer cannot publish a list made with
    // an older search or sorting.
    const int seq = ++*pickOrdersListSeq_;
    if (orders->empty()) {
        pickOrdersList_.add(std::vector<UIPickOrderPtr>{});
        return;
    }
    warehousepickorders::UsersById users;
    for (const auto& user : backend_.users.valueOr({}))
        if (user && !users.contains(user->id))
            users.insert(user->id, user);
    // Writes into the shared orders; later runs over the same orders find the lines attached and
    // leave them as they are.
    warehousepickorders::attachPickers(*orders, users);

    std::weak_ptr<int> alive = pickOrdersListSeq_;
    const QString search = pickOrdersSearchTerm_.valueOr(QString());
    const auto sorting = pickOrdersSorting_.valueOr(PickOrdersTableSorting::StatusAsc);
    // Shared by the paths with and without visits. It works on the search and sorting captured at
    // the start of the run; a later change starts a run of its own.
    auto finish = [this, alive, seq, orders, search, sorting]() {
        auto current = alive.lock();
        if (!current || *current != seq)
            return;
        auto shown = warehousepickorders::searchPickOrders(*orders, search);
        warehousepickorders::sortPickOrders(shown, sorting);
        pickOrdersList_.add(std::move(shown));
    };
    const auto visitIds = warehousepickorders::lastVisitIds(*orders);
    if (visitIds.empty() || !backend_.visitsByIds) {
        finish();
        return;
    }
    backend_.visitsByIds(visitIds).then(
        [orders, finish](const std::optional<std::vector<std::shared_ptr<UIVisit>>>& visits) {
            // A failed load keeps the visits the orders had.
            if (visits)
                warehousepickorders::attachLastVisits(*orders, *visits);
            finish();
        },
        [finish](const rx::Error&) { finish(); });
}

} // namespace olp
