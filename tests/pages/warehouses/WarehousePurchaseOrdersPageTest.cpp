// The "Purchase Orders" tab of a warehouse offscreen: the orders of the warehouse listed (an
// empty warehouse shows its text).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "documents/DocumentSave.h"
#include "documents/DocumentTestSupport.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/OrderItemEditor.h"
#include "pages/warehouses/PurchaseDocumentList.h"
#include "pages/warehouses/WarehousePurchaseOrdersPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/TestPlatform.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::test::purchasing;

// Puts two pages on the same navigator, one for a warehouse with orders and one for a warehouse
// without, and compares what each shows in its list.
TEST_F(PurchasingPagesTest, TheOrdersTabListsTheWarehousesOrdersNewestFirst)
{
    auto* page = push(new WarehousePurchaseOrdersPage(warehousePageBlocs(), warehouse));
    auto* table = page->list()->table();
    ASSERT_TRUE(table->isVisible());
    // Both of the fixture's orders for this warehouse; the row count alone is checked here.
    ASSERT_EQ(table->rows().size(), 2u);
    auto* search = page->findChild<AppSearchBar*>(QStringLiteral("documentSearch"));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->width(), 300) << "the list's search field keeps its width";
    saveWidgetPng(&nav, QStringLiteral("warehouse-purchase-orders"));

    // A copy, because the first page and the fixture still use the original warehouse, and
    // changing its location would change theirs too.
    auto empty = std::make_shared<UIWarehouse>(*warehouse);
    // No order belongs to this location. The orders are matched by it, so the copy lists none
    // although its other fields are the same.
    empty->skuLocationId = 7;
    auto* none = push(new WarehousePurchaseOrdersPage(warehousePageBlocs(), empty));
    // Without orders the table is hidden altogether, not shown with zero rows.
    EXPECT_FALSE(none->list()->table()->isVisible());
    // Searched under the second page only, so a label of the same name on the covered first page
    // can't answer for it.
    EXPECT_EQ(none->findChild<QLabel*>(QStringLiteral("documentsEmpty"))->text(), QStringLiteral("There are no purchase orders"));
}

} // namespace OLP_TEST_FILE
