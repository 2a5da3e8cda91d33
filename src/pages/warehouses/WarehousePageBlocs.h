#pragma once

// The blocs the warehouse pages read: the warehouses bloc (stock, counts, pick orders,
// transfers and moves), the vendors bloc (the purchase orders and receipts), the products
// bloc (the product pickers' vendor choice), and the visits and pick-orders blocs (a pick
// order's detail page and the last visit it opens). The family's registration fills it
// from the registry; a page hands it on to the pages it opens.

#include <memory>

namespace olp {

class PickOrdersBloc;
class ProductsBloc;
class VendorsBloc;
class VisitsBloc;
class WarehousesBloc;

struct WarehousePageBlocs {
    std::shared_ptr<WarehousesBloc> warehouses;
    std::shared_ptr<VendorsBloc> vendors;
    std::shared_ptr<ProductsBloc> products;
    std::shared_ptr<VisitsBloc> visits;
    std::shared_ptr<PickOrdersBloc> pickOrders;
};

} // namespace olp
