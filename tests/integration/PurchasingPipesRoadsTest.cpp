// What the registry carries between the purchasing side and its neighbours, with the demo
// account through the real channel: the vendor list into the warehouses (whose stock waits
// for it), the receipts into the product history, and a history receipt row that opens its
// receipt loaded by id, or tells why it could not.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/OrderDocument.h"
#include "models/UIVendor.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs the vendors, warehouses and product history blocs together and checks that what one
// publishes arrives in the others, then works the order and receipt pages on that data. The
// fixture loads the data and takes the three blocs but does not wait for their streams, so each
// test first waits for what it needs. A document is selected in the vendors bloc, and its page and
// the test then look at that same document. Leaving goes through the back arrow, which closes,
// saves or asks, depending on the document's status, on whether it was changed and on whether a
// save has just failed.
class PurchasingPipesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerWarehousesPages();
        await(Ridozudo::instance().loadData(), 30000);
        // Taken after the reset above, so the members point at this test's blocs and not at those
        // of an earlier one.
        vendors = blocProvider().vendors();
        warehouses = blocProvider().warehouses();
        history = blocProvider().productHistory();
        nav.resize(1280, 860);
        nav.show();
    }
    void TearDown() override
    {
        // Modals are popped before the pages beneath them are removed. Taking a page out of the
        // navigator does not delete it, so this is done by hand, and the pending events run while
        // the blocs are still there.
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // Returns the first completed receipt with a positive id, comparing the status without regard
    // to case and reading a missing status as empty. It gives null while the list has not arrived,
    // so a test can poll it.
    UIReceiptPtr completedReceipt() const
    {
        for (const auto& r : vendors->documentLists().uiReceipts().valueOr({}))
            if (r && r->id > 0 && r->status.value_or(QString()).toLower() == QStringLiteral("completed"))
                return r;
        return nullptr;
    }

    // Looks through all widgets of the application, because a message may appear in a window
    // outside the navigator. Hidden labels do not count, and a part of the text is enough.
    static bool aVisibleLabelSays(const QString& text)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() && label->text().contains(text))
                return true;
        return false;
    }

    // The document page of the order or receipt the bloc loads for that record.
    OrderDocumentPage* openDocument(OrderDocumentType type, int id)
    {
        // Stays false both when the id is not in the list and when the load fails, so the check
        // after the loops covers the two cases. That check is not fatal, and the page is opened
        // anyway.
        bool loaded = false;
        if (type == OrderDocumentType::PurchaseOrder) {
            for (const auto& o : vendors->documentLists().uiPurchaseOrders().valueOr({}))
                if (o && o->id == id)
                    loaded = await(vendors->documents().selectPurchaseOrder(o), 10000);
        } else {
            for (const auto& r : vendors->documentLists().uiReceipts().valueOr({}))
                if (r && r->id == id)
                    loaded = await(vendors->documents().selectReceipt(r), 10000);
        }
        EXPECT_TRUE(loaded) << id;
        // A bare warehouse with nothing but a code will do, because the tests that use this helper
        // check the document and not the stock.
        auto warehouse = std::make_shared<UIWarehouse>();
        warehouse->code = QStringLiteral("WH-MAIN");
        auto* page = new OrderDocumentPage(warehousePageBlocs(), type, warehouse);
        nav.push(page);
        QApplication::processEvents();
        return page;
    }

    // Finds a button of the leave alert by its text, or gives null if no such alert is visible.
    // The visibility check passes over an alert that was closed but not yet destroyed.
    static QPushButton* leaveAlertButton(const QString& text)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("leaveAlert") && top->isVisible())
                for (auto* b : top->findChildren<QPushButton*>())
                    if (b->text() == text)
                        return b;
        return nullptr;
    }

    static void pressBack(QWidget* page) { page->findChild<QToolButton*>(QStringLiteral("appBarBack"))->click(); }

    // These shared pointers keep the blocs alive until the fixture object itself is destroyed,
    // even though TearDown resets the provider earlier.
    std::shared_ptr<VendorsBloc> vendors;
    std::shared_ptr<WarehousesBloc> warehouses;
    std::shared_ptr<ProductHistoryBloc> history;
    Navigator nav;
};

