/*
 * Shows one point of sale as an app bar over a scrolling body, and builds that body anew whenever
 * the selected point of sale is published. The constructor selects the id in the blocs and
 * listens; rebuild then takes down the old widgets and creates new ones from shown_, keeping the
 * bar while barKey gives the same text. opened_ stays what the page was created with, while shown_
 * follows the bloc and may be null, so the actions that use it check it first. Callbacks that may
 * run after the page has gone hold it through a QPointer.
 */
#include "pages/pos/PointOfSaleDetailsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/pos/PosRules.h"
#include "models/Timestamps.h"
#include "pages/pos/DexDatePicker.h"
#include "pages/pos/EditPosPage.h"
#include "pages/pos/InventoryBuilder.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/PlanogramBuilder.h"
#include "pages/pos/PosDetailsGeneralInfoBlock.h"
#include "pages/pos/PosDetailsRules.h"
#include "pages/pos/PosInventoryFilters.h"
#include "pages/pos/PosPlanogramView.h"
#include "ui/Navigator.h"
#include "ui/PinButton.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"
#include "ui/widgets/FadingStrip.h"
#include "ui/widgets/ScrollToTop.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// A label that reports a double click through a plain callback, so it needs no signal of its own;
// an empty callback is allowed.
class PosTitleLabel : public QLabel {
public:
    PosTitleLabel(const QString& text, std::function<void()> onDoubleTap, QWidget* parent)
        : QLabel(text, parent), onDoubleTap_(std::move(onDoubleTap))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        if (onDoubleTap_)
            onDoubleTap_();
    }

private:
    std::function<void()> onDoubleTap_;
};

QPushButton* posAction(const QString& label, bool enabled, QWidget* parent)
{
    auto* b = new QPushButton(label, parent);
    // The shared object name is how PointOfSaleDetailsPage::action finds these buttons in the bar.
    b->setObjectName(QStringLiteral("posAction"));
    b->setFlat(true);
    b->setEnabled(enabled);
    return b;
}

} // namespace

