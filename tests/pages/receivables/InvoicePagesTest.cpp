// The invoice page offscreen: its header in and out of edit mode, the line editor opening
// only in edit mode, a PDF that cannot be made; the statements page on its first day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "accounts.pb.h"
#include "blocs/invoice/InvoiceBloc.h"
#include "models/Money.h"
#include "models/UICustomer.h"
#include "pages/receivables/CustomersStatementsPage.h"
#include "pages/receivables/InvoiceDetailsPage.h"
#include "pages/receivables/InvoiceItemEditors.h"
#include "pages/receivables/InvoicePageRules.h"
#include "support/AccountsFixtures.h"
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

// Tests the invoice page, its text rules and the statements page, all offscreen and against fake
// backends. line() builds the visit lines; the fixture feeds them to the invoice bloc as a
// delivery visit and opens the page on a navigator, where the tests click and type. The fake
// backend refuses invoice saves and records the requests. The statements test stands apart from
// the fixture: it makes its own backend, bloc and navigator and fixes the clock, since the page
// opens on the current day.
UIVisitItem line(const char* title, int price, int add, int skuId, bool withProduct = true)
{
    UIVisitItem item;
    // Whole cents: 125 is a price of 1.25.
    item.price = price;
    item.add = add;
    item.skuId = skuId;
    // Without a product the line has a SKU id but nothing to take a title or unit from; the PDF
    // test relies on such a line.
    if (withProduct) {
        auto p = std::make_shared<products::Product>();
        // The product id is derived from the SKU id, so lines with different SKUs get different
        // products: SKU 5 belongs to product 50, SKU 6 to product 60.
        p->set_id(skuId * 10);
        p->set_title(title);
        auto* sku = p->add_skus();
        // The product's only SKU carries the line's own id, so the title can find its unit and
        // pack size: "Case (12)". Changing item.skuId afterwards breaks that match on purpose.
        sku->set_id(skuId);
        sku->set_unit_of_measure("case");
        sku->set_conversion_factor(12);
        item.product = p;
    }
    return item;
}

// Holds the whole chain under the invoice page: fake backend, customers bloc, invoice bloc and
// navigator. Each test gets a new one, with invoice 12 selected and no page open yet.
class InvoicePagesTest : public ::testing::Test {
protected:
    // Data goes into the fake before the blocs are built on it. The invoice bloc takes the
    // customers bloc's selected invoice as its input, so the customers bloc must come first, and
    // invoice 12 is selected once both are there.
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
        // The answer is ready at once and is a failure, so a save ends within the click that
        // started it, and the tests see what the page does with lines that were not stored.
        b.updateDeliveryVisit = [this](const visits::UpdateDeliveryVisitRequest& r) {
            sent.push_back(r);
            return rx::Future<UpsertResponse<visits::Visit>>::ready(UpsertResponse<visits::Visit>::failed(QStringLiteral("refused")));
        };
        invoice = std::make_shared<InvoiceBloc>(b, customers->invoiceSelection().selectedInvoice());
        // Tells the bloc that the tax areas are loaded and that there are none; the edit mode then
        // computes a tax of 0.
        areas.add(std::make_shared<IdMap<taxes::TaxArea>>());
        customers->invoiceSelection().selectInvoiceById(12);
    }
    // Takes down what lies on top first: modals, then pages. Deleting the pages here, and not
    // leaving them to the members' destructors, means they go while everything they refer to is
    // still alive.
    void TearDown() override
    {
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            // The page is taken out before it is deleted, and the next one then becomes index 0,
            // so the loop ends when the navigator is empty.
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }

    // Loads the visit first and builds the page second, then lets the event loop run, so that
    // callers get a page already filled. The page stays with the navigator, and callers must not
    // delete it.
    InvoiceDetailsPage* open(std::vector<UIVisitItem> items)
    {
        auto visit = std::make_shared<UIVisit>();
        visit->id = 70;
        visit->posType = PosType::delivery;
        visit->items = std::move(items);
        invoice->inLoadedVisit(visit);
        auto* page = new InvoiceDetailsPage(invoice, customers);
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // A label counts only if neither it nor a parent below w is hidden. This lets the tests say
    // that a text is not shown, even where the widget still exists.
    static QStringList labelTexts(QWidget* w)
    {
        QStringList out;
        for (auto* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w))
                out << l->text();
        return out;
    }

    // Destruction runs from the bottom up, so the navigator goes before the blocs and the blocs
    // before the streams they were given. The scope comes first in order to outlast them all.
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    rx::BehaviorSubject<SharedIdMap<taxes::TaxArea>> areas;
    std::vector<visits::UpdateDeliveryVisitRequest> sent;
    std::shared_ptr<CustomersBloc> customers;
    std::shared_ptr<InvoiceBloc> invoice;
    Navigator nav;
};

