// The details page's actions menu offscreen: the actions that open a dialog or a page over
// it leave it open, the menu steps aside so that what they opened is on top and takes the
// keys, and it is back once that has gone; the others close it before they act.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "blocs/BlocProvider.h"
#include "clients/Ridozudo.h"
#include "pages/pos/PointOfSaleDetailsPage.h"
#include "pages/pos/PosPages.h"
#include "support/LeaveAlerts.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Clicks through the actions menu of a real details page in a real window, and checks which widget
// is on top and which one gets the keys. SetUp() publishes one machine in the client's caches,
// replaces two page openers with small forms and waits for the page's app bar. A test then calls
// openMenu() and pick(), and looks at the navigator's depth and modal count to see what the action
// opened. The caches, the opener registry and the blocs are shared by the whole process, so
// SetUp() has to prepare them before the page is built.
constexpr int kPosId = 7;
constexpr int kSkuLocationId = 70;

// Builds the location map the page reads, with a single entry stored under its own sku location
// id. Only the latitude varies between calls: publishing 42.5 after 41.5 is a change to the same
// machine, not another one.
std::shared_ptr<IdMap<locations::Location>> oneMachine(double lat)
{
    locations::Location l;
    l.set_sku_location_id(kSkuLocationId);
    l.set_kind("pos");
    l.set_lat(lat);
    auto* p = l.mutable_point_of_sale();
    p->set_id(kPosId);
    p->set_code("V70");
    p->set_title("Lobby");
    p->set_kind(enums::VENDING);
    p->set_active(true);
    auto map = std::make_shared<IdMap<locations::Location>>();
    map->insert(kSkuLocationId, std::make_shared<locations::Location>(std::move(l)));
    return map;
}

// What a keep-open action opens in this test: a form with a field, as a dialog or as a page.
QLineEdit* formField(QWidget* form)
{
    auto* column = new QVBoxLayout(form);
    auto* field = new QLineEdit(form);
    field->setObjectName(QStringLiteral("openedField"));
    // Focus given to the form goes on to its field, so keys typed after it opens land there
    // without a click.
    form->setFocusProxy(field);
    column->addWidget(field);
    column->addStretch();
    return field;
}

} // namespace

class PosActionsMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        // The registry is emptied before the two openers below are put in; the other way round
        // they would be lost.
        resetPageRegistrationsForTests();
        auto& client = Ridozudo::instance();
        // Routes and customers are published as empty maps, since these tests need no rows from
        // them.
        client.cachesForTests().routes.add(std::make_shared<const IdMap<routes::Route>>());
        client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        client.cachesForTests().locationsBySkuLocationId.add(oneMachine(41.5));
        pageOpeners().openManageSchedule = [](QWidget* from, const std::shared_ptr<UIPos>&) {
            auto* form = new QWidget();
            formField(form);
            EditDialogOptions options;
            options.width = 450;
            options.titleText = QStringLiteral("Manage Schedule");
            showEditDialog(form, from, std::move(options));
        };
        pageOpeners().openManageEquipment = [](QWidget* from, const std::shared_ptr<UIPos>&) {
            auto* page = new QWidget();
            formField(page);
            // The navigator is found from the widget the action came from, so the page lands on
            // the stack that shows the details page.
            Navigator::of(from)->push(page);
        };

        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(&window);
        column->addWidget(nav);
        window.resize(1280, 800);
        window.show();
        // A plain page lies at the bottom, so the details page is not the root of the stack.
        nav->push(new QWidget());
        auto opened = std::make_shared<UIPos>();
        opened->id = kPosId;
        opened->skuLocationId = kSkuLocationId;
        opened->code = QStringLiteral("V70");
        page = new PointOfSaleDetailsPage(posPageBlocs(), opened);
        nav->push(page);
        // The bar is not counted on right after the push, so up to 100 passes wait for it and stop
        // as soon as it is there. If it never comes, the tests fail at their first assertion on
        // bar().
        for (int i = 0; i < 100 && !bar(); ++i)
            olp::test::drainPast(10);
    }
    void TearDown() override
    {
        // The navigator and its pages go before the registry and the blocs are reset. Deleting it
        // here also takes it out of the window, which would otherwise delete it as its child.
        delete nav;
        nav = nullptr;
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Asked for anew at each use, because the page may be rebuilt during a test. Null while there
    // is no bar.
    ZizidAppBar* bar() const { return page ? page->appBar() : nullptr; }

    // Clicks the menu button and returns the open menu, or null if none opened. The bar must
    // exist.
    QWidget* openMenu()
    {
        QTest::mouseClick(bar()->menuButton(), Qt::LeftButton, {}, bar()->menuButton()->rect().center());
        QApplication::processEvents();
        return bar()->openMenu();
    }

    // Picks the action as a user does: a press and release on it in the open menu.
    void pick(const QString& label)
    {
        // Hidden buttons with the same label are passed over. A failed assertion here ends only
        // pick(), not the test that called it.
        QPushButton* action = nullptr;
        for (auto* b : bar()->openMenu()->findChildren<QPushButton*>())
            if (b->text() == label && b->isVisible())
                action = b;
        ASSERT_TRUE(action) << label.toStdString();
        ASSERT_TRUE(action->isEnabled()) << label.toStdString();
        QTest::mouseClick(action, Qt::LeftButton, {}, action->rect().center());
        QApplication::processEvents();
    }

    // The widget a tap at the middle of `route` reaches: inside it when it is on top.
    bool onTop(QWidget* route) const
    {
        // childAt() expects window coordinates, so the middle of the route is mapped first. If
        // something else covers that point, the hit lies outside the route and the answer is
        // false.
        const QPoint middle = route->mapTo(&window, route->rect().center());
        QWidget* hit = window.childAt(middle);
        return hit && (hit == route || route->isAncestorOf(hit));
    }

    // Keys typed now go to the focused widget of the window.
    void type(const QString& text) { QTest::keyClicks(window.focusWidget(), text); }
    void escape()
    {
        // With no focused widget the key goes to the window itself.
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
        QApplication::processEvents();
    }

    test::TestPlatformScope platform;
    QWidget window;
    Navigator* nav = nullptr;
    PointOfSaleDetailsPage* page = nullptr;
};

struct KeptCase {
    const char* action;
    bool opensPage; // else a dialog over the window
};

// GoogleTest finds this by its argument type and uses it to name the case in failure messages, in
// place of raw bytes.
void PrintTo(const KeptCase& c, std::ostream* os)
{
    *os << '"' << c.action << '"' << (c.opensPage ? " (a page)" : " (a dialog)");
}

class PosActionsMenuKeptTest : public PosActionsMenuTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(PosActionsMenuKeptTest, TheMenuStepsAsideForWhatTheActionOpensAndIsBackWithTheKeysOnceItHasGone)
{
    const KeptCase c = GetParam();
    ASSERT_TRUE(bar());
    ASSERT_TRUE(openMenu());
    // Taken with the menu open but before the action, so an opened page shows as exactly one more,
    // and the same number is expected again at the end.
    const int pages = nav->depth();
    pick(QString::fromLatin1(c.action));

    // A page becomes the navigator's top route, while a dialog is counted among its modals and
    // leaves the depth alone.
    QWidget* opened = c.opensPage ? nav->top() : nav->topModal();
    ASSERT_TRUE(c.opensPage ? nav->depth() == pages + 1 : nav->modalCount() == 1) << "the action opened its dialog or page";
    ASSERT_TRUE(opened && opened->isVisible());
    ASSERT_TRUE(bar()->openMenu()) << "the menu stays open";
    EXPECT_TRUE(bar()->menuSteppedAside());
    EXPECT_TRUE(onTop(opened)) << "the menu does not cover what the action opened";
    test::saveWidgetPng(&window, QStringLiteral("pos_menu_under_%1").arg(c.opensPage ? QStringLiteral("page") : QStringLiteral("dialog")));
    auto* field = opened->findChild<QLineEdit*>(QStringLiteral("openedField"));
    ASSERT_TRUE(field);
    type(QStringLiteral("ab"));
    EXPECT_EQ(field->text(), QStringLiteral("ab")) << "the keys reach what the action opened";

