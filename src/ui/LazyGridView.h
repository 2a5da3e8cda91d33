#pragma once

#include <functional>

#include <QMargins>

#include "ui/LazyScrollView.h"

namespace olp {

// Where the items of a lazy grid go at one width: so many columns of cells of one size,
// spaced and padded. A layout function gives it for the view's width.
struct LazyGridLayout {
    int columns = 1;
    int itemWidth = 100;
    int itemHeight = 100;
    int horizontalSpacing = 0;
    int verticalSpacing = 0;
    QMargins padding;
    // The cells of a row start at the left padding; true centres the row in the width.
    bool centred = false;

    bool operator==(const LazyGridLayout&) const = default;
};

// A lazy grid: rows of cells placed by a layout function of the width. See
// LazyScrollView for the factory, the binder and the headers.
class LazyGridView : public LazyScrollView {
    Q_OBJECT
public:
    using Layout = std::function<LazyGridLayout(int width)>;

    explicit LazyGridView(QWidget* parent = nullptr);

    void setLayoutFunction(Layout layout);
    LazyGridLayout layoutFor(int width) const;

protected:
    int itemsHeight(int width) const override;
    QRect itemRect(int index, int width) const override;
    std::pair<int, int> itemsIn(int top, int bottom, int width) const override;

private:
    Layout layout_;
};

} // namespace olp
