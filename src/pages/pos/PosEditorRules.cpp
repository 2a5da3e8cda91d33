/*
 * Turns the editor's product types and trigger into row texts and fixes the order of its work
 * days, without state or widgets.
 */
#include "pages/pos/PosEditorRules.h"

#include <QStringList>

namespace olp {

QString posProductTypeName(locations::PosProductType type)
{
    switch (type) {
    case locations::Drink: return QStringLiteral("Drink");
    case locations::Snack: return QStringLiteral("Snack");
    case locations::Other: return QStringLiteral("Other");
    }
    // Reached only by a value outside the three cases; its empty name still takes a place in the
    // joined text, as in "Drink,".
    return QString();
}

QString posProductTypesText(const std::vector<locations::PosProductType>& types)
{
    if (types.empty())
        return QStringLiteral("None");
    QStringList names;
    for (auto t : types)
        names << posProductTypeName(t);
    return names.join(QLatin1Char(','));
}

QString pickOrderTriggerRowText(int trigger)
{
    return trigger == 0 ? QStringLiteral("None") : QString::number(trigger) + QStringLiteral(" %");
}

std::vector<int> workDaysRowOrder()
{
    return {6, 0, 1, 2, 3, 4, 5};
}

} // namespace olp
