#include "pages/commissions/CommissionsPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "pages/commissions/CommisionSubsidyStatePage.h"
#include "pages/commissions/CommissionSubsidyDetailsPage.h"
#include "pages/commissions/CommissionSubsidyPicker.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void openCommissionRuleDetails(QWidget* from, const std::shared_ptr<UICommissionSubsidy>& rule)
{
    if (!rule)
        return;
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    auto bloc = blocProvider().commissionsSubsidies();
    bloc->selectCommissionSubsidy(nullptr);
    bloc->selectCommissionSubsidy(rule);
    bloc->inItemsSearchTerm(QString());
    nav->push(new CommissionSubsidyDetailsPage(rule));
}

void registerCommissionsPages()
{
    setDrawerPage(DrawerPage::commissions, []() -> QWidget* { return new CommisionSubsidyStatePage(); });
    // The rule of an account's card or a point of sale.
    pageOpeners().openCommissionRule = [](QWidget* from, const std::shared_ptr<UICommissionSubsidy>& rule) { openCommissionRuleDetails(from, rule); };
    // The point-of-sale editor's Commission card: the rule picker, pushed as a page.
    pageOpeners().pickCommissionRule = [](QWidget* from, std::function<void(const std::shared_ptr<UICommissionSubsidy>&)> onPicked) {
        if (auto* nav = Navigator::of(from))
            nav->push(new CommissionSubsidyPicker(std::move(onPicked)));
    };
}

} // namespace olp
