/*
 * Checks the point of sale rules as plain functions: validating an edited copy, reading typed
 * numbers, building display texts, working out the days of the DEX list, and joining cached
 * records into points of sale. Where time matters, the moment is passed in or the platform clock
 * is set, so the results don't depend on the day of the run. The last test differs in that it
 * keeps one PosAssembler over a chain of calls and compares pointers, because it is about which
 * objects are reused; its steps build on each other and can't be reordered.
 */
#include <gtest/gtest.h>

#include "blocs/pos/PosRules.h"
#include "models/Timestamps.h"
#include "models/UICommissionSubsidy.h"
#include "models/UIPos.h"
#include "models/UITax.h"
#include "models/UIWarehouse.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"
#include "utils/DatePicking.h"

namespace OLP_TEST_FILE {

using namespace olp;

UIPosPtr savedPos(int id, const QString& code, std::optional<QString> telemeter = std::nullopt)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->code = code;
    p->telemeterIdentifier = std::move(telemeter);
    return p;
}

// Fills in the type, title, tax area and location that validation asks for, so a case reports just
// the error its own change brings about. The tax area and the location are blank objects: being
// present is enough.
UIPos completeCopy(int id, const QString& code)
{
    UIPos p;
    p.id = id;
    p.code = code;
    p.title = QStringLiteral("Lobby");
    p.posType = PosType::vending;
    p.taxArea = std::make_shared<UITaxArea>();
    p.customerLocation = customers::Location();
    return p;
}

