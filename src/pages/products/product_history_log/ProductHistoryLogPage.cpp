/*
 * Shows a product's history with filters for dates, warehouse, route, event type and text. The
 * page does no filtering itself: each control passes its value to the bloc, and the page redraws
 * chips, date picker and body from what the bloc publishes. Changes of date, warehouse and route
 * first hand the bloc a null history, the state that showHistory draws as progress. Pickers open
 * in a dialog whose handle is kept in dialog_, so that a pick or the page's destructor can close
 * it.
 */
#include "pages/products/product_history_log/ProductHistoryLogPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/products/ProductHistoryRules.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIWarehouse.h"
#include "pages/products/product_history_log/HistoryEventTypePicker.h"
#include "pages/products/product_history_log/ProductHistoryTable.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/ZizidAppBar.h"
#include "ui/dates/DateFields.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/RequestChip.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// Positions in body_, so the constructor has to add the four widgets in this order.
enum Shown { kProgress = 0, kTable = 1, kNoData = 2, kFailed = 3 };

QWidget* centredText(const QString& text, const QString& name)
{
    auto* holder = new QWidget();
    auto* column = new QVBoxLayout(holder);
    auto* label = ZizidTheme::label(text, ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey700)));
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label, 0, Qt::AlignCenter);
    return holder;
}

// The chip keeps its own object name, which its look is keyed to.
RequestChip* filterChip(const QString& label, std::function<void()> onTap, std::function<void()> onDelete)
{
    RequestChip::Inputs inputs;
    inputs.label = label;
    inputs.background = QColor(ZizidTheme::kBrand);
    inputs.onTap = std::move(onTap);
    inputs.onDelete = std::move(onDelete);
    return new RequestChip(inputs);
}

} // namespace

