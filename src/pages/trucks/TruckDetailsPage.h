#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace olp {

class TrucksBloc;
class UITruck;
class ZizidAppBar;

// The truck's fields in a shaded row of label-over-value pairs (large screens; empty ones
// left out).
class TruckDetailsTabletLayout : public QWidget {
    Q_OBJECT
public:
    explicit TruckDetailsTabletLayout(const UITruck& truck, QWidget* parent = nullptr);
};

// The truck's fields as label-and-value rows (phones; empty ones shown).
class TruckDetailsMobileLayout : public QWidget {
    Q_OBJECT
public:
    explicit TruckDetailsMobileLayout(const UITruck& truck, QWidget* parent = nullptr);
};

// One truck: "Truck " and its name, "Edit" and "Archive", and its fields. Follows the
// bloc's selected truck; shows nothing once the truck is gone.
class TruckDetailsPage : public QWidget {
    Q_OBJECT
public:
    explicit TruckDetailsPage(std::shared_ptr<UITruck> truck, QWidget* parent = nullptr);

    ZizidAppBar* appBar() const { return bar_; }
    void editTruck();

protected:
    // The layout follows the window's size class.
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();

    std::shared_ptr<UITruck> opened_;
    std::shared_ptr<UITruck> shown_;
    std::shared_ptr<TrucksBloc> bloc_;
    ZizidAppBar* bar_ = nullptr;
    QLabel* title_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    int builtMobile_ = -1;
};

} // namespace olp