    // The point of sale is published again meanwhile (the schedule dialog reloads the routes).
    Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(oneMachine(42.5));
    // Lets the page take in the newly published location before the menu is looked for again.
    QApplication::processEvents();
    ASSERT_TRUE(bar() && bar()->openMenu()) << "the menu outlives the page's rebuild";

    // Escape asks first, as the typed text would go.
    escape();
    // The typed "ab" is an unsaved change, so the form closes only once the question is answered
    // with Discard.
    EXPECT_TRUE(test::answerLeaveAlert(QStringLiteral("Discard")));
    EXPECT_EQ(nav->depth(), pages);
    EXPECT_EQ(nav->modalCount(), 0);
    QWidget* menu = bar()->openMenu();
    ASSERT_TRUE(menu) << "the menu is there again";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(bar()->menuSteppedAside());
    EXPECT_TRUE(onTop(menu));
    // The next Escape is sent to the focused widget, so it can close the menu only if the focus
    // really came back.
    EXPECT_EQ(window.focusWidget(), menu) << "the menu has the keys back";
    test::saveWidgetPng(&window, QStringLiteral("pos_menu_back"));

    escape();
    EXPECT_FALSE(bar()->openMenu()) << "Escape closes the menu as usual";
}

// The labels must match the button texts exactly, as pick() compares them. The flag must agree
// with the openers in SetUp(): a dialog for the schedule, a page for the equipment.
INSTANTIATE_TEST_SUITE_P(KeepOpenActions, PosActionsMenuKeptTest,
                         ::testing::Values(KeptCase{"Manage Schedule", false}, KeptCase{"Manage Equipment", true}));

TEST_F(PosActionsMenuTest, TheArchiveQuestionShowsOverTheMenuAndItsCancelLeadsBackToIt)
{
    ASSERT_TRUE(bar());
    ASSERT_TRUE(openMenu());
    pick(QStringLiteral("Archive"));
    QWidget* question = nav->topModal();
    ASSERT_TRUE(question) << "the archive question is open";
    ASSERT_TRUE(bar()->openMenu());
    EXPECT_TRUE(onTop(question));
    QPushButton* cancel = nullptr;
    for (auto* b : question->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Cancel"))
            cancel = b;
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    QApplication::processEvents();
    // Cancel takes away the question alone; the menu beneath it is still open and visible.
    EXPECT_EQ(nav->modalCount(), 0);
    ASSERT_TRUE(bar()->openMenu());
    EXPECT_TRUE(bar()->openMenu()->isVisible());
    // A tap outside the panel closes it.
    QTest::mouseClick(bar()->openMenu(), Qt::LeftButton, {}, QPoint(5, bar()->openMenu()->height() - 5));
    QApplication::processEvents();
    EXPECT_FALSE(bar()->openMenu());
}

TEST_F(PosActionsMenuTest, EditPosAndTheInventoryActionCloseTheMenuBeforeTheyAct)
{
    for (const char* label : {"Edit POS", "Manage Inventory"}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(bar());
        const int pages = nav->depth();
        ASSERT_TRUE(openMenu());
        pick(QString::fromLatin1(label));
        EXPECT_FALSE(bar()->openMenu()) << "the menu closed";
        QWidget* opened = nav->modalCount() > 0 ? nav->topModal() : nav->top();
        // Either kind of opening will do, a dialog or a page one deeper than before; what matters
        // here is that the menu had closed.
        ASSERT_TRUE(nav->modalCount() == 1 || nav->depth() == pages + 1) << "the action opened its editor or builder";
        EXPECT_TRUE(onTop(opened));
        // What was opened is taken away again, so the second label starts from the details page as
        // the first did.
        if (nav->modalCount() > 0)
            nav->pop();
        else
            nav->removeRoute(nav->top());
        QApplication::processEvents();
    }
}

} // namespace OLP_TEST_FILE
