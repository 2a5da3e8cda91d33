#pragma once

#include <memory>

#include "ui/shell/ShellPage.h"

namespace olp {

class WarehousesBloc;
class WarehousesGrid;

// The drawer's "Warehouses": the warehouses grid and "Add Warehouse".
class WarehousesPage : public ShellPage {
    Q_OBJECT
public:
    explicit WarehousesPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent = nullptr);

    WarehousesGrid* grid() const { return grid_; }

private:
    WarehousesGrid* grid_ = nullptr;
};

} // namespace olp
