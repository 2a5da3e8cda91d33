/*
 * Builds visits from calendar dates, passes them straight to the grouping and text functions, and
 * compares the results with fixed strings. The dates are made in local time, so the expected
 * months and days hold only when they are read back in that same zone.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "models/UIVisit.h"
#include "pages/visits/AccomplishedVisitsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

std::shared_ptr<UIVisit> startedOn(int year, int month, int day, const char* type = "service", const char* status = "completed")
{
    auto v = std::make_shared<UIVisit>();
    v->startedAt = QDateTime(QDate(year, month, day), QTime(9, 30)).toSecsSinceEpoch();
    v->typeOfWorkActual = QString::fromLatin1(type);
    v->status = QString::fromLatin1(status);
    return v;
}

} // namespace

TEST(AccomplishedVisitsRules, MonthsLatestFirstAndDaysEarliestFirst)
{
    // Given in no order; one visit late on the last day of February stays in February.
    auto late = std::make_shared<UIVisit>();
    // Ten minutes before local midnight: read in a zone further east, this would be March 1 and
    // the visit would join the wrong month.
    late->startedAt = QDateTime(QDate(2024, 2, 29), QTime(23, 50)).toSecsSinceEpoch();
    // The null entry must neither crash the grouping nor add a month, so six entries give three
    // groups.
    const std::vector<std::shared_ptr<UIVisit>> visits{startedOn(2024, 3, 10), late, startedOn(2024, 3, 24),
                                                       startedOn(2024, 3, 3), startedOn(2024, 1, 15), nullptr};
    const auto months = accomplishedVisitMonths(visits);
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0].title, QStringLiteral("March, 2024"));
    EXPECT_EQ(months[1].title, QStringLiteral("February, 2024"));
    EXPECT_EQ(months[2].title, QStringLiteral("January, 2024"));
    QStringList days;
    for (const auto& v : months[0].visits)
        days << accomplishedVisitDayText(*v);
    EXPECT_EQ(days, (QStringList{QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("24")}));
    EXPECT_EQ(accomplishedVisitDayText(*late), QStringLiteral("29"));
    EXPECT_TRUE(accomplishedVisitMonths({}).empty());
}

TEST(AccomplishedVisitsRules, TileLetterIsTheTypeOfWorksFirstLetter)
{
    struct Case {
        const char* type;
        const char* letter;
    };
    // Leading blanks are skipped and the letter is upper-cased, so "  pog_verify" gives P; an
    // empty or blank type gives no letter.
    for (const Case& c : {Case{"service", "S"}, Case{"collect", "C"}, Case{"  pog_verify", "P"}, Case{"", ""}, Case{"   ", ""}})
        EXPECT_EQ(accomplishedVisitTypeLetter(*startedOn(2024, 3, 3, c.type)), QString::fromLatin1(c.letter)) << c.type;
}

} // namespace OLP_TEST_FILE
