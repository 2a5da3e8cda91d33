/*
 * Builds the labels and the bar of a route card once and refills them from each summary that bind
 * receives. The bound summary is shared state: dateLabel words its dates, and tap hands it to the
 * action together with that label. A left click reaches tap through the mouse release.
 */
#include "pages/money_room/RouteCardWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/UIRoute.h"
#include "pages/money_room/MoneyRoomPageRules.h"
#include "pages/money_room/RouteProgressBarWidget.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/platform/Platform.h"

namespace olp {

RouteCardWidget::RouteCardWidget(OnTap onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(10, 6, 10, 8);
    col->setSpacing(2);
    date_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey600)));
    col->addWidget(date_);
    auto* row = new QHBoxLayout();
    code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 700, Qt::black));
    unassigned_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 600, QColor(ZizidTheme::kBrand)));
    row->addWidget(code_, 1);
    row->addWidget(unassigned_);
    // The two labels in this row were made without a parent; adding the row to a layout that
    // already belongs to content gives them one.
    col->addLayout(row);
    driver_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey)));
    col->addWidget(driver_);
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    col->addWidget(line);
    bar_ = new RouteProgressBarWidget();
    col->addWidget(bar_);
    ZizidCardStyle style;
    style.padding = QMargins(0, 0, 0, 0);
    style.shadow = true;
    auto* card = new ZizidCard(content, style, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

// Worked out against the clock on each call, so the label passed by a tap may differ from the text
// set at bind time, for instance after midnight.
QString RouteCardWidget::dateLabel() const
{
    return summary_ ? moneyroompages::datesLabel(summary_->dates, Platform::instance().clock().now()) : QString();
}

// With null, dateLabel turns empty and tap does nothing. A summary without a route still binds,
// with empty code and driver texts.
void RouteCardWidget::bind(const std::shared_ptr<UIRouteWithDate>& summary)
{
    summary_ = summary;
    if (!summary)
        return;
    date_->setText(dateLabel());
    code_->setText(summary->route ? summary->route->code : QString());
    unassigned_->setText(QString::number(summary->countOperationCount) + QStringLiteral(" Unassigned"));
    driver_->setText(summary->route ? summary->route->driverName.value_or(QString()) : QString());
    bar_->setBar(moneyroompages::typeOfBag(*summary));
}

void RouteCardWidget::tap()
{
    if (summary_ && onTap_)
        onTap_(summary_, dateLabel());
}

void RouteCardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Both the position and rect() are in the card's own coordinates, so dragging off the card
    // before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
