/*
 * Runs the money room's free functions on small hand-built inputs. Visits pass through
 * createUIVisits and then visitReport, and loose count operations through unassignedReport; the
 * reports then feed the matching of counter reports, the merge and the pending uploads, while
 * visits and routes feed the summaries and the bags to collect. Where a rule depends on the
 * current time, the test passes a fixed now, so results don't hang on the clock. Selected days are
 * midnights in UTC, but visit starts and now are mostly local times, and new inputs must keep the
 * two apart.
 */
#include <gtest/gtest.h>

#include "blocs/money_room/MoneyRoomRules.h"
#include "support/MoneyRoomFixtures.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::moneyroom;
using test::collectVisit;
using test::countOperation;
using test::localSeconds;

QDateTime utcMidnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// Keys each message by its own id; the pointers are dereferenced here, so none may be null.
IdMap<routes::Route> routesOf(std::initializer_list<Shared<routes::Route>> list)
{
    IdMap<routes::Route> m;
    for (const auto& r : list)
        m.insert(r->id(), r);
    return m;
}

// Sends one message through createUIVisits. The route map holds just the spec's own route, so even
// routeId 99 resolves to a route here, and a test that needs a visit without one has to call
// createUIVisits itself.
std::shared_ptr<UIVisit> moneyVisit(const test::CollectVisitSpec& spec, std::vector<visits::CountOperation> ops = {})
{
    // Works on a copy, because operations are appended to the message. Their order matters:
    // visitReport reads the last one and routeSummaries the first.
    auto message = std::make_shared<visits::Visit>(*collectVisit(spec));
    for (const auto& op : ops)
        *message->add_count_money_operations() = op;
    const auto routes = routesOf({test::routeMessage(spec.routeId, QStringLiteral("R") + QString::number(spec.routeId))});
    return createUIVisits({}, routes, {message}, {}).front();
}

// The customer is found in two steps: the visit's sku location leads to the entry under key 100,
// whose point of sale names location 40, and 40 is then looked up among the customers' locations.
// The title comes from that last match, "Main Hall", and not from the point of sale's "Lobby".
TEST(MoneyRoomRules, VisitsTakeTheirPointOfSaleLocationAndFirstCustomer)
{
    IdMap<locations::Location> locations;
    auto loc = std::make_shared<locations::Location>();
    loc->mutable_point_of_sale()->set_id(5);
    loc->mutable_point_of_sale()->set_code("P5");
    loc->mutable_point_of_sale()->set_title("Lobby");
    loc->mutable_point_of_sale()->set_location_id(40);
    locations.insert(100, loc);
    IdMap<customers::Customer> customers;
    // Both customers hold location 40, which makes a tie; customer 1 has to win it.
    for (int id : {1, 2}) {
        auto c = std::make_shared<customers::Customer>();
        c->set_id(id);
        auto* l = c->add_locations();
        l->set_id(40);
        l->set_title("Main Hall");
        customers.insert(id, c);
    }
    const auto visits = createUIVisits(locations, routesOf({test::routeMessage(7, QStringLiteral("R7"))}),
                                       {collectVisit({.id = 1}), collectVisit({.id = 2, .routeId = 99, .skuLocationId = 555})}, customers);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0]->posCode, QStringLiteral("P5"));
    EXPECT_EQ(visits[0]->title, QStringLiteral("Main Hall"));
    ASSERT_TRUE(visits[0]->customer);
    EXPECT_EQ(visits[0]->customer->id(), 1);
    EXPECT_EQ(visits[0]->routeId, 7);
    EXPECT_FALSE(visits[0]->isNew);
    // Neither route 99 nor location 555 is in the maps. The visit is still listed, with both
    // titles falling back to "Unknown", and its routeId is 0, not the 99 its message carries.
    EXPECT_EQ(visits[1]->posTitle, QStringLiteral("Unknown"));
    EXPECT_EQ(visits[1]->title, QStringLiteral("Unknown"));
    EXPECT_EQ(visits[1]->route, nullptr);
    EXPECT_EQ(visits[1]->routeId, 0);
    // value(0) gives a default string when there is no text, so a missing one fails the check
    // instead of reading out of range.
    EXPECT_TRUE(visits[0]->exceptionTexts.value(0).startsWith(QStringLiteral("Low Sales ")));
}

