#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/warehouses/WarehouseInventoryRules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class AppTable;
class UIWarehouse;
class WarehousesBloc;

// A finished count product by product: the shortage rate and total cost of goods, a
// search, the counted products or those marked not present, and for a completed count the
// export to a workbook or a PDF file.
class WarehouseInventoryDetailPage : public QWidget {
    Q_OBJECT
public:
    WarehouseInventoryDetailPage(std::shared_ptr<WarehousesBloc> bloc, UIWarehouseInventoryPtr count, std::shared_ptr<UIWarehouse> warehouse,
                                 QWidget* parent = nullptr);

    AppTable* table() const { return table_; }
    QLineEdit* searchField() const { return search_; }
    QString title() const;
    // The groups of the shown view in the table's order, whatever the search (what the
    // export writes).
    const std::vector<warehouseinventory::InventoriedGroup>& exportGroups() const { return export_; }
    QLabel* shortageLabel() const { return shortage_; }
    QLabel* totalCogLabel() const { return totalCog_; }
    void setView(int view);
    void sortBy(int index);
    void toggleShowAllCounts();
    void exportCount(bool pdf);

private:
    void rebuild();

    std::shared_ptr<WarehousesBloc> bloc_;
    UIWarehouseInventoryPtr count_;
    std::shared_ptr<UIWarehouse> warehouse_;
    warehouseinventory::SharedInventoryGroups groups_;
    std::vector<warehouseinventory::InventoriedGroup> export_;
    int view_ = 0;
    int sortIndex_ = 0;
    bool ascending_ = false;
    bool showAllCounts_ = false;
    QWidget* progress_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* shortage_ = nullptr;
    QLabel* totalCog_ = nullptr;
    QLineEdit* search_ = nullptr;
    QPushButton* perCount_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
