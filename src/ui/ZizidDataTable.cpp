/*
 * Shows plain rows and columns as a painted table with an animated sort arrow in its heading. The
 * table creates a model, a heading and a cell delegate; heading and delegate read columns and
 * cells straight from the model, and the delegate reads the table's options through a pointer. New
 * columns or rows reset the model, after which the column widths are worked out and the cell
 * widgets placed again. A tap on a heading only calls back with a direction; the arrow moves when
 * setSort is called. Sizing and painting share the same padding and font helpers, so the two must
 * change together.
 */
#include "ui/ZizidDataTable.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QEasingCurve>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVariantAnimation>

#include "ui/table/ShapedTexts.h"
#include "ui/table/SortArrow.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

namespace {

constexpr int kDataTableMargin = 8;
constexpr int kDataTableArrowSize = 16;
constexpr int kDataTableArrowGap = 2;
// The top byte is alpha, and QColor::fromRgba keeps it, so these blacks blend with the row or
// heading colour under them.
constexpr QRgb kDataTableDivider = 0x1F000000;
constexpr QRgb kDataTableText = 0xDD000000;
constexpr QRgb kDataTableHeadingText = 0x8A000000;
constexpr double kDataTableTextSize = 13;

// Texts of neighbouring columns keep at least this far apart, also at a spacing of 0.
constexpr int kDataTableMinimumGap = 8;

// Horizontal padding of a column: the margin on the table's outer sides, half the column
// spacing between columns. Below the minimum gap the rest goes to the trailing side, so a
// column's widest cell (a totals row in a larger type) never runs into the next column.
std::pair<int, int> dataTablePadding(int column, int columnCount, int spacing)
{
    // A spacing of 20 gives 10 and 10. A spacing of 5 gives 2 and max(2, 8 - 2) = 6, which still
    // adds up to 8 between two columns. A single column has the margin on both sides.
    const int half = spacing / 2;
    const int trailing = std::max(half, kDataTableMinimumGap - half);
    return {column == 0 ? kDataTableMargin : half, column == columnCount - 1 ? kDataTableMargin : trailing};
}

// The font of a cell: its style's size and weight.
std::pair<double, int> dataCellFontKey(const ZizidDataCell& cell)
{
    const std::optional<ZizidCellStyle> style = cell.getStyle();
    // Size and weight fall back separately: a style with only bold set gives {13, 700}. The pair
    // is also the key of the delegate's font cache.
    const double size = style && style->fontSize ? *style->fontSize : kDataTableTextSize;
    return {size, style && style->bold ? 700 : 400};
}

QColor dataCellColour(const ZizidDataCell& cell)
{
    const std::optional<ZizidCellStyle> style = cell.getStyle();
    return QColor::fromRgba(style && style->color ? *style->color : kDataTableText);
}

// Used both to measure the labels and to paint them, so that the reserved width fits the drawn
// text.
QFont headingFont()
{
    return ZizidTheme::font(12, 500);
}

// The width of a heading label: its widest line.
int dataTableLabelWidth(const QString& label)
{
    // Measured line by line, because horizontalAdvance treats a string as one line. An empty label
    // splits into one empty line and gives 0.
    const QFontMetrics metrics(headingFont());
    int width = 0;
    for (const QString& line : label.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// Paints the cells: row colour, text, the bottom divider. Rows are never selected.
class ZizidCellDelegate : public QStyledItemDelegate {
public:
    ZizidCellDelegate(const ZizidDataTableModel* model, const ZizidDataTableOptions* options, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), options_(options)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        // The row is read without a range check, so the index must belong to the current rows;
        // cellAt copes with a row that has fewer cells than there are columns.
        const ZizidDataRow& row = model_->rows()[static_cast<std::size_t>(index.row())];
        if (row.color)
            painter->fillRect(option.rect, QColor::fromRgba(*row.color));
        const ZizidDataCell& cell = model_->cellAt(index.row(), index.column());
        // A custom cell's text is not painted because its widget covers the cell, and a loading
        // row shows spinners instead. Row colour and divider are drawn in either case.
        if (cell.kind == ZizidDataCell::Kind::Text && !model_->isLoadingRow(index.row())) {
            const auto [left, right] = dataTablePadding(index.column(), model_->columnCount(), options_->columnSpacing);
            painter->setPen(dataCellColour(cell));
            fontOf(cell).drawLine(painter, option.rect.adjusted(left, 0, -right, 0), cell.shownText());
        }
        // Drawn last so that the row colour does not cover it. QRect::bottom() is the last pixel
        // row inside the cell, so the divider adds no height.
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), QColor::fromRgba(kDataTableDivider));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const ZizidDataCell& cell = model_->cellAt(index.row(), index.column());
        // The same padding as in paint, so that the text fits. At a spacing of 8, a text 60 wide
        // in the first of several columns asks for 8 + 60 + 4 = 72.
        const auto [left, right] = dataTablePadding(index.column(), model_->columnCount(), options_->columnSpacing);
        int width = 0;
        // A custom cell is sized by its text field; its widget is not asked for a size.
        if (cell.kind != ZizidDataCell::Kind::Empty)
            width = fontOf(cell).width(cell.kind == ZizidDataCell::Kind::Text ? cell.shownText() : cell.text);
        return QSize(left + width + right, options_->dataRowHeight);
    }

