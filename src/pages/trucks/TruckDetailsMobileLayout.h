#pragma once

#include <QWidget>

namespace olp {

class UITruck;

// The truck's fields as label-and-value rows (phones; empty ones shown).
class TruckDetailsMobileLayout : public QWidget {
    Q_OBJECT
public:
    explicit TruckDetailsMobileLayout(const UITruck& truck, QWidget* parent = nullptr);
};

} // namespace olp
