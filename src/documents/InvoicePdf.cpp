/*
 * Builds the printable invoices as PDF blocks and hands the finished document to the save step.
 * Both entry points first copy their inputs into a shared struct, because the logo and signature
 * pictures arrive later through futures. They then run the same path: pageOf turns a visit into
 * the texts of a page, the signature is added, and invoiceBody lays out the blocks of one section.
 * Money is compared and multiplied in whole cents, and one quantity rule serves both the printed
 * rows and their sum. Bad item data throws while the page is being put together, before anything
 * is written.
 */
#include "documents/InvoicePdf.h"

#include <algorithm>
#include <stdexcept>

#include <QTimeZone>

#include "accounts.pb.h"
#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/CustomerStatements.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Receivables.h"
#include "models/UICustomer.h"
#include "models/UIVisit.h"
#include "utils/DateText.h"

namespace olp {

namespace invoicepdf {

using namespace olp::pdf;

// What differs between the single invoice and the invoices of a customer.
struct InvoicePage {
    // "Invoice no." on the single invoice, "Invoice #" on the invoices of a customer.
    QString numberLabel;
    // Day and time on the single invoice, the day alone on the invoices of a customer.
    QString dateText;
    QString poBox;
    QString posCode;
    QString posTitle;
    QString billToTitle;
    QString billToAddress;
    QString shipToHeading;
    QString shipToTitle;
    QString shipToAddress;
    // The first row holds the column titles, so the table has a header even when the invoice has
    // no visit.
    std::vector<QStringList> items;
    // The sum of the lines' amounts in cents; none without a visit.
    std::optional<std::int64_t> linesCents;
    // pageOf leaves this null; the caller sets it before invoiceBody puts it into the signature
    // row.
    BlockPtr signature;
};

// The line is an expanded block, so it belongs in a row: there it takes the width left beside the
// word "Signature".
BlockPtr signatureLine()
{
    return expanded(padding(EdgeInsets::only(16, 0, 16, 0), line(1)));
}

// The signature: the first one's picture, or the line when the visit has none.
rx::Future<BlockPtr> signatureBlock(const UIVisit* visit)
{
    // A visit may be missing altogether on the invoices of a customer, so null is an expected
    // input here and gives the line at once, without loading anything.
    if (!visit || visit->signs.empty())
        return rx::Future<BlockPtr>::ready(signatureLine());
    return imageCell(qs(visit->signs.front().path()));
}

BlockPtr logoBlock(BlockPtr logo)
{
    return box(BoxSpec().withPadding(EdgeInsets::only(0, 0, 8, 0)), center(std::move(logo)));
}

rx::Future<BlockPtr> accountLogo(const accounts::Account& account)
{
    return imageCell(storedImageAddress(qs(account.contacts().logo())));
}

// Lays out one invoice from top to bottom and returns its blocks in print order. The page texts
// come from pageOf, while the amounts, the note and the id come from the invoice itself, so an
// invoice without a visit still prints its totals.
std::vector<BlockPtr> invoiceBody(const DocumentTheme& t, const accounts::Account& account, const UIInvoice& invoice, const InvoicePage& page,
                     BlockPtr logo, double contentWidth)
{
    const auto& contacts = account.contacts();
    const TextStyle base = t.base;
    BlockPtr accountColumn = column({
        sized(220, std::nullopt, text(qs(account.title()), base.withSize(14).withBold())),
        sized(220, std::nullopt, text(qs(contacts.address()), base)),
        text(qs(contacts.email()), base),
        text(QStringLiteral("Phone: ") + qs(contacts.phone()), base),
        text(QStringLiteral("Fax: ") + qs(contacts.fax()), base),
    });
    TextTableSpec details(t.tableHeader, t.tableCell);
    BlockPtr invoiceColumn = column(
        {
            text(QStringLiteral("Invoice"), base.withSize(16).withBold()),
            vspace(10),
            textTable({{page.numberLabel, QString::number(invoice.id)},
                       {QStringLiteral("Date"), page.dateText},
                       {QStringLiteral("PO#"), page.poBox},
                       {QStringLiteral("POS Code"), page.posCode},
                       {QStringLiteral("POS Title"), page.posTitle}},
                      details),
        },
        FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::end, MainAxisSize::min});
    BlockPtr letterhead = row({logoBlock(std::move(logo)), accountColumn, invoiceColumn},
                              FlexSpec{MainAxisAlignment::center, CrossAxisAlignment::start});

