#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"
#include "models/Money.h"
#include "models/TagMap.h"
#include "routes.pb.h"

// Routes with their truck, driver, warehouse, tags, schedule items and stop sequences, and
// the route summaries of the money room.

namespace olp {

class UIAuditLog;
class UIPos;
class UITruck;
class UIVisit;
class UIWarehouse;

using UIPosList = std::vector<std::shared_ptr<UIPos>>;
using UIVisitList = std::vector<std::shared_ptr<UIVisit>>;

class UIRoute : public CategorySearchable {
public:
    // Absent for a new route.
    std::optional<int> id;
    std::shared_ptr<UITruck> truck;
    // The route's name as users see it.
    QString code;
    std::optional<QString> driverName;
    // The earliest creation time of today's visits (local).
    std::optional<QDateTime> routeStartedAt;
    // The points of sale that the route's schedule items serve.
    std::optional<UIPosList> allPoses;
    // The route's visits of today.
    std::optional<UIVisitList> todayVisits;
    // The warehouse that loads the route.
    std::shared_ptr<UIWarehouse> warehouse;
    std::optional<std::vector<routes::ScheduleItem>> schedules;
    // The points of sale planned for today.
    std::optional<UIPosList> todayPoses;
    TagMap tags;
    std::optional<bool> active;
    // The stop order of the route per day of the week.
    std::vector<routes::LocationSequence> locationSequences;
    // Not filled by fromGrpc.
    std::shared_ptr<UIAuditLog> auditLog;

    UIRoute() = default;

    // The caller looked up the truck, the driver and the warehouse; the message's
    // createdAt, updatedAt, truckId and warehouseId are not kept.
    static UIRoute fromGrpc(const routes::Route& route, std::shared_ptr<UITruck> truck = nullptr,
                            std::optional<QString> driverName = std::nullopt,
                            std::optional<UIPosList> allPoses = std::nullopt,
                            std::optional<UIVisitList> todayVisits = std::nullopt,
                            std::optional<UIPosList> todayPoses = std::nullopt,
                            std::shared_ptr<UIWarehouse> warehouse = nullptr);

    // warehouseId is 0 without a warehouse; id and truckId only when present; schedule only
    // when present and not empty. active is not written (the route calls set it).
    routes::Route toGrpc() const;

    // "Route code", "Driver name", "Truck name": plain lower-cased containment.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // A route read without an active flag counts as active.
    bool isActive() const override { return active.value_or(true); }

    // True when every value the route has under the category is in the list (also when it
    // has none there); false for an absent category or list, or a category the route
    // lacks.
    bool hasTagValues(const std::optional<QString>& category, const std::optional<QStringList>& values) const;

    QString toString() const;
};

// One route's summary over a range of days, for the money room's bag counting.
class UIRouteWithDate : public CategorySearchable {
public:
    // The days of the range shown.
    std::vector<QDateTime> dates;
    std::shared_ptr<UIRoute> route;
    // Bags collected on the route in the range and not counted yet.
    int uncountedBags = 0;
    // Bags of the route counted in the range.
    int countedBags = 0;
    // The counted amount of those bags (coins and bills), in cents.
    int countedAmount = 0;
    // The cash sales of the route's visits in the range, in currency units.
    double cashSales = 0;
    // The number of the route's count operations.
    int countOperationCount = 0;

    // What the money room shows: the bags collected and the amount counted (units).
    int collectedBags() const { return uncountedBags + countedBags; }
    double countedAmountUnits() const { return centsToUnits(countedAmount); }

    // "Route code" when the route's code contains the text (lower-cased).
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

} // namespace olp
