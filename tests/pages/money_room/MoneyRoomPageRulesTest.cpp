/*
 * Pins the plain functions behind the money room pages: the typing rule of the bag editor, the
 * progress bar of a route, and the labels for dates and amounts. Each call depends only on its
 * arguments, and the current time is passed in, so no widget, bloc or clock is involved. Amounts
 * are whole cents throughout and become text only at the end.
 */
#include <gtest/gtest.h>

#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/money_room/MoneyRoomPageRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::moneyroompages;

TEST(MoneyRoomPageRules, TheTypingRuleOfTheBagEditor)
{
    struct Case {
        int field;
        std::optional<QString> bag;
        std::optional<int> coins;
        QString key;
        std::optional<QString> bagAfter;
        std::optional<int> coinsAfter;
        bool ignored;
    };
    const QString back = QStringLiteral("←");
    // Both kinds of field stop at eight digits: a ninth is ignored, though erasing still works. A
    // lone 0 is replaced by the next digit, so 0 and 5 give 5, not 05. Erasing the last digit
    // leaves 0, not an empty field. On an amount the point key erases too, turning 1234 into 123.
    const std::vector<Case> cases = {
        {0, QStringLiteral("12345678"), {}, QStringLiteral("9"), {}, {}, true},
        {0, QStringLiteral("12345678"), {}, back, QStringLiteral("1234567"), {}, false},
        {0, QStringLiteral("0"), {}, QStringLiteral("5"), QStringLiteral("5"), {}, false},
        {0, QStringLiteral("7"), {}, back, QStringLiteral("0"), {}, false},
        {0, std::nullopt, {}, QStringLiteral("3"), QStringLiteral("3"), {}, false},
        {1, {}, 12345678, QStringLiteral("1"), {}, 12345678, true},
        {1, {}, 12345678, back, {}, 1234567, false},
        {1, {}, 5, back, {}, 0, false},
        {1, {}, 0, QStringLiteral("7"), {}, 7, false},
        {1, {}, std::nullopt, QStringLiteral("4"), {}, 4, false},
        {1, {}, 1234, QStringLiteral("."), {}, 123, false},
    };
    for (const auto& c : cases) {
        UIDiruvurReport r;
        r.bagNumber = c.bag;
        r.coins = c.coins;
        r.note = QStringLiteral("note");
        r.synced = true;
        const auto next = applyKey(r, c.field, c.key);
        // An ignored key returns no report at all, so the row's expected values are not looked at.
        ASSERT_EQ(!next, c.ignored) << c.key.toStdString();
        if (!next)
            continue;
        if (c.field == 0)
            EXPECT_EQ(next->bagNumber, c.bagAfter);
        else
            EXPECT_EQ(next->coins, c.coinsAfter);
        // An accepted key also drops the note and the synced mark, since the report no longer
        // matches what was synced.
        EXPECT_FALSE(next->note);
        EXPECT_FALSE(next->synced);
    }
}

TEST(MoneyRoomPageRules, TheProgressBarOfARoute)
{
    auto summary = [](int counted, int notCounted) {
        UIRouteWithDate s;
        s.route = std::make_shared<UIRoute>();
        s.countedBags = counted;
        s.uncountedBags = notCounted;
        return s;
    };
    const auto all = typeOfBag(summary(3, 0));
    EXPECT_EQ(all.title, QStringLiteral("Counted bags"));
    EXPECT_EQ(all.total, 3);
    EXPECT_DOUBLE_EQ(all.fraction(), 1.0);
    // With no bags there is no ratio to take, and the bar shows a fixed tenth.
    const auto ready = typeOfBag(summary(0, 0));
    EXPECT_EQ(ready.title, QStringLiteral("Ready to count"));
    EXPECT_DOUBLE_EQ(ready.fraction(), 0.1);
    // One of three bags is counted, but the route has no visits set, so the title stays "Not
    // Counted". The next test adds today's visits and gets another title.
    EXPECT_EQ(typeOfBag(summary(1, 2)).title, QStringLiteral("Not Counted"));
}

TEST(MoneyRoomPageRules, ARouteWithTodaysCollectsShowsItsCountedBags)
{
    // Two of three bags counted on a route whose collects the backend marks "completed".
    UIRouteWithDate s;
    s.route = std::make_shared<UIRoute>();
    s.countedBags = 2;
    s.uncountedBags = 1;
    UIVisitList visits;
    for (const char* status : {"completed", "Completed"}) {
        auto v = std::make_shared<UIVisit>();
        v->status = QString::fromLatin1(status);
        v->typeOfWork = QStringLiteral("collect");
        visits.push_back(v);
    }
    s.route->todayVisits = visits;
    s.route->todayPoses = UIPosList(3);
    const auto bar = typeOfBag(s);
    EXPECT_EQ(bar.title, QStringLiteral("Counted bags"));
    EXPECT_EQ(bar.value, 2);
    EXPECT_EQ(bar.total, 3);

    // The list is now set but empty, so the bar turns to collects and the two counted bags no
    // longer show in its value.
    s.route->todayVisits = UIVisitList{};
    const auto none = typeOfBag(s);
    EXPECT_EQ(none.title, QStringLiteral("Collected bags")) << "no completed collect of today";
    EXPECT_EQ(none.value, 0);
}

TEST(MoneyRoomPageRules, DateLabelsAndMoneyTexts)
{
    // Now is local time while the chosen days are midnights in UTC. They must be compared as
    // calendar dates: converted to a zone west of UTC, midnight of March 5 would fall on March 4
    // and miss "Today".
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 0), Qt::LocalTime);
    EXPECT_EQ(datesLabel({}, now), QStringLiteral("Today"));
    EXPECT_EQ(datesLabel({QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC)}, now), QStringLiteral("Today"));
    EXPECT_EQ(datesLabel({QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, now), QStringLiteral("Mar 04, 2024"));
    EXPECT_EQ(datesLabel({QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC)}, now),
              QStringLiteral("Mar 01, 2024-Mar 02, 2024"));
    // Coins have no thousands separator and bills do. The popup's amounts carry no currency sign,
    // so 5 cents read 0.05.
    EXPECT_EQ(coinsText(123456), QStringLiteral("¢1234.56"));
    EXPECT_EQ(billsText(123456), QStringLiteral("$1,234.56"));
    EXPECT_EQ(coinsText(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(popupAmount(5), QStringLiteral("0.05"));
}

} // namespace OLP_TEST_FILE
