#pragma once

#include <functional>
#include <vector>

#include <QMargins>

#include "ui/LazyScrollView.h"

namespace olp {

// A lazy list: one item a row, across the width, rows of a fixed height or of heights
// given per row. See LazyScrollView for the factory, the binder and the headers.
class LazyListView : public LazyScrollView {
    Q_OBJECT
public:
    // The height of the row at the index for the given width.
    using RowHeight = std::function<int(int index, int width)>;

    explicit LazyListView(QWidget* parent = nullptr);

    void setRowHeight(int height);
    // Heights that differ by row (asked again for every list set and when the width changes).
    void setRowHeightFunction(RowHeight rowHeight);
    void setSpacing(int spacing);
    void setPadding(QMargins padding);

protected:
    int itemsHeight(int width) const override;
    QRect itemRect(int index, int width) const override;
    void itemsReset() override { offsetsCount_ = -1; }
    std::pair<int, int> itemsIn(int top, int bottom, int width) const override;

private:
    // Row tops for per-row heights, built for one count and width.
    void ensureOffsets(int width) const;

    int rowHeight_ = 48;
    RowHeight rowHeightFunction_;
    int spacing_ = 0;
    QMargins padding_;
    mutable std::vector<int> offsets_;
    mutable int offsetsWidth_ = -1;
    mutable int offsetsCount_ = -1;
};

} // namespace olp
