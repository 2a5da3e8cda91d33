#pragma once

// What the routes family's tests share: route records, a fixture that opens the pages on a
// fresh registry with three routes (codes "9", "10" and "North"; "9" with truck T4), the
// family registered and a navigator of desktop width; and, for the calendar schedule's
// tests, dates, planned visits, point-of-sale rows and stops as the calendar builds them.

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/routes/RoutesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"
#include "models/UITruck.h"
#include "pages/routes/RoutesPages.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"
#include "routes.pb.h"
#include "support/NavigatorStand.h"

namespace olp::test {

// An active route; truck 0 is none.
inline routes::Route routeRecord(int id, const char* code, int truckId = 0)
{
    routes::Route r;
    r.set_id(id);
    r.set_code(code);
    r.set_truck_id(truckId);
    r.set_active(true);
    return r;
}

// The pages are pushed on the fixture's navigator; tear-down empties it before the registry
// goes.
class RoutesPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto bloc = blocProvider().routes();
        bloc->inPosesById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIPos>>>());
        auto truck = std::make_shared<UITruck>();
        truck->id = 4;
        truck->code = QStringLiteral("T4");
        truck->licensePlate = QStringLiteral("IL 123");
        auto& client = Ridozudo::instance();
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        auto map = std::make_shared<IdMap<routes::Route>>();
        for (const auto& r : {routeRecord(1, "9", 4), routeRecord(2, "10"), routeRecord(3, "North")})
            map->insert(r.id(), std::make_shared<routes::Route>(r));
        client.cachesForTests().routes.add(map);
        // After the caches, whose trucks feed gives none.
        bloc->inTrucks({truck});
        bloc->inWarehouses({});
    }
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

// The calendar schedule's records.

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
