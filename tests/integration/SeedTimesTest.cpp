// How the stand-in moves an account's times to the day it starts on: the local calendar date
// of the start, in the zone of the process, whatever the hour; no record is dated after its
// clock.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Calendar.h"
#include "Handlers.h"
#include "SeedGenerator.h"
#include "SeedLoader.h"
#include "service_calls.pb.h"
#include "pick_orders.pb.h"
#include "reports.pb.h"
#include "support/ScopedTimeZone.h"
#include "visits.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

// An account written for 15 January 2024 in Chicago: a visit at 7:40 of that day, one at 19:10
// of the day before (01:10 UTC on the anchor day) and a pick order for the day after.
olp_sim::Seed smallSeed()
{
    olp_sim::Seed seed;
    seed.set_anchor_date("2024-01-15");
    seed.mutable_account()->set_id(1);
    seed.mutable_account()->set_time_zone("America/Chicago");
    // The anchor is midnight UTC of the date, not midnight in Chicago; the offsets below are
    // therefore UTC times.
    const std::int64_t anchor = QDateTime(QDate(2024, 1, 15), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    auto* morning = seed.add_visits();
    morning->set_id(1);
    // 13:40 UTC is 7:40 in Chicago, which is six hours behind UTC in January.
    morning->mutable_started_at()->set_seconds(anchor + 13 * 3600 + 40 * 60);
    auto* evening = seed.add_visits();
    evening->set_id(2);
    evening->mutable_started_at()->set_seconds(anchor + 3600 + 10 * 60);
    auto* order = seed.add_pick_orders();
    order->set_id(1);
    // A day value and not a moment: midnight UTC of 16 January, which must not be shifted by a
    // time zone when the account is moved.
    order->mutable_order_date()->set_seconds(anchor + 86400);
    return seed;
}

struct Case {
    const char* zone;
    QDateTime start;
    QDate today; // the local date the account moves to
};

// Loads the small account at different hours and zones. The wall times written for Chicago must
// come out as the same wall times in the zone of the process, so 7:40 in Chicago becomes 7:40 in
// Tokyo when the process runs there.
TEST(SeedTimes, TheAccountMovesToTheLocalDateOfItsStartAndKeepsItsWallTimes)
{
    const QDate day(2026, 12, 16);
    const QTimeZone chicago("America/Chicago"), tokyo("Asia/Tokyo");
    // The UTC starts are those where the dates differ: 00:30 UTC on the 16th is 18:30 on the 15th
    // in Chicago, and 23:30 UTC on the 16th is 8:30 on the 17th in Tokyo.
    const Case cases[] = {
        {"America/Chicago", QDateTime(day, QTime(23, 30), chicago), day},
        {"America/Chicago", QDateTime(day, QTime(0, 30), chicago), day},
        {"America/Chicago", QDateTime(day, QTime(0, 30), QTimeZone::utc()), day.addDays(-1)},
        {"Asia/Tokyo", QDateTime(day, QTime(23, 30), tokyo), day},
        {"Asia/Tokyo", QDateTime(day, QTime(0, 30), tokyo), day},
        {"Asia/Tokyo", QDateTime(day, QTime(23, 30), QTimeZone::utc()), day.addDays(1)},
        {"UTC", QDateTime(day, QTime(12, 0), QTimeZone::utc()), day},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.start.toString(Qt::ISODate).toStdString());
        // Must be set before the load and stay for the whole pass, because the load, localDateOf
        // and the local times in the checks depend on the zone of the process.
        test::ScopedTimeZone zone(c.zone);
        // A new store for each case, with its tables created before the load, so no record of an
        // earlier case is left in it.
        sim::Env env;
        sim::createTables(env.store);
        std::string error;
        ASSERT_TRUE(sim::loadSeed(smallSeed(), env, c.start.toSecsSinceEpoch(), &error)) << error;
        EXPECT_EQ(sim::localDateOf(c.start.toSecsSinceEpoch()), c.today);
        EXPECT_EQ(sim::dayValueAt(c.start.toSecsSinceEpoch()), QDateTime(c.today, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());

        // A visit that is not found reads as 0 seconds, which lands around 1970 and fails the date
        // check instead of crashing on a null pointer.
        auto localOf = [&](int id) {
            const auto* v = static_cast<const visits::Visit*>(env.store.table("visits").findId(id));
            return QDateTime::fromSecsSinceEpoch(v ? v->started_at().seconds() : 0, Qt::LocalTime);
        };
        EXPECT_EQ(localOf(1).date(), c.today);
        const QDateTime start = c.start.toLocalTime();
        // At a start of 00:30 the 7:40 visit would lie in the future, so it is moved to the start
        // or earlier, still on the same date. At 8:30 or later it keeps its exact time.
        if (start.time() >= QTime(7, 40))
            EXPECT_EQ(localOf(1).time(), QTime(7, 40));
        else
            EXPECT_LE(localOf(1), start) << "a wall time still to come today is drawn before the clock";
        // The evening visit is of the day before, which has passed at whatever hour the start
        // falls, so its 19:10 is kept in all cases.
        EXPECT_EQ(localOf(2).date(), c.today.addDays(-1));
        EXPECT_EQ(localOf(2).time(), QTime(19, 10));
        const auto* order = static_cast<const pick_orders::PickOrder*>(env.store.table("pick_orders").findId(1));
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->order_date().seconds(), QDateTime(c.today.addDays(1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch())
            << "a day value stays the midnight UTC of its date";
    }
}

// Every moment of a stored record (Timestamps that are no day values), with its path.
void momentsOf(const google::protobuf::Message& msg, const std::string& path,
               std::vector<std::pair<std::string, std::int64_t>>* out)
{
    using google::protobuf::FieldDescriptor;
    // Walks the message through reflection, so record types need no code of their own here and
    // their nested messages are reached as well.
    const auto* d = msg.GetDescriptor();
    const auto* r = msg.GetReflection();
    if (d->full_name() == "google.protobuf.Timestamp") {
        const std::int64_t v = r->GetInt64(msg, d->FindFieldByName("seconds"));
        // Zero is an unset time and a multiple of 86400 is midnight UTC, the form of a day value.
        // For example, 1705276800 is 15 January 2024 and is left out, while the same day at 13:40
        // leaves 49200 and is kept. A real moment at exactly midnight UTC is left out too.
        if (v != 0 && v % 86400 != 0)
            out->emplace_back(path, v);
        // The seconds have been read; there is nothing further to look for inside a Timestamp.
        return;
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // Plain values cannot hold a Timestamp, and map fields are skipped, so times inside maps
        // are not collected.
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || f->is_map())
            continue;
        // Repeated fields have no presence and are read by index. The path does not carry that
        // index, so entries of one list share the same path in a failure message.
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(msg, f); ++k)
                momentsOf(r->GetRepeatedMessage(msg, f, k), path + "." + f->name(), out);
        } else if (r->HasField(msg, f)) {
            // Only set fields are followed. This also ends the walk for message types that contain
            // themselves.
            momentsOf(r->GetMessage(msg, f), path + "." + f->name(), out);
        }
    }
}

