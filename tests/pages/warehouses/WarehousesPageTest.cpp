// The drawer's warehouses page offscreen: the active warehouses only as framed cards, and
// "Add Warehouse" that keeps its editor open on an empty code and on a failed save.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/EditWarehousePage.h"
#include "pages/warehouses/WarehouseStatePage.h"
#include "pages/warehouses/WarehousesGrid.h"
#include "pages/warehouses/WarehousesPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/EventWaits.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::test::warehousepages;

TEST_F(WarehousesPagesTest, TheDrawersPageShowsTheActiveWarehousesAsCards)
{
    // These slots are filled by the registration of the warehouses pages; asserting them first
    // tells a missing registration from a page that shows the wrong cards.
    ASSERT_TRUE(drawerPage(DrawerPage::warehouses)) << "the family gives the drawer entry its page";
    EXPECT_TRUE(pageOpeners().openWarehouse);
    EXPECT_TRUE(pageOpeners().pins.warehouses);
    auto* page = push(new WarehousesPage(blocProvider().warehouses()));
    const auto& shown = page->grid()->shown();
    // The size is asserted because the next lines read entries 0 and 1.
    ASSERT_EQ(shown.size(), 2u) << "the archived warehouse is left out";
    EXPECT_EQ(shown[0]->code, QStringLiteral("WH-MAIN"));
    EXPECT_EQ(shown[1]->code, QStringLiteral("WH-NORTH"));
    saveWidgetPng(&nav, QStringLiteral("warehouses-page"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("warehouses-page-phone"));
}

TEST_F(WarehousesPagesTest, AddWarehouseStaysOpenOnAnEmptyCodeAndOnAFailedSave)
{
    auto* page = push(new WarehousesPage(blocProvider().warehouses()));
    // Passing nullptr in place of a warehouse opens the editor for a new one, so its code starts
    // empty.
    openWarehouseEditor(page, nullptr);
    QApplication::processEvents();
    auto* editor = findShown<EditWarehousePage>(QStringLiteral("editWarehousePage"));
    ASSERT_TRUE(editor);
    const auto handle = EditDialogHandle::of(editor);
    // The Done button is reached through the handle, so the handle must be valid before it is
    // asked for the button.
    ASSERT_TRUE(handle.isValid());
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    // The code is still empty, so this click must end in the field's error and leave the dialog
    // open.
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->codeField()->errorText(), QStringLiteral("Enter Code"));
    saveWidgetPng(&nav, QStringLiteral("warehouse-editor-empty-code"));

    // Key clicks go to the inner line edit as typing would, so the error has to clear through the
    // field's own handling of input, before Done is clicked again.
    QTest::keyClicks(editor->codeField()->lineEdit(), QStringLiteral("WH-EAST"));
    QApplication::processEvents();
    EXPECT_EQ(editor->codeField()->errorText(), std::nullopt);
    // The backend is out of reach: the save fails, the editor stays with the edit and says why.
    done->click();
    // The save fails some time after the click, so the test waits up to 10 seconds for the error
    // to become visible and goes on as soon as it does.
    ASSERT_TRUE(olp::test::waitUntil([editor]() { return editor->saveError()->isVisible(); }, 10000));
    EXPECT_TRUE(handle.isOpen());
    // The typed code is read from the bloc and not from the field, to show that the edit itself
    // outlives the failed save and can be sent again.
    EXPECT_EQ(blocProvider().warehouses()->warehouseEditor().editedWarehouse().value()->code, QStringLiteral("WH-EAST"));
}

TEST_F(WarehousesPagesTest, TheWarehouseCardsHaveACardFrame)
{
    push(new WarehousesPage(blocProvider().warehouses()));
    // findChild returns the first card it meets, so the shadow is checked on that one card. It is
    // asserted because with no card there would be nothing to read a style from.
    auto* card = nav.currentWidget()->findChild<ZizidCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->style().shadow) << "white cards on the page need their shadow to show their frame";
}

} // namespace OLP_TEST_FILE
