// The actions-log bloc: entries joined with users and points of sale, newest first, an
// unreadable entry skipped alone, the loading flag through loads that fail or are
// overtaken, the months of the arrows and the lookups.
#include <stdexcept>

#include <gtest/gtest.h>

#include "blocs/settings/AuditLogsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIServiceCall.h"
#include "models/UIUser.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

// seconds becomes the creation time, the value the bloc sorts by. The id also makes the uuid, so
// log 3 can be found as uuid-3 in the results.
Shared<accounts::AuditLog> logOf(int id, const char* kind, std::int64_t seconds, const char* data, int userId = 1, int changed = 0)
{
    auto log = std::make_shared<accounts::AuditLog>();
    log->set_id(id);
    log->set_uuid("uuid-" + std::to_string(id));
    log->set_kind(kind);
    log->set_event(accounts::UPDATE);
    log->set_user_id(userId);
    log->set_data(data);
    log->set_changed(changed);
    log->mutable_created_at()->set_seconds(seconds);
    return log;
}

SharedList<accounts::AuditLog> listOf(std::vector<Shared<accounts::AuditLog>> logs)
{
    return std::make_shared<const std::vector<Shared<accounts::AuditLog>>>(std::move(logs));
}

SharedIdMap<users::User> usersOf(std::initializer_list<std::pair<int, const char*>> users)
{
    auto map = std::make_shared<IdMap<users::User>>();
    for (const auto& [id, name] : users) {
        auto u = std::make_shared<users::User>();
        u->set_id(id);
        u->set_name(name);
        map->insert(id, u);
    }
    return map;
}

// Loads do not finish by themselves: each call leaves a promise in loads and its parameters at the
// same index in asked, and the test settles them in whatever order it needs. A successful load
// shows only through the logs subject, so tests play the answer with logs.add.
struct Fixture {
    rx::BehaviorSubject<SharedList<accounts::AuditLog>> logs;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    std::vector<rx::Promise<bool>> loads;
    std::vector<AuditLogRequestParams> asked;
    std::unique_ptr<AuditLogsBloc> bloc;

    Fixture()
    {
        AuditLogsBackend b;
        b.auditLogs = logs.stream();
        b.users = users.stream();
        b.loadAuditLogs = [this](const AuditLogRequestParams& p) {
            asked.push_back(p);
            loads.emplace_back();
            return loads.back().future();
        };
        bloc = std::make_unique<AuditLogsBloc>(b);
    }
    // Without a published list this gives an empty one, so check hasValue where the two must be
    // told apart.
    QStringList uuids() const
    {
        QStringList out;
        for (const auto& e : bloc->uiAuditLogs().valueOr({}))
            out << e->uuid;
        return out;
    }
};

