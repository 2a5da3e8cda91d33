/*
 * Opens pages on the navigator that holds the calling widget; without a navigator nothing happens.
 */
#include "pages/commissions/CommissionNavigation.h"

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "pages/commissions/CommissionSubsidyDetailsPage.h"
#include "pages/commissions/PayToCustomerDetailPage.h"
#include "ui/Navigator.h"

namespace olp {

void openCommissionRuleDetails(QWidget* from, const std::shared_ptr<CommissionSubsidyBloc>& bloc,
                               const std::shared_ptr<UICommissionSubsidy>& rule)
{
    if (!rule)
        return;
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    // The selection passes through null to the rule and the search is emptied before the page is
    // built, since its constructor starts listening to both. The early returns above leave the
    // bloc untouched.
    bloc->selectCommissionSubsidy(nullptr);
    bloc->selectCommissionSubsidy(rule);
    bloc->inItemsSearchTerm(QString());
    nav->push(new CommissionSubsidyDetailsPage(bloc, rule));
}

void openPayToCustomerDetail(QWidget* from, const std::shared_ptr<CommissionSubsidyBloc>& bloc, const QString& title,
                             std::shared_ptr<const accounts::Account> account)
{
    if (auto* nav = Navigator::of(from))
        nav->push(new PayToCustomerDetailPage(bloc, title, std::move(account)));
}

} // namespace olp
