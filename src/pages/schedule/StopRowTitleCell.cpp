/*
 * Lays out one stop's title from left to right: a check box, then a column of texts centred by
 * stretches above and below. The constructor builds everything once, so a change of selection or
 * editing mode needs a new cell. Taps leave through the callbacks in Actions, either of which may
 * be empty.
 */
#include "pages/schedule/StopRowTitleCell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/UIScheduleItem.h"
#include "pages/schedule/CalendarRowCheckBox.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/ReCase.h"

namespace olp {

StopRowTitleCell::StopRowTitleCell(std::shared_ptr<UIScheduleItemStop> stop, bool isSelected, bool isEditingRanges, Actions actions,
                                   QWidget* parent)
    : QWidget(parent), stop_(std::move(stop)), selected_(isSelected)
{
    setObjectName(QStringLiteral("calendarStopTitle"));
    // A QWidget subclass paints its style sheet background only with this attribute, and the name
    // selector below keeps the grey off the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#calendarStopTitle { background: #EEEEEE; }"));
    setMinimumHeight(48);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 0, 0, 0);
    line->setSpacing(isEditingRanges ? 5 : 0);
    check_ = calendarRowCheckBox(isSelected, true, this);
    check_->setVisible(isEditingRanges);
    const bool selected = isSelected;
    connect(check_, &QPushButton::clicked, this, [onSelect = actions.onSelect, selected]() {
        if (onSelect)
            onSelect(!selected);
    });
    line->addWidget(check_, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->addStretch();
    // The parameter has been moved from, so the stop is read through stop_.
    const QString customer = stop_ ? QString::fromStdString(stop_->customer.title()) : QString();
    const QString location = stop_ ? QString::fromStdString(stop_->customerLocation.title()) : QString();
    // Two blank titles, which include the case of a null stop, give a plain label; link_ then
    // stays null and so does customerLink().
    if (customer.trimmed().isEmpty() && location.trimmed().isEmpty()) {
        column->addWidget(ZizidTheme::label(QStringLiteral("No customer location"), ZizidTheme::bodyText(13, 600, Qt::black), this));
    } else {
        const int customerId = stop_ ? stop_->customer.id() : 0;
        link_ = new LinkText(titleCase(customer), ZizidTheme::bodyText(16, 600, Qt::black), [onCustomer = actions.onCustomer, customerId]() {
            if (onCustomer && customerId)
                onCustomer(customerId);
        }, this);
        link_->setObjectName(QStringLiteral("calendarCustomerLink"));
        column->addWidget(link_, 0, Qt::AlignLeft);
        // The raw titles are compared, so "ACME" and "Acme" count as different and both lines
        // appear.
        if (location != customer) {
            auto* place = ZizidTheme::label(titleCase(location), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
            place->setObjectName(QStringLiteral("calendarStopLocation"));
            column->addWidget(place);
        }
    }
    column->addStretch();
    line->addLayout(column, 1);
}

} // namespace olp
