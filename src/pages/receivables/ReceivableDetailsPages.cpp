/*
 * Builds the details pages of a payment and of an applied credit from shared pieces: a header, a
 * block of invoice rows, a spinner and a scroll frame. Each page keeps its app bar and replaces
 * the body in rebuild(), which runs when the bloc reports new data. The payment page reads its
 * record from the bloc each time, while the credit page holds its own copy in memo_ and swaps it
 * when an edit passes validation. Edits run in a dialog that closes after a successful upload, and
 * a successful archive removes the page from its navigator.
 */
#include "pages/receivables/ReceivableDetailsPages.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/customers/CustomersBloc.h"
#include "models/Money.h"
#include "pages/receivables/EditCreditMemoPage.h"
#include "pages/receivables/EditPaymentPage.h"
#include "pages/receivables/ReceivablePages.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

namespace {

QPushButton* barAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 6px 10px; }")));
    return b;
}

// Issued on (with the archive action), issued to, notes, then the last line's figure.
QWidget* receivableHeader(const QDateTime& date, const QString& customerTitle, const QString& notes, const QString& lastLabel,
                          const std::optional<QString>& lastValue, QPushButton* archive, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    // Adds one labelled row to the column. The fixed label width makes the values of the three
    // rows start at the same x position, and a null right widget leaves the value the full
    // remaining width.
    auto line = [box, col](const QString& label, QWidget* value, QWidget* right) {
        auto* row = new QHBoxLayout();
        auto* l = ZizidTheme::label(label, ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), box);
        l->setFixedWidth(100);
        row->addWidget(l, 0, Qt::AlignTop);
        row->addWidget(value, 1);
        if (right)
            row->addWidget(right);
        // The row gets its parent widget here, which also moves the archive button from the page's
        // content into this box.
        col->addLayout(row);
    };
    // The C locale keeps the month names English whatever the system language: the fifth of March
    // starts with "Mar 05".
    line(QStringLiteral("Issued On "), ZizidTheme::label(QLocale::c().toString(date.date(), QStringLiteral("MMM dd yyyy")),
                                                        ZizidTheme::bodyText(15, 500, Qt::black), box),
         archive);
    line(QStringLiteral("Issued To "), ZizidTheme::label(customerTitle, ZizidTheme::bodyText(15, 500, Qt::black), box), nullptr);
    auto* notesLabel = ZizidTheme::label(notes, ZizidTheme::bodyText(15, 400, Qt::black), box);
    notesLabel->setWordWrap(true);
    // Caps the wrapped notes at three lines: with a line spacing of 18 pixels the label grows to
    // 54 at most, and longer text is cut off.
    notesLabel->setMaximumHeight(notesLabel->fontMetrics().lineSpacing() * 3);
    line(QStringLiteral("Notes "), notesLabel, nullptr);
    auto* last = new QHBoxLayout();
    last->addWidget(ZizidTheme::label(lastLabel, ZizidTheme::bodyText(17, 500, Qt::black), box));
    last->addStretch();
    // Without a value the last label stands alone; the credit page uses this when it has no
    // customer.
    if (lastValue) {
        auto* figure = ZizidTheme::label(*lastValue, ZizidTheme::bodyText(20, 600, Qt::black), box);
        figure->setObjectName(QStringLiteral("headerFigure"));
        last->addWidget(figure);
    }
    col->addLayout(last);
    auto* rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: black;"));
    col->addWidget(rule);
    return box;
}

// The stretches above and below share the free height equally, which keeps the spinner in the
// vertical middle of the page.
QWidget* waitingBox(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->addStretch();
    col->addWidget(new CircularProgressIndicator(box), 0, Qt::AlignCenter);
    col->addStretch();
    return box;
}

