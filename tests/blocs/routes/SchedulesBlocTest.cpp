// The schedules bloc: a point of sale's ranges on a route, the editor's day, type, visits,
// weeks and date actions, and the route a save sends.
#include <gtest/gtest.h>

#include "blocs/routes/SchedulesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

routes::Date date(int y, int m, int d)
{
    routes::Date out;
    out.set_year(y);
    out.set_month(m);
    out.set_day(d);
    return out;
}

// The defaults describe the plainest item, a weekly collect day with one visit, so a test spells
// out only what it is about.
routes::ScheduleItem item(int id, int posId, int day, routes::Date start, routes::Date end, const char* type = "collect",
                          int weeks = 1, int visits = 1)
{
    routes::ScheduleItem out;
    out.set_id(id);
    out.set_point_of_sale_id(posId);
    out.set_day_in_cycle(day);
    out.set_weeks_in_rotation(weeks);
    out.set_type_of_work(type);
    out.set_number_of_visits(visits);
    // The start date is the same for each item and separate from the range, so the grouping tests
    // differ by range_start and range_end alone.
    out.mutable_start_date()->set_seconds(1546732800);
    *out.mutable_range_start() = start;
    *out.mutable_range_end() = end;
    return out;
}

// The platform scope comes first, so it is in place before the bloc is built and goes away after
// it. One route and one point of sale, id 10, are selected; items given for another point of sale
// stay in the route and show whether a save leaves them alone.
struct Fixture {
    test::TestPlatformScope platform;
    std::vector<routes::Route> sent;
    bool succeed = true;
    std::unique_ptr<SchedulesBloc> bloc;

    explicit Fixture(std::vector<routes::ScheduleItem> items)
    {
        SchedulesBackend b;
        b.updateRoute = [this](const routes::Route& r) {
            sent.push_back(r);
            return rx::Future<bool>::ready(succeed);
        };
        bloc = std::make_unique<SchedulesBloc>(b);
        auto route = std::make_shared<UIRoute>();
        route->id = 3;
        route->code = QStringLiteral("R3");
        route->schedules = std::move(items);
        auto pos = std::make_shared<UIPos>();
        pos->id = 10;
        bloc->inRoutes({route});
        bloc->inPoses({pos});
        bloc->setRouteId(3);
        bloc->setPosId(10);
    }

    const SchedulesByRange& groups() const { return bloc->schedulesGroupedByRange().value(); }
    // Needs at least one save before it, as back() on an empty vector is undefined. The days come
    // in the order of the sent route, so comparisons also check where new items are placed.
    std::vector<int> sentDays() const
    {
        std::vector<int> days;
        for (const auto& i : sent.back().schedule())
            days.push_back(i.day_in_cycle());
        return days;
    }
};

} // namespace

TEST(SchedulesBloc, ItemsGroupByTheirRangeInFirstSeenOrder)
{
    // Item 2 belongs to point of sale 11 and is left out. Items 1 and 4 share a range and form the
    // first group although their types differ; item 3 ends in June 2024 and forms the second.
    Fixture f({item(1, 10, 2, date(2024, 3, 1), date(2100, 1, 1)), item(2, 11, 3, date(2024, 3, 1), date(2100, 1, 1)),
               item(3, 10, 4, date(2024, 3, 1), date(2024, 6, 1)), item(4, 10, 5, date(2024, 3, 1), date(2100, 1, 1), "pog_verify")});
    ASSERT_EQ(f.groups().size(), 2u) << "same start, other end: two ranges";
    ASSERT_EQ(f.groups()[0].items.size(), 2u);
    EXPECT_EQ(f.groups()[0].items[1]->typeOfWork, ServiceType::pogVerify);
    EXPECT_TRUE(schedulerules::isOpenEnd(f.groups()[0].range.end));
    EXPECT_FALSE(schedulerules::isOpenEnd(f.groups()[1].range.end));
    f.bloc->setRouteId(99);
    EXPECT_TRUE(f.groups().empty()) << "no such route";
}

