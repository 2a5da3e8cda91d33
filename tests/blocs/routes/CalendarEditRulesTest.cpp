// The calendar's month steps, the overrides an apply or cancel makes, the save's points of
// sale by route, the visits counter and the adjustment text.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarEditRules.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::editrules;

namespace {

// The days are UTC midnights, so the expected instants stay the same when a test changes the local
// zone.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// The type is "service", which lets the cancel test see that a cancelled visit does not keep its
// own type.
UIScheduledVisit visit(int posId, int routeId, const QDateTime& date)
{
    UIScheduledVisit v;
    v.scheduleItemId = 3;
    v.pointOfSaleId = posId;
    v.routeId = routeId;
    v.date = date;
    v.typeOfWork = QStringLiteral("service");
    return v;
}

// The route is optional, since an empty day can belong to a point of sale without one.
EmptyDay day(int posId, std::optional<int> routeId, const QDateTime& date)
{
    EmptyDay d;
    d.pointOfSaleId = posId;
    d.routeId = routeId;
    d.date = date;
    return d;
}

// The defaults are an untouched form: one visit and both switches off, so a test names only what
// it changes. No type means cancel.
EditingValues values(std::optional<UITypeOfWork> type, int visits = 1, bool inventory = false, bool skip = false)
{
    EditingValues v;
    v.typeOfWork = type;
    v.numberOfVisits = visits;
    v.inventory = inventory;
    v.skipPickOrder = skip;
    return v;
}

} // namespace

// A window starts seven days before the first of its month and ends on the 7th of the month after.
// For March 2027 that is 22 February to 7 April. Steps go from the month shown, not from the month
// the start falls in: from 22 February the next window is April's, beginning on 25 March.
TEST(CalendarMonthSteps, MoveOneMonthFromTheWindowStartAcrossYearEndsAndLeapYears)
{
    struct Case {
        QDateTime start;
        QDateTime nextStart, nextEnd, prevStart, prevEnd;
    };
    // The last two rows differ by the leap day. Seven days before 1 March is 23 February in 2028,
    // but 22 February in 2100, because a century year not divisible by 400 has no leap day.
    const Case cases[] = {
        // The March 2027 window.
        {utc(2027, 2, 22), utc(2027, 3, 25), utc(2027, 5, 7), utc(2027, 1, 25), utc(2027, 3, 7)},
        // December's window starts in November; next is January of the next year.
        {utc(2026, 11, 24), utc(2026, 12, 25), utc(2027, 2, 7), utc(2026, 10, 25), utc(2026, 12, 7)},
        // A window starting in December shows January: back is December, on is February.
        {utc(2026, 12, 25), utc(2027, 1, 25), utc(2027, 3, 7), utc(2026, 11, 24), utc(2027, 1, 7)},
        // Leap year: the March 2028 window starts on 23 February.
        {utc(2028, 1, 25), utc(2028, 2, 23), utc(2028, 4, 7), utc(2027, 12, 25), utc(2028, 2, 7)},
        {utc(2100, 1, 25), utc(2100, 2, 22), utc(2100, 4, 7), utc(2099, 12, 25), utc(2100, 2, 7)},
    };
    // One zone on each side of UTC. With local dates in the arithmetic, a UTC midnight would
    // already be the day before in Los Angeles and every window would shift.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            const auto next = nextMonthWindow(c.start);
            const auto prev = prevMonthWindow(c.start);
            EXPECT_EQ(next.first, c.nextStart) << zone << " " << c.start.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(next.second, c.nextEnd) << zone;
            EXPECT_EQ(prev.first, c.prevStart) << zone << " " << c.start.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(prev.second, c.prevEnd) << zone;
        }
    }
}

