/*
 * Shows the inventory bloc's editing list as a grid of product cards and lets the user change it.
 * Taps and buttons call the bloc, and its streams answer by calling rebuild(), which drops the
 * drawn content and draws it anew from the latest values. One line is edited in a dialog that
 * works on the bloc's own editing line, so that line is picked in the bloc before the dialog
 * opens. The page itself keeps the search text, the selection flag and the list as it stood at the
 * start, which decides whether leaving asks first.
 */
#include "pages/pos/InventoryBuilder.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/InventoryBuilderRules.h"
#include "pages/pos/InventoryItemEditor.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/FixedHeightGrid.h"
#include "ui/pickers/PosPicker.h"
#include "ui/product_card/AppProductCard.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

InventoryBuilder::InventoryBuilder(PosPageBlocs blocs, std::optional<PosType> kind, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), kind_(kind)
{
    setObjectName(QStringLiteral("inventoryBuilder"));
    auto inventory = blocs_.inventory;
    // An empty kind_ compares unequal to delivery, so a builder without a kind works as a
    // non-delivery one.
    inventory->setDelive(kind_ == PosType::delivery);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The callbacks hold this guarded pointer, which turns null once the page is destroyed, so a
    // callback that runs late does nothing.
    QPointer<InventoryBuilder> self(this);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(titleText(), ZizidTheme::bodyText(20, 700), this);
    // The leading slot: the back arrow, or "Cancel" while selecting.
    auto* leading = new QWidget(this);
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(0, 0, 0, 0);
    back_ = ZizidAppBar::createBackButton(leading);
    leadingRow->addWidget(back_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), leading);
    cancel_->setFlat(true);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, [self]() {
        if (self)
            self->setSelectionMode(false);
    });
    leadingRow->addWidget(cancel_);
    options.leading = leading;
    QList<QWidget*> actions;
    if (kind_ == PosType::micromarket) {
        auto* import = new QPushButton(QStringLiteral("Import"), this);
        import->setFlat(true);
        connect(import, &QPushButton::clicked, this, &InventoryBuilder::openImport);
        actions << import;
    }
    select_ = new QPushButton(QStringLiteral("Select"), this);
    select_->setFlat(true);
    connect(select_, &QPushButton::clicked, this, [self]() {
        if (self)
            self->setSelectionMode(true);
    });
    actions << select_;
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("inventorySave"));
    save->setFlat(true);
    connect(save, &QPushButton::clicked, this, &InventoryBuilder::save);
    actions << save;
    options.notCombinedActions = actions;
    layout->addWidget(new ZizidAppBar(options, this));
    searchField_ = new QLineEdit(this);
    searchField_->setPlaceholderText(QStringLiteral("Search"));
    searchField_->setClearButtonEnabled(true);
    searchField_->setFixedWidth(300);
    connect(searchField_, &QLineEdit::textChanged, this, &InventoryBuilder::setSearch);
    layout->addWidget(searchField_, 0, Qt::AlignRight);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget(scroll);
    body_ = new QVBoxLayout(holder);
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);

    // The list as the edit began: what leaving compares against.
    if (const auto data = inventory->editingInventoryStream().valueOr(nullptr))
        opened_.emplace(data->inventory);
    inventory->editingInventoryStream().listen(this, [self](const InventoryDataPtr& data) {
        if (!self)
            return;
        // If the list was not there at construction, the first one to arrive becomes the baseline.
        // Later emissions are edits and must not replace it, or changes would look saved.
        if (!self->opened_ && data)
            self->opened_.emplace(data->inventory);
        self->rebuild();
    });
    inventory->selectedItems().listen(this, [self](const SelectedInventoryItems&) {
        if (self)
            self->rebuild();
    });
    // Titles and archived flags come from the products, so the cells, their order and the search
    // result can change without any change to the list.
    blocs_.planogram->productsBySkuId().listen(this, [self](const UIProductsBySkuId&) {
        if (self)
            self->rebuild();
    });
    rebuild();

    // Leaving with an edit that was not saved asks first (a failed save keeps the edit).
    setLeaveGuard(this, askIfUnsaved(this, [self]() { return self && self->hasUnsavedChanges(); }));
}

// False until there is a baseline to compare with. opened_ is an optional inside an optional: the
// outer one tells whether a baseline was taken, the inner one whether that list existed, so
// starting without a list still counts as a baseline.
bool InventoryBuilder::hasUnsavedChanges() const
{
    const auto data = blocs_.inventory->editingInventoryStream().valueOr(nullptr);
    if (!data || !opened_)
        return false;
    return inventoryLinesChanged(*opened_, data->inventory);
}

