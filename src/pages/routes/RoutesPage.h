#pragma once

#include <QWidget>

#include "pages/routes/RoutePageBlocs.h"

namespace olp {

class RoutesGrid;

// The routes list as a page (phones reach it from the settings hub): title "Routes" and
// "Add", which creates a route.
class RoutesPage : public QWidget {
    Q_OBJECT
public:
    explicit RoutesPage(RoutePageBlocs blocs, QWidget* parent = nullptr);

    RoutesGrid* grid() const { return grid_; }

private:
    RoutesGrid* grid_ = nullptr;
};

} // namespace olp