TEST(MoneyRoomRules, AVisitReportShowsTheCountedBagBesideTheVisitsBag)
{
    struct Case {
        QString countedBag;
        QString shown;
    };
    // A counted bag equal to the visit's is shown once, and a different one follows an arrow: 1234
    // counted as 1299 reads 1234→1299. A counted text that already holds an arrow, 1234→5555, adds
    // nothing and leaves 1234.
    for (const Case& c : {Case{QStringLiteral("1234"), QStringLiteral("1234")}, Case{QStringLiteral("1299"), QStringLiteral("1234→1299")},
                          Case{QStringLiteral("1234→5555"), QStringLiteral("1234")}}) {
        // The last operation decides the report: coins are 25 and the uuid is "last", while the
        // first one's bag and amounts don't show.
        const auto v = moneyVisit({.bag = QStringLiteral("1234")}, {countOperation(QStringLiteral("1"), 1, 1, QStringLiteral("first")),
                                                                    countOperation(c.countedBag, 25, 500, QStringLiteral("last"), 7, 99)});
        const auto r = visitReport(v, QStringLiteral("new"));
        EXPECT_EQ(r->bagNumber, c.shown) << c.countedBag.toStdString();
        EXPECT_EQ(r->uuid, QStringLiteral("last"));
        EXPECT_EQ(r->state, UIDiruvurReportState::counted);
        EXPECT_EQ(r->coins, 25);
    }
    // The uuid passed in is used only when the visit has no operation to take one from. Coins then
    // stay unset, which is distinct from a count of 0.
    const auto uncounted = visitReport(moneyVisit({}), QStringLiteral("new"));
    EXPECT_EQ(uncounted->state, UIDiruvurReportState::notCounted);
    EXPECT_EQ(uncounted->uuid, QStringLiteral("new"));
    EXPECT_FALSE(uncounted->coins);
}

