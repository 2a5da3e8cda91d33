// The purchase order and receipt detail pages offscreen: titles, the summary card and its
// unit chips, the line table's columns, header sorts, search and selection mode, the
// invalid-document and zero-quantity alerts, what each receipt state offers, the lines of a
// product marked when the receipt is opened from its history, the order page with its lines
// at a wide and a phone size, the receipt page of an unknown SKU's line, and the order and
// receipt PDFs made behind the overlay, a failed one shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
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
#include "documents/DocumentSave.h"
#include "documents/DocumentTestSupport.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderCreationPage.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/OrderDocumentRows.h"
#include "pages/warehouses/OrderItemEditor.h"
#include "pages/warehouses/PurchaseDocumentList.h"
#include "pages/warehouses/WarehousePurchaseOrdersPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/TestPlatform.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/table/AppTable.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::test::purchasing;

// The three draft lines are ABC Cola (2 at $3, code XY2), Chips (5 at $1, code XABC1) and Water (1
// at $9, code X10). The figures are chosen so that sorts, search and totals can be told apart, and
// changing the fixture changes the expected values here.
TEST_F(PurchaseDocumentPagesTest, TheOrderPageShowsItsTitleSummaryColumnsAndSortsAndSearchesItsLines)
{
    const auto order = draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    EXPECT_EQ(page->titleText(), QStringLiteral("New Purchase Order (WH-MAIN)"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Totals"))->text(), QStringLiteral("$20.00")) << "2 × $3 + 5 × $1 + $9";
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Purchase #"))->text(), QStringLiteral("1205-0"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Vendor"))->text(), QStringLiteral("Prairie Wholesale"));
    // Quantities are added up per unit: 2 cases of cola and 5 of chips give "CASE: 7", and the
    // single water gives "EACH: 1".
    QStringList chips;
    for (auto* l : page->findChildren<QLabel*>(QStringLiteral("unitChip")))
        chips << l->text();
    EXPECT_EQ(chips, (QStringList{QStringLiteral("CASE: 7"), QStringLiteral("EACH: 1")}));
    EXPECT_EQ(page->numberField()->placeholderText(), QStringLiteral("Vendor PO"));
    EXPECT_TRUE(page->action(QStringLiteral("saveDocument"))->isVisibleTo(page));
    EXPECT_EQ(page->action(QStringLiteral("saveDocument"))->text(), QStringLiteral("Save Order"));
    // The action exists on a draft too and is merely hidden, so visibility is tested rather than
    // presence.
    EXPECT_FALSE(page->action(QStringLiteral("createReceipt"))->isVisibleTo(page)) << "a draft is not received";
    EXPECT_TRUE(page->action(QStringLiteral("orderPdf")));
    EXPECT_TRUE(page->action(QStringLiteral("orderXls")));
    // Title cells without text are skipped, so the list holds just the named columns.
    QStringList headers;
    for (auto* l : page->table()->titleRow()->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            headers << l->text();
    for (const char* h : {"#", "Product Code", "Vendor Product", "Product Title", "Package", "Quantity", "Cost", "Subtotal"})
        EXPECT_TRUE(headers.contains(QString::fromLatin1(h))) << h;
    // The table cell writes the unit as "Case" with its pack size, while the chip above writes the
    // same unit in capitals.
    const auto cells = orderlines::lineCells(*order->items[0], 1);
    EXPECT_EQ(cells.package, QStringLiteral("Case - 12"));
    saveWidgetPng(&nav, QStringLiteral("purchase-order-detail"));

    // Opened: quantity descending. Each header tap flips the one direction flag.
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Chips"), QStringLiteral("ABC Cola"), QStringLiteral("Water")}));
    // The flag was descending on opening, so this tap makes it ascending: $1, $3, $9. The order of
    // titles happens to equal the opening one, since the cheapest line also has the largest
    // quantity.
    page->sortBy(6);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Chips"), QStringLiteral("ABC Cola"), QStringLiteral("Water")})) << "cost ascending";
    // The second tap turns the flag back to descending, giving 5, 2, 1.
    page->sortBy(5);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Chips"), QStringLiteral("ABC Cola"), QStringLiteral("Water")})) << "quantity descending";
    // A tap on a column that cannot be sorted leaves both the column and the flag alone. Had it
    // flipped the flag, the next two sorts would come out reversed.
    page->sortBy(2);
    EXPECT_EQ(page->sort().column, 5) << "the vendor product header does not sort";
    EXPECT_FALSE(page->sort().ascending);
    // This tap flips the flag to ascending, so Water, which has no number, comes first.
    page->sortBy(0);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Water"), QStringLiteral("Chips"), QStringLiteral("ABC Cola")})) << "no number as -1, first ascending";
    page->sortBy(1);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("ABC Cola"), QStringLiteral("Chips"), QStringLiteral("Water")}))
        << "codes descending: XY2, XABC1, X10";
    // Sorting works on the page's own list of shown lines. Reordering the document's items would
    // change what the other tests address by index.
    EXPECT_EQ(titlesOf(order->items), (QStringList{QStringLiteral("ABC Cola"), QStringLiteral("Chips"), QStringLiteral("Water")})) << "the order's own list keeps its order";

    // The search matches title or code, case ignored, the text untrimmed.
    page->searchField()->setText(QStringLiteral("abc"));
    EXPECT_EQ(page->shownLines().size(), 2u);
    // The leading space is part of the search text, and no title or code contains " abc", so the
    // table gives way to the empty message.
    page->searchField()->setText(QStringLiteral(" abc"));
    EXPECT_TRUE(page->shownLines().empty());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("documentNoLines"))->isVisibleTo(page));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("documentNoLines"))->text(), QStringLiteral("There are no purchase order items"));
    EXPECT_FALSE(page->table()->isVisibleTo(page));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Totals"))->text(), QStringLiteral("$20.00")) << "the totals count every line";
    page->searchField()->clear();

    // An order opened from the list is titled by its purchase number.
    auto listed = std::make_shared<UIPurchaseOrder>();
    listed->poNumber = QStringLiteral("1205-1");
    auto* second = open(OrderDocumentType::PurchaseOrder, OrderDocumentPageInputs{listed, nullptr});
    EXPECT_EQ(second->titleText(), QStringLiteral("1205-1 (WH-MAIN)"));
}

