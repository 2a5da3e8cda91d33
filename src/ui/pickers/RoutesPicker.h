#pragma once

// RoutesPicker: one route, or several, with optional tag chips that pick every shown route
// of the chosen values at once.

#include <QString>
#include <QStringList>

#include "blocs/PickerFeeds.h"
#include "models/UIRoute.h"

namespace olp {

// By code, ascending, comparing code units (case counting, no number order); stable.
void sortRoutesByCode(UIRouteList& routes);

// The values the routes hold under the category, each once at its first occurrence.
QStringList routeTagValues(const UIRouteList& routes, const QString& category);

// The value removed when present, else appended.
QStringList toggledTagValue(QStringList values, const QString& value);

// The routes, in the order given, whose tags hold the category with every value among the
// chosen ones.
UIRouteList routesWithTagValues(const UIRouteList& routes, const QString& category, const QStringList& values);

} // namespace olp
