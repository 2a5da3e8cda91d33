// The calendar bloc's actions: the editing row's values, apply into the working and changed
// overrides, a save (and a failed one kept for a retry), leaving the mode, range templates,
// sequence moves and the printed schedule's data.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Midnight in UTC, so that the planned days are the same instants whatever zone the machine runs
// in.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// The visit starts out as "collect" on route 5. Tests rely on this when they edit it to the same
// type or to another one.
UIScheduledVisit visit(int posId, const QDateTime& date)
{
    UIScheduledVisit v;
    v.scheduleItemId = 2;
    v.pointOfSaleId = posId;
    v.routeId = 5;
    v.date = date;
    v.typeOfWork = QStringLiteral("collect");
    return v;
}

// Each call makes a new object, so two rows with the same point of sale are still two separate
// rows to the selection.
std::shared_ptr<SchedulePos1> row(int posId)
{
    auto p = std::make_shared<UIPos>();
    p->id = posId;
    return std::make_shared<SchedulePos1>(p);
}

std::shared_ptr<UIScheduleItemStop> stop(int locationId, std::vector<std::shared_ptr<SchedulePos1>> rows = {})
{
    return std::make_shared<UIScheduleItemStop>(locationId, customers::Customer(), customers::Location(), 5, QStringLiteral("R5"),
                                                std::move(rows), std::vector<routes::ScheduleRange>{});
}

// The backend's callbacks capture this fixture by address, so it must stay where it was built. The
// bloc is the last member and is destroyed first, before the records and flags those callbacks
// use.
struct Fixture {
    test::TestPlatformScope platform;
    // Stands for the cache of stored overrides. A test adds a list here to play the part of a
    // finished reload, since the load callback only counts.
    rx::BehaviorSubject<SharedList<routes::OneDayOverride>> cached;
    std::vector<std::pair<std::vector<routes::Route>, std::map<int, std::vector<int>>>> routeSaves;
    std::vector<std::vector<routes::OneDayOverride>> overrideSaves;
    std::vector<std::vector<routes::ScheduleRange>> upserts;
    std::vector<std::vector<int>> deletes;
    int windowLoads = 0;
    int rangeLoads = 0;
    // The flags are read when a request is made, not when the bloc is built, so a test can let one
    // save fail and the retry succeed.
    bool routesOk = true;
    bool overridesOk = true;
    bool upsertOk = true;
    bool deleteOk = true;
    std::unique_ptr<CalendarScheduleBloc> bloc;
    Fixture()
    {
        CalendarScheduleBackend b;
        b.today = []() { return QDate(2027, 3, 9); };
        b.oneDayOverrides = cached.stream();
        b.loadOneDayOverrides = [this](const QDateTime&, const QDateTime&) { ++windowLoads; };
        // The request is recorded before its outcome is chosen, here and in the other callbacks,
        // so the records count failed attempts too.
        b.updateRoutes = [this](const std::vector<routes::Route>& r, const std::map<int, std::vector<int>>& ids) {
            routeSaves.emplace_back(r, ids);
            return rx::Future<bool>::ready(routesOk);
        };
        b.setOneDayOverrides = [this](const std::vector<routes::OneDayOverride>& o) {
            overrideSaves.push_back(o);
            // This failure is a future with an exception, while routes, upserts and deletes answer
            // false. The bloc has to treat both as a failed save.
            if (!overridesOk)
                return rx::Future<bool>::failed(std::make_exception_ptr(std::runtime_error("unavailable")));
            return rx::Future<bool>::ready(true);
        };
        b.upsertScheduleRanges = [this](const std::vector<routes::ScheduleRange>& r) {
            upserts.push_back(r);
            return rx::Future<bool>::ready(upsertOk);
        };
        b.deleteScheduleRanges = [this](const std::vector<int>& ids) {
            deletes.push_back(ids);
            return rx::Future<bool>::ready(deleteOk);
        };
        b.loadScheduleRanges = [this]() { ++rangeLoads; };
        bloc = std::make_unique<CalendarScheduleBloc>(b);
    }
};

} // namespace

