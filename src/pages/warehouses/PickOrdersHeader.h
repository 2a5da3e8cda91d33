#pragma once

#include <vector>

#include <QWidget>

#include "models/UIPickOrder.h"

namespace olp {

// "Total Items", "Pick Orders" and "Picked" over the listed pick orders.
class PickOrdersHeader : public QWidget {
    Q_OBJECT
public:
    explicit PickOrdersHeader(const std::vector<UIPickOrderPtr>& orders, QWidget* parent = nullptr);
};

} // namespace olp
