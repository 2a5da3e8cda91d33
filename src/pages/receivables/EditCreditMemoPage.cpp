/*
 * Edits one credit memo held by the customers bloc: date, invoices with an amount each, and notes.
 * Edits are sent to the bloc, and its balance, memo and error streams lead back to showMemo() and
 * showErrors(), which update the widgets. The invoice rows are drawn from the bloc's memo and
 * balance data, while the text in their amount fields comes from typed_, which the page keeps
 * itself.
 */
#include "pages/receivables/EditCreditMemoPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/Money.h"
#include "pages/receivables/ReceivableEditorParts.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// typed_ has to be filled before the streams are listened to, since showMemo() takes the amount
// fields' first text from it.
EditCreditMemoPage::EditCreditMemoPage(std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<UICreditMemo> memo, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editCreditMemoPage"));
    if (memo)
        for (const auto& line : memo->items)
            if (line && line->invoiceId)
                typed_.insert(*line->invoiceId, line->amount ? QString::number(*line->amount, 'f', 2) : QString());
    const auto frame = addReceivableEditorFrame(this);
    waiting_ = frame.waiting;
    scroll_ = frame.scroll;
    form_ = frame.form;
    auto* col = frame.column;
    const QColor red(ZizidTheme::kBrand);

    QPointer<EditCreditMemoPage> self(this);
    date_ = addReceivableDateRow(col, form_, QStringLiteral("memoDate"), [self](const QDateTime& picked) {
        if (self)
            self->bloc_->creditMemos().changeCreditMemoDate(picked);
    });
    dateError_ = ZizidTheme::label(errorText(EditCreditMemoError::noCreditMemoDate), ZizidTheme::bodyText(13, 400, red), form_);
    col->addWidget(dateError_);

    creditError_ = ZizidTheme::label(errorText(EditCreditMemoError::noValidCredit), ZizidTheme::bodyText(13, 400, red), form_);
    col->addWidget(creditError_);
    available_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), form_);
    available_->setObjectName(QStringLiteral("availableCredit"));
    available_->setAlignment(Qt::AlignCenter);
    available_->setMinimumHeight(40);
    col->addWidget(available_);

    invoicesError_ = ZizidTheme::label(errorText(EditCreditMemoError::noInvoices), ZizidTheme::bodyText(13, 400, red), form_);
    col->addWidget(invoicesError_);
    auto* invoicesRow = addReceivableInvoicesRow(col, form_, [this]() { openInvoicesPicker(); });
    amountError_ = ZizidTheme::label(errorText(EditCreditMemoError::noValidAmount), ZizidTheme::bodyText(13, 400, red), form_);
    invoicesRow->addWidget(amountError_);
    lines_ = new QVBoxLayout();
    lines_->setSpacing(6);
    col->addLayout(lines_);

    notes_ = addReceivableNotesField(col, form_, [this](const QString& v) { bloc_->creditMemos().changeCreditMemoNotes(v); });
    if (memo)
        notes_->setText(memo->notes);
    col->addStretch();

    // Both streams lead to showMemo() because it needs both values; whichever comes first finds
    // the other missing and returns early.
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData&) { showMemo(); });
    bloc_->creditMemos().editingCreditMemo().listen(this, [this](const std::shared_ptr<UICreditMemo>&) { showMemo(); });
    bloc_->creditMemos().editCreditMemoErrors().listen(this, [this](const std::vector<EditCreditMemoError>&) { showErrors(); });
    // Gives the error labels their first state; with no errors reported this hides them all.
    showErrors();
}

// QMap::value() returns a null pointer for an id it does not hold.
AppTextField* EditCreditMemoPage::lineField(int invoiceId) const
{
    return fields_.value(invoiceId);
}

