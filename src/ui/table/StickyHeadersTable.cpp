/*
 * Shows a table whose header stays put while its rows scroll vertically, with dashed divider lines
 * drawn over both. The table owns the inputs; the rows area reads them through a pointer and
 * builds widgets just for the rows in the viewport, disposing of those that leave it. Header and
 * row strips are LinkedScrollViews, so horizontal moves travel through their controllers, and the
 * header's offsetChanged makes the table work out the divider positions again. New inputs must be
 * stored before header and body are rebuilt, since both builders read them.
 */
#include "ui/table/StickyHeadersTable.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRegion>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "ui/table/LinkedScroll.h"
#include "ui/widgets/UiTimers.h"

namespace olp {

// ---- the thin scroll indicator of the rows --------------------------------------------

namespace stickytable {

constexpr int kIndicatorThickness = 3;
// Milliseconds without a scroll before the fade begins.
constexpr int kIndicatorFadeDelayMs = 1200;
constexpr int kIndicatorFadeMs = 250;
constexpr int kLineDashLength = 10;
// Sets how many dashes fit the height; their real spacing is stretched in paintEvent.
constexpr int kLineDashPitch = 20;

// Shown only while the rows scroll; fades out after they stop.
class ScrollIndicator : public QWidget {
public:
    explicit ScrollIndicator(QWidget* parent) : QWidget(parent)
    {
        // The indicator lies over the whole viewport, so without this it would take the rows'
        // clicks and wheel turns.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        fadeDelay_.setSingleShot(true);
        fadeDelay_.setInterval(kIndicatorFadeDelayMs);
        fade_.setDuration(kIndicatorFadeMs);
        fade_.setStartValue(1.0);
        fade_.setEndValue(0.0);
        QObject::connect(&fadeDelay_, &QTimer::timeout, [this]() { fade_.start(); });
        QObject::connect(&fade_, &QVariantAnimation::valueChanged, [this](const QVariant& v) {
            opacity_ = v.toDouble();
            update();
        });
    }
    void scrolled(double fraction, double visibleFraction)
    {
        fraction_ = fraction;
        visible_ = visibleFraction;
        // A fade still running would overwrite the full opacity at its next step. Starting
        // fadeDelay_ again restarts its countdown, so steady scrolling keeps the indicator
        // visible.
        fade_.stop();
        opacity_ = 1.0;
        fadeDelay_.start();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A visible fraction of 1 means every row fits and there is nothing to indicate.
        if (opacity_ <= 0.0 || visible_ >= 1.0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opacity_);
        // The bar moves through the height it does not fill: at height 400 with a quarter visible
        // it is 100 tall, and halfway down (fraction 0.5) it starts at 150. The minimum of 18
        // keeps it noticeable in very long tables.
        const double h = std::max(18.0, height() * visible_);
        const double y = (height() - h) * fraction_;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 0x66));
        p.drawRoundedRect(QRectF(width() - kIndicatorThickness - 1, y, kIndicatorThickness, h), 1.5, 1.5);
    }

private:
    QTimer fadeDelay_;
    QVariantAnimation fade_;
    double opacity_ = 0.0;
    double fraction_ = 0.0;
    double visible_ = 1.0;
};

} // namespace stickytable

// ---- the rows, built only while on screen -------------------------------------------

class StickyRowsArea : public QAbstractScrollArea {
public:
    // One built row. The strip is a child of the widget and is deleted with it.
    struct Row {
        QWidget* widget = nullptr;
        LinkedScrollView* strip = nullptr;
    };

