#pragma once

#include <optional>
#include <vector>

#include <QDateTime>

#include "clients/calls/CallFamily.h"
#include "pick_orders.pb.h"

namespace olp {

// Pick orders: what a warehouse picks for one point of sale on a route and day. Reads give
// none after a failure and never reach the error stream.
class PickOrderCalls {
public:
    using PickOrderList = std::vector<pick_orders::PickOrder>;

    // The pick orders of the chosen day (pickOrderDate): once the session user and the day
    // have both arrived, every new value of either loads the day again. Results come in the
    // order the loads end; a failed load gives none. Each call builds its own loads.
    rx::Stream<std::optional<PickOrderList>> pickOrders() const;
    // The pick orders of a day (every day without one), of one warehouse when given. Every
    // failure alike gives none.
    rx::Future<std::optional<PickOrderList>> loadPickOrders(std::optional<QDateTime> dateTime = std::nullopt,
                                                            std::optional<int> warehouseId = std::nullopt);
    rx::Future<std::optional<PickOrderList>> loadFullPickOrders(const std::vector<int>& ids);
    // The pick order of a point of sale for the day, with its visit; a failure gives a failed
    // response without an error text.
    rx::Future<UpsertResponse<pick_orders::FindPickOrderResponse>> findPickOrder(const QDateTime& dateTime, int pointOfSaleId);
    // Saves the pick order with its pinned lines only; the saved order. The order and every
    // pinned line must carry a 16-byte UUID: otherwise nothing is sent and the future fails.
    rx::Future<UpsertResponse<pick_orders::PickOrder>> upsertPickOrder(const pick_orders::PickOrder& pickOrder);
    // Generates the pick order of one point of sale for the order date ("yyyy-MM-dd").
    rx::Future<UpsertResponse<pick_orders::PickOrder>> generatePointOfSalePickOrder(int pointOfSaleId, int routeId,
                                                                                  const QString& orderDate);
    // Generates the pick orders of whole routes for the day; false after a failure.
    rx::Future<bool> generateRoutePickOrders(const std::vector<int>& routeIds, const QDateTime& dateTime);
    // The backend's forecast (standing order) of a point of sale for the day.
    rx::Future<std::optional<pick_orders::PickOrder>> getForecastPickOrder(int pointOfSaleId, const QDateTime& dateTime);
    // Estimated units per point of sale, for the day when given. Every failure alike gives none.
    rx::Future<std::optional<std::vector<pick_orders::EstimatedOrderTotals>>> loadEstimatePickOrdersTotals(
        std::optional<QDateTime> dateTime, const std::vector<int>& pointOfSaleIds);
    // Rations a product over the pick orders of a warehouse; a failure gives a failed response
    // without an error text.
    rx::Future<UpsertResponse<bool>> upsertRationProduct(const pick_orders::RationProductRequest& request);
};

} // namespace olp
