/*
 * Checks how remote dex records are filtered, grouped by provider title and graded for freshness,
 * and how the bloc loads them for a chosen day. In the bloc tests a load returns the future of a
 * promise that the test keeps, so the test decides when and in what order answers arrive, while
 * providers answer at once. The bloc asks for nothing until it has both a day and the points of
 * sale, and a late answer for a day no longer selected must not replace the current one.
 */
#include <gtest/gtest.h>

#include "blocs/money_room/RemoteDexBloc.h"
#include "blocs/money_room/RemoteDexRules.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

// An id that isn't given leaves its wrapper message unset, which differs from an id of 0. Without
// a dex the provider id and the creation time are not stored either.
dex::ListRemoteDexResponse_Item item(std::optional<int> posId, std::optional<int> providerId, const QDateTime& created, bool withDex = true)
{
    dex::ListRemoteDexResponse_Item i;
    if (posId)
        i.mutable_point_of_sale_id()->set_value(*posId);
    if (withDex) {
        i.mutable_dex()->set_id(1);
        i.mutable_dex()->set_serial_number("SN");
        i.mutable_dex()->mutable_created_at()->set_seconds(created.toSecsSinceEpoch());
        if (providerId)
            i.mutable_dex()->mutable_provider_id()->set_value(*providerId);
    }
    return i;
}

dex::Provider provider(int id, const char* title)
{
    dex::Provider p;
    p.set_id(id);
    p.set_title(title);
    return p;
}

TEST(RemoteDexRules, FreshnessFromWholeHoursOfTheNewestFile)
{
    struct Case {
        int minutes;
        int expected;
    };
    const QDateTime now(QDate(2024, 3, 5), QTime(20, 0), Qt::LocalTime);
    const QDateTime today = remotedex::todayAsUtcMidnight(now);
    // Age is cut to whole hours before grading: 4:59 counts as 4 and gives 1, 5:00 up to 23:59
    // gives 2, and 24:30 counts as 24 and gives 3. The -120 puts the file two hours in the future,
    // which still grades as 1.
    for (const Case& c : {Case{4 * 60 + 59, 1}, Case{5 * 60, 2}, Case{6 * 60, 2}, Case{23 * 60 + 59, 2}, Case{24 * 60 + 30, 3},
                          Case{25 * 60, 3}, Case{-120, 1}}) {
        const auto state = remotedex::remoteDexState({item(1, 1, now.addSecs(-60LL * c.minutes))}, {provider(1, "Cantaloupe")}, {}, today, now);
        ASSERT_EQ(state.providers.size(), 1u);
        EXPECT_EQ(state.providers[0].freshness, c.expected) << c.minutes;
        // Freshness is graded only when the selected day is today; for the day before it is 0 at
        // each of these ages.
        const auto otherDay = remotedex::remoteDexState({item(1, 1, now.addSecs(-60LL * c.minutes))}, {provider(1, "Cantaloupe")}, {},
                                                        today.addDays(-1), now);
        EXPECT_EQ(otherDay.providers[0].freshness, 0);
    }
}

TEST(RemoteDexRules, OnlyRecordsWithAKnownProviderAreKeptAndTitlesGroup)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(20, 0), Qt::LocalTime);
    const QDateTime today = remotedex::todayAsUtcMidnight(now);
    // Three of the six records stay. Dropped are the one without a provider id, the one without a
    // dex and the one whose provider 9 isn't in the list. A record without a point of sale is kept
    // and typed noPos.
    const auto state = remotedex::remoteDexState(
        {item(1, 1, now.addSecs(-10 * 3600)), item(2, 2, now.addSecs(-3600)), item(3, std::nullopt, now), item(4, 1, now, false),
         item(std::nullopt, 1, now.addSecs(-30 * 3600)), item(5, 9, now)},
        {provider(1, "Telemetry"), provider(2, "Telemetry"), provider(3, "Unused")}, {}, today, now);
    ASSERT_EQ(state.items.size(), 3u);
    EXPECT_EQ(state.items[2].type, UIRemoteDexType::noPos);
    // Providers 1 and 2 share a title and become one entry, graded by the file that is 1 hour old
    // and not by the 10-hour one, which would give 2. Provider 3 has no record and gets no entry.
    ASSERT_EQ(state.providers.size(), 1u);
    EXPECT_EQ(state.providers[0].name, QStringLiteral("Telemetry"));
    EXPECT_EQ(state.providers[0].freshness, 1) << "the newest file of both ids";
    EXPECT_TRUE(remotedex::remoteDexState({item(1, 1, now)}, {}, {}, today, now).items.empty());
}

