/*
 * Shows a visit's items in a paginated table and turns sort requests and row taps back into
 * actions on the item list. The constructor sorts items_ once and installs the painters; from then
 * on items_ stays put until setItems replaces it, and sorting changes order_ alone. rebuild makes
 * the rows and resets order_, and showOrder lays order_ over those rows and hands them to the
 * table. A sort therefore runs sortBy and showOrder without making rows again.
 */
#include "pages/visits/VisitItemsTableWidget.h"

#include <numeric>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "pages/visits/VisitItemCellsDelegate.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

QString visitItemSpansHtml(const ZizidDataCell& cell)
{
    QString html;
    const auto spans = visitItemSpansOf(cell);
    // The text is escaped because the label reads it as markup. name() writes the colour without
    // its alpha, so 0xFF000000 becomes "#000000".
    for (const auto& span : spans)
        html += QStringLiteral("<span style=\"color:%1\">%2</span> ").arg(QColor::fromRgba(span.color).name(), span.text.toHtmlEscaped());
    return spans.empty() ? cell.text.toHtmlEscaped() : html;
}

void showVisitItemSpans(QLabel* label, const ZizidDataCell& cell)
{
    label->setText(visitItemSpansHtml(cell));
}

QWidget* visitItemSpansCell(const ZizidDataCell& cell, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Rich text is set explicitly, not left to detection, since even a cell without spans arrives
    // here HTML-escaped.
    label->setTextFormat(Qt::RichText);
    showVisitItemSpans(label, cell);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    return label;
}

QWidget* visitItemProductCell(const ZizidDataCell& cell, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(box);
    image->setObjectName(QStringLiteral("visitItemProductImage"));
    image->setFixedSize(30, 30);
    // Any image is stretched to the 30 by 30 square, whatever its own proportions.
    image->setScaledContents(true);
    networkimage::showOn(image, cell.value.toString());
    row->addWidget(image);
    auto* title = new QLabel(cell.text, box);
    title->setObjectName(QStringLiteral("visitItemProductTitle"));
    QFont font = title->font();
    font.setPixelSize(13);
    title->setFont(font);
    row->addWidget(title, 1);
    return box;
}

VisitItemsTableWidget::VisitItemsTableWidget(const UIVisit& visit, std::vector<UIVisitItem> items, bool hideItemsWithZeroMax,
                               std::function<void(const UIVisitItem&)> onRowTap, VisitItemsVariant variant, QWidget* parent)
    : QWidget(parent), model_(&visit, variant), items_(std::move(items)), hideZeroMax_(hideItemsWithZeroMax),
      onRowTap_(std::move(onRowTap))
{
    // Must come before rebuild, which takes the order of items_ as the one to show first.
    model_.sortInitially(items_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PaginatedZizidDataTableOptions options;
    options.columnSpacing = 0;
    options.dataRowHeight = 36;
    options.sortColumnIndex = 0;
    table_ = new PaginatedZizidDataTable(ZizidTableData{}, options, this);
    // The product and multicolour cells are painted, not made as widgets per cell.
    ZizidDataTable* view = table_->table();
    // One painter per kind serves all columns of that kind and is made when first needed. The
    // delivery layout has neither a start nor a price column, so spans_ stays null there and
    // rebuild has to check it.
    for (int c = 0; c < static_cast<int>(model_.columns().size()); ++c) {
        const auto column = model_.columns()[static_cast<std::size_t>(c)];
        if (column == VisitItemsColumn::product) {
            if (!products_)
                products_ = new VisitItemCellsDelegate(view, VisitItemCellsDelegate::Kind::product);
            view->setItemDelegateForColumn(c, products_);
            productColumns_.push_back(c);
        } else if (column == VisitItemsColumn::start || column == VisitItemsColumn::price) {
            if (!spans_)
                spans_ = new VisitItemCellsDelegate(view, VisitItemCellsDelegate::Kind::spans);
            view->setItemDelegateForColumn(c, spans_);
            spanColumns_.push_back(c);
        }
    }
    layout->addWidget(table_);
    rebuild();
}

void VisitItemsTableWidget::setItems(std::vector<UIVisitItem> items, bool hideItemsWithZeroMax)
{
    items_ = std::move(items);
    hideZeroMax_ = hideItemsWithZeroMax;
    rebuild();
}

void VisitItemsTableWidget::sortBy(int column, bool ascending)
{
    // Sorts the order now shown, so an earlier sort decides among equals: by product and then by
    // sold leaves lines with equal sold in product order.
    model_.sortOrder(items_, order_, column, ascending);
    showOrder();
}

void VisitItemsTableWidget::rebuild()
{
    // New lines are shown in the order they come in.
    order_.resize(items_.size());
    std::iota(order_.begin(), order_.end(), 0);
    // The handlers are stored in the table data, so they hold a guarded pointer, which turns null
    // when this widget is destroyed, and test it before use.
    QPointer<VisitItemsTableWidget> self(this);
    built_ = model_.build(
        items_, hideZeroMax_,
        [self](int index) {
            // The index names a line of items_, not a place on screen, so a tap finds its item
            // under any sort.
            if (self && self->onRowTap_ && index >= 0 && index < static_cast<int>(self->items_.size()))
                self->onRowTap_(self->items_[static_cast<std::size_t>(index)]);
        },
        [self](int column, bool ascending) {
            if (self)
                self->sortBy(column, ascending);
        });
    // A sort or another page brings rows not shown yet: their texts are measured meanwhile,
    // so that sizing them then is a lookup.
    if (built_.source) {
        table_->table()->measureAhead(*built_.source);
        if (products_)
            products_->measureAhead(*built_.source, productColumns_);
        if (spans_)
            spans_->measureAhead(*built_.source, spanColumns_);
    }
    showOrder();
}

void VisitItemsTableWidget::showOrder()
{
    // built_ itself stays as made, so each new order starts from the full set of rows.
    data_ = VisitItemsTableModel::reordered(built_, order_);
    table_->setData(data_);
    table_->setSort(model_.sortColumnIndex(), model_.sortAscending());
    // A new page length only where the number of rows changed it: a sort keeps the page.
    const int rowsPerPage = std::max(1, VisitItemsTableModel::rowsPerPage(data_.rowCount()));
    // 250 rows give pages of 100 and 40 rows one page of 40; an empty table gives 1, so the length
    // is never 0.
    if (rowsPerPage != table_->pager().rowsPerPage)
        table_->setRowsPerPage(rowsPerPage);
}

} // namespace olp
