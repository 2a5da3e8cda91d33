// The manual schedule page offscreen: its opening (no route, today), the route's rows with
// the summary, a day step, the sort taps, the segments and search, at desktop and phone
// widths.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "core/rx/Subscription.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/ManualSchedulePage.h"
#include "pages/routes/RoutesPages.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds schedule rows by hand, feeds them through the manual schedule bloc and checks what the
// page makes of them. The fixture sets up the shared bloc provider, the page registrations and a
// navigator before a test and takes them down afterwards. A test opens the page first, then
// selects the route and sends in a stop holding the rows. Rows reach the page with a delay, so
// waitFor keeps the event loop running until they show. The row numbers grow with the id, which
// makes a row recognisable by its values: id 3 gives sales of 3000, cash of 1500 and 3 stockouts.
std::shared_ptr<SchedulePos1> row(int id, const char* title, bool scheduled, std::shared_ptr<UIRoute> route,
                                  const char* locationTitle = nullptr)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->title = QString::fromUtf8(title);
    if (locationTitle) {
        customers::Location place;
        place.set_title(locationTitle);
        p->customerLocation = place;
    }
    p->code = QStringLiteral("P%1").arg(id);
    p->estimatedSales = 1000 * id;
    p->estimatedCashToCollect = 500 * id;
    p->stockouts = id;
    auto r = std::make_shared<SchedulePos1>(p);
    r->isScheduledForDate = scheduled;
    r->route = std::move(route);
    return r;
}

// Polls the condition while handling events, so queued work can finish between checks. The
// condition is asked once more after the loop, so one that turns true in the last pass still
// counts. It runs several times and should therefore have no side effects.
bool waitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QApplication::processEvents();
        olp::test::drainPast(10);
    }
    return done();
}

} // namespace

