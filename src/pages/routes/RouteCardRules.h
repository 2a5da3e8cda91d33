#pragma once

// What the routes list shows: its order and the cells of a route row.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/routes/RouteRules.h"
#include "models/ModelLists.h"

namespace olp {

class UIRoute;

namespace routecard {

// By code, ascending, as plain text ("10" before "9").
UIRouteList sortedByCode(UIRouteList routes);

// Route, driver, truck, license plate and the number of points of sale.
QStringList cellTexts(const UIRoute& route);

// The error texts of the editor: code ("Code already exist" before "Fill in Route Code"),
// truck ("Select Truck ") and warehouse ("Set Warehouse"); empty where there is none.
struct EditorErrorTexts {
    QString code;
    QString truck;
    QString warehouse;
};
EditorErrorTexts editorErrorTexts(const std::vector<EditRouteError>& errors);

} // namespace routecard
} // namespace olp
