#pragma once

#include <memory>

#include "pages/routes/RoutePageBlocs.h"

class QWidget;

namespace olp {

class UIRoute;

// The routes family: the "Routes" pane of the settings hub and the route opener.
void registerRoutesPages();

// The registry's route and schedule blocs, as the route pages take them.
RoutePageBlocs routePageBlocs();

// Opens the route editor dialog on a copy of the route (none: a new route). Done
// validates (a truck is needed unless optional) and saves; a failed save keeps it open.
void openRouteEditor(QWidget* from, const std::shared_ptr<UIRoute>& route, bool truckOptional);

} // namespace olp