TEST_F(PurchaseDocumentPagesTest, NineUnitsShowEightChipsUntilShow)
{
    const auto order = draftOrder();
    // The page reads the same order object, so its lines are replaced before it is opened.
    order->items.clear();
    // Nine lines with different units, U0 to U8, make nine chips: eight are shown and the ninth is
    // counted in "+ 1".
    for (int i = 0; i < 9; ++i)
        order->items.push_back(lineOf<UIPurchaseOrderItem>(productOf(10 + i, "C", "P", ("U" + std::to_string(i)).c_str(), 1), 1, 100));
    auto* page = open(OrderDocumentType::PurchaseOrder);
    EXPECT_EQ(page->findChildren<QLabel*>(QStringLiteral("unitChip")).size(), 8);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("moreUnits"))->text(), QStringLiteral("+ 1"));
    auto* show = page->action(QStringLiteral("showAllUnits"));
    ASSERT_TRUE(show);
    EXPECT_EQ(show->text(), QStringLiteral("Show"));
    show->click();
    QApplication::processEvents();
    // The action is looked up again after the click instead of through the earlier pointer, so the
    // check does not depend on the same button surviving the change.
    EXPECT_EQ(page->action(QStringLiteral("showAllUnits"))->text(), QStringLiteral("Hide"));
    // The second argument asks for the expanded form, which returns all nine chips and no "+ n"
    // text.
    EXPECT_EQ(orderlines::quantityChips(order->items, true).chips.size(), 9);
    EXPECT_TRUE(orderlines::quantityChips(order->items, true).more.isEmpty());
    // Dropping one line gives the boundary: eight units fit without a rest, so there is nothing to
    // expand.
    order->items.pop_back();
    EXPECT_FALSE(orderlines::quantityChips(order->items, false).canExpand) << "exactly 8: no link";
    EXPECT_TRUE(orderlines::quantityChips(order->items, false).more.isEmpty());
}

