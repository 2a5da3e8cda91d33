#pragma once

#include <memory>

#include <QWidget>

namespace olp {

class UIRoute;

// The points of sale to pick from; a pick opens its schedule ranges on the route.
class AddPosPage : public QWidget {
    Q_OBJECT
public:
    explicit AddPosPage(std::shared_ptr<UIRoute> route, QWidget* parent = nullptr);

private:
    std::shared_ptr<UIRoute> route_;
};

} // namespace olp
