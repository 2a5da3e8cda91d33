/*
 * Paints one fixed-size day title from the values given to its constructor: weekday, day of the
 * month and visit count, stacked in three bands. The texts read the stored date in UTC, while
 * today comes from the local calendar. Nothing changes after construction, so a new selection,
 * count or day needs a new cell; a left click just calls the given callback.
 */
#include "pages/routes/ColumnTitleCell.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr int kWidth = 36;
constexpr int kHeight = 50;
constexpr int kBoxWidth = 28;
constexpr int kCircle = 20;

QFont pixelFont(int size, int weight = 400)
{
    return ZizidTheme::font(size, weight);
}

} // namespace

ColumnTitleCell::ColumnTitleCell(const QDateTime& date, bool isSelected, std::optional<int> visitsCount, std::function<void()> onTap,
                                 std::optional<QDate> today, QWidget* parent)
    : QWidget(parent), date_(date), selected_(isSelected), count_(visitsCount), onTap_(std::move(onTap)),
      today_(isTodayOn(date, today.value_or(Platform::instance().clock().now().toLocalTime().date())))
{
    setObjectName(QStringLiteral("calendarDayTitle"));
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setToolTip(date_.toUTC().date().toString(QStringLiteral("dddd d MMMM yyyy")));
}

bool ColumnTitleCell::isTodayOn(const QDateTime& date, const QDate& today)
{
    // The date is a UTC midnight, so its day has to be read in UTC: in a zone five hours behind,
    // its local day would be the one before.
    return date.toUTC().date() == today;
}

QString ColumnTitleCell::weekdayText() const
{
    return QLocale(QLocale::English).dayName(date_.toUTC().date().dayOfWeek(), QLocale::ShortFormat);
}

QString ColumnTitleCell::dayText() const
{
    return date_.toUTC().date().toString(QStringLiteral("dd"));
}

QString ColumnTitleCell::countText() const
{
    return count_ ? QString::number(*count_) : QString();
}

void ColumnTitleCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box((kWidth - kBoxWidth) / 2.0, 0, kBoxWidth, kHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(selected_ ? QColor(ZizidTheme::kBrand) : QColor(Qt::white));
    p.drawRoundedRect(box, 4, 4);
    const QColor quiet = selected_ ? QColor(Qt::white) : QColor(ZizidTheme::kGrey);
    // Three lines spread over the height: weekday, day in its circle, count.
    const double third = kHeight / 3.0;
    p.setFont(pixelFont(12));
    p.setPen(quiet);
    p.drawText(QRectF(0, 0, kWidth, third), Qt::AlignCenter, weekdayText());
    // A band is 50/3, about 16.7 pixels high, so the 20-pixel circle reaches about 1.7 pixels into
    // both neighbours and runs from 15 to 35.
    const QRectF circle((kWidth - kCircle) / 2.0, third + (third - kCircle) / 2.0, kCircle, kCircle);
    if (today_) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ZizidTheme::kBrand));
        p.drawEllipse(circle);
    }
    p.setFont(pixelFont(today_ && !selected_ ? 12 : 15));
    p.setPen(today_ || selected_ ? QColor(Qt::white) : QColor(Qt::black));
    p.drawText(circle.adjusted(-4, 0, 4, 0), Qt::AlignCenter, dayText());
    if (count_) {
        p.setFont(pixelFont(10));
        p.setPen(quiet);
        p.drawText(QRectF(0, 2 * third, kWidth, third), Qt::AlignCenter, countText());
    }
}

void ColumnTitleCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the cell cancels the click. The callback may be empty, and calling an
    // empty std::function would throw, hence the last test.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
