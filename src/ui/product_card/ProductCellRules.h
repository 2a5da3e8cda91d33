#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "locations.pb.h"
#include "models/UIEnums.h"

namespace olp {

class UIProduct;

// A slot's product record of a remote DEX reading: DEX field names to texts.
using DexRecord = OrderedMap<QString, QString>;

// What a planogram slot shows, computed before it is drawn.
struct PlanogramSlotInputs {
    std::optional<PosType> posType;
    const locations::InventoryV2* inventoryItem = nullptr; // none for an empty slot
    const DexRecord* itemDex = nullptr;
    bool remoteDexAfterVisit = false;
    QString status;
    bool hightlightStockouts = false;
    bool hightlightMissmatch = false;
};

struct PlanogramSlotState {
    QRgb cardColor = 0xFFFFFFFF;
    QRgb numberColor = 0xFF000000;
    QString numberText;
    bool badSales = false;
    int soldCount = 0;
    // "Telemetry" or "Bad Sales (n)"; none for a food point of sale or without a type.
    std::optional<QString> caption;
    QRgb captionColor = 0xFF9E9E9E;
    // Grey labels and their values on the right: "Max" or "Cap", "Par" (not for a
    // micromarket), "Visit"; values capacity, par, amount.
    QStringList labels;
    QStringList values;
    QString adsText;   // two decimals, "0.00" for 0
    QString priceText; // the price in the locale's simple currency format
    bool operator==(const PlanogramSlotState&) const = default;
};

constexpr QRgb kHighlightCard = 0xFFFEF7F7;
constexpr QRgb kHighlightNumber = 0xFFDB2800;

// The number of vends of a DEX record: "vends_lifetime", else (missing or not a number)
// "vends", else 0. A number with decimals counts its whole part.
int dexVendCount(const DexRecord& record);

PlanogramSlotState planogramSlotState(const PlanogramSlotInputs& inputs);

// A slot is narrow (no grey labels, no "ADS") when the width its parent allows is below 150.
bool isNarrowPlanogramCell(double maxWidth);

// Cents in the current locale's simple currency format (125 gives "$1.25" in English, US).
QString simpleCurrencyText(int cents);
// Two decimals in the current locale.
QString twoDecimals(double value);

// The texts of an inventory cell.
struct InventoryCellTexts {
    QString title;
    // "case - 12": the item's SKU; none without showSkuInfo or without a SKU of the item's id.
    std::optional<QString> skuLine;
    // Lines under the title; each line's parts stand side by side 8 apart.
    std::vector<QStringList> details;
    // The large number on the right: the par for a delivery point of sale, else the amount.
    QString amountText;
    // A red border for an inactive product.
    bool inactive = false;
    bool operator==(const InventoryCellTexts&) const = default;
};

InventoryCellTexts inventoryCellTexts(const locations::InventoryV2& item, const UIProduct* product, bool showLimits,
                                      bool showSkuInfo, std::optional<PosType> posType);

// The thumbnail of a product: the image's url, "/small-" and its path; "" without an image.
QString productThumbnailUrl(const UIProduct* product);

} // namespace olp
