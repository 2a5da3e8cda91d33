/*
 * Computes row geometry for LazyScrollView in one of two modes. With a fixed height, positions
 * come from plain arithmetic; with a height function, they come from a table of row tops that is
 * built on first use and kept for one item count and width. Whatever changes the rows must
 * invalidate the table before relayout, because relayout already reads the heights.
 */
#include "ui/LazyListView.h"

#include <algorithm>

namespace olp {

LazyListView::LazyListView(QWidget* parent) : LazyScrollView(parent)
{
    setObjectName(QStringLiteral("lazyList"));
}

void LazyListView::setRowHeight(int height)
{
    rowHeight_ = std::max(1, height);
    // The presence of this function selects the mode, so it must be cleared for the fixed height
    // to take effect.
    rowHeightFunction_ = nullptr;
    offsetsCount_ = -1;
    relayout();
}

void LazyListView::setRowHeightFunction(RowHeight rowHeight)
{
    rowHeightFunction_ = std::move(rowHeight);
    offsetsCount_ = -1;
    relayout();
}

void LazyListView::setSpacing(int spacing)
{
    spacing_ = std::max(0, spacing);
    offsetsCount_ = -1;
    relayout();
}

void LazyListView::setPadding(QMargins padding)
{
    padding_ = padding;
    offsetsCount_ = -1;
    relayout();
}

void LazyListView::ensureOffsets(int width) const
{
    // Matching count and width do not prove that the rows are the same, which is why itemsReset
    // and the setters force a rebuild with -1, a count that never occurs.
    if (offsetsCount_ == itemCount() && offsetsWidth_ == width)
        return;
    const int inner = std::max(0, width - padding_.left() - padding_.right());
    offsets_.assign(static_cast<std::size_t>(itemCount()) + 1, 0);
    int y = padding_.top();
    for (int i = 0; i < itemCount(); ++i) {
        offsets_[static_cast<std::size_t>(i)] = y;
        // Negative heights count as 0, so the tops never decrease and itemsIn can search them by
        // halving.
        y += std::max(0, rowHeightFunction_(i, inner)) + spacing_;
    }
    // The extra last entry is the bottom of the last row, without the spacing after it. Top
    // padding 10, heights 30 and 50 and spacing 5 give 10, 45 and 95.
    offsets_.back() = itemCount() > 0 ? y - spacing_ : y;
    offsetsCount_ = itemCount();
    offsetsWidth_ = width;
}

int LazyListView::itemsHeight(int width) const
{
    const int n = itemCount();
    // Without rows, the formula below would subtract one spacing from the padding.
    if (n == 0)
        return padding_.top() + padding_.bottom();
    if (rowHeightFunction_) {
        ensureOffsets(width);
        return offsets_.back() + padding_.bottom();
    }
    return padding_.top() + n * rowHeight_ + (n - 1) * spacing_ + padding_.bottom();
}

QRect LazyListView::itemRect(int index, int width) const
{
    const int inner = std::max(0, width - padding_.left() - padding_.right());
    if (rowHeightFunction_) {
        ensureOffsets(width);
        const auto i = static_cast<std::size_t>(index);
        const int top = offsets_[i];
        // The next row's top includes the spacing, which is not part of this row; the last row
        // ends at the extra entry.
        const int bottom = index + 1 < itemCount() ? offsets_[i + 1] - spacing_ : offsets_.back();
        return QRect(padding_.left(), top, inner, bottom - top);
    }
    return QRect(padding_.left(), padding_.top() + index * (rowHeight_ + spacing_), inner, rowHeight_);
}

std::pair<int, int> LazyListView::itemsIn(int top, int bottom, int width) const
{
    const int n = itemCount();
    if (rowHeightFunction_) {
        ensureOffsets(width);
        const auto begin = offsets_.begin();
        const auto end = offsets_.begin() + n;
        // The first row that ends below the top, then the rows that start above the bottom.
        int first = static_cast<int>(std::upper_bound(begin, end, top) - begin) - 1;
        // A top inside the padding lies before every row and gives -1 here.
        first = std::max(0, first);
        const int last = static_cast<int>(std::lower_bound(begin, end, bottom) - begin);
        return {first, last};
    }
    const int stride = rowHeight_ + spacing_;
    const int first = std::max(0, (top - padding_.top()) / stride);
    // Rounds up, so a row that only just enters the strip is included; the result is one past the
    // last row.
    const int last = (bottom - padding_.top() + stride - 1) / stride;
    return {first, std::min(n, last)};
}

} // namespace olp
