/*
 * Converts warehouses, stock balances, counts and transfers from protobuf messages into view
 * models, and turns counts and transfers back into messages. The fromGrpc methods take lookup maps
 * and pointers from the caller, so models share product, user and warehouse objects; an id missing
 * from a map gives a null pointer, not an error. Parents build their lines through the line
 * classes. A count makes its lines first and then hands the zeroing ones to its stock figures, so
 * both lists can hold the same object.
 */
#include "models/UIWarehouse.h"

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The first of the product's SKUs with that id; none without a product or such a SKU.
std::shared_ptr<products::ProductSku> skuOf(const std::shared_ptr<UIProduct>& product, int skuId)
{
    if (!product)
        return nullptr;
    // The list may hold null entries, so each pointer is tested before its id is read.
    for (const auto& sku : product->skus)
        if (sku && sku->id() == skuId)
            return sku;
    return nullptr;
}

// Looks up without inserting, which operator[] would do. A missing key gives a value-initialised
// result: a null pointer for the shared_ptr maps used here, the same as a key stored with null.
template <class Map>
typename Map::mapped_type valueAt(const Map& map, int key)
{
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

} // namespace

// ---------------------------------------------------------------------------------------
// UIWarehouse

UIWarehouse UIWarehouse::fromGrpc(const locations::Location& location)
{
    // On a location without a warehouse, protobuf returns the default message here, so id would be
    // 0 and the texts empty; the caller passes only locations that hold one.
    const auto& w = location.warehouse();
    UIWarehouse out;
    out.id = w.id();
    out.skuLocationId = location.sku_location_id();
    out.code = qs(w.code());
    out.description = qs(w.description());
    // The presence test keeps a real coordinate of 0 apart from a missing one.
    if (location.has_lat())
        out.lat = location.lat();
    if (location.has_lon())
        out.lon = location.lon();
    out.active = w.active();
    return out;
}

UIWarehouse UIWarehouse::clone() const
{
    UIWarehouse copy;
    copy.id = id;
    copy.skuLocationId = skuLocationId;
    copy.code = code;
    copy.description = description;
    copy.lat = lat;
    copy.lon = lon;
    return copy;
}

QStringList UIWarehouse::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // An empty search text matches no category, whatever isContain would say about it.
    if (text.isEmpty())
        return out;
    if (isContain(code, text))
        out << QStringLiteral("Code");
    if (isContain(description, text))
        out << QStringLiteral("Description");
    return out;
}

std::vector<DefaultCategory> UIWarehouse::warehouseDefaultCategories()
{
    return {DefaultCategory::archived()};
}

QString UIWarehouse::pinTitle() const
{
    // Trimming serves only the test; the description is shown as stored. With code "W1", the
    // description "Main" gives "Main (W1)" and "  " gives "W1".
    if (description.trimmed().isEmpty())
        return code;
    return description + QStringLiteral(" (") + code + QLatin1Char(')');
}

QString UIWarehouse::toString() const
{
    return ModelText(QStringLiteral("UIWarehouse"))
        .add("id", id)
        .add("skuLocationId", skuLocationId)
        .add("code", code)
        .add("description", description)
        .add("lat", lat)
        .add("lon", lon)
        .add("active", active)
        .str();
}

// ---------------------------------------------------------------------------------------
// Stock balance

Purchase Purchase::fromGrpc(const locations::WarehouseStockPurchase& purchase)
{
    Purchase p;
    p.date = qs(purchase.purchase_date());
    p.quantity = purchase.purchase_qty();
    return p;
}

