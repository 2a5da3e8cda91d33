// The invoice page offscreen: its header in and out of edit mode, the line editor opening
// only in edit mode, a PDF that cannot be made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "accounts.pb.h"
#include "blocs/receivables/InvoiceBloc.h"
#include "models/Money.h"
#include "models/UICustomer.h"
#include "pages/receivables/CustomersStatementsPage.h"
#include "pages/receivables/InvoiceDetailsPage.h"
#include "pages/receivables/InvoiceItemSetup.h"
#include "pages/receivables/InvoiceKeypadFields.h"
#include "pages/receivables/InvoicePageRules.h"
#include "support/LeaveAlerts.h"
#include "support/AccountsFixtures.h"
#include "support/ReceivablesFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/widgets/NumberPad.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs the invoice page over real blocs and a fake backend that refuses each save, so the tests
// can watch what the page keeps when saving fails. SetUp() selects invoice 12, open() feeds the
// bloc a delivery visit with the given lines and puts the page on the navigator, and the tests
// then press its buttons or call its methods. Saves end up in sent, where the request can be
// inspected. Widgets react through the event loop, so processEvents() stands between an action and
// the checks that depend on it.
class InvoiceDetailsPageTest : public ::testing::Test {
protected:
    // The order matters: the fake gets its customer, invoice and account first, then the customers
    // bloc is built on it, then the invoice bloc on that bloc's selected invoice. The selection
    // comes last, when both blocs exist to follow it.
    void SetUp() override
    {
        setConsoleEnabled(false);
        nav.resize(900, 900);
        fake.give({customerMessage(1, "Summit Depot")});
        fake.giveInvoice(12, "2026-03-01", 1000);
        auto account = std::make_shared<accounts::Account>();
        account->set_time_zone("America/Chicago");
        fake.account.add(account);
        customers = std::make_shared<CustomersBloc>(fake.backend());
        InvoiceBackend b;
        b.taxAreas = areas.stream();
        b.customers = fake.customers.stream();
        // Records the request and answers at once with a failed response, so a save is over
        // without any waiting and the failure path is the one under test.
        b.updateDeliveryVisit = [this](const visits::UpdateDeliveryVisitRequest& r) {
            sent.push_back(r);
            return rx::Future<UpsertResponse<visits::Visit>>::ready(UpsertResponse<visits::Visit>::failed(QStringLiteral("refused")));
        };
        invoice = std::make_shared<InvoiceBloc>(b, customers->invoiceSelection().selectedInvoice());
        // An empty map, not a missing one: the tax areas have arrived and there are none, which is
        // why the computed tax is 0 in edit mode.
        areas.add(std::make_shared<IdMap<taxes::TaxArea>>());
        customers->invoiceSelection().selectInvoiceById(12);
    }
    // Modals are popped first because they lie over the pages. The pages are then deleted by hand
    // while the blocs they use still exist, and the console log is switched on again at the end.
    void TearDown() override
    {
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            // Taking index 0 each time works because the remaining pages move down; the page
            // leaves the navigator before it is deleted, so the navigator never holds a dead
            // widget.
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }

    // The visit goes into the bloc before the page is built, so the page finds its lines at once.
    // The returned pointer is not the caller's to delete: TearDown() does that through the
    // navigator.
    InvoiceDetailsPage* open(std::vector<UIVisitItem> items)
    {
        auto visit = std::make_shared<UIVisit>();
        visit->id = 70;
        visit->posType = PosType::delivery;
        visit->items = std::move(items);
        invoice->inLoadedVisit(visit);
        auto* page = new InvoiceDetailsPage(invoice, customers, nullptr);
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Collects only labels not hidden inside w, so a text that the page keeps but hides counts as
    // absent.
    static QStringList labelTexts(QWidget* w)
    {
        QStringList out;
        for (auto* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w))
                out << l->text();
        return out;
    }

    // Members are destroyed in reverse order: the navigator goes first, then the blocs, then the
    // subjects and the fake they listen to, and the platform scope last. Keep this order when
    // adding a member.
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    rx::BehaviorSubject<SharedIdMap<taxes::TaxArea>> areas;
    std::vector<visits::UpdateDeliveryVisitRequest> sent;
    std::shared_ptr<CustomersBloc> customers;
    std::shared_ptr<InvoiceBloc> invoice;
    Navigator nav;
};

