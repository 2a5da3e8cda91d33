/*
 * Shows records as a title strip laid over a LazyListView, whose row widgets are made by a factory
 * and filled by a binder from rows_. Data goes from AppTable through AppTableRow::bind into cells,
 * while AppTableItemRow turns flex weights into positions for titles and data rows alike, which
 * keeps the columns in line. Taps go the other way: a cell without an action leaves them to its
 * row, and a reorderable row reports a drag to the table through beginDrag, dragTo and endDrag.
 * rows_ has to be replaced before the list gets its new count, because the binder indexes rows_
 * directly.
 */
#include "ui/table/AppTable.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/LazyListView.h"
#include "ui/table/SortArrow.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr int kAppTableInset = 8;
// Height of the empty list header that scrolls with the rows and moves the first one down, since
// the titles lie over the list and not in it.
constexpr int kAppTableTopStrip = 40;
constexpr QRgb kAppTableTitleOdd = 0xFFE6E6E6;
constexpr QRgb kAppTableTitleEven = 0xFFEEEEEE;
constexpr QRgb kAppTableCellEven = 0xFFFFFFFF;
constexpr QRgb kAppTableCellOdd = 0xFFFAFAFA;
constexpr QRgb kAppTableShadow = 0x25000000;

QLabel* appTableLabel(const QString& text, double size, int weight, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    ZizidTheme::textStyle(size, Qt::black, weight).applyTo(label);
    // Taps have to reach the title underneath, whose mouseReleaseEvent runs the handler.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A title's second line: always one line, drawn smaller when the title is too narrow for
// it, so a narrow column shows it whole instead of wrapping it out of the title's height.
class AppTableSubtextLabel : public QLabel {
public:
    AppTableSubtextLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setAlignment(Qt::AlignCenter);
        ZizidTheme::textStyle(10, Qt::black, 400).applyTo(this);
        // The full-size font is kept apart from the current one, so hints and shrinking start from
        // it and the text grows back when the title widens.
        base_ = font();
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics m(base_);
        return {m.horizontalAdvance(text()) + 2, m.height()};
    }
    // No minimum width, so the layout may squeeze the label below its text's width and leave the
    // fitting to resizeEvent.
    QSize minimumSizeHint() const override { return {0, QFontMetrics(base_).height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        QFont f = base_;
        // pixelSize() is -1 for a font set in points, hence the fallback. From 10 the sizes tried
        // are 10, 9, 8 and 7; when even 7 is too wide, f stays at 7 and the text is cut.
        int px = base_.pixelSize() > 0 ? base_.pixelSize() : 10;
        while (px > 6) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(text()) <= width())
                break;
            --px;
        }
        // An unchanged font is not set again, which spares the label a needless new layout.
        if (f != font())
            setFont(f);
    }

private:
    QFont base_;
};

} // namespace

// ---- cell ------------------------------------------------------------------------------

namespace {

int appTableCellPadding(const AppTableItem& item)
{
    return item.hasPadding ? 8 : 0;
}

// Shared by sizeHint and paintEvent, so a text is measured with the same wrapping it is painted
// with.
constexpr int kAppTableCellTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight;

} // namespace

// A child wins over a text, and an item with neither gives a blank widget cell. isText_ is settled
// here for the cell's life, so canShowInstead has to turn down items of the other sort.
AppTableCeil::AppTableCeil(const AppTableItem& item, bool isEven, QWidget* parent)
    : QWidget(parent), item_(item), isEven_(isEven), isText_(!item.child && item.text)
{
    setObjectName(QStringLiteral("appTableCeil"));
    if (isText_) {
        setFont(ZizidTheme::textStyle(14, Qt::black, 400).font);
        setAccessibleName(*item_.text);
        return;
    }
    auto* layout = new QVBoxLayout(this);
    const int pad = appTableCellPadding(item_);
    layout->setContentsMargins(pad, pad, pad, pad);
    if (item_.child) {
        layout->setAlignment(Qt::AlignCenter);
        child_ = item_.child(this);
        // The maker may return null; the cell then stays blank and canShowInstead refuses to
        // refill it.
        if (child_)
            layout->addWidget(child_, 0, Qt::AlignCenter);
    }
}

