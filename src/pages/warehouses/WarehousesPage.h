#pragma once

#include "ui/shell/ShellPage.h"

namespace olp {

class WarehousesGrid;

// The drawer's "Warehouses": the warehouses grid and "Add Warehouse".
class WarehousesPage : public ShellPage {
    Q_OBJECT
public:
    explicit WarehousesPage(QWidget* parent = nullptr);

    WarehousesGrid* grid() const { return grid_; }

private:
    WarehousesGrid* grid_ = nullptr;
};

} // namespace olp
