/*
 * Animates the value of an area's vertical scroll bar down to its minimum. The animation is a
 * named child of the bar, which is how a later call finds it.
 */
#include "ui/widgets/ScrollToTop.h"

#include <QAbstractScrollArea>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace olp {

QPropertyAnimation* scrollToTopAnimated(QAbstractScrollArea* area)
{
    if (!area)
        return nullptr;
    auto* bar = area->verticalScrollBar();
    // Two animations would both write the bar's value, so an earlier one is stopped before the
    // position is read.
    for (auto* running : bar->findChildren<QPropertyAnimation*>(QStringLiteral("scrollToTop"), Qt::FindDirectChildrenOnly))
        running->stop();
    if (bar->value() == bar->minimum())
        return nullptr;
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setObjectName(QStringLiteral("scrollToTop"));
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::InCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(bar->minimum());
    // The animation deletes itself when it ends or is stopped, so a caller must not keep the plain
    // pointer beyond that.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace olp
