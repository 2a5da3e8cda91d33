/*
 * Lays a title block over a check box and slides the block sideways to hide or uncover it. The
 * slide value, 0 to 1, is the only input of place(), besides the cell's size, and both setSlide
 * and a resize run it again. The children are positioned by hand because they overlap, which a
 * layout would not allow. Taps are handed to the two callbacks, either of which may be empty.
 */
#include "pages/routes/StopRowTitleCell.h"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/UIScheduleItem.h"
#include "pages/routes/CalendarRowCheckBox.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

// The texts' block: painted light grey itself, so it hides the check box under it.
class StopTitleBlock : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgba(StopRowTitleCell::kBackground)); }
};

} // namespace

StopRowTitleCell::StopRowTitleCell(std::shared_ptr<UIScheduleItemStop> stop, bool isSelected, bool isEditingRanges, Actions actions,
                                   QWidget* parent)
    : QWidget(parent), stop_(std::move(stop)), selected_(isSelected), slide_(isEditingRanges ? 1.0 : 0.0)
{
    setObjectName(QStringLiteral("calendarStopTitle"));
    setFixedHeight(kHeight);
    check_ = calendarRowCheckBox(isSelected, true, this);
    const bool selected = isSelected;
    // The selection is captured as it was at construction, so repeated taps report the same value
    // until the cell is built anew.
    connect(check_, &QPushButton::clicked, this, [onSelect = actions.onSelect, selected]() {
        if (onSelect)
            onSelect(!selected);
    });

    // Created after the check box, so it is stacked above it.
    block_ = new StopTitleBlock(this);
    block_->setObjectName(QStringLiteral("calendarStopTitleBlock"));
    auto* column = new QVBoxLayout(block_);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(0);
    column->addStretch();
    const QString customer = stop_ ? QString::fromStdString(stop_->customer.title()) : QString();
    const QString location = stop_ ? QString::fromStdString(stop_->customerLocation.title()) : QString();
    // With no stop, or with both titles blank, no link is made and customerLink() stays null.
    if (customer.trimmed().isEmpty() && location.trimmed().isEmpty()) {
        column->addWidget(ZizidTheme::label(QStringLiteral("No customer location"), ZizidTheme::bodyText(13, 600, Qt::black), block_));
    } else {
        const int customerId = stop_ ? stop_->customer.id() : 0;
        // A customer id of 0 still shows the title, but tapping it does nothing.
        link_ = new LinkText(titleCase(customer), ZizidTheme::bodyText(16, 600, Qt::black), [onCustomer = actions.onCustomer, customerId]() {
            if (onCustomer && customerId)
                onCustomer(customerId);
        }, block_);
        link_->setObjectName(QStringLiteral("calendarCustomerLink"));
        column->addWidget(link_, 0, Qt::AlignLeft);
        // The raw titles are compared, before titleCase changes them.
        if (location != customer) {
            auto* place = ZizidTheme::label(titleCase(location), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), block_);
            place->setObjectName(QStringLiteral("calendarStopLocation"));
            // Lets the label shrink below its text's width in a narrow column.
            place->setMinimumWidth(1);
            column->addWidget(place);
        }
    }
    column->addStretch();
    place();
}

// Uses the left edge of range editing, the larger of the two, so the width suffices at any slide.
QSize StopRowTitleCell::sizeHint() const
{
    return QSize(kTitleLeftEditingRanges + block_->sizeHint().width(), kHeight);
}

void StopRowTitleCell::setSlide(double slide)
{
    slide_ = std::clamp(slide, 0.0, 1.0);
    place();
}

void StopRowTitleCell::place()
{
    check_->move(kCheckLeft, (height() - check_->height()) / 2);
    // Wholly covered outside range editing.
    check_->setVisible(slide_ > 0.0);
    // Interpolates between 8 and 33: a slide of 0.5 gives 20.5, rounded to 21. The block always
    // reaches the right edge, and its width stops at 0 when the cell is narrower than the offset.
    const int left = static_cast<int>(std::lround(kTitleLeft + (kTitleLeftEditingRanges - kTitleLeft) * slide_));
    block_->setGeometry(left, 0, std::max(0, width() - left), height());
}

void StopRowTitleCell::resizeEvent(QResizeEvent*)
{
    place();
}

void StopRowTitleCell::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(kBackground));
}

} // namespace olp
