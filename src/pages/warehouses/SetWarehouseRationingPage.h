#pragma once

#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

class UIWarehouseStockItem;
class WarehousesBloc;

// The rationing of one stocked product: the date to ration until, the "Ration Evenly Until
// Date" switch and, with the switch off, a replacement product. It edits the bloc's
// rationing; the dialog around it validates and sends.
class SetWarehouseRationingPage : public QWidget {
    Q_OBJECT
public:
    explicit SetWarehouseRationingPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent = nullptr);

    // The taps of the sections.
    void pickDate();
    void pickReplacement();

private:
    void rebuild();

    std::shared_ptr<WarehousesBloc> bloc_;
    QVBoxLayout* column_ = nullptr;
    QWidget* content_ = nullptr;
};

// Opens the rationing dialog of a stock row (only rows the backend suggests rationing for):
// Done validates and, when the rationing has a date, sends it and closes.
void openRationingDialog(QWidget* from, const std::shared_ptr<WarehousesBloc>& bloc, int warehouseId,
                         const std::shared_ptr<UIWarehouseStockItem>& item);

} // namespace olp
