#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace olp {

class TrucksBloc;
class UITruck;
class ZizidAppBar;

// One truck: "Truck " and its name, "Edit" and "Archive", and its fields. Follows the
// bloc's selected truck; shows nothing once the truck is gone.
class TruckDetailsPage : public QWidget {
    Q_OBJECT
public:
    TruckDetailsPage(std::shared_ptr<TrucksBloc> trucks, std::shared_ptr<UITruck> truck, QWidget* parent = nullptr);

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
