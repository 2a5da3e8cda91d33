// The warehouse's pick orders of a day: the pure rules of the "Pick Orders" tab and the
// bloc's load, completion and list.

#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "support/EventWaits.h"
#include "support/ScopedTimeZone.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
namespace wpo = olp::warehousepickorders;

// Checks the pick order rules as plain functions on hand-built orders, then the bloc that runs
// them on a fake backend's answers. The builders make users and orders in memory, so a rule test
// calls the wpo functions on them and compares ids or texts. The bloc tests open a warehouse first
// and set a day second, because setting the day is what starts a load. Answers arrive later, so
// these tests wait for a list, and the fixture can hold answers back to let a test choose the
// order in which they come.
std::shared_ptr<UIUser> pickUser(int id, const char* name)
{
    auto u = std::make_shared<UIUser>();
    u->id = id;
    u->name = QString::fromUtf8(name);
    return u;
}

// An order with a line per (amount, picked, picked by) triple.
UIPickOrderPtr pickOrderOf(int id, const char* posTitle, const char* posCode, std::optional<PosType> type, const char* route,
                           const char* status, std::vector<std::tuple<int, bool, std::optional<int>>> lines = {})
{
    auto o = std::make_shared<UIPickOrder>();
    o->id = id;
    o->status = QString::fromUtf8(status);
    // A null title leaves the order without a point of sale, and posCode and type are then
    // ignored. The search and last visit tests use this to run the rules on a null pos.
    if (posTitle) {
        o->pos = std::make_shared<UIPos>();
        // The point of sale gets an id other than the order's: order 2 has pos 20.
        o->pos->id = id * 10;
        o->pos->title = QString::fromUtf8(posTitle);
        o->pos->code = QString::fromUtf8(posCode);
        o->pos->posType = type;
    }
    if (route) {
        o->route = std::make_shared<UIRoute>();
        o->route->code = QString::fromUtf8(route);
    }
    // The three values are set independently, so a line can name a picker and still be unpicked,
    // as {30, false, 1} in the header test.
    for (const auto& [amount, picked, by] : lines) {
        auto line = std::make_shared<UIPickOrderItem>();
        line->amount = amount;
        line->picked = picked;
        line->pickedBy = by;
        o->items.push_back(line);
    }
    return o;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as which orders
// are there. Entries must not be null.
std::vector<int> idsOf(const std::vector<UIPickOrderPtr>& orders)
{
    std::vector<int> ids;
    for (const auto& o : orders)
        ids.push_back(o->id);
    return ids;
}

TEST(WarehousePickOrderRules, EachPickerIsAttachedToTheFirstLineTheyPickedAndNamedOnce)
{
    // User 1 picked the first and third lines, user 2 the second, nobody the fourth. User 77
    // picked the last one but is missing from the users map, so no picker comes of that line and
    // the result is 1, 2.
    auto order = pickOrderOf(1, "Lobby", "L1", PosType::vending, "101", "Picked",
                             {{2, true, 1}, {3, true, 2}, {4, true, 1}, {5, false, std::nullopt}, {6, true, 77}});
    const wpo::UsersById users{{1, pickUser(1, "Ann")}, {2, pickUser(2, "Bob")}};
    wpo::attachPickers({order}, users);
    EXPECT_EQ(order->pickers(), (std::vector<int>{1, 2}));
    // The leading space is part of the text, and " / " stands between two names.
    EXPECT_EQ(wpo::pickerNames(*order), QStringLiteral(" Ann / Bob"));
    // Again: nothing is attached twice.
    wpo::attachPickers({order}, users);
    EXPECT_EQ(order->pickers(), (std::vector<int>{1, 2}));

    auto alone = pickOrderOf(2, "Gym", "G1", PosType::micromarket, "101", "Picked", {{1, true, 2}, {1, true, 2}});
    wpo::attachPickers({alone}, users);
    EXPECT_EQ(wpo::pickerNames(*alone), QStringLiteral(" Bob"));
    // An order without lines gives an empty text, without the leading space.
    EXPECT_EQ(wpo::pickerNames(*pickOrderOf(3, "X", "X", std::nullopt, nullptr, "New")), QString());
}

TEST(WarehousePickOrderRules, SearchNeedsTwoCharactersAndMatchesTitleCodeTypeOrRoute)
{
    // The fourth order has neither point of sale nor route: the search has to pass over the nulls,
    // and still returns this order while the term is too short to filter.
    const std::vector<UIPickOrderPtr> orders{
        pickOrderOf(1, "Lobby", "LB-1", PosType::vending, "101", "New"),
        pickOrderOf(2, "Gym", "GY-2", PosType::micromarket, "Ventura", "New"),
        pickOrderOf(3, "Office", "OF-3", PosType::nonRevenue, nullptr, "New"),
        pickOrderOf(4, nullptr, nullptr, std::nullopt, nullptr, "New"),
    };
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // "" and "v" are below two characters and keep all four orders. "VEND" finds "vending", so
    // case does not count, "gy-" matches inside the code GY-2, and "10" finds route "101". "zz"
    // gives an empty list, not the full one.
    for (const Case& c : std::vector<Case>{{"", {1, 2, 3, 4}},
                                           {"v", {1, 2, 3, 4}},
                                           {"ve", {1, 2, 3}}, // vending, Ventura, nonrevenue
                                           {"VEND", {1}},
                                           {"gy-", {2}},
                                           {"lob", {1}},
                                           {"nonrev", {3}},
                                           {"10", {1}},
                                           {"zz", {}}}) {
        EXPECT_EQ(idsOf(wpo::searchPickOrders(orders, QString::fromUtf8(c.text))), c.ids) << c.text;
    }
}

TEST(WarehousePickOrderRules, EachColumnSortsAsItsTitleSays)
{
    // Sorting works in place, so each case gets freshly built orders instead of the sequence the
    // case before left behind.
    const auto make = [] {
        return std::vector<UIPickOrderPtr>{
            pickOrderOf(1, "A", "A", PosType::vending, "B2", "Picked", {{1, true, std::nullopt}, {1, false, std::nullopt}}),
            pickOrderOf(2, "B", "B", PosType::delivery, "a1", "New", {{4, true, std::nullopt}}),
            pickOrderOf(3, "C", "C", PosType::micromarket, nullptr, "Locked", {{4, false, std::nullopt}}),
        };
    };
    struct Case {
        PickOrdersTableSorting sorting;
        std::vector<int> ids;
    };
    // For the items column, order 1 has 1 of 2 picked, order 2 has 4 of 4 and order 3 has 0 of 4,
    // so the sequence 2, 1, 3 holds by picked amount and by picked share alike. Order 3 has no
    // route and sorts as an empty text.
    for (const Case& c : std::vector<Case>{
             {PickOrdersTableSorting::ItemsAsc, {2, 1, 3}},   // most picked first
             {PickOrdersTableSorting::ItemsDesc, {3, 1, 2}},
             {PickOrdersTableSorting::PosAsc, {2, 3, 1}},     // delivery, micromarket, vending
             {PickOrdersTableSorting::PosDesc, {1, 3, 2}},
             {PickOrdersTableSorting::RouteAsc, {2, 1, 3}},   // Z to A by character code: "a1" > "B2" > ""
             {PickOrdersTableSorting::RouteDesc, {3, 1, 2}},
             {PickOrdersTableSorting::StatusAsc, {3, 2, 1}},  // Locked, New, Picked
             {PickOrdersTableSorting::StatusDesc, {1, 2, 3}},
         }) {
        auto orders = make();
        wpo::sortPickOrders(orders, c.sorting);
        EXPECT_EQ(idsOf(orders), c.ids) << static_cast<int>(c.sorting);
    }
    // The first argument is the current sorting, the second the ascending sorting of the chosen
    // column. Another column starts with its ascending sorting, and the same column flips between
    // the two directions.
    EXPECT_EQ(wpo::toggledSorting(PickOrdersTableSorting::StatusAsc, PickOrdersTableSorting::RouteAsc), PickOrdersTableSorting::RouteAsc);
    EXPECT_EQ(wpo::toggledSorting(PickOrdersTableSorting::RouteAsc, PickOrdersTableSorting::RouteAsc), PickOrdersTableSorting::RouteDesc);
    EXPECT_EQ(wpo::toggledSorting(PickOrdersTableSorting::RouteDesc, PickOrdersTableSorting::RouteAsc), PickOrdersTableSorting::RouteAsc);
}

TEST(WarehousePickOrderRules, PickersSortByTheTextOfTheirIds)
{
    // The ids 12 and 3 tell text order from number order: as numbers 3 would come first, as text
    // "[12]" does, because '1' is below '3'. Order 3 has no picker, and ']' has a higher character
    // code than the digits, which puts it last.
    std::vector<UIPickOrderPtr> orders{pickOrderOf(1, "A", "A", std::nullopt, nullptr, "New", {{1, true, 12}}),
                                       pickOrderOf(2, "B", "B", std::nullopt, nullptr, "New", {{1, true, 3}}),
                                       pickOrderOf(3, "C", "C", std::nullopt, nullptr, "New")};
    // The pickers have to be attached before the sort, which reads them from the orders.
    wpo::attachPickers(orders, {{12, pickUser(12, "Ann")}, {3, pickUser(3, "Bob")}});
    wpo::sortPickOrders(orders, PickOrdersTableSorting::PickerAsc); // "[12]" < "[3]" < "[]"
    EXPECT_EQ(idsOf(orders), (std::vector<int>{1, 2, 3}));
}

TEST(WarehousePickOrderRules, HeaderCountsLinesAndTheRowCountsAmounts)
{
    // The middle line names a picker but is not picked, so it must count in the totals and not
    // among the picked ones.
    const std::vector<UIPickOrderPtr> orders{pickOrderOf(1, "A", "A", std::nullopt, nullptr, "New", {{10, true, 1}, {30, false, 1}, {5, true, 1}}),
                                             pickOrderOf(2, "B", "B", std::nullopt, nullptr, "New")};
    const auto f = wpo::headerFigures(orders);
    EXPECT_EQ(f.pickOrders, 2);
    EXPECT_EQ(f.totalLines, 3);
    EXPECT_EQ(f.pickedLines, 2);
    // 2 of 3 lines is 66.7 percent, cut to 66 and not rounded up to 67.
    EXPECT_EQ(f.pickedPercentage, 66);
    // The row adds up amounts instead of lines: 10 + 5 picked out of 10 + 30 + 5, which is 15 of
    // 45 and 33 percent.
    EXPECT_EQ(wpo::itemsPickedText(*orders[0]), QStringLiteral("15 of 45"));
    EXPECT_EQ(orders[0]->pickedPercentage(), 33);
    // An order without lines makes the total 0, and the percentage must then be 0 instead of a
    // division by zero.
    const auto none = wpo::headerFigures({orders[1]});
    EXPECT_EQ(none.totalLines, 0);
    EXPECT_EQ(none.pickedPercentage, 0);
}

TEST(WarehousePickOrderRules, TheLastVisitDateIsItsCompletionElseItsDayElseItsCreationInLocalTime)
{
    // 2024-05-14 23:30 UTC.
    const std::int64_t late = 1715729400;
    struct Case {
        const char* zone;
        std::optional<std::int64_t> completed;
        std::int64_t planned;
        std::optional<std::int64_t> created;
        const char* text;
    };
    // A completion or planned day of 0 counts as missing, as does an empty completion. 23:30 UTC
    // is 08:30 of the next day in Tokyo, so the same second reads May 14 in one zone and May 15 in
    // the other. The creation time 5 lies in January 1970, so a wrong fallback to it would show in
    // the text.
    for (const Case& c : std::vector<Case>{{"UTC", late, 0, 5, "May 14, 24"},
                                           {"Asia/Tokyo", late, 0, 5, "May 15, 24"},
                                           {"UTC", 0, late + 86400, 5, "May 15, 24"},
                                           {"Asia/Tokyo", std::nullopt, 0, late, "May 15, 24"}}) {
        // The zone has to be set before lastVisitText turns the seconds into a local date. The
        // object lives for one pass of the loop.
        test::ScopedTimeZone tz(c.zone);
        UIVisit v;
        v.completedAt = c.completed;
        v.plannedDate = c.planned;
        v.createdAt = c.created;
        EXPECT_EQ(wpo::lastVisitText(&v), QString::fromUtf8(c.text)) << c.zone;
    }
    EXPECT_EQ(wpo::lastVisitText(nullptr), QString());
}

TEST(WarehousePickOrderRules, LastVisitsAreAttachedByThePointOfSalesLastVisitId)
{
    auto a = pickOrderOf(1, "A", "A", std::nullopt, nullptr, "New");
    auto b = pickOrderOf(2, "B", "B", std::nullopt, nullptr, "New");
    auto c = pickOrderOf(3, nullptr, nullptr, std::nullopt, nullptr, "New");
    // Two points of sale share visit 500. The id list keeps both entries, so it may hold
    // duplicates, and the one loaded visit is attached to both orders.
    a->pos->lastVisitId = 500;
    b->pos->lastVisitId = 500;
    // Order c has no point of sale and therefore no visit id to look up. The visit it already
    // carries must survive the attaching instead of being reset to null.
    auto kept = std::make_shared<UIVisit>();
    c->lastVisit = kept;
    EXPECT_EQ(wpo::lastVisitIds({a, b, c}), (std::vector<int>{500, 500}));
    auto visit = std::make_shared<UIVisit>();
    visit->id = 500;
    wpo::attachLastVisits({a, b, c}, {visit});
    EXPECT_EQ(a->lastVisit, visit);
    EXPECT_EQ(b->lastVisit, visit);
    EXPECT_EQ(c->lastVisit, kept);
}

// ---- the bloc

pick_orders::PickOrder listedOrder(int id)
{
    pick_orders::PickOrder o;
    o.set_id(id);
    return o;
}

// Sets up a day with two orders on the shared warehouses fixture. The tests change its fields
// before they set a day, to make a load fail, come back empty or wait.
struct PickOrdersFixture : test::WarehousesFixture {
    PickOrdersFixture()
    {
        giveUsers();
        // The day's answer holds bare orders with just an id. The bloc has to fetch their full
        // form, which is taken from fullPickOrders, so the ids in both lists must match.
        dayPickOrders = {listedOrder(1), listedOrder(2)};
        auto first = pickOrderOf(1, "Lobby", "LB", PosType::vending, "101", "Picked", {{3, true, 1}, {2, true, 2}});
        // The same id as the visit below, which is how the bloc finds the visit for this order.
        // The second order gets no last visit id.
        first->pos->lastVisitId = 900;
        fullPickOrders = {first, pickOrderOf(2, "Gym", "GY", PosType::micromarket, "102", "New", {{4, false, std::nullopt}})};
        auto visit = std::make_shared<UIVisit>();
        visit->id = 900;
        lastVisits = std::vector<std::shared_ptr<UIVisit>>{visit};
        // The day the bloc starts with passes while no warehouse is chosen.
        olp::test::drainPast(150);
    }

    // Reads the current list through a short-lived subscription. The result is returned right
    // after listen, so it depends on the current value being delivered during that call. nullopt
    // means no list yet, which differs from a loaded list without orders. sub is declared after
    // out and so is destroyed first, and the callback cannot outlive the variable it writes to.
    std::optional<std::vector<UIPickOrderPtr>> latest() const
    {
        std::optional<std::vector<UIPickOrderPtr>> out;
        auto sub = bloc->pickOrders().pickOrdersList().listen([&out](const std::optional<std::vector<UIPickOrderPtr>>& l) { out = l; });
        return out;
    }
    // Each waits up to 2 s: for a list, for the list of these orders in this order, for the
    // n-th held answer.
    bool listed() const
    {
        return olp::test::waitUntil([this] { return latest().has_value(); }, 2000);
    }
    bool lists(const std::vector<int>& ids) const
    {
        // A missing list never matches, so lists({}) passes for a day that was loaded and is
        // empty, and not for one still loading.
        return olp::test::waitUntil([this, &ids] { const auto l = latest(); return l && idsOf(*l) == ids; }, 2000);
    }
    bool holds(std::size_t n) const
    {
        // Must be true before a test touches heldPickOrders[n - 1], since that entry exists only
        // once the bloc has made its n-th request.
        return olp::test::waitUntil([this, n] { return heldPickOrders.size() >= n; }, 2000);
    }
};

TEST(WarehousePickOrdersBloc, ANewDayLoadsTheChosenWarehousesOrdersCompleteWithPickersAndLastVisits)
{
    PickOrdersFixture f;
    f.bloc->openWarehouse(f.warehouse(11));
    // Leaves time for an unwanted load to show up; without the wait the empty call list below
    // would prove little.
    olp::test::drainPast(150);
    EXPECT_TRUE(f.pickOrderCalls.empty()) << "choosing a warehouse alone loads nothing";
    EXPECT_FALSE(f.latest().has_value());

    const QDateTime day(QDate(2024, 5, 14), QTime(9, 0));
    f.bloc->pickOrders().setPickOrdersDate(day);
    ASSERT_TRUE(f.listed());
    ASSERT_EQ(f.pickOrderCalls.size(), 1u);
    // The backend gets the day as it was set, with its 09:00 time, together with the id of the
    // open warehouse.
    EXPECT_EQ(f.pickOrderCalls[0].first, day);
    EXPECT_EQ(f.pickOrderCalls[0].second, 11);
    const auto list = f.latest();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(idsOf(*list), (std::vector<int>{2, 1})); // by status: New, Picked
    // Index 1 is order 1, because sorting by status puts "New" before "Picked".
    EXPECT_EQ(wpo::pickerNames(*list->at(1)), QStringLiteral(" Ann / Bob"));
    ASSERT_TRUE(list->at(1)->lastVisit);
    EXPECT_EQ(list->at(1)->lastVisit->id, 900);
    // One request with one id: order 2 has no last visit and adds nothing to it.
    EXPECT_EQ(f.visitCalls, (std::vector<std::vector<int>>{{900}}));

    // Search and sort are recomputed from the same orders, without another load.
    f.bloc->pickOrders().setPickOrdersSearchTerm(QStringLiteral("gy"));
    EXPECT_TRUE(f.lists({2}));
    f.bloc->pickOrders().setPickOrdersSearchTerm(QString());
    // Order 1 has all 5 pieces picked and order 2 none of its 4, so sorting by items turns the
    // list from 2, 1 into 1, 2. The search term is cleared first, as it would still hide order 1.
    f.bloc->pickOrders().setPickOrdersSorting(PickOrdersTableSorting::ItemsAsc);
    EXPECT_TRUE(f.lists({1, 2}));
    EXPECT_EQ(f.pickOrderCalls.size(), 1u);
}

TEST(WarehousePickOrdersBloc, AFailedVisitLoadKeepsTheOrdersAndAnEmptyDayListsNothing)
{
    PickOrdersFixture f;
    // nullopt makes the visit load fail, while an empty vector would be a successful answer
    // without visits.
    f.lastVisits = std::nullopt;
    f.bloc->openWarehouse(f.warehouse(11));
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    ASSERT_TRUE(f.listed());
    auto list = f.latest();
    EXPECT_EQ(list->size(), 2u);
    // This is order 1, the one whose point of sale names visit 900. It is still listed, without
    // its visit.
    EXPECT_FALSE(list->at(1)->lastVisit);

    // The load succeeds with no orders, so the outcome is an empty list and not a missing one.
    f.dayPickOrders.clear();
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    EXPECT_TRUE(f.lists({}));
}

TEST(WarehousePickOrdersBloc, AnAnswerForAnEarlierDayOrAnotherWarehouseIsDropped)
{
    PickOrdersFixture f;
    // Has to be set before the day, so that the requests wait in heldPickOrders until the test
    // resolves them.
    f.holdPickOrders = true;
    f.bloc->openWarehouse(f.warehouse(11));
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 13), QTime(9, 0)));
    ASSERT_TRUE(f.holds(1));
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    ASSERT_TRUE(f.holds(2));
    // The newer day is answered first and the older one last. If the bloc took whichever answer
    // came last, the list would end up with orders 1 and 2.
    f.heldPickOrders[1].resolve(std::vector<pick_orders::PickOrder>{listedOrder(2)});
    f.heldPickOrders[0].resolve(std::vector<pick_orders::PickOrder>{listedOrder(1), listedOrder(2)});
    EXPECT_TRUE(f.lists({2}));
    // The list may already be right before the late answer is worked off, so the check is repeated
    // after a pause.
    olp::test::drainPast(100);
    EXPECT_TRUE(f.lists({2})) << "the earlier day's answer is dropped";

    // The next answer comes after another warehouse was chosen: dropped too.
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    ASSERT_TRUE(f.holds(3));
    // The warehouse changes while the request for warehouse 11 is still open, so its answer
    // belongs to a warehouse no longer shown.
    f.bloc->openWarehouse(f.warehouse(12));
    f.heldPickOrders[2].resolve(std::vector<pick_orders::PickOrder>{listedOrder(1), listedOrder(2)});
    olp::test::drainPast(100);
    EXPECT_FALSE(f.latest().has_value()) << "the other warehouse's list waits for its own load";
}

