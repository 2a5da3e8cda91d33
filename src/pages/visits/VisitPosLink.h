#pragma once

#include <optional>

#include <QString>

#include "models/ModelLists.h"
#include "ui/theme/ZizidTheme.h"

class QWidget;

namespace olp {

// Whether the list holds a point of sale with that id (a visit's or a pick order's point
// of sale can be opened only then).
bool posIsListed(std::optional<int> posId, const UIPosList* poses);

// The code of a visit's or pick order's point of sale: a link to its details page when the
// points of sale hold it and the page can be opened, plain text otherwise.
QWidget* posCodeLink(const QString& code, const TextStyle& style, std::optional<int> posId, const UIPosList* poses,
                     QWidget* parent);

// A route's code: a link to the route's calendar (full-screen, filtered on the route) when
// the calendar can be opened, plain text otherwise.
QWidget* routeCalendarLink(const QString& code, const TextStyle& style, int routeId, QWidget* parent);

} // namespace olp
