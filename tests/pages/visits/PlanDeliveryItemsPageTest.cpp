// The lines of a planned delivery: search and total, the drawn cell's counter and delete,
// the leave warning, the save label and errors, and the discard of a pending order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIPos.h"
#include "pages/visits/PlanDeliveryItemsPage.h"
#include "pages/visits/PlanDeliveryLinesModel.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Makes a line with its price in cents and its quantity in addActual, the field that the counter
// buttons change. For example 125 and 3 add 375 cents to the total.
UIVisitItem lineOf(const char* uuid, std::shared_ptr<const products::Product> product, int price, std::optional<int> quantity)
{
    UIVisitItem line;
    line.uuid = QString::fromLatin1(uuid);
    line.product = std::move(product);
    line.price = price;
    line.addActual = quantity;
    return line;
}

// Finds the warning among the top-level windows, passing over dismissed ones that still exist, and
// returns null when no alert is up.
CupertinoAlert* shownAlert()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            return a;
    return nullptr;
}

// Picks a button by its exact label, so the tests do not depend on button order. A missing label
// gives null, which must not be clicked.
QPushButton* alertButton(QWidget* alert, const QString& text)
{
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

class PlanDeliveryItemsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        VisitsBackend b;
        // Discarding a pending order arrives here as an upsert. The future is already resolved, so
        // the page reacts within the click, and discardSucceeds is read at call time, so a test
        // can change the answer between two presses.
        b.upsertNextDeliveryOrder = [this](const delivery::DeliveryOrder&) {
            ++discards;
            return rx::Future<bool>::ready(discardSucceeds);
        };
        bloc = std::make_unique<VisitsBloc>(b, std::make_shared<StorageClient>());
        auto planned = std::make_shared<PlannedDelivery>();
        planned->uuid = QStringLiteral("next-1");
        planned->pos = std::make_shared<UIPos>();
        planned->pos->id = 8;
        // The total of these lines is 3 × 125 + 2 × 50 = 475 cents, the "$4.75" expected below.
        planned->items = {lineOf("a", test::productMessage("XAB1", "Zebra"), 125, 3),
                          lineOf("b", test::productMessage("C2", "apple"), 50, 2)};
        // This must come before open() and items(), since both work on the delivery that the bloc
        // holds.
        planning().beginPlannedDelivery(planned);
        nav.resize(500, 800);
        nav.show();
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Puts a blank page underneath first, so that leaving has somewhere to return to. Each call
    // therefore adds two to the depth, and tests compare depths measured after it.
    PlanDeliveryItemsPage* open(bool isScheduleDelivery, std::optional<DeliveryPickOrderState> state = std::nullopt)
    {
        nav.push(new QWidget); // the page before it
        // The save callback runs the validation itself; that is where the missing-items error
        // comes from after a press on save.
        auto* page = new PlanDeliveryItemsPage(
            *bloc,
            [this]() {
                ++saves;
                planning().validatePlannedDelivery();
            },
            isScheduleDelivery, state);
        nav.push(page);
        return page;
    }
    // A live reference into the delivery, not a copy. Writing through it publishes nothing, so
    // change lines before opening a page or republish afterwards.
    std::vector<UIVisitItem>& items() { return planning().plannedDelivery().value()->items; }
    // The buttons in a row are drawn rather than being widgets, so the click goes to the list's
    // viewport at a point measured from the row's right edge at half its height. Negative x moves
    // left.
    void clickLine(PlanDeliveryItemsPage* page, int row, QPoint offsetFromRight)
    {
        const QRect rect = page->linesView()->visualRect(page->linesModel()->index(row));
        QTest::mouseClick(page->linesView()->viewport(), Qt::LeftButton, {},
                          QPoint(rect.right(), rect.center().y()) + offsetFromRight);
    }

    // Declared ahead of the navigator and the bloc, so it is set up before them and torn down
    // after them.
    test::TestPlatformScope scope;
    int discards = 0;
    bool discardSucceeds = true;
    int saves = 0;
    Navigator nav;
    std::unique_ptr<VisitsBloc> bloc;
    DeliveryPlanningState& planning() const { return bloc->deliveryPlanning(); }
};

} // namespace

