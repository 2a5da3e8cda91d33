/*
 * Checks the plain functions behind the maintenance screens: wording of times, status labels,
 * picture addresses, filters, table sorting and the service history. They take their input as
 * arguments and the tests compare what comes back, so no page or bloc is built. The two helpers in
 * the middle serve the filter and sort tests: one builds entries from a short code, the other
 * turns a list of entries back into codes, so that contents and order can be compared at once.
 */
#include <gtest/gtest.h>

#include "pages/maintenance/MaintenanceRules.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::maintenancerules;

TEST(MaintenanceRulesTest, EachRelativeTimeVariantWordsItsScreen)
{
    // A fixed moment, so the expected dates do not depend on the day the test runs.
    const QDateTime now(QDate(2024, 4, 20), QTime(12, 0), Qt::LocalTime);
    struct Case {
        // The age of the moment in seconds; a negative value lies after "now".
        qint64 secondsAgo;
        RelativeTimeWords words;
        QString expected;
    };
    // Units are cut, not rounded: 119 seconds is still "just", 120 is 2 minutes, and 23 hours 59
    // minutes is 23 hours. From a day on a date is shown. 400 days before 20 April 2024 is 17
    // March 2023, since the year between holds a leap day (366 + 34); the created card adds the
    // year there, while the closed card does not.
    const std::vector<Case> cases{
        {30, cardCreated(), QStringLiteral("Just created")},
        {119, cardCreated(), QStringLiteral("Just created")},
        {120, cardCreated(), QStringLiteral("Created 2 minutes ago")},
        {3600, cardCreated(), QStringLiteral("Created 1 hours ago")},
        {23 * 3600 + 59 * 60, cardCreated(), QStringLiteral("Created 23 hours ago")},
        {5 * 86400, cardCreated(), QStringLiteral("Created Apr 15")},
        {400 * 86400, cardCreated(), QStringLiteral("Created Mar 17, 2023")},
        {300, cardClosed(), QStringLiteral("Closed 5 min ago")},
        {60, cardClosed(), QStringLiteral("Just closed")},
        {400 * 86400, cardClosed(), QStringLiteral("Closed Mar 17")},
        {86400, detailCreated(), QStringLiteral("Created April 19, 2024 12:00")},
        {86400, detailDispatched(), QStringLiteral("Dispatched Apr 19, 2024")},
        {0, detailDispatched(), QStringLiteral("Just dispatched")},
        {7200, detailClosed(), QStringLiteral("2 hours ago")},
        {5 * 60, detailClosed(), QStringLiteral("5 minutes ago")},
        {86400, detailClosed(), QStringLiteral("Apr 19, 2024")},
        // A moment after "now" (a backend clock ahead) reads as now, never as a negative age.
        {-90 * 60, cardCreated(), QStringLiteral("Just created")},
        {-5 * 60, cardClosed(), QStringLiteral("Just closed")},
        {-30 * 3600, detailDispatched(), QStringLiteral("Just dispatched")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relativeTime(now.addSecs(-c.secondsAgo), now, c.words), c.expected) << c.secondsAgo << " " << c.expected.toStdString();
    // A missing time gives an empty text, not a "just" wording.
    EXPECT_EQ(relativeTime(std::nullopt, now, cardCreated()), QString());
}

TEST(MaintenanceRulesTest, TheStatusLabelIsToldWhoDecides)
{
    UIServiceCall c;
    users::User tech;
    tech.set_id(8);
    EXPECT_EQ(statusLabel(c, StatusDecider::assignee).text, QStringLiteral("Unassigned"));
    EXPECT_EQ(statusLabel(c, StatusDecider::assignee).color, QColor(0xFF90CAF9));
    // An assignee without a dispatch time: the two deciders must now disagree, which the next two
    // checks show.
    c.dispatchedTo = tech;
    EXPECT_EQ(statusLabel(c, StatusDecider::assignee).text, QStringLiteral("Assigned"));
    EXPECT_EQ(statusLabel(c, StatusDecider::dispatchTime).text, QStringLiteral("Unassigned")) << "no dispatch time";
    c.dispatchedAt = QDateTime::currentDateTime();
    EXPECT_EQ(statusLabel(c, StatusDecider::dispatchTime).text, QStringLiteral("Assigned"));
    EXPECT_EQ(statusLabel(c, StatusDecider::dispatchTime).color, QColor(0xFF9FA8DA));
    // The assignee and the dispatch time are still set, so this shows that closing takes
    // precedence over both.
    c.closedAt = QDateTime::currentDateTime();
    EXPECT_EQ(statusLabel(c, StatusDecider::assignee).text, QStringLiteral("Closed"));
}

TEST(MaintenanceRulesTest, PictureAddressesAndChipLabels)
{
    EXPECT_EQ(sizedImageAddress(QStringLiteral("https://h/static/abc.jpeg"), QStringLiteral("small")), QStringLiteral("https://h/static/small-abc.jpeg"));
    EXPECT_EQ(sizedImageAddress(QStringLiteral("https://h/static/p.jpeg"), QStringLiteral("medium")), QStringLiteral("https://h/static/medium-p.jpeg"));
    // An address without a slash comes back unchanged; it does not turn into small-small.
    EXPECT_EQ(sizedImageAddress(QStringLiteral("small"), QStringLiteral("small")), QStringLiteral("small"));
    EXPECT_EQ(posTypeChipLabel({}), QStringLiteral("Pos Type"));
    // With types chosen the label turns plural and lists their names in the given order.
    EXPECT_EQ(posTypeChipLabel({PosType::delivery, PosType::nonRevenue}), QStringLiteral("Pos Types: Delivery, Non-Revenue"));
}

namespace {

// Builds a call entry from a short code. A code starting with "-" gives no equipment, an absent
// user leaves the call unassigned, and an absent kind leaves it without a point of sale. The code
// also becomes the title of the point of sale, so without a kind the title is missing too.
UIMaintenancePtr callEntry(const char* code, std::optional<int> userId, std::optional<enums::PosType> kind)
{
    auto c = std::make_shared<UIServiceCall>();
    if (kind) {
        locations::PointOfSale p;
        p.set_kind(*kind);
        p.set_title(code);
        c->pos = p;
    }
    if (userId) {
        users::User u;
        u.set_id(*userId);
        c->dispatchedTo = u;
    }
    UIEquipmentPtr e;
    // Reads the first character, so the code must not be null. An empty code would still get a
    // piece, with an empty text as its code.
    if (code[0] != '-') {
        e = std::make_shared<UIEquipment>();
        e->code = QString::fromLatin1(code);
    }
    return std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(c, e));
}

// Writes each row as its equipment code: "-" stands for a row without equipment, and "?" for
// equipment that has no code.
QStringList codes(const UIMaintenanceList& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << (r->equipment ? r->equipment->code.value_or(QStringLiteral("?")) : QStringLiteral("-"));
    return out;
}

} // namespace

