#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/warehouses/WarehouseStockRules.h"
#include "ui/table/AppTableModels.h"
#include "utils/TypedTextSearch.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class AppTable;
class WarehousesBloc;

// Opens the auto-par range dialog of a row; Done saves the range and closes on success.
void openAutoParDialog(QWidget* from, const std::shared_ptr<WarehousesBloc>& bloc, const UIWarehouseStockItemPtr& item);

// One row of the stock balances: sequence, code, product, family, last purchase, auto
// par, on hand, volume, rationing, cost of goods and next purchase. The auto-par cell
// opens the range dialog while the cells are enabled.
class WarehouseStockBalancesRow : public AppTableGroup {
public:
    WarehouseStockBalancesRow(UIWarehouseStockItemPtr item, QWidget* page, std::shared_ptr<WarehousesBloc> bloc, bool cellsEnabled);
    std::vector<AppTableItem> data() const override;
    const UIWarehouseStockItemPtr& item() const { return item_; }

private:
    UIWarehouseStockItemPtr item_;
    QWidget* page_;
    std::shared_ptr<WarehousesBloc> bloc_;
    bool cellsEnabled_;
};

// The "Stock Balances" tab: the chosen warehouse's stock on the stock date under a search
// and the sequence editor ("Edit Sequence", "Cancel Editing", "Apply Sequence").
class WarehouseStockBalancesPage : public QWidget {
    Q_OBJECT
public:
    explicit WarehouseStockBalancesPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent = nullptr);

    // The rows shown, in their order.
    const UIWarehouseStockItems& shownItems() const { return searchText_.isEmpty() ? ordered_ : shown_; }
    AppTable* table() const { return table_; }
    QLineEdit* searchField() const { return search_; }
    bool isEditingSequence() const { return editing_; }
    int sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return ascending_; }

    void sortBy(int column);
    void toggleEditing();
    void applySequence();
    // A drag of the shown row `from` onto the shown row `to` (the table's reorder).
    void dragShownRow(int from, int to);
    // The sequence dialog of a row.
    void openSequenceDialog(const UIWarehouseStockItemPtr& item);

private:
    // After new data, another order or the sequence editing toggled: the rows in order, their
    // search texts and row objects are made again, then shown.
    void rebuild();
    // The ordered rows the search keeps, shown.
    void showFiltered();
    std::vector<AppTableItem> titles() const;

    std::shared_ptr<WarehousesBloc> bloc_;
    SharedWarehouseData data_;
    // Every row with a product in the order shown, with its search texts and table row.
    UIWarehouseStockItems ordered_;
    std::vector<warehousestock::StockSearchTexts> orderedTexts_;
    // The search typed so far over orderedTexts_, narrowed a keystroke at a time.
    TypedTextSearch typedSearch_;
    AppTableRows orderedRows_;
    // The rows a search keeps (none kept here while the search is empty: all are shown).
    UIWarehouseStockItems shown_;
    QString searchText_;
    int sortColumn_ = 0;
    bool ascending_ = true;
    bool editing_ = false;
    QLineEdit* search_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* toggle_ = nullptr;
    QWidget* progress_ = nullptr;
    QLabel* empty_ = nullptr;
    QWidget* failed_ = nullptr;
    bool loadFailed_ = false;
    AppTable* table_ = nullptr;
};

} // namespace olp
