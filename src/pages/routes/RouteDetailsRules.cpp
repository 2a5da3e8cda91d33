/*
 * Derives the texts, counts and search matches of the route details page from a route, without
 * widgets or stored state. Absent optional lists count as empty.
 */
#include "pages/routes/RouteDetailsRules.h"

#include <QSet>

#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"

namespace olp {

namespace {

const QString kRouteDriverNotAssigned = QStringLiteral("Not Assigned");

} // namespace

bool routePosPasses(const UIPos& pos, const QString& search)
{
    // Exactly one blank means no filter yet. An empty text also passes everything, since every
    // string contains it; other text is matched as typed apart from case, so "r5" finds "AR51".
    if (search == QLatin1String(" "))
        return true;
    return pos.code.toLower().contains(search.toLower());
}

QString routeSubtitle(const UIRoute& route)
{
    const QString driver = route.driverName.value_or(QString());
    QString text = driver == kRouteDriverNotAssigned ? QStringLiteral("No driver assigned") : driver;
    // A truck without code is treated as no truck.
    if (route.truck && !route.truck->code.isEmpty())
        text += QStringLiteral(", ") + route.truck->code + QStringLiteral(", ") + route.truck->licensePlate;
    else
        text += QStringLiteral(", No truck assigned");
    return text;
}

bool routeHasDriver(const UIRoute& route)
{
    // An absent name falls back to the marker, so it counts as no driver.
    return route.driverName.value_or(kRouteDriverNotAssigned) != kRouteDriverNotAssigned;
}

int completedVisits(const UIRoute& route)
{
    int done = 0;
    if (route.todayVisits)
        for (const auto& v : *route.todayVisits)
            if (v && v->status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0)
                ++done;
    return done;
}

int routePosCount(const UIRoute& route)
{
    // Points are counted by id: ids 1, 2 today and 2, 3 in the full list give 3.
    QSet<int> ids;
    for (const auto* list : {&route.todayPoses, &route.allPoses})
        if (*list)
            for (const auto& pos : **list)
                if (pos)
                    ids.insert(pos->id);
    return static_cast<int>(ids.size());
}

QString routeProgressText(const UIRoute& route)
{
    const auto done = route.todayVisits ? route.todayVisits->size() : 0;
    const auto due = route.todayPoses ? route.todayPoses->size() : 0;
    return QStringLiteral("%1 / %2").arg(done).arg(due);
}

QStringList routeTagChipTexts(const UIRoute& route)
{
    QStringList out;
    // A category with no values adds no chip.
    for (const auto& [category, values] : route.tags)
        for (const auto& value : values)
            out << category + QStringLiteral(": ") + value;
    return out;
}

} // namespace olp
