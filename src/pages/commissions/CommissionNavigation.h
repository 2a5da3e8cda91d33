#pragma once

// The pages the commissions pages open on the navigator, each with the bloc it reads.

#include <memory>

class QString;
class QWidget;

namespace accounts {
class Account;
}

namespace olp {

class CommissionSubsidyBloc;
class UICommissionSubsidy;

// Selects the rule, empties the items search and opens its details page.
void openCommissionRuleDetails(QWidget* from, const std::shared_ptr<CommissionSubsidyBloc>& bloc,
                               const std::shared_ptr<UICommissionSubsidy>& rule);

// Opens the statement page of the open statement, titled with the customer's title.
void openPayToCustomerDetail(QWidget* from, const std::shared_ptr<CommissionSubsidyBloc>& bloc, const QString& title,
                             std::shared_ptr<const accounts::Account> account);

} // namespace olp
