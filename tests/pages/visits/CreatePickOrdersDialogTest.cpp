// The dialog that generates the day's missing pick orders and prints those of the listed
// points of sale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "models/UIPos.h"
#include "pages/visits/CreatePickOrdersDialog.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/widgets/BarrierDialog.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Collects the messages of the alerts on screen. Alerts are looked up among the top-level widgets,
// not under the test's window, and hidden ones are left out because a closed alert can still exist
// for a while.
QStringList alertTexts()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            if (auto* label = a->findChild<QLabel*>(QStringLiteral("alertMessage")))
                out << label->text();
    return out;
}

void closeAlerts()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            a->close();
    QApplication::processEvents();
}

// Answers each step when the test says so.
struct FakeSteps {
    // Stays pending until a test resolves it, which lets the test look at the dialog while the
    // generation is still running.
    rx::Promise<bool> generation;
    std::vector<std::pair<std::vector<int>, QDateTime>> generateCalls;
    std::optional<std::vector<pick_orders::PickOrder>> day; // none: the load fails
    std::vector<std::vector<int>> fullCalls;
    // Returned whatever ids are asked for, so the ids themselves have to be checked through
    // fullCalls.
    std::vector<UIPickOrderPtr> full;
    std::vector<std::vector<UIPickOrderPtr>> written;
    bool writeFails = false;

    // The steps capture this object by pointer, so it must outlive the dialog and stay at its
    // address. They read the members when called, so values a test sets after opening the dialog
    // still count.
    CreatePickOrdersSteps steps()
    {
        CreatePickOrdersSteps s;
        s.generate = [this](const std::vector<int>& ids, const QDateTime& date) {
            generateCalls.emplace_back(ids, date);
            return generation.future();
        };
        s.dayOrders = [this](const QDateTime&) {
            using R = std::vector<pick_orders::PickOrder>;
            // An empty list would be different: a load that succeeds on a day without orders.
            if (!day)
                return rx::Future<R>::failed(std::make_exception_ptr(std::runtime_error("down")));
            return rx::Future<R>::ready(*day);
        };
        s.fullOrders = [this](const std::vector<int>& ids) {
            fullCalls.push_back(ids);
            return rx::Future<std::vector<UIPickOrderPtr>>::ready(full);
        };
        s.writePdf = [this](const std::vector<UIPickOrderPtr>& orders) {
            // Recorded before the outcome is chosen, so a failed write counts as an attempt too.
            written.push_back(orders);
            if (writeFails)
                return rx::Future<rx::Unit>::failed(std::make_exception_ptr(std::runtime_error("disk full")));
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        return s;
    }
};

UIRouteList twoRoutes()
{
    UIRouteList routes;
    for (int id : {4, 9}) {
        auto r = std::make_shared<UIRoute>();
        r->id = id;
        routes.push_back(r);
    }
    return routes;
}

pick_orders::PickOrder dayOrder(int id, int posId)
{
    pick_orders::PickOrder o;
    o.set_id(id);
    o.set_point_of_sale_id(posId);
    return o;
}

// Opens the dialog over a real, shown window with faked steps. A test resolves the generation,
// runs the event loop, and then looks at the dialog, the alerts and the recorded calls.
class CreatePickOrdersDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        window.resize(900, 700);
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        closeAlerts();
        // Some tests end with the dialog still open. It is rejected here, while the window and the
        // fake its steps point to are both alive.
        if (BarrierDialog* open = BarrierDialog::openOver(&window))
            open->reject();
        QApplication::processEvents();
        setConsoleEnabled(true);
    }

    // Lists the points of sale 31 and 32, the ones the filter tests rely on. The result is null if
    // the barrier holds another kind of content.
    CreatePickOrdersDialog* openDialog()
    {
        BarrierDialog* barrier = CreatePickOrdersDialog::open(&window, date, twoRoutes(), {31, 32}, fake.steps());
        QApplication::processEvents();
        return qobject_cast<CreatePickOrdersDialog*>(barrier->content());
    }
    bool dialogOpen() { return BarrierDialog::openOver(&window) != nullptr; }

    QWidget window;
    QDateTime date = QDateTime(QDate(2025, 1, 12), QTime(15, 0));
    FakeSteps fake;
};

} // namespace

// January 12 tells month-first from day-first, as the other order would read 12-01-2025. March 3
// checks the leading zeros, at a minute before midnight.
TEST_F(CreatePickOrdersDialogTest, TextsPutTheMonthFirst)
{
    EXPECT_EQ(CreatePickOrdersDialog::dateText(QDateTime(QDate(2025, 1, 12), QTime(0, 0))), QStringLiteral("01-12-2025"));
    EXPECT_EQ(CreatePickOrdersDialog::dateText(QDateTime(QDate(2025, 3, 3), QTime(23, 59))), QStringLiteral("03-03-2025"));
    auto* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->size(), QSize(400, 150));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("createPickOrdersTitle"))->text(),
              QStringLiteral("Generate Missing Pick Orders on 01-12-2025"));
    EXPECT_EQ(dialog->createPdfBox()->text(), QStringLiteral("Create Pick Orders PDF on 01-12-2025"));
    // The PDF box starts ticked, so the tests of the plain generation have to untick it first.
    EXPECT_TRUE(dialog->createPdf());
    EXPECT_EQ(dialog->createButton()->text(), QStringLiteral("Create"));
    test::saveWidgetPng(dialog, QStringLiteral("create_pick_orders_dialog"));
}

