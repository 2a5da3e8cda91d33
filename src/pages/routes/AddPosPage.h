#pragma once

#include <memory>

#include <QWidget>

#include "pages/routes/RoutePageBlocs.h"

namespace olp {

class UIRoute;

// The points of sale to pick from; a pick opens its schedule ranges on the route.
class AddPosPage : public QWidget {
    Q_OBJECT
public:
    AddPosPage(RoutePageBlocs blocs, std::shared_ptr<UIRoute> route, QWidget* parent = nullptr);

private:
    RoutePageBlocs blocs_;
    std::shared_ptr<UIRoute> route_;
};

} // namespace olp
