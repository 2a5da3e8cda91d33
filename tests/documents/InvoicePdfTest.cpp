// The invoice of a visit and the invoices of a customer.
#include <gtest/gtest.h>

#include <QFile>

#include "accounts.pb.h"
#include "documents/DocumentCommon.h"
#include "documents/InvoicePdf.h"
#include "documents/WriterFixture.h"
#include "models/CustomerStatements.h"
#include "models/Receivables.h"
#include "models/UICustomer.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The product has a single SKU, owned by the message. An item finds its unit through this id, so
// its skuId has to match.
std::shared_ptr<const products::Product> product(const QString& title, int skuId, const QString& unit, int factor)
{
    auto p = std::make_shared<products::Product>();
    p->set_title(title.toStdString());
    auto* sku = p->add_skus();
    sku->set_id(skuId);
    sku->set_unit_of_measure(unit.toStdString());
    sku->set_conversion_factor(factor);
    return p;
}

// The price is in cents: 150 is printed as $1.50. The unit "case" with factor 24 appears as "Case
// (24)". An addActual of nullopt means that no actual quantity was entered, which differs from 0.
UIVisitItem item(const QString& title, int price, int add, std::optional<int> addActual)
{
    UIVisitItem i;
    i.product = product(title, 11, QStringLiteral("case"), 24);
    i.skuId = 11;
    i.price = price;
    i.add = add;
    i.addActual = addActual;
    return i;
}

// Customer and location have different addresses, so a test can tell which one was used. The
// location has no city, and its PO box is in none of the expected addresses. The one line, 2 at
// $1.50, makes the $3.00 that invoiceOf has as its subtotal, and id 70 is the visit that invoice
// points to.
UIVisit visitOf(const QString& customerTitle)
{
    UIVisit v;
    v.id = 70;
    auto c = std::make_shared<customers::Customer>();
    c->set_title(customerTitle.toStdString());
    c->set_addr_1("12 Elm St");
    c->set_city("Springfield");
    c->set_state("IL");
    c->set_zip("62701");
    v.customer = c;
    v.posCode = QStringLiteral("P-7");
    v.posTitle = QStringLiteral("Lobby cooler");
    auto loc = std::make_shared<UILocation>();
    loc->title = QStringLiteral("Main Plant");
    loc->address = QStringLiteral("1 Main St");
    loc->state = QStringLiteral("NY");
    loc->zip = QStringLiteral("10001");
    loc->poBox = QStringLiteral("PO 55");
    v.location = loc;
    v.items = {item(QStringLiteral("Cola"), 150, 2, std::nullopt)};
    return v;
}

// The figures agree: 3.00 + 0.25 = 3.25, so a test that wants a warning has to change one. The
// timestamp is 02:30 UTC on the day after the date, which in a zone well west of UTC is still the
// evening of the date itself.
UIInvoice invoiceOf(int id, QDate date)
{
    UIInvoice i;
    i.id = id;
    i.uuid = QStringLiteral("uuid-") + QString::number(id);
    i.visitId = 70;
    i.date = QDateTime(date, QTime(0, 0), Qt::LocalTime);
    i.invoiceTimestamp = QDateTime(date.addDays(1), QTime(2, 30), Qt::UTC);
    i.subtotal = 3.0;
    i.tax = 0.25;
    i.amount = 3.25;
    i.note = QStringLiteral("Leave at the back door");
    return i;
}

// Has everything an invoice can show: a zone, contacts, a logo and a payment link. Tests take away
// what they want to see missing. The logo can be had when the test gives an answer for its
// address.
accounts::Account accountOf()
{
    accounts::Account a;
    a.set_title("Maple Vending");
    a.set_time_zone("America/Bogota");
    a.mutable_contacts()->set_address("9 Oak Ave");
    a.mutable_contacts()->set_email("office@maple.example");
    a.mutable_contacts()->set_phone("555-0100");
    a.mutable_contacts()->set_logo("https://images.example/static/logo.png");
    a.set_payment_url("https://pay.example/maple");
    return a;
}

