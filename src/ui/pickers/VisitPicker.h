#pragma once

// VisitPicker: the completed collect visits of the money room's range as counter reports,
// uncounted bags first; a tap hands the visit over and closes the picker.

#include <cstdint>

#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/UIDiruvurReport.h"

namespace olp {

// The reports not counted first (stable).
void sortReportsNotCountedFirst(UIDiruvurReportList& reports);

// A completion time (seconds since the epoch) in local time, "March 14, 2024 02:05".
QString visitPickerCompletedText(std::int64_t seconds);

} // namespace olp
