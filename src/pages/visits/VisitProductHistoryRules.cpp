/*
 * Derives the texts, the line filter and the choice of body for a visit from the visit's own data,
 * without touching widgets. The rules build on each other: the header and file title share one
 * date text, and the body follows the test for a table, which in turn rests on the test for a
 * warehouse visit. Nothing is stored between calls.
 */
#include "pages/visits/VisitProductHistoryRules.h"

#include "models/Timestamps.h"
#include "utils/DateText.h"

namespace olp::producthistoryvisit {

QString xlsDateText(std::optional<std::int64_t> createdAt)
{
    // A missing time is read as second 0, so the text then shows the start of 1970 in local time
    // rather than staying empty.
    return formatDatePattern(localFromSeconds(createdAt.value_or(0)), QStringLiteral("MMMM  dd, yyyy HH mm"));
}

QString xlsHeaderText(const UIVisit& visit)
{
    const QString customer = visit.customer ? QString::fromStdString(visit.customer->title()) : QString();
    return QStringLiteral("Date: ") + xlsDateText(visit.createdAt) + QStringLiteral("\rLocation: ") + visit.title.value_or(QString())
           + QStringLiteral("\rCustomer: ") + customer + QStringLiteral("\rPOS: ") + visit.posCode.value_or(QString());
}

QString xlsFileTitle(const UIVisit& visit)
{
    return QStringLiteral("POS ") + visit.posCode.value_or(QString()) + QStringLiteral(" - ") + xlsDateText(visit.createdAt);
}

bool isWarehouseVisit(const UIVisit& visit)
{
    return visit.posId.value_or(0) == 0;
}

bool isCompleted(const UIVisit& visit)
{
    return visit.status.toLower() == QLatin1String("completed");
}

bool showsTable(const UIVisit& visit)
{
    // A known type is enough by itself; only a visit without a type depends on having a
    // point-of-sale id.
    return visit.posType.has_value() || !isWarehouseVisit(visit);
}

std::vector<UIVisitItem> shownItems(const UIVisit& visit, const QString& search)
{
    if (visit.posType != PosType::micromarket || search.trimmed().isEmpty())
        return visit.items;
    // Trimming serves only the test for a blank search. The blanks typed still count here: " cola"
    // finds "Diet Cola" but not "Cola".
    const QString wanted = search.toLower();
    std::vector<UIVisitItem> kept;
    for (const UIVisitItem& item : visit.items)
        if (item.product && QString::fromStdString(item.product->title()).toLower().contains(wanted))
            kept.push_back(item);
    return kept;
}

Body body(const UIVisit& visit, std::optional<bool> hasPosFromVisitInventory)
{
    if (visit.items.empty()) {
        if (visit.hasActualPlanogram && (visit.posType == PosType::vending || visit.posType == PosType::food)) {
            // An unset optional means the answer is not there yet, which is kept apart from a
            // known false.
            if (!hasPosFromVisitInventory)
                return Body::spinner;
            return *hasPosFromVisitInventory ? Body::nothing : Body::noItems;
        }
        return Body::noItems;
    }
    return showsTable(visit) ? Body::table : Body::empty;
}

QString secondLineTitle(const UIVisit& visit)
{
    if (visit.warehouse)
        return QString::fromStdString(visit.warehouse->code()) + QStringLiteral(" - ")
               + QString::fromStdString(visit.warehouse->description());
    return visit.posTitle.value_or(QString());
}

} // namespace olp::producthistoryvisit
