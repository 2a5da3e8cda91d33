/*
 * Groups visits into titled months and derives the short texts of a day tile. A visit without a
 * start time counts as starting at second 0, both in the ordering and in the texts.
 */
#include "pages/visits/AccomplishedVisitsRules.h"

#include <algorithm>

#include "models/Timestamps.h"
#include "models/UIVisit.h"

namespace olp {

namespace {

std::int64_t accomplishedStart(const std::shared_ptr<UIVisit>& v)
{
    return v->startedAt.value_or(0);
}

} // namespace

std::vector<AccomplishedVisitMonth> accomplishedVisitMonths(const std::vector<std::shared_ptr<UIVisit>>& visits)
{
    std::vector<std::shared_ptr<UIVisit>> ordered;
    for (const auto& v : visits)
        if (v)
            ordered.push_back(v);
    // Newest first, so that months are created latest first. Starts on 5 February, 3 March and 20
    // March become 20 March, 3 March, 5 February, giving March before February.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return accomplishedStart(a) > accomplishedStart(b); });
    std::vector<AccomplishedVisitMonth> months;
    for (const auto& v : ordered) {
        const QString title = localFromSeconds(accomplishedStart(v)).toString(QStringLiteral("MMMM, yyyy"));
        auto month = std::find_if(months.begin(), months.end(), [&](const auto& m) { return m.title == title; });
        if (month == months.end())
            month = months.insert(months.end(), AccomplishedVisitMonth{title, {}});
        month->visits.push_back(v);
    }
    // Each month was filled newest first, so March holds 20, 3 and is turned into 3, 20. Visits
    // with equal starts end up in the reverse of their incoming order.
    for (auto& m : months)
        std::reverse(m.visits.begin(), m.visits.end());
    return months;
}

QString accomplishedVisitDayText(const UIVisit& visit)
{
    return localFromSeconds(visit.startedAt.value_or(0)).toString(QStringLiteral("d"));
}

QString accomplishedVisitTypeLetter(const UIVisit& visit)
{
    const QString type = visit.typeOfWorkActual.trimmed();
    return type.isEmpty() ? QString() : type.left(1).toUpper();
}

} // namespace olp
