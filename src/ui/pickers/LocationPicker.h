#pragma once

// LocationPicker: one stock location (a point of sale, a warehouse or a truck).
// CustomerLocationsPicker and CustomerLocationPicker (their own files) pick customer
// locations.

#include <QString>
#include <QStringList>

#include "blocs/PickerFeeds.h"
#include "locations.pb.h"

namespace olp {

// The locations matching the term (lower-cased, in the point of sale's title, code, serial
// number or telemeter identifier, the truck's name, the warehouse's code or description;
// all for an empty term): active points of sale with a title first, then active
// warehouses with a description, then active trucks with a name, then the rest, each group
// in the given order.
LocationMessageList filteredLocations(const LocationMessageList& locations, const QString& searchTerm);

// "Title, CODE" of the point of sale; else of the truck (description, code); else of the
// warehouse (description, code); else "".
QString locationTitle(const locations::Location& location);

// The lines under the title: "address, ", "city, " and the zip, each only when set.
QStringList locationPositionLines(const locations::Location& location);

} // namespace olp