TEST(MoneyRoomRules, ACounterReportMatchesOneBagOrBecomesUnassigned)
{
    const QDateTime now = utcMidnight(2024, 3, 4).addSecs(3600);
    auto visitBag = visitReport(moneyVisit({.id = 1, .bag = QStringLiteral("11")}), QStringLiteral("v1"));
    auto loose = unassignedReport(countOperation(QStringLiteral("22"), 0, 0, QStringLiteral("u1")));
    // Two visits share bag 33, so a count of that bag can't be tied to either of them.
    auto twinA = visitReport(moneyVisit({.id = 2, .bag = QStringLiteral("33")}), QStringLiteral("t1"));
    auto twinB = visitReport(moneyVisit({.id = 3, .bag = QStringLiteral("33")}), QStringLiteral("t2"));
    const ReportList route{visitBag, loose, twinA, twinB};

    // A match changes the report in the list itself and returns the same pointer, so it keeps its
    // uuid v1 and doesn't take the n1 passed in.
    auto counted = handleCounterReport(route, {}, DiruvurReport{QStringLiteral("11"), 150, 2600, QStringLiteral("log")}, 7,
                                       QStringLiteral("n1"), now);
    EXPECT_EQ(counted.report, visitBag) << "the bag itself is updated";
    EXPECT_EQ(visitBag->state, UIDiruvurReportState::counted);
    EXPECT_EQ(visitBag->uuid, QStringLiteral("v1"));
    EXPECT_EQ(visitBag->bills, 2600);
    EXPECT_EQ(counted.counterReports.size(), 1u);

    auto again = handleCounterReport(route, counted.counterReports, DiruvurReport{QStringLiteral("11"), 1, 2, QString()}, 7,
                                     QStringLiteral("n2"), now);
    EXPECT_EQ(again.counterReports.size(), 1u) << "the same bag again replaces its entry";

    // Bag 22 is in the list only as an unassigned report, and that doesn't make a match: the
    // result is a new unassigned report with uuid n3, not an update of u1.
    auto looseOut = handleCounterReport(route, {}, DiruvurReport{QStringLiteral("22"), 1, 2, QString()}, 7, QStringLiteral("n3"), now);
    EXPECT_EQ(looseOut.report->state, UIDiruvurReportState::notAssigned);
    EXPECT_EQ(looseOut.report->uuid, QStringLiteral("n3"));

    auto twins = handleCounterReport(route, {}, DiruvurReport{QStringLiteral("33"), 1, 2, QString()}, 0, QStringLiteral("n4"), now);
    EXPECT_EQ(twins.report->note, QStringLiteral("Multiple visits with same cash bag number found"));
    EXPECT_EQ(twins.report->routeId, 0);
    EXPECT_EQ(twins.report->state, UIDiruvurReportState::notAssigned);

    // Amounts arrive as 64-bit and are clamped to the range of int. Plain narrowing would turn
    // 3000000000 into -1294967296 and flip its sign.
    auto huge = handleCounterReport({}, {}, DiruvurReport{QStringLiteral("99"), 3000000000LL, -3000000000LL, QString()}, 0,
                                    QStringLiteral("n5"), now);
    EXPECT_EQ(huge.report->coins, 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit in an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(huge.report->bills, -2147483647 - 1);
}

TEST(MoneyRoomRules, TheMergeKeepsTheWindowAndEveryUnassignedBag)
{
    const DateList day{utcMidnight(2024, 3, 4)};
    const QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(12, 0), Qt::LocalTime);
    auto inside = visitReport(moneyVisit({.id = 1, .started = localSeconds(2024, 3, 4, 9), .completed = 1}), QStringLiteral("a"));
    // Starts exactly at local midnight of the selected day and is dropped, so the lower bound of
    // the window is exclusive.
    auto atStart = visitReport(moneyVisit({.id = 2, .started = localSeconds(2024, 3, 4, 0), .completed = 1}), QStringLiteral("b"));
    auto unstarted = visitReport(moneyVisit({.id = 3, .started = 0, .completed = 1}), QStringLiteral("c"));
    // More than a year before the window, yet kept: the date filter applies to visits' bags and
    // not to unassigned ones.
    auto oldLoose = unassignedReport(countOperation(QStringLiteral("9"), 1, 1, QStringLiteral("d"), 0, localSeconds(2023, 1, 1)));
    auto counter = std::make_shared<UIDiruvurReport>();
    // Shares its uuid with the inside report, and that is what makes the merge replace the one
    // with the other.
    counter->uuid = QStringLiteral("a");
    counter->routeId = 7;
    counter->visit = inside->visit;
    counter->state = UIDiruvurReportState::counted;
    counter->reportDate = now.toUTC();
    // Belongs to route 8 while the merge is for route 7, so it must not appear.
    auto otherRoute = std::make_shared<UIDiruvurReport>();
    otherRoute->uuid = QStringLiteral("e");
    otherRoute->routeId = 8;

    const auto merged = mergeReports({inside, atStart, unstarted, oldLoose}, {counter, otherRoute}, day, 7, now);
    // Of six inputs two are left. The unassigned bag comes first, although the bag that the
    // counter report replaced stood ahead of it in the input.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], oldLoose);
    EXPECT_EQ(merged[1], counter) << "the counter report replaced the bag of its uuid";
}