QSize AppTableCeil::sizeHint() const
{
    if (!isText_)
        return QWidget::sizeHint();
    // As a word-wrapping label sizes itself: at most 80 average characters wide, narrower
    // while the text stays within few lines.
    const QFontMetrics fm(font());
    const int pad = appTableCellPadding(item_);
    const int w = fm.averageCharWidth() * 80;
    QRect br = fm.boundingRect(0, 0, w, 2000, kAppTableCellTextFlags, *item_.text);
    // With average characters 7 wide, w is 560. A one-line text 200 wide skips this step, as 200
    // is not above 280, but takes the next, as it is above 140, and is measured again at 140,
    // where it can wrap.
    if (br.height() < 4 * fm.lineSpacing() && br.width() > w / 2)
        br = fm.boundingRect(0, 0, w / 2, 2000, kAppTableCellTextFlags, *item_.text);
    if (br.height() < 2 * fm.lineSpacing() && br.width() > w / 4)
        br = fm.boundingRect(0, 0, w / 4, 2000, kAppTableCellTextFlags, *item_.text);
    return {br.width() + 2 * pad, br.height() + 2 * pad};
}

QSize AppTableCeil::minimumSizeHint() const
{
    return isText_ ? QSize(0, 0) : QWidget::minimumSizeHint();
}

bool AppTableCeil::canShowInstead(const AppTableItem& item) const
{
    // The layout margins of a widget cell are set once in the constructor, so a different padding
    // needs a new cell.
    if (item.hasPadding != item_.hasPadding)
        return false;
    if (isText_)
        return !item.child && item.text;
    // Kinds are compared by address, and a null kind matches nothing, not even another null.
    return child_ && item_.kind && item.kind == item_.kind && item.refill;
}

void AppTableCeil::showInstead(const AppTableItem& item, bool isEven)
{
    bool repaint = isEven != isEven_;
    if (isText_) {
        if (*item.text != *item_.text) {
            setAccessibleName(*item.text);
            repaint = true;
        }
    } else {
        // The child widget stays and takes the new item's data; the new item's own child maker is
        // not called.
        item.refill(child_);
    }
    // Replaced after the comparison above, which needs the old text. From here on taps and
    // painting use the new item.
    item_ = item;
    isEven_ = isEven;
    if (repaint)
        update();
}

void AppTableCeil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(isEven_ ? kAppTableCellEven : kAppTableCellOdd));
    // A widget cell paints just its ground; the child draws itself on top.
    if (!isText_ || item_.text->isEmpty())
        return;
    const int pad = appTableCellPadding(item_);
    const QRect area = rect().adjusted(pad, pad, -pad, -pad);
    // A text too long for the cell is cut at its padding.
    p.setClipRect(area);
    p.setPen(Qt::black);
    p.drawText(area, kAppTableCellTextFlags, *item_.text);
}

void AppTableCeil::mousePressEvent(QMouseEvent* event)
{
    // A cell without its own action leaves the tap to its row.
    if (item_.onTap)
        event->accept();
    else
        event->ignore();
}

void AppTableCeil::mouseReleaseEvent(QMouseEvent* event)
{
    // The row needs the release as well as the press, to run its group's tap or to end a drag.
    if (!item_.onTap) {
        event->ignore();
        return;
    }
    event->accept();
    // Letting go outside the cell cancels the tap.
    if (rect().contains(event->position().toPoint()))
        item_.onTap();
}

// ---- title -----------------------------------------------------------------------------

