/*
 * Builds letter-size customer statements of two kinds, one for a single balance view and one with
 * a section per customer. Each creating function fills a Skeleton with its wording, figures and
 * rows, and skeletonBody does the layout for both, so a layout change there shows in both
 * documents. The models hold some amounts in cents and others in whole currency units; the
 * creating functions convert them before they reach currencyText.
 */
#include "documents/CustomerStatementPdf.h"

#include <algorithm>

#include "accounts.pb.h"
#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/CustomerStatements.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "utils/DateText.h"
#include "utils/TextUtils.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace statementpdf {

using namespace olp::pdf;

// Holds what differs between the two statements. The figures are in currency units, not cents, and
// the rows are already formatted text, each with as many cells as there are captions. The billing
// heading and the account number label are joined to the customer's title and code without a
// separator, so they carry their own blanks.
struct Skeleton {
    BlockPtr letterheadRight; // none for the customers statement
    QString billToHeading;
    QString accountNumberLabel;
    QString summaryLine;
    std::vector<std::pair<QString, double>> figures;
    QString contents;
    QStringList captions;
    std::vector<QStringList> rows;
    Alignment cellAlignment = Alignment::topLeft();
};

// Both pointers may be null, and the blocks keep their places then. contentWidth has to be that of
// the page format the section is printed on, because the summary line and the figures are boxed to
// exactly this width.
std::vector<BlockPtr> skeletonBody(const DocumentTheme& t, const accounts::Account* account, const UICustomer* customer,
                                   const Skeleton& s, double contentWidth)
{
    const TextStyle base = t.base;
    // Without an account a line prints as one blank, which also removes the fixed "Phone: " and
    // "Fax: " labels.
    auto accountText = [&](const QString& v) { return account ? v : QStringLiteral(" "); };
    // The protobuf default instance is a shared empty message that outlives this call, so the
    // reference is valid without an account and its fields read as empty texts.
    const auto& contacts = account ? account->contacts() : accounts::Contacts::default_instance();
    // The argument of accountText is evaluated before the account is tested inside it, so the
    // title needs its own test before the pointer is used.
    BlockPtr accountColumn = column({
        text(accountText(account ? qs(account->title()) : QString()), base.withSize(14).withBold()),
        sized(300, std::nullopt, text(accountText(qs(contacts.address())), base)),
        text(accountText(qs(contacts.email())), base),
        text(accountText(QStringLiteral("Phone: ") + qs(contacts.phone())), base),
        text(accountText(QStringLiteral("Fax: ") + qs(contacts.fax())), base),
    });
    std::vector<BlockPtr> letterheadParts{accountColumn};
    // With spaceBetween the extra block goes to the right edge; without one the account column
    // stands alone.
    if (s.letterheadRight)
        letterheadParts.push_back(s.letterheadRight);
    BlockPtr letterhead = row(std::move(letterheadParts), FlexSpec{MainAxisAlignment::spaceBetween, CrossAxisAlignment::start});

    const QString title = customer ? customer->title : QString();
    const QString code = customer ? customer->code : QString();
    // The four blanks equal the two separators around empty parts, so a missing customer prints
    // like one with an empty address.
    const QString address = customer ? customer->address1 + QStringLiteral("  ") + customer->city + QStringLiteral("  ") + customer->zipCode
                                     : QStringLiteral("    ");
    TextTableSpec billSpec(t.tableHeader, t.tableCell);
    BlockPtr billTo = textTable({{s.billToHeading + title + s.accountNumberLabel + code}, {address}}, billSpec);

    BlockPtr summaryLine = box(BoxSpec()
                                   .withWidth(contentWidth)
                                   .withBorder(Border::all(1))
                                   .withPadding(EdgeInsets::all(8))
                                   .withAlignment(Alignment::center()),
                               text(s.summaryLine, base, TextOptions{TextAlign::center}));
    std::vector<BlockPtr> figureRows;
    for (const auto& [label, amount] : s.figures)
        figureRows.push_back(row({text(label, base), text(currencyText(amount), base)}, FlexSpec{MainAxisAlignment::spaceBetween}));
    BlockPtr figures = box(BoxSpec().withWidth(contentWidth).withBorder(Border::all(1)),
                           box(BoxSpec().withBorder(Border::all(1)).withPadding(EdgeInsets::all(20)),
                               column(std::move(figureRows), FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::stretch, MainAxisSize::min})));
    BlockPtr summary = center(column({summaryLine, figures}, FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center, MainAxisSize::min}));

    // Gives, for example, "This statement contains(Unpaid Invoices):".
    BlockPtr contents = padding(EdgeInsets::only(0, 16, 50, 16),
                                text(QStringLiteral("This statement contains(") + s.contents + QStringLiteral("):"), base.withSize(10),
                                     TextOptions{TextAlign::left, 5}));

    // A row of empty cells, as wide as the captions, goes above and below them; the captions are
    // therefore the second row of the table and the data starts at the fourth.
    const QStringList blanks(s.captions.size(), QString());
    std::vector<QStringList> rows{blanks, s.captions, blanks};
    rows.insert(rows.end(), s.rows.begin(), s.rows.end());
    TextTableSpec tableSpec(t.tableHeader, t.tableCell);
    tableSpec.lines = false;
    tableSpec.cellAlignment = s.cellAlignment;
    BlockPtr transactions = textTable(rows, tableSpec);

    return {letterhead, vspace(30), billTo, vspace(40), summary, contents, transactions};
}

