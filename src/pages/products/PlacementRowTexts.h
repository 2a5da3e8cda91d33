#pragma once

// The texts of the rows of one product across points of sale (placements, inventories,
// markets) and of the change buttons above them. Pure functions.

#include <optional>

#include <QString>

#include "blocs/products/ProductPlacementRules.h"

namespace olp::placementtexts {

// The customer location's title, "Unknown Location" without one.
QString locationTitle(const UIInventoryProduct& row);
// The point of sale's type as the user reads it ("Vending", "Non Revenue"); "" without one.
QString posTypeTitle(const UIInventoryProduct& row);
// The slot's position; a micromarket's row shows its SKU id.
QString positionText(const UIInventoryProduct& row);
// The price shown (a delivery point of sale's SKU price when the SKU has one).
QString priceText(const UIInventoryProduct& row);
// The slot holds another SKU than the row's (a current SKU of 0 holds none).
bool holdsOtherSku(const UIInventoryProduct& row);
// A whole number, "" for none.
QString countText(std::optional<int> value);

// "New Price: $1.25", "New Price: " without a price.
QString newPriceButtonText(std::optional<double> price);
// "New Product: Cola (Each - 1)", "New Product:" without one.
QString newProductButtonText(const std::optional<NewInventoryProductData>& data);
// The apply dialog's title for the mode and layout.
QString applyTitle(InventoryPageType mode, std::optional<double> price, const std::optional<NewInventoryProductData>& data,
                   bool phone);
// The line of a selected row in the apply dialog: the point of sale's code, else the
// warehouse's, else "".
QString applyLine(const UIInventoryProduct& row);

} // namespace olp::placementtexts
