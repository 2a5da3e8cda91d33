#pragma once

// The pure rules of purchasing: cost texts, line costs, the checks of vendors, documents
// and lines, the vendor and warehouse searches and the reading of document lines.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "clients/Caches.h"
#include "locations.pb.h"
#include "models/OrderDocument.h"
#include "models/UIVendor.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;

using UIVendorPtrList = std::vector<std::shared_ptr<UIVendor>>;
using LocationPtrList = std::vector<Shared<locations::Location>>;
using ProductsBySku = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;

enum class EditingVendorError { emptyCode, emptyTitle };
enum class OrderDocumentErrors { noVendor, noLocation, noItems, noDate, noProductFamily };
enum class OrderDocumentItemErrors { noQuantity, noCost, negativeCost, noProduct };

// "EditingVendorError.emptyCode", "OrderDocumentErrors.noVendor", ...
QString toString(EditingVendorError error);
QString toString(OrderDocumentErrors error);
QString toString(OrderDocumentItemErrors error);

namespace vendorrules {

// ---- money --------------------------------------------------------------------------

// The typed amount in cents (rounded half away from zero); none for a text that is no
// finite number ("12.34" gives 1234, "0.125" gives 13, "-1" gives -100).
std::optional<int> costTextToCents(const QString& text);
// The quantity typed; none for a text that is no whole number.
std::optional<int> quantityText(const QString& text);
// A line's cost from its product: product cost (currency units) × the SKU's conversion
// factor (1 without a SKU) in cents, rounded (1.25 × 12 gives 1500).
int defaultLineCost(double productCost, std::optional<int> conversionFactor);
// A recommended line's cost: the same product, cut to whole cents (0.333 × 3 gives 99).
int recommendationLineCost(double productCost, int conversionFactor);
// The cost of a SKU as the warehouse's last receipt paid it; none when no receipt did.
std::optional<int> lastReceiptCost(const std::vector<vendors::LastReceiptCost>& costs, int skuId);

// ---- checks -------------------------------------------------------------------------

// emptyCode, emptyTitle for a missing or empty text; blanks count as present.
std::vector<EditingVendorError> vendorErrors(const UIVendor& vendor);
// onCreate adds noItems for a document without lines; a purchase order needs a vendor and
// a date, a receipt its warehouse, a vendor and a date.
std::vector<OrderDocumentErrors> documentErrors(const OrderDocument& document, bool hasLines,
                                                std::optional<int> skuLocationId, bool onCreate);
// Both checks of the line editor at once: a missing or negative quantity, a missing or
// negative cost, a missing product or SKU.
std::vector<OrderDocumentItemErrors> lineErrors(const OrderDocumentItem& line);

// The texts the pages show.
QString vendorErrorText(EditingVendorError error);
QString documentErrorText(OrderDocumentErrors error);
QString lineErrorText(OrderDocumentItemErrors error);

// ---- searches -----------------------------------------------------------------------

// The vendors whose title, lower-cased, contains the lower-cased text (not trimmed); all
// for a blank text. None gives none.
std::optional<UIVendorPtrList> filterVendors(const std::optional<UIVendorPtrList>& vendors, const QString& text);
// The locations of kind "warehouse" (any case), in map order.
LocationPtrList warehouseLocations(const IdMap<locations::Location>& locations);
// The warehouses whose description, or failing that code, contains the text ignoring case;
// all for an empty text.
LocationPtrList filterWarehouses(const LocationPtrList& warehouses, const QString& text);
// The vendor list of the cache: every vendor but those of type "C", in map order.
UIVendorPtrList vendorList(const IdMap<vendors::Vendor>& vendors);

// ---- document lines ------------------------------------------------------------------

// The product of "0000" "Unknown" that stands in for a SKU no cached product has.
std::shared_ptr<UIProduct> unknownProduct();
// A SKU message carrying only the id.
products::ProductSku skuWithId(int skuId);

// A purchase-order line: the cached product of its SKU, or the "Unknown" product keeping
// the SKU id.
std::shared_ptr<OrderDocumentItem> purchaseOrderLine(const vendors::PurchaseOrderItem& item, const ProductsBySku& productsBySku);

struct ReceiptLineContext {
    ProductsBySku productsBySku;
    const IdMap<vendors::Product>* vendorProducts = nullptr;
    const VendorsById* vendorsById = nullptr;
    // Products by id, for the product a distributor line names.
    ProductsBySku productsById;
};

// A receipt line: an ordinary line for a SKU (the "Unknown" product keeping the SKU id
// when no cached product has it); a distributor line without SKU, titled by its vendor
// product, "N/A" without one, "Discount" for a negative cost, "Fuel Charge" for an empty
// title (the last two flagged as charges).
std::shared_ptr<OrderDocumentItem> receiptLine(const vendors::ReceiptItem& item, const ReceiptLineContext& context);
// Whether the line names a SKU that no cached product has (shown read-only).
bool isUnknownProductLine(const OrderDocumentItem& line);

// A receipt line (new uuid, id 0) copying cost, quantity, product, note and SKU.
std::shared_ptr<OrderDocumentItem> receiptLineFrom(const OrderDocumentItem& line);
// A line of the document's kind with the edited line's id, uuid, cost, quantity, product,
// note and SKU.
std::shared_ptr<OrderDocumentItem> documentLineFrom(const OrderDocumentItem& line, OrderDocumentType type);

// The sum of cost × quantity over the lines (a missing one counts 0), whole cents.
int linesTotal(const OrderDocumentItems& lines);

} // namespace vendorrules
} // namespace olp
