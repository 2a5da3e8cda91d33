#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/Pinable.h"
#include "models/Uuids.h"
#include "products.pb.h"

// Warehouses and what the warehouse pages show and edit about them: stock balances, counts
// (inventories taken by counters and a supervisor) and transfers between stock locations.
//
// Counts and transfers hold UTC date-times; products, users and SKU messages are shared
// with the caches.

namespace olp {

class UIProduct;
class UIUser;

// ---------------------------------------------------------------------------------------
// Warehouse
// ---------------------------------------------------------------------------------------

class UIWarehouse : public CategorySearchable, public Pinable {
public:
    // The warehouse's own id.
    int id = 0;
    // The stock location holding the warehouse's stock, counts, transfers and purchase
    // documents; lists of warehouses are keyed by it.
    int skuLocationId = 0;
    QString code;
    QString description;
    std::optional<double> lat;
    std::optional<double> lon;
    bool active = true;

    // A new warehouse (the settings page creates warehouses so).
    UIWarehouse() = default;

    // From a location that holds a warehouse; lat and lon stay absent when the location
    // has none.
    static UIWarehouse fromGrpc(const locations::Location& location);

    // A new warehouse with id, stock location, code, description and position copied (the
    // editor edits the copy); active and the pin parameters keep their defaults.
    UIWarehouse clone() const;

    // "Code", then "Description" (isContain); the flag is not used.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // The "Archived" chip.
    std::vector<DefaultCategory> defaultCategories() const override { return warehouseDefaultCategories(); }
    static std::vector<DefaultCategory> warehouseDefaultCategories();
    bool isActive() const override { return active; }

    int pinId() const override { return id; }
    QString groupTitle() const override { return QStringLiteral("warehouses"); }
    // "Description (CODE)", or the code alone when the description is blank.
    QString pinTitle() const override;

    QString toString() const;
};

using UIWarehousePtr = std::shared_ptr<UIWarehouse>;

// ---------------------------------------------------------------------------------------
// Stock balance
// ---------------------------------------------------------------------------------------

// The last or the next purchase of a stocked product.
struct Purchase {
    // The purchase date as the backend writes it.
    QString date;
    int quantity = 0;

    // The vendor is not kept.
    static Purchase fromGrpc(const locations::WarehouseStockPurchase& purchase);

    bool operator==(const Purchase&) const = default;
};

// One product's stock balance in a warehouse on a date.
class UIWarehouseStockItem {
public:
    // A new random UUID for every stock item made.
    QString uuid = newUuid();
    int productId = 0;
    int autoPar = 0;
    int daysOfStock = 0;
    // The quantity on hand.
    int currentAmount = 0;
    int invariance = 0;
    // Unit cost in currency units.
    double cost = 0.0;
    bool purchaseSoon = false;
    std::shared_ptr<UIProduct> product;
    std::optional<Purchase> lastPurchase;
    std::optional<Purchase> nextPurchase;
    // The quantity of the product on the warehouse's pick orders, and of that the part
    // already picked.
    int pickOrderTotalAmount = 0;
    int pickOrderPickedAmount = 0;
    QString estimatedNextPurchaseDate;
    bool suggestedRationing = false;
    // The product whose SKU replaced this one.
    std::shared_ptr<UIProduct> replacementProduct;
    std::optional<int> reductionRate;
    std::optional<int> replacedWithSkuId;
    // The product's placement in the warehouse (sequence number, auto-par days).
    std::optional<locations::ProductWarehousePlacement> placement;

    UIWarehouseStockItem() = default;

    // The purchases are those the caller made of the message's lastPurchase and
    // nextPurchase (none when it has none).
    static UIWarehouseStockItem fromGrpc(const locations::WarehouseStockItem& item,
                                         const std::map<int, std::shared_ptr<UIProduct>>& productsById,
                                         const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId,
                                         std::optional<Purchase> lastPurchase, std::optional<Purchase> nextPurchase,
                                         const std::map<int, locations::ProductWarehousePlacement>& placementsByProductId);

    // The placement's sequence number; none without a placement or a sequence number.
    std::optional<int> sequenceNumber() const;
};

// ---------------------------------------------------------------------------------------
// Counts
// ---------------------------------------------------------------------------------------

// What a count contains.
enum class WarehouseInventoryType { hasCounts, hasDeactivations, hasSpoils };
// "WarehouseInventoryType.hasCounts".
QString toString(WarehouseInventoryType type);

// The kind of a count line. The first five are the kinds of the wire; zeroed exists only
// in the application (a product the supervisor set to zero) and is never sent.
enum class UIWarehouseInventoryItemType { notSet, none, current, spoiled, deactivated, zeroed };
// "UIWarehouseInventoryItemType.current".
QString toString(UIWarehouseInventoryItemType type);

// One line of a count.
class UIWarehouseInventoryItem {
public:
    // None on a line made in the application.
    std::optional<int> id;
    int productId = 0;
    QString uuid;
    // The counted SKU, one of the product's own SKU messages.
    std::shared_ptr<products::ProductSku> sku;
    std::shared_ptr<UIProduct> product;
    // The counted quantity.
    std::optional<int> amount;
    // The supervisor's correction of the quantity.
    std::optional<int> amountOverride;
    // The user who counted.
    std::shared_ptr<UIUser> user;
    std::optional<UIWarehouseInventoryItemType> type;
    std::shared_ptr<UIUser> supervisor;
    // Unit cost (currency units) from the count's stock figures.
    std::optional<double> cost;
    // The SKU id the line was read with; written back when `sku` is absent (a SKU of no
    // cached product), so saving the count again does not drop it.
    std::optional<int> skuId;

    UIWarehouseInventoryItem() = default;