// Fixture with a fresh provider, an admin user and one known route. The provider and the
// registrations are global, so they are reset both before and after a test to keep tests
// independent.
class ManualSchedulePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda reads the member through this at the time of the call, so the fixture has to
        // outlive the use of these dependencies; TearDown resets the provider while the member
        // still exists.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        // Cleared before registering, so the drawer test finds the factory that
        // registerRoutesPages put there and no leftover.
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        nav.resize(1280, 800);
        route = std::make_shared<UIRoute>();
        route->id = 5;
        route->code = QStringLiteral("R5");
        // The id and code match those given to the stops in the tests, 5 and R5.
        blocProvider().manualSchedule()->inRouteList({route});
    }
    void TearDown() override
    {
        // Pages go first, because they were built on the provider's blocs; the provider is reset
        // after the last page is deleted and pending events have run.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Shows the navigator as well, since isVisible is false for a widget whose window is hidden.
    // The page stays in the navigator and TearDown deletes it, so tests must not.
    ManualSchedulePage* open()
    {
        auto* page = new ManualSchedulePage(blocProvider().manualSchedule());
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Needs an open page. The return type is void because ASSERT_TRUE can't be used in a function
    // that returns a value.
    void showRows(ManualSchedulePage* page)
    {
        auto bloc = blocProvider().manualSchedule();
        // Selected after the page is open, because opening drops an earlier choice, as the first
        // test shows.
        bloc->selectRoute(route);
        // Rows 1 and 3 are scheduled and row 2 is not, which gives the summary and the segments
        // something to tell apart. The long titles in row 3 put the cell layout under strain.
        auto s = std::make_shared<UIScheduleItemStop>(1, customers::Customer(), customers::Location(), 5, QStringLiteral("R5"),
                                                      std::vector{row(1, "Lobby", true, route), row(2, "Annex", false, route),
                                                                  row(3, "Canteen of the North Harbour Logistics Centre", true, route,
                                                                      "North Harbour Logistics Centre, Building C")},
                                                      std::vector<routes::ScheduleRange>{});
        bloc->inScheduleStops({s});
        ASSERT_TRUE(waitFor([page]() { return page->shownRows().size() == 3; })) << "the rows come once the loads end";
    }

    test::TestPlatformScope platform;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    std::shared_ptr<UIRoute> route;
};

TEST_F(ManualSchedulePageTest, OpensWithoutARouteOnToday)
{
    auto bloc = blocProvider().manualSchedule();
    // Leaves a route and another day in the bloc before the page exists, so the checks below prove
    // that opening resets both.
    bloc->selectRoute(route);
    bloc->selectNextDate();
    auto* page = open();
    EXPECT_EQ(page->routeChip()->text(), QStringLiteral("Select Route"));
    EXPECT_EQ(page->dayChooser()->pill()->label(), QStringLiteral("Today"));
    EXPECT_TRUE(page->message()->isVisible());
    EXPECT_EQ(page->message()->text(), QStringLiteral("Select route to start"));
    const QDateTime start = blocProvider().calendarSchedule()->currentMonthStart().value();
    // The calendar range spans 150 days, not a single month. daysTo counts dates and ignores the
    // time of day.
    EXPECT_EQ(start.daysTo(blocProvider().calendarSchedule()->currentMonthEnd().value()), 150);
}

TEST_F(ManualSchedulePageTest, ARoutesRowsWithTheSummaryAndDaySteps)
{
    auto* page = open();
    showRows(page);
    EXPECT_EQ(page->routeChip()->text(), QStringLiteral("R5"));
    EXPECT_TRUE(page->summaryBar()->isVisible());
    QStringList values;
    for (auto* l : page->summaryBar()->findChildren<QLabel*>(QStringLiteral("summaryValue")))
        values << l->text();
    // One label per summary figure, read by position: index 0 is the row count, 3, and index 3
    // counts the scheduled rows, Lobby and Canteen.
    ASSERT_EQ(values.size(), 7);
    EXPECT_EQ(values[0], QStringLiteral("3"));
    EXPECT_EQ(values[3], QStringLiteral("2")) << "scheduled points of sale";

    // The search and the segments leave the summary as it is.
    page->searchField()->setText(QStringLiteral("ann"));
    // Lower-case "ann" finds Annex, so the search ignores case. The field is cleared next so that
    // it does not combine with the segment.
    EXPECT_EQ(page->shownRows().size(), 1u);
    page->searchField()->clear();
    page->selectSegment(3);
    // Segment 3 keeps the unscheduled row. Segment 0 then brings the others back, which the sort
    // checks below rely on.
    ASSERT_EQ(page->shownRows().size(), 1u);
    EXPECT_EQ(page->shownRows()[0]->pos->title, QStringLiteral("Annex"));
    page->selectSegment(0);
    EXPECT_EQ(page->summaryBar()->findChildren<QLabel*>(QStringLiteral("summaryValue"))[0]->text(), QStringLiteral("3"));

    // A title tap sorts; each tap turns the direction.
    page->onSort(2);
    // The first tap sorts ascending: Annex, Canteen, Lobby. The second reverses it, so Lobby
    // leads.
    EXPECT_TRUE(page->ascending());
    EXPECT_EQ(page->shownRows()[0]->pos->title, QStringLiteral("Annex"));
    page->onSort(2);
    EXPECT_EQ(page->shownRows()[0]->pos->title, QStringLiteral("Lobby"));

    // One step forward and one back must end on today again, which leaves the snapshots on the
    // starting day.
    blocProvider().manualSchedule()->selectNextDate();
    QApplication::processEvents();
    EXPECT_NE(page->dayChooser()->pill()->label(), QStringLiteral("Today"));
    blocProvider().manualSchedule()->selectPreviousDate();
    QApplication::processEvents();
    EXPECT_EQ(page->dayChooser()->pill()->label(), QStringLiteral("Today"));

    saveWidgetPng(&nav, QStringLiteral("manual-schedule-desktop"));
    nav.resize(420, 800);
    // The new width has to be laid out before the picture is taken.
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("manual-schedule-phone"));
}