AppTableTitle::AppTableTitle(const AppTableItem& item, bool isOdd, QWidget* parent) : QWidget(parent), item_(item), isOdd_(isOdd)
{
    setObjectName(QStringLiteral("appTableTitle"));
    setFixedHeight(AppTableTitleRow::kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(2);
    if (item_.text && !item_.child) {
        // Centred between two stretches, the texts take the title's full height, so a title
        // that wraps shows both of its lines.
        row->addStretch();
        auto* texts = new QWidget(this);
        texts->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* column = new QVBoxLayout(texts);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The 42-pixel title less its two 4-pixel margins leaves 34; the stretch gives this text
        // whatever the subtext's fixed height does not take.
        column->addWidget(appTableLabel(*item_.text, 14, 400, texts), 1);
        if (item_.subtext)
            column->addWidget(new AppTableSubtextLabel(*item_.subtext, texts));
        row->addWidget(texts);
        if (item_.sorting) {
            auto* arrow = new QLabel(this);
            arrow->setObjectName(QStringLiteral("appTableSortArrow"));
            arrow->setPixmap(sortArrowPixmap(*item_.sorting, 18, Qt::black));
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Placed between the two stretches, the arrow stays beside the text and is centred
            // together with it.
            row->addWidget(arrow);
        }
        row->addStretch();
    } else if (item_.child) {
        if (QWidget* child = item_.child(this))
            row->addWidget(child, 0, Qt::AlignCenter);
    }
}

// Follows the constructor's choice: an arrow is made just for a text title without a child, so a
// sorting set on another item is reported as none.
std::optional<TableSorting> AppTableTitle::shownSorting() const
{
    if (item_.child || !item_.text)
        return std::nullopt;
    return item_.sorting;
}

void AppTableTitle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(isOdd_ ? kAppTableTitleOdd : kAppTableTitleEven));
}

void AppTableTitle::mouseReleaseEvent(QMouseEvent* event)
{
    if (item_.onTap && rect().contains(event->position().toPoint()))
        item_.onTap();
}

// ---- rows of items -----------------------------------------------------------------------

void AppTableItemRow::setItems(std::vector<QWidget*> widgets, std::vector<int> flex)
{
    // The items kept in the new set stay; the others go.
    for (QWidget* w : widgets_) {
        if (std::find(widgets.begin(), widgets.end(), w) != widgets.end())
            continue;
        // Deletion waits for the event loop because the change may come from a tap handler of the
        // very item that goes. Hiding takes it out of view until then.
        w->hide();
        w->deleteLater();
    }
    widgets_ = std::move(widgets);
    flex_ = std::move(flex);
    // A child added to a parent that is already visible stays hidden until it is shown.
    for (QWidget* w : widgets_)
        w->show();
    placeItems();
}

void AppTableItemRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeItems();
}

void AppTableItemRow::placeItems()
{
    // Only an item without a flex weight takes its content's width.
    std::vector<int> content;
    content.reserve(widgets_.size());
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        content.push_back(i < flex_.size() && flex_[i] <= 0 ? widgets_[i]->sizeHint().width() : 0);
    // widths has one entry per flex weight and is read at each widget's index, so setItems must be
    // given at least as many weights as widgets.
    const std::vector<int> widths = appTableColumnWidths(flex_, content, width());
    // Zero means the full height of the row widget. Data rows set 60 and so leave their lowest 2
    // pixels free.
    const int h = itemsHeight_ > 0 ? itemsHeight_ : height();
    int x = 0;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        widgets_[i]->setGeometry(x, 0, widths[i], h);
        x += widths[i];
    }
}

AppTableTitleRow::AppTableTitleRow(const std::vector<AppTableItem>& titles, QWidget* parent) : AppTableItemRow(parent)
{
    setObjectName(QStringLiteral("appTableTitleRow"));
    setFixedHeight(kHeight);
    std::vector<QWidget*> widgets;
    std::vector<int> flex;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        widgets.push_back(new AppTableTitle(titles[i], i % 2 == 1, this));
        flex.push_back(titles[i].flex);
    }
    setItems(std::move(widgets), std::move(flex));
}

AppTableTitle* AppTableTitleRow::title(int index) const
{
    // The cast holds as long as setItems is given nothing but AppTableTitle widgets, as the
    // constructor does; an index out of range gives null.
    return index >= 0 && index < static_cast<int>(itemWidgets().size()) ? static_cast<AppTableTitle*>(itemWidgets()[static_cast<std::size_t>(index)])
                                                                        : nullptr;
}

// ---- data row ----------------------------------------------------------------------------

