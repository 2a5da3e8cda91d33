/*
 * Paints one tappable line for a date range and hands that same range back through the callback
 * when it is tapped. The text is built once in the constructor, so later changes to the shared
 * range don't show.
 */
#include "pages/routes/RangeRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "pages/routes/ScheduleRangeFormRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

RangeRow::RangeRow(RangePtr range, std::function<void(const RangePtr&)> onTap, bool isLast, QWidget* parent)
    : QWidget(parent), range_(std::move(range)), onTap_(std::move(onTap)), isLast_(isLast)
{
    setObjectName(QStringLiteral("rangeRow"));
    setFixedHeight(50);
    setCursor(Qt::PointingHandCursor);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 0, 12, 0);
    // Reads range_ because the parameter was moved from; the range must not be null.
    label_ = ZizidTheme::label(rangeform::dayText(range_->start_at(), QString()) + QStringLiteral(" - ")
                                   + rangeform::dayText(range_->end_at(), QString()),
                               ZizidTheme::bodyText(18, 400, Qt::black), this);
    line->addWidget(label_, 1);
    line->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(20, 400, Qt::black), this));
}

QString RangeRow::text() const
{
    return label_->text();
}

void RangeRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release still inside the row counts, so dragging off cancels the tap; an empty
    // callback is skipped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(range_);
}

void RangeRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!isLast_)
        p.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(0xFF9E9E9E));
}

} // namespace olp
