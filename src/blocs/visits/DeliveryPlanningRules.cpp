/*
 * Turns orders and visits into planned lines, then carries one line at a time through edit, check
 * and merge. The four source readers reduce their items to a common intermediate line, which is
 * resolved against the product cache in one place. An edit works on a draft that is checked
 * against the delivery's lines before it is merged into them. Lines are matched by uuid when
 * replaced or stepped, and by SKU when quantities are aligned. Figures are whole cents and whole
 * counts, with absence kept apart from 0 only in the draft.
 */
#include "blocs/visits/DeliveryPlanningRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLocale>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "models/Uuids.h"
#include "utils/Logger.h"
#include "models/TypedNumbers.h"

namespace olp {

namespace {

// The common shape of the four kinds of source item, so that lookup, pricing and logging exist
// once. With skuPriceWins set, a SKU priced 250 beats a line price of 199; without it the line
// stays at 199.
struct PlannedSourceLine {
    int skuId = 0;
    QString uuid;
    std::optional<int> linePrice;
    int quantity = 0;
    QString position;
    bool skuPriceWins = false;
};

// Gives the first SKU with that id, or null. The pointer leads into the product, so it must not
// outlive it.
const products::ProductSku* plannedSkuOf(const products::Product& product, int skuId)
{
    for (const auto& sku : product.skus())
        if (sku.id() == skuId)
            return &sku;
    return nullptr;
}

// Resolves one source line, or gives none when the product cache, the product or the SKU is
// missing. A missing image cache does not drop the line; it only stays without an image.
std::optional<UIVisitItem> plannedLineOf(const PlannedSourceLine& source, const PlannedLineLookups& lookups)
{
    if (!lookups.productsBySkuId)
        return std::nullopt;
    const auto* found = lookups.productsBySkuId->find(source.skuId);
    if (!found || !*found)
        return std::nullopt;
    const auto& product = *found;
    const products::ProductSku* sku = plannedSkuOf(*product, source.skuId);
    if (!sku)
        return std::nullopt;
    UIVisitItem line;
    line.uuid = source.uuid;
    line.product = product;
    if (lookups.imagesById)
        line.productImage = lookups.imagesById->value(product->product_image_id());
    line.skuId = sku->id();
    // When neither the SKU nor the source supplies a price the line costs 0, so a planned line
    // never lacks one.
    line.price = source.skuPriceWins && sku->has_price() ? sku->price().value() : source.linePrice.value_or(0);
    line.addActual = source.quantity;
    line.position = source.position;
    return line;
}

// Keeps the source order and logs each line it leaves out, as the caller gets no other sign that
// the result is shorter than the order. The text in what names the source in that log entry.
template <class Sources>
std::vector<UIVisitItem> plannedLinesOf(const Sources& sources, const PlannedLineLookups& lookups, const char* what)
{
    std::vector<UIVisitItem> lines;
    for (const PlannedSourceLine& source : sources) {
        if (auto line = plannedLineOf(source, lookups))
            lines.push_back(std::move(*line));
        else
            Logger::instance().addToLog(QStringLiteral("%1: SKU %2 is not among the loaded products; its line is left out")
                                 .arg(QString::fromLatin1(what))
                                 .arg(source.skuId));
    }
    return lines;
}

// An unset protobuf message field still reads as a default instance, so the caller passes
// has_price() along. An absent price becomes 0, not an empty optional.
std::optional<int> plannedPriceOf(const google::protobuf::Int32Value& price, bool present)
{
    return present ? std::optional<int>(price.value()) : std::optional<int>(0);
}

} // namespace

bool hasDeliveryError(const DeliveryErrorList& errors, DeliveryErrors error)
{
    return std::find(errors.begin(), errors.end(), error) != errors.end();
}

bool isPendingDeliveryOrder(const delivery::DeliveryOrder& order)
{
    return !order.uuid().empty() && !order.status().empty() && qs(order.status()).toLower() == QStringLiteral("pending");
}

// The position is the SKU id as text, as it is after a product change in the editor: SKU 17 gets
// position "17".
std::vector<UIVisitItem> plannedLinesOfPendingOrder(const delivery::DeliveryOrder& order, const PlannedLineLookups& lookups)
{
    std::vector<PlannedSourceLine> sources;
    for (const auto& item : order.items())
        sources.push_back({item.sku_id(), qs(item.uuid()), item.price(), item.amount(), QString::number(item.sku_id()), true});
    return plannedLinesOf(sources, lookups, "Pending delivery order");
}

// The uuid given to each line matters later, because merging, stepping and deleting find lines by
// it.
std::vector<UIVisitItem> plannedLinesOfDayPickOrder(const pick_orders::PickOrder& order, const PlannedLineLookups& lookups)
{
    std::vector<PlannedSourceLine> sources;
    for (const auto& item : order.items())
        sources.push_back({item.sku_id(), uuidTextOrNew(item.uuid()), plannedPriceOf(item.price(), item.has_price()),
                           item.amount(), qs(item.position()), true});
    return plannedLinesOf(sources, lookups, "Pick order of the day");
}

std::vector<UIVisitItem> plannedLinesOfStandingOrder(const pick_orders::PickOrder& order, const PlannedLineLookups& lookups)
{
    std::vector<PlannedSourceLine> sources;
    for (const auto& item : order.items())
        sources.push_back({item.sku_id(), uuidTextOrNew(item.uuid()), plannedPriceOf(item.price(), item.has_price()),
                           item.amount(), qs(item.position()), false});
    auto lines = plannedLinesOf(sources, lookups, "Standing order");
    sortPlannedLinesByTitle(lines);
    return lines;
}

// The quantity sold on that visit becomes the planned quantity.
std::vector<UIVisitItem> plannedLinesOfLastVisit(const visits::Visit& visit, const PlannedLineLookups& lookups)
{
    std::vector<PlannedSourceLine> sources;
    for (const auto& item : visit.items()) {
        sources.push_back({item.sku_id(), uuidTextOrNew(item.uuid()), plannedPriceOf(item.price(), item.has_price()), item.qty_sold(),
                           qs(item.position()), false});
    }
    auto lines = plannedLinesOf(sources, lookups, "Last order");
    sortPlannedLinesByTitle(lines);
    return lines;
}

// A line without a product compares as an empty title and so comes first.
void sortPlannedLinesByTitle(std::vector<UIVisitItem>& lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const UIVisitItem& a, const UIVisitItem& b) {
        const std::string ta = a.product ? a.product->title() : std::string();
        const std::string tb = b.product ? b.product->title() : std::string();
        return ta < tb;
    });
}