namespace {

// The rounded frame a row's group asks for, over its cells and blind to the mouse.
class AppTableRowFrame : public QWidget {
public:
    AppTableRowFrame(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour)
    {
        setObjectName(QStringLiteral("appTableRowFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("frameColour", colour_.rgba());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour_, 1.5));
        p.setBrush(Qt::NoBrush);
        // The inset is half the 1.5-pixel pen, so the whole stroke falls inside the widget and no
        // edge is cut.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    }

private:
    QColor colour_;
};

} // namespace

AppTableRow::AppTableRow(AppTable* table, QWidget* parent) : AppTableItemRow(parent), table_(table)
{
    setObjectName(QStringLiteral("appTableRow"));
    itemsHeight_ = kHeight - kGap;
    setMouseTracking(true);
}

void AppTableRow::bind(const std::shared_ptr<AppTableGroup>& group, int index, bool reorderable, bool keepBuilt)
{
    // Sameness means the same object, not equal contents: a group altered in place keeps its old
    // cells here, while a bind without keepBuilt reads data() again.
    if (keepBuilt && group && group == group_ && reorderable == reorderable_) {
        index_ = index;
        return;
    }
    // A row handed another row object as the rows in view change shows its texts in the
    // text cells it has; everything else is built anew.
    const bool reuseTexts = keepBuilt && reorderable == reorderable_;
    group_ = group;
    index_ = index;
    reorderable_ = reorderable;
    // A row can be bound again while the pointer rests on it, with no enter event to follow, so
    // the hover state is asked for directly.
    hovered_ = reorderable && underMouse();
    std::vector<QWidget*> cells;
    std::vector<int> flex;
    if (group_) {
        const std::vector<AppTableItem> items = group_->data();
        // Refers to the row's live list, which setItems replaces below; it must not be read after
        // that.
        const std::vector<QWidget*>& old = itemWidgets();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The parity is the column's, so the grounds alternate across a row and line up with
            // the alternating greys of the titles.
            const bool isEven = i % 2 == 0;
            // Cells are matched by column: with five old cells and three new items, the first
            // three may be reused and setItems drops the other two.
            auto* kept = reuseTexts && i < old.size() ? static_cast<AppTableCeil*>(old[i]) : nullptr;
            if (kept && kept->canShowInstead(items[i]))
                kept->showInstead(items[i], isEven);
            else
                kept = new AppTableCeil(items[i], isEven, this);
            cells.push_back(kept);
            flex.push_back(items[i].flex);
        }
    }
    setItems(std::move(cells), std::move(flex));
    // The frame is not among the row's items, so setItems does not remove it. It is made after the
    // cells and raised, as new cells would otherwise lie above it.
    delete frame_;
    frame_ = nullptr;
    if (group_ && group_->frameColour) {
        frame_ = new AppTableRowFrame(QColor::fromRgba(*group_->frameColour), this);
        frame_->setGeometry(0, 0, width(), kHeight - kGap);
        frame_->show();
        frame_->raise();
    }
    update();
}

void AppTableRow::resizeEvent(QResizeEvent* event)
{
    AppTableItemRow::resizeEvent(event);
    if (frame_)
        frame_->setGeometry(0, 0, width(), kHeight - kGap);
}

AppTableCeil* AppTableRow::cell(int column) const
{
    return column >= 0 && column < static_cast<int>(itemWidgets().size()) ? static_cast<AppTableCeil*>(itemWidgets()[static_cast<std::size_t>(column)])
                                                                         : nullptr;
}

void AppTableRow::paintEvent(QPaintEvent*)
{
    if (!reorderable_ || !hovered_)
        return;
    QPainter p(this);
    // The hovered row lifts: a soft shadow one pixel right and down.
    const QRect body(0, 0, width(), kHeight - kGap);
    // The body covers y 0 to 59 and the shadow 0 to 61. The cells paint over the upper part, so
    // what shows is the strip in the 2-pixel gap.
    p.fillRect(body.adjusted(-1, -1, 1, 1).translated(1, 1), QColor::fromRgba(kAppTableShadow));
}

void AppTableRow::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (reorderable_) {
        hovered_ = true;
        update();
    }
}

void AppTableRow::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (hovered_) {
        hovered_ = false;
        update();
    }
}

