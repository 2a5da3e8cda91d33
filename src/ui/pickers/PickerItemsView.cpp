/*
 * Drives one lazy scroll view that shows a picker's items, a waiting indicator or a message. The
 * constructor picks the view once, a list view for kind List and a grid view for the two grid
 * kinds, and the grid view asks gridLayoutAt() for its columns at a given width. state_ records
 * what stands in the view: the show functions and setItemCount() change it together with the
 * view's item count and placeholder. An event filter on the view, and on its window when the box
 * height follows the window, adapts the column form and the height as sizes change.
 */
#include "ui/pickers/PickerItemsView.h"

#include <cmath>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/LazyGridView.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFrame.h"

namespace olp {

PickerItemsView::Layout PickerItemsView::Layout::list(int rowHeight, int spacing, QMargins padding)
{
    Layout l;
    l.kind = List;
    l.listRowHeight = rowHeight;
    l.listSpacing = spacing;
    l.padding = padding;
    return l;
}

PickerItemsView::Layout PickerItemsView::Layout::standardGrid(StandardGrid grid, bool listOnMobile, int listRowHeight, QMargins padding)
{
    Layout l;
    l.kind = Standard;
    l.standard = grid;
    l.listOnMobile = listOnMobile;
    l.listRowHeight = listRowHeight;
    // The grid's row gap also serves as the gap of the one-column list on phones, with any
    // fraction cut off.
    l.listSpacing = static_cast<int>(grid.mainAxisSpacing);
    l.padding = padding;
    return l;
}

PickerItemsView::Layout PickerItemsView::Layout::fixedGrid(FixedHeightGrid grid, bool listOnMobile, int listRowHeight, QMargins padding)
{
    Layout l;
    l.kind = FixedHeight;
    l.fixed = grid;
    l.listOnMobile = listOnMobile;
    l.listRowHeight = listRowHeight;
    l.listSpacing = static_cast<int>(grid.mainAxisSpacing);
    l.padding = padding;
    return l;
}

PickerItemsView::PickerItemsView(Layout layout, QWidget* parent) : QWidget(parent), layout_(layout)
{
    setObjectName(QStringLiteral("pickerItems"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    if (layout_.kind == Layout::List) {
        list_ = new LazyListView(this);
        list_->setRowHeight(layout_.listRowHeight);
        // list() leaves this function empty, so a caller sets it on the Layout before handing it
        // to the constructor, which keeps its own copy.
        if (layout_.listRowHeights)
            list_->setRowHeightFunction(layout_.listRowHeights);
        list_->setSpacing(layout_.listSpacing);
        list_->setPadding(layout_.padding);
        view_ = list_;
    } else {
        grid_ = new LazyGridView(this);
        // A grid that turns into a list on phones stays in this same view: gridLayoutAt() then
        // answers with a single column, so no second view has to be swapped in.
        grid_->setLayoutFunction([this](int width) { return gridLayoutAt(width); });
        view_ = grid_;
    }
    view_->setFrameShape(QFrame::NoFrame);
    view_->viewport()->setAutoFillBackground(false);
    // The cards' tooltips are windows of their own that inherit this sheet: they keep a
    // background (a transparent one comes out black).
    view_->setStyleSheet(QStringLiteral("* { background: transparent; }"
                                        "QToolTip { background: #FFFFDC; color: black; border: 1px solid #767676; }"));
    // The view may be shown inside another parent, such as the search scaffold, so its own events
    // are watched instead of this widget's.
    view_->installEventFilter(this);
    box->addWidget(view_);
}

namespace {

// Turns the fractional grid into whole pixels. Tile sizes are rounded down so that a row cannot
// outgrow the width, and the gaps are what the stride leaves beside the tile. A tile width of
// 330.67 with a stride of 334.67 gives tiles of 330 and gaps of 4: three columns take 998 of 1000
// pixels, where tiles of 331 would need 1001.
LazyGridLayout pickerLazyGridOf(const GridLayout& g, QMargins padding)
{
    LazyGridLayout out;
    out.padding = padding;
    out.columns = g.columnCount;
    out.itemWidth = static_cast<int>(std::floor(g.tileWidth));
    out.itemHeight = static_cast<int>(std::floor(g.tileHeight));
    out.horizontalSpacing = static_cast<int>(std::lround(g.columnStride - g.tileWidth));
    out.verticalSpacing = static_cast<int>(std::lround(g.rowStride - g.tileHeight));
    return out;
}

// Clamped at 0 for a view narrower than its padding: width 20 with 16 on both sides gives 0, not
// -12.
int pickerInnerWidth(int width, QMargins padding)
{
    return std::max(0, width - padding.left() - padding.right());
}

} // namespace

LazyGridLayout lazyGridLayout(const FixedHeightGrid& grid, int width, QMargins padding)
{
    return pickerLazyGridOf(grid.layout(pickerInnerWidth(width, padding)), padding);
}

LazyGridLayout lazyGridLayout(const StandardGrid& grid, int width, QMargins padding)
{
    return pickerLazyGridOf(grid.layout(pickerInnerWidth(width, padding)), padding);
}

LazyGridLayout PickerItemsView::gridLayoutAt(int width) const
{
    if (showsList()) {
        LazyGridLayout out;
        out.padding = layout_.padding;
        out.columns = 1;
        out.itemWidth = pickerInnerWidth(width, layout_.padding);
        out.itemHeight = layout_.listRowHeight;
        out.verticalSpacing = layout_.listSpacing;
        return out;
    }
    return layout_.kind == Layout::Standard ? lazyGridLayout(layout_.standard, width, layout_.padding)
                                            : lazyGridLayout(layout_.fixed, width, layout_.padding);
}

void PickerItemsView::setFactory(Factory factory)
{
    view_->setFactory(std::move(factory));
}

void PickerItemsView::setBinder(Binder binder)
{
    view_->setBinder(std::move(binder));
}

void PickerItemsView::setItemCount(int count)
{
    // The state changes first, so that applyState() takes a placeholder away before the new count
    // reaches the view.
    state_ = Items;
    applyState();
    view_->setItemCount(count);
}

int PickerItemsView::itemCount() const
{
    return state_ == Items ? view_->itemCount() : 0;
}

void PickerItemsView::rebind()
{
    view_->rebind();
}

void PickerItemsView::showLoading()
{
    state_ = Loading;
    applyState();
}

void PickerItemsView::showMessage(const QString& text, double heightShare)
{
    state_ = Message;
    messageShare_ = heightShare;
    // Emptied first, so no cards remain behind the text.
    view_->setItemCount(0);
    auto* label = pickerMessage(text);
    message_ = label;
    view_->setPlaceholder(label, messageShare_);
    loading_ = nullptr;
}

void PickerItemsView::showPlaceholder(QWidget* placeholder, double heightShare)
{
    state_ = Message;
    view_->setItemCount(0);
    // The search covers the placeholder's descendants, not the placeholder itself. Without a label
    // of that object name inside it, message() returns an empty string although isShowingMessage()
    // is true.
    message_ = placeholder->findChild<QLabel*>(QStringLiteral("pickerMessage"));
    view_->setPlaceholder(placeholder, heightShare);
    loading_ = nullptr;
}

QString PickerItemsView::message() const
{
    return state_ == Message && message_ ? message_->text() : QString();
}

void PickerItemsView::applyState()
{
    switch (state_) {
    case Items:
        // Skipped when no placeholder is set, as on repeated setItemCount() calls that just redraw
        // the marks.
        if (view_->placeholder())
            view_->setPlaceholder(nullptr);
        message_ = nullptr;
        loading_ = nullptr;
        break;
    case Loading:
        view_->setItemCount(0);
        loading_ = pickerLoading();
        view_->setPlaceholder(loading_, 1.0);
        message_ = nullptr;
        break;
    // Nothing to do: showMessage() and showPlaceholder() set their own widget and do not come
    // through here.
    case Message:
        break;
    }
}

void PickerItemsView::setHeader(QWidget* header)
{
    view_->setHeader(header);
}

bool PickerItemsView::showsList() const
{
    // Asked of the view, not of this object, which may be hidden while its view is shown
    // elsewhere.
    return layout_.kind == Layout::List || (layout_.listOnMobile && isMobile(view_));
}

// Measures the viewport as it is now and keeps the fractions, so a tile width here can be up to a
// pixel larger than the one gridLayoutAt() gives the view.
GridLayout PickerItemsView::currentGrid() const
{
    const int inner = std::max(0, view_->viewport()->width() - layout_.padding.left() - layout_.padding.right());
    if (showsList()) {
        GridLayout g;
        g.columnCount = 1;
        g.tileWidth = inner;
        g.tileHeight = layout_.listRowHeight;
        g.rowStride = layout_.listRowHeight + layout_.listSpacing;
        g.columnStride = inner;
        return g;
    }
    return layout_.kind == Layout::Standard ? layout_.standard.layout(inner) : layout_.fixed.layout(inner);
}

QWidget* PickerItemsView::widgetAt(int index) const
{
    return view_->widgetAt(index);
}

void PickerItemsView::scrollToTop()
{
    view_->scrollToTop();
}

void PickerItemsView::setBoxFromWindowHeight(bool on)
{
    boxFromWindow_ = on;
    applyBoxHeight();
}

// Limits the view's height from its window's height, or lifts the limit when the option is off.
// With a window of 900 and a header whose size hint is 60, the maximum is 650 + 60 = 710.
void PickerItemsView::applyBoxHeight()
{
    if (!boxFromWindow_) {
        view_->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    QWidget* window = view_->window();
    // The view can end up in a different window from the one it had at the first call. The filter
    // then moves along, so that resizes of the former window no longer count.
    if (window != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window;
        window->installEventFilter(this);
    }
    const int above = view_->header() ? view_->header()->sizeHint().height() : 0;
    view_->setMaximumHeight(pickerGridBoxHeight(window->height()) + above);
}

bool PickerItemsView::eventFilter(QObject* watched, QEvent* event)
{
    if (boxFromWindow_ && watched == watchedWindow_ && event->type() == QEvent::Resize)
        applyBoxHeight();
    // By the time it is shown the view may have a new window, so the height is worked out again
    // and that window is watched from here on.
    if (boxFromWindow_ && watched == view_ && event->type() == QEvent::Show)
        applyBoxHeight();
    if (watched == view_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        const bool mobile = isMobile(view_);
        // A resize matters here just when it crosses the phone limit. A show always counts,
        // because lastMobile_ starts as false without having been measured.
        if (mobile != lastMobile_ || event->type() == QEvent::Show) {
            lastMobile_ = mobile;
            // Setting the same count again makes the view lay out and bind its items in the new
            // form. While a placeholder is up the count stays 0.
            if (state_ == Items)
                view_->setItemCount(view_->itemCount());
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
