#pragma once

#include <memory>
#include <vector>

#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

using RangePtr = std::shared_ptr<routes::ScheduleRange>;

// What the "Edit Ranges" dialog edits, filled once from the selection when it opens.
class ScheduleRangesController {
public:
    explicit ScheduleRangesController(bool isStop) : isStop(isStop) {}

    // The stop mode takes the first selected stop's ranges. The point-of-sale mode takes the
    // first selected row's ranges, and as virtual ranges those of the month stop that shows
    // that very row.
    void init(const std::vector<std::shared_ptr<UIScheduleItemStop>>& selectedStops,
              const std::vector<std::shared_ptr<SchedulePos1>>& selectedPoses,
              const std::vector<std::shared_ptr<UIScheduleItemStop>>& monthStops);
    void loadVirtualRanges(const UIScheduleItemStop& stop);

    // The editor's Done: the edit takes the place of the range it was opened on (the same
    // object), or is appended when that range is new.
    void storeRange(const RangePtr& openedOn, const routes::ScheduleRange& edited);
    // False for a range of the stop shown on a point of sale (it is removed at the stop).
    bool removeRange(const RangePtr& range);
    bool isVirtual(const RangePtr& range) const;
    std::vector<int> idsToRemove() const;
    // Every range the dialog's Done upserts: the listed ones, then the stop's.
    std::vector<routes::ScheduleRange> rangesToUpsert() const;
    void clearRangesToRemove() { rangesToRemove.clear(); }
    // A new range of the stop's location or of the row's point of sale.
    routes::ScheduleRange newRange() const;

    bool isStop;
    std::shared_ptr<UIScheduleItemStop> selectedStop;
    std::shared_ptr<SchedulePos1> selectedPos;
    std::vector<RangePtr> ranges;
    std::vector<RangePtr> rangesToRemove;
    std::vector<RangePtr> virtualRanges;
};

} // namespace olp