void AppTableRow::mousePressEvent(QMouseEvent* event)
{
    // Kept in the row's own coordinates, which mouseMoveEvent compares with to measure the
    // distance.
    pressAt_ = event->position().toPoint();
    dragging_ = false;
    event->accept();
}

void AppTableRow::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !reorderable_)
        return;
    const QPoint global = event->globalPosition().toPoint();
    // Below the start distance the press still counts as a tap. With a distance of 10, moving 6
    // across and 4 down is enough to begin the drag.
    if (!dragging_ && (event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        table_->beginDrag(index_, global);
    }
    if (dragging_)
        table_->dragTo(global);
}

void AppTableRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_) {
        // Cleared before the call, since endDrag may run onReorder, whose handler may give the
        // table new rows. The return keeps a drag from also counting as a tap.
        dragging_ = false;
        table_->endDrag(event->globalPosition().toPoint());
        return;
    }
    if (group_ && group_->onTap && rect().contains(event->position().toPoint()))
        group_->onTap();
}

// ---- table ---------------------------------------------------------------------------------

AppTable::AppTable(std::vector<AppTableItem> titles, AppTableRows rows, AppTableOptions options, QWidget* parent)
    : QWidget(parent), titles_(std::move(titles)), rows_(std::move(rows)), options_(std::move(options))
{
    setObjectName(QStringLiteral("appTable"));
    list_ = new LazyListView(this);
    list_->setRowHeight(AppTableRow::kHeight);
    auto* strip = new QWidget();
    strip->setFixedHeight(kAppTableTopStrip);
    list_->setHeader(strip);
    list_->setFactory([this](QWidget* parent) { return new AppTableRow(this, parent); });
    // rows_, options_ and keepBuiltRows_ are read at each bind, so a change to them reaches a row
    // widget when the list binds it again.
    list_->setBinder([this](QWidget* w, int index) {
        static_cast<AppTableRow*>(w)->bind(rows_[static_cast<std::size_t>(index)], index, options_.reorderable, keepBuiltRows_);
    });

    titleStrip_ = new QWidget(this);
    titleStrip_->setObjectName(QStringLiteral("appTableTitleStrip"));
    titleRow_ = new AppTableTitleRow(titles_, titleStrip_);

    // A child of the viewport, so dragTo gives its position in viewport coordinates and it is cut
    // at the list's edges.
    dropLine_ = new QWidget(list_->viewport());
    dropLine_->setObjectName(QStringLiteral("appTableDropLine"));
    dropLine_->setStyleSheet(QStringLiteral("background: #DB2800;"));
    dropLine_->hide();

    // The viewport can change width without the table being resized, as when a scroll bar appears;
    // the titles then have to follow.
    list_->viewport()->installEventFilter(this);
    list_->setItemCount(static_cast<int>(rows_.size()));
    updateHeight();
}

void AppTable::setTitles(std::vector<AppTableItem> titles)
{
    titles_ = std::move(titles);
    delete titleRow_;
    titleRow_ = new AppTableTitleRow(titles_, titleStrip_);
    titleRow_->show();
    // The new title row has no geometry yet and would otherwise wait for the next resize.
    placeTitles();
}

void AppTable::setRows(AppTableRows rows)
{
    rows_ = std::move(rows);
    list_->setItemCount(static_cast<int>(rows_.size()));
}

void AppTable::showRows(AppTableRows rows)
{
    rows_ = std::move(rows);
    // Holds just for the binds made within this call; later ones build their cells anew. The two
    // callbacks identify a row by its group's address, one from the widget and one from the new
    // rows_.
    keepBuiltRows_ = true;
    // A row still in view after the change keeps its built cells and only moves.
    list_->setItemCountKeeping(
        static_cast<int>(rows_.size()), [](QWidget* w) -> const void* { return static_cast<AppTableRow*>(w)->group().get(); },
        [this](int index) -> const void* { return rows_[static_cast<std::size_t>(index)].get(); });
    keepBuiltRows_ = false;
}

