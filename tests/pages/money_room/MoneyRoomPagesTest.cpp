/*
 * Runs the money room pages against a fake backend, a fixed clock and hand-fired timers, and
 * checks the texts, cards and uploads that come out. The data laid down in SetUp reaches the pages
 * through the bloc that makeBloc builds, and the tests read the pages back through their
 * accessors. openRoutes has to run before a test touches bloc, which is null until then. Values
 * pushed into the bloc are mostly followed by processEvents, so that queued updates and layout are
 * finished before widgets are read. Uploads end in a vector and coin sounds in a counter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "models/UIRoute.h"
#include "pages/money_room/BagCardWidget.h"
#include "pages/money_room/BagDetailsWidget.h"
#include "pages/money_room/BagSectionWidget.h"
#include "pages/money_room/BluetoothStatusWidget.h"
#include "pages/money_room/CoinSound.h"
#include "pages/money_room/CountedBagPopupWidget.h"
#include "pages/money_room/MoneyRoomBagsPage.h"
#include "pages/money_room/MoneyRoomRoutsPage.h"
#include "pages/money_room/MoneyRoomUnassignegBagsPage.h"
#include "pages/money_room/RawDataPage.h"
#include "pages/money_room/RouteCardWidget.h"
#include "pages/money_room/RouteTotalsWidget.h"
#include "pages/money_room/UnassignedBagsTileWidget.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/UnderlinedInput.h"
#include "utils/Logger.h"
#include "support/FakeUiTimers.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::collectVisit;
using test::countOperation;
using test::localSeconds;

// Holds what a test shares with its pages: the fake backend, the clock, the navigator and the
// recorded results. The lambdas handed to the bloc and to the coin sound player capture this
// fixture, so TearDown drops both while the members they use still exist.
class MoneyRoomPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        // The "Today" labels depend on this moment: the visits below start at 9:00 on the same
        // local day, and the abandoned bags belong to the day before.
        scope.clock->set(QDateTime(QDate(2024, 3, 4), QTime(14, 5), Qt::LocalTime));
        // Counts the plays instead of making a noise; returning true reports the sound as played.
        coinsound::setPlayer([this](QString*) {
            ++sounds;
            return true;
        });
        fake.fillEmpty();
        auto routes = std::make_shared<IdMap<routes::Route>>();
        routes->insert(7, test::routeMessage(7, QStringLiteral("R7")));
        routes->insert(8, test::routeMessage(8, QStringLiteral("R8")));
        fake.routes.add(routes);
        const auto t = localSeconds(2024, 3, 4, 9);
        // Bag 11 is the counted one: 1050 cents of coins and 12000 of bills give the $10.50,
        // $120.00 and $130.50 expected later. Its count is stamped one minute after the visit.
        auto counted = std::make_shared<visits::Visit>(*collectVisit({.id = 1, .bag = QStringLiteral("11"), .started = t, .completed = t}));
        *counted->add_count_money_operations() = countOperation(QStringLiteral("11"), 1050, 12000, QStringLiteral("c1"), 7, t + 60);
        fake.counted = {counted};
        // Bag 12 has a visit but no count operation, which is what puts it in the not counted
        // section.
        fake.notCounted = {collectVisit({.id = 2, .bag = QStringLiteral("12"), .started = t, .completed = t})};
        // The same two visit objects are listed again here, so both lists describe identical
        // visits.
        fake.any = {counted, fake.notCounted[0]};
        // Makes bags 90, 91 and 92 at 10:00, 11:00 and 12:00 on March 3. Each holds 1000 + 234 =
        // 1234 cents, so three of them give the $37.02 in the summary line. The first carries
        // route 7, the others 0.
        for (int i = 0; i < 3; ++i)
            fake.abandoned.push_back(countOperation(QStringLiteral("9%1").arg(i), 1000, 234, QStringLiteral("a%1").arg(i), i == 0 ? 7 : 0,
                                                    localSeconds(2024, 3, 3, 10 + i)));
        nav.resize(1280, 800);
    }
    void TearDown() override
    {
        // Pages go before the bloc they listen to. Removing index 0 until the count is zero avoids
        // skipping pages as the indexes shift down; each page is deleted by hand once it is out of
        // the navigator.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        bloc.reset();
        // The installed player captures this fixture and would otherwise outlive it.
        coinsound::resetPlayer();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    // Builds a fresh bloc over the fake backend and stores it in the fixture, replacing an earlier
    // one. The fake's data therefore has to be in place before the call, as the long list test
    // does with its 600 bags.
    std::shared_ptr<MoneyRoomBloc> makeBloc()
    {
        MoneyRoomClock clock;
        clock.timers = timers.sources();
        // Reads the clock at each call rather than copying the time once, so a later change of the
        // clock is seen by the bloc.
        clock.now = [this]() { return scope.clock->now(); };
        bloc = std::make_shared<MoneyRoomBloc>(fake.backend(), clock);
        // Stands in for the upload queue: reports are recorded in the order they are handed over
        // and can be checked by index.
        bloc->bags().setUploadSink([this](const UIDiruvurReport& r) { uploaded.push_back(r); });
        auto r7 = std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(7, QStringLiteral("R7"))));
        r7->driverName = QStringLiteral("Dana Driver");
        // Routes are fed in directly as UI models, because the routes page needs them and nothing
        // else in this fixture supplies them in that form.
        bloc->routeSummaries().inUiRoutes({r7, std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(8, QStringLiteral("R8"))))});
        return bloc;
    }
    // Shows the routes page on top of a new bloc and lets the event loop settle. The returned
    // pointer stays valid until the page is removed and deleted, at the latest in TearDown.
    MoneyRoomRoutsPage* openRoutes()
    {
        auto* page = new MoneyRoomRoutsPage(makeBloc());
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    test::TestPlatformScope scope;
    test::OfflineBackend offline;
    test::FakeMoneyRoomBackend fake;
    test::ManualTimers timers;
    test::FakeUiTimeSources uiTimers;
    std::shared_ptr<MoneyRoomBloc> bloc;
    std::vector<UIDiruvurReport> uploaded;
    int sounds = 0;
    // Declared last, so it is destroyed first, ahead of the bloc and the fakes that its pages work
    // with.
    Navigator nav;
};

// Follows the main path through the page: the opening figures, a change of day and back, then a
// tap on a card that must both open the bags page and select its route in the bloc.
TEST_F(MoneyRoomPagesTest, TheRoutesPageShowsTodaysRoutesTotalsAndTheUnassignedLine)
{
    auto* page = openRoutes();
    // 3 bags at 1234 cents each make 3702 cents, shown as $37.02.
    EXPECT_EQ(page->tile()->text(), QStringLiteral("You have 3 unassigned bags with $37.02 unaccounted"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Unassigned")), QStringLiteral("3"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Routes")), QStringLiteral("1"));
    // Both visits of the day are collected, yet the counted amount below comes from bag 11 alone:
    // 1050 + 12000 = 13050 cents.
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Collected")), QStringLiteral("2"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Counted amount")), QStringLiteral("$130.50"));
    EXPECT_EQ(page->bluetooth()->text(), QStringLiteral("Link Key")) << "no link on the desktop";
    EXPECT_EQ(page->dateField()->pill()->label(), QStringLiteral("Today"));
    ASSERT_EQ(page->grid()->itemCount(), 1);
    auto* card = qobject_cast<RouteCardWidget*>(page->grid()->widgetAt(0));
    ASSERT_TRUE(card);
    test::saveWidgetPng(&nav, QStringLiteral("money_room_routes"));

    // The left arrow steps a day back; the right one brings today again.
    bloc->collectVisits().selectDates({QDateTime(QDate(2024, 3, 3), QTime(0, 0), Qt::UTC)});
    QApplication::processEvents();
    EXPECT_EQ(page->dateField()->pill()->label(), QStringLiteral("Mar 03, 2024"));
    // Days are handed over as UTC midnights while the clock runs in local time; the label still
    // has to name the calendar day, here "Today" again.
    bloc->collectVisits().selectDates({QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)});
    QApplication::processEvents();
    ASSERT_EQ(page->grid()->itemCount(), 1);
    // The card is looked up again instead of reusing the earlier pointer, since the grid has been
    // given another day's data in between.
    card = qobject_cast<RouteCardWidget*>(page->grid()->widgetAt(0));
    card->tap();
    QApplication::processEvents();
    auto* bags = qobject_cast<MoneyRoomBagsPage*>(nav.top());
    ASSERT_TRUE(bags);
    EXPECT_EQ(bags->title(), QStringLiteral("Route: R7 - Date: Today"));
    EXPECT_EQ(bloc->bags().selectedRouteId().value(), 7);
}

// The parentless "No Data" labels alive now (made and never placed, they outlive any page).
int strayNoDataLabels()
{
    // Widgets released with deleteLater still exist until their DeferredDelete event is handled.
    // Flushing those events first keeps labels that are already on their way out from being
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    // A widget without a parent is a top-level widget even if it was never shown, so forgotten
    // labels turn up in this list.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == QLatin1String("No Data"))
            ++n;
    return n;
}

// Compares the number of stray labels before and after a page's life. A difference is used rather
// than zero, so labels left by something else in the process do not decide the result.
TEST_F(MoneyRoomPagesTest, TheRoutesPageLeavesNoNoDataLabelBehind)
{
    const int before = strayNoDataLabels();
    {
        // QPointer turns null when the page is destroyed, so no dangling pointer remains after the
        // delete below.
        QPointer<MoneyRoomRoutsPage> page = openRoutes();
        ASSERT_EQ(page->grid()->itemCount(), 1) << "a list with a route never shows \"No Data\"";
        EXPECT_EQ(page->grid()->placeholder(), nullptr);
        // Taken out of the navigator before the delete, so that TearDown does not meet the page a
        // second time.
        nav.removeWidget(page);
        delete page;
    }
    EXPECT_EQ(strayNoDataLabels(), before);
}

// Checks the three sections and the counted total, then plays counter reports through the popup's
// phases, and ends with the question asked on leaving.
TEST_F(MoneyRoomPagesTest, TheBagsPageShowsItsSectionsTotalsAndThePopup)
{
    openRoutes();
    auto* bags = new MoneyRoomBagsPage(bloc, QStringLiteral("All Routes"), {QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, std::nullopt);
    nav.push(bags);
    EXPECT_FALSE(bags->hasList()) << "the list does not replay: the page waits";
    // Has to follow the creation of the page: the list is sent once, and a page made afterwards
    // would miss it. The empty route id asks for all routes, matching the one given to the page.
    bloc->bags().openRouteBags(std::nullopt);
    QApplication::processEvents();
    ASSERT_TRUE(bags->hasList());
    EXPECT_EQ(bags->countedSection()->headingText(), QStringLiteral("Counted: 1"));
    EXPECT_EQ(bags->notCountedSection()->headingText(), QStringLiteral("Not Counted   1"));
    EXPECT_EQ(bags->unassignedSection()->headingText(), QStringLiteral("Unassigned   3"));
    EXPECT_EQ(bags->countedMoneyTexts(),
              (QStringList{QStringLiteral("Coins: $10.50"), QStringLiteral("Bills: $120.00"), QStringLiteral("Total: $130.50")}));
    test::saveWidgetPng(&nav, QStringLiteral("money_room_bags"));

    // Three counter reports: the first shows with the sound, one during the show is dropped,
    // one during the hold replaces the content.
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("12"), 250, 4000, QString()});
    QApplication::processEvents();
    auto* popup = bags->popup();
    EXPECT_EQ(popup->phase(), moneyroompages::CountedBagPopupState::Phase::showing);
    EXPECT_EQ(sounds, 1);
    // Only the popup ignores this report; it still counts as the second of the three uploads
    // checked further down.
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("77"), 1, 1, QString()});
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(popup->texts().value(0), QStringLiteral("12"));
    // Without a timer the loop below would do nothing, and the phase check would fail for a less
    // obvious reason.
    ASSERT_FALSE(uiTimers.timers.empty());
    // No real time passes here. Firing the active 300 ms timer by hand ends the showing phase and
    // moves the popup to held.
    for (auto* t : uiTimers.timers)
        if (t->isActive() && t->intervalMs == 300)
            t->fire();
    EXPECT_EQ(popup->phase(), moneyroompages::CountedBagPopupState::Phase::held);
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("78"), 5, 6, QString()});
    EXPECT_EQ(sounds, 2);
    // The amounts are hundredths and appear in the reverse of the order given: 5 and 6 go in,
    // "0.06" and "0.05" come out.
    EXPECT_EQ(popup->texts(), (QStringList{QStringLiteral("78"), QStringLiteral("0.06"), QStringLiteral("0.05")}));
    test::saveWidgetPng(&nav, QStringLiteral("money_room_counted_bag_popup"));
    ASSERT_EQ(uploaded.size(), 3u);
    EXPECT_EQ(uploaded[0].state, UIDiruvurReportState::counted);
    EXPECT_EQ(uploaded[0].visitId, 2) << "bag 12 goes up with its visit";

    // Leaving with unassigned bags asks first.
    bags->onBackPressed();
    ASSERT_TRUE(bags->backQuestion());
    // The question only holds the page back: it stays on top until there is an answer.
    EXPECT_EQ(nav.top(), bags);
}

// A count still in the upload queue must override what the backend says about the bag, otherwise
// someone could count it twice. Emptying the queue hands the decision back to the backend's data.
TEST_F(MoneyRoomPagesTest, ACountWaitingForUploadShowsOnItsBagAsCounted)
{
    openRoutes();
    auto* bags = new MoneyRoomBagsPage(bloc, QStringLiteral("All Routes"), {QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, std::nullopt);
    nav.push(bags);
    bloc->bags().openRouteBags(std::nullopt);
    QApplication::processEvents();
    ASSERT_EQ(bags->notCountedSection()->count(), 1);
    // The count of bag 12 is in the queue (its upload failed, or is on its way).
    UIDiruvurReport queued = *bags->notCountedSection()->reports().front();
    // queued is a copy, so these edits do not touch the report that the section itself holds.
    queued.coins = 4321;
    queued.bills = 0;
    queued.state = UIDiruvurReportState::counted;
    bloc->bags().inPendingUploads({queued});
    QApplication::processEvents();
    EXPECT_EQ(bags->notCountedSection()->count(), 0) << "the bag no longer invites a second count";
    // Bag 11 from the backend plus the queued count of bag 12.
    ASSERT_EQ(bags->countedSection()->count(), 2);
    // The order of the cards is not assumed; the flag makes the test fail if no card carries the
    // waiting text, a case in which the check inside the loop would never run.
    bool marked = false;
    for (int i = 0; i < bags->countedSection()->count(); ++i) {
        BagCardWidget* card = bags->countedSection()->cardAt(i);
        ASSERT_TRUE(card);
        if (card->texts().contains(QStringLiteral("Waiting for upload"))) {
            marked = true;
            EXPECT_EQ(card->report()->coins, 4321);
        }
    }
    EXPECT_TRUE(marked);
    // Once uploaded the queue holds no count: the bag shows as the backend has it.
    bloc->bags().inPendingUploads({});
    QApplication::processEvents();
    EXPECT_EQ(bags->notCountedSection()->count(), 1);
}

// Fills in a bag without a number key by key and confirms it, checking that the typed values
// arrive at the upload sink as cents.
TEST_F(MoneyRoomPagesTest, TheBagEditorTypesOnTheSelectedBagAndConfirms)
{
    openRoutes();
    auto report = std::make_shared<UIDiruvurReport>();
    report->uuid = QStringLiteral("u1");
    report->note = QStringLiteral("Multiple visits with same cash bag number found");
    // The editor works on the bloc's selected report, so the selection is made before the editor
    // is built.
    bloc->bags().selectUIReport(report);
    BagDetailsWidget editor(bloc, {});
    editor.resize(1280, 480);
    EXPECT_EQ(editor.headerText(), QStringLiteral("Unknown Bag Number"));
    EXPECT_TRUE(editor.offersUnassignedActions());
    EXPECT_EQ(editor.noteText(), report->note.value());
    // No field has been chosen yet, so these keys show that typing starts in the bag number.
    editor.pressKey(QStringLiteral("4"));
    editor.pressKey(QStringLiteral("2"));
    EXPECT_EQ(editor.headerText(), QStringLiteral("Bag #42"));
    EXPECT_TRUE(editor.noteText().isEmpty()) << "a key clears the note";
    editor.selectField(1);
    // Money is typed from the cents upward: 1, 2, 3, 4 becomes 1234 cents, shown as $12.34. The
    // untouched third field stays a plain "0" and is uploaded as zero bills.
    for (const char* k : {"1", "2", "3", "4"})
        editor.pressKey(QString::fromLatin1(k));
    EXPECT_EQ(editor.fieldTexts(), (QStringList{QStringLiteral("42"), QStringLiteral("$12.34"), QStringLiteral("0")}));
    test::saveWidgetPng(&editor, QStringLiteral("money_room_bag_details"));
    editor.confirm();
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].coins, 1234);
    EXPECT_EQ(uploaded[0].bills, 0);
}

// Clicks labels and inputs in turn, with the focus moved elsewhere each time, to show that either
// click selects the field and brings the keyboard back to the editor.
TEST_F(MoneyRoomPagesTest, ATapOnAFieldsLabelSelectsItAndTheKeyboardTypesIntoIt)
{
    openRoutes();
    auto report = std::make_shared<UIDiruvurReport>();
    report->uuid = QStringLiteral("u1");
    report->bagNumber = QStringLiteral("55");
    bloc->bags().selectUIReport(report);
    QWidget window;
    auto* col = new QVBoxLayout(&window);
    auto* elsewhere = new QLineEdit(&window);
    col->addWidget(elsewhere);
    auto* editor = new BagDetailsWidget(bloc, {}, &window);
    col->addWidget(editor);
    window.resize(1280, 560);
    window.show();
    QApplication::processEvents();
    // focusWidget on the window names the child that would receive keys, and does not need the
    // window to be active on the desktop.
    EXPECT_EQ(window.focusWidget(), editor) << "the editor opens ready for the keyboard";

    struct Case {
        int field;
        bool onLabel;
        const char* keys;
        QStringList texts;
    };
    // The rows build on one another: each expected list keeps what earlier rows typed. In the last
    // row 9 is appended to the 25 cents and the backspace takes it off again, leaving $0.25.
    const Case cases[] = {
        {1, true, "25", {QStringLiteral("55"), QStringLiteral("$0.25"), QStringLiteral("0")}},
        {2, false, "7", {QStringLiteral("55"), QStringLiteral("$0.25"), QStringLiteral("$0.07")}},
        {0, true, "3", {QStringLiteral("553"), QStringLiteral("$0.25"), QStringLiteral("$0.07")}},
        {1, false, "9\b", {QStringLiteral("553"), QStringLiteral("$0.25"), QStringLiteral("$0.07")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Takes the focus away first; otherwise the editor would simply keep it and the check
        // after the click would prove nothing.
        elsewhere->setFocus();
        QWidget* target = c.onLabel ? static_cast<QWidget*>(editor->fieldLabel(c.field)) : editor->fieldInput(c.field);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(editor->selectedField(), c.field);
        ASSERT_EQ(window.focusWidget(), editor) << "the keyboard follows the selected field";
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '\b')
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClick(editor, *k);
        }
        EXPECT_EQ(editor->fieldTexts(), c.texts);
    }
    // The last row left field 1 selected, so the right arrow has to land on field 2.
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(editor->selectedField(), 2);
}

// Checks the summary, the grouping by day, the search and the handling of the date range that the
// page shares with others through the bloc.
TEST_F(MoneyRoomPagesTest, TheUnassignedPageCountsEveryBagAndGroupsTheRangeByDay)
{
    openRoutes();
    UIDateRange range;
    range.start = QDateTime(QDate(2024, 3, 3), QTime(11, 0), Qt::LocalTime);
    // Start and end are the same instant, 11:00, while the bags date from 10:00, 11:00 and 12:00.
    // All three must show, so the range works in whole days.
    range.end = range.start;
    bloc->routeSummaries().setUnassignedRange(range);
    auto* page = new MoneyRoomUnassignegBagsPage(bloc);
    nav.push(page);
    QApplication::processEvents();
    EXPECT_EQ(page->summaryText(), QStringLiteral("You have 3 unassigned bags with $37.02 unaccounted"));
    EXPECT_EQ(page->shownBags(), 3);
    EXPECT_EQ(page->groupHeadings(), QStringList{QStringLiteral("Mar 03, 2024")});
    const auto headers = page->findChildren<QLabel*>(QStringLiteral("bagHeader"));
    ASSERT_EQ(headers.size(), 3);
    for (QLabel* header : headers) {
        EXPECT_TRUE(header->text().startsWith(QStringLiteral("Bag 9")));
        EXPECT_TRUE(test::alike(test::paintedInk(header), Qt::white)) << "white on the red band: " << header->text().toStdString();
    }
    // Of the bag numbers 90, 91 and 92 only one contains the search text.
    page->searchField()->setText(QStringLiteral("91"));
    EXPECT_EQ(page->shownBags(), 1);
    page->applyPickedRange(std::vector<QDateTime>{range.start});
    EXPECT_EQ(bloc->routeSummaries().unassignedRange().value(), range) << "one picked day changes nothing";
    test::saveWidgetPng(&nav, QStringLiteral("money_room_unassigned_bags"));
    // The range lives in the shared bloc, so leaving the page has to drop it; otherwise the other
    // pages would go on using this page's choice.
    page->leave();
    EXPECT_NE(bloc->routeSummaries().unassignedRange().value(), range);
}

TEST_F(MoneyRoomPagesTest, TheLinkPillAndTheLogPage)
{
    // Starts without a value, which stands for the state in which no key is set yet.
    rx::BehaviorSubject<BleStatus> status;
    int taps = 0;
    BluetoothStatusWidget pill(status.stream(), [&]() { ++taps; });
    pill.tap();
    EXPECT_EQ(taps, 0) << "without a key the settings slot is asked (empty here)";
    status.add(BleStatus::disconnected);
    EXPECT_EQ(pill.text(), QStringLiteral("Connecting"));
    status.add(BleStatus::connected);
    EXPECT_TRUE(pill.text().startsWith(QStringLiteral("Connected")));
    // The same tap that did nothing for the callback before now reaches it, because the link is
    // connected.
    pill.tap();
    EXPECT_EQ(taps, 1);

    rx::BehaviorSubject<QString> log;
    RawDataPage raw(log.stream());
    EXPECT_EQ(raw.shownText(), QStringLiteral("No Data"));
    log.add(QStringLiteral("Start Scanning\nDiscovered AB-12\n"));
    EXPECT_TRUE(raw.shownText().contains(QStringLiteral("AB-12")));
    raw.resize(600, 400);
    test::saveWidgetPng(&raw, QStringLiteral("money_room_log_data"));
}


// Checks that cards are made on demand: the section knows about 600 bags but builds only the cards
// near the view until the user scrolls.
TEST_F(MoneyRoomPagesTest, ALongListOfBagsMakesTheCardsOfWhatIsInViewAndMoreOnScroll)
{
    fake.abandoned.clear();
    for (int i = 0; i < 600; ++i)
        fake.abandoned.push_back(countOperation(QStringLiteral("8%1").arg(i), 100 + i, 5, QStringLiteral("u%1").arg(i), 0,
                                                localSeconds(2024, 3, 3, 10)));
    openRoutes();
    auto* bags = new MoneyRoomBagsPage(bloc, QStringLiteral("All Routes"), {QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, std::nullopt);
    nav.push(bags);
    bloc->bags().openRouteBags(std::nullopt);
    QApplication::processEvents();
    // A second pass picks up work that was posted while the first one ran.
    QApplication::processEvents();
    auto* section = bags->unassignedSection();
    ASSERT_EQ(section->count(), 600);
    EXPECT_EQ(section->headingText(), QStringLiteral("Unassigned   600"));
    const int first = section->madeCards();
    EXPECT_GT(first, 0) << "the rows in view have their cards";
    // 200 is a loose upper bound, so the test does not depend on exact row heights or column
    // counts.
    EXPECT_LT(first, 200) << "rows far below wait";
    auto* scroll = bags->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // With a maximum of zero, the scroll below would move nothing and no further cards could be
    // expected.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the sections are laid out";
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(section->madeCards(), first);
    auto* last = section->cardAt(599);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isVisible());
    // Compares the report objects themselves, so the card at index 599 must be bound to the last
    // entry of the list, not to a look-alike.
    EXPECT_EQ(last->report(), section->reports().back());
    // Valid indexes run from 0 to 599; one past the end yields null rather than a card.
    EXPECT_FALSE(section->cardAt(600));
}

} // namespace OLP_TEST_FILE
