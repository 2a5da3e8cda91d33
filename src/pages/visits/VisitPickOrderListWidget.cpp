/*
 * Shows the pick order the bloc publishes and sends the user's changes back to it. Listeners store
 * the loading flag, the order and the previous visit, and rebuild() then sorts the order and
 * refills header, table and bottom bar inside a frame the constructor made once. Edits travel the
 * other way: a dialog changes the bloc's order, upload() saves it, and the dialog closes only when
 * the save succeeded. Callbacks that may run late hold a QPointer to the list and do nothing once
 * it is gone.
 */
#include "pages/visits/VisitPickOrderListWidget.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "documents/PickOrderPdf.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/AddNewPickOrderItem.h"
#include "pages/visits/PickOrderProductSetupPage.h"
#include "pages/visits/VisitPickOrderRules.h"
#include "pages/visits/VisitPosLink.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/UploadIndicator.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Square, and as high as a row allows.
constexpr int kPickOrderThumbnail = 32;
constexpr Argb kPickOrderHeadingColor = 0xFFFFFFFF;

// Gives the address of the small picture: url "u" and path "a.png" make "u/small-a.png". A line
// without a product or image gives an empty string.
QString pickOrderThumbnailOf(const UIPickOrderItem& item)
{
    if (!item.product || !item.product->image)
        return QString();
    return QString::fromStdString(item.product->image->url()) + QStringLiteral("/small-")
           + QString::fromStdString(item.product->image->path());
}

// Called by the table for each Product cell. The title comes from the cell's text, the picture
// from the map that buildTable() stores as the cell's value.
QWidget* pickOrderProductCell(const ZizidDataCell& cell, QWidget* parent)
{
    auto* box = new QWidget(parent);
    // The table takes the tap (the cell's action).
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 4, 0);
    auto* image = new QLabel(box);
    image->setFixedSize(kPickOrderThumbnail, kPickOrderThumbnail);
    // The picture is stretched to the square, whatever its own proportions.
    image->setScaledContents(true);
    networkimage::showOn(image, cell.value.toMap().value(QStringLiteral("thumbnail")).toString());
    row->addWidget(image);
    auto* title = new QLabel(cell.text, box);
    title->setWordWrap(true);
    row->addWidget(title, 1);
    return box;
}

QPushButton* pickOrderRoundedButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 18px;"
                       " padding: 8px 28px; font-size: 15px; font-weight: 600; }"
                       "QPushButton:pressed { background: $brandPressed; }")));
    // Twice the border radius of 18, so at this height the ends are half circles.
    button->setMinimumHeight(36);
    return button;
}

// Scrolls the table sideways when it is wider than the page; always as high as the table.
class PickOrderTableScroll : public QScrollArea {
public:
    explicit PickOrderTableScroll(QWidget* parent) : QScrollArea(parent)
    {
        // With a fixed vertical policy the page's layout takes the height from sizeHint() and
        // neither stretches nor squeezes it.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // Room for the horizontal bar is added even while it is hidden, so it does not cover the
        // last row when it appears: content 400 high and a bar of 15 give 415.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return {QScrollArea::sizeHint().width(), (widget() ? widget()->sizeHint().height() : 0) + bar};
    }
    // A width of 0 lets the page become narrower than the table, which then scrolls. The height
    // may not shrink, since the vertical bar is switched off.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    // QScrollArea installs itself as event filter on the widget given to setWidget(), so the
    // card's events arrive here without further setup.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The table grew or shrank: so does the scroll area.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        // The base class resizes the content in its own filter, so the event has to reach it too.
        return QScrollArea::eventFilter(watched, event);
    }
};

// Empties a layout, nested ones included, so that it can be filled again. The layout itself stays.
void clearPickOrderLayout(QLayout* layout)
{
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            // deleteLater() keeps the widget alive until the event loop runs again, so it is
            // hidden now or it would show among its replacements. The delay also matters when the
            // widget is the button whose click led here.
            w->hide();
            w->deleteLater();
        }
        if (auto* inner = item->layout())
            clearPickOrderLayout(inner);
        // takeAt() hands over the item. For a nested layout the item is that layout, so its
        // contents are cleared before this line.
        delete item;
    }
}

} // namespace

