#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "models/UIPickOrder.h"

// The rules of editing one pick order: the line being edited with its keypad arithmetic,
// its validation, and the changes to the order's lines. Free of any backend or screen.

namespace olp {

class UIProduct;

enum class PickOrderItemErrors { noAmount, noProduct };

// The line being edited. It is a copy: the pick order changes only when the copy is put
// back. While the user types, the count may no longer make a whole number (absent, shown
// as "-"); the price is typed in whole cents.
struct EditedPickOrderItem {
    // Everything but the count and the price.
    UIPickOrderItem line;
    std::optional<int> amount;
    int priceCents = 0;
};

// The copy of a pick order's line that the editor starts from: uuid, count, original
// amount, estimated balance, average daily sales, pinned flag, product, SKU, price,
// position and log; the other figures 0.
EditedPickOrderItem editedPickOrderItemOf(const UIPickOrderItem& item);
// A new pinned line of that product and SKU: count 0, the product's own price.
EditedPickOrderItem newPickOrderItemFromSku(std::shared_ptr<UIProduct> product, int skuId);
void changePickOrderItemProductSku(EditedPickOrderItem& edited, std::shared_ptr<UIProduct> product, int skuId);

// The keypad arithmetic. A count takes a digit at its end (count × 10 + digit) and "←"
// drops its last digit; a negative count becomes 0 on "←". A count the digits no longer fit
// into, or a key that is not a digit, leaves no count; a digit after no count starts a new
// one, "←" keeps none. A price in cents is typed from the right like a till: a digit gives
// cents × 10 + digit, "←" gives cents ÷ 10; a digit that would overflow is ignored.
std::optional<int> pickOrderCountWithKey(std::optional<int> count, const QString& key);
std::optional<int> pickOrderCountWithoutLastDigit(std::optional<int> count);
int pickOrderCentsWithKey(int cents, const QString& key);
int pickOrderCentsWithoutLastDigit(int cents);

// The editor's keys applied to the edited line: typing a count pins the line, typing a
// price leaves the pinned flag as it is.
void typePickOrderItemCount(EditedPickOrderItem& edited, const QString& key);
void erasePickOrderItemCountDigit(EditedPickOrderItem& edited);
void typePickOrderItemPrice(EditedPickOrderItem& edited, const QString& key);
void erasePickOrderItemPriceDigit(EditedPickOrderItem& edited);

// noAmount without a count or with one below 0, noProduct without a product.
std::vector<PickOrderItemErrors> pickOrderItemErrorsOf(const EditedPickOrderItem& edited);
// The edited line as a line of the order (its count must be present; absent counts as 0).
UIPickOrderItem committedPickOrderItem(const EditedPickOrderItem& edited);

// Replaces the order's line with the same uuid by a new line object, or appends it.
void putPickOrderItem(UIPickOrder& order, const UIPickOrderItem& item);
// Removes every line with that uuid. The uuid is taken by value: it is often the text of a
// line of the order itself, which the removal frees.
void deletePickOrderItems(UIPickOrder& order, QString uuid);
// The lines whose count is above 0, in order (the same objects).
std::vector<UIPickOrderItemPtr> countedPickOrderItems(const std::vector<UIPickOrderItemPtr>& items);

// The lines a pick order takes over from an earlier visit: one pinned line per visit item
// (count: its counted add, else its planned add, else 0), with its SKU, position, average
// daily sales and price; the product is looked up by the SKU.
using ProductOfSku = std::function<std::shared_ptr<UIProduct>(int skuId)>;
std::vector<UIPickOrderItemPtr> pickOrderItemsFromVisit(const visits::Visit& visit, const ProductOfSku& productOfSku);

// The ids of the day's pick orders that belong to the listed points of sale, in the
// order of the day's list.
std::vector<int> pickOrderIdsOfPointsOfSale(const std::vector<pick_orders::PickOrder>& dayOrders,
                                            const std::vector<int>& pointOfSaleIds);

} // namespace olp
