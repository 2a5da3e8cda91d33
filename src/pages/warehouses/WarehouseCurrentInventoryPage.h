#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class AppTable;
class UIWarehouse;
class UiTimer;
class WarehousesBloc;

namespace inventorycells {
class ViewSwitcher;
}

// The "Active Inventory" tab: the running count of the warehouse, product by product,
// against the stock; lines corrected in the line editor, products marked not present,
// the review with "Finish Inventory", and "Cancel Inventory". The count reloads every 10
// seconds while the page lives.
class WarehouseCurrentInventoryPage : public QWidget {
    Q_OBJECT
public:
    WarehouseCurrentInventoryPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIWarehouse> warehouse,
                                  std::function<void()> onInventoryClosed, QWidget* parent = nullptr);
    ~WarehouseCurrentInventoryPage() override;

    AppTable* table() const { return table_; }
    QLineEdit* searchField() const { return search_; }
    int view() const { return view_; }
    bool showsAllCounts() const { return showAllCounts_; }
    // The groups: the shown view's as its rows, in their order; the other view's as they came.
    warehouseinventory::InventoryGroups shownGroups() const;

    void setView(int view);
    void toggleShowAllCounts();
    void sortBy(int index);
    void openLineEditor(const warehouseinventory::InventoriedGroup& group);
    void openReview();
    void confirmDiscard();
    // The discard: the count goes, the dialog closes and the owner is told.
    void discard();
    // The "Not Present" box of a row.
    void toggleNotPresent(const warehouseinventory::NotInventoriedGroup& group);

private:
    void rebuild();

    std::shared_ptr<WarehousesBloc> bloc_;
    std::shared_ptr<UIWarehouse> warehouse_;
    std::function<void()> onInventoryClosed_;
    warehouseinventory::SharedInventoryGroups groups_;
    // The places in groups_ of the shown view's rows, in their order.
    std::vector<std::uint32_t> shownOrder_;
    int view_ = 0;
    bool showAllCounts_ = false;
    int sortIndex_ = 0;
    bool ascending_ = false;
    std::unique_ptr<UiTimer> refresh_;
    QLineEdit* search_ = nullptr;
    QPushButton* perCount_ = nullptr;
    inventorycells::ViewSwitcher* switcher_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
    EditDialogHandle review_;
};

} // namespace olp
