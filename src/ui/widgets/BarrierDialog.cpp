/*
 * Runs a modal dialog from present() to a single finished() signal. With a Navigator above the
 * context the dialog is pushed as a route and taken out through it; otherwise it lies over the
 * window as a plain child and deletes itself. User exits pass through leaveByUser() or the
 * navigator, while accept() and reject() go straight to done(). open_ and finished_ make the
 * dialog single-use and keep the result from being reported twice.
 */
#include "ui/widgets/BarrierDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"

namespace olp {

// The dialog becomes the content's parent and so its owner; content must not be null.
BarrierDialog::BarrierDialog(QWidget* context, QWidget* content, QSize contentSize)
    : QWidget(nullptr), context_(context), content_(content), contentSize_(contentSize)
{
    setObjectName(QStringLiteral("barrierDialog"));
    setFocusPolicy(Qt::StrongFocus);
    content_->setParent(this);
    content_->setFixedSize(contentSize_);
}

QRect BarrierDialog::contentRect() const
{
    QRect r(QPoint(0, 0), contentSize_);
    r.moveCenter(rect().center());
    return r;
}

void BarrierDialog::setBarrierColor(QColor color)
{
    barrier_ = color;
    update();
}

// A second call does nothing, whether the dialog is open or already closed.
void BarrierDialog::present()
{
    if (open_ || finished_)
        return;
    open_ = true;
    if (Navigator* root = Navigator::rootOf(context_)) {
        host_ = root;
        // Taken out by the navigator itself (its pop): closed without a result.
        connect(root, &Navigator::routeRemoved, this, [this](QWidget* removed) {
            if (removed == this && !finished_) {
                finished_ = true;
                open_ = false;
                Q_EMIT finished(Rejected);
            }
        });
        // Left through the navigator's system back: rejected.
        setLeaveAction(this, [this]() { reject(); });
        root->pushModal(this);
    } else {
        // Without a context the dialog becomes a window of its own, 80 pixels larger than the
        // content, which leaves a 40 pixel barrier on each side.
        QWidget* window = context_ ? context_->window() : nullptr;
        setParent(window);
        if (window)
            setGeometry(window->rect());
        else
            resize(contentSize_ + QSize(80, 80));
        show();
        raise();
    }
    content_->setGeometry(contentRect());
    setFocus();
}

void BarrierDialog::done(int result)
{
    if (finished_)
        return;
    // Both flags change before the signal, so a slot that calls done() again returns at once, and
    // the routeRemoved handler stays quiet when removeRoute() below takes the dialog out.
    finished_ = true;
    open_ = false;
    Q_EMIT finished(result);
    if (host_ && host_->holds(this)) {
        host_->removeRoute(this);
    } else {
        hide();
        // Deletion waits for the event loop because the call often comes from a signal of one of
        // the dialog's own children.
        deleteLater();
    }
}

BarrierDialog* BarrierDialog::openOver(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QList<BarrierDialog*> all = widget->window()->findChildren<BarrierDialog*>();
    // Searched from the back, as raised and later added siblings stand later in the child list.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if ((*it)->isOpen() && (*it)->isVisible())
            return *it;
    return nullptr;
}

void BarrierDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), barrier_);
}

void BarrierDialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Presses that the content leaves unhandled also arrive here; inside the box they are
    // swallowed without closing.
    if (!contentRect().contains(event->position().toPoint()))
        leaveByUser();
}

void BarrierDialog::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept(); // nothing beneath the barrier reacts
}

void BarrierDialog::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void BarrierDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (host_ && host_->holds(this)) {
            // The navigator's system back leaves the topmost route (this one).
            event->ignore();
            return;
        }
        leaveByUser();
        return;
    }
    event->accept();
}

void BarrierDialog::leaveByUser()
{
    if (host_ && host_->holds(this)) {
        host_->leave(this);
        return;
    }
    // The answer may come after the dialog is gone, so the callback holds a guarded pointer.
    QPointer<BarrierDialog> self(this);
    askToLeave(this, [self](bool leave) {
        if (leave && self)
            self->reject();
    });
}

void BarrierDialog::resizeEvent(QResizeEvent*)
{
    content_->setGeometry(contentRect());
}

bool BarrierDialog::focusNextPrevChild(bool next)
{
    // Tab stays among the dialog's own controls.
    QWidget* w = focusWidget();
    // The focus chain is a ring, so without a limit this would never end when no control can take
    // Tab. With no focused widget the search starts at the content.
    for (int guard = 0; guard < 1000; ++guard) {
        w = w ? (next ? w->nextInFocusChain() : w->previousInFocusChain()) : content_;
        if (!w || w == this)
            continue;
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace olp
