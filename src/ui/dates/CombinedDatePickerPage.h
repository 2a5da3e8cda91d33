#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QWidget>

#include "utils/DatePicking.h"

class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;

namespace olp {

class DatePickerWidget;

struct CombinedDatePickerOptions {
    // The quick spans that may be offered; none: last 7 days, last 30 days, year to date.
    std::optional<std::vector<FastDateFilter>> filters;
    // How many days back the range picker reaches; none: 92.
    std::optional<int> maxDaysInPast;
    // The pickers offered; none: one day and range.
    std::optional<std::vector<AvailablePickerMode>> modes;
    // Hears a quick span after onSelected (a quick span reaches neither without it).
    std::function<void(const std::vector<QDateTime>&)> onDateFrameSelected;
    // The picker shown first when both are offered: 0 one day, 1 range.
    int selectViewIndex = 0;
    // Whether the quick spans are shown.
    bool showFastDate = false;
};

// The content with which a day or a range of days is picked: the one-day or the range
// picker, a "One Day" / "Range" switch when both are offered, and the quick-span chips.
// It reports every pick at once through onSelected ([day], or [start, end] where the end
// is none right after the first tap of a new range) and a chip as [its first day, today].
// It never closes itself: the editor that shows it does.
class CombinedDatePickerPage : public QWidget {
    Q_OBJECT
public:
    CombinedDatePickerPage(std::optional<QDateTime> endDate, std::optional<QDateTime> startDate,
                           std::function<void(const PickedDates&)> onSelected, CombinedDatePickerOptions options = {},
                           QWidget* parent = nullptr);

    int viewIndex() const { return viewIndex_; }
    void setViewIndex(int index);
    const std::vector<AvailablePickerMode>& modes() const { return modes_; }
    // The picker shown and the controls (null when not shown).
    DatePickerWidget* picker() const { return picker_; }
    QWidget* segments() const { return segments_; }
    QList<QAbstractButton*> chips() const;

    static constexpr int kDefaultMaxDaysInPast = 92;

private:
    void rebuild();
    QWidget* buildChips();
    void rangeChanged(const std::vector<QDateTime>& dates);
    bool offers(AvailablePickerMode mode) const;

    std::optional<QDateTime> endDate_;
    std::optional<QDateTime> startDate_;
    std::function<void(const PickedDates&)> onSelected_;
    CombinedDatePickerOptions options_;
    std::vector<AvailablePickerMode> modes_;
    int viewIndex_ = 0;
    QVBoxLayout* layout_ = nullptr;
    QWidget* segments_ = nullptr;
    QButtonGroup* segmentGroup_ = nullptr;
    QWidget* chips_ = nullptr;
    DatePickerWidget* picker_ = nullptr;
};

} // namespace olp
