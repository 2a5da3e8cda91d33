/*
 * Builds schedule ranges from one editable template and sends them to the backend. The template
 * sits in a subject that the dialogs fill; adding stamps a fresh copy of it for each selected row
 * or stop and upserts the copies together. The edit dialog's save instead takes finished ranges
 * and chains a delete before the upsert. Callbacks that touch the object check a guard first,
 * since a call may answer after it is gone.
 */
#include "blocs/routes/CalendarRangesState.h"

#include "blocs/routes/CalendarBackendCalls.h"
#include "models/UIPos.h"

namespace olp {

namespace {

// Copies only what the new ranges have in common. The id, location, point of sale and customer
// stay unset, so a template copied from an existing range does not pass on that range's id or
// target.
routes::ScheduleRange rangeFromTemplate(const routes::ScheduleRange& t)
{
    routes::ScheduleRange r;
    // Message fields are copied only when present, because calling the mutable accessor would
    // itself mark an absent field as set.
    if (t.has_start_at())
        *r.mutable_start_at() = t.start_at();
    if (t.has_end_at())
        *r.mutable_end_at() = t.end_at();
    r.set_kind(t.kind());
    if (t.has_pick_order_adjustment())
        *r.mutable_pick_order_adjustment() = t.pick_order_adjustment();
    // A template switched from Holiday to another kind may still hold its holiday; the new ranges
    // leave it out.
    if (t.kind() == routes::ScheduleRangeKind::Holiday && t.has_holiday())
        *r.mutable_holiday() = t.holiday();
    return r;
}

} // namespace

CalendarRangesState::CalendarRangesState(CalendarRangesBackend backend) : backend_(std::move(backend))
{
    editingRange_.add(routes::ScheduleRange());
}

// Unlike rangeFromTemplate, this keeps the id and the targets, and takes the holiday whatever the
// kind.
void CalendarRangesState::editScheduleRange(const routes::ScheduleRange& range)
{
    routes::ScheduleRange copy;
    copy.set_id(range.id());
    copy.set_location_id(range.location_id());
    copy.set_point_of_sale_id(range.point_of_sale_id());
    copy.set_customer_id(range.customer_id());
    copy.set_kind(range.kind());
    if (range.has_start_at())
        *copy.mutable_start_at() = range.start_at();
    if (range.has_end_at())
        *copy.mutable_end_at() = range.end_at();
    if (range.has_pick_order_adjustment())
        *copy.mutable_pick_order_adjustment() = range.pick_order_adjustment();
    if (range.has_holiday())
        *copy.mutable_holiday() = range.holiday();
    editingRange_.add(copy);
}

rx::Future<bool> CalendarRangesState::addPosesRanges()
{
    std::vector<routes::ScheduleRange> ranges;
    // Rows that are null or have no point of sale give no range: three rows, one without a point
    // of sale, make two ranges.
    for (const auto& row : backend_.selectedPoses.valueOr({}))
        if (row && row->pos) {
            auto r = rangeFromTemplate(editingRange_.value());
            r.set_point_of_sale_id(row->pos->id);
            ranges.push_back(std::move(r));
        }
    return addRanges(std::move(ranges));
}

rx::Future<bool> CalendarRangesState::addStopsRanges()
{
    std::vector<routes::ScheduleRange> ranges;
    for (const auto& stop : backend_.selectedStops.valueOr({}))
        if (stop) {
            auto r = rangeFromTemplate(editingRange_.value());
            // Only the location is set, so the range is tied to the stop's location and not to a
            // point of sale.
            r.set_location_id(stop->customerLocationId);
            ranges.push_back(std::move(r));
        }
    return addRanges(std::move(ranges));
}

rx::Future<bool> CalendarRangesState::addRanges(std::vector<routes::ScheduleRange> ranges)
{
    rx::Promise<bool> promise;
    const auto self = guard_.watch(this);
    // The reload follows a failed upsert too, and the promise reports the upsert's result alone.
    // It resolves even when the object is gone; only the reload is skipped then.
    calendarCallSucceeded([this, ranges]() { return backend_.upsertScheduleRanges(ranges); }).then([self, promise](bool ok) {
        if (self && self->backend_.loadScheduleRanges)
            self->backend_.loadScheduleRanges();
        promise.resolve(ok);
    });
    return promise.future();
}

rx::Future<bool> CalendarRangesState::saveScheduleRanges(const std::vector<int>& removedIds,
                                                         const std::vector<routes::ScheduleRange>& ranges)
{
    rx::Promise<bool> promise;
    const auto self = guard_.watch(this);
    // Shared by both paths below. It holds its own copies of the ranges and the promise because it
    // may run after this method has returned.
    auto upsert = [self, ranges, promise]() {
        if (!self)
            return promise.resolve(false);
        calendarCallSucceeded([self, ranges]() { return self->backend_.upsertScheduleRanges(ranges); }).then([self, promise](bool ok) {
            if (ok && self && self->backend_.loadScheduleRanges)
                self->backend_.loadScheduleRanges();
            promise.resolve(ok);
        });
    };
    // With nothing to delete, the upsert goes out at once and no empty delete is sent.
    if (removedIds.empty()) {
        upsert();
        return promise.future();
    }
    calendarCallSucceeded([this, removedIds]() { return backend_.deleteScheduleRanges(removedIds); }).then([upsert, promise](bool ok) {
        if (!ok)
            return promise.resolve(false);
        upsert();
    });
    return promise.future();
}

} // namespace olp