    // The inputs are not copied: they must outlive this area and stay at the same address, and a
    // change to them shows after rebuild.
    StickyRowsArea(const StickyHeadersTableInputs* inputs, QWidget* parent) : QAbstractScrollArea(parent), inputs_(inputs)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The hidden bar still holds the scroll range and position that the row layout is computed
        // from.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        indicator_ = new stickytable::ScrollIndicator(this);
    }
    ~StickyRowsArea() override { releaseAll(); }

    void releaseAll()
    {
        for (auto& [index, row] : rows_)
            release(row);
        rows_.clear();
    }
    void rebuild()
    {
        // Dropping all rows makes the builders run again with the current inputs. The range comes
        // next because it may clamp the scroll position; layoutRows is then called directly, since
        // an unchanged position triggers no scroll.
        releaseAll();
        updateRange();
        layoutRows();
    }
    std::vector<int> built() const
    {
        std::vector<int> out;
        for (const auto& [index, row] : rows_)
            out.push_back(index);
        return out;
    }
    // What the built rows' titles show (their innermost visible widgets), in the
    // coordinates of `to`, an ancestor, so the divider lines can pass behind them.
    QRegion titleRegion(const QWidget* to) const
    {
        QRegion region;
        const QRect shown(viewport()->mapTo(to, QPoint(0, 0)), viewport()->size());
        for (const auto& [index, row] : rows_) {
            if (!row.widget)
                continue;
            for (QWidget* child : row.widget->findChildren<QWidget*>()) {
                // The strip's cells scroll under the lines and leave no gap; only the title part
                // does.
                if (child == row.strip || (row.strip && row.strip->isAncestorOf(child)) || !child->isVisible())
                    continue;
                // Only widgets without child widgets count: a container spans more than what it
                // shows and would cut too wide a gap.
                if (!child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
                    continue;
                QRect box(QPoint(0, 0), child->size());
                // A label spread over the row covers only its text.
                if (auto* label = qobject_cast<QLabel*>(child); label && label->sizeHint().width() < box.width()) {
                    const int textWidth = label->sizeHint().width();
                    const Qt::Alignment align = label->alignment();
                    if (align & Qt::AlignRight)
                        box.setLeft(box.right() - textWidth);
                    else if (align & Qt::AlignHCenter)
                        box = QRect((box.width() - textWidth) / 2, 0, textWidth, box.height());
                    else
                        box.setWidth(textWidth);
                }
                // The part of a row scrolled out of the viewport is cut off, so it leaves no gap
                // in the lines across the header.
                region += box.translated(child->mapTo(to, QPoint(0, 0))).intersected(shown);
            }
        }
        return region;
    }
    // The pointer is valid until that row is released, which any scroll, resize or rebuild may do;
    // null means the row is not built.
    const Row* row(int index) const
    {
        const auto it = rows_.find(index);
        return it == rows_.end() ? nullptr : &it->second;
    }
    void updateRange()
    {
        // Rounding up keeps the last fraction of a row reachable: 30 rows of 40.5 make 1215, and
        // with a viewport of 400 the maximum is 815.
        const int total = static_cast<int>(std::ceil(std::max(0, inputs_->rowCount) * inputs_->tableDimensions.rowExtent));
        verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(inputs_->tableDimensions.rowExtent / 3)));
    }

protected:
    void scrollContentsBy(int, int) override
    {
        // Nothing is shifted by the scroll distance; rows are placed anew from the bar's value.
        layoutRows();
        const int max = verticalScrollBar()->maximum();
        const double total = max + viewport()->height();
        indicator_->scrolled(max > 0 ? verticalScrollBar()->value() / static_cast<double>(max) : 0.0,
                             total > 0 ? viewport()->height() / total : 1.0);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        indicator_->setGeometry(viewport()->geometry());
        indicator_->raise();
        // The range goes first because a taller viewport can lower the scroll position that
        // layoutRows reads.
        updateRange();
        layoutRows();
    }

