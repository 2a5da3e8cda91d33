/*
 * Prepares what the routes list and the route editor display: sorted routes, cell strings and
 * error texts, all computed from the arguments without shared state.
 */
#include "pages/routes/RouteCardRules.h"

#include <algorithm>

#include "blocs/routes/RouteRules.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"

namespace olp::routecard {

UIRouteList sortedByCode(UIRouteList routes)
{
    // Stable, so routes with equal codes keep their incoming order; entries must not be null. The
    // list is a copy, so the caller's order stays.
    std::stable_sort(routes.begin(), routes.end(), [](const std::shared_ptr<UIRoute>& a, const std::shared_ptr<UIRoute>& b) {
        return a->code < b->code;
    });
    return routes;
}

QStringList cellTexts(const UIRoute& route)
{
    // A missing truck leaves two empty cells, so there are always five.
    return {route.code, route.driverName.value_or(QString()), route.truck ? route.truck->code : QString(),
            route.truck ? route.truck->licensePlate : QString(), QString::number(route.allPoses ? route.allPoses->size() : 0)};
}

EditorErrorTexts editorErrorTexts(const std::vector<EditRouteError>& errors)
{
    auto has = [&errors](EditRouteError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
    EditorErrorTexts out;
    // If both code errors are present, only the duplicate is shown.
    if (has(EditRouteError::existingCode))
        out.code = QStringLiteral("Code already exist");
    else if (has(EditRouteError::emptyCode))
        out.code = QStringLiteral("Fill in Route Code");
    if (has(EditRouteError::emptyTruck))
        out.truck = QStringLiteral("Select Truck ");
    if (has(EditRouteError::emptyWarehouse))
        out.warehouse = QStringLiteral("Set Warehouse");
    return out;
}

} // namespace olp::routecard
