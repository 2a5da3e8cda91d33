// The bars of a row's schedule ranges: columns on the window, holidays merged, adjustments
// cut around holidays and each other, the bar's text.
#include <gtest/gtest.h>

#include "blocs/routes/RangesBuilder.h"
#include "models/UIPos.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Column 0 of the windows below; the other columns and the range ends are counted in days from
// here.
const QDateTime kFirst(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);

// One UTC midnight per column. With days at 0 the window is empty, which the case without columns
// relies on.
std::vector<QDateTime> window(int days = 10)
{
    std::vector<QDateTime> out;
    for (int i = 0; i < days; ++i)
        out.push_back(kFirst.addDays(i));
    return out;
}

// Columns [from, to] both included (day offsets from the first date).
routes::ScheduleRange range(routes::ScheduleRangeKind kind, int from, int to, double adjustment = 0)
{
    routes::ScheduleRange r;
    r.set_kind(kind);
    // The end is the midnight of the last covered day, not of the day after. A range of 2 to 4
    // therefore covers three columns, and its bar is {2, 5}.
    r.mutable_start_at()->set_seconds(kFirst.addDays(from).toSecsSinceEpoch());
    r.mutable_end_at()->set_seconds(kFirst.addDays(to).toSecsSinceEpoch());
    if (kind == routes::PickOrderAdjustment)
        r.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(adjustment));
    else
        r.mutable_holiday();
    return r;
}

// Bars are half-open: the first number is the first column covered, the second is one past the
// last. The builder's order is kept, so the expected lists below depend on it too.
std::vector<std::pair<int, int>> spans(const std::vector<RangeItem>& items)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& i : items)
        out.emplace_back(i.startPosition, i.endPosition);
    return out;
}

using Spans = std::vector<std::pair<int, int>>;

} // namespace

TEST(RangesBuilder, AdjustmentsNeverOverlap)
{
    struct Case {
        const char* what;
        std::vector<routes::ScheduleRange> ranges;
        Spans holidays;
        Spans adjustments;
    };
    const auto H = routes::Holiday;
    const auto A = routes::PickOrderAdjustment;
    // In the partial overlap, 0 to 5 gives {0, 6} and 4 to 9 gives {4, 10}. Columns 4 and 5 are in
    // both, so neither bar keeps them, leaving {0, 4} and {6, 10}. When one range lies inside the
    // other, the inner bar stays whole and is listed before the two pieces of the outer one.
    const std::vector<Case> cases = {
        {"touching holidays merge", {range(H, 0, 2), range(H, 3, 5)}, {{0, 6}}, {}},
        {"an adjustment cut around a holiday", {range(A, 0, 9, 0.1), range(H, 3, 4)}, {{3, 5}}, {{0, 3}, {5, 10}}},
        {"same columns: the higher wins", {range(A, 2, 4, 0.1), range(A, 2, 4, 0.2)}, {}, {{2, 5}}},
        {"partial overlap: shared columns show none", {range(A, 0, 5, 0.2), range(A, 4, 9, 0.1)}, {}, {{0, 4}, {6, 10}}},
        {"nested: the inner whole, the outer split", {range(A, 0, 9, 0.1), range(A, 3, 4, 0.2)}, {}, {{3, 5}, {0, 3}, {5, 10}}},
        {"wholly before the window: no bar", {range(H, -5, -2)}, {}, {}},
    };
    for (const auto& c : cases) {
        const RangesBuilder b(window(), c.ranges);
        EXPECT_EQ(spans(b.holidayItems()), c.holidays) << c.what;
        EXPECT_EQ(spans(b.adjustmentItems()), c.adjustments) << c.what;
    }
}

