#include "pages/settings/SettingsPages.h"

#include "blocs/BlocProvider.h"
#include "pages/settings/AccountDetailsPage.h"
#include "pages/settings/AuditLogsPage.h"
#include "pages/settings/GeneralPage.h"
#include "pages/settings/PrekitZonePage.h"
#include "pages/settings/ReasonCodesPage.h"
#include "pages/settings/SelectPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/SettingsFrame.h"
#include "pages/settings/TagsPages.h"
#include "pages/settings/TemplatesPage.h"
#include "pages/settings/UploadImagePages.h"
#include "pages/settings/UsersPages.h"
#include "pages/settings/ZizidKeyPage.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

void registerSettingsPages()
{
    setDrawerPage(DrawerPage::settings, []() -> QWidget* { return new SettingsPage(); });
    setDrawerPage(DrawerPage::actionsLog, []() -> QWidget* { return new AuditLogsPage(); });

    addSettingsPane(SettingsPane{
        QStringLiteral("General"),
        []() -> QWidget* { return new GeneralPanel(); },
        []() -> QWidget* { return makeGeneralPage(); },
        QString(),
        {},
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Tags"),
        []() -> QWidget* { return makeTagsPane(blocProvider().settings()); },
        // Opened without a model: the products' categories.
        []() -> QWidget* { return new TagsListPage(blocProvider().settings(), QString()); },
        QString(),
        {},
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Zizid Key"),
        []() -> QWidget* { return new ZizidKeyPanel(blocProvider().ble()); },
        []() -> QWidget* { return makeZizidKeyPage(); },
        QString(),
        {},
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Account Details"),
        []() -> QWidget* { return new AccountDetailsPanel(blocProvider().settings()); },
        []() -> QWidget* { return makeAccountDetailsPage(); },
        QStringLiteral("Edit"),
        [](QWidget* from) { openAccountEditor(from, QStringLiteral("Edit")); },
    });
    for (const SelectType type : {SelectType::limits, SelectType::barcode})
        addSettingsPane(SettingsPane{
            SelectedChoice::title(type),
            [type]() -> QWidget* { return new SelectedChoice(blocProvider().settings(), type); },
            [type]() -> QWidget* { return makeSelectPage(type); },
            QStringLiteral("Save"),
            [](QWidget*) { saveSelect(blocProvider().settings()); },
        });
    addSettingsPane(SettingsPane{
        QStringLiteral("Users"),
        []() -> QWidget* { return new UsersGrid(blocProvider().users()); },
        []() -> QWidget* { return makeUsersPage(); },
        QStringLiteral("Add User"),
        [](QWidget* from) { openCreateUser(from); },
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Prekit Zones"),
        []() -> QWidget* { return new PrekitZonePage(blocProvider().products(), false); },
        []() -> QWidget* { return new PrekitZonePage(blocProvider().products(), true); },
        QString(),
        {},
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Account Logo"),
        []() -> QWidget* { return makeAccountLogoPane(); },
        []() -> QWidget* { return settingsPage(QStringLiteral("Account Logo"), makeAccountLogoPane()); },
        QString(),
        {},
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Super Admin"),
        []() -> QWidget* { return makeSuperAdminPane(); },
        []() -> QWidget* { return settingsPage(QStringLiteral("Super Admin"), makeSuperAdminPane()); },
        QString(),
        {},
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Reason Codes"),
        []() -> QWidget* { return new ReasonCodesList(blocProvider().settings()); },
        []() -> QWidget* { return makeReasonCodesPage(); },
        QStringLiteral("Add"),
        [](QWidget* from) { openReasonCodeEditor(from); },
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Templates"),
        []() -> QWidget* { return new TemplatesGrid(); },
        []() -> QWidget* { return makeTemplatesPage(); },
        QString(),
        {},
    });

    pageOpeners().openUser = [](QWidget* from, int id) {
        for (const auto& user : blocProvider().users()->uiUsers().valueOr({}))
            if (user && user->id == id) {
                openUserDetails(from, user);
                return;
            }
    };

    // The money room's key icon opens the hub at "Zizid Key" in place of its page.
    pageOpeners().openSettings = [](QWidget* from, const QString& section) {
        if (Navigator* nav = Navigator::of(from))
            nav->replace(new SettingsPage(section));
    };
}

} // namespace olp
