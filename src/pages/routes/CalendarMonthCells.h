#pragma once

// The content strips of the calendar's month view: a stop's strip under its range bars, and
// a point-of-sale row's day cells, which in schedule editing pick visits and empty days.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QRectF>
#include <QSet>
#include <QWidget>

#include "blocs/routes/RangesBuilder.h"
#include "models/UIScheduleItem.h"

namespace olp {

constexpr int kCalendarCellWidth = 36;
constexpr int kCalendarRowHeight = 73;

// What a row's range bar draws (its ticks, line, arrow head and text) in a strip whose bars
// sit on `bottom`, one rectangle per bar: adjustments first, then holidays.
std::vector<QRectF> rangeBarRects(const RangesBuilder& ranges, int bottom);

// A stop's own row: an empty strip under its range bars. It takes the height its row leaves
// under the stop's title, and its bars stand on its bottom edge, so they show whatever the
// title's height.
class CalendarStopStrip : public QWidget {
public:
    CalendarStopStrip(RangesBuilder ranges, int width, QWidget* parent = nullptr);
    std::vector<QRectF> barRects() const { return rangeBarRects(ranges_, height()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    RangesBuilder ranges_;
};

// A point-of-sale row's day cells, painted in one go: a 32-pixel square per date in the
// colours of its visit, the visit count above 1, the skipped pick order struck through, and
// every date but the selected one faded. In schedule editing the selected cells have a
// thick accent frame and a tap reports the cell's index.
struct CalendarDayEditing {
    bool on = false;
    // The window indexes of the row's selected cells (visits or empty days).
    QSet<int> selected;
    std::function<void(int)> onTap;
};

class CalendarDayStrip : public QWidget {
public:
    using Editing = CalendarDayEditing;
    CalendarDayStrip(std::shared_ptr<SchedulePos1> row, std::vector<QDateTime> dates, std::optional<QDateTime> selected,
                     RangesBuilder ranges, Editing editing = {}, QWidget* parent = nullptr);

    // What a tap at the point does (nothing outside schedule editing or off the squares).
    void tapAt(const QPoint& point);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<SchedulePos1> row_;
    std::vector<QDateTime> dates_;
    std::optional<QDateTime> selected_;
    RangesBuilder ranges_;
    Editing editing_;
};

} // namespace olp
