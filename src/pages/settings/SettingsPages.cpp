#include "pages/settings/SettingsPages.h"

#include "pages/settings/SettingsPage.h"
#include "pages/settings/SuperAdminPane.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

void registerSettingsPages()
{
    setDrawerPage(DrawerPage::settings, []() -> QWidget* { return new SettingsPage(); });
    // The super-admin tools, for super administrators only.
    SettingsPane superAdmin;
    superAdmin.title = QStringLiteral("Super Admin");
    superAdmin.makePane = []() -> QWidget* { return new SuperAdminPane(); };
    superAdmin.makePage = []() -> QWidget* { return new SuperAdminPane(); };
    addSettingsPane(superAdmin);
    setSettingsPaneShown(superAdmin.title, []() { return isSuperAdmin(); });
}

} // namespace olp
