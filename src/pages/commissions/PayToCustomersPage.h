#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UICommissionSubsidy.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace accounts {
class Account;
}

namespace olp {

class CircularProgressIndicator;
class LoadFailedView;
class CommissionSubsidyBloc;
class CustomersBloc;
class LazyGridView;

// The tab "Commissions Pay-Tos": the pay-to customers of the period as cards, filtered by
// their commission period and a search, with "History" and "Generate Statement". A new
// page starts at the default period.
class PayToCustomersPage : public QWidget {
    Q_OBJECT
public:
    // The customers bloc gives the operator account the statements are written for.
    PayToCustomersPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<CustomersBloc> customers, QWidget* parent = nullptr);

    void selectFilter(int filter);
    QLineEdit* search() const { return search_; }
    QLabel* emptyText() const { return empty_; }
    LazyGridView* grid() const { return grid_; }
    // "Could not load the pay-to customers." with "Try Again", while the latest load failed.
    LoadFailedView* loadFailedView() const { return failed_; }
    const std::vector<UIPayToCustomer>& shown() const { return *shown_; }
    const std::vector<int>& shownIds() const { return shownIds_; }
    void openCustomer(int index);
    // "History": the saved statements in a dialog; a choice opens its statement.
    void openHistory();
    // "Generate Statement": the document of the customers shown.
    void generateStatement();

private:
    void rebuild();

    std::shared_ptr<CommissionSubsidyBloc> bloc_;
    std::optional<std::vector<UIPayToCustomer>> customers_;
    std::shared_ptr<std::vector<UIPayToCustomer>> shown_;
    std::vector<int> shownIds_;
    std::shared_ptr<const accounts::Account> account_;
    int filter_ = 0;
    QPushButton* filters_[3] = {};
    QLineEdit* search_ = nullptr;
    CircularProgressIndicator* progress_ = nullptr;
    QLabel* empty_ = nullptr;
    LazyGridView* grid_ = nullptr;
    LoadFailedView* failed_ = nullptr;
    bool loadFailed_ = false;
};

} // namespace olp