InventoryBuilder::~InventoryBuilder()
{
    // An import not applied yet stops applying with the builder.
    if (auto inventory = blocs_.inventory)
        inventory->clearImportSource();
}

QString InventoryBuilder::titleText() const
{
    return kind_ == PosType::delivery ? QStringLiteral("Order Builder") : QStringLiteral("Inventory Builder");
}

void InventoryBuilder::setSearch(const QString& text)
{
    search_ = text;
    rebuild();
}

// The flag and the buttons change before the bloc is called, so a redraw caused by the bloc during
// that call already sees the new mode. Leaving the mode also has the bloc drop its items, while
// entering it leaves the bloc alone.
void InventoryBuilder::setSelectionMode(bool on)
{
    selecting_ = on;
    select_->setVisible(!on);
    back_->setVisible(!on);
    cancel_->setVisible(on);
    if (!on)
        blocs_.inventory->removeAllItem();
    rebuild();
}

// Removes this route by identity instead of popping the top one, because the save that leads here
// ends later and another page may be on top by then.
void InventoryBuilder::close()
{
    // Saved: this page goes, whatever lies above it.
    if (Navigator* nav = Navigator::of(this))
        nav->removeRoute(this);
}

int InventoryBuilder::columnsForWidth() const
{
    // The 32 is the margin of 16 on both sides.
    return gridColumnCount(width() - 32, 350, 16);
}

// columns_ stays 0 until a grid has been drawn once, so resizing a page that still shows the
// spinner causes no rebuild. After that, a resize that keeps the column count leaves the drawn
// cells in place.
void InventoryBuilder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first draw may come before the page has its width: the grid follows it.
    if (columns_ != 0 && columns_ != columnsForWidth())
        rebuild();
}

void InventoryBuilder::rebuild()
{
    // This can run from a click on a widget inside the old content, so that content is deleted
    // later, from the event loop, and not under the running handler. Hiding it takes it out of
    // sight and out of the layout's space until then.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    body_->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    // Cleared before the early returns below, so tapCell() finds no cell while the spinner or the
    // empty text is shown.
    cells_.clear();
    const auto products = blocs_.planogram->productsBySkuId();
    const auto data = blocs_.inventory->editingInventoryStream().valueOr(nullptr);
    if (!products.hasValue()) {
        column->addWidget(new CircularProgressIndicator(content_), 0, Qt::AlignCenter);
        return;
    }
    if (!data) {
        column->addWidget(ZizidTheme::label(QStringLiteral("No planogram created for this POS"), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), content_),
                          0, Qt::AlignCenter);
        return;
    }
    // Data without a list is treated as an empty list: the grid then holds just the "+" tile.
    const auto lines = data->inventory.value_or(std::vector<locations::InventoryV2>());
    // Counts over the whole list, not the searched cells, so the notice does not change with the
    // search text.
    if (const int archived = archivedProductsCount(lines, products.value()); archived > 0) {
        auto* notice = ZizidTheme::label(QStringLiteral("Archived products in inventory: ") + QString::number(archived), ZizidTheme::bodyText(14), content_);
        notice->setObjectName(QStringLiteral("archivedNotice"));
        notice->setStyleSheet(ZizidTheme::themed(QStringLiteral("border:1px solid $brand; padding:4px;")));
        column->addWidget(notice);
    }
    const auto selected = blocs_.inventory->selectedItems().valueOr({});
    if (selecting_) {
        auto* remove = new QPushButton(
            QStringLiteral("Delete ") + (selected.empty() ? QString() : QString::number(selected.size())) + QStringLiteral(" selected"), content_);
        remove->setObjectName(QStringLiteral("deleteSelected"));
        remove->setEnabled(!selected.empty());
        connect(remove, &QPushButton::clicked, this, &InventoryBuilder::deleteSelected);
        column->addWidget(remove, 0, Qt::AlignLeft);
    }
    // cells_ and the grid are filled from the same result, which is why a card's position can
    // serve as its index into cells_.
    cells_ = inventoryBuilderCells(lines, products.value(), search_);
    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    // Remembered as drawn, for resizeEvent() to compare with the columns the new width allows.
    const int columns = columns_ = columnsForWidth();
    QPointer<InventoryBuilder> self(this);
    auto* add = new QPushButton(QStringLiteral("+"), content_);
    add->setObjectName(QStringLiteral("addInventoryItem"));
    add->setFixedHeight(80);
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("background:$grey200; color:$brand; font-size:40px; border:none;")));
    connect(add, &QPushButton::clicked, this, &InventoryBuilder::addItem);
    grid->addWidget(add, 0, 0);
    // Place 0 belongs to the "+" tile. With 3 columns the first card (1) lands in row 0, column 1,
    // and the third (3) starts row 1 at column 0.
    int at = 1;
    for (int shown = 0; shown < static_cast<int>(cells_.size()); ++shown) {
        const auto& cell = cells_[static_cast<std::size_t>(shown)];
        // Two indexes are at work: the tap passes the card's position among the shown cells, while
        // the selection mark is looked up by the line's place in the editing list. With a search
        // or a sort the two differ.
        auto* w = AppProductCard::inventoryCell(cell.item, [self, shown]() {
            if (self)
                self->tapCell(shown);
        }, selected.count(cell.index) > 0, true, false, false, kind_, content_);
        w->setMaximumWidth(350);
        grid->addWidget(w, at / columns, at % columns);
        ++at;
    }
    column->addLayout(grid);
    column->addStretch();
}