ProductHistoryLogPage::ProductHistoryLogPage(std::shared_ptr<ProductHistoryBloc> bloc, std::shared_ptr<UIProduct> product,
                                             std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), product_(std::move(product)), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("productHistoryLogPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(ZizidTheme::kGrey50));
    setPalette(pal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    AppBarOptions options = AppBarOptions::oldDesign();
    // Without a product the title is just " History Log".
    auto* title = new QLabel((product_ ? product_->title : QString()) + QStringLiteral(" History Log"));
    title->setObjectName(QStringLiteral("historyLogTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    options.title = title;
    options.centerTitle = true;
    auto* backButton = new QPushButton(QStringLiteral("←"));
    backButton->setObjectName(QStringLiteral("historyLogBack"));
    backButton->setFlat(true);
    backButton->setFixedSize(40, 40);
    connect(backButton, &QPushButton::clicked, this, [this]() { back(); });
    options.leading = backButton;
    column->addWidget(new ZizidAppBar(options));

    auto* filters = new QWidget();
    auto* filterRow = new QHBoxLayout(filters);
    filterRow->setContentsMargins(12, 8, 12, 8);
    filterRow->setSpacing(0);
    // Starts with empty inputs; showDates supplies the dates and callbacks once the bloc publishes
    // a range.
    datePicker_ = new AppMultiDatePicker({});
    datePicker_->setObjectName(QStringLiteral("historyDatePicker"));
    filterRow->addWidget(datePicker_);
    filterRow->addSpacing(8);
    // Becomes null when the page is destroyed, so a callback that outlives the page does nothing
    // instead of using a dead object.
    QPointer<ProductHistoryLogPage> self(this);
    warehouseChip_ = filterChip(
        QStringLiteral("Warehouse"),
        [self]() {
            if (self)
                self->openWarehousePicker();
        },
        [self]() {
            if (self)
                self->clearWarehouse();
        });
    filterRow->addWidget(warehouseChip_);
    filterRow->addSpacing(8);
    routeChip_ = filterChip(
        QStringLiteral("Route"),
        [self]() {
            if (self)
                self->openRoutePicker();
        },
        [self]() {
            if (self)
                self->clearRoute();
        });
    filterRow->addWidget(routeChip_);
    filterRow->addSpacing(8);
    eventTypeChip_ = filterChip(
        QStringLiteral("All Transactions"),
        [self]() {
            if (self)
                self->openEventTypePicker();
        },
        [self]() {
            // Unlike the clearing of the other two chips, this sends no null history first, so the
            // rows stay up until the bloc publishes others.
            if (self)
                self->bloc_->inSelectedHistoryEventType(std::nullopt);
        });
    filterRow->addWidget(eventTypeChip_);
    filterRow->addStretch(1);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("historySearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 42);
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E0E0E0; border-radius: 10px; padding: 0 8px; }"));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            search_->clearFocus();
        // Sent on every change of the text, the emptying included, and without a null history, so
        // typing does not itself bring up the progress.
        bloc_->inHistorySearchText(text);
    });
    filterRow->addWidget(search_);
    column->addWidget(filters);

    body_ = new QStackedLayout();
    auto* progressHolder = new QWidget();
    auto* progressLayout = new QVBoxLayout(progressHolder);
    auto* progress = new CircularProgressIndicator();
    progress->setFixedSize(40, 40);
    progressLayout->addWidget(progress, 0, Qt::AlignCenter);
    body_->addWidget(progressHolder);
    table_ = new ProductHistoryTable();
    body_->addWidget(table_);
    body_->addWidget(centredText(QStringLiteral("No Data"), QStringLiteral("historyNoData")));
    body_->addWidget(centredText(QStringLiteral("The history could not be loaded. Change a filter to try again."),
                                 QStringLiteral("historyFailed")));
    column->addLayout(body_, 1);

    toTop_ = new ToTopButton([self]() {
        if (self)
            self->scrollToTop();
    }, this);
    toTop_->setObjectName(QStringLiteral("historyToTop"));
    // The button is in no layout, so it gets its size here; resizeEvent works out its place from
    // that size.
    toTop_->resize(toTop_->sizeHint());

    // Opening: today, the given warehouse, the product, every event type, no text, no route.
    bloc_->inProductHistory(std::nullopt);
    bloc_->inDateRange(std::vector<QDateTime>{QDateTime::currentDateTime()});
    bloc_->inProductHistory(std::nullopt);
    // Without a warehouse this sends the same null value as clearWarehouse, so the page opens
    // unfiltered by warehouse.
    bloc_->inSelectedWarehouseId(warehouse_ ? std::optional<int>(warehouse_->skuLocationId) : std::nullopt);
    bloc_->inHistoryProduct(product_);
    bloc_->inSelectedHistoryEventType(std::nullopt);
    bloc_->inHistorySearchText(QString());
    bloc_->inProductHistory(std::nullopt);
    bloc_->inSelectedRoute(nullptr);

    // The listeners come after the widgets they change have been built and after the opening
    // values have gone to the bloc.
    bloc_->selectedWarehouse().listen(this, [this](const std::shared_ptr<UIWarehouse>& warehouse) {
        // Clearing the filter resets the chip but keeps the last warehouse in warehouse_, which
        // showHistory goes on passing to the table.
        if (warehouse)
            warehouse_ = warehouse;
        warehouseChip_->setLabel(warehouse ? warehouse->code : QStringLiteral("Warehouse"));
        // The delete button shows only while there is a choice to clear.
        warehouseChip_->deleteButton()->setVisible(static_cast<bool>(warehouse));
    });
    bloc_->selectedRoute().listen(this, [this](const std::shared_ptr<UIRoute>& route) {
        routeChip_->setLabel(route ? route->code : QStringLiteral("Route"));
        routeChip_->deleteButton()->setVisible(static_cast<bool>(route));
    });
    bloc_->selectedHistoryEventType().listen(this, [this](const std::optional<HistoryEventType>& type) {
        // Kept so that openEventTypePicker can mark the current choice.
        eventType_ = type;
        eventTypeChip_->setLabel(type ? type->name : QStringLiteral("All Transactions"));
        eventTypeChip_->deleteButton()->setVisible(type.has_value());
    });
    bloc_->dateRange().listen(this, [this](const std::optional<std::vector<QDateTime>>& dates) { showDates(dates); });
    // Failure flag and rows arrive on separate streams. Each handler stores its part and redraws
    // from both, so the final view does not depend on which comes first.
    bloc_->historyLoadFailed().listen(this, [this](bool failed) {
        loadFailed_ = failed;
        showHistory();
    });
    bloc_->productHistory().listen(this, [this](const std::optional<std::vector<UIProductHistory>>& rows) {
        history_ = rows;
        showHistory();
    });
}

ProductHistoryLogPage::~ProductHistoryLogPage()
{
    // Takes down a picker that is still open when the page goes.
    dialog_.close();
}

int ProductHistoryLogPage::shownState() const
{
    return body_->currentIndex();
}

// Invalid dates are dropped, and if none remain the current moment stands in. dates_ therefore has
// at least one entry after this, which previousDay and nextDay need for front().
void ProductHistoryLogPage::showDates(const std::optional<std::vector<QDateTime>>& dates)
{
    dates_.clear();
    if (dates)
        for (const auto& d : *dates)
            if (d.isValid())
                dates_.push_back(d);
    if (dates_.empty())
        dates_.push_back(QDateTime::currentDateTime());
    QPointer<ProductHistoryLogPage> self(this);
    AppMultiDatePicker::Inputs inputs;
    inputs.initialDates = dates_;
    // The current date is passed in alongside the days, so the label is worked out anew with each
    // published range.
    inputs.dateLabel = historyrules::dateLabel(dates_, QDate::currentDate());
    inputs.onPrevious = [self]() {
        if (self)
            self->previousDay();
    };
    inputs.onNext = [self]() {
        if (self)
            self->nextDay();
    };
    inputs.onDaysPicked = [self](const std::vector<QDateTime>& days) {
        if (self)
            self->pickDays(days);
    };
    inputs.navigationContext = this;
    inputs.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days};
    inputs.showFastDate = true;
    inputs.selectViewIndex = 1;
    // The picker is restarted with a full set of inputs on each published range, so it follows the
    // bloc even when the change came from the arrows.
    datePicker_->restart(inputs);
}