TEST(SchedulesBloc, ANewRangeWithTwoWeeksSavesItsCollectDaysBesideTheOtherItems)
{
    Fixture f({item(1, 10, 2, date(2024, 3, 1), date(2100, 1, 1)), item(2, 11, 3, date(2024, 3, 1), date(2100, 1, 1))});
    f.bloc->addDateRange();
    // Days run on from Sunday as 0 through the whole rotation, so 8 is the Monday of the second
    // week (7 + 1). Only day 8 is switched here, yet the edit below also holds day 0, which the
    // new range brings with it.
    f.bloc->switchDay(8);
    f.bloc->changeWeeksInRotation(2);
    f.bloc->setTypeOfWork(QStringLiteral("Collect"));
    const auto edited = f.bloc->editingSchedules().value();
    ASSERT_EQ(edited.size(), 2u);
    EXPECT_EQ(edited[0]->dayInCycle, 0);
    EXPECT_EQ(edited[1]->dayInCycle, 8);
    EXPECT_EQ(edited[1]->weeksInRotation, 2);
    EXPECT_EQ(edited[1]->typeOfWork, ServiceType::collect);
    EXPECT_EQ(edited[1]->startDate, UIScheduleItem::defaultStartDate());

    bool ok = false;
    f.bloc->saveSchedules().then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    ASSERT_EQ(f.sent.size(), 1u);
    // Days 2 and 3 are the items the route already had, one for each point of sale; 0 and 8 are
    // the new ones, appended after them.
    EXPECT_EQ(f.sentDays(), (std::vector<int>{2, 3, 0, 8})) << "the other items stay";
    const auto& added = f.sent.back().schedule(3);
    EXPECT_EQ(added.range_start().year(), 2023) << "no start: today (test clock)";
    // A range without an end is sent with the year 2100, the date that reads back as an open end.
    EXPECT_EQ(added.range_end().year(), 2100);
}

TEST(SchedulesBloc, NoneRemovesASavedDayAndAWeeksChangeDropsTheRangeOnSave)
{
    Fixture f({item(1, 10, 0, date(2024, 3, 1), date(2100, 1, 1)), item(2, 10, 3, date(2024, 3, 1), date(2100, 1, 1)),
               item(3, 11, 3, date(2024, 3, 1), date(2100, 1, 1))});
    f.bloc->selectDateRange(f.groups()[0].range);
    // Only the item of day 0 is removed, not the whole range: the save below still sends day 3 of
    // this point of sale next to day 3 of point of sale 11.
    f.bloc->setTypeOfWork(QStringLiteral("None"));
    EXPECT_EQ(schedulerules::savedItemsDroppedBySave(f.bloc->editingSchedules().value()), 1);
    f.bloc->saveSchedules();
    EXPECT_EQ(f.sentDays(), (std::vector<int>{3, 3}));

    // The fixture does not feed the sent route back through inRoutes, so the group still holds
    // both saved items and the count below is 2, not 1.
    f.bloc->selectDateRange(f.groups()[0].range);
    EXPECT_FALSE(f.bloc->weeksChanged());
    f.bloc->changeWeeksInRotation(2);
    EXPECT_TRUE(f.bloc->weeksChanged());
    EXPECT_EQ(schedulerules::savedItemsDroppedBySave(f.bloc->editingSchedules().value()), 2) << "the page asks before this save";
    f.bloc->saveSchedules();
    // Saved days belong to their rotation length, so changing it from 1 to 2 weeks drops both
    // items of the range. Item 3 has the same range but another point of sale, and survives.
    EXPECT_EQ(f.sentDays(), (std::vector<int>{3})) << "only the other point of sale's item is left";
}