void AppTable::setReorderable(bool reorderable, std::function<void(int, int)> onReorder)
{
    const bool changed = options_.reorderable != reorderable;
    options_.reorderable = reorderable;
    // Taken over even when the flag stays the same, so a call that leaves the argument out clears
    // the old callback.
    options_.onReorder = std::move(onReorder);
    if (changed)
        list_->rebind();
}

AppTableRow* AppTable::rowWidget(int index) const
{
    return static_cast<AppTableRow*>(list_->widgetAt(index));
}

void AppTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    list_->setGeometry(rect().adjusted(kAppTableInset, kAppTableInset, -kAppTableInset, -kAppTableInset));
    // Comes after the list's geometry, because the titles take their width from its viewport.
    placeTitles();
}

void AppTable::placeTitles()
{
    // The titles line up with the rows, which lose the scroll bar's width.
    const int rowsWidth = list_->viewport()->width();
    // With a viewport 572 wide the strip is 588 by 58, and the title row is 572 by 42 at (8, 8),
    // the same left edge as the list.
    titleStrip_->setGeometry(0, 0, rowsWidth + 2 * kAppTableInset, AppTableTitleRow::kHeight + 2 * kAppTableInset);
    titleRow_->setGeometry(kAppTableInset, kAppTableInset, rowsWidth, AppTableTitleRow::kHeight);
    titleStrip_->raise();
}

void AppTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The table may be shown in another window than before, so the filter moves along. The
    // QPointer turns null if the old window is gone.
    if (QWidget* w = window(); w != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = w;
        if (w != this)
            w->installEventFilter(this);
    }
    updateHeight();
}

bool AppTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        updateHeight();
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        placeTitles();
    return QWidget::eventFilter(watched, event);
}

void AppTable::updateHeight()
{
    // fillHeight wins over a given height and lifts the limits that setFixedHeight puts on a
    // widget.
    if (options_.fillHeight) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return;
    }
    // A window 800 high gives 620; one lower than 180 would give a negative height, which the max
    // below turns into 0.
    const int h = options_.height ? *options_.height : window()->height() - 180;
    setFixedHeight(std::max(0, h));
}

int AppTable::gapAt(const QPoint& globalPos) const
{
    const int top = list_->contentRectOf(0).top();
    const int y = list_->viewport()->mapFromGlobal(globalPos).y() + list_->verticalScrollBar()->value() - top;
    // Gap i lies above row i, and the last gap follows the last row. At y 140 the quotient is 2.26
    // and the gap 2; at 160 it is 2.58 and the gap 3.
    const int gap = static_cast<int>(std::lround(static_cast<double>(y) / AppTableRow::kHeight));
    return std::clamp(gap, 0, static_cast<int>(rows_.size()));
}

void AppTable::beginDrag(int index, const QPoint& globalPos)
{
    // Set first, since dragTo does nothing while dragFrom_ is negative; the line is placed before
    // it is shown.
    dragFrom_ = index;
    dragTo(globalPos);
    dropLine_->show();
    dropLine_->raise();
}

void AppTable::dragTo(const QPoint& globalPos)
{
    if (dragFrom_ < 0)
        return;
    dropGap_ = gapAt(globalPos);
    // Turns the gap back into viewport coordinates. With the first row at 40, gap 3 and no
    // scrolling, y is 40 + 186 - 2 = 224, the 2-pixel space below row 2.
    const int y = list_->contentRectOf(0).top() + dropGap_ * AppTableRow::kHeight - list_->verticalScrollBar()->value() - AppTableRow::kGap;
    dropLine_->setGeometry(0, y, list_->viewport()->width(), 2);
}

void AppTable::endDrag(const QPoint& globalPos)
{
    if (dragFrom_ < 0)
        return;
    const int from = dragFrom_;
    const int gap = gapAt(globalPos);
    // The drag state is cleared before the callback, so a handler that changes the rows finds no
    // drag under way.
    dragFrom_ = -1;
    dropGap_ = -1;
    dropLine_->hide();
    // Also called when the row ends where it began: row 2 dropped into gap 2 or 3 gives 2 both
    // times, so the handler has to accept equal indices.
    if (options_.onReorder)
        options_.onReorder(from, reorderTargetIndex(from, gap));
}

} // namespace olp