// The texts of the row of cells that follows a text on the page.
QStringList textsAfter(const pdf::DisplayPage& page, const QString& first, int count)
{
    const QStringList all = page.texts();
    const qsizetype i = all.indexOf(first);
    // The text itself comes first in the result, so with a count of 1 last() is the cell after it.
    // An unknown text gives an empty list, on which last() must not be called.
    return i < 0 ? QStringList() : all.mid(i, count + 1);
}

} // namespace

class InvoicePdfTest : public WriterTest {};

TEST_F(InvoicePdfTest, ItemRowsTakeTheActualQuantityAndLeaveOutZeroLines)
{
    UIVisit v = visitOf(QStringLiteral("Acme"));
    // The four cases of the actual quantity: zero, not set, negative, and set on an item that
    // costs nothing.
    v.items = {item(QStringLiteral("Zero actual"), 150, 5, 0), item(QStringLiteral("Unset actual"), 150, 3, std::nullopt),
               item(QStringLiteral("Negative actual"), 200, 4, -1), item(QStringLiteral("Free"), 0, 2, 2)};
    const auto rows = invoiceItemRows(v);
    // Every item has its row, the one with an actual quantity of 0 and the free one included.
    ASSERT_EQ(rows.size(), 4u);
    // Without an actual quantity the planned one counts: 3 times $1.50 is $4.50.
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("Unset actual"), QStringLiteral("3"), QStringLiteral("Case (24)"), QStringLiteral("$1.50"),
                                    QStringLiteral("$4.50")}));
    // A negative actual quantity is passed over in the same way, so the planned 4 at $2.00 give
    // $8.00.
    EXPECT_EQ(rows[2].at(1), QStringLiteral("4"));
    EXPECT_EQ(rows[2].at(4), QStringLiteral("$8.00"));
    EXPECT_EQ(rows[3].mid(3), (QStringList{QStringLiteral("$0.00"), QStringLiteral("$0.00")}));

    // Copying the visit copies its items, so replacing the product in the copy leaves v whole for
    // the next cases.
    UIVisit noProduct = v;
    noProduct.items.front().product = nullptr;
    EXPECT_THROW(invoiceItemRows(noProduct), std::runtime_error);
    UIVisit otherSku = v;
    otherSku.items.front().skuId = 99;
    EXPECT_THROW(invoiceItemRows(otherSku), std::runtime_error);
    UIVisit noUnit = v;
    // The SKU id still matches, so the empty unit is the one thing that can make this fail.
    noUnit.items.front().product = product(QStringLiteral("X"), 11, QString(), 1);
    EXPECT_THROW(invoiceItemRows(noUnit), std::runtime_error);
}

TEST_F(InvoicePdfTest, BillToFollowsThePointOfSale)
{
    UIVisit v = visitOf(QStringLiteral("Acme"));
    // billTo has not been set here, and the customer is billed.
    EXPECT_EQ(billToTitle(v), QStringLiteral("Acme"));
    EXPECT_EQ(billToLocation(v), QStringLiteral("12 Elm St, Springfield, IL, 62701"));
    // With false the state is left out together with its comma.
    EXPECT_EQ(billToLocation(v, false), QStringLiteral("12 Elm St, Springfield, 62701"));
    v.billTo = locations::BillToLocation;
    EXPECT_EQ(billToTitle(v), QStringLiteral("Main Plant"));
    // The location has no city, and the address closes up without a gap for it.
    EXPECT_EQ(billToLocation(v), QStringLiteral("1 Main St, NY, 10001"));
    v.billTo = locations::BillToCustomer;
    // A changed copy takes the place of the customer in the visit; the message that visitOf made
    // is not touched.
    auto c = std::make_shared<customers::Customer>(*v.customer);
    c->clear_addr_1();
    c->clear_state();
    c->clear_zip();
    v.customer = c;
    // An empty street keeps its place before the comma, while an empty state and zip leave nothing
    // behind.
    EXPECT_EQ(billToLocation(v), QStringLiteral(", Springfield"));
    // billTo still says customer, but there is none: the title is empty and the address falls back
    // to the location's.
    v.customer = nullptr;
    EXPECT_EQ(billToTitle(v), QString());
    EXPECT_EQ(billToLocation(v), QStringLiteral("1 Main St, NY, 10001"));
}

