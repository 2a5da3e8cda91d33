// The purchase order and receipt detail pages offscreen: titles, the summary card and its
// unit chips, the line table's columns, header sorts, search and selection mode, the
// invalid-document and zero-quantity alerts, what each receipt state offers, the lines of a
// product marked when the receipt is opened from its history, and the header form's date
// and archive control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "blocs/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderCreationPage.h"
#include "pages/warehouses/OrderItemEditor.h"
#include "ui/inputs/AppTextField.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "pages/warehouses/OrderDocumentRows.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds an active product with exactly one SKU, which lineOf relies on. The SKU id is ten times
// the product id, so product 2 gets SKU 20 and different products never share a SKU. Unless told
// otherwise the unit is a Case of 12.
std::shared_ptr<UIProduct> productOf(int id, const char* code, const char* title, const char* unit = "Case", int factor = 12)
{
    auto p = std::make_shared<UIProduct>(QString::fromLatin1(code), QString::fromLatin1(title));
    p->id = id;
    p->active = true;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(id * 10);
    sku->set_unit_of_measure(unit);
    sku->set_conversion_factor(factor);
    p->skus.push_back(sku);
    return p;
}

// Makes a line of whichever document type is asked for. The product must be non-null and have at
// least one SKU, because the first one is dereferenced unchecked. Cost is in cents, so 300 means
// $3, and a line without a sequence number keeps the field empty.
template <class Line>
std::shared_ptr<Line> lineOf(std::shared_ptr<UIProduct> product, int qty, int cost, std::optional<int> sequence = std::nullopt)
{
    auto line = std::make_shared<Line>();
    line->product = std::move(product);
    // The SKU is read through line->product because the parameter was moved from just above and is
    // null by now.
    line->sku = *line->product->skus[0];
    line->qty = qty;
    line->cost = cost;
    line->sequenceNumber = sequence;
    return line;
}

// A line without a product adds an empty string rather than being skipped, so positions in the
// result match positions in the list.
QStringList titlesOf(const OrderDocumentItems& lines)
{
    QStringList out;
    for (const auto& l : lines)
        out << (l->product ? l->product->title : QString());
    return out;
}

// Finds an alert by its object name among the top-level widgets. The visibility test matters
// because an alert that was closed can still exist for a while as a hidden widget. Null means no
// such alert is showing, which callers assert on before using it.
CupertinoAlert* shownAlert(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible() && a->objectName() == name)
            return a;
    return nullptr;
}