private:
    void release(Row& row)
    {
        // Disposing now takes the row out of the scroll group at once, while its widget lives on
        // until the event loop deletes it. It also clears the strip's controller, so the strip's
        // destructor has nothing left to detach.
        if (row.strip && row.strip->controller())
            row.strip->controller()->dispose();
        if (row.widget) {
            row.widget->hide();
            row.widget->deleteLater(); // the row may be in the middle of its own event
        }
        // A blank row can be released again without effect.
        row = Row{};
    }

    Row build(int index)
    {
        const auto& d = inputs_->tableDimensions;
        Row row;
        row.widget = new QWidget(viewport());
        row.widget->setObjectName(QStringLiteral("stickyRow"));
        auto* col = new QVBoxLayout(row.widget);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        // The title spans the row (the width the table shows), so what it puts at its end
        // stands at the row's end.
        if (inputs_->rowTitleBuilder)
            if (QWidget* title = inputs_->rowTitleBuilder(index))
                col->addWidget(title);
        QWidget* content = inputs_->rowContentBuilder ? inputs_->rowContentBuilder(index) : nullptr;
        if (!content)
            content = new QWidget;
        // The strip scrolls by content width minus its own width, so the full width of all columns
        // is fixed here.
        content->setFixedWidth(static_cast<int>(std::lround(d.contentWidth * inputs_->columnCount)));
        // The new member starts at the group's present offset, so a row that scrolls into sight
        // lines up with those already shown.
        LinkedScrollController* member = inputs_->horizontalGroup ? inputs_->horizontalGroup->addAndGet() : nullptr;
        row.strip = new LinkedScrollView(member, content, row.widget);
        col->addWidget(row.strip, 1);
        row.widget->resize(viewport()->width(), static_cast<int>(std::lround(d.rowExtent)));
        // A child added to a parent that is already visible stays hidden until it is shown.
        row.widget->show();
        return row;
    }

    void layoutRows()
    {
        const double extent = inputs_->tableDimensions.rowExtent;
        const int count = inputs_->rowCount;
        // This also guards the divisions by extent and the clamps to count - 1 below.
        if (extent <= 0 || count <= 0) {
            releaseAll();
            return;
        }
        const int top = verticalScrollBar()->value();
        const int first = std::clamp(static_cast<int>(std::floor(top / extent)), 0, count - 1);
        // With rows of 40, a position of 100 and a viewport of 200, first is 2 and last is
        // floor(299 / 40) = 7. The -1 leaves out a row that would start exactly at the bottom
        // edge.
        const int last = std::clamp(static_cast<int>(std::floor((top + std::max(1, viewport()->height()) - 1) / extent)), 0, count - 1);
        for (auto it = rows_.begin(); it != rows_.end();) {
            if (it->first < first || it->first > last) {
                release(it->second);
                it = rows_.erase(it);
            } else {
                ++it;
            }
        }
        // Rows still in range keep their widgets, and with them any state those hold.
        for (int i = first; i <= last; ++i)
            if (!rows_.count(i))
                rows_.emplace(i, build(i));
        // Each top is rounded from index * extent instead of summed row by row, so fractional
        // extents do not add up to a drift.
        for (auto& [index, row] : rows_)
            row.widget->setGeometry(0, static_cast<int>(std::lround(index * extent)) - top, viewport()->width(),
                                    static_cast<int>(std::lround(extent)));
    }

    const StickyHeadersTableInputs* inputs_;
    std::map<int, Row> rows_;
    stickytable::ScrollIndicator* indicator_ = nullptr;
};

// ---- the dashed divider lines -------------------------------------------------------

class StickyDividerOverlay : public QWidget {
public:
    explicit StickyDividerOverlay(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void setLines(std::vector<int> xs)
    {
        // The positions are recomputed on every horizontal step and resize; equal ones cost no
        // repaint.
        if (xs == lines_)
            return;
        lines_ = std::move(xs);
        update();
    }
    const std::vector<int>& lines() const { return lines_; }
    // Where the lines must leave a gap (the rows' titles), asked at each paint.
    void setGaps(std::function<QRegion()> gaps) { gaps_ = std::move(gaps); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // floor(h / 20) dashes of 1 x 10, the first at the top, the last at the bottom.
        const int h = height();
        const int dashes = h / stickytable::kLineDashPitch;
        if (dashes <= 0 || lines_.empty())
            return;
        QPainter p(this);
        if (gaps_) {
            const QRegion gaps = gaps_();
            if (!gaps.isEmpty())
                p.setClipRegion(QRegion(rect()).subtracted(gaps));
        }
        for (int x : lines_) {
            for (int k = 0; k < dashes; ++k) {
                // Dashes are spread so that the last ends at the bottom: a height of 110 gives 5
                // dashes at 0, 25, 50, 75 and 100. A single dash is handled apart, since dashes -
                // 1 would divide by zero.
                const double y = dashes == 1 ? 0.0 : k * (h - stickytable::kLineDashLength) / static_cast<double>(dashes - 1);
                p.fillRect(QRectF(x, y, 1, stickytable::kLineDashLength), Qt::black);
            }
        }
    }

private:
    std::vector<int> lines_;
    std::function<QRegion()> gaps_;
};

// ---- the table ----------------------------------------------------------------------

StickyHeadersTable::StickyHeadersTable(StickyHeadersTableInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("stickyHeadersTable"));
    // rows_ keeps the address of inputs_, which is why setInputs assigns into the same member.
    // Both rows_ and overlay_ must exist before buildHeader, whose layoutParts call uses them.
    rows_ = new StickyRowsArea(&inputs_, this);
    overlay_ = new StickyDividerOverlay(this);
    // The overlay covers the whole table from its corner, so the table's coordinates are its own.
    overlay_->setGaps([this]() { return rows_->isVisible() ? rows_->titleRegion(this) : QRegion(); });
    firstLines_ = makeUiTimer();
    buildHeader();
    buildBody();
}