TEST_F(PurchasingPipesRoadsTest, TheVendorsReachTheWarehousesAndTheReceiptsTheProductHistory)
{
    // The stream carries an optional, so "no value yet" and "nullopt" both mean that the vendors
    // are not loaded. An empty but loaded list would end this wait, which is why emptiness is
    // checked on its own below.
    ASSERT_TRUE(waitUntil([this] { return vendors->vendorList().vendors().valueOr(std::nullopt).has_value(); }, 15000));
    ASSERT_TRUE(waitUntil([this] { return warehouses->stock().vendors().valueOr(std::nullopt).has_value(); }, 5000));
    EXPECT_EQ(*warehouses->stock().vendors().value(), *vendors->vendorList().vendors().value()) << "the same list, as is";
    EXPECT_FALSE(warehouses->stock().vendors().value()->empty());

    ASSERT_TRUE(waitUntil([this] { return !vendors->documentLists().uiReceipts().valueOr({}).empty(); }, 15000));
    // The receipts reach the history bloc by their own path, so the two lists are polled until
    // they agree before the lookups by id begin.
    ASSERT_TRUE(waitUntil([this] { return history->historyReceipts().valueOr({}) == vendors->documentLists().uiReceipts().value(); }, 5000));
    for (const auto& r : vendors->documentLists().uiReceipts().value())
        EXPECT_EQ(history->historyReceipt(r->id), r) << r->id;
    // An id that is not in the list, be it zero or merely unknown, gives null instead of failing.
    EXPECT_EQ(history->historyReceipt(0), nullptr);
    EXPECT_EQ(history->historyReceipt(987654), nullptr);

    // With the vendors in, opening a warehouse shows its stock.
    ASSERT_TRUE(waitUntil([this] { return warehouses->warehousesBySkuLocationId().size() >= 2; }, 15000));
    std::shared_ptr<UIWarehouse> main;
    for (const auto& [id, w] : warehouses->warehousesBySkuLocationId())
        if (w->code == QStringLiteral("WH-MAIN"))
            main = w;
    ASSERT_TRUE(main);
    warehouses->openWarehouse(main);
    EXPECT_TRUE(waitUntil([this] { return warehouses->stock().stockData().valueOr(nullptr) != nullptr; }, 15000));

    // A vendor added later reaches the warehouses with the reloaded list.
    const auto before = warehouses->stock().vendors().value()->size();
    // The editor is worked without its page, in the order the calls need: a new vendor, its
    // fields, the validation and then the upload.
    vendors->vendorEditor().createVendor();
    vendors->vendorEditor().changeVendorCode(QStringLiteral("V901"));
    vendors->vendorEditor().changeVendorTitle(QStringLiteral("Pipe Test Supplies"));
    vendors->vendorEditor().changeVendorMethod(QStringLiteral("Phone"));
    ASSERT_TRUE(vendors->vendorEditor().validateVendor());
    ASSERT_TRUE(await(vendors->vendorEditor().uploadVendor(), 10000));
    EXPECT_TRUE(waitUntil([this, before] { return warehouses->stock().vendors().value()->size() == before + 1; }, 10000));
}

