#pragma once

// What the settings family's tests share: the settings hub on the registry for a signed-in
// admin (with two panes other families own registered before the settings' own), the
// account the client's cache is given, a customers' tag category on it, and the blocs the
// actions log is opened with.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStringList>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "pages/settings/AuditLogsPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/SettingsPages.h"
#include "support/NavigatorStand.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"

namespace olp::test {

// The blocs of the actions log as the registration gives them.
inline AuditLogsPageBlocs registryAuditLogsBlocs()
{
    const auto& registry = blocProvider();
    AuditLogsPageBlocs blocs;
    blocs.auditLogs = registry.auditLogs();
    blocs.vendors = registry.vendors();
    blocs.serviceCallDetails = registry.serviceCallDetails();
    blocs.routes = registry.routes();
    blocs.users = registry.users();
    return blocs;
}

// The registry reset for an admin, the settings' panes registered after "Super Admin" and
// "Routes" (panes other families own) and a 1280 x 800 navigator; everything is taken down
// after the test.
class SettingsHubTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        Ridozudo::instance().cachesForTests().account.forget();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        // Two entries other families own, registered before the settings' own.
        addSettingsPane(SettingsPane{QStringLiteral("Super Admin"), []() -> QWidget* { return new QLabel(QStringLiteral("tools")); },
                                     []() -> QWidget* { return new QLabel(QStringLiteral("tools")); }, QString(), {}});
        addSettingsPane(SettingsPane{QStringLiteral("Routes"), []() -> QWidget* { return new QLabel(QStringLiteral("routes")); },
                                     []() -> QWidget* { return new QLabel(QStringLiteral("routes page")); }, QStringLiteral("Add Route"),
                                     [](QWidget*) {}});
        registerSettingsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
    }
    void TearDown() override
    {
        emptyNavigator(nav);
        Ridozudo::instance().cachesForTests().account.forget();
        BlocProvider::resetForTests();
        clearSettingsPanesForTests();
        resetPageRegistrationsForTests();
        VevazizArar::instance().setUser(RedizavUser::placeholder());
        setConsoleEnabled(true);
    }

    // The hub pushed on the navigator, opened at the entry (none: the hub's first choice).
    SettingsPage* open(const QString& initial = QString())
    {
        auto* page = new SettingsPage(initial);
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // "Demo Vending Co" in New York, limited to cap, barcodes on the equipment, phone
    // "555-0100".
    static void giveAccount()
    {
        auto account = std::make_shared<accounts::Account>();
        account->set_title("Demo Vending Co");
        account->set_time_zone("America/New_York");
        account->set_limit_to_par(false);
        account->set_barcode_field(enums::VEQ);
        account->mutable_contacts()->set_phone("555-0100");
        Ridozudo::instance().cachesForTests().account.add(account);
        QApplication::processEvents();
    }

    // The account above with the customers' category "Segment" (id 4) of these values.
    static void giveSegmentTags(const QStringList& values)
    {
        giveAccount();
        auto account = std::make_shared<accounts::Account>(*Ridozudo::instance().account.value());
        auto* segment = account->add_tags();
        segment->set_id(4);
        segment->set_name("Segment");
        segment->set_kind("Customers");
        for (const auto& value : values)
            segment->add_values(value.toStdString());
        Ridozudo::instance().cachesForTests().account.add(account);
    }

    TestPlatformScope platform{TargetPlatform::Linux};
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    Navigator nav;
};

} // namespace olp::test
