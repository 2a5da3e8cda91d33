#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "pages/money_room/RemoteDexPageRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(RemoteDexPageRules, SearchSortAndAges)
{
    auto pos = std::make_shared<UIPos>();
    pos->title = QStringLiteral("Lobby");
    pos->code = QStringLiteral("P1");
    pos->routeTitle = QStringLiteral("R2");
    UIRemoteDex a;
    a.pos = pos;
    a.serialNumber = QStringLiteral("SN1");
    a.providerTitle = QStringLiteral("Alpha");
    a.createdAt = QDateTime(QDate(2024, 3, 5), QTime(8, 0), Qt::UTC);
    UIRemoteDex b;
    b.type = UIRemoteDexType::noPos;
    b.serialNumber = QStringLiteral("ab 7");
    b.providerTitle = QStringLiteral("Beta");
    b.createdAt = QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC);
    using remotedexpage::Column;
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QStringLiteral("  "), 0, std::nullopt, Column::time, false).front().serialNumber, b.serialNumber);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QStringLiteral("AB "), 0, std::nullopt, Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 2, std::nullopt, Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 0, QStringLiteral("Alpha"), Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 0, std::nullopt, Column::route, true).front().serialNumber, b.serialNumber);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    struct Case {
        int minutes;
        const char* text;
    };
    for (const Case& c : {Case{60, "60 min(s)"}, Case{61, "1 hour(s)"}, Case{90, "2 hour(s)"}, Case{1440, "24 hour(s)"},
                          Case{1441, "1 day(s)"}, Case{2160, "2 day(s)"}})
        EXPECT_EQ(remotedexpage::ageText(now.addSecs(-60LL * c.minutes), now), QString::fromLatin1(c.text));
    EXPECT_FALSE(remotedexpage::ageText(now, now));
}

} // namespace OLP_TEST_FILE