// Changes can be applied only when something is selected and a value was touched after that. An
// edit made before the selection does not count, and clearing the selection ends both conditions.
TEST(CalendarActions, ChangesToApplyNeedASelectionAndAnEdit)
{
    Fixture f;
    f.bloc->selection().editTypeOfWork(UITypeOfWork::service);
    EXPECT_FALSE(f.bloc->selection().hasScheduleChangesToApply().value()) << "nothing selected";
    f.bloc->selection().selectScheduleItem(visit(7, utc(2027, 3, 10)), true);
    EXPECT_FALSE(f.bloc->selection().hasScheduleChangesToApply().value()) << "a new selection is not edited yet";
    // The visit is already "collect". What counts is the tap and not a difference in value.
    f.bloc->selection().editTypeOfWork(UITypeOfWork::collect);
    EXPECT_TRUE(f.bloc->selection().hasScheduleChangesToApply().value()) << "tapping the shown type still edits";
    // False steps down. The counter is at 1 and stays there.
    f.bloc->selection().changeNumberOfVisits(false);
    EXPECT_EQ(f.bloc->selection().selectedNumberOfVisits().value(), 1);
    f.bloc->selection().clearSelection();
    EXPECT_FALSE(f.bloc->selection().hasScheduleChangesToApply().value());
    EXPECT_FALSE(f.bloc->selection().selectedTypeOfWork().value().has_value());
}

// Two stages: updateSchedule() turns the edited selection into an override in the changed list and
// clears the selection, and saveEditingSchedule() sends that list, reloads the window and empties
// it. Nothing is sent before the second stage.
TEST(CalendarActions, ApplyThenSaveSendsTheChangesAndEmptiesThem)
{
    Fixture f;
    f.bloc->selection().selectScheduleItem(visit(7, utc(2027, 3, 10)), true);
    f.bloc->selection().editTypeOfWork(UITypeOfWork::service);
    f.bloc->selection().editSkipPickOrder(true);
    // True steps up, from 1 to the 2 expected in the override.
    f.bloc->selection().changeNumberOfVisits(true);
    f.bloc->overrides().updateSchedule();
    EXPECT_TRUE(f.bloc->selection().selectedScheduledVisits().value().empty()) << "apply clears the selection";
    ASSERT_EQ(f.bloc->overrides().changedOneDayOverrides().value().size(), 1u);
    EXPECT_EQ(f.bloc->overrides().changedOneDayOverrides().value()[0].number_of_visits().value(), 2);
    EXPECT_TRUE(f.bloc->overrides().changedOneDayOverrides().value()[0].skip_pick_order());

    // Taken here because the bloc may have loaded its window before, and only the load made by the
    // save is of interest.
    const int loadsBefore = f.windowLoads;
    auto saved = f.bloc->overrides().saveEditingSchedule();
    ASSERT_TRUE(saved.isReady());
    EXPECT_TRUE(saved.value());
    ASSERT_EQ(f.routeSaves.size(), 1u);
    EXPECT_TRUE(f.routeSaves[0].first.empty());
    EXPECT_TRUE(f.routeSaves[0].second.empty()) << "apply cleared the selection, so no reassignment";
    ASSERT_EQ(f.overrideSaves.size(), 1u);
    EXPECT_EQ(f.overrideSaves[0].size(), 1u);
    EXPECT_EQ(f.windowLoads, loadsBefore + 1);
    EXPECT_TRUE(f.bloc->overrides().changedOneDayOverrides().value().empty());
}

// A save with no changes is not cut short: both requests go out with empty lists, and the window
// is loaded once more.
TEST(CalendarActions, SavingNothingStillSendsBothRequestsAndReloads)
{
    Fixture f;
    const int loadsBefore = f.windowLoads;
    EXPECT_TRUE(f.bloc->overrides().saveEditingSchedule().value());
    ASSERT_EQ(f.routeSaves.size(), 1u);
    ASSERT_EQ(f.overrideSaves.size(), 1u);
    EXPECT_TRUE(f.overrideSaves[0].empty());
    EXPECT_EQ(f.windowLoads, loadsBefore + 1);
}

// Each round fails one of the two requests and lets the other pass. Whichever fails, the save as a
// whole is false and the change stays in the list, so a second save can send it without the user
// editing again.
TEST(CalendarActions, AFailedSaveKeepsTheChangesForARetry)
{
    for (const bool routesFail : {true, false}) {
        Fixture f;
        f.routesOk = !routesFail;
        // The opposite of the line above: when the routes are to fail the overrides succeed, and
        // the other way round.
        f.overridesOk = routesFail;
        f.bloc->selection().selectScheduleItem(visit(7, utc(2027, 3, 10)), true);
        f.bloc->selection().editTypeOfWork(UITypeOfWork::service);
        f.bloc->overrides().updateSchedule();
        auto saved = f.bloc->overrides().saveEditingSchedule();
        ASSERT_TRUE(saved.isReady());
        EXPECT_FALSE(saved.value()) << routesFail;
        EXPECT_EQ(f.bloc->overrides().changedOneDayOverrides().value().size(), 1u) << "kept for the retry";
        f.routesOk = f.overridesOk = true;
        EXPECT_TRUE(f.bloc->overrides().saveEditingSchedule().value());
        // The last record is read, because the test leaves open whether the first attempt got as
        // far as the overrides.
        EXPECT_EQ(f.overrideSaves.back().size(), 1u) << "the retry sends the same change";
    }
}

