// The period statement of a customer and the statements of many customers.
#include <gtest/gtest.h>

#include "accounts.pb.h"
#include "documents/CustomerStatementPdf.h"
#include "documents/WriterFixture.h"
#include "models/CustomerStatements.h"
#include "models/UICustomer.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The amount is in dollars, while paid, credited and unpaid are whole cents: amount 100 with 2500
// paid, 500 credited and 7000 unpaid prints as $100.00, $30.00 and $70.00.
std::shared_ptr<UIInvoice> invoice(int id, QDate date, double amount, int paid, int credited, int unpaid, bool voided = false)
{
    auto i = std::make_shared<UIInvoice>();
    i->id = id;
    i->date = QDateTime(date, QTime(0, 0));
    i->amount = amount;
    i->paymentAmount = paid;
    i->creditAmount = credited;
    i->unpaidAmount = unpaid;
    i->voided = voided;
    return i;
}

// The code is "C-" and the first three characters of the title, case kept: "Acme" gives C-Acm and
// "b-Route 10" gives C-b-R. The credit is in dollars, so 12.5 prints as $12.50.
std::shared_ptr<UICustomer> customer(const QString& title)
{
    auto c = std::make_shared<UICustomer>();
    c->title = title;
    c->code = QStringLiteral("C-") + title.left(3);
    c->address1 = QStringLiteral("4 Pine Rd");
    c->city = QStringLiteral("Dayton");
    c->zipCode = QStringLiteral("45402");
    c->credit = 12.5;
    return c;
}

std::shared_ptr<const accounts::Account> account()
{
    auto a = std::make_shared<accounts::Account>();
    a->set_title("Maple Vending");
    a->mutable_contacts()->set_phone("555-0100");
    return a;
}

// The cell texts of the data rows: what follows the column captions.
QStringList afterCaptions(const pdf::DisplayPage& page, const QString& lastCaption)
{
    const QStringList t = page.texts();
    // The search takes the first text that equals the caption exactly. A page without the caption
    // gives an empty list, so a lost table header fails the row comparison instead of comparing
    // the whole page. Texts drawn after the table, such as the page number, are part of the
    // result.
    const qsizetype i = t.indexOf(lastCaption);
    return i < 0 ? QStringList() : t.mid(i + 1);
}

} // namespace

class CustomerStatementPdfTest : public WriterTest {};

