#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "delivery.pb.h"
#include "models/UIVisit.h"
#include "pick_orders.pb.h"
#include "products.pb.h"

// The rules of planning one delivery: where its lines come from, the line being edited,
// the merge of that line into the delivery, the checks, and what the items page shows.
// Free of streams, backend calls and widgets.

namespace olp {

class UIProduct;

// Whether saving creates a new delivery or updates the day's pick order.
enum class PlanDeliveryMode { create, edit };

// What the lookup found for the point of sale and day.
enum class DeliveryPickOrderState { alreadyHasVisit, withoutVisitYet, notExist, error, withNextOrder };

enum class DeliveryErrors { noItems, noPos, noRoute, noDate, noQuantity, noProduct, noPrice, alreadyHasItem };

using DeliveryErrorList = std::vector<DeliveryErrors>;

bool hasDeliveryError(const DeliveryErrorList& errors, DeliveryErrors error);

// ---------------------------------------------------------------------------------------
// Source lines
// ---------------------------------------------------------------------------------------

// The caches a source line is looked up in: the product of every SKU id, and the images.
struct PlannedLineLookups {
    const ProductsBySkuId* productsBySkuId = nullptr;
    const ProductImagesById* imagesById = nullptr;
};

// A delivery order the planning starts from: it has a uuid and its status reads "pending"
// in any case.
bool isPendingDeliveryOrder(const delivery::DeliveryOrder& order);

// Source lines turned into planned lines. The SKU is the one of the product the cache gives
// for the line's SKU id; a line whose SKU is not in the cache, or whose product does not
// list it, is left out. Lines of a pending order and of the day's pick order take the SKU's
// own price when it has one, else the line's; the standing order and the last visit take
// the line's price. The standing order and the last visit come sorted by product title.
std::vector<UIVisitItem> plannedLinesOfPendingOrder(const delivery::DeliveryOrder& order, const PlannedLineLookups& lookups);
std::vector<UIVisitItem> plannedLinesOfDayPickOrder(const pick_orders::PickOrder& order, const PlannedLineLookups& lookups);
std::vector<UIVisitItem> plannedLinesOfStandingOrder(const pick_orders::PickOrder& order, const PlannedLineLookups& lookups);
std::vector<UIVisitItem> plannedLinesOfLastVisit(const visits::Visit& visit, const PlannedLineLookups& lookups);

// By product title in character-code order (upper case before lower case); stable.
void sortPlannedLinesByTitle(std::vector<UIVisitItem>& lines);

// ---------------------------------------------------------------------------------------
// The line being edited
// ---------------------------------------------------------------------------------------

// A copy of one planned line. The editor changes only the copy; "Done" puts it into the
// delivery and the back arrow drops it, so a line in the delivery always keeps a quantity
// and a price. While typed, quantity and price may be absent (not a number).
struct PlannedLineDraft {
    // uuid, product, image, SKU, position and add; its price and quantity are below.
    UIVisitItem line;
    std::optional<int> quantity;
    std::optional<int> price; // cents

    // The copy of a line of the delivery.
    static PlannedLineDraft of(const UIVisitItem& line);
    // A new empty line: a new UUID, price 0, add 0, no quantity, product or SKU.
    static PlannedLineDraft empty();
    // The line as the delivery holds it (absent figures as 0; "Done" accepts none).
    UIVisitItem committed() const;
};

// The price a SKU is sold at: its own when it has one, else the product's price times its
// conversion factor (cents).
int plannedSkuPrice(const products::ProductSku& sku, int productPriceCents);
// Product, image, SKU, position (the SKU id) and price of the picked SKU.
void changePlannedLineProduct(PlannedLineDraft& draft, const UIProduct& product, const products::ProductSku& sku);
// The quantity typed: a whole number with an optional sign, blanks around allowed; none
// for anything else.
std::optional<int> plannedQuantityOfText(const QString& text);
// Money typed as dollars, in cents rounded half away from zero (12.3 gives 1230); none for
// a text that is no number or does not fit.
std::optional<int> plannedPriceOfText(const QString& text);

// ---------------------------------------------------------------------------------------
// Merging and checks
// ---------------------------------------------------------------------------------------

// The checks of "Done": noQuantity (absent or below 0), noPrice, noProduct, and
// alreadyHasItem when another line of the delivery has the same SKU at another price. The
// line the draft is a copy of is not "another line".
DeliveryErrorList plannedLineErrors(const PlannedLineDraft& draft, const std::vector<UIVisitItem>& items);
// Puts a checked draft into the lines: it replaces the line it is a copy of, or is appended
// when no other line has its SKU; every other line of the same SKU takes its quantity (the
// quantity is replaced, not added).
void mergePlannedLine(std::vector<UIVisitItem>& items, const PlannedLineDraft& draft);
// +1 or -1 on the lines with that uuid, from the given line's quantity; -1 does nothing
// when the quantity is 0 or below. False when nothing changed.
bool stepPlannedLineQuantity(std::vector<UIVisitItem>& items, const UIVisitItem& line, int step);

// Appended to the list, in this order: noDate, noRoute, noPos for what is missing; true
// when nothing was appended.
bool appendPickOrderInfoErrors(const PlannedDelivery& planned, DeliveryErrorList& errors);
// The same with noItems after noDate.
bool appendPlannedDeliveryErrors(const PlannedDelivery& planned, DeliveryErrorList& errors);
// Removes every occurrence of the error.
void removeDeliveryError(DeliveryErrorList& errors, DeliveryErrors error);

// ---------------------------------------------------------------------------------------
// The items page
// ---------------------------------------------------------------------------------------

// The lines shown for a search: all in their order for a blank search; otherwise those
// whose product code or title contains the search (lower-cased, blanks kept), sorted by
// title.
std::vector<const UIVisitItem*> shownPlannedLines(const std::vector<UIVisitItem>& items, const QString& search);
// "$0" for no lines, else the sum of price × quantity in the currency format.
QString plannedLinesTotalText(const std::vector<const UIVisitItem*>& lines);
// "(unit - factor)" of the line's SKU among its product's SKUs; "" without one.
QString plannedLineSkuText(const UIVisitItem& line);

} // namespace olp
