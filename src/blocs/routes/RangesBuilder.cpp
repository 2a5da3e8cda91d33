/*
 * Turns dated schedule ranges into bars of column indexes over an ascending list of dates. The
 * constructor does all the work: itemOf converts the ranges, the items are parted by kind, the
 * holidays are merged, and the adjustments are then cut with splitRange. The holidays must be
 * merged first, because the cutting relies on them being sorted and apart from each other. Ends
 * are exclusive throughout, so a bar 2..5 covers columns 2, 3 and 4.
 */
#include "blocs/routes/RangesBuilder.h"

#include <algorithm>
#include <cmath>

#include "models/UIPos.h"

namespace olp {

namespace {

// The pieces of `item` outside `cutter`; a piece after the cutter stops at the next
// cutter that starts after it.
void splitRange(const RangeItem& item, const RangeItem& cutter, std::vector<RangeItem>& pieces, const std::vector<RangeItem>& cutters)
{
    // Strict, so an item that starts at or inside the cutter gets no empty left piece. Item 2..10
    // with cutter 4..6 gives 2..4 here and 6..10 below, or 6..8 when another cutter starts at 8.
    if (item.startPosition < cutter.startPosition)
        pieces.push_back(item.copyWith(cutter.startPosition));
    // The cutter reaches the item's end, so nothing remains on the right; an item it covers wholly
    // leaves no pieces at all.
    if (cutter.endPosition >= item.endPosition)
        return;
    int end = item.endPosition;
    for (const auto& other : cutters)
        if (!(other == cutter) && other.startPosition > cutter.endPosition)
            end = std::min(end, other.startPosition);
    pieces.push_back(item.copyWith(end, cutter.endPosition));
}

} // namespace

// The end comes before the start in the arguments; without a start the copy keeps the item's own.
// Kind, adjustment and the two continues flags carry over unchanged.
RangeItem RangeItem::copyWith(int end, std::optional<int> start) const
{
    RangeItem out = *this;
    out.endPosition = end;
    if (start)
        out.startPosition = *start;
    return out;
}

QString RangeItem::rangeText() const
{
    // Rounded, not truncated: 0.29 * 100 is slightly below 29 in floating point and would
    // otherwise show as 28.
    if (kind == routes::PickOrderAdjustment)
        return QStringLiteral("Inv %1%").arg(std::lround(adjustment * 100));
    return QStringLiteral("Holiday");
}

QString RangeItem::toString() const
{
    return QStringLiteral("RangeItem(kind: %1, startPosition: %2, endPosition: %3)")
        .arg(kind == routes::PickOrderAdjustment ? QStringLiteral("PickOrderAdjustment") : QStringLiteral("Holiday"))
        .arg(startPosition)
        .arg(endPosition);
}

// Needs ascending dates, since the scans from either end stop at their first match. With seven
// daily midnights, a range from the third to the fifth gives first 2 and last 4, so the item is
// 2..5.
std::optional<RangeItem> RangesBuilder::itemOf(const routes::ScheduleRange& range, const std::vector<QDateTime>& dates)
{
    if (dates.empty())
        return std::nullopt;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(range.start_at().seconds(), Qt::UTC);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(range.end_at().seconds(), Qt::UTC);
    int first = -1;
    for (std::size_t i = 0; i < dates.size(); ++i)
        if (dates[i] >= start) {
            first = static_cast<int>(i);
            break;
        }
    int last = -1;
    for (std::size_t i = dates.size(); i-- > 0;)
        if (dates[i] <= end) {
            last = static_cast<int>(i);
            break;
        }
    // No first column means the range starts after the last date; no last column means it ends
    // before the first date.
    if (first < 0 || last < 0)
        return std::nullopt;
    RangeItem item;
    item.kind = range.kind();
    item.startPosition = first;
    // The max matters only when a range ends before it starts: first 4 and last 1 give the empty
    // item 4..4 instead of 4..2.
    item.endPosition = std::max(first, last + 1);
    item.adjustment = range.has_pick_order_adjustment() ? range.pick_order_adjustment().adjustment() : 0.0;
    item.continuesBefore = start < dates.front();
    item.continuesAfter = end > dates.back();
    return item;
}

RangesBuilder::RangesBuilder(std::vector<QDateTime> dates, std::vector<routes::ScheduleRange> ranges, std::shared_ptr<SchedulePos1> pos,
                             std::optional<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops)
    : dates_(std::move(dates))
{
    std::vector<RangeItem> items;
    // The parameter was moved from in the initializer list, so the dates must be read from the
    // member here.
    for (const auto& r : ranges)
        if (auto item = itemOf(r, dates_))
            items.push_back(*item);
    if (stops && pos && pos->pos && pos->pos->customerLocation) {
        const int locationId = pos->pos->customerLocation->id();
        for (const auto& stop : *stops)
            if (stop && stop->customerLocationId == locationId)
                for (const auto& r : stop->ranges)
                    if (auto item = itemOf(r, dates_))
                        items.push_back(*item);
    }
    // The merge below compares neighbours only, so it depends on this order.
    std::stable_sort(items.begin(), items.end(), [](const RangeItem& a, const RangeItem& b) { return a.startPosition < b.startPosition; });
    for (const auto& item : items)
        (item.kind == routes::Holiday ? holidayItems_ : adjustmentItems_).push_back(item);

    // Holidays that overlap or touch become one.
    for (std::size_t i = 0; i + 1 < holidayItems_.size();) {
        // After a merge the index stays put, so the grown bar meets its new neighbour too: 0..3,
        // 3..5 and 7..8 become 0..5 and 7..8.
        auto& current = holidayItems_[i];
        const auto& next = holidayItems_[i + 1];
        if (next.startPosition <= current.endPosition) {
            current.endPosition = std::max(current.endPosition, next.endPosition);
            current.continuesBefore = current.continuesBefore || next.continuesBefore;
            current.continuesAfter = current.continuesAfter || next.continuesAfter;
            // Erasing invalidates the reference to the next item, so its values must be taken over
            // before this.
            holidayItems_.erase(holidayItems_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }

    // Adjustments, highest first, cut around the holidays...
    std::vector<RangeItem> sorted = adjustmentItems_;
    // This order lasts through both cutting passes and decides which bar survives the final drop;
    // equal adjustments stay in start order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RangeItem& a, const RangeItem& b) { return a.adjustment > b.adjustment; });
    std::vector<RangeItem> aroundHolidays;
    for (const auto& item : sorted) {
        // Finds the leftmost holiday the item overlaps, so the piece before it is clear of
        // holidays and splitRange ends the piece after it at the next one.
        const auto cutter = std::find_if(holidayItems_.begin(), holidayItems_.end(), [&item](const RangeItem& h) { return h.overlaps(item); });
        if (cutter == holidayItems_.end())
            aroundHolidays.push_back(item);
        else
            splitRange(item, *cutter, aroundHolidays, holidayItems_);
    }
    // ...then against each other, and what still overlaps dropped.
    std::vector<RangeItem> split;
    for (std::size_t i = 0; i < aroundHolidays.size(); ++i) {
        const auto& item = aroundHolidays[i];
        std::vector<RangeItem> pieces;
        bool overlapped = false;
        for (std::size_t j = 0; j < aroundHolidays.size(); ++j) {
            if (j == i || !aroundHolidays[j].overlaps(item))
                continue;
            overlapped = true;
            splitRange(item, aroundHolidays[j], pieces, aroundHolidays);
        }
        // An item lying wholly inside those it overlaps yields no pieces and stays whole: 4..6
        // inside 2..8 is kept, while 2..8 becomes 2..4 and 6..8.
        if (overlapped && !pieces.empty())
            split.insert(split.end(), pieces.begin(), pieces.end());
        else
            split.push_back(item);
    }
    adjustmentItems_.clear();
    // The first bar in the list keeps its columns, so of two identical items one remains. The
    // result runs from the highest adjustment down, not by column.
    for (const auto& item : split)
        if (std::none_of(adjustmentItems_.begin(), adjustmentItems_.end(), [&item](const RangeItem& kept) { return kept.overlaps(item); }))
            adjustmentItems_.push_back(item);
}

} // namespace olp