UIWarehouseStockItem UIWarehouseStockItem::fromGrpc(
    const locations::WarehouseStockItem& item, const std::map<int, std::shared_ptr<UIProduct>>& productsById,
    const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId, std::optional<Purchase> lastPurchase,
    std::optional<Purchase> nextPurchase,
    const std::map<int, locations::ProductWarehousePlacement>& placementsByProductId)
{
    UIWarehouseStockItem s;
    s.productId = item.product_id();
    s.autoPar = item.auto_par();
    s.daysOfStock = item.days_of_stock();
    s.currentAmount = item.current_amount();
    s.invariance = item.invariance();
    s.cost = item.cost();
    s.purchaseSoon = item.purchase_soon();
    s.product = valueAt(productsById, s.productId);
    // Both purchases were passed by value, so moving them leaves the caller's own copies alone.
    s.lastPurchase = std::move(lastPurchase);
    s.nextPurchase = std::move(nextPurchase);
    s.pickOrderTotalAmount = item.pick_order_items().total_amount();
    s.pickOrderPickedAmount = item.pick_order_items().picked_amount();
    s.estimatedNextPurchaseDate = qs(item.estimated_next_purchase_date());
    s.suggestedRationing = item.suggested_rationing();
    // An absent rate stays none, while a rate sent as 0 is kept as 0.
    if (item.has_reduction_rate())
        s.reductionRate = item.reduction_rate().value();
    if (item.has_replaced_with_sku_id()) {
        s.replacedWithSkuId = item.replaced_with_sku_id().value();
        // The replacement is known by its SKU id, hence the map keyed by SKU and not by product.
        // The id is kept even when no product is found for it.
        s.replacementProduct = valueAt(productsBySkuId, *s.replacedWithSkuId);
    }
    // Uses find instead of valueAt so that a product without a placement leaves the optional
    // empty; valueAt would fill it with a blank message that looks like a placement.
    auto placement = placementsByProductId.find(s.productId);
    if (placement != placementsByProductId.end())
        s.placement = placement->second;
    return s;
}

std::optional<int> UIWarehouseStockItem::sequenceNumber() const
{
    // Two things can be missing: the placement, or the number inside it. A sequence number sent as
    // 0 is still returned as 0.
    if (!placement || !placement->has_sequence_number())
        return std::nullopt;
    return placement->sequence_number().value();
}

// ---------------------------------------------------------------------------------------
// Counts

QString toString(WarehouseInventoryType type)
{
    switch (type) {
    case WarehouseInventoryType::hasCounts:
        return QStringLiteral("WarehouseInventoryType.hasCounts");
    case WarehouseInventoryType::hasDeactivations:
        return QStringLiteral("WarehouseInventoryType.hasDeactivations");
    case WarehouseInventoryType::hasSpoils:
        return QStringLiteral("WarehouseInventoryType.hasSpoils");
    }
    // Reached only by a value that is no enumerator; the result is then a null QString. With no
    // default case in the switch, compilers can warn when a new enumerator lacks its text.
    return {};
}

QString toString(UIWarehouseInventoryItemType type)
{
    switch (type) {
    case UIWarehouseInventoryItemType::notSet:
        return QStringLiteral("UIWarehouseInventoryItemType.notSet");
    case UIWarehouseInventoryItemType::none:
        return QStringLiteral("UIWarehouseInventoryItemType.none");
    case UIWarehouseInventoryItemType::current:
        return QStringLiteral("UIWarehouseInventoryItemType.current");
    case UIWarehouseInventoryItemType::spoiled:
        return QStringLiteral("UIWarehouseInventoryItemType.spoiled");
    case UIWarehouseInventoryItemType::deactivated:
        return QStringLiteral("UIWarehouseInventoryItemType.deactivated");
    case UIWarehouseInventoryItemType::zeroed:
        return QStringLiteral("UIWarehouseInventoryItemType.zeroed");
    }
    return {};
}

