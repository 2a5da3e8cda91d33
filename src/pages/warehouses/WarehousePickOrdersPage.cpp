/*
 * Shows a warehouse's pick orders from three values it listens to in the bloc: the sorting, the
 * list and the load error. The listeners store what they receive and leave the display to
 * rebuild(), which derives what is visible from those fields and the search text, then makes a new
 * header and new rows. Typing and title taps only tell the bloc, so the table changes when the
 * bloc delivers again. Row taps open further pages through functions that need the page as their
 * starting widget.
 */
#include "pages/warehouses/WarehousePickOrdersPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/warehouses/PickOrderDetailProductHistoryPage.h"
#include "pages/warehouses/PickOrdersHeader.h"
#include "ui/LazyListView.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

QWidget* pickOrderPosCell(const UIPickOrder& order, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    // Without a point of sale the cell is an empty widget, so the columns after it keep their
    // place.
    if (!order.pos)
        return cell;
    auto* col = new QVBoxLayout(cell);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* first = new QHBoxLayout();
    first->setContentsMargins(0, 0, 0, 0);
    const bool hasCode = !order.pos->code.isEmpty();
    first->addWidget(ZizidTheme::label(hasCode ? order.pos->title : QString(), ZizidTheme::bodyText(14, 500, QColor(Qt::black))));
    first->addStretch(1);
    first->addWidget(ZizidTheme::label(order.pos->code, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
    col->addLayout(first);
    auto* second = new QHBoxLayout();
    second->setContentsMargins(0, 0, 0, 0);
    second->addWidget(new PosTypeLabel(order.pos->posType, false));
    second->addStretch(1);
    if (order.lastVisit) {
        // A posId that is missing or 0 marks the visit as a warehouse one.
        const bool warehouseVisit = order.lastVisit->posId.value_or(0) == 0;
        second->addWidget(new VisitTypeOfWorkLabel(order.lastVisit->type(), warehouseVisit));
    }
    col->addLayout(second);
    return cell;
}

QWidget* pickOrderItemsCell(const UIPickOrder& order, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    auto* col = new QVBoxLayout(cell);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(ZizidTheme::label(warehousepickorders::itemsPickedText(order), ZizidTheme::bodyText(14, 500)), 0, Qt::AlignHCenter);
    col->addWidget(ZizidTheme::label(QString::number(order.pickedPercentage()) + QStringLiteral("%"), ZizidTheme::bodyText(10)), 0,
                   Qt::AlignHCenter);
    return cell;
}

QWidget* pickOrderLastVisitCell(const UIPickOrder& order, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    if (!order.lastVisit)
        return cell;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ZizidTheme::label(warehousepickorders::lastVisitText(order.lastVisit.get()), ZizidTheme::bodyText(14)));
    row->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(18, 400, QColor(ZizidTheme::kGrey))));
    row->addStretch(1);
    return cell;
}

} // namespace

WarehousePickOrderRow::WarehousePickOrderRow(UIPickOrderPtr order, QWidget* context, std::shared_ptr<VisitsBloc> visits, std::shared_ptr<PickOrdersBloc> pickOrders)
    : order_(std::move(order)), context_(context), visits_(std::move(visits)), pickOrders_(std::move(pickOrders))
{
}

std::vector<AppTableItem> WarehousePickOrderRow::data() const
{
    // The lambdas below copy these locals instead of capturing this, so a cell built or tapped
    // later doesn't depend on the row object still existing. The order and blocs stay alive
    // through their shared pointers, while the QPointer turns null once the page is destroyed, and
    // the tap then does nothing.
    const UIPickOrderPtr order = order_;
    const QPointer<QWidget> context = context_;
    const auto visits = visits_;
    const auto pickOrders = pickOrders_;
    std::vector<AppTableItem> cells;
    // The last argument is the column's flex share. The shares 10, 19, 10, 14, 10, 14 must equal
    // those in titles(), or the cells no longer line up with their headings.
    cells.push_back(AppTableItem::textItem(warehousepickorders::pickerNames(*order), 10));
    auto pos = AppTableItem::childItem([order](QWidget* parent) { return pickOrderPosCell(*order, parent); }, 19);
    pos.onTap = [order, context, visits, pickOrders]() {
        if (context)
            openPickOrder(context, visits, pickOrders, *order);
    };
    cells.push_back(pos);
    cells.push_back(AppTableItem::textItem(order->route ? order->route->code : QString(), 10));
    cells.push_back(AppTableItem::childItem([order](QWidget* parent) { return pickOrderItemsCell(*order, parent); }, 14));
    cells.push_back(AppTableItem::childItem([order](QWidget* parent) { return new PicKOrderStatusTag(order->status, parent); }, 10));
    auto last = AppTableItem::childItem([order](QWidget* parent) { return pickOrderLastVisitCell(*order, parent); }, 14);
    // An order with no last visit gets no tap action, matching its empty cell.
    if (order->lastVisit)
        last.onTap = [order, context, visits]() {
            if (context)
                openLastVisit(context, visits, *order);
        };
    cells.push_back(last);
    return cells;
}

