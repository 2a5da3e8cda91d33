/*
 * Places items in lines at their hinted sizes and starts a new line when the next one does not
 * fit. One routine, arrange(), serves both measuring and placing, so the height promised for a
 * width matches the height used.
 */
#include "ui/widgets/FlowLayout.h"

#include <QWidget>

namespace olp {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), gap_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // QLayout leaves its items to the subclass. Deleting a widget's layout item does not delete
    // the widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that geometry() returns.
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items_) {
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + gap_;
        // The first item of a line never wraps, so one that is too wide sticks out instead of
        // looping onto new lines. In a width of 100 with a gap of 6, items of 40 x 20 end at 40,
        // 86 and 132; the third goes to y 26, and the height is 46.
        if (nextX - gap_ > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y += lineHeight + gap_;
            nextX = x + hint.width() + gap_;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace olp