// The rows are released here, while inputs_ still exists; the base class deletes the rows area
// after the members are gone, and by then it has no rows left to release.
StickyHeadersTable::~StickyHeadersTable()
{
    if (firstLines_)
        firstLines_->stop();
    // The rows' members leave the group with the rows.
    rows_->releaseAll();
}

void StickyHeadersTable::setInputs(StickyHeadersTableInputs inputs)
{
    inputs_ = std::move(inputs);
    buildHeader();
    buildBody();
    if (!markedHeaderCells_.empty())
        updateDividerLines();
}

// The narrower of all columns together and the table itself; layoutParts centres the body by it.
int StickyHeadersTable::bodyWidth() const
{
    const int full = static_cast<int>(std::lround(inputs_.tableDimensions.contentWidth * inputs_.columnCount));
    return std::min(full, width());
}

void StickyHeadersTable::buildHeader()
{
    // The old view must still be attached when the new one is made below, because the new one then
    // takes over its current offset. Deleting it at once would detach the member and send the
    // header back to its initial offset.
    if (header_) {
        header_->hide();
        header_->deleteLater(); // the header's member belongs to the owner and stays
    }
    markedHeaderCells_.clear();
    const auto& d = inputs_.tableDimensions;
    headerCells_ = new QWidget;
    headerCells_->setObjectName(QStringLiteral("stickyHeaderCells"));
    const int cellW = static_cast<int>(std::lround(d.contentWidth));
    const int cellH = static_cast<int>(std::lround(d.headerExtent));
    headerCells_->setFixedSize(cellW * std::max(0, inputs_.columnCount), cellH);
    for (int i = 0; i < inputs_.columnCount; ++i) {
        auto* cell = new QWidget(headerCells_);
        cell->setObjectName(QStringLiteral("stickyHeaderCell"));
        cell->setGeometry(i * cellW, 0, cellW, cellH);
        auto* box = new QVBoxLayout(cell);
        box->setContentsMargins(0, 0, 0, 0);
        if (inputs_.columnTitleBuilder) {
            if (QWidget* title = inputs_.columnTitleBuilder(i)) {
                // A filling title takes the whole cell; otherwise it keeps its own size in the
                // middle.
                if (inputs_.headerCellFit == HeaderCellFit::fill)
                    box->addWidget(title);
                else
                    box->addWidget(title, 0, Qt::AlignCenter);
            }
        }
        // Divider indices that match no column mark no cell and so draw no line.
        if (std::find(inputs_.dividerColumns.begin(), inputs_.dividerColumns.end(), i) != inputs_.dividerColumns.end())
            markedHeaderCells_.emplace_back(cell);
    }
    header_ = new LinkedScrollView(inputs_.headerController, headerCells_, this);
    header_->setObjectName(QStringLiteral("header"));
    // The signal also comes when a row leads the move, so the lines follow any strip. Using
    // header_ as the context ends the connection with that view.
    if (inputs_.headerController)
        connect(inputs_.headerController, &LinkedScrollController::offsetChanged, header_, [this]() { updateDividerLines(); });
    header_->show();
    layoutParts();
}