TEST(RangesBuilder, EveryCaseHoldsWestAndEastOfUtc)
{
    struct Case {
        const char* what;
        int days;
        std::vector<routes::ScheduleRange> ranges;
        Spans holidays;
        Spans adjustments;
    };
    const auto H = routes::Holiday;
    const auto A = routes::PickOrderAdjustment;
    // Some case names give the end as one past the last column, while range() takes the last
    // column itself: "0..10" is written as range(A, 0, 9).
    const std::vector<Case> cases = {
        {"a column's own instant is covered at both ends", 10, {range(H, 2, 4)}, {{2, 5}}, {}},
        {"a range before the window is skipped, the next still placed", 10, {range(H, -5, -2), range(A, 1, 3, 0.1)}, {}, {{1, 4}}},
        {"wholly after the window: no bar", 10, {range(H, 12, 14)}, {}, {}},
        {"an adjustment 0..10 around a holiday 4..6", 11, {range(A, 0, 9, 0.1), range(H, 4, 5)}, {{4, 6}}, {{0, 4}, {6, 10}}},
        {"two holidays: nothing after the second", 31, {range(A, 0, 29, 0.1), range(H, 5, 9), range(H, 15, 19)},
         {{5, 10}, {15, 20}}, {{0, 5}, {10, 15}}},
        {"overlapping holidays merge to the larger end", 10, {range(H, 1, 6), range(H, 3, 4)}, {{1, 7}}, {}},
        {"0.2 over 0..10 and 0.1 over 5..15", 20, {range(A, 0, 9, 0.2), range(A, 5, 14, 0.1)}, {}, {{0, 5}, {10, 15}}},
        {"0.3 inside 0.1: the inner whole, the outer in two", 31, {range(A, 0, 29, 0.1), range(A, 10, 19, 0.3)}, {},
         {{10, 20}, {0, 10}, {20, 30}}},
        {"no ranges", 10, {}, {}, {}},
        {"no columns", 0, {range(H, 0, 3), range(A, 0, 3, 0.1)}, {}, {}},
    };
    // One zone behind UTC and one ahead. If columns were matched by local date, the bars would
    // shift by a day in at least one of them.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            const RangesBuilder b(window(c.days), c.ranges);
            EXPECT_EQ(spans(b.holidayItems()), c.holidays) << zone << ": " << c.what;
            EXPECT_EQ(spans(b.adjustmentItems()), c.adjustments) << zone << ": " << c.what;
        }
        // Open ends: before the window from column 0, after it to the column count.
        const RangesBuilder open(window(), {range(A, -3, 2, 0.1), range(H, 7, 20)});
        // The adjustment from -3 to 2 is clipped to start at column 0, and the holiday from 7 to
        // 20 to end at 10, the column count. Only the side that was cut is flagged as continuing.
        ASSERT_EQ(open.adjustmentItems().size(), 1u) << zone;
        EXPECT_EQ(open.adjustmentItems()[0].startPosition, 0);
        EXPECT_TRUE(open.adjustmentItems()[0].continuesBefore);
        EXPECT_FALSE(open.adjustmentItems()[0].continuesAfter);
        ASSERT_EQ(open.holidayItems().size(), 1u) << zone;
        EXPECT_EQ(open.holidayItems()[0].endPosition, 10);
        EXPECT_TRUE(open.holidayItems()[0].continuesAfter);
        EXPECT_FALSE(open.holidayItems()[0].continuesBefore);
    }
}

TEST(RangesBuilder, EdgesTextAndTheStopsRanges)
{
    // The first holiday ends in column 1 and the second starts in column 2, so they touch and
    // become one bar. It is open on the left because of the first and on the right because of the
    // second.
    const RangesBuilder b(window(), {range(routes::Holiday, -3, 1), range(routes::Holiday, 2, 20)});
    ASSERT_EQ(b.holidayItems().size(), 1u);
    EXPECT_TRUE(b.holidayItems()[0].continuesBefore) << "a merge keeps either run's flag";
    EXPECT_TRUE(b.holidayItems()[0].continuesAfter);
    EXPECT_EQ(b.holidayItems()[0].rangeText(), QStringLiteral("Holiday"));

    RangeItem adj;
    adj.kind = routes::PickOrderAdjustment;
    // Adjustments are held as fractions and shown as percentages, so 0.15 reads as 15%.
    adj.adjustment = 0.15;
    EXPECT_EQ(adj.rangeText(), QStringLiteral("Inv 15%"));

    // A point-of-sale row also shows the ranges of its customer location's stop.
    auto pos = std::make_shared<UIPos>();
    customers::Location location;
    // The id links the row to its stop: the point of sale's customer location and the stop's
    // location id are both 44.
    location.set_id(44);
    pos->customerLocation = location;
    auto row = std::make_shared<SchedulePos1>(pos);
    auto stop = std::make_shared<UIScheduleItemStop>(44, customers::Customer(), location, 5, QStringLiteral("R5"),
                                                     std::vector<std::shared_ptr<SchedulePos1>>{row},
                                                     std::vector{range(routes::Holiday, 6, 7)});
    const RangesBuilder forRow(window(), {range(routes::PickOrderAdjustment, 0, 9, 0.3)}, row, std::vector{stop});
    // The row's own range is an adjustment over all ten columns, and the holiday over 6 and 7
    // comes from the stop. The stop's holiday cuts the row's adjustment just as one of its own
    // would, leaving {0, 6} and {8, 10}.
    EXPECT_EQ(spans(forRow.holidayItems()), (Spans{{6, 8}}));
    EXPECT_EQ(spans(forRow.adjustmentItems()), (Spans{{0, 6}, {8, 10}}));
}

} // namespace OLP_TEST_FILE