// Loads the demo account at hours where the local date and the date in Chicago agree or differ. A
// moment on the current date or earlier must not pass the clock, and enough of them must remain on
// the current date.
TEST(SeedTimes, NoRecordOfTheDemoIsDatedAfterTheClockAndTodayKeepsItsRecords)
{
    const QDate day(2026, 12, 16);
    const QTimeZone chicago("America/Chicago");
    struct Instant {
        const char* zone;
        QDateTime at;
    };
    const Instant instants[] = {
        {"America/Chicago", QDateTime(day, QTime(0, 30), chicago)},
        {"America/Chicago", QDateTime(day, QTime(9, 0), chicago)},
        {"America/Chicago", QDateTime(day, QTime(13, 10), chicago)},
        {"America/Chicago", QDateTime(day, QTime(20, 0), chicago)},
        // The evening in Chicago on a server that keeps UTC: its day is already the next one.
        {"UTC", QDateTime(day, QTime(20, 0), chicago)},
        // A server that keeps UTC early in its day, when Chicago is still on the day before.
        {"UTC", QDateTime(day, QTime(5, 0), QTimeZone::utc())},
        {"UTC", QDateTime(day, QTime(9, 30), QTimeZone::utc())},
        {"Asia/Tokyo", QDateTime(day, QTime(6, 0), QTimeZone("Asia/Tokyo"))},
    };
    // The file is read once and the same seed is loaded for each instant, into a new store each
    // time.
    olp_sim::Seed demo;
    std::string error;
    ASSERT_TRUE(sim::readSeedFile(OLP_SIM_DEMO_DATA, &demo, &error)) << error;
    for (const auto& instant : instants) {
        SCOPED_TRACE(std::string(instant.zone) + " " + instant.at.toString(Qt::ISODate).toStdString());
        test::ScopedTimeZone zone(instant.zone);
        const std::int64_t now = instant.at.toSecsSinceEpoch();
        sim::Env env;
        sim::createTables(env.store);
        ASSERT_TRUE(sim::loadSeed(demo, env, now, &error)) << error;
        // The date in the zone of the process. For 20:00 in Chicago on a UTC server it is already
        // the 17th, as the clock there reads 02:00.
        const QDate today = sim::localDateOf(now);
        int ofToday = 0;
        for (const std::string& name : env.store.tableNames()) {
            for (const auto* record : env.store.table(name).all()) {
                std::vector<std::pair<std::string, std::int64_t>> moments;
                momentsOf(*record, name, &moments);
                for (const auto& [path, at] : moments) {
                    const QDate date = sim::localDateOf(at);
                    // Counts moments and not records, so a visit both started and completed today
                    // adds two.
                    ofToday += date == today ? 1 : 0;
                    // Planned work of a later day keeps its day.
                    if (date <= today) {
                        EXPECT_LE(at, now) << path << " at " << QDateTime::fromSecsSinceEpoch(at).toString(Qt::ISODate).toStdString();
                    }
                }
            }
        }
        // Guards the check above: an account whose times had all been pushed into earlier days
        // would never pass the clock, but would leave today empty.
        EXPECT_GT(ofToday, 40) << "today's records stay on today";
        for (const auto* record : env.store.table("visits").all()) {
            const auto* v = static_cast<const visits::Visit*>(record);
            // Zero means not started or not completed; such a visit has no order to check.
            if (v->started_at().seconds() != 0 && v->completed_at().seconds() != 0) {
                EXPECT_LE(v->started_at().seconds(), v->completed_at().seconds()) << "visit " << v->id() << " keeps its order";
            }
            // Times drawn back before the clock must keep their sequence, so the count of the
            // money may not come before the end of its visit.
            for (const auto& op : v->count_money_operations())
                EXPECT_LE(v->completed_at().seconds(), op.created_at().seconds()) << "visit " << v->id() << " is counted after it ends";
        }
    }
}