    // Measures the texts the cells of the rows are sized by, each in its cell's font.
    void measureAhead(const ZizidDataTableSource& rows) const
    {
        // Grouped by font because each ShapedTexts serves one font. The choice of text must match
        // the one in sizeHint, or sizing would later ask for texts that were not measured here.
        std::map<std::pair<double, int>, QStringList> texts;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (const ZizidDataRow* row = rows.getRow(r))
                for (const ZizidDataCell& cell : row->cells)
                    if (cell.kind != ZizidDataCell::Kind::Empty)
                        texts[dataCellFontKey(cell)].push_back(cell.kind == ZizidDataCell::Kind::Text ? cell.shownText() : cell.text);
        for (const auto& [key, list] : texts)
            fontOf(key).measureAhead(list);
    }

private:
    // The texts of each size and weight, measured and shaped once: the table asks for them
    // for every cell it sizes and paints, and a sort or another page shows the same texts.
    const ShapedTexts& fontOf(const ZizidDataCell& cell) const { return fontOf(dataCellFontKey(cell)); }
    const ShapedTexts& fontOf(const std::pair<double, int>& key) const
    {
        // The cache fills on first use, also from the const paint and sizeHint, which is why
        // fonts_ is mutable. Entries are not removed, so the returned reference holds as long as
        // the delegate lives.
        auto found = fonts_.find(key);
        if (found == fonts_.end())
            found = fonts_.emplace(key, std::make_unique<ShapedTexts>(ZizidTheme::font(key.first, key.second))).first;
        return *found->second;
    }

    const ZizidDataTableModel* model_;
    const ZizidDataTableOptions* options_;
    mutable std::map<std::pair<double, int>, std::unique_ptr<ShapedTexts>> fonts_;
};

} // namespace

// ---- model -----------------------------------------------------------------------------

void ZizidDataTableModel::setColumns(std::vector<ZizidDataColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void ZizidDataTableModel::setRows(std::vector<ZizidDataRow> rows, std::vector<bool> loading)
{
    // Rows and loading flags change within one reset, so the view does not read new rows against
    // old flags. The reset also makes the view drop its index widgets, so the table has to place
    // them again afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    loading_ = std::move(loading);
    endResetModel();
}

int ZizidDataTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children: a flat model must report 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ZizidDataTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

bool ZizidDataTableModel::isLoadingRow(int row) const
{
    // The flags may be fewer than the rows: with 2 flags for 5 rows the last 3 count as not
    // loading, and an empty vector marks none.
    return row >= 0 && row < static_cast<int>(loading_.size()) && loading_[static_cast<std::size_t>(row)];
}

const ZizidDataCell& ZizidDataTableModel::cellAt(int row, int column) const
{
    // Out of range places give the empty cell, so callers need no check of their own. A reference
    // into rows_ is good only until the next setRows.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return ZizidDataCell::empty();
    const auto& cells = rows_[static_cast<std::size_t>(row)].cells;
    if (column < 0 || column >= static_cast<int>(cells.size()))
        return ZizidDataCell::empty();
    return cells[static_cast<std::size_t>(column)];
}

QVariant ZizidDataTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ZizidDataCell& cell = cellAt(index.row(), index.column());
    // The delegate paints from cellAt and not from here, so a change to this text reaches Qt's own
    // readers, such as accessibility, but not the painted cells.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return cell.kind == ZizidDataCell::Kind::Text ? cell.shownText() : QString();
    return {};
}

QVariant ZizidDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_[static_cast<std::size_t>(section)].label;
    return {};
}

// ---- heading ---------------------------------------------------------------------------

