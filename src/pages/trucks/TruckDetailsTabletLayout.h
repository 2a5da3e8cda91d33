#pragma once

#include <QWidget>

namespace olp {

class UITruck;

// The truck's fields in a shaded row of label-over-value pairs (large screens; empty ones
// left out), with the truck's stock below when the location view is registered.
class TruckDetailsTabletLayout : public QWidget {
    Q_OBJECT
public:
    explicit TruckDetailsTabletLayout(const UITruck& truck, QWidget* parent = nullptr);
};

} // namespace olp
