/*
 * Shows one visit with its header, toolbar and items or pick order, and opens the editors that
 * belong to it. The blocs' streams drive it: a delivered visit is stored in shown_ and rebuild()
 * makes the title, actions and body again, ending in rebuildItems(), which chooses what stands
 * below the header. Search and zero-max changes go through refreshVisitItems(), which replaces the
 * table alone. User actions send their changes to the blocs, and the page changes visit when the
 * details stream delivers one. The segment, search text and zero-max choice live in the page, so
 * they outlast a rebuild, as does the pick-order list with its sort. While an editor of the header
 * is open, rebuilding waits for it to close.
 */
#include "pages/visits/VisitDetailsPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "documents/TableExports.h"
#include "models/Receivables.h"
#include "pages/visits/AccomplishedVisitsWidget.h"
#include "pages/visits/EditVisitChangeRefundCashlessPage.h"
#include "pages/visits/EditVisitMeterReadingPage.h"
#include "pages/visits/EditVisitTypePage.h"
#include "pages/visits/VisitDetailsHeaderWidget.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "pages/visits/VisitHeaderRules.h"
#include "pages/visits/VisitItemDetailsPage.h"
#include "pages/visits/VisitItemsTableWidget.h"
#include "pages/visits/VisitPickOrderListWidget.h"
#include "pages/visits/VisitPosLink.h"
#include "pages/visits/WarehouseItemsTableModel.h"
#include "ui/Icons.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

void detailsMessage(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Save to XLS"), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the box must delete itself when closed.
    box->open();
}