PointOfSaleDetailsPage::PointOfSaleDetailsPage(PosPageBlocs blocs, UIPosPtr pos, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), opened_(std::move(pos))
{
    setObjectName(QStringLiteral("pointOfSaleDetailsPage"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    auto poses = blocs_.poses;
    auto locationInfo = blocs_.locationInfo;
    // Without a point of sale both ids fall back to 0, and the selection below still runs with
    // them.
    const int posId = opened_ ? opened_->id : 0;
    const int skuLocationId = opened_ ? opened_->skuLocationId : 0;
    poses->selectPos(std::nullopt);
    poses->clearLastVisit();
    poses->selectPos(posId);
    locationInfo->setCurrentLocationId(std::nullopt);
    locationInfo->setCurrentLocationId(std::nullopt);
    // The filters and the location follow the selection; this runs even when the page has
    // closed meanwhile.
    QTimer::singleShot(250, locationInfo.get(), [locationInfo, skuLocationId]() {
        // The lambda holds its own copy of the locationInfo pointer and the timer is tied to the
        // bloc, so nothing here touches the page and no guard is needed.
        locationInfo->inProductFamily(std::nullopt);
        locationInfo->inLevelValue(std::nullopt);
        locationInfo->changeSearchTerm(QString());
        locationInfo->setCurrentLocationId(std::nullopt);
        locationInfo->setCurrentLocationId(skuLocationId);
        locationInfo->inSelectedTag(std::nullopt);
    });
    QPointer<PointOfSaleDetailsPage> self(this);
    // A null value is stored as well: rebuild then removes the bar and the body and leaves the
    // page empty until the next point of sale arrives.
    poses->selectedPos().listen(this, [self](const UIPosPtr& p) {
        if (self) {
            self->shown_ = p;
            self->rebuild();
        }
    });
}

QString PointOfSaleDetailsPage::titleText() const
{
    return shown_ ? QStringLiteral("POS ") + shown_->code : QString();
}

// Matches the exact button text. Buttons made by posAction are tried first, so they win over any
// other push button in the bar with the same text. There is no bar before the first point of sale
// is shown or after the selection has become null.
QWidget* PointOfSaleDetailsPage::action(const QString& label) const
{
    if (!bar_)
        return nullptr;
    for (auto* w : bar_->findChildren<QPushButton*>(QStringLiteral("posAction")))
        if (w->text() == label)
            return w;
    for (auto* w : bar_->findChildren<QPushButton*>())
        if (w->text() == label)
            return w;
    return nullptr;
}

void PointOfSaleDetailsPage::copyIds()
{
    if (shown_)
        platform().clipboard().setText(QStringLiteral("POS Id ") + QString::number(shown_->id) + QStringLiteral(" SkuLocation Id ") +
                                       QString::number(shown_->skuLocationId));
}

QString PointOfSaleDetailsPage::barKey() const
{
    // An empty key alone does not keep the bar; rebuild also requires shown_ to be set.
    if (!shown_)
        return QString();
    // What the bar and its actions show of the point of sale; the actions read the rest
    // when they run.
    return QStringList{shown_->code, shown_->title, QString::number(shown_->posType ? static_cast<int>(*shown_->posType) : -1),
                       QString::number(shown_->vdiMmsProviderId)}
        .join(QChar(0x1F));
}

// Needs shown_ to be set, since it is read without a check; rebuild returns early when it is null.
// The buttons are created as children of the page and then handed to the bar in one list, in the
// order they are added here.
ZizidAppBar* PointOfSaleDetailsPage::buildBar()
{
    QPointer<PointOfSaleDetailsPage> self(this);
    auto pos = shown_;

    // The app bar: title (a double tap copies the ids) and the actions, always in its menu.
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = new PosTitleLabel(titleText(), [self]() {
        if (self)
            self->copyIds();
    }, this);
    options.title->setObjectName(QStringLiteral("posTitle"));
    options.titleForMultipleActionsMenu = titleText();
    if (pos->posType)
        options.iconForMultipleActionsMenu = [kind = pos->posType]() { return new PosTypeBadge(kind); };
    QList<QWidget*> actions;
    // "Edit POS", the inventory action and "Sync VDI" close the menu before they act; the
    // others open their dialog or page over it, and the menu is there again once it has gone.
    enum class Menu { closes, staysOpen };
    // The lambda refers to the local actions list, which is fine because it is called only within
    // this method; the click handler copies run and so can outlive it.
    auto add = [&actions, this](const QString& label, bool enabled, Menu menu, std::function<void()> run) {
        auto* b = posAction(label, enabled, this);
        if (menu == Menu::staysOpen)
            ZizidAppBar::keepMenuOpenFor(b);
        connect(b, &QPushButton::clicked, this, [run]() {
            if (run)
                run();
        });
        actions << b;
    };
    const auto& openers = pageOpeners();
    add(QStringLiteral("Edit POS"), true, Menu::closes, [self]() {
        if (self)
            self->editPos();
    });
    // An action whose page opener is not set stays in the menu but is disabled. The opener and
    // shown_ are tested again on the click, because both are read at that moment and not when the
    // bar was built.
    add(QStringLiteral("Manage Schedule"), static_cast<bool>(openers.openManageSchedule), Menu::staysOpen, [self]() {
        if (self && self->shown_ && pageOpeners().openManageSchedule)
            pageOpeners().openManageSchedule(self, self->shown_);
    });
    add(inventoryActionLabel(pos->posType), true, Menu::closes, [self]() {
        if (self)
            self->manageInventory();
    });
    add(QStringLiteral("Manage Equipment"), static_cast<bool>(openers.openManageEquipment), Menu::staysOpen, [self]() {
        if (self && self->shown_ && pageOpeners().openManageEquipment)
            pageOpeners().openManageEquipment(self, self->shown_);
    });
    // Listed only for a micromarket with a provider id other than 0. Both values are part of
    // barKey, so a change of either builds the bar again and adds or removes the entry.
    if (pos->posType == PosType::micromarket && pos->vdiMmsProviderId != 0)
        add(QStringLiteral("Sync VDI"), true, Menu::closes, [self]() {
            if (self)
                self->syncVdi();
        });
    if (hasPlanogram(pos->posType))
        add(QStringLiteral("DEX History"), true, Menu::staysOpen, [self]() {
            if (self)
                self->showDexHistory();
        });
    add(QStringLiteral("Service History"), static_cast<bool>(openers.openServiceHistory), Menu::staysOpen, [self]() {
        if (self && self->shown_ && pageOpeners().openServiceHistory)
            pageOpeners().openServiceHistory(self, self->shown_);
    });
    // Archiving works on the point of sale the page was opened with. The confirm handler holds the
    // bloc and that point of sale by value, so it does not need the page to exist; without an
    // opened one it does nothing.
    ArchiveButton::Inputs archive;
    archive.title = QStringLiteral("POS ") + (opened_ ? opened_->code : pos->code);
    auto opened = opened_;
    archive.onConfirm = [poses = blocs_.poses, opened]() {
        if (opened)
            (void)poses->archivePOS(*opened);
    };
    auto* archiveButton = new ArchiveButton(archive, this);
    ZizidAppBar::keepMenuOpenFor(archiveButton);
    actions << archiveButton;
    // The pin closes the menu itself once it has pinned or unpinned.
    actions << new PinButton(pos, this);
    options.combinedActions = actions;
    options.showActionsMenu = true;
    return new ZizidAppBar(options, this);
}

// Brings the whole page in line with shown_. It runs on every published selection and on a change
// of the view, so state that must survive it lives in members or blocs and not in the body's
// widgets.
void PointOfSaleDetailsPage::rebuild()
{
    consolePrint(QStringLiteral("[Build] PointOfSaleDetailsPage"));
    // The bar stays while what it shows is the same: an open actions menu stays open with
    // it, under the dialog or page one of its actions opened.
    const QString key = barKey();
    const bool keepBar = bar_ && shown_ && key == barKey_;
    const int kept = keepBar ? 1 : 0;
    // A kept bar is item 0, so everything from index 1 on goes: each takeAt shifts the next item
    // down to the same index. The widget is hidden at once because deleteLater frees it only back
    // in the event loop, and the layout item is deleted by hand because takeAt hands over its
    // ownership.
    while (layout_->count() > kept) {
        auto* item = layout_->takeAt(kept);
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // The old bar is now waiting for deletion, so the pointer is dropped before action or
    // closeMenu could use it.
    if (!keepBar)
        bar_ = nullptr;
    scroll_ = nullptr;
    if (!shown_) {
        // The button floats over the page outside the layout, so the loop above does not remove
        // it.
        if (toTop_)
            toTop_->hide();
        return;
    }
    QPointer<PointOfSaleDetailsPage> self(this);
    auto pos = shown_;
    if (!keepBar) {
        barKey_ = key;
        bar_ = buildBar();
        layout_->addWidget(bar_);
    }

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll_);
    body->setObjectName(QStringLiteral("posDetailsBody"));
    body->setAttribute(Qt::WA_StyledBackground, true);
    body->setStyleSheet(ZizidTheme::themed(QStringLiteral("#posDetailsBody { background:$grey100; }")));
    auto* column = new QVBoxLayout(body);
    column->addWidget(AuditLogWidget::notice(*pos, body));
    auto* header = new QWidget(body);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->addWidget(ZizidTheme::label(pos->code, ZizidTheme::bodyText(22, 700), header));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(ZizidTheme::label(pos->title, ZizidTheme::bodyText(18), header));
    titleRow->addWidget(new PosTypeLabel(pos->posType, false, header));
    titleRow->addStretch();
    headerColumn->addLayout(titleRow);
    column->addWidget(header);
    column->addWidget(new PosDetailsGeneralInfoBlock(blocs_, pos, body));
    column->addWidget(statusBlock(body));
    // Types with a planogram get the planogram view and the others the inventory. The list view
    // applies only to a micromarket with viewType_ 1; every other type shown here gets the grid,
    // whatever viewType_ holds.
    if (hasPlanogram(pos->posType))
        column->addWidget(new PosPlanogramView(blocs_, pos, body));
    else
        column->addWidget(new InventoryView(blocs_, InventorySource::micromarket,
                                            viewType_ == 1 && pos->posType == PosType::micromarket ? InventoryViewType::list
                                                                                                    : InventoryViewType::grid,
                                            body));
    column->addStretch();
    scroll_->setWidget(body);
    layout_->addWidget(scroll_, 1);
    // Created once and kept across rebuilds. The click looks up scroll_ when it happens, so it
    // scrolls the current area and not the one that existed when the button was made.
    if (!toTop_) {
        toTop_ = new ToTopButton([self]() {
            if (self && self->scroll_)
                scrollToTopAnimated(self->scroll_);
        }, this);
        toTop_->setObjectName(QStringLiteral("posToTop"));
    }
    placeToTop();
}

void PointOfSaleDetailsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeToTop();
}

// Puts the button 16 pixels from the right and bottom edges: on a page of 800 by 600 a button of
// 40 by 40 goes to 744, 544. It is raised each time because a scroll area created by rebuild is
// stacked above older children.
void PointOfSaleDetailsPage::placeToTop()
{
    if (!toTop_)
        return;
    toTop_->resize(toTop_->sizeHint());
    toTop_->move(width() - toTop_->width() - 16, height() - toTop_->height() - 16);
    toTop_->show();
    toTop_->raise();
}

// Needs shown_ to be set. On a phone the items are stacked and the block itself is returned;
// otherwise they stand in a row and the caller gets the strip that wraps the block.
QWidget* PointOfSaleDetailsPage::statusBlock(QWidget* parent)
{
    const bool phone = isMobile(this);
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("posStatus"));
    QBoxLayout* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout(block)) : new QHBoxLayout(block);
    auto* update = ZizidTheme::label(lastUpdateText(shown_->lastVisitDate, shown_->lastRemoteDexAt, platform().clock().now()),
                                     ZizidTheme::bodyText(phone ? 14 : 18), block);
    update->setObjectName(QStringLiteral("lastUpdate"));
    row->addWidget(update);
    auto* level = new QProgressBar(block);
    level->setObjectName(QStringLiteral("productLevel"));
    // The fill level is a fraction, so the range of 10000 keeps hundredths of a percent: 0.375
    // becomes 3750. A level of 1.2 is clamped and fills the bar.
    level->setRange(0, 10000);
    level->setValue(static_cast<int>(std::clamp(shown_->productLevel, 0.0, 1.0) * 10000));
    level->setFormat(QStringLiteral("\u2713 ") + productLevelText(shown_->productLevel));
    level->setTextVisible(true);
    level->setFixedSize(100, 22);
    level->setStyleSheet(ZizidTheme::themed(QStringLiteral(
        "QProgressBar { background:$grey300; border-radius:11px; color:white; text-align:center; } QProgressBar::chunk { background:$green; border-radius:11px; }")));
    row->addWidget(level);
    if (shown_->posType == PosType::micromarket) {
        QPointer<PointOfSaleDetailsPage> self(this);
        row->addWidget(new PosInventoryFilters(blocs_.locationInfo, block));
        // The grid and list glyphs; choosing one rebuilds the page in that view.
        auto* view = new SegmentedControl({QStringLiteral("\u25A6"), QStringLiteral("\u2630")}, viewType_, [self](int at) {
            if (self && at != self->viewType_) {
                self->viewType_ = at;
                // Put off to the next turn of the event loop, so the switch's own callback has
                // returned before rebuild takes the switch down.
                QTimer::singleShot(0, self, [self]() {
                    if (self)
                        self->rebuild();
                });
            }
        }, block);
        view->setObjectName(QStringLiteral("posViewSwitch"));
        view->setFixedSize(150, 50);
        view->segment(0)->setObjectName(QStringLiteral("gridView"));
        view->segment(1)->setObjectName(QStringLiteral("listView"));
        view->segment(0)->setToolTip(QStringLiteral("Grid"));
        view->segment(1)->setToolTip(QStringLiteral("List"));
        row->addWidget(view);
        auto* search = new QLineEdit(block);
        search->setObjectName(QStringLiteral("posInventorySearch"));
        search->setPlaceholderText(QStringLiteral("Search"));
        search->setClearButtonEnabled(true);
        search->setFixedWidth(300);
        auto locationInfo = blocs_.locationInfo;
        // The field is new after each rebuild and takes its text back from the bloc. It is filled
        // before textChanged is connected, so restoring the term does not send it to the bloc
        // again.
        search->setText(locationInfo->searchTerm().valueOr(QString()));
        connect(search, &QLineEdit::textChanged, this, [locationInfo](const QString& t) { locationInfo->changeSearchTerm(t); });
        row->addWidget(search);
    }
    if (phone)
        return block;
    // On a wide screen the items stand on one line that scrolls sideways when the window is
    // too narrow for them, rather than widening the page.
    for (int i = 0; i < row->count(); ++i)
        row->setAlignment(row->itemAt(i)->widget(), Qt::AlignVCenter);
    // Added after the loop above, because a stretch has no widget that could be aligned.
    row->addStretch();
    row->setContentsMargins(9, 0, 9, 0);
    // The row keeps its height whether or not the scroll bar is shown under it, so nothing
    // moves up or down when a filter makes it wider or narrower.
    block->setFixedHeight(56);
    auto* strip = new FadingStrip(block, 70, QColor::fromRgba(ZizidTheme::kGrey100), parent);
    strip->setObjectName(QStringLiteral("posStatusStrip"));
    return strip;
}