// The progress indicator stands for missing balance data only, whereas the form needs the memo
// too. With data but no memo, both are hidden.
void EditCreditMemoPage::showMemo()
{
    const auto data = bloc_->balance().customerBalanceData().valueOr(nullptr);
    const auto memo = bloc_->creditMemos().editingCreditMemo().valueOr(nullptr);
    waiting_->setVisible(!data);
    scroll_->setVisible(data && memo);
    if (!data || !memo)
        return;
    date_->setText(memo->date.isValid() ? memo->date.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("Select Date"));
    const double left = memo->remnantCredit();
    available_->setText(QStringLiteral("Available Credit: ") + currencyText(left));
    // Zero still counts as covered: 0.00 left is green, -0.01 is red.
    available_->setStyleSheet(QStringLiteral("background: white; color: %1;").arg(left >= 0 ? QStringLiteral("#00B82A") : QStringLiteral("#DB2800")));

    // The rows follow the lines: a field keeps its text and focus while its line stays.
    QList<int> shown;
    // Keeps the memo's line order, and leaves out lines whose invoice is not in the balance data;
    // the lookup further down relies on that.
    for (const auto& line : memo->items)
        if (line && line->invoiceId &&
            std::any_of(data->invoices.begin(), data->invoices.end(), [&line](const auto& i) { return i && i->id == *line->invoiceId; }))
            shown << *line->invoiceId;
    if (shown == fields_.keys() && shown.size() == lines_->count())
        return;
    // Forgets the texts of lines no longer shown. With texts for 3 and 5 and only 3 shown, the
    // text of 5 is erased; erase() returns the next entry, which keeps the loop valid.
    for (auto it = typed_.begin(); it != typed_.end();)
        it = shown.contains(it.key()) ? std::next(it) : typed_.erase(it);
    // The pointers must go together with the rows, or lineField() would hand out fields that are
    // about to be deleted.
    fields_.clear();
    while (auto* item = lines_->takeAt(0)) {
        // takeAt() passes the layout item to the caller, so it is deleted here. The widget is
        // deleted later, from the event loop, because a click on a button inside that very row may
        // have led here.
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    for (const int id : shown) {
        // Dereferenced without a check: `shown` holds only ids found in this same `data`.
        const auto invoice = *std::find_if(data->invoices.begin(), data->invoices.end(), [id](const auto& i) { return i && i->id == id; });
        auto* row = new QWidget(form_);
        auto* line = receivableInvoiceLine(
            row, id, invoice->date, [this]() { openInvoicesPicker(); }, [this, id]() { bloc_->creditMemos().removeCreditMemoInvoice(id); });
        AppTextFieldOptions options;
        options.suffixText = QStringLiteral("$");
        options.keyboardType = AppKeyboardType::number;
        options.maxLength = 7;
        options.onChanged = [this, id](const QString& v) {
            // Stored before the bloc is told, so that a rebuild caused by the change already finds
            // the new text.
            typed_[id] = v;
            bloc_->creditMemos().changeCreditMemoItemAmount(v, id);
        };
        auto* field = new AppTextField(options, row);
        field->setFixedWidth(150);
        field->setText(typed_.value(id));
        line->addWidget(field);
        fields_.insert(id, field);
        lines_->addWidget(row);
    }
}

// Shows each message exactly when its error is in the bloc's current list; no list counts as no
// errors.
void EditCreditMemoPage::showErrors()
{
    const auto errors = bloc_->creditMemos().editCreditMemoErrors().valueOr({});
    auto has = [&errors](EditCreditMemoError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
    dateError_->setVisible(has(EditCreditMemoError::noCreditMemoDate));
    creditError_->setVisible(has(EditCreditMemoError::noValidCredit));
    invoicesError_->setVisible(has(EditCreditMemoError::noInvoices));
    amountError_->setVisible(has(EditCreditMemoError::noValidAmount));
}

void EditCreditMemoPage::openInvoicesPicker()
{
    // The callback holds the bloc and not the page, so picked invoices reach the memo even if this
    // page has closed by then.
    auto b = bloc_;
    pushReceivableInvoicesPicker(this, [b](const UIInvoiceList& picked) { b->creditMemos().creditMemoAddInvoices(picked); });
}

} // namespace olp