TEST_F(InvoicePdfTest, InvoiceShowsTheBackendTotalsTheZoneTimeAndTheLogo)
{
    // Twice as wide as high, so that a logo stretched into its square box would show in the height
    // checked below.
    images->answers[QStringLiteral("https://images.example/static/logo.png")] = pngBytes(300, 150, Qt::darkGreen);
    const QString path = acceptSave(QStringLiteral("invoice.pdf"));
    UIVisit v = visitOf(QStringLiteral("West-End"));
    UIInvoice inv = invoiceOf(4711, QDate(2024, 3, 5));
    // The total is printed as the invoice has it and is not worked out again from the lines.
    inv.amount = 99.0; // not the sum of the lines
    const auto done = createInvoicePdf(inv, v, accountOf());
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError()) << rx::errorMessage(done.error()).toStdString();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("invoice_West_End_2024_03_5"));
    // The dialog is offered the document's name with ".pdf" added.
    EXPECT_EQ(platformScope.saveChooser->requests.back().suggestedFileName, QStringLiteral("invoice_West_End_2024_03_5.pdf"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    // 02:30 UTC the next day is 21:30 five hours behind UTC.
    EXPECT_TRUE(page.run(QStringLiteral("Mar 05 2024 21:30")));
    EXPECT_EQ(textsAfter(page, QStringLiteral("Invoice no."), 1).last(), QStringLiteral("4711"));
    EXPECT_EQ(textsAfter(page, QStringLiteral("Total:"), 1).last(), QStringLiteral("$99.00"));
    EXPECT_EQ(textsAfter(page, QStringLiteral("Sub-Total:"), 1).last(), QStringLiteral("$3.00"));
    // A total the figures do not add up to carries a warning.
    EXPECT_TRUE(page.run(QStringLiteral("Warning: the Sub-Total and Tax add up to $3.25, not the Total of $99.00.")))
        << page.texts().join(QStringLiteral(" | ")).toStdString();
    // The lines do come to the subtotal of $3.00, so of the two checks just the one on the total
    // speaks up.
    EXPECT_FALSE(page.run(QStringLiteral("Warning: the lines add up to $3.00, not the Sub-Total of $3.00.")));
    EXPECT_TRUE(page.run(QStringLiteral("Visit our website to pay by card")));
    EXPECT_TRUE(page.run(QStringLiteral("Page 1")));
    EXPECT_EQ(page.run(QStringLiteral("Bill To: "))->face, pdf::FontFace::bold);
    // The visit has no signature, so the logo is the one image on the page.
    ASSERT_EQ(page.images().size(), 1u);
    // The logo: scaled down into 100 x 100, proportions kept.
    EXPECT_NEAR(page.images()[0]->rect.width(), 100, 0.01);
    EXPECT_NEAR(page.images()[0]->rect.height(), 50, 0.01);

    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("invoice"));
    EXPECT_TRUE(check.qpdfOk) << check.qpdfOutput.toStdString();
    EXPECT_TRUE(check.notEmbedded.isEmpty());
    EXPECT_TRUE(check.text.contains(QStringLiteral("Enter your Notes, Bank Details, or Terms")));
    EXPECT_TRUE(check.text.contains(QStringLiteral("Lobby cooler")));
}