TEST(MoneyRoomRules, ACountWaitingForUploadShowsOnItsBag)
{
    auto notCounted = visitReport(moneyVisit({.id = 1, .bag = QStringLiteral("B1"), .started = localSeconds(2024, 3, 4, 9), .completed = 1}),
                                  QStringLiteral("fresh"));
    // This report's uuid is op2, taken from its operation, and not the "x" passed in; the recount
    // case below finds the bag by it.
    auto counted = visitReport(moneyVisit({.id = 2, .bag = QStringLiteral("B2"), .started = localSeconds(2024, 3, 4, 10), .completed = 1},
                                          {countOperation(QStringLiteral("B2"), 100, 200, QStringLiteral("op2"))}),
                               QStringLiteral("x"));
    auto loose = unassignedReport(countOperation(QStringLiteral("B3"), 5, 5, QStringLiteral("op3"), 7, localSeconds(2024, 3, 4, 8)));
    const ReportList listed{notCounted, counted, loose};

    // Sets visitId but no visit, the way a count is described before it is joined to a listed bag.
    auto queued = [](const QString& uuid, std::optional<int> visitId, int coins, int route = 7) {
        UIDiruvurReport r;
        r.uuid = uuid;
        r.visitId = visitId;
        r.coins = coins;
        r.bills = 0;
        r.routeId = route;
        r.reportDate = QDateTime(QDate(2024, 3, 4), QTime(15, 0), Qt::UTC);
        return r;
    };
    struct Case {
        const char* what;
        UIDiruvurReport pending;
        std::optional<int> routeId;
        std::size_t size;
        QString shownUuid;  // the report over the bag; empty: no bag shows it
        UIDiruvurReportState state;
    };
    // Sizes are measured against the three listed reports. A count that lands on a listed bag
    // leaves 3. Giving op3 to visit 1 folds the loose bag into that visit's bag and leaves 2. A
    // new loose count makes 4 if its route is the page's, or if the page has no route; for route 8
    // on the page of route 7 it is left out. A visit that isn't listed gets no entry.
    const Case cases[] = {
        // The editor's count of a bag not counted yet carries the uuid it was given then.
        {"a first count of a visit's bag", queued(QStringLiteral("typed"), 1, 300), 7, 3, QStringLiteral("typed"), UIDiruvurReportState::counted},
        {"a recount of a counted bag", queued(QStringLiteral("op2"), 2, 900), 7, 3, QStringLiteral("op2"), UIDiruvurReportState::counted},
        {"a recount of an unassigned bag", queued(QStringLiteral("op3"), std::nullopt, 900), 7, 3, QStringLiteral("op3"),
         UIDiruvurReportState::notAssigned},
        {"an unassigned bag given to a visit", queued(QStringLiteral("op3"), 1, 5), 7, 2, QStringLiteral("op3"), UIDiruvurReportState::counted},
        {"a new loose count of the route", queued(QStringLiteral("new"), std::nullopt, 40), 7, 4, QStringLiteral("new"),
         UIDiruvurReportState::notAssigned},
        {"a new loose count of all routes' page", queued(QStringLiteral("new"), std::nullopt, 40, 8), std::nullopt, 4, QStringLiteral("new"),
         UIDiruvurReportState::notAssigned},
        {"a loose count of another route", queued(QStringLiteral("new"), std::nullopt, 40, 8), 7, 3, QString(), UIDiruvurReportState::notAssigned},
        {"a count of a visit not listed", queued(QStringLiteral("other"), 99, 40), 7, 3, QString(), UIDiruvurReportState::counted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same listed reports serve every case, so the function has to mark copies: a mark set
        // in place on op2 would still be there in the next case and fail it.
        const auto shown = withPendingUploads(listed, {c.pending}, c.routeId);
        EXPECT_EQ(shown.size(), c.size);
        ReportPtr over;
        for (const auto& r : shown) {
            // Looks at each report, so a mark on a second one fails too; with an empty shownUuid
            // no report may carry it.
            EXPECT_EQ(r->uploadPending, r->uuid == c.shownUuid && !c.shownUuid.isEmpty()) << r->uuid.toStdString();
            if (r->uploadPending)
                over = r;
        }
        if (c.shownUuid.isEmpty())
            continue;
        ASSERT_TRUE(over);
        EXPECT_EQ(over->coins, c.pending.coins);
        EXPECT_EQ(over->state, c.state);
        if (c.pending.visitId) {
            // The queued report came without a visit, so this one must have been taken over from
            // the listed bag.
            ASSERT_TRUE(over->visit) << "the bag keeps its visit";
            EXPECT_EQ(over->visit->id, *c.pending.visitId);
        }
    }
    // Compares pointers in order: with nothing pending, the same report objects come back in the
    // same sequence.
    EXPECT_EQ(withPendingUploads(listed, {}, 7), listed);
}

TEST(MoneyRoomRules, SummariesCountQualifyingVisitsPerRouteSortedByCode)
{
    const DateList day{utcMidnight(2024, 3, 4)};
    const QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(12, 0), Qt::LocalTime);
    auto r7 = std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(7, QStringLiteral("R7"))));
    auto r8 = std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(8, QStringLiteral("A8"))));
    const auto t = localSeconds(2024, 3, 4, 10);
    // Only visits 1 and 2 qualify as uncounted bags of route 7: visit 3 has no bag number, visit 4
    // isn't completed, and route 99 of visit 5 isn't among the routes given.
    const UIVisitList notCounted{moneyVisit({.id = 1, .started = t, .completed = t}), moneyVisit({.id = 2, .started = t, .completed = t}),
                                 moneyVisit({.id = 3, .bag = QString(), .started = t, .completed = t}),
                                 moneyVisit({.id = 4, .started = t, .completed = 0}),
                                 moneyVisit({.id = 5, .routeId = 99, .started = t, .completed = t})};
    // Visit 6 adds 100 + 200 = 300 to the counted amount, and its second operation's 10 is left
    // out. Visit 7 has no operation, so route 8 shows one counted bag with an amount of 0.
    const UIVisitList counted{
        moneyVisit({.id = 6, .started = t, .completed = t},
                   {countOperation(QStringLiteral("1"), 100, 200, QStringLiteral("x")), countOperation(QStringLiteral("1"), 5, 5, QStringLiteral("y"))}),
        moneyVisit({.id = 7, .routeId = 8, .started = t, .completed = t})};
    // The routes go in as R7, A8 and come out by code, so index 0 is route 8. The loose operation
    // z is the one in route 7's countOperationCount; the two inside visit 6 don't add to it.
    const auto s = routeSummaries({r7, r8}, notCounted, {countOperation(QStringLiteral("z"), 1, 1, QStringLiteral("z"), 7)}, counted, day, now);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0]->route->code, QStringLiteral("A8"));
    EXPECT_EQ(s[0]->countedBags, 1);
    EXPECT_EQ(s[0]->countedAmount, 0);
    EXPECT_EQ(s[1]->uncountedBags, 2);
    EXPECT_EQ(s[1]->countedBags, 1);
    EXPECT_EQ(s[1]->countedAmount, 300) << "the first count operation's coins and bills";
    EXPECT_EQ(s[1]->countOperationCount, 1);
}

