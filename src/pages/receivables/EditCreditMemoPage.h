#pragma once

// The credit-memo editor ("Apply Credit", an applied credit's "Edit"): date, available
// credit, the invoices with the amount applied to each, and notes of the memo the customers
// bloc edits; the errors of a failed Done in their places.

#include <memory>

#include <QMap>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;
class CustomersBloc;
class UICreditMemo;

class EditCreditMemoPage : public QWidget {
    Q_OBJECT
public:
    // The memo, when given, fills its lines' amount fields and the notes field at start.
    EditCreditMemoPage(std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<UICreditMemo> memo = nullptr, QWidget* parent = nullptr);

    QLabel* availableCredit() const { return available_; }
    QLabel* creditError() const { return creditError_; }
    QLabel* invoicesError() const { return invoicesError_; }
    QLabel* amountError() const { return amountError_; }
    QLabel* dateError() const { return dateError_; }
    AppTextField* notesField() const { return notes_; }
    // The amount field of the line of that invoice (null when it is not shown).
    AppTextField* lineField(int invoiceId) const;
    void openInvoicesPicker();

private:
    void showMemo();
    void showErrors();

    std::shared_ptr<CustomersBloc> bloc_;
    QWidget* waiting_ = nullptr;
    QWidget* scroll_ = nullptr;
    QWidget* form_ = nullptr;
    QPushButton* date_ = nullptr;
    QLabel* dateError_ = nullptr;
    QLabel* creditError_ = nullptr;
    QLabel* available_ = nullptr;
    QLabel* invoicesError_ = nullptr;
    QLabel* amountError_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
    AppTextField* notes_ = nullptr;
    // The typed text of each line's field by invoice id; a line added anew starts empty.
    QMap<int, QString> typed_;
    QMap<int, AppTextField*> fields_;
};

} // namespace olp
