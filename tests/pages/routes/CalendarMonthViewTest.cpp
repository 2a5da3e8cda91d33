// The calendar's month view offscreen: the day titles (today circled, three-letter weekdays,
// a tap that selects and lets go), the Sunday lines, the month labels that slide with the
// days, the stop titles on grey, the point-of-sale titles with their route and the fill gauge
// at the row's end, and the titles' slide in and out of range editing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QVariantAnimation>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/CalendarMonthCells.h"
#include "pages/routes/CalendarMonthRules.h"
#include "pages/routes/CalendarScheduleMonthView.h"
#include "pages/routes/ColumnTitleCell.h"
#include "pages/routes/LegendCell.h"
#include "pages/routes/NewCalendarSchedulePage.h"
#include "pages/routes/PosStickyHeader.h"
#include "pages/routes/PosStickyHeaderRules.h"
#include "pages/routes/RoutesPages.h"
#include "pages/routes/StopRowTitleCell.h"
#include "support/EventWaits.h"
#include "support/NavigatorStand.h"
#include "support/RoutesFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "ui/table/LinkedScroll.h"
#include "ui/table/StickyHeadersTable.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Midnight in UTC. The calendar's dates are compared with these values directly, so a local time
// would fail on machines in other zones.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// Makes a point of sale whose code follows from its id, "P10" for 10. The type may be missing, and
// the fill is a fraction, so 0.425 stands for 42.5 %. Location 7 and customer 3 are the same for
// each call, which puts the points of sale under one stop.
std::shared_ptr<UIPos> posOf(int id, const char* title, std::optional<PosType> type, double fill)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->title = QString::fromUtf8(title);
    p->code = QStringLiteral("P%1").arg(id);
    p->posType = type;
    p->productLevel = fill;
    customers::Location place;
    place.set_id(7);
    place.set_title("Harbor Hall");
    p->customerLocation = place;
    customers::Customer customer;
    customer.set_id(3);
    customer.set_title("Harbor Clinic");
    p->customer = customer;
    return p;
}

} // namespace

// Shows the month view on one route with two points of sale at one stop, either inside the page
// that open() pushes or as a bare view. Rows and day titles are built again when the selection or
// the mode changes, so the helpers look them up afresh and the tests shouldn't keep a title across
// such a change.
class CalendarMonthViewTest : public ::testing::Test {
protected:
    // The provider is rebuilt before the calendar is taken from it, and the caches are filled
    // before that as well. A test that needs ranges puts its own list in the cache before it calls
    // open().
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // Captures the fixture, so TearDown has to reset the provider before the fixture is gone.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        routes::Route route;
        route.set_id(2);
        route.set_code("R2");
        route.set_active(true);
        int id = 1;
        // Both items get the same last argument, unlike in the editing page's tests; here both
        // rows just need to be in the month.
        for (const int posId : {10, 11}) {
            addWeeklyItem(route, id++, posId, 2);
        }
        auto map = std::make_shared<IdMap<routes::Route>>();
        map->insert(2, std::make_shared<routes::Route>(route));
        client.cachesForTests().routes.add(map);
        // An empty list rather than a null pointer. The test on range bars replaces it.
        client.cachesForTests().scheduleRanges.add(std::make_shared<std::vector<std::shared_ptr<const routes::ScheduleRange>>>());
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        // The types and levels are chosen for the gauge: the vending machine at 42.5 % shows one,
        // and the delivery point must show none although its level is 0.9.
        poses->insert(10, posOf(10, "Lobby", PosType::vending, 0.425));
        poses->insert(11, posOf(11, "Annex", PosType::delivery, 0.9));
        calendar = blocProvider().calendarSchedule();
        calendar->inPosesById(poses);
    }
    // Pages go first, while their blocs are still there, then the registrations and the provider.
    // The console is switched on at the end, after everything that might write to it.
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Returns a settled page with its rows built. A timeout is reported with EXPECT, since a fatal
    // assertion can't leave a function that returns a pointer, and the page is returned all the
    // same.
    NewCalendarSchedulePage* open()
    {
        auto* page = new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs());
        nav.push(page);
        nav.show();
        EXPECT_TRUE(olp::test::waitUntil([page] { return page->isReady(); }, 5000));
        calendar->recalculate();
        QApplication::processEvents();
        return page;
    }

    // Takes the page's table and leaves the work to the overload below, which also serves a month
    // view that has no page.
    static std::vector<ColumnTitleCell*> dayTitles(const NewCalendarSchedulePage& page) { return dayTitles(*page.table()); }
    // Collects the visible day titles. findChildren also returns those of a replaced header that
    // still wait for deletion; counting them would give more than the window's 45 days.
    static std::vector<ColumnTitleCell*> dayTitles(const QWidget& table)
    {
        std::vector<ColumnTitleCell*> out;
        // A rebuilt header goes hidden before it is deleted.
        for (auto* cell : table.findChildren<ColumnTitleCell*>())
            if (cell->isVisible())
                out.push_back(cell);
        return out;
    }
    // The title of a built row (rows are built again at each rebuild).
    template <class Title>
    static Title* rowTitle(const StickyHeadersTable& table, int row)
    {
        // Null when the row isn't built or carries another kind of title. The tests use this to
        // tell a stop's row from a point of sale's.
        QWidget* w = table.rowWidget(row);
        return w ? w->findChild<Title*>() : nullptr;
    }

    // Destroyed in reverse order, so the calendar and the navigator go before the backend and the
    // platform scope they were built on.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    std::shared_ptr<CalendarScheduleBloc> calendar;
};