// The text has to match exactly. Several tests click the result directly, so a renamed button
// would crash them rather than fail an expectation.
QPushButton* alertButton(CupertinoAlert* alert, const QString& text)
{
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Compares whole label texts, not parts of them. A product title is therefore found only when it
// stands in a label of its own, not inside a longer sentence.
bool alertSays(CupertinoAlert* alert, const QString& text)
{
    for (auto* l : alert->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

} // namespace

// Gives each test a fresh bloc provider, caches holding one vendor, and a navigator with a plain
// widget at the bottom. Tests fill the current document through the bloc first and then open a
// page on it, because the page is built from what the document holds at that moment.
class PurchaseDocumentPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda reads the fixture's signIn member when it is called, so it must not be called
        // after the fixture is destroyed.
        deps.signIn = [this]() { return signIn; };
        // The reset has to come before the vendors bloc is fetched further down. Otherwise bloc
        // would still point into the previous provider, while the pages would use the new one.
        BlocProvider::resetForTests(deps);
        nav.resize(1280, 800);
        // The client objects are process-wide singletons, so the user and the caches are set up
        // again for each test instead of being inherited from the one before.
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        // This is the vendor the tests look up with vendorById(1). Its title is what the summary
        // card is expected to show.
        auto vendors = std::make_shared<IdMap<vendors::Vendor>>();
        vendors::Vendor v;
        v.set_id(1);
        v.set_title("Prairie Wholesale");
        v.set_active(true);
        vendors->insert(1, std::make_shared<vendors::Vendor>(v));
        client.cachesForTests().vendors.add(vendors);
        // Maps without entries are added here, so these caches hold a result that happens to
        // contain no records.
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        client.cachesForTests().purchaseOrders.add(std::make_shared<const IdMap<vendors::PurchaseOrder>>());
        client.cachesForTests().receipts.add(std::make_shared<const IdMap<vendors::Receipt>>());
        // The id matches the 1 passed to createNewPurchaseOrder and createNewReceipt. The code is
        // the part in brackets in page titles, as in "New Receipt (WH-MAIN)".
        warehouse = std::make_shared<UIWarehouse>();
        warehouse->id = 1;
        warehouse->skuLocationId = 1;
        warehouse->code = QStringLiteral("WH-MAIN");
        bloc = blocProvider().vendors();
        // Lies under every page a test opens. When nav.top() returns it again, the page has been
        // closed.
        beneath = new QWidget();
        nav.push(beneath);
        nav.show();
    }
    // The order matters: alerts close first, then the modals and pages go, then pending events
    // run, and only then is the provider reset. Widgets are thus torn down while the blocs they
    // use still exist.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w))
                a->close();
        // Modals are popped before any page is touched, and both counts are read anew on each
        // pass, so a modal appearing in between is handled too. Pages are taken off the stack and
        // then deleted here, which also frees the widget in beneath.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Runs what the closing and deleting queued up while the provider is still the one the
        // test used.
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // A draft order of the vendor dated 2026-12-05 with three lines.
    UIPurchaseOrderPtr draftOrder()
    {
        // The order is created inside the documents bloc and filled in place through the shared
        // pointer. A page opened later shows this same object, and a test can still change it
        // through the returned pointer.
        bloc->documents().createNewPurchaseOrder(1);
        auto order = bloc->documents().currentPurchaseOrder();
        order->vendor = bloc->vendorList().vendorById(1);
        order->orderDate = QStringLiteral("2026-12-05");
        // In cents the total is 2 × 300 + 5 × 100 + 1 × 900 = 2000. The third line has no sequence
        // number and is the only one with the unit Each, which the number sort and the unit chips
        // depend on.
        order->items = {lineOf<UIPurchaseOrderItem>(productOf(1, "XY2", "ABC Cola"), 2, 300, 4),
                        lineOf<UIPurchaseOrderItem>(productOf(2, "XABC1", "Chips"), 5, 100, 2),
                        lineOf<UIPurchaseOrderItem>(productOf(3, "X10", "Water", "Each", 1), 1, 900)};
        return order;
    }

    // Without inputs the page shows the bloc's current document, so that has to be prepared before
    // the call. The pending events run before returning, so the page is laid out and visible to
    // the checks. The caller must not delete the page, as it leaves through the navigator or in
    // TearDown.
    OrderDocumentPage* open(OrderDocumentType type, OrderDocumentPageInputs inputs = {})
    {
        auto* page = new OrderDocumentPage(warehousePageBlocs(), type, warehouse, std::move(inputs));
        nav.push(page);
        QApplication::processEvents();
        return page;
    }

    // Members are built in this order and destroyed in reverse. The platform scope and the offline
    // backend are therefore in place before the navigator widget is created, and outlive it.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    QWidget* beneath = nullptr;
    std::shared_ptr<UIWarehouse> warehouse;
    std::shared_ptr<VendorsBloc> bloc;
};

