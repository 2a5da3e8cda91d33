#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "pages/routes/RoutePageBlocs.h"

namespace olp {

class UIRoute;

// One row of the routes list: code, driver, truck, plate, number of points of sale and an
// arrow. A tap calls the callback when there is one, else opens the route's details.
// Square corners except the last row's lower ones, so header and rows form one card.
class RouteCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIRoute>&)>;
    RouteCard(RoutePageBlocs blocs, std::shared_ptr<UIRoute> route, OnTap onTap = {}, bool lastRow = false, QWidget* parent = nullptr);

    // The header row of the list.
    static QWidget* header();

    bool isLastRow() const { return lastRow_; }
    const std::shared_ptr<UIRoute>& route() const { return route_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RoutePageBlocs blocs_;
    std::shared_ptr<UIRoute> route_;
    OnTap onTap_;
    bool lastRow_;
};

// Opens the details page of the route (the routes bloc's current route).
void openRouteDetails(QWidget* from, const RoutePageBlocs& blocs, const std::shared_ptr<UIRoute>& route);

} // namespace olp