// A change that failed to save is laid over whatever the reload brings. It replaces the stored
// override of its own point of sale and day and leaves the others alone, until a save succeeds.
TEST(CalendarActions, AfterAFailedSaveTheReloadedOverridesShowTheKeptChangeOverThem)
{
    Fixture f;
    f.overridesOk = false;
    f.bloc->selection().selectScheduleItem(visit(7, utc(2027, 3, 10)), true);
    f.bloc->selection().editTypeOfWork(UITypeOfWork::service);
    f.bloc->overrides().updateSchedule();
    EXPECT_FALSE(f.bloc->overrides().saveEditingSchedule().value());

    // The reload after the failed save brings the stored override of the same day and one of
    // another point of sale.
    auto stored = [](int posId, const char* type) {
        routes::OneDayOverride o;
        o.set_id(posId);
        o.set_route_id(5);
        o.set_point_of_sale_id(posId);
        // The same instant as the edited visit, so the entry for point of sale 7 collides with the
        // kept change and the entry for 8 does not.
        o.mutable_planned_date()->set_seconds(utc(2027, 3, 10).toSecsSinceEpoch());
        o.set_type_of_work(type);
        return std::make_shared<const routes::OneDayOverride>(o);
    };
    f.cached.add(std::make_shared<const std::vector<std::shared_ptr<const routes::OneDayOverride>>>(
        std::vector<std::shared_ptr<const routes::OneDayOverride>>{stored(7, "collect"), stored(8, "collect")}));
    const auto shown = f.bloc->overrides().shownOneDayOverrides();
    ASSERT_TRUE(shown);
    // The map keeps one type per point of sale and would hide a duplicate entry for 7, so the size
    // of the list is checked separately below.
    std::map<int, std::string> typeByPos;
    for (const auto& o : *shown)
        typeByPos[o->point_of_sale_id()] = o->type_of_work();
    EXPECT_EQ(typeByPos, (std::map<int, std::string>{{7, "service"}, {8, "collect"}})) << "the kept change, not the stored entry";
    EXPECT_EQ(shown->size(), 2u);

    // Saved, the next reload shows the cache as it is.
    f.overridesOk = true;
    EXPECT_TRUE(f.bloc->overrides().saveEditingSchedule().value());
    // The cache now holds only point of sale 8. If the saved change were still laid over it, there
    // would be two entries.
    f.cached.add(std::make_shared<const std::vector<std::shared_ptr<const routes::OneDayOverride>>>(
        std::vector<std::shared_ptr<const routes::OneDayOverride>>{stored(8, "collect")}));
    ASSERT_EQ(f.bloc->overrides().shownOneDayOverrides()->size(), 1u);
}

// Discarding has to empty the changed list itself. The save afterwards is there to show that
// nothing of the edit can still be sent.
TEST(CalendarActions, LeavingTheModeDropsUnsavedChanges)
{
    Fixture f;
    f.bloc->selection().selectScheduleItem(visit(7, utc(2027, 3, 10)), true);
    f.bloc->selection().editTypeOfWork(UITypeOfWork::service);
    f.bloc->overrides().updateSchedule();
    f.bloc->overrides().discardEdits();
    EXPECT_TRUE(f.bloc->overrides().changedOneDayOverrides().value().empty());
    f.bloc->overrides().saveEditingSchedule();
    EXPECT_TRUE(f.overrideSaves.back().empty());
}

