#pragma once

// A payment's details: the header (issued on and to, notes, the paid amount) with its
// archive action, and the invoices it concerns, each opening its invoice; "Edit" opens the
// editor in a dialog. The page shows the payment the customers bloc has selected.

#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

class CustomersBloc;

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

} // namespace olp
