// The warehouses bloc's pick-orders helper on a stand-in backend: the first day is the
// device's today and loads nothing without a warehouse, a chosen day loads the one-day
// overrides of the next 24 hours, and waiting for another warehouse empties the list, clears
// the error and drops the answer under way.
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/WarehousePickOrdersState.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Loads of pick orders stay open until the test answers them, while full orders and visits are
// answered at once. The closures capture this, so the fixture must not move.
struct FakePickOrders {
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> chosen;
    // The users start with an empty list, while chosen has no value until a test adds a warehouse.
    rx::BehaviorSubject<WarehouseUserList> users = rx::BehaviorSubject<WarehouseUserList>::seeded({});
    std::vector<std::pair<QDateTime, int>> calls;
    std::vector<rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>>> held;
    std::vector<std::pair<QDateTime, QDateTime>> overrides;
    std::vector<std::vector<int>> fullCalls;
    std::unique_ptr<WarehousePickOrdersState> state;

    FakePickOrders()
    {
        WarehousePickOrdersBackend b;
        b.loadPickOrders = [this](const QDateTime& day, int warehouseId) {
            calls.emplace_back(day, warehouseId);
            rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>> answer;
            // Every load adds one entry to calls and one to held, so held[n] answers calls[n].
            held.push_back(answer);
            return answer.future();
        };
        b.fullPickOrders = [this](const std::vector<int>& ids) {
            fullCalls.push_back(ids);
            std::vector<UIPickOrderPtr> out;
            for (int id : ids) {
                // The full order carries only its id, which is enough to count the list.
                auto o = std::make_shared<UIPickOrder>();
                o->id = id;
                out.push_back(o);
            }
            return rx::Future<std::vector<UIPickOrderPtr>>::ready(out);
        };
        b.visitsByIds = [](const std::vector<int>&) {
            return rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>::ready(std::vector<std::shared_ptr<UIVisit>>{});
        };
        b.loadOneDayOverrides = [this](const QDateTime& from, const QDateTime& to) { overrides.emplace_back(from, to); };
        b.now = []() { return test::fixtureNow(); };
        // The state shares this stream with the fixture, so a warehouse added after construction
        // still reaches it.
        b.chosenWarehouse = chosen;
        b.users = users;
        state = std::make_unique<WarehousePickOrdersState>(std::move(b));
    }

    static std::vector<pick_orders::PickOrder> ordersOf(std::initializer_list<int> ids)
    {
        std::vector<pick_orders::PickOrder> out;
        for (int id : ids) {
            pick_orders::PickOrder o;
            o.set_id(id);
            out.push_back(o);
        }
        return out;
    }
    // Waits until at least n loads were asked for, since a load need not start within
    // setPickOrdersDate. It returns false when the wait runs out, so callers assert it before they
    // touch held[n - 1].
    bool loads(std::size_t n) const
    {
        return olp::test::waitUntil([this, n] { return calls.size() >= n; }, 2000);
    }
    // No value yet, no list and an empty list all count as 0. A test that has to tell them apart
    // reads pickOrdersList itself.
    std::size_t listedCount() const
    {
        const auto list = state->pickOrdersList().valueOr(std::nullopt);
        return list ? list->size() : 0;
    }
};

} // namespace

TEST(WarehousePickOrdersState, TheFirstDayIsTodayAndLoadsNothingWithoutAWarehouse)
{
    FakePickOrders f;
    EXPECT_EQ(f.state->pickOrdersDate().value(), test::fixtureNow());
    // Gives a delayed load time to show up; checked at once, calls would be empty in any case.
    olp::test::drainPast(150);
    EXPECT_TRUE(f.calls.empty());

    f.chosen.add(test::warehouseOf(1, 11, "WH-MAIN"));
    const QDateTime day(QDate(2024, 5, 14), QTime(9, 0));
    f.state->setPickOrdersDate(day);
    ASSERT_TRUE(f.loads(1));
    // The time of day is passed on as set, 9:00, and not cut to midnight.
    EXPECT_EQ(f.calls[0], std::make_pair(day, 11));
    EXPECT_TRUE(f.overrides.empty()) << "only a day the user chose loads the overrides";
    f.held[0].resolve(FakePickOrders::ordersOf({4, 5}));
    // The ids of one answer go to fullPickOrders in a single call and in their order. The list
    // itself may follow later, hence the wait below.
    EXPECT_EQ(f.fullCalls, (std::vector<std::vector<int>>{{4, 5}}));
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.listedCount() == 2; }, 2000));
}

TEST(WarehousePickOrdersState, AChosenDayLoadsTheOverridesOfTheNext24Hours)
{
    FakePickOrders f;
    f.chosen.add(test::warehouseOf(1, 11, "WH-MAIN"));
    const QDateTime day(QDate(2024, 5, 20), QTime(6, 30));
    f.state->choosePickOrdersDate(day);
    EXPECT_EQ(f.state->pickOrdersDate().value(), day);
    ASSERT_EQ(f.overrides.size(), 1u);
    EXPECT_EQ(f.overrides[0].first, day);
    // The 24 hours run from the chosen time, so 6:30 on 20 May ends at 6:30 on 21 May.
    EXPECT_EQ(f.overrides[0].second, QDateTime(QDate(2024, 5, 21), QTime(6, 30)));
    // The invalid day follows directly, before the load for 20 May has started, and must cancel
    // it: no load is seen although a warehouse is chosen.
    f.state->choosePickOrdersDate(QDateTime());
    EXPECT_EQ(f.overrides.size(), 1u) << "no overrides for no day";
    olp::test::drainPast(150);
    ASSERT_EQ(f.calls.size(), 0u) << "no pick orders for no day either";
}

TEST(WarehousePickOrdersState, WaitingForAnotherWarehouseEmptiesTheListClearsTheErrorAndDropsTheAnswer)
{
    FakePickOrders f;
    f.chosen.add(test::warehouseOf(1, 11, "WH-MAIN"));
    f.state->setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    ASSERT_TRUE(f.loads(1));
    // nullopt is a failed load, unlike an empty vector, which would be a day without orders.
    f.held[0].resolve(std::nullopt);
    EXPECT_EQ(f.state->pickOrdersLoadError().value(), QStringLiteral("The pick orders could not be loaded. Choose the day again to retry."));

    f.state->setPickOrdersDate(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    ASSERT_TRUE(f.loads(2));
    f.held[1].resolve(FakePickOrders::ordersOf({1}));
    ASSERT_TRUE(olp::test::waitUntil([&] { return f.listedCount() == 1; }, 2000));

    // This third load is left open on purpose, so that awaitPickOrders meets an answer still under
    // way.
    f.state->setPickOrdersDate(QDateTime(QDate(2024, 5, 16), QTime(9, 0)));
    ASSERT_TRUE(f.loads(3));
    f.state->awaitPickOrders();
    // The list has to be nullopt and not merely empty, so that waiting differs from having no
    // orders.
    EXPECT_FALSE(f.state->pickOrdersList().value().has_value());
    EXPECT_TRUE(f.state->pickOrdersLoadError().value().isEmpty());
    // The late answer is a failure because that would set the error again if it were still heard.
    f.held[2].resolve(std::nullopt);
    EXPECT_TRUE(f.state->pickOrdersLoadError().value().isEmpty()) << "the answer of the load before is dropped";
    // Leaves time for a delayed update, so the last check also covers a list that would be
    // refilled afterwards.
    olp::test::drainPast(100);
    EXPECT_FALSE(f.state->pickOrdersList().value().has_value());
}

} // namespace OLP_TEST_FILE