TEST_F(ManualSchedulePageTest, TheCellsShowHowLongAgoHowFarAwayAndTheFillBar)
{
    auto* page = open();
    EXPECT_EQ(page->message()->palette().color(QPalette::WindowText), QColor(ZizidTheme::kGrey)) << "the hint is grey";
    auto bloc = blocProvider().manualSchedule();
    bloc->selectRoute(route);
    // The moments come from the platform's clock, the same source the test platform can control,
    // and the expected texts are derived from them.
    const QDateTime now = Platform::instance().clock().now();
    const QDateTime today = dates::today();
    auto visited = row(1, "Lobby", true, route);
    visited->pos->lastVisitDate = now.toLocalTime().addDays(-3);
    visited->pos->lastRemoteDexAt = now.toLocalTime().addSecs(-5 * 3600);
    // Chosen to tell cutting from rounding: 72.6 percent must show as 72, where rounding would
    // give 73.
    visited->pos->productLevel = 0.726;
    UIScheduledVisit next;
    next.date = today.addDays(5);
    visited->scheduledVisits.push_back(next);
    auto s = std::make_shared<UIScheduleItemStop>(1, customers::Customer(), customers::Location(), 5, QStringLiteral("R5"),
                                                  std::vector{visited, row(2, "Annex", false, route)}, std::vector<routes::ScheduleRange>{});
    bloc->inScheduleStops({s});
    ASSERT_TRUE(waitFor([page]() { return page->shownRows().size() == 2; }));
    page->onSort(2); // by title ascending: Annex, then Lobby
    QApplication::processEvents();
    // Collects the texts of the visible cells with this name, one list per cell, from top to
    // bottom. Plain labels come before shrinking ones, whatever their place in the cell.
    const auto textsOf = [page](const QString& name) {
        std::vector<QStringList> out;
        auto cells = page->table()->findChildren<QWidget*>(name);
        // findChildren follows the object tree, not the screen, so the cells are sorted by height
        // on screen to line up with the rows.
        std::sort(cells.begin(), cells.end(), [](QWidget* a, QWidget* b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
        for (auto* cell : cells) {
            if (!cell->isVisible())
                continue;
            QStringList lines;
            for (auto* l : cell->findChildren<QLabel*>())
                lines << l->text();
            for (auto* l : cell->findChildren<ShrinkToFitLabel*>()) {
                lines << l->text();
                // geometry is in the parent's coordinates, so it can be compared with the cell's
                // own rect when the label is a direct child.
                EXPECT_TRUE(cell->rect().contains(l->geometry())) << l->text().toStdString() << ": inside its cell";
            }
            out.push_back(lines);
        }
        return out;
    };
    const QString lastDay = now.toLocalTime().addDays(-3).date().toString(QStringLiteral("MMM dd, yy"));
    const QString nextDay = today.addDays(5).date().toString(QStringLiteral("MMM dd, yy"));
    // Annex comes first and was never visited, so it has a single empty line; Lobby has the date,
    // the days passed and the telemetry age.
    EXPECT_EQ(textsOf(QStringLiteral("manualLastVisitCell")),
              (std::vector<QStringList>{{QString()}, {lastDay, QStringLiteral("3 day(s) ago"), QStringLiteral("Telemetry 5 h ago")}}));
    EXPECT_EQ(textsOf(QStringLiteral("manualNextVisitCell")),
              (std::vector<QStringList>{{QStringLiteral("Unscheduled")}, {nextDay, QStringLiteral("5 day(s) away")}}));
    QStringList levels;
    for (auto* bar : page->table()->findChildren<QWidget*>(QStringLiteral("manualFillBar")))
        if (bar->isVisible())
            levels << bar->property("level").toString();
    // The bars come in tree order, so the levels are sorted as text before comparing. Annex has no
    // level set and shows 0.
    levels.sort();
    EXPECT_EQ(levels, (QStringList{QStringLiteral("0"), QStringLiteral("72")})) << "the level cut to a whole number";
    // Annex, then Lobby, with the numbers row() gave them as stockouts.
    EXPECT_EQ(textsOf(QStringLiteral("manualFillCell")), (std::vector<QStringList>{{QStringLiteral("2")}, {QStringLiteral("1")}}));
    QStringList orders;
    // Order cells are recognised by their " pcs" ending.
    for (auto* cell : page->table()->findChildren<AppTableCeil*>())
        if (cell->isVisible() && cell->text().endsWith(QStringLiteral(" pcs")))
            orders << cell->text();
    EXPECT_EQ(orders, (QStringList{QStringLiteral("0 pcs"), QStringLiteral("0 pcs")})) << "no estimate: 0 pieces";
    saveWidgetPng(&nav, QStringLiteral("manual-schedule-cells"));
}

TEST_F(ManualSchedulePageTest, TheDrawerEntryOpensIt)
{
    const auto factory = drawerPage(DrawerPage::manualSchedule);
    ASSERT_TRUE(factory);
    // This page is never pushed, so the test owns it and deletes it before TearDown resets the
    // provider.
    std::unique_ptr<QWidget> page(factory());
    EXPECT_TRUE(qobject_cast<ManualSchedulePage*>(page.get()));
}

TEST_F(ManualSchedulePageTest, LongPointOfSaleCellsAndTheStatusTitleStayInsideTheirRows)
{
    auto* page = open();
    showRows(page);
    // The same checks run at a wide and a narrower width, since less room is what pushes text out
    // of a cell.
    for (const int width : {1280, 900}) {
        nav.resize(width, 800);
        QApplication::processEvents();
        int cells = 0;
        for (auto* cell : page->findChildren<QWidget*>(QStringLiteral("manualPosCell"))) {
            if (!cell->isVisible())
                continue;
            ++cells;
            QWidget* box = cell->parentWidget();
            // The cell's corner is mapped into its parent, so both rectangles share one coordinate
            // system.
            EXPECT_TRUE(box->rect().contains(QRect(cell->mapTo(box, QPoint(0, 0)), cell->size()))) << width;
            for (auto* line : cell->findChildren<QLabel*>()) {
                EXPECT_TRUE(cell->rect().contains(line->geometry())) << width << " " << line->text().toStdString();
                // A label squeezed below its font height would still lie inside the cell but show
                // cut text.
                EXPECT_GE(line->height(), line->fontMetrics().height()) << width << ": a whole line";
            }
        }
        // Without the count, the loop would pass even if no cell was found.
        EXPECT_EQ(cells, 3) << width;
        auto* title = page->findChild<QWidget*>(QStringLiteral("manualTwoLineTitle"));
        ASSERT_TRUE(title);
        QWidget* head = title->parentWidget();
        EXPECT_TRUE(head->rect().contains(QRect(title->mapTo(head, QPoint(0, 0)), title->size()))) << width;
        for (auto* line : title->findChildren<ShrinkToFitLabel*>())
            EXPECT_TRUE(title->rect().contains(line->geometry())) << width;
    }
    saveWidgetPng(&nav, QStringLiteral("manual-schedule-narrow"));
}

TEST_F(ManualSchedulePageTest, AStatusTapTheBackendRefusesIsSaidOnceAndKeepsTheStatus)
{
    auto* page = open();
    showRows(page);
    std::vector<QWidget*> cells;
    for (auto* cell : page->findChildren<QWidget*>(QStringLiteral("scheduleStatusCell")))
        if (cell->isVisible())
            cells.push_back(cell);
    ASSERT_EQ(cells.size(), 3u);
    // Sorted top to bottom so that cells[0] is the cell of rows[0].
    std::sort(cells.begin(), cells.end(), [](QWidget* a, QWidget* b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    const auto rows = page->shownRows();
    ASSERT_EQ(rows.size(), 3u);
    const auto tapped = rows[0];
    // Read from the row instead of assumed, because the test sets no sort order.
    const bool wasScheduled = tapped->isScheduledForDate;
    // Returns the first visible label's text, or an empty string when none is visible. The empty
    // string matches neither status, so the wait below goes on in that case.
    auto statusText = [](QWidget* cell) {
        for (auto* l : cell->findChildren<ShrinkToFitLabel*>())
            if (l->isVisible())
                return l->text();
        return QString();
    };
    const QString before = statusText(cells[0]);
    EXPECT_EQ(before, wasScheduled ? QStringLiteral("Scheduled") : QStringLiteral("Not Scheduled"));
    QStringList clientErrors;
    // Declared after clientErrors and so destroyed before it, because the listener writes into
    // that list by reference. Listening starts before the tap so that the error can't be missed.
    rx::SubscriptionBag watch;
    watch += Ridozudo::instance().uploadingError().listen([&clientErrors](const QString& text) { clientErrors << text; });

    // The backend cannot be reached: the save fails at once.
    QTest::mouseClick(cells[0], Qt::LeftButton);
    // Waits for both signs of the end: the error has arrived and the cell shows its old text
    // again.
    ASSERT_TRUE(waitFor([&]() { return !clientErrors.isEmpty() && statusText(cells[0]) == before; })) << "the tap ends";
    ASSERT_EQ(clientErrors.size(), 1);
    EXPECT_TRUE(clientErrors[0].startsWith(QStringLiteral("Error creating one day override: "))) << clientErrors[0].toStdString();
    // Alerts are windows of their own, so they are looked for among the top-level widgets and not
    // inside the page.
    int pageAlerts = 0;
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            ++pageAlerts;
    EXPECT_EQ(pageAlerts, 0) << "the client's alert says it; the page adds none";
    // Checks the row itself, since the label alone could look right while the data had changed.
    EXPECT_EQ(tapped->isScheduledForDate, wasScheduled) << "the status stays";
}

} // namespace OLP_TEST_FILE
