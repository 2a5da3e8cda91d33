#pragma once

// The blocs the truck pages read: the trucks, and the location view that shows a truck's
// stock. The family's registration fills it from the registry.

#include <memory>

namespace olp {

class LocationInfoBloc;
class TrucksBloc;

struct TrucksBlocs {
    std::shared_ptr<TrucksBloc> trucks;
    std::shared_ptr<LocationInfoBloc> locationInfo;
};

} // namespace olp