TEST_F(InvoicePdfTest, WideFiguresStandWholeInTheirCells)
{
    acceptSave(QStringLiteral("wide.pdf"));
    UIVisit v = visitOf(QStringLiteral("Acme"));
    // At $1.00 each, 2147483647 pieces come to 214748364700 cents, far more than an int holds, so
    // the line total also tests the width of the multiplication. The second item has its largest
    // figure in the price instead.
    v.items = {item(QStringLiteral("A product whose title is long enough to need more than one line in its column"), 100, 1, 2147483647),
               item(QStringLiteral("Dear"), 2147483647, 1, 1)};
    UIInvoice inv = invoiceOf(12, QDate(2024, 3, 5));
    const auto done = createInvoicePdf(inv, v, accountOf());
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError()) << rx::errorMessage(done.error()).toStdString();
    const QStringList texts = lastSaved().pages.pages.at(0).texts();
    // A figure broken over two lines would be two runs, and neither would equal the whole.
    for (const QString& figure : {QStringLiteral("2147483647"), QStringLiteral("$2,147,483,647.00"), QStringLiteral("$21,474,836.47")})
        EXPECT_TRUE(texts.contains(figure)) << figure.toStdString() << " stands whole in one cell; texts: " << texts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(InvoicePdfTest, WithoutPaymentLinkSignatureOrKnownZone)
{
    accounts::Account a = accountOf();
    a.clear_payment_url();
    // No zone has this name, so the time has to be shown in the machine's own zone.
    a.set_time_zone("Nowhere/Unknown");
    a.mutable_contacts()->set_logo("");
    UIVisit v = visitOf(QStringLiteral("Acme"));
    acceptSave(QStringLiteral("a.pdf"));
    ASSERT_TRUE(waitFor(createInvoicePdf(invoiceOf(1, QDate(2024, 3, 5)), v, a)));
    ASSERT_EQ(saved.size(), 1u);
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_FALSE(page.run(QStringLiteral("Visit our website to pay by card")));
    // The machine's zone (America/Chicago): 02:30 UTC on 6 March is 20:30 on the 5th.
    EXPECT_TRUE(page.run(QStringLiteral("Mar 05 2024 20:30")));
    // No signature: the line after "Signature" reaches the right margin less 16 pt.
    const pdf::TextRun* label = page.run(QStringLiteral("Signature"));
    ASSERT_TRUE(label);
    bool lineFound = false;
    for (const auto* r : page.rules())
        if (std::abs(r->from.y() - label->bounds().center().y()) < 1 && std::abs(r->to.x() - (612 - 72 - 16)) < 0.01)
            lineFound = true;
    EXPECT_TRUE(lineFound);
    // An empty logo address means no logo; it must not be asked for as if it were an image.
    EXPECT_TRUE(images->requests.isEmpty() || !images->requests.contains(QString()));

    // A signature that cannot be had leaves nothing after "Signature".
    saved.clear();
    v.signs.push_back(visits::VisitSign());
    // No answer is given for this address, so the download fails. The invoice is still saved, and
    // the last check shows that the image was asked for.
    v.signs.back().set_path("https://images.example/sign-missing.png");
    acceptSave(QStringLiteral("b.pdf"));
    ASSERT_TRUE(waitFor(createInvoicePdf(invoiceOf(1, QDate(2024, 3, 5)), v, a)));
    ASSERT_EQ(saved.size(), 1u);
    const pdf::DisplayPage& p2 = lastSaved().pages.pages.at(0);
    const pdf::TextRun* label2 = p2.run(QStringLiteral("Signature"));
    // The line to sign on belongs to a visit without a signature. Here there is one, even though
    // its image is missing, so no rule may lie beside the label.
    for (const auto* r : p2.rules())
        EXPECT_GT(std::abs(r->from.y() - label2->bounds().center().y()), 1);
    EXPECT_TRUE(images->requests.contains(QStringLiteral("https://images.example/sign-missing.png")));
}

