/*
 * Shows the stock lines of a location as a table or as a grid of cards, fed by one stream chosen
 * from the source. Each emission is kept in info_ and drawn by rebuild(), which also handles the
 * states before the data is there and without any lines. A tap on a card opens a dialog: the line
 * editor for a point of sale, the par editor for a warehouse or truck. In both, the bloc is told
 * about the line first, Done saves the whole inventory, and the dialog closes after the save
 * succeeded.
 */
#include "pages/pos/InventoryView.h"

#include <algorithm>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/InventoryParEditor.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "ui/product_card/AppProductCard.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/Logger.h"

namespace olp {

InventoryView::InventoryView(PosPageBlocs blocs, InventorySource source, InventoryViewType type, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), source_(source), type_(type)
{
    setObjectName(QStringLiteral("inventoryView"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    QPointer<InventoryView> self(this);
    // A point of sale shows the location info's lines under its search; a warehouse or truck
    // the warehouses bloc's edited copy of the whole location.
    const auto show = [self](const LocationInfoWithProducts& info) {
        if (self) {
            self->info_ = info;
            self->rebuild();
        }
    };
    // The enumerator micromarket stands for points of sale in general here; the real kind is read
    // from the location in rebuild(). Without a warehouses bloc nothing is listened to in the
    // other case, and the spinner stays.
    if (source_ == InventorySource::micromarket)
        blocs_.locationInfo->searchedLocationInfoWithProducts().listen(this, show);
    else if (const auto& warehouses = blocs_.warehouses)
        warehouses->parEditing().parFilteredLocationInfoWithProducts().listen(this, show);
    // Draws without waiting for the stream, so the spinner is there until the first lines come.
    rebuild();
}

void InventoryView::rebuild()
{
    consolePrint(QStringLiteral("[Build] InventoryView"));
    // Deleted later because a rebuild may start from a handler of a widget inside this content;
    // hidden now so that it does not show beside the new one.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    layout_->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    // Reset before the early returns. With columns_ at 0, resizeEvent() leaves the spinner, the
    // empty text and the table alone, as their layout does not depend on a column count.
    shown_ = 0;
    columns_ = 0;
    if (!info_ || !info_->location) {
        content_->setMinimumHeight(300);
        column->addWidget(new CircularProgressIndicator(content_), 0, Qt::AlignCenter);
        return;
    }
    // Stays empty for a location that is not a point of sale, such as a warehouse or truck.
    const std::optional<PosType> kind = info_->location->has_point_of_sale()
                                            ? UIPosType::posTypeFromProto(info_->location->point_of_sale().kind())
                                            : std::nullopt;
    if (info_->items.empty()) {
        column->addWidget(ZizidTheme::label(inventoryViewEmptyText(source_, kind), ZizidTheme::bodyText(16), content_), 0, Qt::AlignCenter);
        return;
    }
    const auto items = inventoryViewItems(info_->items, source_, kind);
    // Counts the lines after inventoryViewItems(), which can differ from the number in info_.
    shown_ = static_cast<int>(items.size());
    if (type_ == InventoryViewType::list) {
        // The texts of inventoryViewRow() are placed by position, so their order has to match
        // these headers. The content owns the model, since a QTableView does not take ownership of
        // the one it is given.
        auto* model = new QStandardItemModel(0, 7, content_);
        model->setHorizontalHeaderLabels({QStringLiteral("Product Code"), QStringLiteral("Product Title"), QStringLiteral("Price"),
                                          QStringLiteral("Amount"), QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("ADS")});
        for (const auto& item : items) {
            QList<QStandardItem*> cells;
            for (const auto& text : inventoryViewRow(item, kind))
                cells << new QStandardItem(text);
            model->appendRow(cells);
        }
        auto* table = new QTableView(content_);
        table->setObjectName(QStringLiteral("inventoryTable"));
        table->setModel(model);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->hide();
        // Grows with the rows up to a limit: 5 rows give 190, 18 give 580, and from 19 on it stays
        // at 600.
        table->setMinimumHeight(std::min(600, 40 + 30 * shown_));
        column->addWidget(table);
        return;
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    const int columns = gridColumns();
    columns_ = columns;
    QPointer<InventoryView> self(this);
    int at = 0;
    for (const auto& item : items) {
        // Copied, as the tap runs long after the local list of items is gone.
        const auto line = item.inventory;
        std::function<void()> tap;
        if (source_ == InventorySource::micromarket)
            tap = [self, line]() {
                if (self)
                    self->openItem(line);
            };
        else
            tap = [self, item]() {
                if (self)
                    self->openParEditor(item);
            };
        // A point of sale's cell shows its limits, a warehouse's or truck's its amount.
        const bool pointOfSale = source_ == InventorySource::micromarket;
        auto* cell = AppProductCard::inventoryCell(item, std::move(tap), false, pointOfSale, !pointOfSale, false, kind, content_);
        cell->setFixedHeight(85);
        cell->setMaximumWidth(355);
        // Fills row by row: with 2 columns the third card (at = 2) goes to row 1, column 0.
        grid->addWidget(cell, at / columns, at % columns);
        ++at;
    }
    // Equal columns: a short list fills the first ones from the left.
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    column->addLayout(grid);
}

int InventoryView::gridColumns() const
{
    // At least one column, since rebuild() divides by this number. A width of 1000 gives 2, and
    // 300 gives 1 instead of 0.
    return std::max(1, width() / 355);
}

// The lines may come in before the view has its width: the grid is laid out again whenever
// its width holds another number of cells.
void InventoryView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (columns_ != 0 && gridColumns() != columns_)
        rebuild();
}

void InventoryView::openItem(const locations::InventoryV2& line)
{
    auto inventory = blocs_.inventory;
    // The bloc has to start editing the inventory before a line of it can be edited; if it does
    // not, no dialog opens.
    if (!inventory->editInventory())
        return;
    inventory->editInventoryItem(line);
    // The skus of all lines the view was given, the tapped one included, for the editor to know
    // what the location already holds.
    std::vector<int> skus;
    if (info_)
        for (const auto& item : info_->items)
            skus.push_back(item.inventory.sku_id());
    std::optional<PosType> kind;
    if (info_ && info_->location && info_->location->has_point_of_sale())
        kind = UIPosType::posTypeFromProto(info_->location->point_of_sale().kind());
    auto* editor = new PosPlanogramItemEditor(blocs_, kind, line, skus);
    EditDialogOptions options;
    options.width = 450;
    auto locationInfo = blocs_.locationInfo;
    QPointer<InventoryView> self(this);
    options.onDone = [self, inventory, locationInfo]() {
        // A line the bloc does not accept stops here: nothing is sent, and the dialog stays open.
        if (!inventory->saveEditingInventoryItem(true))
            return;
        // The callback shares ownership of both blocs, so after a successful save the reload takes
        // place even if the view has gone. A failed save leaves the dialog open with its edit.
        inventory->saveInventory().then([self, inventory, locationInfo](bool ok) {
            if (!ok)
                return;
            inventory->removeAllItem();
            locationInfo->reloadSkuLocation();
            if (self)
                self->itemEditor_.close();
        });
    };
    itemEditor_ = showEditDialog(editor, this, std::move(options));
}

void InventoryView::openParEditor(const UIInventoryCellItem& item)
{
    auto warehouses = blocs_.warehouses;
    if (!warehouses)
        return;
    // Comes before the form is made, because the form's par field writes to whichever line the
    // bloc is editing.
    warehouses->parEditing().editInventoryItem(item);
    auto* editor = new InventoryParEditor(warehouses, item);
    // The save ends later, and the form may have been closed by then; this pointer turns null in
    // that case.
    QPointer<InventoryParEditor> editorPtr(editor);
    EditDialogOptions options;
    options.width = 450;
    options.titleText = QStringLiteral("Change PAR");
    QPointer<InventoryView> self(this);
    // The dialog does not keep the bloc alive. If the bloc is gone, Done has nothing to save to
    // and returns.
    std::weak_ptr<WarehousesBloc> weak = warehouses;
    // Done puts the edited line in place and saves every line of the location; the dialog
    // closes once the save succeeded and keeps the edit for another try otherwise.
    options.onDone = [self, weak, editorPtr]() {
        auto b = weak.lock();
        if (!b)
            return;
        if (!b->parEditing().saveEditingInventoryItem()) {
            if (editorPtr)
                editorPtr->setSaveError(QStringLiteral("Choose a product for this line"));
            return;
        }
        // Removes the message of an earlier try before the new save starts.
        if (editorPtr)
            editorPtr->setSaveError(QString());
        b->parEditing().saveInventory().then([self, editorPtr](bool ok) {
            if (ok) {
                if (self)
                    self->itemEditor_.close();
                return;
            }
            if (editorPtr)
                editorPtr->setSaveError(QStringLiteral("The par could not be saved. Try again."));
        });
    };
    itemEditor_ = showEditDialog(editor, this, std::move(options));
}

} // namespace olp