TEST_F(InvoiceDetailsPageTest, TheHeaderShowsTheInvoiceFiguresOutOfEditModeAndTheComputedOnesInIt)
{
    // Prices are whole cents: 125 is 1.25. The second line has quantity 0, to show that such a
    // line is hidden but still saved.
    auto* page = open({invoiceLine("Cola", 125, 3, 5), invoiceLine("Water", 80, 0, 6)});
    ASSERT_FALSE(page->isWaiting());
    auto* header = page->findChild<QWidget*>(QStringLiteral("invoiceHeader"));
    ASSERT_TRUE(header);
    EXPECT_TRUE(labelTexts(header).contains(QStringLiteral("Unpaid")));
    EXPECT_TRUE(labelTexts(header).contains(QStringLiteral("Total Amount ")));
    // The line of quantity 0 is not shown.
    EXPECT_EQ(page->findChildren<QPushButton*>(QStringLiteral("invoiceLine")).size(), 1);
    EXPECT_TRUE(labelTexts(page).contains(QStringLiteral("Cola - Case (12)")));
    // The invoice has no tax figure in view mode; outside edit mode a line tap does nothing.
    page->editLine(0);
    EXPECT_EQ(nav.modalCount(), 0);
    saveWidgetPng(page, QStringLiteral("invoice_details_view"));

    auto* edit = page->findChild<QPushButton*>(QStringLiteral("editInvoice"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("Edit"));
    QTest::mouseClick(edit, Qt::LeftButton);
    QApplication::processEvents();
    // Looked up again because the switch of mode may have replaced the header; the earlier pointer
    // must not be used after it.
    header = page->findChild<QWidget*>(QStringLiteral("invoiceHeader"));
    EXPECT_FALSE(labelTexts(header).contains(QStringLiteral("Total Amount ")));
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("editInvoice"))->text(), QStringLiteral("Save"));
    EXPECT_FALSE(page->pdfAction()->isEnabled());
    auto* lines = page->findChild<QWidget*>(QStringLiteral("invoiceLines"));
    ASSERT_TRUE(lines);
    // 3 at 1.25 without a tax area: the computed tax 0 is red.
    auto* tax = lines->findChild<QLabel*>(QStringLiteral("taxFigure"));
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->text(), currencyText(0));
    EXPECT_TRUE(tax->styleSheet().contains(QStringLiteral("db2800"), Qt::CaseInsensitive) ||
                tax->palette().color(QPalette::WindowText) == QColor(0xFFDB2800));
    // 3 x 125 cents gives 3.75, and the line of quantity 0 adds nothing.
    EXPECT_EQ(lines->findChild<QLabel*>(QStringLiteral("subtotalFigure"))->text(), currencyText(3.75));
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("addInvoiceProduct")));
    saveWidgetPng(page, QStringLiteral("invoice_details_edit"));

    // A failed save keeps the page in edit mode with the lines: the computed totals stay
    // above them and "Create PDF" cannot print unsaved lines under the saved figures.
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("editInvoice")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(sent.size(), 1u);
    // Both lines are sent, also the one of quantity 0 that the page does not show.
    EXPECT_EQ(sent.front().visit_items_size(), 2);
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("editInvoice"))->text(), QStringLiteral("Save"));
    EXPECT_FALSE(page->pdfAction()->isEnabled());
    lines = page->findChild<QWidget*>(QStringLiteral("invoiceLines"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->findChild<QLabel*>(QStringLiteral("subtotalFigure"))->text(), currencyText(3.75));
    header = page->findChild<QWidget*>(QStringLiteral("invoiceHeader"));
    EXPECT_FALSE(labelTexts(header).contains(QStringLiteral("Total Amount "))) << "no saved totals over unsaved lines";
}

