// The warehouses pages offscreen, wide and phone size: the drawer's page with the active
// warehouses only, "Add Warehouse" that keeps its editor open on an empty code and on a
// failed save, the warehouse page with its title, tabs and pin, and the opener slots.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/EditWarehousePage.h"
#include "pages/warehouses/WarehouseStatePage.h"
#include "ui/widgets/ZizidCard.h"
#include "pages/warehouses/WarehousesGrid.h"
#include "pages/warehouses/WarehousesPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/dates/DateFields.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds one location that carries a warehouse. The two ids have separate roles: skuLocationId is
// the key the fixture uses in its map, id belongs to the warehouse itself. The tests give both the
// same number.
locations::Location warehouse(int skuLocationId, int id, const char* code, const char* description, bool active)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_warehouse()->set_id(id);
    l.mutable_warehouse()->set_code(code);
    l.mutable_warehouse()->set_description(description);
    l.mutable_warehouse()->set_active(active);
    return l;
}

// Finds the first widget in the application that has the name, is visible and is of type W. One
// with the right name but another type is passed over and the search goes on; null means none was
// found.
template <class W>
W* findShown(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* typed = qobject_cast<W*>(w))
                return typed;
    return nullptr;
}

} // namespace

// The tests work on state shared by the whole process: the bloc provider, the page registrations,
// the user and the cached locations. SetUp puts each in a known state before any page is made, and
// TearDown deletes the pages before it resets what they use.
class WarehousesPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda captures the fixture, so the provider must not keep it after the test; the
        // reset in TearDown replaces these dependencies.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        // Registrations are cleared before they are made, so what a test finds in the drawer and
        // opener slots comes from registerWarehousesPages() alone.
        resetPageRegistrationsForTests();
        registerWarehousesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto map = std::make_shared<IdMap<locations::Location>>();
        // Three warehouses with the inactive one in the middle: the grid has to drop WH-OLD and
        // keep the other two in order.
        for (const auto& l : {warehouse(1, 1, "WH-MAIN", "Main Warehouse", true), warehouse(2, 2, "WH-OLD", "Old Depot", false),
                              warehouse(3, 3, "WH-NORTH", "North Depot", true)})
            map->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
        // Adding the map publishes it as the current set of locations, which is where the pages'
        // warehouses come from. No backend answer is needed.
        Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(map);
    }
    void TearDown() override
    {
        // Dialogs are popped before the pages below them, and the count of dialogs is read again
        // after each page is deleted, in case one is open by then.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        // Reset only now that the pages are deleted, since they hold blocs taken from the
        // provider.
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Returns the same pointer with its own type, so a test can create, show and keep a page in
    // one line. The page then belongs to the navigator and TearDown deletes it; a test must not
    // delete it itself.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // The scope comes first and nav last, so the navigator is destroyed before the platform, the
    // offline backend and the sign-in. The scope's clock is what a test sets to fix the current
    // time.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

TEST_F(WarehousesPagesTest, TheDrawersPageShowsTheActiveWarehousesAsCards)
{
    ASSERT_TRUE(drawerPage(DrawerPage::warehouses)) << "the family gives the drawer entry its page";
    EXPECT_TRUE(pageOpeners().openWarehouse);
    EXPECT_TRUE(pageOpeners().pins.warehouses);
    auto* page = push(new WarehousesPage(blocProvider().warehouses()));
    // A reference into the grid, so it is good only while the page lives, which here is until
    // TearDown.
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 2u) << "the archived warehouse is left out";
    EXPECT_EQ(shown[0]->code, QStringLiteral("WH-MAIN"));
    EXPECT_EQ(shown[1]->code, QStringLiteral("WH-NORTH"));
    saveWidgetPng(&nav, QStringLiteral("warehouses-page"));
    // The page is resized while it is shown, so the second picture is of the same page laid out
    // again at phone width.
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("warehouses-page-phone"));
}

TEST_F(WarehousesPagesTest, AddWarehouseStaysOpenOnAnEmptyCodeAndOnAFailedSave)
{
    auto* page = push(new WarehousesPage(blocProvider().warehouses()));
    // The editor opens over the page with no warehouse to edit, which means adding one.
    openWarehouseEditor(page, nullptr);
    QApplication::processEvents();
    auto* editor = findShown<EditWarehousePage>(QStringLiteral("editWarehousePage"));
    ASSERT_TRUE(editor);
    const auto handle = EditDialogHandle::of(editor);
    ASSERT_TRUE(handle.isValid());
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    // First click, with no code typed: the check of the field must stop it before any save is
    // tried.
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->codeField()->errorText(), QStringLiteral("Enter Code"));
    saveWidgetPng(&nav, QStringLiteral("warehouse-editor-empty-code"));

    // Typing into the inner line edit is enough to remove the error; no second click is needed for
    // that.
    QTest::keyClicks(editor->codeField()->lineEdit(), QStringLiteral("WH-EAST"));
    QApplication::processEvents();
    EXPECT_EQ(editor->codeField()->errorText(), std::nullopt);
    // The backend is out of reach: the save fails, the editor stays with the edit and says why.
    done->click();
    // qWaitFor keeps the event loop running while it waits, which the failing save needs to report
    // back. It gives up after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([editor]() { return editor->saveError()->isVisible(); }, 10000));
    EXPECT_TRUE(handle.isOpen());
    // The editor's state in the bloc still holds the new code, so a later Done would have it to
    // save.
    EXPECT_EQ(blocProvider().warehouses()->warehouseEditor().editedWarehouse().value()->code, QStringLiteral("WH-EAST"));
}