TEST_F(InvoicePagesTest, TheHeaderShowsTheInvoiceFiguresOutOfEditModeAndTheComputedOnesInIt)
{
    // One line with a quantity and one without: the page shows only the first, but the save
    // further down must carry both.
    auto* page = open({line("Cola", 125, 3, 5), line("Water", 80, 0, 6)});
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
    // The header and the lines are fetched anew after each change of mode, because the page may
    // have built new widgets in place of the old.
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
    // 3 x 1.25 = 3.75; the line of quantity 0 contributes nothing.
    EXPECT_EQ(lines->findChild<QLabel*>(QStringLiteral("subtotalFigure"))->text(), currencyText(3.75));
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("addInvoiceProduct")));
    saveWidgetPng(page, QStringLiteral("invoice_details_edit"));

    // A failed save keeps the page in edit mode with the lines: the computed totals stay
    // above them and "Create PDF" cannot print unsaved lines under the saved figures.
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("editInvoice")), Qt::LeftButton);
    QApplication::processEvents();
    // Exactly one request: the click on "Save" must not send twice. It holds two items, so the
    // hidden line is not lost in the save.
    ASSERT_EQ(sent.size(), 1u);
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

TEST_F(InvoicePagesTest, TheLineEditorTypesOnACopyAndChangePutsItInTheLine)
{
    auto* page = open({line("Cola", 125, 3, 5)});
    invoice->changeIsEdit();
    QApplication::processEvents();
    page->editLine(0);
    auto* setup = nav.findChild<InvoiceItemSetup*>();
    ASSERT_TRUE(setup);
    // The editor starts on "Count": the first digit goes to the quantity.
    EXPECT_EQ(setup->fields()->selectedField(), 0);
    QTest::mouseClick(setup->findChild<NumberPad*>()->key(QStringLiteral("4")), Qt::LeftButton);
    // The key adds a digit to the count of 3 that the line came with: 3, then 4, makes 34.
    EXPECT_EQ(setup->fields()->countText(), QStringLiteral("34"));
    // The pointer is kept across the click on "Change", so both checks look at the same visit:
    // addActual is unset while typing and 34 once the editor is done.
    const auto visit = invoice->combinedUIVisit().value();
    EXPECT_FALSE(visit->items[0].addActual);
    saveWidgetPng(setup->window(), QStringLiteral("invoice_line_editor"));
    auto* done = EditDialogHandle::of(setup).doneButton();
    ASSERT_TRUE(done);
    QTest::mouseClick(done, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(visit->items[0].addActual, 34);
}

TEST_F(InvoicePagesTest, APdfThatCannotBeMadeShowsItsError)
{
    // A line without a product cannot be written.
    auto* page = open({line("Cola", 125, 3, 5, false)});
    ASSERT_TRUE(page->pdfAction()->isVisible());
    page->createPdf();
    // The error may need more than one round of events to arrive, as one handler can post work for
    // the next.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    bool shown = false;
    for (auto* alert : page->window()->findChildren<CupertinoAlert*>())
        for (auto* l : alert->findChildren<QLabel*>())
            shown = shown || l->text() == QStringLiteral("Create PDF File Error");
    EXPECT_TRUE(shown);
}

TEST(InvoicePageRulesTest, PartiesIssueTimeAndLineTitles)
{
    UILocation location;
    location.title = QStringLiteral("Dock 4");
    location.address = QStringLiteral("12 Pier Rd");
    EXPECT_EQ(invoicepage::locationAddress(&location), QStringLiteral("12 Pier Rd"));
    // The ship-to text puts two spaces between title and address, unlike the bill-to text. City
    // and zip, being empty here, leave no stray commas.
    EXPECT_EQ(invoicepage::shipToText(&location), QStringLiteral("Dock 4  12 Pier Rd"));
    location.city = QStringLiteral("Duluth");
    location.zip = QStringLiteral("55802");
    EXPECT_EQ(invoicepage::locationAddress(&location), QStringLiteral("12 Pier Rd, Duluth, 55802"));

    UICustomer customer;
    customer.title = QStringLiteral("Summit Depot");
    customer.address1 = QStringLiteral("1 Main St");
    customer.zipCode = QStringLiteral("10001");
    EXPECT_EQ(invoicepage::billToText(nullptr, std::nullopt, &location), QString());
    // Without a bill-to choice the customer's own address is used, although a location is passed;
    // BillToLocation switches to the location.
    EXPECT_EQ(invoicepage::billToText(&customer, std::nullopt, &location), QStringLiteral("Summit Depot 1 Main St, 10001"));
    EXPECT_EQ(invoicepage::billToText(&customer, locations::BillToLocation, &location), QStringLiteral("Dock 4 12 Pier Rd, Duluth, 55802"));

    const QDateTime date(QDate(2026, 3, 1), QTime(0, 0));
    // The stamp is in UTC. On March 1 Chicago is at UTC-6, so 18:30 becomes 12:30; a zone name
    // that cannot be resolved falls back to the UTC time.
    const QDateTime stamp(QDate(2026, 3, 1), QTime(18, 30), Qt::UTC);
    EXPECT_EQ(invoicepage::issuedOnText(date, stamp, QStringLiteral("America/Chicago")), QStringLiteral("Mar 01 2026 12:30"));
    EXPECT_EQ(invoicepage::issuedOnText(date, stamp, QStringLiteral("Not/AZone")), QStringLiteral("Mar 01 2026 18:30"));

    UIVisitItem item = line("Cola", 125, 3, 5);
    EXPECT_EQ(invoicepage::lineTitle(item), QStringLiteral("Cola - Case (12)"));
    // No SKU of the product has this id, so the title shows the id in place of unit and pack size.
    item.skuId = 99;
    EXPECT_EQ(invoicepage::lineTitle(item), QStringLiteral("Cola - SKU 99"));
}

TEST(CustomersStatementsPageTest, OpensOnTodaySortsAndOffersTheActionsOnlyForAChosenAccount)
{
    TestPlatformScope scope;
    // The clock is fixed before the bloc and the page exist, so "Today" and the first day loaded
    // are March 10 whenever the test runs.
    scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    FakeCustomersBackend fake;
    auto summit = customerMessage(1, "Summit Depot");
    // Three addresses, one more than the e-mail cell writes out: it shows two and "+1" for the
    // rest.
    summit.add_emails("a@x.com");
    summit.add_emails("b@x.com");
    summit.add_emails("c@x.com");
    fake.give({summit, customerMessage(2, "Harbor Cafe")});
    auto backend = fake.backend();
    // Both records are declared before the bloc and the navigator, so the lambdas' references stay
    // valid for as long as either can call them.
    std::vector<QString> days;
    std::vector<std::vector<int>> sent;
    backend.getStatementSummaries = [&days](const std::vector<int>& ids, const QString& day) {
        days.push_back(day);
        std::vector<delivery::Statement> out;
        for (int id : ids) {
            delivery::Statement st;
            st.set_customer_id(id);
            // Customer 1 has a negative balance and the other a positive one, so the sort by
            // balance has to respect the sign.
            st.set_balance(id == 1 ? -5000 : 1200);
            out.push_back(st);
        }
        return rx::Future<std::optional<std::vector<delivery::Statement>>>::ready(out);
    };
    backend.sendCustomersStatements = [&sent](const std::vector<int>& ids, const QString&) {
        sent.push_back(ids);
        return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok(NoData{}));
    };
    auto bloc = std::make_shared<CustomersBloc>(backend);
    bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
    bloc->statements().selectCustomersForStatements();
    Navigator nav;
    nav.resize(1200, 800);
    auto* page = new CustomersStatementsPage(bloc);
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    // Compares the whole list: opening the page must load today once, not twice.
    ASSERT_EQ(days, std::vector<QString>{QStringLiteral("2026-03-10")});
    ASSERT_FALSE(page->isWaiting());
    EXPECT_EQ(page->datePicker()->pill()->label(), QStringLiteral("Today"));
    ASSERT_EQ(page->shownRows().size(), 2u);
    // The rows start in order of title, not in the order the customers were given, so "Harbor
    // Cafe" comes before "Summit Depot".
    EXPECT_EQ(page->shownRows().front().customer->title, QStringLiteral("Harbor Cafe"));
    EXPECT_EQ(statementrules::emailCell(page->shownRows().back().customer.get()), QStringLiteral("a@x.com, b@x.com +1"));
    // The first tap on "Balance" puts the largest first.
    page->sortBy(1);
    // 1200 stands before -5000: the signed values are compared, and by size alone customer 1 would
    // lead.
    EXPECT_EQ(page->shownRows().front().balance, 1200);
    saveWidgetPng(&nav, QStringLiteral("customers-statements"));

    // The actions need both selection mode and a chosen customer; the steps below add one
    // condition at a time.
    EXPECT_FALSE(page->emailButton()->isVisible());
    page->setSelectionMode(true);
    EXPECT_FALSE(page->emailButton()->isVisible()) << "nothing chosen yet";
    page->toggleSelected(1);
    EXPECT_TRUE(page->emailButton()->isVisible());
    EXPECT_TRUE(page->pdfButton()->isVisible());
    page->emailStatements();
    // One call with one id: only the chosen customer gets a statement.
    EXPECT_EQ(sent, std::vector<std::vector<int>>{{1}});

    // The day before: a new load, the date written out.
    bloc->statements().selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC));
    QApplication::processEvents();
    // Each load adds its day to the list, so the last entry is the one caused by the date change.
    EXPECT_EQ(days.back(), QStringLiteral("2026-03-09"));
    EXPECT_EQ(page->datePicker()->pill()->label(), QStringLiteral("Mar 09, 2026"));
    EXPECT_EQ(page->selectedIds(), std::vector<int>{1}) << "the choice survives a date change";
    // Closes any modals still open before the navigator, a local here, goes out of scope with its
    // page.
    while (nav.modalCount() > 0)
        nav.pop();
}

} // namespace OLP_TEST_FILE
