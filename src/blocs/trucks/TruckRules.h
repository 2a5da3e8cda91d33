#pragma once

// The trucks' pure rules: the list made of the cached locations, routes and users, and the
// number check of the truck editor.

#include <memory>
#include <vector>

#include <QString>

#include "clients/Caches.h"
#include "locations.pb.h"
#include "routes.pb.h"
#include "users.pb.h"

namespace olp {

class UITruck;

enum class EditTruckError { emptyCode, exisitingNumber };
// "EditTruckError.emptyCode".
QString toString(EditTruckError error);

namespace trucks {

// One truck per location that holds one, in the map's order: its route's code (empty for a
// route not cached) and the first user on that route ("No Driver" when none).
std::vector<std::shared_ptr<UITruck>> trucksOf(const IdMap<locations::Location>& locations, const IdMap<routes::Route>& routes,
                                               const IdMap<users::User>& users);
// The editor's errors: [emptyCode] without a number, [exisitingNumber] when another truck
// (another id; every truck for a new one) has the same number exactly; none otherwise.
std::vector<EditTruckError> truckErrors(const UITruck& edited, const IdMap<locations::Location>& locations);

} // namespace trucks

} // namespace olp
