/*
 * Offers a customer's open invoices as cards to tick and hands the ticked ones over on "Done". The
 * feed's list is filtered and sorted first, then passes through the search, whose callback stores
 * it in shown_, the list the grid's binder reads by index. A tap travels from the card to
 * selection_, and a rebind then brings the new state back to the cards. The cards hold no
 * selection of their own beyond the mark they were last bound with.
 */
#include "ui/pickers/InvoicesPicker.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "models/Money.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/DateText.h"

namespace olp {

UIInvoiceList invoicesPickerOffered(const std::optional<UIInvoiceList>& invoices)
{
    UIInvoiceList out;
    if (!invoices)
        return out;
    // Null entries are dropped too, since the sort below and the cards read through the pointer.
    for (const auto& i : *invoices)
        if (i && !i->paid && !i->voided)
            out.push_back(i);
    // The comparison has to stay strict: with >= two equal dates would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->date > b->date; });
    return out;
}

InvoiceCardTexts invoiceCardTexts(const UIInvoice& invoice)
{
    InvoiceCardTexts t;
    t.id = QString::number(invoice.id);
    t.visitId = invoice.visitId ? QString::number(*invoice.visitId) : QString();
    t.date = datetext::formatIso8601(invoice.date);
    t.amount = fixedText(invoice.amount, 2);
    t.subtotal = fixedText(invoice.subtotal, 2);
    // A missing tax counts as 0, while a missing visit id above leaves its text empty.
    t.tax = fixedText(invoice.tax.value_or(0), 2);
    const int paid = invoice.paymentAmount.value_or(0);
    const int unpaid = invoice.unpaidAmount.value_or(0);
    // Missing, zero and negative amounts all leave their text unset: nothing paid and 2500 unpaid
    // sets only the unpaid text, and partlyPaid stays false.
    if (paid >= 1) {
        t.paid = currencyTextFromCents(paid);
        t.partlyPaid = true;
    }
    if (unpaid >= 1)
        t.unpaid = currencyTextFromCents(unpaid);
    return t;
}

bool InvoicesSelection::isPicked(const UIInvoice& invoice) const
{
    // Compares uuids and not pointers, so a preselected invoice marks its card even when the feed
    // delivers it as another object.
    return containsPickedId(picked_, invoice.uuid, [](const auto& i) { return i->uuid; });
}

void InvoicesSelection::setPicked(const std::shared_ptr<UIInvoice>& invoice, bool picked)
{
    // Appends without looking for a duplicate. The cards avoid one by asking for the opposite of
    // the mark they were bound with.
    if (picked)
        picked_.push_back(invoice);
    else
        removePickedId(picked_, invoice->id, [](const auto& i) { return i->id; });
}

// ---- the picker ------------------------------------------------------------------------

namespace {

constexpr QRgb kInvoiceGreen = 0xFF00E031;

// Both texts are escaped, so characters such as < in a value show as typed. The label's spaces
// become non-breaking after the escaping, because HTML would collapse a run of them and a later
// escape would show the entity as text. The value is appended after the arg calls, so a %1 inside
// it is left alone.
QString invoiceRowHtml(const QString& label, const QString& value, const char* valueColor, int valueWeight)
{
    return QStringLiteral("<span style=\"font-weight:600; color:black\">") + label.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")) +
           QStringLiteral("</span><span style=\"font-weight:%1; color:%2\">").arg(valueWeight).arg(QLatin1String(valueColor)) +
           value.toHtmlEscaped() + QStringLiteral("</span>");
}

} // namespace

// Creates the labels once, the six rows still without text; bind fills them, so one card can show
// different invoices in turn.
InvoiceCard::InvoiceCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    // The order of creation matters: bind addresses these rows by index, 0 to 5.
    for (int i = 0; i < 6; ++i) {
        auto* row = new QLabel(content);
        row->setTextFormat(Qt::RichText);
        ZizidTheme::appText(14, Qt::black, 400).applyTo(row);
        column->addWidget(row);
        rows_ << row;
    }
    column->addSpacing(4);
    auto* amounts = new QHBoxLayout;
    paid_ = new QLabel(content);
    ZizidTheme::appText(12, QColor(kInvoiceGreen), 600).applyTo(paid_);
    unpaid_ = new QLabel(content);
    unpaid_->setAlignment(Qt::AlignRight);
    ZizidTheme::appText(12, QColor(pickerColors::kAccent), 600).applyTo(unpaid_);
    amounts->addWidget(paid_);
    amounts->addStretch(1);
    amounts->addWidget(unpaid_);
    column->addLayout(amounts);
    auto* labels = new QHBoxLayout;
    partly_ = new QLabel(QStringLiteral("Partialy Paid"), content);
    ZizidTheme::appText(14, QColor(kInvoiceGreen), 600).applyTo(partly_);
    unpaidLabel_ = new QLabel(QStringLiteral("Unpaid"), content);
    ZizidTheme::appText(14, QColor(pickerColors::kAccent), 600).applyTo(unpaidLabel_);
    labels->addWidget(partly_);
    labels->addStretch(1);
    labels->addWidget(unpaidLabel_);
    column->addLayout(labels);
    column->addStretch(1);
    // The rows are rich text, whose labels would take the tap for themselves.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    setChild(content);
    // The mark is a child of the card and not of the content, so it lies outside the column
    // layout; resizeEvent places it.
    mark_ = new PickerCheckMark(PickerCheckMark::ListCircle, this);
    // The card does not flip its own mark on a tap. It asks the owner for the opposite state and
    // shows it at the next bind.
    connect(this, &PickerCard::tapped, this, [this]() {
        if (onTap_ && invoice_)
            onTap_(invoice_, !picked_);
    });
}