// The edited range is a template: each selected row or stop gets its own copy with its point of
// sale or location filled in and the template's id 99 left out, so the copies are not sent as
// changes to range 99.
TEST(CalendarActions, RangesFromTheTemplateOnePerSelectedRowOrStop)
{
    Fixture f;
    routes::ScheduleRange t;
    t.set_id(99);
    t.set_kind(routes::ScheduleRangeKind::PickOrderAdjustment);
    t.mutable_start_at()->set_seconds(100);
    t.mutable_end_at()->set_seconds(200);
    t.mutable_pick_order_adjustment()->set_adjustment(0.2);
    f.bloc->ranges().editScheduleRange(t);
    EXPECT_EQ(f.bloc->ranges().editingScheduleRange().value().id(), 99);
    // Two rows of the same point of sale. The selection goes by row, so they give two ranges and
    // not one.
    auto a = row(7);
    auto b = row(7);
    f.bloc->selection().selectPos(a, true);
    f.bloc->selection().selectPos(b, true);
    EXPECT_TRUE(f.bloc->ranges().addPosesRanges().value());
    ASSERT_EQ(f.upserts.size(), 1u);
    ASSERT_EQ(f.upserts[0].size(), 2u) << "one range per row";
    EXPECT_EQ(f.upserts[0][0].point_of_sale_id(), 7);
    EXPECT_FALSE(f.upserts[0][0].has_id());
    // 0.2 has no exact binary form, so the values are compared with float tolerance.
    EXPECT_FLOAT_EQ(f.upserts[0][0].pick_order_adjustment().adjustment(), 0.2f);
    EXPECT_EQ(f.rangeLoads, 1);

    f.upsertOk = false;
    f.bloc->selection().selectStop(stop(31), true);
    EXPECT_FALSE(f.bloc->ranges().addStopsRanges().value());
    // The second upsert is the one for the stop. It is recorded although it fails, and its range
    // carries a location instead of a point of sale.
    EXPECT_EQ(f.upserts[1][0].location_id(), 31);
    EXPECT_EQ(f.rangeLoads, 2) << "the ranges reload after a failure too";
}

// Deletes go first, and upserts only follow if they succeed. The final count of one reload shows
// that the failed attempt did not reload, unlike the two add methods, which reload after a failure
// too.
TEST(CalendarActions, TheRangesDialogSaveStopsAtTheFirstFailure)
{
    Fixture f;
    routes::ScheduleRange r;
    r.set_id(4);
    f.deleteOk = false;
    EXPECT_FALSE(f.bloc->ranges().saveScheduleRanges({3}, {r}).value());
    EXPECT_TRUE(f.upserts.empty()) << "nothing upserted after a failed delete";
    f.deleteOk = true;
    EXPECT_TRUE(f.bloc->ranges().saveScheduleRanges({3}, {r}).value());
    // Both attempts sent their delete, but only the second got on to the upsert.
    EXPECT_EQ(f.deletes.size(), 2u);
    EXPECT_EQ(f.upserts.size(), 1u);
    EXPECT_EQ(f.rangeLoads, 1);
}

// The sequence route is taken from the route filter on request, and an empty filter leaves it as
// it is, which is null at this point.
TEST(CalendarActions, SequenceMovesAndPreselection)
{
    Fixture f;
    auto route = std::make_shared<UIRoute>();
    route->id = 5;
    f.bloc->sequence().preselectSequenceRoute();
    EXPECT_EQ(f.bloc->sequence().sequenceRoute().value(), nullptr) << "an empty route filter keeps the sequence route";
    f.bloc->filters().selectFilterRoutes({route});
    f.bloc->sequence().preselectSequenceRoute();
    EXPECT_EQ(f.bloc->sequence().sequenceRoute().value(), route);
    f.bloc->sequence().reorderSequence({stop(1), stop(2), stop(3)});
    // The second index is the place the stop has after the move: stop 1 goes from index 0 to index
    // 2, so 1, 2, 3 becomes 2, 3, 1 and not 2, 1, 3.
    f.bloc->sequence().updateSequence(0, 2);
    std::vector<int> ids;
    for (const auto& s : f.bloc->sequence().sequenceStops().value())
        ids.push_back(s->customerLocationId);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
    // Only indexes 0 to 2 exist here. The move is ignored as a whole, so no stop gets lost.
    f.bloc->sequence().updateSequence(7, 0);
    EXPECT_EQ(f.bloc->sequence().sequenceStops().value().size(), 3u) << "a bad index moves nothing";
    f.bloc->sequence().clearSequenceRoute();
    EXPECT_EQ(f.bloc->sequence().sequenceRoute().value(), nullptr);
}

TEST(CalendarActions, PrintedScheduleDataTakesNowWithoutASelectedDate)
{
    Fixture f;
    auto route = std::make_shared<UIRoute>();
    f.bloc->filters().selectFilterRoutes({route});
    ASSERT_TRUE(f.bloc->dataForPdf().hasValue());
    // The current moment is not fixed by the fixture, so only its validity can be checked. Once a
    // date is selected, that exact date is used.
    EXPECT_TRUE(f.bloc->dataForPdf().value().date.isValid());
    f.bloc->selectDate(utc(2027, 3, 12));
    EXPECT_EQ(f.bloc->dataForPdf().value().date, utc(2027, 3, 12));
    ASSERT_TRUE(f.bloc->dataForPdf().value().routes.has_value());
    EXPECT_EQ(f.bloc->dataForPdf().value().routes->size(), 1u);
}

} // namespace OLP_TEST_FILE
