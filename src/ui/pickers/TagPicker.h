#pragma once

// TagPicker ("Pick Tag"): one tag value of the products the point-of-sale view shows,
// grouped by category. It does not close itself.

#include <QString>

#include "blocs/PickerFeeds.h"

namespace olp {

// The category header: the first character upper-cased, the rest as it is, then ":".
QString tagPickerCategoryHeader(const QString& category);

} // namespace olp
