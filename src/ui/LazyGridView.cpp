/*
 * Computes the grid geometry that LazyScrollView uses to place its widgets: total height, the
 * rectangle of a cell and the range of items in a strip. Each calculation asks layoutFor for the
 * layout at the given width, so all of them work from the same corrected values and no layout is
 * cached here.
 */
#include "ui/LazyGridView.h"

#include <algorithm>

namespace olp {

LazyGridView::LazyGridView(QWidget* parent) : LazyScrollView(parent)
{
    setObjectName(QStringLiteral("lazyGrid"));
}

void LazyGridView::setLayoutFunction(Layout layout)
{
    layout_ = std::move(layout);
    rebind();
}

LazyGridLayout LazyGridView::layoutFor(int width) const
{
    LazyGridLayout g = layout_ ? layout_(width) : LazyGridLayout{};
    // At least one column and a height of at least 1 keep the divisions by columns and by row
    // stride away from zero.
    g.columns = std::max(1, g.columns);
    g.itemWidth = std::max(0, g.itemWidth);
    g.itemHeight = std::max(1, g.itemHeight);
    g.horizontalSpacing = std::max(0, g.horizontalSpacing);
    g.verticalSpacing = std::max(0, g.verticalSpacing);
    return g;
}

int LazyGridView::itemsHeight(int width) const
{
    const LazyGridLayout g = layoutFor(width);
    // Rounds up so a partly filled last row counts: 7 items in 3 columns make 3 rows.
    const int rows = (itemCount() + g.columns - 1) / g.columns;
    const int body = rows > 0 ? rows * g.itemHeight + (rows - 1) * g.verticalSpacing : 0;
    return g.padding.top() + body + g.padding.bottom();
}

QRect LazyGridView::itemRect(int index, int width) const
{
    const LazyGridLayout g = layoutFor(width);
    const int row = index / g.columns;
    const int column = index % g.columns;
    int left = g.padding.left();
    if (g.centred) {
        const int rowWidth = g.columns * g.itemWidth + (g.columns - 1) * g.horizontalSpacing;
        // A row wider than the view would get a negative start; it begins at the left padding
        // instead.
        left = std::max(g.padding.left(), (width - rowWidth) / 2);
    }
    return QRect(left + column * (g.itemWidth + g.horizontalSpacing), g.padding.top() + row * (g.itemHeight + g.verticalSpacing),
                 g.itemWidth, g.itemHeight);
}

std::pair<int, int> LazyGridView::itemsIn(int top, int bottom, int width) const
{
    const LazyGridLayout g = layoutFor(width);
    const int stride = g.itemHeight + g.verticalSpacing;
    const int firstRow = std::max(0, (top - g.padding.top()) / stride);
    // Rounds up to the row after the last one touched. With a stride of 110, no padding and the
    // strip 250 to 400, the rows are 2 and 3; in 3 columns that gives items 6 up to, but
    // excluding, 12.
    const int lastRow = (bottom - g.padding.top() + stride - 1) / stride;
    return {firstRow * g.columns, std::min(itemCount(), lastRow * g.columns)};
}

} // namespace olp