TEST(WarehousePickOrdersBloc, AnotherWarehouseOrDayEmptiesTheListUntilItsOwnAnswer)
{
    PickOrdersFixture f;
    f.bloc->openWarehouse(f.warehouse(11));
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    ASSERT_TRUE(f.listed());

    // Switched on after the first list has arrived, so that list loads normally and the next
    // request stays open.
    f.holdPickOrders = true;
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    // Checked without waiting: the old list has to be gone as soon as the day is set, before the
    // new request is answered.
    EXPECT_FALSE(f.latest().has_value()) << "a new day shows no orders of the day before";
    ASSERT_TRUE(f.holds(1));
    EXPECT_FALSE(f.latest().has_value());
    // The day names one order although the fixture has two complete ones, so the list follows the
    // day's answer.
    f.heldPickOrders[0].resolve(std::vector<pick_orders::PickOrder>{listedOrder(1)});
    EXPECT_TRUE(f.lists({1}));

    // Another warehouse: nothing of the first one shows while its day loads.
    f.bloc->openWarehouse(f.warehouse(12));
    olp::test::drainPast(100);
    EXPECT_FALSE(f.latest().has_value());
    // The same day as before, set again for the new warehouse. It still has to start a load,
    // because the change of warehouse alone requests nothing.
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    ASSERT_TRUE(f.holds(2));
    EXPECT_EQ(f.pickOrderCalls.back().second, 12);
    EXPECT_FALSE(f.latest().has_value());
    f.heldPickOrders[1].resolve(std::vector<pick_orders::PickOrder>{listedOrder(2)});
    EXPECT_TRUE(f.lists({2}));
}

