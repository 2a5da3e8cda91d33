#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/UIEquipment.h"
#include "service_calls.pb.h"
#include "users.pb.h"

// Service calls: problems reported at points of sale and their handling, and the rows of
// the maintenance page, which lists equipment and service calls together. All date-times
// here are local.

namespace olp {

class UIAuditLog;
class UIServiceCall;

// The filters of the service-call list; ALL shows every call and is never a call's own
// category.
enum class ServiceCallFilterCategory { ALL, ASSIGNED, CLOSED, HIGH, MY, NEW };

// "ServiceCallFilterCategory.ASSIGNED".
QString toString(ServiceCallFilterCategory category);

// An earlier call of the same point of sale.
struct UIServiceCallHistoryItem {
    int id = 0;
    // Set once the call is resolved by id; absent until then.
    std::shared_ptr<UIServiceCall> serviceCall;
};

using ServiceCallCustomersById = OrderedMap<int, customers::Customer>;

class UIServiceCall : public CategorySearchable {
public:
    // Identifies the call on the backend.
    QString uuid;
    std::optional<int> id;
    std::optional<QDateTime> openedAt;
    std::optional<QDateTime> dispatchedAt;
    std::optional<QDateTime> closedAt;
    // The equipment of the call, among the equipment of its point of sale's location.
    std::optional<locations::Equipment> equipment;
    std::optional<locations::PointOfSale> pos;
    // The customer location of the call.
    std::optional<int> locationId;
    // That location's title and address; empty without a location.
    QString locationTitle;
    QString address;
    std::optional<int> customerId;
    // Empty without a customer.
    QString customerTitle;
    std::optional<QString> problem;
    std::optional<QString> resolution;
    // The user the call is assigned to.
    std::optional<users::User> dispatchedTo;
    // The user who created the call.
    std::optional<users::User> receivedBy;
    // "high" in any case marks a high-priority call; written as "Low" when absent.
    std::optional<QString> priority;
    // The cached location of the call's point of sale.
    std::optional<locations::Location> location;
    std::vector<ServiceCallFilterCategory> filterCategories;
    std::vector<UIServiceCallHistoryItem> history;
    // Set when the call is opened from an audit-log entry.
    std::shared_ptr<UIAuditLog> auditLog;
    // The image addresses of the call.
    QStringList images;
    // The signed-in user's id, which the "My" chip and category compare with.
    std::optional<int> signedInUserId;

    // From a call and the caches: the customer (when customerId is not 0), the location of
    // the point of sale with its point-of-sale record and the equipment of equipmentId, the
    // customer's location of locationId (the id kept, titled "unknown" with an empty address,
    // when the customer lists no such location), the users of dispatchedTo and receivedBy, and the
    // history of the point of sale. Then the categories are set (tag()).
    static UIServiceCall fromGrpc(const service_calls::ServiceCall& call, const ServiceCallCustomersById& customers,
                                  const EquipmentLocationsById& locationsByPosId, const EquipmentUsersById& users,
                                  std::vector<UIServiceCallHistoryItem> history = {},
                                  std::optional<int> signedInUserId = std::nullopt);

    // Sets the categories: CLOSED when closedAt is present, else NEW when nobody is
    // assigned, else ASSIGNED; then MY when the signed-in user created the call; then HIGH
    // for the priority "high" in any case.
    void tag();

    bool isClosed() const { return closedAt.has_value(); }
    bool isHighPriority() const;

    // The record for the service-call update: uuid, openedAt, problem and resolution ("" when
    // absent), priority ("Low" when absent), imagesUrl, and each when present dispatchedTo,
    // dispatchedAt, closedAt, pointOfSaleId, customerId, locationId, equipmentId. Times are
    // whole UTC seconds. id, receivedBy, createdAt and updatedAt are not written.
    service_calls::ServiceCall toGrpc() const;

    // CategorySearchable: "POS Code", "#", "POS Title", "Customer Title", "Issue",
    // "Resolution", "Created By", "Assigned To", "Location", "Address".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // "My", "New", "Assigned", "Closed", "High", "Archived".
    std::vector<DefaultCategory> defaultCategories() const override { return serviceCallDefaultCategories(signedInUserId); }
    // "My" keeps the calls assigned to or created by the user of that id.
    static std::vector<DefaultCategory> serviceCallDefaultCategories(std::optional<int> signedInUserId);
};

using UIServiceCallPtr = std::shared_ptr<UIServiceCall>;

// What a maintenance row is.
enum class UIMaintenanceType { EQUIPMENT, SERVICECALL };

// "UIMaintenanceType.SERVICECALL".
QString toString(UIMaintenanceType type);

// One row of the maintenance page: a piece of equipment or a service call.
class UIMaintenance : public CategorySearchable {
public:
    UIEquipmentPtr equipment;
    UIServiceCallPtr serviceCall;
    UIMaintenanceType type = UIMaintenanceType::EQUIPMENT;

    static UIMaintenance ofEquipment(UIEquipmentPtr equipment);
    static UIMaintenance ofServiceCall(UIServiceCallPtr serviceCall, UIEquipmentPtr equipment = nullptr);

    // CategorySearchable: the equipment's and the service call's chips in the page's order
    // (a name may occur twice); parts the row lacks are skipped.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // An equipment row follows its equipment's active flag.
    bool isActive() const override;
};

} // namespace olp
