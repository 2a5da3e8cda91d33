/*
 * Draws a planogram as rows of movable slots while the bloc holds the edit itself. Moves and the
 * plus and minus buttons only call the bloc; its streams then lead to rebuild(), which discards
 * the content and draws it anew. opened_ keeps the planogram as first seen, and the leave guard
 * compares the edit against it. Cancel goes through that guard, while a successful save removes
 * the page directly. After an import is chosen, a spinner stands in for the rows until the bloc
 * reports the copy as loaded.
 */
#include "pages/pos/PlanogramBuilder.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/pos/InventoryRules.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramItemEditor.h"
#include "pages/pos/PlanogramItemWidget.h"
#include "pages/pos/PlanogramReordableRow.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/PosPicker.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ScrollToTop.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// A tenth of the window's longer side less the app bar (56) and the system insets, which the
// desktop has none of.
int builderRowHeight(const QWidget* window)
{
    // Whole-number division rounds down, and the result is at least 40: a 1280 by 800 window gives
    // (1280 - 56) / 10 = 122, one of 400 by 300 gives 34 and is raised to 40.
    return std::max(40, (std::max(window->width(), window->height()) - 56) / 10);
}

QPushButton* rowIconButton(const QString& text, int size, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: %1px; font-weight: 600; }").arg(size)));
    return b;
}

} // namespace

PlanogramBuilder::PlanogramBuilder(PosPageBlocs blocs, QWidget* parent) : QWidget(parent), blocs_(std::move(blocs))
{
    setObjectName(QStringLiteral("planogramBuilder"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Shared by the callbacks below, since a stream report or an answer may arrive when the page
    // is already gone.
    QPointer<PlanogramBuilder> self(this);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Planogram Builder"), ZizidTheme::bodyText(20, 700), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setFlat(true);
    // Cancel leaves as Escape does: through the guard, which asks while the edit differs.
    connect(cancel, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        if (Navigator* nav = Navigator::of(self))
            nav->leave(self);
    });
    options.leading = cancel;
    auto* import = new QPushButton(QStringLiteral("Import"), this);
    import->setObjectName(QStringLiteral("planogramImport"));
    import->setFlat(true);
    connect(import, &QPushButton::clicked, this, &PlanogramBuilder::openImport);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("planogramSave"));
    save->setFlat(true);
    connect(save, &QPushButton::clicked, this, &PlanogramBuilder::save);
    options.notCombinedActions = {import, save};
    layout->addWidget(new ZizidAppBar(options, this));
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    auto* holder = new QWidget(scroll_);
    body_ = new QVBoxLayout(holder);
    scroll_->setWidget(holder);
    layout->addWidget(scroll_, 1);
    // A child of the builder and not of the scrolled holder, so that it stays put while the rows
    // move beneath it.
    toTop_ = new ToTopButton([self]() {
        if (self)
            scrollToTopAnimated(self->scroll_);
    }, this);
    toTop_->setObjectName(QStringLiteral("planogramToTop"));

    auto bloc = blocs_.planogram;
    // The planogram as the edit began: what leaving compares against.
    if (const auto data = bloc->editingPlanogram().valueOr(nullptr))
        opened_ = *data;
    bloc->editingPlanogram().listen(this, [self](const PlanogramDataPtr& data) {
        if (!self)
            return;
        // The planogram may arrive only after the page has opened. The first one that isn't null
        // becomes the baseline and later ones leave it alone; replacing it each time would make
        // every edit look unchanged.
        if (!self->opened_ && data)
            self->opened_ = *data;
        self->rebuild();
    });
    bloc->productsBySkuId().listen(this, [self](const UIProductsBySkuId&) {
        if (self)
            self->rebuild();
    });
    bloc->copyLoaded().listen(this, [self](bool) {
        if (self)
            self->rebuild();
    });
    rebuild();
    // The guard works out the answer when the user leaves, not now, so it sees the edit as it
    // stands at that moment.
    setLeaveGuard(this, askIfUnsaved(this, [self]() { return self && self->hasUnsavedChanges(); }));
}

// Without a loaded planogram or a baseline there is nothing to compare, hence nothing to ask
// about. Layout and stock lines are compared separately, so moving a slot counts even if no line
// changed, and putting it back makes the layout equal again.
bool PlanogramBuilder::hasUnsavedChanges() const
{
    const auto data = blocs_.planogram->editingPlanogram().valueOr(nullptr);
    if (!data || !opened_)
        return false;
    return data->planogram != opened_->planogram || inventoryLinesChanged(opened_->inventory, data->inventory);
}

PlanogramBuilder::~PlanogramBuilder()
{
    // A copy source not applied yet stops applying with the builder.
    if (auto bloc = blocs_.planogram)
        bloc->clearCopySource();
}

// Uses removeRoute() and not the leave() by which Cancel reaches the guard. A save does not renew
// opened_, so the guard's comparison could still find the saved edit different from it.
void PlanogramBuilder::close()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRoute(this);
}

