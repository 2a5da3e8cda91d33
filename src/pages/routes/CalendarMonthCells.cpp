/*
 * Paints the calendar's month rows as whole strips, one widget per row instead of one per cell.
 * CalendarStopStrip draws range bars alone; CalendarDayStrip paints a square per date and then the
 * same kind of bars over them. Both hand a bottom edge to paintRangeBars, which places bars by
 * column index times kCalendarCellWidth, and rangeBarRects repeats that geometry without painting.
 * In schedule editing a mouse release becomes a column index for the owner's callback; the strip
 * doesn't change its own selection, which stays as given at construction.
 */
#include "pages/routes/CalendarMonthCells.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "pages/routes/CalendarMonthRules.h"

namespace olp {

namespace {

constexpr double kRangeBandHeight = 36;

// The bars of a row's ranges, adjustments first and holidays over them, each in a
// 36-pixel-high band whose bottom is `bottom`.
void paintRangeBars(QPainter& p, const RangesBuilder& ranges, int bottom)
{
    constexpr double w = kCalendarCellWidth;
    constexpr double h = kRangeBandHeight;
    QFont textFont = p.font();
    textFont.setPointSizeF(11);
    textFont.setWeight(QFont::Medium);
    // rangeBarRects uses the same order, so index i means the same bar in both; later bars are
    // painted over earlier ones.
    std::vector<RangeItem> items = ranges.adjustmentItems();
    items.insert(items.end(), ranges.holidayItems().begin(), ranges.holidayItems().end());
    const std::vector<double> labelRooms = calendarmonth::rangeLabelRooms(items, w);
    const QFontMetricsF metrics(textFont);
    const auto widthOf = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RangeItem& item = items[i];
        const QColor colour(item.kind == routes::Holiday ? 0xFF4CAF50 : 0xFFFFD180);
        const double left = item.startPosition * w;
        const double top = bottom - h;
        // endPosition is one past the last column: start 2 and end 5 give 3 columns, left 72 and
        // right 176. A range whose ends coincide still gets one column.
        const int columns = std::max(1, item.endPosition - item.startPosition);
        const double right = left + columns * w - 4;
        const double mid = top + h / 2;
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(left + 4, mid), QPointF(right, mid));
        if (!item.continuesBefore)
            p.drawLine(QPointF(left + 4, top + h - 15), QPointF(left + 4, top + 15));
        if (!item.continuesAfter)
            p.drawLine(QPointF(right, top + h - 15), QPointF(right, top + 15));
        else {
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            const QPointF arrow[3] = {QPointF(right, mid - 6), QPointF(right + 6, mid), QPointF(right, mid + 6)};
            p.drawPolygon(arrow, 3);
        }
        if (!item.continuesBefore && labelRooms[i] > 0) {
            // rangeLabel may return a text wider than its room, so it is still cut here.
            const QString label = metrics.elidedText(calendarmonth::rangeLabel(item, labelRooms[i], widthOf), Qt::ElideRight, labelRooms[i]);
            p.setPen(QColor(0xFF9E9E9E));
            p.setFont(textFont);
            p.drawText(QRectF(left + 8, mid, labelRooms[i], h / 2), Qt::AlignLeft | Qt::AlignTop, label);
        }
    }
}

} // namespace

std::vector<QRectF> rangeBarRects(const RangesBuilder& ranges, int bottom)
{
    constexpr double w = kCalendarCellWidth;
    constexpr double h = kRangeBandHeight;
    std::vector<RangeItem> items = ranges.adjustmentItems();
    items.insert(items.end(), ranges.holidayItems().begin(), ranges.holidayItems().end());
    std::vector<QRectF> out;
    out.reserve(items.size());
    for (const auto& item : items) {
        const double left = item.startPosition * w;
        const double top = bottom - h;
        const int columns = std::max(1, item.endPosition - item.startPosition);
        // The arrow head reaches 6 pixels past the line's end, so a continuing bar with start 2
        // and end 5 ends at 182, not 176.
        const double right = left + columns * w - 4 + (item.continuesAfter ? 6 : 0);
        // From the ticks' top to the text's bottom (the band's lower half).
        out.emplace_back(QPointF(left + 4, top + 15), QPointF(right, top + h));
    }
    return out;
}