ZizidDataTableHeading::ZizidDataTableHeading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // The table listens to sectionClicked, which Qt sends only for clickable sections. Qt's own
    // sort indicator stays off because paintSection draws the arrow.
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // The heading row has no background of its own (a column's colour aside).
    setStyleSheet(QStringLiteral("QHeaderView { background-color: transparent; border: none; }"
                                 "QHeaderView::section { background-color: transparent; border: none; }"));
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(kArrowMs);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        fadeIn_ = v.toDouble();
        viewport()->update();
    });
    // Sent only when the fade reaches its end, not on stop(), so setSort resets the fading column
    // itself when it skips the animation.
    connect(fade_, &QVariantAnimation::finished, this, [this]() {
        fadingColumn_.reset();
        viewport()->update();
    });
    turning_ = new QVariantAnimation(this);
    turning_->setDuration(kArrowMs);
    turning_->setStartValue(0.0);
    turning_->setEndValue(180.0);
    turning_->setEasingCurve(QEasingCurve::InCubic);
    connect(turning_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        turn_ = v.toDouble();
        viewport()->update();
    });
    connect(turning_, &QVariantAnimation::finished, this, [this]() {
        // The half turn is done: the arrow rests in its new direction.
        angle_ = std::fmod(turnFrom_ + 180.0, 360.0);
        // angle_ now includes the half turn, so turn_ must go back to 0 in the same step or the
        // arrow would be drawn 180 degrees too far. A turn from 180 ends at 360, which fmod brings
        // to 0.
        turn_ = 0.0;
        viewport()->update();
    });
}

void ZizidDataTableHeading::setSort(std::optional<int> column, bool ascending, bool animate)
{
    const double target = sortArrowAngle(tableSortingFor(ascending));
    // Also true when there was no sort column and there still is none; then only the direction is
    // stored.
    if (column == sortColumn_) {
        if (column && ascending != ascending_) {
            if (animate) {
                // A turn that is cut short counts as finished. A change during the turn from 0 to
                // 180 starts the next one at 180, so the arrow jumps there and turns on to 360,
                // drawn as 0. stop() sends no finished signal, so angle_ is set by hand below.
                turnFrom_ = turning_->state() == QAbstractAnimation::Running ? std::fmod(turnFrom_ + 180.0, 360.0) : angle_;
                turning_->stop();
                turn_ = 0.0;
                angle_ = turnFrom_;
                turning_->start();
            } else {
                angle_ = target;
            }
        }
        ascending_ = ascending;
        viewport()->update();
        return;
    }
    // Another column: the old arrow fades out, the new one fades in already turned.
    turning_->stop();
    turn_ = 0.0;
    angle_ = target;
    // Has to be read before sortColumn_ is overwritten. One outgoing column is remembered, so a
    // change during a fade drops an arrow that was still fading out. Without a new column the old
    // arrow just fades away.
    fadingColumn_ = sortColumn_;
    sortColumn_ = column;
    ascending_ = ascending;
    fade_->stop();
    if (animate) {
        fadeIn_ = 0.0;
        fade_->start();
    } else {
        fadeIn_ = 1.0;
        fadingColumn_.reset();
    }
    viewport()->update();
}

double ZizidDataTableHeading::arrowOpacity(int column) const
{
    // Both arrows follow one value: at a fadeIn_ of 0.25 the new column has 0.25 and the old one
    // 0.75.
    if (sortColumn_ && *sortColumn_ == column)
        return fadeIn_;
    if (fadingColumn_ && *fadingColumn_ == column)
        return 1.0 - fadeIn_;
    return 0.0;
}

double ZizidDataTableHeading::arrowAngle(int column) const
{
    if (sortColumn_ && *sortColumn_ == column)
        return std::fmod(angle_ + turn_, 360.0);
    return angle_;
}

bool ZizidDataTableHeading::isAnimating() const
{
    return fade_->state() == QAbstractAnimation::Running || turning_->state() == QAbstractAnimation::Running;
}

