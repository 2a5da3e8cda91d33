// The calendar bloc's selections (stops against rows, visits, empty cells, all of a date),
// the edit row they fill, and a stop sequence saved into its route.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Drives a real CalendarScheduleBloc through its selection and sequence parts and reads the
// results straight from the values they publish. The small builders make rows, stops and visits
// that carry just the ids a test needs, and the fixture wires the bloc to a backend that records
// each route sent to it. No test here runs an event loop, so a selection or a save has to show its
// result before the call returns.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

std::shared_ptr<SchedulePos1> row(int posId, int routeId)
{
    auto p = std::make_shared<UIPos>();
    p->id = posId;
    auto r = std::make_shared<SchedulePos1>(p);
    r->route = std::make_shared<UIRoute>();
    r->route->id = routeId;
    return r;
}

// The location id doubles as the point of sale id of the stop's single row, and the row lies on
// route 5, the same route as the stop.
std::shared_ptr<UIScheduleItemStop> stop(int locationId)
{
    return std::make_shared<UIScheduleItemStop>(locationId, customers::Customer(), customers::Location(), 5, QStringLiteral("R5"),
                                                std::vector{row(locationId, 5)}, std::vector<routes::ScheduleRange>{});
}

// Two visits are set on purpose: an empty cell fills the edit row with 1, so a 2 there can only
// have come from the visit.
UIScheduledVisit visit(int itemId, const QDateTime& date, const char* type = "collect")
{
    UIScheduledVisit v;
    v.scheduleItemId = itemId;
    v.pointOfSaleId = 1;
    v.routeId = 5;
    v.date = date;
    v.typeOfWork = QString::fromUtf8(type);
    v.numberOfVisits = 2;
    return v;
}

// The backend's lambda keeps a pointer to this object, so a fixture must stay where it was built.
// The bloc is declared last and therefore destroyed first, while the list it writes to still
// exists.
struct Fixture {
    test::TestPlatformScope platform;
    std::vector<routes::Route> sent;
    std::unique_ptr<CalendarScheduleBloc> bloc;
    Fixture()
    {
        CalendarScheduleBackend b;
        b.today = []() { return QDate(2024, 5, 14); };
        b.updateRoute = [this](const routes::Route& r) {
            sent.push_back(r);
            // The answer is ready at once, so a test can look at the recorded routes right after
            // saving.
            return rx::Future<bool>::ready(true);
        };
        bloc = std::make_unique<CalendarScheduleBloc>(b);
    }
};

} // namespace

TEST(CalendarSelections, StopsAndRowsExcludeEachOther)
{
    Fixture f;
    auto a = stop(1);
    auto r = row(7, 5);
    f.bloc->selection().selectPos(r, true);
    f.bloc->selection().selectScheduleItem(visit(1, utc(2024, 5, 14)), true);
    f.bloc->selection().selectStop(a, true);
    EXPECT_TRUE(f.bloc->selection().selectedPoses().value().empty()) << "a stop empties the rows";
    EXPECT_EQ(f.bloc->selection().selectedStops().value().size(), 1u);
    EXPECT_EQ(f.bloc->selection().selectedScheduledVisits().value().size(), 1u) << "visits stay";
    f.bloc->selection().selectPos(r, true);
    EXPECT_TRUE(f.bloc->selection().selectedStops().value().empty()) << "a row empties the stops";
    // A newly built row removes the one selected before, so rows are matched by their ids and not
    // by pointer.
    f.bloc->selection().selectPos(row(7, 5), false);
    EXPECT_TRUE(f.bloc->selection().selectedPoses().value().empty()) << "the same point of sale and route";
}

TEST(CalendarSelections, VisitsAndEmptyCellsFillTheEditRow)
{
    Fixture f;
    const auto v = visit(1, utc(2024, 5, 14), "pog_verify");
    f.bloc->selection().selectScheduleItem(v, true);
    EXPECT_EQ(f.bloc->selection().selectedTypeOfWork().value(), UITypeOfWork::pogVerify);
    EXPECT_EQ(f.bloc->selection().selectedNumberOfVisits().value(), 2);
    // A second selection of the same visit must not add a second entry, or the single removal
    // below would leave one behind.
    f.bloc->selection().selectScheduleItem(v, true);
    f.bloc->selection().selectScheduleItem(v, false);
    EXPECT_TRUE(f.bloc->selection().selectedScheduledVisits().value().empty()) << "selected twice, removed at once";

    EmptyDay day;
    day.pointOfSaleId = 1;
    day.routeId = 5;
    day.date = utc(2024, 5, 15);
    f.bloc->selection().selectEmptyDay(day, true);
    EXPECT_FALSE(f.bloc->selection().scheduleChanged().value());
    // With an empty cell selected the type is the value none; once nothing is selected, the
    // optional itself is empty. The two states must stay distinct.
    EXPECT_EQ(f.bloc->selection().selectedTypeOfWork().value(), UITypeOfWork::none);
    EXPECT_EQ(f.bloc->selection().selectedNumberOfVisits().value(), 1);
    EXPECT_FALSE(f.bloc->selection().selectedInventory().value());
    f.bloc->selection().selectEmptyDay(day, false);
    EXPECT_TRUE(f.bloc->selection().selectedEmptyDays().value().empty());
    EXPECT_EQ(f.bloc->selection().selectedTypeOfWork().value(), std::nullopt);

    f.bloc->selectDate(utc(2024, 5, 16));
    f.bloc->selection().selectAllOnDate();
    EXPECT_TRUE(f.bloc->selection().selectedScheduledVisits().value().empty()) << "a date without visits";
}

TEST(CalendarSelections, ASequenceSaveStoresTheWeekdaysOrderInTheRoute)
{
    Fixture f;
    auto route = std::make_shared<UIRoute>();
    route->id = 5;
    route->code = QStringLiteral("R5");
    // Starts as true so that the check for false also proves the callback ran.
    bool saved = true;
    f.bloc->sequence().saveSequence().then([&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved) << "no sequence route: nothing saved";

    f.bloc->inPosesById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIPos>>>());
    f.bloc->sequence().setSequenceRoute(route);
    f.bloc->selectDate(utc(2024, 5, 13)); // a Monday
    // Neither ascending nor the order of creation by id, so a save that sorted the ids would be
    // noticed.
    f.bloc->sequence().reorderSequence({stop(30), stop(10)});
    f.bloc->sequence().saveSequence();
    ASSERT_EQ(f.sent.size(), 1u);
    ASSERT_EQ(f.sent[0].location_sequences_size(), 1);
    EXPECT_EQ(f.sent[0].location_sequences(0).day_of_week(), 1);
    EXPECT_EQ(std::vector<int>(f.sent[0].location_sequences(0).location_ids().begin(), f.sent[0].location_sequences(0).location_ids().end()),
              (std::vector<int>{30, 10}));
    // The test's own route object is changed as well as the message sent, so other holders of that
    // pointer see the new order.
    EXPECT_EQ(route->locationSequences.size(), 1u) << "the shared route holds it too";
}

} // namespace OLP_TEST_FILE