TEST_F(InvoicePdfTest, AnItemWithoutProductFailsAndSavesNothing)
{
    UIVisit v = visitOf(QStringLiteral("Acme"));
    // The same item makes invoiceItemRows throw; from createInvoicePdf the failure comes through
    // the future instead.
    v.items.front().product = nullptr;
    const auto done = createInvoicePdf(invoiceOf(1, QDate(2024, 3, 5)), v, accountOf());
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(done.hasError());
    EXPECT_TRUE(saved.empty());
    // The rows are made before the dialog opens, so the user is not asked for a place for a
    // document that cannot be made.
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
}

TEST_F(InvoicePdfTest, AFileThatCannotBeWrittenFailsTheWriterAndACancelledDialogDoesNot)
{
    // The chosen folder is a plain file, so no file can be made in it.
    const QString blocker = acceptSave(QStringLiteral("blocker"));
    {
        // The inner block closes the file at its end, so it is on disk before the writer tries to
        // use its path as a folder.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // acceptSave has queued the path of the plain file itself. That answer has to go, or the
    // writer would get it first.
    platformScope.saveChooser->answers.clear();
    platformScope.saveChooser->answers.push_back(blocker + QStringLiteral("/invoice.pdf"));
    const auto failed = createInvoicePdf(invoiceOf(1, QDate(2024, 3, 5)), visitOf(QStringLiteral("Acme")), accountOf());
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed.hasError());

    // No answer: the dialog was cancelled, which is no error.
    const auto cancelled = createInvoicePdf(invoiceOf(1, QDate(2024, 3, 5)), visitOf(QStringLiteral("Acme")), accountOf());
    ASSERT_TRUE(waitFor(cancelled));
    EXPECT_FALSE(cancelled.hasError());
}

