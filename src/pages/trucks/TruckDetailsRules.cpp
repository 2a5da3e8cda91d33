/*
 * Flattens a truck into ordered label and value pairs, which both truck layouts walk through to
 * build their rows.
 */
#include "pages/trucks/TruckDetailsRules.h"

#include "models/UITruck.h"

namespace olp {

std::vector<std::pair<QString, QString>> truckDetailFields(const UITruck& truck, bool withName)
{
    std::vector<std::pair<QString, QString>> out;
    if (withName)
        out.emplace_back(QStringLiteral("Name"), truck.name);
    out.emplace_back(QStringLiteral("Route"), truck.routeName);
    out.emplace_back(QStringLiteral("Driver"), truck.driverName);
    out.emplace_back(QStringLiteral("Number"), truck.code);
    out.emplace_back(QStringLiteral("License plate"), truck.licensePlate);
    out.emplace_back(QStringLiteral("GVWR"), truck.gvwr);
    // The tablet layout finds this entry by its label, and both layouts derive object names from
    // the labels.
    out.emplace_back(QStringLiteral("Notes"), truck.notes);
    return out;
}

} // namespace olp
