// The calendar's one-day override edits on a stand-in backend and selection: an apply and
// what it tells the selection and the bloc, a save's requests, its failures (a refused
// call, a thrown one, a missing one) and an answer that comes after the state is gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/routes/CalendarOverridesState.h"
#include "support/RoutesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::calendarDay;
using test::plannedVisit;

namespace {

// The subjects feed the state and the callbacks write down what it does, in plain members the
// tests compare. The callbacks capture this, so the fixture must not be copied or moved.
struct Fixture {
    // Unlike the two selections below it has no seed, so until a test adds a list there is nothing
    // cached and the shown list is null.
    rx::BehaviorSubject<SharedList<routes::OneDayOverride>> cached;
    rx::BehaviorSubject<std::vector<UIScheduledVisit>> visits = rx::BehaviorSubject<std::vector<UIScheduledVisit>>::seeded({});
    rx::BehaviorSubject<std::vector<EmptyDay>> emptyDays = rx::BehaviorSubject<std::vector<EmptyDay>>::seeded({});
    editrules::EditingValues values;
    std::vector<std::map<int, std::vector<int>>> reassigned;
    std::vector<std::vector<routes::OneDayOverride>> sent;
    // The selection and reload callbacks in the order they came. Changes of the shown list are
    // counted apart, so they never appear in a comparison of this list.
    QStringList told;
    int shownChanges = 0;
    // A function instead of a stored future: it runs inside the backend call, so a test can swap
    // it after the state is built, and can also make the call itself throw.
    std::function<rx::Future<bool>()> routesAnswer = []() { return rx::Future<bool>::ready(true); };
    std::function<rx::Future<bool>()> overridesAnswer = []() { return rx::Future<bool>::ready(true); };
    CalendarOverridesBackend backend;
    std::unique_ptr<CalendarOverridesState> overrides;
    Fixture()
    {
        backend.oneDayOverrides = cached;
        // The changed routes are ignored here; only the point of sale ids, keyed by route id, are
        // kept for the tests.
        backend.updateRoutes = [this](const std::vector<routes::Route>&, const std::map<int, std::vector<int>>& posIds) {
            reassigned.push_back(posIds);
            return routesAnswer();
        };
        backend.setOneDayOverrides = [this](const std::vector<routes::OneDayOverride>& o) {
            // Recorded before the answer is asked for, so a call that then throws still counts as
            // sent.
            sent.push_back(o);
            return overridesAnswer();
        };
        backend.selectedVisits = visits;
        backend.selectedEmptyDays = emptyDays;
        backend.editingValues = [this]() { return values; };
        backend.clearSelection = [this]() { told << QStringLiteral("clear"); };
        backend.selectionApplied = [this](bool cancelled) { told << (cancelled ? QStringLiteral("cancelled") : QStringLiteral("applied")); };
        backend.reloadWindow = [this]() { told << QStringLiteral("reload"); };
        backend.shownOverridesChanged = [this]() { ++shownChanges; };
        overrides = std::make_unique<CalendarOverridesState>(backend);
    }
};

// Builds one record per id, with the id used for both the record and its point of sale, all on
// route 5 and the same day. Each call makes new record objects, so two lists built from the same
// ids share no pointers.
SharedList<routes::OneDayOverride> cachedList(std::vector<int> posIds)
{
    auto list = std::make_shared<std::vector<std::shared_ptr<const routes::OneDayOverride>>>();
    for (int posId : posIds) {
        routes::OneDayOverride o;
        o.set_id(posId);
        o.set_route_id(5);
        o.set_point_of_sale_id(posId);
        o.mutable_planned_date()->set_seconds(calendarDay(2027, 3, 10).toSecsSinceEpoch());
        o.set_type_of_work("collect");
        list->push_back(std::make_shared<const routes::OneDayOverride>(o));
    }
    return list;
}

} // namespace

TEST(CalendarOverridesState, EachCachedListIsShownAndTheBlocTold)
{
    Fixture f;
    EXPECT_EQ(f.overrides->shownOneDayOverrides(), nullptr);
    // Later counts are taken relative to this one, so a notice given while the state was being
    // built does not matter.
    const int before = f.shownChanges;
    const auto list = cachedList({7, 8});
    f.cached.add(list);
    // Comparing shared pointers compares addresses, so this asks for the very same list object,
    // not one with equal content.
    EXPECT_EQ(f.overrides->shownOneDayOverrides(), list) << "no unsaved change: the cached list itself";
    EXPECT_EQ(f.shownChanges, before + 1);
}

