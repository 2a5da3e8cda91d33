#pragma once

// The blocs the point-of-sale pages read: the points of sale and their editing copy, the
// chosen location's info, its planogram and stock, the equipment, the warehouses, the
// products and the visits. Pages that push others hand them on.

#include <memory>

namespace olp {

class EquipmentBloc;
class InventoryBloc;
class LocationInfoBloc;
class PlanogramBloc;
class PointOfSalesBloc;
class ProductsBloc;
class VisitsBloc;
class WarehousesBloc;

struct PosPageBlocs {
    std::shared_ptr<PointOfSalesBloc> poses;
    std::shared_ptr<LocationInfoBloc> locationInfo;
    std::shared_ptr<PlanogramBloc> planogram;
    std::shared_ptr<InventoryBloc> inventory;
    std::shared_ptr<EquipmentBloc> equipment;
    std::shared_ptr<WarehousesBloc> warehouses;
    std::shared_ptr<ProductsBloc> products;
    std::shared_ptr<VisitsBloc> visits;
};

} // namespace olp
