// The range at the right of the commissions tabs, without a screen: its text, and the range
// picker's report as the range shown.
#include <gtest/gtest.h>

#include <vector>

#include <QDateTime>

#include "pages/commissions/CommissionRangeRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(CommissionRangeRulesTest, TheRangeTextJoinsTheDatesWithADash)
{
    EXPECT_EQ(commissionrange::rangeText(QDate(2024, 1, 5), QDate(2024, 4, 5)), "Jan 05, 2024-Apr 05, 2024");
}

TEST(CommissionRangeRulesTest, TheShownRangeDropsMissingDaysAndEndsALoneDayADayLater)
{
    const QDateTime may1(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime may2(QDate(2024, 5, 2), QTime(0, 0));
    const QDateTime may9(QDate(2024, 5, 9), QTime(0, 0));
    struct Case {
        const char* what;
        std::vector<QDateTime> picked;
        std::vector<QDateTime> shown;
    };
    const Case cases[] = {
        {"nothing picked", {}, {}},
        {"only missing entries", {QDateTime(), QDateTime()}, {}},
        {"a lone day", {may1}, {may1, may2}},
        {"a lone day after a missing start", {QDateTime(), may1}, {may1, may2}},
        {"a range", {may1, may9}, {may1, may9}},
        {"a range with a gap", {may1, QDateTime(), may9}, {may1, may9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commissionrange::shownRangeOf(c.picked), c.shown) << c.what;
}

} // namespace OLP_TEST_FILE
