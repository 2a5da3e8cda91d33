#pragma once

// What the maintenance family's tests share: users, points of sale, machines, pieces of
// equipment and service calls as the pages' rules read them, and the entries of a piece's
// service history.

#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>

#include "locations.pb.h"
#include "models/UIEquipment.h"
#include "models/UIServiceCall.h"
#include "users.pb.h"

namespace olp::test {

inline users::User maintenanceUser(int id, const char* name)
{
    users::User u;
    u.set_id(id);
    u.set_name(name);
    return u;
}

// A point of sale; "" leaves its picture out.
inline locations::PointOfSale maintenancePos(int id, const char* title, const char* code, const char* picture = "")
{
    locations::PointOfSale p;
    p.set_id(id);
    p.set_title(title);
    p.set_code(code);
    p.set_reference_image_url(picture);
    return p;
}

// A machine as a point of sale or a service call carries it.
inline locations::Equipment maintenanceMachine(int id, const char* code, const char* make = "", const char* model = "", const char* keyCode = "")
{
    locations::Equipment e;
    e.set_id(id);
    e.set_code(code);
    e.set_make(make);
    e.set_model(model);
    e.set_key_code(keyCode);
    return e;
}

// A piece of equipment, standing at the point of sale when one is given.
inline UIEquipmentPtr maintenancePiece(int id, const char* code, std::optional<locations::PointOfSale> at = std::nullopt)
{
    auto piece = std::make_shared<UIEquipment>();
    piece->id = id;
    piece->code = QString::fromUtf8(code);
    if (at) {
        locations::Location l;
        *l.mutable_point_of_sale() = *at;
        l.mutable_position()->set_address("1 Main St");
        piece->location = l;
    }
    return piece;
}

// One entry of a piece's service history, opened at `created` (local time).
inline EquipmentServiceCall historyCall(int id, const QDateTime& created, const char* priority = "Low")
{
    EquipmentServiceCall c;
    c.id = id;
    c.createdAt = created;
    c.priority = QString::fromUtf8(priority);
    return c;
}

} // namespace olp::test