void ZizidDataTableHeading::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!model_ || logicalIndex < 0 || logicalIndex >= model_->columnCount())
        return;
    const ZizidDataColumn& column = model_->columns()[static_cast<std::size_t>(logicalIndex)];
    painter->save();
    if (column.color)
        painter->fillRect(rect, QColor::fromRgba(*column.color));
    const int left = dataTablePadding(logicalIndex, model_->columnCount(), spacing_).first;
    const bool sorted = sortColumn_ && *sortColumn_ == logicalIndex;
    painter->setFont(headingFont());
    painter->setPen(QColor::fromRgba(sorted ? kDataTableText : kDataTableHeadingText));
    // A label with a line break ("Spoiled/\nRemoved") is drawn on two lines.
    const int labelWidth = dataTableLabelWidth(column.label);
    const QRect labelRect(rect.left() + left, rect.top(), labelWidth, rect.height());
    painter->drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, column.label);
    const double opacity = arrowOpacity(logicalIndex);
    // The pixmap is made when an arrow is first drawn, because QPixmap needs a running
    // application. It has twice the drawn size, which keeps the turned mark smooth.
    if (opacity > 0.0) {
        // The ascending mark, turned by the heading's angle (which animates between the two).
        static const QPixmap arrow = sortArrowPixmap(TableSorting::Asc, kDataTableArrowSize * 2, QColor::fromRgba(kDataTableText));
        // QRect::right() is left + width - 1, hence the + 1. In a section at 0 with padding 8 and
        // a label 40 wide, the centre is 48 + 2 + 8 = 58 and the arrow spans 50 to 66, just the
        // room sectionSizeFromContents keeps for it.
        const QPointF centre(labelRect.right() + 1 + kDataTableArrowGap + kDataTableArrowSize / 2.0, rect.center().y() + 0.5 - 1.5);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(opacity);
        painter->translate(centre);
        painter->rotate(arrowAngle(logicalIndex));
        painter->drawPixmap(QRectF(-kDataTableArrowSize / 2.0, -kDataTableArrowSize / 2.0, kDataTableArrowSize, kDataTableArrowSize), arrow,
                            QRectF(arrow.rect()));
        // The divider below uses the section's own coordinates and full opacity, so the shift,
        // turn and fade have to be undone first.
        painter->resetTransform();
        painter->setOpacity(1.0);
    }
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), QColor::fromRgba(kDataTableDivider));
    painter->restore();
}

QSize ZizidDataTableHeading::sectionSizeFromContents(int logicalIndex) const
{
    if (!model_ || logicalIndex < 0 || logicalIndex >= model_->columnCount())
        return QSize(0, height());
    const ZizidDataColumn& column = model_->columns()[static_cast<std::size_t>(logicalIndex)];
    const auto [left, right] = dataTablePadding(logicalIndex, model_->columnCount(), spacing_);
    const int label = dataTableLabelWidth(column.label);
    // Each heading keeps room for the arrow, sorted or not, so a new sort column changes no width.
    return QSize(left + label + kDataTableArrowGap + kDataTableArrowSize + right, minimumHeight());
}

// ---- table -----------------------------------------------------------------------------

ZizidDataTable::ZizidDataTable(std::vector<ZizidDataColumn> columns, std::vector<ZizidDataRow> rows, ZizidDataTableOptions options,
                               QWidget* parent)
    : QTableView(parent), options_(options)
{
    setObjectName(QStringLiteral("zizidDataTable"));
    model_ = new ZizidDataTableModel(this);
    heading_ = new ZizidDataTableHeading(this);
    heading_->setModelRef(model_);
    heading_->setPadding(options_.columnSpacing);
    heading_->setMinimumHeight(options_.headingRowHeight);
    heading_->setFixedHeight(options_.headingRowHeight);
    setHorizontalHeader(heading_);
    setModel(model_);
    setItemDelegate(new ZizidCellDelegate(model_, &options_, this));
    verticalHeader()->hide();
    // Lets dataRowHeight go below the minimum section size that the style would set.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(options_.dataRowHeight);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setSortingEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    heading_->setSort(options_.sortColumnIndex, options_.sortAscending, false);

    connect(heading_, &QHeaderView::sectionClicked, this, [this](int section) {
        // The sort state does not change here: the callback gets the direction worked out from the
        // current options. The calls need this-> because the constructor's parameter is also named
        // columns.
        if (section < 0 || section >= static_cast<int>(this->columns().size()))
            return;
        const ZizidDataColumn& column = this->columns()[static_cast<std::size_t>(section)];
        if (column.onSort)
            column.onSort(section, sortTapAscending(section, options_.sortColumnIndex, options_.sortAscending));
    });
    connect(this, &QAbstractItemView::clicked, this, &ZizidDataTable::tap);

    model_->setColumns(std::move(columns));
    model_->setRows(std::move(rows));
    updateColumnSizing();
    placeWidgets();
}

void ZizidDataTable::setColumns(std::vector<ZizidDataColumn> columns)
{
    model_->setColumns(std::move(columns));
    updateColumnSizing();
    placeWidgets();
}

void ZizidDataTable::setRows(std::vector<ZizidDataRow> rows, std::vector<bool> loading)
{
    model_->setRows(std::move(rows), std::move(loading));
    updateColumnSizing();
    placeWidgets();
}

