/*
 * Runs the given callback when the left button is released, after QLabel's own handling; with an
 * empty callback a click does nothing.
 */
#include "pages/maintenance/MaintenanceTapLabel.h"

#include <QMouseEvent>

namespace olp {

MaintenanceTapLabel::MaintenanceTapLabel(std::function<void()> onTap, QWidget* parent) : QLabel(parent), onTap_(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

void MaintenanceTapLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onTap_)
        onTap_();
}

} // namespace olp
