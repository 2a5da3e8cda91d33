/*
 * Filters and labels taxes and tax areas for the pickers with stateless functions: they read only
 * their arguments and return new lists or strings, and the lists keep the input order.
 */
#include "ui/pickers/TaxPickerRules.h"

#include <algorithm>

namespace olp {

QStringList taxAreaLocationTexts(const UITaxAreaList& areas, TaxAreaLocationType type)
{
    QStringList out;
    for (const auto& a : areas) {
        // COUNTRY selects the county text, and the last branch serves CITY. The area is
        // dereferenced here, so the list must hold no null entries.
        const QString& text = type == TaxAreaLocationType::STATE ? a->state : type == TaxAreaLocationType::COUNTRY ? a->county : a->city;
        // The comparison is case-sensitive: "TX", "", "TX", "tx" gives "TX", "tx".
        if (!text.isEmpty() && !out.contains(text))
            out << text;
    }
    return out;
}

QString taxAreaRegionLine(const UITaxArea& area)
{
    const QString separator = QStringLiteral(", ");
    switch (area.taxType) {
    case TaxType::state: return area.state;
    case TaxType::county: return area.state + separator + area.county;
    case TaxType::city: return area.state + separator + area.county + separator + area.city;
    }
    return area.state;
}

QString taxLevelLabel(TaxType type)
{
    switch (type) {
    case TaxType::state: return QStringLiteral("State");
    case TaxType::county: return QStringLiteral("County");
    case TaxType::city: return QStringLiteral("City");
    }
    // Reached only by a value outside the three levels; the label is then empty.
    return QString();
}

QStringList taxSaleTypes(const UITax& tax)
{
    QStringList out;
    for (const auto& item : tax.items)
        if (item && !out.contains(item->saleType))
            out << item->saleType;
    return out;
}

UITaxList taxesPickerOffered(const UITaxList& taxes, const std::vector<int>& skipTaxIds)
{
    UITaxList out;
    // With ids 1, 2, 3 and skip list {2} the result is 1, 3; an empty skip list drops only null
    // entries.
    for (const auto& t : taxes)
        if (t && std::find(skipTaxIds.begin(), skipTaxIds.end(), t->id) == skipTaxIds.end())
            out.push_back(t);
    return out;
}

} // namespace olp
