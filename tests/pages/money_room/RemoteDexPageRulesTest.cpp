/*
 * Checks the rules behind the remote DEX table without building any widget: which rows a search,
 * type and provider keep, how columns sort, and how an age is worded. It also holds two routes to
 * the same list together: sortedRows followed by keptRows must equal shownRows, which filters and
 * sorts in one call.
 */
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
    // A search of blanks filters nothing. Descending by time puts the 9:00 row ahead of the 8:00
    // one.
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QStringLiteral("  "), 0, std::nullopt, Column::time, false).front().serialNumber, b.serialNumber);
    // Letter case is ignored: "AB " finds the serial number "ab 7".
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QStringLiteral("AB "), 0, std::nullopt, Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 2, std::nullopt, Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 0, QStringLiteral("Alpha"), Column::time, false).size(), 1u);
    // The row without a point of sale has no route title, and an empty one sorts ahead of "R2"
    // when ascending.
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 0, std::nullopt, Column::route, true).front().serialNumber, b.serialNumber);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    struct Case {
        int minutes;
        const char* text;
    };
    // The cases sit on the boundaries. Up to 60 minutes stay minutes and up to 1440 stay hours;
    // beyond that the unit changes and the value is rounded, so 90 minutes (1.5 hours) gives 2 and
    // 2160 minutes (1.5 days) gives 2.
    for (const Case& c : {Case{60, "60 min(s)"}, Case{61, "1 hour(s)"}, Case{90, "2 hour(s)"}, Case{1440, "24 hour(s)"},
                          Case{1441, "1 day(s)"}, Case{2160, "2 day(s)"}})
        EXPECT_EQ(remotedexpage::ageText(now.addSecs(-60LL * c.minutes), now), QString::fromLatin1(c.text));
    // An age of zero yields no text at all.
    EXPECT_FALSE(remotedexpage::ageText(now, now));
}

// Sorting a day once and filtering the sorted rows lists the same rows in the same order as
// filtering and sorting on each keystroke, ties, missing texts and missing times included.
TEST(RemoteDexPageRules, FilteringTheSortedDayListsWhatTheSearchLists)
{
    auto lobby = std::make_shared<UIPos>();
    lobby->title = QStringLiteral("Lobby");
    lobby->code = QStringLiteral("P1");
    lobby->routeTitle = QStringLiteral("North");
    auto dock = std::make_shared<UIPos>();
    dock->title = QStringLiteral("Dock Snacks");
    dock->code = QStringLiteral("p2");
    std::vector<UIRemoteDex> items;
    const QDateTime nine(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < 12; ++i) {
        UIRemoteDex r;
        r.id = i;
        // Rows 3, 7 and 11 have no point of sale; of the rest, odd rows get dock, which has no
        // route title, and even rows get lobby.
        r.pos = i % 4 == 3 ? nullptr : (i % 2 ? dock : lobby);
        r.type = i % 4 == 3 ? UIRemoteDexType::noPos : (i % 5 == 0 ? UIRemoteDexType::staled : UIRemoteDexType::active);
        if (i % 6 != 5)
            r.serialNumber = QStringLiteral("SN%1").arg(i % 3);
        if (i % 5 != 4)
            r.providerTitle = i % 2 ? QStringLiteral("Alpha") : QStringLiteral("Beta");
        // Equal times, and one row without a time.
        if (i != 7)
            r.createdAt = nine.addSecs(600LL * (i % 4));
        items.push_back(r);
    }
    using remotedexpage::Column;
    // Each row has its own id, so equal id lists mean the same rows in the same order.
    const auto ids = [](const std::vector<UIRemoteDex>& rows) {
        std::vector<int> out;
        for (const auto& r : rows)
            out.push_back(r.id.value_or(-1));
        return out;
    };
    const QStringList searches{QString(), QStringLiteral("  "), QStringLiteral("p"), QStringLiteral("SN1"), QStringLiteral("alpha"),
                               QStringLiteral("dock "), QStringLiteral("zz")};
    const std::vector<std::optional<QString>> providers{std::nullopt, QStringLiteral("Alpha"), QStringLiteral("Beta")};
    for (const Column column : {Column::time, Column::pointOfSale, Column::route, Column::serialNumber, Column::provider, Column::open})
        for (const bool ascending : {false, true}) {
            // Sorted once and reused for 7 searches, 4 types and 3 providers. The match with
            // shownRows needs equal rows to keep their relative order whether or not other rows
            // have been filtered out.
            const auto sorted = remotedexpage::sortedRows(items, column, ascending);
            for (const QString& search : searches)
                for (int type = 0; type < 4; ++type)
                    for (const auto& provider : providers)
                        EXPECT_EQ(ids(remotedexpage::keptRows(sorted, search, type, provider)),
                                  ids(remotedexpage::shownRows(items, search, type, provider, column, ascending)))
                            << static_cast<int>(column) << ascending << search.toStdString() << type << provider.value_or(QString()).toStdString();
        }
}

} // namespace OLP_TEST_FILE
