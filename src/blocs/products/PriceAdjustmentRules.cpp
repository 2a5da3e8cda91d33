/*
 * Turns typed text into whole hundredths, applies them to a price in cents and lists what a choice
 * lacks. The same integer is an amount or a percentage depending on the flags beside it.
 */
#include "blocs/products/PriceAdjustmentRules.h"

#include <cmath>

#include "models/Money.h"
#include "models/TypedNumbers.h"

namespace olp {

QString PriceAdjustment::toString() const
{
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("PriceAdjustment(value: ") + (value ? QString::number(*value) : QStringLiteral("null"))
           + QStringLiteral(", isAdjustment: ") + flag(isAdjustment) + QStringLiteral(", isPercentage: ") + flag(isPercentage)
           + QStringLiteral(")");
}

namespace pricerules {

std::optional<int> typedHundredths(const QString& text)
{
    const auto n = parseTypedMoney(text, MoneyField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

int newPrice(int currentCents, const std::optional<PriceAdjustment>& adjustment)
{
    if (!adjustment || !adjustment->value)
        return currentCents;
    const int value = *adjustment->value;
    if (adjustment->isPercentage) {
        // A value of 125 is 1.25 percent: 1000 cents become 1012.5, truncated to 1012.
        const double percent = value / 100.0;
        return truncateToInt(currentCents + currentCents * percent / 100.0);
    }
    // Nothing is clamped: 100 cents with a value of -250 give -150. validated reports such prices
    // through anyNegative.
    if (adjustment->isAdjustment)
        return currentCents + value;
    return value;
}

// Appends without looking for duplicates, so passing an earlier result in again with the same gaps
// lists those errors twice.
std::vector<ProductPriceErrors> validated(std::vector<ProductPriceErrors> current, const PriceAdjustmentChoice& choice)
{
    if (!choice.families)
        current.push_back(ProductPriceErrors::noProductFamily);
    if (!choice.products)
        current.push_back(ProductPriceErrors::noProducts);
    if (!choice.customers)
        current.push_back(ProductPriceErrors::noCustomer);
    if (!choice.poses || !choice.placements)
        current.push_back(ProductPriceErrors::noPos);
    // The sign matters only once there is a value, so at most one of these two errors is added.
    if (!choice.adjustment || !choice.adjustment->value)
        current.push_back(ProductPriceErrors::wrongPriceAdjustment);
    else if (choice.anyNegative)
        current.push_back(ProductPriceErrors::negativePrice);
    return current;
}

} // namespace pricerules
} // namespace olp
