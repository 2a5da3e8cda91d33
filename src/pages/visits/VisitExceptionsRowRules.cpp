/*
 * Derives the exception labels and start text of a visit's row from its fields alone, keeping no
 * state.
 */
#include "pages/visits/VisitExceptionsRowRules.h"

#include "models/Timestamps.h"
#include "pages/visits/VisitStopTileRules.h"
#include "utils/DateText.h"

namespace olp {

QStringList exceptionRowLabels(const UIVisit& v)
{
    QStringList labels = v.exceptionTexts;
    // An unset type gets no stockout label, like a delivery. A count of 3 gives "3 Stockouts"; a
    // missing or zero count gives plain "Stockouts".
    if (v.posType && *v.posType != PosType::delivery && v.stockout) {
        const int n = v.numberOfStockoutExceptions.value_or(0);
        labels << (n > 0 ? QString::number(n) + QStringLiteral(" Stockouts") : QStringLiteral("Stockouts"));
    }
    if (visitMissesDex(v))
        labels << QStringLiteral("Missing DEX");
    if ((v.posType == PosType::vending || v.posType == PosType::food) && v.dexPriceMismatch)
        labels << QStringLiteral("DEX Price Mismatch");
    return labels;
}

QString exceptionRowStartText(const UIVisit& v)
{
    // Unset and 0 both give an empty string, so the dereference only happens on a set value.
    return v.startedAt.value_or(0) != 0 ? datetext::formatMmmmDdYyyyHhmm12(localFromSeconds(*v.startedAt)) : QString();
}

} // namespace olp