// The app bar's title; a double tap copies the visit's identifier.
class VisitDetailsTitleLabel : public QLabel {
public:
    VisitDetailsTitleLabel(std::function<void()> onDoubleTap, QWidget* parent) : QLabel(parent), onDoubleTap_(std::move(onDoubleTap)) {}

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

// A dialog that shows one text; Done closes it.
EditDialogHandle showDetailsTextDialog(QWidget* from, const QString& title, const QString& text, int height)
{
    // Has no parent yet; it is handed to the dialog below.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* label = ZizidTheme::label(text, ZizidTheme::bodyText(15), content);
    label->setObjectName(QStringLiteral("detailsDialogText"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(label);
    column->addStretch();
    EditDialogOptions dialog;
    dialog.titleText = title;
    dialog.width = 460;
    dialog.height = height;
    // Done has to close the dialog before its handle is known here, so the handle is looked up
    // from the content. The guarded pointer covers a content that is already gone.
    QPointer<QWidget> shown(content);
    dialog.onDone = [shown]() {
        if (shown)
            EditDialogHandle::of(shown).close();
    };
    return showEditDialog(content, from, dialog);
}

} // namespace

// Both blocs are kept by reference and must outlive the page. The title, action area and body are
// made before the streams are listened to, because each delivery may run rebuild(), which fills
// them.
VisitDetailsPage::VisitDetailsPage(VisitsBloc& visits, PickOrdersBloc& pickOrders, std::shared_ptr<CalendarScheduleBloc> calendar,
                                   std::shared_ptr<UIVisit> opened, Options options, QWidget* parent)
    : QWidget(parent), visits_(visits), pickOrders_(pickOrders), calendar_(std::move(calendar)), shown_(std::move(opened)),
      options_(std::move(options))
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // Without a close callback there is no back button.
    if (options_.onClose) {
        auto* back = new QPushButton(QStringLiteral("\u2190"), this);
        back->setObjectName(QStringLiteral("visitDetailsBack"));
        back->setFlat(true);
        connect(back, &QPushButton::clicked, this, [this]() { options_.onClose(); });
        bar->addWidget(back);
    }
    title_ = new VisitDetailsTitleLabel([this]() { copyTitle(); }, this);
    QFont titleFont = title_->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    bar->addWidget(title_);
    bar->addStretch();
    actions_ = new QWidget(this);
    actions_->setLayout(new QHBoxLayout);
    actions_->layout()->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(actions_);
    layout->addLayout(bar);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The bar keeps its room when a search shortens the items to less than a window, so the
    // toolbar with the search does not slide sideways under the pointer while one types.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body_ = new QWidget(scroll);
    body_->setLayout(new QVBoxLayout);
    scroll->setWidget(body_);
    layout->addWidget(scroll, 1);

    QPointer<VisitDetailsPage> self(this);
    // A null visit is ignored, so the page keeps the last one it showed.
    visits_.details().detailsUIVisit().listen(this, [self](const std::shared_ptr<UIVisit>& v) {
        if (self && v) {
            self->shown_ = v;
            self->rebuild();
        }
    });
    visits_.details().isFullVisitLoading().listen(this, [self](bool loading) {
        if (self) {
            self->loading_ = loading;
            self->rebuild();
        }
    });
    // The location matters for one case alone: no items but a recorded planogram, where
    // rebuildItems() decides from it whether to offer a new planogram.
    visits_.details().locationInfo().listen(this, [self](const std::optional<LocationInfo>&) {
        if (self && self->shown_ && self->shown_->items.empty() && self->shown_->hasActualPlanogram)
            self->rebuildItems();
    });
    // A started visit does not show the pick order's status, so changes of the order are ignored
    // for it.
    pickOrders_.editingPickOrder().listen(this, [self](const UIPickOrderPtr&) {
        if (!self || !self->shown_ || self->shown_->startedAt.value_or(0) != 0)
            return;
        // (The header's note editor writes into the pick order at every key: the page
        // follows once it has closed, as rebuild() waits for every editor of the header.)
        self->rebuild();
    });
    rebuild();
}

// The dialogs are held by handles and their callbacks work on this page, so they are closed with
// it.
VisitDetailsPage::~VisitDetailsPage()
{
    itemEditor_.close();
    routeDialog_.close();
    amountsDialog_.close();
    infoDialog_.close();
    latestVisits_.close();
}

QString VisitDetailsPage::titleText() const
{
    return title_->text();
}

void VisitDetailsPage::copyTitle()
{
    if (!shown_)
        return;
    // The pick order's id under the "Pick Order" segment (0 without one), else the visit's uuid.
    platform().clipboard().setText(selectedSegment_ == 1 ? QString::number(shown_->pickOrderId) : shown_->uuid);
}

// Finds a button by its exact text; null when the shown visit does not offer that action.
QPushButton* VisitDetailsPage::action(const QString& label) const
{
    for (auto* b : actions_->findChildren<QPushButton*>())
        if (b->text() == label)
            return b;
    return nullptr;
}

bool VisitDetailsPage::headerEditorOpen() const
{
    // infoRow_ is null when the visit has no header, and then no editor can be open.
    return infoRow_ && (infoRow_->dialogHandle().isOpen() || infoRow_->sheetHandle().isOpen());
}

// Makes the title, actions and body anew from shown_; does nothing before there is a visit. The
// widgets that hold what the user chose are made again from the page's fields.
void VisitDetailsPage::rebuild()
{
    if (!shown_)
        return;
    // An editor opened from the header belongs to it, and building the header again would
    // close it with what was typed: the page is built once it has closed, from what holds then.
    if (headerEditorOpen()) {
        // Several streams may ask for a rebuild while the editor is open; the flag leaves one
        // continuation waiting for all of them.
        if (!rebuildAfterHeaderEditor_) {
            rebuildAfterHeaderEditor_ = true;
            const ModalRouteHandle& open = infoRow_->dialogHandle().isOpen() ? infoRow_->dialogHandle() : infoRow_->sheetHandle();
            QPointer<VisitDetailsPage> self(this);
            open.removed().then([self](const rx::Unit&) {
                if (!self)
                    return;
                // Cleared before rebuilding: if another editor is open by then, rebuild() must be
                // able to wait again.
                self->rebuildAfterHeaderEditor_ = false;
                self->rebuild();
            });
        }
        return;
    }
    consolePrint(QStringLiteral("[Build] VisitDetailsPage"));
    const UIVisit& v = *shown_;
    title_->setText(visitDetailsTitle(v));

    // Actions.
    for (auto* b : actions_->findChildren<QPushButton*>())
        delete b;
    QPointer<VisitDetailsPage> self(this);
    for (const QString& label : visitDetailsActions(v)) {
        auto* button = new QPushButton(label, actions_);
        button->setFlat(true);
        actions_->layout()->addWidget(button);
        if (label == QLatin1String("Complete Visit") || label == QLatin1String("Resend Invoice")) {
            const bool complete = label == QLatin1String("Complete Visit");
            // Completing takes the visit's id, resending the invoice's, which is 0 when there is
            // no invoice. The id is fixed here, so the click acts on the visit that the button was
            // made for.
            const int id = complete ? v.id : (v.invoice ? v.invoice->id : 0);
            VisitUpdateState* bloc = &visits_.visitUpdate();
            connect(button, &QPushButton::clicked, this, [self, bloc, complete, id]() {
                if (complete)
                    bloc->completeVisit(id);
                else
                    bloc->resendInvoice(id);
                // The page is closed right after the request, without waiting for its outcome.
                if (self && self->options_.onClose)
                    self->options_.onClose();
            });
        }
        if (label == QLatin1String("Change Route"))
            connect(button, &QPushButton::clicked, this, &VisitDetailsPage::changeRoute);
    }

    // Body. The pick-order list is kept (with its sort) while the rest is made again.
    if (pickOrderList_) {
        // Taken out of the body before the body is emptied: as a child of the items area it would
        // be deleted with it, and its sort lost.
        pickOrderList_->hide();
        pickOrderList_->setParent(this);
    }
    auto* layout = static_cast<QVBoxLayout*>(body_->layout());
    // The widgets are deleted later because a rebuild can start from a click on one of them, such
    // as a segment button, which must survive its own signal. Hiding keeps them from being seen
    // until then.
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // These pointed into the widgets just removed. refreshVisitItems(), saveToXls() and
    // headerEditorOpen() take null as "not there".
    itemsList_ = nullptr;
    itemsHolder_ = nullptr;
    infoRow_ = nullptr;
    header_ = nullptr;
    const bool started = v.startedAt.value_or(0) != 0;
    const bool warehouse = v.warehouse != nullptr;
    // Only an explicit 0 counts as no point of sale: a missing id becomes 1 and gives true, 0
    // gives false, 42 gives true. rebuildItems() uses the same rule.
    const bool hasPosId = v.posId.value_or(1) != 0;
    if (!started) {
        // With no pick order, or one without a status, the strip reads "New".
        auto order = pickOrders_.currentEditingPickOrder();
        const QString status = order && !order->status.isEmpty() ? order->status : QStringLiteral("New");
        auto* strip = new QWidget(body_);
        auto* row = new QHBoxLayout(strip);
        row->addStretch();
        row->addWidget(ZizidTheme::label(QStringLiteral("Pick Order Status"), ZizidTheme::bodyText(14), strip));
        // The status as the rounded tag of pick orders, at its own width between the stretches.
        auto* tag = new PicKOrderStatusTag(status, strip);
        tag->setObjectName(QStringLiteral("pickOrderStatusTag"));
        tag->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(tag);
        row->addStretch();
        layout->addWidget(strip);
    }

    // Title block: the point of sale, type of work, status; title, route and POS type.
    auto* block = new QWidget(body_);
    auto* blockLayout = new QVBoxLayout(block);
    auto* first = new QHBoxLayout;
    // A warehouse visit has no point-of-sale code to link; its title below carries the warehouse
    // instead.
    if (!warehouse)
        first->addWidget(posCodeLink(v.posCode.value_or(QString()), ZizidTheme::bodyText(16, 700), v.posId,
                                     visits_.caches().poses().valueOr(nullptr).get(), block));
    first->addWidget(new VisitTypeOfWorkLabel(UIVisit::getVisitType(v.typeOfWorkActual), !hasPosId, block));
    if (!v.status.trimmed().isEmpty())
        first->addWidget(ZizidTheme::label(visitStatusText(v.status), ZizidTheme::bodyText(14), block));
    first->addStretch();
    // The neighbours' and the shown visit's dates; a side pill chooses that visit.
    auto pill = [this, block](const std::shared_ptr<UIVisit>& other, bool previous) {
        auto* b = new QPushButton(previous ? QStringLiteral("\u2190 ") + visitSidePillText(*other)
                                           : visitSidePillText(*other) + QStringLiteral(" \u2192"),
                                  block);
        b->setFlat(true);
        b->setObjectName(previous ? QStringLiteral("prevVisitPill") : QStringLiteral("nextVisitPill"));
        // The pill keeps its own shared pointer, so a click chooses the visit named on it even if
        // the bloc's neighbours have changed since.
        connect(b, &QPushButton::clicked, this, [this, other]() { chooseVisit(other); });
        return b;
    };
    if (auto prev = visits_.details().currentPrevVisit())
        first->addWidget(pill(prev, true));
    auto* middle = new QPushButton(visitMiddlePillText(v), block);
    middle->setObjectName(QStringLiteral("middleVisitPill"));
    middle->setFlat(true);
    middle->setStyleSheet(ZizidTheme::themed(QStringLiteral("color:$brand; font-weight:600; font-size:14px; border:none;")));
    connect(middle, &QPushButton::clicked, this, &VisitDetailsPage::openLatestVisits);
    first->addWidget(middle);
    if (auto next = visits_.details().currentNextVisit())
        first->addWidget(pill(next, false));
    blockLayout->addLayout(first);
    auto* second = new QHBoxLayout;
    // Code "12" and description "North" give "12 - North" for a warehouse; other visits show the
    // point of sale's title, or nothing when it is missing.
    const QString title = warehouse ? QString::fromStdString(v.warehouse->code()) + QStringLiteral(" - ") + QString::fromStdString(v.warehouse->description())
                                    : v.posTitle.value_or(QString());
    second->addWidget(ZizidTheme::label(title, ZizidTheme::bodyText(14), block));
    if (!warehouse) {
        // The route's code when the route is loaded, else the title the visit itself gives.
        const QString route = v.route ? QString::fromStdString(v.route->code()) : v.routeTitle();
        // Without an opener for the calendar the route is plain text instead of a link.
        if (pageOpeners().openRouteCalendar) {
            // The route's calendar, full-screen.
            auto* link = new QPushButton(route, block);
            link->setObjectName(QStringLiteral("visitRouteCalendar"));
            link->setFlat(true);
            link->setCursor(Qt::PointingHandCursor);
            link->setStyleSheet(ZizidTheme::themed(QStringLiteral("color:$brand; font-size:14px; border:none;")));
            const int routeId = v.routeId;
            connect(link, &QPushButton::clicked, this, [self, routeId]() {
                // The opener is looked up again at the click, as it may have changed since the
                // link was made. A route id of 0 is passed as no route.
                if (self && pageOpeners().openRouteCalendar)
                    pageOpeners().openRouteCalendar(self, routeId != 0 ? std::optional<int>(routeId) : std::nullopt);
            });
            second->addWidget(link);
        } else {
            second->addWidget(ZizidTheme::label(route, ZizidTheme::bodyText(14), block));
        }
    }
    second->addWidget(new PosTypeLabel(v.posType, !hasPosId, block));
    second->addStretch();
    blockLayout->addLayout(second);
    layout->addWidget(block);

    // Header: the information row, figures and exception labels.
    if (v.posType || hasPosId) {
        // The header's actions reach the page through a guarded pointer, so a late click does not
        // touch a destroyed page.
        VisitDetailsHeaderWidget::Actions actions;
        actions.openAmounts = [self]() {
            if (self)
                self->openAmountsEditor();
        };
        actions.openNotes = [self]() {
            if (self)
                self->openNotes();
        };
        actions.openClientInfo = [self]() {
            if (self)
                self->openClientInfo();
        };
        // infoRow_ is borrowed from the header and lives as long as it does; headerEditorOpen()
        // asks it for open editors.
        header_ = new VisitDetailsHeaderWidget(visits_, pickOrders_, calendar_, shown_, actions, body_);
        infoRow_ = header_->infoRow();
        layout->addWidget(header_);
    }

    itemsArea_ = new QWidget(body_);
    itemsArea_->setLayout(new QVBoxLayout);
    layout->addWidget(itemsArea_);
    // Takes the spare height, so that short content stays at the top.
    layout->addStretch();
    rebuildItems();
}

// Needs a visit and an items area; the callers see to both. The order of the checks matters:
// loading first, then the toolbar of a completed visit, then the pick order, then the cases
// without items, and last the items, as a visit table or a warehouse table.
void VisitDetailsPage::rebuildItems()
{
    const UIVisit& v = *shown_;
    auto* layout = static_cast<QVBoxLayout*>(itemsArea_->layout());
    // While the full visit loads nothing else is shown, the toolbar included, since the items may
    // not be complete.
    if (loading_) {
        layout->addWidget(ZizidTheme::label(QStringLiteral("Loading..."), ZizidTheme::bodyText(14), itemsArea_));
        return;
    }
    const bool started = v.startedAt.value_or(0) != 0;
    const bool hasPosId = v.posId.value_or(1) != 0;
    if (v.status.toLower() == QLatin1String("completed") && (v.posType || hasPosId)) {
        auto* toolbar = new QHBoxLayout;
        // The choice between the items and the pick order needs both a point of sale and its type.
        if (hasPosId && v.posType) {
            auto* segments = new QWidget(itemsArea_);
            segments->setObjectName(QStringLiteral("visitSegments"));
            segments->setStyleSheet(
                ZizidTheme::themed(QStringLiteral("#visitSegments { background:$grey200; border-radius:8px; }"
                                                  "QPushButton { border:none; border-radius:6px; padding:6px 14px; font-size:14px; }"
                                                  "QPushButton:checked { background:white; color:$brand; }")));
            auto* row = new QHBoxLayout(segments);
            row->setContentsMargins(2, 2, 2, 2);
            row->setSpacing(2);
            const QStringList labels{QStringLiteral("Current Status"), QStringLiteral("Pick Order")};
            for (int i = 0; i < labels.size(); ++i) {
                auto* segment = new QPushButton(labels[i], segments);
                segment->setObjectName(i == 0 ? QStringLiteral("segmentCurrentStatus") : QStringLiteral("segmentPickOrder"));
                segment->setCheckable(true);
                segment->setChecked(selectedSegment_ == i);
                // The click goes to selectSegment(), which rebuilds the page; the checked look of
                // both buttons then comes from selectedSegment_, so they need no exclusive group.
                connect(segment, &QPushButton::clicked, this, [this, i]() { selectSegment(i); });
                row->addWidget(segment);
            }
            toolbar->addWidget(segments);
        }
        if (v.posType == PosType::micromarket) {
            toolbar->addWidget(
                ZizidTheme::label(QStringLiteral("Hide items with zero max"), ZizidTheme::bodyText(14), itemsArea_));
            auto* zeroMax = new QCheckBox(itemsArea_);
            zeroMax->setObjectName(QStringLiteral("hideZeroMaxSwitch"));
            zeroMax->setChecked(hideItemsWithZeroMax_);
            connect(zeroMax, &QCheckBox::toggled, this, [this](bool on) {
                // Stored in the page first, since the refresh reads it and a later rebuild sets
                // the switch from it. Under "Pick Order" there is no table, and the refresh does
                // nothing.
                hideItemsWithZeroMax_ = on;
                refreshVisitItems();
            });
            toolbar->addWidget(zeroMax);
        }
        toolbar->addStretch();
        if (selectedSegment_ == 0 && v.posType == PosType::micromarket) {
            // Starts with the kept text, so a search survives a rebuild. The text is set before
            // the signal is connected, so making the field does not refresh the items.
            auto* search = new QLineEdit(search_, itemsArea_);
            search->setObjectName(QStringLiteral("visitItemsSearch"));
            search->setFixedWidth(250);
            search->setPlaceholderText(QStringLiteral("Search"));
            search->setClearButtonEnabled(true);
            search->addAction(icons::icon(QStringLiteral("search"), QColor(ZizidTheme::kGrey)), QLineEdit::LeadingPosition);
            search->setStyleSheet(ZizidTheme::themed(
                QStringLiteral("QLineEdit { border:1px solid $grey400; border-radius:16px; padding:4px 8px; background:white; }")));
            // Refreshes the table alone: a rebuild at every key would replace this field and take
            // the focus from the user.
            connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
                search_ = text;
                refreshVisitItems();
            });
            // The items are already narrowed at each key, so Enter has only to leave the field.
            connect(search, &QLineEdit::returnPressed, search, [search]() { search->clearFocus(); });
            toolbar->addWidget(search);
        }
        if (selectedSegment_ == 0) {
            auto* xls = new QPushButton(QStringLiteral("Save to XLS"), itemsArea_);
            connect(xls, &QPushButton::clicked, this, &VisitDetailsPage::saveToXls);
            toolbar->addWidget(xls);
        }
        layout->addLayout(toolbar);
    }
    // The pick order under its segment, and in place of the items of a visit not started.
    if (selectedSegment_ == 1 || !started) {
        // Editable just for a visit not started. A completed visit under "Pick Order" gets the
        // list read-only; a planned visit gets it editable under either segment.
        showPickOrderList(!started);
        return;
    }
    if (v.items.empty()) {
        // A machine with a recorded planogram and no stock lines of its own is offered a new
        // planogram; only the visit's own location, once loaded, counts.
        if (v.hasActualPlanogram && (v.posType == PosType::vending || v.posType == PosType::food)) {
            // Before the first delivery the stream has no value, which reads as no location.
            const auto info = visits_.details().locationInfo().valueOr(std::nullopt);
            // The location bloc may still hold another visit's location or be loading. Until the
            // ids agree and loading has ended, the spinner stands in, so that the offer is not
            // based on another machine's stock.
            const bool known = info && !info->isLoading && info->skuLocationId() == v.skuLocationId;
            if (!known) {
                layout->addWidget(new CircularProgressIndicator(itemsArea_), 0, Qt::AlignHCenter);
            } else if (info->inventory.empty()) {
                const auto& setup = pageOpeners().openPlanogramSetup;
                auto* offer = new QPushButton(QStringLiteral("Setup New Planogram"), itemsArea_);
                offer->setObjectName(QStringLiteral("setupNewPlanogram"));
                offer->setFlat(true);
                // Shown but disabled when nothing can open the planogram setup.
                offer->setEnabled(static_cast<bool>(setup));
                // Copied for the click, so the setup opens for the visit the button was made for
                // even if the page has moved on.
                auto shown = shown_;
                connect(offer, &QPushButton::clicked, this, [this, shown]() {
                    if (const auto& open = pageOpeners().openPlanogramSetup)
                        open(this, shown);
                });
                layout->addWidget(offer, 0, Qt::AlignHCenter);
            }
            // A location that has inventory gets neither the spinner nor the offer.
            return;
        }
        layout->addWidget(ZizidTheme::label(QStringLiteral("No Items"), ZizidTheme::bodyText(14), itemsArea_), 0,
                          Qt::AlignHCenter);
        return;
    }
    if (v.posType || hasPosId) {
        // The table has a holder of its own so that refreshVisitItems() can replace it and leave
        // the toolbar, with its focus, alone.
        itemsHolder_ = new QWidget(itemsArea_);
        itemsHolder_->setLayout(new QVBoxLayout);
        itemsHolder_->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(itemsHolder_);
        refreshVisitItems();
        return;
    }
    // One table of every line (no pages, totals or row action) in a shadowed card; it owns
    // its rows and sort state, and a tap on a heading sorts the rows in place.
    struct WarehouseRows {
        // The model keeps the sort column and direction, and the items are a copy, so sorting does
        // not reorder the visit's own lines. The table pointer is guarded because the table
        // belongs to the widget tree.
        WarehouseItemsTableModel model;
        std::vector<UIVisitItem> items;
        QPointer<ZizidDataTable> table;
        std::function<void(int, bool)> onSort;

        void show() const
        {
            // Passes everything to the table again after a sort: headings wired to onSort, the
            // rows in their new order, and the sort mark. The table must still exist.
            const ZizidTableData data = model.build(items, onSort);
            table->setColumns(data.getColumns());
            table->setRows(data.getRows());
            table->setSort(model.sortColumnIndex(), model.sortAscending());
        }
        // The table does not scroll vertically: it is as high as its heading and rows.
        void fitHeight() const
        {
            // Room is added for the horizontal bar while there is something to scroll, or it would
            // cover the last row.
            const QScrollBar* bar = table->horizontalScrollBar();
            table->setFixedHeight(table->naturalHeight() + (bar->maximum() > 0 ? bar->sizeHint().height() : 0));
        }
    };
    auto rows = std::make_shared<WarehouseRows>();
    rows->items = v.items;
    // Sorted before the first show(), so that the rows and the sort mark agree from the start.
    rows->model.sortInitially(rows->items);
    ZizidDataTableOptions options;
    options.columnSpacing = 0;
    options.sortColumnIndex = 0;
    auto* table = new ZizidDataTable({}, {}, options);
    table->setObjectName(QStringLiteral("warehouseItemsTable"));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Set before show() fills the table, so the first rows are already drawn by these factories:
    // column 1 as a product, columns 2 and 3 as text in spans.
    table->setCellFactory(1, [](const ZizidDataCell& cell, const ZizidDataRow&, QWidget* p) { return visitItemProductCell(cell, p); });
    for (int column : {2, 3})
        table->setCellFactory(column, [](const ZizidDataCell& cell, const ZizidDataRow&, QWidget* p) { return visitItemSpansCell(cell, p); });
    rows->table = table;
    // onSort is stored inside the rows, so a strong pointer in it would keep them alive for ever.
    // The strong one is held by the connection to the table's destroyed signal below, and goes
    // with the table.
    std::weak_ptr<WarehouseRows> weakRows = rows;
    rows->onSort = [weakRows](int column, bool ascending) {
        const auto r = weakRows.lock();
        if (!r || !r->table)
            return;
        r->model.sort(r->items, column, ascending);
        r->show();
    };
    rows->show();
    // After show(), because the height is that of the rows just set.
    rows->fitHeight();
    // The bar comes and goes with the width, and the fixed height has to follow.
    connect(table->horizontalScrollBar(), &QScrollBar::rangeChanged, table, [weakRows]() {
        if (const auto r = weakRows.lock(); r && r->table)
            r->fitHeight();
    });
    // The rows live as long as their table.
    QObject::connect(table, &QObject::destroyed, [rows]() {});
    auto* card = new ZizidCard(table, true, itemsArea_);
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(card);
}