TEST_F(PurchaseDocumentPagesTest, TheOrderPageShowsItsTitleSummaryColumnsAndSortsAndSearchesItsLines)
{
    const auto order = draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    EXPECT_EQ(page->titleText(), QStringLiteral("New Purchase Order (WH-MAIN)"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Totals"))->text(), QStringLiteral("$20.00")) << "2 × $3 + 5 × $1 + $9";
    // The digits 1205 are the month and day of the order date 2026-12-05. The order was given no
    // number, so the page has to derive this.
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Purchase #"))->text(), QStringLiteral("1205-0"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Vendor"))->text(), QStringLiteral("Prairie Wholesale"));
    // Quantities are added up per unit: the two Case lines give 2 + 5 = 7 and the single Each line
    // gives 1.
    QStringList chips;
    for (auto* l : page->findChildren<QLabel*>(QStringLiteral("unitChip")))
        chips << l->text();
    EXPECT_EQ(chips, (QStringList{QStringLiteral("CASE: 7"), QStringLiteral("EACH: 1")}));
    EXPECT_EQ(page->numberField()->placeholderText(), QStringLiteral("Vendor PO"));
    EXPECT_TRUE(page->action(QStringLiteral("saveDocument"))->isVisibleTo(page));
    EXPECT_EQ(page->action(QStringLiteral("saveDocument"))->text(), QStringLiteral("Save Order"));
    EXPECT_FALSE(page->action(QStringLiteral("createReceipt"))->isVisibleTo(page)) << "a draft is not received";
    EXPECT_TRUE(page->action(QStringLiteral("orderPdf")));
    EXPECT_TRUE(page->action(QStringLiteral("orderXls")));
    QStringList headers;
    for (auto* l : page->table()->titleRow()->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            headers << l->text();
    // Only the presence of these headers is checked. Their order and any further headers are left
    // open.
    for (const char* h : {"#", "Product Code", "Vendor Product", "Product Title", "Package", "Quantity", "Cost", "Subtotal"})
        EXPECT_TRUE(headers.contains(QString::fromLatin1(h))) << h;
    const auto cells = orderlines::lineCells(*order->items[0], 1);
    EXPECT_EQ(cells.package, QStringLiteral("Case - 12"));
    saveWidgetPng(&nav, QStringLiteral("purchase-order-detail"));

    // Opened: quantity descending. Each header tap flips the one direction flag.
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Chips"), QStringLiteral("ABC Cola"), QStringLiteral("Water")}));
    // The page opens on column 5 descending, so this first tap turns the flag to ascending. Costs
    // then run 100, 300, 900, which happens to give the same titles as quantities 5, 2, 1.
    page->sortBy(6);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Chips"), QStringLiteral("ABC Cola"), QStringLiteral("Water")})) << "cost ascending";
    page->sortBy(5);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Chips"), QStringLiteral("ABC Cola"), QStringLiteral("Water")})) << "quantity descending";
    // A tap on a header that does not sort must leave both the column and the direction alone. If
    // it flipped the flag, the two sorts after it would come out the other way round.
    page->sortBy(2);
    EXPECT_EQ(page->sort().column, 5) << "the vendor product header does not sort";
    EXPECT_FALSE(page->sort().ascending);
    // The flag turns to ascending again, and the keys are -1 for Water, 2 for Chips and 4 for ABC
    // Cola.
    page->sortBy(0);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("Water"), QStringLiteral("Chips"), QStringLiteral("ABC Cola")})) << "no number as -1, first ascending";
    // All three codes start with X, so the second character decides: Y ranks above A, and A above
    // the digit 1.
    page->sortBy(1);
    EXPECT_EQ(titlesOf(page->shownLines()), (QStringList{QStringLiteral("ABC Cola"), QStringLiteral("Chips"), QStringLiteral("Water")}))
        << "codes descending: XY2, XABC1, X10";
    EXPECT_EQ(titlesOf(order->items), (QStringList{QStringLiteral("ABC Cola"), QStringLiteral("Chips"), QStringLiteral("Water")})) << "the order's own list keeps its order";

    // The search matches title or code, case ignored, the text untrimmed.
    page->searchField()->setText(QStringLiteral("abc"));
    // One hit comes from the title ABC Cola, the other from the code XABC1 of Chips. With a
    // leading space neither matches, since no title or code contains a space followed by those
    // letters.
    EXPECT_EQ(page->shownLines().size(), 2u);
    page->searchField()->setText(QStringLiteral(" abc"));
    EXPECT_TRUE(page->shownLines().empty());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("documentNoLines"))->isVisibleTo(page));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("documentNoLines"))->text(), QStringLiteral("There are no purchase order items"));
    EXPECT_FALSE(page->table()->isVisibleTo(page));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("summary:Totals"))->text(), QStringLiteral("$20.00")) << "the totals count every line";
    page->searchField()->clear();

    // An order opened from the list is titled by its purchase number.
    auto listed = std::make_shared<UIPurchaseOrder>();
    // Only the number is set. The title must come from the document passed in, not from the bloc's
    // current draft, which is still there.
    listed->poNumber = QStringLiteral("1205-1");
    auto* second = open(OrderDocumentType::PurchaseOrder, OrderDocumentPageInputs{listed, nullptr});
    EXPECT_EQ(second->titleText(), QStringLiteral("1205-1 (WH-MAIN)"));
}

