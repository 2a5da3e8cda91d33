/*
 * Stops input meant for a modal route from reaching what lies beneath: events its children leave
 * unhandled are accepted here, except Escape, which is ignored so that Qt passes it to the parent.
 * Tab is walked by hand along the focus chain.
 */
#include "ui/ModalBarrier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace olp {

ModalBarrier::ModalBarrier(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    // Lets the barrier hold the focus itself, so keys arrive here even when no child can take
    // them.
    setFocusPolicy(Qt::StrongFocus);
    // Also stops mouse moves, which have no handler here.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ModalBarrier::paintEvent(QPaintEvent*)
{
    // A fully transparent barrier paints nothing but still blocks input.
    if (colour_.alpha() == 0)
        return;
    QPainter p(this);
    p.fillRect(rect(), colour_);
}

void ModalBarrier::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ModalBarrier::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void ModalBarrier::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void ModalBarrier::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void ModalBarrier::keyPressEvent(QKeyEvent* event)
{
    // Escape goes on to the navigator beneath, whose system back leaves this route.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
}

bool ModalBarrier::focusNextPrevChild(bool next)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        start = this;
    QWidget* candidate = start;
    // Walk the window's focus chain and stop at the next focusable widget of this route.
    for (int guard = 0; guard < 10000; ++guard) {
        // The chain is a ring through the whole window, so widgets outside the barrier turn up and
        // are skipped.
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == start)
            break;
        if (isAncestorOf(candidate) && candidate->isVisibleTo(this) && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // True even when no other widget was found: the focus stays put and Tab does not leave the
    // route.
    return true;
}

} // namespace olp
