/*
 * Keeps working copies of the ranges of one selected stop or point of sale while they are edited.
 * init fills the lists, storeRange and removeRange change them, and idsToRemove and rangesToUpsert
 * turn the result into what is to be saved. Ranges that a point of sale gets from its stop sit in
 * a separate virtual list, where they can be edited but not removed. A range is identified by its
 * shared pointer during editing and by its id when the two sources are compared.
 */
#include "pages/routes/ScheduleRangesController.h"

#include <algorithm>

#include "models/UIPos.h"

namespace olp {

namespace {

// Id 0 marks a range not yet saved, so two new ranges never count as the same one.
bool sameRangeId(const routes::ScheduleRange& a, const routes::ScheduleRange& b)
{
    return a.id() != 0 && a.id() == b.id();
}

} // namespace

// Appends to the lists without emptying them, so it is meant to run once per controller. Each
// range is copied, which keeps edits away from the selected models.
void ScheduleRangesController::init(const std::vector<std::shared_ptr<UIScheduleItemStop>>& selectedStops,
                                    const std::vector<std::shared_ptr<SchedulePos1>>& selectedPoses,
                                    const std::vector<std::shared_ptr<UIScheduleItemStop>>& monthStops)
{
    selectedStop = selectedStops.empty() ? nullptr : selectedStops.front();
    selectedPos = selectedPoses.empty() ? nullptr : selectedPoses.front();
    if (isStop) {
        if (selectedStop)
            for (const auto& r : selectedStop->ranges)
                ranges.push_back(std::make_shared<routes::ScheduleRange>(r));
        return;
    }
    if (selectedPos) {
        // The stop that shows this very row (a recomputed month has other row objects).
        for (const auto& stop : monthStops) {
            if (!stop)
                continue;
            const auto rows = stop->poses();
            if (std::find(rows.begin(), rows.end(), selectedPos) != rows.end()) {
                loadVirtualRanges(*stop);
                break;
            }
        }
        // A range the stop also has is listed once, as virtual: with 7 at the stop and 7 and 9 on
        // the row, virtualRanges gets 7 and ranges gets 9.
        for (const auto& r : selectedPos->ranges) {
            const bool ofStop = std::any_of(virtualRanges.begin(), virtualRanges.end(), [&r](const RangePtr& v) { return sameRangeId(*v, r); });
            if (!ofStop)
                ranges.push_back(std::make_shared<routes::ScheduleRange>(r));
        }
    }
}

void ScheduleRangesController::loadVirtualRanges(const UIScheduleItemStop& stop)
{
    for (const auto& r : stop.ranges)
        virtualRanges.push_back(std::make_shared<routes::ScheduleRange>(r));
    // Drops listed ranges that the stop also holds. During init the list is still empty here, and
    // the filter after the call does that work.
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(),
                                [this](const RangePtr& r) {
                                    return std::any_of(virtualRanges.begin(), virtualRanges.end(),
                                                       [&r](const RangePtr& v) { return sameRangeId(*v, *r); });
                                }),
                 ranges.end());
}

bool ScheduleRangesController::isVirtual(const RangePtr& range) const
{
    return std::find(virtualRanges.begin(), virtualRanges.end(), range) != virtualRanges.end();
}

// The edit becomes a new object in the old one's position, so a virtual range stays virtual, and
// the pointer it was opened on no longer matches anything. A null or unlisted pointer appends.
void ScheduleRangesController::storeRange(const RangePtr& openedOn, const routes::ScheduleRange& edited)
{
    auto stored = std::make_shared<routes::ScheduleRange>(edited);
    for (auto* list : {&ranges, &virtualRanges}) {
        auto it = std::find(list->begin(), list->end(), openedOn);
        if (openedOn && it != list->end()) {
            *it = stored;
            return;
        }
    }
    ranges.push_back(std::move(stored));
}

// Returns false only for a virtual range; a range that is in neither list gives true with nothing
// changed.
bool ScheduleRangesController::removeRange(const RangePtr& range)
{
    if (isVirtual(range))
        return false;
    auto it = std::find(ranges.begin(), ranges.end(), range);
    if (it == ranges.end())
        return true;
    // Only a saved range needs its id reported for removal; one with id 0 just disappears from the
    // list.
    if ((*it)->id() != 0)
        rangesToRemove.push_back(*it);
    ranges.erase(it);
    return true;
}

std::vector<int> ScheduleRangesController::idsToRemove() const
{
    std::vector<int> ids;
    for (const auto& r : rangesToRemove)
        ids.push_back(r->id());
    return ids;
}

std::vector<routes::ScheduleRange> ScheduleRangesController::rangesToUpsert() const
{
    std::vector<routes::ScheduleRange> out;
    for (const auto& r : ranges)
        out.push_back(*r);
    for (const auto& r : virtualRanges)
        out.push_back(*r);
    return out;
}

// Sets the stop's location or the row's point of sale, never both, and neither when nothing is
// selected. Dates stay unset, which rangeError reports until they are chosen.
routes::ScheduleRange ScheduleRangesController::newRange() const
{
    routes::ScheduleRange r;
    r.set_kind(routes::PickOrderAdjustment);
    if (isStop && selectedStop)
        r.set_location_id(selectedStop->customerLocationId);
    if (!isStop && selectedPos && selectedPos->pos)
        r.set_point_of_sale_id(selectedPos->pos->id);
    return r;
}

} // namespace olp
