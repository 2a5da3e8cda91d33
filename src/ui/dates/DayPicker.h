#pragma once

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QDateTime>
#include <QWidget>

#include "utils/DatePicking.h"

class QLabel;

namespace olp {

// One day of the picker's grid: the day number, drawn by its look (a circle for the start,
// a band for a range, the accent colour for today).
class DayPickerCell : public QAbstractButton {
    Q_OBJECT
public:
    DayPickerCell(QDate day, QWidget* parent);
    QDate day() const { return day_; }
    dates::DayLook look() const { return look_; }
    void setLook(dates::DayLook look, bool disabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDate day_;
    dates::DayLook look_ = dates::DayLook::plain;
};

// The grid of one month: the title ("March 2026"), the weekday letters, blanks before the
// 1st (weeks begin on Sunday) and one cell per day. It marks the selection, today and the
// disabled days, and reports each tap on an enabled day as a list (see dates::tapResult).
class DayPicker : public QWidget {
    Q_OBJECT
public:
    DayPicker(const dates::DaySelection& selection, const QDateTime& shownMonth,
              std::function<void(const PickedDates&)> onDaysPicked, QWidget* parent = nullptr);

    QDateTime shownMonth() const { return shownMonth_; }
    void setSelection(const dates::DaySelection& selection);
    const dates::DaySelection& selection() const { return selection_; }

    // The cell of day 1 to the month's last day.
    DayPickerCell* cell(int day) const;
    QString title() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void tap(QDate day);

    dates::DaySelection selection_;
    QDateTime shownMonth_;
    std::function<void(const PickedDates&)> onDaysPicked_;
    QLabel* title_ = nullptr;
    std::vector<QLabel*> headers_;
    std::vector<DayPickerCell*> cells_;
    int offset_ = 0;
};

} // namespace olp