TEST(WarehousePickOrdersBloc, AFailedLoadSaysSoAndTheNextDayTriesAgain)
{
    PickOrdersFixture f;
    f.pickOrdersOk = false;
    f.bloc->openWarehouse(f.warehouse(11));
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    // The failure arrives later, so the test waits for the error text and then checks that no list
    // came with it.
    ASSERT_TRUE(olp::test::waitUntil([&] { return !f.bloc->pickOrders().pickOrdersLoadError().value().isEmpty(); }, 2000));
    EXPECT_FALSE(f.latest().has_value()) << "a failure is no empty day";

    f.pickOrdersOk = true;
    // Setting the same day once more works as a retry and must not be skipped as unchanged.
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 14), QTime(9, 0)));
    // Checked right after the call, before the answer: the error is cleared when the load starts,
    // not when it succeeds.
    EXPECT_TRUE(f.bloc->pickOrders().pickOrdersLoadError().value().isEmpty()) << "the retry waits without the old error";
    ASSERT_TRUE(f.listed());
    EXPECT_EQ(f.latest()->size(), 2u);
    EXPECT_TRUE(f.bloc->pickOrders().pickOrdersLoadError().value().isEmpty());

    // Listed orders that do not come back complete fail the same way.
    f.fullPickOrders.clear();
    f.bloc->pickOrders().setPickOrdersDate(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    ASSERT_TRUE(olp::test::waitUntil([&] { return !f.bloc->pickOrders().pickOrdersLoadError().value().isEmpty(); }, 2000));
    EXPECT_FALSE(f.latest().has_value());
}

} // namespace OLP_TEST_FILE
