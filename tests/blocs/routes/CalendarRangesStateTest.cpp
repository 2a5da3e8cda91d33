// The calendar's schedule ranges on a stand-in backend: the template copied from a range,
// the ranges made from it for the selected rows and stops, and the edit dialog's save with
// its failures and an answer after the state is gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/routes/CalendarRangesState.h"
#include "support/RoutesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::calendarStop;
using test::posRow;

namespace {

// The selected rows and stops are subjects the tests fill, and the backend calls are logged in one
// list, so their order can be compared across upsert, delete and load. The lambdas capture this,
// so the fixture has to stay in place.
struct Fixture {
    rx::BehaviorSubject<std::vector<std::shared_ptr<SchedulePos1>>> poses =
        rx::BehaviorSubject<std::vector<std::shared_ptr<SchedulePos1>>>::seeded({});
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops =
        rx::BehaviorSubject<std::vector<std::shared_ptr<UIScheduleItemStop>>>::seeded({});
    // An entry is the call's name with the number of items it was given, so "delete 2" stands for
    // one call with two ids.
    QStringList calls;
    std::vector<std::vector<routes::ScheduleRange>> upserts;
    std::function<rx::Future<bool>()> upsertAnswer = []() { return rx::Future<bool>::ready(true); };
    std::function<rx::Future<bool>()> deleteAnswer = []() { return rx::Future<bool>::ready(true); };
    std::unique_ptr<CalendarRangesState> ranges;
    Fixture()
    {
        CalendarRangesBackend b;
        b.upsertScheduleRanges = [this](const std::vector<routes::ScheduleRange>& r) {
            calls << QStringLiteral("upsert %1").arg(r.size());
            // Kept before the answer is produced, so the ranges of a failing or throwing call can
            // still be looked at.
            upserts.push_back(r);
            return upsertAnswer();
        };
        b.deleteScheduleRanges = [this](const std::vector<int>& ids) {
            calls << QStringLiteral("delete %1").arg(ids.size());
            return deleteAnswer();
        };
        b.loadScheduleRanges = [this]() { calls << QStringLiteral("load"); };
        b.selectedPoses = poses;
        b.selectedStops = stops;
        ranges = std::make_unique<CalendarRangesState>(b);
    }
};

// Sets ids that are all different and not zero, so that one leaking into a new range would show.
// The holiday part is filled in whatever the kind, which lets the tests see when it is dropped.
routes::ScheduleRange templateWithHoliday(routes::ScheduleRangeKind kind)
{
    routes::ScheduleRange t;
    t.set_id(99);
    t.set_location_id(3);
    t.set_point_of_sale_id(4);
    t.set_customer_id(2);
    t.set_kind(kind);
    t.mutable_start_at()->set_seconds(100);
    t.mutable_end_at()->set_seconds(200);
    // Asking for the mutable part is enough to make it present in a protobuf message, even with no
    // field set in it.
    t.mutable_holiday();
    return t;
}

} // namespace

TEST(CalendarRangesState, TheTemplateIsACopyOfTheRange)
{
    Fixture f;
    EXPECT_EQ(f.ranges->editingScheduleRange().value().id(), 0) << "an empty template at first";
    const auto t = templateWithHoliday(routes::ScheduleRangeKind::Holiday);
    f.ranges->editScheduleRange(t);
    const auto& copy = f.ranges->editingScheduleRange().value();
    EXPECT_EQ(copy.id(), 99);
    EXPECT_EQ(copy.location_id(), 3);
    EXPECT_EQ(copy.point_of_sale_id(), 4);
    EXPECT_EQ(copy.customer_id(), 2);
    EXPECT_EQ(copy.start_at().seconds(), 100);
    EXPECT_EQ(copy.end_at().seconds(), 200);
    EXPECT_TRUE(copy.has_holiday());
    // The template never had this part, and copying must not create an empty one, since its mere
    // presence would be a difference.
    EXPECT_FALSE(copy.has_pick_order_adjustment());
}