TEST_F(CustomerStatementPdfTest, PeriodStatementListsTheChosenReceivablesAndTotalsEveryInvoice)
{
    CustomerBalanceData b;
    b.customer = customer(QStringLiteral("Acme"));
    // This invoice is hidden by its flag alone. Its 40 and its paid 10 must still reach the
    // totals, although no row shows it.
    auto hidden = invoice(2, QDate(2024, 3, 2), 40, 1000, 0, 3000);
    hidden->isFilteredOut = true;
    // The invoices are given oldest first, so the newest-first rows expected below can only come
    // from the writer's sorting. The voided invoice carries a payment of 500 cents to show that
    // the payment outlives the voided amount.
    b.invoices = {invoice(1, QDate(2024, 3, 1), 100, 2500, 500, 7000), hidden, invoice(3, QDate(2024, 3, 3), 30, 500, 0, 0, true),
                  invoice(4, QDate(2024, 3, 4), -20, 0, 0, 0)};
    auto pay = std::make_shared<UIPayment>();
    pay->id = 8;
    pay->date = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    // Payments and credit memos hold dollars, unlike the cent fields of an invoice: 50 prints as
    // $50.00.
    pay->amount = 50;
    auto memo = std::make_shared<UICreditMemo>();
    memo->id = 9;
    memo->date = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
    memo->amount = 5;
    b.payments = {pay};
    b.creditMemos = {memo};
    b.type = BalanceDataType::all;
    b.dates = {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 31), QTime(0, 0))};
    // The answer to the save dialog has to be set before the writer runs. The path is kept to read
    // the written file back at the end.
    const QString path = acceptSave(QStringLiteral("period.pdf"));
    ASSERT_TRUE(waitFor(createInvoicesReportPdf(b, account())));
    // This must stop the test on failure, because the lines below read the last saved document.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("customer_period_statement"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("Sales For Period From Mar 01, 2024 To Mar 31, 2024")));
    EXPECT_TRUE(page.run(QStringLiteral("BILL TO: Acme   Account Number: C-Acm")));
    EXPECT_TRUE(page.run(QStringLiteral("This statement contains(Invoices, Payments, Applied Credit, Unpaid Invoices, Paid Invoices):")));
    // "Balance" is the last column caption, so the list starts at the first cell of the first row,
    // six cells to a row.
    const QStringList rows = afterCaptions(page, QStringLiteral("Balance"));
    // Newest first; the hidden and the voided invoices are not listed.
    const QStringList expected{
        QStringLiteral("9"), QStringLiteral("Applied Credit"), QStringLiteral("03/06/2024"), QStringLiteral("$0.00"), QStringLiteral("$5.00"), QStringLiteral("$0.00"),
        QStringLiteral("8"), QStringLiteral("Payment"), QStringLiteral("03/05/2024"), QStringLiteral("$0.00"), QStringLiteral("$50.00"), QStringLiteral("$0.00"),
        QStringLiteral("4"), QStringLiteral("Invoice"), QStringLiteral("03/04/2024"), QStringLiteral("-$20.00"), QStringLiteral("$0.00"), QStringLiteral("$0.00"),
        QStringLiteral("1"), QStringLiteral("Invoice"), QStringLiteral("03/01/2024"), QStringLiteral("$100.00"), QStringLiteral("$30.00"), QStringLiteral("$70.00"),
        QStringLiteral("Page 1")};
    EXPECT_EQ(rows, expected);
    // Invoices total: 100 + 40 (hidden still counts); not the voided 30 nor the negative 20.
    // Paid and credits: 25 + 5 + 10 + 5 (the voided invoice's payment counts).
    const QStringList t = page.texts();
    // Reads the text drawn right after a label, so it depends on each figure following its label.
    // A missing label has index -1, which makes this the first text of the page, and the
    // comparison is then made with that.
    auto figure = [&](const QString& label) { return t.value(t.indexOf(label) + 1); };
    EXPECT_EQ(figure(QStringLiteral("Total for this period:")), QStringLiteral("$140.00"));
    // The separate $50.00 payment row is not part of this sum; the figure is built from the paid
    // and credited cents of the invoices.
    EXPECT_EQ(figure(QStringLiteral("Paid/Credits for this period:")), QStringLiteral("$45.00"));
    // 140 less 45. Adding up the unpaid amounts of the invoices would give 70 + 30 = 100 instead,
    // so this also pins which way the figure is derived.
    EXPECT_EQ(figure(QStringLiteral("Amount Due:")), QStringLiteral("$95.00"));
    EXPECT_EQ(figure(QStringLiteral("Available Credits:")), QStringLiteral("$12.50"));

    // The checks above read the pages handed to the save step; these read the bytes of the file on
    // disk through outside tools.
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("customer-period-statement"));
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.notEmbedded.isEmpty());
    EXPECT_TRUE(check.text.contains(QStringLiteral("Applied Credit")));
}

TEST_F(CustomerStatementPdfTest, PeriodTextsAndContentsByType)
{
    CustomerBalanceData b;
    // The steps below tell apart a list with no dates, a list with one date and a list whose
    // second entry is empty.
    EXPECT_EQ(statementPeriodText(b), QStringLiteral("Default"));
    // A single entry serves as both ends of the period.
    b.dates = {QDateTime(QDate(2024, 5, 7), QTime(0, 0))};
    EXPECT_EQ(statementPeriodText(b), QStringLiteral("May 07, 2024 To May 07, 2024"));
    // An entry that is present but empty leaves the end open, so only the start is printed.
    b.dates = {QDateTime(QDate(2024, 5, 7), QTime(0, 0)), std::nullopt};
    EXPECT_EQ(statementPeriodText(b), QStringLiteral("May 07, 2024"));
    // Without a start the text falls back to the default, even though an end is given.
    b.dates = {std::nullopt, QDateTime(QDate(2024, 5, 7), QTime(0, 0))};
    EXPECT_EQ(statementPeriodText(b), QStringLiteral("Default"));
    EXPECT_EQ(statementContentsText(BalanceDataType::voided), QStringLiteral("Voided Invoices"));
    EXPECT_EQ(statementContentsText(BalanceDataType::appliedCredit), QStringLiteral("Applied Credit"));

    // A voided view lists nothing; without an account the account column is blank.
    b.type = BalanceDataType::voided;
    b.invoices = {invoice(3, QDate(2024, 3, 3), 30, 0, 0, 0, true)};
    acceptSave(QStringLiteral("v.pdf"));
    ASSERT_TRUE(waitFor(createInvoicesReportPdf(b, nullptr)));
    ASSERT_EQ(saved.size(), 1u);
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("This statement contains(Voided Invoices):")));
    // Only the page number follows the captions, so the voided invoice made no row.
    EXPECT_EQ(afterCaptions(page, QStringLiteral("Balance")), QStringList{QStringLiteral("Page 1")});
    EXPECT_FALSE(page.run(QStringLiteral("Phone: ")));
    // No customer was set on this data either. The title and the code are both blank, and the
    // fixed spacing around them leaves four spaces after the colon.
    EXPECT_TRUE(page.run(QStringLiteral("BILL TO:    Account Number: ")));
}

