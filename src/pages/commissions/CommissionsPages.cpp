#include "pages/commissions/CommissionsPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "pages/commissions/CommisionSubsidyStatePage.h"
#include "pages/commissions/CommissionNavigation.h"
#include "pages/commissions/CommissionSubsidyPicker.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void registerCommissionsPages()
{
    setDrawerPage(DrawerPage::commissions, []() -> QWidget* {
        auto& registry = blocProvider();
        return new CommisionSubsidyStatePage({registry.commissionsSubsidies(), registry.recalculateBloc(), registry.customers(), registry.poses()});
    });
    // The rule of an account's card or a point of sale.
    pageOpeners().openCommissionRule = [](QWidget* from, const std::shared_ptr<UICommissionSubsidy>& rule) {
        openCommissionRuleDetails(from, blocProvider().commissionsSubsidies(), rule);
    };
    // The point-of-sale editor's Commission card: the rule picker, pushed as a page.
    pageOpeners().pickCommissionRule = [](QWidget* from, std::function<void(const std::shared_ptr<UICommissionSubsidy>&)> onPicked) {
        if (auto* nav = Navigator::of(from))
            nav->push(new CommissionSubsidyPicker(blocProvider().commissionsSubsidies(), std::move(onPicked)));
    };
}

} // namespace olp