// Takes ownership of the content through setWidget(), so callers create it without a parent. The
// content needs its layout before this call. Being resizable, it follows the width of the viewport
// and scrolls once it is too tall.
QScrollArea* scrollOf(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

QWidget* receivableInvoicesBlock(const std::vector<int>& invoiceIds, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 8, 0, 0);
    auto* heads = new QHBoxLayout();
    heads->addWidget(ZizidTheme::label(QStringLiteral("Invoice"), ZizidTheme::bodyText(15, 600, Qt::black), box));
    heads->addStretch();
    heads->addWidget(ZizidTheme::label(QStringLiteral("Amount"), ZizidTheme::bodyText(15, 600, Qt::black), box));
    col->addLayout(heads);
    // The balance data comes from the provider's customers bloc, not from an argument. Null data
    // leads to the same placeholder as an empty match.
    const auto data = blocProvider().customers()->balance().customerBalanceData().valueOr(nullptr);
    int shown = 0;
    if (data)
        for (const auto& invoice : data->invoices) {
            // The loop runs over the balance data and only tests membership in the id list, so
            // repeated ids give one row and unknown ids give none. With ids 7, 3, 7 and invoices
            // 3, 5, 7 the rows are 3 and 7.
            if (!invoice || std::find(invoiceIds.begin(), invoiceIds.end(), invoice->id) == invoiceIds.end())
                continue;
            auto* row = new QPushButton(box);
            row->setObjectName(QStringLiteral("invoiceRow"));
            row->setCursor(invoice->voided ? Qt::ArrowCursor : Qt::PointingHandCursor);
            row->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { text-align: left; border: none; border-bottom: 1px solid $grey300; "
                                                                 "padding: 8px 0; font-size: 15px; }")));
            // Two lines of text: id and amount, then tax and subtotal. A missing tax is shown as a
            // zero amount.
            row->setText(QString::number(invoice->id) + QStringLiteral("   ") + currencyText(invoice->amount) + QStringLiteral("\nTax: ") +
                         currencyText(invoice->tax.value_or(0)) + QStringLiteral("   Sub-Total: ") + currencyText(invoice->subtotal));
            // The handler keeps plain copies of the id and the voided flag, so the row does not
            // depend on the invoice object once the balance data is replaced.
            const int id = invoice->id;
            const bool voided = invoice->voided;
            QObject::connect(row, &QPushButton::clicked, row, [row, id, voided]() {
                if (!voided)
                    openInvoiceDetails(row, id);
            });
            col->addWidget(row);
            ++shown;
        }
    // Counts rows really added, so the placeholder also covers the case where ids were given but
    // none is in the balance data.
    if (shown == 0)
        col->addWidget(ZizidTheme::label(QStringLiteral("No Invoice Data"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), box));
    return box;
}

PaymentDetailsPage::PaymentDetailsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("paymentDetailsPage"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Payment"), ZizidTheme::appText(20, Qt::black, 500), this);
    auto* edit = barAction(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("editPayment"));
    connect(edit, &QPushButton::clicked, this, [this]() { this->edit(); });
    // rebuild() toggles this widget, so it must be set before either listener below can run.
    edit_ = edit;
    options.combinedActions = QList<QWidget*>{edit};
    layout_->addWidget(new ZizidAppBar(options, this));
    bloc_->payments().selectedPayment().listen(this, [this](const std::shared_ptr<UIPayment>&) { rebuild(); });
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData&) { rebuild(); });
}

void PaymentDetailsPage::rebuild()
{
    // The old body leaves the layout at once but is destroyed later from the event loop, since the
    // rebuild may have been started by a button inside it. On the first run body_ is null and
    // there is nothing to remove.
    if (body_) {
        layout_->removeWidget(body_);
        body_->deleteLater();
    }
    const auto payment = bloc_->payments().selectedPayment().valueOr(nullptr);
    const auto data = bloc_->balance().customerBalanceData().valueOr(nullptr);
    // Depends on the payment alone: with a payment but no balance data yet, the page still shows
    // the spinner while "Edit" is already available.
    edit_->setVisible(payment != nullptr);
    waiting_ = !payment || !data;
    if (waiting_) {
        body_ = waitingBox(this);
        layout_->addWidget(body_, 1);
        return;
    }
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    auto* archive = barAction(QStringLiteral("Archive Payment"), content);
    archive->setObjectName(QStringLiteral("archivePayment"));
    connect(archive, &QPushButton::clicked, this, [this]() { this->archive(); });
    // The customer can be missing from loaded balance data; the header then gets an empty title
    // instead of waiting longer.
    col->addWidget(receivableHeader(payment->date, data->customer ? data->customer->title : QString(), payment->notes.value_or(QString()),
                                    QStringLiteral("Paid Amount "), currencyText(payment->amount), archive, content));
    col->addWidget(receivableInvoicesBlock(payment->invoiceIds.value_or(std::vector<int>()), content));
    col->addStretch();
    body_ = scrollOf(content, this);
    layout_->addWidget(body_, 1);
}