TEST(SeedTimes, ALargeAccountsServiceCallsAreNeverOpenedDispatchedOrClosedAfterTheClock)
{
    // Early in a server's day: the calls of the account's own day are still to come.
    test::ScopedTimeZone zone("UTC");
    // Ten minutes after midnight, so almost all of the account's own day is still to come and its
    // calls have to be fitted into the time that has passed.
    const std::int64_t now = QDateTime(QDate(2026, 12, 18), QTime(0, 10), QTimeZone::utc()).toSecsSinceEpoch();
    const olp_sim::Seed seed = sim::generateAccount(sim::AccountSize::large(900), "2026-12-18");
    sim::Env env;
    sim::createTables(env.store);
    std::string error;
    ASSERT_TRUE(sim::loadSeed(seed, env, now, &error)) << error;
    int calls = 0;
    int closedToday = 0;
    for (const auto* record : env.store.table("service_calls").all()) {
        const auto* c = static_cast<const service_calls::ServiceCall*>(record);
        ++calls;
        // A time that is not set reads as 0 and passes, so calls not yet dispatched or closed need
        // no special case.
        for (const auto& [what, at] : {std::pair{"opened", c->opened_at().seconds()}, std::pair{"dispatched", c->dispatched_at().seconds()},
                                       std::pair{"closed", c->closed_at().seconds()}, std::pair{"created", c->created_at().seconds()}}) {
            EXPECT_LE(at, now) << "call " << c->id() << " " << what << " at " << QDateTime::fromSecsSinceEpoch(at).toString(Qt::ISODate).toStdString();
        }
        if (c->closed_at().seconds() != 0) {
            EXPECT_LE(c->opened_at().seconds(), c->closed_at().seconds()) << "call " << c->id();
            // Together with the check against the clock, a call counted here was closed within the
            // first ten minutes of the day.
            closedToday += sim::localDateOf(c->closed_at().seconds()) == QDate(2026, 12, 18) ? 1 : 0;
        }
    }
    // Makes sure that the checks ran over a large number of calls, since an empty table would pass
    // the loop.
    EXPECT_GT(calls, 600);
    EXPECT_GT(closedToday, 0) << "a call of today is closed today";
}