CalendarStopStrip::CalendarStopStrip(RangesBuilder ranges, int width, QWidget* parent) : QWidget(parent), ranges_(std::move(ranges))
{
    setObjectName(QStringLiteral("calendarStopStrip"));
    // The width of the window's days; the height its scroller gives it.
    setFixedWidth(width);
    // With no minimum and an ignored vertical policy, a layout can give the strip whatever height
    // is left; the resize below only sets its size until then.
    setMinimumHeight(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    resize(width, kCalendarRowHeight);
}

void CalendarStopStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintRangeBars(p, ranges_, height());
}

CalendarDayStrip::CalendarDayStrip(std::shared_ptr<SchedulePos1> row, std::vector<QDateTime> dates, std::optional<QDateTime> selected,
                                   RangesBuilder ranges, Editing editing, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), dates_(std::move(dates)), selected_(std::move(selected)), ranges_(std::move(ranges)),
      editing_(std::move(editing))
{
    setFixedSize(static_cast<int>(dates_.size()) * kCalendarCellWidth, kCalendarRowHeight);
    // Qt doesn't clear the background under this attribute, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (editing_.on)
        setCursor(Qt::PointingHandCursor);
}

void CalendarDayStrip::tapAt(const QPoint& point)
{
    // A negative x is refused before the division, since -5 / 36 truncates to 0 and would hit the
    // first day. The height plays no part: x = 80 gives index 2 at whatever y.
    if (!editing_.on || !editing_.onTap || point.x() < 0)
        return;
    const int index = point.x() / kCalendarCellWidth;
    if (index < static_cast<int>(dates_.size()))
        editing_.onTap(index);
}

void CalendarDayStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tapAt(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void CalendarDayStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    QFont countFont = font();
    countFont.setPointSizeF(10);
    countFont.setWeight(QFont::Medium);
    for (std::size_t i = 0; i < dates_.size(); ++i) {
        const auto look = calendarmonth::cellLook(*row_, dates_[i]);
        const bool faded = selected_ && *selected_ != dates_[i];
        QColor fill(look.fill);
        QColor border(look.border);
        double borderWidth = 0.5;
        if (faded)
            fill.setAlphaF(0.2);
        // Editing replaces the visit's border colour and leaves it unfaded, so the pick frame
        // stays clear on faded days too.
        if (editing_.on) {
            const bool picked = editing_.selected.contains(static_cast<int>(i));
            border = picked ? QColor(0xFFDB2800) : QColor(Qt::black);
            borderWidth = picked ? 3 : 1.5;
        } else if (faded) {
            border.setAlphaF(0.2);
        }
        const int x = static_cast<int>(i) * kCalendarCellWidth;
        // The square leaves 2 pixels free at each side of its 36-pixel column, and 12 above it for
        // the count.
        const QRectF square(x + 2, 12, 32, 32);
        p.setPen(QPen(border, borderWidth));
        p.setBrush(fill);
        p.drawRoundedRect(square, 4, 4);
        if (look.skipPickOrder) {
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(QPointF(square.right() - 22, square.top() + 28), QPointF(square.right() - 6, square.top() + 20));
        }
        if (look.count > 1) {
            p.setPen(Qt::black);
            p.setFont(countFont);
            p.drawText(QRectF(x, 0, kCalendarCellWidth - 2, 12), Qt::AlignRight | Qt::AlignTop, QString::number(look.count));
        }
    }
    // Drawn last, over the squares. In a strip 73 pixels high the bars' bottom is 49, so their
    // band runs from 13 to 49.
    paintRangeBars(p, ranges_, height() - 24);
}

} // namespace olp
