#pragma once

// What the routes family's page tests share: route records, and a fixture that opens the
// pages on a fresh registry with three routes (codes "9", "10" and "North"; "9" with truck
// T4), the family registered and a navigator of desktop width.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/routes/RoutesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UITruck.h"
#include "pages/routes/RoutesPages.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"

namespace olp::test {

// An active route; truck 0 is none.
inline routes::Route routeRecord(int id, const char* code, int truckId = 0)
{
    routes::Route r;
    r.set_id(id);
    r.set_code(code);
    r.set_truck_id(truckId);
    r.set_active(true);
    return r;
}

// The pages are pushed on the fixture's navigator; tear-down empties it before the registry
// goes.
class RoutesPagesTest : public ::testing::Test {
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
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto bloc = blocProvider().routes();
        bloc->inPosesById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIPos>>>());
        auto truck = std::make_shared<UITruck>();
        truck->id = 4;
        truck->code = QStringLiteral("T4");
        truck->licensePlate = QStringLiteral("IL 123");
        auto& client = Ridozudo::instance();
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        auto map = std::make_shared<IdMap<routes::Route>>();
        for (const auto& r : {routeRecord(1, "9", 4), routeRecord(2, "10"), routeRecord(3, "North")})
            map->insert(r.id(), std::make_shared<routes::Route>(r));
        client.cachesForTests().routes.add(map);
        // After the caches, whose trucks feed gives none.
        bloc->inTrucks({truck});
        bloc->inWarehouses({});
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

} // namespace olp::test
