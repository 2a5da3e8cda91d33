// The line editor of a purchase document offscreen: the product card, a distributor line's
// quantity and cost, and the product picker's vendor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductPickersState.h"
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

// Both halves run on one receipt and one page, so the disabled or enabled fields follow from the
// kind of line handed to openOrderItemEditor, not from the document.
TEST_F(PurchaseDocumentPagesTest, TheLineEditorShowsTheProductCardAndADistributorLineKeepsItsQuantityAndCost)
{
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    receipt->vendor = bloc->vendorList().vendorById(1);
    // This line is filled field by field and gets no SKU of its own. Only its product, quantity
    // and cost are set.
    auto distributor = std::make_shared<UIDazevaReceiptItem>();
    distributor->product = productOf(1, "XY2", "ABC Cola");
    distributor->qty = 3;
    distributor->cost = 150;
    const auto ordinary = lineOf<UIReceiptItem>(productOf(2, "XABC1", "Chips"), 5, 100);
    receipt->items = {distributor, ordinary};
    auto* page = open(OrderDocumentType::Receipt);
    // Searches all widgets because the editor is not necessarily a top-level window. The first
    // visible match is returned, so no earlier editor may still be showing when this runs.
    const auto shownEditor = []() -> OrderItemEditor* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
                return e;
        return nullptr;
    };

    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::Receipt, distributor);
    QApplication::processEvents();
    auto* editor = shownEditor();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->quantityField()->isEnabled()) << "a distributor's quantity";
    EXPECT_FALSE(editor->costField()->isEnabled()) << "and cost stay";
    ASSERT_TRUE(editor->productCard()->isVisibleTo(editor));
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("orderItemProductTitle"))->text(), QStringLiteral("ABC Cola"));
    auto* remove = editor->findChild<QPushButton*>(QStringLiteral("removeItemProduct"));
    ASSERT_TRUE(remove && remove->isVisibleTo(editor));
    // The click only takes the product off the card. The card and the product button swap places:
    // one is hidden, the other becomes visible.
    remove->click();
    QApplication::processEvents();
    EXPECT_FALSE(editor->productCard()->isVisibleTo(editor));
    EXPECT_TRUE(editor->productButton()->isVisibleTo(editor)) << "the remove icon brings the product choice back";
    // The first editor has to be gone before the second one opens, otherwise shownEditor could
    // return the old one and the checks below would read the wrong line.
    while (nav.modalCount() > 0)
        nav.pop();
    QApplication::processEvents();

    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::Receipt, ordinary);
    QApplication::processEvents();
    editor = shownEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->quantityField()->isEnabled());
    EXPECT_TRUE(editor->costField()->isEnabled());
    // The line stores its cost in cents: 100 becomes 1.0 in the field, neither "1" nor "1.00".
    EXPECT_EQ(editor->costField()->lineEdit()->text(), QStringLiteral("1.0")) << "the shortest decimal, one digit after the point";
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("orderItemProductPackage"))->text(), QStringLiteral("(Case - 12)"));
    // The button is looked up and dereferenced, so it must exist for an ordinary line too. It is
    // merely hidden there.
    EXPECT_FALSE(editor->findChild<QPushButton*>(QStringLiteral("removeItemProduct"))->isVisibleTo(editor));
    saveWidgetPng(editor->window(), QStringLiteral("order-item-editor-card"));
}

TEST_F(PurchaseDocumentPagesTest, TheProductPickerOfAnOrdersLineOffersTheOrdersVendor)
{
    draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    auto products = blocProvider().products();
    ASSERT_TRUE(products);
    // A null line opens the editor with no product chosen. The vendor expected below can therefore
    // come only from the order that draftOrder filled in.
    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::PurchaseOrder, nullptr);
    QApplication::processEvents();
    OrderItemEditor* editor = nullptr;
    // No break here: if several editors were visible, the last one found would be used.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    editor->productButton()->click();
    QApplication::processEvents();
    QList<int> chosen;
    // A vendor without an id is listed as 0 and a selection without a value gives an empty list.
    // Either one fails the comparison with {1} instead of stopping the loop.
    for (const auto& v : products->pickers().selectedVendors().valueOr({}))
        chosen << v->id.value_or(0);
    EXPECT_EQ(chosen, QList<int>{1}) << "the picker opens on the order's vendor, not on every vendor";
}

} // namespace OLP_TEST_FILE