TEST(AuditLogsBloc, EntriesAreJoinedAndNewestFirstAndAnUnreadableOneIsSkippedAlone)
{
    Fixture f;
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 123;
    pos->title = QStringLiteral("Lobby");
    pos->code = QStringLiteral("A12");
    pos->serialNumber = QStringLiteral("SN-1");
    locations::Equipment e1, e2;
    e1.set_code("VEQ1");
    e2.set_code("VEQ2");
    // Two pieces of equipment, to show that the codes of both end up in the joined detail text.
    pos->equipment = std::vector<locations::Equipment>{e1, e2};
    auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    byId->insert(123, pos);
    f.bloc->inPosesBySkuLocationId(byId);

    EXPECT_TRUE(f.bloc->isLoading().value()) << "loading from the start";
    EXPECT_FALSE(f.bloc->uiAuditLogs().hasValue());
    f.users.add(usersOf({{1, "Morgan Ashford"}}));
    // Users alone are not enough: the list is first published when logs arrive, so waiting cannot
    // be mistaken for an empty month.
    EXPECT_FALSE(f.bloc->uiAuditLogs().hasValue()) << "nothing before the first answer";

    f.logs.add(listOf({
        logOf(1, "UPSERT_POINT_OF_SALE", 100, R"({"sku_location_id":"123","sku_location_title":"Lobby","changed":{"par":[1,2]}})"),
        logOf(2, "UPDATE_ROUTE", 300, "not json {"),
        logOf(3, "UPDATE_ROUTE", 200, R"({"route_title":"North","changed":{"code":["N","S"]}})", 9),
        logOf(4, "PRICE_MISMATCH", 400, R"({"changed":{"price":5}})", 1, 0),
        logOf(5, "PRICE_MISMATCH", 50, R"({"changed":{"price":5}})", 1, 1),
        logOf(6, "UPDATE_ROUTE", 250, "[1, 2]"),
        logOf(7, "MERGE_PRODUCTS", 500, R"({})"),
    }));
    // By time the order is 7, 4, 2, 6, 3, 1, 5. Log 7 is a merge and 4 a mismatch with changed 0,
    // which give no line; 2 is not JSON and 6 is an array instead of an object. That leaves 3, 1
    // and 5, with 5 kept because its changed number is 1.
    EXPECT_EQ(f.uuids(), (QStringList{"uuid-3", "uuid-1", "uuid-5"})) << "the entries after an unreadable one stay";
    EXPECT_FALSE(f.bloc->isLoading().value());
    const auto entries = f.bloc->uiAuditLogs().value();
    EXPECT_EQ(entries[0]->userName, QStringLiteral("System")) << "user 9 is not cached";
    EXPECT_EQ(entries[1]->userName, QStringLiteral("Morgan Ashford"));
    // The data holds the id as the text "123" while the map is keyed by the number 123.
    ASSERT_TRUE(entries[1]->posDetail.has_value()) << "a text id finds the point of sale";
    EXPECT_EQ(entries[1]->posDetail->toString(), QStringLiteral("Lobby A12 SN-1 VEQ1 VEQ2"));
    EXPECT_EQ(entries[1]->description, QStringLiteral("Changes:  Par 1 -> 2"));
    // The route entry names no sku_location_id, so it has no point of sale to show.
    EXPECT_FALSE(entries[0]->posDetail.has_value());

    // The users changing makes the entries again.
    f.users.add(usersOf({{1, "Morgan Ashford"}, {9, "Riley Chen"}}));
    // No new logs were added: the entries are joined again from the last ones, so a user who
    // arrives late replaces the System name.
    EXPECT_EQ(f.bloc->uiAuditLogs().value()[0]->userName, QStringLiteral("Riley Chen"));

    // An empty answer publishes an empty list and ends the wait.
    f.bloc->moveMonth(-1);
    // Nobody listens to requestParams in this test and no load is started, so it is moveMonth
    // itself that raises the flag.
    EXPECT_TRUE(f.bloc->isLoading().value());
    f.logs.add(listOf({}));
    EXPECT_TRUE(f.bloc->uiAuditLogs().value().empty());
    EXPECT_FALSE(f.bloc->isLoading().value());
}

