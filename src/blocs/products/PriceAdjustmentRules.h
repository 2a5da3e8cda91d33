#pragma once

// The price adjustment tool's rules: the typed number, the new price in the price,
// adjustment and percent modes, the key of a loaded placement and the validation of the
// cascade. Pure functions.

#include <optional>
#include <tuple>
#include <vector>

#include <QString>

namespace olp {

// The price input. value: the typed number × 100 (cents, or hundredths of a percent in
// the percent mode). The percent flag wins over the adjustment flag.
struct PriceAdjustment {
    std::optional<int> value;
    bool isAdjustment = false;
    bool isPercentage = false;

    // "PriceAdjustment(value: 125, isAdjustment: false, isPercentage: true)".
    QString toString() const;
};

enum class ProductPriceErrors { noProductFamily, noProducts, noCustomer, noPos, wrongPriceAdjustment, negativePrice };

// A loaded placement's key: its SKU location, SKU and position, and its place in the
// loaded list (so two equal placements both stay).
struct PlacementKey {
    int skuLocationId = 0;
    int skuId = 0;
    QString position;
    int index = 0;

    bool operator<(const PlacementKey& other) const
    {
        return std::tie(skuLocationId, skuId, position, index) < std::tie(other.skuLocationId, other.skuId, other.position, other.index);
    }
    bool operator==(const PlacementKey& other) const = default;
};

namespace pricerules {

// The typed text × 100, halves away from zero ("1.25" 125, "0.125" 13, "-0.125" -13);
// none for an empty, unreadable or infinite text. Blanks around the number are allowed.
std::optional<int> typedHundredths(const QString& text);

// The price after the adjustment, in cents: the current one without a value; in percent
// mode current + current × percent / 100 truncated toward zero; in adjustment mode
// current + value; else the value itself.
int newPrice(int currentCents, const std::optional<PriceAdjustment>& adjustment);

// What the cascade holds when the user asks for the preview.
struct PriceAdjustmentChoice {
    bool families = false;
    bool products = false;
    bool customers = false;
    // Chosen points of sale (an empty choice counts as none) and their placements loaded.
    bool poses = false;
    bool placements = false;
    std::optional<PriceAdjustment> adjustment;
    // A new price of a chosen placement is below 0.
    bool anyNegative = false;
};

// The errors after validation: those already listed, then, in order, the missing
// family, products, customers, points of sale (or placements), a price without a value,
// a price below 0.
std::vector<ProductPriceErrors> validated(std::vector<ProductPriceErrors> current, const PriceAdjustmentChoice& choice);

} // namespace pricerules
} // namespace olp
