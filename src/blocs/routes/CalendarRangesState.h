#pragma once

// The calendar's schedule ranges (holidays, pick-order adjustments): the template the
// add-ranges dialogs fill, the ranges added from it for the selected stops or point-of-sale
// rows, and the edit dialog's deletes and upserts.

#include <functional>
#include <memory>
#include <vector>

#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

struct CalendarRangesBackend {
    std::function<rx::Future<bool>(const std::vector<routes::ScheduleRange>&)> upsertScheduleRanges;
    std::function<rx::Future<bool>(const std::vector<int>&)> deleteScheduleRanges;
    std::function<void()> loadScheduleRanges;
    // The calendar's selected point-of-sale rows and stops, each of which gets a range.
    rx::ValueStream<std::vector<std::shared_ptr<SchedulePos1>>> selectedPoses;
    rx::ValueStream<std::vector<std::shared_ptr<UIScheduleItemStop>>> selectedStops;
};

class CalendarRangesState {
public:
    explicit CalendarRangesState(CalendarRangesBackend backend);
    CalendarRangesState(const CalendarRangesState&) = delete;
    CalendarRangesState& operator=(const CalendarRangesState&) = delete;

    // The template the add-ranges dialogs fill.
    rx::ValueStream<routes::ScheduleRange> editingScheduleRange() const { return editingRange_; }

    // The template starts as a copy of the range.
    void editScheduleRange(const routes::ScheduleRange& range);
    void updateEditingScheduleRange(const routes::ScheduleRange& range) { editingRange_.add(range); }
    // One range of the template per selected point-of-sale row (stop), then the ranges
    // reload; true when the backend took them.
    rx::Future<bool> addPosesRanges();
    rx::Future<bool> addStopsRanges();
    // Deletes the ranges of the ids, then upserts the list; the ranges reload after both.
    // False (and nothing more sent) when a step fails.
    rx::Future<bool> saveScheduleRanges(const std::vector<int>& removedIds, const std::vector<routes::ScheduleRange>& ranges);

private:
    rx::Future<bool> addRanges(std::vector<routes::ScheduleRange> ranges);

    CalendarRangesBackend backend_;
    LifeGuard guard_;
    rx::BehaviorSubject<routes::ScheduleRange> editingRange_;
};

} // namespace olp