TEST(SchedulesBloc, VisitsInventoryAndTheRangeStartsSunday)
{
    test::ScopedTimeZone zone("America/Chicago");
    Fixture f({item(1, 10, 0, date(2024, 3, 1), date(2100, 1, 1), "collect", 1, 0)});
    f.bloc->selectDateRange(f.groups()[0].range);
    // The later checks read through this one pointer, so they hold only while the editor changes
    // the item in place instead of replacing it.
    auto first = f.bloc->editingSchedules().value()[0];
    EXPECT_EQ(first->numberOfVisits, 1) << "a stored 0 reads as 1";
    // False lowers the count, which stops at 1; the two raises that follow then give 3.
    f.bloc->changeNumberOfVisitsPerDay(false);
    EXPECT_EQ(first->numberOfVisits, 1);
    f.bloc->changeNumberOfVisitsPerDay(true);
    f.bloc->changeNumberOfVisitsPerDay(true);
    EXPECT_EQ(first->numberOfVisits, 3);
    f.bloc->setInventoryJobForScheduleItem(true);
    EXPECT_TRUE(first->inventory);
    f.bloc->setTypeOfWork(QStringLiteral("pog verify"));
    EXPECT_FALSE(first->inventory) << "a planogram check takes no inventory";

    f.bloc->setRangeStart(QDateTime(QDate(2024, 5, 15), QTime(0, 0)));
    // 15 May 2024 is a Wednesday, so the start goes back three days to Sunday the 12th, keeping
    // day 0 of the cycle on a Sunday.
    EXPECT_EQ(first->startDate.date(), QDate(2024, 5, 12));
    f.bloc->switchDay(0);
    EXPECT_TRUE(f.bloc->selectedDays().value().empty()) << "switching a selected day deselects it";
}

struct PreviewCase {
    const char* zone;
    QDate day;
    bool marked;
};

TEST(SchedulePreview, MarksTheItemsWeekdayInEveryTimeZone)
{
    UIScheduleItem i;
    i.weeksInRotation = 1;
    i.dayInCycle = 1; // Monday
    // Noon UTC on 1 January is the same calendar day in both zones, 06:00 in Chicago and 21:00 in
    // Tokyo, so the start itself does not depend on the zone.
    const QDateTime start(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC);
    const QDateTime end(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC);
    // 13 May 2024 is a Monday and the 14th a Tuesday. One zone lies behind UTC and the other
    // ahead, so a day shifted by a conversion in either direction would mark the wrong date.
    for (const auto& c : std::vector<PreviewCase>{{"America/Chicago", QDate(2024, 5, 13), true},
                                                  {"America/Chicago", QDate(2024, 5, 14), false},
                                                  {"Asia/Tokyo", QDate(2024, 5, 13), true},
                                                  {"Asia/Tokyo", QDate(2024, 5, 14), false}}) {
        test::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(schedulerules::previewMarks(i, c.day, start, end), c.marked) << c.zone << " " << c.day.toString().toStdString();
    }
    // 1 January 2024 is a Monday too, so the weekday fits and only the start bound rules it out.
    EXPECT_FALSE(schedulerules::previewMarks(i, QDate(2024, 1, 1), start, end)) << "strictly after the start";
    // A rotation of zero weeks marks nothing, even on a Monday inside the range.
    i.weeksInRotation = 0;
    EXPECT_FALSE(schedulerules::previewMarks(i, QDate(2024, 5, 13), start, end));
}

TEST(ScheduleRules, OpenEndAndChoices)
{
    EXPECT_TRUE(schedulerules::isOpenEnd(std::nullopt));
    EXPECT_FALSE(schedulerules::isOpenEnd(QDateTime(QDate(2025, 6, 1), QTime(0, 0)))) << "2025 is a date like any other";
    EXPECT_FALSE(schedulerules::isOpenEnd(QDateTime(QDate(2099, 12, 31), QTime(0, 0))));
    // The limit is exact: the day before, 31 December 2099, is still an ordinary end.
    EXPECT_TRUE(schedulerules::isOpenEnd(QDateTime(QDate(2100, 1, 1), QTime(0, 0))));
    EXPECT_EQ(schedulerules::typeOfChoice(QStringLiteral("SERVICE")), ServiceType::service);
    EXPECT_EQ(schedulerules::typeOfChoice(QStringLiteral("Pog Verify")), ServiceType::pogVerify);
    // None is a choice without a type, which is why it comes back empty; the editor takes it as
    // removing the day.
    EXPECT_EQ(schedulerules::typeOfChoice(QStringLiteral("None")), std::nullopt);
    // A Sunday maps to itself, not to the one a week earlier.
    EXPECT_EQ(schedulerules::sundayOnOrBefore(QDateTime(QDate(2024, 5, 12), QTime(0, 0))).date(), QDate(2024, 5, 12));
}

} // namespace OLP_TEST_FILE
