// The actions log's grouping by local day, the event colours and the record ids its entries
// name.
#include <gtest/gtest.h>

#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Makes small log entries by hand and passes them to the rules as plain functions: the grouping by
// day, the colour of an event and the reading of a record id. The helpers fill in just what a rule
// reads, a uuid and a time or a single data key, and turn a day's entries back into uuids so that
// a failure is readable.
UIAuditLogPtr entryAt(const QString& uuid, const QDateTime& at)
{
    auto e = std::make_shared<UIAuditLog>();
    e->uuid = uuid;
    e->createdAt = at;
    return e;
}

// The entry holds one data key, so a rule that reads any other key finds nothing.
UIAuditLog entryWith(const QString& key, Json value)
{
    UIAuditLog e;
    e.data.insert(key, std::move(value));
    return e;
}

QStringList uuidsOf(const AuditLogsByDay& day)
{
    QStringList out;
    for (const auto& e : day.entries)
        out << e->uuid;
    return out;
}

} // namespace

// Days come in the order in which they first appear, and entries keep their given order within a
// day.
TEST(AuditLogsRulesTest, EntriesGroupByTheirLocalDayInTheOrderOfEachDaysFirstEntry)
{
    const QDate dec8(2024, 12, 8);
    const QDate dec7(2024, 12, 7);
    // The days alternate, so "c" must join the group that "a" opened and not start a third one.
    // The null entry is skipped, and midnight itself, in "d", belongs to the day it begins.
    const std::vector<UIAuditLogPtr> entries{
        entryAt(QStringLiteral("a"), QDateTime(dec8, QTime(0, 10), Qt::LocalTime)),
        entryAt(QStringLiteral("b"), QDateTime(dec7, QTime(23, 50), Qt::LocalTime)),
        nullptr,
        entryAt(QStringLiteral("c"), QDateTime(dec8, QTime(9, 0), Qt::LocalTime)),
        entryAt(QStringLiteral("d"), QDateTime(dec7, QTime(0, 0), Qt::LocalTime)),
    };
    const auto days = groupAuditLogsByDay(entries);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, dec8);
    EXPECT_EQ(uuidsOf(days[0]), (QStringList{"a", "c"}));
    EXPECT_EQ(days[1].day, dec7);
    EXPECT_EQ(uuidsOf(days[1]), (QStringList{"b", "d"}));
    EXPECT_TRUE(groupAuditLogsByDay({}).empty());
}

TEST(AuditLogsRulesTest, EachEventHasItsColour)
{
    EXPECT_EQ(auditEventColor(accounts::UPDATE), QColor(0xFF2196F3));
    // A notice shares the blue of an update.
    EXPECT_EQ(auditEventColor(accounts::NOTICE), QColor(0xFF2196F3));
    EXPECT_EQ(auditEventColor(accounts::CREATE), QColor(0xFFFF9800));
    EXPECT_EQ(auditEventColor(accounts::DELETE), QColor(0xFFDB2800));
    EXPECT_EQ(auditEventColor(accounts::ARCHIVE), QColor(0xFF4CAF50));
    // ALL has no colour of its own and comes out black.
    EXPECT_EQ(auditEventColor(accounts::ALL), QColor(Qt::black));
}

TEST(AuditLogsRulesTest, ARecordIdIsAnIntegerOrATextHoldingOne)
{
    // Spaces around the number are ignored, but the rest must be a number as a whole: "17a" gives
    // nothing instead of 17. A boolean is not read as 1, and an empty text or a null value gives
    // no id.
    const struct {
        Json value;
        std::optional<int> id;
    } cases[] = {
        {Json(42), 42},
        {Json(QStringLiteral("17")), 17},
        {Json(QStringLiteral(" 17 ")), 17},
        {Json(QStringLiteral("17a")), std::nullopt},
        {Json(QStringLiteral("")), std::nullopt},
        {Json(true), std::nullopt},
        {Json(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(auditRecordId(entryWith(QStringLiteral("route_id"), c.value), QStringLiteral("route_id")), c.id);
    // A key that the entry lacks gives no id, even when another key holds a number.
    EXPECT_EQ(auditRecordId(entryWith(QStringLiteral("route_id"), Json(3)), QStringLiteral("user_id")), std::nullopt) << "another key";
}

} // namespace OLP_TEST_FILE