// Used for the page and for its content width alike, so the boxes in the body fit between the
// margins.
PageFormat statementFormat()
{
    return PageFormat::letter().withMarginBottom(cm(1.5));
}

// A value outside the three cases gives an empty text.
QString receivableTypeText(const Receivable& r)
{
    switch (r.type()) {
    case ReceivalbeType::invoice:
        return QStringLiteral("Invoice");
    case ReceivalbeType::payment:
        return QStringLiteral("Payment");
    case ReceivalbeType::appliedCredit:
        return QStringLiteral("Applied Credit");
    }
    return {};
}

// A missing amount counts as zero. Dividing by 100.0 rather than 100 keeps the cents: 1250 becomes
// 12.5.
double centsOrZero(const std::optional<int>& cents)
{
    return cents.value_or(0) / 100.0;
}

} // namespace statementpdf

QString statementContentsText(BalanceDataType type)
{
    switch (type) {
    case BalanceDataType::all:
        return QStringLiteral("Invoices, Payments, Applied Credit, Unpaid Invoices, Paid Invoices");
    case BalanceDataType::invoice:
        return QStringLiteral("Invoices");
    case BalanceDataType::payment:
        return QStringLiteral("Payments");
    case BalanceDataType::appliedCredit:
        return QStringLiteral("Applied Credit");
    case BalanceDataType::voided:
        return QStringLiteral("Voided Invoices");
    case BalanceDataType::unpaid:
        return QStringLiteral("Unpaid Invoices");
    case BalanceDataType::paid:
        return QStringLiteral("Paid Invoices");
    }
    return {};
}

// The emptiness test comes before front() and back(), which are undefined on an empty list. A
// missing first date gives "Default" even when a last date is set.
QString statementPeriodText(const CustomerBalanceData& balance)
{
    const auto& d = balance.dates;
    if (d.empty() || !d.front())
        return QStringLiteral("Default");
    const QString pattern = QStringLiteral("MMM dd, yyyy");
    // The first date stands alone when the last entry of the list holds no value.
    if (d.back())
        return formatDatePattern(*d.front(), pattern) + QStringLiteral(" To ") + formatDatePattern(*d.back(), pattern);
    return formatDatePattern(*d.front(), pattern);
}

