// What the application installs for the widgets: the backend client's own session feed.
#include <gtest/gtest.h>

#include "app/WidgetFeeds.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "support/TestPlatform.h"
#include "ui/SessionFeed.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The fixture gives each test here a fresh platform scope and offline backend. The client and the
// settings are singletons that outlive a test, so each test puts back what it changed in them.
class WidgetFeedsTest : public ::testing::Test {
protected:
    test::TestPlatformScope scope;
    test::OfflineBackend offline;
};

TEST_F(WidgetFeedsTest, TheSessionFeedReadsTheClientAsItIsWhenAsked)
{
    // The feed the widgets read, which the test program installs as the application does.
    const SessionFeed& session = sessionFeed();
    struct Case {
        std::vector<UserRoles> roles;
        bool manager;
        bool admin;
    };
    // The reference was taken before any user was set, so a feed that copied the roles at its
    // start would fail here. For admin with sales the answers are false for manager and true for
    // admin.
    for (const Case& c : {Case{{UserRoles::manager}, true, false}, Case{{UserRoles::admin, UserRoles::sales}, false, true}, Case{{}, false, false}}) {
        VevazizArar::instance().setUser(test::sessionUser(c.roles));
        EXPECT_EQ(session.roles(), c.roles);
        EXPECT_EQ(session.hasRole(UserRoles::manager), c.manager);
        EXPECT_EQ(session.hasRole(UserRoles::admin), c.admin);
    }

    // A listener that starts after the client's flag was made anew hears the new flag.
    Ridozudo::instance().resetForTests();
    std::vector<bool> heard;
    auto sub = session.isUploading.listen([&](bool uploading) { heard.push_back(uploading); });
    Ridozudo::instance().setUploadingStatus(true);
    EXPECT_TRUE(session.isUploadingNow());
    Ridozudo::instance().setUploadingStatus(false);
    EXPECT_FALSE(session.isUploadingNow());
    // Exactly two values: listening by itself delivers no starting false, so the first thing heard
    // is the change to true.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The settings are shared by the whole process. The checks in between do not stop the test
    // when they fail, so the old address is put back either way.
    const QString before = DeploymentSettings::current().imageStorageBaseUrl;
    DeploymentSettings::current().imageStorageBaseUrl = QStringLiteral("https://images.example/");
    EXPECT_EQ(session.imageStorageBaseUrl(), QStringLiteral("https://images.example/"));
    DeploymentSettings::current().imageStorageBaseUrl = before;
    VevazizArar::instance().setUser({});
}

TEST_F(WidgetFeedsTest, OneSessionFeedForTheProcess)
{
    const SessionFeed* before = &sessionFeed();
    setSessionFeed(clientSessionFeed());
    EXPECT_EQ(&sessionFeed(), before) << "a reader keeps its reference";
    VevazizArar::instance().setUser(test::sessionUser({UserRoles::manager}));
    // The pointer from before the second install still answers, and for a user set after it.
    EXPECT_TRUE(before->hasRole(UserRoles::manager));
    VevazizArar::instance().setUser({});
}

} // namespace OLP_TEST_FILE
