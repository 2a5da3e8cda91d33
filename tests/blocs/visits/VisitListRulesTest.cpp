/*
 * Checks the calculations that turn loaded visit messages into the listed visits, and the filters,
 * labels, totals and driver check-in groups worked out from that list. The list tests build
 * messages with visit(), run them through Fixture, which supplies the lookups, and compare the
 * resulting ids in order with idsOf. The filter tests skip the messages and start from uiVisit(),
 * a ready view model that raises no exception until a test changes a field. Each test builds its
 * own data, so nothing carries over from one to another.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QUuid>

#include "blocs/visits/VisitFilterRules.h"
#include "blocs/visits/VisitListRules.h"
#include "models/UIRoute.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The hour is read in the time zone in force at the moment of the call, so the same arguments give
// different seconds under another zone. Call it after a zone is set, not before.
qint64 at(int h, int m = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(h, m), Qt::LocalTime).toSecsSinceEpoch();
}

// Only the location, status, start and route matter to the list rules, so the rest of the message
// stays at its defaults. The default route 7 puts visits on one route unless a test asks for
// another.
Shared<visits::Visit> visit(int id, int sku, const std::string& status, qint64 started = 0, int routeId = 7)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_sku_location_id(sku);
    v->set_status(status);
    v->set_route_id(routeId);
    // A start of 0 leaves started_at unset, which is how a planned visit that nobody has begun is
    // represented here.
    if (started)
        v->mutable_started_at()->set_seconds(started);
    return v;
}

// Holds the lookup maps by value while lookups() and dateRange() hand out their addresses, so a
// Fixture has to outlive each calculation that reads them. The tests keep it as a const local for
// that reason.
struct Fixture {
    IdMap<locations::Location> locations;
    UILocationsById customerLocations;
    IdMap<customers::Customer> customers;

    Fixture()
    {
        // SKU location 1: point of sale 50 at customer location 500 ("Lobby"); 2: a
        // warehouse "WH-1"; 3: point of sale 60 without a customer location.
        auto l1 = std::make_shared<locations::Location>();
        l1->set_sku_location_id(1);
        l1->mutable_point_of_sale()->set_id(50);
        l1->mutable_point_of_sale()->set_location_id(500);
        l1->mutable_point_of_sale()->set_code("P50");
        locations.insert(1, l1);
        auto l2 = std::make_shared<locations::Location>();
        l2->set_sku_location_id(2);
        l2->mutable_warehouse()->set_code("WH-1");
        locations.insert(2, l2);
        auto l3 = std::make_shared<locations::Location>();
        l3->set_sku_location_id(3);
        // No location id is set on this point of sale, so a visit here finds no customer location
        // to take a title from.
        l3->mutable_point_of_sale()->set_id(60);
        locations.insert(3, l3);
        auto c = std::make_shared<customers::Customer>();
        c->set_id(5);
        auto* cl = c->add_locations();
        cl->set_id(500);
        cl->set_title("Lobby");
        customers.insert(5, c);
        // Derived from customers, so it has to run after the customer is inserted; run earlier,
        // the map would miss location 500 and the title "Lobby" would not be found.
        customerLocations = *customerLocationsById(customers);
    }

    VisitLookups lookups() const
    {
        VisitLookups l;
        l.locations = &locations;
        l.customerLocations = &customerLocations;
        l.customers = &customers;
        return l;
    }

    // The visits and pick orders are passed on by address, which works with a temporary list
    // because the calculation finishes before the caller's full expression ends. With no orders
    // and no pushed visit the inputs carry null for both.
    UIVisitList dateRange(const VisitMessages& visits, bool showSkipped = false, const PickOrderMessages* orders = nullptr,
                          Shared<visits::Visit> pushed = nullptr) const
    {
        DateRangeInputs in;
        in.visits = &visits;
        in.showSkipped = showSkipped;
        in.pickOrders = orders;
        in.pushedVisit = std::move(pushed);
        // Midnight in UTC, unlike the local times from at(). A planned visit gets exactly this
        // moment as its plannedDate, so the expectation in the planned-day test has to use UTC as
        // well.
        in.firstSelectedDay = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC);
        in.lookups = lookups();
        return calculateVisitsOnDateRange(in);
    }
};

// Keeps the order of the list, so comparing ids checks both which visits are present and how they
// are sorted.
std::vector<int> idsOf(const UIVisitList& list)
{
    std::vector<int> ids;
    for (const auto& v : list)
        ids.push_back(v->id);
    return ids;
}

// Only the id is filled in. The filters have to match a visit's routeId against it, since these
// objects are made on the spot and are not the ones any visit points to.
std::shared_ptr<UIRoute> route(int id)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    return r;
}

// The defaults are chosen to be unremarkable: completed, sales of 100, filled to 80 % at the end
// and with a DEX file. A test can then change one field and know that this field caused the
// exception or label. Changing these defaults shifts the expectations of several tests.
std::shared_ptr<UIVisit> uiVisit(int id, std::optional<PosType> type, const QString& status = QStringLiteral("Completed"))
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->posType = type;
    v->status = status;
    v->totalProductSales = 100;
    v->filledToParEnd = 0.8;
    v->dexFileId = 1;
    return v;
}

} // namespace

TEST(VisitListRules, StatusRulesOfTheSelectedDays)
{
    const Fixture f;
    // The expected ids are in list order, so a case fails on wrong sorting as well as on a wrong
    // selection.
    struct Case {
        const char* what;
        VisitMessages visits;
        bool showSkipped;
        std::vector<int> expected;
    };
    // Visits that share SKU location 1 compete with each other, while those at location 3 stand
    // apart. In the first case the plan is on route 7 and the completed visit on route 8, so the
    // location decides and not the route. "VOIDED" and "discarded" are spelled this way to show
    // that the letter case of a status does not matter.
    const std::vector<Case> cases = {
        {"a plan gives way to a completed visit on another route",
         {visit(1, 1, "Scheduled", 0, 7), visit(2, 1, "Completed", at(9), 8)}, false, {2}},
        {"a plan stays beside a visit in progress", {visit(1, 1, "Scheduled"), visit(2, 1, "In Progress", at(9))}, false, {2, 1}},
        {"skipped hidden", {visit(1, 1, "Skipped", at(9)), visit(2, 3, "Completed", at(8))}, false, {2}},
        {"skipped shown", {visit(1, 1, "Skipped", at(9)), visit(2, 3, "Completed", at(8))}, true, {1, 2}},
        {"voided never", {visit(1, 1, "VOIDED", at(9))}, true, {}},
        {"only the newer of two discarded", {visit(1, 1, "Discarded", at(8)), visit(2, 1, "discarded", at(9))}, false, {2}},
        {"no discarded beside a completed one", {visit(1, 1, "Discarded", at(9)), visit(2, 1, "Completed", at(8))}, false, {2}},
        {"newest first, not started last", {visit(1, 3, "Scheduled"), visit(2, 1, "Completed", at(8)), visit(3, 2, "Completed", at(9))},
         false, {3, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(f.dateRange(c.visits, c.showSkipped)), c.expected) << c.what;
}

TEST(VisitListRules, SeveralVisitsOfOneLocationAreNumberedOldestFirst)
{
    // Location 1 has visits at 9:00, 11:00 and 14:00, numbered 1, 2 and 3, while the list runs
    // newest first and so shows 3, 2, 1. Visit 4 at 10:00 falls between them in the list but
    // belongs to location 3; as the only one there it gets no number.
    const Fixture f;
    const auto list = f.dateRange({visit(1, 1, "Completed", at(9)), visit(2, 1, "Completed", at(14)), visit(3, 1, "Completed", at(11)),
                                   visit(4, 3, "Completed", at(10))});
    ASSERT_EQ(idsOf(list), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(list[0]->visitNumber, 3);
    EXPECT_EQ(list[1]->visitNumber, 2);
    EXPECT_EQ(list[2]->visitNumber, std::nullopt);
    EXPECT_EQ(list[3]->visitNumber, 1);
}

TEST(VisitListRules, LookupsPickOrdersAndPlannedDay)
{
    const Fixture f;
    pick_orders::PickOrder order;
    order.set_id(33);
    order.set_point_of_sale_id(50);
    order.set_status("picked");
    order.set_note("two cases");
    // A second order for the same point of sale, equal except for its id, so the id alone tells
    // which one was taken. The first in the list, 33, wins over 34.
    pick_orders::PickOrder later = order;
    later.set_id(34);
    const PickOrderMessages orders = {order, later};
    // The three visits take different paths through the lookups: location 1 leads to point of sale
    // 50 and its customer location, location 2 to a warehouse, and 99 is in no map, so title and
    // code both fall back to "Unknown".
    const auto list =
        f.dateRange({visit(1, 1, "Scheduled"), visit(2, 2, "Completed", at(9)), visit(3, 99, "Completed", at(8))}, false, &orders);
    ASSERT_EQ(list.size(), 3u);
    // Started ones first: the warehouse, the unknown location, then the planned visit.
    EXPECT_EQ(list[0]->title, QStringLiteral("WH-1"));
    // The planned day belongs to visits that have not started; a completed one keeps 0.
    EXPECT_EQ(list[0]->plannedDate, 0);
    EXPECT_EQ(list[1]->title, QStringLiteral("Unknown"));
    EXPECT_EQ(list[1]->posCode, QStringLiteral("Unknown"));
    EXPECT_EQ(list[2]->title, QStringLiteral("Lobby"));
    EXPECT_EQ(list[2]->pickOrderId, 33);
    EXPECT_EQ(list[2]->pickOrderStatus, QStringLiteral("picked"));
    EXPECT_EQ(list[2]->notes, QStringLiteral("two cases"));
    EXPECT_EQ(list[2]->plannedDate, QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    // Pick orders are matched through the point of sale, so the warehouse visit keeps the id 0
    // that means no order.
    EXPECT_EQ(list[0]->pickOrderId, 0);
}

TEST(VisitListRules, AVisitCreatedByHandIsListedOnce)
{
    const Fixture f;
    // The pushed visit 9 is not among the loaded ones and has to be merged in. Its start at 10:00
    // puts it ahead of visit 1 at 9:00, so it is sorted like the others and not simply appended.
    const VisitMessages loaded = {visit(1, 1, "Completed", at(9))};
    const auto pushed = visit(9, 3, "In Progress", at(10));
    // Run with both settings of showSkipped, since the pushed visit must appear exactly once
    // whichever way the list is calculated.
    for (bool skipped : {false, true})
        EXPECT_EQ(idsOf(f.dateRange(loaded, skipped, nullptr, pushed)), (std::vector<int>{9, 1}));
    // The loaded list itself is not changed.
    EXPECT_EQ(loaded.size(), 1u);
}

TEST(VisitListRules, TheDaysListLeavesLinesAndPlanogramToTheVisitsOwnPage)
{
    const Fixture f;
    // A copy of the message is made so that lines and a planogram can be added to it without
    // touching what visit() returned.
    auto message = std::make_shared<visits::Visit>(*visit(1, 1, "Completed", at(9)));
    message->add_items()->set_sku_id(100);
    message->add_items()->set_sku_id(101);
    message->set_actual_planogram(R"([["A1","B1"]])");
    // Sales arrive in cents and are shown in dollars, 1250 becoming 12.5, whereas bills stay in
    // cents, so the 2000 below comes out unchanged.
    message->set_total_product_sales(1250);
    message->mutable_collect()->set_actual_sales_bills(2000);

    const auto listed = f.dateRange({message});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0]->items.empty());
    EXPECT_TRUE(listed[0]->actualPlanogram.empty());
    EXPECT_TRUE(listed[0]->hasActualPlanogram) << "the list still knows a planogram was recorded";
    EXPECT_DOUBLE_EQ(listed[0]->totalProductSales, 12.5) << "visit-level figures are all there";
    EXPECT_EQ(listed[0]->bills, 2000);

    // The same message through the calculation by SKU location keeps its details: both lines and
    // the one row of the planogram. This shows that the day's list leaves them out on purpose and
    // that the message itself can be read.
    const auto bySku = calculateVisitsBySkuId({message}, f.lookups());
    ASSERT_EQ(bySku.size(), 1u);
    EXPECT_EQ(bySku[0]->items.size(), 2u);
    EXPECT_EQ(bySku[0]->actualPlanogram.size(), 1u);
}

TEST(VisitListRules, VisitsOfOneLocationAreNumberedPerLocalDay)
{
    const Fixture f;
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        // The zone has to be in force before at() runs in the next statement, because at() works
        // in local time. Moved after the visits, the times would belong to the previous zone while
        // the days would be counted in the new one.
        test::ScopedTimeZone tz(zone);
        // Visits 1 and 2 share a day and get numbers 1 and 2. Visit 3 starts 86400 seconds after
        // visit 1, at 9:00 the next day, and being alone on that day gets no number. The skipped
        // visit 4 is dropped and uses up no number, or visit 2 would be the third.
        const auto list = calculateVisitsBySkuId({visit(1, 1, "Completed", at(9)), visit(2, 1, "Completed", at(15)),
                                                  visit(3, 1, "Completed", at(9) + 86400), visit(4, 1, "Skipped", at(10))},
                                                 f.lookups());
        ASSERT_EQ(idsOf(list), (std::vector<int>{3, 2, 1})) << zone;
        EXPECT_EQ(list[0]->visitNumber, std::nullopt) << zone;
        EXPECT_EQ(list[1]->visitNumber, 2) << zone;
        EXPECT_EQ(list[2]->visitNumber, 1) << zone;
    }
}

TEST(VisitFilters, RoutesAndPosTypesNarrowTheList)
{
    auto a = uiVisit(1, PosType::vending);
    a->routeId = 1;
    auto b = uiVisit(2, PosType::micromarket);
    b->routeId = 2;
    auto c = uiVisit(3, std::nullopt);
    c->routeId = 3;
    // An empty list of routes or types means no restriction. When both are given a visit has to
    // pass both: route 2 holds only the micromarket visit, so asking for it together with vending
    // leaves nothing. Visit 3 has no type and drops out as soon as any type is asked for.
    const UIVisitList all = {a, b, c};
    EXPECT_EQ(idsOf(filterVisitsByCriteria(all, {}, {})), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(idsOf(filterVisitsByCriteria(all, {route(1), route(3)}, {})), (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(filterVisitsByCriteria(all, {}, {PosType::micromarket, PosType::vending})), (std::vector<int>{1, 2}));
    EXPECT_EQ(idsOf(filterVisitsByCriteria(all, {route(2)}, {PosType::vending})), (std::vector<int>{}));
}

TEST(VisitFilters, ExceptionsAndTheirLabels)
{
    struct Case {
        const char* what;
        // Applied to a fresh uiVisit(), so a case describes only how it differs from the normal
        // visit.
        std::function<void(UIVisit&)> change;
        bool exception;
        QStringList labels; // the labels the visit would carry in the list
    };
    // Being an exception and carrying a label are decided separately, and the cases cover the
    // combinations. Low sales at a delivery point, a full end balance and a visit still in
    // progress have a label but are no exception. An end balance of 0, a stockout and a missing
    // DEX file without a reference are exceptions with no label.
    const std::vector<Case> cases = {
        {"a normal visit", [](UIVisit&) {}, false, {}},
        {"low sales", [](UIVisit& v) { v.totalProductSales = 4.5; }, true, {QStringLiteral("Low Sales $4.50")}},
        {"high sales", [](UIVisit& v) { v.totalProductSales = 1234.5; }, true, {QStringLiteral("High Sales $1,234.50")}},
        {"low sales at a delivery point", [](UIVisit& v) { v.totalProductSales = 4.5; v.posType = PosType::delivery; }, false,
         {QStringLiteral("Low Sales $4.50")}},
        {"an end balance of 0", [](UIVisit& v) { v.filledToParEnd = 0; }, true, {}},
        {"a low end balance", [](UIVisit& v) { v.filledToParEnd = 0.42; }, true, {QStringLiteral("Low End Balance 42.00 %")}},
        {"a full end balance", [](UIVisit& v) { v.filledToParEnd = 1.0; }, false, {QStringLiteral("High End Balance")}},
        {"a stockout", [](UIVisit& v) { v.stockout = true; }, true, {}},
        {"no DEX and no reference", [](UIVisit& v) { v.dexFileId = 0; }, true, {}},
        {"no DEX with a reference", [](UIVisit& v) { v.dexFileId = 0; v.refId = QStringLiteral("R1"); }, false, {}},
        {"not completed", [](UIVisit& v) { v.totalProductSales = 1; v.status = QStringLiteral("In Progress"); }, false,
         {QStringLiteral("Low Sales $1.00")}},
    };
    for (const auto& c : cases) {
        auto v = uiVisit(1, PosType::vending);
        c.change(*v);
        EXPECT_EQ(isVisitException(*v), c.exception) << c.what;
        EXPECT_EQ(exceptionLabels(*v), c.labels) << c.what;
    }
    auto low = uiVisit(1, PosType::vending);
    low->totalProductSales = 2;
    // The food visit has normal figures and drops out, which leaves visit 1. The labels are then
    // read from low itself, not from the returned list, because both point to the same object.
    const auto listed = visitsWithExceptionsOf({uiVisit(2, PosType::food), low});
    ASSERT_EQ(idsOf(listed), (std::vector<int>{1}));
    EXPECT_EQ(low->exceptionTexts, (QStringList{QStringLiteral("Low Sales $2.00")})) << "written into the shared view model";
}

TEST(VisitFilters, TotalsCountOnlyTheCountedVisits)
{
    // Delivery visits with easily followed sums. Sales are in dollars but taxes, bills and coins
    // in cents: total sales are 100 + 8 + 50 = 158, and counted money is (1250 + 75) / 100 =
    // 13.25.
    auto d1 = uiVisit(1, PosType::delivery);
    d1->totalProductSales = 100;
    d1->totalSalTaxes = 800;
    d1->startedAt = 1000;
    d1->completedAt = 1000 + 125;
    d1->bills = 1250;
    d1->coins = 75;
    d1->cashBagNumber = QStringLiteral("B1");
    d1->adds = 10;
    d1->estimatedBringbacks = 2;
    d1->typeOfWorkActual = QStringLiteral("collect");
    // In progress, so it counts among the visits and adds its sales and products, but not among
    // the completed ones. The average time therefore stays at the 125 seconds of d1.
    auto d2 = uiVisit(2, PosType::delivery, QStringLiteral("In Progress"));
    d2->totalProductSales = 50;
    d2->adds = 6;
    d2->totalCashlessSales = 3.5;
    auto skipped = uiVisit(3, PosType::vending, QStringLiteral("Skipped"));
    auto voided = uiVisit(4, PosType::vending, QStringLiteral("voided"));
    auto discarded = uiVisit(5, PosType::vending, QStringLiteral("Discarded"));
    // Large figures on the three statuses that must not count, so a single one slipping into a
    // total would be obvious.
    for (const auto& v : {skipped, voided, discarded}) {
        v->totalProductSales = 999;
        v->adds = 99;
    }
    const UIVisitList shown = {d1, d2, skipped, voided, discarded};
    // Only d1 is both shown and counted. The skipped visit is shown but not counted, and visit 77
    // is not in the shown list, so the exception total is 1 and not 3.
    const UIVisitList exceptions = {d1, skipped, uiVisit(77, PosType::vending)};
    const auto t = visitsTotalsOf(&shown, &exceptions);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->visits, 2);
    EXPECT_EQ(t->completed, 1);
    EXPECT_DOUBLE_EQ(t->totalSales, 158);
    EXPECT_DOUBLE_EQ(t->countedMoney, 13.25);
    EXPECT_EQ(t->bagsFilled, 1);
    EXPECT_EQ(t->adds, 16);
    EXPECT_EQ(t->estimatedBringbacks, 2);
    EXPECT_DOUBLE_EQ(t->cashlessSales, 3.5);
    EXPECT_EQ(t->collectVisits, 1);
    EXPECT_EQ(t->exceptions, 1) << "only the shown, counted exceptions";
    EXPECT_DOUBLE_EQ(t->averageVisitTime, 125);

    // An empty list and a null list mean different things. The empty one yields totals of zero,
    // with the average kept at 0 although there is no completed visit to divide by; the null one
    // yields no totals at all, even when exceptions are given.
    const UIVisitList none;
    const auto empty = visitsTotalsOf(&none, nullptr);
    ASSERT_TRUE(empty) << "a day without visits has zero totals";
    EXPECT_EQ(empty->visits, 0);
    EXPECT_DOUBLE_EQ(empty->averageVisitTime, 0);
    EXPECT_FALSE(visitsTotalsOf(nullptr, &exceptions));
}

TEST(VisitFilters, TotalsAtTheLimitsOfOneVisitNeitherWrapNorGoNegative)
{
    // Two such values already exceed a 32-bit int, so sums over visits have to be kept in a wider
    // type.
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Counts {
        int adds, bringbacks, spoiled, removed;
    };
    struct Case {
        const char* name;
        std::vector<Counts> visits;
        const char* bringBacks;
        const char* spoiledRemoved;
    };
    // In the first case spoiled and removed are added before dividing: (2147483647 + 1) / 1 is
    // 214748364800 %, a sum that would overflow an int. In the second, two visits give 2 ×
    // 2147483647 = 4294967294 on both sides, hence 100 %. In the third, 4 out of 4294967294 rounds
    // to 0.00 %, which still has its decimals because the divisor is not zero.
    const std::vector<Case> cases = {
        {"one visit at the limit", {{1, 0, kMax, 1}}, "0 (0.00%)", "2147483647 / 1 (214748364800.00%)"},
        {"two visits past 32 bits", {{kMax, kMax, kMax, 0}, {kMax, kMax, kMax, 0}}, "4294967294 (100.00%)", "4294967294 / 0 (100.00%)"},
        {"many placed, a few back", {{kMax, 3, 1, 1}, {kMax, 1, 0, 0}}, "4 (0.00%)", "1 / 1 (0.00%)"},
    };
    for (const auto& c : cases) {
        UIVisitList shown;
        int id = 1;
        for (const auto& counts : c.visits) {
            auto v = uiVisit(id++, PosType::vending);
            v->adds = counts.adds;
            v->estimatedBringbacks = counts.bringbacks;
            v->spoiled = counts.spoiled;
            v->removed = counts.removed;
            shown.push_back(v);
        }
        const auto t = visitsTotalsOf(&shown, nullptr);
        ASSERT_TRUE(t) << c.name;
        // A wrapped sum would turn negative here, before any of the texts are compared.
        EXPECT_GE(t->adds, 0) << c.name;
        EXPECT_EQ(bringBacksShareText(t->estimatedBringbacks, t->adds), QString::fromUtf8(c.bringBacks)) << c.name;
        EXPECT_EQ(spoiledRemovedText(t->spoiled, t->removed, t->adds), QString::fromUtf8(c.spoiledRemoved)) << c.name;
    }
}

TEST(VisitFilters, TotalsTexts)
{
    // The fraction of a second is cut off, not rounded, since 125.6 gives 05 and not 06. Minutes
    // are not carried into hours: 3671 is 61 × 60 + 11.
    EXPECT_EQ(averageVisitTimeText(125.6), QStringLiteral("2 min 05 sec"));
    EXPECT_EQ(averageVisitTimeText(0), QStringLiteral("0 min 00 sec"));
    EXPECT_EQ(averageVisitTimeText(3671), QStringLiteral("61 min 11 sec"));
    // With nothing added there is no share to work out, and the text is a plain "0%" without
    // decimals. Otherwise it is a percentage of the adds: 3 / 40 is 7.50 %, and for spoiled and
    // removed together (1 + 2) / 8 is 37.50 %.
    EXPECT_EQ(bringBacksShareText(3, 0), QStringLiteral("3 (0%)"));
    EXPECT_EQ(bringBacksShareText(3, 40), QStringLiteral("3 (7.50%)"));
    EXPECT_EQ(spoiledRemovedText(1, 2, 0), QStringLiteral("1 / 2 (0%)"));
    EXPECT_EQ(spoiledRemovedText(1, 2, 8), QStringLiteral("1 / 2 (37.50%)"));
}

TEST(VisitFilters, DriverCheckInGroupsCompletedVisitsOfTheChosenRoutes)
{
    auto v1 = uiVisit(1, PosType::vending);
    v1->routeId = 2;
    auto v2 = uiVisit(2, PosType::micromarket);
    v2->routeId = 1;
    auto v3 = uiVisit(3, PosType::vending);
    v3->routeId = 2;
    auto open = uiVisit(4, PosType::vending, QStringLiteral("In Progress"));
    open->routeId = 1;
    auto other = uiVisit(5, PosType::vending);
    other->routeId = 9;
    // The order matters, because route groups follow the first visit found for each: v1 puts route
    // 2 ahead of route 1 although route 1 is chosen first. The visit in progress and the one on
    // the unchosen route 9 must not show up.
    const UIVisitList listed = {v1, v2, v3, open, other};
    // Two days are selected but the result has one entry, dated with the first of them, so the
    // visits are not split up by day.
    const std::vector<QDateTime> days = {QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC),
                                         QDateTime(QDate(2024, 3, 9), QTime(0, 0), Qt::UTC)};

    // Unlike filterVisitsByCriteria, where no routes means every route, here choosing none gives
    // an empty result.
    EXPECT_TRUE(driverCheckInMap(&listed, {}, days, {}).empty()) << "no route chosen";
    EXPECT_TRUE(driverCheckInMap(nullptr, {route(1)}, days, {}).empty());

    const auto map = driverCheckInMap(&listed, {route(1), route(2)}, days, {});
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].first, QStringLiteral("03/05/2024"));
    ASSERT_EQ(map[0].second.size(), 2u);
    EXPECT_EQ(map[0].second[0].first->id, 2) << "routes in the order of their first visit";
    EXPECT_EQ(idsOf(map[0].second[0].second), (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(map[0].second[1].second), (std::vector<int>{2}));

    // Route 1 has only a micromarket visit among its completed ones, so with this filter its group
    // disappears instead of staying as an empty one.
    const auto vending = driverCheckInMap(&listed, {route(1), route(2)}, days, {PosType::vending});
    ASSERT_EQ(vending[0].second.size(), 1u);
    EXPECT_EQ(idsOf(vending[0].second[0].second), (std::vector<int>{1, 3}));
}

TEST(VisitFilters, BringBacksAreMadeOnCopies)
{
    // The uuid is what links a listed visit to its full message. The single blank line makes it
    // visible later whether the listed visit's own items were replaced.
    auto make = [](int id) {
        auto v = uiVisit(id, PosType::vending);
        v->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        v->items.push_back(UIVisitItem());
        return v;
    };
    auto fullOf = [](const UIVisit& v, std::vector<int> bringbacks) {
        auto full = std::make_shared<visits::Visit>();
        // The message holds the uuid as its 16 raw bytes while the view model holds text, so the
        // text has to be parsed and converted for the two to match.
        full->mutable_uuid()->set_value(QUuid::fromString(v.uuid).toRfc4122().toStdString());
        // SKU ids count up from 100, so with bringbacks of 0, 3 and 0 the only line that matters
        // has SKU 101.
        int sku = 100;
        for (int b : bringbacks) {
            auto* item = full->add_items();
            item->set_sku_id(sku++);
            item->set_bringbacks(b);
        }
        return Shared<visits::Visit>(full);
    };
    auto none = make(1);
    auto some = make(2);
    auto unloaded = make(3);
    auto secondRoute = make(4);
    const DriverDayMap checkIn = {{QStringLiteral("03/05/2024"), {{route(1), {none, some, unloaded}}, {route(2), {secondRoute}}}}};
    // Full messages exist for two visits only. The one whose lines all have zero bringbacks is
    // dropped, the one with a 3 is reduced to that line, and the one without a full message stays
    // listed.
    const auto out = bringBacksOf(checkIn, {fullOf(*none, {0, 0}), fullOf(*some, {0, 3, 0})}, nullptr);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].second.size(), 2u);
    for (const auto& [r, visits] : out[0].second) {
        ASSERT_EQ(idsOf(visits), (std::vector<int>{2, 3})) << "the first route's visits under every route";
        ASSERT_EQ(visits[0]->items.size(), 1u);
        EXPECT_EQ(visits[0]->items[0].bringbacks, 3);
        EXPECT_EQ(visits[0]->items[0].skuId, 101);
    }
    EXPECT_EQ(some->items.size(), 1u);
    EXPECT_EQ(some->items[0].bringbacks, 0) << "the listed visit keeps its own lines";
    EXPECT_EQ(none->items.size(), 1u);
}

} // namespace OLP_TEST_FILE