void InventoryBuilder::tapCell(int shownIndex)
{
    if (shownIndex < 0 || shownIndex >= static_cast<int>(cells_.size()))
        return;
    // A copy, not a reference: the bloc calls below may emit and lead to rebuild(), which clears
    // cells_.
    const auto cell = cells_[static_cast<std::size_t>(shownIndex)];
    auto inventory = blocs_.inventory;
    if (selecting_) {
        // Keyed by the line's place in the list, so the mark stays on it whatever the search.
        inventory->selectItem(cell.index, cell.item.inventory);
        return;
    }
    // The bloc must know which line is edited before the editor opens, since the editor reads and
    // changes the bloc's editing line. The place in the list is passed, so two lines with the same
    // product stay apart.
    inventory->editInventoryItemAt(cell.index);
    openEditor(cell.item.inventory);
}

// The bloc starts a new line first, then the editor opens with a default one, whose price of 0
// shows as "0.00".
void InventoryBuilder::addItem()
{
    blocs_.inventory->addInventoryItem();
    openEditor(locations::InventoryV2());
}

void InventoryBuilder::openEditor(const locations::InventoryV2& item)
{
    auto inventory = blocs_.inventory;
    // The skus already in the list, the edited line's own included. The editor hands them to the
    // product picker as the ones to skip.
    std::vector<int> skus;
    if (const auto data = inventory->editingInventoryStream().valueOr(nullptr); data && data->inventory)
        for (const auto& l : *data->inventory)
            skus.push_back(l.sku_id());
    auto* editor = new InventoryItemEditor(blocs_.inventory, blocs_.planogram, item, kind_, skus);
    EditDialogOptions options;
    options.width = 450;
    QPointer<InventoryBuilder> self(this);
    // The dialog closes when the bloc accepts the line; otherwise it stays open with what was
    // typed. The bloc is held by the callback itself, so accepting the line does not depend on the
    // page still being there.
    options.onDone = [self, inventory]() {
        if (inventory->saveEditingInventoryItem() && self)
            self->itemEditor_.close();
    };
    itemEditor_ = showEditDialog(editor, this, std::move(options));
}

// Nothing is redrawn here: that is left to the listeners set up in the constructor.
void InventoryBuilder::deleteSelected()
{
    blocs_.inventory->deleteSelectedItems();
}

void InventoryBuilder::save()
{
    QPointer<InventoryBuilder> self(this);
    auto inventory = blocs_.inventory;
    // The result arrives later. On failure the page and its edit stay as they are. On success the
    // bloc is tidied up even if the page has gone meanwhile, and the page is closed if it is still
    // there.
    inventory->saveInventory().then([self, inventory](bool ok) {
        if (!ok)
            return;
        inventory->removeAllItem();
        if (self)
            self->close();
    });
}

void InventoryBuilder::openImport()
{
    QPointer<InventoryBuilder> self(this);
    PosPickerOptions pickerOptions;
    pickerOptions.posType = PosType::micromarket;
    auto* picker = new PosPicker(
        [self](const UIPosPtr& pos) {
            if (!self || !pos)
                return;
            // The bloc learns the source before the location info is told to load that location,
            // so the import is already expected when the lines come.
            self->blocs_.inventory->chooseImportSource(pos->skuLocationId);
            self->blocs_.locationInfo->setCurrentLocationIdInventoryCopy(pos->skuLocationId);
            // Marks are keyed by place in the list, so after an import they would point at other
            // lines.
            self->blocs_.inventory->clearSelectedItems();
            self->importDialog_.close();
            self->rebuild();
        },
        pickerOptions);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Target POS");
    importDialog_ = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