// The plain path: the route ids 4 and 9 and the date reach the generation unchanged, and success
// closes the dialog with no alert and no document.
TEST_F(CreatePickOrdersDialogTest, WithoutThePdfTheGenerationClosesTheDialog)
{
    auto* dialog = openDialog();
    dialog->createPdfBox()->setChecked(false);
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    ASSERT_EQ(fake.generateCalls.size(), 1u);
    EXPECT_EQ(fake.generateCalls[0].first, (std::vector<int>{4, 9}));
    EXPECT_EQ(fake.generateCalls[0].second, date);
    // One press, one generation: the button waits for the answer.
    EXPECT_FALSE(dialog->createButton()->isEnabled());
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    EXPECT_EQ(fake.generateCalls.size(), 1u);
    fake.generation.resolve(true);
    // Runs whatever the answer queued before the state of the dialog is checked.
    QApplication::processEvents();
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(alertTexts().isEmpty());
    EXPECT_TRUE(fake.written.empty());
}

// With the box unticked a failed generation still closes the dialog, unlike the PDF path, where it
// stays open.
TEST_F(CreatePickOrdersDialogTest, WithoutThePdfAFailedGenerationClosesAndSaysSo)
{
    auto* dialog = openDialog();
    dialog->createPdfBox()->setChecked(false);
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    fake.generation.resolve(false);
    QApplication::processEvents();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(alertTexts(), QStringList{"Generate Pick Orders on day error"});
}

// On the PDF path a false answer leaves the dialog open, with the button enabled again and the box
// still ticked, and a second press can go through to the document.
TEST_F(CreatePickOrdersDialogTest, AFailedGenerationKeepsThePdfDialogOpenForAnotherTry)
{
    auto* dialog = openDialog();
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    fake.generation.resolve(false);
    QApplication::processEvents();
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(alertTexts(), QStringList{"Pick Orders PDF File creating error"});
    EXPECT_TRUE(dialog->createButton()->isEnabled());
    EXPECT_TRUE(dialog->createPdf());
    closeAlerts();

    // A promise is answered once, so the second try needs a new one. The generate step reads this
    // member at the press, so it must be replaced before the click.
    fake.generation = rx::Promise<bool>();
    fake.day = std::vector<pick_orders::PickOrder>{dayOrder(1, 31)};
    fake.full = {std::make_shared<UIPickOrder>()};
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    fake.generation.resolve(true);
    QApplication::processEvents();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(fake.written.size(), 1u);
}

// Order 2 belongs to point of sale 99, which is not listed, so full orders are asked for 1 and 3
// only, in the order of the day's list.
TEST_F(CreatePickOrdersDialogTest, OnlyTheListedPointsOfSaleGoIntoTheDocument)
{
    fake.day = std::vector<pick_orders::PickOrder>{dayOrder(1, 31), dayOrder(2, 99), dayOrder(3, 32)};
    auto a = std::make_shared<UIPickOrder>();
    auto b = std::make_shared<UIPickOrder>();
    fake.full = {a, b};
    auto* dialog = openDialog();
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    fake.generation.resolve(true);
    QApplication::processEvents();
    ASSERT_EQ(fake.fullCalls.size(), 1u);
    EXPECT_EQ(fake.fullCalls[0], (std::vector<int>{1, 3}));
    EXPECT_FALSE(dialogOpen());
    ASSERT_EQ(fake.written.size(), 1u);
    EXPECT_EQ(fake.written[0], (std::vector<UIPickOrderPtr>{a, b}));
    EXPECT_TRUE(alertTexts().isEmpty());
}

// Once the generation has succeeded, each of these outcomes closes the dialog and shows exactly
// one alert.
TEST_F(CreatePickOrdersDialogTest, NothingToPrintAndFailedLoadsAndWrites)
{
    struct Case {
        const char* name;
        std::optional<std::vector<pick_orders::PickOrder>> day;
        bool withFull;
        bool writeFails;
        QString alert;
        bool written;
    };
    // The second row has full orders ready, so its missing document comes from the failed list and
    // not from having nothing to print. The third expects one recorded write although that write
    // fails.
    const Case cases[] = {
        {"no listed point of sale has an order", std::vector<pick_orders::PickOrder>{dayOrder(2, 99)}, false, false,
         "No Pick Orders on selected routes", false},
        {"the day's list fails", std::nullopt, true, false, "Generate Pick Orders on day error", false},
        {"the document fails", std::vector<pick_orders::PickOrder>{dayOrder(1, 31)}, true, true,
         "Generate Pick Orders on day error", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded calls and brings an unanswered promise for the next round; the
        // object itself stays in place, so steps that point to it remain valid.
        fake = FakeSteps();
        fake.day = c.day;
        if (c.withFull)
            fake.full = {std::make_shared<UIPickOrder>()};
        fake.writeFails = c.writeFails;
        auto* dialog = openDialog();
        QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
        fake.generation.resolve(true);
        QApplication::processEvents();
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(alertTexts(), QStringList{c.alert});
        EXPECT_EQ(fake.written.size(), c.written ? 1u : 0u);
        // An alert left open would show up in the next round's texts.
        closeAlerts();
    }
}

} // namespace OLP_TEST_FILE
