#pragma once

// The body of a picker: its cards in a one-column list or in a grid, made only for the
// rows in view (a list of 20,000 products costs a screenful of cards), or in their place
// the waiting indicator or an empty text.
//
//     auto* items = new PickerItemsView(PickerItemsView::Layout::fixedGrid({450, 4, 4, 180}, false, 0), this);
//     items->setFactory([](QWidget* parent) { return new PosesPickerCard(parent); });
//     items->setBinder([this](QWidget* w, int i) { static_cast<PosesPickerCard*>(w)->bind(shown_[i], picked(i)); });
//     items->showLoading();              // until the list arrives
//     items->setItemCount(shown_.size()); // after every new list, and to redraw the marks
//
// A grid picker that shows a one-column list on phones (isMobile()) switches by itself as
// the window's size changes. A category-search picker hands view() to the search scaffold,
// which shows it under the search field; this object then only drives it.

#include <functional>

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "ui/pickers/FixedHeightGrid.h"

class QStackedLayout;
class QLabel;

namespace olp {

class LazyGridView;
struct LazyGridLayout;
class LazyListView;
class LazyScrollView;

// The lazy grid's layout for a grid at a width (the padding taken off the width first), for
// pages that put these grids on a LazyGridView of their own:
//
//     grid->setLayoutFunction([](int w) { return lazyGridLayout(FixedHeightGrid{275, 4, 4, 112}, w); });
LazyGridLayout lazyGridLayout(const FixedHeightGrid& grid, int width, QMargins padding = {});
LazyGridLayout lazyGridLayout(const StandardGrid& grid, int width, QMargins padding = {});

class PickerItemsView : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        enum Kind { List, Standard, FixedHeight };
        Kind kind = List;
        StandardGrid standard;
        FixedHeightGrid fixed;
        // A grid that gives way to the one-column list on phones.
        bool listOnMobile = false;
        // The height of a row of the one-column list, and the gap between rows.
        int listRowHeight = 72;
        int listSpacing = 0;
        // For a list: rows of their own heights (row index, width).
        std::function<int(int, int)> listRowHeights;
        // Around the list or grid.
        QMargins padding;

        static Layout list(int rowHeight, int spacing = 0, QMargins padding = {});
        static Layout standardGrid(StandardGrid grid, bool listOnMobile, int listRowHeight, QMargins padding = {});
        static Layout fixedGrid(FixedHeightGrid grid, bool listOnMobile, int listRowHeight, QMargins padding = {});
    };
    using Factory = std::function<QWidget*(QWidget* parent)>;
    using Binder = std::function<void(QWidget* widget, int index)>;

    explicit PickerItemsView(Layout layout, QWidget* parent = nullptr);

    void setFactory(Factory factory);
    void setBinder(Binder binder);

    // Shows that many items (binding the visible ones again).
    void setItemCount(int count);
    int itemCount() const;
    // Binds the visible items again (their marks changed).
    void rebind();
    // Shows the waiting indicator, or the text centred, instead of the items (a box of that
    // share of the view's height).
    void showLoading();
    void showMessage(const QString& text, double heightShare = 1.0);
    // Any widget in their place (the view takes it).
    void showPlaceholder(QWidget* placeholder, double heightShare = 1.0);
    bool isLoading() const { return state_ == Loading; }
    bool isShowingMessage() const { return state_ == Message; }
    QString message() const;

    // The grid's box is as high as the window less 250 (never below 0), plus what scrolls
    // above the items (the search field and the picker's controls).
    void setBoxFromWindowHeight(bool on);

    // Content above the items that scrolls away with them (the view takes it).
    void setHeader(QWidget* header);

    // Whether the items are drawn as the one-column list now.
    bool showsList() const;
    // The grid layout at the current width (columns and tile size).
    GridLayout currentGrid() const;
    QWidget* widgetAt(int index) const;
    LazyScrollView* view() const { return view_; }
    void scrollToTop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum State { Items, Loading, Message };
    LazyGridLayout gridLayoutAt(int width) const;
    void applyState();
    void applyBoxHeight();

    Layout layout_;
    LazyScrollView* view_ = nullptr;
    LazyGridView* grid_ = nullptr;
    LazyListView* list_ = nullptr;
    QPointer<QLabel> message_;
    QPointer<QWidget> loading_;
    State state_ = Items;
    double messageShare_ = 1.0;
    bool lastMobile_ = false;
    bool boxFromWindow_ = false;
    QPointer<QWidget> watchedWindow_;
};

} // namespace olp