std::vector<AppTableItem> WarehousePickOrderRow::titles(PickOrdersTableSorting sorting, const std::function<void(PickOrdersTableSorting)>& sortBy)
{
    struct Column {
        QString title;
        int flex;
        // An empty value marks a column that can't be sorted: it gets neither an arrow nor a tap,
        // as "Last Visit" shows.
        std::optional<PickOrdersTableSorting> ascending;
    };
    const std::vector<Column> columns{
        {QStringLiteral("Picker"), 10, PickOrdersTableSorting::PickerAsc},     {QStringLiteral("Point of Sale"), 19, PickOrdersTableSorting::PosAsc},
        {QStringLiteral("Route"), 10, PickOrdersTableSorting::RouteAsc},       {QStringLiteral("Items Picked"), 14, PickOrdersTableSorting::ItemsAsc},
        {QStringLiteral("Status"), 10, PickOrdersTableSorting::StatusAsc},     {QStringLiteral("Last Visit"), 14, std::nullopt},
    };
    std::vector<AppTableItem> titles;
    for (const auto& column : columns) {
        auto item = AppTableItem::textItem(column.title, column.flex);
        if (column.ascending) {
            const auto ascending = *column.ascending;
            // Relies on the enum placing each descending value directly after its ascending one;
            // reordering the enum would put arrows on the wrong columns.
            const auto descending = static_cast<PickOrdersTableSorting>(static_cast<int>(ascending) + 1);
            if (sorting == ascending)
                item.sorting = TableSorting::Asc;
            else if (sorting == descending)
                item.sorting = TableSorting::Desc;
            // The lambda keeps its own copy of sortBy, which arrives by reference, and the sorting
            // as it was when the titles were built. The titles must therefore be built again after
            // each sorting change, or a second tap would toggle from an outdated state.
            item.onTap = [sortBy, sorting, ascending]() { sortBy(warehousepickorders::toggledSorting(sorting, ascending)); };
        }
        titles.push_back(item);
    }
    return titles;
}

void WarehousePickOrderRow::openPickOrder(QWidget* from, const std::shared_ptr<VisitsBloc>& visits, const std::shared_ptr<PickOrdersBloc>& pickOrders,
                                          const UIPickOrder& order)
{
    openPickOrderDetail(from, visits, pickOrders, order.id);
}

void WarehousePickOrderRow::openLastVisit(QWidget* from, const std::shared_ptr<VisitsBloc>& visits, const UIPickOrder& order)
{
    auto visit = order.lastVisit;
    if (!visit)
        return;
    // The bloc and the pick order loader receive the visit before the page opens, so both have it
    // by the time openVisit runs. The bloc and both openers are optional, and a missing one is
    // skipped.
    if (visits)
        visits->details().inCurrentUIVisit(visit);
    const auto& openers = pageOpeners();
    if (openers.loadVisitPickOrder)
        openers.loadVisitPickOrder(visit);
    if (openers.openVisit)
        openers.openVisit(from, visit);
}

