#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace olp {

class UIRoute;

// The day's progress of a route: the time since the route started, the completed visits over
// the points of sale due today and a bar of them.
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

} // namespace olp
