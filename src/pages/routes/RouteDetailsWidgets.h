#pragma once

// The route details page's parts: the route's title with its driver, truck and number of
// points of sale; the day's progress; and the page that adds a point of sale to the route.

#include <memory>

#include <QWidget>

class QLabel;
class QProgressBar;

namespace olp {

class UIRoute;

// The driver and truck line: "Ann, T4, IL 123", "No driver assigned, No truck assigned".
QString routeSubtitle(const UIRoute& route);
// Today's completed visits of the route.
int completedVisits(const UIRoute& route);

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

class RouteProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit RouteProgressBar(const UIRoute& route, QWidget* parent = nullptr);
    // "No planned visits", or the completed count over the points of sale due today.
    QString text() const;

private:
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

// The points of sale to pick from; a pick opens its schedule ranges on the route.
class AddPosPage : public QWidget {
    Q_OBJECT
public:
    explicit AddPosPage(std::shared_ptr<UIRoute> route, QWidget* parent = nullptr);

private:
    std::shared_ptr<UIRoute> route_;
};

} // namespace olp