// "Save Order" on an order without lines names the last failed check; "Cancel" leaves
// without saving, "Confirm Order" confirms it (no lines needed).
TEST_F(PurchaseDocumentPagesTest, SavingAnOrderWithoutLinesAsksAndCancelClosesThePage)
{
    const auto order = draftOrder();
    // Vendor and date stay set, so the missing lines are what the alert reports.
    order->items.clear();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    page->action(QStringLiteral("saveDocument"))->click();
    QApplication::processEvents();
    auto* alert = shownAlert(QStringLiteral("warehouseDocumentAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("No Items in Order")));
    ASSERT_TRUE(alertButton(alert, QStringLiteral("Confirm")));
    // Cancel here means leaving the document, which is why the navigator is back at the page that
    // lay beneath.
    alertButton(alert, QStringLiteral("Cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath) << "Cancel closes the page without saving";

    // Now the vendor, the date and the lines are all missing. One alert is shown for them, and it
    // names the date.
    order->vendor.reset();
    order->orderDate.reset();
    page = open(OrderDocumentType::PurchaseOrder);
    page->save();
    QApplication::processEvents();
    alert = shownAlert(QStringLiteral("warehouseDocumentAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("Provide Date"))) << "the last of the failed checks";
    // Closing the alert directly presses neither of its buttons, so the page has to stay open.
    alert->close();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), page) << "a tap beside the alert only closes it";
    // The same error has its own wording for a receipt; an order says "No Items in Order".
    EXPECT_EQ(orderlines::invalidDocumentText({OrderDocumentErrors::noItems}, OrderDocumentType::Receipt), QStringLiteral("Add Items to Order"));
}

TEST_F(PurchaseDocumentPagesTest, AReceiptSavedWithAZeroQuantityLineListsItFirst)
{
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    // Vendor and date are filled in so that the save gets past the invalid-document alert and
    // reaches the question about zero quantities.
    receipt->vendor = bloc->vendorList().vendorById(1);
    receipt->orderDate = QStringLiteral("2026-12-05");
    // Quantity 0 beside quantity 5: the alert has to name the first line and leave out the second.
    receipt->items = {lineOf<UIReceiptItem>(productOf(1, "XY2", "ABC Cola"), 0, 300), lineOf<UIReceiptItem>(productOf(2, "XABC1", "Chips"), 5, 100)};
    auto* page = open(OrderDocumentType::Receipt);
    EXPECT_EQ(page->titleText(), QStringLiteral("New Receipt (WH-MAIN)"));
    EXPECT_EQ(page->action(QStringLiteral("saveDocument"))->text(), QStringLiteral("Save Draft"));
    // The receipt still has no stored id, so the action is absent altogether, not hidden.
    EXPECT_FALSE(page->action(QStringLiteral("confirmDocument"))) << "a receipt never stored is not completed";
    EXPECT_EQ(page->numberField()->placeholderText(), QStringLiteral("Vendor Invoice #"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Delivery Date"))->text(), QStringLiteral("2026-12-05"));
    page->save();
    QApplication::processEvents();
    auto* alert = shownAlert(QStringLiteral("zeroQuantityAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("Receipt contains products with zero quantity")));
    EXPECT_TRUE(alertSays(alert, QStringLiteral("ABC Cola")));
    EXPECT_FALSE(alertSays(alert, QStringLiteral("Chips"))) << "only the zero-quantity lines";
    EXPECT_TRUE(alertButton(alert, QStringLiteral("Complete")));
    saveWidgetPng(alert, QStringLiteral("receipt-zero-quantity"));
    // Unlike Cancel in the invalid-document alert, this Cancel keeps the page open so that the
    // quantities can be corrected.
    alertButton(alert, QStringLiteral("Cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), page) << "Cancel returns to the page";
}

TEST_F(PurchaseDocumentPagesTest, WhatEachReceiptStateOffers)
{
    // Each row pairs a status and id with what the page should offer. The flags are, in order: the
    // complete action, the controls of a completed receipt, the draft save, adding, removing, and
    // lines that open on a tap.
    struct Case {
        const char* status;
        int id;
        bool complete;
        bool completedControls;
        bool saveDraft;
        bool add;
        bool remove;
        bool rowsOpen;
    };
    // An id is what lets a draft be completed. A receipt in progress still takes new lines and
    // removals, but its rows no longer open, and a completed one keeps just its own save and
    // export. The mixed spellings show that the status is compared without regard to case.
    for (const Case& c : {Case{"Draft", 0, false, false, true, true, true, true}, Case{"draft", 7, true, false, true, true, true, true},
                          Case{"InProgress", 7, true, false, true, true, true, false}, Case{"COMPLETED", 7, false, true, false, false, false, false}}) {
        SCOPED_TRACE(c.status);
        // A fresh receipt for each case keeps the status and lines of the previous one out of it.
        bloc->documents().createNewReceipt(1);
        auto receipt = bloc->documents().currentReceipt();
        receipt->id = c.id;
        receipt->status = QString::fromLatin1(c.status);
        receipt->vendor = bloc->vendorList().vendorById(1);
        receipt->items = {lineOf<UIReceiptItem>(productOf(1, "XY2", "ABC Cola"), 2, 300)};
        auto* page = open(OrderDocumentType::Receipt);
        // The actions for completing and for a completed receipt are tested for presence, since
        // the page leaves them out in the other states. The draft save, adding and removing exist
        // in every state here and change their visibility.
        EXPECT_EQ(page->action(QStringLiteral("confirmDocument")) != nullptr, c.complete);
        // The text can be read only in the states that have the button.
        if (auto* complete = page->action(QStringLiteral("confirmDocument"))) {
            EXPECT_EQ(complete->text(), QStringLiteral("Complete Receipt"));
        }
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("completedBadge")) != nullptr, c.completedControls);
        EXPECT_EQ(page->action(QStringLiteral("saveCompleted")) != nullptr, c.completedControls);
        EXPECT_EQ(page->action(QStringLiteral("receiptXls")) != nullptr, c.completedControls);
        EXPECT_EQ(page->action(QStringLiteral("saveDocument"))->isVisibleTo(page), c.saveDraft);
        EXPECT_EQ(page->action(QStringLiteral("addItem"))->isVisibleTo(page), c.add);
        EXPECT_EQ(page->action(QStringLiteral("removeLines"))->isVisibleTo(page), c.remove);
        EXPECT_TRUE(page->action(QStringLiteral("editHeader"))->isVisibleTo(page)) << "the header is edited in every state";
        EXPECT_FALSE(page->notesField()->isReadOnly());
        ASSERT_EQ(page->table()->rows().size(), 1u);
        // A row opens its line through this callback, so an empty one means the line cannot be
        // edited by a tap.
        EXPECT_EQ(static_cast<bool>(page->table()->rows()[0]->onTap), c.rowsOpen);
        // Takes this case's page away before the next one is opened.
        nav.pop();
        QApplication::processEvents();
    }
}

TEST_F(PurchaseDocumentPagesTest, SelectionModeRemovesTheCheckedLinesAndStaysUntilCancel)
{
    const auto order = draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    // One button does two jobs: its first press starts the selection, and a press while lines are
    // checked removes them.
    auto* remove = page->action(QStringLiteral("removeLines"));
    EXPECT_EQ(remove->text(), QStringLiteral("- Remove Product"));
    EXPECT_FALSE(page->action(QStringLiteral("cancelSelection"))->isVisibleTo(page));
    remove->click();
    ASSERT_TRUE(page->isSelecting());
    // The button hides until a line is checked, so an empty selection cannot be removed.
    EXPECT_FALSE(remove->isVisibleTo(page)) << "nothing checked yet";
    EXPECT_TRUE(page->action(QStringLiteral("cancelSelection"))->isVisibleTo(page));
    // Lines are checked through the bloc instead of by taps on rows. The indexes are those of the
    // order's own list, so ABC Cola and Water are checked, whatever order the table shows. The
    // selection is shared with receipts, hence its name.
    bloc->receiptLineSelection().selectReceiptItem(order->items[0]);
    bloc->receiptLineSelection().selectReceiptItem(order->items[2]);
    ASSERT_TRUE(remove->isVisibleTo(page));
    remove->click();
    QApplication::processEvents();
    ASSERT_EQ(order->items.size(), 1u);
    EXPECT_EQ(order->items[0]->product->title, QStringLiteral("Chips"));
    EXPECT_TRUE(page->isSelecting()) << "removing keeps the selection mode";
    // Removing lines does not clear the selection, which still holds the two removed items. It is
    // emptied when the selection mode is cancelled.
    EXPECT_TRUE(remove->isVisibleTo(page)) << "the removed lines are still checked";
    page->action(QStringLiteral("cancelSelection"))->click();
    EXPECT_FALSE(page->isSelecting());
    EXPECT_TRUE(bloc->receiptLineSelection().selectedReceiptProducts().value().empty());
}

TEST_F(PurchaseDocumentPagesTest, AReceiptOpenedFromAProductsHistoryMarksThatProductsLines)
{
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    receipt->vendor = bloc->vendorList().vendorById(1);
    // The same product object serves as the line's product and as the one the history was opened
    // for.
    const auto cola = productOf(1, "XY2", "ABC Cola");
    receipt->items = {lineOf<UIReceiptItem>(cola, 2, 300), lineOf<UIReceiptItem>(productOf(2, "XABC1", "Chips"), 5, 100)};
    // With no document given, the page shows the bloc's current receipt; the second input names
    // the product to mark.
    auto* page = open(OrderDocumentType::Receipt, OrderDocumentPageInputs{nullptr, cola});
    ASSERT_EQ(page->table()->rows().size(), 2u);
    for (const auto& row : page->table()->rows()) {
        // The cast relies on this table holding nothing but order line rows. A row of another kind
        // would have to be told apart first.
        const auto* line = static_cast<const OrderLineRow*>(row.get());
        // Comparing the two truth values checks both directions: the line of product 1 must be
        // marked and the line of product 2 must not.
        EXPECT_EQ(line->marked(), line->line()->product->id == 1) << line->line()->product->title.toStdString();
    }
    saveWidgetPng(&nav, QStringLiteral("receipt-detail-marked"));
}

TEST_F(PurchaseDocumentPagesTest, AddProductTogglesTheDocumentsVendorInThePickersChoiceAndLeavesTheTableUnsorted)
{
    // The result is not needed; the call makes the draft with vendor 1 the current document.
    draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    auto products = blocProvider().products();
    ASSERT_TRUE(products);
    // Reads the vendor choice as plain ids. Without a value the list is empty, and a vendor
    // without an id counts as 0.
    const auto chosen = [&products]() {
        QList<int> ids;
        for (const auto& v : products->pickers().selectedVendors().valueOr({}))
            ids << v->id.value_or(0);
        return ids;
    };
    page->action(QStringLiteral("addItem"))->click();
    QApplication::processEvents();
    // The document's vendor is chosen for the picker beforehand, so that it starts with that
    // vendor's products.
    EXPECT_EQ(chosen(), QList<int>{1});
    EXPECT_EQ(page->sort().column, orderlines::kUnsorted) << "a new line is not sorted away";
    // Closes whatever the press opened, however many layers it has, so that the next press reaches
    // the page.
    while (nav.modalCount() > 0)
        nav.pop();
    // The choice is toggled, not set: the first press added vendor 1, so the second finds it there
    // and removes it.
    page->action(QStringLiteral("addItem"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(chosen().isEmpty()) << "a second press takes the vendor out again";
}

TEST_F(PurchasingPagesTest, TheOrderPageShowsItsLinesAndTheEditorRefusesBadInput)
{
    auto bloc = blocProvider().vendors();
    bloc->documents().createNewPurchaseOrder(1);
    auto order = bloc->documents().currentPurchaseOrder();
    order->vendor = bloc->vendorList().vendorById(1);
    order->orderDate = QStringLiteral("2026-12-10");
    auto line = std::make_shared<UIPurchaseOrderItem>();
    line->product = product();
    line->sku = *line->product->skus[0];
    line->qty = 4;
    // Costs are whole cents: 4 × 600 = 2400, shown as $24.00.
    line->cost = 600;
    order->items.push_back(line);
    auto* page = push(new OrderDocumentPage(warehousePageBlocs(), OrderDocumentType::PurchaseOrder, warehouse));
    ASSERT_EQ(page->table()->rows().size(), 1u);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Totals"))->text(), QStringLiteral("$24.00"));
    EXPECT_TRUE(page->action(QStringLiteral("confirmDocument"))->isVisibleTo(page)) << "a draft can be confirmed";
    saveWidgetPng(&nav, QStringLiteral("purchase-order-page"));
    // The open page is narrowed to a phone's width for a second picture, then widened again before
    // the editor is opened.
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("purchase-order-page-phone"));
    nav.resize(1280, 800);

    // A null line asks the editor for a new one; an existing line is passed further down.
    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::PurchaseOrder, nullptr);
    QApplication::processEvents();
    OrderItemEditor* editor = nullptr;
    // The editor is searched among all widgets of the application, as it need not be a child of
    // the page. The list also contains hidden widgets, so visibility is part of the match.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    const auto handle = EditDialogHandle::of(editor);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    // No product has been chosen and the cost is below zero, so one press of Done must report both
    // errors and keep the dialog open.
    QTest::keyClicks(editor->costField()->lineEdit(), QStringLiteral("-2"));
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_TRUE(editor->productError()->isVisible());
    EXPECT_EQ(editor->costField()->errorText(), QStringLiteral("Cannot be Negative"));
    EXPECT_EQ(order->items.size(), 1u) << "a refused line leaves the order as it was";
    saveWidgetPng(&nav, QStringLiteral("order-item-editor-errors"));
    // Assigning the product through the bloc stands in for the picker. The open editor takes it
    // up, since the later Done succeeds.
    bloc->lineEditor().assignProductToOrderDocumentItem(product(), *product()->skus[0]);
    // Typed keys are added to what the field holds, so the refused "-2" has to be cleared first.
    editor->costField()->lineEdit()->clear();
    QTest::keyClicks(editor->costField()->lineEdit(), QStringLiteral("1.234"));
    EXPECT_EQ(editor->costField()->lineEdit()->text(), QStringLiteral("1.23")) << "a third decimal is refused";
    editor->costField()->lineEdit()->clear();
    // "5.5" is stored as 550 cents and, with quantity 2, makes a line that is accepted.
    QTest::keyClicks(editor->costField()->lineEdit(), QStringLiteral("5.5"));
    QTest::keyClicks(editor->quantityField()->lineEdit(), QStringLiteral("2"));
    done->click();
    QApplication::processEvents();
    EXPECT_FALSE(handle.isOpen());
    ASSERT_EQ(order->items.size(), 2u);
    // The new line goes to the front: the first item now costs 550, where the earlier one cost
    // 600.
    EXPECT_EQ(order->items[0]->cost, 550);

    // A stored cost shows as its shortest decimal.
    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::PurchaseOrder, order->items[0]);
    QApplication::processEvents();
    OrderItemEditor* again = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
            again = e;
    ASSERT_TRUE(again);
    // 550 cents come back as "5.5", not "5.50".
    EXPECT_EQ(again->costField()->lineEdit()->text(), QStringLiteral("5.5"));
    EditDialogHandle::of(again).close();
}

TEST_F(PurchasingPagesTest, AReceiptLineOfAnUnknownSkuStaysReadOnly)
{
    auto bloc = blocProvider().vendors();
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    vendors::ReceiptItem item;
    item.set_sku_id(777);
    item.set_qty(3);
    item.set_cost(125);
    // The context is left empty, so SKU 777 cannot be resolved to a product.
    vendorrules::ReceiptLineContext context;
    receipt->items.push_back(vendorrules::receiptLine(item, context));
    auto* page = push(new OrderDocumentPage(warehousePageBlocs(), OrderDocumentType::Receipt, warehouse));
    ASSERT_EQ(page->table()->rows().size(), 1u);
    EXPECT_FALSE(page->table()->rows()[0]->onTap) << "an unknown SKU's line opens no editor";
    // The line carries its read-only state itself, which the row follows by having no tap
    // callback.
    EXPECT_TRUE(orderLineTexts(*receipt->items[0]).readOnly);
    // Although it has no known product, the line must keep its SKU id, or saving the receipt would
    // lose what was received.
    EXPECT_EQ(receipt->toGrpc().items(0).sku_id(), 777) << "the save writes the line back unchanged";
    saveWidgetPng(&nav, QStringLiteral("receipt-page"));
}

// The PDF is made on a worker behind the overlay; the saved file reads back with its texts
// and embedded faces. An order without a date cannot be written: the overlay closes and the
// order page says "Error on PDF creation".
TEST_F(PurchasingPagesTest, TheOrderAndReceiptPdfsAreMadeBehindTheOverlayAndAFailureIsShown)
{
    struct Case {
        OrderDocumentType type;
        const char* action;
        const char* file;
    };
    for (const Case c : {Case{OrderDocumentType::PurchaseOrder, "orderPdf", "order.pdf"}, Case{OrderDocumentType::Receipt, "receiptPdf", "receipt.pdf"}}) {
        SCOPED_TRACE(c.action);
        auto bloc = blocProvider().vendors();
        // Points at the order's date for the failure part below and stays null for a receipt,
        // which skips that part. The local order pointer ends with its block, so this address
        // holds only while the bloc keeps the order; no other document may be created before its
        // last use.
        std::optional<QString>* date = nullptr;
        if (c.type == OrderDocumentType::PurchaseOrder) {
            bloc->documents().createNewPurchaseOrder(1);
            auto order = bloc->documents().currentPurchaseOrder();
            order->vendor = bloc->vendorList().vendorById(1);
            order->orderDate = QStringLiteral("2026-12-10");
            auto line = std::make_shared<UIPurchaseOrderItem>();
            line->product = product();
            line->sku = *line->product->skus[0];
            line->qty = 4;
            line->cost = 600;
            order->items.push_back(line);
            date = &order->orderDate;
        } else {
            bloc->documents().createNewReceipt(1);
            auto receipt = bloc->documents().currentReceipt();
            receipt->vendor = bloc->vendorList().vendorById(1);
            receipt->status = QStringLiteral("Completed"); // only a completed receipt is exported
            auto line = std::make_shared<UIReceiptItem>();
            line->product = product();
            line->sku = *line->product->skus[0];
            line->qty = 2;
            line->cost = 650;
            receipt->items.push_back(line);
        }
        auto* page = push(new OrderDocumentPage(warehousePageBlocs(), c.type, warehouse));
        const QString path = scope.documents->dir.filePath(QString::fromLatin1(c.file));
        // The answer is queued before the click, because the save asks the chooser for a path and
        // no user is there to give one.
        scope.saveChooser->answers.push_back(path);
        page->action(QString::fromLatin1(c.action))->click();
        // Checked straight after the click, before any events are processed, so a quick worker
        // cannot have closed the overlay yet.
        EXPECT_EQ(nav.modalCount(), 1) << "the overlay covers the page while the PDF is made";
        // Both conditions are needed: a closed overlay alone could also mean a failure, and an
        // existing file could still be covered.
        ASSERT_TRUE(waitUntil([this, &path] { return nav.modalCount() == 0 && QFile::exists(path); }, 15000));
        // A file that exists may not be completely written, so the save queue has to come to rest
        // before the file is read.
        ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PdfCheck check = checkPdf(file.readAll(), QString::fromLatin1(c.action), 1);
        EXPECT_TRUE(check.qpdfOk) << check.qpdfOutput.toStdString();
        EXPECT_TRUE(check.notEmbedded.isEmpty()) << check.notEmbedded.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(check.text.contains(QStringLiteral("Prairie Wholesale"))) << check.text.toStdString();
        // The product's title proves that the lines were written, as the vendor's name does for
        // the header.
        EXPECT_TRUE(check.text.contains(QStringLiteral("Chips 1oz")));

        // The date is taken from the order behind the page that is still open, so the same action
        // now fails where it just succeeded.
        if (date) {
            *date = std::nullopt;
            page->action(QString::fromLatin1(c.action))->click();
            // The error may be shown in any window, so every visible label is searched until the
            // text appears or five seconds pass.
            ASSERT_TRUE(waitUntil([] {
                for (QWidget* w : QApplication::allWidgets())
                    if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == QStringLiteral("Error on PDF creation"))
                        return true;
                return false;
            }, 5000));
            EXPECT_EQ(nav.modalCount(), 0) << "the overlay is closed; the error stands over the page";
        }
        // The error may still be open in the order's case. Modals are closed first, so that the
        // pop after them takes the page itself.
        while (nav.modalCount() > 0)
            nav.pop();
        nav.pop();
        QApplication::processEvents();
    }
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

// A stored note longer than its field reads from its start; reached without a click, typing
// adds to its end, neither in front of it nor over it.
TEST_F(PurchaseDocumentPagesTest, AStoredLongNoteReadsFromItsStartAndTypingAddsToItsEnd)
{
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    // An id and draft status make this a stored receipt.
    receipt->id = 7;
    receipt->status = QStringLiteral("Draft");
    receipt->vendor = bloc->vendorList().vendorById(1);
    receipt->notes = QStringLiteral("Dock 4, ask for Sam at the side door; pallets shrink-wrapped, count the cases before signing");
    auto* page = open(OrderDocumentType::Receipt);
    QLineEdit* notes = page->notesField();
    ASSERT_EQ(notes->text(), receipt->notes);
    // QLineEdit puts the cursor at the end when text is set, so a long note would show its tail;
    // the page has to move the cursor back to the start.
    EXPECT_EQ(notes->cursorPosition(), 0);

    // The two reasons fail in different ways by default: focus by Tab selects the whole text, so
    // typing would replace it, while another reason leaves the cursor at 0, so typing would go in
    // front.
    for (const auto reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
        // Restores the note and the cursor for each round, since the previous one added text.
        notes->setText(receipt->notes);
        notes->setCursorPosition(0);
        // The event is sent by hand so that the focus reason is known and no real window focus is
        // needed.
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(notes, &in);
        QTest::keyClicks(notes, QStringLiteral(" Thanks."));
        EXPECT_EQ(notes->text(), receipt->notes + QStringLiteral(" Thanks.")) << reason;
        // Leaving the field lets the next round count as a new entry into it.
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(notes, &out);
    }
    nav.pop();
    QApplication::processEvents();
}

} // namespace OLP_TEST_FILE
