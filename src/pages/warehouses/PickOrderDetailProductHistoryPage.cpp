/*
 * Shows one pick order as a scrolling, read-only page. The page loads nothing itself:
 * openPickOrderDetail sends the request to the bloc and pushes the page, and the list widget is
 * given both blocs to work from. The page adds the app bar, the scroll area and the animated
 * return to the top.
 */
#include "pages/warehouses/PickOrderDetailProductHistoryPage.h"

#include <QPointer>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "pages/visits/VisitPickOrderListWidget.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

// The blocs come in as plain references and are handed on to the list; the page itself keeps no
// shared pointer to them.
PickOrderDetailProductHistoryPage::PickOrderDetailProductHistoryPage(VisitsBloc& visits, PickOrdersBloc& pickOrders, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickOrderDetailPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#pickOrderDetailPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(QStringLiteral("Pick Order Detail"), ZizidTheme::appText(20, Qt::black, 500));
    col->addWidget(new ZizidAppBar(bar, this));

    VisitPickOrderListWidget::Options options;
    options.isEditable = false;
    options.showPosInfo = true;
    list_ = new VisitPickOrderListWidget(visits, pickOrders, options);
    scroll_ = new QScrollArea();
    scroll_->setObjectName(QStringLiteral("pickOrderDetailScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // The scroll area takes ownership of the list, so list_ is valid only as long as the scroll
    // area is.
    scroll_->setWidget(list_);
    col->addWidget(scroll_, 1);

    QPointer<PickOrderDetailProductHistoryPage> self(this);
    auto* toTop = new ToTopButton([self]() {
        if (self)
            self->scrollToTop();
    });
    toTop->setObjectName(QStringLiteral("pickOrderDetailToTop"));
    // The button sits in the column below the scroll area, not inside it, so it does not scroll
    // away with the list.
    col->addWidget(toTop, 0, Qt::AlignRight | Qt::AlignBottom);
}

void PickOrderDetailProductHistoryPage::scrollToTop()
{
    auto* bar = scroll_->verticalScrollBar();
    // The scroll bar is both the target and the parent, so the animation cannot outlive what it
    // moves; otherwise it deletes itself when it stops.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(300);
    // InQuad starts slowly and speeds up towards the top.
    animation->setEasingCurve(QEasingCurve::InQuad);
    animation->setStartValue(bar->value());
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void openPickOrderDetail(QWidget* from, const std::shared_ptr<VisitsBloc>& visits, const std::shared_ptr<PickOrdersBloc>& pickOrders, int pickOrderId)
{
    if (pickOrders)
        pickOrders->getPickOrderById(pickOrderId);
    // When no navigator is found above from, no page is created.
    if (Navigator* nav = Navigator::of(from))
        nav->push(new PickOrderDetailProductHistoryPage(*visits, *pickOrders));
}

} // namespace olp
