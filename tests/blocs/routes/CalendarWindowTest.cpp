// The calendar's opening and month windows.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarScheduleBloc.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The days shown before a month vary: the opening window starts 4 days before March, 10 before
// February and 7 before January. The month window for December 2026 must roll into the next year
// and end on 7 January 2027.
TEST(CalendarWindow, OpeningAndMonthWindows)
{
    using calendarrules::monthWindow;
    using calendarrules::openingWindow;
    EXPECT_EQ(openingWindow(QDate(2026, 3, 10)).first.date(), QDate(2026, 2, 25));
    EXPECT_EQ(openingWindow(QDate(2026, 2, 10)).first.date(), QDate(2026, 1, 22));
    EXPECT_EQ(openingWindow(QDate(2026, 1, 10)).first.date(), QDate(2025, 12, 25));
    EXPECT_EQ(openingWindow(QDate(2026, 3, 10)).second, QDateTime(QDate(2026, 4, 7), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(monthWindow(2026, 3).first.date(), QDate(2026, 2, 22)) << "the last seven days of February";
    EXPECT_EQ(monthWindow(2026, 12).second.date(), QDate(2027, 1, 7));
}

} // namespace OLP_TEST_FILE
