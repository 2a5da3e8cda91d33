#pragma once

// CustomerLocationsPicker: several customer locations out of every customer's; the list
// callback runs on every tap. CustomerLocationPicker (its own file): one location of one
// customer, from a list the caller gives.

#include <QString>

#include "blocs/PickerFeeds.h"
#include "customers.pb.h"
#include "models/UICustomer.h"
#include "ui/pickers/PickerSelection.h"

namespace olp {

using CustomerLocationsSelection = TitleSortedSelection<UILocation>;

// The line under a location's title: address, city, state and zip joined by single
// blanks, blanks at both ends trimmed.
QString customerLocationLine(const UILocation& location);

// The locations whose title contains the term, letter case counting (all for an empty
// term), in the given order.
std::vector<customers::Location> customerLocationsMatching(const std::vector<customers::Location>& locations,
                                                           const QString& searchTerm);

} // namespace olp