TEST_F(PurchasingPipesRoadsTest, AHistoryReceiptRowOpensItsReceiptLoadedById)
{
    ASSERT_TRUE(waitUntil([this] { return completedReceipt() != nullptr; }, 15000));
    ASSERT_TRUE(waitUntil([this] { return warehouses->warehousesBySkuLocationId().size() >= 2; }, 15000));
    const auto receipt = completedReceipt();
    // The opener is filled in by registerWarehousesPages. It is checked first because calling an
    // empty one would end the test with an exception instead of a clear failure.
    ASSERT_TRUE(static_cast<bool>(pageOpeners().openProductHistoryReceipt));
    auto* beneath = new QWidget();
    nav.push(beneath);

    // The history row passes on nothing but the receipt's id, so whatever the page shows beyond
    // that must have been loaded.
    products::ProductTxReceipt tx;
    tx.set_id(receipt->id);
    pageOpeners().openProductHistoryReceipt(beneath, tx, nullptr);
    auto* page = qobject_cast<OrderDocumentPage*>(nav.top());
    ASSERT_TRUE(page) << "the receipt page opens at once and shows its progress";
    // The items are part of the condition, as a receipt with the right id but no lines would not
    // show that the full document has come in.
    ASSERT_TRUE(waitUntil([this, receipt] {
        const auto shown = vendors->documents().editingReceipt().valueOr(nullptr);
        return shown && shown->id == receipt->id && !shown->items.empty();
    }, 10000));
    EXPECT_EQ(vendors->documents().editingReceipt().value()->skuLocationId, receipt->skuLocationId);

    // A receipt the backend cannot give: the page stays, and the user reads why.
    nav.pop();
    // Set after the first page was popped, so the refusal meets the second load and not the one
    // that has already succeeded.
    server().failMethod("/vendors.VendorsService/GetReceipt", grpc::StatusCode::UNAVAILABLE, "Refused by the test", 1);
    pageOpeners().openProductHistoryReceipt(beneath, tx, nullptr);
    EXPECT_TRUE(waitUntil([] { return aVisibleLabelSays(QStringLiteral("The receipt could not be loaded")); }, 10000));
    // The same id was loaded with success a moment ago. Null here shows that the earlier receipt
    // is not left standing in place of the one that failed.
    EXPECT_EQ(vendors->documents().editingReceipt().valueOr(nullptr), nullptr);
}

TEST_F(PurchasingPipesRoadsTest, AnOrderWhoseLinesArriveAfterThePageOpensNumbersThemByTheShelfSequence)
{
    ASSERT_TRUE(waitUntil([this] { return warehouses->warehousesBySkuLocationId().size() >= 2; }, 15000));
    std::shared_ptr<UIWarehouse> main;
    for (const auto& [id, w] : warehouses->warehousesBySkuLocationId())
        if (w->code == QStringLiteral("WH-MAIN"))
            main = w;
    ASSERT_TRUE(main);
    warehouses->openWarehouse(main);
    // The placements must be in before the order's lines arrive, because the expected sequence
    // numbers are taken from them.
    ASSERT_TRUE(waitUntil([this] { return warehouses->stock().productWarehousePlacements().valueOr(std::nullopt).has_value(); }, 15000));
    ASSERT_TRUE(waitUntil([this] { return !vendors->documentLists().uiPurchaseOrders().valueOr({}).empty(); }, 15000));
    UIPurchaseOrderPtr listed;
    // The demo's second order (its number carries its date, which moves with the demo's days).
    for (const auto& o : vendors->documentLists().uiPurchaseOrders().value())
        if (o && o->id == 2)
            listed = o;
    ASSERT_TRUE(listed);

    // As the orders tab does it: the page opens while the order is still loading.
    auto loading = vendors->documents().selectPurchaseOrder(listed);
    auto* page = new OrderDocumentPage(warehousePageBlocs(), OrderDocumentType::PurchaseOrder, main, OrderDocumentPageInputs{listed, nullptr});
    nav.push(page);
    ASSERT_TRUE(await(loading, 10000));
    ASSERT_TRUE(waitUntil([page] { return !page->shownLines().empty(); }, 10000));
    QApplication::processEvents();
    // Maps a product id to its shelf sequence. Placements without a number are left out, and if a
    // product has several, the last one counts.
    std::map<int, std::optional<int>> sequences;
    for (const auto& p : *warehouses->stock().productWarehousePlacements().value())
        if (p.has_sequence_number())
            sequences[p.product_id()] = p.sequence_number().value();
    int numbered = 0;
    for (const auto& line : page->shownLines()) {
        ASSERT_TRUE(line->product);
        const auto it = sequences.find(line->product->id);
        // A product without a numbered shelf says nothing about the order and is skipped. If
        // product 12 has sequence 5, its line must show 5. The counter makes sure that at least
        // one line was really compared.
        if (it == sequences.end())
            continue;
        EXPECT_EQ(line->sequenceNumber, it->second) << line->product->title.toStdString();
        ++numbered;
    }
    EXPECT_GT(numbered, 0) << "the demo places the order's products on the warehouse's shelves";
}

