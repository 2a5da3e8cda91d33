#pragma once

// PosInventoriesPage ("Product Inventory" of the product hub): how much of the product
// every point of sale holds and at what price, searchable, filtered by point-of-sale type
// (shared with the placements page) and sorted by column. A row opens the point of sale.

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QWidget>

#include "blocs/products/ProductPlacementRules.h"
#include "pages/products/PlacementRowObjects.h"
#include "ui/EditDialog.h"

class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace olp {

class AppTable;
class AppTableGroup;
class ProductsBloc;
class UIProduct;

class PosInventoriesPage : public QWidget {
    Q_OBJECT
public:
    PosInventoriesPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent = nullptr);
    ~PosInventoriesPage() override;

    const std::vector<UIInventoryProduct>& shownRows() const { return *shown_; }
    AppTable* table() const { return table_; }
    QLineEdit* searchField() const { return search_; }
    bool isLoading() const;
    void tapRow(int index);
    void tapSortTitle(ProductPlacementSortOrigin origin);
    void back();

private:
    void showRows();

    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    InventoryPageType mode_ = InventoryPageType::INFO;
    std::optional<SortedPlacementProducts> sorted_;
    // Shared with the table's rows, which read their row from it.
    std::shared_ptr<const std::vector<UIInventoryProduct>> shown_ = std::make_shared<const std::vector<UIInventoryProduct>>();
    // The table's row objects of the bloc's list, made again for another list.
    PlacementRowObjects rowObjects_;
    // The sort the titles show now (none before they are first set).
    std::optional<std::pair<ProductPlacementSortOrigin, ProductPlacementSortType>> shownSort_;
    QLineEdit* search_ = nullptr;
    QPushButton* posTypeChip_ = nullptr;
    QPushButton* posTypeClear_ = nullptr;
    QStackedLayout* body_ = nullptr;
    AppTable* table_ = nullptr;
    EditDialogHandle dialog_;
};

} // namespace olp
