/*
 * Keeps the settings panes in one process-wide list keyed by title, where adding a title already
 * present overwrites that pane and keeps its place in the order.
 */
#include "ui/shell/SettingsPanes.h"

namespace olp {

namespace {

std::vector<SettingsPane>& settingsPaneList()
{
    static std::vector<SettingsPane> panes;
    return panes;
}

} // namespace

void addSettingsPane(SettingsPane pane)
{
    auto& panes = settingsPaneList();
    // Registering twice replaces the entry of the same title.
    for (auto& existing : panes)
        if (existing.title == pane.title) {
            existing = std::move(pane);
            return;
        }
    panes.push_back(std::move(pane));
}

const std::vector<SettingsPane>& settingsPanes()
{
    // This is the live list, so a later addSettingsPane() may reallocate it and invalidate
    // references to its elements.
    return settingsPaneList();
}

void clearSettingsPanesForTests()
{
    settingsPaneList().clear();
}

} // namespace olp