TEST(SeedTimes, ASavedTablesYearlessDatesMoveWithTheAccount)
{
    // Written for 15 January 2024, with rows of the day before and of 31 December 2023: on a
    // start of 17 December 2026 they move by the same 1,067 days, in the same text form.
    olp_sim::Seed seed = smallSeed();
    auto* snapshot = seed.add_report_snapshots();
    snapshot->set_id(1);
    // One value with a time of day and one with only a date, as each has its own text form to be
    // kept. Neither names a year, so the year has to be worked out from the anchor date.
    snapshot->set_description(R"([{"report.date":{"value":"Jan 14 09:40","type":"datetime"}},{"report.date":{"value":"Dec 31","type":"date"}}])");
    // The same date inside a plain row of cells. The numbers, colours and the name around it must
    // come out unchanged.
    snapshot->set_data("14;Color(0xffffffff);Jan 14 09:40,14;Color(0xffffffff);Sunset Snack");
    test::ScopedTimeZone zone("UTC");
    const std::int64_t now = QDateTime(QDate(2026, 12, 17), QTime(15, 0), QTimeZone::utc()).toSecsSinceEpoch();
    sim::Env env;
    sim::createTables(env.store);
    std::string error;
    ASSERT_TRUE(sim::loadSeed(seed, env, now, &error)) << error;
    const auto all = env.store.table("report_snapshots").all();
    // Checked before front() is used, which needs at least one record.
    ASSERT_EQ(all.size(), 1u);
    const auto* stored = static_cast<const reports::ReportSnapshot*>(all.front());
    // 31 December 2023 plus 1,067 days is 2 December 2026. Taken as 2024, it would land on 3
    // December 2027 and read "Dec 03", so the expected "Dec 02" tells the two years apart.
    EXPECT_EQ(stored->description(), R"([{"report.date":{"value":"Dec 16 09:40","type":"datetime"}},{"report.date":{"value":"Dec 02","type":"date"}}])")
        << "Dec 31 of a table saved in January is of the year before";
    EXPECT_EQ(stored->data(), "14;Color(0xffffffff);Dec 16 09:40,14;Color(0xffffffff);Sunset Snack");
}

TEST(SeedFiles, AFileWrittenAgainIsReadAgainWhileAReadFileIsNotParsedTwice)
{
    // The same path, read, written anew with a text of the same length, read again, and a
    // file that is no account read in between: every read gives what the file holds then.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("account.json")).toStdString();
    // Writes to the same path each time. The assertion can be a fatal one because this lambda
    // returns nothing; it then leaves only the lambda.
    const auto write = [&](const olp_sim::Seed& seed) {
        std::string error;
        ASSERT_TRUE(sim::writeSeedFile(path, seed, &error)) << error;
    };
    // Reads into a new seed, so nothing of an earlier read can show through. It returns a value,
    // which rules out a fatal assertion here.
    const auto read = [&] {
        olp_sim::Seed seed;
        std::string error;
        EXPECT_TRUE(sim::readSeedFile(path, &seed, &error)) << error;
        return seed;
    };
    olp_sim::Seed first = smallSeed();
    first.mutable_account()->set_time_zone("America/Chicago");
    write(first);
    EXPECT_EQ(read().account().time_zone(), "America/Chicago");
    // The file was not touched since the read before, and the result must still be complete and
    // not an empty or partly filled account.
    EXPECT_EQ(read().visits_size(), 2) << "a second read of the same text gives the whole account";

    olp_sim::Seed second = first;
    // Both zone names have 15 characters, so the file keeps its size and the size alone cannot
    // show that the text changed.
    second.mutable_account()->set_time_zone("America/Detroit");
    write(second);
    EXPECT_EQ(read().account().time_zone(), "America/Detroit");

    QFile broken(QString::fromStdString(path));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The object is left open and has no value for its key, so it cannot be parsed as an account.
    broken.write("{\"account\": ");
    // Closing writes out what the file object still buffers, so that the read below sees the
    // broken text.
    broken.close();
    olp_sim::Seed seed;
    std::string error;
    EXPECT_FALSE(sim::readSeedFile(path, &seed, &error));
    EXPECT_NE(error.find("is not a valid account"), std::string::npos) << error;

    // Leaves one visit of two, so the last read can be told apart from both earlier accounts.
    second.mutable_visits()->RemoveLast();
    write(second);
    EXPECT_EQ(read().visits_size(), 1) << "after a failed read, the file is read again";
}

} // namespace OLP_TEST_FILE