// Makes the parts once, from top to bottom; later builds change only their contents and
// visibility. Both blocs are kept as references and must outlive the list.
VisitPickOrderListWidget::VisitPickOrderListWidget(VisitsBloc& visits, PickOrdersBloc& pickOrders, Options options, QWidget* parent)
    : QWidget(parent), visits_(visits), pickOrders_(pickOrders), options_(std::move(options))
{
    setObjectName(QStringLiteral("visitPickOrderList"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);

    progress_ = new QWidget(this);
    auto* progressRow = new QHBoxLayout(progress_);
    auto* spinner = new CircularProgressIndicator(progress_);
    spinner->setFixedSize(40, 40);
    progressRow->addStretch();
    progressRow->addWidget(spinner);
    progressRow->addStretch();
    layout_->addWidget(progress_);

    posInfo_ = new QWidget(this);
    posInfo_->setObjectName(QStringLiteral("pickOrderPosInfo"));
    posInfo_->setLayout(new QVBoxLayout);
    posInfo_->layout()->setContentsMargins(8, 4, 8, 4);
    layout_->addWidget(posInfo_);

    exportRow_ = new QWidget(this);
    auto* exportLine = new QHBoxLayout(exportRow_);
    exportLine->setContentsMargins(8, 0, 8, 0);
    exportLine->addWidget(new UploadIndicator(exportRow_));
    exportLine->addStretch();
    exportButton_ = new QPushButton(QStringLiteral("Export to PDF"), exportRow_);
    exportButton_->setObjectName(QStringLiteral("pickOrderExport"));
    exportButton_->setFlat(true);
    exportButton_->setCursor(Qt::PointingHandCursor);
    exportButton_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { color: $brand; font-size: 15px; font-weight: 600; border: none; padding: 6px; }")));
    connect(exportButton_, &QPushButton::clicked, this, &VisitPickOrderListWidget::exportPdf);
    exportLine->addWidget(exportButton_);
    layout_->addWidget(exportRow_);

    auto* scroll = new PickOrderTableScroll(this);
    scroll->setObjectName(QStringLiteral("pickOrderTableScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The card widens with the page when there is space to spare; the horizontal bar is needed
    // only when there is not.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PaginatedZizidDataTableOptions tableOptions;
    tableOptions.columnSpacing = 0;
    tableOptions.dataRowHeight = 36;
    // Matches the starting value of sortColumnIndex_.
    tableOptions.sortColumnIndex = 0;
    tableOptions.rowsPerPage = 1; // set by every build with rows
    table_ = new PaginatedZizidDataTable(ZizidTableData{}, tableOptions);
    // Product is column 1 in both layouts, because buildTable() adds its cell right after the
    // position. Moving that cell means changing this index.
    table_->setCellFactory(1, [](const ZizidDataCell& cell, const ZizidDataRow&, QWidget* p) { return pickOrderProductCell(cell, p); });
    auto* card = new ZizidCard(table_, true);
    scroll->setWidget(card);
    tableArea_ = scroll;
    layout_->addWidget(tableArea_);

    creationBar_ = new QWidget(this);
    creationBar_->setObjectName(QStringLiteral("pickOrderCreationBar"));
    auto* bar = new QHBoxLayout(creationBar_);
    bar->setContentsMargins(8, 12, 8, 12);
    layout_->addWidget(creationBar_);
    layout_->addStretch();

    QPointer<VisitPickOrderListWidget> self(this);
    pickOrders_.isPickOrderLoading().listen(this, [self](bool loading) {
        if (self) {
            self->loading_ = loading;
            self->rebuild();
        }
    });
    pickOrders_.editingPickOrder().listen(this, [self](const UIPickOrderPtr& order) {
        if (self) {
            self->pickOrder_ = order;
            self->rebuild();
        }
    });
    // Header and table do not use the previous visit, so only the bar is built again. While
    // loading or without an order nothing is done here, as the next full rebuild makes the bar.
    visits_.details().prevUIVisit().listen(this, [self](const std::shared_ptr<UIVisit>& previous) {
        if (self) {
            self->previousVisit_ = previous;
            if (self->pickOrder_ && !self->loading_)
                self->buildCreationBar(*self->pickOrder_);
        }
    });
    // Puts the parts in a valid state even if no stream has delivered yet: without an order the
    // spinner shows and the rest is hidden.
    rebuild();
}

// The dialogs call back into this list and hold a bloc pointer that does not own the bloc, so they
// are closed together with the list.
VisitPickOrderListWidget::~VisitPickOrderListWidget()
{
    editor_.close();
    log_.close();
}

// The pages want a shared_ptr, but the list has only a reference. The aliasing constructor with an
// empty owner yields a pointer that can be used normally, counts no references and deletes
// nothing.
std::shared_ptr<PickOrdersBloc> VisitPickOrderListWidget::sharedBloc() const
{
    // The pages opened here live no longer than this list, which the bloc outlives.
    return std::shared_ptr<PickOrdersBloc>(std::shared_ptr<PickOrdersBloc>(), &pickOrders_);
}

// A full rebuild is needed because the type decides which columns the table has and whether
// products can be added.
void VisitPickOrderListWidget::setPosType(std::optional<PosType> posType)
{
    if (options_.posType == posType)
        return;
    options_.posType = posType;
    rebuild();
}

void VisitPickOrderListWidget::setEditable(bool editable)
{
    if (options_.isEditable == editable)
        return;
    options_.isEditable = editable;
    rebuild();
}

void VisitPickOrderListWidget::rebuild()
{
    consolePrint(QStringLiteral("[Build] VisitPickOrderListWidget"));
    // A loading order counts as waiting even if an earlier one is still stored, so the old lines
    // are not shown or tapped during a load.
    const bool waiting = loading_ || !pickOrder_;
    progress_->setVisible(waiting);
    posInfo_->setVisible(!waiting && options_.showPosInfo);
    exportRow_->setVisible(!waiting);
    if (waiting) {
        tableArea_->hide();
        creationBar_->hide();
        return;
    }
    // Not const, because the sort below moves the lines inside the order itself rather than in a
    // copy.
    UIPickOrder& order = *pickOrder_;
    // The chosen order is applied to every new value of the pick order.
    sortVisitPickOrderItems(order.items, sortColumnIndex_, sortAscending_, isDelivery());
    if (options_.showPosInfo)
        buildPosInfo(order);
    // Only the button goes for an order without lines; its row stays, with the upload indicator.
    exportButton_->setVisible(!order.items.empty());
    buildTable(order);
    buildCreationBar(order);
}

// Refills the header from scratch. Without a point of sale the code and type are left out and the
// title is empty; without a route its link is left out.
void VisitPickOrderListWidget::buildPosInfo(const UIPickOrder& order)
{
    clearPickOrderLayout(posInfo_->layout());
    // The cast relies on the constructor having given posInfo_ a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(posInfo_->layout());
    auto* first = new QHBoxLayout;
    if (order.pos) {
        // The code opens the point of sale's page, the route the route's calendar.
        const UIPosList listed{order.pos};
        first->addWidget(posCodeLink(order.pos->code, ZizidTheme::bodyText(16, 700), order.pos->id, &listed, posInfo_));
        // A point of sale without a type is labelled as vending.
        first->addWidget(new PosTypeLabel(order.pos->posType.value_or(PosType::vending), order.pos->id == 0, posInfo_));
    }
    first->addStretch();
    column->addLayout(first);
    auto* second = new QHBoxLayout;
    second->addWidget(ZizidTheme::label(order.pos ? order.pos->title : QString(), ZizidTheme::bodyText(15), posInfo_));
    if (order.route)
        second->addWidget(routeCalendarLink(order.route->code, ZizidTheme::bodyText(15, 700), order.route->id.value_or(0), posInfo_));
    second->addStretch();
    column->addLayout(second);
    // Widgets added to a parent that is already visible stay hidden until shown. The old ones are
    // still children here, waiting for deletion, but hide() set the explicit flag on them, so the
    // test leaves them hidden.
    for (auto* w : posInfo_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

// Makes all columns and rows anew on each call and expects the lines already sorted by rebuild().
// An order without lines hides the table and leaves its former rows in place.
void VisitPickOrderListWidget::buildTable(const UIPickOrder& order)
{
    if (order.items.empty()) {
        tableArea_->hide();
        return;
    }
    const bool delivery = isDelivery();
    QPointer<VisitPickOrderListWidget> self(this);
    std::vector<ZizidDataColumn> columns;
    // Cells meet their headings by position only, so the pushes below must follow this list: five
    // cells a row for a delivery, ten otherwise.
    const QStringList headings = visitPickOrderHeadings(delivery);
    for (int c = 0; c < headings.size(); ++c) {
        auto column = ZizidDataColumn::plain(headings[c], kPickOrderHeadingColor);
        // Every heading but "Package" sorts.
        if (headings[c] != QLatin1String("Package"))
            column.onSort = [self](int index, bool ascending) {
                if (self)
                    self->sortBy(index, ascending);
            };
        columns.push_back(std::move(column));
    }
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    rows->reserve(order.items.size());
    for (const auto& item : order.items) {
        if (!item)
            continue;
        ZizidDataRow row;
        QVariantMap product;
        product.insert(QStringLiteral("thumbnail"), pickOrderThumbnailOf(*item));
        const QString title = item->product ? item->product->title : QString();
        // The tap keeps the line itself, not its row number, so it opens the right product
        // whatever the sort.
        UIPickOrderItemPtr tapped = item;
        row.cells.push_back(ZizidDataCell::plain(item->position));
        row.cells.push_back(ZizidDataCell::custom(title, product, [self, tapped]() {
            if (self)
                self->openItem(tapped);
        }));
        if (!delivery) {
            row.cells.push_back(ZizidDataCell::plain(QString::number(item->estimatedBalance)));
            row.cells.push_back(ZizidDataCell::plain(QString::number(item->originalAmount)));
            row.cells.push_back(ZizidDataCell::plain(QString::number(item->telemetrySales)));
            row.cells.push_back(ZizidDataCell::plain(visitPickOrderAdsText(item->ads)));
            row.cells.push_back(ZizidDataCell::plain(visitPickOrderAdjustmentText(item->adjustment)));
        }
        row.cells.push_back(ZizidDataCell::plain(visitPickOrderPackageText(*item)));
        row.cells.push_back(ZizidDataCell::plain(QString::number(item->amount)));
        row.cells.push_back(ZizidDataCell::plain(visitPickOrderPriceText(item->price)));
        rows->push_back(std::move(row));
    }
    // Counted from the rows, as null lines were skipped: five items with one null give 4.
    const int count = static_cast<int>(rows->size());
    // Rows a page first, so that the new rows are not padded to the former page size.
    table_->setRowsPerPage(std::max(1, visitPickOrderRowsPerPage(count)));
    table_->setData(ZizidTableData{std::move(columns), std::make_shared<ZizidDataTableSource>(rows)});
    // The rows already stand in this order; the table is told so that its heading agrees with
    // them.
    table_->setSort(sortColumnIndex_, sortAscending_);
    tableArea_->show();
    // Makes the page's layout ask for the height again, since the number of rows may have changed.
    tableArea_->updateGeometry();
}

// Offers at most one button. It is built again with every order, because saving a new order
// changes which button applies.
void VisitPickOrderListWidget::buildCreationBar(const UIPickOrder& order)
{
    clearPickOrderLayout(creationBar_->layout());
    // The old button is already due for deletion, so the pointer must not keep it when no new one
    // is made.
    creationButton_ = nullptr;
    creationBar_->setVisible(options_.isEditable);
    if (!options_.isEditable)
        return;
    auto* bar = static_cast<QHBoxLayout*>(creationBar_->layout());
    QPointer<VisitPickOrderListWidget> self(this);
    // Being new comes first: a new delivery order has to be created before products can be added.
    // A saved order of another type leaves the bar visible but without a button.
    if (order.isNew) {
        creationButton_ = pickOrderRoundedButton(QStringLiteral("Create Pick Order"), creationBar_);
        // The previous visit is read at the click, so one that arrived after the bar was built is
        // still offered.
        connect(creationButton_, &QPushButton::clicked, this, [self]() {
            if (self)
                self->showCreatePickOrderDialog(self->previousVisit_);
        });
    } else if (isDelivery()) {
        creationButton_ = pickOrderRoundedButton(QStringLiteral("+ Add Product"), creationBar_);
        connect(creationButton_, &QPushButton::clicked, this, &VisitPickOrderListWidget::openAdd);
    }
    bar->addStretch();
    if (creationButton_) {
        bar->addWidget(creationButton_);
        creationButton_->show();
    }
    bar->addStretch();
}

// The index depends on the layout: column 4 is the price for a delivery but the telemetry sales
// otherwise, which is why rebuild() passes isDelivery() to the sort. Without an order the choice
// is only stored and applies to the next one.
void VisitPickOrderListWidget::sortBy(int column, bool ascending)
{
    sortAscending_ = ascending;
    sortColumnIndex_ = column;
    if (pickOrder_)
        rebuild();
}

void VisitPickOrderListWidget::refreshVisits()
{
    visits_.days().reloadSelectedDays();
}

// The save has three results: true is a success, while false and an empty value both count as
// failures, and only the empty one gets a dialog here. If the list is gone by then, neither
// callback runs.
void VisitPickOrderListWidget::upload(std::function<void()> done, std::function<void()> failed)
{
    QPointer<VisitPickOrderListWidget> self(this);
    pickOrders_.uploadPickOrder().then([self, done, failed](const std::optional<bool>& saved) {
        if (!self)
            return;
        if (saved.value_or(false)) {
            self->refreshVisits();
            if (done)
                done();
            return;
        }
        // A refused save is reported by the backend client; one that could not even be sent
        // would otherwise pass unnoticed.
        if (!saved)
            showErrorDialog(QStringLiteral("The pick order could not be saved."), self);
        // Only starts the reload; `failed` runs without waiting for the order to arrive.
        self->reloadAfterFailedUpload();
        if (failed)
            failed();
    });
}

// An order with id 42 is fetched again by that id. One without a positive id goes through
// reloadNewOrder, and if that is not set nothing is loaded.
void VisitPickOrderListWidget::reloadAfterFailedUpload()
{
    // The change stays in the editor for another try; the table shows the saved order.
    if (pickOrder_ && pickOrder_->id > 0)
        pickOrders_.getPickOrderById(pickOrder_->id);
    else if (options_.reloadNewOrder)
        options_.reloadNewOrder();
}

// Returns the alert already on screen. Its two creation choices keep it open while they work and
// close it themselves on success.
CupertinoAlert* VisitPickOrderListWidget::showCreatePickOrderDialog(const std::shared_ptr<UIVisit>& previousVisit)
{
    // Centred on the window: the list may be taller than the screen.
    auto* alert = new CupertinoAlert(window());
    alert->setObjectName(QStringLiteral("createPickOrderAlert"));
    alert->setMessage(QStringLiteral("Create Pick Order from:"));
    alert->addAction(QStringLiteral("Cancel"));
    QPointer<CupertinoAlert> shown(alert);
    QPointer<VisitPickOrderListWidget> self(this);
    // One creation at a time: the choices wait while a call runs.
    auto busy = [shown](bool on) {
        // Cancel is among these buttons, so the alert cannot be dismissed with it during a call.
        if (shown)
            for (auto* b : shown->findChildren<QPushButton*>())
                b->setEnabled(!on);
    };
    // Without a previous visit only Cancel and the standing order are offered.
    if (previousVisit) {
        alert->addOpenAction(QStringLiteral("Previous Order"), [self, shown, busy, previousVisit]() {
            if (!self)
                return;
            busy(true);
            // Works in two steps: the bloc first fills the order from the visit, then upload()
            // saves it. If the first step fails nothing is saved and the choices are enabled
            // again.
            self->pickOrders_.pickOrderFromPrevVisit(*previousVisit).then([self, shown, busy](bool filled) {
                if (!self || !filled) {
                    busy(false);
                    return;
                }
                // A failed save leaves the alert open for another choice.
                self->upload(
                    [shown]() {
                        if (shown)
                            shown->close();
                    },
                    [busy]() { busy(false); });
            });
        });
    }
    alert->addOpenAction(QStringLiteral("Standing Order"), [self, shown, busy]() {
        if (!self)
            return;
        busy(true);
        // Unlike the previous order this needs no upload() afterwards; a successful result goes
        // straight to refreshing the visits.
        self->pickOrders_.generatePickOrder().then([self, shown, busy](const std::optional<bool>& generated) {
            busy(false);
            if (!self)
                return;
            // A refused generation is reported by the backend client; one that could not be
            // asked for (no point of sale or day) would otherwise pass unnoticed.
            if (!generated && shown)
                showErrorDialog(QStringLiteral("The pick order could not be generated."), shown);
            // False and empty both stop here with the alert open, so the user can choose again.
            if (!generated.value_or(false))
                return;
            self->refreshVisits();
            if (shown)
                shown->close();
        });
    });
    alert->present();
    return alert;
}

void VisitPickOrderListWidget::openAdd()
{
    if (!pickOrder_)
        return;
    // The products already in the order, handed to the page that adds another one. Null lines are
    // passed over.
    std::vector<int> skus;
    for (const auto& item : pickOrder_->items)
        if (item)
            skus.push_back(item->productsSkuId);
    QPointer<VisitPickOrderListWidget> self(this);
    auto* content = new AddNewPickOrderItem(
        sharedBloc(), std::move(skus),
        [self]() {
            if (!self || !self->pickOrders_.addPickOrderItem())
                return; // the errors are on the setup page; the editor stays open
            // The editor closes only after a successful save. The handle is read at that moment,
            // by which time showEditDialog() has long filled it.
            self->upload([self]() {
                if (self)
                    self->editor_.close();
            });
        },
        options_.productsFeed);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Pick Product");
    dialog.onDoneText = QStringLiteral("Add");
    editor_ = showEditDialog(content, this, dialog);
}

// A tap has three outcomes: the log for a picked order, nothing for a picked order whose line has
// no log, and the setup editor otherwise.
void VisitPickOrderListWidget::openItem(const UIPickOrderItemPtr& item)
{
    if (!item || !pickOrder_)
        return;
    // Compared in lower case, so "Picked" and "PICKED" both count.
    if (pickOrder_->status.toLower() == QLatin1String("picked")) {
        // A picked order is not edited here.
        if (!item->readableLog.value_or(QString()).isEmpty())
            showLog(*item);
        return;
    }
    // Must come before the editor opens: addPickOrderItem() takes no argument and so depends on
    // the line the bloc was given here.
    pickOrders_.editPickOrderItem(*item);
    QPointer<VisitPickOrderListWidget> self(this);
    auto closeEditor = [self]() {
        if (self)
            self->editor_.close();
    };
    PickOrderProductSetupPage::Options options;
    options.posType = options_.posType;
    options.onDelete = [self, item, closeEditor]() {
        if (!self)
            return;
        // The line leaves the bloc's order first and the shortened order is then saved. If that
        // fails the editor stays open and the order is loaded again.
        self->pickOrders_.deletePickOrderItem(*item);
        self->upload(closeEditor);
    };
    options.onChangeSku = [self]() {
        if (self)
            self->changeSku();
    };
    auto* page = new PickOrderProductSetupPage(*item, sharedBloc(), options);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Product Setup");
    dialog.onDoneText = QStringLiteral("Change");
    // "Change" commits through the same addPickOrderItem() as adding does. When it returns false
    // nothing is uploaded and the editor stays open.
    dialog.onDone = [self, closeEditor]() {
        if (!self || !self->pickOrders_.addPickOrderItem())
            return;
        self->upload(closeEditor);
    };
    editor_ = showEditDialog(page, this, dialog);
}

// Lets the user swap the product of the line being edited. It works inside the open editor and
// does nothing when there is none.
void VisitPickOrderListWidget::changeSku()
{
    Navigator* navigator = editor_.navigator();
    if (!navigator)
        return;
    ProductsPickerOptions options;
    options.backButton = true;
    options.showVendor = false;
    options.feed = options_.productsFeed;
    QPointer<VisitPickOrderListWidget> self(this);
    QPointer<Navigator> guard(navigator);
    auto* picker = new ProductsSkuPicker(
        [self, guard](const UIProductPtr& product, const ProductSkuPtr& sku) {
            if (!self || !sku)
                return;
            // Changes the bloc's edited line only; nothing is saved until the user confirms with
            // "Change". The pops then remove the pages above the setup page: at depth 3, two of
            // them.
            self->pickOrders_.changePickOrderItemProductSku(product, sku->id());
            // Back to the setup page, the editor's first page.
            while (guard && guard->depth() > 1)
                guard->pop();
        },
        options);
    // Pushed onto the editor's own navigator, so the setup page stays underneath and going back
    // returns to it.
    navigator->push(picker);
}

void VisitPickOrderListWidget::showLog(const UIPickOrderItem& item)
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pickOrderItemLog"));
    auto* column = new QVBoxLayout(content);
    auto* title = ZizidTheme::label(QStringLiteral("Pick Order Item Log:"), ZizidTheme::bodyText(17, 700), content);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* text = ZizidTheme::label(item.readableLog.value_or(QString()), ZizidTheme::bodyText(14), content);
    text->setObjectName(QStringLiteral("pickOrderItemLogText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user select and copy the log.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    column->addStretch();
    auto* rule = new QFrame(content);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(ZizidTheme::themed(QStringLiteral("color: $grey300;")));
    column->addWidget(rule);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), content);
    cancel->setFlat(true);
    cancel->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { color: $iosBlue; font-size: 17px; border: none; padding: 8px; }")));
    QPointer<QWidget> shown(content);
    // The button finds its dialog through the content widget, so it needs neither log_ nor this
    // list.
    connect(cancel, &QPushButton::clicked, content, [shown]() {
        if (shown)
            EditDialogHandle::of(shown).close();
    });
    column->addWidget(cancel);
    EditDialogOptions dialog;
    // Without an app bar the content brings its own title and Cancel button.
    dialog.hasAppBar = false;
    dialog.width = 360;
    // Four fifths of the window's height, with the fraction cut off: 1000 gives 800, 901 gives
    // 720.
    dialog.height = static_cast<int>(window()->height() * 0.8);
    log_ = showEditDialog(content, this, dialog);
}

void VisitPickOrderListWidget::exportPdf()
{
    if (!pickOrder_)
        return;
    // Blocks the view while the PDF is written. Both the success and the failure callback hold the
    // overlay by value, so it closes even if the list is gone by then.
    auto overlay = showOverlayProgressDialog(this);
    auto write = options_.writePdf ? options_.writePdf
                                   : [](const UIPickOrder& order, std::optional<PosType> posType) { return createPickOrderPdf(order, posType); };
    QPointer<VisitPickOrderListWidget> self(this);
    // Shared by both ways to fail: an exception thrown while the writer starts and an error
    // delivered later by its future. The overlay closes before the error dialog opens, and without
    // the list the error is only logged.
    auto failed = [overlay, self](const QString& error) {
        overlay.close();
        consolePrint(QStringLiteral("createPOGPages error ") + error);
        if (self)
            showErrorDialog(QStringLiteral("The PDF could not be made: ") + error, self);
    };
    // The catch covers only what is thrown before the future is returned; later errors arrive in
    // the second callback of then().
    try {
        // The document lists the lines in the order the table shows them.
        write(*pickOrder_, options_.posType)
            .then([overlay](const rx::Unit&) { overlay.close(); }, [failed](const rx::Error& e) { failed(rx::errorMessage(e)); });
    } catch (const std::exception& e) {
        failed(QString::fromUtf8(e.what()));
    }
}

} // namespace olp