TEST_F(PlanDeliveryItemsPageTest, SearchFiltersSortsAndTotalsTheShownLines)
{
    auto* page = open(true);
    EXPECT_EQ(page->totalLabel()->text(), QStringLiteral("$4.75"));
    ASSERT_EQ(page->linesModel()->rowCount(), 2);
    test::saveWidgetPng(&nav, QStringLiteral("plan_delivery_items"));

    struct Case {
        const char* search;
        std::vector<const char*> uuids;
        const char* total;
    };
    // Matching ignores case and looks at code and title: "ab" finds XAB1. The total covers the
    // shown lines only, and with none it reads "$0" without cents.
    const Case cases[] = {
        {"   ", {"a", "b"}, "$4.75"}, // blanks filter nothing and keep the stored order
        {"ab", {"a"}, "$3.75"},      // by code
        {"APP", {"b"}, "$1.00"},     // by title, any case
        {"", {"a", "b"}, "$4.75"},
        {"zz", {}, "$0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        page->searchField()->setText(QString::fromLatin1(c.search));
        // A wrong count stops the test here, before lineAt() is asked for a row that does not
        // exist.
        ASSERT_EQ(page->linesModel()->rowCount(), static_cast<int>(c.uuids.size()));
        for (size_t i = 0; i < c.uuids.size(); ++i)
            EXPECT_EQ(page->linesModel()->lineAt(static_cast<int>(i)).uuid, QString::fromLatin1(c.uuids[i]));
        EXPECT_EQ(page->totalLabel()->text(), QString::fromLatin1(c.total));
    }
    // A search for both sorts by title, upper case first.
    items()[1].product = test::productMessage("C2", "apple ab");
    planning().republishPlannedDeliveryForTests();
    page->searchField()->setText(QStringLiteral("ab"));
    ASSERT_EQ(page->linesModel()->rowCount(), 2);
    EXPECT_EQ(page->linesModel()->lineAt(0).uuid, QStringLiteral("a"));
}

TEST_F(PlanDeliveryItemsPageTest, TheCounterAndDeleteChangeTheDeliveryNotOnlyTheShownLines)
{
    // Set before the page opens, so the page starts with this line at zero.
    items()[1].addActual = 0;
    auto* page = open(true);
    // "+" is the rightmost button, "–" two button widths further left.
    clickLine(page, 0, QPoint(-28, 0));
    EXPECT_EQ(items()[0].addActual, 4);
    // 104 to the left is x 295 in a 400-wide row, on "–". Two presses take 4 down to 2.
    clickLine(page, 0, QPoint(-28 - 32 - 44, 0));
    clickLine(page, 0, QPoint(-28 - 32 - 44, 0));
    EXPECT_EQ(items()[0].addActual, 2);
    clickLine(page, 1, QPoint(-28 - 32 - 44, 0));
    EXPECT_EQ(items()[1].addActual, 0); // stays at 0
    // 2 × 125 cents, and the line at zero adds nothing.
    EXPECT_EQ(page->totalLabel()->text(), QStringLiteral("$2.50"));

    // Delete while a search shows one line: it leaves the delivery.
    page->searchField()->setText(QStringLiteral("apple"));
    ASSERT_EQ(page->linesModel()->rowCount(), 1);
    clickLine(page, 0, QPoint(-28 - 32 - 44 - 32 - 12, 0));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].uuid, QStringLiteral("a"));
    // The search for "apple" still applies and the remaining "Zebra" does not match it.
    EXPECT_EQ(page->linesModel()->rowCount(), 0);
}

TEST_F(PlanDeliveryItemsPageTest, TappingALineOrAddOpensTheEditorOnACopy)
{
    // openLineEditor() hands out a replaceable function. It is kept here and put back at the end,
    // because the replacement refers to this test's locals.
    auto saved = plandelivery::openLineEditor();
    std::vector<std::optional<UIVisitItem>> opened;
    plandelivery::openLineEditor() = [&](QWidget*, VisitsBloc&, const std::optional<UIVisitItem>& line) { opened.push_back(line); };
    auto* page = open(true);
    // An error is published first so that the tap can be seen to clear it.
    planning().publishDeliveryErrorsForTests({DeliveryErrors::noItems});
    // 300 from the right edge is well left of the delete button, so this is a tap on the line's
    // body.
    clickLine(page, 1, QPoint(-300, 0));
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0]);
    EXPECT_EQ(opened[0]->uuid, QStringLiteral("b"));
    ASSERT_TRUE(planning().selectedItem().value());
    EXPECT_EQ(planning().selectedItem().value()->line.uuid, QStringLiteral("b"));
    EXPECT_TRUE(planning().plannedDeliveryErrors().value().empty());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    // "Add" passes an empty optional to the editor, while the bloc's selected item is a line that
    // has no product yet.
    EXPECT_FALSE(opened[1]);
    EXPECT_FALSE(planning().selectedItem().value()->line.product);
    EXPECT_EQ(items().size(), 2u); // a new line joins the delivery only through the editor
    plandelivery::openLineEditor() = saved;
}