TEST(MaintenanceRulesTest, TheChipsKeepCallsOfTheTypeAndTheAssignee)
{
    auto equipmentOnly = std::make_shared<UIMaintenance>(UIMaintenance::ofEquipment(std::make_shared<UIEquipment>()));
    const UIMaintenanceList all{callEntry("A", 8, enums::VENDING), callEntry("B", 9, enums::NONREVENUE), callEntry("C", std::nullopt, std::nullopt),
                                equipmentOnly};
    // An empty type list and no assignee mean no filter, so even the row without a call stays.
    EXPECT_EQ(filterEntries(all, {}, std::nullopt).size(), 4u);
    EXPECT_EQ(codes(filterEntries(all, {PosType::nonRevenue}, std::nullopt)), QStringList{QStringLiteral("B")});
    EXPECT_EQ(codes(filterEntries(all, {}, 8)), QStringList{QStringLiteral("A")}) << "unassigned calls and equipment go";
    // Both filters must match the same row: A is vending but belongs to user 8, and B belongs to
    // user 9 but is non-revenue, so nothing is left.
    EXPECT_TRUE(filterEntries(all, {PosType::vending}, 9).empty());
}

TEST(MaintenanceRulesTest, TheTableSortIsStableAndKeepsRowsWithoutTheValueLast)
{
    // The two "-" rows look the same in codes(), so they are told apart by pointer below.
    UIMaintenanceList rows{callEntry("V10", 1, enums::VENDING), callEntry("-", 1, enums::VENDING), callEntry("V9", 1, enums::VENDING),
                           callEntry("-", 2, enums::VENDING), callEntry("V2", 1, enums::VENDING)};
    // Copies of the pointers, taken before sorting because the list is sorted in place.
    const auto first = rows[1];
    const auto second = rows[3];
    // Column 0 holds the equipment code; true asks for ascending order.
    sortTableRows(rows, 0, true);
    EXPECT_EQ(codes(rows), (QStringList{QStringLiteral("V2"), QStringLiteral("V9"), QStringLiteral("V10"), QStringLiteral("-"), QStringLiteral("-")}))
        << "natural order: 9 before 10";
    EXPECT_EQ(rows[3], first);
    EXPECT_EQ(rows[4], second) << "rows without the value keep their order";
    // Descending is not the ascending list reversed: V10, V9, V2 turn round, but the rows without
    // a code stay at the end and in their old order.
    sortTableRows(rows, 0, false);
    EXPECT_EQ(codes(rows), (QStringList{QStringLiteral("V10"), QStringLiteral("V9"), QStringLiteral("V2"), QStringLiteral("-"), QStringLiteral("-")}));
    EXPECT_EQ(rows[3], first);
    // Text columns compare by character code; the point-of-sale title comes from the call.
    const auto cells = tableCells(*rows[0]);
    // Row 0 is V10 after the descending sort, and callEntry() used that code as the title as well.
    EXPECT_EQ(cells[6], QStringLiteral("V10"));
    EXPECT_EQ(cells[3], std::nullopt) << "no location, no type";
    auto eq = std::make_shared<UIEquipment>();
    locations::Location warehouse;
    // Calling mutable_warehouse() also creates the warehouse part, so the location is a warehouse
    // and no point of sale. The type cell then says "None", whereas an entry without a location
    // has no value there.
    warehouse.mutable_warehouse()->set_code("W1");
    eq->location = warehouse;
    const auto equipmentCells = tableCells(UIMaintenance::ofEquipment(eq));
    EXPECT_EQ(equipmentCells[3], QStringLiteral("None"));
    EXPECT_EQ(equipmentCells[6], std::nullopt) << "an equipment row has no call cells";
}