// The title is given its own "today", so the test doesn't depend on the clock. 8 March 2026 is a
// Sunday, and the day is written with two digits, "08".
TEST(ColumnTitleCellTest, TodayIsCircledWhateverTheSelectionAndATapTogglesTheDay)
{
    const QDate today(2026, 3, 8);
    int taps = 0;
    ColumnTitleCell sunday(utc(2026, 3, 8), false, 4, [&taps]() { ++taps; }, today);
    EXPECT_TRUE(sunday.isToday());
    EXPECT_EQ(sunday.weekdayText(), QStringLiteral("Sun"));
    EXPECT_EQ(sunday.dayText(), QStringLiteral("08"));
    EXPECT_EQ(sunday.countText(), QStringLiteral("4"));
    // Selection and today's circle are separate states; both hold here. A missing count leaves the
    // text empty, while the count of 0 below is written as "0".
    ColumnTitleCell selected(utc(2026, 3, 8), true, std::nullopt, {}, today);
    EXPECT_TRUE(selected.isToday()) << "still circled when selected";
    EXPECT_EQ(selected.countText(), QString()) << "nothing without a count";
    ColumnTitleCell monday(utc(2026, 3, 9), false, 0, {}, today);
    EXPECT_FALSE(monday.isToday());
    EXPECT_EQ(monday.weekdayText(), QStringLiteral("Mon"));
    EXPECT_EQ(monday.countText(), QStringLiteral("0"));
    // Shown first so that the click reaches a visible widget. The counter proves that one click
    // makes one call.
    sunday.show();
    QTest::mouseClick(&sunday, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

// The legend takes three months from the window's first day and follows the scroll controller of
// the day titles.
TEST(LegendCellTest, TheWindowStartsMonthAndTheTwoAfterFollowTheDayTitles)
{
    // The group is declared before the legend and so outlives it, along with the controller the
    // legend listens to.
    LinkedScrollControllerGroup group;
    auto* header = group.addAndGet();
    LegendCell legend(header);
    legend.setWindowStart(utc(2026, 11, 24));
    // The window starts on 24 November, so the third label falls in the next year and must carry
    // 2027.
    EXPECT_EQ(legend.labels(), (QStringList{"November 2026", "December 2026", "January 2027"}));
    EXPECT_EQ(LegendCell::monthLabels(utc(2027, 2, 22)), (QStringList{"February 2027", "March 2027", "April 2027"}));
    EXPECT_EQ(legend.offset(), 0);
    // The signal is sent by hand, so the test needs no scrolling widget. The legend takes over the
    // offset of 180 as it is.
    Q_EMIT header->offsetChanged(180);
    EXPECT_EQ(legend.offset(), 180) << "the labels slide with the day titles";
}

// Checks the title's texts and clicks, then which types have a gauge, and at last when the check
// box shows. The constructor's two flags are range editing and selected.
TEST(PosStickyHeaderTest, TitleCodeRouteAndTheFillGaugeOfMachinesAndMarkets)
{
    auto route = std::make_shared<UIRoute>();
    route->id = 5;
    route->code = QStringLiteral("R5");
    auto row = std::make_shared<SchedulePos1>(posOf(10, "Lobby", PosType::vending, 0.425));
    row->route = route;
    std::vector<int> opened;
    std::vector<bool> picked;
    PosStickyHeader::Actions actions;
    actions.onPos = [&opened](int id) { opened.push_back(id); };
    actions.onSelect = [&picked](bool on) { picked.push_back(on); };
    // Range editing is on and the row isn't selected, so a click on the check box must report
    // true.
    PosStickyHeader header(row, true, false, actions);
    header.show();
    EXPECT_EQ(header.titleLabel()->text(), QStringLiteral("Lobby"));
    // The code and the route begin with two spaces, which set them off from the text before them.
    // The comparisons include these spaces.
    EXPECT_EQ(header.codeLink()->text(), QStringLiteral("  P10"));
    EXPECT_EQ(header.routeLabel()->text(), QStringLiteral("  (R5)"));
    ASSERT_TRUE(header.fillGauge());
    // The fraction is multiplied by 100 and written with two decimals, so 0.425 gives "42.50 %"
    // and zero still gives both decimals.
    EXPECT_EQ(fillGaugeText(0.425), QStringLiteral("42.50 %"));
    EXPECT_EQ(fillGaugeText(0), QStringLiteral("0.00 %"));
    QTest::mouseClick(header.codeLink(), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<int>{10});
    ASSERT_TRUE(header.checkBox()->isVisible()) << "ranges are edited";
    header.checkBox()->click();
    EXPECT_EQ(picked, std::vector<bool>{true});

    struct Case {
        std::optional<PosType> type;
        bool gauge;
    };
    // Micromarkets and vending machines have a gauge. The other cases, including a point of sale
    // without a type, have none even though the level is 0.5 throughout.
    for (const auto& c : {Case{PosType::micromarket, true}, Case{PosType::vending, true}, Case{PosType::delivery, false},
                          Case{PosType::food, false}, Case{std::nullopt, false}}) {
        auto other = std::make_shared<SchedulePos1>(posOf(11, "Annex", c.type, 0.5));
        EXPECT_EQ(posRowShowsFill(*other), c.gauge);
        EXPECT_EQ(posRowRouteText(*other), QString()) << "a row without route names none";
    }
    PosStickyHeader plain(row, false, false, {});
    // The header was never shown, so isVisible() would be false in either case; isVisibleTo() asks
    // just whether the check box itself is hidden.
    EXPECT_FALSE(plain.checkBox()->isVisibleTo(&plain)) << "outside range editing only a selected row shows its check";
    PosStickyHeader chosen(row, false, true, {});
    EXPECT_TRUE(chosen.checkBox()->isVisibleTo(&chosen));
}

// The stop's title reports clicks on its check box and on the customer's name. The source titles
// are in lower case, and the title shows them with capitals.
TEST(StopRowTitleCellTest, TheCheckBoxShowsWhileRangesAreEditedAndTheCustomerIsALink)
{
    customers::Customer customer;
    // Customer 3 and location 7 have different ids, so the check on the opened id would notice if
    // the link passed the location's.
    customer.set_id(3);
    customer.set_title("harbor clinic");
    customers::Location place0;
    place0.set_id(7);
    place0.set_title("harbor hall");
    auto stop = std::make_shared<UIScheduleItemStop>(7, customer, place0, 2, QStringLiteral("R2"), std::vector<std::shared_ptr<SchedulePos1>>{},
                                                     std::vector<routes::ScheduleRange>{});
    std::vector<int> opened;
    std::vector<bool> picked;
    StopRowTitleCell::Actions actions;
    actions.onCustomer = [&opened](int id) { opened.push_back(id); };
    actions.onSelect = [&picked](bool on) { picked.push_back(on); };
    // Editing and selected: the click on the check box must therefore report false.
    StopRowTitleCell editing(stop, true, true, actions);
    editing.show();
    ASSERT_TRUE(editing.checkBox()->isVisible());
    editing.checkBox()->click();
    EXPECT_EQ(picked, std::vector<bool>{false}) << "a selected stop is let go";
    ASSERT_TRUE(editing.customerLink());
    EXPECT_EQ(editing.customerLink()->text(), QStringLiteral("Harbor Clinic"));
    QTest::mouseClick(editing.customerLink(), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<int>{3});
    auto* place = editing.findChild<QLabel*>(QStringLiteral("calendarStopLocation"));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->text(), QStringLiteral("Harbor Hall"));
    // Neither editing nor selected, so the check box stays hidden.
    StopRowTitleCell normal(stop, false, false, {});
    EXPECT_FALSE(normal.checkBox()->isVisibleTo(&normal));
}

TEST(CalendarMonthRulesTest, SundayColumnsOfTheWindow)
{
    // 22 February to 7 April 2026: Sundays on 22 February, 1, 8, 15, 22, 29 March and 5 April.
    const auto dates = calendarmonth::windowDates(utc(2026, 2, 22), utc(2026, 4, 7));
    EXPECT_EQ(calendarmonth::sundayIndices(dates), (std::vector<int>{0, 7, 14, 21, 28, 35, 42}));
}

// A label starts 8 pixels into its bar's first column and may run up to the next bar, at most four
// columns wide. The text then shrinks to fit: the full text, else the bare figure, else the full
// text again for the painter to cut.
TEST(CalendarMonthRulesTest, RangeLabelsStopBeforeTheNextBarAndShortenToTheirFigure)
{
    // Builds a bar from its first column and its end position. A one-day bar in the first column
    // is 0 to 1.
    auto item = [](routes::ScheduleRangeKind kind, int start, int end, double adjustment = 0, bool before = false) {
        RangeItem r;
        r.kind = kind;
        r.startPosition = start;
        r.endPosition = end;
        r.adjustment = adjustment;
        r.continuesBefore = before;
        return r;
    };
    const auto adjustment = routes::PickOrderAdjustment;
    // A one-day adjustment, another the day after, a holiday two days later, a long one.
    const std::vector<RangeItem> row = {item(adjustment, 0, 1, 0.2), item(adjustment, 1, 2, 0), item(routes::Holiday, 3, 4),
                                        item(adjustment, 10, 20, 0.15), item(adjustment, 25, 30, 0.1, true)};
    const auto rooms = calendarmonth::rangeLabelRooms(row, 36);
    ASSERT_EQ(rooms.size(), row.size());
    // The next bar starts one column on: 36 - 8 = 28. For the second bar it is two columns: 72 - 8
    // = 64.
    EXPECT_DOUBLE_EQ(rooms[0], 28) << "up to 4 pixels before the next day's tick";
    EXPECT_DOUBLE_EQ(rooms[1], 64) << "up to the holiday two columns on";
    // The next bar is seven columns away, which would leave 244 pixels, so the limit of 4 * 36 =
    // 144 applies.
    EXPECT_DOUBLE_EQ(rooms[2], 4 * 36) << "four columns when nothing follows closely";
    EXPECT_DOUBLE_EQ(rooms[3], 4 * 36);
    EXPECT_DOUBLE_EQ(rooms[4], 0) << "a bar from before the window has no label";
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        if (rooms[i] > 0) {
            // The label's right end is its column times 36, plus 8, plus its room; the next bar's
            // tick stands 4 pixels into its column. For the first pair that is 36 against 40. Bars
            // without a label have no room and are skipped.
            EXPECT_LE(row[i].startPosition * 36 + 8 + rooms[i], row[i + 1].startPosition * 36 + 4) << "labels " << i << " and after stay apart";
        }
    }

    // Seven pixels a character.
    const auto widthOf = [](const QString& text) { return 7.0 * text.size(); };
    // 49 pixels fit into the room of 144, so the full text stays.
    EXPECT_EQ(calendarmonth::rangeLabel(row[3], rooms[3], widthOf), QStringLiteral("Inv 15%"));
    // The room is 28: 49 pixels are too many, but the figure's 21 fit.
    EXPECT_EQ(calendarmonth::rangeLabel(row[0], rooms[0], widthOf), QStringLiteral("20%")) << "the bare figure where the text does not fit";
    // With 10 pixels not even the figure fits, so the full text is returned instead of a shortened
    // one.
    EXPECT_EQ(calendarmonth::rangeLabel(row[0], 10, widthOf), QStringLiteral("Inv 20%")) << "left to the painter's ellipsis";
    // A holiday has no figure to fall back on, so its text is returned whole even though it needs
    // 49 pixels and has 20.
    EXPECT_EQ(calendarmonth::rangeLabel(row[2], 20, widthOf), QStringLiteral("Holiday"));
}

