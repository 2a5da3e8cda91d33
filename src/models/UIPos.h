#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "customers.pb.h"
#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/Pinable.h"
#include "models/TagMap.h"
#include "models/UIEnums.h"
#include "models/Uuids.h"
#include "routes.pb.h"

namespace olp {

class UIAuditLog;
class UICommissionSubsidy;
class UICustomer;
class UIProduct;
class UIRoute;
class UITaxArea;
class UIWarehouse;

// The slot layout of a machine: rows top to bottom, each row its slot labels left to right
// ("-" for an empty slot).
using PlanogramRows = std::vector<QStringList>;

// The planogram text of a point of sale: JSON null or an array of rows, each an array of
// texts. None (and *error set) for an empty text, text that is no JSON, or JSON of another
// shape.
std::optional<PlanogramRows> readPlanogramRows(const QString& json, QString* error = nullptr);
// The compact JSON text of the rows ("[[\"A1\",\"-\"],[]]").
QString planogramRowsJson(const PlanogramRows& rows);

// One point of sale (a vending machine, micromarket, food, delivery or non-revenue account
// at a customer location) with the records it refers to.
//
// Referenced view models (tax area, rule set, warehouse, pay-to customer, routes, audit log)
// are shared, never copied; the messages are kept as read.
class UIPos : public CategorySearchable, public Pinable {
public:
    int id = 0;
    // The point-of-sale message carries no UUID: every model gets a new one.
    QString uuid = newUuid();
    int skuLocationId = 0;
    QString code;
    QString title;
    QString machine;
    PlanogramRows planogram;
    // Points at the medium-size copy of the image.
    QString referenceImageUrl;
    bool limitToPar = false;
    // The message's active flag, as the editor changes it and toGrpc writes it back.
    bool posActive = true;
    bool hasDex = false;
    QString serialNumber;
    QString deliveryType;
    std::optional<PosType> posType;
    std::optional<std::vector<locations::Equipment>> equipment;
    std::optional<customers::Location> customerLocation;
    std::optional<customers::Customer> customer;
    std::optional<QString> telemeterIdentifier;
    // Read from the serial number; not written back.
    std::optional<QString> keySerial;
    int scheduleRouteId = 0;
    std::optional<QString> routeTitle;
    std::shared_ptr<UITaxArea> taxArea;
    // The commission and subsidy rule set itself.
    std::shared_ptr<UICommissionSubsidy> commissionSubsidyId;
    double lat = 0.0;
    double lon = 0.0;
    // The customer location's address lines.
    std::optional<QString> address;
    std::optional<QDateTime> lastVisitDate; // local
    std::optional<int> lastVisitId;
    double productLevel = 0.0;
    TagMap tags;
    std::optional<int> lastRemoteDexId;
    // A second copy of the message's active flag, read by the lists, filters and searches.
    bool active = true;
    std::optional<QDateTime> lastRemoteDexAt; // local
    std::vector<locations::PosProductType> productTypes;
    bool hasPrekit = true;
    int pickOrderTrigger = 0;
    bool cashlessOnly = false;
    bool usePickRounding = true;
    // Seven flags, Monday first.
    std::vector<bool> workDays = std::vector<bool>(7, true);
    std::shared_ptr<UIAuditLog> auditLog;
    int vdiMmsProviderId = 0;
    std::optional<QString> poBox;
    std::optional<QDateTime> vdiCatalogSyncedAt; // local
    std::shared_ptr<UIWarehouse> warehouse;
    std::shared_ptr<UICustomer> payToCustomer;
    int stockouts = 0;
    int estimatedCashToCollect = 0; // cents
    int estimatedSales = 0;         // cents
    int estimatedOrder = 0;
    std::shared_ptr<UIRoute> defaultRoute;
    std::vector<std::shared_ptr<UIRoute>> allRoutes;
    std::optional<QString> canteenOneMgmtId;
    // Set by the accounts search to hide this point of sale inside its customer.
    bool filteredOut = false;
    std::optional<QString> vdiMarketId;

    UIPos() = default;

    // `location` holds the point of sale; the rest is what the caller looked up for it (any
    // may be absent): the customer location of its locationId and that location's customer,
    // its tax area and rule set, the code of its schedule route, the location's
    // coordinates, the warehouse location of its warehouseId, the pay-to customer and the
    // route of its routeId. The planogram text must be JSON null or rows of texts; anything
    // else is logged and read as no rows.
    static UIPos fromGrpc(const locations::Location& location,
                          const customers::Location* customerLocation = nullptr,
                          const customers::Customer* customer = nullptr,
                          std::shared_ptr<UITaxArea> taxArea = nullptr,
                          std::shared_ptr<UICommissionSubsidy> commissionSubsidy = nullptr,
                          std::optional<QString> routeTitle = std::nullopt,
                          double lat = 0.0, double lon = 0.0,
                          const locations::Location* warehouseLocation = nullptr,
                          std::shared_ptr<UICustomer> payToCustomer = nullptr,
                          const routes::Route* defaultRoute = nullptr);

    // The record for a write.
    locations::PointOfSale toGrpc() const;

    // Every field copied, the same uuid, the same lists, maps and referenced objects.
    UIPos copy() const { return *this; }

    // "UIPos(id: 1, skuLocationId: 2, ...)".
    QString toString() const;

    // CategorySearchable
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool isActive() const override { return active; }
    std::vector<DefaultCategory> defaultCategories() const override { return posDefaultCategories(); }
    static std::vector<DefaultCategory> posDefaultCategories();

    // Pinable
    int pinId() const override { return id; }
    QString groupTitle() const override { return QStringLiteral("point_of_sales"); }
    QString pinTitle() const override;

    // The address of the image as the pages show it (the medium-size copy), and back.
    static QString mediumImageUrl(const QString& url);
    static QString originalImageUrl(const QString& url);
    // The address lines of a customer location; none when they are blank.
    static std::optional<QString> addressLines(const customers::Location& location);
};

using UIPosPtr = std::shared_ptr<UIPos>;

// One stock holder (point of sale, warehouse or truck) as the location cards show it.
class UISkuLocation : public CategorySearchable {
public:
    int id = 0; // the sku location id
    QString title;
    QString kind;
    QString address;
    QString city;
    QString zip;

    static UISkuLocation fromGrpc(const locations::Location& location);

    // "Title", "Kind", "Address", "City", "Zip" for each that contains the text.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

// The stock lines of one holder as the inventory editors handle them.
class InventoryData {
public:
    virtual ~InventoryData() = default;

    std::optional<int> skuLocationId;
    std::optional<std::vector<locations::InventoryV2>> inventory;
};

enum class PlanogramType { configured, empty };

// "PlanogramType.configured".
QString toString(PlanogramType type);

// A machine's planogram with its stock lines.
class PlanogramData : public InventoryData {
public:
    PlanogramType type = PlanogramType::configured;
    std::optional<PlanogramRows> planogram;
    // Only in an editing copy: for each row and slot, a copy of the line that had the
    // slot's label when editing began (none where no line had it).
    std::optional<std::vector<std::vector<std::optional<locations::InventoryV2>>>> baselineGrid;

    // The planogram text of an inventory write: the rows' JSON, "null" without rows.
    QString planogramJson() const;
};

// One inventory cell: a stock line and the product of its SKU (none when no product has
// that SKU).
class UIInventoryCellItem {
public:
    locations::InventoryV2 inventory;
    std::shared_ptr<UIProduct> product;
};

} // namespace olp
