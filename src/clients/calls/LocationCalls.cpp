#include "clients/calls/LocationCalls.h"

#include "locations.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> LocationCalls::loadSkuLocations()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(locations::LocationsService, ListLocations), locations::ListLocationsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            auto bySku = mapById<locations::Location>(*r.mutable_locations(), [](const locations::Location& l) { return l.sku_location_id(); });
            auto byPos = std::make_shared<IdMap<locations::Location>>();
            for (const auto& [id, location] : *bySku)
                byPos->insert(location->point_of_sale().id(), location);
            c.locationsBySkuLocationId.add(bySku);
            c.locationsByPosId.add(byPos);
            c.sendLog(QStringLiteral("[Network] Loaded locations  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded locations (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

} // namespace olp
