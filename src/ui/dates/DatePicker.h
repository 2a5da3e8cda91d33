#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QWidget>

#include "core/rx/Future.h"
#include "utils/DatePicking.h"

class QAbstractButton;
class QVBoxLayout;

namespace olp {

class DatePickerHeader;
class MonthPicker;
struct MonthPickerInputs;

// What a standalone picker closes its page with: the picked dates after "Done" ([day] in
// single-date mode, [start] or [start, end] for a range), none after the back arrow.
using PickerPageResult = std::optional<std::vector<QDateTime>>;

struct DatePickerInputs {
    QDateTime initialStart;
    std::optional<QDateTime> initialEnd;
    QDateTime earliestDate;
    QDateTime latestDate;
    DatePickerMode mode = DatePickerMode::single_date;
    bool standalone = false;
    std::function<void(const PickedDates&)> onDaysPicked;
    // Standalone only: "Done" and the back arrow close the enclosing page through it.
    std::function<void(const PickerPageResult&)> onClose;
};

// The inline picker: the month pager, the header under it and, standalone, a bar with a
// back arrow and "Done". Its selection is taken from the inputs once, when it is made;
// later inputs change its bounds, mode and callbacks but never the selection.
class DatePicker : public QWidget {
    Q_OBJECT
public:
    explicit DatePicker(DatePickerInputs inputs, QWidget* parent = nullptr);

    // A later build by the owner: the selection stays.
    void setInputs(DatePickerInputs inputs);

    dates::PickerChoice selection() const { return choice_; }
    DatePickerMode mode() const { return inputs_.mode; }
    bool isStandalone() const { return inputs_.standalone; }
    MonthPicker* monthPicker() const { return monthPicker_; }
    DatePickerHeader* header() const { return header_; }
    QAbstractButton* doneButton() const { return done_; }
    QAbstractButton* backButton() const { return back_; }

    // A list reported by the grid: the selection takes it and the owner hears of it.
    void handleDayChanged(const PickedDates& picked);
    void handleOk();
    void handleCancel();

private:
    MonthPickerInputs monthInputs();
    void refresh();

    DatePickerInputs inputs_;
    dates::PickerChoice choice_;
    MonthPicker* monthPicker_ = nullptr;
    DatePickerHeader* header_ = nullptr;
    QAbstractButton* done_ = nullptr;
    QAbstractButton* back_ = nullptr;
};

// The inputs of DatePickerWidget; a missing date takes the current moment (the bounds
// 365 days before and after it).
struct DatePickerWidgetOptions {
    bool singleDate = true;
    bool standalone = false;
    QString pickerKey = QStringLiteral("date_picker");
    std::optional<QDateTime> earliestDate;
    std::optional<QDateTime> latestDate;
    std::optional<QDateTime> initialStart;
    std::optional<QDateTime> initialEnd;
    std::function<void(const PickedDates&)> onDaysPicked;
    std::function<void(const PickerPageResult&)> onClose;
};

// The inline picker in its white box: rounded and with its bar when it is a page of its
// own (standalone), square and bare when it is embedded. In range mode it opens on a
// one-day range at the start: the given end serves single-date mode only. Rebuilt with
// the same pickerKey it keeps its selection; a new key makes a fresh picker.
class DatePickerWidget : public QWidget {
    Q_OBJECT
public:
    explicit DatePickerWidget(DatePickerWidgetOptions options, QWidget* parent = nullptr);

    void rebuild(DatePickerWidgetOptions options);
    DatePicker* picker() const { return picker_; }
    QString pickerKey() const { return options_.pickerKey; }

    // Pushes a standalone picker as a page of the navigator that shows `context` and
    // completes with what the page closed with.
    static rx::Future<PickerPageResult> push(QWidget* context, DatePickerWidgetOptions options);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DatePickerInputs resolve(const DatePickerWidgetOptions& options) const;

    DatePickerWidgetOptions options_;
    DatePicker* picker_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
};

} // namespace olp
