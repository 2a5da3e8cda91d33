#pragma once

// What the schedule range forms (adding one range to several rows, editing one range) show
// and check, without a screen.

#include <optional>

#include <QString>

#include "routes.pb.h"

namespace olp {

namespace rangeform {
// "Holiday", "Pick Order Adjustment".
QString kindName(routes::ScheduleRangeKind kind);
// The start or end row's text: "MMM dd yyyy" of its UTC date, or the placeholder.
QString dayText(const google::protobuf::Timestamp& at, const QString& placeholder);
// Why Done cannot take the range yet; none when it can.
std::optional<QString> rangeError(const routes::ScheduleRange& range);
// The adjustment field's text as a fraction: "15" gives 0.15, no number gives 0.
double adjustmentOf(const QString& text);
// The style sheet of the add form's rows and of the kind picker's entries.
QString rowStyleSheet();
} // namespace rangeform

} // namespace olp
