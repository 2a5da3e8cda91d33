#pragma once

// ProductPlacementsPage ("POS Placement" of the product hub): every placement of the
// product at a point of sale, searchable, filtered by point-of-sale type and sorted by any
// column. "Change Price" and "Replace Product" switch the products bloc into a change mode
// where rows are selected and "Apply to Selected" sends the new price or product for them
// after the "Apply to POS`s" confirmation; the page closes once the change is taken and
// shows the backend's error otherwise.

#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <QWidget>

#include "blocs/products/ProductPlacementRules.h"
#include "pages/products/PlacementRowObjects.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QHBoxLayout;
class QBoxLayout;

namespace olp {

class AppTable;
class AppTableGroup;
class ProductsBloc;
class UIProduct;
class ZizidAppBar;

class ProductPlacementsPage : public QWidget {
    Q_OBJECT
public:
    ProductPlacementsPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent = nullptr);
    ~ProductPlacementsPage() override;

    InventoryPageType mode() const { return mode_; }
    const std::vector<UIInventoryProduct>& shownRows() const { return *shown_; }
    AppTable* table() const { return table_; }
    ZizidAppBar* appBar() const { return bar_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* posTypeChip() const { return posTypeChip_; }
    QPushButton* changeButton() const { return changeButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    bool isLoading() const;
    // How long an INFO row's tap waits for the machine's stock before it gives up.
    void setInventoryWaitMs(int ms) { inventoryWaitMs_ = ms; }

    // The app bar's actions.
    void startChangePrice();
    void startReplaceProduct();
    void cancelChange();
    void back();
    // A tap on a shown row, on the select-all mark, on a column title.
    void tapRow(int index);
    void tapSelectAll();
    void tapSortTitle(ProductPlacementSortOrigin origin);
    // The dialogs.
    void showChangePriceDialog();
    void showChangeProductDialog();
    void showApplyDialog();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setMode(InventoryPageType mode);
    // Back to the plain list: no change mode, no selection, no new price.
    void resetChange();
    void rebuildBar();
    void rebuildButtons();
    void showRows(const std::optional<SortedPlacementProducts>& sorted);
    void apply();

    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    InventoryPageType mode_ = InventoryPageType::INFO;
    // Shared with the table's rows, which read their row from it.
    std::shared_ptr<const std::vector<UIInventoryProduct>> shown_ = std::make_shared<const std::vector<UIInventoryProduct>>();
    // The table's row objects of the bloc's list, made again for another list or mode.
    PlacementRowObjects rowObjects_;
    InventoryPageType rowsMode_ = InventoryPageType::INFO;
    // What the titles show now (none before they are first set).
    std::optional<std::tuple<ProductPlacementSortOrigin, ProductPlacementSortType, bool, bool>> shownTitles_;
    ProductPlacementSortOrigin sortOrigin_ = ProductPlacementSortOrigin::code;
    ProductPlacementSortType sortType_ = ProductPlacementSortType::asc;
    std::optional<double> newPrice_;
    std::optional<NewInventoryProductData> newProduct_;
    bool applying_ = false;
    int inventoryWaitMs_ = 65000;

    ZizidAppBar* bar_ = nullptr;
    QBoxLayout* column_ = nullptr;
    QWidget* buttons_ = nullptr;
    QBoxLayout* buttonsLayout_ = nullptr;
    QPushButton* changeButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* posTypeChip_ = nullptr;
    QLineEdit* search_ = nullptr;
    QStackedLayout* body_ = nullptr;
    AppTable* table_ = nullptr;
    EditDialogHandle dialog_;
};

} // namespace olp