TEST(MaintenanceRulesTest, AServiceHistoryEntryReadsItsTimesPeopleStatusAndPriority)
{
    const QDateTime created(QDate(2024, 3, 5), QTime(14, 30), Qt::LocalTime);
    struct Case {
        const char* what;
        std::optional<QDateTime> dispatchedAt;
        std::optional<QDateTime> closedAt;
        bool withPeople;
        const char* priority;
        QString created;
        QString closed;
        QString status;
        bool high;
    };
    // The closed text depends on the state: an open call shows just the assignee, a closed one the
    // date, two spaces and the name. Closed without an assignee, the two spaces stay at the end.
    // "HIGH" and "high" both count as high, so case does not matter.
    const std::vector<Case> cases{
        {"new", std::nullopt, std::nullopt, false, "Low", QStringLiteral("Created  Mar 05, 2024"), QString(), QStringLiteral("Unassigned"), false},
        {"dispatched", created.addDays(1), std::nullopt, true, "HIGH", QStringLiteral("Created  Mar 05, 2024 by Ann"), QStringLiteral("Bob"),
         QStringLiteral("Assigned"), true},
        {"closed", created.addDays(1), created.addDays(2), true, "high", QStringLiteral("Created  Mar 05, 2024 by Ann"),
         QStringLiteral("Mar 07, 2024  Bob"), QStringLiteral("Closed"), true},
        {"closed unassigned", std::nullopt, created.addDays(2), false, "", QStringLiteral("Created  Mar 05, 2024"), QStringLiteral("Mar 07, 2024  "),
         QStringLiteral("Closed"), false},
    };
    for (const auto& c : cases) {
        EquipmentServiceCall call;
        call.id = 4;
        call.createdAt = created;
        call.dispatchedAt = c.dispatchedAt;
        call.closedAt = c.closedAt;
        call.priority = QString::fromUtf8(c.priority);
        // Sets the creator and the assignee together; without them the created text ends after the
        // date, with no "by".
        if (c.withPeople) {
            users::User ann;
            ann.set_name("Ann");
            users::User bob;
            bob.set_name("Bob");
            call.createdBy = ann;
            call.dispatchedTo = bob;
        }
        const auto texts = serviceHistoryTexts(call, QStringLiteral("MMM dd, yyyy"));
        EXPECT_EQ(texts.created, c.created) << c.what;
        EXPECT_EQ(texts.closed, c.closed) << c.what;
        EXPECT_EQ(texts.status.text, c.status) << c.what;
        EXPECT_EQ(texts.high, c.high) << c.what;
    }
    EquipmentServiceCall call;
    call.createdAt = created;
    // The format passed in shapes the date: with hours and AP, 14:30 reads 02:30 PM.
    EXPECT_EQ(serviceHistoryTexts(call, QStringLiteral("MMM dd, yyyy hh:mm AP")).created, QStringLiteral("Created  Mar 05, 2024 02:30 PM"));
}

TEST(MaintenanceRulesTest, AServiceHistoryIsNewestFirstAndKeepsTheOrderOfEqualTimes)
{
    const QDateTime day(QDate(2024, 3, 5), QTime(9, 0), Qt::LocalTime);
    std::vector<EquipmentServiceCall> calls(4);
    // Calls 1 and 3 share the same time, with call 2 two days later and call 4 one day later.
    const std::vector<QDateTime> created{day, day.addDays(2), day, day.addDays(1)};
    for (int i = 0; i < 4; ++i) {
        calls[i].id = i + 1;
        calls[i].createdAt = created[i];
    }
    std::vector<int> ids;
    for (const auto& c : serviceHistoryNewestFirst(calls))
        ids.push_back(c.id);
    // Newest first gives 2, then 4; the equal pair stays as 1 before 3, which a sort that is not
    // stable would not guarantee.
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3}));
}

} // namespace OLP_TEST_FILE