// The start is a timestamp at UTC midnight, while the range bounds are plain year, month and day.
// An invalid QDate leaves its bound unset, which is how the case without a range end is made.
routes::ScheduleItem item(int routeId, int posId, int dayInCycle, int weeks, QDate start, QDate rangeStart, QDate rangeEnd)
{
    routes::ScheduleItem i;
    i.set_route_id(routeId);
    i.set_point_of_sale_id(posId);
    i.set_day_in_cycle(dayInCycle);
    i.set_weeks_in_rotation(weeks);
    i.set_type_of_work("collect");
    i.mutable_start_date()->set_seconds(QDateTime(start, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    if (rangeStart.isValid()) {
        i.mutable_range_start()->set_year(rangeStart.year());
        i.mutable_range_start()->set_month(rangeStart.month());
        i.mutable_range_start()->set_day(rangeStart.day());
    }
    if (rangeEnd.isValid()) {
        i.mutable_range_end()->set_year(rangeEnd.year());
        i.mutable_range_end()->set_month(rangeEnd.month());
        i.mutable_range_end()->set_day(rangeEnd.day());
    }
    return i;
}

TEST(MoneyRoomRules, TheSameDayTestComparesCalendarDaysInZonesWestAndEast)
{
    const QDate start(2024, 1, 1); // a Monday
    const QDate from(2023, 12, 1);
    const QDate to(2100, 1, 1);
    struct Case {
        const char* name;
        routes::ScheduleItem item;
        QDate day;
        bool expected;
    };
    // Days are counted from the start and wrapped to the cycle. January 18 is 17 days on, two
    // weeks and day 3, so a two-week rotation matches; January 11 is one week and day 3, the week
    // between. December 31 is day -1, which wraps to day 6 of a one-week cycle. Both range bounds
    // are exclusive: a range starting on the day itself fails, and one ending the day after
    // passes.
    const std::vector<Case> cases = {
        {"every 2 weeks on day 3", item(1, 2, 3, 2, start, from, to), QDate(2024, 1, 18), true},
        {"the other week", item(1, 2, 3, 2, start, from, to), QDate(2024, 1, 11), false},
        {"day 0 on its start", item(1, 2, 0, 1, start, from, to), start, true},
        {"no weeks never matches", item(1, 2, 0, 0, start, from, to), start, false},
        {"no range end never passes", item(1, 2, 0, 1, start, from, QDate()), start, false},
        {"range starting that day", item(1, 2, 0, 1, start, start, to), start, false},
        {"range ending the day after", item(1, 2, 0, 1, start, from, start.addDays(1)), start, true},
        {"before its start", item(1, 2, 6, 1, start, from, to), QDate(2023, 12, 31), true},
    };
    // UTC midnight is 18:00 of the day before in Chicago in January and 09:00 of the same day in
    // Tokyo. Converting a day to local time before comparing would shift it in the western zone,
    // while UTC alone would hide that.
    for (const char* zone : {"America/Chicago", "Asia/Tokyo", "UTC"}) {
        // Has to come before now is built, since Qt::LocalTime is resolved with the zone in force.
        test::ScopedTimeZone tz(zone);
        const QDateTime now = QDateTime(QDate(2024, 1, 18), QTime(12, 0), Qt::LocalTime);
        for (const auto& c : cases)
            EXPECT_EQ(isInTheSameDayScheduleItem(c.item, {QDateTime(c.day, QTime(0, 0), Qt::UTC)}, now), c.expected)
                << c.name << " in " << zone;
    }
}

TEST(MoneyRoomRules, BagsToCollectKeyOnThePairAndDropCancelled)
{
    const QDate day(2024, 1, 18);
    const DateList dates{QDateTime(day, QTime(0, 0), Qt::UTC)};
    const QDateTime now(day, QTime(12, 0), Qt::LocalTime);
    // Route ids 12 and 123 are picked with points of sale 345 and 45, as both pairs read 12345
    // when joined without a separator. A key built that way would count 2 bags in place of 3.
    auto routeA = std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(12, QStringLiteral("A"))));
    auto routeB = std::make_shared<UIRoute>(UIRoute::fromGrpc(*test::routeMessage(123, QStringLiteral("B"))));
    // January 18 is 17 days after the start, day 3 of a one-week cycle, so each of the three items
    // falls on the selected day.
    routeA->schedules = std::vector<routes::ScheduleItem>{item(12, 345, 3, 1, QDate(2024, 1, 1), QDate(2023, 1, 1), QDate(2100, 1, 1)),
                                                          item(12, 9, 3, 1, QDate(2024, 1, 1), QDate(2023, 1, 1), QDate(2100, 1, 1))};
    routeB->schedules = std::vector<routes::ScheduleItem>{item(123, 45, 3, 1, QDate(2024, 1, 1), QDate(2023, 1, 1), QDate(2100, 1, 1))};
    auto sA = std::make_shared<UIRouteWithDate>();
    sA->route = routeA;
    auto sB = std::make_shared<UIRouteWithDate>();
    sB->route = routeB;
    auto override = [&](int route, int pos, bool cancelled, const char* work) {
        auto o = std::make_shared<routes::OneDayOverride>();
        o->set_route_id(route);
        o->set_point_of_sale_id(pos);
        o->set_canceled(cancelled);
        o->set_type_of_work(work);
        o->mutable_planned_date()->set_seconds(QDateTime(day, QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch());
        return Shared<routes::OneDayOverride>(o);
    };
    EXPECT_EQ(bagsToCollect({sA, sB}, {}, dates, now), 3) << "(12, 345) is not (123, 45)";
    // Starts from 3: the cancelled (12, 9) takes one away, the extra (12, 77) adds one, and (12,
    // 78) doesn't count because its work isn't "collect". The total is 3 again.
    EXPECT_EQ(bagsToCollect({sA, sB}, {override(12, 9, true, "collect"), override(12, 77, false, "collect"), override(12, 78, false, "service")},
                            dates, now),
              3);
    // An override counts only for a route that has a summary, so route 12's extra bag is ignored
    // here.
    EXPECT_EQ(bagsToCollect({}, {override(12, 77, false, "collect")}, dates, now), 0) << "no summary, nothing";
}

TEST(MoneyRoomRules, UnassignedBagsOfARangeOrOfOneDay)
{
    const auto at = [](int d, int h) { return test::utcSeconds(2024, 3, d, h); };
    const std::vector<visits::CountOperation> ops{countOperation(QStringLiteral("1"), 1, 1, QStringLiteral("a"), 0, at(2, 23)),
                                                  countOperation(QStringLiteral("2"), 1, 1, QStringLiteral("b"), 0, at(3, 1)),
                                                  countOperation(QStringLiteral("3"), 1, 1, QStringLiteral("c"), 0, at(6, 17)),
                                                  countOperation(QStringLiteral("4"), 1, 1, QStringLiteral("d"), 0, at(6, 19))};
    UIDateRange range;
    // The window reaches a day past both ends: March 4 00:00 to March 5 18:00 takes in March 3
    // 01:00 and March 6 17:00, but not March 2 23:00 or March 6 19:00.
    range.start = QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC);
    range.end = QDateTime(QDate(2024, 3, 5), QTime(18, 0), Qt::UTC);
    auto kept = abandonedByDate(ops, range, {});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->uuid, QStringLiteral("b"));
    EXPECT_EQ(kept[1]->uuid, QStringLiteral("c"));
    // Equal ends stand for a whole day: the operations at 17:00 and 19:00 on the 6th are both
    // kept, although they are later than the midnight in end.
    range.end = range.start = QDateTime(QDate(2024, 3, 6), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(abandonedByDate(ops, range, {}).size(), 2u);
    // Runs from the earliest operation, March 2 23:00, to one day after the latest, so March 6
    // 19:00 gives March 7 19:00.
    const auto tile = unassignedTileRange(ops);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->start, QDateTime(QDate(2024, 3, 2), QTime(23, 0), Qt::UTC));
    EXPECT_EQ(*tile->end, QDateTime(QDate(2024, 3, 7), QTime(19, 0), Qt::UTC));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST(MoneyRoomRules, AnUnassignedBagIsDatedByItsUpdateOrElseItsCreation)
{
    auto op = olp::test::countOperation(QStringLiteral("B1"), 1, 2, QStringLiteral("u"), 0, olp::test::utcSeconds(2024, 3, 4, 9));
    op.mutable_updated_at()->set_seconds(olp::test::utcSeconds(2024, 3, 5, 9));
    EXPECT_EQ(olp::moneyroom::unassignedReport(op)->reportDate, QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
    // Clearing removes the field itself. Setting its seconds to 0 would leave an update time
    // present, at the epoch, and wouldn't reach the fallback to the creation time.
    op.clear_updated_at();
    EXPECT_EQ(olp::moneyroom::unassignedReport(op)->reportDate, QDateTime(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC));
    EXPECT_TRUE(olp::moneyroom::unassignedReport(op)->isFromBle);
}

} // namespace OLP_TEST_FILE
