#pragma once

// The "Purchase Orders" and "Receiving" tabs of a warehouse's page: the warehouse's orders
// and receipts in sortable tables, "New Order" (the header form, then the backend's
// recommendations, then the order page) and "New Receipt" (the header form, then the
// receipt page); a row opens its document.

#include <memory>

#include <QWidget>

namespace olp {

class PurchaseDocumentList;
class UIWarehouse;

class WarehousePurchaseOrdersPage : public QWidget {
    Q_OBJECT
public:
    explicit WarehousePurchaseOrdersPage(std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);
    PurchaseDocumentList* list() const { return list_; }
    // "New Order" as its button runs it.
    void newOrder();

private:
    std::shared_ptr<UIWarehouse> warehouse_;
    PurchaseDocumentList* list_ = nullptr;
};

class WarehouseReceiptsPage : public QWidget {
    Q_OBJECT
public:
    explicit WarehouseReceiptsPage(std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);
    PurchaseDocumentList* list() const { return list_; }
    void newReceipt();

private:
    std::shared_ptr<UIWarehouse> warehouse_;
    PurchaseDocumentList* list_ = nullptr;
};

} // namespace olp
