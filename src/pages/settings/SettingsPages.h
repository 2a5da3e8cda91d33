#pragma once

namespace olp {

// The settings hub: the drawer entry "Settings". Its panes come from the families that own
// them (ui/shell/SettingsPanes.h).
void registerSettingsPages();

} // namespace olp
