// The header form of a purchase document offscreen: its date and archive control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderCreationPage.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/OrderDocumentRows.h"
#include "pages/warehouses/OrderItemEditor.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/TestPlatform.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/table/AppTable.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::test::purchasing;

// One order object is used throughout: the test changes its fields directly and builds a form over
// it, so each form shows the state the order had when the form was made.
TEST_F(PurchaseDocumentPagesTest, AHeaderWithoutADateAsksForOneAndOnlyAStoredDraftOrAConfirmedOrderOffersArchive)
{
    bloc->documents().createNewPurchaseOrder(1);
    auto order = bloc->documents().currentPurchaseOrder();
    {
        // The block ends this form before the order's fields are changed below.
        OrderCreationPage creation(bloc, OrderDocumentType::PurchaseOrder);
        EXPECT_EQ(creation.dateButton()->text(), QStringLiteral("Estimated Delivery Date:  Select   ›"));
        EXPECT_FALSE(creation.findChild<ArchiveButton*>(QStringLiteral("archiveDocument"))) << "a new order is not archived";
        // With the vendor set, the date is still open. The order has no lines either, so the
        // failed validation alone does not prove the date check; the error label below does.
        bloc->documents().setNewDocumentVendor(bloc->vendorList().vendorById(1));
        bloc->documents().editItemDocument(OrderDocumentType::PurchaseOrder);
        EXPECT_FALSE(order->orderDate) << "no date is taken for the user";
        EXPECT_FALSE(bloc->documents().validateOrderDocument(OrderDocumentType::PurchaseOrder));
        // Lets pending updates reach the form before its error label is read.
        QApplication::processEvents();
        EXPECT_TRUE(creation.dateError()->isVisibleTo(&creation));
        EXPECT_EQ(creation.dateError()->text(), QStringLiteral("Select Order Date"));
    }
    struct Case {
        int id;
        const char* status;
        bool archive;
    };
    // Archive needs a draft with an id, or an order in progress whatever its id: "draft" with id 4
    // has it, "Draft" with id 0 does not, "InProgress" with id 0 does. The two spellings of draft
    // also show that letter case is ignored.
    for (const Case& c : {Case{0, "Draft", false}, Case{4, "draft", true}, Case{0, "InProgress", true}, Case{4, "Completed", false}}) {
        order->id = c.id;
        order->status = QString::fromLatin1(c.status);
        order->orderDate = QStringLiteral("2026-12-05");
        // A new form for each case, so no control is left over from the one before.
        OrderCreationPage creation(bloc, OrderDocumentType::PurchaseOrder);
        EXPECT_EQ(creation.findChild<ArchiveButton*>(QStringLiteral("archiveDocument")) != nullptr, c.archive) << c.id << " " << c.status;
        EXPECT_EQ(creation.dateButton()->text(), QStringLiteral("Estimated Delivery Date:  2026-12-05   ›"));
    }
}

} // namespace OLP_TEST_FILE
