#pragma once

// The text of a saved table's card in the saved reports picker.

#include <QString>

#include "models/UIReportSnapshot.h"

namespace olp {

// "MM-dd-yyyy HH:mm" of the creation time in local time; empty without one.
QString reportCardTime(const UIReportSnapshot& snapshot);

} // namespace olp