// The invoice must not be null, as it is dereferenced here. Each text is written on every call, so
// nothing of the previously bound invoice remains.
void InvoiceCard::bind(const std::shared_ptr<UIInvoice>& invoice, bool picked, OnTap onTap)
{
    invoice_ = invoice;
    picked_ = picked;
    onTap_ = std::move(onTap);
    const auto t = invoiceCardTexts(*invoice);
    rows_[0]->setText(invoiceRowHtml(QStringLiteral("Invoice #  "), t.id, "black", 500));
    rows_[1]->setText(invoiceRowHtml(QStringLiteral("Visit Id  "), t.visitId, "#9E9E9E", 400));
    rows_[2]->setText(invoiceRowHtml(QStringLiteral("Date    "), t.date, "black", 400));
    rows_[3]->setText(invoiceRowHtml(QStringLiteral("Amount  "), t.amount, "black", 600));
    rows_[4]->setText(invoiceRowHtml(QStringLiteral("Sub-Total  "), t.subtotal, "black", 400));
    rows_[5]->setText(invoiceRowHtml(QStringLiteral("Tax    "), t.tax, "black", 400));
    // An unset amount writes an empty text, which clears the one of an earlier invoice.
    paid_->setText(t.paid.value_or(QString()));
    unpaid_->setText(t.unpaid.value_or(QString()));
    partly_->setVisible(t.partlyPaid);
    mark_->setChecked(picked);
    // Content and mark are siblings, so the mark is raised to be drawn on top.
    mark_->raise();
}

// Gives ten entries whatever is shown: six rows, two amounts and two labels, with an empty text
// for a hidden "Partialy Paid". isHidden is asked and not isVisible, which would also be false
// while the card's window is not on screen.
QStringList InvoiceCard::shownTexts() const
{
    QStringList out;
    for (auto* l : rows_)
        out << QTextDocumentFragment::fromHtml(l->text()).toPlainText();
    out << paid_->text() << unpaid_->text() << (partly_->isHidden() ? QString() : partly_->text()) << unpaidLabel_->text();
    return out;
}

void InvoiceCard::resizeEvent(QResizeEvent* event)
{
    PickerCard::resizeEvent(event);
    // Keeps the mark 8 from the top and right edges: a card 300 wide with a mark 24 wide puts it
    // at x = 268.
    mark_->move(width() - mark_->width() - 8, 8);
}

InvoicesPicker::InvoicesPicker(UIInvoiceList preselected, OnPicked onPicked, std::optional<CustomersPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), selection_(std::move(preselected))
{
    setObjectName(QStringLiteral("invoicesPicker"));
    const CustomersPickerFeed source = feed ? *feed : pickerFeeds().customers;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Reads the selection at the moment of the click; until then taps change only selection_.
    done_ = new PickerTextAction(QStringLiteral("Done"), QColor(pickerColors::kAccent), [this]() {
        if (onPicked_)
            onPicked_(selection_.picked());
    });
    column->addWidget(new PickerHeaderBar(QString(), {done_}, true, this));
    auto* panel = new PickerPanel(this);
    column->addWidget(panel, 1);
    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.1}, true, 230), this);
    items_->setFactory([](QWidget* parent) { return new InvoiceCard(parent); });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& invoice = shown_[static_cast<std::size_t>(i)];
        static_cast<InvoiceCard*>(w)->bind(invoice, selection_.isPicked(*invoice), [this](const auto& tapped, bool picked) {
            // The selection changes before the rebind, so that isPicked already gives the new
            // state when the cards are bound again.
            selection_.setPicked(tapped, picked);
            items_->rebind();
        });
    });
    items_->hide();
    const auto offered = source.customerBalanceInvoices.map(&invoicesPickerOffered);
    search_ = makePickerSearch<UIInvoice>(
        items_, offered,
        [this](const UIInvoiceList& list) {
            // shown_ is replaced before the count is set, since the binder indexes it with the
            // numbers below that count.
            shown_ = list;
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
