/*
 * Turns the visit totals into captioned texts and picks the colour tone of each. The order and the
 * captions are both relied on: VisitsTotalsWidget paints the tiles by position, six and then five,
 * while its valueOf and the tone lookup match captions literally. A renamed caption must be
 * changed in all those places, or its tile silently falls back to plain.
 */
#include "pages/visits/VisitsTotalsRules.h"

#include "models/Money.h"

namespace olp {

VisitsTotalsTiles visitsTotalsTiles(const VisitsTotal& t)
{
    return {
        {QStringLiteral("Visit Progress"), QString::number(t.completed) + QStringLiteral(" of ") + QString::number(t.visits)},
        {QStringLiteral("Avg. Visit Time"), averageVisitTimeText(t.averageVisitTime)},
        {QStringLiteral("Total Items Placed"), QString::number(t.adds)},
        {QStringLiteral("Est. Bring Backs"), bringBacksShareText(t.estimatedBringbacks, t.adds)},
        {QStringLiteral("Total Exceptions"), QString::number(t.exceptions)},
        {QStringLiteral("Spoiled / Removed"), spoiledRemovedText(t.spoiled, t.removed, t.adds)},
        {QStringLiteral("Est. Gross Sales"), currencyText(t.totalSales)},
        {QStringLiteral("Counted Cash"), currencyText(t.countedMoney)},
        {QStringLiteral("Non-Cash Sales"), currencyText(t.cashlessSales)},
        {QStringLiteral("Collect Visits"), QString::number(t.collectVisits)},
        {QStringLiteral("Bags Collected"), QString::number(t.bagsFilled)},
    };
}

VisitFigureTone visitsTotalsTileTone(const VisitsTotal& t, const QString& caption)
{
    if (caption == QLatin1String("Est. Gross Sales"))
        return signedMoneyTone(t.totalSales);
    if (caption == QLatin1String("Counted Cash"))
        return signedMoneyTone(t.countedMoney);
    if (caption == QLatin1String("Non-Cash Sales"))
        return signedMoneyTone(t.cashlessSales);
    // Red whatever the count, so 0 exceptions are red too.
    if (caption == QLatin1String("Total Exceptions"))
        return VisitFigureTone::red;
    return VisitFigureTone::plain;
}

} // namespace olp