void StickyHeadersTable::buildBody()
{
    if (replacement_) {
        replacement_->hide();
        replacement_->deleteLater();
        replacement_ = nullptr;
    }
    if (inputs_.replacementBody) {
        // Releasing the rows takes their members out of the scroll group while the replacement is
        // shown.
        rows_->releaseAll();
        rows_->hide();
        replacement_ = inputs_.replacementBody();
        if (replacement_) {
            replacement_->setParent(this);
            replacement_->show();
        }
        overlay_->hide();
    } else {
        rows_->show();
        rows_->rebuild();
        overlay_->show();
    }
    layoutParts();
}

void StickyHeadersTable::layoutParts()
{
    const int w = bodyWidth();
    // A table 1000 wide with 6 columns of 120 has a body of 720 and a left margin of 140.
    const int left = (width() - w) / 2;
    const int headerH = static_cast<int>(std::lround(inputs_.tableDimensions.headerExtent));
    if (header_)
        header_->setGeometry(left, 0, w, headerH);
    const QRect body(left, headerH, w, std::max(0, height() - headerH));
    rows_->setGeometry(body);
    if (replacement_)
        replacement_->setGeometry(body);
    overlay_->setGeometry(rect());
    // buildHeader makes a new header each time, which would otherwise be stacked above the lines.
    overlay_->raise();
}

void StickyHeadersTable::resizeEvent(QResizeEvent*)
{
    layoutParts();
    // The positions are read from the header's geometry, so they follow layoutParts.
    updateDividerLines();
}

void StickyHeadersTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event comes again each time the table is hidden and shown; the first one alone starts
    // firstLines_.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    firstLines_->start(50, false, [this]() { updateDividerLines(); });
}

void StickyHeadersTable::updateDividerLines()
{
    std::vector<int> xs;
    // With a replacement body the list stays empty, which clears the lines.
    if (!inputs_.replacementBody && header_) {
        // A marked cell counts only while it is inside the header's visible width.
        const QRect visible(header_->mapTo(this, QPoint(0, 0)), header_->size());
        for (const auto& cell : markedHeaderCells_) {
            if (!cell)
                continue;
            const QRect r(cell->mapTo(this, QPoint(0, 0)), cell->size());
            // The line stands at the cell's left edge, so that edge must be visible: with the
            // header starting at 140, a cell from 100 to 220 overlaps it but gets no line.
            if (r.intersects(visible) && r.left() >= visible.left() && r.left() < visible.right())
                xs.push_back(r.left());
        }
    }
    overlay_->setLines(std::move(xs));
}

std::vector<int> StickyHeadersTable::dividerLines() const
{
    return overlay_->lines();
}

void StickyHeadersTable::scrollToTop()
{
    // Made on first use and kept. It drives the bar's value, so rows are built and released on the
    // way up as in a normal scroll.
    if (!toTop_) {
        toTop_ = new QPropertyAnimation(rows_->verticalScrollBar(), "value", this);
        toTop_->setDuration(300);
        toTop_->setEasingCurve(QEasingCurve::InCubic);
    }
    // A call during a running animation starts over from the position reached so far.
    toTop_->stop();
    if (rows_->verticalScrollBar()->value() == 0)
        return;
    toTop_->setStartValue(rows_->verticalScrollBar()->value());
    toTop_->setEndValue(0);
    toTop_->start();
}

int StickyHeadersTable::verticalOffset() const
{
    return rows_->verticalScrollBar()->value();
}

void StickyHeadersTable::setVerticalOffset(int offset)
{
    // The bar keeps the value inside its range, so an offset past the end stops at the last row.
    rows_->verticalScrollBar()->setValue(offset);
}

// In ascending order, as the rows are kept in a map by index.
std::vector<int> StickyHeadersTable::builtRows() const
{
    return rows_->built();
}

// Null for a row outside the viewport; a widget returned here must not be kept, since scrolling
// the row away deletes it.
QWidget* StickyHeadersTable::rowWidget(int row) const
{
    const auto* r = rows_->row(row);
    return r ? r->widget : nullptr;
}

LinkedScrollView* StickyHeadersTable::rowStrip(int row) const
{
    const auto* r = rows_->row(row);
    return r ? r->strip : nullptr;
}

} // namespace olp
