#pragma once

// What the home family's tests share: a registry on a fake sign-in and help backend with the
// account code "ACME" stored, the visits and home families registered, and a navigator that
// opens the home page on the registry's sign-in bloc.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "blocs/BlocProvider.h"
#include "blocs/shell/HelpFakes.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "pages/home/HomePage.h"
#include "pages/home/HomePages.h"
#include "pages/visits/VisitsPages.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SidebarPage.h"

namespace olp::test {

inline HomePage* homeOf(Navigator& nav)
{
    return qobject_cast<HomePage*>(nav.top());
}

class HomePagesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        deps.helpBackend = [this]() { return help.backend(); };
        BlocProvider::resetForTests(deps);
        StorageClient().setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
        nav.resize(1100, 760);
        registerVisitsPages();
        registerHomePages();
    }
    void TearDown() override
    {
        SidebarPage::clearPagesForTests();
        resetPageRegistrationsForTests();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        BlocProvider::resetForTests();
    }
    void storeSession() { scope.credentials->secrets[QStringLiteral("refreshToken")] = QStringLiteral("r-1"); }
    // The home page on the registry's sign-in bloc, as the application opens it.
    HomePage* open()
    {
        nav.push(new HomePage(blocProvider().login()));
        nav.show();
        QApplication::processEvents();
        return homeOf(nav);
    }

    TestPlatformScope scope;
    OfflineBackend offline;
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    FakeHelpBackend help;
    Navigator nav;
};

} // namespace olp::test
