#pragma once

// What the calendar schedule's tests share: dates, planned visits, point-of-sale rows and
// stops as the calendar builds them.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>

#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp::test {

// A weekly "collect" item of the route's schedule at the point of sale, in force from the
// first of January 2023 until 2100.
inline routes::ScheduleItem* addWeeklyItem(routes::Route& route, int itemId, int posId, int dayInCycle)
{
    auto* item = route.add_schedule();
    item->set_id(itemId);
    item->set_route_id(route.id());
    item->set_point_of_sale_id(posId);
    item->set_day_in_cycle(dayInCycle);
    item->set_weeks_in_rotation(1);
    item->set_type_of_work("collect");
    item->set_number_of_visits(1);
    item->mutable_start_date()->set_seconds(QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    item->mutable_range_start()->set_year(2023);
    item->mutable_range_start()->set_month(1);
    item->mutable_range_start()->set_day(1);
    item->mutable_range_end()->set_year(2100);
    item->mutable_range_end()->set_month(1);
    item->mutable_range_end()->set_day(1);
    return item;
}

inline QDateTime calendarDay(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

inline std::shared_ptr<UIRoute> calendarRoute(int id)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = QStringLiteral("R%1").arg(id);
    return r;
}

// A planned visit of the point of sale on the route (schedule item 2 unless told).
inline UIScheduledVisit plannedVisit(int posId, int routeId, const QDateTime& date, const char* type = "collect", int itemId = 2)
{
    UIScheduledVisit v;
    v.scheduleItemId = itemId;
    v.pointOfSaleId = posId;
    v.routeId = routeId;
    v.date = date;
    v.typeOfWork = QString::fromUtf8(type);
    v.numberOfVisits = 1;
    return v;
}

// A point-of-sale row (on the route, when one is given) with its planned visits.
inline std::shared_ptr<SchedulePos1> posRow(int posId, std::optional<int> routeId = std::nullopt,
                                            std::vector<UIScheduledVisit> visits = {})
{
    auto p = std::make_shared<UIPos>();
    p->id = posId;
    auto row = std::make_shared<SchedulePos1>(p);
    if (routeId)
        row->route = calendarRoute(*routeId);
    row->scheduledVisits = std::move(visits);
    return row;
}

// A stop of route 5 at the customer location, with its rows (a customer title when given).
inline std::shared_ptr<UIScheduleItemStop> calendarStop(int locationId, std::vector<std::shared_ptr<SchedulePos1>> rows = {},
                                                        const char* customerTitle = nullptr)
{
    customers::Customer customer;
    if (customerTitle)
        customer.set_title(customerTitle);
    return std::make_shared<UIScheduleItemStop>(locationId, customer, customers::Location(), 5, QStringLiteral("R5"), std::move(rows),
                                                std::vector<routes::ScheduleRange>{});
}

} // namespace olp::test
