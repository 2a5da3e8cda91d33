#pragma once

#include <functional>
#include <memory>

#include <QWidget>

class QLabel;

namespace olp {

class UIWarehouse;

// A warehouse's card in the warehouses grid: the description in bold ("Unknown
// Warehouse" without one) over "CODE (Description)" in grey. A tap calls the handler
// when there is one, then opens the warehouse.
class WarehouseCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIWarehouse>&)>;
    explicit WarehouseCard(QWidget* parent = nullptr);

    void show(std::shared_ptr<UIWarehouse> warehouse, OnTap onTap = {});
    const std::shared_ptr<UIWarehouse>& warehouse() const { return warehouse_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIWarehouse> warehouse_;
    OnTap onTap_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
};

} // namespace olp