TEST_F(PurchaseDocumentPagesTest, NineUnitsShowEightChipsUntilShow)
{
    const auto order = draftOrder();
    order->items.clear();
    // Makes nine units, U0 to U8, one line each. The temporary string behind c_str() lives until
    // the end of the statement, long enough for productOf to copy the text into the SKU.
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
    // The link is looked up again by name after the click, so the check holds whether the page
    // relabels the button or replaces it.
    EXPECT_EQ(page->action(QStringLiteral("showAllUnits"))->text(), QStringLiteral("Hide"));
    // The second argument asks for the expanded form: all nine chips, and no "+ 1" text left.
    EXPECT_EQ(orderlines::quantityChips(order->items, true).chips.size(), 9);
    EXPECT_TRUE(orderlines::quantityChips(order->items, true).more.isEmpty());
    // Dropping to eight tests the limit itself. Eight chips fit without a remainder, so there is
    // nothing to expand.
    order->items.pop_back();
    EXPECT_FALSE(orderlines::quantityChips(order->items, false).canExpand) << "exactly 8: no link";
    EXPECT_TRUE(orderlines::quantityChips(order->items, false).more.isEmpty());
}

// "Save Order" on an order without lines names the last failed check; "Cancel" leaves
// without saving, "Confirm Order" confirms it (no lines needed).
TEST_F(PurchaseDocumentPagesTest, SavingAnOrderWithoutLinesAsksAndCancelClosesThePage)
{
    const auto order = draftOrder();
    order->items.clear();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    page->action(QStringLiteral("saveDocument"))->click();
    QApplication::processEvents();
    auto* alert = shownAlert(QStringLiteral("warehouseDocumentAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("No Items in Order")));
    ASSERT_TRUE(alertButton(alert, QStringLiteral("Confirm")));
    // Here the alert's Cancel gives up the whole page. In the zero-quantity alert of a receipt the
    // button of the same name returns to the page instead.
    alertButton(alert, QStringLiteral("Cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath) << "Cancel closes the page without saving";

    // The same order is used again after the first page closed. It now lacks its vendor, its date
    // and its lines at once, yet the alert names a single problem, the date.
    order->vendor.reset();
    order->orderDate.reset();
    page = open(OrderDocumentType::PurchaseOrder);
    page->save();
    QApplication::processEvents();
    alert = shownAlert(QStringLiteral("warehouseDocumentAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("Provide Date"))) << "the last of the failed checks";
    // Closing the alert without pressing a button makes no choice, so the page underneath stays
    // open.
    alert->close();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), page) << "a tap beside the alert only closes it";
    // The wording depends on the document type: the same error reads "No Items in Order" for a
    // purchase order.
    EXPECT_EQ(orderlines::invalidDocumentText({OrderDocumentErrors::noItems}, OrderDocumentType::Receipt), QStringLiteral("Add Items to Order"));
}

TEST_F(PurchaseDocumentPagesTest, AReceiptSavedWithAZeroQuantityLineListsItFirst)
{
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    receipt->vendor = bloc->vendorList().vendorById(1);
    receipt->orderDate = QStringLiteral("2026-12-05");
    // One line with quantity 0 and one with 5, so the alert has something to list and something to
    // leave out.
    receipt->items = {lineOf<UIReceiptItem>(productOf(1, "XY2", "ABC Cola"), 0, 300), lineOf<UIReceiptItem>(productOf(2, "XABC1", "Chips"), 5, 100)};
    auto* page = open(OrderDocumentType::Receipt);
    EXPECT_EQ(page->titleText(), QStringLiteral("New Receipt (WH-MAIN)"));
    EXPECT_EQ(page->action(QStringLiteral("saveDocument"))->text(), QStringLiteral("Save Draft"));
    // The action is not created at all for a receipt without a stored id, hence the check for null
    // rather than for visibility.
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
    alertButton(alert, QStringLiteral("Cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), page) << "Cancel returns to the page";
}

TEST_F(PurchaseDocumentPagesTest, WhatEachReceiptStateOffers)
{
    // One row per receipt state. The flags say, in order, whether the receipt can be completed,
    // shows the controls of a completed one, can be saved as a draft, lets lines be added or
    // removed, and opens a line on tap.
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
    // The id separates the two drafts: with 0 the receipt cannot be completed yet, with 7 it can.
    // InProgress still allows adding and removing lines, but its rows no longer open. The
    // spellings "draft" and "COMPLETED" show that the case of the status does not matter.
    for (const Case& c : {Case{"Draft", 0, false, false, true, true, true, true}, Case{"draft", 7, true, false, true, true, true, true},
                          Case{"InProgress", 7, true, false, true, true, true, false}, Case{"COMPLETED", 7, false, true, false, false, false, false}}) {
        SCOPED_TRACE(c.status);
        bloc->documents().createNewReceipt(1);
        auto receipt = bloc->documents().currentReceipt();
        receipt->id = c.id;
        receipt->status = QString::fromLatin1(c.status);
        receipt->vendor = bloc->vendorList().vendorById(1);
        receipt->items = {lineOf<UIReceiptItem>(productOf(1, "XY2", "ABC Cola"), 2, 300)};
        auto* page = open(OrderDocumentType::Receipt);
        // Some controls exist only in certain states and are compared with null. The save, add and
        // remove actions further down always exist and are only hidden, so they can be
        // dereferenced in each round.
        EXPECT_EQ(page->action(QStringLiteral("confirmDocument")) != nullptr, c.complete);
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
        // Has to be an assertion, since the next line indexes the first row. An empty onTap is how
        // a row that does not open is recognised.
        ASSERT_EQ(page->table()->rows().size(), 1u);
        EXPECT_EQ(static_cast<bool>(page->table()->rows()[0]->onTap), c.rowsOpen);
        // The page is taken off before the next round, so pages of earlier states do not pile up
        // on the navigator.
        nav.pop();
        QApplication::processEvents();
    }
}

TEST_F(PurchaseDocumentPagesTest, SelectionModeRemovesTheCheckedLinesAndStaysUntilCancel)
{
    const auto order = draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    auto* remove = page->action(QStringLiteral("removeLines"));
    EXPECT_EQ(remove->text(), QStringLiteral("- Remove Product"));
    EXPECT_FALSE(page->action(QStringLiteral("cancelSelection"))->isVisibleTo(page));
    // One button plays two parts: the first press starts the selection mode, and a later press,
    // with lines checked, removes them.
    remove->click();
    ASSERT_TRUE(page->isSelecting());
    EXPECT_FALSE(remove->isVisibleTo(page)) << "nothing checked yet";
    EXPECT_TRUE(page->action(QStringLiteral("cancelSelection"))->isVisibleTo(page));
    // Lines are checked through the bloc instead of by clicking rows. The page follows that
    // selection, so the button reappears without events being processed in between. With the first
    // and third line taken out, Chips is left.
    bloc->receiptLineSelection().selectReceiptItem(order->items[0]);
    bloc->receiptLineSelection().selectReceiptItem(order->items[2]);
    ASSERT_TRUE(remove->isVisibleTo(page));
    remove->click();
    QApplication::processEvents();
    ASSERT_EQ(order->items.size(), 1u);
    EXPECT_EQ(order->items[0]->product->title, QStringLiteral("Chips"));
    EXPECT_TRUE(page->isSelecting()) << "removing keeps the selection mode";
    // Removing does not clear the selection, so it still holds lines that are no longer in the
    // order. Only leaving the mode with Cancel empties it.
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
    const auto cola = productOf(1, "XY2", "ABC Cola");
    receipt->items = {lineOf<UIReceiptItem>(cola, 2, 300), lineOf<UIReceiptItem>(productOf(2, "XABC1", "Chips"), 5, 100)};
    // The second input is the product whose history the receipt was opened from. The first is
    // null, as no listed order is passed.
    auto* page = open(OrderDocumentType::Receipt, OrderDocumentPageInputs{nullptr, cola});
    ASSERT_EQ(page->table()->rows().size(), 2u);
    for (const auto& row : page->table()->rows()) {
        // The cast is unchecked and relies on the rows of this table being OrderLineRow objects.
        // Each row is judged by its own product, so the sort order plays no part.
        const auto* line = static_cast<const OrderLineRow*>(row.get());
        EXPECT_EQ(line->marked(), line->line()->product->id == 1) << line->line()->product->title.toStdString();
    }
    saveWidgetPng(&nav, QStringLiteral("receipt-detail-marked"));
}

TEST_F(PurchaseDocumentPagesTest, AHeaderWithoutADateAsksForOneAndOnlyAStoredDraftOrAConfirmedOrderOffersArchive)
{
    bloc->documents().createNewPurchaseOrder(1);
    auto order = bloc->documents().currentPurchaseOrder();
    {
        OrderCreationPage creation(bloc, OrderDocumentType::PurchaseOrder);
        EXPECT_EQ(creation.dateButton()->text(), QStringLiteral("Estimated Delivery Date:  Select   ›"));
        EXPECT_FALSE(creation.findChild<ArchiveButton*>(QStringLiteral("archiveDocument"))) << "a new order is not archived";
        // With the vendor filled in, the date is still missing when the header is applied and
        // validated.
        bloc->documents().setNewDocumentVendor(bloc->vendorList().vendorById(1));
        bloc->documents().editItemDocument(OrderDocumentType::PurchaseOrder);
        EXPECT_FALSE(order->orderDate) << "no date is taken for the user";
        EXPECT_FALSE(bloc->documents().validateOrderDocument(OrderDocumentType::PurchaseOrder));
        // The error label is checked only after pending events have run, so an update queued by
        // the failed validation has reached the form.
        QApplication::processEvents();
        EXPECT_TRUE(creation.dateError()->isVisibleTo(&creation));
        EXPECT_EQ(creation.dateError()->text(), QStringLiteral("Select Order Date"));
    }
    struct Case {
        int id;
        const char* status;
        bool archive;
    };
    // A draft offers archiving only once it has an id: 0 gives no button, 4 gives one. An
    // InProgress order offers it even with id 0, and a completed one does not despite its id.
    for (const Case& c : {Case{0, "Draft", false}, Case{4, "draft", true}, Case{0, "InProgress", true}, Case{4, "Completed", false}}) {
        order->id = c.id;
        order->status = QString::fromLatin1(c.status);
        order->orderDate = QStringLiteral("2026-12-05");
        // A new form is built for each case after the order's fields are set, because the presence
        // of the archive button is checked right after construction.
        OrderCreationPage creation(bloc, OrderDocumentType::PurchaseOrder);
        EXPECT_EQ(creation.findChild<ArchiveButton*>(QStringLiteral("archiveDocument")) != nullptr, c.archive) << c.id << " " << c.status;
        EXPECT_EQ(creation.dateButton()->text(), QStringLiteral("Estimated Delivery Date:  2026-12-05   ›"));
    }
}

TEST_F(PurchaseDocumentPagesTest, AddProductTogglesTheDocumentsVendorInThePickersChoiceAndLeavesTheTableUnsorted)
{
    draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    auto products = blocProvider().products();
    ASSERT_TRUE(products);
    // Reads the picker's selection anew on each call, so the same lambda shows the state after the
    // first press and after the second.
    const auto chosen = [&products]() {
        QList<int> ids;
        for (const auto& v : products->pickers().selectedVendors().valueOr({}))
            ids << v->id.value_or(0);
        return ids;
    };
    page->action(QStringLiteral("addItem"))->click();
    QApplication::processEvents();
    EXPECT_EQ(chosen(), QList<int>{1});
    // The page opens sorted by quantity, so pressing the button must have reset the sort.
    EXPECT_EQ(page->sort().column, orderlines::kUnsorted) << "a new line is not sorted away";
    // Whatever the first press opened is closed, so the second press acts on the page itself. The
    // vendor stays selected in the products bloc meanwhile, which is why pressing again removes
    // it.
    while (nav.modalCount() > 0)
        nav.pop();
    page->action(QStringLiteral("addItem"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(chosen().isEmpty()) << "a second press takes the vendor out again";
}

TEST_F(PurchaseDocumentPagesTest, TheLineEditorShowsTheProductCardAndADistributorLineKeepsItsQuantityAndCost)
{
    bloc->documents().createNewReceipt(1);
    auto receipt = bloc->documents().currentReceipt();
    receipt->vendor = bloc->vendorList().vendorById(1);
    // Unlike the ordinary line below, this one is not made with lineOf, so its sku field stays
    // unset and the card has to take its title from the product.
    auto distributor = std::make_shared<UIDazevaReceiptItem>();
    distributor->product = productOf(1, "XY2", "ABC Cola");
    distributor->qty = 3;
    distributor->cost = 150;
    const auto ordinary = lineOf<UIReceiptItem>(productOf(2, "XABC1", "Chips"), 5, 100);
    receipt->items = {distributor, ordinary};
    auto* page = open(OrderDocumentType::Receipt);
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
    remove->click();
    QApplication::processEvents();
    EXPECT_FALSE(editor->productCard()->isVisibleTo(editor));
    EXPECT_TRUE(editor->productButton()->isVisibleTo(editor)) << "the remove icon brings the product choice back";
    // shownEditor takes whichever visible editor it meets first, so the distributor's editor must
    // be closed before the ordinary line is opened.
    while (nav.modalCount() > 0)
        nav.pop();
    QApplication::processEvents();

    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::Receipt, ordinary);
    QApplication::processEvents();
    editor = shownEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->quantityField()->isEnabled());
    EXPECT_TRUE(editor->costField()->isEnabled());
    EXPECT_EQ(editor->costField()->lineEdit()->text(), QStringLiteral("1.0")) << "the shortest decimal, one digit after the point";
    // The package text joins the unit and the conversion factor that productOf gives by default,
    // Case and 12.
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("orderItemProductPackage"))->text(), QStringLiteral("(Case - 12)"));
    EXPECT_FALSE(editor->findChild<QPushButton*>(QStringLiteral("removeItemProduct"))->isVisibleTo(editor));
    saveWidgetPng(editor->window(), QStringLiteral("order-item-editor-card"));
}

TEST_F(PurchaseDocumentPagesTest, TheProductPickerOfAnOrdersLineOffersTheOrdersVendor)
{
    draftOrder();
    auto* page = open(OrderDocumentType::PurchaseOrder);
    auto products = blocProvider().products();
    ASSERT_TRUE(products);
    // No line is passed, so the editor starts on the product button, and the vendor must be taken
    // from the current order.
    openOrderItemEditor(page, blocProvider().vendors(), blocProvider().products(), OrderDocumentType::PurchaseOrder, nullptr);
    QApplication::processEvents();
    OrderItemEditor* editor = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<OrderItemEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    editor->productButton()->click();
    QApplication::processEvents();
    QList<int> chosen;
    // The selection is read from the same products bloc that was handed to the editor, so it
    // reflects what the click on the product button set.
    for (const auto& v : products->pickers().selectedVendors().valueOr({}))
        chosen << v->id.value_or(0);
    EXPECT_EQ(chosen, QList<int>{1}) << "the picker opens on the order's vendor, not on every vendor";
}

} // namespace OLP_TEST_FILE