void ZizidDataTable::setSort(std::optional<int> column, bool ascending)
{
    // Kept in step with the heading because the next tap works out its direction from these
    // options. A hidden table switches its arrow without animation.
    options_.sortColumnIndex = column;
    options_.sortAscending = ascending;
    heading_->setSort(column, ascending, isVisible());
}

void ZizidDataTable::setCellFactory(int column, ZizidCellFactory factory)
{
    // Also serves the rows already shown: setIndexWidget deletes the widget it replaces.
    factories_[column] = std::move(factory);
    placeWidgets();
}

void ZizidDataTable::measureAhead(const ZizidDataTableSource& rows)
{
    // With a delegate of another type installed, this does nothing.
    if (const auto* cells = dynamic_cast<const ZizidCellDelegate*>(itemDelegate()))
        cells->measureAhead(rows);
}

int ZizidDataTable::naturalHeight() const
{
    // With the default heights, 3 rows give 56 + 3 * 48 = 200. A horizontal scroll bar is not
    // counted.
    return options_.headingRowHeight + model_->rowCount() * options_.dataRowHeight;
}

void ZizidDataTable::updateColumnSizing()
{
    // Every column is as wide as its widest cell; a single column takes the free width too.
    const bool single = model_->columnCount() == 1;
    // Set before the early return, so that a table going from one column to several stops
    // stretching its last one.
    heading_->setStretchLastSection(single);
    if (options_.fillsWidth && !single) {
        spreadColumns();
        return;
    }
    heading_->setSectionResizeMode(single ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

void ZizidDataTable::spreadColumns()
{
    const int count = model_->columnCount();
    if (count < 2)
        return;
    // Interactive sections keep the sizes given below, where ResizeToContents would set them back.
    // Each run starts from the content widths again; otherwise earlier shares would count as used
    // and the columns could not shrink with the view.
    heading_->setSectionResizeMode(QHeaderView::Interactive);
    heading_->resizeSections(QHeaderView::ResizeToContents);
    int used = 0;
    for (int c = 0; c < count; ++c)
        used += heading_->sectionSize(c);
    const int free = viewport()->width() - used;
    if (free <= 0)
        return;
    // The remainder goes to the first columns, one pixel each, so that no gap is left: 7 free
    // pixels over 3 columns add 3, 2 and 2.
    for (int c = 0; c < count; ++c)
        heading_->resizeSection(c, heading_->sectionSize(c) + free / count + (c < free % count ? 1 : 0));
}

void ZizidDataTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (options_.fillsWidth && model_->columnCount() > 1)
        spreadColumns();
}

void ZizidDataTable::placeWidgets()
{
    for (int r = 0; r < model_->rowCount(); ++r) {
        const ZizidDataRow& row = model_->rows()[static_cast<std::size_t>(r)];
        for (int c = 0; c < model_->columnCount(); ++c) {
            const QModelIndex index = model_->index(r, c);
            // Tested before the cell's kind, so a loading row gets a spinner in each cell and
            // calls no factory. A row height of 48 gives a spinner of 40, a height of 12 gives
            // max(8, 4) = 8.
            if (model_->isLoadingRow(r)) {
                auto* spinner = new CircularProgressIndicator(nullptr, 4.0);
                spinner->setFixedSize(std::max(8, options_.dataRowHeight - 8), std::max(8, options_.dataRowHeight - 8));
                setIndexWidget(index, spinner);
                continue;
            }
            const ZizidDataCell& cell = model_->cellAt(r, c);
            if (cell.kind != ZizidDataCell::Kind::Custom)
                continue;
            const auto factory = factories_.find(c);
            if (factory != factories_.end() && factory->second) {
                QWidget* widget = factory->second(cell, row, viewport());
                // A cell's widget covers the whole cell: it keeps the padding of a text cell,
                // which also counts in the column's width.
                const auto [left, right] = dataTablePadding(c, model_->columnCount(), options_.columnSpacing);
                widget->setContentsMargins(left, 0, right, 0);
                // The view takes ownership of the widget and deletes it when it is replaced or the
                // model resets.
                setIndexWidget(index, widget);
            }
        }
    }
}

void ZizidDataTable::tap(const QModelIndex& index)
{
    if (!index.isValid() || model_->isLoadingRow(index.row()))
        return;
    const ZizidDataCell& cell = model_->cellAt(index.row(), index.column());
    // A cell's own handler takes the tap, and the row's callback then does not run.
    if (cell.onTap) {
        cell.onTap();
        return;
    }
    const ZizidDataRow& row = model_->rows()[static_cast<std::size_t>(index.row())];
    if (row.onSelectChanged)
        row.onSelectChanged(true);
}

} // namespace olp
