#pragma once

// What the trucks family's tests share: truck locations, the visible child of a rebuilt
// page, and a fixture that registers the routes and trucks pages over the client's caches
// (three trucks, T103 archived; route 5 "North") with a navigator to push them on.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "locations.pb.h"
#include "pages/routes/RoutesPages.h"
#include "pages/trucks/TrucksBlocs.h"
#include "pages/trucks/TrucksPages.h"
#include "routes.pb.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "users.pb.h"
#include "utils/Logger.h"
#include "support/NavigatorStand.h"

namespace olp::test {

inline locations::Location truckLocation(int skuLocationId, int id, const char* code, int routeId, bool active)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    auto* t = l.mutable_truck();
    t->set_id(id);
    t->set_code(code);
    t->set_name(std::string("Truck ") + code);
    t->set_license_plate("IL 12" + std::to_string(id));
    t->set_route_id(routeId);
    t->set_active(active);
    return l;
}

// The child of that name the page shows now (replaced layouts are hidden until deleted).
template <class W>
W* shownChild(QWidget* page, const QString& name)
{
    for (auto* w : page->findChildren<W*>(name))
        if (w->isVisibleTo(page))
            return w;
    return nullptr;
}

class TrucksPagesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        registerTrucksPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        auto routes = std::make_shared<IdMap<routes::Route>>();
        routes::Route r;
        r.set_id(5);
        r.set_code("North");
        routes->insert(5, std::make_shared<routes::Route>(r));
        client.cachesForTests().routes.add(routes);
        auto map = std::make_shared<IdMap<locations::Location>>();
        for (const auto& l : {truckLocation(3, 1, "T101", 5, true), truckLocation(4, 2, "T102", 0, true), truckLocation(5, 3, "T103", 0, false)})
            map->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
        client.cachesForTests().locationsBySkuLocationId.add(map);
    }
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The registry's blocs, as the family's registration hands them to its pages.
    TrucksBlocs blocs() const { return TrucksBlocs{blocProvider().trucks(), blocProvider().locationInfo()}; }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    OfflineBackend offline;
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    Navigator nav;
};

} // namespace olp::test