// Loads the shown point of sale into the bloc as the one being edited, then opens the form on it.
// Done validates first, and invalid input leaves the dialog open without an upload.
void PointOfSaleDetailsPage::editPos()
{
    if (!shown_)
        return;
    if (bar_)
        bar_->closeMenu();
    auto poses = blocs_.poses;
    poses->editPos(*shown_);
    auto* form = new EditPosPage(poses, blocs_.equipment, shown_);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Edit POS");
    QPointer<PointOfSaleDetailsPage> self(this);
    options.onDone = [self, poses]() {
        if (!poses->validatePos())
            return;
        // The upload ends later, when the page may have gone, so self is tested again. A failed
        // upload leaves the editor open with what was entered.
        poses->uploadPos().then([self](bool ok) {
            if (ok && self)
                self->editor_.close();
        });
    };
    editor_ = showEditDialog(form, this, std::move(options));
}

void PointOfSaleDetailsPage::manageInventory()
{
    if (!shown_)
        return;
    if (bar_)
        bar_->closeMenu();
    // The navigator is looked up before an edit is started, so no edit is left begun in a bloc
    // when there is nowhere to push its builder.
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The edit is started before the builder is created, in the planogram or the inventory bloc to
    // match the view the page shows for this type.
    if (hasPlanogram(shown_->posType)) {
        blocs_.planogram->editPlanogram();
        nav->push(new PlanogramBuilder(blocs_));
    } else {
        blocs_.inventory->editInventory();
        nav->push(new InventoryBuilder(blocs_, shown_->posType));
    }
}

