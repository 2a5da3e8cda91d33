/*
 * Builds a sheet that stands on the bottom edge of its host widget, its height kept as a share of
 * the host's. The entries are wrapped in frames inside a scroll area, and two free functions
 * decide the opening share and how a frame is rounded. Drags and host resizes end in place(),
 * which turns the share into pixels, so the sheet keeps its proportion when the window changes.
 * showDraggableBottomMenu puts the sheet on a modal route and ties a tap beside the sheet to the
 * route's handle.
 */
#include "ui/widgets/DraggableBottomMenu.h"

#include <algorithm>

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/ModalBarrier.h"

namespace olp {

double bottomMenuInitialSize(int itemCount, std::optional<double> initialSize)
{
    // A given size comes back as it is, even out of range; the constructor clamps it, so 0.05
    // opens at 0.1.
    if (initialSize)
        return *initialSize;
    return itemCount == 2 ? 0.3 : 0.35;
}

BottomMenuEntryShape bottomMenuEntryShape(int index, int itemCount)
{
    BottomMenuEntryShape shape;
    // With five entries, index 2 gets the round top, 3 stays square and 4 gets the round bottom.
    // With three entries, index 2 is both third and last and is rounded all round.
    if (index < 2)
        return shape;
    shape.grouped = true;
    shape.topRounded = index == 2;
    shape.bottomRounded = index == itemCount - 1;
    return shape;
}

namespace {

// QRgb values read as alpha, red, green, blue. QColor::fromRgba keeps the alpha byte, which the
// plain QColor(QRgb) constructor ignores.
constexpr QRgb kBottomMenuSheet = 0xFFF5F5F5;
constexpr QRgb kBottomMenuGroup = 0xFFFFFFFE;
constexpr int kBottomMenuTopRadius = 15;
constexpr int kBottomMenuEntryRadius = 10;

// Walks the outline clockwise from the left edge just below the top left corner. A rounded corner
// is a quadratic curve with the corner point as its control point; where the radius is 0 the
// straight lines meet in the corner itself.
QPainterPath partlyRoundedRect(const QRectF& r, double radius, bool top, bool bottom)
{
    QPainterPath path;
    const double t = top ? radius : 0;
    const double b = bottom ? radius : 0;
    path.moveTo(r.left(), r.top() + t);
    if (t > 0)
        path.quadTo(r.topLeft(), QPointF(r.left() + t, r.top()));
    path.lineTo(r.right() - t, r.top());
    if (t > 0)
        path.quadTo(r.topRight(), QPointF(r.right(), r.top() + t));
    path.lineTo(r.right(), r.bottom() - b);
    if (b > 0)
        path.quadTo(r.bottomRight(), QPointF(r.right() - b, r.bottom()));
    path.lineTo(r.left() + b, r.bottom());
    if (b > 0)
        path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - b));
    path.closeSubpath();
    return path;
}

// An entry as the menu frames it.
class BottomMenuEntry : public QWidget {
public:
    // Takes the item over as a child. setParent hides a widget, hence the show() after it. The
    // side margin of 13 must match the inset in paintEvent, or the item no longer lines up with
    // the white ground.
    BottomMenuEntry(QWidget* item, BottomMenuEntryShape shape, QWidget* parent) : QWidget(parent), shape_(shape)
    {
        setObjectName(QStringLiteral("bottomMenuEntry"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(shape.grouped ? 13 : 0, 0, shape.grouped ? 13 : 0, 0);
        layout->setSpacing(0);
        item->setParent(this);
        item->show();
        layout->addWidget(item);
    }
    BottomMenuEntryShape shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Header and divider paint nothing, so the sheet's grey shows behind them. Grouped frames
        // touch without spacing, which makes their separate fills look like one block.
        if (!shape_.grouped)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(partlyRoundedRect(QRectF(rect()).adjusted(13, 0, -13, 0), kBottomMenuEntryRadius, shape_.topRounded, shape_.bottomRounded),
                   QColor::fromRgba(kBottomMenuGroup));
    }

private:
    BottomMenuEntryShape shape_;
};

// The route of a bottom menu: a barrier whose tap closes it.
class BottomMenuRoute : public ModalBarrier {
public:
    using ModalBarrier::ModalBarrier;
    // May be empty; it is set after the route is shown, because the handle it needs exists only
    // then.
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        ModalBarrier::mouseReleaseEvent(event);
        // The sheet does not handle releases, so one on the sheet can travel up to this route.
        // childAt finds the sheet there and the menu stays open; it gives null only where no child
        // lies under the pointer. The callback comes last, after the base class is done with the
        // event.
        if (onTap && childAt(event->position().toPoint()) == nullptr)
            onTap();
    }
};

} // namespace