TEST(RemoteDexBloc, LoadsWhenBothInputsAreThereAndTheNewestDayWins)
{
    std::vector<QString> days;
    std::vector<rx::Promise<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>>> pending;
    RemoteDexBackend backend;
    const QDateTime now(QDate(2024, 3, 1), QTime(9, 0), Qt::LocalTime);
    backend.now = [now]() { return now; };
    backend.loadRemoteDex = [&](const QString& day) {
        days.push_back(day);
        pending.emplace_back();
        return pending.back().future();
    };
    backend.loadRemoteDexProviders = []() {
        return rx::Future<std::optional<std::vector<dex::Provider>>>::ready(std::vector<dex::Provider>{provider(1, "P")});
    };
    RemoteDexBloc bloc(backend);
    std::vector<SharedRemoteDexState> states;
    auto sub = bloc.lastRemoteDexList().listen([&](const SharedRemoteDexState& s) { states.push_back(s); });
    bloc.selectPreviousDate();
    EXPECT_TRUE(days.empty());
    bloc.setDefault();
    EXPECT_TRUE(days.empty()) << "no points of sale yet";
    // An empty map is enough: the input counts as present once it is delivered, and this call
    // starts the load for the day that setDefault chose.
    bloc.posesByIdSink({});
    bloc.selectPreviousDate();
    ASSERT_EQ(days, (std::vector<QString>{QStringLiteral("2024-03-01"), QStringLiteral("2024-02-29")}));
    // Answers the newer request first. The empty list for March 1 then comes last and would wipe
    // out the single item if arrival order decided.
    pending[1].resolve(std::vector<dex::ListRemoteDexResponse_Item>{item(1, 1, now)});
    pending[0].resolve(std::vector<dex::ListRemoteDexResponse_Item>{});
    ASSERT_FALSE(states.empty());
    ASSERT_TRUE(states.back());
    EXPECT_EQ(states.back()->items.size(), 1u) << "the older day's late answer is dropped";
}

TEST(RemoteDexBloc, AFailedLoadSaysSoAndReloadTriesTheDayAgain)
{
    std::vector<rx::Promise<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>>> pending;
    RemoteDexBackend backend;
    const QDateTime now(QDate(2024, 3, 1), QTime(9, 0), Qt::LocalTime);
    backend.now = [now]() { return now; };
    backend.loadRemoteDex = [&](const QString&) {
        pending.emplace_back();
        return pending.back().future();
    };
    backend.loadRemoteDexProviders = []() {
        return rx::Future<std::optional<std::vector<dex::Provider>>>::ready(std::vector<dex::Provider>{provider(1, "P")});
    };
    RemoteDexBloc bloc(backend);
    bloc.posesByIdSink({});
    bloc.setDefault();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FALSE(bloc.loadFailed().value());
    // An empty optional means the load failed, unlike an empty vector, which is a valid answer
    // with no records.
    pending[0].resolve(std::nullopt);
    EXPECT_TRUE(bloc.loadFailed().value()) << "no endless wait";
    EXPECT_FALSE(bloc.lastRemoteDexList().value());

    bloc.reload();
    ASSERT_EQ(pending.size(), 2u) << "the same day again";
    // The failure flag drops as soon as the reload starts, while its answer is still outstanding.
    EXPECT_FALSE(bloc.loadFailed().value());
    pending[1].resolve(std::vector<dex::ListRemoteDexResponse_Item>{item(1, 1, now)});
    EXPECT_FALSE(bloc.loadFailed().value());
    ASSERT_TRUE(bloc.lastRemoteDexList().value());
}

} // namespace OLP_TEST_FILE
