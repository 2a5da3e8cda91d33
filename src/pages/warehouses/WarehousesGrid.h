#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "pages/warehouses/WarehouseCard.h"

namespace olp {

class LazyGridView;
class UIWarehouse;
class WarehousesBloc;

// The active warehouses as cards (at most 400 wide, 180 high, 4 apart) under the search by
// code and description; "No Data" when none is left.
class WarehousesGrid : public QWidget {
    Q_OBJECT
public:
    explicit WarehousesGrid(std::shared_ptr<WarehousesBloc> bloc, WarehouseCard::OnTap onTap = {}, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UIWarehouse>>& shown() const { return *shown_; }
    LazyGridView* grid() const { return grid_; }

private:
    std::shared_ptr<std::vector<std::shared_ptr<UIWarehouse>>> shown_;
    LazyGridView* grid_ = nullptr;
};

} // namespace olp
