#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "locations.pb.h"
#include "models/CategorySearchable.h"

namespace olp {

// A truck of the truck pages.
class UITruck : public CategorySearchable {
public:
    std::optional<int> id;
    // The truck's stock location.
    std::optional<int> skuLocationId;
    QString code;
    QString description;
    QString category;
    std::optional<int> routeId;
    QString name;
    QString licensePlate;
    QString gvwr;
    QString notes;
    bool active = true;
    // The title of the truck's route.
    QString routeName;
    // The name of the route's driver.
    QString driverName;

    // The message's number is not read.
    static UITruck fromGrpc(const locations::Truck& truck, QString routeName, QString driverName,
                            std::optional<int> skuLocationId);

    // id and routeId are sent as 0 when absent; number and active are not written.
    locations::Truck toGrpc() const;

    UITruck copy() const { return *this; }

    // CategorySearchable
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    std::vector<DefaultCategory> defaultCategories() const override { return truckDefaultCategories(); }
    static std::vector<DefaultCategory> truckDefaultCategories();
    bool isActive() const override { return active; }
};

} // namespace olp
