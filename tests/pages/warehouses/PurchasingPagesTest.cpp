// The purchasing tabs of a warehouse offscreen: the orders of the warehouse listed (an empty
// warehouse shows its text), the order page with its lines at a wide and a phone size, the
// line editor's checks that keep it open, the receipt page of an unknown SKU's line, and
// the order and receipt PDFs made behind the overlay, a failed one shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "documents/DocumentSave.h"
#include "documents/DocumentTestSupport.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderItemEditor.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "pages/warehouses/PurchaseDocumentList.h"
#include "pages/warehouses/WarehousePurchaseOrdersPage.h"
#include "support/TestPlatform.h"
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

namespace {

// Builds one stored order whose id sets both its order date and its creation time, so a higher id
// is newer by either: id 2 gives "2026-12-02" and 1765000000 + 172800 seconds. Ids must stay
// single digits, because the day is a "0" with the id appended.
vendors::PurchaseOrder orderRecord(int id, int skuLocationId, const char* status, const char* notes)
{
    vendors::PurchaseOrder o;
    o.set_id(id);
    o.set_vendor_id(1);
    o.set_status(status);
    o.set_order_date("2026-12-0" + std::to_string(id));
    o.set_sku_location_id(skuLocationId);
    o.set_notes(notes);
    o.set_total_price(12345);
    o.mutable_created_at()->set_seconds(1765000000 + id * 86400);
    o.set_active(true);
    return o;
}

// Each call builds a new product with the same ids, so two calls give equal but separate objects.
// Callers take skus[0] without a check, which is why the one SKU must stay.
std::shared_ptr<UIProduct> product()
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("CH-1"), QStringLiteral("Chips 1oz"));
    p->id = 9;
    p->cost = 0.5;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(90);
    sku->set_unit_of_measure("Case");
    sku->set_conversion_factor(12);
    p->skus.push_back(sku);
    return p;
}

} // namespace

// Runs the pages against the app's shared instances: SetUp fills the client's caches and resets
// the bloc provider, and the tests then reach both through blocProvider() and the pages. Since
// those instances outlive a single test, TearDown has to undo what a test left in them.
class PurchasingPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The provider keeps a function that captures this fixture, so it must be reset before the
        // fixture goes; TearDown does that.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto vendors = std::make_shared<IdMap<vendors::Vendor>>();
        vendors::Vendor v;
        v.set_id(1);
        v.set_title("Prairie Wholesale");
        v.set_code("V301");
        v.set_active(true);
        vendors->insert(1, std::make_shared<vendors::Vendor>(v));
        client.cachesForTests().vendors.add(vendors);
        // Users, locations and, further down, receipts are published as empty maps, so these
        // caches hold a value that has nothing in it.
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        auto orders = std::make_shared<IdMap<vendors::PurchaseOrder>>();
        // Orders 1 and 2 belong to SKU location 1 and order 3 to location 2, so a list that failed
        // to filter would show three rows instead of two.
        for (const auto& o : {orderRecord(1, 1, "Draft", "Rush"), orderRecord(2, 1, "InProgress", ""), orderRecord(3, 2, "Draft", "")})
            orders->insert(o.id(), std::make_shared<vendors::PurchaseOrder>(o));
        client.cachesForTests().purchaseOrders.add(orders);
        client.cachesForTests().receipts.add(std::make_shared<const IdMap<vendors::Receipt>>());
        warehouse = std::make_shared<UIWarehouse>();
        warehouse->id = 1;
        // This is the value matched against an order's sku_location_id; the warehouse's own id is
        // also 1 here, and the empty-list test tells the two apart.
        warehouse->skuLocationId = 1;
        warehouse->code = QStringLiteral("WH-MAIN");
    }
    void TearDown() override
    {
        // Modals are popped first, then the pages are taken out one by one from index 0. A removed
        // page is no longer the navigator's, so it is deleted here by hand.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Lets work queued by the deleted pages run while their blocs still exist; only after that
        // is the provider reset.
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Hands the page to the navigator and runs the event loop once, so that layout and queued
    // updates are done before a test reads the widgets. The returned pointer is only borrowed: the
    // page dies with a pop or in TearDown.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Members are destroyed in reverse order, so the navigator goes before the sign-in fake, the
    // offline backend and the platform scope its pages may use.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    std::shared_ptr<UIWarehouse> warehouse;
};

