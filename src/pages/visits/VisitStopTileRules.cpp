#include "pages/visits/VisitStopTileRules.h"

#include "core/MergeSort.h"
#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"

namespace olp {

QString visitCardName(const UIVisit& v)
{
    return v.warehouse ? qs(v.warehouse->code()) : v.posTitle.value_or(QString());
}

QString visitsTitleCase(const QString& text)
{
    QString out = text.toLower();
    bool start = true;
    for (auto& c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c.isSpace();
    }
    return out;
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
    if (v.posId.value_or(0) == 0)
        return QStringLiteral("Inventory");
    switch (v.typeActual()) {
    case UIVisitType::collect:
        return QStringLiteral("Collect");
    case UIVisitType::pogVerify:
        return QStringLiteral("Pog Verify");
    case UIVisitType::service:
        break;
    }
    return QStringLiteral("Service");
}

QString stopDurationText(std::int64_t seconds)
{
    return QString::number(seconds / 60) + QStringLiteral(" min ") + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'))
        + QStringLiteral(" sec");
}

UIVisitList stopCardOrder(const UIVisitList& visits, bool isToday)
{
    UIVisitList out = visits;
    if (!isToday)
        mergeSort(out, [](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
            return a->posTitle.value_or(QString()) < b->posTitle.value_or(QString());
        });
    return out;
}

} // namespace olp
