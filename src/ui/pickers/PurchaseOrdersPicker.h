#pragma once

// PurchaseOrdersPicker: the purchase order, in progress, that a receipt fulfils; a tap
// closes the picker, then hands the order over.

#include <optional>

#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/OrderDocument.h"

namespace olp {

// The orders whose status is exactly "InProgress" (of the warehouse when given), by
// vendor code in character-code order (none counting as ""), equal codes newest created
// first.
UIPurchaseOrderList purchaseOrdersPickerOffered(const UIPurchaseOrderList& orders, const std::optional<int>& skuLocationId);

// Whether the status label is the accent red one ("new" in any case); green otherwise.
bool purchaseOrderStatusIsNew(const std::optional<QString>& status);

} // namespace olp
