#pragma once

// The payment editor ("Add Payment", a payment's "Edit"): date, payment type, amount,
// invoices and notes of the payment the customers bloc edits, every change sent to it; the
// errors of a failed Done at their fields.

#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;
class CustomersBloc;
class UIPayment;

class EditPaymentPage : public QWidget {
    Q_OBJECT
public:
    // The payment, when given, fills the amount and notes fields at start.
    EditPaymentPage(std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<UIPayment> payment = nullptr, QWidget* parent = nullptr);

    AppTextField* amountField() const { return amount_; }
    AppTextField* notesField() const { return notes_; }
    QLabel* dateError() const { return dateError_; }
    QLabel* typeError() const { return typeError_; }
    QPushButton* dateButton() const { return date_; }
    const QList<QPushButton*>& typeRows() const { return typeRows_; }
    // "12, 2026-03-01" for each invoice of the payment found in the balance data.
    const QStringList& invoiceTexts() const { return invoiceTexts_; }
    void openInvoicesPicker();

private:
    void showPayment();
    void showErrors();

    std::shared_ptr<CustomersBloc> bloc_;
    QWidget* waiting_ = nullptr;
    QWidget* form_ = nullptr;
    QPushButton* date_ = nullptr;
    QLabel* dateError_ = nullptr;
    QLabel* typeError_ = nullptr;
    QList<QPushButton*> typeRows_;
    AppTextField* amount_ = nullptr;
    QVBoxLayout* invoices_ = nullptr;
    AppTextField* notes_ = nullptr;
    QStringList invoiceTexts_;
};

} // namespace olp