// Makes the list once and moves it into each new items area after that, bringing its point-of-sale
// type and editable state up to date. Making a new one would lose its sort.
void VisitDetailsPage::showPickOrderList(bool editable)
{
    const auto posType = shown_ ? shown_->posType : std::nullopt;
    if (!pickOrderList_) {
        QPointer<VisitDetailsPage> self(this);
        VisitPickOrderListWidget::Options options;
        options.posType = posType;
        options.isEditable = editable;
        // Reads shown_ when it is called, since the list outlives the visit it was first made for.
        options.reloadNewOrder = [self]() {
            if (self && self->shown_)
                self->pickOrders_.getPickOrderForVisit(*self->shown_);
        };
        pickOrderList_ = new VisitPickOrderListWidget(visits_, pickOrders_, options, itemsArea_);
    } else {
        pickOrderList_->setParent(itemsArea_);
        pickOrderList_->setPosType(posType);
        pickOrderList_->setEditable(editable);
    }
    itemsArea_->layout()->addWidget(pickOrderList_);
    // A widget becomes hidden when its parent changes, and rebuild() hid it as well, so it has to
    // be shown explicitly.
    pickOrderList_->show();
}

void VisitDetailsPage::selectSegment(int segment)
{
    // The pick order is asked for before the rebuild, for the visit on show. Going back to the
    // items needs no request.
    if (segment == 1 && shown_)
        pickOrders_.getPickOrderForVisit(*shown_);
    selectedSegment_ = segment;
    rebuild();
}

