#pragma once

#include <memory>

#include "pages/warehouses/WarehousePageBlocs.h"

class QWidget;

namespace olp {

class UIWarehouse;

// The warehouses family: the drawer's "Warehouses", the warehouse opener slot and the
// warehouse pins.
void registerWarehousesPages();

// The blocs of the warehouse pages, as the registry holds them now.
WarehousePageBlocs warehousePageBlocs();

// Opens the warehouse page: searches and sortings reset, today's stock day, the warehouse
// chosen, then the page pushed.
void openWarehousePage(QWidget* from, const std::shared_ptr<UIWarehouse>& warehouse);
// The warehouse editor: a new warehouse ("Add Warehouse") or a copy of the given one
// ("Edit Warehouse"). Done validates and saves; the editor closes only once the save
// succeeded and shows the failure otherwise.
void openWarehouseEditor(QWidget* from, const std::shared_ptr<UIWarehouse>& warehouse);

} // namespace olp