void PointOfSaleDetailsPage::syncVdi()
{
    if (!shown_)
        return;
    if (bar_)
        bar_->closeMenu();
    auto overlay = showOverlayProgressDialog(this);
    auto poses = blocs_.poses;
    // The handler copies the overlay and the bloc, so it closes the overlay even after the page
    // has gone. The overlay closes on success and failure alike; the stock location is reloaded
    // only after a successful sync.
    poses->syncVdiByPosId(shown_->id).then([overlay, poses](bool ok) {
        overlay.close();
        if (ok)
            (void)poses->reloadSkuLocation();
    });
}

void PointOfSaleDetailsPage::showDexHistory()
{
    // The picker's callback is created before the dialog exists, so both share this handle, which
    // is filled when showEditDialog returns. A plain copy would stay the empty handle.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<PointOfSaleDetailsPage> self(this);
    auto* picker = new DexDatePicker(blocs_.poses, [self, handle, poses = blocs_.poses](const dex::Dex& read) {
        handle->close();
        // The read is selected before its page is opened. The selection is made even when this
        // page has gone; only the opening needs it as parent.
        poses->inSelectedDexId(read.id());
        if (self && pageOpeners().openPosDex)
            pageOpeners().openPosDex(self, read.id(), localFromSeconds(read.created_at().seconds()));
    });
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [handle]() { handle->close(); };
    *handle = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