DraggableBottomMenu::DraggableBottomMenu(QList<QWidget*> items, std::optional<double> initialSize, QWidget* parent)
    : QWidget(parent), host_(parent)
{
    setObjectName(QStringLiteral("draggableBottomMenu"));
    size_ = std::clamp(bottomMenuInitialSize(static_cast<int>(items.size()), initialSize), kMinSize, kMaxSize);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgba(0xCC9E9E9E));
    shadow->setOffset(0, 7);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    // The entries start at 2 + 15 = 17 pixels, just where the sheet's round top corners end.
    column->addSpacing(15);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet's shape is painted by paintEvent of the menu itself, so the layers above it have
    // to be transparent.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, QWidget#bottomMenuList { background: transparent; }"));
    auto* list = new QWidget();
    list->setObjectName(QStringLiteral("bottomMenuList"));
    list->setAutoFillBackground(false);
    auto* entries = new QVBoxLayout(list);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* frame = new BottomMenuEntry(items[i], bottomMenuEntryShape(i, static_cast<int>(items.size())), list);
        frames_.append(frame);
        entries->addWidget(frame);
    }
    // Takes up spare height, so that a few entries stay at the top of a tall sheet instead of
    // being spread out.
    entries->addStretch(1);
    scroll->setWidget(list);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    // The host's resizes reach the sheet through this filter. place() is still called once here,
    // since a host that already has its size may send no resize.
    if (parent)
        parent->installEventFilter(this);
    place();
}

void DraggableBottomMenu::setSheetSize(double size)
{
    size_ = std::clamp(size, kMinSize, kMaxSize);
    place();
}

void DraggableBottomMenu::place()
{
    if (!host_)
        return;
    // The height is rounded down and the top is derived from it, so no gap opens below: a host 801
    // high at 0.5 gives a height of 400 and a top of 401.
    const int h = static_cast<int>(host_->height() * size_);
    setGeometry(0, host_->height() - h, host_->width(), h);
}

bool DraggableBottomMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_ && event->type() == QEvent::Resize)
        place();
    // The event is passed on, so the host still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void DraggableBottomMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(partlyRoundedRect(QRectF(rect()).adjusted(2, 2, -2, 0), kBottomMenuTopRadius, true, false), QColor::fromRgba(kBottomMenuSheet));
}

void DraggableBottomMenu::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates are used because the sheet moves under the pointer during the drag, which
    // would shift local ones.
    dragStartY_ = static_cast<int>(event->globalPosition().y());
    dragStartSize_ = size_;
    event->accept();
}

void DraggableBottomMenu::mouseMoveEvent(QMouseEvent* event)
{
    // The height check also keeps the division below from dividing by zero.
    if (!(event->buttons() & Qt::LeftButton) || !host_ || host_->height() <= 0)
        return;
    // Dragging up grows the sheet; it does not snap.
    const double moved = (dragStartY_ - event->globalPosition().y()) / host_->height();
    // Counts from the start of the drag, not from the last move, so clamped steps do not add up.
    // With a host 800 high and a start at 0.35, moving from y 600 to 440 gives 160 / 800 = 0.2 and
    // a share of 0.55.
    setSheetSize(dragStartSize_ + moved);
}

ModalRouteHandle showDraggableBottomMenu(QWidget* from, QList<QWidget*> items, std::optional<double> initialSize)
{
    auto* route = new BottomMenuRoute(QColor::fromRgba(0x8A000000));
    route->setObjectName(QStringLiteral("bottomMenuRoute"));
    // The route is the sheet's parent and so both its host and its owner; the pointer need not be
    // kept.
    new DraggableBottomMenu(std::move(items), initialSize, route);
    ModalRouteHandle handle = showModalRoute(route, from);
    route->onTap = [handle]() { handle.close(); };
    return handle;
}

} // namespace olp
