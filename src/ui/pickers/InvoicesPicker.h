#pragma once

// InvoicesPicker: among the selected customer's open invoices, those to attach; the list
// goes to the caller on "Done" only.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "models/Receivables.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;
template <class T>
class CategorySearchBuilder;

// The open invoices (neither paid nor voided), newest invoice date first (stable); none
// for no customer.
UIInvoiceList invoicesPickerOffered(const std::optional<UIInvoiceList>& invoices);

// The texts of an invoice card.
struct InvoiceCardTexts {
    QString id, visitId, date, amount, subtotal, tax;
    // The paid part at the left and the unpaid part at the right of the amounts row (when
    // at least one cent); "Partialy Paid" when something was paid.
    std::optional<QString> paid;
    std::optional<QString> unpaid;
    bool partlyPaid = false;
};
InvoiceCardTexts invoiceCardTexts(const UIInvoice& invoice);

// The picked invoices in the order of the taps; a card shows picked when one with its uuid
// is there, and unpicking removes the first with its id.
class InvoicesSelection {
public:
    explicit InvoicesSelection(UIInvoiceList preselected = {}) : picked_(std::move(preselected)) {}
    const UIInvoiceList& picked() const { return picked_; }
    bool isPicked(const UIInvoice& invoice) const;
    void setPicked(const std::shared_ptr<UIInvoice>& invoice, bool picked);

private:
    UIInvoiceList picked_;
};

// An open invoice: six label-and-value rows, the amounts and the status labels, and the
// check circle at the top right when picked.
class InvoiceCard : public PickerCard {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIInvoice>&, bool)>;
    explicit InvoiceCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIInvoice>& invoice, bool picked, OnTap onTap);
    const std::shared_ptr<UIInvoice>& invoice() const { return invoice_; }
    bool isPicked() const { return picked_; }
    QStringList shownTexts() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<UIInvoice> invoice_;
    bool picked_ = false;
    OnTap onTap_;
    QList<QLabel*> rows_;
    QLabel* paid_ = nullptr;
    QLabel* unpaid_ = nullptr;
    QLabel* partly_ = nullptr;
    QLabel* unpaidLabel_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

// Opens with `preselected` marked. The payment and credit-memo editors open it with nothing
// marked: they add the invoices "Done" hands over to those they already hold.
class InvoicesPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const UIInvoiceList&)>;
    InvoicesPicker(UIInvoiceList preselected, OnPicked onPicked, std::optional<CustomersPickerFeed> feed = std::nullopt,
                   QWidget* parent = nullptr);

    const UIInvoiceList& picked() const { return selection_.picked(); }
    const UIInvoiceList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    QPushButton* doneButton() const { return done_; }

private:
    OnPicked onPicked_;
    InvoicesSelection selection_;
    UIInvoiceList shown_;
    QPushButton* done_ = nullptr;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIInvoice>* search_ = nullptr;
};

} // namespace olp
