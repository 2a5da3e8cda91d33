#include "ui/shell/SettingsPanes.h"

namespace olp {

namespace {

std::vector<SettingsPane>& settingsPaneList()
{
    static std::vector<SettingsPane> panes;
    return panes;
}

std::vector<std::pair<QString, std::function<bool()>>>& shownRules()
{
    static std::vector<std::pair<QString, std::function<bool()>>> rules;
    return rules;
}

} // namespace

void setSettingsPaneShown(const QString& title, std::function<bool()> shown)
{
    for (auto& rule : shownRules())
        if (rule.first == title) {
            rule.second = std::move(shown);
            return;
        }
    shownRules().emplace_back(title, std::move(shown));
}

bool isSettingsPaneShown(const SettingsPane& pane)
{
    for (const auto& rule : shownRules())
        if (rule.first == pane.title)
            return !rule.second || rule.second();
    return true;
}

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
    return settingsPaneList();
}

void clearSettingsPanesForTests()
{
    settingsPaneList().clear();
    shownRules().clear();
}

} // namespace olp
