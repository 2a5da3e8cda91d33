/*
 * Drives the visits page inside a real Navigator, with sign-in, help and the backend faked, and
 * reads the outcome back from the view. Apart from the tile painting test, a test signs a user in
 * and pushes a page with open(), then usually hands a list of visits to the shared bloc with
 * show(); the page follows the bloc's lists and filters and sets its current visit. The bloc
 * provider, page registrations and client caches are process-wide, so they are reset around the
 * tests that use them. Results that need the event loop are waited for before they are read.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QCursor>
#include <QWheelEvent>
#include <set>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/HelpFakes.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/visits/VisitsBloc.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "pages/visits/VisitExceptionsRowWidget.h"
#include "pages/visits/VisitHighlightingRules.h"
#include "pages/visits/VisitStopTileWidget.h"
#include "pages/visits/VisitsPage.h"
#include "pages/visits/VisitsPages.h"
#include "pages/visits/VisitsTableRules.h"
#include "pages/visits/VisitsTableWidget.h"
#include "pages/visits/VisitsTotalsWidget.h"
#include "pages/visits/VisitsViewWidget.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/BarrierDialog.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds a visit whose texts and numbers follow from its id, so tests can tell visits apart: id 30
// gives code "P30", title "Machine 30" and sales of 70. The remaining values are a plain baseline;
// tests that want an exception lower the sales or change other fields afterwards. The title
// "Lobby" comes from the location, so visits at one location share it.
std::shared_ptr<UIVisit> visit(int id, int location, int route, const QString& status, qint64 started, PosType type)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->uuid = QStringLiteral("uuid-") + QString::number(id);
    v->customerLocationId = location;
    v->routeId = route;
    v->status = status;
    v->startedAt = started;
    // Just "Completed" visits get an end, 600 seconds after their start; with any other status the
    // end stays 0.
    v->completedAt = status == QLatin1String("Completed") ? started + 600 : 0;
    v->posType = type;
    v->posId = 100 + id;
    v->posCode = QStringLiteral("P") + QString::number(id);
    v->posTitle = QStringLiteral("Machine ") + QString::number(id);
    v->title = QStringLiteral("Lobby ") + QString::number(location);
    v->totalProductSales = 40.0 + id;
    v->filledToParEnd = 0.8;
    v->dexFileId = 1;
    v->adds = 10;
    return v;
}

class VisitsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // Both callbacks capture the fixture and hand out its members, so the provider must not
        // use them once the fixture is gone; TearDown resets it while those members still exist.
        deps.signIn = [this]() { return signIn; };
        deps.helpBackend = [this]() { return help.backend(); };
        BlocProvider::resetForTests(deps);
        StorageClient().setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
        nav.resize(1280, 800);
        // Registrations outlive a single test. Clearing them here and in TearDown keeps a test
        // that calls registerVisitsPages() from enabling the actions in one that expects them
        // grey.
        resetPageRegistrationsForTests();
    }
    void TearDown() override
    {
        resetPageRegistrationsForTests();
        // The pages were built with blocs of the provider, so they are deleted by hand before the
        // provider is reset; left to the Navigator, a member, they would live on until after
        // TearDown. Taking the widget at index 0 each time needs no care about shifting indexes.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The user's role is set before the page is built, since the role decides what the page
    // contains: a manager gets no totals. The page stays in the Navigator once pushed, and
    // TearDown deletes it, so tests keep a plain pointer.
    VisitsPage* open(UserRoles role = UserRoles::admin)
    {
        VevazizArar::instance().setUser(test::sessionUser({role}));
        auto* page = new VisitsPage(blocProvider().visits());
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // The day's visits reach the page as the bloc's list of the chosen days, once the
    // bloc's own (offline, empty) answer for the day is in.
    void show(UIVisitList visits)
    {
        auto bloc = blocProvider().visits();
        bloc->days().selectDates({QDateTime(QDate(2023, 3, 7), QTime(0, 0), Qt::UTC)});
        // A failed ASSERT_ in this void helper leaves the helper but not the calling test, which
        // then goes on without a published list.
        ASSERT_TRUE(olp::test::waitUntil([&]() { return !bloc->days().loading().value(); }, 3000));
        olp::test::drainPast(100);
        bloc->days().publishVisitsOnDateRangeForTests(std::make_shared<const UIVisitList>(std::move(visits)));
        QApplication::processEvents();
    }

    // Four visits that make three stops: visits 1 and 2 share location 1 and route 7, visit 3 is
    // alone at location 2 and visit 4 at location 3. Visits 1 and 3 are completed, which gives a
    // progress of "2 of 4". Sales of 4.5 make visit 3 the one exception. Many tests rest on these
    // counts, so a visit added here changes their expected values.
    UIVisitList day()
    {
        const qint64 nine = QDateTime(QDate(2023, 3, 7), QTime(9, 0), Qt::LocalTime).toSecsSinceEpoch();
        auto low = visit(3, 2, 8, QStringLiteral("Completed"), nine + 3600, PosType::vending);
        low->totalProductSales = 4.5;
        return {visit(1, 1, 7, QStringLiteral("Completed"), nine, PosType::vending),
                visit(2, 1, 7, QStringLiteral("In Progress"), nine + 1800, PosType::micromarket), low,
                visit(4, 3, 7, QStringLiteral("Scheduled"), 0, PosType::food)};
    }

    // Declaration order matters: members are destroyed from the last to the first, so the
    // Navigator goes first and the platform scope last.
    test::TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    test::FakeHelpBackend help;
    Navigator nav;
};

} // namespace

TEST_F(VisitsPageTest, AnAdminSeesTotalsAndTheStopsInTheThreeViews)
{
    auto* page = open();
    show(day());
    auto* view = page->view();
    ASSERT_NE(view->totals(), nullptr);
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Visit Progress")), QStringLiteral("2 of 4"));
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Total Exceptions")), QStringLiteral("1"));
    ASSERT_EQ(view->stops().size(), 3u);
    EXPECT_EQ(view->body()->itemCount(), 3);
    EXPECT_TRUE(view->pickOrdersLink()->isEnabled());
    test::saveWidgetPng(&nav, QStringLiteral("operations_grid"));

    view->setViewMode(VisitsViewWidget::ViewMode::list);
    QApplication::processEvents();
    EXPECT_EQ(view->body()->itemCount(), 3);
    test::saveWidgetPng(&nav, QStringLiteral("operations_list"));

    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    // Grid and list have one body item per stop, while the table is a single item whose model has
    // a row per visit: 1 item and 4 rows for the same three stops.
    EXPECT_EQ(view->body()->itemCount(), 1);
    auto* table = view->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->visitsModel()->rowCount(), 4);
    test::saveWidgetPng(&nav, QStringLiteral("operations_table"));
    // The first sort of the table's own header goes descending, the next ascending.
    table->onSort(0, table->sortAscending());
    // onSort() received the flag as it stood, false, and so sorted descending; it then turned the
    // flag to true for the next tap.
    EXPECT_FALSE(table->sortAscending() == false) << "the flag flips after each sort";
    EXPECT_EQ(table->visitsModel()->visitAt(0)->id, 3);

    // One highlighting rule: visits without a DEX file.
    ASSERT_TRUE(view->highlightingChip()->isVisible());
    // The entry is taken by position, so a reordered catalogue breaks this test; its chip must
    // read "DEX [T]" below. All four visits carry the file id 1 given by visit(), which is why the
    // loop expects each row to be highlighted.
    auto withDex = highlightingCatalogue()[8];
    withDex->values = {RuleNumber{1, true}};
    view->addHighlightingRule(withDex);
    QApplication::processEvents();
    table = view->table();
    ASSERT_NE(table, nullptr);
    const int dexColumn = static_cast<int>(VisitColumn::dex);
    for (int row = 0; row < table->visitsModel()->rowCount(); ++row)
        EXPECT_TRUE(table->visitsModel()->isHighlighted(row, dexColumn)) << row;
    EXPECT_FALSE(table->visitsModel()->isHighlighted(0, dexColumn - 1));
    // isHighlighted() counts value columns from zero, whereas a model index also counts the
    // columns in front of them, hence the kFirstValueColumn offset.
    const QModelIndex cell = table->visitsModel()->index(0, VisitsTableModel::kFirstValueColumn + dexColumn);
    EXPECT_EQ(table->visitsModel()->data(cell, Qt::BackgroundRole).value<QColor>(), QColor(0xFF7172AC));
    test::saveWidgetPng(&nav, QStringLiteral("operations_table_highlighted"));
    auto* chip = view->body()->widgetAt(0)->findChild<QPushButton*>(QStringLiteral("ruleChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->text(), QStringLiteral("DEX [T]"));
    view->addHighlightingRule(highlightingCatalogue()[0]);
    view->removeHighlightingRules(QStringLiteral("DEX"));
    QApplication::processEvents();
    ASSERT_EQ(view->highlightingRules().size(), 1u) << "only the rules of that name go";
    EXPECT_FALSE(view->table()->visitsModel()->isHighlighted(0, dexColumn));
    view->setViewMode(VisitsViewWidget::ViewMode::grid);
    EXPECT_TRUE(view->highlightingRules().empty()) << "the rules go with the table";
}

// The ids run from 1 to 30 and each visit has its own location, so there is a stop per visit.
// "P30" matches one code, while a shorter "P3" would match both P3 and P30.
TEST_F(VisitsPageTest, ASearchThatNarrowsTheStopsShowsOnlyTheMatchingOnes)
{
    auto* page = open();
    // Thirty stops, more than the grid shows at once.
    UIVisitList many;
    const qint64 nine = QDateTime(QDate(2023, 3, 7), QTime(9, 0), Qt::LocalTime).toSecsSinceEpoch();
    for (int i = 1; i <= 30; ++i)
        many.push_back(visit(i, i, 7, QStringLiteral("Completed"), nine + i * 60, PosType::vending));
    show(many);
    auto* view = page->view();
    ASSERT_EQ(view->stops().size(), 30u);
    auto* field = page->findChild<CategorySearchTextField*>();
    ASSERT_NE(field, nullptr);
    QLineEdit* search = field->textInput();
    // Fewer stops than tiles in view: the tiles are bound to the new stops only.
    QTest::keyClicks(search, QStringLiteral("P30"));
    olp::test::drainPast(400);
    QApplication::processEvents();
    EXPECT_EQ(view->stops().size(), 1u);
    EXPECT_EQ(view->body()->itemCount(), 1);
}

TEST_F(VisitsPageTest, AListGroupedOffTheScreensThreadShowsTheSameStopsAndTotalsAndOnlyTheLatestList)
{
    auto* page = open();
    auto* view = page->view();
    view->setGroupedApartFrom(1); // every list, as a long one would be
    show(day());
    // The stops are grouped on another thread and handed back later, so stops, totals and body are
    // read once isGrouping() has turned false, not right after show().
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !view->isGrouping(); }, 3000));
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Visit Progress")), QStringLiteral("2 of 4"));
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Total Exceptions")), QStringLiteral("1"));
    ASSERT_EQ(view->stops().size(), 3u);
    EXPECT_EQ(view->body()->itemCount(), 3);
    EXPECT_TRUE(view->pickOrdersLink()->isEnabled());

    // Two lists in a row: the answer for the first comes too late to be shown.
    auto bloc = blocProvider().visits();
    UIVisitList first = day();
    UIVisitList second = {day().front()};
    // No events are handled between the two calls, so the view has had no chance to show the first
    // list's grouped stops when the second list arrives.
    bloc->days().publishVisitsOnDateRangeForTests(std::make_shared<const UIVisitList>(first));
    bloc->days().publishVisitsOnDateRangeForTests(std::make_shared<const UIVisitList>(second));
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !view->isGrouping(); }, 3000));
    // isGrouping() can be false while an outdated answer is still under way; the extra wait gives
    // it time to arrive and, if it were not dropped, to bring back three stops.
    olp::test::drainPast(50);
    ASSERT_EQ(view->stops().size(), 1u);
    EXPECT_EQ(view->stops().front().visits.front()->id, 1);
    EXPECT_EQ(view->body()->itemCount(), 1);
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Visit Progress")), QStringLiteral("1 of 1"));

    // The table reads the grouped stops too.
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    ASSERT_NE(view->table(), nullptr);
    EXPECT_EQ(view->table()->visitsModel()->rowCount(), 1);
}

TEST_F(VisitsPageTest, WhileALongListIsFilteredApartThePageShowsItIsLoadingNotTheRowsBefore)
{
    auto* page = open();
    auto* view = page->view();
    auto bloc = blocProvider().visits();
    view->setGroupedApartFrom(1);
    show({day().front()});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !view->isGrouping(); }, 3000));
    ASSERT_EQ(view->stops().size(), 1u);
    EXPECT_FALSE(view->scaffold()->isLoadingShown());

    bloc->filters().setFilteredApartFrom(1); // every list, as a long one would be
    bloc->days().publishVisitsOnDateRangeForTests(std::make_shared<const UIVisitList>(day()));
    // Checked without letting events run: publishing must start the filtering and raise the
    // loading state within the call itself, leaving no moment in which the old rows pass for new
    // ones.
    ASSERT_TRUE(bloc->filters().isFiltering());
    EXPECT_TRUE(view->scaffold()->isLoadingShown()) << "the rows before are not shown as if they were the new list's";
    ASSERT_NE(view->body()->placeholder(), nullptr);
    EXPECT_EQ(view->body()->placeholder()->objectName(), QStringLiteral("categorySearchLoading"));
    // Two steps follow one another, first the filter and then the grouping. Waiting for the filter
    // alone could end between them, with the old stops still in the view.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !bloc->filters().isFiltering() && !view->isGrouping(); }, 3000));
    EXPECT_FALSE(view->scaffold()->isLoadingShown());
    ASSERT_EQ(view->stops().size(), 3u);
    EXPECT_EQ(view->body()->itemCount(), 3);
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Visit Progress")), QStringLiteral("2 of 4"));
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Total Exceptions")), QStringLiteral("1"));

    // A route that has none of them: once the answer is in, the body says there is nothing.
    auto other = std::make_shared<UIRoute>();
    // day() uses routes 7 and 8, so route 99 leaves no visit. The placeholder must then change
    // from the loading one to "visitsNoData", which tells an empty answer from a missing one.
    other->id = 99;
    bloc->filters().selectRoutes({other});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !bloc->filters().isFiltering() && !view->isGrouping(); }, 3000));
    QApplication::processEvents();
    ASSERT_NE(view->body()->placeholder(), nullptr);
    EXPECT_EQ(view->body()->placeholder()->objectName(), QStringLiteral("visitsNoData"));
}

TEST_F(VisitsPageTest, AManagerSeesNoTotals)
{
    auto* page = open(UserRoles::manager);
    show(day());
    EXPECT_EQ(page->view()->totals(), nullptr);
    EXPECT_NE(page->view()->toolRow(), nullptr);
}

TEST_F(VisitsPageTest, TheExceptionsSegmentListsTheRuleBreakersWithoutTotals)
{
    auto* page = open();
    show(day());
    auto* view = page->view();
    auto* exceptions = view->findChild<QPushButton*>(QStringLiteral("segmentExceptions"));
    ASSERT_NE(exceptions, nullptr);
    QTest::mouseClick(exceptions, Qt::LeftButton);
    ASSERT_TRUE(olp::test::waitUntil([&]() { return view->segment() == 1; }, 1000));
    QApplication::processEvents();
    EXPECT_EQ(view->totals(), nullptr);
    EXPECT_EQ(view->toolRow(), nullptr);
    // Of the visits in day() just visit 3 breaks a rule, so the body has one item for it, and its
    // 4.5 is written out with two decimals.
    ASSERT_EQ(view->body()->itemCount(), 1);
    auto* row = view->body()->widgetAt(0)->findChild<VisitExceptionsRowWidget*>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labels(), QStringList{QStringLiteral("Low Sales $4.50")});
    test::saveWidgetPng(&nav, QStringLiteral("operations_exceptions"));

    // Back to the visits: a fresh search with its totals again.
    auto* visits = view->findChild<QPushButton*>(QStringLiteral("segmentVisits"));
    QTest::mouseClick(visits, Qt::LeftButton);
    ASSERT_TRUE(olp::test::waitUntil([&]() { return view->segment() == 0; }, 1000));
    EXPECT_NE(view->totals(), nullptr);
}

TEST_F(VisitsPageTest, AnEmptyDayShowsNoDataAndZeroTotals)
{
    auto* page = open();
    show({});
    auto* view = page->view();
    EXPECT_EQ(view->body()->itemCount(), 0);
    ASSERT_NE(view->body()->placeholder(), nullptr);
    EXPECT_EQ(view->body()->placeholder()->objectName(), QStringLiteral("visitsNoData"));
    // An empty list is still an answer: the totals are present and count zero, and the links that
    // need visits are disabled instead of hidden.
    EXPECT_EQ(view->totals()->valueOf(QStringLiteral("Visit Progress")), QStringLiteral("0 of 0"));
    EXPECT_FALSE(view->pickOrdersLink()->isEnabled());
    EXPECT_FALSE(view->visitsOnDayLink()->isEnabled());
}

// Without an answer for the day (the offline backend answers nothing) the page says so
// and offers another try, never "No Data" nor an endless "Loading Data...".
TEST_F(VisitsPageTest, ADayWhoseVisitsCouldNotBeLoadedSaysSoAndTriesAgain)
{
    auto* page = open();
    auto bloc = blocProvider().visits();
    // show() is not used here because it would publish a list; the day is chosen and left with the
    // offline backend's lack of an answer.
    bloc->days().selectDates({QDateTime(QDate(2023, 3, 7), QTime(0, 0), Qt::UTC)});
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !bloc->days().loading().value(); }, 3000));
    QApplication::processEvents();
    auto* view = page->view();
    QWidget* placeholder = view->body()->placeholder();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->objectName(), QStringLiteral("visitsLoadFailed"));
    QStringList texts;
    for (auto* label : placeholder->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Could not load the visits."))) << texts.join(u'|').toStdString();
    QPushButton* again = nullptr;
    for (auto* b : placeholder->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Try Again"))
            again = b;
    ASSERT_NE(again, nullptr);
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_TRUE(bloc->days().loading().value()) << "the day is asked for again";

    ASSERT_TRUE(olp::test::waitUntil([&]() { return !bloc->days().loading().value(); }, 3000));
    // The list is published after the second attempt has ended, as otherwise that attempt's own
    // outcome could still replace it.
    bloc->days().publishVisitsOnDateRangeForTests(std::make_shared<const UIVisitList>(day()));
    QApplication::processEvents();
    EXPECT_GT(view->body()->itemCount(), 0) << "an answer shows its visits";
    EXPECT_TRUE(!view->body()->placeholder() || view->body()->placeholder()->objectName() != QLatin1String("visitsLoadFailed"));
}

TEST_F(VisitsPageTest, DriverCheckInIsInertUntilRoutesHaveCompletedVisits)
{
    auto* page = open();
    show(day());
    auto* checkIn = page->driverCheckInButton();
    EXPECT_FALSE(checkIn->isEnabled());
    EXPECT_FALSE(page->action(QStringLiteral("Create Visit"))->isEnabled()) << "its page comes with visit details";
    auto route = std::make_shared<UIRoute>();
    route->id = 7;
    route->code = QStringLiteral("R7");
    // Route 7 has visits 1, 2 and 4, at locations 1 and 3, which makes two stops; visit 3 drops
    // out with route 8. Visit 1 is completed, so check-in becomes possible.
    blocProvider().visits()->filters().selectRoutes({route});
    QApplication::processEvents();
    EXPECT_TRUE(checkIn->isEnabled());
    EXPECT_EQ(page->view()->routesChip()->text(), QStringLiteral("R7"));
    EXPECT_EQ(page->view()->stops().size(), 2u) << "only route 7's visits";
    page->view()->clearRoutes();
    EXPECT_FALSE(checkIn->isEnabled());
    EXPECT_EQ(page->view()->routesChip()->text(), QStringLiteral("Routes"));
}

TEST_F(VisitsPageTest, DriverCheckInOpensItsDocumentsOverTheDimmedBarrier)
{
    auto* page = open();
    show(day());
    auto route = std::make_shared<UIRoute>();
    route->id = 7;
    route->code = QStringLiteral("R7");
    blocProvider().visits()->filters().selectRoutes({route});
    QApplication::processEvents();
    auto* checkIn = page->driverCheckInButton();
    ASSERT_TRUE(checkIn->isEnabled());
    checkIn->click();
    QApplication::processEvents();

    ASSERT_EQ(nav.modalCount(), 1) << "the documents' dialog is a modal route of the window";
    auto* dialog = qobject_cast<BarrierDialog*>(nav.topModal());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), nav.rect()) << "the barrier covers the whole window";
    EXPECT_EQ(dialog->contentRect().size(), QSize(400, 250));
    // In the 1280 by 800 window a centred content of 400 by 250 starts at (440, 275). Both centres
    // come out as (639, 399), since QRect::center() rounds down in the same way for each.
    EXPECT_EQ(dialog->contentRect().center(), nav.rect().center());
    QStringList buttons;
    for (auto* b : dialog->content()->findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("All Visits"), QStringLiteral("Collect Visits"), QStringLiteral("Bring Backs")}));
    QImage shot(dialog->size(), QImage::Format_ARGB32);
    // The image starts transparent and the empty render flags leave out the children and the
    // window background, so the pixel shows what the dialog itself paints. The point (5, 5) lies
    // outside the content, and 0x8A is 138 of 255, about 54 %.
    shot.fill(Qt::transparent);
    dialog->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(shot.pixelColor(5, 5), QColor::fromRgba(0x8A000000)) << "the barrier is black at 54 %";

    // A press on the barrier closes it.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(nav.modalCount(), 0);
}

TEST_F(VisitsPageTest, AnActionIsGreyUntilItsFamilyFillsItsSlotAndLiveAfter)
{
    const QStringList actions = {QStringLiteral("Create Visit"), QStringLiteral("Create Invoice"), QStringLiteral("Schedule Delivery")};
    auto* before = open();
    show(day());
    for (const QString& text : actions)
        EXPECT_FALSE(before->action(text)->isEnabled()) << text.toStdString();
    EXPECT_EQ(before->view()->pickOrdersLink()->toolTip(), QStringLiteral("Not available yet"));
    EXPECT_FALSE(drawerPage(DrawerPage::operations));

    // The first page was built before the registration; the live actions are looked for on a
    // second page, opened after it in the same Navigator.
    registerVisitsPages();
    auto* after = open();
    show(day());
    for (const QString& text : actions)
        EXPECT_TRUE(after->action(text)->isEnabled()) << text.toStdString();
    EXPECT_EQ(after->view()->pickOrdersLink()->toolTip(), QString());
    // An empty factory stands for a drawer entry without a page, as checked before the
    // registration. The widget the factory makes is not put into the Navigator, so the test owns
    // it through a unique_ptr.
    const PageFactory operations = drawerPage(DrawerPage::operations);
    ASSERT_TRUE(operations);
    std::unique_ptr<QWidget> page(operations());
    EXPECT_NE(qobject_cast<VisitsPage*>(page.get()), nullptr);
}

TEST_F(VisitsPageTest, TheActionsMenuOpensWithCreateVisitAtItsTop)
{
    registerVisitsPages();
    auto* page = open();
    show(day());
    page->bar()->openActionsMenu();
    ASSERT_NE(page->bar()->openMenu(), nullptr);
    QApplication::processEvents();
    test::saveWidgetPng(&nav, QStringLiteral("operations_actions_menu"));
    auto* panel = page->bar()->openMenu()->findChild<QWidget*>(QStringLiteral("appBarMenuPanel"));
    ASSERT_NE(panel, nullptr);
    // No header row: the menu has no title.
    const QPoint top = page->action(QStringLiteral("Create Visit"))->mapTo(panel, QPoint(0, 0));
    EXPECT_EQ(top.y(), 0);
    // Four rows of 50 pixels and 3 pixels more make 203, which leaves no room for a title row.
    EXPECT_EQ(panel->height(), 4 * 50 + 3);
    page->bar()->closeMenu();
}

TEST_F(VisitsPageTest, CreateVisitAsksForAPosWithTheMenuLeftBehindIt)
{
    registerVisitsPages();
    auto* page = open();
    show(day());
    page->bar()->openActionsMenu();
    ASSERT_NE(page->bar()->openMenu(), nullptr);
    QApplication::processEvents();
    auto* createVisit = page->action(QStringLiteral("Create Visit"));
    ASSERT_TRUE(createVisit && createVisit->isEnabled());
    QTest::mouseClick(createVisit, Qt::LeftButton, {}, createVisit->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(nav.modalCount(), 1) << "the point-of-sale dialog is open";
    QWidget* dialog = nav.topModal();
    bool titled = false;
    for (auto* label : dialog->findChildren<QLabel*>())
        titled = titled || label->text() == QLatin1String("Select POS");
    EXPECT_TRUE(titled);
    ASSERT_NE(page->bar()->openMenu(), nullptr) << "the menu stays open behind the dialog";
    // openMenu() stays non-null while the dialog is up, so it cannot tell whether the menu has
    // made way; menuSteppedAside() does. Going back closes the dialog, and the menu must then be
    // visible without being opened again.
    EXPECT_TRUE(page->bar()->menuSteppedAside());
    EXPECT_TRUE(nav.goBack()) << "the dialog is left";
    QApplication::processEvents();
    ASSERT_NE(page->bar()->openMenu(), nullptr);
    EXPECT_TRUE(page->bar()->openMenu()->isVisible()) << "back once the dialog has gone";
    page->bar()->closeMenu();
}

TEST_F(VisitsPageTest, ATappedCardBecomesTheCurrentVisit)
{
    auto* page = open();
    show(day());
    auto* item = page->view()->body()->widgetAt(0);
    ASSERT_NE(item, nullptr);
    auto* tile = item->findChild<VisitStopTileWidget*>();
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(tile->shownVisits().empty());
    // A tile can show several visits of one stop, so the place of the click decides which visit is
    // chosen. visitRect(0) is the area of the first one, in the tile's own coordinates.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->visitRect(0).center());
    auto bloc = blocProvider().visits();
    ASSERT_TRUE(bloc->details().currentUIVisit().hasValue());
    // Compared as pointers: the current visit must be the object shown, not an equal copy.
    EXPECT_EQ(bloc->details().currentUIVisit().value(), tile->shownVisits().front());
}

TEST_F(VisitsPageTest, ASearchThatNarrowsTheStopsBindsOnlyTheStopsLeft)
{
    auto* page = open();
    const qint64 nine = QDateTime(QDate(2023, 3, 7), QTime(9, 0), Qt::LocalTime).toSecsSinceEpoch();
    UIVisitList many;
    for (int id = 1; id <= 12; ++id)
        many.push_back(visit(id, id, 7, QStringLiteral("Completed"), nine + id * 600, PosType::vending));
    show(many);
    auto* view = page->view();
    ASSERT_EQ(view->body()->itemCount(), 12);
    auto* input = view->findChild<QLineEdit*>();
    ASSERT_NE(input, nullptr);
    // "Machine 1" matches the titles of 1, 10, 11 and 12, hence 4 stops, and "Machine 12" just
    // one. The shrinking count is the point: tiles that were bound to later stops must not be
    // asked for stops that no longer exist.
    for (const auto& search : std::vector<std::pair<QString, int>>{{QStringLiteral("Machine 1"), 4}, {QStringLiteral("Machine 12"), 1}}) {
        const QString& typed = search.first;
        const int stops = search.second;
        input->clear();
        QTest::keyClicks(input, typed);
        ASSERT_TRUE(olp::test::waitUntil([&]() { return view->body()->itemCount() == stops; }, 3000)) << typed.toStdString();
        QApplication::processEvents();
        ASSERT_EQ(view->stops().size(), static_cast<std::size_t>(stops));
        // The tiles in view show the stops that are left; no tile stands past the last.
        ASSERT_NE(view->body()->widgetAt(0), nullptr);
        for (int i = 0; i < 12; ++i) {
            auto* item = view->body()->widgetAt(i);
            if (i >= stops) {
                EXPECT_EQ(item, nullptr) << i;
                continue;
            }
            if (!item)
                continue; // below the fold
            auto* tile = item->findChild<VisitStopTileWidget*>();
            ASSERT_NE(tile, nullptr);
            ASSERT_EQ(tile->shownVisits().size(), 1u);
            EXPECT_EQ(tile->shownVisits().front()->posTitle, view->stops()[static_cast<std::size_t>(i)].visits.front()->posTitle);
        }
    }
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

namespace {

// Returns the first visible widget of the type among all widgets of the application, or null.
// allWidgets() promises no order, so the result is meaningful while at most one such widget is
// visible.
template <class W>
W* anyVisible()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Finds a card by the id of its route. Hidden cards are passed over, as are those without a route,
// whose id could not be read; null means that no visible card offers the route.
RoutePickerCard* routeCard(int routeId)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* card = qobject_cast<RoutePickerCard*>(w); card && card->isVisible() && card->route()
            && card->route()->id == routeId)
            return card;
    return nullptr;
}

// Clicks the middle of a widget and lets events run before the next step. A null widget fails the
// test without being touched, but the ASSERT_ leaves just this helper and the calling test goes
// on.
void clickAndSettle(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    olp::test::drainPast(50);
    QApplication::processEvents();
}

} // namespace

TEST_F(VisitsPageTest, TheRoutesFilterAppliesOnDoneAndKeepsNothingOnCancel)
{
    auto routes = std::make_shared<IdMap<routes::Route>>();
    for (int id : {7, 8}) {
        auto r = std::make_shared<routes::Route>();
        r->set_id(id);
        r->set_code("R" + std::to_string(id));
        r->add_tags("Division:North");
        routes->insert(id, r);
    }
    // The route list is the routes bloc's: it is built once the caches it reads are in.
    auto& client = Ridozudo::instance();
    // Empty maps are enough: what counts is that each cache has been filled, even with nothing.
    client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
    client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
    client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
    Ridozudo::instance().cachesForTests().routes.add(routes);
    auto* page = open();
    show(day());
    auto bloc = blocProvider().visits();

    page->view()->openRoutesFilter();
    olp::test::drainPast(50);
    ASSERT_NE(anyVisible<RoutesPicker>(), nullptr);
    clickAndSettle(routeCard(7));
    auto dialog = EditDialogHandle::of(anyVisible<RoutesPicker>());
    EXPECT_TRUE(bloc->filters().selectedRoutes().value().empty()) << "nothing applies before Done";
    clickAndSettle(dialog.doneButton());
    ASSERT_EQ(bloc->filters().selectedRoutes().value().size(), 1u);
    EXPECT_EQ(bloc->filters().selectedRoutes().value().front()->id, 7);

    page->view()->openRoutesFilter();
    olp::test::drainPast(50);
    clickAndSettle(routeCard(8));
    auto second = EditDialogHandle::of(anyVisible<RoutesPicker>());
    clickAndSettle(second.cancelButton());
    ASSERT_EQ(bloc->filters().selectedRoutes().value().size(), 1u) << "Cancel keeps the filter as it was";
    EXPECT_EQ(bloc->filters().selectedRoutes().value().front()->id, 7);
    EXPECT_EQ(page->view()->routesChip()->text(), QStringLiteral("R7"));
    // The caches belong to the one client instance of the process, so the test's routes and empty
    // maps are forgotten here, or later tests would find them.
    Ridozudo::instance().cachesForTests().routes.forget();
    client.cachesForTests().users.forget();
    client.cachesForTests().customers.forget();
    client.cachesForTests().locationsBySkuLocationId.forget();
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

namespace {

// Thirty deliveries of one route, one a location, completed a minute apart; every third
// one is still scheduled (not started).
UIVisitList longDay()
{
    const qint64 eight = QDateTime(QDate(2023, 3, 7), QTime(8, 0), Qt::LocalTime).toSecsSinceEpoch();
    UIVisitList visits;
    for (int id = 1; id <= 30; ++id) {
        // Ids 3, 6 and so on up to 30 are scheduled, ten of them, and have a start of 0. The other
        // twenty start in the order of their ids, so sorting them by date also sorts them by id.
        const bool planned = id % 3 == 0;
        visits.push_back(visit(id, id, 7, planned ? QStringLiteral("Scheduled") : QStringLiteral("Completed"),
                               planned ? 0 : eight + 60 * id, PosType::delivery));
    }
    return visits;
}

int globalLeft(const QWidget* w, int x = 0)
{
    return w->mapToGlobal(QPoint(x, 0)).x();
}

} // namespace

TEST_F(VisitsPageTest, TheTableHeaderStaysPinnedWhileTheRowsScrollAndSortsFromThere)
{
    auto* page = open();
    show(longDay());
    auto* view = page->view();
    EXPECT_EQ(view->pinnedHeader(), nullptr) << "only the table has it";
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    auto* pinned = view->pinnedHeader();
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(view->body()->stickyHeader(), pinned);
    EXPECT_FALSE(view->body()->isStickyHeaderShown()) << "at the top the table's own header is in view";
    // No strip is kept for the pinned row: the table starts right below the tool row.
    ASSERT_NE(view->body()->widgetAt(0), nullptr);
    EXPECT_EQ(view->body()->widgetAt(0)->y(), view->body()->header()->geometry().bottom() + 1);
    EXPECT_EQ(view->toolRow()->mapTo(view->body()->viewport(), QPoint(0, view->toolRow()->height())).y(),
              view->body()->widgetAt(0)->y());

    auto* bar = view->body()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 600);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    ASSERT_TRUE(view->body()->isStickyHeaderShown());
    EXPECT_EQ(pinned->geometry().top(), 0);
    EXPECT_GE(pinned->height(), VisitsTableHeaderWidget::kHeight);
    auto* table = view->table();
    ASSERT_NE(table, nullptr);
    const QRect firstRow = table->visualRect(table->visitsModel()->index(0, 0));
    EXPECT_LT(table->viewport()->mapTo(view->body()->viewport(), firstRow.topLeft()).y(), -600) << "the rows scrolled under it";
    // Each cell stands over its column of the rows.
    const auto* header = table->horizontalHeader();
    for (int column : {0, 7, 14}) {
        // cell() takes a value column, but the header of the rows wants a section, which also
        // counts the leading columns. The tolerance of 1 allows for a pixel of rounding.
        const int section = VisitsTableModel::kFirstValueColumn + column;
        EXPECT_NEAR(globalLeft(pinned->cell(column)), globalLeft(header, header->sectionViewportPosition(section)), 1) << column;
        EXPECT_NEAR(pinned->cell(column)->width(), header->sectionSize(section), 1) << column;
        EXPECT_EQ(pinned->cell(column)->toolTip(), visitColumnTitle(column));
    }
    test::saveWidgetPng(&nav, QStringLiteral("operations_table_pinned_header"));

    // The first tap on "Date" sorts ascending, the next tap ("Status") descending.
    QTest::mouseClick(pinned->cell(static_cast<int>(VisitColumn::date)), Qt::LeftButton);
    const auto* rows = table->visitsModel();
    ASSERT_EQ(rows->rowCount(), 30);
    // Ascending by date, the ten scheduled visits with start 0 fill rows 0 to 9 and the twenty
    // completed ones rows 10 to 29. The second loop starts at 11 because it compares a row with
    // the one before it, and row 10 follows a scheduled visit. Id 30 is scheduled, so the last row
    // holds id 29.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(rows->visitAt(row)->startedAt.value_or(0), 0) << "not started comes first";
    for (int row = 11; row < 30; ++row)
        EXPECT_LT(rows->visitAt(row - 1)->id, rows->visitAt(row)->id) << row;
    EXPECT_EQ(rows->visitAt(29)->id, 29);
    // This flag tells the direction just used: a tap on the pinned header flips it and sorts by
    // the new value, so the first tap gives ascending. The table's own onSort() works the other
    // way round, sorting by the flag it is given and flipping it afterwards, so the two must not
    // be mixed up.
    EXPECT_TRUE(view->sortAscending());
    QTest::mouseClick(pinned->cell(static_cast<int>(VisitColumn::status)), Qt::LeftButton);
    const int status = static_cast<int>(VisitColumn::status);
    EXPECT_EQ(visitCellText(*rows->visitAt(0), status), QStringLiteral("Scheduled"));
    EXPECT_EQ(visitCellText(*rows->visitAt(29), status), QStringLiteral("Completed"));
    for (int row = 1; row < rows->rowCount(); ++row)
        EXPECT_GE(visitCellText(*rows->visitAt(row - 1), status).toLower(), visitCellText(*rows->visitAt(row), status).toLower()) << row;
    EXPECT_FALSE(view->sortAscending());
    EXPECT_TRUE(view->body()->isStickyHeaderShown()) << "sorting keeps the place";

    view->setViewMode(VisitsViewWidget::ViewMode::grid);
    QApplication::processEvents();
    EXPECT_EQ(view->pinnedHeader(), nullptr);
    EXPECT_EQ(view->body()->stickyHeader(), nullptr);

    // The Exceptions segment keeps it in table mode; a tap there only flips the flag.
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    view->setSegment(1);
    QApplication::processEvents();
    ASSERT_NE(view->pinnedHeader(), nullptr);
    EXPECT_EQ(view->body()->stickyHeader(), view->pinnedHeader());
    QTest::mouseClick(view->pinnedHeader()->cell(0), Qt::LeftButton);
    // The Status tap left the flag at false, and it survived the changes of mode and segment, so
    // one tap here makes it true.
    EXPECT_TRUE(view->sortAscending());
}

TEST_F(VisitsPageTest, TheSegmentSwitchStaysWhereItIsWhenTheSegmentChanges)
{
    // A long list of visits (the scroll area scrolls) against a short list of exceptions
    // (it does not), in each view mode.
    auto* page = open();
    auto visits = longDay();
    visits.front()->posType = PosType::vending; // one low-sales exception
    visits.front()->totalProductSales = 4.5;
    show(visits);
    auto* view = page->view();
    // The place is the rectangle from the left button's top left to the right button's bottom
    // right, in window coordinates. The buttons are looked up on each call, since a change of
    // segment may replace them. If one is missing the result is a null rectangle, which the
    // isNull() check catches; otherwise two missing switches would compare as equal.
    auto switchPlace = [&]() {
        auto* b = view->findChild<QPushButton*>(QStringLiteral("segmentVisits"));
        auto* e = view->findChild<QPushButton*>(QStringLiteral("segmentExceptions"));
        return b && e ? QRect(b->mapTo(&nav, QPoint(0, 0)), e->mapTo(&nav, QPoint(e->width(), e->height()))) : QRect();
    };
    for (const auto mode : {VisitsViewWidget::ViewMode::grid, VisitsViewWidget::ViewMode::table}) {
        SCOPED_TRACE(static_cast<int>(mode));
        view->setViewMode(mode);
        QApplication::processEvents();
        // The visits must overflow the view, or the test would not cover a scroll bar that comes
        // and goes with the segment and could shift the switch sideways.
        ASSERT_GT(view->body()->verticalScrollBar()->maximum(), 0);
        const QRect onVisits = switchPlace();
        ASSERT_FALSE(onVisits.isNull());
        if (mode == VisitsViewWidget::ViewMode::grid)
            test::saveWidgetPng(&nav, QStringLiteral("operations_segment_visits"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("segmentExceptions")), Qt::LeftButton);
        ASSERT_TRUE(olp::test::waitUntil([&]() { return view->segment() == 1; }, 1000));
        QApplication::processEvents();
        ASSERT_EQ(view->body()->itemCount(), 1);
        EXPECT_EQ(switchPlace(), onVisits);
        if (mode == VisitsViewWidget::ViewMode::grid)
            test::saveWidgetPng(&nav, QStringLiteral("operations_segment_exceptions"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("segmentVisits")), Qt::LeftButton);
        ASSERT_TRUE(olp::test::waitUntil([&]() { return view->segment() == 0; }, 1000));
        QApplication::processEvents();
        EXPECT_EQ(switchPlace(), onVisits);
    }
}

TEST_F(VisitsPageTest, TheTableShownAgainIsTheOneMadeBeforeWithTheRowsOfTheListShownNow)
{
    auto* page = open();
    show(day());
    auto* view = page->view();
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    auto* table = view->table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->visitsModel()->rowCount(), 4);
    table->onSort(static_cast<int>(VisitColumn::date), true);
    ASSERT_TRUE(table->isReordered());

    // Shown again after a sort of its own: the rows of the stops, in their order.
    view->setViewMode(VisitsViewWidget::ViewMode::list);
    QApplication::processEvents();
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    ASSERT_EQ(view->table(), table) << "kept, not made again";
    std::vector<int> ids;
    for (const auto& stop : view->stops())
        for (const auto& v : stop.visits)
            ids.push_back(v->id);
    ASSERT_EQ(table->visitsModel()->rowCount(), static_cast<int>(ids.size()));
    for (int row = 0; row < table->visitsModel()->rowCount(); ++row)
        EXPECT_EQ(table->visitsModel()->visitAt(row)->id, ids[static_cast<std::size_t>(row)]) << row;

    // Another list comes while the grid is shown: back in the table, its rows are that list's.
    view->setViewMode(VisitsViewWidget::ViewMode::grid);
    QApplication::processEvents();
    // day()[2] is visit 3. The list arrives while the grid is shown, so the kept table must take
    // over the new rows when it is shown again; its old rows would be four.
    blocProvider().visits()->days().publishVisitsOnDateRangeForTests(std::make_shared<const UIVisitList>(UIVisitList{day()[2]}));
    QApplication::processEvents();
    ASSERT_EQ(view->stops().size(), 1u);
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    ASSERT_EQ(view->table(), table);
    ASSERT_EQ(table->visitsModel()->rowCount(), 1);
    EXPECT_EQ(table->visitsModel()->visitAt(0)->id, 3);
    // The grid shown again shows that list's stop too.
    view->setViewMode(VisitsViewWidget::ViewMode::grid);
    QApplication::processEvents();
    ASSERT_EQ(view->body()->itemCount(), 1);
    auto* tile = view->body()->widgetAt(0)->findChild<VisitStopTileWidget*>();
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->isVisible());
    ASSERT_EQ(tile->shownVisits().size(), 1u);
    EXPECT_EQ(tile->shownVisits().front()->id, 3);
    // table() is null outside table mode, even though the table itself is kept for the next time.
    EXPECT_EQ(view->table(), nullptr);
}

TEST_F(VisitsPageTest, ALongTableIsNoHigherThanTheViewYetItsRowsFollowThePagesScrollingAndClicks)
{
    auto* page = open();
    const qint64 eight = QDateTime(QDate(2023, 3, 7), QTime(8, 0), Qt::LocalTime).toSecsSinceEpoch();
    UIVisitList visits;
    for (int id = 1; id <= 400; ++id)
        visits.push_back(visit(id, id, 7, QStringLiteral("Completed"), eight + 60 * id, PosType::delivery));
    show(visits);
    auto* view = page->view();
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    auto* table = view->table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->visitsModel()->rowCount(), 400);
    QWidget* area = view->body()->viewport();
    // Laid out in full, 400 rows of 57 pixels would be 22800 high. The table stays about as high
    // as the view instead, and the page's scroll bar decides which rows it shows.
    EXPECT_LE(table->height(), area->height() + VisitsTableHeaderWidget::kHeight) << "only the rows in view are laid out";

    // The row under a point of the view, and where that row stands in the view.
    const QPoint point(150, area->height() / 2);
    // Both helpers convert between the view's coordinates and those of the table's viewport, which
    // rowAt() and visualRect() use. They read the table when called, so they give the state after
    // the latest scrolling.
    auto rowAt = [&]() { return table->rowAt(table->viewport()->mapFrom(area, point).y()); };
    auto rowTop = [&](int row) {
        return table->viewport()->mapTo(area, table->visualRect(table->visitsModel()->index(row, 0)).topLeft()).y();
    };
    auto* bar = view->body()->verticalScrollBar();
    // A start of 57 * 150 = 8550 pixels lies well inside the list, so the jump of 120 rows, to
    // 15390, stays short of the end.
    bar->setValue(57 * 150);
    QApplication::processEvents();
    const int row = rowAt();
    ASSERT_GT(row, 100);
    const int top = rowTop(row);
    // Scrolled by whole rows, the same point shows the row as many rows further, where it stood.
    for (const int rows : {1, 7, 120}) {
        bar->setValue(57 * 150 + 57 * rows);
        QApplication::processEvents();
        EXPECT_EQ(rowAt(), row + rows) << rows;
        EXPECT_EQ(rowTop(row + rows), top) << rows;
        EXPECT_TRUE(view->body()->isStickyHeaderShown());
    }
    // At the end the last row is the last one in view.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(table->rowAt(table->viewport()->mapFrom(area, QPoint(150, area->height() - 8)).y()), 399);

    // The wheel over the table is left to the page (a turn of the mouse's wheel goes on to
    // the page's scroll area), which moves the rows with it.
    bar->setValue(57 * 150);
    QApplication::processEvents();
    // Sends one notch of the wheel downwards, -120 in Qt's units, straight to the target and tells
    // whether the event was accepted. The table is expected to leave it unaccepted and stay where
    // it is; the test then sends another to the scroll area, which must move the bar.
    auto turn = [&](QWidget* target) {
        const QPoint at = target->mapFrom(area, point);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        QApplication::processEvents();
        return wheel.isAccepted();
    };
    EXPECT_FALSE(turn(table->viewport()));
    EXPECT_EQ(bar->value(), 57 * 150);
    EXPECT_EQ(rowTop(row), top) << "the table did not scroll on its own";
    turn(area);
    EXPECT_GT(bar->value(), 57 * 150);
    // Moving the bar down by some pixels lifts the row by as many, so adding the bar's travel to
    // the new top gives the old top.
    EXPECT_EQ(rowTop(row) + bar->value() - 57 * 150, top) << "the rows moved with the page";

    // A click on a row's card opens that row's visit.
    const auto shown = table->visitsModel()->visitAt(rowAt());
    QCursor::setPos(area->mapToGlobal(point));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->viewport()->mapFrom(area, point));
    auto bloc = blocProvider().visits();
    ASSERT_TRUE(bloc->details().currentUIVisit().hasValue());
    EXPECT_EQ(bloc->details().currentUIVisit().value(), shown);
}

TEST_F(VisitsPageTest, TheTableKeepsItsDirectionFlagWhileItIsShown)
{
    auto* page = open();
    show(day());
    auto* view = page->view();
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    auto* table = view->table();
    ASSERT_NE(table, nullptr);
    table->onSort(0, table->sortAscending()); // the first tap of its own header: descending
    ASSERT_TRUE(table->sortAscending());
    // A rebuild of the rows (a new rule, a new list) keeps the flag.
    view->addHighlightingRule(highlightingCatalogue()[0]);
    QApplication::processEvents();
    ASSERT_EQ(view->table(), table);
    EXPECT_TRUE(table->sortAscending());
    // Leaving the table and coming back starts from the page's flag again.
    view->setViewMode(VisitsViewWidget::ViewMode::list);
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    ASSERT_NE(view->table(), nullptr);
    // The table's flag and the view's are separate. On return to the table the former starts from
    // the latter, which is why the two are compared instead of expecting a fixed value.
    EXPECT_EQ(view->table()->sortAscending(), view->sortAscending());
}

TEST_F(VisitsPageTest, OnPhonesTheTotalsScrollSidewaysAndExceptionLabelsWrapBesideTheTexts)
{
    nav.resize(390, 844);
    auto* page = open();
    auto visits = day();
    auto& low = visits[2]; // the low-sales exception
    // The list holds shared pointers, so these changes reach the copy passed to show(). They bring
    // the visit from one label to four, more than one line can hold at this width.
    low->stockout = true;
    low->numberOfStockoutExceptions = 3;
    low->dexFileId = 0;
    low->dexPriceMismatch = true;
    show(visits);
    auto* view = page->view();

    auto* band = view->totalsBand();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isPhone());
    // The totals keep at least the width kPhoneWidth and the band scrolls them sideways; totals
    // squeezed into the band would leave the scroll range at 0.
    EXPECT_GE(view->totals()->width(), VisitsTotalsBandWidget::kPhoneWidth);
    EXPECT_GT(band->horizontalScrollBar()->maximum(), 0);
    EXPECT_LT(band->width(), 400);
    test::saveWidgetPng(&nav, QStringLiteral("operations_phone_totals"));

    view->setSegment(1);
    QApplication::processEvents();
    // processEvents() need not carry out deleteLater(), so the pending deletions are run
    // explicitly; otherwise the replaced widgets could still be around when the body is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the Visits scaffold
    ASSERT_EQ(view->body()->itemCount(), 1);
    auto* row = view->body()->widgetAt(0)->findChild<VisitExceptionsRowWidget*>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->labels().size(), 4) << row->labels().join(QStringLiteral(", ")).toStdString();
    const auto rects = row->labelRects();
    // A set keeps the distinct tops in ascending order, so its size is the number of lines and
    // neighbours in it are neighbouring lines.
    std::set<int> lineTops;
    int lineRight = -1;
    for (const auto& r : rects) {
        EXPECT_GE(r.left(), 8 + 10 + VisitExceptionsRowWidget::kPhoneTextWidth) << "beside the text column";
        EXPECT_LE(r.right(), row->width() - 8);
        lineTops.insert(r.top());
    }
    ASSERT_GE(lineTops.size(), 2u) << "the labels wrap";
    for (auto it = std::next(lineTops.begin()); it != lineTops.end(); ++it)
        EXPECT_EQ(*it - *std::prev(it), 22) << "2 pixels between lines";
    for (const auto& r : rects) {
        // Every line ends at the right end.
        bool lastOfLine = true;
        // A label ends its line when no other label with the same top starts further right. The
        // first such right edge becomes the reference, -1 standing for none yet, and the ends of
        // the other lines must match it.
        for (const auto& other : rects)
            lastOfLine = lastOfLine && !(other.top() == r.top() && other.left() > r.left());
        if (lastOfLine) {
            if (lineRight < 0)
                lineRight = r.right();
            EXPECT_EQ(r.right(), lineRight);
        }
    }
    EXPECT_GT(row->height(), VisitExceptionsRowWidget::kHeight) << "the row grows with its lines";
    // The distance from the first line's top to the last line's, plus 20 for the last line itself
    // and 8 more: two lines need at least 22 + 20 + 8 = 50.
    EXPECT_GE(row->height(), (*lineTops.rbegin() - *lineTops.begin()) + 20 + 8);
    test::saveWidgetPng(&nav, QStringLiteral("operations_phone_exceptions"));

    // On a large window: one row of labels, the row at its usual height, the totals in place.
    nav.resize(1280, 800);
    QApplication::processEvents();
    row = view->body()->widgetAt(0)->findChild<VisitExceptionsRowWidget*>();
    ASSERT_NE(row, nullptr);
    std::set<int> tops;
    for (const auto& r : row->labelRects())
        tops.insert(r.top());
    EXPECT_EQ(tops.size(), 1u);
    EXPECT_EQ(row->height(), VisitExceptionsRowWidget::kHeight);
    view->setSegment(0);
    QApplication::processEvents();
    ASSERT_NE(view->totalsBand(), nullptr);
    EXPECT_FALSE(view->totalsBand()->isPhone());
    EXPECT_EQ(view->totalsBand()->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(view->totals()->width(), view->totalsBand()->viewport()->width());
}

TEST_F(VisitsPageTest, TheRuleEditorOpensInsideTheCatalogueDialog)
{
    auto* page = open();
    show(day());
    auto* view = page->view();
    view->setViewMode(VisitsViewWidget::ViewMode::table);
    QApplication::processEvents();
    auto catalogueChip = [](const QString& name) -> QPushButton* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->isVisible() && b->objectName() == QLatin1String("catalogueRule")
                && b->text().endsWith(name))
                return b;
        return nullptr;
    };
    auto button = [](const QString& objectName) -> QPushButton* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->isVisible() && b->objectName() == objectName)
                return b;
        return nullptr;
    };

    clickAndSettle(view->highlightingChip());
    ASSERT_EQ(nav.modalCount(), 1);
    QWidget* catalogue = nav.topModal();
    auto dialog = EditDialogHandle::of(catalogueChip(QStringLiteral("DEX")));
    ASSERT_TRUE(dialog.isValid());
    ASSERT_NE(dialog.cancelButton(), nullptr) << "the catalogue has its Cancel bar";
    test::saveWidgetPng(&nav, QStringLiteral("operations_rule_catalogue"));
    clickAndSettle(catalogueChip(QStringLiteral("DEX")));
    EXPECT_EQ(nav.modalCount(), 1) << "no second dialog";
    EXPECT_EQ(nav.topModal(), catalogue);
    // The editor is a second page of the dialog's own navigator, so its depth grows to 2 while the
    // window's count of modals stays 1. Back returns to depth 1 and, as the empty rule list shows,
    // adds nothing.
    EXPECT_EQ(dialog.navigator()->depth(), 2);
    EXPECT_EQ(catalogueChip(QStringLiteral("DEX")), nullptr) << "the editor covers the chips";
    test::saveWidgetPng(&nav, QStringLiteral("operations_rule_editor_in_catalogue"));
    clickAndSettle(button(QStringLiteral("ruleEditorBack")));
    EXPECT_EQ(dialog.navigator()->depth(), 1);
    ASSERT_NE(catalogueChip(QStringLiteral("Bag#")), nullptr) << "back at the chips";
    EXPECT_TRUE(view->highlightingRules().empty());

    clickAndSettle(catalogueChip(QStringLiteral("Bag#")));
    // Finds the check box beside the editor's Done button, or null when no such button is visible.
    // It searches on each call, so it also serves the editor opened later from the rule's chip.
    auto editorBox = [&button]() -> QCheckBox* {
        auto* done = button(QStringLiteral("ruleEditorDone"));
        return done ? done->parentWidget()->findChild<QCheckBox*>() : nullptr;
    };
    auto* should = editorBox();
    ASSERT_NE(should, nullptr);
    EXPECT_EQ(should->text(), QStringLiteral("Should have Bag#"));
    // The click goes 8 pixels from the left edge, where the box is drawn, because the middle of a
    // wide check box can miss both the box and its text.
    QTest::mouseClick(should, Qt::LeftButton, {}, QPoint(8, should->height() / 2));
    clickAndSettle(button(QStringLiteral("ruleEditorDone")));
    EXPECT_EQ(nav.modalCount(), 0) << "Done closes the whole dialog";
    ASSERT_EQ(view->highlightingRules().size(), 1u);
    EXPECT_EQ(tagChipText(*view->highlightingRules().front()), QStringLiteral("Bag# [T]"));

    // From its chip the rule opens in a dialog without a bar; "Cancel" keeps the change.
    clickAndSettle(button(QStringLiteral("ruleChip")));
    ASSERT_EQ(nav.modalCount(), 1);
    auto* cancel = button(QStringLiteral("ruleEditorCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(EditDialogHandle::of(cancel).header(), nullptr);
    ASSERT_NE(editorBox(), nullptr);
    // The click takes the rule from [T] to [F]. As the change is made on the rule at once, leaving
    // through "ruleEditorCancel" does not undo it.
    QTest::mouseClick(editorBox(), Qt::LeftButton, {}, QPoint(8, editorBox()->height() / 2));
    clickAndSettle(cancel);
    EXPECT_EQ(nav.modalCount(), 0);
    ASSERT_EQ(view->highlightingRules().size(), 1u);
    EXPECT_EQ(tagChipText(*view->highlightingRules().front()), QStringLiteral("Bag# [F]"));
    QApplication::processEvents();
    auto* chip = button(QStringLiteral("ruleChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->text(), QStringLiteral("Bag# [F]"));
}

TEST_F(VisitsPageTest, ATilePaintedInPartLooksAsThatPartOfTheWholeTile)
{
    const qint64 eight = QDateTime(QDate(2023, 3, 7), QTime(8, 0), Qt::LocalTime).toSecsSinceEpoch();
    UIVisitStop stop;
    stop.customerTitle = QStringLiteral("Harbor Foods");
    stop.routeTitle = QStringLiteral("R7");
    stop.date = QDateTime::fromSecsSinceEpoch(eight);
    for (int id = 1; id <= 12; ++id)
        stop.visits.push_back(visit(id, 5, 7, id % 3 ? QStringLiteral("Completed") : QStringLiteral("Scheduled"), eight + 60 * id,
                                    id % 2 ? PosType::vending : PosType::delivery));
    for (const auto mode : {VisitStopTileWidget::Mode::grid, VisitStopTileWidget::Mode::list}) {
        VisitStopTileWidget tile;
        tile.setStop(stop, mode, false);
        // The height depends on the mode and the width, so it is asked for at the same 900 pixels
        // the tile is given. Above 300 pixels, a band of 90 is a true part of the tile.
        tile.resize(900, VisitStopTileWidget::heightFor(stop, mode, 900));
        ASSERT_GT(tile.height(), 300);
        // Both images start in the same colour, one that is easy to spot, so a pixel that the
        // partial painting leaves out differs from the full picture.
        QImage whole(tile.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::magenta);
        tile.render(&whole);
        // A band through the middle, as when the tile is half scrolled out of view.
        const QRect band(0, tile.height() / 2 - 40, tile.width(), 90);
        QImage part(tile.size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::magenta);
        // The offset puts the band at the place it has in the whole image, so the same rectangle
        // can be cut out of both. With a tile 400 high the band covers 160 to 249.
        tile.render(&part, band.topLeft(), QRegion(band));
        EXPECT_EQ(part.copy(band), whole.copy(band)) << (mode == VisitStopTileWidget::Mode::grid ? "grid" : "list");
    }
}

} // namespace OLP_TEST_FILE