// Does not set shown_ itself: the page follows when the details stream delivers the visit. The
// segment stays as it is, so under "Pick Order" the chosen visit's order is requested too.
void VisitDetailsPage::chooseVisit(const std::shared_ptr<UIVisit>& visit)
{
    if (!visit)
        return;
    visits_.details().inCurrentUIVisit(visit);
    if (selectedSegment_ == 1)
        pickOrders_.getPickOrderForVisit(*visit);
}

// Replaces the items table inside its holder. There is no holder while loading, under "Pick
// Order", without items or for a warehouse table, and the call then does nothing.
void VisitDetailsPage::refreshVisitItems()
{
    if (!itemsHolder_ || !shown_)
        return;
    const UIVisit& v = *shown_;
    if (itemsList_) {
        itemsList_->hide();
        itemsList_->deleteLater();
        // Stays null when the search leaves no items, and saveToXls() then reports that there is
        // nothing to export.
        itemsList_ = nullptr;
    }
    // A micromarket's items narrowed by the search; nothing is shown when none is left.
    std::vector<UIVisitItem> items = v.posType == PosType::micromarket ? visitItemsMatching(v.items, search_) : v.items;
    if (items.empty())
        return;
    QPointer<VisitDetailsPage> self(this);
    // The table takes over the narrowed list, which is not used here afterwards.
    itemsList_ = new VisitItemsTableWidget(v, std::move(items), hideItemsWithZeroMax_, [self](const UIVisitItem& item) {
        if (self)
            self->openItem(item);
    }, VisitItemsVariant::details, itemsHolder_);
    itemsHolder_->layout()->addWidget(itemsList_);
}

