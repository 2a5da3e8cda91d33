#pragma once

// The texts of a row of the trucks list, free of widgets.

#include <QStringList>

namespace olp {

class UITruck;

// Number, route, driver ("Not assigned" without one) and license plate.
QStringList truckRowTexts(const UITruck& truck);

} // namespace olp