void PaymentDetailsPage::edit()
{
    const auto payment = bloc_->payments().selectedPayment().valueOr(nullptr);
    if (!payment)
        return;
    // Must come before the editor is created, because the editor is given what editingPayment()
    // holds at that moment.
    bloc_->payments().selectPaymentToEdit(*payment);
    auto bloc = bloc_;
    // An empty holder now, filled with the dialog's handle once the dialog is open; the Done
    // callback reads it only after an upload succeeds.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [bloc, handle]() {
        if (!bloc->payments().validatePayment())
            return;
        bloc->payments().uploadPayment().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditPaymentPage(bloc_, bloc_->payments().editingPayment().valueOr(nullptr)), this, std::move(options));
}

void PaymentDetailsPage::archive()
{
    const auto payment = bloc_->payments().selectedPayment().valueOr(nullptr);
    if (!payment)
        return;
    QPointer<PaymentDetailsPage> self(this);
    // A failed archive leaves the page as it is. On success the page itself is passed to
    // removeRoute(), and a page outside a navigator is left alone.
    bloc_->payments().archivePayment(*payment).then([self](bool ok) {
        if (ok && self)
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
    });
}

// The memo must not be null, as it is dereferenced for the copy. The customer may be null, which
// costs the header its title and credit figure.
CreditMemoDetailsPage::CreditMemoDetailsPage(std::shared_ptr<CustomersBloc> bloc, const std::shared_ptr<UICreditMemo>& memo,
                                             std::shared_ptr<UICustomer> customer, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), memo_(receivableediting::editCopy(*memo)), customer_(std::move(customer))
{
    setObjectName(QStringLiteral("creditMemoDetailsPage"));
    // Gives the bloc the page's copy, not the caller's object; edit() later replaces that
    // selection with a fresh copy.
    bloc_->creditMemos().selectCreditMemoToEdit(memo_);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Applied Credit"), ZizidTheme::appText(20, Qt::black, 500), this);
    auto* edit = barAction(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("editCreditMemo"));
    connect(edit, &QPushButton::clicked, this, [this]() { this->edit(); });
    options.combinedActions = QList<QWidget*>{edit};
    layout_->addWidget(new ZizidAppBar(options, this));
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData&) { rebuild(); });
}

void CreditMemoDetailsPage::rebuild()
{
    if (body_) {
        layout_->removeWidget(body_);
        body_->deleteLater();
    }
    // The memo is there from construction on, so the balance data is all this page waits for.
    if (!bloc_->balance().customerBalanceData().valueOr(nullptr)) {
        body_ = waitingBox(this);
        layout_->addWidget(body_, 1);
        return;
    }
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    auto* archive = barAction(QStringLiteral("Archive Applied Credit"), content);
    archive->setObjectName(QStringLiteral("archiveCreditMemo"));
    connect(archive, &QPushButton::clicked, this, [this]() { this->archive(); });
    col->addWidget(receivableHeader(memo_->date, customer_ ? customer_->title : QString(), memo_->notes, QStringLiteral("Credit "),
                                    customer_ ? std::optional(currencyText(memo_->remnantCredit())) : std::nullopt, archive, content));
    // Collects the invoice ids of the credit's lines, skipping null lines and lines tied to no
    // invoice. Several lines on one invoice repeat its id, which the block shows as a single row.
    std::vector<int> ids;
    for (const auto& line : memo_->items)
        if (line && line->invoiceId)
            ids.push_back(*line->invoiceId);
    col->addWidget(receivableInvoicesBlock(ids, content));
    col->addStretch();
    body_ = scrollOf(content, this);
    layout_->addWidget(body_, 1);
}

void CreditMemoDetailsPage::edit()
{
    // The editor works on its own copy: Done applies it to the page, Cancel leaves the page's.
    const auto edited = receivableediting::editCopy(*memo_);
    bloc_->creditMemos().selectCreditMemoToEdit(edited);
    auto bloc = bloc_;
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<CreditMemoDetailsPage> self(this);
    EditDialogOptions options;
    options.width = 460;
    // The callback holds the edited copy itself, so it does not depend on what the bloc has
    // selected when Done is pressed.
    options.onDone = [bloc, handle, self, edited]() {
        if (!bloc->creditMemos().validateCreditMemo())
            return;
        // The page takes over the copy as soon as it validates, before the upload has answered.
        // rebuild() is called by hand because changing memo_ notifies no listener.
        if (self) {
            self->memo_ = edited;
            self->rebuild();
        }
        bloc->creditMemos().uploadCreditMemo().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditCreditMemoPage(bloc_, edited), this, std::move(options));
}

void CreditMemoDetailsPage::archive()
{
    QPointer<CreditMemoDetailsPage> self(this);
    bloc_->creditMemos().archiveCreditMemo(*memo_).then([self](bool ok) {
        if (ok && self)
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
    });
}

} // namespace olp
