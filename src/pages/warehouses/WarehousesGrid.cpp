/*
 * Wires the warehouse cards to the search. The search body is given a setItems callback that keeps
 * the active rows in a shared vector, passes the new count to the view and toggles the "No Data"
 * label. The binder later reads that same vector by index, so the rows have to be replaced before
 * the count is set.
 */
#include "pages/warehouses/WarehousesGrid.h"

#include <QLabel>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/WarehousesGridRules.h"
#include "ui/LazyGridView.h"
#include "ui/pickers/FixedHeightGrid.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {
constexpr int kGridPadding = 8;
} // namespace

WarehousesGrid::WarehousesGrid(std::shared_ptr<WarehousesBloc> bloc, WarehouseCard::OnTap onTap, QWidget* parent)
    : QWidget(parent), shown_(std::make_shared<std::vector<std::shared_ptr<UIWarehouse>>>())
{
    setObjectName(QStringLiteral("warehousesGrid"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    grid_ = new LazyGridView();
    grid_->setObjectName(QStringLiteral("warehousesCards"));
    grid_->setLayoutFunction([](int width) {
        // The padding comes off both sides first, and a width under 16 counts as 0, so the shape
        // never gets a negative width. At 500 wide, 484 are left for the tiles.
        const double available = std::max(0, width - 2 * kGridPadding);
        const FixedHeightGrid& shape = warehouseGridShape();
        const GridLayout at = shape.layout(available);
        LazyGridLayout out;
        out.columns = at.columnCount;
        // The cast drops the fraction, so a tile is never wider than the shape computed.
        out.itemWidth = static_cast<int>(at.tileWidth);
        out.itemHeight = static_cast<int>(at.tileHeight);
        out.horizontalSpacing = static_cast<int>(shape.crossAxisSpacing);
        out.verticalSpacing = static_cast<int>(shape.mainAxisSpacing);
        out.padding = QMargins(kGridPadding, kGridPadding, kGridPadding, kGridPadding);
        return out;
    });
    // The callbacks hold the vector itself rather than this: members are destroyed before QWidget
    // deletes its children, and the rows must outlast both.
    auto shown = shown_;
    grid_->setFactory([](QWidget* parent) { return new WarehouseCard(parent); });
    grid_->setBinder([shown, onTap](QWidget* widget, int index) {
        static_cast<WarehouseCard*>(widget)->show((*shown)[static_cast<std::size_t>(index)], onTap);
    });
    auto* empty = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
    empty->setAlignment(Qt::AlignCenter);
    empty->setObjectName(QStringLiteral("warehousesNoData"));
    empty->setVisible(false);
    CategorySearchBody<UIWarehouse> body;
    body.view = grid_;
    auto* grid = grid_;
    body.setItems = [shown, grid, empty](const std::vector<std::shared_ptr<UIWarehouse>>& warehouses) {
        *shown = warehouseGridRows(warehouses);
        grid->setItemCount(static_cast<int>(shown->size()));
        empty->setVisible(shown->empty());
    };
    auto* search = new CategorySearchBuilder<UIWarehouse>(body, bloc->uiWarehouses(), {}, this);
    col->addWidget(search, 1);
    col->addWidget(empty);
}

} // namespace olp
