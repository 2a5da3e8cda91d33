#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/UIProductHistory.h"
#include "users.pb.h"

// Equipment records: the physical machines, where each stands and stood before, and their
// service calls. All date-times here are local.

namespace olp {

// Location caches by sku-location id or by point-of-sale id.
using EquipmentLocationsById = OrderedMap<int, locations::Location>;
// The user cache by user id.
using EquipmentUsersById = OrderedMap<int, users::User>;

// An entry of an equipment's history; the history list shows both kinds together, newest
// first.
struct HistoryTime {
    virtual ~HistoryTime() = default;

    QDateTime date;
    HistoryType type = HistoryType::PLACEMENT_HISTORY;

protected:
    explicit HistoryTime(HistoryType t) : type(t) {}
};

// A place where the equipment stood, since `date`.
struct UIEquipmentPlacementHistory : HistoryTime {
    UIEquipmentPlacementHistory() : HistoryTime(HistoryType::PLACEMENT_HISTORY) {}

    int id = 0;
    int skuLocationId = 0;
    std::optional<locations::Location> location;

    // date from placedAt; location from the cache by sku-location id. equipmentId is not
    // kept.
    static UIEquipmentPlacementHistory fromGrpc(const equipment::PlacementHistory& entry,
                                                const EquipmentLocationsById& locationsBySkuLocationId);
};

// A service call of the equipment, dated by its creation.
struct UIEquipmentServiceCall : HistoryTime {
    UIEquipmentServiceCall() : HistoryTime(HistoryType::CERVICE_CALL) {}

    int id = 0;
    QDateTime openedAt;
    // 0 seconds give the epoch.
    QDateTime closedAt;
    QString uuid;
    // The location of the call's point of sale.
    std::optional<locations::Location> location;

    static UIEquipmentServiceCall fromGrpc(const equipment::ServiceCall& call,
                                           const EquipmentLocationsById& locationsByPosId);

    // Shown as closed (green) when closed after it was opened, otherwise as open (red).
    bool isClosed() const { return closedAt > openedAt; }
};

// A piece of equipment.
class UIEquipment : public CategorySearchable {
public:
    // Absent for new equipment.
    std::optional<int> id;
    // The location where the equipment stands.
    std::optional<int> skuLocationId;
    // The equipment code ("VEQ Code"); absent for new equipment.
    std::optional<QString> code;
    QString description;
    QString keyCode;
    QString make;
    QString model;
    QString manufacturer;
    QString serialNumber;
    // The purchase cost in cents.
    int costPaid = 0;
    bool active = true;
    QString propertyTaxNumber;
    QStringList tags;
    // The location with id skuLocationId: a point of sale, a truck or a warehouse.
    std::optional<locations::Location> location;
    std::vector<UIEquipmentPlacementHistory> placementHistory;
    std::vector<UIEquipmentServiceCall> serviceCall;
    // The number another party gave the machine ("3rd Party Asset Number").
    QString assetNumber;
    QString purchaseDateNote;

    // From an equipment record and the location caches: the equipment's location and the
    // places of its history by sku-location id, the locations of its service calls by
    // point-of-sale id. The tags are read so that a save keeps them.
    static UIEquipment fromGrpc(const equipment::Equipment& equipment,
                                const EquipmentLocationsById& locationsBySkuLocationId,
                                const EquipmentLocationsById& locationsByPosId);

    // The record for the equipment upsert: tags distinct in first-seen order, id only when
    // present; an absent code or skuLocationId is left unset.
    equipment::Equipment toGrpc() const;
    // The equipment as a point of sale carries it: code, description, key code, make,
    // model, distinct tags and the id when present.
    locations::Equipment toLocationsGrpc() const;

    // Placements and service calls together, newest date first (equal dates keep
    // placements before service calls, each in list order). The pointers live as long as
    // this object's lists.
    std::vector<const HistoryTime*> history() const;

    // Whether the equipment stands at a point of sale.
    bool isAssigned() const;

    // CategorySearchable: "VEQ Code", "Make", "Model", "POS", "Truck", "Warehouse".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // "Assigned", "Not assigned", "Archived".
    std::vector<DefaultCategory> defaultCategories() const override { return equipmentDefaultCategories(); }
    static std::vector<DefaultCategory> equipmentDefaultCategories();
    bool isActive() const override { return active; }

    // Category names of a location's point of sale, truck and warehouse parts ("POS",
    // "Truck", "Warehouse"), comparing in lower case.
    static QStringList locationCategories(const std::optional<locations::Location>& location, const QString& text);
};

using UIEquipmentPtr = std::shared_ptr<UIEquipment>;

// The edited equipment and whether it can be saved.
struct SaveUIEquipmentInfo {
    UIEquipment equipment;
    // False when the code, the description or the location is missing.
    bool isValid = false;

    static SaveUIEquipmentInfo validate(UIEquipment equipment);
};

// A service call as the equipment's service-call history shows it.
struct EquipmentServiceCall {
    int id = 0;
    std::optional<QDateTime> dispatchedAt;
    std::optional<QDateTime> closedAt;
    QString problem;
    QString resolution;
    std::optional<users::User> createdBy;
    std::optional<users::User> dispatchedTo;
    QString priority;
    QDateTime createdAt;

    // createdBy and dispatchedTo are the users of receivedBy and dispatchedTo (none without
    // the map); dispatchedAt and closedAt are absent for 0 seconds.
    static EquipmentServiceCall scFromGrpc(const equipment::ServiceCall& call,
                                           const EquipmentUsersById* usersById = nullptr);
};

} // namespace olp
