#pragma once

// The bars of a calendar row's schedule ranges: each range turned into the columns it
// covers on the window's dates, holidays merged where they overlap or touch, and
// pick-order adjustments cut around the holidays and around each other so that no two
// bars overlap (the higher adjustment wins shared columns). Pure.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

struct RangeItem {
    routes::ScheduleRangeKind kind = routes::Holiday;
    // The first column covered and one past the last.
    int startPosition = 0;
    int endPosition = 0;
    double adjustment = 0;
    // The range starts before the window's first date / ends after its last.
    bool continuesBefore = false;
    bool continuesAfter = false;

    bool overlaps(const RangeItem& other) const { return startPosition < other.endPosition && other.startPosition < endPosition; }
    RangeItem copyWith(int end, std::optional<int> start = std::nullopt) const;
    // "Inv 15%" for an adjustment of 0.15, "Holiday".
    QString rangeText() const;
    QString toString() const;
    bool operator==(const RangeItem&) const = default;
};

class RangesBuilder {
public:
    // A stop's row: its own ranges. A point-of-sale row also takes the ranges of the stops
    // at its point of sale's customer location.
    RangesBuilder(std::vector<QDateTime> dates, std::vector<routes::ScheduleRange> ranges,
                  std::shared_ptr<SchedulePos1> pos = nullptr,
                  std::optional<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops = std::nullopt);

    const std::vector<RangeItem>& holidayItems() const { return holidayItems_; }
    const std::vector<RangeItem>& adjustmentItems() const { return adjustmentItems_; }

    // One range as columns of the dates; none when it lies wholly outside them.
    static std::optional<RangeItem> itemOf(const routes::ScheduleRange& range, const std::vector<QDateTime>& dates);

private:
    std::vector<QDateTime> dates_;
    std::vector<RangeItem> holidayItems_;
    std::vector<RangeItem> adjustmentItems_;
};

} // namespace olp