TEST(AuditLogsBloc, OnlyTheLatestLoadEndsTheWaitAndAFailedOneEndsIt)
{
    Fixture f;
    f.users.add(usersOf({}));
    // The bloc does not load on its own; this listener connects the parameters to the loads. It
    // gets the current parameters at once, then again on each move, so every move adds one
    // promise.
    const auto subscription = f.bloc->requestParams().listen([&](const AuditLogRequestParams& p) { f.bloc->loadAuditLogs(p); });
    ASSERT_EQ(f.loads.size(), 1u) << "the current parameters load at once";
    f.bloc->moveMonth(1);
    ASSERT_EQ(f.loads.size(), 2u);
    EXPECT_TRUE(f.bloc->isLoading().value());

    // The first load fails after the second started: the list still waits for the second.
    f.loads[0].resolve(false);
    EXPECT_TRUE(f.bloc->isLoading().value());
    // The second fails: the wait ends and the entries stay as they were.
    f.loads[1].resolve(false);
    EXPECT_FALSE(f.bloc->isLoading().value());
    // A failed load publishes nothing, not even an empty list.
    EXPECT_FALSE(f.bloc->uiAuditLogs().hasValue());

    // The same month again is a new load; an error event ends its wait too.
    f.bloc->moveMonth(0);
    // Equal parameters are still sent on. Were they dropped as duplicates, the flag raised by
    // moveMonth(0) would have no load to end it.
    ASSERT_EQ(f.loads.size(), 3u);
    EXPECT_EQ(f.asked[2].from, f.asked[1].from);
    EXPECT_TRUE(f.bloc->isLoading().value());
    // A load can fail in two ways, by answering false or by an error in the future, and both must
    // lower the flag.
    f.loads[2].reject(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_FALSE(f.bloc->isLoading().value());
}

TEST(AuditLogsBloc, AFailedLatestLoadIsSaidUntilTryingAgainOrAnAnswer)
{
    Fixture f;
    f.users.add(usersOf({}));
    const auto subscription = f.bloc->requestParams().listen([&](const AuditLogRequestParams& p) { f.bloc->loadAuditLogs(p); });
    ASSERT_EQ(f.loads.size(), 1u);
    EXPECT_FALSE(f.bloc->loadFailed().value());
    f.bloc->moveMonth(-1);
    // An earlier load failing says nothing: the latest one may still answer.
    f.loads[0].resolve(false);
    EXPECT_FALSE(f.bloc->loadFailed().value());
    f.loads[1].reject(std::make_exception_ptr(std::runtime_error("UNAVAILABLE")));
    // The flag keeps a failure apart from a month without entries, which would otherwise both show
    // as an empty page.
    EXPECT_TRUE(f.bloc->loadFailed().value()) << "a failure is no empty month";
    EXPECT_FALSE(f.bloc->isLoading().value());

    // Trying again loads the month shown once more and the failure is no longer said.
    f.bloc->tryAgain();
    ASSERT_EQ(f.loads.size(), 3u);
    // Both ends of the range match those of the failed load, so trying again does not move the
    // month.
    EXPECT_EQ(f.asked[2].from, f.asked[1].from);
    EXPECT_EQ(f.asked[2].to, f.asked[1].to);
    EXPECT_FALSE(f.bloc->loadFailed().value());
    EXPECT_TRUE(f.bloc->isLoading().value());
    f.loads[2].resolve(false);
    EXPECT_TRUE(f.bloc->loadFailed().value());

    // An answer ends it; a load failing after an answer came in meanwhile says nothing.
    f.logs.add(std::make_shared<const std::vector<Shared<accounts::AuditLog>>>());
    EXPECT_FALSE(f.bloc->loadFailed().value());
    f.bloc->tryAgain();
    f.logs.add(std::make_shared<const std::vector<Shared<accounts::AuditLog>>>());
    // This is the latest load, yet the logs that came in after it started already answered the
    // request, so its false is ignored.
    f.loads[3].resolve(false);
    EXPECT_FALSE(f.bloc->loadFailed().value());
}

TEST(AuditLogsBloc, TheArrowsMoveByCalendarMonthInTheLocalZone)
{
    struct Case {
        const char* zone;
        QDate shown;
        int step;
        QDate first, last;
    };
    // The steps cross the year in both directions, and February 2024 must end on the 29th. The
    // shown date is midnight UTC, which is still the evening before in Chicago: converting 1
    // December to local time first would give November, and one step forward would then land in
    // December instead of January.
    const std::vector<Case> cases = {
        {"America/Chicago", QDate(2024, 12, 1), 1, QDate(2025, 1, 1), QDate(2025, 1, 31)},
        {"America/Chicago", QDate(2024, 1, 1), -1, QDate(2023, 12, 1), QDate(2023, 12, 31)},
        {"America/Chicago", QDate(2024, 3, 1), -1, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"Asia/Tokyo", QDate(2024, 12, 1), 1, QDate(2025, 1, 1), QDate(2025, 1, 31)},
        {"Asia/Tokyo", QDate(2025, 1, 1), -1, QDate(2024, 12, 1), QDate(2024, 12, 31)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.zone) + " " + k.shown.toString(Qt::ISODate).toStdString());
        test::ScopedTimeZone zone(k.zone);
        // The refresh's range is in UTC; the month is that of the first date as held.
        const auto [from, to] = auditLogMonthRange(QDateTime(k.shown, QTime(0, 0), Qt::UTC), k.step);
        EXPECT_EQ(from, QDateTime(k.first, QTime(0, 0, 0), Qt::LocalTime));
        // The range includes its last second, so the end is 23:59:59 of the last day rather than
        // midnight of the next month.
        EXPECT_EQ(to, QDateTime(k.last, QTime(23, 59, 59), Qt::LocalTime));
        // Comparing two QDateTime values compares moments, so a UTC value for the same moment
        // would pass the checks above; the time spec needs its own.
        EXPECT_EQ(from.timeSpec(), Qt::LocalTime);
    }
}

TEST(AuditLogsBloc, LookupsFindTheCachedRecordsOrNothing)
{
    Fixture f;
    auto product = std::make_shared<UIProduct>();
    product->id = 4;
    auto sku = std::make_shared<products::ProductSku>();
    // The SKU id differs from the product id, so a lookup that mixed them up would fail: 44 finds
    // the product by SKU and 4 does not.
    sku->set_id(44);
    product->skus.push_back(sku);
    f.bloc->inProducts({product});
    auto call = std::make_shared<UIServiceCall>();
    call->id = 8;
    f.bloc->inServiceCalls({call});
    auto user = std::make_shared<UIUser>();
    user->id = 2;
    f.bloc->inUsers({user});

    EXPECT_EQ(f.bloc->getProductById(4), product);
    EXPECT_EQ(f.bloc->getProductBySkuId(44), product);
    EXPECT_EQ(f.bloc->getProductBySkuId(4), nullptr);
    EXPECT_EQ(f.bloc->getServiceCallById(8), call);
    EXPECT_EQ(f.bloc->getUserById(2), user);
    EXPECT_EQ(f.bloc->getUserById(3), nullptr);
    // The map of points of sale has not been given yet, and the lookup must answer null instead of
    // relying on it.
    EXPECT_EQ(f.bloc->getPosBySkuLocId(1), nullptr) << "no points of sale yet";
    EXPECT_FALSE(f.bloc->getVendorById(1).has_value());
}

} // namespace OLP_TEST_FILE