TEST(CalendarOverridesState, TheSameRecordsLoadedAgainLeaveTheCalendarAsItWas)
{
    Fixture f;
    const auto list = cachedList({7, 8});
    f.cached.add(list);
    const int shown = f.shownChanges;

    // A reload that found nothing new: a new list of the same records.
    f.cached.add(std::make_shared<std::vector<std::shared_ptr<const routes::OneDayOverride>>>(*list));
    EXPECT_EQ(f.shownChanges, shown) << "the calendar is not computed again";
    // The second list is a different object holding the same record pointers; the state goes on
    // showing the first one.
    EXPECT_EQ(f.overrides->shownOneDayOverrides(), list);

    // One record new: shown, and the bloc told.
    auto changed = std::make_shared<std::vector<std::shared_ptr<const routes::OneDayOverride>>>(*list);
    (*changed)[1] = (*cachedList({9}))[0];
    // Now {7, 9} against {7, 8}: the length is the same and the first record is shared, so only a
    // look at the single records can tell the lists apart.
    f.cached.add(changed);
    EXPECT_EQ(f.shownChanges, shown + 1);
    EXPECT_EQ(f.overrides->shownOneDayOverrides(), changed);
}

TEST(CalendarOverridesState, AnApplyTurnsTheSelectionIntoOverridesAndTellsTheSelection)
{
    struct Case {
        std::optional<UITypeOfWork> type;
        const char* told;
        bool cancelled;
    };
    // Both the explicit "none" and a missing type of work turn the selected visit into a cancelled
    // override; a real type gives one that is not cancelled.
    const Case cases[] = {
        {UITypeOfWork::service, "applied", false},
        {UITypeOfWork::none, "cancelled", true},
        {std::nullopt, "cancelled", true},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The cached override is for point of sale 8 and the selected visit for 7, so the apply
        // adds a record next to the cached one and replaces nothing.
        f.cached.add(cachedList({8}));
        f.visits.add({plannedVisit(7, 5, calendarDay(2027, 3, 10))});
        f.values.typeOfWork = c.type;
        // Taken after the cached list was added, because that step raises the count as well.
        const int before = f.shownChanges;
        f.overrides->updateSchedule();
        // Exactly one entry: an apply neither clears the selection through the backend nor reloads
        // the window.
        EXPECT_EQ(f.told, QStringList{QString::fromUtf8(c.told)});
        EXPECT_EQ(f.shownChanges, before + 1);
        // Stops the test before the element access below if the list is empty. It holds 1 record,
        // the edit alone, while the shown list further down holds 2.
        ASSERT_EQ(f.overrides->changedOneDayOverrides().value().size(), 1u);
        const auto& changed = f.overrides->changedOneDayOverrides().value()[0];
        EXPECT_EQ(changed.point_of_sale_id(), 7);
        EXPECT_EQ(changed.canceled(), c.cancelled);
        ASSERT_TRUE(f.overrides->shownOneDayOverrides());
        EXPECT_EQ(f.overrides->shownOneDayOverrides()->size(), 2u) << "the cached override and the new one";
    }
}

TEST(CalendarOverridesState, ASaveReassignsTheSelectedPointsOfSaleThenReloads)
{
    Fixture f;
    // An empty cell on route 6, next to a visit on route 5, so that the save has two routes to
    // group by and both kinds of selection to turn into overrides.
    EmptyDay day;
    day.pointOfSaleId = 9;
    day.routeId = 6;
    day.date = calendarDay(2027, 3, 11);
    f.emptyDays.add({day});
    f.visits.add({plannedVisit(7, 5, calendarDay(2027, 3, 10))});
    f.values.typeOfWork = UITypeOfWork::collect;
    f.overrides->updateSchedule();
    f.told.clear();

    auto saved = f.overrides->saveEditingSchedule();
    ASSERT_TRUE(saved.isReady());
    EXPECT_TRUE(saved.value());
    ASSERT_EQ(f.reassigned.size(), 1u);
    // Point of sale 7 falls under route 5 through the visit, and 9 under route 6 through the empty
    // cell.
    EXPECT_EQ(f.reassigned[0], (std::map<int, std::vector<int>>{{5, {7}}, {6, {9}}})) << "what is still selected";
    ASSERT_EQ(f.sent.size(), 1u);
    // The visit's override and the empty cell's travel together in a single call.
    EXPECT_EQ(f.sent[0].size(), 2u);
    // The order counts in this comparison: the window is reloaded first and the selection cleared
    // after it.
    EXPECT_EQ(f.told, (QStringList{QStringLiteral("reload"), QStringLiteral("clear")}));
    EXPECT_TRUE(f.overrides->changedOneDayOverrides().value().empty());
    EXPECT_TRUE(f.overrides->changedRoutes().value().empty());
}

