/*
 * Joins a fixed table of drawer rows to a map of page factories filled at run time, with the
 * DrawerPage value as the only link between them. Registrations write the map through
 * setDrawerPage(), while a reader walks drawerEntries() and asks drawerPage() for the page of each
 * row. Row order therefore comes from the table alone, whatever order the pages were registered
 * in.
 */
#include "ui/shell/DrawerPages.h"

#include <map>

namespace olp {

namespace {

std::map<DrawerPage, PageFactory>& drawerFactories()
{
    // Built on the first call, so a registration that runs during static initialization still
    // finds a constructed map.
    static std::map<DrawerPage, PageFactory> factories;
    return factories;
}

} // namespace

const std::vector<DrawerEntry>& drawerEntries()
{
    // The page that each entry will open is named beside it; "Maintenance" is given a new
    // scroll controller by its page.
    static const std::vector<DrawerEntry> entries = {
        {DrawerPage::operations, QStringLiteral("Operations"), 0, false},          // VisitsPage
        {DrawerPage::schedule, QStringLiteral("Schedule"), 0, false},              // NewCalendarSchedulePage
        {DrawerPage::manualSchedule, QStringLiteral("Manual Schedule"), 0, false}, // ManualSchedulePage
        {DrawerPage::moneyRoom, QStringLiteral("Money Room"), 0, true},            // MoneyRoomRoutsPage
        {DrawerPage::maintenance, QStringLiteral("Maintenance"), 0, false},        // MaintenancePage
        {DrawerPage::reports, QStringLiteral("Reports"), 0, true},                 // ReportPresetsPage
        {DrawerPage::warehouses, QStringLiteral("Warehouses"), 0, false},          // WarehousesPage
        {DrawerPage::remoteDex, QStringLiteral("Remote DEX"), 0, false},           // RemoteDexPage
        {DrawerPage::accounts, QStringLiteral("Accounts"), 1, false},              // AccountsPage
        {DrawerPage::products, QStringLiteral("Products"), 1, false},              // ProductsMainPage
        {DrawerPage::taxes, QStringLiteral("Taxes"), 1, false},                    // TaxesMainPage
        {DrawerPage::commissions, QStringLiteral("Commissions"), 1, false},        // CommisionSubsidyStatePage
        {DrawerPage::actionsLog, QStringLiteral("Actions Log"), 1, false},         // AuditLogsPage
        {DrawerPage::settings, QStringLiteral("Settings"), 2, false},              // SettingsPage
    };
    return entries;
}

void setDrawerPage(DrawerPage entry, PageFactory factory)
{
    // Empty factories are erased rather than stored, so a key in the map means a callable page. A
    // second registration for the same entry replaces the first.
    if (factory)
        drawerFactories()[entry] = std::move(factory);
    else
        drawerFactories().erase(entry);
}

PageFactory drawerPage(DrawerPage entry)
{
    // Uses find() because operator[] would insert an empty factory for an entry that was merely
    // asked about. The caller gets a copy, which a later setDrawerPage() does not change.
    const auto it = drawerFactories().find(entry);
    return it == drawerFactories().end() ? PageFactory() : it->second;
}

} // namespace olp