TEST_F(InvoicePdfTest, CustomerInvoicesComeNewestFirstOnPagesOfTheirOwn)
{
    CustomerBalanceData balance;
    balance.customer = std::make_shared<UICustomer>();
    balance.customer->title = QStringLiteral("North-Side");
    auto first = std::make_shared<UIInvoice>(invoiceOf(1, QDate(2024, 3, 1)));
    auto third = std::make_shared<UIInvoice>(invoiceOf(3, QDate(2024, 3, 3)));
    auto lost = std::make_shared<UIInvoice>(invoiceOf(9, QDate(2024, 2, 1)));
    lost->visitId = 12345; // no such visit given
    // Given out of order on purpose: the pages must run 3 March, 1 March, 1 February.
    balance.invoices = {first, third, lost};
    // Both invoices with visit id 70 find this one visit, so each of them prints its lines.
    auto visit = std::make_shared<UIVisit>(visitOf(QStringLiteral("North-Side")));
    // Enough lines for the first invoice printed to take two pages.
    visit->items.clear();
    for (int i = 0; i < 30; ++i)
        visit->items.push_back(item(QStringLiteral("Item ") + QString::number(i), 100, 1, std::nullopt));
    const QString path = acceptSave(QStringLiteral("invoices.pdf"));
    // The last argument selects invoices by uuid; an empty list takes them all.
    ASSERT_TRUE(waitFor(createInvoicesPdf(balance, accountOf(), {visit}, {})));
    ASSERT_EQ(saved.size(), 1u);
    // The name has no date here, unlike that of a single invoice.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("invoice_North_Side"));
    const auto& pages = lastSaved().pages.pages;
    // Where each invoice starts: 3 March (on more than one page), 1 March, then the one
    // without visit.
    std::vector<std::size_t> starts;
    // "Invoice #" stands on the first page of an invoice and not on those that follow, so its
    // pages mark where each one begins.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].run(QStringLiteral("Invoice #")))
            starts.push_back(i);
    ASSERT_EQ(starts.size(), 3u);
    // The second invoice starts at index 2 or later, so the thirty lines of the first took at
    // least two pages and the next did not begin on the rest of them.
    ASSERT_GE(starts[1], 2u);
    EXPECT_EQ(textsAfter(pages[starts[0]], QStringLiteral("Invoice #"), 1).last(), QStringLiteral("3"));
    EXPECT_TRUE(pages[0].run(QStringLiteral("Mar 03 2024")));
    EXPECT_EQ(textsAfter(pages[starts[1]], QStringLiteral("Invoice #"), 1).last(), QStringLiteral("1"));
    // Page numbers run on through the document.
    EXPECT_TRUE(pages[starts[1]].run(QStringLiteral("Page ") + QString::number(starts[1] + 1)));
    EXPECT_TRUE(pages[0].run(QStringLiteral("Ship To: ")));
    // Without its visit: empty point-of-sale fields, the header row alone, its own totals.
    ASSERT_EQ(starts[2], pages.size() - 1);
    const pdf::DisplayPage& lostPage = pages[starts[2]];
    // The PO# field is empty and adds no text, so the next run is already the label of the
    // following field.
    EXPECT_EQ(textsAfter(lostPage, QStringLiteral("PO#"), 1).last(), QStringLiteral("POS Code"));
    EXPECT_TRUE(lostPage.run(QStringLiteral("Description")));
    EXPECT_FALSE(lostPage.run(QStringLiteral("Item 0")));
    EXPECT_EQ(textsAfter(lostPage, QStringLiteral("Total:"), 1).last(), QStringLiteral("$3.25"));
    // The logo was downloaded once for the whole document.
    EXPECT_LE(images->requests.count(QStringLiteral("https://images.example/static/logo.png")), 1);

    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("customer-invoices"), 8);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_EQ(check.pages, static_cast<int>(pages.size()));

    // Only the selected invoice; none selected that exists: nothing to print.
    saved.clear();
    acceptSave(QStringLiteral("one.pdf"));
    ASSERT_TRUE(waitFor(createInvoicesPdf(balance, accountOf(), {visit}, {QStringLiteral("uuid-1")})));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(textsAfter(lastSaved().pages.pages[0], QStringLiteral("Invoice #"), 1).last(), QStringLiteral("1"));
    // A selection that matches no invoice is an error with a message for the user, whereas the
    // driver documents finish with false when they have nothing to show.
    const auto nothing = createInvoicesPdf(balance, accountOf(), {visit}, {QStringLiteral("uuid-none")});
    ASSERT_TRUE(waitFor(nothing));
    ASSERT_TRUE(nothing.hasError());
    EXPECT_EQ(rx::errorMessage(nothing.error()), QStringLiteral("There is nothing to print"));
}

TEST_F(InvoicePdfTest, LinesThatDoNotAddUpToTheSubTotalCarryAWarningAndFiguresThatDoNone)
{
    acceptSave(QStringLiteral("sum.pdf"));
    UIVisit v = visitOf(QStringLiteral("Acme"));
    UIInvoice inv = invoiceOf(12, QDate(2024, 3, 5));
    // With the figures as they are made, 2 times $1.50 is the subtotal and subtotal plus tax is
    // the total, so neither warning may appear.
    ASSERT_TRUE(waitFor(createInvoicePdf(inv, v, accountOf())));
    for (const QString& t : lastSaved().pages.pages.at(0).texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Warning"))) << t.toStdString();

    // One piece at one cent: the lines now make $3.01. A difference of a single cent is enough, so
    // the comparison must not round it away.
    v.items.push_back(item(QStringLiteral("Chips"), 1, 1, std::nullopt));
    acceptSave(QStringLiteral("sum2.pdf"));
    ASSERT_TRUE(waitFor(createInvoicePdf(inv, v, accountOf())));
    // The first document is still in the list; lastSaved() gives the newer one, with the added
    // line.
    EXPECT_TRUE(lastSaved().pages.pages.at(0).run(QStringLiteral("Warning: the lines add up to $3.01, not the Sub-Total of $3.00.")));
}

} // namespace OLP_TEST_FILE
