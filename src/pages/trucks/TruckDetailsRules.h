#pragma once

// The rows of the truck page, free of widgets.

#include <utility>
#include <vector>

#include <QString>

namespace olp {

class UITruck;

// The truck's fields, label and value, in order: "Name" (withName), "Route", "Driver",
// "Number", "License plate", "GVWR", "Notes". Empty values are kept; the layout decides.
std::vector<std::pair<QString, QString>> truckDetailFields(const UITruck& truck, bool withName);

} // namespace olp
