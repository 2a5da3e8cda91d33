#include "pages/login/ShakeHolder.h"

#include <cmath>

#include <QEvent>

namespace olp {

ShakeHolder::ShakeHolder(QWidget* child, QWidget* parent) : QWidget(parent), child_(child)
{
    child_->setParent(this);
    // The form is not in a layout of the holder: when it grows (a sign-in error line shown),
    // the holder asks its own layout for the new size, so the Login button keeps its height.
    child_->installEventFilter(this);
}

bool ShakeHolder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == child_ && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void ShakeHolder::setOffset(double offset)
{
    offset_ = offset;
    place();
}

QSize ShakeHolder::sizeHint() const
{
    return child_->sizeHint();
}

QSize ShakeHolder::minimumSizeHint() const
{
    return child_->minimumSizeHint();
}

void ShakeHolder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ShakeHolder::place()
{
    child_->setGeometry(rect().translated(static_cast<int>(std::lround(offset_)), 0));
}

} // namespace olp
