// The calendar page's editing modes offscreen: day cells picked in schedule editing, the
// editing row's Apply, the range buttons by selection, a failed save back in its mode, the
// phone's bar; and the ranges dialog's list, editor replace, append and remove.
#include <gtest/gtest.h>

#include <cmath>

#include "support/RoutesFixtures.h"
#include "ui/animations/ShakeWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/EditScheduleRangesDialog.h"
#include "pages/routes/EditScheduleRow.h"
#include "pages/routes/NewCalendarSchedulePage.h"
#include "pages/routes/RoutesPages.h"
#include "support/EventWaits.h"
#include "support/NavigatorStand.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "ui/table/StickyHeadersTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds midnight in UTC, so day counts and epoch seconds made from it don't depend on the time
// zone of the machine that runs the tests.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// Makes a pick order adjustment of 0.25 between two instants, which the message keeps as seconds
// since the epoch. The controller tests tell ranges apart by id, and an id of 0 plays the range
// that was never stored.
routes::ScheduleRange range(int id, const QDateTime& start, const QDateTime& end)
{
    routes::ScheduleRange r;
    r.set_id(id);
    r.set_kind(routes::PickOrderAdjustment);
    r.mutable_pick_order_adjustment()->set_adjustment(0.25f);
    r.mutable_start_at()->set_seconds(start.toSecsSinceEpoch());
    r.mutable_end_at()->set_seconds(end.toSecsSinceEpoch());
    return r;
}

} // namespace

// Runs the calendar page offscreen on one route with two points of sale at one stop. SetUp fills
// the client's caches and the calendar bloc, open() pushes a page and waits for it to settle, and
// the tests then drive the page or the bloc and read both. Changes reach the widgets through
// queued events, which is why nearly every action is followed by processEvents() before the next
// check.
class CalendarEditingPageTest : public ::testing::Test {
protected:
    // The order matters: the provider is rebuilt with the fake sign-in before a bloc is taken from
    // it, and the page registrations are cleared before the routes pages register. The caches are
    // filled before calendarSchedule() is asked for.
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda captures the fixture itself, so the provider must not keep these dependencies
        // beyond the fixture's life. TearDown resets it for that reason.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        // The caches get empty maps rather than nothing, so whoever reads them finds a value
        // without entries.
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        routes::Route route;
        route.set_id(2);
        route.set_code("R2 Harbor");
        route.set_active(true);
        int id = 1;
        // The items get ids 1 and 2, and their last arguments differ, 1 for point of sale 10 and 3
        // for 11. That keeps their planned days apart; the select-all test needs a day on which
        // P11 is planned and P10 is not.
        for (const int posId : {10, 11}) {
            addWeeklyItem(route, id++, posId, posId == 10 ? 1 : 3);
        }
        auto map = std::make_shared<IdMap<routes::Route>>();
        // The key must equal the route's own id, 2, which is also the id harbor() uses for
        // filtering.
        map->insert(2, std::make_shared<routes::Route>(route));
        client.cachesForTests().routes.add(map);
        // An empty list, not a null pointer: the month has no ranges in these tests.
        client.cachesForTests().scheduleRanges.add(std::make_shared<std::vector<std::shared_ptr<const routes::ScheduleRange>>>());
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        // Both points of sale get location 7 and customer 3, so they fall under one stop. The page
        // therefore shows three rows: the stop at index 0, then its two points of sale at 1 and 2.
        // The tests address rows by these indices.
        for (const auto& [posId, title] : {std::pair{10, "Lobby"}, std::pair{11, "Annex"}}) {
            auto p = std::make_shared<UIPos>();
            p->id = posId;
            p->title = QString::fromUtf8(title);
            p->code = QStringLiteral("P%1").arg(posId);
            customers::Location place;
            place.set_id(7);
            place.set_title("Harbor Hall");
            p->customerLocation = place;
            customers::Customer customer;
            customer.set_id(3);
            customer.set_title("Harbor Clinic");
            p->customer = customer;
            poses->insert(posId, p);
        }
        // Taken from the provider after its reset, so this is the same bloc that open() hands to
        // the page. A bloc fetched earlier would belong to the previous provider state.
        calendar = blocProvider().calendarSchedule();
        calendar->inPosesById(poses);
    }
    // The navigator is emptied first, while the blocs its pages work with still exist; only then
    // are the registrations and the provider reset. The console comes back last, so the teardown
    // itself stays quiet.
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Pushes a page, optionally opened for given routes, and returns it with its rows built. It
    // uses EXPECT rather than ASSERT because a fatal assertion can't be used in a function that
    // returns a value; after a timeout the caller still gets the page.
    NewCalendarSchedulePage* open(UIRouteList routes = {})
    {
        auto* page = new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs(), std::move(routes));
        nav.push(page);
        nav.show();
        EXPECT_TRUE(olp::test::waitUntil([page] { return page->isReady(); }, 5000));
        // Recalculating and then processing events puts the month's rows in place before the page
        // is returned, so a test can read rows() straight away.
        calendar->recalculate();
        QApplication::processEvents();
        return page;
    }

    // Makes a new route object at each call with the id and code of the cached route. The code is
    // what the routes chip shows after "Routes: ".
    std::shared_ptr<UIRoute> harbor() const
    {
        auto route = std::make_shared<UIRoute>();
        route->id = 2;
        route->code = QStringLiteral("R2 Harbor");
        return route;
    }

    // The window column of the date.
    static int columnOf(const NewCalendarSchedulePage& page, const QDateTime& day, const CalendarScheduleBloc& bloc)
    {
        // Column 0 is the first day of the shown window, so the column is the number of days from
        // there. With a window that starts on 22 February 2023, 7 March is column 13. A day before
        // the window would give a negative number.
        return static_cast<int>(bloc.currentMonthStart().value().daysTo(day));
    }

    // Members are built in this order and destroyed in reverse, so the platform scope and the
    // offline backend are in place before the navigator and the calendar and outlive them.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    std::shared_ptr<CalendarScheduleBloc> calendar;
};

