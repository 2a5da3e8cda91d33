#pragma once

// The entries of the navigation drawer, in their fixed order, and the page of each. The
// table of entries (label, section, hidden from managers) lives here alone; a family gives
// only the page of its entry, in its register<Family>Pages():
//
//     setDrawerPage(DrawerPage::operations, []() -> QWidget* { return new VisitsPage(); });
//
// An entry without a page is not shown.

#include <functional>
#include <vector>

#include <QString>

class QWidget;

namespace olp {

enum class DrawerPage {
    operations,
    schedule,
    manualSchedule,
    moneyRoom,
    maintenance,
    reports,
    warehouses,
    remoteDex,
    accounts,
    products,
    taxes,
    commissions,
    actionsLog,
    settings,
};

// Makes a fresh top-level page.
using PageFactory = std::function<QWidget*()>;

struct DrawerEntry {
    DrawerPage page;
    QString label;
    int section = 0; // lines separate the sections
    bool hiddenFromManagers = false;
};

// Every entry, top to bottom.
const std::vector<DrawerEntry>& drawerEntries();

// Gives an entry its page (an empty factory takes it away).
void setDrawerPage(DrawerPage entry, PageFactory factory);
// The page of an entry; empty while no family gave one.
PageFactory drawerPage(DrawerPage entry);

} // namespace olp