// The new overrides come in a fixed order, empty days before visits, and each takes the route of
// its own cell. Without an earlier override to replace, the working and changed lists get the same
// two entries.
TEST(CalendarApply, EmptyDaysAndVisitsBecomeOverridesOfTheirOwnRoute)
{
    // West and east of UTC alike: the days are keyed by their instants.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        const auto d = utc(2027, 3, 9);
        const auto out = appliedOverrides({}, {visit(7, 5, d)}, {day(8, 6, d)}, values(UITypeOfWork::pogVerify, 3, true, true));
        ASSERT_EQ(out.working.size(), 2u);
        ASSERT_EQ(out.changed.size(), 2u);
        const auto& cell = out.changed[0];
        EXPECT_EQ(cell.point_of_sale_id(), 8);
        EXPECT_EQ(cell.route_id(), 6);
        // The planned date is stored in seconds since the epoch and has to be the instant of the
        // cell, not local midnight.
        EXPECT_EQ(cell.planned_date().seconds(), d.toSecsSinceEpoch());
        EXPECT_EQ(cell.type_of_work(), "pog_verify");
        EXPECT_TRUE(cell.inventory());
        EXPECT_TRUE(cell.skip_pick_order());
        EXPECT_FALSE(cell.canceled());
        EXPECT_EQ(cell.number_of_visits().value(), 3);
        // The override is new and carries no id.
        EXPECT_FALSE(cell.has_id());
        EXPECT_EQ(out.changed[1].point_of_sale_id(), 7);
        EXPECT_EQ(out.changed[1].route_id(), 5);
    }
}

// Applying again replaces and does not add. Of the two cached overrides, number 40 belongs to the
// visit and goes, while 41 is a day later and stays. The changed list then holds one entry with
// the values applied last.
TEST(CalendarApply, TheSameChangeTwiceLeavesOneOverrideAndReplacesTheVisitsOwn)
{
    // West and east of UTC alike: the days are keyed by their instants.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        const auto d = utc(2027, 3, 9);
        // The cached list holds the visit's own override and one of another day.
        routes::OneDayOverride own;
        own.set_id(40);
        own.set_route_id(5);
        own.set_point_of_sale_id(7);
        own.mutable_planned_date()->set_seconds(d.toSecsSinceEpoch());
        own.set_type_of_work("collect");
        // A copy that differs only in id and day, so the day alone decides that it is kept.
        routes::OneDayOverride other = own;
        other.set_id(41);
        other.mutable_planned_date()->set_seconds(d.addDays(1).toSecsSinceEpoch());
        auto v = visit(7, 5, d);
        v.oneDayOverride = own;

        OverrideLists lists{{own, other}, {}};
        lists = appliedOverrides(lists, {v}, {}, values(UITypeOfWork::service));
        // The visit still carries override 40, which the first call already removed from the list.
        // The entry made by that call has to be found by its route, point of sale and day.
        lists = appliedOverrides(lists, {v}, {}, values(UITypeOfWork::service, 2));
        ASSERT_EQ(lists.working.size(), 2u);
        EXPECT_EQ(lists.working[0].id(), 41) << "the other day's override stays";
        EXPECT_EQ(lists.working[1].type_of_work(), "service");
        EXPECT_EQ(lists.working[1].number_of_visits().value(), 2);
        ASSERT_EQ(lists.changed.size(), 1u);
        EXPECT_EQ(lists.changed[0].number_of_visits().value(), 2);
    }
}

// Two routes can have overrides for the same point of sale on the same day. Replacing must look at
// the route as well, or editing route 5 would delete route 6's entry.
TEST(CalendarApply, EditingOneRoutesVisitKeepsAnotherRoutesOverrideOfTheDay)
{
    const auto d = utc(2027, 3, 9);
    routes::OneDayOverride route6;
    route6.set_id(60);
    route6.set_route_id(6);
    route6.set_point_of_sale_id(7);
    route6.mutable_planned_date()->set_seconds(d.toSecsSinceEpoch());
    route6.set_type_of_work("pog_verify");
    // Route 5's visit as an older calculation handed it out, with route 6's override on it.
    auto v = visit(7, 5, d);
    // The visit is of route 5 but holds an override of route 6, so removing whatever override a
    // visit carries would be wrong here.
    v.oneDayOverride = route6;
    // With a type the visit is changed, without one it is cancelled. Both paths have to leave
    // route 6 alone.
    for (const auto type : {std::optional(UITypeOfWork::service), std::optional<UITypeOfWork>()}) {
        const auto out = appliedOverrides({{route6}, {}}, {v}, {}, values(type));
        ASSERT_EQ(out.working.size(), 2u);
        EXPECT_EQ(out.working[0].id(), 60) << "route 6's override stays";
        EXPECT_EQ(out.working[1].route_id(), 5);
        ASSERT_EQ(out.changed.size(), 1u);
        EXPECT_EQ(out.changed[0].route_id(), 5);
    }
}

