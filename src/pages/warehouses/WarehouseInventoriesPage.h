#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/warehouses/WarehouseInventoryRules.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTable;
class UIWarehouse;
class WarehousesBloc;

namespace inventorycells {
class ViewSwitcher;
}

// The "Inventory" tab: the warehouse's counts, newest first, with "Start Inventory" while
// none runs. The running count's row opens the running-count tab; any other the count's
// detail page.
class WarehouseInventoriesPage : public QWidget {
    Q_OBJECT
public:
    WarehouseInventoriesPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIWarehouse> warehouse,
                             std::function<void()> openRunningCount, QWidget* parent = nullptr);

    AppTable* table() const { return table_; }
    QPushButton* startButton() const { return start_; }
    const std::vector<UIWarehouseInventoryPtr>& shownCounts() const { return shown_; }
    void sortBy(int index);
    void openCount(const UIWarehouseInventoryPtr& count);
    void setWarehouse(std::shared_ptr<UIWarehouse> warehouse) { warehouse_ = std::move(warehouse); }

private:
    void rebuild();

    std::shared_ptr<WarehousesBloc> bloc_;
    std::shared_ptr<UIWarehouse> warehouse_;
    std::function<void()> openRunningCount_;
    std::optional<std::vector<UIWarehouseInventoryPtr>> counts_;
    std::vector<UIWarehouseInventoryPtr> shown_;
    int sortIndex_ = 0;
    bool ascending_ = false;
    QWidget* progress_ = nullptr;
    QWidget* content_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
