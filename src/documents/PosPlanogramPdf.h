#pragma once

#include <map>
#include <memory>

#include <QString>

#include "core/rx/Future.h"

// The planogram of a vending point of sale: its slots row by row, each with position,
// par and capacity, the product's picture and name, price and average daily sales. The
// pictures are downloaded all at once first; the save is queued.

namespace dex {
class Dex;
}

namespace olp {

class PlanogramData;
class UIPos;
class UIProduct;

// Fails when an item's SKU has no product in the map. The DEX record is not printed.
rx::Future<rx::Unit> createPOGPages(const std::map<int, std::shared_ptr<UIProduct>>& products, const PlanogramData& planogram,
                                    const dex::Dex* dex, const UIPos& pos);

// The customer's title, ", " and the location's title (either alone when the other is
// missing or empty).
QString getCustomerTitle(const UIPos& pos);

} // namespace olp