// A null history means loading and an empty one means nothing was found or the load failed; only
// rows bring up the table.
void ProductHistoryLogPage::showHistory()
{
    const bool rows = history_ && !history_->empty();
    // The picker's choices are drawn from the rows, so without rows the chip would have nothing to
    // offer.
    eventTypeChip_->setVisible(rows);
    if (!history_) {
        body_->setCurrentIndex(kProgress);
        return;
    }
    if (rows) {
        table_->setRows(*history_, product_, warehouse_);
        body_->setCurrentIndex(kTable);
        return;
    }
    // The failure flag counts only for an empty list: a null history still shows progress, and
    // rows are shown whatever the flag says.
    body_->setCurrentIndex(loadFailed_ ? kFailed : kNoData);
}

void ProductHistoryLogPage::pickWarehouse(int skuLocationId)
{
    // The null history goes first. In the reverse order it could wipe rows that the new filter had
    // already brought.
    bloc_->inProductHistory(std::nullopt);
    bloc_->inSelectedWarehouseId(skuLocationId);
}

void ProductHistoryLogPage::clearWarehouse()
{
    bloc_->inProductHistory(std::nullopt);
    bloc_->inSelectedWarehouseId(std::nullopt);
}

void ProductHistoryLogPage::pickRoute(const std::shared_ptr<UIRoute>& route)
{
    bloc_->inProductHistory(std::nullopt);
    bloc_->inSelectedRoute(route);
}

