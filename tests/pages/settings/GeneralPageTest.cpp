// "General": the signed-in user and account, and "Sign Out".
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "pages/settings/GeneralPage.h"
#include "support/SettingsFixtures.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks how the user text is put together, then signs out from the General pane and waits for the
// home page opener to be called.
class GeneralPageTest : public SettingsHubTest {};

TEST_F(GeneralPageTest, GeneralShowsTheUserAndAccountAndSignsOut)
{
    EXPECT_EQ(GeneralPanel::userText(QStringLiteral("jo"), QString()), QStringLiteral("jo"));
    EXPECT_EQ(GeneralPanel::userText(QStringLiteral("jo"), QStringLiteral("ACME")), QStringLiteral("jo/ACME"));
    auto* hub = open();
    auto* general = qobject_cast<GeneralPanel*>(hub->currentPane());
    ASSERT_TRUE(general);
    EXPECT_EQ(general->userLabel()->text(), QStringLiteral("jo"));
    int homes = 0;
    pageOpeners().openHome = [&homes](QWidget*) { ++homes; };
    general->signOutButton()->click();
    // The opener may run after click() has returned, so events are drained for up to 20 rounds.
    // The loop stops at the first call, and a sign-out that never gets there fails below with 0.
    for (int i = 0; i < 20 && homes == 0; ++i)
        olp::test::drainPast(10);
    EXPECT_EQ(homes, 1);
}

} // namespace OLP_TEST_FILE
