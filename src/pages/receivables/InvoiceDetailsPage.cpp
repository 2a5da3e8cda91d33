/*
 * Draws an invoice as one body that is thrown away and rebuilt whenever the calculations, the edit
 * flag or the account arrive from the blocs. The page itself keeps only flags and shared pointers:
 * values being typed live in the invoice bloc, and the dialogs ask that bloc to replace, delete or
 * add lines of the visit. Saving and voiding answer later; on success they update the balance and
 * the visit days and take the page off the navigator, on failure the page stays. Those callbacks
 * hold the page weakly and the blocs strongly, so the reloads run even when the page has already
 * gone.
 */
#include "pages/receivables/InvoiceDetailsPage.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "accounts.pb.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/accounts/CustomersBloc.h"
#include "blocs/receivables/InvoiceBloc.h"
#include "blocs/receivables/InvoiceTotals.h"
#include "documents/InvoicePdf.h"
#include "models/Money.h"
#include "models/UICustomer.h"
#include "pages/receivables/InvoiceAddNewItem.h"
#include "pages/receivables/InvoiceItemSetup.h"
#include "pages/receivables/InvoicePageRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

namespace {

constexpr QRgb kInvoicePaidGreen = 0xFF00E031;
// Also the colour of a tax figure that is zero or less, see addInvoiceFigures.
constexpr QRgb kInvoiceUnpaidRed = 0xFFDB2800;

// The disabled colour matters for "Create PDF", which stays visible but greyed while the invoice
// is edited or saved.
QPushButton* invoiceTextButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 6px 10px; }"
                                                       "QPushButton:disabled { color: $grey; }")));
    return b;
}

QLabel* invoiceGreyLabel(const QString& text, QWidget* parent)
{
    return ZizidTheme::label(text, ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), parent);
}

QLabel* invoiceBlackLabel(const QString& text, QWidget* parent, int size = 15, int weight = 500)
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(size, weight, Qt::black), parent);
    l->setWordWrap(true);
    return l;
}

// The fixed label width lines the values of separate rows up in one column, since each row is a
// layout of its own. The value takes the rest of the width and wraps there; right, when given,
// keeps its own size at the top edge.
void addInvoiceRow(QVBoxLayout* col, QWidget* parent, const QString& label, QWidget* value, QWidget* right = nullptr)
{
    auto* row = new QHBoxLayout();
    auto* l = invoiceGreyLabel(label, parent);
    l->setFixedWidth(100);
    row->addWidget(l, 0, Qt::AlignTop);
    row->addWidget(value, 1);
    if (right)
        row->addWidget(right, 0, Qt::AlignTop);
    col->addLayout(row);
}

// The amounts are in currency units, not cents, and go to currencyText as they are. An empty tax
// leaves its row out, while a tax of 0 gets a row in red: 0 and "no tax known" look different on
// the page.
void addInvoiceFigures(QVBoxLayout* col, QWidget* parent, double total, double subtotal, std::optional<double> tax)
{
    auto figure = [col, parent](const QString& label, double value, int size, const QString& name, QColor color) {
        auto* row = new QHBoxLayout();
        row->addWidget(invoiceBlackLabel(label, parent, size));
        row->addStretch();
        auto* v = ZizidTheme::label(currencyText(value), ZizidTheme::bodyText(size, 600, color), parent);
        v->setObjectName(name);
        row->addWidget(v);
        col->addLayout(row);
    };
    figure(QStringLiteral("Total Amount "), total, 20, QStringLiteral("totalFigure"), Qt::black);
    figure(QStringLiteral("Sub-Total"), subtotal, 15, QStringLiteral("subtotalFigure"), Qt::black);
    if (tax)
        figure(QStringLiteral("Tax "), *tax, 15, QStringLiteral("taxFigure"), *tax > 0 ? QColor(Qt::black) : QColor(kInvoiceUnpaidRed));
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: black;"));
    col->addWidget(rule);
}

// The text of a stored exception can only be read by throwing it again and catching it. A null
// error, or one that is not a std::exception, falls through to "unknown error".
QString invoicePdfErrorText(const rx::Error& e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

} // namespace

