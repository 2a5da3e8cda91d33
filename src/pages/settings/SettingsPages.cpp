/*
 * Connects the settings pages to the rest of the app by registering drawer pages, the panes of the
 * hub and two page openers. What is registered are functions, so no widget is built and no bloc
 * fetched until a page is opened or an action is used. SettingsPage reads the registered panes in
 * its constructor, so this must run before a hub is created. The order of registration matters
 * little, because the hub sorts the titles it knows.
 */
#include "pages/settings/SettingsPages.h"

#include "blocs/BlocProvider.h"
#include "pages/settings/AccountDetailsEditor.h"
#include "pages/settings/AccountDetailsPage.h"
#include "pages/settings/AuditLogsPage.h"
#include "pages/settings/EditReasonCodePage.h"
#include "pages/settings/EditUserPage.h"
#include "pages/settings/GeneralPage.h"
#include "pages/settings/ModelsList.h"
#include "pages/settings/PrekitZonePage.h"
#include "pages/settings/ReasonCodesPage.h"
#include "pages/settings/SelectPage.h"
#include "pages/settings/SettingsFrame.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/TagsListPage.h"
#include "pages/settings/TemplatesPage.h"
#include "pages/settings/UploadImagePage.h"
#include "pages/settings/UserDetailsPage.h"
#include "pages/settings/UsersGrid.h"
#include "pages/settings/ZizidKeyPage.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

void registerSettingsPages()
{
    setDrawerPage(DrawerPage::settings, []() -> QWidget* { return new SettingsPage(); });
    setDrawerPage(DrawerPage::actionsLog, []() -> QWidget* {
        // The blocs are collected each time the page opens, so it gets those the registry holds at
        // that moment.
        const auto& registry = blocProvider();
        AuditLogsPageBlocs blocs;
        blocs.auditLogs = registry.auditLogs();
        blocs.vendors = registry.vendors();
        blocs.serviceCallDetails = registry.serviceCallDetails();
        blocs.routes = registry.routes();
        blocs.users = registry.users();
        return new AuditLogsPage(std::move(blocs));
    });

    // The five values are the title, the pane beside the list, the full page for phones, the
    // action's text and the action. An empty text with an empty action leaves the hub's action
    // button hidden.
    addSettingsPane(SettingsPane{
        QStringLiteral("General"),
        []() -> QWidget* { return new GeneralPanel(blocProvider().login()); },
        []() -> QWidget* { return makeGeneralPage(blocProvider().login()); },
        QString(),
        {},
    });
    // The two layouts start at different places: the pane comes from makeTagsPane(), while the
    // phone page goes straight to one tag list.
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
        []() -> QWidget* { return makeZizidKeyPage(blocProvider().ble()); },
        QString(),
        {},
    });
    // The widget passed to the action is the hub itself, which the editor is opened from.
    addSettingsPane(SettingsPane{
        QStringLiteral("Account Details"),
        []() -> QWidget* { return new AccountDetailsPanel(blocProvider().settings()); },
        []() -> QWidget* { return makeAccountDetailsPage(blocProvider().settings()); },
        QStringLiteral("Edit"),
        [](QWidget* from) { openAccountEditor(from, blocProvider().settings(), QStringLiteral("Edit")); },
    });
    // Adds two panes that differ only in their type, which the factories capture by value because
    // they outlive the loop. "Save" needs no type: building the SelectedChoice has already told
    // the bloc which one is being edited.
    for (const SelectType type : {SelectType::limits, SelectType::barcode})
        addSettingsPane(SettingsPane{
            SelectedChoice::title(type),
            [type]() -> QWidget* { return new SelectedChoice(blocProvider().settings(), type); },
            [type]() -> QWidget* { return makeSelectPage(blocProvider().settings(), type); },
            QStringLiteral("Save"),
            [](QWidget*) { saveSelect(blocProvider().settings()); },
        });
    // The hub tests for the title "Users" when it decides who gets the "Add User" action, so the
    // two texts must stay equal.
    addSettingsPane(SettingsPane{
        QStringLiteral("Users"),
        []() -> QWidget* { return new UsersGrid(blocProvider().users()); },
        []() -> QWidget* { return makeUsersPage(blocProvider().users()); },
        QStringLiteral("Add User"),
        [](QWidget* from) { openCreateUser(from, blocProvider().users()); },
    });
    // The same class serves both layouts; the flag is true for the page pushed on phones.
    addSettingsPane(SettingsPane{
        QStringLiteral("Prekit Zones"),
        []() -> QWidget* { return new PrekitZonePage(blocProvider().products(), false); },
        []() -> QWidget* { return new PrekitZonePage(blocProvider().products(), true); },
        QString(),
        {},
    });
    // The phone page is the same pane inside the common frame, made anew for each opening.
    addSettingsPane(SettingsPane{
        QStringLiteral("Account Logo"),
        []() -> QWidget* { return makeAccountLogoPane(blocProvider().settings()); },
        []() -> QWidget* { return settingsPage(QStringLiteral("Account Logo"), makeAccountLogoPane(blocProvider().settings())); },
        QString(),
        {},
    });
    // Registered whatever the user's role; the hub leaves the entry out for anyone who is not a
    // superadmin, and it recognises the entry by this title.
    addSettingsPane(SettingsPane{
        QStringLiteral("Super Admin"),
        []() -> QWidget* { return makeSuperAdminPane(blocProvider().settings()); },
        []() -> QWidget* { return settingsPage(QStringLiteral("Super Admin"), makeSuperAdminPane(blocProvider().settings())); },
        QString(),
        {},
    });
    // On large screens "Add" is the hub's own button and runs the action given here; the phone
    // page brings a button of its own that opens the same editor.
    addSettingsPane(SettingsPane{
        QStringLiteral("Reason Codes"),
        []() -> QWidget* { return new ReasonCodesList(blocProvider().settings()); },
        []() -> QWidget* { return makeReasonCodesPage(blocProvider().settings()); },
        QStringLiteral("Add"),
        [](QWidget* from) { openReasonCodeEditor(from, blocProvider().settings()); },
    });
    addSettingsPane(SettingsPane{
        QStringLiteral("Templates"),
        []() -> QWidget* { return new TemplatesGrid(); },
        []() -> QWidget* { return makeTemplatesPage(); },
        QString(),
        {},
    });

    // Looks the user up by id in the list the users bloc holds now. Before a list is there, or
    // when the id is not in it, nothing opens; empty entries are skipped.
    pageOpeners().openUser = [](QWidget* from, int id) {
        const auto users = blocProvider().users();
        for (const auto& user : users->uiUsers().valueOr({}))
            if (user && user->id == id) {
                openUserDetails(from, users, user);
                return;
            }
    };

    // The money room's key icon opens the hub at "Zizid Key" in place of its page.
    pageOpeners().openSettings = [](QWidget* from, const QString& section) {
        // The section becomes the hub's initial entry, which only the two-column layout uses; on a
        // phone the hub opens with its plain list. Without a navigator around the caller nothing
        // happens.
        if (Navigator* nav = Navigator::of(from))
            nav->replace(new SettingsPage(section));
    };
}

} // namespace olp
