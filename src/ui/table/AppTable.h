#pragma once

// The lighter table for lists of records that fill one row each: a fixed title row over a
// lazily built list of 62-pixel rows. Column widths are flex weights: a page lines its
// columns up by giving a row's items the weights of the titles. The table never sorts:
// titles carry the page's sort arrow and tap handler, and the page gives new rows.
//
//     AppTableOptions options;
//     options.height = 350;
//     auto* table = new AppTable({AppTableItem::textItem(QStringLiteral("Product"), 20), ...}, rows, options, this);
//     // reordering the stock sequence:
//     options.reorderable = true;
//     options.onReorder = [this](int from, int to) { moveReordered(sequence_, from, to); rebuild(); };
//
// onReorder gives the dragged row's old index and its index after the move (removed at
// the old place, inserted at the new); the table moves nothing itself.

#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/table/AppTableModels.h"

namespace olp {

class LazyListView;

struct AppTableOptions {
    // The height of the list area; none: the window's height less 180.
    std::optional<int> height;
    // The list area takes the height its surroundings give it.
    bool fillHeight = false;
    // Rows can be dragged into a new order.
    bool reorderable = false;
    std::function<void(int oldIndex, int newIndex)> onReorder;
};

// A data cell: its text or widget, centred, on a white or off-white ground. A text cell
// paints its text itself (wrapped, centred, cut at the padding), so showing another row's
// text costs a repaint and no layout.
class AppTableCeil : public QWidget {
    Q_OBJECT
public:
    AppTableCeil(const AppTableItem& item, bool isEven, QWidget* parent = nullptr);
    const AppTableItem& item() const { return item_; }
    bool isEven() const { return isEven_; }
    // The text a text cell shows ("" for a widget cell).
    QString text() const { return isText_ ? *item_.text : QString(); }
    bool isTextCell() const { return isText_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether this cell can show the item in place of its own: both are texts, or widgets
    // of the same refillable kind, with the same padding.
    bool canShowInstead(const AppTableItem& item) const;
    // Shows the item instead of its own (canShowInstead holds).
    void showInstead(const AppTableItem& item, bool isEven);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppTableItem item_;
    bool isEven_;
    bool isText_ = false;
    QWidget* child_ = nullptr; // the widget item_.child made
};

// A title: text (with subtext and sort arrow) or widget, on alternating greys.
class AppTableTitle : public QWidget {
    Q_OBJECT
public:
    AppTableTitle(const AppTableItem& item, bool isOdd, QWidget* parent = nullptr);
    const AppTableItem& item() const { return item_; }
    // The arrow shown: none, or the direction it shows.
    std::optional<TableSorting> shownSorting() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppTableItem item_;
    bool isOdd_;
};

// Lays out items (titles or cells) side by side by their flex weights.
class AppTableItemRow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setItems(std::vector<QWidget*> widgets, std::vector<int> flex);
    const std::vector<QWidget*>& itemWidgets() const { return widgets_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void placeItems();
    int itemsHeight_ = 0;

private:
    std::vector<QWidget*> widgets_;
    std::vector<int> flex_;
};

class AppTableTitleRow : public AppTableItemRow {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;
    explicit AppTableTitleRow(const std::vector<AppTableItem>& titles, QWidget* parent = nullptr);
    AppTableTitle* title(int index) const;
};

class AppTable;

// One row: a cell per item of its group's data, 62 high with a 2-pixel gap below.
class AppTableRow : public AppTableItemRow {
    Q_OBJECT
public:
    static constexpr int kHeight = 62;
    static constexpr int kGap = 2;

    explicit AppTableRow(AppTable* table, QWidget* parent = nullptr);
    // Builds the cells of the group's data; with keepBuilt a row that already shows the
    // same group object the same way only takes the new index.
    void bind(const std::shared_ptr<AppTableGroup>& group, int index, bool reorderable, bool keepBuilt = false);
    int index() const { return index_; }
    const std::shared_ptr<AppTableGroup>& group() const { return group_; }
    bool isHovered() const { return hovered_; }
    AppTableCeil* cell(int column) const;
    // The frame over the cells when the group asks for one (null otherwise).
    QWidget* frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppTable* table_;
    QWidget* frame_ = nullptr;
    std::shared_ptr<AppTableGroup> group_;
    int index_ = -1;
    bool reorderable_ = false;
    bool hovered_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
};

class AppTable : public QWidget {
    Q_OBJECT
public:
    AppTable(std::vector<AppTableItem> titles, AppTableRows rows, AppTableOptions options = {}, QWidget* parent = nullptr);

    void setTitles(std::vector<AppTableItem> titles);
    void setRows(AppTableRows rows);
    // As setRows, but a row in view that already shows one of the same row objects keeps its
    // cells: for pages whose row objects live no longer than their data (a search that
    // only narrows the rows shown, say).
    void showRows(AppTableRows rows);
    // The rows in view are built again only when the reorderability changes.
    void setReorderable(bool reorderable, std::function<void(int, int)> onReorder = {});

    const AppTableRows& rows() const { return rows_; }
    LazyListView* list() const { return list_; }
    AppTableTitleRow* titleRow() const { return titleRow_; }
    // The row widget showing the index, if it is in view.
    AppTableRow* rowWidget(int index) const;
    bool isDragging() const { return dragFrom_ >= 0; }
    // The gap a drag would drop into now (while dragging).
    int dropGap() const { return dropGap_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AppTableRow;
    void beginDrag(int index, const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);
    void endDrag(const QPoint& globalPos);
    int gapAt(const QPoint& globalPos) const;
    void updateHeight();
    void placeTitles();

    std::vector<AppTableItem> titles_;
    AppTableRows rows_;
    AppTableOptions options_;
    LazyListView* list_ = nullptr;
    QWidget* titleStrip_ = nullptr;
    AppTableTitleRow* titleRow_ = nullptr;
    QWidget* dropLine_ = nullptr;
    QPointer<QWidget> watchedWindow_;
    int dragFrom_ = -1;
    int dropGap_ = -1;
    bool keepBuiltRows_ = false;
};

} // namespace olp