TEST_F(CustomerStatementPdfTest, CustomersStatementSortsNaturallyWithoutPageNumbers)
{
    CustomersStatementData data;
    // The titles are added in reverse order and in mixed case. Compared as plain text, "b-route
    // 10" would come before "b-route 9"; natural order puts 9 first.
    for (const QString& title : {QStringLiteral("b-Route 10"), QStringLiteral("B-Route 9"), QStringLiteral("Alpha")}) {
        CustomerStatement s;
        s.customer = customer(title);
        // Balances here are whole cents: 12345 prints as $123.45.
        s.balance = 12345;
        s.credit = 500;
        s.statementDate = QStringLiteral("2024-03-05");
        // Each entry holds id, date, amount, paid and unpaid, the last three in cents. Id 22 comes
        // before 7 here, so the expected order needs a sort by number; as text, "22" would stay
        // ahead of "7".
        s.invoices = {{22, QStringLiteral("2024-02-02"), 1000, 250, 750}, {7, QStringLiteral("2024-01-15"), 2000, 0, 2000}};
        data.statements.push_back(s);
    }
    CustomerStatement orphan; // a customer no longer in the cache
    orphan.statementDate = QStringLiteral("2024-03-05");
    data.statements.push_back(orphan);
    const QString path = acceptSave(QStringLiteral("statements.pdf"));
    ASSERT_TRUE(waitFor(createCustomersStatementPdf(data, account())));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("customers_statement"));
    const auto& pages = lastSaved().pages.pages;
    // Each statement takes one page here, the one without a customer included. The count must hold
    // before the pages are indexed.
    ASSERT_EQ(pages.size(), 4u);
    // The missing customer counts as a blank title, which sorts ahead of the others.
    EXPECT_TRUE(pages[0].run(QStringLiteral("Bill To:  Account Number: ")));
    EXPECT_TRUE(pages[1].run(QStringLiteral("Bill To: Alpha Account Number: C-Alp")));
    EXPECT_TRUE(pages[2].run(QStringLiteral("Bill To: B-Route 9 Account Number: C-B-R")));
    EXPECT_TRUE(pages[3].run(QStringLiteral("Bill To: b-Route 10 Account Number: C-b-R")));
    // The statement date is reformatted for the heading, unlike the invoice dates in the rows.
    EXPECT_TRUE(pages[1].run(QStringLiteral("Statement on March 5, 2024")));
    const QStringList t = pages[1].texts();
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Balance Due:")) + 1), QStringLiteral("$123.45"));
    // Invoices by id; dates as the backend sent them; no page numbers.
    EXPECT_EQ(afterCaptions(pages[1], QStringLiteral("Unpaid Amount")),
              (QStringList{QStringLiteral("7"), QStringLiteral("2024-01-15"), QStringLiteral("$20.00"), QStringLiteral("$0.00"),
                           QStringLiteral("$20.00"), QStringLiteral("22"), QStringLiteral("2024-02-02"), QStringLiteral("$10.00"),
                           QStringLiteral("$2.50"), QStringLiteral("$7.50")}));
    // The limit of 2 applies to the rendered images only. The text is extracted from the whole
    // file, so the check for page numbers covers all four pages.
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("customers-statement"), 2);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_FALSE(check.text.contains(QStringLiteral("Page ")));

    // An empty list of statements completes the future with an error. Waiting succeeds all the
    // same, since a failed future is also ready.
    const auto nothing = createCustomersStatementPdf(CustomersStatementData{}, account());
    ASSERT_TRUE(waitFor(nothing));
    EXPECT_TRUE(nothing.hasError());
}

} // namespace OLP_TEST_FILE
