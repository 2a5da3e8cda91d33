#pragma once

// What the commissions pages' tests share: a rule message and the pages' stand, a
// navigator over the registry's commissions blocs on three stored rules.

#include <memory>
#include <string>

#include <QApplication>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "commissions_subsidies.pb.h"
#include "pages/commissions/CommissionsBlocs.h"
#include "pages/commissions/CommissionsPages.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"
#include "support/NavigatorStand.h"

namespace olp::test {

// An active rule backing out the tax, with one line: a commission of 10 % on all of
// Vending.
inline commissions_subsidies::CommissionSubsidy commissionRuleMessage(int id, const char* name)
{
    commissions_subsidies::CommissionSubsidy r;
    r.set_id(id);
    r.set_name(name);
    r.set_active(true);
    r.mutable_backout_tax()->set_value(true);
    auto* item = r.add_items();
    item->set_id(id * 10);
    item->set_commission_subsidy_id(id);
    item->set_sale_type("Vending");
    item->set_item_type("All");
    item->set_rate(10);
    item->set_rate_type("Percentage");
    item->set_kind("Commission");
    return r;
}

// The commissions pages' stand, signed in as an admin with the commissions pages
// registered: the stored rules "lobby" (1), "Airport" (2) and "Mall" (3), no product
// families nor locations, no products; a 1280 x 800 navigator.
struct CommissionPagesFixture {
    void setUpCommissions()
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        registerCommissionsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto rules = std::make_shared<IdMap<commissions_subsidies::CommissionSubsidy>>();
        for (const auto& r : {commissionRuleMessage(1, "lobby"), commissionRuleMessage(2, "Airport"), commissionRuleMessage(3, "Mall")})
            rules->insert(r.id(), std::make_shared<const commissions_subsidies::CommissionSubsidy>(r));
        client.cachesForTests().commissionsSubsidies.add(rules);
        client.cachesForTests().productFamilies.add(std::make_shared<const IdMap<products::ProductFamily>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        blocProvider().commissionsSubsidies()->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
    }
    void tearDownCommissions()
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The blocs the main page is opened with, as the registration gives them.
    static CommissionsBlocs registryBlocs()
    {
        auto& registry = blocProvider();
        return {registry.commissionsSubsidies(), registry.recalculateBloc(), registry.customers(), registry.poses()};
    }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

} // namespace olp::test