TEST(CalendarOverridesState, AFailedStepKeepsTheChangesButStillReloads)
{
    // Three ways to fail: a completed answer of false, a future that carries an exception, and a
    // call that throws before it returns any future. The save has to treat them alike.
    const std::function<rx::Future<bool>()> failures[] = {
        []() { return rx::Future<bool>::ready(false); },
        []() { return rx::Future<bool>::failed(std::make_exception_ptr(std::runtime_error("unavailable"))); },
        []() -> rx::Future<bool> { throw std::runtime_error("no channel"); },
    };
    // Two steps times three failures makes six runs. In each one a single step fails while the
    // other keeps its default answer of true.
    for (const bool routesFail : {true, false})
        for (std::size_t i = 0; i < std::size(failures); ++i) {
            Fixture f;
            (routesFail ? f.routesAnswer : f.overridesAnswer) = failures[i];
            f.visits.add({plannedVisit(7, 5, calendarDay(2027, 3, 10))});
            f.values.typeOfWork = UITypeOfWork::service;
            f.overrides->updateSchedule();
            f.told.clear();
            auto saved = f.overrides->saveEditingSchedule();
            ASSERT_TRUE(saved.isReady());
            // The failure arrives as the value false in a completed future, so a caller needs no
            // handling of exceptions here.
            EXPECT_FALSE(saved.value()) << routesFail << i;
            // Holds in all six runs: failed routes do not stop the second request, and a throwing
            // overrides call was recorded before it threw.
            EXPECT_EQ(f.sent.size(), 1u) << "the overrides are sent after failed routes too";
            // No "clear" after the reload. With the selection and the changed override both kept,
            // the user's edit is still there after a failed save.
            EXPECT_EQ(f.told, QStringList{QStringLiteral("reload")}) << "the selection stays";
            EXPECT_EQ(f.overrides->changedOneDayOverrides().value().size(), 1u);
        }
}

TEST(CalendarOverridesState, AMissingCallCountsAsAFailure)
{
    Fixture f;
    // An empty function throws when it is called, so the state has to notice it or catch the throw
    // to answer with false.
    f.backend.setOneDayOverrides = nullptr;
    // A second state is built from the edited backend, so the test does not depend on the
    // fixture's own state seeing the edit.
    CalendarOverridesState overrides(f.backend);
    auto saved = overrides.saveEditingSchedule();
    ASSERT_TRUE(saved.isReady());
    EXPECT_FALSE(saved.value());
}

TEST(CalendarOverridesState, AnAnswerAfterTheStateIsGoneChangesNothing)
{
    Fixture f;
    rx::Promise<bool> routesSaved;
    // The promise is captured by value; the copy shares its result with the one resolved below, so
    // the save waits until the test decides.
    f.routesAnswer = [routesSaved]() { return routesSaved.future(); };
    auto saved = f.overrides->saveEditingSchedule();
    EXPECT_FALSE(saved.isReady());
    // Destroys the state while its save still waits for the routes. What runs after the answer
    // must therefore check that the state exists before it touches any of its members.
    f.overrides.reset();
    routesSaved.resolve(true);
    ASSERT_TRUE(saved.isReady());
    // The routes were saved with true, yet the save reports false, because the overrides were not
    // sent. The caller's future is still completed and not left hanging.
    EXPECT_FALSE(saved.value());
    EXPECT_TRUE(f.sent.empty());
    EXPECT_TRUE(f.told.isEmpty());
}

TEST(CalendarOverridesState, LeavingShowsTheCachedListAgain)
{
    Fixture f;
    const auto list = cachedList({8});
    f.cached.add(list);
    f.visits.add({plannedVisit(7, 5, calendarDay(2027, 3, 10))});
    f.values.typeOfWork = UITypeOfWork::service;
    f.overrides->updateSchedule();
    // With an edit applied, the shown list is a merged one and no longer the cached object.
    EXPECT_NE(f.overrides->shownOneDayOverrides(), list);
    f.told.clear();
    const int before = f.shownChanges;
    f.overrides->discardEdits();
    EXPECT_EQ(f.told, QStringList{QStringLiteral("clear")});
    // The cached object itself comes back, not a rebuilt copy.
    EXPECT_EQ(f.overrides->shownOneDayOverrides(), list);
    EXPECT_EQ(f.shownChanges, before + 1);
    EXPECT_TRUE(f.overrides->changedOneDayOverrides().value().empty());
    f.overrides->updateSchedule();
    EXPECT_EQ(f.overrides->shownOneDayOverrides()->size(), 2u) << "the next apply starts from the cached list";
}

} // namespace OLP_TEST_FILE
