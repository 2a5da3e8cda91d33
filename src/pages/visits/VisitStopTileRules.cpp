/*
 * Turns visits and stops into the texts, tones and order that the stop tile paints. The row titles
 * and row cells are two parallel lists, matched by position alone, while a card's figures form a
 * list of varying length in which each entry carries its own title. All functions work only on
 * their arguments and return new values.
 */
#include "pages/visits/VisitStopTileRules.h"

#include <cmath>

#include "core/MergeSort.h"
#include "models/ModelText.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"
#include "pages/visits/VisitsViewRules.h"
#include "utils/DateText.h"
#include "utils/ReCase.h"

namespace olp {

QString visitCardName(const UIVisit& v)
{
    return v.warehouse ? qs(v.warehouse->code()) : v.posTitle.value_or(QString());
}

bool visitIsCompleted(const UIVisit& v)
{
    return v.status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0;
}

bool visitMissesDex(const UIVisit& v)
{
    return (v.posType == PosType::vending || v.posType == PosType::food) && visitIsCompleted(v) && v.dexFileId == 0
        && v.refId.isEmpty();
}

QString visitTypeLabel(const UIVisit& v)
{
    // This test comes first, so a visit without a point of sale reads "Inventory" whatever its
    // type of work is.
    if (v.posId.value_or(0) == 0)
        return QStringLiteral("Inventory");
    switch (v.typeActual()) {
    case UIVisitType::collect:
        return QStringLiteral("Collect");
    case UIVisitType::pogVerify:
        return QStringLiteral("Pog Verify");
    // Leaves the switch to share the fallback below, so a value outside the listed ones also reads
    // "Service".
    case UIVisitType::service:
        break;
    }
    return QStringLiteral("Service");
}

QString stopDurationText(std::int64_t seconds)
{
    // Seconds are padded to two digits and minutes are not folded into hours: 65 gives "1 min 05
    // sec", 3725 gives "62 min 05 sec".
    return QString::number(seconds / 60) + QStringLiteral(" min ") + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'))
        + QStringLiteral(" sec");
}

UIVisitList stopCardOrder(const UIVisitList& visits, bool isToday)
{
    // Only the list is copied; its entries still point to the same visits. They must not be null,
    // because the comparison reads their titles. A missing title compares as an empty text and so
    // sorts first.
    UIVisitList out = visits;
    if (!isToday)
        mergeSort(out, [](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
            return a->posTitle.value_or(QString()) < b->posTitle.value_or(QString());
        });
    return out;
}

StopTitleTexts stopTitleTexts(const UIVisitStop& stop, bool listView)
{
    // The two titles are compared before title casing, so names that differ only in case are both
    // shown.
    return {titleCase(stop.customerTitle), stop.title == stop.customerTitle ? QString() : titleCase(stop.title),
            listView ? titleCase(stop.routeTitle) : stop.routeTitle};
}

QStringList visitRowTitles()
{
    // The order must stay the same as in visitRowCells: a title added, removed or moved here needs
    // the same change there, and the tile's count of figure columns must follow.
    return {QStringLiteral("Date"),         QStringLiteral("Cash Bag #"),     QStringLiteral("Start %"),
            QStringLiteral("End %"),        QStringLiteral("Stockouts"),      QStringLiteral("Service Type"),
            QStringLiteral("Est. Gross Sales"), QStringLiteral("Counted"),    QStringLiteral("O/S"),
            QStringLiteral("Cashless Sales"), QStringLiteral("Bring Backs"),  QStringLiteral("Visit Status")};
}

VisitFigureTone signedMoneyTone(double amount)
{
    // The sign is read from the formatted text instead of the number, so the colour agrees with
    // what is displayed after rounding. NaN is tested on its own and gives red.
    const bool negative = std::isnan(amount) || currencyText(amount).contains(QLatin1Char('-'));
    return negative ? VisitFigureTone::red : VisitFigureTone::green;
}

std::vector<VisitRowCell> visitRowCells(const UIVisit& v)
{
    // Stricter than signedMoneyTone: zero is red here, and so is NaN, since it fails the
    // comparison.
    const auto amountTone = [](double amount) { return amount > 0 ? VisitFigureTone::green : VisitFigureTone::red; };
    // The completion time wins; 0 counts as missing, and the start time is used then.
    const std::int64_t when = v.completedAt.value_or(0) != 0 ? *v.completedAt : v.startedAt.value_or(0);
    const int stockouts = v.numberOfStockoutExceptions.value_or(0);
    std::vector<VisitRowCell> cells;
    cells.reserve(12);
    // Neither started nor completed: no date rather than the first instant of 1970.
    cells.push_back({when != 0 ? formatDatePattern(localFromSeconds(when), QStringLiteral("MMM dd HH:mm")) : QString()});
    cells.push_back({v.cashBagNumber});
    // The fill level is a fraction, so 0.85 is shown as 85; the percent sign stands in the column
    // title.
    cells.push_back({QString::number(qRound(v.filledToParStart * 100))});
    cells.push_back({QString::number(qRound(v.filledToParEnd * 100))});
    // Without stockouts the cell is still added, with an empty text, so that the cells after it
    // keep their columns.
    VisitRowCell stockoutCell{stockouts >= 1 ? QString::number(stockouts) : QString(), VisitFigureTone::red};
    stockoutCell.outlined = stockouts >= 1;
    cells.push_back(stockoutCell);
    VisitRowCell type{visitTypeLabel(v)};
    type.typeLabel = true;
    cells.push_back(type);
    cells.push_back({currencyText(visitSales(v)), amountTone(v.totalProductSales)});
    cells.push_back({currencyText(v.totalActualSales), amountTone(v.totalActualSales)});
    // A missing amount leaves the cell blank, whereas a recorded zero is shown as an amount.
    VisitRowCell os{v.meterOverShort ? currencyText(*v.meterOverShort) : QString(), VisitFigureTone::overShort};
    os.oneLine = true;
    cells.push_back(os);
    cells.push_back({currencyText(v.totalCashlessSales), amountTone(v.totalCashlessSales)});
    cells.push_back({QString::number(v.estimatedBringbacks)});
    cells.push_back({v.uiStatus()});
    return cells;
}

std::vector<VisitCardFigure> visitCardFigures(const UIVisit& v)
{
    if (!visitIsCompleted(v) || !(v.posType == PosType::vending || v.posType == PosType::food || v.posType == PosType::micromarket))
        return {};
    std::vector<VisitCardFigure> out;
    out.push_back({QStringLiteral("Est. Gross Sales"), currencyText(visitSales(v)), signedMoneyTone(visitSales(v))});
    if (v.typeActual() == UIVisitType::collect && !v.cashBagNumber.isEmpty())
        out.push_back({QStringLiteral("Bag"), v.cashBagNumber});
    // This figure has index 1 without a bag and 2 with one, so the card's painter recognises it by
    // its tone, not by its position.
    if (v.meterOverShort)
        out.push_back({QStringLiteral("O/S"), currencyText(*v.meterOverShort), VisitFigureTone::overShort});
    return out;
}

} // namespace olp
