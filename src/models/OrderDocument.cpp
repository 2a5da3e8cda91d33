/*
 * Converts purchase orders, receipts and their lines between protobuf messages and the objects the
 * pages use, and derives line copies, unit totals, document numbers and diagnostic texts from
 * them. On the way in, the caller supplies the related vendor, product, order or warehouse, and
 * texts such as the order number are computed once from the fields already filled. On the way out,
 * a new message is built from the current fields, with the line records made by two shared
 * helpers. A receipt takes its order number from the purchase order passed in, so that order has
 * to be converted first.
 */
#include "models/OrderDocument.h"

#include <QDate>

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIAuditLog.h"
#include "models/UIProduct.h"
#include "ProtoTime.h"

namespace olp {

namespace {

// Gives an empty text both for a missing vendor and for a vendor without a title.
QString vendorTitle(const std::shared_ptr<UIVendor>& vendor)
{
    return vendor && vendor->title ? *vendor->title : QString();
}

// Callers pass the message's has_ flag along with the value, because the getter of an unset field
// just returns a default. This keeps an absent text apart from one that was sent empty.
std::optional<QString> optionalText(bool present, const std::string& text)
{
    if (!present)
        return std::nullopt;
    return qs(text);
}

// Same rule for numbers: a quantity sent as 0 stays 0, and an unset one becomes nullopt.
std::optional<int> optionalInt(bool present, int value)
{
    if (!present)
        return std::nullopt;
    return value;
}

// The common fields of a line, for copies between the line kinds.
void copyCommon(const OrderDocumentItem& from, OrderDocumentItem& to)
{
    // Only base-class fields are written, so anything a derived kind adds must be copied by the
    // caller. The product pointer is shared, not duplicated. A new field in OrderDocumentItem has
    // to be added here as well, or it is lost when a line changes kind.
    to.id = from.id;
    to.uuid = from.uuid;
    to.sku = from.sku;
    to.product = from.product;
    to.qty = from.qty;
    to.cost = from.cost;
    to.notes = from.notes;
    to.sequenceNumber = from.sequenceNumber;
}

// A receipt line's record from the common fields: skuId, qty and cost only when present.
vendors::ReceiptItem receiptItemRecord(const OrderDocumentItem& line)
{
    vendors::ReceiptItem out;
    out.set_id(line.id);
    out.set_uuid(ss(line.uuid));
    // Calling a setter marks the field as present, even with 0. Skipping it lets the matching
    // fromGrpc read the value back as absent through its has_ check.
    if (line.sku)
        out.set_sku_id(line.sku->id());
    out.set_notes(ss(line.notes));
    if (line.qty)
        out.set_qty(*line.qty);
    if (line.cost)
        out.set_cost(*line.cost);
    return out;
}

// A purchase-order line's record from the common fields.
vendors::PurchaseOrderItem purchaseOrderItemRecord(const OrderDocumentItem& line)
{
    vendors::PurchaseOrderItem out;
    out.set_id(line.id);
    out.set_uuid(ss(line.uuid));
    out.set_notes(ss(line.notes));
    if (line.qty)
        out.set_qty(*line.qty);
    // The same cost field that a receipt line sends as cost goes out as price on an order line;
    // UIPurchaseOrderItem::fromGrpc reverses this.
    if (line.cost)
        out.set_price(*line.cost);
    if (line.sku)
        out.set_sku_id(line.sku->id());
    return out;
}

// Serves the two line kinds that add no fields of their own; UIDazevaReceiptItem builds its own
// text to include its extra ones.
QString lineText(const char* className, const OrderDocumentItem& line)
{
    return ModelText(QLatin1String(className))
        .add("id", line.id)
        .add("uuid", line.uuid)
        .add("sku", line.sku)
        .add("product", objectText(line.product, "UIProduct"))
        .add("qty", line.qty)
        .add("cost", line.cost)
        .add("notes", line.notes)
        .add("sequenceNumber", line.sequenceNumber)
        .str();
}

QString itemsText(const OrderDocumentItems& items)
{
    QStringList parts;
    // Null entries are printed rather than skipped, so the text shows the list with its true
    // length and positions.
    for (const auto& line : items)
        parts << (line ? line->toString() : QStringLiteral("null"));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A "yyyy-MM-dd" text, or an ISO 8601 date-time whose date part is taken.
std::optional<QDate> parseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (!date.isValid()) {
        // Tried only when the plain date reading gave nothing. The date is taken as written in the
        // text, without conversion to local time, so a time near midnight with an offset does not
        // move to another day.
        const QDateTime dt = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
        if (dt.isValid())
            date = dt.date();
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QString toString(OrderDocumentType type)
{
    switch (type) {
    case OrderDocumentType::PurchaseOrder:
        return QStringLiteral("OrderDocumentType.PurchaseOrder");
    case OrderDocumentType::Receipt:
        return QStringLiteral("OrderDocumentType.Receipt");
    }
    // Reached only by a value that matches no enumerator, for example one cast from an int; the
    // result is an empty text.
    return {};
}

QString toString(OrderDocumentItemType type)
{
    switch (type) {
    case OrderDocumentItemType::PurchaseOrderItem:
        return QStringLiteral("OrderDocumentItemType.PurchaseOrderItem");
    case OrderDocumentItemType::ReceiptItem:
        return QStringLiteral("OrderDocumentItemType.ReceiptItem");
    case OrderDocumentItemType::DazevaReceiptItem:
        return QStringLiteral("OrderDocumentItemType.DazevaReceiptItem");
    }
    return {};
}

std::shared_ptr<OrderDocumentItem> copyOrderDocumentItemAs(const OrderDocumentItem& line, int typeIndex)
{
    std::shared_ptr<OrderDocumentItem> out;
    switch (typeIndex) {
    case static_cast<int>(OrderDocumentItemType::DazevaReceiptItem): {
        auto dazeva = std::make_shared<UIDazevaReceiptItem>();
        // The distributor fields survive only when the source is a distributor line too. Copying
        // such a line to kind 1 and then back to kind 2 leaves vendorProduct null and
        // isSpecialLine false.
        if (const auto* from = dynamic_cast<const UIDazevaReceiptItem*>(&line)) {
            dazeva->vendorProduct = from->vendorProduct;
            dazeva->isSpecialLine = from->isSpecialLine;
        }
        out = dazeva;
        break;
    }
    case static_cast<int>(OrderDocumentItemType::ReceiptItem):
        out = std::make_shared<UIReceiptItem>();
        break;
    case static_cast<int>(OrderDocumentItemType::PurchaseOrderItem):
        out = std::make_shared<UIPurchaseOrderItem>();
        break;
    default:
        // Returning here keeps the copy below from dereferencing a null pointer.
        return nullptr;
    }
    // This replaces the random UUID that the new object was constructed with, so the copy still
    // identifies the same line.
    copyCommon(line, *out);
    return out;
}

OrderedMap<QString, int> totalsBySku(const OrderDocumentItems& items)
{
    OrderedMap<QString, int> totals;
    for (const auto& line : items) {
        if (!line || !line->sku)
            continue;
        // The key is normalised before summing, so lines in "ea" and " EA" with quantities 3 and 4
        // add up to 7 under "EA".
        const QString unit = qs(line->sku->unit_of_measure()).toUpper().trimmed();
        totals[unit] += line->qty.value_or(0);
    }
    return totals;
}

QString purchaseOrderNumber(const std::optional<QString>& orderDate, int id)
{
    if (!orderDate)
        return {};
    const auto date = parseDate(*orderDate);
    if (!date)
        return {};
    // The year is not part of the number, so the id is what tells apart orders of the same day in
    // different years. The id is not padded: a new order with id 0 dated 2024-03-07 gives
    // "0307-0".
    return date->toString(QStringLiteral("MMdd-")) + QString::number(id);
}

// ---------------------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------------------

UIPurchaseOrderItem UIPurchaseOrderItem::fromGrpc(const vendors::PurchaseOrderItem& item,
                                                  std::shared_ptr<UIProduct> product,
                                                  std::optional<products::ProductSku> sku)
{
    // The SKU and product are stored as given and are not compared with the ids in the message.
    // The UUID of the message replaces the generated one, even if it is empty, and sequenceNumber
    // stays absent.
    UIPurchaseOrderItem out;
    out.id = item.id();
    out.uuid = qs(item.uuid());
    out.qty = optionalInt(item.has_qty(), item.qty());
    out.notes = qs(item.notes());
    out.cost = optionalInt(item.has_price(), item.price());
    out.sku = std::move(sku);
    out.product = std::move(product);
    return out;
}

vendors::PurchaseOrderItem UIPurchaseOrderItem::toGrpc() const
{
    return purchaseOrderItemRecord(*this);
}

std::shared_ptr<OrderDocumentItem> UIPurchaseOrderItem::clone() const
{
    // Copying through the concrete type keeps the line's kind. The new line is independent except
    // for the product, which both lines point to.
    return std::make_shared<UIPurchaseOrderItem>(*this);
}

QString UIPurchaseOrderItem::toString() const
{
    return lineText("UIPurchaseOrderItem", *this);
}

UIReceiptItem UIReceiptItem::fromGrpc(const vendors::ReceiptItem& item, std::shared_ptr<UIProduct> product,
                                      std::optional<products::ProductSku> sku)
{
    UIReceiptItem out;
    out.id = item.id();
    out.uuid = qs(item.uuid());
    out.qty = optionalInt(item.has_qty(), item.qty());
    out.cost = optionalInt(item.has_cost(), item.cost());
    out.notes = qs(item.notes());
    out.sku = std::move(sku);
    out.product = std::move(product);
    return out;
}

vendors::ReceiptItem UIReceiptItem::toGrpc() const
{
    return receiptItemRecord(*this);
}

std::shared_ptr<OrderDocumentItem> UIReceiptItem::clone() const
{
    return std::make_shared<UIReceiptItem>(*this);
}

QString UIReceiptItem::toString() const
{
    return lineText("UIReceiptItem", *this);
}

UIDazevaReceiptItem UIDazevaReceiptItem::fromGrpc(const vendors::ReceiptItem& item,
                                                  std::shared_ptr<VendorProduct> vendorProduct)
{
    UIDazevaReceiptItem out;
    out.id = item.id();
    out.uuid = qs(item.uuid());
    out.qty = optionalInt(item.has_qty(), item.qty());
    out.cost = optionalInt(item.has_cost(), item.cost());
    out.notes = qs(item.notes());
    // The catalogue line takes the place that SKU and product have in the other kinds; both stay
    // absent here, so a later save sends no SKU id.
    out.vendorProduct = std::move(vendorProduct);
    // The flag is not written by toGrpc either, so it does not survive saving and loading a line.
    out.isSpecialLine = false;
    return out;
}

vendors::ReceiptItem UIDazevaReceiptItem::toGrpc() const
{
    vendors::ReceiptItem out = receiptItemRecord(*this);
    // Both the pointer and its id may be missing. The check has to come before
    // mutable_vendor_product_id(), which creates the sub-message and would make the field present.
    if (vendorProduct && vendorProduct->id)
        *out.mutable_vendor_product_id() = proto::int32Value(*vendorProduct->id);
    return out;
}

std::shared_ptr<OrderDocumentItem> UIDazevaReceiptItem::clone() const
{
    return std::make_shared<UIDazevaReceiptItem>(*this);
}

QString UIDazevaReceiptItem::toString() const
{
    return ModelText(QStringLiteral("UIDazevaReceiptItem"))
        .add("id", id)
        .add("uuid", uuid)
        .add("sku", sku)
        .add("vendorProduct", objectText(vendorProduct, "VendorProduct"))
        .add("product", objectText(product, "UIProduct"))
        .add("qty", qty)
        .add("cost", cost)
        .add("notes", notes)
        .add("isSpecialLine", isSpecialLine)
        .add("sequenceNumber", sequenceNumber)
        .str();
}

// ---------------------------------------------------------------------------------------
// Purchase orders
// ---------------------------------------------------------------------------------------

UIPurchaseOrder UIPurchaseOrder::fromGrpc(const vendors::PurchaseOrder& order, std::shared_ptr<UIVendor> vendor,
                                          OrderDocumentItems items, std::optional<users::User> owner)
{
    UIPurchaseOrder out;
    out.id = order.id();
    out.uuid = qs(order.uuid());
    out.status = optionalText(order.has_status(), order.status());
    out.active = order.active();
    out.notes = qs(order.notes());
    // The parameters are moved from, so the code further down must read out.vendor and never
    // vendor, which is null by then.
    out.vendor = std::move(vendor);
    out.ownerUser = std::move(owner);
    out.items = std::move(items);
    // An unset timestamp would read as a default message and turn into a false date, so the field
    // stays absent instead.
    if (order.has_created_at())
        out.createdAt = localDateTime(order.created_at());
    if (order.has_updated_at())
        out.updatedAt = localDateTime(order.updated_at());
    out.totalValue = order.total_price();
    out.skuLocationId = optionalInt(order.has_sku_location_id(), order.sku_location_id());
    // A new object starts as a draft; one that comes from a message does not.
    out.isDraft = false;
    out.orderDate = optionalText(order.has_order_date(), order.order_date());
    // A vendor titled "Foods" and order id 12 give "Foods-12". A vendor without a title leaves
    // "-12", and no vendor leaves the text empty.
    out.zizidNumber = out.vendor ? vendorTitle(out.vendor) + QLatin1Char('-') + QString::number(out.id) : QString();
    out.vendorPoNumber = qs(order.vendor_po_number());
    // This has to follow the assignments of orderDate and id, which it reads from the new object.
    // It is not updated when either changes later.
    out.poNumber = purchaseOrderNumber(out.orderDate, out.id);
    return out;
}

vendors::PurchaseOrder UIPurchaseOrder::toGrpc() const
{
    vendors::PurchaseOrder out;
    if (orderDate)
        out.set_order_date(ss(*orderDate));
    if (skuLocationId)
        out.set_sku_location_id(*skuLocationId);
    out.set_id(id);
    out.set_uuid(ss(uuid));
    if (status)
        out.set_status(ss(*status));
    if (vendor && vendor->id)
        out.set_vendor_id(*vendor->id);
    out.set_notes(ss(notes));
    if (ownerUser)
        out.set_owner_id(ownerUser->id());
    out.set_vendor_po_number(ss(vendorPoNumber));
    // Null entries are left out. Each remaining line is written as an order line from its common
    // fields, whatever its actual kind, so fields of a derived kind are not sent.
    for (const auto& line : items)
        if (line)
            *out.add_items() = purchaseOrderItemRecord(*line);
    return out;
}

QStringList UIPurchaseOrder::returnCategories(const QString& text, bool searchSubItems) const
{
    // The flag has no effect on the result: lines are not searched in either case.
    Q_UNUSED(searchSubItems);
    QStringList out;
    // An empty search text matches no category, and the comparisons below are not reached.
    if (text.isEmpty())
        return out;
    if (vendor && isContain(vendor->title, text))
        out << QStringLiteral("Vendor");
    if (isContain(vendorPoNumber, text))
        out << QStringLiteral("VendorPoNumber");
    if (isContain(poNumber, text))
        out << QStringLiteral("PoNumber");
    return out;
}

QString UIPurchaseOrder::toString() const
{
    // The text leaves out uuid, orderDate and saveFailed, so two orders that differ only in these
    // print the same.
    return ModelText(QStringLiteral("UIPurchaseOrder"))
        .add("id", id)
        .add("status", status)
        .add("vendor", objectText(vendor, "UIVendor"))
        .add("notes", notes)
        .add("ownerUser", ownerUser)
        .add("items", itemsText(items))
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("auditLog", objectText(auditLog, "UIAuditLog"))
        .add("totalValue", totalValue)
        .add("skuLocationId", skuLocationId)
        .add("isDraft", isDraft)
        .add("poNumber", poNumber)
        .add("vendorPoNumber", vendorPoNumber)
        .add("zizidNumber", zizidNumber)
        .add("active", active)
        .str();
}

// ---------------------------------------------------------------------------------------
// Receipts
// ---------------------------------------------------------------------------------------

UIReceipt UIReceipt::fromGrpc(const vendors::Receipt& receipt, std::shared_ptr<UIPurchaseOrder> purchaseOrder,
                              OrderDocumentItems items, std::shared_ptr<UIVendor> vendor,
                              std::optional<locations::Location> warehouse)
{
    UIReceipt out;
    out.id = receipt.id();
    out.uuid = qs(receipt.uuid());
    out.notes = qs(receipt.notes());
    out.purchaseOrder = std::move(purchaseOrder);
    out.items = std::move(items);
    out.vendor = std::move(vendor);
    // The location is taken from the warehouse passed in and not from the receipt message. Without
    // a warehouse it stays absent, and toGrpc then writes 0.
    if (warehouse)
        out.skuLocationId = warehouse->sku_location_id();
    out.orderDate = optionalText(receipt.has_effective_date(), receipt.effective_date());
    if (receipt.has_created_at())
        out.createdAt = localDateTime(receipt.created_at());
    if (receipt.has_updated_at())
        out.updatedAt = localDateTime(receipt.updated_at());
    out.active = receipt.active();
    out.status = optionalText(receipt.has_status(), receipt.status());
    // Unlike the total of a purchase order, this one can be absent, which keeps "not computed"
    // apart from a total of 0.
    out.totalValue = optionalInt(receipt.has_total_cost(), receipt.total_cost());
    // The number is copied at this moment, so a later change to the purchase order does not reach
    // the receipt.
    out.poNumber = out.purchaseOrder ? out.purchaseOrder->poNumber : QString();
    out.isDraft = false;
    // Vendor id 7 and receipt id 31 give "7-31"; a vendor that has no id yet gives "-31", and no
    // vendor leaves the text empty.
    if (out.vendor)
        out.vendorPo = (out.vendor->id ? QString::number(*out.vendor->id) : QString()) + QLatin1Char('-')
                       + QString::number(out.id);
    out.vendorPoNumber = qs(receipt.vendor_po_number());
    // The price is a wrapper message, so its presence is tested before value() is read; otherwise
    // a missing price would show as 0.
    if (receipt.has_purchase_order_total_price())
        out.purchaseOrderTotalPrice = receipt.purchase_order_total_price().value();
    return out;
}

vendors::Receipt UIReceipt::toGrpc() const
{
    vendors::Receipt out;
    // Absent values are written as defaults here, where a purchase order leaves them unset. As a
    // result, an absent status that is sent and read back from the same message may return as an
    // empty text instead of nullopt.
    out.set_status(ss(status.value_or(QString())));
    out.set_active(active);
    out.set_id(id);
    out.set_notes(ss(notes));
    out.set_purchase_order_id(purchaseOrder ? purchaseOrder->id : 0);
    out.set_vendor_id(vendor && vendor->id ? *vendor->id : 0);
    out.set_sku_location_id(skuLocationId.value_or(0));
    out.set_uuid(ss(uuid));
    out.set_effective_date(ss(orderDate.value_or(QString())));
    out.set_vendor_po_number(ss(vendorPoNumber));
    for (const auto& line : items) {
        if (!line)
            continue;
        // toGrpc is not virtual in OrderDocumentItem, so the kind is tested by hand. Through
        // receiptItemRecord alone, a distributor line would lose its vendor product id.
        if (const auto* dazeva = dynamic_cast<const UIDazevaReceiptItem*>(line.get()))
            *out.add_items() = dazeva->toGrpc();
        else
            *out.add_items() = receiptItemRecord(*line);
    }
    return out;
}

QStringList UIReceipt::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // A receipt is found by its vendor's title alone; its numbers and lines are not searched.
    if (!text.isEmpty() && vendor && isContain(vendor->title, text))
        out << QStringLiteral("Vendor");
    return out;
}

QString UIReceipt::toString() const
{
    // The purchase order is printed with its own text nested inside this one. The uuid and
    // orderDate of the receipt are left out.
    return ModelText(QStringLiteral("UIReceipt"))
        .add("id", id)
        .add("notes", notes)
        .add("vendor", objectText(vendor, "UIVendor"))
        .add("purchaseOrder", objectText(purchaseOrder, "UIPurchaseOrder"))
        .add("skuLocationId", skuLocationId)
        .add("items", itemsText(items))
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("active", active)
        .add("auditLog", objectText(auditLog, "UIAuditLog"))
        .add("status", status)
        .add("totalValue", totalValue)
        .add("isDraft", isDraft)
        .add("poNumber", poNumber)
        .add("zizidNumber", zizidNumber)
        .add("vendorPo", vendorPo)
        .add("vendorPoNumber", vendorPoNumber)
        .add("purchaseOrderTotalPrice", purchaseOrderTotalPrice)
        .str();
}

} // namespace olp
