#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace accounts {
class Account;
}

namespace olp {

struct AggregatedCommissions;
class CircularProgressIndicator;
class CommissionSubsidyBloc;

// The open statement of a pay-to customer: what is owed, the pay-to customer's address,
// "Add Adjustment" (a saved statement only), "Generate Statement", "Save Statement", the
// period and the table by customer, rule line, location and point of sale.
class PayToCustomerDetailPage : public QWidget {
    Q_OBJECT
public:
    PayToCustomerDetailPage(std::shared_ptr<CommissionSubsidyBloc> bloc, const QString& title, std::shared_ptr<const accounts::Account> account,
                            QWidget* parent = nullptr);

    QPushButton* addAdjustmentButton() const { return addAdjustment_; }
    QWidget* tableArea() const { return table_; }
    QLabel* owedLabel() const { return owed_; }
    void openAdjustment();
    void generateStatement();
    void saveStatement();

private:
    void show(const std::shared_ptr<AggregatedCommissions>& statement);

    std::shared_ptr<CommissionSubsidyBloc> bloc_;
    std::shared_ptr<const accounts::Account> account_;
    std::shared_ptr<AggregatedCommissions> statement_;
    CircularProgressIndicator* progress_ = nullptr;
    QWidget* body_ = nullptr;
    QPushButton* payTo_ = nullptr;
    QLabel* payToCaption_ = nullptr;
    QLabel* owed_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* period_ = nullptr;
    QPushButton* addAdjustment_ = nullptr;
    QVBoxLayout* tableBox_ = nullptr;
    QWidget* table_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

} // namespace olp
