// The commissions pages with the demo account through the real channel to the stand-in
// backend: the "History" dialog of the pay-to tab with the saved statements, one of them
// opened; and the recalculations tab showing a task of several points of sale expanded and
// collapsed.
#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "pages/commissions/CommisionSubsidyStatePage.h"
#include "pages/commissions/CommissionStatementHistory.h"
#include "pages/commissions/CommissionsPages.h"
#include "pages/commissions/PayToCustomerDetailPage.h"
#include "pages/commissions/PayToCustomersPage.h"
#include "pages/commissions/RecalculationsPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the commissions pages as a user would: the demo data is loaded through Ridozudo, a page
// is pushed onto the navigator, and the tests click its widgets and compare what it shows with
// what the blocs hold. Blocs and page registrations are shared by the whole process, so each test
// resets them before and after its run. Loads and page changes finish later than the call that
// starts them, so results are polled with waitUntil and clicks are followed by processEvents.
class CommissionPagesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the macro makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerCommissionsPages();
        auto& r = Ridozudo::instance();
        await(r.loadData(), 30000);
        await(r.loadCommssionsSubsidies(), 15000);
        // The gate for both tests: valueOr({}) lets the poll run before the bloc has its first
        // list, and an empty list counts as not loaded yet.
        ASSERT_TRUE(waitUntil([] { return !blocProvider().poses()->uiPoses().valueOr({}).empty(); }, 15000));
        nav.resize(1280, 900);
        nav.show();
    }
    void TearDown() override
    {
        // Modals go before the pages below them. Index 0 is taken each time because the remaining
        // pages move down, and a removed page has to be deleted by hand.
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Events left behind by the closed pages run while the blocs still exist; the reset below
        // takes those away.
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    CommisionSubsidyStatePage* openMainPage()
    {
        auto& registry = blocProvider();
        auto* page = new CommisionSubsidyStatePage({registry.commissionsSubsidies(), registry.recalculateBloc(), registry.customers(), registry.poses()});
        // From here the page is reached through nav, and TearDown deletes it.
        nav.push(page);
        QApplication::processEvents();
        return page;
    }

    Navigator nav;
};