InvoiceDetailsPage::InvoiceDetailsPage(std::shared_ptr<InvoiceBloc> invoice, std::shared_ptr<CustomersBloc> customers, std::shared_ptr<VisitsBloc> visits,
                                       QWidget* parent)
    : QWidget(parent), invoice_(std::move(invoice)), customers_(std::move(customers)), visits_(std::move(visits))
{
    setObjectName(QStringLiteral("invoiceDetailsPage"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#invoiceDetailsPage { background: #EEEEEE; }"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Invoice"), ZizidTheme::appText(20, Qt::black, 500), this);
    // The button and the layout are made before the first listen below, because rebuild() uses
    // both and a stream that already has a value may call it at once.
    pdf_ = invoiceTextButton(QStringLiteral("Create PDF"), QStringLiteral("createInvoicePdf"), this);
    connect(pdf_, &QPushButton::clicked, this, [this]() { createPdf(); });
    options.combinedActions = QList<QWidget*>{pdf_};
    layout_->addWidget(new ZizidAppBar(options, this));

    invoice_->invoiceCalculations().listen(this, [this](const std::shared_ptr<UIInvoiceCalculations>& c) {
        calculations_ = c;
        rebuild();
    });
    invoice_->isEdit().listen(this, [this](bool on) {
        edit_ = on;
        rebuild();
    });
    // Lines changed in edit mode and not saved yet (also after a failed save) ask before the
    // page goes by any way out.
    QPointer<InvoiceDetailsPage> self(this);
    // Both flags are read when the user leaves, not when the guard is set. Edit mode opened
    // without touching a line therefore closes without a question.
    setLeaveGuard(this, askIfUnsaved(this, [self]() { return self && self->edit_ && self->linesChanged_; }));
    customers_->account().listen(this, [this](const Shared<accounts::Account>& a) {
        account_ = a;
        rebuild();
    });
    // Gives the page a body, the progress circle if need be, even when none of the streams has
    // delivered anything yet.
    rebuild();
}

InvoiceDetailsPage::~InvoiceDetailsPage()
{
    // The bloc is shared and can outlive the page, so its edit state has to be ended here and does
    // not go away with the widgets.
    invoice_->closeInvoice();
}

// Replaces everything under the app bar from calculations_, account_, edit_ and saving_. Any
// change to one of these needs a call to this method to become visible. Pointers to widgets of the
// old body must not be kept across it.
void InvoiceDetailsPage::rebuild()
{
    if (body_) {
        // The old body may hold the button being clicked: it leaves the page now and goes
        // once the click is over.
        layout_->removeWidget(body_);
        body_->hide();
        // Without its parent the old body is no longer found by a search through the page's
        // children, so object names such as "invoiceLine" lead to the new rows only, even before
        // the deferred delete has run.
        body_->setParent(nullptr);
        body_->deleteLater();
        body_ = nullptr;
    }
    pdf_->setVisible(calculations_ && account_);
    // Inert while editing and while a save is on its way: until it answers, the lines
    // shown may not be the saved ones.
    pdf_->setEnabled(!edit_ && !saving_);
    // Below this point header() and lines() dereference the invoice and the visit without checks,
    // so both have to be there before either is called.
    if (!calculations_ || !calculations_->invoice || !calculations_->visit) {
        body_ = new QWidget(this);
        auto* col = new QVBoxLayout(body_);
        col->addStretch();
        col->addWidget(new CircularProgressIndicator(body_), 0, Qt::AlignCenter);
        col->addStretch();
        layout_->addWidget(body_, 1);
        return;
    }
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it and deletes it together with the body.
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("invoiceContent"));
    content->setStyleSheet(QStringLiteral("#invoiceContent { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    // The header needs the account's time zone for the issue date, so it waits for the account.
    // The lines do not need it and are shown already.
    if (account_)
        col->addWidget(header(content));
    col->addWidget(lines(content));
    col->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    body_ = scroll;
    layout_->addWidget(body_, 1);
}

// Needs calculations_ with invoice and visit, and account_; rebuild() checks all of them before
// calling. The figures at the end are the invoice's stored ones and are left out in edit mode,
// where lines() puts the computed ones above the rows instead.
QWidget* InvoiceDetailsPage::header(QWidget* parent)
{
    const auto& invoice = *calculations_->invoice;
    const auto& visit = *calculations_->visit;
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("invoiceHeader"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);

    auto* statusRow = new QHBoxLayout();
    statusRow->addStretch();
    auto* status = ZizidTheme::label(invoice.paid ? QStringLiteral("Paid") : QStringLiteral("Unpaid"),
                                     ZizidTheme::bodyText(18, 600, QColor(invoice.paid ? kInvoicePaidGreen : kInvoiceUnpaidRed)), box);
    status->setObjectName(QStringLiteral("invoiceStatus"));
    statusRow->addWidget(status);
    statusRow->addStretch();
    if (!invoice.voided) {
        auto* voidButton = invoiceTextButton(QStringLiteral("Void Invoice"), QStringLiteral("voidInvoice"), box);
        connect(voidButton, &QPushButton::clicked, this, [this]() { openVoidDialog(); });
        statusRow->addWidget(voidButton);
    }
    col->addLayout(statusRow);

    // Stays null when the rules do not allow editing this visit. addInvoiceRow then leaves the
    // right side of the "Issued On" row empty, and the page offers no button into edit mode.
    QPushButton* edit = nullptr;
    if (invoicepage::canEdit(visit)) {
        edit = invoiceTextButton(edit_ ? QStringLiteral("Save") : QStringLiteral("Edit"), QStringLiteral("editInvoice"), box);
        connect(edit, &QPushButton::clicked, this, [this]() { editOrSave(); });
    }
    addInvoiceRow(col, box, QStringLiteral("Issued On "),
           invoiceBlackLabel(invoicepage::issuedOnText(invoice.date, invoice.invoiceTimestamp, QString::fromStdString(account_->time_zone())), box), edit);
    // May be null for a visit without a location; the customer's pointer below may be null too.
    // Both are handed on as raw pointers, and the text helpers choose what to show.
    const UILocation* location = visit.location.get();
    addInvoiceRow(col, box, QStringLiteral("Bill To "), invoiceBlackLabel(invoicepage::billToText(calculations_->customer.get(), visit.billTo, location), box));
    addInvoiceRow(col, box, QStringLiteral("Ship To "), invoiceBlackLabel(invoicepage::shipToText(location), box));
    addInvoiceRow(col, box, QStringLiteral("Invoice "), invoiceBlackLabel(QString::number(invoice.id), box));
    // isNull() differs from isEmpty(): a note that is set but empty still gets its row, only an
    // unset one is left out.
    if (!invoice.note.isNull()) {
        auto* note = invoiceBlackLabel(invoice.note, box);
        // Cuts a long note off after five lines: with a line spacing of 18 pixels the label grows
        // to at most 18 * 5 + 4 = 94 pixels.
        note->setMaximumHeight(note->fontMetrics().lineSpacing() * 5 + 4);
        addInvoiceRow(col, box, QStringLiteral("Note "), note);
    }
    const QString route = visit.routeTitle();
    if (!route.trimmed().isEmpty()) {
        auto* r = invoiceBlackLabel(route, box);
        r->setWordWrap(false);
        addInvoiceRow(col, box, QStringLiteral("Route "), r);
    }
    if (!edit_)
        addInvoiceFigures(col, box, invoice.amount, invoice.subtotal, invoice.tax);
    return box;
}

// Makes one clickable row for each visit item with a quantity. Needs calculations_ with its visit;
// the edit-mode figures come from the calculations and not from the invoice, so they follow the
// edited lines.
QWidget* InvoiceDetailsPage::lines(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("invoiceLines"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 8, 0, 0);
    if (edit_)
        addInvoiceFigures(col, box, calculations_->total, calculations_->subtotal, calculations_->taxTotal);
    auto* heads = new QHBoxLayout();
    heads->addWidget(invoiceGreyLabel(QStringLiteral("Product Info"), box));
    heads->addStretch();
    heads->addWidget(invoiceGreyLabel(QStringLiteral("Sub-Total"), box));
    col->addLayout(heads);

    const auto& visit = *calculations_->visit;
    if (visit.items.empty())
        col->addWidget(invoiceGreyLabel(QStringLiteral("No Invoice Data"), box));
    for (std::size_t i = 0; i < visit.items.size(); ++i) {
        const auto& item = visit.items[i];
        // A line that counts to zero is not drawn, but it keeps its place in visit.items. With
        // quantities 2, 0 and 5 there are two rows, and they carry the indexes 0 and 2.
        const int quantity = invoicetotals::lineQuantity(item);
        if (quantity == 0)
            continue;
        auto* row = new QPushButton(box);
        row->setObjectName(QStringLiteral("invoiceLine"));
        row->setFlat(true);
        row->setCursor(edit_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        row->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; border-bottom: 1px solid $grey300; text-align: left; }")));
        auto* lineCol = new QVBoxLayout(row);
        lineCol->setContentsMargins(0, 6, 0, 6);
        auto* first = new QHBoxLayout();
        auto* title = invoiceBlackLabel(invoicepage::lineTitle(item), row);
        title->setObjectName(QStringLiteral("lineTitle"));
        first->addWidget(title, 1);
        // item.price is in cents, and the line's amount is worked out and formatted in cents as
        // well. Only the "Price: " text below divides: 1250 becomes 12.5 before it is formatted.
        auto* amount = invoiceBlackLabel(currencyTextFromCents64(invoiceLineCents(item.price, quantity)), row);
        amount->setObjectName(QStringLiteral("lineAmount"));
        amount->setWordWrap(false);
        first->addWidget(amount);
        lineCol->addLayout(first);
        lineCol->addWidget(invoiceGreyLabel(QStringLiteral("Price: ") + currencyText(item.price / 100.0), row));
        lineCol->addWidget(invoiceGreyLabel(QStringLiteral("Quantity: ") + QString::number(quantity), row));
        // Lets the mouse through the labels to the button under them, so that a press on the text
        // counts as a press on the row.
        for (auto* child : row->findChildren<QLabel*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A push button takes its size from its own text and icon, not from a layout placed inside
        // it. Without this height the row would be squeezed and its three lines of text cut off.
        row->setMinimumHeight(lineCol->sizeHint().height());
        const int index = static_cast<int>(i);
        // Connected in both modes; outside edit mode editLine() returns at once, so there a click
        // has no effect. The place in the visit is captured, not the number of the row.
        connect(row, &QPushButton::clicked, this, [this, index]() { editLine(index); });
        col->addWidget(row);
    }
    if (edit_) {
        auto* add = new QPushButton(QStringLiteral("+ Add Product"), box);
        add->setObjectName(QStringLiteral("addInvoiceProduct"));
        add->setCursor(Qt::PointingHandCursor);
        add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $grey300; border: none; border-radius: 10px; color: $brand; "
                                                             "font-size: 16px; padding: 12px; }")));
        connect(add, &QPushButton::clicked, this, [this]() { addProduct(); });
        col->addWidget(add);
    }
    return box;
}

// One button does both jobs, and edit_ decides which. Starting edit mode only tells the bloc:
// edit_ itself changes when the isEdit stream answers, and that also redraws the page with "Save".
void InvoiceDetailsPage::editOrSave()
{
    if (edit_)
        save();
    else
        invoice_->changeIsEdit();
}

void InvoiceDetailsPage::save()
{
    if (!calculations_ || !calculations_->visit)
        return;
    const auto visit = calculations_->visit;
    QPointer<InvoiceDetailsPage> self(this);
    auto customers = customers_;
    auto visits = visits_;
    // Set and drawn before the request goes out, so that "Create PDF" is already inert while the
    // answer is pending. The callback clears it on success and on failure alike.
    saving_ = true;
    rebuild();
    invoice_->saveInvoice(*visit).then([self, visit, customers, visits](bool ok) {
        if (self) {
            self->saving_ = false;
            self->rebuild();
        }
        // A failure was shown by the backend client; the page is back in edit mode with the
        // edited lines for another try.
        if (!ok)
            return;
        // Cleared before the route is removed at the end; otherwise the leave guard would still
        // see unsaved lines on a page that was just saved.
        if (self)
            self->linesChanged_ = false;
        if (visit->customer)
            customers->balance().reloadBalanceData();
        if (visits)
            visits->days().reloadSelectedDays();
        // Comes last because removing the route can end the page. The weak pointer is checked
        // again here, as the reloads above ran in between.
        if (self)
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
    });
}

void InvoiceDetailsPage::openVoidDialog()
{
    if (!calculations_ || !calculations_->visit)
        return;
    auto* field = new QPlainTextEdit();
    field->setObjectName(QStringLiteral("voidReason"));
    field->setPlaceholderText(QStringLiteral("Reason"));
    field->setTabChangesFocus(true);
    // The field starts at one line of text and may grow to ten, with 16 pixels added for its
    // frame: a line spacing of 20 gives 36 to 216 pixels.
    const int line = field->fontMetrics().lineSpacing();
    field->setMinimumHeight(line + 16);
    field->setMaximumHeight(line * 10 + 16);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->addWidget(invoiceGreyLabel(QStringLiteral("Reason"), content));
    col->addWidget(field);
    col->addStretch();

    const auto visit = calculations_->visit;
    // "Done" has to close a dialog that does not exist yet while its options are written. The
    // callback shares this empty handle, and the last line of the method fills it in.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<InvoiceDetailsPage> self(this);
    QPointer<QPlainTextEdit> reason(field);
    auto invoice = invoice_;
    auto customers = customers_;
    auto visits = visits_;
    EditDialogOptions options;
    options.width = 460;
    options.height = 400;
    options.titleText = QStringLiteral("Reason");
    options.onDoneText = QStringLiteral("Done");
    options.onDone = [self, reason, visit, invoice, customers, visits, handle]() {
        // The reason travels to the bloc in the visit's notes. This writes into the visit shared
        // with calculations_, not into a copy, so the text stays there after a failed attempt.
        visit->notes = reason ? reason->toPlainText().trimmed() : QString();
        invoice->voidInvoice(*visit).then([self, visit, customers, visits, handle](bool ok) {
            if (!ok)
                return; // the dialog stays, with the reason
            if (visit->customer)
                customers->balance().selectCurrentCustomerId(visit->customer->id());
            if (visits)
                visits->days().reloadSelectedDays();
            // The dialog was opened over this page, so it is closed first and the page's route is
            // removed after it.
            handle->close();
            if (self)
                if (Navigator* nav = Navigator::of(self))
                    nav->removeRoute(self);
        });
    };
    *handle = showEditDialog(content, this, std::move(options));
}

void InvoiceDetailsPage::createPdf()
{
    // Repeats the conditions of the button, because this method is public and can be called
    // without a click. The three objects dereferenced below are covered by the same check.
    if (edit_ || saving_ || !calculations_ || !calculations_->invoice || !calculations_->visit || !account_)
        return;
    auto overlay = showOverlayProgressDialog(this);
    QPointer<InvoiceDetailsPage> self(this);
    // Both outcomes close the overlay, which the callbacks hold by value and so can reach without
    // the page. The cause of a failure goes to the log only; the user gets a general message, and
    // only if the page still exists.
    createInvoicePdf(*calculations_->invoice, *calculations_->visit, *account_)
        .then([overlay](rx::Unit) { overlay.close(); },
              [overlay, self](const rx::Error& e) {
                  overlay.close();
                  qWarning().noquote() << QStringLiteral("createInvoicePdf error ") + invoicePdfErrorText(e);
                  if (self)
                      showPdfErrorDialog(self, QStringLiteral("Create PDF File Error"));
              });
}

void InvoiceDetailsPage::editLine(int index)
{
    if (!edit_ || !calculations_ || !calculations_->visit)
        return;
    const auto visit = calculations_->visit;
    if (index < 0 || index >= static_cast<int>(visit->items.size()))
        return;
    // The bloc must know the chosen item before the editor is built, since the editor sends bare
    // key presses and listens to the bloc's item for the result.
    invoice_->selectVisitItemToEdit(*visit, index);
    auto handle = std::make_shared<EditDialogHandle>();
    auto invoice = invoice_;
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Product Setup");
    options.onDoneText = QStringLiteral("Change");
    QPointer<InvoiceDetailsPage> self(this);
    // "Change" passes only the visit, because the new count and price are already in the bloc. A
    // dialog dismissed in another way never gets here, so the visit is not asked to change and
    // linesChanged_ keeps its value.
    options.onDone = [self, invoice, visit, handle]() {
        invoice->replaceItem(*visit);
        if (self)
            self->linesChanged_ = true;
        handle->close();
    };
    // This callback runs after the user has confirmed the deletion in the editor. The dialog
    // closes before the bloc drops the item it was showing.
    auto* editor = new InvoiceItemSetup(invoice_, visit->items[static_cast<std::size_t>(index)], [self, invoice, visit, handle]() {
        handle->close();
        invoice->deleteItem(*visit);
        if (self)
            self->linesChanged_ = true;
    });
    *handle = showEditDialog(editor, this, std::move(options));
}

void InvoiceDetailsPage::addProduct()
{
    if (!edit_ || !calculations_ || !calculations_->visit)
        return;
    const auto visit = calculations_->visit;
    auto handle = std::make_shared<EditDialogHandle>();
    auto invoice = invoice_;
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Pick Product");
    QPointer<InvoiceDetailsPage> self(this);
    // No onDone is set for this dialog: the "Add" button on the last pushed page calls this
    // function instead, and the new item it adds is the one the bloc has been filling.
    auto* adder = new InvoiceAddNewItem(invoice_, [self, invoice, visit, handle]() {
        handle->close();
        invoice->addPickOrderItem(*visit);
        if (self)
            self->linesChanged_ = true;
    });
    *handle = showEditDialog(adder, this, std::move(options));
}

} // namespace olp
