#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/UIVendor.h"
#include "models/Uuids.h"
#include "products.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"

// The purchasing documents: purchase orders sent to a vendor and receipts of goods into a
// warehouse, with their lines. One creation page, one line editor and one set of
// validation rules serve both kinds through OrderDocument and OrderDocumentItem.
//
// Money is integer cents. createdAt and updatedAt are local date-times; the order date of
// a purchase order and the effective date of a receipt are "yyyy-MM-dd" texts.

namespace olp {

class UIAuditLog;
class UIProduct;

enum class OrderDocumentType { PurchaseOrder, Receipt };

// The line kinds; the line editor copies a line by this index (0, 1, 2).
enum class OrderDocumentItemType { PurchaseOrderItem = 0, ReceiptItem = 1, DazevaReceiptItem = 2 };

// "OrderDocumentType.PurchaseOrder", "OrderDocumentItemType.DazevaReceiptItem".
QString toString(OrderDocumentType type);
QString toString(OrderDocumentItemType type);

// One line of a purchase order or a receipt, as the editors and tables read and write it.
class OrderDocumentItem {
public:
    virtual ~OrderDocumentItem() = default;

    // 0 in a new line.
    int id = 0;
    // A new random version-4 UUID in a new line.
    QString uuid = newUuid();
    std::optional<products::ProductSku> sku;
    std::shared_ptr<UIProduct> product;
    // Absent only while the editor holds a value that is no number; such a field is not
    // sent.
    std::optional<int> qty = 0;
    // Cents per unit (the editor stores the typed amount × 100, rounded); absent while the
    // typed amount is no number. Negative on a distributor's discount line.
    std::optional<int> cost = 0;
    QString notes;
    // The warehouse sequence of the line's product, set from the warehouse's placements.
    std::optional<int> sequenceNumber;

    virtual OrderDocumentItemType getType() const = 0;
    // A new line of the same kind with every field copied (the same UUID).
    virtual std::shared_ptr<OrderDocumentItem> clone() const = 0;
    virtual QString toString() const = 0;

protected:
    OrderDocumentItem() = default;
    OrderDocumentItem(const OrderDocumentItem&) = default;
    OrderDocumentItem& operator=(const OrderDocumentItem&) = default;
};

using OrderDocumentItems = std::vector<std::shared_ptr<OrderDocumentItem>>;

// A new line of the kind with that index (0 purchase-order line, 1 receipt line, 2
// distributor line) carrying the common fields of the given line (the same UUID); none for
// another index.
std::shared_ptr<OrderDocumentItem> copyOrderDocumentItemAs(const OrderDocumentItem& line, int typeIndex);

// The units of measure of the lines' SKUs (upper-cased and trimmed) with the summed
// quantities, in the order of their first line; lines without a SKU are left out and an
// absent quantity counts as 0.
OrderedMap<QString, int> totalsBySku(const OrderDocumentItems& items);

// What the creation page reads of either document.
class OrderDocument {
public:
    virtual ~OrderDocument() = default;

    // 0 in a new document.
    int id = 0;
    // The document's state as the backend and the vendors bloc write it ("Draft",
    // "InProgress", "Completed"); compare it without regard to case.
    std::optional<QString> status;
    // "yyyy-MM-dd": the order date of a purchase order, the effective date of a receipt.
    std::optional<QString> orderDate;
    std::shared_ptr<UIVendor> vendor;
    QString zizidNumber;

    virtual OrderDocumentType getType() const = 0;

protected:
    OrderDocument() = default;
    OrderDocument(const OrderDocument&) = default;
    OrderDocument& operator=(const OrderDocument&) = default;
};

class UIPurchaseOrderItem : public OrderDocumentItem {
public:
    UIPurchaseOrderItem() = default;

    // cost is the message's price.
    static UIPurchaseOrderItem fromGrpc(const vendors::PurchaseOrderItem& item, std::shared_ptr<UIProduct> product,
                                        std::optional<products::ProductSku> sku);
    // price is the cost; skuId, qty and price are left unset when there is no SKU, quantity
    // or cost.
    vendors::PurchaseOrderItem toGrpc() const;

    OrderDocumentItemType getType() const override { return OrderDocumentItemType::PurchaseOrderItem; }
    std::shared_ptr<OrderDocumentItem> clone() const override;
    QString toString() const override;
};

class UIReceiptItem : public OrderDocumentItem {
public:
    UIReceiptItem() = default;

    static UIReceiptItem fromGrpc(const vendors::ReceiptItem& item, std::shared_ptr<UIProduct> product,
                                  std::optional<products::ProductSku> sku);
    // skuId, qty and cost are left unset when there is no SKU, quantity or cost.
    vendors::ReceiptItem toGrpc() const;

