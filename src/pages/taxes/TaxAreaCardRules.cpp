/*
 * Pure functions that turn tax areas and points of sale into the texts, order and counts shown on
 * the area cards. They keep no state, so the grid can call them again on each new list.
 */
#include "pages/taxes/TaxAreaCardRules.h"

#include <algorithm>

#include "models/UIPos.h"
#include "models/UITax.h"

namespace olp::taxareacard {

QString locationTitle(const UITaxArea& area)
{
    switch (area.taxType) {
    case TaxType::state:
        return area.state;
    case TaxType::county:
        return area.state + QStringLiteral(", ") + area.county;
    case TaxType::city:
        return area.state + QStringLiteral(", ") + area.county + QStringLiteral(", ") + area.city;
    }
    return area.state;
}

// The state case leaves the switch to share the final return, which also serves a value outside
// the enum.
QString levelLabel(const UITaxArea& area)
{
    switch (area.taxType) {
    case TaxType::county:
        return QStringLiteral("County");
    case TaxType::city:
        return QStringLiteral("City");
    case TaxType::state:
        break;
    }
    return QStringLiteral("State");
}

// Sorts its own copy of the list, whose entries must not be null. Codes equal but for case keep
// their incoming order: b2, A1, B2 becomes A1, b2, B2.
UITaxAreaList sortedByCode(UITaxAreaList areas)
{
    std::stable_sort(areas.begin(), areas.end(),
                     [](const UITaxAreaPtr& a, const UITaxAreaPtr& b) { return a->code.toLower() < b->code.toLower(); });
    return areas;
}

// Points of sale in areas 7, 7, none and 9 give {7: 2, 9: 1}. An area without any has no entry, so
// readers need a default of 0.
QHash<int, int> posCounts(const UIPosList& poses)
{
    QHash<int, int> out;
    for (const auto& pos : poses)
        if (pos && pos->taxArea)
            ++out[pos->taxArea->id];
    return out;
}

QString posCountText(int count)
{
    return QString::number(count) + QStringLiteral(" POS");
}

} // namespace olp::taxareacard
