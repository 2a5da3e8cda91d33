/*
 * Edits one pick order line on a detached copy and then puts it back into the order.
 * editedPickOrderItemOf or newPickOrderItemFromSku makes the copy, the type and erase functions
 * change its count and cents, and pickOrderItemErrorsOf reports what is missing.
 * committedPickOrderItem then folds count and cents into a plain line, which putPickOrderItem
 * places by uuid. The remaining functions filter lines, build them from a visit or pick order ids
 * by point of sale.
 */
#include "blocs/warehouses/PickOrderEditingRules.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "models/Money.h"
#include "models/UIProduct.h"

namespace olp {

namespace {

// The digit of a one-character key, or none.
std::optional<int> pickOrderKeyDigit(const QString& key)
{
    // isDigit also accepts digits of other scripts, which the '9' bound shuts out. The size test
    // comes first so that an empty key is never indexed.
    if (key.size() != 1 || !key.at(0).isDigit() || key.at(0).unicode() > '9')
        return std::nullopt;
    return key.at(0).unicode() - '0';
}

// value × 10 ± digit, none when it leaves the int range.
std::optional<int> appendDigit(int value, int digit)
{
    // The digit extends the number away from zero: -12 and 3 give -123, where adding would give
    // -117. The 64-bit type lets the range check see the true value.
    const long long next = static_cast<long long>(value) * 10 + (value < 0 ? -digit : digit);
    if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(next);
}

} // namespace

EditedPickOrderItem editedPickOrderItemOf(const UIPickOrderItem& item)
{
    EditedPickOrderItem edited;
    UIPickOrderItem& line = edited.line;
    line.uuid = item.uuid;
    line.amount = item.amount;
    line.originalAmount = item.originalAmount;
    line.estimatedBalance = item.estimatedBalance;
    line.ads = item.ads;
    line.isPinned = item.isPinned;
    line.product = item.product;
    line.productsSkuId = item.productsSkuId;
    line.price = item.price;
    line.position = item.position;
    line.readableLog = item.readableLog;
    edited.amount = item.amount;
    // The price now exists twice. Typing changes only priceCents, and line.price keeps the old
    // figure until the commit.
    edited.priceCents = unitsToCents(item.price);
    return edited;
}

EditedPickOrderItem newPickOrderItemFromSku(std::shared_ptr<UIProduct> product, int skuId)
{
    EditedPickOrderItem edited;
    edited.line.isPinned = true;
    edited.line.amount = 0;
    edited.amount = 0;
    // Read before the product is moved into the line below; afterwards the pointer would be empty.
    edited.priceCents = product ? product->price : 0;
    edited.line.price = centsToUnits(edited.priceCents);
    edited.line.productsSkuId = skuId;
    edited.line.product = std::move(product);
    return edited;
}

void changePickOrderItemProductSku(EditedPickOrderItem& edited, std::shared_ptr<UIProduct> product, int skuId)
{
    // Count and price stay as typed; the new product's own price is not taken over.
    edited.line.product = std::move(product);
    edited.line.productsSkuId = skuId;
}

std::optional<int> pickOrderCountWithKey(std::optional<int> count, const QString& key)
{
    const std::optional<int> digit = pickOrderKeyDigit(key);
    if (!digit)
        return std::nullopt;
    return appendDigit(count.value_or(0), *digit);
}

std::optional<int> pickOrderCountWithoutLastDigit(std::optional<int> count)
{
    if (!count)
        return std::nullopt;
    // Without this guard -12 would become -1, as division truncates toward zero. A single digit
    // such as 7 ends at 0, not at no count.
    if (*count <= 0)
        return 0;
    return *count / 10;
}

int pickOrderCentsWithKey(int cents, const QString& key)
{
    const std::optional<int> digit = pickOrderKeyDigit(key);
    if (!digit)
        return cents;
    // A price has no absent state, so an overflowing digit falls back to the old cents. 250 and
    // "5" give 2505.
    return appendDigit(cents, *digit).value_or(cents);
}

int pickOrderCentsWithoutLastDigit(int cents)
{
    return cents / 10;
}

void typePickOrderItemCount(EditedPickOrderItem& edited, const QString& key)
{
    // The pin is set even when the key leaves no count.
    edited.amount = pickOrderCountWithKey(edited.amount, key);
    edited.line.isPinned = true;
}

void erasePickOrderItemCountDigit(EditedPickOrderItem& edited)
{
    // Erasing a digit pins the line just as typing one does.
    edited.amount = pickOrderCountWithoutLastDigit(edited.amount);
    edited.line.isPinned = true;
}

void typePickOrderItemPrice(EditedPickOrderItem& edited, const QString& key)
{
    edited.priceCents = pickOrderCentsWithKey(edited.priceCents, key);
}

void erasePickOrderItemPriceDigit(EditedPickOrderItem& edited)
{
    edited.priceCents = pickOrderCentsWithoutLastDigit(edited.priceCents);
}

std::vector<PickOrderItemErrors> pickOrderItemErrorsOf(const EditedPickOrderItem& edited)
{
    // Both errors can be reported together, the count first. A count of 0 is valid.
    std::vector<PickOrderItemErrors> errors;
    if (!edited.amount || *edited.amount < 0)
        errors.push_back(PickOrderItemErrors::noAmount);
    if (!edited.line.product)
        errors.push_back(PickOrderItemErrors::noProduct);
    return errors;
}

UIPickOrderItem committedPickOrderItem(const EditedPickOrderItem& edited)
{
    UIPickOrderItem line = edited.line;
    // Count and price are overwritten last, since the copied line still holds the values from
    // before editing.
    line.amount = edited.amount.value_or(0);
    line.price = centsToUnits(edited.priceCents);
    return line;
}

void putPickOrderItem(UIPickOrder& order, const UIPickOrderItem& item)
{
    // A new object rather than a change to the old one, so whoever still holds the old line keeps
    // its old values.
    auto replacement = std::make_shared<UIPickOrderItem>(item);
    for (auto& existing : order.items) {
        // Only the first line with the uuid is replaced; null entries are passed over.
        if (existing && existing->uuid == item.uuid) {
            existing = replacement;
            return;
        }
    }
    order.items.push_back(std::move(replacement));
}

void deletePickOrderItems(UIPickOrder& order, QString uuid)
{
    // Null entries stay in the list, whereas countedPickOrderItems drops them.
    std::erase_if(order.items, [&](const UIPickOrderItemPtr& item) { return item && item->uuid == uuid; });
}

std::vector<UIPickOrderItemPtr> countedPickOrderItems(const std::vector<UIPickOrderItemPtr>& items)
{
    std::vector<UIPickOrderItemPtr> counted;
    for (const auto& item : items)
        if (item && item->amount > 0)
            counted.push_back(item);
    return counted;
}

std::vector<UIPickOrderItemPtr> pickOrderItemsFromVisit(const visits::Visit& visit, const ProductOfSku& productOfSku)
{
    std::vector<UIPickOrderItemPtr> items;
    items.reserve(static_cast<std::size_t>(visit.items_size()));
    for (const auto& visitItem : visit.items()) {
        // Without a lookup function the line is still made, with no product.
        auto product = productOfSku ? productOfSku(visitItem.sku_id()) : nullptr;
        items.push_back(std::make_shared<UIPickOrderItem>(UIPickOrderItem::fromVisitItem(visitItem, std::move(product))));
    }
    return items;
}

std::vector<int> pickOrderIdsOfPointsOfSale(const std::vector<pick_orders::PickOrder>& dayOrders,
                                            const std::vector<int>& pointOfSaleIds)
{
    // A set keeps each lookup cheap, and a point of sale listed twice still gives its orders once.
    const std::unordered_set<int> listed(pointOfSaleIds.begin(), pointOfSaleIds.end());
    std::vector<int> ids;
    for (const auto& order : dayOrders)
        if (listed.contains(order.point_of_sale_id()))
            ids.push_back(order.id());
    return ids;
}

} // namespace olp