WarehousePickOrdersPage::WarehousePickOrdersPage(const WarehousePageBlocs& blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), bloc_(blocs.warehouses), visits_(blocs.visits), pickOrders_(blocs.pickOrders), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("warehousePickOrdersPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 10, 16, 0);
    col->setSpacing(10);

    // All the parts are put in one column here and rebuild() switches them by visibility. Of the
    // progress, empty text, error and table, exactly one is shown at a time.
    progress_ = new CircularProgressIndicator();
    progress_->setObjectName(QStringLiteral("pickOrdersProgress"));
    progress_->setFixedSize(40, 40);
    col->addWidget(progress_, 1, Qt::AlignCenter);

    searchRow_ = new QWidget();
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("pickOrdersSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 38);
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #DDDDDD; border-radius: 19px; padding: 0 14px; font-size: 14px; }"));
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    connect(search_, &QLineEdit::textChanged, this, [this, weak](const QString& text) {
        // Emptying the field also gives up the keyboard focus; the empty term is still sent on,
        // which ends the search.
        if (text.isEmpty())
            search_->clearFocus();
        if (auto b = weak.lock())
            b->pickOrders().setPickOrdersSearchTerm(text);
    });
    searchLine->addWidget(search_);
    searchLine->addStretch(1);
    col->addWidget(searchRow_);

    empty_ = ZizidTheme::label(QStringLiteral("There are no pick orders"), ZizidTheme::bodyText(16));
    empty_->setObjectName(QStringLiteral("noPickOrders"));
    empty_->setContentsMargins(0, 150, 0, 0);
    col->addWidget(empty_, 0, Qt::AlignHCenter);

    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kBrand)));
    error_->setObjectName(QStringLiteral("pickOrdersError"));
    error_->setWordWrap(true);
    error_->setAlignment(Qt::AlignHCenter);
    error_->setContentsMargins(0, 150, 0, 0);
    col->addWidget(error_);

    headerHolder_ = new QWidget();
    auto* headerLine = new QVBoxLayout(headerHolder_);
    headerLine->setContentsMargins(0, 0, 0, 0);
    col->addWidget(headerHolder_);

    AppTableOptions options;
    options.fillHeight = true;
    table_ = new AppTable({}, {}, options);
    table_->setObjectName(QStringLiteral("pickOrdersTable"));
    col->addWidget(table_, 1);

    // The listeners are added after all the widgets exist, because rebuild() uses them without
    // null checks. A sorting that arrives before the list is only stored, and the list's own
    // rebuild applies it.
    bloc_->pickOrders().pickOrdersSorting().listen(this, [this](PickOrdersTableSorting sorting) {
        sorting_ = sorting;
        if (list_)
            rebuild();
    });
    bloc_->pickOrders().pickOrdersList().listen(this, [this](const std::optional<std::vector<UIPickOrderPtr>>& list) {
        list_ = list;
        rebuild();
    });
    bloc_->pickOrders().pickOrdersLoadError().listen(this, [this](const QString& error) {
        loadError_ = error;
        rebuild();
    });
    // Sets the starting state even if no listener has delivered yet: with no list and no error,
    // the progress shows.
    rebuild();
}

void WarehousePickOrdersPage::rebuild()
{
    const bool arrived = list_.has_value();
    // A list outranks an error: if one is held and an error arrives, the table stays and the error
    // text remains hidden. A list reset to nullopt leads back to the progress, or to the error if
    // its text isn't empty.
    const bool failed = !arrived && !loadError_.isEmpty();
    progress_->setVisible(!arrived && !failed);
    error_->setText(loadError_);
    error_->setVisible(failed);
    orders_ = list_.value_or(std::vector<UIPickOrderPtr>{});
    // The search stays visible when a term matches nothing, so that it can be cleared. With "abc"
    // typed and 0 orders, the field and the empty text both show; with no term, only the empty
    // text does.
    searchRow_->setVisible(arrived && (!orders_.empty() || !search_->text().isEmpty()));
    empty_->setVisible(arrived && orders_.empty());
    const bool listed = arrived && !orders_.empty();
    headerHolder_->setVisible(listed);
    table_->setVisible(listed);
    // deleteLater() removes the header only once control returns to the event loop, so it is
    // hidden first; otherwise the old and new headers would briefly share the holder. Resetting
    // the pointer makes header() return null while nothing is listed.
    if (header_) {
        header_->hide();
        header_->deleteLater();
        header_ = nullptr;
    }
    // The table keeps its previous rows while hidden, but orders_ is already empty, so
    // shownOrders() doesn't report them.
    if (!listed)
        return;
    header_ = new PickOrdersHeader(orders_);
    headerHolder_->layout()->addWidget(header_);
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    // Setting the titles on every rebuild keeps the arrow and the next toggle in step with
    // sorting_. The weak pointer stops the table's callbacks from keeping the bloc alive.
    table_->setTitles(WarehousePickOrderRow::titles(sorting_, [weak](PickOrdersTableSorting sorting) {
        if (auto b = weak.lock())
            b->pickOrders().setPickOrdersSorting(sorting);
    }));
    AppTableRows rows;
    rows.reserve(orders_.size());
    // Nothing is sorted here: the rows follow the order of orders_ as the bloc delivered it, and
    // sorting_ affects only the titles.
    for (const auto& order : orders_)
        rows.push_back(std::make_shared<WarehousePickOrderRow>(order, this, visits_, pickOrders_));
    table_->setRows(std::move(rows));
}

void WarehousePickOrdersPage::scrollToTop()
{
    if (table_ && table_->list())
        table_->list()->scrollToTop();
}

} // namespace olp
