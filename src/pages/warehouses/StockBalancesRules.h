#pragma once

// What the cells of a stock balances row show, without a screen.

#include <optional>

#include <QString>

#include "models/UIWarehouse.h"

namespace olp::stockbalances {

// A quantity of eaches in the product's default storage SKU ("2cs 1ea"; "N/A" without one).
QString formattedQuantity(const UIWarehouseStockItem& item, int quantity);

struct TwoLines {
    QString first;
    QString second;
};

// The last purchase: its quantity and date; "N/A" on both lines without one.
TwoLines lastPurchaseCell(const UIWarehouseStockItem& item);
// The auto par, and "14 days" below when the range is above 0.
TwoLines autoParCell(const UIWarehouseStockItem& item);
// "12 pcs" over the picked share of the bar (0 when nothing is on pick orders).
QString volumeText(const UIWarehouseStockItem& item);
double volumeShare(const UIWarehouseStockItem& item);

enum class RationingState { none, replaced, needsRationing, rationed };
struct RationingCell {
    RationingState state = RationingState::none;
    QString text;
    // The picture beside the text.
    QString icon;
};
RationingCell rationingCell(const UIWarehouseStockItem& item);

// On hand times last cost, over the last cost.
TwoLines cogCell(const UIWarehouseStockItem& item);

struct NextPurchaseCell {
    QString quantity; // or "Purchase Soon"
    QString date;
    bool green = false;
};
NextPurchaseCell nextPurchaseCell(const UIWarehouseStockItem& item);

// The sequence dialog's number: a whole number from 0 to max (spaces around it allowed), or
// nullopt with sequenceNumberError() to show.
std::optional<int> sequenceNumberOf(const QString& text, int max);
QString sequenceNumberError(int max);

} // namespace olp::stockbalances