TEST_F(InvoiceDetailsPageTest, TheLineEditorTypesOnACopyAndChangePutsItInTheLine)
{
    auto* page = open({invoiceLine("Cola", 125, 3, 5)});
    invoice->changeIsEdit();
    QApplication::processEvents();
    page->editLine(0);
    auto* setup = nav.findChild<InvoiceItemSetup*>();
    ASSERT_TRUE(setup);
    // The editor starts on "Count": the first digit goes to the quantity.
    EXPECT_EQ(setup->fields()->selectedField(), 0);
    QTest::mouseClick(setup->findChild<NumberPad*>()->key(QStringLiteral("4")), Qt::LeftButton);
    // The typed 4 is appended to the line's count of 3, giving 34, rather than replacing it.
    EXPECT_EQ(setup->fields()->countText(), QStringLiteral("34"));
    // The visit is held by shared pointer, so the same object can be checked before and after
    // "Change". Until then addActual is unset, which proves that the editor typed on its own copy.
    const auto visit = invoice->combinedUIVisit().value();
    EXPECT_FALSE(visit->items[0].addActual);
    saveWidgetPng(setup->window(), QStringLiteral("invoice_line_editor"));
    auto* done = EditDialogHandle::of(setup).doneButton();
    ASSERT_TRUE(done);
    QTest::mouseClick(done, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(visit->items[0].addActual, 34);
}

TEST_F(InvoiceDetailsPageTest, LeavingWithAChangedLineAsksAlsoAfterAFailedSave)
{
    // A page underneath gives goBack() somewhere to return to.
    nav.push(new QLabel(QStringLiteral("the invoices")));
    auto* page = open({invoiceLine("Cola", 125, 3, 5)});
    // Taken with both pages open: "Keep Editing" must leave this depth as it is, "Discard" must
    // lower it by one.
    const int depth = nav.depth();
    invoice->changeIsEdit();
    QApplication::processEvents();
    page->editLine(0);
    auto* setup = nav.findChild<InvoiceItemSetup*>();
    ASSERT_TRUE(setup);
    QTest::mouseClick(setup->findChild<NumberPad*>()->key(QStringLiteral("4")), Qt::LeftButton);
    QTest::mouseClick(EditDialogHandle::of(setup).doneButton(), Qt::LeftButton);
    QApplication::processEvents();

    nav.goBack();
    ASSERT_TRUE(test::shownLeaveAlert()) << "the changed line would go";
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Keep Editing")));
    EXPECT_EQ(nav.depth(), depth);

    // The backend refuses the save: the lines are kept, and leaving still asks.
    page->editOrSave();
    QApplication::processEvents();
    ASSERT_EQ(sent.size(), 1u);
    // Closes other visible windows that the failed save may have left, so that the alert found
    // next is the one raised by the second goBack(). A leave alert already showing is left alone.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != nav.window() && !test::shownLeaveAlert())
            top->close();
    nav.goBack();
    ASSERT_TRUE(test::shownLeaveAlert()) << "after the failed save the changes are still unsaved";
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Discard")));
    EXPECT_EQ(nav.depth(), depth - 1);
}

TEST_F(InvoiceDetailsPageTest, APdfThatCannotBeMadeShowsItsError)
{
    // A line without a product cannot be written.
    auto* page = open({invoiceLine("Cola", 125, 3, 5, false)});
    ASSERT_TRUE(page->pdfAction()->isVisible());
    page->createPdf();
    // Several passes, since work done in one pass may post more events, and the error is shown
    // only after the last of them.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    bool shown = false;
    for (auto* alert : page->window()->findChildren<CupertinoAlert*>())
        for (auto* l : alert->findChildren<QLabel*>())
            shown = shown || l->text() == QStringLiteral("Create PDF File Error");
    EXPECT_TRUE(shown);
}

TEST_F(InvoiceDetailsPageTest, TheWindowClosedOverTheInvoiceEndsItsEditWithoutRebuildingThePage)
{
    // The window's close deletes the pages in place, with the navigator around them: the
    // page's own end of the edit must not rebuild the page as it goes.
    auto visit = std::make_shared<UIVisit>();
    // Built by hand because open() uses the fixture's navigator, while this test needs one that
    // belongs to a window it can delete.
    visit->id = 70;
    visit->posType = PosType::delivery;
    visit->items = {invoiceLine("Cola", 125, 3, 5)};
    invoice->inLoadedVisit(visit);
    auto window = std::make_unique<QWidget>();
    window->resize(900, 900);
    auto* layout = new QVBoxLayout(window.get());
    auto* windowNav = new Navigator(window.get());
    layout->addWidget(windowNav);
    windowNav->push(new QLabel(QStringLiteral("first page")));
    windowNav->push(new InvoiceDetailsPage(invoice, customers, nullptr));
    window->show();
    QApplication::processEvents();
    invoice->changeIsEdit();
    QApplication::processEvents();
    // Without this check the last expectation would also hold for an invoice that had never
    // entered edit mode.
    ASSERT_TRUE(invoice->isEdit().value());
    // Deletes the window with its navigator and pages in one go. The bloc belongs to the fixture
    // and outlives them, so its state can still be read afterwards.
    window.reset();
    EXPECT_FALSE(invoice->isEdit().value()) << "the page ended its edit as it went";
}

} // namespace OLP_TEST_FILE
