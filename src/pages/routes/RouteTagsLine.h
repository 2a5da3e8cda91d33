#pragma once

#include <QStringList>
#include <QWidget>

namespace olp {

class UIRoute;

// "Tags" and the route's tag chips, wrapping 8 apart.
class RouteTagsLine : public QWidget {
    Q_OBJECT
public:
    explicit RouteTagsLine(const UIRoute& route, QWidget* parent = nullptr);
    QStringList chipTexts() const;
};

} // namespace olp
