/*
 * Turns typed texts, cached records and document lines into the amounts, error lists and display
 * texts of purchasing, keeping no state between calls. Raw order and receipt items enter through
 * purchaseOrderLine or receiptLine, which join them to the cached products and fall back to the
 * "Unknown" product that isUnknownProductLine later recognises. lineErrors checks one edited line
 * and documentErrors the document around it; an empty list means the check passed. Line costs are
 * whole cents in an int, while product costs arrive as doubles in currency units.
 */
#include "blocs/vendors/VendorRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "models/TypedNumbers.h"

namespace olp {

QString toString(EditingVendorError error)
{
    return error == EditingVendorError::emptyCode ? QStringLiteral("EditingVendorError.emptyCode")
                                                  : QStringLiteral("EditingVendorError.emptyTitle");
}

// The last enumerator shares the return after the switch, so every path yields a text. A new
// enumerator needs its own case, or it would read as noProductFamily; the other switches in this
// namespace follow the same pattern.
QString toString(OrderDocumentErrors error)
{
    switch (error) {
    case OrderDocumentErrors::noVendor:
        return QStringLiteral("OrderDocumentErrors.noVendor");
    case OrderDocumentErrors::noLocation:
        return QStringLiteral("OrderDocumentErrors.noLocation");
    case OrderDocumentErrors::noItems:
        return QStringLiteral("OrderDocumentErrors.noItems");
    case OrderDocumentErrors::noDate:
        return QStringLiteral("OrderDocumentErrors.noDate");
    case OrderDocumentErrors::noProductFamily:
        break;
    }
    return QStringLiteral("OrderDocumentErrors.noProductFamily");
}

QString toString(OrderDocumentItemErrors error)
{
    switch (error) {
    case OrderDocumentItemErrors::noQuantity:
        return QStringLiteral("OrderDocumentItemErrors.noQuantity");
    case OrderDocumentItemErrors::noCost:
        return QStringLiteral("OrderDocumentItemErrors.noCost");
    case OrderDocumentItemErrors::negativeCost:
        return QStringLiteral("OrderDocumentItemErrors.negativeCost");
    case OrderDocumentItemErrors::noProduct:
        break;
    }
    return QStringLiteral("OrderDocumentItemErrors.noProduct");
}

namespace vendorrules {

std::optional<int> costTextToCents(const QString& text)
{
    // Both bounds lie inside the 32-bit int range (up to 2'147'483'647), so an accepted amount
    // fits the int returned.
    const auto cents = parseTypedMoney(text, MoneyField{-2'000'000'000, 2'000'000'000});
    return cents.ok() ? std::optional<int>(cents.intValue()) : std::nullopt;
}

std::optional<int> quantityText(const QString& text)
{
    // The signed field leaves the sign to the later check: lineErrors reports a negative quantity
    // as noQuantity.
    const auto n = parseTypedQuantity(text, QuantityField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

// Multiplies before converting to cents, so fractions of a cent in the product cost still count:
// 0.333 × 12 is 3.996 and gives 400, where rounding the unit cost first would give 33 × 12 = 396.
int defaultLineCost(double productCost, std::optional<int> conversionFactor)
{
    return unitsToCents(productCost * conversionFactor.value_or(1));
}

// Not interchangeable with defaultLineCost: for 0.333 × 3 = 0.999 this gives 99 and the other 100.
int recommendationLineCost(double productCost, int conversionFactor)
{
    return unitsToCentsTruncated(productCost * conversionFactor);
}

std::optional<int> lastReceiptCost(const std::vector<vendors::LastReceiptCost>& costs, int skuId)
{
    // The first entry for the SKU wins if there are several. A recorded cost of 0 is returned as
    // 0, which callers can tell apart from no entry.
    for (const auto& c : costs)
        if (c.sku_id() == skuId)
            return c.cost();
    return std::nullopt;
}

std::vector<EditingVendorError> vendorErrors(const UIVendor& vendor)
{
    std::vector<EditingVendorError> errors;
    if (!vendor.code || vendor.code->isEmpty())
        errors.push_back(EditingVendorError::emptyCode);
    if (!vendor.title || vendor.title->isEmpty())
        errors.push_back(EditingVendorError::emptyTitle);
    return errors;
}

// Checks run independently, so the result can hold several errors, in the order of the code: an
// empty new receipt gives noItems, noLocation, noVendor, noDate. noProductFamily is not reported
// here. A location id of 0 counts as present, since only the optional is tested.
std::vector<OrderDocumentErrors> documentErrors(const OrderDocument& document, bool hasLines,
                                                std::optional<int> skuLocationId, bool onCreate)
{
    std::vector<OrderDocumentErrors> errors;
    if (onCreate && !hasLines)
        errors.push_back(OrderDocumentErrors::noItems);
    if (document.getType() == OrderDocumentType::Receipt && !skuLocationId)
        errors.push_back(OrderDocumentErrors::noLocation);
    if (!document.vendor)
        errors.push_back(OrderDocumentErrors::noVendor);
    if (!document.orderDate || document.orderDate->isEmpty())
        errors.push_back(OrderDocumentErrors::noDate);
    return errors;
}

// Zero is accepted for both quantity and cost. The two cost errors exclude each other, so a line
// with quantity -1, cost -5 and no product gives noQuantity, negativeCost, noProduct.
std::vector<OrderDocumentItemErrors> lineErrors(const OrderDocumentItem& line)
{
    std::vector<OrderDocumentItemErrors> errors;
    if (!line.qty || *line.qty < 0)
        errors.push_back(OrderDocumentItemErrors::noQuantity);
    if (!line.cost)
        errors.push_back(OrderDocumentItemErrors::noCost);
    else if (*line.cost < 0)
        errors.push_back(OrderDocumentItemErrors::negativeCost);
    if (!line.product || !line.sku)
        errors.push_back(OrderDocumentItemErrors::noProduct);
    return errors;
}

QString vendorErrorText(EditingVendorError error)
{
    return error == EditingVendorError::emptyCode ? QStringLiteral("Code must not be empty") : QStringLiteral("Title must not be empty");
}

QString documentErrorText(OrderDocumentErrors error)
{
    switch (error) {
    case OrderDocumentErrors::noVendor:
        return QStringLiteral("Select Vendor");
    case OrderDocumentErrors::noLocation:
        return QStringLiteral("Select Warehouse");
    case OrderDocumentErrors::noItems:
        return QStringLiteral("No items");
    case OrderDocumentErrors::noDate:
        return QStringLiteral("Select Order Date");
    case OrderDocumentErrors::noProductFamily:
        break;
    }
    return QStringLiteral("Select Product Family");
}

QString lineErrorText(OrderDocumentItemErrors error)
{
    switch (error) {
    case OrderDocumentItemErrors::noQuantity:
        return QStringLiteral("Input Quantity");
    case OrderDocumentItemErrors::noCost:
        return QStringLiteral("Input Cost");
    case OrderDocumentItemErrors::negativeCost:
        return QStringLiteral("Cannot be Negative");
    case OrderDocumentItemErrors::noProduct:
        break;
    }
    return QStringLiteral("Select Product");
}

// Keeps an absent list distinct from an empty one: absent stays absent whatever the text, while a
// search without hits gives an empty list.
std::optional<UIVendorPtrList> filterVendors(const std::optional<UIVendorPtrList>& vendors, const QString& text)
{
    if (!vendors)
        return std::nullopt;
    // Trimming serves only this blank test; the query below keeps its spaces, so "acme " does not
    // find the title "Acme".
    if (text.trimmed().isEmpty())
        return vendors;
    const QString query = text.toLower();
    UIVendorPtrList out;
    for (const auto& v : *vendors)
        if (v && v->title.value_or(QString()).toLower().contains(query))
            out.push_back(v);
    return out;
}

LocationPtrList warehouseLocations(const IdMap<locations::Location>& locations)
{
    LocationPtrList out;
    for (const auto& [id, location] : locations)
        if (location && qs(location->kind()).toLower() == QStringLiteral("warehouse"))
            out.push_back(location);
    return out;
}

// Entries must be non-null, as those from warehouseLocations are, because they are dereferenced
// unchecked. Unlike filterVendors, a text of spaces is searched for as typed.
LocationPtrList filterWarehouses(const LocationPtrList& warehouses, const QString& text)
{
    if (text.isEmpty())
        return warehouses;
    const QString query = text.toLower();
    LocationPtrList out;
    for (const auto& location : warehouses)
        if (qs(location->warehouse().description()).toLower().contains(query) ||
            qs(location->warehouse().code()).toLower().contains(query))
            out.push_back(location);
    return out;
}

// Builds new UIVendor objects on each call, so the pointers of two calls differ even for the same
// vendor; compare by id. Null entries are dropped, and the reserve is only an upper bound.
UIVendorPtrList vendorList(const IdMap<vendors::Vendor>& vendors)
{
    UIVendorPtrList out;
    out.reserve(vendors.size());
    for (const auto& [id, vendor] : vendors)
        if (vendor && vendor->vendor_type() != "C")
            out.push_back(std::make_shared<UIVendor>(UIVendor::fromGrpc(*vendor)));
    return out;
}

// The code and title must stay the same as those isUnknownProductLine compares, or such lines are
// no longer recognised.
std::shared_ptr<UIProduct> unknownProduct()
{
    return std::make_shared<UIProduct>(QStringLiteral("0000"), QStringLiteral("Unknown"));
}

products::ProductSku skuWithId(int skuId)
{
    products::ProductSku sku;
    sku.set_id(skuId);
    return sku;
}

namespace {

// Returns both product and SKU or neither. The index leads to the product, whose own SKU list must
// then contain the id; a null index, a missing or null product, or a product without that SKU all
// end in the empty pair.
std::pair<std::shared_ptr<UIProduct>, std::optional<products::ProductSku>> vendorLineProductAndSku(const ProductsBySku& productsBySku, int skuId)
{
    if (productsBySku)
        if (const auto* product = productsBySku->find(skuId); product && *product)
            for (const auto& sku : (*product)->skus)
                if (sku && sku->id() == skuId)
                    return {*product, *sku};
    return {nullptr, std::nullopt};
}

} // namespace

std::shared_ptr<OrderDocumentItem> purchaseOrderLine(const vendors::PurchaseOrderItem& item, const ProductsBySku& productsBySku)
{
    auto [product, sku] = vendorLineProductAndSku(productsBySku, item.sku_id());
    // Testing the product is enough, since the helper never gives one without its SKU.
    if (!product)
        return std::make_shared<UIPurchaseOrderItem>(UIPurchaseOrderItem::fromGrpc(item, unknownProduct(), skuWithId(item.sku_id())));
    return std::make_shared<UIPurchaseOrderItem>(UIPurchaseOrderItem::fromGrpc(item, product, sku));
}

// A nonzero SKU id makes an ordinary line. Id 0 makes a distributor line, whose title is settled
// in steps, later ones overriding earlier: "N/A", then the vendor product's title, then "Discount"
// or "Fuel Charge".
std::shared_ptr<OrderDocumentItem> receiptLine(const vendors::ReceiptItem& item, const ReceiptLineContext& context)
{
    if (item.sku_id() != 0) {
        auto [product, sku] = vendorLineProductAndSku(context.productsBySku, item.sku_id());
        if (!product)
            return std::make_shared<UIReceiptItem>(UIReceiptItem::fromGrpc(item, unknownProduct(), skuWithId(item.sku_id())));
        return std::make_shared<UIReceiptItem>(UIReceiptItem::fromGrpc(item, product, sku));
    }
    auto vendorProduct = std::make_shared<VendorProduct>();
    vendorProduct->title = QStringLiteral("N/A");
    // The vendor product id has its own presence flag, so an unset id is told apart from 0.
    // Without an id, a list or a match, the "N/A" line product made above stays.
    if (item.has_vendor_product_id() && context.vendorProducts)
        if (const auto* found = context.vendorProducts->find(item.vendor_product_id().value()); found && *found) {
            std::shared_ptr<UIProduct> product;
            if ((*found)->has_product_id() && context.productsById)
                product = context.productsById->value((*found)->product_id().value());
            vendorProduct = std::make_shared<VendorProduct>(VendorProduct::fromGrpc(**found, context.vendorsById, product));
        }
    bool charge = false;
    // The cost is tested before the empty title, so a negative cost always reads "Discount": cost
    // -250 with an empty title is a discount, cost 500 with an empty title a fuel charge. The
    // "N/A" title is not empty, so cost 500 without a vendor product is not flagged. The title is
    // changed on this line's own object, not on the cached record.
    if (item.cost() < 0) {
        vendorProduct->title = QStringLiteral("Discount");
        charge = true;
    }
    if (vendorProduct->title.isEmpty()) {
        vendorProduct->title = QStringLiteral("Fuel Charge");
        charge = true;
    }
    auto line = std::make_shared<UIDazevaReceiptItem>(UIDazevaReceiptItem::fromGrpc(item, vendorProduct));
    line->isSpecialLine = charge;
    return line;
}

// All four conditions are needed: a real product may carry the code "0000", but then its id, title
// or SKUs set it apart.
bool isUnknownProductLine(const OrderDocumentItem& line)
{
    return line.product && line.product->id == 0 && line.product->code == QStringLiteral("0000") &&
           line.product->title == QStringLiteral("Unknown") && line.product->skus.empty();
}

namespace {

// Leaves out id and uuid on purpose of its callers: receiptLineFrom wants a new identity,
// documentLineFrom copies the old one itself. The product is shared with the source line, not
// cloned.
void vendorLineCopyCommon(const OrderDocumentItem& from, OrderDocumentItem& to)
{
    to.cost = from.cost;
    to.qty = from.qty;
    to.product = from.product;
    to.notes = from.notes;
    to.sku = from.sku;
}

} // namespace

std::shared_ptr<OrderDocumentItem> receiptLineFrom(const OrderDocumentItem& line)
{
    auto out = std::make_shared<UIReceiptItem>();
    vendorLineCopyCommon(line, *out);
    return out;
}

// The target type alone picks the class, and any type but PurchaseOrder gives a receipt line. Only
// the fields copied here carry over; others, such as isSpecialLine, do not.
std::shared_ptr<OrderDocumentItem> documentLineFrom(const OrderDocumentItem& line, OrderDocumentType type)
{
    std::shared_ptr<OrderDocumentItem> out;
    if (type == OrderDocumentType::PurchaseOrder)
        out = std::make_shared<UIPurchaseOrderItem>();
    else
        out = std::make_shared<UIReceiptItem>();
    out->id = line.id;
    out->uuid = line.uuid;
    vendorLineCopyCommon(line, *out);
    return out;
}

// Adds in 64 bits and narrows only at the end. Lines of 1500 × 2 and 250 × 3 give 3750.
int linesTotal(const OrderDocumentItems& lines)
{
    std::int64_t total = 0;
    for (const auto& line : lines)
        if (line)
            total += static_cast<std::int64_t>(line->cost.value_or(0)) * line->qty.value_or(0);
    // A total beyond int is held at the limit instead of wrapping: 2'000'000 × 2'000 =
    // 4'000'000'000 comes back as 2'147'483'647.
    return static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

} // namespace vendorrules
} // namespace olp