// Opens the page and checks the header, the legend, the Sunday lines and the row titles, then
// selects and releases today by clicking its title.
TEST_F(CalendarMonthViewTest, ThePageCirclesTodayDrawsSundayLinesAndLabelsTheMonths)
{
    // The test clock's day is Tuesday 7 March 2023.
    auto* page = open();
    const auto titles = dayTitles(*page);
    EXPECT_EQ(titles.size(), 45u) << "22 February to 7 April";
    int today = 0;
    for (auto* t : titles)
        if (t->isToday()) {
            ++today;
            EXPECT_EQ(t->dayText(), QStringLiteral("07"));
            EXPECT_EQ(t->weekdayText(), QStringLiteral("Tue"));
        }
    EXPECT_EQ(today, 1) << "today's title is circled";
    ASSERT_TRUE(page->monthLegend());
    EXPECT_EQ(page->monthLegend()->labels(), (QStringList{"February 2023", "March 2023", "April 2023"}));
    // Asks for the lines to be worked out now, so that they can be read without waiting for a
    // repaint.
    page->table()->updateDividerLines();
    EXPECT_FALSE(page->table()->dividerLines().empty()) << "a dashed line at each Sunday";

    ASSERT_EQ(page->rows().size(), 3u);
    const auto headers = page->table()->findChildren<PosStickyHeader*>();
    ASSERT_FALSE(headers.isEmpty());
    QStringList routesShown;
    int gauges = 0;
    for (auto* h : headers) {
        // Headers from an earlier build may still be children of the table, and counting them
        // would spoil the number of gauges.
        if (!h->isVisible())
            continue;
        routesShown << h->routeLabel()->text();
        gauges += h->fillGauge() ? 1 : 0;
    }
    EXPECT_TRUE(routesShown.contains(QStringLiteral("  (R2)")));
    EXPECT_EQ(gauges, 1) << "only the vending machine has a gauge";
    saveWidgetPng(&nav, QStringLiteral("calendar-month-view"));

    // A tap on a day title selects it; a second tap lets it go.
    ColumnTitleCell* march7 = nullptr;
    for (auto* t : dayTitles(*page))
        if (t->isToday())
            march7 = t;
    ASSERT_TRUE(march7);
    QTest::mouseClick(march7, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(calendar->selectedDate().value(), std::optional<QDateTime>(utc(2023, 3, 7)));
    // The click rebuilt the header, so the title is looked up again before it is asked for its
    // state or clicked a second time.
    for (auto* t : dayTitles(*page))
        if (t->isToday())
            march7 = t;
    EXPECT_TRUE(march7->isSelected());
    QTest::mouseClick(march7, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(calendar->selectedDate().value());
}

// Checks the place of a stop's bars in both the normal mode and range editing. The bars are drawn
// in a strip inside the row's cell, and each one must lie within the cell's height.
TEST_F(CalendarMonthViewTest, AStopRowShowsItsHolidayAndAdjustmentBarsInsideTheRow)
{
    // The stop (Harbor Hall) has an adjustment from 8 to 20 March and a holiday from 12 to 14.
    auto range = [](int id, routes::ScheduleRangeKind kind, const QDateTime& start, const QDateTime& end) {
        auto r = std::make_shared<routes::ScheduleRange>();
        r->set_id(id);
        r->set_location_id(7);
        r->set_kind(kind);
        if (kind == routes::PickOrderAdjustment)
            r->mutable_pick_order_adjustment()->set_adjustment(0.25f);
        r->mutable_start_at()->set_seconds(start.toSecsSinceEpoch());
        r->mutable_end_at()->set_seconds(end.toSecsSinceEpoch());
        return std::shared_ptr<const routes::ScheduleRange>(r);
    };
    // Put in the cache before open(), so the page's first calculation already finds the ranges in
    // place of SetUp's empty list.
    Ridozudo::instance().cachesForTests().scheduleRanges.add(std::make_shared<std::vector<std::shared_ptr<const routes::ScheduleRange>>>(
        std::vector<std::shared_ptr<const routes::ScheduleRange>>{range(1, routes::PickOrderAdjustment, utc(2023, 3, 8), utc(2023, 3, 20)),
                                                                  range(2, routes::Holiday, utc(2023, 3, 12), utc(2023, 3, 14))}));
    auto* page = open();
    ASSERT_EQ(page->rows().size(), 3u);
    ASSERT_FALSE(page->rows()[0].pos) << "the stop's own row comes first";
    // The normal mode comes first, then the same page is switched to range editing and the strip
    // is looked up again.
    for (const bool editingRanges : {false, true}) {
        if (editingRanges) {
            page->enterRangeEditing();
            QApplication::processEvents();
        }
        CalendarStopStrip* strip = nullptr;
        for (auto* w : page->table()->findChildren<QWidget*>(QStringLiteral("calendarStopStrip")))
            if (w->isVisible())
                strip = dynamic_cast<CalendarStopStrip*>(w);
        ASSERT_TRUE(strip) << editingRanges;
        QWidget* view = strip->parentWidget();
        const auto bars = strip->barRects();
        ASSERT_GE(bars.size(), 2u) << "the holiday and the adjustment around it";
        for (const auto& bar : bars) {
            // The bar's rectangle is in the strip's own coordinates. Moving it by the strip's
            // place in the parent lets it be compared with the parent's height.
            const QRectF inView = bar.translated(strip->mapTo(view, QPoint(0, 0)));
            EXPECT_GE(inView.top(), 0) << editingRanges;
            EXPECT_LE(inView.bottom(), view->height()) << editingRanges << ": the bar is cut off under the stop's title";
        }
    }
    saveWidgetPng(&nav, QStringLiteral("calendar-stop-ranges"));
}

// Uses the month view without the page around it, so the test makes the bloc calls and hands over
// the stops itself. It then goes through the window, the rows, the selection and the empty month.
TEST_F(CalendarMonthViewTest, TheMonthViewShowsTheWindowTheRowsAndNoDataWithoutStops)
{
    // Reset, start and recalculation come in this order, so the month is worked out from an empty
    // filter and the stops read below are current.
    calendar->resetForOpening();
    calendar->startPage({});
    calendar->recalculate();
    QWidget page;
    page.resize(1280, 700);
    auto* view = new CalendarScheduleMonthView(calendar, &page, &page);
    view->setGeometry(page.rect());
    page.show();
    view->setStops(calendar->currentMonthScheduleStops().value());
    QApplication::processEvents();

    // 22 February to 7 April 2023, both ends included; Sundays from 26 February.
    ASSERT_EQ(view->dates().size(), 45u);
    EXPECT_EQ(view->dates().front(), utc(2023, 2, 22));
    EXPECT_EQ(view->dates().back(), utc(2023, 4, 7));
    EXPECT_EQ(dayTitles(*view->table()).size(), 45u);
    EXPECT_EQ(view->monthLegend()->labels(), (QStringList{"February 2023", "March 2023", "April 2023"}));
    EXPECT_LT(view->monthLegend()->geometry().bottom(), view->table()->geometry().top()) << "the month labels stand above the grid";
    view->table()->updateDividerLines();
    const auto lines = view->table()->dividerLines();
    ASSERT_FALSE(lines.empty());
    // The lines are measured in the table, so the left edge of the day columns is taken off first.
    // What is left is a multiple of the column width: 26 February is four days after the 22nd, 4 *
    // 36 = 144.
    const int headerLeft = view->table()->headerRow()->mapTo(view->table(), QPoint(0, 0)).x();
    EXPECT_EQ(lines.front() - headerLeft, 4 * 36) << "the first line at the left edge of Sunday 26 February";

    // The stop's own row, then a row per point of sale, each with its own title.
    ASSERT_EQ(view->rows().size(), 3u);
    EXPECT_FALSE(view->rows()[0].pos);
    EXPECT_TRUE(rowTitle<StopRowTitleCell>(*view->table(), 0));
    // Rows 1 and 2 are the points of sale. Each names the route itself, as the stop's title stands
    // on row 0.
    for (int row : {1, 2}) {
        auto* header = rowTitle<PosStickyHeader>(*view->table(), row);
        ASSERT_TRUE(header) << row;
        EXPECT_EQ(header->routeLabel()->text(), QStringLiteral("  (R2)"));
    }
    ASSERT_TRUE(view->toTopButton());
    EXPECT_TRUE(view->toTopButton()->isVisible());
    EXPECT_TRUE(view->rect().contains(view->toTopButton()->geometry())) << "the to-top button floats inside the view";

    // The selected date follows the calendar; a row title's check box picks through it.
    calendar->selectDate(utc(2023, 3, 7));
    QApplication::processEvents();
    int selected = 0;
    for (auto* t : dayTitles(*view->table()))
        selected += t->isSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    // Turns range editing on and leaves schedule editing off, so toggling a row title selects its
    // point of sale.
    view->setModes(false, true);
    view->toggleRow(1);
    QApplication::processEvents();
    ASSERT_EQ(calendar->selection().selectedPoses().value().size(), 1u);
    // The selection goes to the calendar and comes back as rebuilt rows, so the titles are fetched
    // again. Both are checked for null before their check boxes are read.
    ASSERT_TRUE(rowTitle<PosStickyHeader>(*view->table(), 1) && rowTitle<PosStickyHeader>(*view->table(), 2));
    EXPECT_EQ(rowTitle<PosStickyHeader>(*view->table(), 1)->checkBox()->text(), QStringLiteral("✓"));
    EXPECT_EQ(rowTitle<PosStickyHeader>(*view->table(), 2)->checkBox()->text(), QString()) << "only the picked row";

    // An empty list of stops removes the rows but not the header, and a label takes their place.
    view->setStops({});
    QApplication::processEvents();
    EXPECT_TRUE(view->rows().empty());
    EXPECT_TRUE(view->table()->builtRows().empty());
    QLabel* none = nullptr;
    // Hidden labels of the same name are passed over, so the text is read from the one on display.
    for (auto* label : view->table()->findChildren<QLabel*>(QStringLiteral("calendarNoData")))
        if (label->isVisible())
            none = label;
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text(), QStringLiteral("No Data"));
    EXPECT_EQ(dayTitles(*view->table()).size(), 45u) << "the day titles stay";
}

// Compares real pixels of a grabbed window with the expected colours, and the gauge's place with
// the row's edge.
TEST_F(CalendarMonthViewTest, TheStopTitleIsGreyAcrossTheRowAndTheGaugeEndsThePosRow)
{
    // On the app's white page, so the grey can only be the title's own.
    QPalette white = nav.palette();
    white.setColor(QPalette::Window, Qt::white);
    nav.setPalette(white);
    auto* page = open();
    ASSERT_EQ(page->rows().size(), 3u);
    QWidget* stopRow = page->table()->rowWidget(0);
    auto* stop = rowTitle<StopRowTitleCell>(*page->table(), 0);
    ASSERT_TRUE(stopRow && stop);
    EXPECT_EQ(stop->height(), 48);
    EXPECT_EQ(stop->width(), stopRow->width()) << "the title spans its row";
    // As drawn on the page: grey 200 at both ends of the title and around the texts.
    const QImage shot = nav.grab().toImage();
    // Maps a point of the widget to the window and reads the pixel there. Widget coordinates are
    // used as image coordinates, which holds when one unit is one pixel.
    const auto at = [&](QWidget* w, QPoint p) { return QColor(shot.pixel(w->mapTo(&nav, p))).rgb(); };
    const QRgb grey = 0xFFEEEEEE;
    // Three points near the left, right and bottom edges, so a background drawn just behind the
    // texts would not pass.
    EXPECT_EQ(at(stop, QPoint(2, 2)), grey);
    EXPECT_EQ(at(stop, QPoint(stop->width() - 3, stop->height() / 2)), grey);
    EXPECT_EQ(at(stop, QPoint(stop->width() / 2, stop->height() - 3)), grey);
    EXPECT_EQ(at(stop, QPoint(stop->width() / 2, stop->height() + 10)), 0xFFFFFFFF) << "white under the title, where the stop's bars go";

    PosStickyHeader* machine = nullptr;
    // The order of the two rows isn't assumed; the one with a gauge is the vending machine.
    for (int row : {1, 2})
        if (auto* h = rowTitle<PosStickyHeader>(*page->table(), row); h && h->fillGauge())
            machine = h;
    ASSERT_TRUE(machine) << "the vending machine's row";
    QWidget* posRow = machine->parentWidget();
    // Both rectangles are brought into the row's coordinates, because the gauge and the route
    // label may have different parents.
    const QRect gauge(machine->fillGauge()->mapTo(posRow, QPoint(0, 0)), machine->fillGauge()->size());
    const QRect route(machine->routeLabel()->mapTo(posRow, QPoint(0, 0)), machine->routeLabel()->size());
    EXPECT_EQ(gauge.size(), QSize(80, 20));
    // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge that
    // is compared with the margin.
    EXPECT_EQ(gauge.right() + 1, posRow->width() - PosStickyHeader::kRightMargin) << "the gauge ends the row";
    EXPECT_GT(gauge.left() - route.right(), 200) << "free space between the route and the gauge";
    // The gauge is 80 pixels wide, so 42.5 % fills 34. The point at 2 lies in the filled part and
    // the one at 77 in the empty track.
    EXPECT_TRUE(alike(QColor(shot.pixel(machine->fillGauge()->mapTo(&nav, QPoint(2, 10)))), QColor(0xFF4CAF50))) << "the bar to 42.5 %";
    EXPECT_TRUE(alike(QColor(shot.pixel(machine->fillGauge()->mapTo(&nav, QPoint(77, 10)))), QColor(0xFFE0E0E0))) << "the track past it";
    saveWidgetPng(&nav, QStringLiteral("calendar-row-titles"));
}

// Follows the titles' left edges through the slide: the stop's from 8 to 33, the points of sale's
// from 4 to 32, and back. The animation is set to given times, so the test doesn't wait for real
// ones.
TEST_F(CalendarMonthViewTest, RangeEditingSlidesTheTitlesRightIn200MsAndBack)
{
    auto* page = open();
    ASSERT_EQ(page->rows().size(), 3u);
    auto* view = page->monthView();
    // Looks the row's title up at each call and takes the left edge of its movable block. It gives
    // -1 when the row has neither kind of title, which no expected position equals.
    const auto blockLeft = [view](int row) {
        if (auto* stop = rowTitle<StopRowTitleCell>(*view->table(), row))
            return stop->titleBlock()->x();
        auto* pos = rowTitle<PosStickyHeader>(*view->table(), row);
        return pos ? pos->titleBlock()->x() : -1;
    };
    EXPECT_EQ(blockLeft(0), 8);
    EXPECT_EQ(blockLeft(1), 4);
    auto* stop = rowTitle<StopRowTitleCell>(*view->table(), 0);
    EXPECT_TRUE(stop->titleBlock()->geometry().contains(stop->checkBox()->geometry()) || !stop->checkBox()->isVisible())
        << "the stop's check box lies under its title";

    page->enterRangeEditing();
    QApplication::processEvents();
    QVariantAnimation* slide = view->titleSlide();
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->duration(), 200);
    EXPECT_EQ(slide->state(), QAbstractAnimation::Running);
    // Halfway, then at the end: the check boxes uncovered.
    slide->setCurrentTime(100);
    EXPECT_EQ(blockLeft(0), 21);
    EXPECT_EQ(blockLeft(1), 18);
    slide->setCurrentTime(200);
    EXPECT_EQ(slide->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(blockLeft(0), 33);
    EXPECT_EQ(blockLeft(1), 32);
    EXPECT_EQ(blockLeft(2), 32);
    // Fetched again, as entering the mode may have replaced the title found at the start.
    stop = rowTitle<StopRowTitleCell>(*view->table(), 0);
    ASSERT_TRUE(stop->checkBox()->isVisible());
    EXPECT_LE(stop->checkBox()->geometry().right(), stop->titleBlock()->x()) << "uncovered while ranges are edited";
    // The check box stands where the title began, at 8, and the title has moved out of its way to
    // 33.
    EXPECT_EQ(stop->checkBox()->x(), 8);
    saveWidgetPng(&nav, QStringLiteral("calendar-range-editing"));
    // A rebuild in the mode (a row picked) keeps the titles where they are.
    page->toggleRow(1);
    QApplication::processEvents();
    EXPECT_EQ(blockLeft(0), 33);
    EXPECT_EQ(blockLeft(1), 32);

    page->leaveEditing();
    QApplication::processEvents();
    // The same animation object runs again for the way back, so the pointer taken on the way in is
    // still the right one.
    EXPECT_EQ(slide->state(), QAbstractAnimation::Running);
    EXPECT_EQ(blockLeft(0), 33) << "back from where they stand";
    // The end of the way back returns the titles to the positions checked at the start.
    slide->setCurrentTime(200);
    EXPECT_EQ(blockLeft(0), 8);
    EXPECT_EQ(blockLeft(1), 4);
}

} // namespace OLP_TEST_FILE