TEST_F(PlanDeliveryItemsPageTest, SaveLabelErrorsAndNotes)
{
    // The mode is set before each page opens: edit labels the button "Update", create labels it
    // "Create".
    planning().setPlanDeliveryModeForTests(PlanDeliveryMode::edit);
    auto* page = open(true);
    EXPECT_EQ(page->saveButton()->text(), QStringLiteral("Update"));
    EXPECT_FALSE(page->noItemsLine()->isVisible());
    EXPECT_FALSE(page->discardCard()->isVisible());
    planning().setPlanDeliveryModeForTests(PlanDeliveryMode::create);
    auto* second = open(true);
    EXPECT_EQ(second->saveButton()->text(), QStringLiteral("Create"));

    items().clear();
    // The lines were cleared through the reference, so the pages learn of it only now. An empty
    // delivery shows no error until save is pressed.
    planning().republishPlannedDeliveryForTests();
    EXPECT_EQ(second->totalLabel()->text(), QStringLiteral("$0"));
    EXPECT_FALSE(second->noItemsLine()->isVisible());
    QTest::mouseClick(second->saveButton(), Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(second->noItemsLine()->isVisible());
    EXPECT_EQ(second->noItemsLine()->text(), QStringLiteral("Add at least one item"));

    // The text goes into the shared delivery, and the first page, still lower on the navigator,
    // picks it up from there.
    second->notesField()->setPlainText(QStringLiteral("Leave at the dock"));
    EXPECT_EQ(planning().plannedDelivery().value()->note, QStringLiteral("Leave at the dock"));
    EXPECT_EQ(page->notesField()->toPlainText(), QStringLiteral("Leave at the dock")); // the other page follows
}

TEST_F(PlanDeliveryItemsPageTest, TheLeaveWarningKeepsOrLeavesWithTheLinesKept)
{
    struct Case {
        bool schedule;
        const char* text;
        const char* continueLabel;
    };
    // The schedule flag changes only the wording; both cases go through the same steps.
    const Case cases[] = {
        {true, "Warning!\n Are you sure you want to cancel your schedule order ?", "Continue Order"},
        {false, "Warning!\n Are you sure you want to cancel your invoice ?", "Continue Invoice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.continueLabel);
        auto* page = open(c.schedule);
        const int depth = nav.depth();
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        auto* alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(), QString::fromUtf8(c.text));
        ASSERT_NE(alertButton(alert, QString::fromLatin1(c.continueLabel)), nullptr);
        QTest::mouseClick(alertButton(alert, QString::fromLatin1(c.continueLabel)), Qt::LeftButton);
        EXPECT_EQ(nav.top(), page);
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        // "Cancel" here means cancelling the order, so it leaves the page, while the continue
        // button is the one that stays.
        QTest::mouseClick(alertButton(alert, QStringLiteral("Cancel")), Qt::LeftButton);
        EXPECT_EQ(nav.depth(), depth - 1);
        // Leaving does not empty the delivery, and the next case opens its page on the same two
        // lines.
        EXPECT_EQ(items().size(), 2u);
    }
}

TEST_F(PlanDeliveryItemsPageTest, EscapeWarnsAsTheBackArrowDoesAndKeepsTheLinesAndTheNote)
{
    auto* page = open(true);
    const int depth = nav.depth();
    planning().changeDeliveryNote(QStringLiteral("Leave at the dock"));
    // goBack() on the navigator takes the place of the Escape key. The page has to hold up the pop
    // and ask first, just as with its own arrow.
    nav.goBack();
    auto* alert = shownAlert();
    ASSERT_NE(alert, nullptr) << "Escape asks before the order goes";
    ASSERT_NE(alertButton(alert, QStringLiteral("Continue Order")), nullptr);
    QTest::mouseClick(alertButton(alert, QStringLiteral("Continue Order")), Qt::LeftButton);
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(items().size(), 2u);
    EXPECT_EQ(planning().plannedDelivery().value()->note, QStringLiteral("Leave at the dock"));
    nav.goBack();
    alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alertButton(alert, QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_EQ(nav.depth(), depth - 1);
}

TEST_F(PlanDeliveryItemsPageTest, DiscardingThePendingOrderClosesThePageOnlyOnSuccess)
{
    // The first attempt is answered with false: the request is counted, but the page stays and the
    // card can be pressed again.
    discardSucceeds = false;
    // This state is what makes the discard card appear; pages opened without a state hide it.
    auto* page = open(true, DeliveryPickOrderState::withNextOrder);
    ASSERT_TRUE(page->discardCard()->isVisible());
    const int depth = nav.depth();
    QTest::mouseClick(page->discardCard(), Qt::LeftButton);
    EXPECT_EQ(discards, 1);
    EXPECT_EQ(nav.depth(), depth);
    EXPECT_TRUE(page->discardCard()->isEnabled());
    discardSucceeds = true;
    QTest::mouseClick(page->discardCard(), Qt::LeftButton);
    EXPECT_EQ(discards, 2);
    EXPECT_EQ(nav.depth(), depth - 1);
}

} // namespace OLP_TEST_FILE
