/*
 * Turns typed text into a price, an error or neither; zero passes, and the error is given for
 * negative numbers.
 */
#include "pages/products/ProductPlacementsPageRules.h"

namespace olp::placementspage {

NewPriceEntry readNewPrice(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return {};
    if (value < 0)
        return {std::nullopt, QStringLiteral("The price cannot be negative")};
    return {value, QString()};
}

} // namespace olp::placementspage