    // Each address block is held to half the content width, so a long address wraps instead of
    // pushing the other one off the page.
    auto addressPart = [&](const QString& heading, const QString& title, const QString& address) {
        return box(BoxSpec().withMaxWidth(contentWidth / 2).withPadding(EdgeInsets::only(0, 0, 16, 0)),
                   column({text(heading, base.withSize(10).withBold()), vspace(5), text(title, base.withSize(10)),
                           text(address, base.withSize(8))}));
    };
    BlockPtr addresses = row({addressPart(QStringLiteral("Bill To: "), page.billToTitle, page.billToAddress),
                              addressPart(page.shipToHeading, page.shipToTitle, page.shipToAddress)},
                             FlexSpec{MainAxisAlignment::spaceBetween, CrossAxisAlignment::center});

    BlockPtr note = padding(EdgeInsets::only(0, 16, 50, 16), text(invoice.note, base.withSize(10), TextOptions{TextAlign::left, 5}));

    // There are five column widths for the five cells of a row from invoiceItemRows; a column
    // added there needs its width here.
    TextTableSpec itemsSpec(t.tableHeader, t.tableCell);
    // The figures keep their whole width, however wide; the description takes what is left
    // and wraps.
    itemsSpec.columns = {ColumnWidth::flex(1), ColumnWidth::naturalFixed(), ColumnWidth::naturalFixed(), ColumnWidth::naturalFixed(),
                         ColumnWidth::naturalFixed()};
    BlockPtr items = textTable(page.items, itemsSpec);

    // The empty middle cell, 80 by 20, keeps the label and the amount apart and gives the row its
    // height.
    auto totalRow = [&](const QString& label, double amount, bool bold) {
        TableRow r;
        r.cells = {text(label, base.withBold(bold)), sized(80, 20), text(currencyText(amount), base.withBold(bold))};
        return r;
    };
    // Without filling the width the table stays as narrow as its texts, and the spacer before it
    // pushes it to the right side of the page.
    TableSpec totalsSpec;
    totalsSpec.fillWidth = false;
    BlockPtr totals = row({spacer(), table({totalRow(QStringLiteral("Sub-Total:"), invoice.subtotal, false),
                                            totalRow(QStringLiteral("Tax:"), invoice.tax.value_or(0.0), false),
                                            totalRow(QStringLiteral("Total:"), invoice.amount, true)},
                                           totalsSpec)},
                          FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::start});

    // Stays null when the account has no payment address, and the block is then left out of the
    // body further down.
    BlockPtr payment;
    const QString paymentUrl = qs(account.payment_url());
    if (!paymentUrl.isEmpty()) {
        payment = center(column({text(QStringLiteral("Visit our website to pay by card"), base.withSize(18).withBold()),
                                 text(paymentUrl, base.withSize(18).withBold())},
                                FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center, MainAxisSize::min}));
    }

    BlockPtr signature = row({text(QStringLiteral("Signature"), base), hspace(16), page.signature},
                             FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center});
    BlockPtr closing = padding(EdgeInsets::only(0, 0, 0, cm(0.5)),
                               text(QStringLiteral("Enter your Notes, Bank Details, or Terms"), t.paragraph,
                                    TextOptions{TextAlign::justify, 0, true, true}));

    std::vector<BlockPtr> body{letterhead, vspace(30), addresses, note, items, vspace(10), totals, vspace(20)};
    // Lines that do not add up to the sub-total are never printed as if they did.
    const std::int64_t subtotalCents = roundToInt64(invoice.subtotal * 100.0);
    // The amounts are doubles, so they are rounded to cents before being compared: 19.99 * 100.0
    // gives 1998.9999999999998, which has to count as 1999. An unset tax counts as 0.
    const std::int64_t taxCents = roundToInt64(invoice.tax.value_or(0.0) * 100.0);
    const std::int64_t totalCents = roundToInt64(invoice.amount * 100.0);
    auto warning = [&](const QString& what) { body.push_back(text(QStringLiteral("Warning: ") + what, base.withSize(10).withBold())); };
    // With lines of 1250 cents and a sub-total of 12.00 (1200 cents) the warning is printed.
    // Without a visit there is no sum to compare, so this check is passed over.
    if (page.linesCents && *page.linesCents != subtotalCents)
        warning(QStringLiteral("the lines add up to ") + currencyTextFromCents64(*page.linesCents) + QStringLiteral(", not the Sub-Total of ") +
                currencyTextFromCents64(subtotalCents) + QLatin1Char('.'));
    // Independent of the check above, so both warnings can appear. A sub-total of 1200 and a tax
    // of 96 against a total of 1296 cents gives none.
    if (subtotalCents + taxCents != totalCents)
        warning(QStringLiteral("the Sub-Total and Tax add up to ") + currencyTextFromCents64(subtotalCents + taxCents) +
                QStringLiteral(", not the Total of ") + currencyTextFromCents64(totalCents) + QLatin1Char('.'));
    if (payment)
        body.push_back(payment);
    // Added after the warnings and the payment text, so that those stand directly below the totals
    // and the signature comes after them.
    for (BlockPtr b : {vspace(20), vspace(16), signature, vspace(30), closing})
        body.push_back(b);
    return body;
}

