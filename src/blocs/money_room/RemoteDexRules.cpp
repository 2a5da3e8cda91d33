/*
 * Builds the state of one day's remote DEX list in a single pass over the records, noting the age
 * of the newest file for each provider title, and then turns those ages into freshness levels.
 */
#include "blocs/money_room/RemoteDexRules.h"

#include <QTimeZone>
#include <algorithm>
#include <limits>

#include <QHash>

#include "models/ProtoStrings.h"

namespace olp::remotedex {

int freshnessOfAge(std::int64_t wholeHours)
{
    // Whole hours are compared, so 4 h 59 min counts as 4 and gives 1, while exactly 5 h gives 2.
    if (wholeHours < 5)
        return 1;
    if (wholeHours < 24)
        return 2;
    return 3;
}

QDateTime todayAsUtcMidnight(const QDateTime& now)
{
    // The date is taken in local time first: at 23:30 UTC on 4 March a PC at UTC+2 gets 5 March
    // 00:00 UTC.
    return QDateTime(now.toLocalTime().date(), QTime(0, 0), Qt::UTC);
}

UIRemoteDexState remoteDexState(const std::vector<dex::ListRemoteDexResponse_Item>& items, const std::vector<dex::Provider>& providers,
                                const UIRemoteDex::PosesById& poses, const QDateTime& day, const QDateTime& now)
{
    UIRemoteDex::ProvidersById byId;
    for (const auto& p : providers)
        byId.insert(p.id(), p);

    UIRemoteDexState state;
    std::vector<QString> names;
    QHash<QString, std::int64_t> newestAge;
    const bool isToday = day == todayAsUtcMidnight(now);
    const QDateTime nowUtc = now.toUTC();
    for (const auto& item : items) {
        UIRemoteDex r = UIRemoteDex::fromGrpc(item, byId, poses);
        if (!r.providerId || !r.providerTitle)
            continue;
        const QString& name = *r.providerTitle;
        // Grouping is by title, so two provider ids with the same title share one entry. The
        // maximum is a start value; a provider whose records have no creation time keeps it and
        // ends at 3.
        if (!newestAge.contains(name)) {
            names.push_back(name);
            newestAge.insert(name, std::numeric_limits<std::int64_t>::max());
        }
        if (r.createdAt) {
            // The absolute difference lets a file stamped slightly ahead of this clock count as
            // new.
            const std::int64_t hours = std::abs(r.createdAt->secsTo(nowUtc)) / 3600;
            newestAge[name] = std::min(newestAge.value(name), hours);
        }
        state.items.push_back(std::move(r));
    }
    // Goes through names because QHash keeps no order.
    for (const QString& name : names)
        state.providers.push_back(UIRemoteDexProvider{name, isToday ? freshnessOfAge(newestAge.value(name)) : 0});
    return state;
}

} // namespace olp::remotedex