TEST_F(PurchasingPipesRoadsTest, TheBackArrowOfAChangedDraftOrderSavesItAndStaysWhenTheSaveFails)
{
    const std::string upsert = "/vendors.VendorsService/UpsertPurchaseOrder";
    ASSERT_TRUE(waitUntil([this] { return vendors->documentLists().uiPurchaseOrders().valueOr({}).size() >= 4; }, 15000));
    auto* beneath = new QWidget();
    nav.push(beneath);
    auto* page = openDocument(OrderDocumentType::PurchaseOrder, 1);
    auto order = vendors->documents().currentPurchaseOrder();
    ASSERT_TRUE(order && !order->items.empty());
    // The status decides what the back arrow does, so the test makes sure it has a draft before it
    // relies on the silent save.
    ASSERT_EQ(order->status.value_or(QString()).toLower(), QStringLiteral("draft"));
    pressBack(page);
    EXPECT_EQ(nav.top(), beneath) << "an unchanged draft is left at once";
    EXPECT_TRUE(callsOf(upsert).empty());

    // A line's quantity and a note changed: the back arrow saves both, and reopening shows them.
    page = openDocument(OrderDocumentType::PurchaseOrder, 1);
    // Opening the document again selects it anew, so the order is read again instead of using the
    // earlier pointer. The line is remembered by its uuid, which is how it is found after the
    // save.
    order = vendors->documents().currentPurchaseOrder();
    const QString lineUuid = order->items[0]->uuid;
    // The quantity is changed through the line editor of the bloc: choose the line, set the text,
    // then take the edit over into the order. The note is typed into the page, so a single save
    // has to carry changes from both places.
    vendors->lineEditor().selectOrderDocumentItemToEdit(*order->items[0]);
    vendors->lineEditor().changeOrderDocumentItemQuantity(QStringLiteral("17"));
    ASSERT_TRUE(vendors->lineEditor().editOrderDocumentItem(OrderDocumentType::PurchaseOrder));
    QTest::keyClicks(page->notesField(), QStringLiteral("Dock 3"));
    pressBack(page);
    ASSERT_TRUE(waitUntil([&] { return nav.top() == beneath; }, 10000)) << "the page closes once the save succeeded";
    const auto sent = lastRequest<vendors::UpsertPurchaseOrderRequest>(upsert).purchase_order();
    EXPECT_EQ(sent.notes(), "Dock 3");
    // The list must show the saved note before the page is opened again, because openDocument
    // picks the order from that list.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& o : vendors->documentLists().uiPurchaseOrders().valueOr({}))
            if (o && o->id == 1)
                return o->notes == QStringLiteral("Dock 3");
        return false;
    }, 15000));
    page = openDocument(OrderDocumentType::PurchaseOrder, 1);
    EXPECT_EQ(page->notesField()->text(), QStringLiteral("Dock 3"));
    // Remains 0 if the line has vanished or has no quantity, so either case fails the comparison
    // with 17.
    int quantity = 0;
    for (const auto& line : vendors->documents().currentPurchaseOrder()->items)
        if (line->uuid == lineUuid)
            quantity = line->qty.value_or(0);
    EXPECT_EQ(quantity, 17);

    // A refused save keeps the page, the edit and says so; the next back asks. The note is
    // typed on at its end, where a click after its text puts the caret.
    page->notesField()->end(false);
    QTest::keyClicks(page->notesField(), QStringLiteral(", call first"));
    server().failMethod(upsert, grpc::StatusCode::UNAVAILABLE, "down");
    // Earlier saves are already on record, so the refused one is recognised by the count going up.
    const auto before = callsOf(upsert).size();
    pressBack(page);
    // The recorded call shows that the request has arrived, not that its refusal has been handled.
    // settle() gives the page time for that before it is examined.
    ASSERT_TRUE(waitUntil([&] { return callsOf(upsert).size() > before; }, 10000));
    settle();
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(page->notesField()->text(), QStringLiteral("Dock 3, call first"));
    EXPECT_TRUE(page->errorText()->isVisible());
    // The bloc has to hold the unsaved note as well as the field, or a repeated save would send
    // the old one.
    EXPECT_EQ(vendors->documents().currentPurchaseOrder()->notes, QStringLiteral("Dock 3, call first"));
    pressBack(page);
    QApplication::processEvents();
    auto* keep = leaveAlertButton(QStringLiteral("Keep Editing"));
    ASSERT_TRUE(keep) << "a second back after a failed save asks instead of trapping the user";
    keep->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), page);
    // "Keep Editing" changes nothing, so the next press asks again. "Discard" then leaves the page
    // without another save.
    pressBack(page);
    QApplication::processEvents();
    auto* discard = leaveAlertButton(QStringLiteral("Discard"));
    ASSERT_TRUE(discard);
    discard->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath);
}

