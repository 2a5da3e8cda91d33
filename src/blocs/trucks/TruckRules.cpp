/*
 * Makes the truck list by joining cached locations to routes and users by id, and checks an edited
 * truck's number against such locations; both functions only read their arguments.
 */
#include "blocs/trucks/TruckRules.h"

#include "models/UITruck.h"

namespace olp {

QString toString(EditTruckError error)
{
    return error == EditTruckError::emptyCode ? QStringLiteral("EditTruckError.emptyCode") : QStringLiteral("EditTruckError.exisitingNumber");
}

namespace trucks {

std::vector<std::shared_ptr<UITruck>> trucksOf(const IdMap<locations::Location>& locations, const IdMap<routes::Route>& routes,
                                               const IdMap<users::User>& users)
{
    std::vector<std::shared_ptr<UITruck>> out;
    for (const auto& [id, location] : locations) {
        if (!location || !location->has_truck())
            continue;
        const auto& truck = location->truck();
        QString routeName;
        QString driverName = QStringLiteral("No Driver");
        // The driver is looked up only once the route is found, so a truck whose route is not
        // cached keeps "No Driver" even if a user carries that route id.
        if (const auto* route = routes.find(truck.route_id())) {
            routeName = QString::fromStdString((*route)->code());
            for (const auto& [userId, user] : users) {
                // An unset route id reads as 0, so the presence check keeps users without a route
                // out of the comparison.
                if (user->has_route_id() && user->route_id() == truck.route_id()) {
                    driverName = QString::fromStdString(user->name());
                    break;
                }
            }
        }
        out.push_back(std::make_shared<UITruck>(UITruck::fromGrpc(truck, routeName, driverName, location->sku_location_id())));
    }
    return out;
}

std::vector<EditTruckError> truckErrors(const UITruck& edited, const IdMap<locations::Location>& locations)
{
    if (edited.code.isEmpty())
        return {EditTruckError::emptyCode};
    const std::string code = edited.code.toStdString();
    for (const auto& [id, location] : locations) {
        if (!location || !location->has_truck())
            continue;
        const auto& truck = location->truck();
        // A truck must not clash with itself: editing truck 5 with number "12" skips truck 5 but
        // still reports an error if truck 8 has "12".
        if (edited.id && truck.id() == *edited.id)
            continue;
        if (truck.code() == code)
            return {EditTruckError::exisitingNumber};
    }
    return {};
}

} // namespace trucks

} // namespace olp
