/*
 * Builds a truck row's texts in column order, so drawing and measuring use the same strings.
 */
#include "pages/trucks/TrucksGridRules.h"

#include "models/UITruck.h"

namespace olp {

QStringList truckRowTexts(const UITruck& truck)
{
    return {truck.code, truck.routeName, truck.driverName.isEmpty() ? QStringLiteral("Not assigned") : truck.driverName, truck.licensePlate};
}

} // namespace olp
