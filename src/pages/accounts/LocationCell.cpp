/*
 * Shows one location as a clickable row with its title, code and address, copied from the group at
 * construction, and reports a left click through the callback it was given.
 */
#include "pages/accounts/LocationCell.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "ui/cards/LocationCards.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

LocationCell::LocationCell(const LocationGroup& group, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("locationCell"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#locationCell { background: white; border-bottom: 1px solid #E0E0E0; }"));
    setCursor(Qt::PointingHandCursor);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 10, 16, 10);
    // A group without a location falls back to an empty message, so its title line reads " ()".
    const customers::Location location = group.location.value_or(customers::Location());
    col->addWidget(ZizidTheme::label(qs(location.title()) + QStringLiteral(" (") + qs(location.code()) + QLatin1Char(')'),
                                     ZizidTheme::bodyText(16, 500, Qt::black), this));
    col->addWidget(ZizidTheme::label(customerLocationAddressLine(location), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this));
}

void LocationCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, so letting go outside the cell cancels
    // the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && onTap_)
        onTap_();
    // The cell is still used after onTap_, so the callback must not delete it directly.
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
