/*
 * Keeps several horizontally scrolled views at one offset. A view turns wheel, drag and release
 * events into moveTo or fling on its controller; moveTo shifts the attached peers, then its own
 * view, and lastly lets the group report its offset. A fling is an animation that calls moveTo at
 * each step, so peers follow a glide as they follow a drag. Each view clamps the offset to its own
 * content, and offset() reports that clamped value while a view is attached.
 */
#include "ui/table/LinkedScroll.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace olp {

namespace {
// Each glide runs this long in milliseconds, so a faster release covers more distance in the same
// time.
constexpr int kGlideMs = 600;
// How far a glide carries, per pixel-per-second of release speed.
constexpr double kGlideSeconds = 0.3;
// Below this release speed a drag just stops.
constexpr double kMinGlideSpeed = 150.0;
// Pixels per notch of the wheel.
constexpr double kWheelStep = 48.0;
} // namespace

// ---- member -------------------------------------------------------------------------

LinkedScrollController::LinkedScrollController(LinkedScrollControllerGroup* group, double initialOffset)
    : QObject(group), group_(group), initialOffset_(initialOffset)
{
}

double LinkedScrollController::offset() const
{
    return view_ ? view_->offset() : initialOffset_;
}

void LinkedScrollController::attach(LinkedScrollView* view)
{
    view_ = view;
}

void LinkedScrollController::detach(LinkedScrollView* view)
{
    // A rebuilt view attaches before the old one is destroyed, so the old view's late detach must
    // not cut off its successor.
    if (view_ == view) {
        if (glide_)
            glide_->stop();
        view_ = nullptr;
    }
}

double LinkedScrollController::plainMove(double offset)
{
    if (!view_)
        return 0.0;
    const double before = view_->offset();
    const double overscroll = view_->setOffset(offset);
    if (view_->offset() != before)
        Q_EMIT offsetChanged(view_->offset());
    return overscroll;
}

double LinkedScrollController::moveTo(double offset)
{
    if (!view_ || offset == view_->offset())
        return 0.0;
    // Peers get the unclamped offset through plainMove, which passes nothing on, so members do not
    // call each other in circles. attachedMembers returns a copy, so a slot that adds or disposes
    // members does not upset the loop.
    for (LinkedScrollController* peer : group_->attachedMembers())
        if (peer != this)
            peer->plainMove(offset);
    // With a maximum offset of 300, moveTo(340) stops at 300 and returns 40.
    const double overscroll = plainMove(offset);
    group_->memberMoved();
    return overscroll;
}

void LinkedScrollController::hold()
{
    for (LinkedScrollController* member : group_->attachedMembers())
        if (member->glide_)
            member->glide_->stop();
}

bool LinkedScrollController::isGliding() const
{
    return glide_ && glide_->state() == QAbstractAnimation::Running;
}

void LinkedScrollController::fling(double pixelsPerSecond)
{
    if (!view_ || std::abs(pixelsPerSecond) < kMinGlideSpeed)
        return;
    // Two running glides would pull the group to different offsets in turn, so the others end
    // before this one starts.
    hold();
    if (!glide_) {
        glide_ = new QVariantAnimation(this);
        glide_->setDuration(kGlideMs);
        glide_->setEasingCurve(QEasingCurve::OutCubic);
        connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            if (moveTo(v.toDouble()) != 0.0)
                glide_->stop(); // ran into an end
        });
    }
    const double from = view_->offset();
    // At 1000 pixels per second from offset 200 the target is 200 + 1000 * 0.3 = 500, or the
    // view's maximum if that is smaller.
    const double to = std::clamp(from + pixelsPerSecond * kGlideSeconds, 0.0, view_->maxOffset());
    glide_->setStartValue(from);
    glide_->setEndValue(to);
    glide_->start();
}

void LinkedScrollController::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    if (glide_)
        glide_->stop();
    // Leaving the group and clearing both pointers takes effect now, so the view's destructor
    // finds no controller to detach from. Deletion waits for the event loop, because a signal of
    // this member may still be running.
    group_->remove(this);
    if (view_)
        view_->controller_ = nullptr;
    view_ = nullptr;
    deleteLater();
}

// ---- group --------------------------------------------------------------------------

LinkedScrollControllerGroup::LinkedScrollControllerGroup(QObject* parent) : QObject(parent) {}

LinkedScrollController* LinkedScrollControllerGroup::addAndGet()
{
    auto* member = new LinkedScrollController(this, offset());
    members_.push_back(member);
    return member;
}

