#pragma once

// An applied credit's details: the header (issued on and to, notes, the credit left) with
// its archive action, and the invoices it concerns, each opening its invoice; "Edit" opens
// the editor in a dialog.

#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

class CustomersBloc;
class UICreditMemo;
class UICustomer;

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
