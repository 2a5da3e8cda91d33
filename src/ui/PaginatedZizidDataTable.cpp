/*
 * Shows a table source one page at a time and keeps the footer's label and buttons in step with
 * the page. Each change of data, source, page size or position first updates pager_ and then calls
 * showPage(), which collects the page's rows through cache_, hands them to the inner table, refits
 * the height and refreshes the footer. cache_ holds plain pointers to rows that belong to the
 * source, so it must be emptied before showPage() runs whenever the source is replaced or reports
 * a change.
 */
#include "ui/PaginatedZizidDataTable.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The pictures are drawn at 48 pixels for a 24 pixel icon, so they stay sharp on a screen with a
// device ratio of 2. The disabled picture is given explicitly, since Qt would otherwise derive a
// greyed one from the normal picture.
QToolButton* pagerButton(const QString& icon, const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    QIcon both;
    both.addPixmap(icons::pixmap(icon, 48, QColor::fromRgba(0x8A000000)), QIcon::Normal);
    both.addPixmap(icons::pixmap(icon, 48, QColor::fromRgba(0x3D000000)), QIcon::Disabled);
    button->setIcon(both);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 0; border: none; }"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

PaginatedZizidDataTable::PaginatedZizidDataTable(ZizidTableData data, PaginatedZizidDataTableOptions options, QWidget* parent)
    : QWidget(parent), data_(std::move(data)), options_(options)
{
    setObjectName(QStringLiteral("paginatedZizidDataTable"));
    // Reads data_, not the parameter, which was already moved from in the initializer list.
    pager_ = TablePager{data_.rowCount(), options_.rowsPerPage, 0};

    ZizidDataTableOptions tableOptions;
    tableOptions.sortColumnIndex = options_.sortColumnIndex;
    tableOptions.sortAscending = options_.sortAscending;
    tableOptions.columnSpacing = options_.columnSpacing;
    tableOptions.dataRowHeight = options_.dataRowHeight;
    tableOptions.headingRowHeight = kHeadingRowHeight;
    tableOptions.fillsWidth = options_.fillsWidth;
    // The table starts with columns and no rows; showPage() at the end of the constructor fills
    // it.
    table_ = new ZizidDataTable(data_.columns, {}, tableOptions, this);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("zizidTableFooter"));
    footer->setFixedHeight(kFooterHeight);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(32);
    label_ = new QLabel(footer);
    label_->setObjectName(QStringLiteral("zizidTablePageLabel"));
    ZizidTheme::appText(12, QColor::fromRgba(0xDD000000), 400).applyTo(label_);
    row->addWidget(label_);
    row->addSpacing(32);
    previous_ = pagerButton(QStringLiteral("chevron_left"), QStringLiteral("Previous page"), footer);
    row->addWidget(previous_);
    row->addSpacing(24);
    next_ = pagerButton(QStringLiteral("chevron_right"), QStringLiteral("Next page"), footer);
    row->addWidget(next_);
    row->addSpacing(14);
    row->addStretch(1);
    connect(previous_, &QToolButton::clicked, this, &PaginatedZizidDataTable::previousPage);
    connect(next_, &QToolButton::clicked, this, &PaginatedZizidDataTable::nextPage);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(table_);
    column->addWidget(footer);
    // The stretch takes the spare height, so a short page keeps its footer directly below the
    // rows.
    column->addStretch(1);

    // The horizontal bar comes and goes with its range, for instance when the widget is resized,
    // and the fixed height has to follow or the bar would cover the last row.
    connect(table_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this]() { updateHeight(); });
    listenToSource();
    // Must come last: it writes to the table, the label and both buttons.
    showPage();
}

// The cached pointers belong to the old source, so they are dropped before anything reads a row.
// The pager is adjusted to the new row count rather than rebuilt, which is how the table keeps its
// place.
void PaginatedZizidDataTable::setData(ZizidTableData data)
{
    data_ = std::move(data);
    cache_.clear();
    table_->setColumns(data_.columns);
    pager_ = pager_.withRowCount(data_.rowCount());
    listenToSource();
    showPage();
}

// Changes only what the heading shows. No row is reordered or fetched again; the owner passes
// sorted rows through setData().
void PaginatedZizidDataTable::setSort(std::optional<int> column, bool ascending)
{
    options_.sortColumnIndex = column;
    options_.sortAscending = ascending;
    table_->setSort(column, ascending);
}

