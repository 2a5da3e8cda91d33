#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include "customers.pb.h"
#include "models/CategorySearchable.h"
#include "models/UIDateRange.h"
#include "models/UIRoute.h"
#include "pick_orders.pb.h"
#include "routes.pb.h"

// The recurring schedule entries of a point of sale and the rows of the route calendar:
// stops (a customer location served by a route), their points of sale, the planned
// visits, selected empty days and the input of the route schedule document.

namespace olp {

class UIPos;

// The kind of scheduled work of a schedule item.
enum class ServiceType { collect, service, pogVerify };
// "ServiceType.pogVerify".
QString toString(ServiceType type);
// The wire text: "collect", "service", "pog_verify".
QString serviceTypeText(ServiceType type);
// "collect" and "pog_verify" (any case) give those; any other text gives service.
ServiceType serviceTypeFromText(const QString& text);

// The kind of a calendar row.
enum class CalendarRowType { pos, stop };
// "CalendarRowType.pos".
QString toString(CalendarRowType type);

// One recurring schedule entry: which point of sale a route serves on which day of a cycle
// of weeks, with what kind of work.
class UIScheduleItem {
public:
    // Absent for an entry not yet stored.
    std::optional<int> id;
    std::shared_ptr<UIPos> pos;
    std::shared_ptr<UIRoute> route;
    // The length of the cycle in weeks.
    int weeksInRotation = 0;
    // The day of the cycle, counted from startDate (week index × 7 + weekday, Sunday 0);
    // none once the editor cleared it.
    std::optional<int> dayInCycle = 0;
    // UTC; a new entry counts from 2019-01-06.
    QDateTime startDate = defaultStartDate();
    bool inventory = false;
    std::optional<ServiceType> typeOfWork;
    // The first and the last day on which the entry applies (local midnights).
    std::optional<QDateTime> rangeStart;
    std::optional<QDateTime> rangeEnd;
    // Visits per planned day.
    int numberOfVisits = 1;

    UIScheduleItem() = default;

    static QDateTime defaultStartDate();

    // rangeStart and rangeEnd at local midnight of the messages' dates (absent without a
    // date); a numberOfVisits below 1 reads as 1.
    static UIScheduleItem fromGrpc(const routes::ScheduleItem& item, std::shared_ptr<UIPos> pos,
                                   std::shared_ptr<UIRoute> route);

    // Without rangeStart the range starts today (local date); without rangeEnd it ends on
    // 2100-01-01. An absent type of work is sent as "service"; id only when present.
    routes::ScheduleItem toGrpc() const;

    // The range from rangeStart to rangeEnd (an invalid start without rangeStart); the
    // schedule editor groups by it.
    UIDateRange dateRange() const;

    QString toString() const;
};

// A row of the calendar.
class CalendarRowItem {
public:
    virtual ~CalendarRowItem() = default;
    virtual CalendarRowType rowType() const = 0;
};

// One planned visit of the calendar.
class UIScheduledVisit {
public:
    // The schedule item that plans it; 0 for a visit planned by a one-day override alone.
    int scheduleItemId = 0;
    // The planned day, at UTC midnight.
    QDateTime date;
    // The type of work that applies that day (read as a UITypeOfWork).
    QString typeOfWork;
    bool inventory = false;
    bool skipPickOrder = false;
    // The one-day override of that day, when there is one.
    std::optional<routes::OneDayOverride> oneDayOverride;
    int pointOfSaleId = 0;
    int routeId = 0;
    int numberOfVisits = 0;

    // The schedule item, point of sale and route ids joined, then the ISO 8601 text of the
    // date ("12345672023-03-07T00:00:00.000Z"); tells selected visits apart.
    QString id() const;

    // The same day (same instant and kind), route and point of sale; nothing else counts.
    bool operator==(const UIScheduledVisit& other) const;
    bool operator!=(const UIScheduledVisit& other) const { return !(*this == other); }
    std::size_t hashCode() const;

    QString toString() const;
};

size_t qHash(const UIScheduledVisit& visit, size_t seed = 0);

// One point of sale of a stop with its planned visits.
class SchedulePos1 : public CalendarRowItem {
public:
    std::vector<UIScheduledVisit> scheduledVisits;
    std::vector<routes::ScheduleRange> ranges;
    std::shared_ptr<UIPos> pos;
    std::shared_ptr<UIRoute> route;
    std::optional<pick_orders::PickOrder> pickOrder;
    // Set by the manual schedule.
    std::optional<pick_orders::EstimatedOrderTotals> estimatedOrderTotals;
    bool isSelected = false;
    // One of the row's planned visits falls on the date chosen in the calendar.
    bool isScheduledForDate = false;
    // The last search of its stop left the row out.
    bool filteredOut = false;

    explicit SchedulePos1(std::shared_ptr<UIPos> pos) : pos(std::move(pos)) {}

    CalendarRowType rowType() const override { return CalendarRowType::pos; }

    QString toString() const;
};

// A customer location served by a route: a stop of the calendar.
class UIScheduleItemStop : public CalendarRowItem, public CategorySearchable {
public:
    int customerLocationId = 0;
    customers::Location customerLocation;
    customers::Customer customer;
    QString routeTitle;
    int routeId = 0;
    // Every row of the stop; pages read the visible ones through poses(). The "Account"
    // search drops the rows that were hidden before it (they come back when the calendar
    // builds its stops again), which is why the search may change the list.
    mutable std::vector<std::shared_ptr<SchedulePos1>> posRows;
    // The schedule ranges (holidays, pick-order adjustments) that concern the stop.
    std::vector<routes::ScheduleRange> ranges;
    bool isExpanded = true;
    bool isSelected = false;

    UIScheduleItemStop(int customerLocationId, customers::Customer customer, customers::Location customerLocation,
                       int routeId, QString routeTitle, std::vector<std::shared_ptr<SchedulePos1>> rows,
                       std::vector<routes::ScheduleRange> ranges);

    // The rows that the last search left visible, in order.
    std::vector<std::shared_ptr<SchedulePos1>> poses() const;

    CalendarRowType rowType() const override { return CalendarRowType::stop; }

    // "Route", "POS Type", "Account", "POS", each hiding the rows that do not match.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // Shows every row again.
    void reset() override;

    QString toString() const;

private:
    void showAllRows() const;
};

// A selected calendar cell without a planned visit.
class EmptyDay {
public:
    int pointOfSaleId = 0;
    std::optional<int> routeId;
    QDateTime date;
};

// The input of the route schedule document.
class SchedulePDFData {
public:
    // The date the calendar supplies; the current local time when it supplies none.
    QDateTime date;
    std::optional<std::vector<std::shared_ptr<UIRoute>>> routes;
    std::optional<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops;

    explicit SchedulePDFData(std::optional<QDateTime> date = std::nullopt,
                             std::optional<std::vector<std::shared_ptr<UIRoute>>> routes = std::nullopt,
                             std::optional<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops = std::nullopt);

    // The document is offered only with routes and stops.
    bool hasAllDataForPDF() const;
};

} // namespace olp

template <>
struct std::hash<olp::UIScheduledVisit> {
    std::size_t operator()(const olp::UIScheduledVisit& visit) const noexcept { return visit.hashCode(); }
};