// Both kinds of invoice take their format here, and the content width passed to invoiceBody must
// come from the same format as the section.
PageFormat invoicePageFormat()
{
    return PageFormat::letter().withMarginBottom(cm(1.5));
}

QString invoiceDateText(const QDateTime& date)
{
    return formatDatePattern(date, QStringLiteral("MMM dd yyyy"));
}

// The time of day in the account's zone: 18:30 UTC prints as 13:30 in a zone five hours behind. An
// empty or unknown zone name falls back to the system's zone, so a bad account setting does not
// stop the invoice.
QString invoiceTimeText(const QDateTime& utc, const QString& zoneName)
{
    QTimeZone zone(zoneName.toUtf8());
    if (zoneName.isEmpty() || !zone.isValid())
        zone = QTimeZone::systemTimeZone();
    return formatDatePattern(utc.toTimeZone(zone), QStringLiteral("HH:mm"));
}

// Collects the texts that depend on the visit. customerInvoices changes two things: a visit
// without a customer is billed under its location's title, and the bill-to address leaves out the
// state. The signature is not set here.
InvoicePage pageOf(const UIVisit* visit, const QString& numberLabel, const QString& dateText, const QString& shipToHeading,
                   bool customerInvoices)
{
    InvoicePage p;
    p.numberLabel = numberLabel;
    p.dateText = dateText;
    p.shipToHeading = shipToHeading;
    p.items = {{QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Unit Size"), QStringLiteral("Unit Price"),
                QStringLiteral("Amount")}};
    // The labels, the date and the header row are already in place, so an invoice whose visit was
    // not found prints with empty addresses and no lines.
    if (!visit)
        return p;
    const UILocation* location = visit->location.get();
    p.poBox = location ? location->poBox : QString();
    p.posCode = visit->posCode.value_or(QString());
    p.posTitle = visit->posTitle.value_or(QString());
    // billToTitle would give an empty title for such a visit when the customer is the one billed.
    if (customerInvoices && !visit->customer)
        p.billToTitle = location ? location->title : QString();
    else
        p.billToTitle = billToTitle(*visit);
    p.billToAddress = billToLocation(*visit, !customerInvoices);
    p.shipToTitle = location ? location->title : QString();
    p.shipToAddress = locationAdress(location);
    // Throws for an item without a usable product or SKU, which ends the making of the whole
    // document.
    p.items = invoiceItemRows(*visit);
    p.linesCents = invoiceLinesCents(*visit);
    return p;
}

} // namespace invoicepdf

// The cast comes before the multiplication, because the product of two ints can overflow: 50000
// cents times 50000 is 2500000000, above the int limit of 2147483647.
std::int64_t invoiceLineCents(int priceCents, int quantity)
{
    return static_cast<std::int64_t>(priceCents) * quantity;
}

// The sum can be checked against the sub-total only while it follows the printed rows, so the
// quantity rule must stay the same as in invoiceItemRows. Rows left out there have quantity 0 and
// add nothing here.
std::int64_t invoiceLinesCents(const UIVisit& visit)
{
    std::int64_t sum = 0;
    for (const UIVisitItem& item : visit.items) {
        // An actual quantity of 0 counts as given and is used; only an unset or negative one falls
        // back to add. With addActual -1 and add 3 the quantity is 3.
        const int quantity = item.addActual && *item.addActual >= 0 ? *item.addActual : item.add;
        sum += invoiceLineCents(item.price, quantity);
    }
    return sum;
}

