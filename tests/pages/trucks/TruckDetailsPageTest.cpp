// The truck page offscreen: its fields at desktop and phone widths, and its stock with a
// failed par save that keeps "Change PAR" open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "blocs/trucks/TrucksBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "models/UITruck.h"
#include "pages/pos/InventoryParEditor.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/PosPages.h"
#include "pages/trucks/TruckDetailsPage.h"
#include "pages/trucks/TrucksGrid.h"
#include "pages/trucks/TrucksPage.h"
#include "support/TrucksFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the truck page through the navigator: both tests push the trucks list, open the first
// cached truck from it and read the new page back from nav.currentWidget(). One test then resizes
// the window and compares the two layouts of the same page object. The other feeds stock into the
// warehouses bloc by hand, edits a par in the dialog and lets the save fail. Events are processed
// after each opening, resize or feed, so that layouts and updates have landed before widgets are
// looked up.
class TruckDetailsPageTest : public TrucksPagesFixture {};

TEST_F(TruckDetailsPageTest, TheTruckPageShowsItsFieldsAtBothSizes)
{
    push(new TrucksPage(blocs()));
    const auto truck = blocProvider().trucks()->allTrucks().value()[0];
    openTruckDetails(nav.currentWidget(), blocs(), truck);
    QApplication::processEvents();
    auto* page = qobject_cast<TruckDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    // The doubled word is the expected text, so a change to either half of the title fails here.
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("truckTitle"))->text(), QStringLiteral("Truck Truck T101"));
    EXPECT_TRUE(shownChild<QWidget>(page, QStringLiteral("truckDetailsTablet")));
    EXPECT_FALSE(shownChild<QLabel>(page, QStringLiteral("truckFieldGVWR"))) << "empty fields are left out on large screens";
    saveWidgetPng(&nav, QStringLiteral("truck-details"));
    // The page is not reopened: the same object has to swap its tablet layout for the mobile one
    // when the width drops to 390.
    nav.resize(390, 800);
    QApplication::processEvents();
    EXPECT_TRUE(shownChild<QWidget>(page, QStringLiteral("truckDetailsMobile")));
    EXPECT_TRUE(shownChild<QLabel>(page, QStringLiteral("truckFieldGVWR"))) << "phones show every row";
    saveWidgetPng(&nav, QStringLiteral("truck-details-phone"));
}

TEST_F(TruckDetailsPageTest, TheTruckPageShowsItsStockAndAFailedParSaveKeepsChangePAROpen)
{
    registerPosPages();
    // The truck's stock as the location view loaded it: one line sold out (not shown).
    LocationInfoWithProducts info;
    auto location = std::make_shared<locations::Location>(truckLocation(3, 1, "T101", 5, true));
    info.location = location;
    // Both lines get a par of 12 and differ in stock: SKU 7 has 5 and SKU 8 has 0, so only the
    // first counts in shownCount() below.
    for (const auto& [sku, amount] : std::vector<std::pair<int, int>>{{7, 5}, {8, 0}}) {
        UIInventoryCellItem cell;
        cell.inventory.set_sku_id(sku);
        cell.inventory.set_position("T-" + std::to_string(sku));
        cell.inventory.set_amount(amount);
        cell.inventory.set_par(12);
        cell.product = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(sku), QStringLiteral("Product %1").arg(sku));
        info.items.push_back(cell);
    }
    info.isLoading = false;
    push(new TrucksPage(blocs()));
    openTruckDetails(nav.currentWidget(), blocs(), blocProvider().trucks()->allTrucks().value()[0]);
    // Work started by opening the page gets time to run before the hand-made info goes in, rather
    // than after it.
    olp::test::drainPast(100);
    blocProvider().warehouses()->parEditing().inLocationInfoWithProducts(info);
    QApplication::processEvents();
    auto* page = qobject_cast<TruckDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    auto* view = shownChild<InventoryView>(page, QStringLiteral("inventoryView"));
    ASSERT_TRUE(view) << "the truck's stock is shown on large screens";
    EXPECT_EQ(view->shownCount(), 1) << "a line with no stock is not shown";
    saveWidgetPng(&nav, QStringLiteral("truck-details-stock"));

    view->openParEditor(info.items[0]);
    QApplication::processEvents();
    InventoryParEditor* editor = nullptr;
    // The dialog need not be a child of the page, so the search covers the whole application and
    // takes only a visible editor.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<InventoryParEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    // Typing replaces the selection; without it the digits would be added to the 12 already in the
    // field.
    editor->parField()->lineEdit()->selectAll();
    QTest::keyClicks(editor->parField()->lineEdit(), QStringLiteral("30"));
    // The bloc holds 30 before Done is clicked, so the edit reaches it while typing and not
    // through the save.
    EXPECT_EQ(blocProvider().warehouses()->parEditing().editingInventoryItem().value()->inventory.par(), 30);
    const auto handle = view->itemEditorHandle();
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    done->click();
    // The backend is out of reach: the dialog stays open with the edit and says so.
    ASSERT_TRUE(olp::test::waitUntil([&] { return editor->saveError()->isVisible(); }, 5000));
    // Checked only after the error shows, so the dialog is open because the save failed and not
    // because it was still running.
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->parField()->lineEdit()->text(), QStringLiteral("30"));
    saveWidgetPng(&nav, QStringLiteral("truck-change-par-failed"));
}

} // namespace OLP_TEST_FILE
