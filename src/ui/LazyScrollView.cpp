#include "ui/LazyScrollView.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QScrollBar>

namespace olp {

LazyScrollView::LazyScrollView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(20);
    viewport()->setAutoFillBackground(false);
}

void LazyScrollView::setItemCount(int count)
{
    count_ = std::max(0, count);
    itemsReset();
    rebind();
}

void LazyScrollView::growItemCount(int count)
{
    if (count < count_) {
        setItemCount(count);
        return;
    }
    count_ = count;
    itemsReset();
    updateScrollRange();
    placeChildren();
}

void LazyScrollView::rebind()
{
    // Every widget in view is bound again, in order, to the index it already shows (its
    // data may have changed in place); the ones past the end go back to the pool.
    for (int i = visible_.first; i < visible_.second; ++i) {
        const auto it = live_.find(i);
        if (it == live_.end())
            continue;
        if (i >= count_) {
            park(it->second);
            live_.erase(it);
        } else if (binder_) {
            binder_(it->second, i);
        }
    }
    updateScrollRange();
    placeChildren();
}

void LazyScrollView::setHeader(QWidget* header)
{
    if (header_ && header_ != header)
        header_->deleteLater();
    header_ = header;
    if (header) {
        header->setParent(viewport());
        header->installEventFilter(this);
        header->show();
    }
    relayout();
}

void LazyScrollView::setStickyHeader(QWidget* sticky, int height)
{
    if (sticky_ && sticky_ != sticky)
        sticky_->deleteLater();
    sticky_ = sticky;
    stickyHeight_ = sticky ? height : 0;
    if (sticky) {
        sticky->setParent(viewport());
        sticky->hide();
    }
    relayout();
}

QWidget* LazyScrollView::takeStickyHeader()
{
    QWidget* taken = sticky_;
    sticky_ = nullptr;
    stickyHeight_ = 0;
    if (taken)
        taken->hide();
    relayout();
    return taken;
}

bool LazyScrollView::isStickyHeaderShown() const
{
    return sticky_ && sticky_->isVisible();
}

void LazyScrollView::setPlaceholder(QWidget* placeholder, double viewportShare)
{
    if (placeholder_ == placeholder && placeholderShare_ == viewportShare)
        return;
    if (placeholder_ && placeholder_ != placeholder) {
        // Gone at once for the user; deleted once the event loop comes back.
        placeholder_->hide();
        placeholder_->deleteLater();
    }
    placeholder_ = placeholder;
    placeholderShare_ = viewportShare;
    if (placeholder) {
        placeholder->setParent(viewport());
        placeholder->show();
    }
    rebind();
}

QWidget* LazyScrollView::widgetAt(int index) const
{
    const auto it = live_.find(index);
    return it == live_.end() ? nullptr : it->second;
}

int LazyScrollView::headerHeight(int width) const
{
    if (!header_)
        return 0;
    const int hint = header_->hasHeightForWidth() ? header_->heightForWidth(width) : header_->sizeHint().height();
    return std::max(header_->minimumHeight(), hint);
}

int LazyScrollView::itemsTop(int width) const
{
    return headerHeight(width);
}

int LazyScrollView::contentHeight() const
{
    const int width = viewport()->width();
    const int body = placeholder_ ? static_cast<int>(std::lround(viewport()->height() * placeholderShare_)) : itemsHeight(width);
    return itemsTop(width) + body;
}

QRect LazyScrollView::contentRectOf(int index) const
{
    const int width = viewport()->width();
    return itemRect(index, width).translated(0, itemsTop(width));
}

void LazyScrollView::scrollToIndex(int index)
{
    if (index < 0 || index >= count_)
        return;
    const QRect r = contentRectOf(index);
    QScrollBar* bar = verticalScrollBar();
    // Once pinned, the strip covers the top of the view.
    const int covered = sticky_ ? stickyHeight_ : 0;
    if (r.top() < bar->value() + covered)
        bar->setValue(std::max(0, r.top() - covered));
    else if (r.bottom() > bar->value() + viewport()->height())
        bar->setValue(r.bottom() - viewport()->height() + 1);
}

void LazyScrollView::scrollToTop()
{
    verticalScrollBar()->setValue(0);
}

void LazyScrollView::relayout()
{
    updateScrollRange();
    placeChildren();
    // Every item may have moved (a header grew, the width changed): what the view paints
    // under them is drawn again as a whole, not only where a child left.
    viewport()->update();
}

