#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/rx/Future.h"

// The pick order of a point of sale, with the product pictures, and the pick orders
// report: several orders, one section each, without pictures.

namespace olp {

class UIPickOrder;
enum class PosType;

// Completes once the save dialog has done its work. Only the value delivery of the type
// changes the output (the sales columns stay empty).
rx::Future<rx::Unit> createPickOrderPdf(const UIPickOrder& order, std::optional<PosType> posType);

// Fails with NothingToPrint for an empty list.
rx::Future<rx::Unit> createPickOrdersPdf(const std::vector<std::shared_ptr<UIPickOrder>>& orders);

} // namespace olp
