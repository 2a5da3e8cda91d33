// The text of a date range of a point of sale's schedule on a route.
#include <gtest/gtest.h>

#include "pages/routes/ScheduleItemRangesRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Runs a table of end dates against one fixed start, March 1 2024, and compares the text of the
// range.
TEST(ScheduleItemRangesRules, RangeTextEndsInfiniteWithoutAnEndOrFrom2100)
{
    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    struct Case {
        std::optional<QDateTime> end;
        const char* text;
    };
    // A missing end and a null QDateTime both count as no end. The limit lies at the turn of the
    // century: December 31 2099 is still written out, January 1 2100 already reads "Infinite".
    const Case cases[] = {
        {QDateTime(QDate(2024, 4, 15), QTime(0, 0), Qt::UTC), "Mar 01 2024 - Apr 15 2024"},
        {std::nullopt, "Mar 01 2024 - Infinite"},
        {QDateTime(), "Mar 01 2024 - Infinite"},
        {QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC), "Mar 01 2024 - Infinite"},
        {QDateTime(QDate(2099, 12, 31), QTime(0, 0), Qt::UTC), "Mar 01 2024 - Dec 31 2099"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scheduleRangeText(start, c.end), QString::fromLatin1(c.text));
    EXPECT_EQ(scheduleRangeText(QDateTime(), std::nullopt), QStringLiteral(" - Infinite")) << "no start, no text";
}

} // namespace OLP_TEST_FILE
