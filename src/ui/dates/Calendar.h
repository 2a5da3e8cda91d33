#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QPoint>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace olp {

class ChevronButton;

// One cell of the month calendar: transparent; with content it shows it and runs the tap
// action when pressed, without content it is empty and ignores taps.
class CalendarTile : public QWidget {
    Q_OBJECT
public:
    CalendarTile(std::function<void()> onTileTap, QWidget* tileContent, QWidget* parent = nullptr);
    QWidget* tileContent() const { return content_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTileTap_;
    QWidget* content_ = nullptr;
};

// A month of whole weeks, Sunday to Saturday, under a header with the month arrows,
// "Today" and the month's title. What a day shows is its owner's (the day view builder);
// the calendar tracks the selected day, pages by the arrows and by horizontal drags on the
// grid, and reports a tapped day (midnight UTC) and "Today" (the current moment).
class Calendar : public QWidget {
    Q_OBJECT
public:
    // (day as midnight UTC, isSelected, isInShownMonth) -> the day's view.
    using DayViewBuilder = std::function<QWidget*(const QDateTime& day, bool isSelected, bool isInShownMonth)>;

    explicit Calendar(std::function<void(const QDateTime&)> onDayPicked = {}, DayViewBuilder dayViewBuilder = {},
                      QWidget* parent = nullptr);

    QDateTime selectedDay() const { return selectedDay_; }
    const std::vector<QDateTime>& gridDays() const { return gridDays_; }
    QString monthTitle() const { return monthTitle_; }
    CalendarTile* tile(int index) const;
    ChevronButton* previousButton() const { return previous_; }
    ChevronButton* nextButton() const { return next_; }
    QWidget* todayLink() const { return today_; }
    QWidget* grid() const { return grid_; }

    void previousMonth();
    void nextMonth();
    void resetToToday();
    // The drag on the grid: where it began (window x), where the pointer is, its end.
    void beginSwipe(double windowX);
    void updateSwipe(double windowX);
    void endSwipe();
    std::optional<QString> swipeDirection() const { return swipeDirection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void pick(const QDateTime& day);
    void watch(QWidget* widget);

    std::function<void(const QDateTime&)> onDayPicked_;
    DayViewBuilder dayViewBuilder_;
    QDateTime selectedDay_;
    std::vector<QDateTime> gridDays_;
    QString monthTitle_;
    double swipeStartX_ = 0;
    std::optional<QString> swipeDirection_;

    ChevronButton* previous_ = nullptr;
    ChevronButton* next_ = nullptr;
    QWidget* today_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    std::vector<CalendarTile*> tiles_;
    bool pressed_ = false;
    bool swiping_ = false;
    QPoint pressAt_;
};

} // namespace olp