std::vector<LinkedScrollController*> LinkedScrollControllerGroup::attachedMembers() const
{
    std::vector<LinkedScrollController*> out;
    for (auto* m : members_)
        if (m->isAttached())
            out.push_back(m);
    return out;
}

bool LinkedScrollControllerGroup::hasAttachedMembers() const
{
    return std::any_of(members_.begin(), members_.end(), [](auto* m) { return m->isAttached(); });
}

double LinkedScrollControllerGroup::offset() const
{
    for (auto* m : members_)
        if (m->isAttached())
            return m->offset();
    return 0.0;
}

void LinkedScrollControllerGroup::remove(LinkedScrollController* member)
{
    members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
}

void LinkedScrollControllerGroup::memberMoved()
{
    if (!hasAttachedMembers())
        return;
    const double now = offset();
    // lastOffset_ starts empty, so the first move is reported whatever its value.
    if (lastOffset_ && *lastOffset_ == now)
        return;
    lastOffset_ = now;
    Q_EMIT offsetChanged(now);
}

// ---- view ---------------------------------------------------------------------------

LinkedScrollView::LinkedScrollView(LinkedScrollController* controller, QWidget* content, QWidget* parent)
    : QWidget(parent), controller_(controller), content_(content)
{
    setObjectName(QStringLiteral("linkedScrollView"));
    content_->setParent(this);
    if (controller_) {
        // A member that already shows elsewhere (a rebuilt header) keeps its offset.
        offset_ = controller_->isAttached() ? controller_->offset() : controller_->initialOffset();
        controller_->attach(this);
    }
    content_->move(static_cast<int>(-std::lround(offset_)), 0);
    watch(this);
}

LinkedScrollView::~LinkedScrollView()
{
    if (controller_)
        controller_->detach(this);
}

double LinkedScrollView::maxOffset() const
{
    return std::max(0, content_->width() - width());
}

double LinkedScrollView::setOffset(double offset)
{
    const double clamped = std::clamp(offset, 0.0, maxOffset());
    offset_ = clamped;
    content_->move(static_cast<int>(-std::lround(offset_)), 0);
    return offset - clamped;
}

void LinkedScrollView::resizeEvent(QResizeEvent*)
{
    content_->resize(content_->width(), height());
    // A wider view has a smaller maximum, so the offset is clamped again; this shifts this view
    // alone and emits nothing.
    setOffset(offset_);
}

void LinkedScrollView::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    double dx = 0;
    if (angle.x() != 0)
        dx = -angle.x() / 120.0 * kWheelStep;
    else if (event->modifiers() & Qt::ShiftModifier)
        dx = -angle.y() / 120.0 * kWheelStep;
    if (dx == 0 || !controller_) {
        event->ignore(); // vertical turns scroll the rows
        return;
    }
    controller_->hold();
    controller_->moveTo(offset_ + dx);
    event->accept();
}

void LinkedScrollView::watch(QWidget* widget)
{
    // Presses land on the content's child widgets, so those present now are filtered too; children
    // added later are not.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool LinkedScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (!controller_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            break;
        // A press stops every glide of the group; this view leads from now on.
        controller_->hold();
        pressed_ = true;
        dragging_ = false;
        // Global positions are used because the content moves under the pointer, which would shift
        // local ones.
        pressAt_ = e->globalPosition().toPoint();
        pressOffset_ = offset_;
        lastMoveMs_ = static_cast<qint64>(e->timestamp());
        lastMoveX_ = e->globalPosition().x();
        velocity_ = 0;
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!pressed_ || !(e->buttons() & Qt::LeftButton))
            break;
        const double x = e->globalPosition().x();
        if (!dragging_ && std::abs(x - pressAt_.x()) >= QApplication::startDragDistance())
            dragging_ = true;
        if (!dragging_)
            break;
        const qint64 ms = static_cast<qint64>(e->timestamp());
        // The sign is turned since dragging left raises the offset: 12 pixels left in 8 ms gives
        // +1500. Moves with the same timestamp keep the previous speed, which avoids a division by
        // zero.
        if (ms > lastMoveMs_)
            velocity_ = -(x - lastMoveX_) * 1000.0 / static_cast<double>(ms - lastMoveMs_);
        lastMoveMs_ = ms;
        lastMoveX_ = x;
        // Measured from the press point, not added up per move, so clamping at an end leaves no
        // drift.
        controller_->moveTo(pressOffset_ - (x - pressAt_.x()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || !pressed_)
            break;
        pressed_ = false;
        if (!dragging_)
            break;
        dragging_ = false;
        controller_->fling(velocity_);
        return true; // a drag is no click
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