// Follows one edit through its whole life: cells are picked, a type is set, Apply turns it into an
// override, a failed save keeps it, a reload doesn't hide it, and leaving the mode drops it. Each
// stage starts from the state the one before left, so the order of the steps can't be changed.
TEST_F(CalendarEditingPageTest, ScheduleEditingPicksCellsAndApplyMakesOverrides)
{
    auto* page = open();
    ASSERT_EQ(page->rows().size(), 3u);
    EXPECT_TRUE(page->action(QStringLiteral("Edit Schedule")));
    // action() looks a button up by its text and gives null when there is none, so these checks
    // tell which mode's buttons stand on the page.
    EXPECT_FALSE(page->action(QStringLiteral("Save")));
    EXPECT_TRUE(page->editRow()->isHidden());
    QTest::mouseClick(page->action(QStringLiteral("Edit Schedule")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(page->isEditingSchedule());
    EXPECT_FALSE(page->editRow()->isHidden());
    EXPECT_TRUE(page->action(QStringLiteral("Save")));
    EXPECT_TRUE(page->action(QStringLiteral("Exit edit Schedule")));

    // A planned day of the first point of sale and an empty day of it.
    const auto& row = *page->rows()[1].pos;
    ASSERT_FALSE(row.scheduledVisits.empty());
    // The date is copied, because the rows are calculated again further down and the day is still
    // needed for the final lookup.
    const QDateTime planned = row.scheduledVisits.front().date;
    // The schedule item is weekly, so the day after one of its planned days has no visit of this
    // point of sale.
    QDateTime empty = planned.addDays(1);
    // The same tap serves both kinds of cell: a planned day lands among the selected visits, an
    // empty one among the selected empty days. The label counts the two together, 1 + 1 = 2.
    page->tapCell(1, columnOf(*page, planned, *calendar));
    page->tapCell(1, columnOf(*page, empty, *calendar));
    QApplication::processEvents();
    EXPECT_EQ(calendar->selection().selectedScheduledVisits().value().size(), 1u);
    EXPECT_EQ(calendar->selection().selectedEmptyDays().value().size(), 1u);
    EXPECT_EQ(page->selectionLabel()->text(), QStringLiteral("2 Item(s) Selected"));
    EXPECT_FALSE(calendar->selection().hasScheduleChangesToApply().value()) << "Apply waits for an edit";

    QTest::mouseClick(page->editRow()->typeButton(2), Qt::LeftButton); // "Service"
    // The number of visits starts at 1, so one click on plus gives the "2" expected below.
    QTest::mouseClick(page->editRow()->plusButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(page->editRow()->visitsLabel()->text(), QStringLiteral("2"));
    EXPECT_TRUE(calendar->selection().hasScheduleChangesToApply().value());
    saveWidgetPng(&nav, QStringLiteral("calendar-schedule-editing"));

    // A second tap lets the empty day go again; the changed selection waits for an edit.
    page->tapCell(1, columnOf(*page, empty, *calendar));
    EXPECT_TRUE(calendar->selection().selectedEmptyDays().value().empty());
    EXPECT_FALSE(calendar->selection().hasScheduleChangesToApply().value());
    // The type has to be clicked again, since the second tap cleared the pending edit. Without
    // this click Apply would have nothing to turn into an override.
    QTest::mouseClick(page->editRow()->typeButton(2), Qt::LeftButton);
    QTest::mouseClick(page->editRow()->applyButton(), Qt::LeftButton);
    QApplication::processEvents();
    // One override, because a single cell was still selected. The button reads "Service", while
    // the stored type of work is the lower-case "service".
    ASSERT_EQ(calendar->overrides().changedOneDayOverrides().value().size(), 1u);
    EXPECT_EQ(calendar->overrides().changedOneDayOverrides().value()[0].type_of_work(), "service");
    EXPECT_EQ(page->selectionLabel()->text(), QString()) << "apply clears the selection";

    // Offline, the save fails: the page goes back to schedule editing with the change kept.
    auto saved = page->save();
    ASSERT_TRUE(olp::test::waitUntil([&] { return saved.isReady(); }, 10000));
    QApplication::processEvents();
    EXPECT_FALSE(saved.value());
    EXPECT_TRUE(page->isEditingSchedule());
    EXPECT_EQ(calendar->overrides().changedOneDayOverrides().value().size(), 1u);

    // The reload after the failed save brings the stored schedule back (here: no override at
    // all); the calendar keeps showing the change a second Save would send.
    const auto before = calendar->overrides().shownOneDayOverrides();
    // An empty map by date stands for a server that holds no override, which is the case a naive
    // redraw would show as the plain schedule.
    Ridozudo::instance().cachesForTests().oneDayOverridesByDate.add(std::make_shared<const OneDayOverridesByDate>());
    ASSERT_TRUE(olp::test::waitUntil([&] { return calendar->overrides().shownOneDayOverrides() != before; }, 5000)) << "the reload reaches the calendar";
    calendar->recalculate();
    QApplication::processEvents();
    // Finds the visit on the planned day and tells three outcomes apart: the override's type of
    // work, "(stored)" for a visit without an override, and "(none)" when the day has no visit. It
    // reads rows() at each call, so it sees the rows as they are after the recalculation.
    const auto shownType = [&]() {
        for (const auto& v : page->rows()[1].pos->scheduledVisits)
            if (v.date == planned)
                return v.oneDayOverride ? v.oneDayOverride->type_of_work() : std::string("(stored)");
        return std::string("(none)");
    };
    EXPECT_EQ(shownType(), "service") << "the kept change stays in view";

    QTest::mouseClick(page->action(QStringLiteral("Exit edit Schedule")), Qt::LeftButton);
    EXPECT_FALSE(page->isEditingSchedule());
    EXPECT_TRUE(calendar->overrides().changedOneDayOverrides().value().empty()) << "leaving drops what was not saved";
}

// Stops and points of sale are never selected together here: picking a point of sale lets the stop
// go. One selected row offers Edit and two offer Add, so the button's text depends on both the
// kind and the number of rows.
TEST_F(CalendarEditingPageTest, RangeButtonsFollowTheSelection)
{
    auto* page = open();
    page->enterRangeEditing();
    QApplication::processEvents();
    EXPECT_TRUE(page->action(QStringLiteral("Exit edit Schedule Range")));
    // Row 0 is the stop's own row, so this selects a stop and the label counts stops.
    page->toggleRow(0);
    QApplication::processEvents();
    EXPECT_TRUE(page->action(QStringLiteral("Edit Schedule Ranges")));
    EXPECT_FALSE(page->action(QStringLiteral("Add Schedule Ranges")));
    EXPECT_EQ(page->selectionLabel()->text(), QStringLiteral("1 Stop(s) Selected"));
    // Rows 1 and 2 are the points of sale. With both picked the button offers to add ranges.
    page->toggleRow(1);
    page->toggleRow(2);
    QApplication::processEvents();
    EXPECT_FALSE(page->action(QStringLiteral("Edit Schedule Ranges"))) << "rows empty the stops";
    EXPECT_TRUE(page->action(QStringLiteral("Add POS Ranges")));
    // A second toggle lets row 2 go. One point of sale remains, and the button turns from Add to
    // Edit.
    page->toggleRow(2);
    QApplication::processEvents();
    EXPECT_TRUE(page->action(QStringLiteral("Edit POS Ranges")));
    EXPECT_FALSE(page->action(QStringLiteral("Add POS Ranges")));
    saveWidgetPng(&nav, QStringLiteral("calendar-range-editing"));
}

// At a width of 390 the same modes are reached through the bottom bar, with other button texts
// than on a wide window.
TEST_F(CalendarEditingPageTest, OnAPhoneTheBottomBarHoldsTheModes)
{
    nav.resize(390, 800);
    auto* page = open();
    // Set again after the window has been shown, so the checks run at 390 pixels whatever size
    // showing it left.
    nav.resize(390, 800);
    QApplication::processEvents();
    page->enterScheduleEditing();
    QApplication::processEvents();
    // The page is in schedule editing, yet the button carries the text that a wide window uses for
    // range editing. The shorter wide text must not be there as well.
    auto* exit = page->action(QStringLiteral("Exit edit Schedule Range"));
    ASSERT_TRUE(exit) << "one exit text in either mode on a phone";
    EXPECT_EQ(exit->parentWidget()->objectName(), QStringLiteral("calendarBottomBar"));
    EXPECT_FALSE(page->action(QStringLiteral("Exit edit Schedule")));
    EXPECT_TRUE(page->editRow()->applyButton()->isHidden()) << "the phone's row has no Apply";
    saveWidgetPng(&nav, QStringLiteral("calendar-phone-editing"));
}

// The calendar bloc outlives a page, so a new page has to clear what the last one left. The test
// dirties the filter, the date and the number of visits, then checks that opening resets them and
// that a route passed in becomes the filter.
TEST_F(CalendarEditingPageTest, ItSettlesFirstThenStartsFromTheDayAndTheRoutesItWasGiven)
{
    // What an earlier visit left in the bloc.
    calendar->filters().selectFilterRoutes({harbor()});
    calendar->selectDate(utc(2023, 3, 1));
    calendar->selection().editNumberOfVisits(4);
    // Built by hand instead of through open(), which returns only after the page has settled; the
    // state before that is what the next checks look at.
    auto* page = new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs());
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    EXPECT_FALSE(page->isReady());
    // findChild also finds hidden widgets, so the pointer alone says little and visibility is
    // asked separately. The same widget is checked again after settling, when it must be hidden.
    auto* content = page->findChild<QWidget*>(QStringLiteral("calendarSettling"));
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->isVisible()) << "a progress indicator until the page settles";
    EXPECT_FALSE(page->table()->isVisible());
    ASSERT_TRUE(olp::test::waitUntil([page] { return page->isReady(); }, 5000));
    QApplication::processEvents();
    EXPECT_TRUE(page->table()->isVisible());
    EXPECT_FALSE(content->isVisible());
    EXPECT_TRUE(calendar->filters().filterRoutes().value().empty()) << "the sidebar's page shows every route";
    EXPECT_FALSE(calendar->selectedDate().value().has_value());
    // The 4 visits set above are back to 1, the value a fresh selection starts with.
    EXPECT_EQ(calendar->selection().selectedNumberOfVisits().value(), 1);
    EXPECT_FALSE(calendar->selection().selectedTypeOfWork().value().has_value());
    EXPECT_FALSE(calendar->selection().hasScheduleChangesToApply().value()) << "nothing selected";

    // Opened with a route it filters to it, behind a close button.
    auto* withRoute = open({harbor()});
    ASSERT_EQ(calendar->filters().filterRoutes().value().size(), 1u);
    EXPECT_EQ(withRoute->routesChip()->text(), QStringLiteral("Routes: R2 Harbor"));
    EXPECT_TRUE(withRoute->findChild<QPushButton*>(QStringLiteral("calendarClose")));
}

// The search works on the page's rows by code, without regard to case: "p11" finds "P11". A stop
// stays as long as one of its points of sale matches and goes when none does.
TEST_F(CalendarEditingPageTest, TheSearchNarrowsTheMonthToTheMatchingRows)
{
    auto* page = open();
    ASSERT_EQ(page->rows().size(), 3u);
    ASSERT_TRUE(page->searchField());
    page->searchField()->textInput()->setText(QStringLiteral("p11"));
    QApplication::processEvents();
    ASSERT_EQ(page->rows().size(), 2u) << "the stop and its one matching point of sale";
    ASSERT_TRUE(page->rows()[1].pos);
    EXPECT_EQ(page->rows()[1].pos->pos->code, QStringLiteral("P11"));
    saveWidgetPng(&nav, QStringLiteral("calendar-search"));

    // A new month of stops keeps the text.
    calendar->nextMonth();
    calendar->recalculate();
    QApplication::processEvents();
    EXPECT_EQ(page->rows().size(), 2u);
    page->searchField()->textInput()->setText(QStringLiteral("nothing like it"));
    QApplication::processEvents();
    // Not even the stop's own row remains when none of its points of sale matches.
    EXPECT_TRUE(page->rows().empty());
    page->searchField()->textInput()->clear();
    QApplication::processEvents();
    EXPECT_EQ(page->rows().size(), 3u) << "every row again";
}

// Filters are set through the bloc and read on the chips, then one is cleared through its mark.
// Two filters are set so that the test can show that clearing one leaves the other.
TEST_F(CalendarEditingPageTest, AChipWithValuesShowsADeleteMarkThatEmptiesItsFilter)
{
    auto* page = open();
    // The mark exists even when the chip has no values; it is merely hidden. The same pointer can
    // therefore be used before and after the filter changes.
    QToolButton* remove = page->chipDelete(page->routesChip());
    ASSERT_TRUE(remove);
    // isVisibleTo(page) asks whether the mark would show if the page did, which leaves out the
    // state of the windows above it.
    EXPECT_FALSE(remove->isVisibleTo(page)) << "no values, no mark";
    calendar->filters().selectFilterRoutes({harbor()});
    calendar->filters().selectFilterPosTypes({PosType::vending});
    QApplication::processEvents();
    EXPECT_TRUE(remove->isVisibleTo(page));
    EXPECT_TRUE(page->chipDelete(page->posTypesChip())->isVisibleTo(page));
    EXPECT_FALSE(page->chipDelete(page->customersChip())->isVisibleTo(page));
    QTest::mouseClick(remove, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(calendar->filters().filterRoutes().value().empty());
    EXPECT_EQ(page->routesChip()->text(), QStringLiteral("Routes"));
    EXPECT_FALSE(remove->isVisibleTo(page));
    EXPECT_EQ(calendar->filters().filterPosTypes().value().size(), 1u) << "the other filters stay";
}

// Opens two overlays in turn, the routes picker and the more-actions menu, and reads what each one
// shows.
TEST_F(CalendarEditingPageTest, TheRoutesPickerIsTitledRoutesAndMoreActionsOpenAPopover)
{
    auto* page = open();
    QTest::mouseClick(page->routesChip(), Qt::LeftButton);
    QApplication::processEvents();
    QStringList titles;
    // Hidden labels with the same object name are skipped, so the comparison with a list of one
    // title also proves that no second dialog is open.
    for (auto* t : nav.findChildren<QLabel*>(QStringLiteral("editDialogTitle")))
        if (t->isVisible())
            titles << t->text();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Routes")});
    // The picker has to be gone before the page's own button is used, so each modal is popped
    // until none is left.
    while (nav.modalCount() > 0)
        nav.pop();
    QApplication::processEvents();

    auto* more = page->findChild<QAbstractButton*>(QStringLiteral("calendarMoreActions"));
    ASSERT_TRUE(more);
    ASSERT_TRUE(more->isVisible());
    more->click();
    QApplication::processEvents();
    QStringList entries;
    QWidget* panel = nullptr;
    for (auto* e : nav.findChildren<QPushButton*>(QStringLiteral("calendarMoreEntry")))
        if (e->isVisible()) {
            entries << e->text();
            // The panel whose width is measured is the entry's parent, or the entry itself when it
            // is a window of its own. The last visible entry decides.
            panel = e->window() == e ? e : e->parentWidget();
        }
    // The list comparison checks the order of the entries as well as their texts.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Print Schedule"), QStringLiteral("Add POS"), QStringLiteral("Edit Sequence")}));
    ASSERT_TRUE(panel);
    // Half the window is 640 pixels here, so a sheet across the window would fail.
    EXPECT_LT(panel->width(), nav.width() / 2) << "a popover beside the button, not a sheet across the window";
    saveWidgetPng(&nav, QStringLiteral("calendar-more-actions"));
}

// Select All depends on a chosen day: it is absent on entering the mode and appears in the bottom
// bar once a date is selected.
TEST_F(CalendarEditingPageTest, OnAPhoneSelectAllStandsInTheBottomBarWhileADayIsChosen)
{
    nav.resize(390, 800);
    auto* page = open();
    page->enterScheduleEditing();
    QApplication::processEvents();
    EXPECT_FALSE(page->action(QStringLiteral("Select All"))) << "no day chosen";
    const auto& row = *page->rows()[1].pos;
    ASSERT_FALSE(row.scheduledVisits.empty());
    // A day with a planned visit is taken, so that Select All has something to select.
    calendar->selectDate(row.scheduledVisits.front().date);
    calendar->recalculate();
    QApplication::processEvents();
    auto* all = page->action(QStringLiteral("Select All"));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->parentWidget()->objectName(), QStringLiteral("calendarBottomBar"));
    QTest::mouseClick(all, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(calendar->selection().selectedScheduledVisits().value().empty());
    saveWidgetPng(&nav, QStringLiteral("calendar-phone-select-all"));
}

// Combines the day filter with the search: a visit hidden by either must not be selected. The
// first pass expects no selection, and the second, with the search cleared, expects one, which
// proves that the visit was there to be taken.
TEST_F(CalendarEditingPageTest, SelectAllTakesOnlyTheVisitsTheSearchLeavesShown)
{
    auto* page = open();
    page->enterScheduleEditing();
    ASSERT_EQ(page->rows().size(), 3u);
    // The order of the two points of sale isn't assumed; whichever of rows 1 and 2 has the code
    // P11 is used.
    const auto& annex = *page->rows()[page->rows()[1].pos->pos->code == QStringLiteral("P11") ? 1 : 2].pos;
    ASSERT_EQ(annex.pos->code, QStringLiteral("P11"));
    ASSERT_FALSE(annex.scheduledVisits.empty());
    calendar->selectDate(annex.scheduledVisits.front().date);
    calendar->recalculate();
    QApplication::processEvents();
    page->searchField()->textInput()->setText(QStringLiteral("p10"));
    QApplication::processEvents();
    ASSERT_TRUE(page->rows().empty()) << "that day only P11 is planned, and the search hides it";
    page->selectAllShown();
    EXPECT_TRUE(calendar->selection().selectedScheduledVisits().value().empty()) << "nothing hidden is selected";
    page->searchField()->textInput()->clear();
    QApplication::processEvents();
    ASSERT_FALSE(page->rows().empty());
    page->selectAllShown();
    // One visit: P11's on the selected day. P10 has none then, and other days don't count.
    EXPECT_EQ(calendar->selection().selectedScheduledVisits().value().size(), 1u);
}

// The controller works for stops when made with true and for points of sale with false. init()
// takes the selected stops, the selected rows and the month's stops. Ranges of the selected kind
// can be edited; in the point-of-sale case the stop's ranges are listed apart as virtual ones.
TEST(ScheduleRangesControllerTest, FillsFromTheSelectionAndKeepsTheStopsRangesApart)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    auto row = std::make_shared<SchedulePos1>(pos);
    row->ranges = {range(5, utc(2027, 3, 1), utc(2027, 3, 4))};
    // The stop holds the very row object selected below, with range 6 of its own, while the row
    // has range 5. The different ids show from which side a range was taken.
    auto stop = std::make_shared<UIScheduleItemStop>(7, customers::Customer(), customers::Location(), 2, QStringLiteral("R2"),
                                                     std::vector{row}, std::vector{range(6, utc(2027, 3, 8), utc(2027, 3, 9))});
    ScheduleRangesController forStop(true);
    forStop.init({stop}, {}, {stop});
    ASSERT_EQ(forStop.ranges.size(), 1u);
    EXPECT_EQ(forStop.ranges[0]->id(), 6);
    // A new range is bound to what was selected: location 7 for the stop here, point of sale 10 in
    // the other case below.
    EXPECT_EQ(forStop.newRange().location_id(), 7);

    ScheduleRangesController forPos(false);
    forPos.init({}, {row}, {stop});
    ASSERT_EQ(forPos.ranges.size(), 1u);
    EXPECT_EQ(forPos.ranges[0]->id(), 5);
    ASSERT_EQ(forPos.virtualRanges.size(), 1u);
    EXPECT_FALSE(forPos.removeRange(forPos.virtualRanges[0])) << "a stop's range goes at the stop";
    EXPECT_EQ(forPos.newRange().point_of_sale_id(), 10);

    // A recomputed month holds other row objects: no virtual ranges.
    auto other = std::make_shared<UIScheduleItemStop>(7, customers::Customer(), customers::Location(), 2, QStringLiteral("R2"),
                                                      std::vector{std::make_shared<SchedulePos1>(pos)},
                                                      std::vector{range(6, utc(2027, 3, 8), utc(2027, 3, 9))});
    ScheduleRangesController recomputed(false);
    recomputed.init({}, {row}, {other});
    EXPECT_TRUE(recomputed.virtualRanges.empty());

    // The month has a stop with a range, but nothing is selected, so the list stays empty.
    ScheduleRangesController nothing(true);
    nothing.init({}, {}, {stop});
    EXPECT_TRUE(nothing.ranges.empty());
}

// Works on the list alone: a range is replaced, one is appended, and two are removed. The ids to
// delete and the ranges to store are derived from what is left.
TEST(ScheduleRangesControllerTest, EditorReplacesAppendsAndRemoves)
{
    ScheduleRangesController c(true);
    c.ranges = {std::make_shared<routes::ScheduleRange>(range(5, utc(2027, 3, 1), utc(2027, 3, 4))),
                std::make_shared<routes::ScheduleRange>(range(6, utc(2027, 4, 1), utc(2027, 4, 4)))};
    // Holding the pointer keeps the old range alive after it has been replaced in the list, so its
    // end date can be compared later.
    const auto first = c.ranges[0];
    auto edited = *first;
    edited.mutable_end_at()->set_seconds(utc(2027, 3, 20).toSecsSinceEpoch());
    // The first argument names the range to replace. It gives way to a new object in the same
    // place, so the old one keeps its end of 4 March.
    c.storeRange(first, edited);
    ASSERT_EQ(c.ranges.size(), 2u) << "one row for the edited range";
    EXPECT_EQ(c.ranges[0]->end_at().seconds(), utc(2027, 3, 20).toSecsSinceEpoch());
    EXPECT_EQ(first->end_at().seconds(), utc(2027, 3, 4).toSecsSinceEpoch()) << "the listed range changed only through Done";
    // A null first argument means there is nothing to replace, so the range is appended as the
    // third. Its id of 0 marks it as never stored.
    c.storeRange(nullptr, range(0, utc(2027, 5, 1), utc(2027, 5, 2)));
    ASSERT_EQ(c.ranges.size(), 3u);
    EXPECT_TRUE(c.removeRange(c.ranges[2]));
    EXPECT_TRUE(c.idsToRemove().empty()) << "a range never stored is simply dropped";
    // Range 6 has a stored id, so its removal must be reported for deletion. Range 5 is then the
    // one left to store.
    EXPECT_TRUE(c.removeRange(c.ranges[1]));
    EXPECT_EQ(c.idsToRemove(), std::vector<int>{6});
    EXPECT_EQ(c.rangesToUpsert().size(), 1u);
    c.clearRangesToRemove();
    EXPECT_TRUE(c.idsToRemove().empty());
}

// The field shows the adjustment as a percentage while the message holds a fraction: 0.1 reads
// "10", and "12.5" becomes 0.125. Text that isn't a number counts as 0.
TEST(EditScheduleRangeTest, DoneNeedsBothDatesAndTheAdjustmentIsAPercent)
{
    std::vector<routes::ScheduleRange> stored;
    routes::ScheduleRange r = range(5, utc(2027, 3, 1), utc(2027, 3, 4));
    r.mutable_pick_order_adjustment()->set_adjustment(0.1f);
    // The callback appends to a vector held by reference, so the vector is declared before the
    // editors and outlives them. Its size tells how often an editor handed over a range.
    EditScheduleRange editor(r, [&stored](const routes::ScheduleRange& x) { stored.push_back(x); }, {});
    EXPECT_EQ(editor.adjustmentField()->text(), QStringLiteral("10"));
    editor.adjustmentField()->setText(QStringLiteral("12.5"));
    EXPECT_FLOAT_EQ(editor.editingRange().pick_order_adjustment().adjustment(), 0.125f);
    editor.adjustmentField()->setText(QStringLiteral("abc"));
    EXPECT_FLOAT_EQ(editor.editingRange().pick_order_adjustment().adjustment(), 0.0f);

    // This range has a start but no end, so done() must refuse it, store nothing and mark just the
    // end row.
    routes::ScheduleRange open;
    open.mutable_start_at()->set_seconds(utc(2027, 3, 1).toSecsSinceEpoch());
    EditScheduleRange half(open, [&stored](const routes::ScheduleRange& x) { stored.push_back(x); }, {});
    EXPECT_FALSE(half.done());
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(half.endRow()->styleSheet().contains(QStringLiteral("#DB2800"))) << "the missing end shows in red";
    EXPECT_FALSE(half.startRow()->styleSheet().contains(QStringLiteral("#DB2800")));
    // The missing end shakes its row; the start stays still.
    ASSERT_NE(half.endShake(), nullptr);
    EXPECT_EQ(half.endShake()->child(), half.endRow());
    EXPECT_TRUE(half.endShake()->isShaking());
    EXPECT_FALSE(half.startShake()->isShaking());
    // Sets the shake's progress directly instead of waiting for it. The root of 0.5 / 7.5625 is
    // about 0.257, the progress at which 7.5625 times its square is 0.5, and there the offset
    // peaks near 20 pixels. At 1.0 the row is back in place.
    half.endShake()->setProgress(std::sqrt(0.5 / 7.5625));
    EXPECT_NEAR(half.endShake()->offset(), 20.0, 0.5) << "20 pixels at the top of the swing";
    half.endShake()->setProgress(1.0);
    EXPECT_NEAR(half.endShake()->offset(), 0.0, 0.01);
    half.setEnd(utc(2027, 3, 2));
    EXPECT_TRUE(half.done());
    // One entry: the refused attempt above left nothing behind.
    ASSERT_EQ(stored.size(), 1u);
    half.setKind(routes::Holiday);
    // A holiday has no adjustment, so the field's container is hidden. The editor is never shown
    // in this test, so isHidden() is asked; isVisible() would be false either way.
    EXPECT_TRUE(half.adjustmentField()->parentWidget()->isHidden());
}

} // namespace OLP_TEST_FILE
