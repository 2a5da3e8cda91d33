#pragma once

// A vertically scrolling view that makes item widgets only for the rows in view and
// reuses them as rows scroll out: lists of thousands of records cost a screenful of
// widgets. LazyListView and LazyGridView decide where the items go; this base holds the
// rest: an optional header that scrolls away above the items, an optional pinned header
// that lies over the top of the view while the items scroll under it, and a placeholder
// shown instead of the items.
//
//     auto* list = new LazyListView(this);
//     list->setRowHeight(64);
//     list->setFactory([](QWidget* parent) { return new VisitCard(parent); });
//     list->setBinder([this](QWidget* w, int index) { static_cast<VisitCard*>(w)->show(visits_[index]); });
//     list->setItemCount(int(visits_.size()));   // again after every new list: visible rows rebind
//
// The binder is called for every row that comes into view and for the visible rows after
// each setItemCount() or rebind(); it must fill the widget completely (it may have shown
// another row before).

#include <functional>
#include <unordered_map>
#include <vector>

#include <QAbstractScrollArea>
#include <QPointer>

namespace olp {

class LazyScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Makes a new item widget (the view reparents it into its viewport).
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // Fills a widget with the item at the index.
    using Binder = std::function<void(QWidget* widget, int index)>;

    explicit LazyScrollView(QWidget* parent = nullptr);

    void setFactory(Factory factory) { factory_ = std::move(factory); }
    void setBinder(Binder binder) { binder_ = std::move(binder); }

    // The number of items; the visible ones are bound again.
    void setItemCount(int count);
    int itemCount() const { return count_; }
    // As setItemCount for a list that only grew at its end, the items before it as they
    // were: the widgets in view keep what they show and only the items that come into view
    // are bound. A smaller count is a new list (setItemCount).
    void growItemCount(int count);
    // Binds the visible items again (their data changed in place).
    void rebind();
    // As setItemCount for a new list that holds some of the items shown before at other
    // places (a search that narrows, a sort): a widget in view whose item is in view again
    // moves to that item's new place, the rest are bound to the items left. widgetKey names
    // the item a widget shows, itemKey the item at an index (null: none). The binder still
    // runs for every widget in view, so it can tell by the key whether a widget already
    // shows its item.
    using WidgetKey = std::function<const void*(QWidget* widget)>;
    using ItemKey = std::function<const void*(int index)>;
    void setItemCountKeeping(int count, const WidgetKey& widgetKey, const ItemKey& itemKey);

    // Content above the items that scrolls away with them (the view takes it).
    void setHeader(QWidget* header);
    QWidget* header() const { return header_; }
    // A strip of the given height pinned over the top of the view once the items have
    // scrolled that far under it (the table's own heading row, say, has gone). It takes no
    // room of its own: the items start right below the header, and the strip shows only
    // while it is pinned.
    void setStickyHeader(QWidget* sticky, int height = 42);
    QWidget* stickyHeader() const { return sticky_; }
    // Takes the pinned strip off the view without deleting it (hidden; still the viewport's
    // child until the caller gives it another parent), to be set again later.
    QWidget* takeStickyHeader();
    bool isStickyHeaderShown() const;
    // Shown below the header instead of the items, as high as the given share of the
    // viewport; none shows the items again. The view takes it.
    void setPlaceholder(QWidget* placeholder, double viewportShare = 1.0);
    QWidget* placeholder() const { return placeholder_; }

    // The item widget that shows the index, if it is in view.
    QWidget* widgetAt(int index) const;
    // The first and one past the last index in view.
    std::pair<int, int> visibleRange() const { return visible_; }
    // How many item widgets the view has made (for checking that it reuses them).
    int createdWidgetCount() const { return created_; }
    // Where the item sits in the scrolled content (below the header).
    QRect contentRectOf(int index) const;
    int contentHeight() const;

    // Scrolls so that the item is in view (not under the pinned strip).
    void scrollToIndex(int index);
    void scrollToTop();

protected:
    // The height of all items laid out at the width.
    virtual int itemsHeight(int width) const = 0;
    // The item's place within the items area.
    virtual QRect itemRect(int index, int width) const = 0;
    // The first and one past the last index whose place meets [top, bottom) of the area.
    virtual std::pair<int, int> itemsIn(int top, int bottom, int width) const = 0;
    // The layout of the items changed (row heights, grid formulas): lay out again.
    void relayout();
    // A list was set (setItemCount), maybe of the same length with other items.
    virtual void itemsReset() {}

    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int headerHeight(int width) const;
    int itemsTop(int width) const;
    void updateScrollRange();
    void placeChildren();
    QWidget* takeWidget();
    void park(QWidget* widget);

    Factory factory_;
    Binder binder_;
    int count_ = 0;
    int created_ = 0;
    QPointer<QWidget> header_;
    QPointer<QWidget> sticky_;
    int stickyHeight_ = 0;
    QPointer<QWidget> placeholder_;
    double placeholderShare_ = 1.0;
    std::unordered_map<int, QWidget*> live_;
    std::vector<QWidget*> pool_;
    std::pair<int, int> visible_{0, 0};
    bool placing_ = false;
};

} // namespace olp
