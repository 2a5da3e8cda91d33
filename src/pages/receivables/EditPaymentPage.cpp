/*
 * Edits one payment held by the customers bloc: date, type, amount, invoices and notes. Input goes
 * to the bloc, and its balance, payment and error streams call showPayment() and showErrors().
 * Those redraw the date, the type's check mark, the invoice list and the errors, while the amount
 * and notes fields are filled only once, in the constructor.
 */
#include "pages/receivables/EditPaymentPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "pages/receivables/ReceivableEditorParts.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/InputFormatters.h"

namespace olp {

namespace {

// Sets the order of the type rows. showPayment() pairs typeRows_[i] with the entry at the same
// index, so both must keep the same order and length.
const enums::PaymentType kPaymentTypes[] = {enums::CREDIT_CARD, enums::CHECK, enums::CASH, enums::BANK_TRANSFER, enums::WRITE_OFF};

} // namespace

// `payment` only supplies the starting amount and notes; what is shown afterwards for date, type
// and invoices is read from the bloc's editing payment. The streams are subscribed to last, when
// the widgets they update exist.
EditPaymentPage::EditPaymentPage(std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<UIPayment> payment, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editPaymentPage"));
    const auto frame = addReceivableEditorFrame(this);
    waiting_ = frame.waiting;
    form_ = frame.form;
    auto* col = frame.column;

    // Date.
    QPointer<EditPaymentPage> self(this);
    date_ = addReceivableDateRow(col, form_, QStringLiteral("paymentDate"), [self](const QDateTime& picked) {
        if (self)
            self->bloc_->payments().changePaymentDate(picked);
    });
    dateError_ = ZizidTheme::label(errorText(EditPaymentError::noPaymentDate), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)), form_);
    col->addWidget(dateError_);

    // Payment type.
    typeError_ = ZizidTheme::label(errorText(EditPaymentError::noValidPaymentType), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)),
                                   form_);
    col->addWidget(typeError_);
    auto* types = new QWidget(form_);
    types->setObjectName(QStringLiteral("paymentTypes"));
    types->setAttribute(Qt::WA_StyledBackground);
    types->setStyleSheet(ZizidTheme::themed(QStringLiteral("#paymentTypes { background: white; border: 1px solid $grey300; border-radius: 8px; }")));
    auto* typeCol = new QVBoxLayout(types);
    typeCol->setContentsMargins(0, 0, 0, 0);
    typeCol->setSpacing(0);
    for (const auto type : kPaymentTypes) {
        // The type's text at the left; the chosen type's red check mark at the right end.
        auto* row = new QPushButton(types);
        row->setObjectName(QStringLiteral("paymentTypeRow"));
        row->setAutoDefault(false);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(42);
        row->setStyleSheet(ZizidTheme::themed(QStringLiteral("#paymentTypeRow { border: none; border-bottom: 1px solid $grey200; background: transparent; }")));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(10, 0, 10, 0);
        auto* text = ZizidTheme::label(UIPayment::paymentTypeToString(type), ZizidTheme::bodyText(15, 400, Qt::black), row);
        text->setObjectName(QStringLiteral("paymentTypeText"));
        // The labels lie on top of the button and would otherwise take the mouse; this lets clicks
        // on the text or the check mark reach the row.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text);
        line->addStretch();
        auto* check = ZizidTheme::label(QStringLiteral("\u2714"), ZizidTheme::bodyText(15, 600, QColor(0xFFD32F2F)), row);
        check->setObjectName(QStringLiteral("paymentTypeCheck"));
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Hidden until showPayment() finds this row's type in the payment.
        check->hide();
        line->addWidget(check);
        // The click does not move the check mark itself. It only tells the bloc, and the mark
        // follows when the payment stream reports.
        connect(row, &QPushButton::clicked, this, [this, type]() { bloc_->payments().changePaymentType(type); });
        typeCol->addWidget(row);
        typeRows_ << row;
    }
    col->addWidget(types);

    // Amount.
    AppTextFieldOptions amount;
    amount.labelText = QStringLiteral("Amount");
    amount.suffixText = QStringLiteral("$");
    amount.keyboardType = AppKeyboardType::number;
    amount.inputFormatters = {formatters::numberDotTwoDecimals};
    amount.onChanged = [this](const QString& v) { bloc_->payments().changePaymentAmount(v); };
    amount_ = new AppTextField(amount, form_);
    // An amount that counts as empty leaves the field blank instead of showing a number; 80 is
    // shown as "80.00".
    if (payment && !receivableediting::isEmptyPaymentAmount(payment->amount))
        amount_->setText(QString::number(payment->amount, 'f', 2));
    col->addWidget(amount_);

    // Invoices.
    addReceivableInvoicesRow(col, form_, [this]() { openInvoicesPicker(); });
    invoices_ = new QVBoxLayout();
    invoices_->setSpacing(6);
    col->addLayout(invoices_);

    // Notes.
    notes_ = addReceivableNotesField(col, form_, [this](const QString& v) { bloc_->payments().changePaymentNotes(v); });
    if (payment && payment->notes)
        notes_->setText(*payment->notes);
    col->addStretch();

    // The invoice rows need the balance data for their dates and the payment for its ids, so a
    // change in either redraws them.
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData&) { showPayment(); });
    bloc_->payments().editingPayment().listen(this, [this](const std::shared_ptr<UIPayment>&) { showPayment(); });
    bloc_->payments().editPaymentErrors().listen(this, [this](const std::vector<EditPaymentError>&) { showErrors(); });
    // Settles the error labels at the start, so that they do not stand visible before any error is
    // reported.
    showErrors();
}

