/*
 * Holds the totals tiles in a scroll area and switches between a layout that fits the width and a
 * wider phone layout that scrolls sideways. The constructor starts with the former; each resize
 * asks isMobile and calls setPhone only when the answer has changed.
 */
#include "pages/visits/VisitsTotalsBandWidget.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "pages/visits/VisitsTotalsWidget.h"
#include "ui/Navigator.h"

namespace olp {

VisitsTotalsBandWidget::VisitsTotalsBandWidget(QWidget* parent) : QScrollArea(parent), totals_(new VisitsTotalsWidget())
{
    setObjectName(QStringLiteral("visitsTotalsBand"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(totals_);
    setPhone(false);
}

void VisitsTotalsBandWidget::setPhone(bool phone)
{
    phone_ = phone;
    totals_->setMinimumWidth(phone ? kPhoneWidth : 0);
    setHorizontalScrollBarPolicy(phone ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The phone height adds room for the scroll bar, which would otherwise take it from the tiles,
    // with no vertical scrolling to reach them.
    setFixedHeight(totals_->height() + (phone ? horizontalScrollBar()->sizeHint().height() : 0));
}

void VisitsTotalsBandWidget::resizeEvent(QResizeEvent* event)
{
    if (isMobile(this) != phone_)
        setPhone(!phone_);
    QScrollArea::resizeEvent(event);
}

} // namespace olp