TEST(CalendarRangesState, ANewRangeTakesTheTemplatesDatesAndKindButNoIdsOfItsOwn)
{
    // The template carries a holiday for both kinds, so the pick order round shows the part being
    // left out, not merely absent from the start.
    for (const auto kind : {routes::ScheduleRangeKind::Holiday, routes::ScheduleRangeKind::PickOrderAdjustment}) {
        Fixture f;
        f.ranges->updateEditingScheduleRange(templateWithHoliday(kind));
        // Four rows: 7, a row without a point of sale, a null pointer, and 8. The middle two are
        // skipped without stopping the rest, and the order 7, 8 is kept.
        f.poses.add({posRow(7), std::make_shared<SchedulePos1>(nullptr), nullptr, posRow(8)});
        EXPECT_TRUE(f.ranges->addPosesRanges().value());
        ASSERT_EQ(f.upserts.size(), 1u);
        ASSERT_EQ(f.upserts[0].size(), 2u) << "rows without a point of sale get none";
        for (const auto& r : f.upserts[0]) {
            // The template's id 99 is left unset instead of being sent as 0, so the range is a new
            // one. Its location 3 and customer 2 are dropped as well.
            EXPECT_FALSE(r.has_id());
            EXPECT_EQ(r.location_id(), 0);
            EXPECT_EQ(r.customer_id(), 0);
            EXPECT_EQ(r.start_at().seconds(), 100);
            EXPECT_EQ(r.kind(), kind);
            EXPECT_EQ(r.has_holiday(), kind == routes::ScheduleRangeKind::Holiday) << "a holiday only on a holiday range";
        }
        EXPECT_EQ(f.upserts[0][0].point_of_sale_id(), 7);
        EXPECT_EQ(f.upserts[0][1].point_of_sale_id(), 8);

        // The rows are still selected here, but this call takes only the stops: location 31 gives
        // one range and the null stop gives none.
        f.stops.add({calendarStop(31), nullptr});
        EXPECT_TRUE(f.ranges->addStopsRanges().value());
        ASSERT_EQ(f.upserts[1].size(), 1u);
        EXPECT_EQ(f.upserts[1][0].location_id(), 31);
        // A range is tied either to a point of sale or to a location; the template's point of sale
        // 4 must not slip into a location's range.
        EXPECT_EQ(f.upserts[1][0].point_of_sale_id(), 0);
    }
}

TEST(CalendarRangesState, AddedRangesReloadWhateverTheAnswer)
{
    const std::function<rx::Future<bool>()> answers[] = {
        []() { return rx::Future<bool>::ready(false); },
        []() { return rx::Future<bool>::failed(std::make_exception_ptr(std::runtime_error("unavailable"))); },
        []() -> rx::Future<bool> { throw std::runtime_error("no channel"); },
    };
    // A false answer, a failed future and a throw from the call itself all end as a plain false.
    for (const auto& answer : answers) {
        Fixture f;
        f.upsertAnswer = answer;
        f.poses.add({posRow(7)});
        EXPECT_FALSE(f.ranges->addPosesRanges().value());
        // The load follows even a failed upsert, unlike in the dialog's save, where a failure ends
        // the chain without one.
        EXPECT_EQ(f.calls, (QStringList{QStringLiteral("upsert 1"), QStringLiteral("load")}));
    }
}

TEST(CalendarRangesState, TheDialogsSaveDeletesThenUpsertsAndReloadsOnlyOnSuccess)
{
    struct Case {
        std::vector<int> removed;
        bool deleteOk;
        bool upsertOk;
        bool result;
        QStringList calls;
    };
    // With nothing removed the delete is skipped altogether. A failed delete stops the chain
    // before the upsert, as {3} with false shows by logging only "delete 1". A failed upsert
    // leaves out the load even though the delete went through.
    const Case cases[] = {
        {{}, true, true, true, {QStringLiteral("upsert 1"), QStringLiteral("load")}},
        {{3, 4}, true, true, true, {QStringLiteral("delete 2"), QStringLiteral("upsert 1"), QStringLiteral("load")}},
        {{3}, false, true, false, {QStringLiteral("delete 1")}},
        {{3}, true, false, false, {QStringLiteral("delete 1"), QStringLiteral("upsert 1")}},
    };
    for (const auto& c : cases) {
        Fixture f;
        const bool deleteOk = c.deleteOk;
        const bool upsertOk = c.upsertOk;
        f.deleteAnswer = [deleteOk]() { return rx::Future<bool>::ready(deleteOk); };
        f.upsertAnswer = [upsertOk]() { return rx::Future<bool>::ready(upsertOk); };
        auto saved = f.ranges->saveScheduleRanges(c.removed, {routes::ScheduleRange()});
        ASSERT_TRUE(saved.isReady());
        EXPECT_EQ(saved.value(), c.result);
        EXPECT_EQ(f.calls, c.calls);
    }
}

TEST(CalendarRangesState, AnAnswerAfterTheStateIsGoneSendsNothingMore)
{
    Fixture f;
    rx::Promise<bool> deleted;
    // The captured copy shares its result with the test's promise, so the delete stays open until
    // it is resolved below.
    f.deleteAnswer = [deleted]() { return deleted.future(); };
    auto saved = f.ranges->saveScheduleRanges({3}, {routes::ScheduleRange()});
    // The state goes away between the delete and its answer; the next step must not use it.
    f.ranges.reset();
    deleted.resolve(true);
    ASSERT_TRUE(saved.isReady());
    EXPECT_FALSE(saved.value());
    // The delete succeeded, but neither the upsert nor the load follows it. The caller still gets
    // a completed future, holding false.
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("delete 1")});
}

} // namespace OLP_TEST_FILE
