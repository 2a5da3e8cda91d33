/*
 * Converts a truck between its backend message and the model of the truck pages, and finds the
 * search categories a text matches. Route name, driver name and stock location are not in the
 * fields read from the message, so the caller looks them up and passes them in; they are not
 * written back.
 */
#include "models/UITruck.h"

#include "models/ProtoStrings.h"

namespace olp {

UITruck UITruck::fromGrpc(const locations::Truck& truck, QString routeName, QString driverName,
                          std::optional<int> skuLocationId)
{
    UITruck t;
    t.id = truck.id();
    t.code = qs(truck.code());
    t.description = qs(truck.description());
    t.category = qs(truck.category());
    // The optional is always filled here, even with 0, so absent ids occur only in trucks built
    // another way. toGrpc sends 0 for both cases.
    t.routeId = truck.route_id();
    t.name = qs(truck.name());
    t.licensePlate = qs(truck.license_plate());
    t.gvwr = qs(truck.gvwr());
    t.notes = qs(truck.notes());
    t.active = truck.active();
    t.routeName = std::move(routeName);
    t.driverName = std::move(driverName);
    t.skuLocationId = skuLocationId;
    return t;
}

locations::Truck UITruck::toGrpc() const
{
    locations::Truck t;
    t.set_id(id.value_or(0));
    t.set_code(ss(code));
    t.set_description(ss(description));
    t.set_category(ss(category));
    t.set_route_id(routeId.value_or(0));
    t.set_name(ss(name));
    t.set_license_plate(ss(licensePlate));
    t.set_gvwr(ss(gvwr));
    t.set_notes(ss(notes));
    return t;
}

QStringList UITruck::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(name, text))
        out << QStringLiteral("Name");
    if (isContain(routeName, text))
        out << QStringLiteral("Route name");
    if (isContain(licensePlate, text))
        out << QStringLiteral("License plate");
    if (isContain(driverName, text))
        out << QStringLiteral("Driver name");
    return out;
}

// Static, so a page can get the chips without having a truck.
std::vector<DefaultCategory> UITruck::truckDefaultCategories()
{
    return {DefaultCategory::archived()};
}

} // namespace olp