void VisitDetailsPage::openItem(const UIVisitItem& item)
{
    QPointer<VisitDetailsPage> self(this);
    VisitItemDetailsPage::Options options;
    // After a save the editor closes first, then the shown visit is sent to the bloc again, so
    // that the details follow the change. The callbacks read itemEditor_ when they run, by which
    // time it holds the handle set at the end.
    options.onSaved = [self]() {
        if (!self)
            return;
        self->itemEditor_.close();
        self->visits_.details().inCurrentUIVisit(self->shown_);
    };
    options.onClose = [self]() {
        if (self)
            self->itemEditor_.close();
    };
    auto* page = new VisitItemDetailsPage(visits_.itemEditor(), item, shown_->posType, options);
    EditDialogOptions dialog;
    // The item page gets its own close callback, so the dialog adds no bar.
    dialog.hasAppBar = false;
    itemEditor_ = showEditDialog(page, this, dialog);
}

// Edits the refunds, change and cashless amounts of a completed visit; for another status the
// click on a figure does nothing. The fields write into the bloc's edit state as the user types,
// and Done sends that state.
void VisitDetailsPage::openAmountsEditor()
{
    if (!shown_ || shown_->status.toLower() != QLatin1String("completed"))
        return;
    // The update goes to the visit the editor was opened for, even if the page has moved to
    // another meanwhile.
    const auto visit = shown_;
    VisitUpdateState* bloc = &visits_.visitUpdate();
    // The present amounts are sent again unchanged unless edited.
    bloc->beginVisitEdit(*visit);
    // The present meter reading joins the edit after beginVisitEdit() has started it, for vending
    // and food machines that have one.
    if ((visit->posType == PosType::vending || visit->posType == PosType::food) && visit->meters && visit->meters->cumVendedCash)
        bloc->setEditedMeter(*visit->meters->cumVendedCash);
    EditVisitChangeRefundCashlessPage::Callbacks callbacks;
    callbacks.refunds = [bloc](int cents) { bloc->setEditedRefunds(cents); };
    callbacks.change = [bloc](int cents) { bloc->setEditedChange(cents); };
    callbacks.cashless = [bloc](int cents) { bloc->setEditedCashless(cents); };
    auto* page = new EditVisitChangeRefundCashlessPage(visit->refunds, visit->change, visit->totalCashlessSales, callbacks);
    QPointer<EditVisitChangeRefundCashlessPage> editor(page);
    QPointer<VisitDetailsPage> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Update Visit");
    dialog.width = 400;
    dialog.height = 300;
    // Drops the amounts already written into the bloc, so they cannot slip into a later update.
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    dialog.onDone = [self, editor, visit]() {
        if (!self || !editor || !editor->isValid())
            return; // a text that is no amount keeps Done inert
        // The dialog closes on success alone; after a failure it stays open with what was typed.
        self->visits_.visitUpdate().updateVisit(*visit).then([self](bool ok) {
            if (self && ok)
                self->amountsDialog_.close();
        });
    };
    amountsDialog_ = showEditDialog(page, this, dialog);
}