// No type and the type "none" mean the same. Each visit becomes a cancelled override, while an
// empty day has nothing to cancel and gives no entry.
TEST(CalendarApply, NoneCancelsTheVisitsAndIgnoresEmptyDays)
{
    // West and east of UTC alike: the days are keyed by their instants.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        const auto d = utc(2027, 3, 9);
        for (const auto type : {std::optional<UITypeOfWork>(), std::optional(UITypeOfWork::none)}) {
            // Four visits and both switches are passed in to show that a cancel ignores them.
            const auto out = appliedOverrides({}, {visit(7, 5, d)}, {day(8, 5, d)}, values(type, 4, true, true));
            ASSERT_EQ(out.changed.size(), 1u);
            const auto& o = out.changed[0];
            EXPECT_EQ(o.point_of_sale_id(), 7);
            EXPECT_TRUE(o.canceled());
            // A cancelled override gets this type whatever the visit had, here "service".
            EXPECT_EQ(o.type_of_work(), "collect");
            EXPECT_FALSE(o.inventory());
            EXPECT_FALSE(o.skip_pick_order());
            // The count is left unset and not written as 0 or 1.
            EXPECT_FALSE(o.has_number_of_visits());
            EXPECT_EQ(out.working.size(), 1u);
        }
    }
}

// Within a route the ids of empty days come before those of visits, so route 5 gets 1 and then 3.
// Point of sale 9 has no route and is left out. Empty input gives an empty map.
TEST(CalendarSave, PointsOfSaleByRouteTakeEmptyDaysFirst)
{
    // West and east of UTC alike: the days are keyed by their instants.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        const auto d = utc(2027, 3, 9);
        const auto map = schedulePosIdsByRoute({day(1, 5, d), day(2, 6, d), day(9, std::nullopt, d)}, {visit(3, 5, d), visit(4, 7, d)});
        const std::map<int, std::vector<int>> expected{{5, {1, 3}}, {6, {2}}, {7, {4}}};
        EXPECT_EQ(map, expected);
        EXPECT_TRUE(schedulePosIdsByRoute({}, {}).empty());
    }
}

// A missing count or one below 1 is treated as 1 before the step. So nothing and 0 both go up to
// 2, while -3 goes down to 1 and not to -4.
TEST(CalendarVisitsCounter, NeverGoesBelowOne)
{
    struct Case {
        std::optional<int> current;
        bool up;
        int expected;
    };
    const Case cases[] = {{1, false, 1}, {std::nullopt, true, 2}, {std::nullopt, false, 1}, {0, true, 2},
                          {-3, false, 1}, {3, false, 2}, {3, true, 4}};
    // A missing count prints as -99 in the failure message, a value that no case uses.
    for (const auto& c : cases)
        EXPECT_EQ(steppedNumberOfVisits(c.current, c.up), c.expected) << c.current.value_or(-99) << " " << c.up;
}

// The text is in percent and the value a fraction: "12.5" becomes 0.125, and 0.15 is shown as
// "15". Spaces around the number are allowed and negative values are kept.
TEST(RangeAdjustmentText, ParsesPercentsAndShowsThemWithoutDecimals)
{
    EXPECT_DOUBLE_EQ(parsedAdjustment(QStringLiteral("12.5")), 0.125);
    EXPECT_DOUBLE_EQ(parsedAdjustment(QStringLiteral(" -20 ")), -0.2);
    // Input that gives no finite number counts as 0 and not as an error. That covers a decimal
    // comma, a value too large for a double and "nan", which a plain conversion could let through.
    for (const char* bad : {"", "abc", "12,5", "1e999", "nan"})
        EXPECT_DOUBLE_EQ(parsedAdjustment(QString::fromUtf8(bad)), 0.0) << bad;
    EXPECT_EQ(adjustmentText(0.15), QStringLiteral("15"));
    EXPECT_EQ(adjustmentText(0.1), QStringLiteral("10"));
    EXPECT_EQ(adjustmentText(0), QStringLiteral("0"));
}

} // namespace OLP_TEST_FILE
