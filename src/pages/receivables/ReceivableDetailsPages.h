#pragma once

// A payment's and an applied credit's details: the header (issued on and to, notes, the
// paid amount or the credit left) with its archive action, and the invoices they concern,
// each opening its invoice; "Edit" opens the editor in a dialog.

#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

class CustomersBloc;
class UICreditMemo;
class UICustomer;
class ZizidAppBar;

// The rows of the invoices a receivable concerns: "Invoice" and "Amount" headings, then one
// row per invoice of the balance data whose id is listed, in the balance data's order;
// "No Invoice Data" when there is none.
QWidget* receivableInvoicesBlock(const std::vector<int>& invoiceIds, QWidget* parent);

class PaymentDetailsPage : public QWidget {
    Q_OBJECT
public:
    explicit PaymentDetailsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent = nullptr);
    bool isWaiting() const { return waiting_; }
    QWidget* editAction() const { return edit_; }
    void edit();
    void archive();

private:
    void rebuild();

    std::shared_ptr<CustomersBloc> bloc_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* edit_ = nullptr;
    bool waiting_ = true;
};

class CreditMemoDetailsPage : public QWidget {
    Q_OBJECT
public:
    // The page shows (and its editor edits) a copy of the memo.
    CreditMemoDetailsPage(std::shared_ptr<CustomersBloc> bloc, const std::shared_ptr<UICreditMemo>& memo,
                          std::shared_ptr<UICustomer> customer, QWidget* parent = nullptr);
    const std::shared_ptr<UICreditMemo>& memo() const { return memo_; }
    void edit();
    void archive();

private:
    void rebuild();

    std::shared_ptr<CustomersBloc> bloc_;
    std::shared_ptr<UICreditMemo> memo_;
    std::shared_ptr<UICustomer> customer_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* body_ = nullptr;
};

} // namespace olp