void PlanogramBuilder::rebuild()
{
    consolePrint(QStringLiteral("[Build] PlanogramBuilder"));
    // A button inside the content can set off a rebuild through the bloc, so the old content is
    // only hidden here and deleted later; deleting it now could destroy that button within its own
    // click handler.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    body_->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    // Reset ahead of the early returns, so that these values describe the latest build and don't
    // carry over rows that a spinner or an empty text has replaced.
    labels_.clear();
    changed_ = 0;
    bodyText_.clear();
    auto bloc = blocs_.planogram;
    // The products are needed in every case, the copy only once an import was chosen. A copy state
    // not reported yet counts as not loaded.
    if ((importChosen_ && !bloc->copyLoaded().valueOr(false)) || !bloc->productsBySkuId().hasValue()) {
        column->addWidget(new CircularProgressIndicator(content_), 0, Qt::AlignCenter);
        return;
    }
    const auto data = bloc->editingPlanogram().valueOr(nullptr);
    if (!data) {
        bodyText_ = QStringLiteral("No planogram created for this POS");
        column->addWidget(ZizidTheme::label(bodyText_, ZizidTheme::bodyText(16), content_), 0, Qt::AlignCenter);
        return;
    }
    const auto products = bloc->productsBySkuId().value();
    // Remembered so that resizeEvent() and showEvent() can tell whether the rows as drawn still
    // match the window.
    const int rowHeight = rowHeight_ = builderRowHeight(window());
    // At least 1, so that a window no wider than 100 does not give a zero or negative row width.
    const int rowWidth = std::max(1, window()->width() - 100);
    const bool phone = isMobile(window());
    const int iconSize = phone ? 25 : 35;
    QPointer<PlanogramBuilder> self(this);
    const int rowCount = data->planogram ? static_cast<int>(data->planogram->size()) : 0;
    for (int r = 0; r < rowCount; ++r) {
        const QStringList labels = (*data->planogram)[static_cast<std::size_t>(r)];
        auto* band = new QWidget(content_);
        band->setObjectName(QStringLiteral("planogramRow"));
        band->setAttribute(Qt::WA_StyledBackground);
        band->setStyleSheet(QStringLiteral("#planogramRow { background: white; }"));
        band->setFixedHeight(rowHeight);
        auto* line = new QHBoxLayout(band);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        // The slots share the row evenly, rounded down: a window 1000 wide leaves 900 for the row,
        // and 7 slots get 128 each. An empty row is set apart because it would divide by zero.
        const int cellWidth = labels.isEmpty() ? 0 : rowWidth / static_cast<int>(labels.size());
        std::vector<PlanogramItemWidget*> cells;
        for (int i = 0; i < labels.size(); ++i) {
            planogram::PlanogramItem item;
            item.position = labels[i];
            item.rowIndex = r;
            item.indexInRow = i;
            bool changed = false;
            // A "-" slot is never looked up. It ends up like a label without a matching line: an
            // item with no stock line, for which openCell() has a new one created.
            if (labels[i] != QStringLiteral("-")) {
                if (const auto* l = lineOfLabel(*data, labels[i])) {
                    // Copied, because the found line is only pointed to inside the current
                    // planogram data, while the cell and its tap callback keep the item for
                    // longer.
                    item.inventoryItem = std::make_shared<locations::InventoryV2>(*l);
                    if (products)
                        item.product = products->value(l->sku_id());
                    changed = slotChanged(*data, r, i, l);
                }
            }
            labels_ << labels[i];
            changed_ += changed ? 1 : 0;
            cells.push_back(new PlanogramItemWidget(item, rowHeight, cellWidth, changed, band));
        }
        auto* row = new PlanogramReordableRow(std::move(cells), r, rowWidth, band);
        // The row number is fixed when the row is drawn, here and in the button handlers below. It
        // stays right only as long as every change of the rows in the bloc brings a rebuild.
        row->setOnMove([bloc, r](int from, int to) { bloc->replacePlanogramItem(from, to, r); });
        row->setOnTap([self](const planogram::PlanogramItem& item) {
            if (self)
                self->openCell(item);
        });
        line->addWidget(row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        line->addStretch(1);
        auto* plus = rowIconButton(QStringLiteral("+"), iconSize, band);
        plus->setObjectName(QStringLiteral("addSlot"));
        auto* minus = rowIconButton(QStringLiteral("\u2212"), iconSize, band);
        minus->setObjectName(QStringLiteral("removeSlot"));
        connect(plus, &QPushButton::clicked, this, [bloc, r]() { bloc->addSlot(r); });
        // Decided at drawing time too: while the row has slots, minus asks for a slot to be
        // removed, and only on an empty row for the row itself.
        const bool empty = labels.isEmpty();
        connect(minus, &QPushButton::clicked, this, [bloc, r, empty]() {
            if (empty) {
                bloc->removePlanogramRow(r);
            } else {
                consolePrint(QStringLiteral("remooove cell"));
                bloc->removeSlot(r);
            }
        });
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(plus);
        buttons->addWidget(minus);
        line->addLayout(buttons);
        column->addWidget(band);
    }
    auto* addRow = rowIconButton(QStringLiteral("+"), phone ? 25 : 40, content_);
    addRow->setObjectName(QStringLiteral("addRow"));
    addRow->setFixedHeight(rowHeight);
    // setStyleSheet() replaces the whole sheet, so the rules from rowIconButton() are put in front
    // again; without them the button would lose its colour, size and missing border.
    addRow->setStyleSheet(addRow->styleSheet() + QStringLiteral(" QPushButton { background: white; }"));
    connect(addRow, &QPushButton::clicked, this, [bloc]() {
        consolePrint(QStringLiteral("add row"));
        bloc->addPlanogramRow();
    });
    column->addWidget(addRow);
    column->addStretch();
    placeToTop();
}

void PlanogramBuilder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeToTop();
    // Rows and cells follow the window's size.
    if (content_ && rowHeight_ != 0 && (rowHeight_ != builderRowHeight(window()) || lastWindowWidth_ != window()->width()))
        rebuild();
    // Stored after the test above, which needs the previous width to notice a change.
    lastWindowWidth_ = window()->width();
}