TEST_F(PurchasingPagesTest, TheOrdersTabListsTheWarehousesOrdersNewestFirst)
{
    auto* page = push(new WarehousePurchaseOrdersPage(warehousePageBlocs(), warehouse));
    auto* table = page->list()->table();
    ASSERT_TRUE(table->isVisible());
    ASSERT_EQ(table->rows().size(), 2u);
    auto* search = page->findChild<AppSearchBar*>(QStringLiteral("documentSearch"));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->width(), 300) << "the list's search field keeps its width";
    saveWidgetPng(&nav, QStringLiteral("warehouse-purchase-orders"));

    // The copy keeps id 1 and changes only the SKU location to 7, which no order has. A list
    // filtered by the warehouse's id would still show rows here.
    auto empty = std::make_shared<UIWarehouse>(*warehouse);
    empty->skuLocationId = 7;
    auto* none = push(new WarehousePurchaseOrdersPage(warehousePageBlocs(), empty));
    EXPECT_FALSE(none->list()->table()->isVisible());
    EXPECT_EQ(none->findChild<QLabel*>(QStringLiteral("documentsEmpty"))->text(), QStringLiteral("There are no purchase orders"));
}

TEST_F(PurchasingPagesTest, TheOrderPageShowsItsLinesAndTheEditorRefusesBadInput)
{
    auto bloc = blocProvider().vendors();
    // The page's constructor takes no order: it shows the one that the bloc holds as current. The
    // order must therefore be created and filled before the page is built.
    bloc->documents().createNewPurchaseOrder(1);
    auto order = bloc->documents().currentPurchaseOrder();
    order->vendor = bloc->vendorList().vendorById(1);
    order->orderDate = QStringLiteral("2026-12-10");
    auto line = std::make_shared<UIPurchaseOrderItem>();
    line->product = product();
    line->sku = *line->product->skus[0];
    // Line costs are whole cents, so 4 at 600 make 2400, which the summary shows as "$24.00".
    line->qty = 4;
    line->cost = 600;
    order->items.push_back(line);
    auto* page = push(new OrderDocumentPage(warehousePageBlocs(), OrderDocumentType::PurchaseOrder, warehouse));
    ASSERT_EQ(page->table()->rows().size(), 1u);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Totals"))->text(), QStringLiteral("$24.00"));
    EXPECT_TRUE(page->action(QStringLiteral("confirmDocument"))->isVisibleTo(page)) << "a draft can be confirmed";
    saveWidgetPng(&nav, QStringLiteral("purchase-order-page"));
    // The same page is laid out again at phone width, with events processed before the picture is
    // taken; the wide size is then restored for the editor steps.
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("purchase-order-page-phone"));
    nav.resize(1280, 800);

    // A null item opens the editor for a new line; the later call passes an existing line to edit
    // it.
    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::PurchaseOrder, nullptr);
    QApplication::processEvents();
    OrderItemEditor* editor = nullptr;
    // The editor is not handed back by the call that opens it, so it is looked up among the
    // application's widgets. The visibility test picks the open one, which matters for the second
    // search, when a closed editor may still exist.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    // The handle is taken while the editor is open, because it is asked again after Done whether
    // the dialog has closed.
    const auto handle = EditDialogHandle::of(editor);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    // Text is typed as key events, so the field sees one character at a time and can refuse a
    // single one. It lets "-2" in; the minus is refused only by Done.
    QTest::keyClicks(editor->costField()->lineEdit(), QStringLiteral("-2"));
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    // No product was chosen either, and both errors must show after one click, not just the first
    // one found.
    EXPECT_TRUE(editor->productError()->isVisible());
    EXPECT_EQ(editor->costField()->errorText(), QStringLiteral("Cannot be Negative"));
    EXPECT_EQ(order->items.size(), 1u) << "a refused line leaves the order as it was";
    saveWidgetPng(&nav, QStringLiteral("order-item-editor-errors"));
    // Stands in for the product picker: the choice goes through the bloc's line editor, which the
    // open dialog follows.
    bloc->lineEditor().assignProductToOrderDocumentItem(product(), *product()->skus[0]);
    editor->costField()->lineEdit()->clear();
    // The field takes "1", ".", "2" and "3" and drops the "4", so the text stops at 1.23.
    QTest::keyClicks(editor->costField()->lineEdit(), QStringLiteral("1.234"));
    EXPECT_EQ(editor->costField()->lineEdit()->text(), QStringLiteral("1.23")) << "a third decimal is refused";
    editor->costField()->lineEdit()->clear();
    QTest::keyClicks(editor->costField()->lineEdit(), QStringLiteral("5.5"));
    QTest::keyClicks(editor->quantityField()->lineEdit(), QStringLiteral("2"));
    done->click();
    QApplication::processEvents();
    EXPECT_FALSE(handle.isOpen());
    ASSERT_EQ(order->items.size(), 2u);
    // The new line is put in front of the old one, so it is items[0]; the typed 5.5 is stored as
    // 550 cents.
    EXPECT_EQ(order->items[0]->cost, 550);

    // A stored cost shows as its shortest decimal.
    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::PurchaseOrder, order->items[0]);
    QApplication::processEvents();
    OrderItemEditor* again = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
            again = e;
    ASSERT_TRUE(again);
    // 550 cents come back as "5.5", without a padded zero, so the user sees the text as it was
    // typed.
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
    // The context is left as default-built, so nothing in it can resolve SKU 777; the line must
    // still be made and shown.
    vendorrules::ReceiptLineContext context;
    receipt->items.push_back(vendorrules::receiptLine(item, context));
    auto* page = push(new OrderDocumentPage(warehousePageBlocs(), OrderDocumentType::Receipt, warehouse));
    ASSERT_EQ(page->table()->rows().size(), 1u);
    // The row's tap handler is an empty function, and that is what keeps the editor from opening.
    EXPECT_FALSE(page->table()->rows()[0]->onTap) << "an unknown SKU's line opens no editor";
    EXPECT_TRUE(orderLineTexts(*receipt->items[0]).readOnly);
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
        // Points at the date inside the order that the bloc holds as current, so it stays usable
        // after the local variable is gone. It stays null for a receipt, which skips the failure
        // part below.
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
        // The chooser's answer is queued before the click, so no real file dialog is needed to
        // give the path.
        scope.saveChooser->answers.push_back(path);
        page->action(QString::fromLatin1(c.action))->click();
        // No events are processed between the click and this check, so the overlay has to be up by
        // the time the click returns.
        EXPECT_EQ(nav.modalCount(), 1) << "the overlay covers the page while the PDF is made";
        // Both conditions are needed: the overlay alone could close after a failure, and the file
        // alone could appear while the export is still running.
        ASSERT_TRUE(waitUntil([this, &path] { return nav.modalCount() == 0 && QFile::exists(path); }, 15000));
        // A file that exists may not be fully written yet, so the save queue must be idle before
        // the bytes are read.
        ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PdfCheck check = checkPdf(file.readAll(), QString::fromLatin1(c.action), 1);
        EXPECT_TRUE(check.qpdfOk) << check.qpdfOutput.toStdString();
        EXPECT_TRUE(check.notEmbedded.isEmpty()) << check.notEmbedded.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(check.text.contains(QStringLiteral("Prairie Wholesale"))) << check.text.toStdString();
        EXPECT_TRUE(check.text.contains(QStringLiteral("Chips 1oz")));

        if (date) {
            *date = std::nullopt;
            // The page stays open and is exported a second time with its order's date gone, so the
            // export has to read the order at the click and not a copy from when the page opened.
            page->action(QString::fromLatin1(c.action))->click();
            // The message may stand outside the page's own widget tree, so the visible labels of
            // the whole application are searched.
            ASSERT_TRUE(waitUntil([] {
                for (QWidget* w : QApplication::allWidgets())
                    if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == QStringLiteral("Error on PDF creation"))
                        return true;
                return false;
            }, 5000));
            EXPECT_EQ(nav.modalCount(), 0) << "the overlay is closed; the error stands over the page";
        }
        // Needed when an expectation above failed and left a modal up, since EXPECT does not stop
        // the test. The page itself is popped next, so the second pass starts with an empty
        // navigator.
        while (nav.modalCount() > 0)
            nav.pop();
        nav.pop();
        QApplication::processEvents();
    }
}

} // namespace OLP_TEST_FILE
