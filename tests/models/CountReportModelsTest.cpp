/*
 * Checks how the count report, audit log and truck models are built, written out and searched. The
 * count report tests pass texts through UIDiruvurReport::fromJson and toJson and compare the
 * results whole, so member order, nulls and date format are all fixed here. The audit log and
 * truck tests fill protobuf messages, turn them into models with fromGrpc, and check what is kept,
 * defaulted or left out of outgoing messages. No test depends on another: the shared report text
 * is constant, fullReport builds a new object on each call, and the clock is set inside the test
 * that needs it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "models/Timestamps.h"
#include "models/UIAuditLog.h"
#include "models/UIDiruvurReport.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The literals are raw, so \n and \" stay as JSON escapes of two characters each and are not
// turned into a line break or a quote. The adjacent pieces join into one text without blanks
// between members, which is the exact form toJson has to give.
const QString kFullReport = QStringLiteral(
    R"({"bag_number":"B-17→B-18","coins":1250,"state":"notcounted","bills":-300,"log":"DirUvur 2.1\n\"total\" 9.50",)"
    R"("uuid":"0f6e2c3a-1b2c-4d5e-8f90-a1b2c3d4e5f6","synced":true,"visit_uuid":"9a8b7c6d-0000-4000-8000-000000000001",)"
    R"("report_date":"2024-03-05T14:07:09.000Z","is_from_ble":true,"visit_id":4411,"route_id":12})");

// Builds the object that kFullReport describes. The two must be changed together, because tests
// compare them in both directions. The log here holds a real line break and real quotes, where the
// JSON text holds their escapes.
UIDiruvurReport fullReport()
{
    UIDiruvurReport r;
    r.bagNumber = QStringLiteral("B-17→B-18");
    r.coins = 1250;
    r.state = UIDiruvurReportState::notCounted;
    r.bills = -300;
    r.log = QStringLiteral("DirUvur 2.1\n\"total\" 9.50");
    r.uuid = QStringLiteral("0f6e2c3a-1b2c-4d5e-8f90-a1b2c3d4e5f6");
    r.synced = true;
    r.visitUuid = QStringLiteral("9a8b7c6d-0000-4000-8000-000000000001");
    // A whole second in UTC, which the file text shows as 14:07:09.000Z: the three fraction digits
    // are written even when they are zero.
    r.reportDate = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    r.isFromBle = true;
    r.visitId = 4411;
    r.routeId = 12;
    return r;
}

} // namespace

TEST(CountReportTest, WritesTheFileTextInItsMemberOrder)
{
    auto r = fullReport();
    // The visit and the note are filled in to show that neither reaches the file text: the output
    // must still equal kFullReport.
    r.visit = std::make_shared<UIVisit>();
    r.note = QStringLiteral("Multiple visits with same cash bag number found");
    EXPECT_EQ(r.toJson(), kFullReport);
}

// The fields are compared one by one as well as through the text. A reader and a writer that mixed
// up the same two members would still give back the same bytes, and only the field checks would
// notice.
TEST(CountReportTest, FileTextReadsBackToEveryFieldAndTheSameBytes)
{
    QString error;
    const auto r = UIDiruvurReport::fromJson(kFullReport, &error);
    ASSERT_TRUE(r) << error.toStdString();
    const auto expected = fullReport();
    EXPECT_EQ(r->bagNumber, expected.bagNumber);
    EXPECT_EQ(r->coins, expected.coins);
    EXPECT_EQ(r->bills, expected.bills);
    EXPECT_EQ(r->state, expected.state);
    EXPECT_EQ(r->log, expected.log);
    EXPECT_EQ(r->uuid, expected.uuid);
    EXPECT_EQ(r->synced, expected.synced);
    EXPECT_EQ(r->visitUuid, expected.visitUuid);
    // The date is optional, so the test has to stop here if it is absent, before the next line
    // dereferences it.
    ASSERT_TRUE(r->reportDate);
    EXPECT_TRUE(sameDateTime(*r->reportDate, *expected.reportDate));
    EXPECT_EQ(r->isFromBle, expected.isFromBle);
    EXPECT_EQ(r->visitId, expected.visitId);
    EXPECT_EQ(r->routeId, expected.routeId);
    // The file text has no member for these two, so they stay empty after reading.
    EXPECT_FALSE(r->visit);
    EXPECT_FALSE(r->note);
    EXPECT_EQ(r->toJson(), kFullReport);
}

// The amounts include both ends of the 32-bit range, 2147483647 for bills and -2147483648 for
// visit_id, so a reader that narrowed or rounded numbers would change the text.
TEST(CountReportTest, FilesWrittenByTheAppReadBackToTheSameBytes)
{
    // Each text is what toJson writes; kept in a file, read and written again it must not
    // change by a single byte.
    const QString texts[] = {
        kFullReport,
        // Microseconds in the date, escapes of control characters, text beyond ASCII.
        QStringLiteral(R"({"bag_number":"Ü-5\t\u0001","coins":0,"state":"counted","bills":2147483647,)"
                       R"("log":"line 1\r\nline 2 \\ \"q\"","uuid":"","synced":false,"visit_uuid":null,)"
                       R"("report_date":"2024-03-05T14:07:09.123456Z","is_from_ble":false,"visit_id":-2147483648,"route_id":0})"),
        // A date far from today and all amounts absent.
        QStringLiteral(R"({"bag_number":null,"coins":null,"state":"notcounted","bills":null,"log":"","uuid":"u",)"
                       R"("synced":true,"visit_uuid":"v","report_date":"1999-12-31T23:59:59.999Z","is_from_ble":true,)"
                       R"("visit_id":null,"route_id":null})"),
    };
    // The directory and its files are removed when this object goes out of scope, so it has to
    // outlive the loop.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const auto& text : texts) {
        const QString path = dir.filePath(QStringLiteral("report%1.json").arg(++n));
        QFile out(path);
        // Opened without QIODevice::Text, so no line ending is translated and the file holds
        // exactly the UTF-8 bytes given.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QByteArray bytes = text.toUtf8();
        out.write(bytes);
        // Closing flushes the buffered bytes. Without it the second QFile could read an empty or
        // partial file.
        out.close();

        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray read = in.readAll();
        QString error;
        const auto report = UIDiruvurReport::fromJson(QString::fromUtf8(read), &error);
        // The counter was raised before its first use, so the number in the message is 1 for the
        // first text. A failure here ends the whole test, and later texts are not tried.
        ASSERT_TRUE(report) << n << ": " << error.toStdString();
        EXPECT_EQ(report->toJson().toUtf8(), bytes) << n;
    }
}

// Fixes what an almost empty report looks like: absent amounts, ids and bag number become null,
// while log is an empty text, the flags are false and the state is "notassigned".
TEST(CountReportTest, ReportWithoutVisitOrAmountsWritesNulls)
{
    UIDiruvurReport r;
    r.uuid = QStringLiteral("u1");
    // 120 milliseconds must come out as .120, with the last zero kept.
    r.reportDate = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 120), Qt::UTC);
    const QString text = r.toJson();
    EXPECT_EQ(text, QStringLiteral(R"({"bag_number":null,"coins":null,"state":"notassigned","bills":null,"log":"",)"
                                   R"("uuid":"u1","synced":false,"visit_uuid":null,"report_date":"2024-03-05T14:07:09.120Z",)"
                                   R"("is_from_ble":false,"visit_id":null,"route_id":null})"));
    // The error argument is optional and is left out here.
    const auto back = UIDiruvurReport::fromJson(text);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->bagNumber);
    EXPECT_FALSE(back->coins);
    EXPECT_FALSE(back->bills);
    EXPECT_FALSE(back->visitUuid);
    EXPECT_FALSE(back->visitId);
    EXPECT_FALSE(back->routeId);
    EXPECT_EQ(back->state, UIDiruvurReportState::notAssigned);
    EXPECT_EQ(back->toJson(), text);
}

// A null date and a missing date are different cases. A report_date of null is read as no date, as
// checked here, while a text without the member at all is refused in
// UnreadableFilesGiveAnErrorAndNoReport.
TEST(CountReportTest, ReportWithoutDateStaysReadable)
{
    // A report written before it got a date must not become a file nobody can read.
    UIDiruvurReport r;
    r.uuid = QStringLiteral("u2");
    const QString text = r.toJson();
    EXPECT_TRUE(text.contains(QStringLiteral(R"("report_date":null)")));
    const auto back = UIDiruvurReport::fromJson(text);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->reportDate);
    EXPECT_EQ(back->toJson(), text);
}

TEST(CountReportTest, ReportDatesAreReadAsIso8601AndHeldInUtc)
{
    // Each case gives the text to parse, the instant it stands for and the text written back. For
    // example, 09:07:09 at -05:00 is five hours behind UTC and 16:37:09 at +0230 is two and a half
    // hours ahead, so both give 14:07:09. The case without an offset holds only where local time
    // is six hours behind UTC on that day.
    struct Case {
        const char* text;
        QDateTime utc;
        // Microseconds below the millisecond, kept apart because QDateTime stops at milliseconds.
        // A fraction of .123456 splits into 123 in the QDateTime and 456 here, and a seventh digit
        // is dropped, not rounded.
        int micros;
        const char* written;
    } cases[] = {
        {"2024-03-05T14:07:09.000Z", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC), 0, "2024-03-05T14:07:09.000Z"},
        {"2024-03-05T09:07:09-05:00", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC), 0, "2024-03-05T14:07:09.000Z"},
        {"2024-03-05T16:37:09+0230", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC), 0, "2024-03-05T14:07:09.000Z"},
        // No offset: local time (America/Chicago, UTC-6 in March before the change).
        {"2024-03-05T08:07:09", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC), 0, "2024-03-05T14:07:09.000Z"},
        {"2024-03-05 14:07:09.5Z", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 500), Qt::UTC), 0, "2024-03-05T14:07:09.500Z"},
        {"20240305T140709Z", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC), 0, "2024-03-05T14:07:09.000Z"},
        {"2024-03-05T14:07:09.123456Z", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123), Qt::UTC), 456,
         "2024-03-05T14:07:09.123456Z"},
        {"2024-03-05T14:07:09.1234567Z", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123), Qt::UTC), 456,
         "2024-03-05T14:07:09.123456Z"},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so the parser must store a result even when the
        // remainder is 0.
        int micros = -1;
        const auto dt = iso8601::parseToUtc(QString::fromLatin1(c.text), &micros);
        ASSERT_TRUE(dt) << c.text;
        // Checked separately because the epoch value below would be equal for the same instant
        // held in any time zone.
        EXPECT_EQ(dt->timeSpec(), Qt::UTC) << c.text;
        EXPECT_EQ(dt->toMSecsSinceEpoch(), c.utc.toMSecsSinceEpoch()) << c.text;
        EXPECT_EQ(micros, c.micros) << c.text;
        // With 0 microseconds the fraction has three digits, otherwise six, so both values are
        // needed to write the date again without loss.
        EXPECT_EQ(iso8601::formatUtc(*dt, micros), QString::fromLatin1(c.written)) << c.text;
    }
    // Values out of range are refused and not carried over into the next unit. 2024 is a leap
    // year, yet 30 February is still no date, and month 13, hour 25 and an offset of 25 hours fail
    // as well.
    for (const char* bad : {"", "yesterday", "2024-02-30T10:00:00Z", "2024-13-01", "2024-03-05T25:00:00Z", "2024-03-05T10:00:00+25:00"})
        EXPECT_FALSE(iso8601::parseToUtc(QString::fromLatin1(bad))) << bad;
}

TEST(CountReportTest, StateTextsIgnoreCase)
{
    for (const char* text : {"notcounted", "NotCounted", "NOTCOUNTED"})
        EXPECT_EQ(UIDiruvurReport::getReportStateFromString(QString::fromLatin1(text)), UIDiruvurReportState::notCounted);
    EXPECT_EQ(UIDiruvurReport::getReportStateFromString(QStringLiteral("Counted")), UIDiruvurReportState::counted);
    // Only the case of letters is ignored. An added underscore makes the text unknown, which gives
    // nullopt and not a default state.
    EXPECT_EQ(UIDiruvurReport::getReportStateFromString(QStringLiteral("not_counted")), std::nullopt);
    // There are two text forms: the lower-case word used in files, and the toString form with the
    // type name in front, which is not what files hold.
    EXPECT_EQ(UIDiruvurReport::getStringFromReportState(UIDiruvurReportState::notAssigned), "notassigned");
    EXPECT_EQ(toString(UIDiruvurReportState::notCounted), "UIDiruvurReportState.notCounted");

    QString text = kFullReport;
    // The quotes are part of the search text, so only the complete value is replaced. Reading must
    // ignore case through fromJson too, not just in the helper.
    text.replace(QStringLiteral("\"notcounted\""), QStringLiteral("\"NOTCOUNTED\""));
    const auto r = UIDiruvurReport::fromJson(text);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->state, UIDiruvurReportState::notCounted);
}

TEST(CountReportTest, UnreadableFilesGiveAnErrorAndNoReport)
{
    // A valid date added to most cases, so that the member under test is the only thing wrong.
    // Without it the parser could complain about the missing date instead.
    const QString date = QStringLiteral(R"("report_date":"2024-03-05T14:07:09.000Z")");
    struct Case {
        QString text;
        // Only a part of the message is compared, so the rest of its wording may change without
        // breaking the test.
        const char* errorPart;
    } cases[] = {
        {QStringLiteral("not json"), "no JSON text"},
        {QStringLiteral("[1,2]"), "no JSON object"},
        {QStringLiteral("{") + date + QStringLiteral("}"), "no \"state\""},
        {QStringLiteral(R"({"state":"done",)") + date + QStringLiteral("}"), "names no state"},
        {QStringLiteral(R"({"state":7,)") + date + QStringLiteral("}"), "\"state\" is not a text"},
        {QStringLiteral(R"({"state":"counted"})"), "no \"report_date\""},
        {QStringLiteral(R"({"state":"counted","report_date":"yesterday"})"), "no ISO-8601"},
        {QStringLiteral(R"({"state":"counted","report_date":1709647629})"), "\"report_date\" is not a text"},
        {QStringLiteral(R"({"state":"counted","coins":"12",)") + date + QStringLiteral("}"), "\"coins\" is not a whole number"},
        {QStringLiteral(R"({"state":"counted","bills":1.5,)") + date + QStringLiteral("}"), "\"bills\" is not a whole number"},
        {QStringLiteral(R"({"state":"counted","visit_id":3000000000,)") + date + QStringLiteral("}"), "\"visit_id\""},
        {QStringLiteral(R"({"state":"counted","synced":1,)") + date + QStringLiteral("}"), "\"synced\" is not true or false"},
        {QStringLiteral(R"({"state":"counted","bag_number":12,)") + date + QStringLiteral("}"), "\"bag_number\""},
    };
    // No value is converted to fit: "12" is not taken as a number, 1 is not taken as true, and 1.5
    // is not rounded. The visit_id 3000000000 fails because it is above the 32-bit limit of
    // 2147483647.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(UIDiruvurReport::fromJson(c.text, &error)) << c.text.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorPart))) << c.text.toStdString() << " -> " << error.toStdString();
    }
}

// Only state and report_date are needed to read a report. Missing texts such as log and uuid
// become empty, flags become false, and bag number and coins stay absent, so they can be told
// apart from an amount of 0.
TEST(CountReportTest, MissingMembersGiveAbsentValuesAndDefaults)
{
    const auto r = UIDiruvurReport::fromJson(QStringLiteral(R"({"state":"counted","report_date":"2024-03-05T14:07:09Z"})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->state, UIDiruvurReportState::counted);
    EXPECT_FALSE(r->bagNumber);
    EXPECT_FALSE(r->coins);
    EXPECT_EQ(r->log, "");
    EXPECT_EQ(r->uuid, "");
    EXPECT_FALSE(r->synced);
    EXPECT_FALSE(r->isFromBle);
}

TEST(CountReportTest, SearchesTheBagAndTheMatchedVisit)
{
    UIDiruvurReport r;
    r.bagNumber = QStringLiteral("BAG-77");
    EXPECT_EQ(r.returnCategories(QStringLiteral("bag"), false), QStringList{"Bag Number"});
    // There is no visit yet, so the search has to pass over the visit's texts and not follow a
    // null pointer.
    EXPECT_TRUE(r.returnCategories(QStringLiteral("lobby"), false).isEmpty());
    auto visit = std::make_shared<UIVisit>();
    visit->posTitle = QStringLiteral("Lobby 7");
    visit->posCode = QStringLiteral("P-77");
    r.visit = visit;
    // The 7 occurs in BAG-77, Lobby 7 and P-77, so all three labels are returned, and their order
    // is part of the result.
    EXPECT_EQ(r.returnCategories(QStringLiteral("7"), false), (QStringList{"Bag Number", "POS Name", "POS Number"}));
    // An empty query finds nothing, although an empty text is contained in every string, so it
    // needs a case of its own in the search.
    EXPECT_TRUE(r.returnCategories(QString(), false).isEmpty());
}

// ---------------------------------------------------------------------------------------
// Audit log
// ---------------------------------------------------------------------------------------

TEST(AuditLogModelTest, BuildsFromTheEntryAndTheBlocValues)
{
    accounts::AuditLog log;
    log.set_id(31);
    log.set_uuid("a-1");
    log.set_kind("UPSERT_POINT_OF_SALE");
    log.set_event(accounts::UPDATE);
    log.set_user_id(4);
    log.mutable_created_at()->set_seconds(1700000000);
    // One nanosecond short of the next second. The model must drop the fraction and not round it,
    // so createdAt stays at 1700000000 with 0 milliseconds.
    log.mutable_created_at()->set_nanos(999999999);
    Json::Object data;
    data.insert(QStringLiteral("sku_location_id"), Json(12));
    users::User user;
    user.set_name("Ann Smith");

    // Titles, user, description and point of sale details are handed in next to the entry, since
    // the entry itself holds only ids and a kind.
    const auto m = UIAuditLog::fromGrpc(log, data, QStringLiteral("Point of sale"), QStringLiteral("Lobby"), user,
                                        QStringLiteral("Changed the title"), QStringLiteral("POS"),
                                        PosDetail{QStringLiteral("Lobby"), QStringLiteral("P-12"), QStringLiteral("SN9"),
                                                  QStringList{QStringLiteral("VEQ1"), QStringLiteral("VEQ2")}});
    EXPECT_EQ(m.id, 31);
    EXPECT_EQ(m.uuid, "a-1");
    EXPECT_EQ(m.event, accounts::UPDATE);
    EXPECT_EQ(m.userName, "Ann Smith");
    EXPECT_EQ(m.data, data);
    EXPECT_EQ(m.createdAtSeconds, 1700000000);
    // Shown in local time, while the instant is unchanged, as the epoch check after it confirms.
    EXPECT_EQ(m.createdAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(m.createdAt.toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(m.createdAt.time().msec(), 0);
    // Comes from the argument "POS" and not from the kind stored in the entry.
    EXPECT_EQ(m.entityKind, "POS");
    EXPECT_EQ(m.posDetail->toString(), "Lobby P-12 SN9 VEQ1 VEQ2");

    // The entry still has user id 4, but without a user object the name falls back to "System".
    const auto system = UIAuditLog::fromGrpc(log, {}, {}, {}, std::nullopt, {}, {}, std::nullopt);
    EXPECT_EQ(system.userName, "System");
}

TEST(AuditLogModelTest, SearchCategories)
{
    UIAuditLog m;
    m.entityTitle = QStringLiteral("Nuland Vending");
    m.userName = QStringLiteral("System");
    m.event = accounts::CREATE;
    m.description = QStringLiteral("Created vendor");
    EXPECT_EQ(m.returnCategories(QStringLiteral("nul"), false), QStringList{"Entity"});
    // Matches the event CREATE and the description "Created vendor", ignoring case, so one query
    // can return several labels.
    EXPECT_EQ(m.returnCategories(QStringLiteral("creat"), false), (QStringList{"Actions", "Logs"}));
    EXPECT_EQ(m.returnCategories(QStringLiteral("sys"), false), QStringList{"Persons"});
    EXPECT_TRUE(m.returnCategories(QString(), false).isEmpty());

    m.posDetail = PosDetail{QStringLiteral("Lobby"), QStringLiteral("P\"12"), QStringLiteral("SN9"), {}};
    // The blank before the equipment is written even when the list is empty, so the text ends in a
    // blank.
    EXPECT_EQ(m.posDetail->toString(), "Lobby P\"12 SN9 ");
    EXPECT_EQ(m.returnCategories(QStringLiteral("lobby"), false), QStringList{"POS"});
    // The code is compared without quote characters.
    EXPECT_EQ(m.returnCategories(QStringLiteral("p12"), false), QStringList{"POS Code"});
}

TEST(AuditLogModelTest, ThePointOfSaleIsFoundAsItsWholeTextWouldBe)
{
    // The detail's parts are searched one by one unless the query has a blank: every query
    // finds "POS" exactly when the joined text holds it.
    UIAuditLog m;
    // Two parts contain a blank themselves, so a query with a blank may lie within one part or run
    // across two.
    m.posDetail = PosDetail{QStringLiteral("Lobby East"), QStringLiteral("A12"), QStringLiteral("SN-9"),
                            {QStringLiteral("VEQ1"), QStringLiteral("Cooler Ünit")}};
    // "y e" lies inside "Lobby East", while "east a1" and "9 veq" cross from one part to the next.
    // "lobbyeast" and "a12sn" must find nothing, because the joined text has a blank at those
    // places.
    const QStringList queries = {QStringLiteral("lobby"),  QStringLiteral("east a1"), QStringLiteral("y e"),   QStringLiteral("a12 sn"),
                                 QStringLiteral("sn-9"),   QStringLiteral("9 veq"),   QStringLiteral("veq1"),  QStringLiteral("veq2"),
                                 QStringLiteral("ünit"),   QStringLiteral("ÜNIT"),    QStringLiteral("r ü"),   QStringLiteral("lobbyeast"),
                                 QStringLiteral(" "),      QStringLiteral("a12sn"),   QStringLiteral("Cooler"), QStringLiteral("zz")};
    // The expected value is worked out from the joined text, so the faster search by parts is held
    // to the same answer for each query.
    for (const QString& q : queries)
        EXPECT_EQ(m.returnCategories(q).contains(QStringLiteral("POS")), containsIgnoringCase(m.posDetail->toString(), q)) << q.toStdString();
    // The joined text now ends in "SN-9 ", so "sn-9 " and "9 " must still be found through that
    // last blank, while "veq" must not.
    m.posDetail->equipment.clear();
    for (const QString& q : {QStringLiteral("sn-9 "), QStringLiteral("9 "), QStringLiteral("veq")})
        EXPECT_EQ(m.returnCategories(q).contains(QStringLiteral("POS")), containsIgnoringCase(m.posDetail->toString(), q)) << q.toStdString();
}

TEST(AuditLogModelTest, DefaultParamsCoverTheCurrentMonthInUtc)
{
    test::TestPlatformScope platform;
    // The clock is replaced so that the current month is fixed and the result does not depend on
    // the day the test runs.
    platform.clock->set(QDateTime(QDate(2024, 2, 15), QTime(23, 30), Qt::LocalTime));
    const auto p = AuditLogRequestParams::defaultParams();
    ASSERT_TRUE(p.from && p.to);
    // The month is taken from the local date, but its first and last second are labelled as UTC
    // without shifting the hours. The end is 29 February because 2024 is a leap year.
    EXPECT_TRUE(sameDateTime(*p.from, QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC)));
    EXPECT_TRUE(sameDateTime(*p.to, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC)));
    EXPECT_FALSE(p.kind || p.event || p.since || p.till || p.pageSize || p.pageToken);

    // 23:30 in Chicago on the last day is already the next month in UTC; the local month counts.
    platform.clock->set(QDateTime(QDate(2024, 1, 31), QTime(23, 30), Qt::LocalTime));
    EXPECT_EQ(AuditLogRequestParams::defaultParams().to->date(), QDate(2024, 1, 31));

    // These parameters were made before the clock moved to January, so the text still shows
    // February. Unset fields are written as null.
    EXPECT_EQ(p.toString(), "kind=null; event=null; from=2024-02-01 00:00:00.000Z; to=2024-02-29 23:59:59.000Z; "
                            "since=null; till=null; pageSize=null; pageToken=null;");
}

TEST(AuditLogModelTest, SetDataFillsThePeriodOnlyWhenBothEndsAreKnown)
{
    AuditLogRequestParams p;
    p.from = QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC);
    p.to = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 250), Qt::UTC);
    p.event = accounts::ARCHIVE;
    const auto request = p.setData({});
    EXPECT_EQ(request.timestamp_from().seconds(), p.from->toSecsSinceEpoch());
    EXPECT_EQ(request.timestamp_to().seconds(), p.to->toSecsSinceEpoch());
    // The 250 milliseconds become 250 times 1000000 nanoseconds.
    EXPECT_EQ(request.timestamp_to().nanos(), 250000000);
    // The event is set in the parameters but is not copied to the request by setData.
    EXPECT_FALSE(request.has_event());
    EXPECT_FALSE(request.has_kind());

    // With one end missing, neither end is written, so the request never gets a half-open period.
    // What the caller had already set, such as the page size, is kept.
    p.to.reset();
    accounts::ListAuditLogRequest given;
    given.set_page_size(5);
    const auto unchanged = p.setData(given);
    EXPECT_FALSE(unchanged.has_timestamp_from());
    EXPECT_FALSE(unchanged.has_timestamp_to());
    EXPECT_EQ(unchanged.page_size(), 5);
    EXPECT_TRUE(p.toString().startsWith(QStringLiteral("kind=null; event=ARCHIVE; from=2024-02-01 00:00:00.000Z; to=null;")));
}

// ---------------------------------------------------------------------------------------
// Truck
// ---------------------------------------------------------------------------------------

TEST(TruckModelTest, RoundTripAndAbsentIds)
{
    locations::Truck t;
    t.set_id(3);
    t.set_code("T3");
    t.set_description("Box truck");
    t.set_category("Large");
    t.set_route_id(8);
    t.set_name("Blue");
    t.set_number("N-1");
    t.set_license_plate("ABC-123");
    t.set_gvwr("26000");
    t.set_notes("n");
    t.set_active(false);
    // Route name, driver name and location id are separate arguments, as the message holds only
    // the route id.
    const auto m = UITruck::fromGrpc(t, QStringLiteral("North"), QStringLiteral("Smith"), 44);
    EXPECT_EQ(m.routeName, "North");
    EXPECT_EQ(m.driverName, "Smith");
    EXPECT_EQ(m.skuLocationId, 44);
    EXPECT_FALSE(m.isActive());
    const auto back = m.copy().toGrpc();
    EXPECT_EQ(back.id(), 3);
    EXPECT_EQ(back.code(), "T3");
    EXPECT_EQ(back.description(), "Box truck");
    EXPECT_EQ(back.category(), "Large");
    EXPECT_EQ(back.route_id(), 8);
    EXPECT_EQ(back.name(), "Blue");
    EXPECT_EQ(back.license_plate(), "ABC-123");
    EXPECT_EQ(back.gvwr(), "26000");
    EXPECT_EQ(back.notes(), "n");
    // The number and the active flag were set on the incoming message, yet toGrpc leaves both out.
    EXPECT_FALSE(back.has_number());
    EXPECT_FALSE(back.has_active());

    // A new truck is active and has no ids of its own. They are still sent as 0 with their
    // presence set, so the receiver sees an explicit 0 and not a missing field.
    UITruck fresh;
    EXPECT_TRUE(fresh.active);
    const auto m2 = fresh.toGrpc();
    EXPECT_TRUE(m2.has_id());
    EXPECT_EQ(m2.id(), 0);
    EXPECT_TRUE(m2.has_route_id());
    EXPECT_EQ(m2.route_id(), 0);
    EXPECT_TRUE(m2.has_category());
}

TEST(TruckModelTest, SearchAndArchivedChip)
{
    UITruck t;
    t.name = QStringLiteral("North Star");
    t.routeName = QStringLiteral("North");
    t.licensePlate = QStringLiteral("NOR-1");
    t.driverName = QStringLiteral("Ann");
    // "nor" is found in North Star, North and NOR-1, but not in Ann, so the driver label is
    // missing.
    EXPECT_EQ(t.returnCategories(QStringLiteral("nor"), false), (QStringList{"Name", "Route name", "License plate"}));
    EXPECT_EQ(t.returnCategories(QStringLiteral("ann"), false), QStringList{"Driver name"});
    EXPECT_TRUE(t.returnCategories(QString(), false).isEmpty());
    const auto chips = t.defaultCategories();
    // Must stop the test on a wrong size, because chips[0] is read next.
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].name, "Archived");
    t.active = false;
    // The chip was made while the truck was still active. It must judge the truck passed to it
    // now, not the state at the time it was made.
    EXPECT_TRUE(chips[0].keeps(t));
}

} // namespace OLP_TEST_FILE