void PlanogramBuilder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The constructor's build may have measured before the builder sat in its final window, so the
    // sizes are checked once more on showing, and the rows are redrawn only if they differ.
    if (content_ && (rowHeight_ != builderRowHeight(window()) || lastWindowWidth_ != window()->width())) {
        lastWindowWidth_ = window()->width();
        rebuild();
    }
}

// The button floats outside any layout, so nothing else keeps it in place: it has to be moved
// after each resize, 16 pixels in from the scroll area's bottom right corner, and raised above its
// siblings.
void PlanogramBuilder::placeToTop()
{
    if (!toTop_ || !scroll_)
        return;
    toTop_->resize(toTop_->sizeHint());
    const QRect area = scroll_->geometry();
    toTop_->move(area.right() - toTop_->width() - 16, area.bottom() - toTop_->height() - 16);
    toTop_->raise();
}

void PlanogramBuilder::openCell(const planogram::PlanogramItem& item)
{
    auto bloc = blocs_.planogram;
    // The bloc has to know the item before the editor is made, since the editor is given nothing
    // but the bloc. A slot without a stock line starts a new item at its row and index.
    if (!item.inventoryItem)
        bloc->createNewPlanogramItem(item.indexInRow, item.rowIndex, item.position);
    else
        bloc->editPlanogramItem(item);
    auto* editor = new PlanogramItemEditor(bloc);
    EditDialogOptions options;
    options.width = 450;
    QPointer<PlanogramBuilder> self(this);
    // The bloc's save comes first in the test, so it is tried even if the builder is gone. When it
    // returns false the editor stays open with what was typed.
    options.onDone = [self, bloc]() {
        if (bloc->savePlanogramItem() && self)
            self->itemEditor_.close();
    };
    // The item is captured by value, because the parameter is a reference that may have ended long
    // before the user cancels.
    options.onCancel = [bloc, item]() {
        bloc->resetEditingItem(item);
        bloc->resetTempPlanogramItem();
    };
    itemEditor_ = showEditDialog(editor, this, std::move(options));
}

void PlanogramBuilder::save()
{
    QPointer<PlanogramBuilder> self(this);
    // Slots the backend would refuse are framed in red; the save waits until they are mended.
    if (const auto data = blocs_.planogram->editingPlanogram().valueOr(nullptr)) {
        // Checked before anything is handed over for saving. The message names all refused slots
        // at once, for example "mend slot A1, A3", so they can be mended in one go.
        const QStringList refused = positionsWithRefusedNumbers(*data);
        if (!refused.isEmpty()) {
            (void)showErrorDialog(QStringLiteral("A negative par, cap, restock or price cannot be saved: mend slot %1.").arg(refused.join(QStringLiteral(", "))),
                                  this);
            return;
        }
    }
    blocs_.planogram->savePlanogram().then([self](bool ok) {
        // The builder closes once the backend took the planogram; a failure (reported by the
        // client) keeps the edit on screen.
        if (ok && self)
            self->close();
    });
}

void PlanogramBuilder::openImport()
{
    QPointer<PlanogramBuilder> self(this);
    PosPickerOptions pickerOptions;
    pickerOptions.posType = PosType::vending;
    auto* picker = new PosPicker(
        [self](const UIPosPtr& pos) {
            if (!self || !pos)
                return;
            // The source's location is set before the bloc is told to copy from it, and both
            // happen before the rebuild below, which reads the bloc's copy state.
            self->blocs_.locationInfo->setCurrentLocationIdPlanogramCopy(pos->skuLocationId);
            self->blocs_.planogram->selectPosForCopy(pos);
            self->importDialog_.close();
            // From now on rebuild() also waits for the copy. Calling it here puts the spinner up
            // at once if the copy isn't loaded yet, and the copyLoaded() listener draws the rows
            // afterwards.
            self->importChosen_ = true;
            self->rebuild();
        },
        pickerOptions);
    EditDialogOptions options;
    options.titleText = QStringLiteral("Target POS");
    // Kept as a member because the picker's callback closes the dialog through this handle, long
    // after this method has returned.
    importDialog_ = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