namespace {

UIWarehouseInventoryItemType itemTypeFromProto(locations::WarehouseInventoryItemType type)
{
    switch (type) {
    case locations::NOT_SET:
        return UIWarehouseInventoryItemType::notSet;
    case locations::NONE:
        return UIWarehouseInventoryItemType::none;
    case locations::CURRENT:
        return UIWarehouseInventoryItemType::current;
    case locations::SPOILED:
        return UIWarehouseInventoryItemType::spoiled;
    case locations::DEACTIVATE_PRODUCT:
        return UIWarehouseInventoryItemType::deactivated;
    }
    // A wire value without a case above is read as notSet, so a line of an unfamiliar kind still
    // loads.
    return UIWarehouseInventoryItemType::notSet;
}

// None for zeroed, which is never sent.
std::optional<locations::WarehouseInventoryItemType> itemTypeToProto(UIWarehouseInventoryItemType type)
{
    switch (type) {
    case UIWarehouseInventoryItemType::notSet:
        return locations::NOT_SET;
    case UIWarehouseInventoryItemType::none:
        return locations::NONE;
    case UIWarehouseInventoryItemType::current:
        return locations::CURRENT;
    case UIWarehouseInventoryItemType::spoiled:
        return locations::SPOILED;
    case UIWarehouseInventoryItemType::deactivated:
        return locations::DEACTIVATE_PRODUCT;
    case UIWarehouseInventoryItemType::zeroed:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

UIWarehouseInventoryItem UIWarehouseInventoryItem::fromGrpc(const locations::WarehouseInventoryItem& item,
                                                            std::shared_ptr<UIProduct> product,
                                                            std::shared_ptr<UIUser> user,
                                                            std::shared_ptr<UIUser> supervisor,
                                                            const locations::WarehouseInventoryStockItem* stockFigures)
{
    UIWarehouseInventoryItem line;
    line.uuid = qs(item.uuid());
    line.id = item.id();
    // The SKU must be found before the product pointer is moved below; afterwards `product` is
    // null and skuOf would find nothing.
    line.sku = skuOf(product, item.sku_id());
    // Kept beside `sku` even when the lookup failed, since toGrpc falls back on it.
    line.skuId = item.sku_id();
    line.productId = item.product_id();
    line.product = std::move(product);
    line.type = itemTypeFromProto(item.item_type());
    if (item.has_amount())
        line.amount = item.amount().value();
    if (item.has_amount_override())
        line.amountOverride = item.amount_override().value();
    line.user = std::move(user);
    line.supervisor = std::move(supervisor);
    // The figures are read only during this call and the pointer is not stored. Without figures
    // the cost stays none instead of becoming 0.
    if (stockFigures)
        line.cost = stockFigures->cost();
    return line;
}

locations::WarehouseInventoryItem UIWarehouseInventoryItem::toGrpc() const
{
    locations::WarehouseInventoryItem m;
    m.set_product_id(productId);
    if (id)
        m.set_id(*id);
    m.set_uuid(ss(uuid));
    // The SKU object wins over the remembered id, so choosing another `sku` is enough to change
    // what is sent. With sku 7 and skuId 5, 7 is written; with no sku, 5.
    if (sku)
        m.set_sku_id(sku->id());
    else if (skuId)
        m.set_sku_id(*skuId);
    if (type) {
        // For zeroed there is no wire kind, so the field is left unset and the rest of the line is
        // still written.
        if (auto wire = itemTypeToProto(*type))
            m.set_item_type(*wire);
    }
    // The wrapper message is created only when a value exists, so a count of 0 is sent as 0 and an
    // uncounted line as absent.
    if (amount)
        m.mutable_amount()->set_value(*amount);
    if (amountOverride)
        m.mutable_amount_override()->set_value(*amountOverride);
    if (user)
        m.mutable_user_id()->set_value(user->id);
    // Lines built by UIWarehouseInventory::fromGrpc carry the signed-in user here, so saving a
    // count that was read back writes that user's id as supervisor.
    if (supervisor)
        m.mutable_supervisor_user_id()->set_value(supervisor->id);
    return m;
}

// An absent `type` also passes, because an empty optional differs from any value. With a
// supervisor, no user and type current, an override of 0 and no amount gives true; an amount of 0
// gives false, since somebody entered it.
bool UIWarehouseInventoryItem::isZeroingLine() const
{
    return !amount && (!amountOverride || *amountOverride == 0) && supervisor && !user
           && type != UIWarehouseInventoryItemType::none;
}

UIWarehouseInventoryStockItem UIWarehouseInventoryStockItem::fromGrpc(const locations::WarehouseInventoryStockItem& item,
                                                                      std::shared_ptr<UIProduct> product,
                                                                      UIWarehouseInventoryItemPtr zeroingLine)
{
    UIWarehouseInventoryStockItem s;
    s.productId = item.product_id();
    s.product = std::move(product);
    s.cost = item.cost();
    s.amount = item.amount();
    s.bringbacks = item.bringbacks();
    s.invariance = item.invariance();
    s.finalAmount = item.final_amount();
    s.inventoryItem = std::move(zeroingLine);
    return s;
}

// Supplies the default of startedAt, so it runs for each count constructed, also one about to be
// filled from a message. Time comes from the platform's clock and not directly from Qt.
QDateTime UIWarehouseInventory::nowUtc()
{
    return platform().clock().nowUtc();
}

QDateTime UIWarehouseInventory::nowLocal()
{
    return platform().clock().now();
}

UIWarehouseInventory UIWarehouseInventory::fromGrpc(const locations::WarehouseInventory& inventory,
                                                    const std::map<int, std::shared_ptr<UIProduct>>& productsById,
                                                    const std::vector<std::shared_ptr<UIUser>>& users,
                                                    std::shared_ptr<UIUser> signedInUser)
{
    // Default construction has already set startedAt to now, and nothing below replaces it;
    // createdAt and uuid are overwritten from the message.
    UIWarehouseInventory c;
    c.createdAt = utcDateTime(inventory.created_at());
    c.id = inventory.id();
    c.uuid = qs(inventory.uuid());
    c.skuLocationId = inventory.sku_location_id();
    c.status = qs(inventory.status());
    c.notes = qs(inventory.notes());
    c.countedPositions = inventory.counted_positions();
    c.totalPositions = inventory.total_positions();
    if (inventory.counts())
        c.types.push_back(WarehouseInventoryType::hasCounts);
    if (inventory.deactivates())
        c.types.push_back(WarehouseInventoryType::hasDeactivations);
    if (inventory.spoils())
        c.types.push_back(WarehouseInventoryType::hasSpoils);

    // The stock figures by product; a later entry replaces an earlier one.
    std::map<int, const locations::WarehouseInventoryStockItem*> figuresByProduct;
    // The map stores pointers into `inventory`, which stay valid because the message is const here
    // and outlives the call.
    for (const auto& figures : inventory.stock_items())
        figuresByProduct[figures.product_id()] = &figures;

    // Filled by the loop over the lines and read by the loop over the stock figures, so the lines
    // must come first. When a product has several zeroing lines, the last one is kept.
    std::map<int, UIWarehouseInventoryItemPtr> zeroingLines;
    for (const auto& item : inventory.items()) {
        std::shared_ptr<UIUser> countingUser;
        // The first user with the id is taken. Without an id or a match the pointer stays null,
        // which isZeroingLine reads as nobody having counted.
        if (item.has_user_id()) {
            for (const auto& u : users) {
                if (u && u->id == item.user_id().value()) {
                    countingUser = u;
                    break;
                }
            }
        }
        auto figures = figuresByProduct.find(item.product_id());
        auto line = std::make_shared<UIWarehouseInventoryItem>(UIWarehouseInventoryItem::fromGrpc(
            item, valueAt(productsById, item.product_id()), countingUser, signedInUser,
            figures == figuresByProduct.end() ? nullptr : figures->second));
        // This test and the next are independent. A current line with no amount and no counting
        // user goes into both `items` and the zeroing map as one shared object, so an edit through
        // either is seen in both. A deactivated zeroing line is reachable only through its stock
        // figures.
        if (line->type == UIWarehouseInventoryItemType::current || line->type == UIWarehouseInventoryItemType::spoiled)
            c.items.push_back(line);
        if (line->isZeroingLine())
            zeroingLines[line->productId] = line;
    }

    c.stockItems.reserve(static_cast<std::size_t>(inventory.stock_items_size()));
    // Makes one entry per message entry, in message order, duplicates included, unlike the map
    // above, which keeps one per product.
    for (const auto& figures : inventory.stock_items())
        c.stockItems.push_back(UIWarehouseInventoryStockItem::fromGrpc(
            figures, valueAt(productsById, figures.product_id()), valueAt(zeroingLines, figures.product_id())));
    return c;
}

locations::WarehouseInventory UIWarehouseInventory::toGrpc() const
{
    locations::WarehouseInventory m;
    m.set_id(id);
    m.set_uuid(ss(uuid));
    *m.mutable_started_at() = toTimestamp(startedAt);
    if (skuLocationId)
        m.set_sku_location_id(*skuLocationId);
    m.set_status(ss(status));
    m.set_notes(ss(notes));
    // Only `items` is written: null entries are skipped, and a line held solely by a stock figure
    // is not sent.
    for (const auto& line : items)
        if (line)
            *m.add_items() = line->toGrpc();
    return m;
}

// ---------------------------------------------------------------------------------------
// Transfers

UIInventoryTransferItem UIInventoryTransferItem::fromGrpc(const locations::InventoryTransferItem& item,
                                                          const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId)
{
    UIInventoryTransferItem line;
    line.id = item.id();
    line.uuid = qs(item.uuid());
    line.skuId = item.sku_id();
    // The product is found by SKU id and the SKU then inside that product. With no product, skuOf
    // returns null, while skuId keeps the id for toGrpc.
    line.product = valueAt(productsBySkuId, line.skuId);
    line.sku = skuOf(line.product, line.skuId);
    line.amount = item.amount();
    if (item.has_cost())
        line.cost = item.cost().value();
    return line;
}

locations::InventoryTransferItem UIInventoryTransferItem::toGrpc() const
{
    locations::InventoryTransferItem m;
    m.set_id(id);
    m.set_uuid(ss(uuid));
    m.set_sku_id(skuId);
    m.set_amount(amount);
    // An unknown cost stays absent on the wire instead of turning into a cost of 0.
    if (cost)
        m.mutable_cost()->set_value(*cost);
    return m;
}

QDateTime UIInventoryTransfer::nowUtc()
{
    return platform().clock().nowUtc();
}

UIInventoryTransfer UIInventoryTransfer::fromGrpc(const locations::InventoryTransfer& transfer,
                                                  const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId,
                                                  const std::map<int, UIWarehousePtr>& warehousesBySkuLocationId)
{
    UIInventoryTransfer t;
    t.id = transfer.id();
    t.uuid = qs(transfer.uuid());
    t.srcSkuLocationId = transfer.src_sku_location_id();
    t.dstSkuLocationId = transfer.dst_sku_location_id();
    // The dereference relies on srcSkuLocationId having just been assigned; the same holds for the
    // destination. Moving these lookups above the assignments would read an empty optional.
    t.srcWarehouse = valueAt(warehousesBySkuLocationId, *t.srcSkuLocationId);
    t.dstWarehouse = valueAt(warehousesBySkuLocationId, *t.dstSkuLocationId);
    t.createdAt = utcDateTime(transfer.created_at());
    t.reason = qs(transfer.reason());
    t.notes = qs(transfer.notes());
    // Makes the list present even when the transfer has no lines, so after reading, none never
    // stands for empty. It also has to precede the reserve, which dereferences the optional.
    t.items.emplace();
    t.items->reserve(static_cast<std::size_t>(transfer.items_size()));
    for (const auto& item : transfer.items())
        t.items->push_back(UIInventoryTransferItem::fromGrpc(item, productsBySkuId));
    t.totalCost = transfer.total_cost();
    // An unset timestamp reads as 0 seconds, so 0 means not completed and completedAt stays none;
    // without the test, such a transfer would appear completed in 1970.
    if (transfer.completed_at().seconds() > 0)
        t.completedAt = utcDateTime(transfer.completed_at());
    t.active = transfer.active();
    t.status = qs(transfer.status());
    return t;
}

locations::InventoryTransfer UIInventoryTransfer::toGrpc() const
{
    locations::InventoryTransfer m;
    m.set_id(id);
    m.set_uuid(ss(uuid));
    if (srcSkuLocationId)
        m.set_src_sku_location_id(*srcSkuLocationId);
    if (dstSkuLocationId)
        m.set_dst_sku_location_id(*dstSkuLocationId);
    *m.mutable_created_at() = toTimestamp(createdAt);
    // An absent reason or note is sent as empty text, so the difference between the two is lost on
    // the wire.
    m.set_reason(ss(reason.value_or(QString())));
    m.set_notes(ss(notes.value_or(QString())));
    // The fallback applies only to an absent status. One that is present but empty, as a newly
    // made transfer has, is written as empty text.
    m.set_status(ss(status.value_or(QStringLiteral("Draft"))));
    m.set_active(active.value_or(true));
    if (totalCost)
        m.set_total_cost(*totalCost);
    // An absent list and an empty one give the same message, with no lines.
    if (items)
        for (const auto& line : *items)
            *m.add_items() = line.toGrpc();
    return m;
}

} // namespace olp
