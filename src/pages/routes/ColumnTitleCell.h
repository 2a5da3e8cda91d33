#pragma once

// A day title of the calendar's month view: the weekday, the day of the month (circled when
// it is today) and the day's planned visits; filled with the accent colour when selected.
// A tap selects the day, or lets it go when it is the selected one.

#include <functional>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QWidget>

namespace olp {

class ColumnTitleCell : public QWidget {
    Q_OBJECT
public:
    // `today` is the local calendar date (the platform clock's when not given).
    ColumnTitleCell(const QDateTime& date, bool isSelected, std::optional<int> visitsCount, std::function<void()> onTap,
                    std::optional<QDate> today = std::nullopt, QWidget* parent = nullptr);

    // The date (a UTC midnight) is today when its calendar day is the local date.
    static bool isTodayOn(const QDateTime& date, const QDate& today);

    QString weekdayText() const;
    QString dayText() const;
    // Empty without a count.
    QString countText() const;
    bool isToday() const { return today_; }
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QDateTime date_;
    bool selected_;
    std::optional<int> count_;
    std::function<void()> onTap_;
    bool today_;
};

} // namespace olp
