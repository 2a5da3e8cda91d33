#pragma once

// What the vendors list shows, free of widgets.

#include <memory>
#include <vector>

#include <QStringList>

namespace olp {

class UIVendor;

// The active vendors sorted by lower-cased title.
std::vector<std::shared_ptr<UIVendor>> vendorsGridRows(const std::vector<std::shared_ptr<UIVendor>>& vendors);
// A row's texts: the title, the contact person and the phone ("" for a missing one).
QStringList vendorsGridRowTexts(const UIVendor& vendor);

} // namespace olp