void ProductHistoryLogPage::clearRoute()
{
    // A null route is how the bloc is told that no route is chosen; going through pickRoute keeps
    // the progress step.
    pickRoute(nullptr);
}

void ProductHistoryLogPage::pickEventType(const HistoryEventType& type)
{
    bloc_->inSelectedHistoryEventType(type);
    // The picker only reports the tap, so the dialog is closed here.
    dialog_.close();
}

void ProductHistoryLogPage::pickDays(const std::vector<QDateTime>& days)
{
    // Same order as in pickWarehouse: null history, then the new filter.
    bloc_->inProductHistory(std::nullopt);
    bloc_->inDateRange(days);
}

void ProductHistoryLogPage::previousDay()
{
    // With several days chosen there is no single day to step from, so the arrow does nothing.
    if (dates_.size() > 1)
        return;
    // A step is 24 × 3600 = 86,400 seconds back, sent through pickDays like a day picked by hand;
    // dates_ changes only when the bloc publishes the new range.
    pickDays({dates_.front().addSecs(-24 * 3600)});
}

void ProductHistoryLogPage::nextDay()
{
    if (dates_.size() > 1)
        return;
    // Mirror of previousDay; nothing here stops the step from going past today.
    pickDays({dates_.front().addSecs(24 * 3600)});
}

void ProductHistoryLogPage::scrollToTop()
{
    auto* bar = table_->scrollArea()->verticalScrollBar();
    // The scroll bar owns the animation, so it cannot outlive its target; DeleteWhenStopped below
    // frees it after each run, or repeated clicks would pile up objects.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    // The time is the same for any distance, so a long table scrolls faster than a short one.
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::InCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ProductHistoryLogPage::openEventTypePicker()
{
    // The choices come from the rows shown; with none the dialog would open empty.
    if (!history_ || history_->empty())
        return;
    QPointer<ProductHistoryLogPage> self(this);
    // The current type is passed along so that its row carries the check mark.
    auto* picker = new HistoryEventTypePicker(historyrules::eventTypeChoices(*history_), eventType_, [self](const HistoryEventType& type) {
        if (self)
            self->pickEventType(type);
    });
    EditDialogOptions options;
    options.titleText = QStringLiteral("Transaction");
    dialog_ = showEditDialog(picker, this, std::move(options));
}

void ProductHistoryLogPage::openWarehousePicker()
{
    QPointer<ProductHistoryLogPage> self(this);
    auto* picker = new WarehousePicker(
        [self](const locations::Location& location) {
            if (!self)
                return;
            // The filter takes the SKU location id, the same kind of id the constructor reads from
            // warehouse_.
            self->pickWarehouse(location.sku_location_id());
            // Closed last, after the location has been read, since the picker that supplied it may
            // go away with the dialog.
            self->dialog_.close();
        },
        WarehousePickerOptions{false, {}, pickerFeeds().vendors});
    dialog_ = showEditDialog(picker, this, EditDialogOptions{});
}

void ProductHistoryLogPage::openRoutePicker()
{
    QPointer<ProductHistoryLogPage> self(this);
    auto* picker = RoutesPicker::single(
        [self](const std::shared_ptr<UIRoute>& route) {
            if (!self)
                return;
            // The page is checked before both steps, as each of them works on its members.
            self->pickRoute(route);
            self->dialog_.close();
        },
        false, pickerFeeds().routes);
    dialog_ = showEditDialog(picker, this, EditDialogOptions{});
}

void ProductHistoryLogPage::back()
{
    // Outside a Navigator the button has no effect.
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

void ProductHistoryLogPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the button 24 pixels from the right and bottom edges: in a page of 1000 × 700 a 48 ×
    // 48 button lands at (928, 628).
    toTop_->move(width() - toTop_->width() - 24, height() - toTop_->height() - 24);
    // The button overlaps the body, so it has to be on top of its siblings to be seen and clicked.
    toTop_->raise();
}

} // namespace olp