TEST_F(CommissionPagesRoadsTest, TheHistoryDialogListsTheSavedStatementsAndOpensOne)
{
    auto* main = openMainPage();
    // No tab is selected first: the pay-to tab is the one a new page shows, and the cast gives
    // null if it is another.
    auto* payTos = qobject_cast<PayToCustomersPage*>(main->tabPage());
    ASSERT_TRUE(payTos);
    // Two kinds of nothing are covered: a stream without a value yet, and a value that is itself
    // an empty optional.
    ASSERT_TRUE(waitUntil([] { return blocProvider().commissionsSubsidies()->payTo().payToCustomers().valueOr(std::nullopt).has_value(); }, 15000));
    auto* historyButton = payTos->findChild<QPushButton*>(QStringLiteral("payToHistory"));
    ASSERT_TRUE(historyButton);
    QTest::mouseClick(historyButton, Qt::LeftButton);
    QApplication::processEvents();
    // The dialog is searched from the navigator down, since it is not a child of the tab whose
    // button opened it.
    auto* history = nav.findChild<CommissionStatementHistory*>();
    ASSERT_TRUE(history) << "the History dialog";
    ASSERT_TRUE(waitUntil([history] { return history->cardCount() > 0; }, 15000)) << "the demo's saved statement";
    saveWidgetPng(&nav, QStringLiteral("commissions-history-dialog"));
    // Taken while the dialog is open, so the check after the pick asks the handle and not a
    // history widget that may be gone by then.
    const auto handle = EditDialogHandle::of(history);
    ASSERT_TRUE(handle.isOpen());

    history->select(0);
    QApplication::processEvents();
    EXPECT_FALSE(handle.isOpen()) << "a pick closes the dialog";
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<PayToCustomerDetailPage*>(nav.currentWidget()) != nullptr; }));
    const auto open = blocProvider().commissionsSubsidies()->payTo().aggregatedCommissions().valueOr(nullptr);
    ASSERT_TRUE(open);
    // A missing id becomes 0, so a statement that was never stored fails here just as an id of 0
    // does.
    EXPECT_GE(open->statement.id.value_or(0), 1) << "a statement of the history is a stored one";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CommissionPagesRoadsTest, ATaskOfSeveralPointsOfSaleShowsExpandedAndCollapsed)
{
    auto* main = openMainPage();
    main->selectTab(2);
    QApplication::processEvents();
    auto* page = qobject_cast<RecalculationsPage*>(main->tabPage());
    ASSERT_TRUE(page);
    auto bloc = blocProvider().recalculateBloc();
    const auto poses = blocProvider().poses()->uiPoses().value();
    // Three points of sale are needed: the collapsed text names one and counts the other two.
    ASSERT_GE(poses.size(), 3u);
    bloc->clearData();
    bloc->selectPoses(UIPosList{poses[0], poses[1], poses[2]});
    bloc->selectStartDate(now().date().addDays(-2));
    ASSERT_TRUE(bloc->validate());
    // The upload being answered does not mean the row is drawn yet, hence the wait for its text
    // further down.
    ASSERT_TRUE(await(bloc->upsertRecalculationTaskItem()));
    QApplication::processEvents();

    // Builds the text the expanded row shows for one point of sale: title "Kiosk" with code "K1"
    // gives "Kiosk - K1", while a blank code gives just "Kiosk".
    auto entry = [](const UIPos& p) {
        return p.code.trimmed().isEmpty() ? p.title : p.title + QStringLiteral(" - ") + p.code;
    };
    const QString expanded = entry(*poses[0]) + QStringLiteral(", ") + entry(*poses[1]) + QStringLiteral(", ") + entry(*poses[2]);
    // Gives the first row holding the text, or an empty string when there is none, so isEmpty() on
    // the result means "not shown".
    auto rowWith = [page](const QString& text) {
        for (const auto& row : page->rowTexts())
            if (row.contains(text))
                return row;
        return QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !rowWith(expanded).isEmpty(); })) << page->rowTexts().join(QLatin1Char('\n')).toStdString();
    // The backend may already have started the task by the time the row is read, so both states
    // are right.
    EXPECT_TRUE(rowWith(expanded).endsWith(QStringLiteral("|Queued")) || rowWith(expanded).endsWith(QStringLiteral("|In Progress")));
    saveWidgetPng(&nav, QStringLiteral("commissions-recalculations-expanded"));
    // A row that came in with the new task is as high as its texts: the blank below the
    // rows stays below the last one.
    const auto statusCells = page->findChildren<QLabel*>(QStringLiteral("recalculationStatus"));
    // With two or more, at least one row besides the new task's is measured too.
    ASSERT_GE(statusCells.size(), 2);
    for (QLabel* status : statusCells) {
        auto* grid = qobject_cast<QGridLayout*>(status->parentWidget()->layout());
        ASSERT_TRUE(grid);
        int row = 0, column = 0, rows = 0, columns = 0;
        // Finds the grid row of this status label, so that its neighbours in the same row can be
        // compared with it.
        grid->getItemPosition(grid->indexOf(status), &row, &column, &rows, &columns);
        int tallest = 0;
        // The tallest size hint in the row is the height its texts need; cells without a widget
        // are skipped.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (auto* item = grid->itemAtPosition(row, c); item && item->widget())
                tallest = std::max(tallest, item->widget()->sizeHint().height());
        // Four pixels of slack: with a tallest hint of 20 a height of 24 passes, while a label
        // stretched to 60 fails.
        EXPECT_LE(status->height(), tallest + 4) << "row " << row << " is stretched";
    }

    QTest::mouseClick(page->targetToggle(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(rowWith(expanded).isEmpty()) << "collapsed";
    // Collapsed, the first title and code are parted by a space instead of " - ", and three points
    // of sale leave "+2" after three spaces.
    const QString collapsed = poses[0]->title + QLatin1Char(' ') + poses[0]->code + QStringLiteral("   +2");
    EXPECT_FALSE(rowWith(collapsed).isEmpty()) << page->rowTexts().join(QLatin1Char('\n')).toStdString();
    saveWidgetPng(&nav, QStringLiteral("commissions-recalculations-collapsed"));

    QTest::mouseClick(page->targetToggle(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(rowWith(expanded).isEmpty()) << "expanded again";
}

} // namespace OLP_TEST_FILE
