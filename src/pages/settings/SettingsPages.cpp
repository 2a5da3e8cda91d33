#include "pages/settings/SettingsPages.h"

#include "pages/settings/SettingsPage.h"
#include "ui/shell/DrawerPages.h"

namespace olp {

void registerSettingsPages()
{
    setDrawerPage(DrawerPage::settings, []() -> QWidget* { return new SettingsPage(); });
}

} // namespace olp
