#pragma once

// The "Purchase Orders" tab of a warehouse's page: the warehouse's orders in a sortable
// table, "New Order" (the header form, then the backend's recommendations, then the order
// page); a row opens its order.

#include <memory>

#include <QWidget>

#include "pages/warehouses/WarehousePageBlocs.h"

namespace olp {

class PurchaseDocumentList;
class UIWarehouse;

class WarehousePurchaseOrdersPage : public QWidget {
    Q_OBJECT
public:
    WarehousePurchaseOrdersPage(WarehousePageBlocs blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);
    PurchaseDocumentList* list() const { return list_; }
    // "New Order" as its button runs it.
    void newOrder();

private:
    WarehousePageBlocs blocs_;
    std::shared_ptr<UIWarehouse> warehouse_;
    PurchaseDocumentList* list_ = nullptr;
};

} // namespace olp