// Makes the header row and one row per item with a quantity. The product, SKU and unit are checked
// before the quantity, so even an item that would not be printed fails the invoice when its data
// is incomplete.
std::vector<QStringList> invoiceItemRows(const UIVisit& visit)
{
    std::vector<QStringList> rows{{QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Unit Size"),
                                   QStringLiteral("Unit Price"), QStringLiteral("Amount")}};
    for (const UIVisitItem& item : visit.items) {
        if (!item.product)
            throw std::runtime_error("An invoice item has no product");
        const products::ProductSku* sku = nullptr;
        // An item without a SKU id matches nothing and ends in the error below. The pointer refers
        // into the item's own product, which outlives the loop pass.
        for (const auto& s : item.product->skus())
            if (item.skuId && s.id() == *item.skuId)
                sku = &s;
        if (!sku)
            throw std::runtime_error("The SKU of the invoice item " + item.product->title() + " is not one of its product's SKUs");
        const QString unit = qs(sku->unit_of_measure());
        if (unit.isEmpty())
            throw std::runtime_error("The SKU of the invoice item " + item.product->title() + " has no unit of measure");
        // The price is held in cents: 1250 becomes 12.50. This double is only for display; the
        // amount is worked out from the cents.
        const double unitPrice = item.price == 0 ? 0.0 : item.price / 100.0;
        const int quantity = item.addActual && *item.addActual >= 0 ? *item.addActual : item.add;
        if (quantity == 0)
            continue;
        // Only the first letter is raised: the unit "bottle" with a conversion factor of 12 reads
        // "Bottle (12)".
        const QString unitSize = unit.left(1).toUpper() + unit.mid(1) + QStringLiteral(" (") + QString::number(sku->conversion_factor())
                                 + QLatin1Char(')');
        // Price times quantity in 64-bit cents: both may be as large as the messages hold.
        const std::int64_t amountCents = invoiceLineCents(item.price, quantity);
        rows.push_back({qs(item.product->title()), QString::number(quantity), unitSize, currencyText(unitPrice),
                        currencyTextFromCents64(amountCents)});
    }
    return rows;
}

namespace invoicepdf {
// An unset choice counts as billing the customer. Title and address both ask here, so they agree
// on who is billed.
bool billsCustomer(const UIVisit& visit)
{
    return !visit.billTo || *visit.billTo == locations::BillToCustomer;
}
} // namespace invoicepdf

QString billToTitle(const UIVisit& visit)
{
    if (invoicepdf::billsCustomer(visit))
        return visit.customer ? qs(visit.customer->title()) : QString();
    return visit.location ? visit.location->title : QString();
}

// The customer's address when the customer is billed and known, otherwise the location's. An empty
// city, state or zip is left out together with its comma: city "Springfield", no state and zip
// "62701" add ", Springfield, 62701" to the street.
QString billToLocation(const UIVisit& visit, bool withState)
{
    if (visit.customer && invoicepdf::billsCustomer(visit)) {
        const customers::Customer& c = *visit.customer;
        QString line = qs(c.addr_1());
        std::vector<QString> parts{qs(c.city())};
        if (withState)
            parts.push_back(qs(c.state()));
        parts.push_back(qs(c.zip()));
        for (const QString& part : parts)
            if (!part.isEmpty())
                line += QStringLiteral(", ") + part;
        return line;
    }
    return locationAdress(visit.location.get());
}

// Loads the logo, then the signature, then builds and saves the document. Each step starts only
// after the one before it has completed, and a failure in one skips the rest.
rx::Future<rx::Unit> createInvoicePdf(const UIInvoice& invoice, const UIVisit& visit, const accounts::Account& account)
{
    using namespace invoicepdf;
    struct Inputs {
        UIInvoice invoice;
        UIVisit visit;
        accounts::Account account;
        BlockPtr logo;
        BlockPtr signature;
    };
    // Copies, because the steps run after this call has returned and the caller's references may
    // be gone by then.
    auto in = std::make_shared<Inputs>(Inputs{invoice, visit, account, nullptr, nullptr});
    const QString date = invoiceDateText(invoice.date);
    // The day comes from the invoice's date and the time from its timestamp; only the time is
    // converted to the account's zone.
    const QString time = invoiceTimeText(invoice.invoiceTimestamp, qs(account.time_zone()));
    const QString customerTitle = visit.customer ? qs(visit.customer->title()) : QString();
    const QString fileName = QStringLiteral("invoice_") + underscoredDashes(customerTitle) + QLatin1Char('_') + fileNameDate(invoice.date);
    return accountLogo(account)
        .map([in](const BlockPtr& logo) {
            in->logo = logo;
            return signatureBlock(&in->visit);
        })
        .map([in, date, time, fileName](const BlockPtr& signature) {
            const DocumentTheme t = DocumentTheme::standard();
            InvoicePage page = pageOf(&in->visit, QStringLiteral("Invoice no."), date + QLatin1Char(' ') + time, QStringLiteral("Ship to"), false);
            page.signature = signature;
            const PageFormat format = invoicePageFormat();
            auto doc = std::make_shared<PdfDocument>();
            doc->addSection(Section{format, invoiceBody(t, in->account, in->invoice, page, in->logo, format.contentWidth()),
                                    pageNumberFooter(t)});
            // The last step holds the document, which keeps it alive until the save has answered.
            return invoicefile::writeNewData(fileName, *doc).map([doc](const SaveOutcome&) { return rx::Unit{}; });
        });
}