void VisitDetailsPage::openNotes()
{
    // The notes and the client information share one handle, infoDialog_, which the destructor
    // closes.
    if (shown_)
        infoDialog_ = showDetailsTextDialog(this, QStringLiteral("Visit's Notes"), shown_->notes, 300);
}

void VisitDetailsPage::openClientInfo()
{
    // A visit without client data opens no dialog.
    if (shown_ && shown_->userAgent)
        infoDialog_ = showDetailsTextDialog(this, QStringLiteral("Client Info"), shown_->userAgent->clientInfo(true).value_or(QString()), 100);
}

void VisitDetailsPage::openLatestVisits()
{
    if (!shown_ || shown_->startedAt.value_or(0) == 0)
        return; // a visit not started yet has no calendar
    QPointer<VisitDetailsPage> self(this);
    auto* calendar = new AccomplishedVisitsWidget(visits_, [self](const std::shared_ptr<UIVisit>& visit) {
        if (!self)
            return;
        // The visit is chosen before the dialog closes, because it comes by reference from the
        // calendar inside that dialog.
        self->chooseVisit(visit);
        self->latestVisits_.close();
    });
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Latest Visits");
    dialog.width = 460;
    latestVisits_ = showEditDialog(calendar, this, dialog);
}

// Picking a route saves at once, with no separate Done: the route goes into the bloc's edit state
// and the update follows. Cancel clears that state.
void VisitDetailsPage::changeRoute()
{
    QPointer<VisitDetailsPage> self(this);
    auto* picker = RoutesPicker::single([self](const std::shared_ptr<UIRoute>& route) {
        if (!self || !self->shown_)
            return;
        if (route)
            self->visits_.visitUpdate().setEditedRoute(route);
        // Kept for the continuation, so the visit that was updated is the one reloaded, whatever
        // the page shows by then.
        const auto visit = self->shown_;
        self->visits_.visitUpdate().updateVisit(*visit).then([self, visit](bool ok) {
            if (!self || !ok)
                return; // the dialog stays open; the error was reported
            self->visits_.details().inCurrentUIVisit(visit);
            // The pick order is requested again too, so that it is read after the route change.
            self->pickOrders_.getPickOrderForVisit(*visit);
            self->routeDialog_.close();
        });
    });
    EditDialogOptions dialog;
    dialog.width = 400;
    dialog.onCancel = [self]() {
        if (self)
            self->visits_.visitUpdate().clearEditingData();
    };
    routeDialog_ = showEditDialog(picker, this, dialog);
}

void VisitDetailsPage::saveToXls()
{
    // No table means that the search left nothing, or that the page shows something other than the
    // visit items table, as for a warehouse.
    if (!itemsList_ || !shown_) {
        detailsMessage(this, QStringLiteral("There are no items to export."));
        return;
    }
    // The conversion may finish after this method returns, so both continuations hold the
    // converter to keep it alive until then.
    auto converter = std::make_shared<DatatableToXlsConverter>();
    QPointer<VisitDetailsPage> self(this);
    // Exports the data of the table on show, which was built from the items the search left.
    converter->convertDatatableToXls(itemsList_->tableData(), visitXlsHeaderText(*shown_), visitXlsFileTitle(*shown_))
        .then([converter](const rx::Unit&) {},
              [converter, self](const rx::Error& e) {
                  const QString text = QStringLiteral("convertDatatableToXls ") + rx::errorMessage(e);
                  // The failure is logged even when the page is gone; the message box needs the
                  // page as its parent.
                  logger().addToLog(text);
                  if (self)
                      detailsMessage(self, text);
              });
}

} // namespace olp
