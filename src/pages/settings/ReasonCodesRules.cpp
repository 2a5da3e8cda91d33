/*
 * Turns a reason code into the texts its list row shows, using nothing but the code's own fields.
 */
#include "pages/settings/ReasonCodesRules.h"

#include "models/UICustomer.h"

namespace olp {

QString reasonCodeLocationTypeText(std::optional<LocationType> type)
{
    if (!type)
        return QStringLiteral("None");
    switch (*type) {
    case LocationType::pointOfSale: return QStringLiteral("Point of Sale");
    case LocationType::warehouse: return QStringLiteral("Warehouse");
    case LocationType::truck: return QStringLiteral("Truck");
    }
    // Reached when the value matches none of the cases above, so it reads the same as no type.
    return QStringLiteral("None");
}

QString reasonCodeRowText(const UIReasonCode& code)
{
    return code.name + QStringLiteral("  (") + code.kind + QStringLiteral(")");
}

QString reasonCodeTypeLabel(const UIReasonCode& code)
{
    // The POS type stands in for the words "Point of Sale" here; the empty text without one tells
    // the list to leave the tag out.
    if (code.locationType == LocationType::pointOfSale)
        return code.posType ? posTypeLabel(code.posType) : QString();
    return reasonCodeLocationTypeText(code.locationType);
}

} // namespace olp
