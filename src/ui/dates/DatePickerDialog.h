#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QWidget>

#include "core/rx/Future.h"
#include "utils/DatePicking.h"

class QPushButton;

namespace olp {

class BarrierDialog;
class DatePickerHeader;
class MonthPicker;
struct MonthPickerInputs;

// The content of the date picker dialog, 400 by 500: "Cancel" and "Done" on top, the month
// pager, the header. "Done" works only while both a start and an end are chosen.
class DatePickerDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize = QSize(400, 500);

    struct Inputs {
        QDateTime initialStart;
        std::optional<QDateTime> initialEnd;
        QDateTime earliestDate;
        QDateTime latestDate;
        DatePickerMode mode = DatePickerMode::single_date;
    };

    // Opens the dialog over the window of `context`. The future gives the list that
    // "Done" closed it with, or none after "Cancel", Escape or a tap outside.
    static rx::Future<std::optional<std::vector<QDateTime>>> open(QWidget* context, const Inputs& inputs);
    // The dialog open now (tests), or none.
    static DatePickerDialog* current();

    dates::PickerChoice selection() const { return choice_; }
    MonthPicker* monthPicker() const { return monthPicker_; }
    DatePickerHeader* header() const { return header_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* cancelButton() const { return cancel_; }
    BarrierDialog* dialog() const;

    void handleDayChanged(const PickedDates& picked);
    void handleOk();
    void handleCancel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DatePickerDialog(const Inputs& inputs, QWidget* parent = nullptr);
    MonthPickerInputs monthInputs();
    void refresh();
    void announceOpening();

    Inputs inputs_;
    dates::PickerChoice choice_;
    bool announced_ = false;
    std::optional<std::vector<QDateTime>> result_;
    MonthPicker* monthPicker_ = nullptr;
    DatePickerHeader* header_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// One day: the day as given after "Done" before any tap, midnight UTC of the tapped day
// after a tap, none after "Cancel" or a tap outside. The dialog opens on the current month.
rx::Future<std::optional<QDateTime>> showDatePicker(QWidget* context, const QDateTime& earliestDate,
                                                    const QDateTime& initialDay, const QDateTime& latestDate);
// A range: [start, end] after "Done" (the dates as given when nothing was tapped), none
// after "Cancel" or a tap outside.
rx::Future<std::optional<std::vector<QDateTime>>> showDateRangePicker(QWidget* context, const QDateTime& earliestDate,
                                                                      const QDateTime& initialStart,
                                                                      const std::optional<QDateTime>& initialEnd,
                                                                      const QDateTime& latestDate);

} // namespace olp