TEST_F(WarehousesPagesTest, InTheEveningWestOfUtcTheDateButtonShowsTodaysLocalDate)
{
    // Zone and clock are both set before the warehouse page opens, because the stock date is
    // chosen on opening. Chicago is 6 hours behind UTC in December, so 02:30 on the 17th is 20:30
    // on the 16th there.
    test::ScopedTimeZone zone("America/Chicago");
    // 20:30 on Dec 16 in Chicago: already Dec 17 in UTC.
    scope.clock->set(QDateTime(QDate(2026, 12, 17), QTime(2, 30), Qt::UTC));
    auto bloc = blocProvider().warehouses();
    push(new WarehousesPage(blocProvider().warehouses()));
    openWarehousePage(nav.currentWidget(), bloc->getWarehouseById(1));
    QApplication::processEvents();
    // Opening the warehouse makes its page the navigator's current one, and the cast gives null if
    // another page is there.
    auto* state = qobject_cast<WarehouseStatePage*>(nav.currentWidget());
    ASSERT_TRUE(state);
    // Taking the date from the UTC time would give Dec 17 here, and the button would then not call
    // it today.
    EXPECT_EQ(bloc->stock().stockDate().value().date(), QDate(2026, 12, 16)) << "the local calendar date";
    EXPECT_EQ(state->stockDatePicker()->pill()->label(), QStringLiteral("Today")) << "not \"Dec 17, 2026\"";
}

TEST_F(WarehousesPagesTest, TheWarehousePageFollowsItsWarehouseWithTabsAndPin)
{
    auto bloc = blocProvider().warehouses();
    push(new WarehousesPage(blocProvider().warehouses()));
    openWarehousePage(nav.currentWidget(), bloc->getWarehouseById(1));
    QApplication::processEvents();
    auto* state = qobject_cast<WarehouseStatePage*>(nav.currentWidget());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->findChild<QLabel*>(QStringLiteral("warehouseTitle"))->text(), QStringLiteral("Warehouse WH-MAIN"));
    // The expected day is worked out from the platform's clock in local time, so the check holds
    // whatever time that clock shows.
    EXPECT_EQ(bloc->stock().stockDate().value(), warehousestock::todayStockDay(Platform::instance().clock().now().toLocalTime()));
    EXPECT_EQ(state->shownTab(), 0);
    // isVisibleTo(state) asks whether the picker would be seen if the page were, so the answer
    // depends only on what the page itself hides.
    EXPECT_TRUE(state->stockDatePicker()->isVisibleTo(state));
    saveWidgetPng(&nav, QStringLiteral("warehouse-state-page"));
    state->showTab(1);
    EXPECT_EQ(state->shownTab(), 1);
    EXPECT_FALSE(state->stockDatePicker()->isVisibleTo(state)) << "the stock date belongs to the stock tab";

    // An edit of the code reaches the title once the locations have it.
    auto map = std::make_shared<IdMap<locations::Location>>(*Ridozudo::instance().locationsBySkuLocationId.value());
    map->insert(1, std::make_shared<locations::Location>(warehouse(1, 1, "WH-1", "Main Warehouse", true)));
    Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(map);
    QApplication::processEvents();
    // The page was not opened again, so the new title shows that it follows its warehouse and does
    // not keep the one it was opened with.
    EXPECT_EQ(state->findChild<QLabel*>(QStringLiteral("warehouseTitle"))->text(), QStringLiteral("Warehouse WH-1"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("warehouse-state-page-phone"));
}

TEST_F(WarehousesPagesTest, TheWarehousePageAndItsStockTableFitA1280Window)
{
    auto bloc = blocProvider().warehouses();
    push(new WarehousesPage(blocProvider().warehouses()));
    openWarehousePage(nav.currentWidget(), bloc->getWarehouseById(1));
    QApplication::processEvents();
    auto* state = qobject_cast<WarehouseStatePage*>(nav.currentWidget());
    ASSERT_TRUE(state);
    // The minimum size hint is the least width the layout accepts. If it were above 1280, the page
    // could not shrink to the window, so it is checked besides the actual width.
    EXPECT_LE(state->minimumSizeHint().width(), 1280);
    EXPECT_LE(state->width(), 1280);
    // Looked up inside tab 0, the stock tab, which is the one shown at the start.
    QWidget* table = state->tabPage(0)->findChild<QWidget*>(QStringLiteral("stockTable"));
    ASSERT_TRUE(table);
    // The table's corner is mapped into the navigator's coordinates, since its own position is
    // relative to its parent and would leave out the margins around it.
    const QRect inWindow(table->mapTo(&nav, QPoint(0, 0)), table->size());
    EXPECT_LE(inWindow.right(), 1280) << "the last column (\"Next Purchase\") stays in the window";
}

TEST_F(WarehousesPagesTest, TheWarehouseCardsHaveACardFrame)
{
    push(new WarehousesPage(blocProvider().warehouses()));
    // Searched from the current page, so a card elsewhere in the application cannot be taken for
    // one of the grid's.
    auto* card = nav.currentWidget()->findChild<ZizidCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->style().shadow) << "white cards on the page need their shadow to show their frame";
}

} // namespace OLP_TEST_FILE