TEST_F(PurchasingPipesRoadsTest, AChangedReceiptThatIsNoDraftAsksSaveCompletedAndADraftIsSaved)
{
    const std::string upsert = "/vendors.VendorsService/UpsertReceipt";
    ASSERT_TRUE(waitUntil([this] { return vendors->documentLists().uiReceipts().valueOr({}).size() >= 3; }, 15000));
    auto* beneath = new QWidget();
    nav.push(beneath);
    // A receipt being checked (in progress) whose note was typed.
    auto* page = openDocument(OrderDocumentType::Receipt, 1);
    const auto receipt = vendors->documents().currentReceipt();
    ASSERT_TRUE(receipt);
    // The seeded receipt is turned into one in progress by writing to the object the bloc hands
    // out. The call that follows passes the note and vendor number it already has, so neither of
    // them changes.
    receipt->status = QStringLiteral("InProgress");
    vendors->documents().updateNotes(OrderDocumentType::Receipt, receipt->notes, receipt->vendorPoNumber);
    QTest::keyClicks(page->notesField(), QStringLiteral("Two cases dented"));
    // Set before the back arrow is pressed, so that the save chosen in the alert is refused.
    server().failMethod(upsert, grpc::StatusCode::UNAVAILABLE, "down");
    pressBack(page);
    QApplication::processEvents();
    auto* save = leaveAlertButton(QStringLiteral("Save"));
    ASSERT_TRUE(save);
    EXPECT_TRUE(leaveAlertButton(QStringLiteral("Don't save")));
    save->click();
    ASSERT_TRUE(waitUntil([&] { return !callsOf(upsert).empty(); }, 10000));
    settle();
    EXPECT_EQ(nav.top(), page) << "a refused save stays with the edit";
    EXPECT_TRUE(page->errorText()->isVisible());
    EXPECT_EQ(page->notesField()->text(), QStringLiteral("Two cases dented"));
    pressBack(page);
    QApplication::processEvents();
    auto* dontSave = leaveAlertButton(QStringLiteral("Don't save"));
    ASSERT_TRUE(dontSave);
    dontSave->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath);
    // Still the one refused attempt: leaving with "Don't save" sent nothing more.
    EXPECT_EQ(callsOf(upsert).size(), 1u);
    // Lifts the refusal, or the draft's save below would fail too. The recorded calls are not
    // compared by number after this point.
    server().clearControls();

    // The draft receipt: a typed note is saved by the back arrow.
    page = openDocument(OrderDocumentType::Receipt, 3);
    ASSERT_EQ(vendors->documents().currentReceipt()->status.value_or(QString()).toLower(), QStringLiteral("draft"));
    // The text goes into the number field, which is sent as vendor_po_number. For a draft the
    // arrow saves without an alert, so the test waits for the page to close by itself.
    QTest::keyClicks(page->numberField(), QStringLiteral("INV-777"));
    pressBack(page);
    ASSERT_TRUE(waitUntil([&] { return nav.top() == beneath; }, 10000));
    EXPECT_EQ(lastRequest<vendors::UpsertReceiptRequest>(upsert).receipt().vendor_po_number(), "INV-777");
}

} // namespace OLP_TEST_FILE