rx::Future<rx::Unit> createInvoicesReportPdf(const CustomerBalanceData& balance, std::shared_ptr<const accounts::Account> account)
{
    using namespace statementpdf;
    try {
        const DocumentTheme t = DocumentTheme::standard();
        Skeleton s;
        TextTableSpec dateSpec(t.tableHeader, t.tableCell);
        // Today's date by the platform clock, not a date of the balance; only this statement fills
        // the right side of the letterhead.
        s.letterheadRight = textTable({{QStringLiteral("Date")}, {formatDatePattern(platform().clock().now(), QStringLiteral("MM/dd/yy"))}},
                                      dateSpec);
        s.billToHeading = QStringLiteral("BILL TO: ");
        s.accountNumberLabel = QStringLiteral("   Account Number: ");
        s.summaryLine = QStringLiteral("Sales For Period From ") + statementPeriodText(balance);
        double invoicesTotal = 0, paymentsTotal = 0, creditsTotal = 0;
        for (const auto& i : balance.invoices) {
            if (!i)
                continue;
            // Voided invoices and negative amounts stay out of the sales total. The amount is
            // already in currency units and is added undivided, while the payment and credit
            // fields are cents and go through centsOrZero.
            if (!i->voided && i->amount >= 0)
                invoicesTotal += i->amount;
            paymentsTotal += centsOrZero(i->paymentAmount);
            creditsTotal += centsOrZero(i->creditAmount);
        }
        // Invoices of 100 and 50 with 3000 cents paid and 1000 cents credited give a total of 150,
        // Paid/Credits of 40 and an Amount Due of 110. The available credit is the customer's own
        // field and plays no part in that sum.
        s.figures = {{QStringLiteral("Total for this period:"), invoicesTotal},
                     {QStringLiteral("Paid/Credits for this period:"), paymentsTotal + creditsTotal},
                     {QStringLiteral("Amount Due:"), invoicesTotal - (paymentsTotal + creditsTotal)},
                     {QStringLiteral("Available Credits:"), balance.customer ? balance.customer->credit : 0.0}};
        s.contents = statementContentsText(balance.type);
        s.captions = {QStringLiteral("#"), QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("Amount"),
                      QStringLiteral("Paid and/or Credit"), QStringLiteral("Balance")};
        // The rows follow data() and its filter flags, whereas the figures above were summed from
        // balance.invoices without looking at isFilteredOut. Filtering an invoice out removes its
        // row but not its share of the figures.
        for (const auto& r : balance.data()) {
            if (r->isFilteredOut)
                continue;
            // Null for a receivable that is not an invoice, such as a payment; the lines below use
            // this to choose the columns.
            const auto* invoice = dynamic_cast<const UIInvoice*>(r.get());
            if (invoice && invoice->voided)
                continue;
            const double amount = invoice ? invoice->amount : 0.0;
            // An invoice with 2500 cents paid and 500 credited shows 30 here. Any other receivable
            // shows its own amount in this column and zero under Amount and Balance, so a payment
            // of 40 prints as 0, 40, 0.
            const double paid = invoice ? centsOrZero(invoice->paymentAmount) + centsOrZero(invoice->creditAmount) : r->receivableAmount();
            const double open = invoice ? centsOrZero(invoice->unpaidAmount) : 0.0;
            s.rows.push_back({QString::number(r->receivableId()), receivableTypeText(*r),
                              formatDatePattern(r->receivableDate(), QStringLiteral("MM/dd/yyyy")), currencyText(amount), currencyText(paid),
                              currencyText(open)});
        }
        const PageFormat f = statementFormat();
        PdfDocument doc;
        doc.addSection(Section{f, skeletonBody(t, account.get(), balance.customer.get(), s, f.contentWidth()), pageNumberFooter(t)});
        // The save's outcome is dropped; the caller sees only completion or failure.
        return invoicesreport::writeNewData(doc, QStringLiteral("customer_period_statement")).map([](const SaveOutcome&) { return rx::Unit{}; });
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

rx::Future<rx::Unit> createCustomersStatementPdf(const CustomersStatementData& data, std::shared_ptr<const accounts::Account> account)
{
    using namespace statementpdf;
    try {
        // The data is const, so pointers are sorted in place of the statements.
        std::vector<const CustomerStatement*> statements;
        for (const auto& s : data.statements)
            statements.push_back(&s);
        // Lower-casing both sides makes the order ignore case, and the natural comparison puts
        // "stop 2" before "stop 10". The stable sort leaves customers with equal titles in the
        // given order.
        auto titleOf = [](const CustomerStatement* s) { return s->customer ? s->customer->title.toLower() : QString(); };
        std::stable_sort(statements.begin(), statements.end(),
                         [&](const CustomerStatement* a, const CustomerStatement* b) { return naturalCompare(titleOf(a), titleOf(b)) < 0; });
        PdfDocument doc;
        for (const CustomerStatement* st : statements) {
            const DocumentTheme t = DocumentTheme::standard();
            Skeleton s;
            s.billToHeading = QStringLiteral("Bill To: ");
            s.accountNumberLabel = QStringLiteral(" Account Number: ");
            // The date arrives as text: "2024-03-31" prints as "March 31, 2024". A text that
            // doesn't parse is printed unchanged rather than failing the document. Midnight is
            // added only because the formatter takes a date with time.
            const QDate date = QDate::fromString(st->statementDate, QStringLiteral("yyyy-MM-dd"));
            s.summaryLine = QStringLiteral("Statement on ")
                            + (date.isValid() ? formatDatePattern(QDateTime(date, QTime(0, 0)), QStringLiteral("MMMM d, yyyy")) : st->statementDate);
            // Both fields are cents here, so a balance of 12345 prints as 123.45.
            s.figures = {{QStringLiteral("Balance Due:"), st->balance / 100.0}, {QStringLiteral("Available Credit:"), st->credit / 100.0}};
            s.contents = QStringLiteral("Unpaid Invoices");
            s.captions = {QStringLiteral("#"), QStringLiteral("Date"), QStringLiteral("Amount"), QStringLiteral("Paid and/or Credit"),
                          QStringLiteral("Unpaid Amount")};
            s.cellAlignment = Alignment::topCenter();
            // Copied because the statement is const; the rows then run by ascending invoice id,
            // whatever order the data had.
            std::vector<CustomerStatetementInvoice> invoices = st->invoices;
            std::stable_sort(invoices.begin(), invoices.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
            // The invoice date goes out as the text it is stored as, while the three amounts are
            // turned from cents into currency units.
            for (const auto& i : invoices)
                s.rows.push_back({QString::number(i.id), i.invoiceDate, currencyText(i.amount / 100.0),
                                  currencyText(i.paymentCreditAmount / 100.0), currencyText(i.unpaidAmount / 100.0)});
            const PageFormat f = statementFormat();
            // letterheadRight was left empty above, so no date block is printed, and the section
            // has no footer.
            doc.addSection(Section{f, skeletonBody(t, account.get(), st->customer.get(), s, f.contentWidth()), {}});
        }
        return invoicesreport::writeNewData(doc, QStringLiteral("customers_statement")).map([](const SaveOutcome&) { return rx::Unit{}; });
    } catch (...) {
        // One statement that throws fails the whole document, since the save starts only after the
        // last section is added.
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
