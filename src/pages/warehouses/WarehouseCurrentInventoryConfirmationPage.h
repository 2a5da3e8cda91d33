#pragma once

#include <memory>

#include <QWidget>

#include "blocs/warehouses/WarehouseInventoryRules.h"

class QLabel;

namespace olp {

class AppTable;
class WarehousesBloc;

// The review of a running count: the counted products with the large deviations framed
// in red, and the products marked not present, under "Effective Date: yyyy-MM-dd".
class WarehouseCurrentInventoryConfirmationPage : public QWidget {
    Q_OBJECT
public:
    explicit WarehouseCurrentInventoryConfirmationPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent = nullptr);
    AppTable* table() const { return table_; }
    void setView(int view);
    void sortBy(int index);

private:
    void rebuild();

    std::shared_ptr<WarehousesBloc> bloc_;
    warehouseinventory::SharedInventoryGroups groups_;
    int view_ = 0;
    int sortIndex_ = 0;
    bool ascending_ = false;
    QLabel* date_ = nullptr;
    QLabel* empty_ = nullptr;
    QWidget* progress_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
