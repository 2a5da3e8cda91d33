#pragma once

// The entries of the settings hub. Each family that owns a settings pane adds it in its
// register<Family>Pages(); the hub shows the entries in the order they were added.

#include <functional>
#include <vector>

#include <QString>

class QWidget;

namespace olp {

struct SettingsPane {
    QString title;
    // The pane embedded beside the entries on large screens.
    std::function<QWidget*()> makePane;
    // The page pushed from the entry on phones.
    std::function<QWidget*()> makePage;
    // The pane's own action on large screens ("Add Product Family"), run from the hub.
    QString actionText;
    std::function<void(QWidget* from)> action;
};

void addSettingsPane(SettingsPane pane);
const std::vector<SettingsPane>& settingsPanes();
// Tests only.
void clearSettingsPanesForTests();

} // namespace olp