// Puts several invoices into one document, one section per invoice. The choice, the order and the
// visits are settled before the first picture is loaded; the sections are then added one at a time
// as the signatures come in.
rx::Future<rx::Unit> createInvoicesPdf(const CustomerBalanceData& balance, const accounts::Account& account,
                                       const std::vector<std::shared_ptr<UIVisit>>& visits, const QStringList& selectedUuids)
{
    using namespace invoicepdf;
    struct Inputs {
        accounts::Account account;
        std::vector<UIInvoice> invoices;
        std::vector<std::shared_ptr<const UIVisit>> visits; // per invoice, none when not found
        BlockPtr logo;
        std::shared_ptr<PdfDocument> doc = std::make_shared<PdfDocument>();
        DocumentTheme theme;
    };
    auto in = std::make_shared<Inputs>();
    in->account = account;
    // An empty selection means all invoices; null entries are passed over.
    for (const auto& i : balance.invoices)
        if (i && (selectedUuids.isEmpty() || selectedUuids.contains(i->uuid)))
            in->invoices.push_back(*i);
    // Newest first; invoices of the same date keep the order of the balance data. The sort must
    // come before the visits are looked up, because the two lists are matched by position.
    std::stable_sort(in->invoices.begin(), in->invoices.end(), [](const UIInvoice& a, const UIInvoice& b) { return a.date > b.date; });
    for (const UIInvoice& i : in->invoices) {
        std::shared_ptr<const UIVisit> found;
        for (const auto& v : visits)
            if (v && i.visitId && v->id == *i.visitId) {
                found = std::make_shared<const UIVisit>(*v);
                break;
            }
        // Added even when nothing was found, so that visits[k] always belongs to invoices[k].
        in->visits.push_back(found);
    }
    const QString customerTitle = balance.customer ? balance.customer->title : QString();
    const QString fileName = QStringLiteral("invoice_") + underscoredDashes(customerTitle);
    return accountLogo(account)
        .map([in](const BlockPtr& logo) {
            in->logo = logo;
            // Set before the steps run, since each of them reads the theme and the logo from the
            // shared struct.
            in->theme = DocumentTheme::standard();
            std::vector<std::function<rx::Future<rx::Unit>()>> steps;
            for (std::size_t k = 0; k < in->invoices.size(); ++k) {
                // Captures the index and the shared struct, not the loop's objects, as the step
                // runs after the loop has ended.
                steps.push_back([in, k]() {
                    const UIVisit* visit = in->visits[k].get();
                    return signatureBlock(visit).map([in, k, visit](const BlockPtr& signature) {
                        const UIInvoice& invoice = in->invoices[k];
                        InvoicePage page = pageOf(visit, QStringLiteral("Invoice #"), invoiceDateText(invoice.date), QStringLiteral("Ship To: "), true);
                        page.signature = signature;
                        // The same logo picture on the page of every invoice.
                        BlockPtr logo = in->logo;
                        // Each section gets an image block of its own, copied from the loaded one.
                        // A logo block of another kind is replaced by an empty box.
                        if (auto* picture = dynamic_cast<ImageBlock*>(in->logo.get()))
                            logo = std::make_shared<ImageBlock>(*picture);
                        else
                            logo = emptyBox();
                        const PageFormat format = invoicePageFormat();
                        in->doc->addSection(Section{format,
                                                    invoiceBody(in->theme, in->account, invoice, page, logo, format.contentWidth()),
                                                    pageNumberFooter(in->theme)});
                        return rx::Unit{};
                    });
                });
            }
            // Run one after another, so the sections enter the document in the sorted order
            // however long a signature takes to load.
            return sequentially(std::move(steps));
        })
        .map([in, fileName](const std::vector<rx::Unit>&) {
            return invoicefile::writeNewData(fileName, *in->doc).map([in](const SaveOutcome&) { return rx::Unit{}; });
        });
}

} // namespace olp