// Quantity and price are copied into the draft's own fields, which the editor changes. The figures
// inside line go stale from then on, and committed() overwrites them.
PlannedLineDraft PlannedLineDraft::of(const UIVisitItem& line)
{
    PlannedLineDraft draft;
    draft.line = line;
    draft.quantity = line.addActual;
    draft.price = line.price;
    return draft;
}

// Quantity stays absent, so "Done" on an untouched draft reports noQuantity and noProduct. The
// price of 0 counts as present and passes the check.
PlannedLineDraft PlannedLineDraft::empty()
{
    PlannedLineDraft draft;
    draft.line = UIVisitItem::fromVisit();
    draft.line.price = 0;
    draft.line.add = 0;
    draft.price = 0;
    return draft;
}

UIVisitItem PlannedLineDraft::committed() const
{
    UIVisitItem out = line;
    out.addActual = quantity.value_or(0);
    out.price = price.value_or(0);
    return out;
}

// A product price of 150 with a factor of 12 gives 1800. The product is formed in 64 bits and
// clamped, so 50000 times 100000 ends at 2147483647 instead of overflowing an int.
int plannedSkuPrice(const products::ProductSku& sku, int productPriceCents)
{
    if (sku.has_price())
        return sku.price().value();
    const long long cents = static_cast<long long>(sku.conversion_factor()) * productPriceCents;
    return static_cast<int>(std::clamp<long long>(cents, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The uuid is left alone, so a draft copied from a line still replaces that line when merged. The
// typed quantity stays too, while a typed price gives way to that of the new SKU.
void changePlannedLineProduct(PlannedLineDraft& draft, const UIProduct& product, const products::ProductSku& sku)
{
    draft.line.product = std::make_shared<const products::Product>(product.toGrpc());
    draft.line.productImage = product.image ? std::make_shared<const products::ProductImage>(*product.image) : nullptr;
    draft.line.skuId = sku.id();
    draft.line.position = QString::number(sku.id());
    draft.price = plannedSkuPrice(sku, product.price);
}

// A negative number is accepted here and refused later: "-3" becomes -3, which plannedLineErrors
// reports as noQuantity.
std::optional<int> plannedQuantityOfText(const QString& text)
{
    const auto n = parseTypedQuantity(text, QuantityField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

std::optional<int> plannedPriceOfText(const QString& text)
{
    const auto n = parseTypedMoney(text, MoneyField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

// Gathers every finding instead of stopping at the first, so the editor can mark all fields at
// once. A quantity of 0 is accepted.
DeliveryErrorList plannedLineErrors(const PlannedLineDraft& draft, const std::vector<UIVisitItem>& items)
{
    DeliveryErrorList errors;
    if (!draft.quantity || *draft.quantity < 0)
        errors.push_back(DeliveryErrors::noQuantity);
    if (!draft.price)
        errors.push_back(DeliveryErrors::noPrice);
    if (!draft.line.product)
        errors.push_back(DeliveryErrors::noProduct);
    // With SKU 7 already planned at 500, a new draft of it at 450 is refused, while one at 500
    // passes and is left to the merge. An absent price is compared as 0.
    const bool otherPrice = std::any_of(items.begin(), items.end(), [&](const UIVisitItem& item) {
        return item.uuid != draft.line.uuid && item.skuId == draft.line.skuId && item.price != draft.price.value_or(0);
    });
    if (otherPrice)
        errors.push_back(DeliveryErrors::alreadyHasItem);
    return errors;
}

// Expects a draft that passed plannedLineErrors, since absent figures would be stored as 0. If SKU
// 7 is planned with quantity 2 and a new draft has it with 5, the planned line ends at 5 and
// nothing is appended.
void mergePlannedLine(std::vector<UIVisitItem>& items, const PlannedLineDraft& draft)
{
    const UIVisitItem committed = draft.committed();
    bool replaced = false;
    bool sameSku = false;
    for (UIVisitItem& item : items) {
        // The uuid is tested first, so the edited line is replaced whole even when its SKU has
        // changed. The loop runs on afterwards to reach other lines of the same SKU.
        if (item.uuid == committed.uuid) {
            item = committed;
            replaced = true;
        } else if (item.skuId == committed.skuId) {
            item.addActual = committed.addActual;
            sameSku = true;
        }
    }
    if (!replaced && !sameSku)
        items.push_back(committed);
}

bool stepPlannedLineQuantity(std::vector<UIVisitItem>& items, const UIVisitItem& line, int step)
{
    // Read before the loop, because line may refer to an element of items that the loop
    // overwrites. An absent quantity counts as 0, so a step of +1 gives 1.
    const int quantity = line.addActual.value_or(0);
    if (step < 0 && quantity <= 0)
        return false;
    for (UIVisitItem& item : items) {
        if (item.uuid == line.uuid) {
            item = line;
            item.addActual = quantity + step;
        }
    }
    return true;
}

// The result covers only this call: errors already in the list are kept but do not make it false.
bool appendPickOrderInfoErrors(const PlannedDelivery& planned, DeliveryErrorList& errors)
{
    const std::size_t before = errors.size();
    if (planned.date.isNull())
        errors.push_back(DeliveryErrors::noDate);
    if (!planned.route)
        errors.push_back(DeliveryErrors::noRoute);
    if (!planned.pos)
        errors.push_back(DeliveryErrors::noPos);
    return errors.size() == before;
}

bool appendPlannedDeliveryErrors(const PlannedDelivery& planned, DeliveryErrorList& errors)
{
    const std::size_t before = errors.size();
    if (planned.date.isNull())
        errors.push_back(DeliveryErrors::noDate);
    if (planned.items.empty())
        errors.push_back(DeliveryErrors::noItems);
    if (!planned.route)
        errors.push_back(DeliveryErrors::noRoute);
    if (!planned.pos)
        errors.push_back(DeliveryErrors::noPos);
    return errors.size() == before;
}

// All occurrences have to go, because the append functions add an error without looking whether it
// is already listed.
void removeDeliveryError(DeliveryErrorList& errors, DeliveryErrors error)
{
    std::erase(errors, error);
}

// The result points into items, so it is valid only until that vector is changed or destroyed.
std::vector<const UIVisitItem*> shownPlannedLines(const std::vector<UIVisitItem>& items, const QString& search)
{
    std::vector<const UIVisitItem*> shown;
    if (search.trimmed().isEmpty()) {
        for (const UIVisitItem& item : items)
            shown.push_back(&item);
        return shown;
    }
    const QString needle = search.toLower();
    for (const UIVisitItem& item : items) {
        // Besides having nothing to search in, a line without a product would break the sort
        // below, which dereferences it.
        if (!item.product)
            continue;
        if (qs(item.product->code()).toLower().contains(needle) || qs(item.product->title()).toLower().contains(needle))
            shown.push_back(&item);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const UIVisitItem* a, const UIVisitItem* b) {
        return a->product->title() < b->product->title();
    });
    return shown;
}

// Sums whole cents in 64 bits and divides once at the end, which avoids adding up rounding errors.
// Two at 350 and one at 1299 make 1999 cents, formatted as 19.99. An absent quantity adds nothing.
QString plannedLinesTotalText(const std::vector<const UIVisitItem*>& lines)
{
    if (lines.empty())
        return QStringLiteral("$0");
    long long cents = 0;
    for (const UIVisitItem* line : lines)
        cents += static_cast<long long>(line->price) * line->addActual.value_or(0);
    return currencyText(static_cast<double>(cents) / 100.0);
}

// A SKU with unit "box" and factor 12 reads "(box - 12)".
QString plannedLineSkuText(const UIVisitItem& line)
{
    if (!line.product || !line.skuId)
        return QString();
    const products::ProductSku* sku = plannedSkuOf(*line.product, *line.skuId);
    if (!sku)
        return QString();
    return QStringLiteral("(") + qs(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor()) +
           QStringLiteral(")");
}

} // namespace olp
