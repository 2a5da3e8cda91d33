#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QToolButton>
#include <QWidget>

#include "models/UIEnums.h"

namespace olp {

// One entry of the sidebar: its label, its group (lines separate the groups), whether
// managers do not see it, and how its page is made (none while no family gave one).
struct SidebarEntry {
    QString label;
    int group = 0;
    bool hiddenFromManagers = false;
    std::function<QWidget*()> page;
};

// What the drawer calls of the blocs: every press of an entry first reloads the money
// room. The application installs it at start-up; unconnected, a press does only its own.
struct SidebarFeed {
    std::function<void()> resyncMoneyRoom = []() {};
};
const SidebarFeed& sidebarFeed();
void setSidebarFeed(SidebarFeed feed);

// The navigation drawer of the top-level pages: the entries of drawerEntries() in their
// order, two of them hidden from managers, each with the page its family gave
// (setDrawerPage). Choosing one replaces the current route with a new page.
class SidebarPage : public QWidget {
    Q_OBJECT
public:
    explicit SidebarPage(QWidget* parent = nullptr);

    // Every entry in order, with the page of each where a family gave one.
    static std::vector<SidebarEntry> entries();
    // The entries shown to a user with these roles: those whose page exists, without
    // "Money Room" and "Reports" when the roles contain manager.
    static std::vector<SidebarEntry> visibleEntries(const std::vector<UserRoles>& roles);

    // The labels of the shown entries, in order.
    QStringList labels() const;
    // Presses the entry with the label (false when it is not shown).
    bool press(const QString& label);

    // Tests only: a page for an entry in place of its family's (none to forget it).
    static void setPageForTests(const QString& label, std::function<QWidget*()> page);
    static void clearPagesForTests();

private:
    void open(const SidebarEntry& entry);
    std::vector<SidebarEntry> shown_;
};

enum class SideBarButtonType { menu, close };

// The leading button of the top-level pages' app bars: "menu" opens the drawer of the
// nearest scaffold, "close" runs its callback.
class SideBarButton : public QToolButton {
    Q_OBJECT
public:
    explicit SideBarButton(SideBarButtonType type, std::function<void()> callback = {}, QWidget* parent = nullptr);
    SideBarButtonType type() const { return type_; }

private:
    SideBarButtonType type_;
    std::function<void()> callback_;
};

} // namespace olp
