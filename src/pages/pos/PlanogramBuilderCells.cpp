/*
 * Paints a slot as a cell and lines such cells up in a row where they can be tapped or dragged.
 * The cell only draws; the row installs itself as event filter on its cells and handles their
 * left-button press, move and release. The press stores the index and grab point, the move decides
 * whether it is a drag, and the release ends in either onTap_ or finishDrag(). A drop reports two
 * indexes through onMove_ and leaves the order of cells_ as it was.
 */
#include "pages/pos/PlanogramBuilderCells.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "models/UIProduct.h"
#include "ui/Navigator.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

constexpr int kLabelHeight = 26;
constexpr int kFrame = 3;

} // namespace

PlanogramItemWidget::PlanogramItemWidget(planogram::PlanogramItem item, int height, int width, bool changed, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), changed_(changed)
{
    setObjectName(QStringLiteral("planogramCell"));
    setFixedSize(std::max(1, width), std::max(1, height));
    setCursor(Qt::PointingHandCursor);
    // Reads item_, since the parameter was moved from in the initializer list.
    setToolTip(item_.product ? item_.product->title : QString());
    phone_ = parent && isMobile(parent->window());
    address_ = productThumbnailUrl(item_.product.get());
}

// Depends on the address alone, so it answers image even while the picture is still loading.
PlanogramItemWidget::Picture PlanogramItemWidget::picture() const
{
    if (!address_.isEmpty())
        return Picture::image;
    return item_.product ? Picture::placeholder : Picture::placeholderWithPlus;
}

void PlanogramItemWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = rect().adjusted(2, 2, -2, -2);
    p.fillRect(box, changed_ ? QColor(ZizidTheme::kOrangeBright) : QColor(Qt::white));
    // bottom() is the last pixel row inside the box, hence the + 1. A 100x120 cell has a 96x116
    // box from (2,2) with bottom 117, so the label covers rows 92 to 117 and the picture area is
    // left with 90 rows above it.
    const QRect label(box.left(), box.bottom() - kLabelHeight + 1, box.width(), kLabelHeight);
    QRect area(box.left(), box.top(), box.width(), std::max(0, box.height() - kLabelHeight));
    // A changed slot's orange shows as a frame around its picture.
    area = area.adjusted(kFrame, kFrame, -kFrame, -kFrame);

    QPixmap shown;
    if (!address_.isEmpty()) {
        QPointer<PlanogramItemWidget> self(this);
        // Without a pixmap yet, nothing is drawn for the picture and the callback asks for another
        // paint. The QPointer covers a cell deleted before the load ends.
        if (auto loaded = networkimage::pixmap(address_, this, [self]() {
                if (self)
                    self->update();
            }))
            shown = *loaded;
    } else {
        shown = networkimage::placeholder();
    }
    if (!shown.isNull() && area.width() > 0 && area.height() > 0) {
        const QPixmap scaled = shown.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(area.center() - QPoint(scaled.width() / 2, scaled.height() / 2), scaled);
    }
    if (!item_.product) {
        // The plus of a slot to fill.
        const int size = std::min({phone_ ? 20 : 35, area.width(), area.height()});
        const QRectF circle(area.center().x() - size / 2.0, area.center().y() - size / 2.0, size, size);
        p.setPen(QPen(QColor(ZizidTheme::kBrand), std::max(1.5, size / 12.0)));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(circle);
        const double arm = size * 0.28;
        const QPointF c = circle.center();
        p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
    }
    p.setPen(Qt::black);
    p.setFont(ZizidTheme::font(18, 500));
    p.drawText(label, Qt::AlignCenter, item_.position);
}

PlanogramReordableRow::PlanogramReordableRow(std::vector<PlanogramItemWidget*> cells, int rowIndex, int width, QWidget* parent)
    : QWidget(parent), cells_(std::move(cells)), rowIndex_(rowIndex)
{
    setObjectName(QStringLiteral("planogramReordableRow"));
    int height = 0;
    for (auto* cell : cells_) {
        // Changing the parent hides a widget in Qt, so show() has to follow.
        cell->setParent(this);
        cell->show();
        cell->installEventFilter(this);
        // The widest cell sets the step for the whole row: widths 80 and 100 put the cells at 0
        // and 100.
        cellWidth_ = std::max(cellWidth_, cell->width());
        height = std::max(height, cell->height());
    }
    setFixedSize(std::max(1, width), std::max(1, height));
    placeCells();
}

void PlanogramReordableRow::placeCells()
{
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->move(static_cast<int>(i) * cellWidth_, 0);
}

// Maps a row x to a slot, pulling positions beyond either end back in: with four cells of step
// 100, 250 gives 2, -30 gives 0 and 990 gives 3. The guard keeps out a division by zero and a
// clamp whose upper bound would be -1.
int PlanogramReordableRow::dropIndexAt(int x) const
{
    if (cells_.empty() || cellWidth_ <= 0)
        return 0;
    const int last = static_cast<int>(cells_.size()) - 1;
    return std::clamp(x / cellWidth_, 0, last);
}

bool PlanogramReordableRow::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<PlanogramItemWidget*>(watched);
    const auto found = std::find(cells_.begin(), cells_.end(), cell);
    if (!cell || found == cells_.end())
        return QWidget::eventFilter(watched, event);
    const int index = static_cast<int>(found - cells_.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            break;
        pressed_ = index;
        dragging_ = false;
        // Kept in row coordinates because the cell itself moves during a drag; grabOffset_ stays
        // in cell coordinates so the cell keeps its place under the pointer.
        pressAt_ = cell->mapTo(this, e->position().toPoint());
        grabOffset_ = e->position().toPoint().x();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (pressed_ != index || !(e->buttons() & Qt::LeftButton))
            break;
        const QPoint at = cell->mapTo(this, e->position().toPoint());
        // Below the platform's drag distance the gesture still counts as a tap.
        if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            cell->raise();
        }
        if (dragging_)
            cell->move(std::clamp(at.x() - grabOffset_, 0, std::max(0, width() - cell->width())), 0);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || pressed_ != index)
            break;
        const QPoint at = cell->mapTo(this, e->position().toPoint());
        if (dragging_) {
            finishDrag(at.x());
        } else {
            // Cleared before the callback, and no member is touched after it.
            pressed_ = -1;
            if (onTap_ && cell->rect().contains(e->position().toPoint()))
                onTap_(cell->item());
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Resets the drag state and snaps the cells back before reporting, so showing the new order is up
// to the onMove_ handler. With step 100, cell 1 dropped at x 250 reports (1, 2); a drop on its own
// slot reports nothing.
void PlanogramReordableRow::finishDrag(int x)
{
    const int from = pressed_;
    const int to = dropIndexAt(x);
    pressed_ = -1;
    dragging_ = false;
    placeCells();
    if (from != to && onMove_)
        onMove_(from, to);
}

} // namespace olp