void LazyScrollView::setItemCountKeeping(int count, const WidgetKey& widgetKey, const ItemKey& itemKey)
{
    count_ = std::max(0, count);
    itemsReset();
    // What the widgets in view show, so that each can follow its item to its new place.
    std::unordered_map<const void*, std::pair<int, QWidget*>> byKey;
    std::vector<std::pair<int, QWidget*>> others; // with the index each showed
    for (auto& [index, widget] : live_) {
        const void* key = widgetKey ? widgetKey(widget) : nullptr;
        if (key && byKey.emplace(key, std::make_pair(index, widget)).second)
            continue;
        others.emplace_back(index, widget);
    }
    live_.clear();
    // The same places as before (placeChildren corrects them when the range moved).
    const int first = std::min(visible_.first, count_);
    const int last = std::min(visible_.second, count_);
    std::vector<int> unfilled;
    for (int i = first; i < last; ++i) {
        const void* key = itemKey ? itemKey(i) : nullptr;
        const auto it = key ? byKey.find(key) : byKey.end();
        if (it == byKey.end()) {
            unfilled.push_back(i);
            continue;
        }
        live_[i] = it->second.second;
        byKey.erase(it);
    }
    for (auto& [key, shown] : byKey)
        others.push_back(shown);
    // The widgets left take the places left in the order they stood, so a widget stays
    // where it was when nothing moved there.
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t next = 0;
    for (const int i : unfilled) {
        if (next == others.size())
            break;
        live_[i] = others[next++].second;
    }
    for (; next < others.size(); ++next)
        park(others[next].second);
    visible_ = {first, last};
    if (binder_)
        for (auto& [index, widget] : live_)
            binder_(widget, index);
    updateScrollRange();
    placeChildren();
}

void LazyScrollView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    const int page = viewport()->height();
    bar->setPageStep(std::max(1, page));
    bar->setRange(0, std::max(0, contentHeight() - page));
}

QWidget* LazyScrollView::takeWidget()
{
    if (!pool_.empty()) {
        QWidget* w = pool_.back();
        pool_.pop_back();
        return w;
    }
    QWidget* w = factory_ ? factory_(viewport()) : new QWidget(viewport());
    if (w->parentWidget() != viewport())
        w->setParent(viewport());
    ++created_;
    return w;
}

void LazyScrollView::park(QWidget* widget)
{
    pool_.push_back(widget);
}

void LazyScrollView::placeChildren()
{
    if (placing_)
        return;
    placing_ = true;
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int scroll = verticalScrollBar()->value();
    const int headerH = headerHeight(width);
    const int top = itemsTop(width);

    if (header_)
        header_->setGeometry(0, -scroll, width, headerH);

    if (placeholder_) {
        for (auto& [index, widget] : live_)
            park(widget);
        live_.clear();
        visible_ = {0, 0};
        placeholder_->setGeometry(0, top - scroll, width, static_cast<int>(std::lround(height * placeholderShare_)));
    } else {
        const int areaTop = scroll - top;
        const int areaBottom = areaTop + height;
        std::pair<int, int> range{0, 0};
        if (count_ > 0 && areaBottom > 0) {
            range = itemsIn(std::max(0, areaTop), areaBottom, width);
            range.first = std::clamp(range.first, 0, count_);
            range.second = std::clamp(range.second, range.first, count_);
        }
        for (auto it = live_.begin(); it != live_.end();) {
            if (it->first < range.first || it->first >= range.second) {
                park(it->second);
                it = live_.erase(it);
            } else {
                ++it;
            }
        }
        for (int i = range.first; i < range.second; ++i) {
            QWidget*& widget = live_[i];
            if (!widget) {
                widget = takeWidget();
                if (binder_)
                    binder_(widget, i);
            }
            widget->setGeometry(itemRect(i, width).translated(0, top - scroll));
            widget->show();
        }
        visible_ = range;
    }
    // isHidden(), not isVisible(): while the view itself is hidden (its page covered) a
    // parked widget is not visible, yet it would show again with the page.
    for (QWidget* w : pool_)
        if (!w->isHidden())
            w->hide();

    if (sticky_) {
        // Pinned once the items have scrolled a whole strip under the top of the view.
        const bool pinned = scroll - headerH > stickyHeight_ - 1;
        sticky_->setGeometry(0, 0, width, stickyHeight_);
        sticky_->setVisible(pinned);
        if (pinned)
            sticky_->raise();
    }
    placing_ = false;
}

void LazyScrollView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void LazyScrollView::scrollContentsBy(int, int)
{
    placeChildren();
}

bool LazyScrollView::eventFilter(QObject* watched, QEvent* event)
{
    // The header's height follows its size hint: after a change of its layout, and as it is
    // shown (its children may arrange themselves anew for the window they are shown in).
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && watched == header_)
        relayout();
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace olp