TEST(PosRulesTest, ValidationFollowsTheFirstMatchAndTheOrderOfTheRules)
{
    // Ids 1 and 2 share the code A on purpose, and the first match in list order decides. For copy
    // 1 the first A is itself, so there is no error; for copy 2 the first A is id 1, another point
    // of sale, so the code counts as taken.
    const UIPosList saved = {savedPos(1, QStringLiteral("A"), QStringLiteral("T1")), savedPos(2, QStringLiteral("A")),
                             savedPos(3, QStringLiteral("B"), QStringLiteral("T3")), savedPos(4, QString())};
    struct Case {
        const char* name;
        UIPos copy;
        std::vector<EditingPosError> expected;
    };
    // The type is a parameter because it decides whether the telemeter rule applies. T3 belongs to
    // id 3: copy 9 fails with it as a vending machine and passes as a micromarket.
    auto withTelemeter = [](UIPos p, const char* t, std::optional<PosType> type) {
        p.telemeterIdentifier = QString::fromLatin1(t);
        p.posType = type;
        return p;
    };
    auto titled = [](UIPos p, const char* title) {
        p.title = QString::fromLatin1(title);
        return p;
    };
    // A code has no rule against being blank. Three blanks pass because no saved code equals them,
    // and the empty code further down fails just because id 4 was saved with one. A title of
    // blanks, by contrast, counts as empty.
    const std::vector<Case> cases = {
        {"a new one with an existing code", completeCopy(0, QStringLiteral("B")), {EditingPosError::existingCode}},
        {"the saved one unchanged", completeCopy(3, QStringLiteral("B")), {}},
        {"the earlier of two sharing a code", completeCopy(1, QStringLiteral("A")), {}},
        {"the later of two sharing a code", completeCopy(2, QStringLiteral("A")), {EditingPosError::existingCode}},
        {"codes compare case and blanks", completeCopy(0, QStringLiteral("b ")), {}},
        {"another machine's telemeter", withTelemeter(completeCopy(9, QStringLiteral("Z")), "T3", PosType::vending),
         {EditingPosError::existingTelemeterIdentifier}},
        {"its own telemeter", withTelemeter(completeCopy(3, QStringLiteral("B")), "T3", PosType::food), {}},
        {"a market never fails on its telemeter", withTelemeter(completeCopy(9, QStringLiteral("Z")), "T3", PosType::micromarket),
         {}},
        {"a title of blanks", titled(completeCopy(9, QStringLiteral("Z")), "   "), {EditingPosError::emptyTitle}},
        {"a code of blanks nobody has", completeCopy(9, QStringLiteral("   ")), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validatePosErrors(c.copy, saved), c.expected) << c.name;

    // A new point of sale with nothing filled in, while one saved has an empty code.
    EXPECT_EQ(validatePosErrors(UIPos(), saved),
              (std::vector<EditingPosError>{EditingPosError::existingCode, EditingPosError::emptyTaxArea, EditingPosError::emptyLocation,
                                            EditingPosError::emptyType, EditingPosError::emptyTitle}));
}

TEST(PosRulesTest, PickOrderTriggerAndProviderIdReadings)
{
    // nullopt means the number is refused for lying outside 0 to 100, both ends being allowed.
    // Text that is no whole number reads as 0, which is a valid trigger, so "12a" and "" give 0
    // and not a refusal. Blanks around the number are ignored.
    const std::vector<std::pair<const char*, std::optional<int>>> triggers = {
        {"0", 0}, {"100", 100}, {"101", std::nullopt}, {"-1", std::nullopt}, {"12a", 0}, {"", 0}, {" 35 ", 35}, {"10", 10}};
    for (const auto& [text, expected] : triggers)
        EXPECT_EQ(pickOrderTriggerOf(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(vdiProviderIdOf(QStringLiteral("42")), 42);
    // The id is read whole or not at all: the leading 42 is not picked out of "42abc".
    EXPECT_EQ(vdiProviderIdOf(QStringLiteral("42abc")), 0);
}

TEST(PosRulesTest, InformationTexts)
{
    EXPECT_EQ(openDaysText(std::vector<bool>(7, true)), QStringLiteral("Mon, Tue, Wed, Thu, Fri, Sat, Sun"));
    // Seven flags with Monday first: positions 0, 1 and 4 are set, which gives Mon, Tue and Fri.
    EXPECT_EQ(openDaysText({true, true, false, false, true, false, false}), QStringLiteral("Mon, Tue, Fri"));
    // Six flags don't make a week, so the text is empty even though all of them are set.
    EXPECT_EQ(openDaysText(std::vector<bool>(6, true)), QString());
    EXPECT_EQ(openDaysText(std::vector<bool>(7, false)), QString());

    // Wraps the list in an optional because the function tells "no list", tested below with
    // nullopt, from a list that is there.
    auto pieces = [](std::initializer_list<const char*> codes) {
        std::vector<locations::Equipment> out;
        for (const char* c : codes) {
            locations::Equipment e;
            e.set_code(c);
            out.push_back(e);
        }
        return std::optional<std::vector<locations::Equipment>>(out);
    };
    // The first code is shown and the rest are counted: three codes give "A +2". An empty code is
    // left out of the count, so "A" with "" stays "A".
    EXPECT_EQ(equipmentCodesText(pieces({"A", "B", "C"})), QStringLiteral("A +2"));
    EXPECT_EQ(equipmentCodesText(pieces({"A", ""})), QStringLiteral("A"));
    EXPECT_EQ(equipmentCodesText(pieces({"A"})), QStringLiteral("A"));
    // Codes holding commas count every part between the commas.
    EXPECT_EQ(equipmentCodesText(pieces({"A", "B,C"})), QStringLiteral("A +2"));
    // The count can come from a single piece of equipment, since "X,Y" is two parts with the first
    // one shown.
    EXPECT_EQ(equipmentCodesText(pieces({"X,Y"})), QStringLiteral("X +1"));
    EXPECT_EQ(equipmentCodesText(std::nullopt), QString());
    EXPECT_EQ(addressOnOneLine(QStringLiteral("12 Main St\nSuite 4")), QStringLiteral("12 Main St, Suite 4"));
    // A share of 1 is 100 %, so 0.875 becomes 87.5 and is written with two decimals.
    EXPECT_EQ(productLevelText(0.875), QStringLiteral("87.50 %"));
    EXPECT_EQ(productLevelText(0), QStringLiteral("0.00 %"));
}

TEST(PosRulesTest, LastUpdateTakesTheNewerSourceWithAFixedClock)
{
    const QDateTime now(QDate(2026, 12, 14), QTime(15, 30), Qt::LocalTime);
    const QDateTime visit = now.addSecs(-5 * 3600);
    // Two hours and 59 seconds before 15:30:00 is 13:29:01. The age is given in whole hours, 2h,
    // and the time shows the minute without rounding, 13:29.
    const QDateTime telemetry = now.addSecs(-2 * 3600 - 59);
    EXPECT_EQ(lastUpdateText(visit, telemetry, now), QStringLiteral("Last update: 2h ago (Dec 14, 2026 13:29 - Telemetry)"));
    EXPECT_EQ(lastUpdateText(std::nullopt, telemetry, now), QStringLiteral("Last update: 2h ago (Dec 14, 2026 13:29 - Telemetry)"));
    EXPECT_EQ(lastUpdateText(visit, std::nullopt, now), QStringLiteral("Last update: 5h ago (Dec 14, 2026 10:30 - Visit)"));
    // Here the visit is the newer of the two, one minute old against two hours, so it is named as
    // the source; less than an hour shows as 0h.
    EXPECT_EQ(lastUpdateText(now.addSecs(-60), now.addSecs(-7200), now), QStringLiteral("Last update: 0h ago (Dec 14, 2026 15:29 - Visit)"));
    EXPECT_EQ(lastUpdateText(std::nullopt, std::nullopt, now), QStringLiteral("Last update: unknown"));
    // A read dated after "now" (a backend clock ahead) is now.
    EXPECT_EQ(lastUpdateText(visit, now.addSecs(2 * 3600 + 1800), now), QStringLiteral("Last update: 0h ago (Dec 14, 2026 18:00 - Telemetry)"));
}

// The time is stored as seconds since the epoch, so a read marks one moment, and the date it falls
// on depends on the local zone in force.
dex::Dex readAt(int id, const QDateTime& at)
{
    dex::Dex d;
    d.set_id(id);
    d.mutable_created_at()->set_seconds(at.toSecsSinceEpoch());
    return d;
}

TEST(PosRulesTest, TheDexDayEastAndWestOfUtc)
{
    // One zone lies behind UTC and one ahead of it, so a day value converted in the wrong
    // direction would slip by a day in at least one of them.
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        // Has to come before the clock is set and before any local time is built, since those are
        // worked out in the zone in force.
        test::ScopedTimeZone tz(zone);
        test::TestPlatformScope platform;
        // Late evening, to pull the local and the UTC date apart: 23:30 on Dec 15 in Chicago is
        // already 05:30 on Dec 16 in UTC, while in Tokyo it is 14:30 on Dec 15.
        platform.clock->set(QDateTime(QDate(2026, 12, 15), QTime(23, 30), Qt::LocalTime));
        const QDate today = platform.clock->now().date();
        const QDateTime held = dates::today();
        EXPECT_EQ(dexDayLabel(held, today), QStringLiteral("Today")) << zone;
        EXPECT_EQ(dexDayLabel(std::nullopt, today), QStringLiteral("Today")) << zone;
        // A calendar's pick of today is held as today, whichever side of UTC.
        EXPECT_EQ(dexDayLabel(dates::dayValue(today), today), QStringLiteral("Today")) << zone;
        const QDateTime yesterday = previousDexDay(held);
        EXPECT_EQ(dexDayLabel(yesterday, today), QStringLiteral("Dec 14")) << zone;
        EXPECT_EQ(nextDexDay(yesterday), held) << zone;
        // 2026 is no leap year, so the step back from March 1 crosses the month to February 28.
        EXPECT_EQ(previousDexDay(dates::dayValue(QDate(2026, 3, 1))).date(), QDate(2026, 2, 28)) << zone;
        // The list is asked from the local midnight and keeps that local date, oldest first.
        const QDateTime start = dexDayStart(held);
        EXPECT_EQ(start, QDateTime(today, QTime(0, 0), Qt::LocalTime)) << zone;
        // Given out of order on purpose. Read 1 is at 00:01 and read 3 at 23:59, both inside the
        // day. Read 4 falls exactly on the next midnight, which already belongs to the following
        // day, and read 2 is one second too early. Adding 24 hours does reach the next midnight,
        // because neither zone changes its clocks on this date.
        const std::vector<dex::Dex> answer = {readAt(3, start.addSecs(23 * 3600 + 59 * 60)), readAt(1, start.addSecs(60)),
                                              readAt(4, start.addSecs(24 * 3600)), readAt(2, start.addSecs(-1))};
        const auto kept = dexReadsOfDay(answer, held);
        ASSERT_EQ(kept.size(), 2u) << zone;
        EXPECT_EQ(kept[0].id(), 1) << zone;
        EXPECT_EQ(kept[1].id(), 3) << zone;
    }
}

TEST(PosRulesTest, AssemblyResolvesReferencesAndListsWithoutMissingOnes)
{
    IdMap<routes::Route> routes;
    auto route = std::make_shared<routes::Route>();
    route->set_id(7);
    route->set_code("R7");
    routes.insert(7, route);
    IdMap<locations::Location> locations;
    auto machine = std::make_shared<locations::Location>();
    machine->set_sku_location_id(40);
    machine->mutable_point_of_sale()->set_id(12);
    machine->mutable_point_of_sale()->set_schedule_route_id(7);
    machine->mutable_point_of_sale()->set_tax_area_id(3);
    machine->mutable_point_of_sale()->set_commission_subsidy_id(5);
    // Refers to the warehouse by its own id 90, while the location map holds that record under the
    // sku location id 50. A lookup by map key would not find it.
    machine->mutable_point_of_sale()->mutable_warehouse_id()->set_value(90);
    auto orphan = std::make_shared<locations::Location>();
    orphan->set_sku_location_id(41);
    orphan->mutable_point_of_sale()->set_id(13);
    // No route has the id 0, so the title falls back to "Unknown Route". The default route 99 is a
    // separate reference, missing from the cache as well, and stays null.
    orphan->mutable_point_of_sale()->set_schedule_route_id(0);
    orphan->mutable_point_of_sale()->mutable_route_id()->set_value(99);
    auto warehouse = std::make_shared<locations::Location>();
    warehouse->set_sku_location_id(50);
    warehouse->mutable_warehouse()->set_id(90);
    locations.insert(40, machine);
    locations.insert(41, orphan);
    locations.insert(50, warehouse);
    auto area = std::make_shared<UITaxArea>();
    area->id = 3;
    UICommissionSubsidiesById rules;
    auto rule = std::make_shared<UICommissionSubsidy>();
    rule->id = 5;
    rules.insert(5, rule);

    // The customers are left empty, so no customer can be resolved for either entry.
    const auto list = assemblePointsOfSale(routes, locations, {}, {area}, rules);
    ASSERT_EQ(list.size(), 2u) << "the warehouse is no point of sale";
    EXPECT_EQ(list[0]->routeTitle, QStringLiteral("R7"));
    EXPECT_EQ(list[0]->taxArea, area);
    EXPECT_EQ(list[0]->commissionSubsidyId, rule);
    ASSERT_TRUE(list[0]->warehouse) << "found by the warehouse's own id";
    EXPECT_EQ(list[1]->routeTitle, QStringLiteral("Unknown Route"));
    EXPECT_FALSE(list[1]->taxArea);
    EXPECT_FALSE(list[1]->defaultRoute) << "a default route not in the cache";
    EXPECT_FALSE(list[1]->customer);
    EXPECT_TRUE(assemblePointsOfSale(routes, {}, {}, {}, {}).empty());
}

// Copying a map copies its shared pointers, so records a step doesn't touch are the very same
// objects in the old and the new map. Every step replaces a record by a changed copy instead of
// editing it, because an edit in place would also alter the map the assembler was given before.
TEST(PosRulesTest, TheKeptAssemblyRebuildsOnlyWhatChanged)
{
    // A posId of 0 makes a warehouse location with warehouseId as its own id. Otherwise the result
    // is a point of sale, and warehouseId is the warehouse it names, 0 for none. So (2, 12, 90) is
    // a point of sale that refers to the warehouse made by (3, 0, 90).
    auto location = [](int sku, int posId, int warehouseId) {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(sku);
        if (posId) {
            l->mutable_point_of_sale()->set_id(posId);
            l->mutable_point_of_sale()->set_title("T" + std::to_string(posId));
            if (warehouseId)
                l->mutable_point_of_sale()->mutable_warehouse_id()->set_value(warehouseId);
        } else {
            l->mutable_warehouse()->set_id(warehouseId);
            l->mutable_warehouse()->set_code("W" + std::to_string(warehouseId));
        }
        return l;
    };
    auto map = std::make_shared<IdMap<locations::Location>>();
    map->insert(1, location(1, 11, 0));
    map->insert(2, location(2, 12, 90));
    map->insert(3, location(3, 0, 90));
    auto routes = std::make_shared<IdMap<routes::Route>>();
    auto customers = std::make_shared<IdMap<customers::Customer>>();
    PosAssembler assembler;
    const auto first = assembler.assemble(routes, map, customers, {}, {});
    ASSERT_EQ(first.size(), 2u);

    // One record replaced: only its point of sale is new.
    auto renamed = std::make_shared<IdMap<locations::Location>>(*map);
    auto changed = std::make_shared<locations::Location>(*(*renamed)[1]);
    changed->mutable_point_of_sale()->set_title("Renamed");
    (*renamed)[1] = changed;
    const auto second = assembler.assemble(routes, renamed, customers, {}, {});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(second[0]->title, QStringLiteral("Renamed"));
    // Point of sale 12 must be the same object as before, not just an equal one.
    EXPECT_EQ(second[1], first[1]);

    // Its warehouse record replaced: the point of sale that names it is new.
    auto moved = std::make_shared<IdMap<locations::Location>>(*renamed);
    auto warehouse = std::make_shared<locations::Location>(*(*moved)[3]);
    warehouse->mutable_warehouse()->set_code("W90b");
    (*moved)[3] = warehouse;
    const auto third = assembler.assemble(routes, moved, customers, {}, {});
    // Point of sale 11 names no warehouse, so the change to warehouse 90 leaves its object alone.
    EXPECT_EQ(third[0], second[0]);
    EXPECT_NE(third[1], second[1]);
    ASSERT_TRUE(third[1]->warehouse);
    EXPECT_EQ(third[1]->warehouse->code, QStringLiteral("W90b"));

    // A search marked a kept one hidden: the next assembly, over a change of another
    // location, gives it shown, as a newly built one would be.
    third[0]->filteredOut = true;
    auto touched = std::make_shared<IdMap<locations::Location>>(*moved);
    (*touched)[2] = std::make_shared<locations::Location>(*(*touched)[2]);
    const auto unmarked = assembler.assemble(routes, touched, customers, {}, {});
    // The same pointer comes back, which shows that the mark was reset on the kept object and not
    // lost through a rebuild.
    ASSERT_EQ(unmarked[0], third[0]);
    EXPECT_FALSE(unmarked[0]->filteredOut);

    // Other customers, tax areas or rules: every point of sale again, and a removed one goes.
    auto area = std::make_shared<UITaxArea>();
    area->id = 3;
    // Neither point of sale refers to area 3; a different list of areas is enough by itself to
    // rebuild both.
    const auto fourth = assembler.assemble(routes, moved, customers, {area}, {});
    EXPECT_NE(fourth[0], third[0]);
    EXPECT_NE(fourth[1], third[1]);
    // Location 1 is dropped, while records 2 and 3 and the tax area are the same objects as in the
    // call before. Point of sale 12 is therefore kept, although it moves from index 1 to index 0.
    auto fewer = std::make_shared<IdMap<locations::Location>>();
    fewer->insert(2, (*moved)[2]);
    fewer->insert(3, (*moved)[3]);
    const auto fifth = assembler.assemble(routes, fewer, customers, {area}, {});
    ASSERT_EQ(fifth.size(), 1u);
    EXPECT_EQ(fifth[0], fourth[1]);
    // A missing location map is taken as having no points of sale.
    EXPECT_EQ(assembler.assemble(routes, nullptr, customers, {area}, {}).size(), 0u);
}

} // namespace OLP_TEST_FILE