// Safe to repeat: the invoice list is emptied and built again on each call that has a payment.
// Without a payment only the visibility changes and the widgets keep their content.
void EditPaymentPage::showPayment()
{
    const auto data = bloc_->balance().customerBalanceData().valueOr(nullptr);
    const auto payment = bloc_->payments().editingPayment().valueOr(nullptr);
    waiting_->setVisible(!data);
    // Hides an outer container by climbing two parents: inside a QScrollArea the form's parent is
    // the viewport, and the viewport's parent is the scroll area. The form must keep at least
    // these two ancestors, as neither is checked for null.
    form_->parentWidget()->parentWidget()->setVisible(data != nullptr);
    if (!payment)
        return;
    date_->setText(payment->date.isValid() ? payment->date.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("Select Date"));
    // Sets every mark, not just the chosen one, so the previous choice loses its mark.
    for (int i = 0; i < typeRows_.size(); ++i)
        if (auto* check = typeRows_[i]->findChild<QLabel*>(QStringLiteral("paymentTypeCheck")))
            check->setVisible(payment->paymentType == kPaymentTypes[i]);
    // Holds one text for each invoice row, so it is cleared and refilled together with the layout.
    invoiceTexts_.clear();
    while (auto* item = invoices_->takeAt(0)) {
        // The item from takeAt() belongs to the caller. The row widget is left to the event loop,
        // as its own remove button may be the sender of the click being handled.
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // Placed after the clearing, so that missing balance data leaves an empty list and not
    // outdated rows.
    if (!data)
        return;
    // A payment without an invoice list is treated like one with an empty list.
    for (const int id : payment->invoiceIds.value_or(std::vector<int>())) {
        const auto it = std::find_if(data->invoices.begin(), data->invoices.end(), [id](const auto& i) { return i && i->id == id; });
        // An id unknown to the balance data gets no row but stays in the payment. With ids 4 and 9
        // and only 9 known, dated 5 March 2024, the single text is "9, 2024-03-05".
        if (it == data->invoices.end())
            continue;
        auto* box = new QWidget(form_);
        box->setObjectName(QStringLiteral("paymentInvoice"));
        invoiceTexts_ << QString::number(id) + QStringLiteral(", ") + (*it)->date.toString(QStringLiteral("yyyy-MM-dd"));
        receivableInvoiceLine(
            box, id, (*it)->date, [this]() { openInvoicesPicker(); }, [this, id]() { bloc_->payments().removePaymentInvoice(id); });
        invoices_->addWidget(box);
    }
}

// Date and type errors have labels that are shown or hidden. The amount error belongs to the text
// field itself, and passing nullopt takes it away again.
void EditPaymentPage::showErrors()
{
    const auto errors = bloc_->payments().editPaymentErrors().valueOr({});
    auto has = [&errors](EditPaymentError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
    dateError_->setVisible(has(EditPaymentError::noPaymentDate));
    typeError_->setVisible(has(EditPaymentError::noValidPaymentType));
    amount_->setErrorText(has(EditPaymentError::noValidAmount) ? std::optional(errorText(EditPaymentError::noValidAmount)) : std::nullopt);
}

void EditPaymentPage::openInvoicesPicker()
{
    // The picked invoices join those the payment holds.
    auto b = bloc_;
    // Captures a shared pointer to the bloc, so the callback stays valid without this page.
    pushReceivableInvoicesPicker(this, [b](const UIInvoiceList& picked) { b->payments().paymentAddInvoices(picked); });
}

} // namespace olp
