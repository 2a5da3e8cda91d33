#pragma once

// The "Receiving" tab of a warehouse's page: the warehouse's receipts in a sortable table,
// "New Receipt" (the header form, then the receipt page); a row opens its receipt.

#include <memory>

#include <QWidget>

#include "pages/warehouses/WarehousePageBlocs.h"

namespace olp {

class PurchaseDocumentList;
class UIWarehouse;

class WarehouseReceiptsPage : public QWidget {
    Q_OBJECT
public:
    WarehouseReceiptsPage(WarehousePageBlocs blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);
    PurchaseDocumentList* list() const { return list_; }
    void newReceipt();

private:
    WarehousePageBlocs blocs_;
    std::shared_ptr<UIWarehouse> warehouse_;
    PurchaseDocumentList* list_ = nullptr;
};

} // namespace olp
