// The bars of a row's schedule ranges: columns on the window, holidays merged, adjustments
// cut around holidays and each other, the bar's text.
#include <gtest/gtest.h>

#include "blocs/routes/RangesBuilder.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

const QDateTime kFirst(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);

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
    r.mutable_start_at()->set_seconds(kFirst.addDays(from).toSecsSinceEpoch());
    r.mutable_end_at()->set_seconds(kFirst.addDays(to).toSecsSinceEpoch());
    if (kind == routes::PickOrderAdjustment)
        r.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(adjustment));
    else
        r.mutable_holiday();
    return r;
}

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

TEST(RangesBuilder, EdgesTextAndTheStopsRanges)
{
    const RangesBuilder b(window(), {range(routes::Holiday, -3, 1), range(routes::Holiday, 2, 20)});
    ASSERT_EQ(b.holidayItems().size(), 1u);
    EXPECT_TRUE(b.holidayItems()[0].continuesBefore) << "a merge keeps either run's flag";
    EXPECT_TRUE(b.holidayItems()[0].continuesAfter);
    EXPECT_EQ(b.holidayItems()[0].rangeText(), QStringLiteral("Holiday"));

    RangeItem adj;
    adj.kind = routes::PickOrderAdjustment;
    adj.adjustment = 0.15;
    EXPECT_EQ(adj.rangeText(), QStringLiteral("Inv 15%"));

    // A point-of-sale row also shows the ranges of its customer location's stop.
    auto pos = std::make_shared<UIPos>();
    customers::Location location;
    location.set_id(44);
    pos->customerLocation = location;
    auto row = std::make_shared<SchedulePos1>(pos);
    auto stop = std::make_shared<UIScheduleItemStop>(44, customers::Customer(), location, 5, QStringLiteral("R5"),
                                                     std::vector<std::shared_ptr<SchedulePos1>>{row},
                                                     std::vector{range(routes::Holiday, 6, 7)});
    const RangesBuilder forRow(window(), {range(routes::PickOrderAdjustment, 0, 9, 0.3)}, row, std::vector{stop});
    EXPECT_EQ(spans(forRow.holidayItems()), (Spans{{6, 8}}));
    EXPECT_EQ(spans(forRow.adjustmentItems()), (Spans{{0, 6}, {8, 10}}));
}

} // namespace OLP_TEST_FILE
