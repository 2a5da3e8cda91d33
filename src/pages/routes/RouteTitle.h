#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace olp {

class UIRoute;

// The route details page's title: the driver's figure (grey without a driver), the route's
// code over its driver and truck line, and the number of its points of sale.
class RouteTitle : public QWidget {
    Q_OBJECT
public:
    explicit RouteTitle(const UIRoute& route, QWidget* parent = nullptr);
    QString subtitle() const;
    QString count() const;

private:
    QLabel* subtitle_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace olp