    // The users are the ones the caller looked up (the line's userId and supervisorUserId
    // are not read here); `stockFigures` gives the cost.
    static UIWarehouseInventoryItem fromGrpc(const locations::WarehouseInventoryItem& item,
                                             std::shared_ptr<UIProduct> product, std::shared_ptr<UIUser> user,
                                             std::shared_ptr<UIUser> supervisor,
                                             const locations::WarehouseInventoryStockItem* stockFigures);

    locations::WarehouseInventoryItem toGrpc() const;

    // A product that the supervisor set to zero without anybody counting it: no amount, no
    // override or an override of 0, a supervisor, no counting user, and a kind other than
    // none.
    bool isZeroingLine() const;
};

using UIWarehouseInventoryItemPtr = std::shared_ptr<UIWarehouseInventoryItem>;

// The stock figures of one product during a count.
class UIWarehouseInventoryStockItem {
public:
    int productId = 0;
    std::shared_ptr<UIProduct> product;
    double cost = 0.0;
    int amount = 0;
    int bringbacks = 0;
    int invariance = 0;
    int finalAmount = 0;
    // The product's zeroing line, when it has one (the same object as in the count).
    UIWarehouseInventoryItemPtr inventoryItem;

    UIWarehouseInventoryStockItem() = default;

    // `spoiled` is not kept.
    static UIWarehouseInventoryStockItem fromGrpc(const locations::WarehouseInventoryStockItem& item,
                                                  std::shared_ptr<UIProduct> product,
                                                  UIWarehouseInventoryItemPtr zeroingLine);
};

// A warehouse count.
class UIWarehouseInventory {
public:
    int id = 0;
    QString uuid = newUuid();
    // UTC: the moment the view model was made (also for a count read back).
    QDateTime startedAt = nowUtc();
    // The warehouse's stock location.
    std::optional<int> skuLocationId;
    QString status = QStringLiteral("InProgress");
    QString notes;
    // Local now for a new count; the backend's creation time (UTC) for a count read back.
    QDateTime createdAt = nowLocal();
    // The counted and spoiled lines.
    std::vector<UIWarehouseInventoryItemPtr> items;
    std::vector<UIWarehouseInventoryStockItem> stockItems;
    std::optional<int> countedPositions;
    std::optional<int> totalPositions;
    std::vector<WarehouseInventoryType> types;

    UIWarehouseInventory() = default;

    // Every line read gets the signed-in user as its supervisor; only the current and
    // spoiled lines are listed in `items`; a product's zeroing line (of any kind) becomes
    // the inventoryItem of its stock figures.
    static UIWarehouseInventory fromGrpc(const locations::WarehouseInventory& inventory,
                                         const std::map<int, std::shared_ptr<UIProduct>>& productsById,
                                         const std::vector<std::shared_ptr<UIUser>>& users,
                                         std::shared_ptr<UIUser> signedInUser);

    // id, uuid, startedAt, skuLocationId (when present), status, notes and the lines;
    // createdAt, completedAt, the stock figures, positions and flags are not written.
    locations::WarehouseInventory toGrpc() const;

private:
    static QDateTime nowUtc();
    static QDateTime nowLocal();
};

using UIWarehouseInventoryPtr = std::shared_ptr<UIWarehouseInventory>;

// ---------------------------------------------------------------------------------------
// Transfers
// ---------------------------------------------------------------------------------------

// One line of a transfer.
class UIInventoryTransferItem {
public:
    int id = 0;
    QString uuid = newUuid();
    // The SKU moved.
    int skuId = 0;
    std::shared_ptr<UIProduct> product;
    // The quantity in units of that SKU.
    int amount = 0;
    // Unit cost in currency units; none when unknown.
    std::optional<double> cost;
    std::shared_ptr<products::ProductSku> sku;
    // The sequence column of the transfer page; filled by the page, not here.
    std::optional<int> sequenceNumber;

    UIInventoryTransferItem() = default;

    static UIInventoryTransferItem fromGrpc(const locations::InventoryTransferItem& item,
                                            const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId);
    // id, uuid, skuId, amount, and cost only when present.
    locations::InventoryTransferItem toGrpc() const;
};

// A transfer of products from one stock location to another.
class UIInventoryTransfer {
public:
    int id = 0;
    QString uuid = newUuid();
    // The stock location the products leave, and the one they reach.
    std::optional<int> srcSkuLocationId;
    std::optional<int> dstSkuLocationId;
    // UTC.
    QDateTime createdAt = nowUtc();
    std::optional<QString> reason;
    std::optional<QString> notes;
    // "" for a new transfer; "Draft" is written when absent.
    std::optional<QString> status = QString();
    std::optional<std::vector<UIInventoryTransferItem>> items;
    std::optional<double> totalCost;
    // UTC; none while the transfer is not completed.
    std::optional<QDateTime> completedAt;
    // The warehouses of the two stock locations, when they are warehouses.
    UIWarehousePtr srcWarehouse;
    UIWarehousePtr dstWarehouse;
    std::optional<bool> active;

    UIInventoryTransfer() = default;

    // `warehousesBySkuLocationId` gives the two warehouses (none for a location that is no
    // warehouse).
    static UIInventoryTransfer fromGrpc(const locations::InventoryTransfer& transfer,
                                        const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId,
                                        const std::map<int, UIWarehousePtr>& warehousesBySkuLocationId);

    // reason and notes "" when absent, status "Draft" and active true when absent,
    // totalCost only when present; completedAt and updatedAt are not written.
    locations::InventoryTransfer toGrpc() const;

private:
    static QDateTime nowUtc();
};

using UIInventoryTransferPtr = std::shared_ptr<UIInventoryTransfer>;

} // namespace olp
