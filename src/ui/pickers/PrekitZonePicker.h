#pragma once

// PrekitZonePicker: one prekit zone of the active products, or "Add" a new one on
// PrekitZoneEditPicker, which writes it into the product the product editor edits.

#include <QStringList>

#include "blocs/PickerFeeds.h"

namespace olp {

// The zones by their lower-case text (stable).
QStringList sortedPrekitZones(QStringList zones);

} // namespace olp
