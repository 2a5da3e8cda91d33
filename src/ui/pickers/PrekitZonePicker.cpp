#include "ui/pickers/PrekitZonePicker.h"

#include "ui/pickers/PickerSelection.h"

namespace olp {

QStringList sortedPrekitZones(QStringList zones)
{
    sortByLowerText(zones, [](const QString& z) { return z; });
    return zones;
}

} // namespace olp