    OrderDocumentItemType getType() const override { return OrderDocumentItemType::ReceiptItem; }
    std::shared_ptr<OrderDocumentItem> clone() const override;
    QString toString() const override;
};

// A receipt line that names a distributor's catalogue line instead of one of the
// operator's SKUs.
class UIDazevaReceiptItem : public OrderDocumentItem {
public:
    std::shared_ptr<VendorProduct> vendorProduct;
    // A line that is no product: a discount (negative cost) or a fuel charge (empty
    // distributor title).
    bool isSpecialLine = false;

    UIDazevaReceiptItem() = default;

    // The SKU and the product stay absent; isSpecialLine false.
    static UIDazevaReceiptItem fromGrpc(const vendors::ReceiptItem& item, std::shared_ptr<VendorProduct> vendorProduct);
    // Like a receipt line, plus vendorProductId when the distributor line has an id, so
    // that saving a receipt keeps its distributor lines.
    vendors::ReceiptItem toGrpc() const;

    OrderDocumentItemType getType() const override { return OrderDocumentItemType::DazevaReceiptItem; }
    std::shared_ptr<OrderDocumentItem> clone() const override;
    QString toString() const override;
};

class UIPurchaseOrder : public OrderDocument, public CategorySearchable {
public:
    QString uuid = newUuid();
    QString notes;
    // The user who owns the order.
    std::optional<users::User> ownerUser;
    // UIPurchaseOrderItem lines; the vendors bloc fills them when an order is opened.
    OrderDocumentItems items;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::shared_ptr<UIAuditLog> auditLog;
    // Cents.
    int totalValue = 0;
    // The receiving warehouse's stock location.
    std::optional<int> skuLocationId;
    bool isDraft = true;
    // "MMdd-<id>" of the order date.
    QString poNumber;
    // The vendor's own number for the order.
    QString vendorPoNumber;
    bool active = false;
    // Set by the vendors bloc after a failed save, cleared after a successful one.
    bool saveFailed = false;

    UIPurchaseOrder() = default;

    // The vendors bloc passes the vendor of the order's vendorId, an empty list of lines
    // and the user of its ownerId.
    static UIPurchaseOrder fromGrpc(const vendors::PurchaseOrder& order, std::shared_ptr<UIVendor> vendor,
                                    OrderDocumentItems items, std::optional<users::User> owner);
    // orderDate, skuLocationId, status, vendorId and ownerId only when present; active,
    // totalPrice and the two dates are not sent.
    vendors::PurchaseOrder toGrpc() const;

    OrderedMap<QString, int> totalsBySku() const { return olp::totalsBySku(items); }

    OrderDocumentType getType() const override { return OrderDocumentType::PurchaseOrder; }

    // "Vendor", "VendorPoNumber", "PoNumber"; no default categories.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool isActive() const override { return active; }

    QString toString() const;
};

class UIReceipt : public OrderDocument, public CategorySearchable {
public:
    QString uuid = newUuid();
    QString notes;
    // The order that the receipt receives.
    std::shared_ptr<UIPurchaseOrder> purchaseOrder;
    // The receiving warehouse's stock location.
    std::optional<int> skuLocationId;
    // UIReceiptItem and UIDazevaReceiptItem lines.
    OrderDocumentItems items;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    bool active = false;
    std::shared_ptr<UIAuditLog> auditLog;
    // Cents.
    std::optional<int> totalValue;
    bool isDraft = true;
    // The purchase order's poNumber.
    QString poNumber;
    // "<vendor id>-<receipt id>".
    QString vendorPo;
    QString vendorPoNumber;
    // Cents, as the backend computes it.
    std::optional<int> purchaseOrderTotalPrice;

    UIReceipt() = default;

    // The vendors bloc passes the order of the receipt's purchaseOrderId, an empty list of
    // lines, the vendor of its vendorId and the warehouse location of its skuLocationId.
    static UIReceipt fromGrpc(const vendors::Receipt& receipt, std::shared_ptr<UIPurchaseOrder> purchaseOrder,
                              OrderDocumentItems items, std::shared_ptr<UIVendor> vendor,
                              std::optional<locations::Location> warehouse);
    // A missing order, vendor or warehouse is sent as id 0; status and the effective date
    // are sent as "" when absent.
    vendors::Receipt toGrpc() const;

    OrderedMap<QString, int> totalsBySku() const { return olp::totalsBySku(items); }

    OrderDocumentType getType() const override { return OrderDocumentType::Receipt; }

    // "Vendor"; no default categories.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool isActive() const override { return active; }

    QString toString() const;
};

// "MMdd-<id>" of an order date ("2024-03-07", id 1234: "0307-1234"); "" when the date is
// empty or no date.
QString purchaseOrderNumber(const std::optional<QString>& orderDate, int id);

} // namespace olp
