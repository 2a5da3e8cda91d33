#pragma once

// What the route details page shows of a route: the search over its points of sale, the
// driver and truck line, today's progress, the number of points of sale and the tag chips.

#include <QString>
#include <QStringList>

namespace olp {

class UIPos;
class UIRoute;

// Whether a point of sale passes the route page's search: every one for no text or the one
// blank the page starts with, else those whose code holds the text (any case).
bool routePosPasses(const UIPos& pos, const QString& search);

// The driver and truck line: "Ann, T4, IL 123", "No driver assigned, No truck assigned".
QString routeSubtitle(const UIRoute& route);
// Whether the route has a driver ("Not Assigned" stands for none).
bool routeHasDriver(const UIRoute& route);
// Today's completed visits of the route.
int completedVisits(const UIRoute& route);
// The route's points of sale, each once: the details route keeps today's apart from the
// others, so both lists count.
int routePosCount(const UIRoute& route);
// "3 / 5": today's completed visits over the points of sale due today.
QString routeProgressText(const UIRoute& route);

// The tag chips of the route: "category: value" for every value of every category, in map
// order then list order.
QStringList routeTagChipTexts(const UIRoute& route);

} // namespace olp
