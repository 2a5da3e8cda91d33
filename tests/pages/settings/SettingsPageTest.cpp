// The settings hub offscreen: its entries in order and by role, the initial entry, both
// layouts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "pages/settings/GeneralPage.h"
#include "pages/settings/SelectPage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "utils/TextUtils.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the hub as an admin, as a superadmin and on a phone-sized window, and checks which entries
// it lists, which one is chosen and what the pane's action says. The role and the window width are
// the inputs; the initial entry matters in the two-pane layout, while the one-column layout
// chooses nothing and pushes a page for each entry clicked.
class SettingsPageTest : public SettingsHubTest {};

TEST_F(SettingsPageTest, TheEntriesComeInTheHubsOrderAndSuperAdminOnlyForASuperadmin)
{
    const QStringList admin{"General", "Account Details", "Tags", "Zizid Key", "Limits", "Barcode Type", "Users", "Routes", "Prekit Zones", "Account Logo", "Reason Codes", "Templates"};
    auto* hub = open();
    EXPECT_EQ(hub->entryTitles(), admin);
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("General")) << "no initial entry chooses General";
    EXPECT_TRUE(qobject_cast<GeneralPanel*>(hub->currentPane()));
    EXPECT_FALSE(hub->paneAction()->isVisible()) << "General has no action";
    EXPECT_EQ(hub->buildText()->text(), getBuildInfo()) << "the build text at the foot";
    saveWidgetPng(&nav, QStringLiteral("settings_hub_admin"));

    // The role is changed before a second hub is opened, which then lists the extra entry after
    // the admin's twelve.
    VevazizArar::instance().setUser(sessionUser({UserRoles::superadmin}));
    auto* superHub = open(QStringLiteral("No Such Entry"));
    EXPECT_EQ(superHub->entryTitles(), admin + QStringList{"Super Admin"});
    EXPECT_EQ(superHub->chosenTitle(), QStringLiteral("General")) << "an unknown initial entry chooses General";

    auto* limits = open(QStringLiteral("Limits"));
    EXPECT_EQ(limits->chosenTitle(), QStringLiteral("Limits"));
    EXPECT_TRUE(limits->paneAction()->isVisible());
    EXPECT_EQ(limits->paneAction()->text(), QStringLiteral("Save"));
    limits->entry(QStringLiteral("Routes"))->click();
    EXPECT_EQ(limits->paneAction()->text(), QStringLiteral("Add Route"));
}

TEST_F(SettingsPageTest, OnAPhoneAnEntryPushesItsPageAndNothingIsChosen)
{
    // 390 wide gives the one-column layout, and the size is set before the hub is opened.
    nav.resize(390, 844);
    auto* hub = open(QStringLiteral("Limits"));
    EXPECT_TRUE(hub->isOneColumn());
    EXPECT_TRUE(hub->chosenTitle().isEmpty());
    EXPECT_EQ(hub->entryTitles()[5], QStringLiteral("Barcode type")) << "the one-column list spells it with a small t";
    saveWidgetPng(&nav, QStringLiteral("settings_hub_phone"));
    // The entry is still looked up by its two-pane spelling, although the list shows a small t.
    hub->entry(QStringLiteral("Barcode Type"))->click();
    QApplication::processEvents();
    ASSERT_NE(nav.top(), hub);
    EXPECT_TRUE(nav.top()->findChild<SelectedChoice*>());
    // The pushed page goes first, so the hub is the page on top when the window grows.
    nav.pop();

    // Growing the window builds the two-pane layout from the initial entry.
    nav.resize(1280, 800);
    QApplication::processEvents();
    EXPECT_FALSE(hub->isOneColumn());
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Limits"));
}

} // namespace OLP_TEST_FILE