// The new page size is set before pageTo() so that the pager works with it when it looks for the
// page of the row that was first until now.
void PaginatedZizidDataTable::setRowsPerPage(int rowsPerPage)
{
    options_.rowsPerPage = rowsPerPage;
    pager_.rowsPerPage = rowsPerPage;
    pager_ = pager_.pageTo(pager_.firstRowIndex).withRowCount(pager_.rowCount);
    showPage();
}

void PaginatedZizidDataTable::setCellFactory(int column, ZizidCellFactory factory)
{
    table_->setCellFactory(column, std::move(factory));
}

void PaginatedZizidDataTable::listenToSource()
{
    // Lets go of the earlier subscription before the null check, so that new data without a source
    // does not leave the table listening to the old one.
    sourceChanges_ = {};
    if (!data_.source)
        return;
    sourceChanges_ = data_.source->changes().listen([this](const rx::Unit&) {
        cache_.clear();
        pager_ = pager_.withRowCount(data_.rowCount());
        showPage();
    });
}

void PaginatedZizidDataTable::pageTo(int rowIndex)
{
    pager_ = pager_.pageTo(rowIndex);
    showPage();
}

QString PaginatedZizidDataTable::pageLabel() const
{
    return pager_.label();
}

bool PaginatedZizidDataTable::canPrevious() const
{
    return pager_.canPrevious();
}

bool PaginatedZizidDataTable::canNext() const
{
    return pager_.canNext();
}

void PaginatedZizidDataTable::previousPage()
{
    if (!canPrevious())
        return;
    pager_ = pager_.previous();
    showPage();
}

void PaginatedZizidDataTable::nextPage()
{
    if (!canNext())
        return;
    pager_ = pager_.next();
    showPage();
}

void PaginatedZizidDataTable::updateHeight()
{
    // The view does not scroll vertically: it is as high as the heading and the page.
    const QScrollBar* bar = table_->horizontalScrollBar();
    // The height comes from the size hint because the bar may not be laid out yet; a maximum of 0
    // means there is nothing to scroll and no bar to make room for.
    const int barHeight = bar->maximum() > 0 ? bar->sizeHint().height() : 0;
    table_->setFixedHeight(table_->naturalHeight() + barHeight);
}

// Builds rows and loading in parallel, one entry of each for every line shown, so each path
// through the loop must push to both.
void PaginatedZizidDataTable::showPage()
{
    const std::size_t columnCount = data_.columns.size();
    auto blank = [columnCount](int index) {
        ZizidDataRow row;
        row.key = index;
        row.cells.assign(columnCount, ZizidDataCell::empty());
        return row;
    };
    std::vector<ZizidDataRow> rows;
    std::vector<bool> loading;
    bool progressShown = false;
    // Without padding, 250 rows from first row 200 with a page row count of 100 give clamp(50, 0,
    // 100) = 50 lines. The lower bound gives no lines when the first row lies past the end.
    const int count = options_.padLastPage ? pager_.pageRowCount()
                                           : std::clamp(data_.rowCount() - pager_.firstRowIndex, 0, pager_.pageRowCount());
    rows.reserve(static_cast<std::size_t>(count));
    loading.reserve(static_cast<std::size_t>(count));
    for (int i = pager_.firstRowIndex; i < pager_.firstRowIndex + count; ++i) {
        const ZizidDataRow* row = nullptr;
        // Padding lines past the last row, and all lines when there is no source, skip the fetch
        // and end up blank without a spinner.
        if (i < data_.rowCount() && data_.source) {
            const auto cached = cache_.find(i);
            if (cached != cache_.end()) {
                row = cached->second;
            } else {
                // Counts requests, including those answered with null. A null is not cached, so
                // the row is asked for again the next time the page is shown.
                ++fetches_;
                row = data_.source->getRow(i);
                if (row)
                    cache_[i] = row;
            }
            if (!row && !progressShown) {
                // A row the source cannot give yet: the first such row of the page spins.
                progressShown = true;
                rows.push_back(blank(i));
                loading.push_back(true);
                continue;
            }
        }
        // Reached with a null row for padding and for missing rows after the first one; both are
        // shown blank and not loading.
        rows.push_back(row ? *row : blank(i));
        loading.push_back(false);
    }
    table_->setRows(std::move(rows), std::move(loading));
    updateHeight();

    label_->setText(pager_.label());
    previous_->setEnabled(pager_.canPrevious());
    next_->setEnabled(pager_.canNext());
}

} // namespace olp
