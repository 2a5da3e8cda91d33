/*
 * Runs the customersrules functions on hand-built protobuf messages and points of sale, with no
 * bloc, stream or backend in between. Small builders make the inputs, and two flatteners turn a
 * result into a string list, so one comparison checks both content and order. The main path under
 * test goes from a customer map and a list of points of sale through combineCustomers, and from
 * there through filterCustomers. The other tests cover look-ups, the edit copy, validation, tags,
 * dates and display texts. The tests share no state.
 */
#include <gtest/gtest.h>

#include "accounts.pb.h"
#include "blocs/accounts/CustomerRules.h"
#include "customers.pb.h"
#include "models/ProtoStrings.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::customersrules;

namespace {

// The code repeats the title and the address stays unset, so a location made here passes the title
// and code checks of validateLocation but not the address check.
customers::Location place(int id, const char* title)
{
    customers::Location l;
    l.set_id(id);
    l.set_title(title);
    l.set_code(title);
    return l;
}

// The balance is given in cents: -1 is the -0.01 of the filter table. The locations keep the order
// of the argument, which the ordering tests rely on.
Shared<customers::Customer> customer(int id, const char* title, std::vector<customers::Location> places, bool active = true,
                                     int ballanceCents = 0)
{
    auto c = std::make_shared<customers::Customer>();
    c->set_id(id);
    c->set_title(title);
    c->set_code(title);
    c->set_active(active);
    c->set_ballance(ballanceCents);
    for (auto& p : places)
        *c->add_locations() = p;
    return c;
}

// Keyed by the customer's own id. The tests give each customer in a list a different id, so no
// entry stands in for another.
IdMap<customers::Customer> mapOf(std::vector<Shared<customers::Customer>> list)
{
    IdMap<customers::Customer> m;
    for (auto& c : list)
        m.insert(c->id(), c);
    return m;
}

// A locationId of 0 leaves customerLocation unset, which is how a point of sale without a location
// is made. The location is titled "x" on purpose of matching: groups must find it by id, and an
// "x" in a result would mean the title came from the point of sale. The skuLocationId differs from
// the id (1 gives 1001), so mixing up the two keys shows.
std::shared_ptr<UIPos> pos(int id, int locationId, int routeId = 0, std::optional<PosType> type = PosType::vending)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->skuLocationId = 1000 + id;
    p->code = QStringLiteral("P%1").arg(id);
    p->scheduleRouteId = routeId;
    p->posType = type;
    if (locationId)
        p->customerLocation = place(locationId, "x");
    return p;
}

QStringList titles(const UICustomerList& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c->title;
    return out;
}

// Writes one "title:code,code" entry for each group, in group order. A group without points of
// sale still gives an entry that ends in the colon, such as "a:", so an empty group and a dropped
// one look different.
QStringList posCodes(const UICustomer& c)
{
    QStringList out;
    for (const auto& g : c.locationGroups) {
        QStringList codes;
        for (const auto& p : g->poses)
            codes << p->code;
        out << qs(g->location->title()) + QLatin1Char(':') + codes.join(QLatin1Char(','));
    }
    return out;
}

} // namespace

TEST(CustomerRules, CombinedListMostGroupsFirstThenNoCustomerWithItsOwnGroup)
{
    // The active customers have 1, 3 and 2 groups, which gives the order Three, Two, One. Gone has
    // the most groups, 4, so it would come first if inactive customers were let in.
    const auto customers = mapOf({customer(1, "One", {place(10, "a")}),
                                  customer(2, "Three", {place(20, "a"), place(21, "b"), place(22, "c")}),
                                  customer(3, "Gone", {place(30, "a"), place(31, "b"), place(32, "c"), place(33, "d")}, false),
                                  customer(4, "Two", {place(40, "a"), place(41, "b")})});
    // P1 and P4 share location 21. P2 sits at an inactive customer's location, P3 has none, and 99
    // belongs to no customer. Of the last three only P3 may show up under No Customer.
    const UIPosList poses{pos(1, 21), pos(2, 30), pos(3, 0), pos(4, 21), pos(5, 99)};

    const auto list = combineCustomers(customers, poses);

    EXPECT_EQ(titles(list), (QStringList{"Three", "Two", "One", "No Customer"}));
    EXPECT_EQ(posCodes(*list[0]), (QStringList{"a:", "b:P1,P4", "c:"})) << "a location without points of sale keeps its group";
    const auto& none = *list.back();
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.code, QStringLiteral("No Customer"));
    EXPECT_EQ(posCodes(none), (QStringList{"No Location:P3"}))
        << "points of sale of an inactive or unknown customer's location are in no group";
    // Compares pointers, so an equal copy would fail here.
    EXPECT_EQ(list[0]->locationGroups[1]->poses[0], poses[0]) << "points of sale are shared, not copied";
}

// The No Customer entry does not depend on there being anything to put in it: its single group is
// built even when empty.
TEST(CustomerRules, NoCustomerStaysLastWithAnEmptyGroupWhenEveryPointOfSaleHasALocation)
{
    const auto list = combineCustomers(mapOf({customer(1, "One", {place(10, "a")})}), {pos(1, 10)});
    EXPECT_EQ(titles(list), (QStringList{"One", "No Customer"}));
    EXPECT_EQ(posCodes(*list.back()), (QStringList{"No Location:"}));
}

TEST(CustomerRules, TypeFilterDropsPointsOfSaleButKeepsTheirGroup)
{
    // Keyed by skuLocationId, the form posesOfTypes takes. It gives the same kind of map back, so
    // values() is needed before combineCustomers.
    PosesBySkuLocationId poses;
    for (auto p : {pos(1, 10, 0, PosType::micromarket), pos(2, 10, 0, PosType::vending), pos(3, 10, 0, std::nullopt)})
        poses.insert(p->skuLocationId, p);
    // An empty set of types means no filter, so the point of sale without a type stays too.
    EXPECT_EQ(posesOfTypes(poses, {}).size(), 3u);
    const auto vending = posesOfTypes(poses, {PosType::vending});
    ASSERT_EQ(vending.size(), 1u) << "a point of sale without a type goes under a type filter";
    // No point of sale has the type food, so combineCustomers gets an empty list. The group "a"
    // still appears because groups come from the customer's locations.
    const auto list = combineCustomers(mapOf({customer(1, "Market", {place(10, "a")})}),
                                       posesOfTypes(poses, {PosType::food}).values());
    EXPECT_EQ(posCodes(*list[0]), (QStringList{"a:"}));
}

TEST(CustomerRules, FiltersTable)
{
    // L1 holds a point of sale on route 1 and one on route 2; L2 only one on route 2.
    const auto customers = mapOf({customer(1, "Acme", {place(10, "L1"), place(11, "L2")}, true, 0),
                                  customer(2, "Owes", {place(20, "M")}, true, -1),
                                  customer(3, "Rich", {place(30, "R")}, true, 5000)});
    // P1 and P2 are at L1 on routes 1 and 2, P3 is at L2 on route 2, P4 belongs to Owes on route 1
    // and P5 to Rich on route 3. The expected titles below follow from this.
    const auto list = combineCustomers(customers, {pos(1, 10, 1), pos(2, 10, 2), pos(3, 11, 2), pos(4, 20, 1), pos(5, 30, 3)});
    struct Case {
        const char* name;
        CustomerFilters filters;
        QStringList titles;
    };
    // The filters are customer ids, point of sale ids, route ids and balance type, in that order.
    // An empty set filters nothing, and id 0 picks No Customer. The point of sale and route
    // filters must hold for the same point of sale: P2 is on route 2, so asking for it on route 1
    // gives nothing although Acme also has P1 there. No Customer has balance 0 and so counts as
    // positive.
    const Case cases[] = {
        {"nothing", {}, {"Acme", "Owes", "Rich", "No Customer"}},
        {"customers", {{1, 0}, {}, {}, BalanceType::all}, {"Acme", "No Customer"}},
        {"a customer no longer listed", {{77}, {}, {}, BalanceType::all}, {}},
        {"route 1", {{}, {}, {1}, BalanceType::all}, {"Acme", "Owes"}},
        {"point of sale 2 alone", {{}, {2}, {}, BalanceType::all}, {"Acme"}},
        {"point of sale 2 on route 1", {{}, {2}, {1}, BalanceType::all}, {}},
        {"balance 0 is positive", {{}, {}, {}, BalanceType::credit}, {"Acme", "Rich", "No Customer"}},
        {"-0.01 is negative", {{}, {}, {}, BalanceType::owes}, {"Owes"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titles(filterCustomers(list, c.filters)), c.titles) << c.name;

    const auto onRoute1 = filterCustomers(list, {{}, {}, {1}, BalanceType::all});
    // P2 leaves L1 because it is on route 2, and L2 goes altogether because its only point of
    // sale, P3, is on route 2 as well.
    EXPECT_EQ(posCodes(*onRoute1[0]), (QStringList{"L1:P1"}));
    EXPECT_NE(onRoute1[0], list[0]) << "a route filter shows a copy";
    // Filters the same list again. The full groups come back only if the route filter above left
    // the shared customers untouched.
    EXPECT_EQ(posCodes(*filterCustomers(list, {})[0]), (QStringList{"L1:P1,P2", "L2:P3"}))
        << "clearing the route filter shows the full groups again";
}

// Upper case sorts before lower case: 'A' is 65, 'a' is 97 and 'b' is 98. A comparison that
// ignores case or follows the locale could order these differently.
TEST(CustomerRules, GroupsOrderedByTitleInCharacterCodeOrder)
{
    const auto list = combineCustomers(mapOf({customer(1, "C", {place(1, "b"), place(2, "A"), place(3, "a")})}), {});
    const auto shown = filterCustomers(list, {});
    EXPECT_EQ(posCodes(*shown[0]), (QStringList{"A:", "a:", "b:"}));
    EXPECT_EQ(posCodes(*list[0]), (QStringList{"b:", "A:", "a:"})) << "the combined list is not reordered";
}

TEST(CustomerRules, LocationsByIdAndLookUpAndCommissions)
{
    // Location 10 is in both customers. The map holds one entry per location id, and the later
    // customer's Hall takes the place of Lobby, so the values in id order 10, 11, 12 are Hall,
    // Dock, Roof.
    const auto customers = mapOf({customer(1, "Acme", {place(10, "Lobby"), place(11, "Dock")}),
                                  customer(2, "Globex", {place(12, "Roof"), place(10, "Hall")}, false)});
    const auto byId = customersrules::customerLocationsById(customers);
    QStringList names;
    for (const auto& l : byId.values())
        names << l->title;
    EXPECT_EQ(names, (QStringList{"Hall", "Dock", "Roof"})) << "an inactive customer's locations count too";
    EXPECT_EQ(byId.values()[0]->customerId, 2);

    // Two points of sale hold the same rule object and the third none. The commissions of the
    // customer must list that rule once and add no null entry.
    auto rule = std::make_shared<UICommissionSubsidy>();
    auto a = pos(1, 10), b = pos(2, 10), c = pos(3, 11);
    a->commissionSubsidyId = rule;
    b->commissionSubsidyId = rule;
    // Globex is inactive, so its claim on location 10 does not matter here and the points of sale
    // go to Acme.
    const auto list = combineCustomers(customers, {a, b, c});
    EXPECT_EQ(customerById(list, 0)->title, QStringLiteral("No Customer"));
    EXPECT_EQ(customerById(list, 5), nullptr);
    const auto rules = customerCommissions(list, 1);
    ASSERT_TRUE(rules);
    ASSERT_EQ(rules->size(), 1u);
    EXPECT_EQ((*rules)[0], rule);
    // An unknown customer gives no list at all, which differs from a known customer with an empty
    // one.
    EXPECT_FALSE(customerCommissions(list, 5));
}

TEST(CustomerRules, EditCopyKeepsDistinctEmailsAndCopiesGroups)
{
    auto source = std::make_shared<UICustomer>(
        UICustomer::fromGrpc(*customer(5, "Acme", {}, true, -250), {std::make_shared<LocationGroup>(place(1, "a"), UIPosList{pos(1, 1)})}));
    // Both the second "a" and the blank entry must go, while the order of the remaining ones
    // stays.
    source->emails = QStringList{"a", "a", " ", "b"};
    const auto copy = editCopy(*source);
    EXPECT_EQ(copy.emails, (QStringList{"a", "b"}));
    EXPECT_DOUBLE_EQ(copy.balance, 0) << "the balance is not copied";
    ASSERT_EQ(copy.locationGroups.size(), 1u);
    EXPECT_NE(copy.locationGroups[0], source->locationGroups[0]);
    // Changes the copy through its pointer. If the copy shared the location with the source, an
    // edit that is later given up would already show in the list.
    copy.locationGroups[0]->location->set_title("changed");
    EXPECT_EQ(source->locationGroups[0]->location->title(), "a");
    // Only the groups and their locations are duplicated; the points of sale remain the same
    // objects.
    EXPECT_EQ(copy.locationGroups[0]->poses[0], source->locationGroups[0]->poses[0]);

    QStringList emails{"x"};
    // Index 3 is past the end of a one-entry list, so "y" is appended at index 1 and no gap is
    // filled. Index 0 exists, so "z" replaces "x".
    setEntry(emails, "y", 3);
    setEntry(emails, "z", 0);
    EXPECT_EQ(emails, (QStringList{"z", "y"}));
}

TEST(CustomerRules, ValidationsListTheirErrorsInOrder)
{
    UICustomer c;
    EXPECT_EQ(validateCustomer(c), (std::vector<CustomerErrors>{CustomerErrors::wrongTitle, CustomerErrors::wrongCode}));
    c.title = QStringLiteral("  ");
    c.code = QStringLiteral("C");
    EXPECT_TRUE(validateCustomer(c).empty()) << "blanks are not trimmed";

    // A null location counts as one with every field missing, so all four errors come back.
    // Callers may pass it without a check of their own.
    EXPECT_EQ(validateLocation(nullptr, false),
              (std::vector<LocationErrors>{LocationErrors::wrongTitle, LocationErrors::wrongCode, LocationErrors::wrongAddress,
                                           LocationErrors::noLocation}));
    // Title, code and address are now filled, which leaves noLocation. That error depends on the
    // second argument alone: with true the same location has no errors.
    auto l = place(0, "t");
    l.set_address("1 Main");
    EXPECT_EQ(validateLocation(&l, false), (std::vector<LocationErrors>{LocationErrors::noLocation}));
    EXPECT_TRUE(validateLocation(&l, true).empty());
    EXPECT_EQ(errorText(LocationErrors::noLocation), QStringLiteral("Pick location "));
}

TEST(CustomerRules, NewLocationsMatchTheGroupTheyWereOpenedFrom)
{
    UICustomer c;
    // Unsaved locations all have id 0, so the id cannot tell the first two groups apart. The index
    // given to putLocation decides between them, while the saved location 7 is found by its id
    // without an index.
    c.addLocationGroup(std::make_shared<LocationGroup>(place(0, "first"), UIPosList{}));
    c.addLocationGroup(std::make_shared<LocationGroup>(place(0, "second"), UIPosList{}));
    c.addLocationGroup(std::make_shared<LocationGroup>(place(7, "saved"), UIPosList{}));
    putLocation(c, place(0, "second, edited"), 1);
    putLocation(c, place(7, "saved, edited"), std::nullopt);
    // Id 0 without an index matches no group. The location is dropped; it neither overwrites the
    // first unsaved group nor adds a new one.
    putLocation(c, place(0, "lost"), std::nullopt);
    EXPECT_EQ(posCodes(c), (QStringList{"first:", "second, edited:", "saved, edited:"}));
}

TEST(CustomerRules, AllTagsMarkTheEditedCustomersValues)
{
    accounts::Tag kind;
    kind.set_name("Kind");
    kind.add_values("School");
    kind.add_values("Office");
    UICustomer c;
    c.tags.insert(QStringLiteral("Kind"), QStringList{"Office"});
    // Held in a variable because `values` below refers into it. The values keep the order of the
    // tag, so index 0 is School and index 1 is Office.
    const auto tags = allTags({kind}, &c);
    ASSERT_EQ(tags.size(), 1u);
    const auto& values = *tags.find(QStringLiteral("Kind"));
    EXPECT_FALSE(values[0].selected);
    EXPECT_TRUE(values[1].selected);
    EXPECT_FALSE((*allTags({kind}, nullptr).find(QStringLiteral("Kind")))[1].selected);
}

// The window starts six months back. Where that month is too short, the extra days run into the
// next one: 31 August 2025 leads to 31 February, and with 28 days in that month this is 3 March;
// in the leap year 2024 it is 2 March. QDate::addMonths would stop at the last day of February
// instead.
TEST(CustomerRules, BalanceWindowCarriesTheDayOver)
{
    EXPECT_EQ(balanceWindowStart(QDate(2025, 8, 31)), QDate(2025, 3, 3));
    EXPECT_EQ(balanceWindowStart(QDate(2024, 8, 31)), QDate(2024, 3, 2));
    EXPECT_EQ(balanceWindowStart(QDate(2025, 3, 15)), QDate(2024, 9, 15));
}

TEST(CustomerRules, WebLinksOnlyForHttpAndHttps)
{
    struct Case {
        const char* text;
        const char* target; // empty: plain text
    };
    // Text without a scheme gets https. A colon after the first slash, as in "/a:b", does not make
    // a scheme, so that text is still a link. Any other scheme in the table, and blank text, gives
    // an empty URL.
    const Case cases[] = {
        {"http://acme.example", "http://acme.example"},
        {"https://acme.example/menu", "https://acme.example/menu"},
        {"acme.example", "https://acme.example"},
        {"www.acme.example/a:b", "https://www.acme.example/a:b"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"mailto:a@b.c", ""},
        {"  ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webTarget(QString::fromUtf8(c.text)).toString(), QString::fromUtf8(c.target)) << c.text;
}

TEST(CustomerRules, LastActivityText)
{
    // The current time is an argument, so the results do not depend on the clock of the machine.
    const QDateTime now(QDate(2025, 5, 10), QTime(12, 0));
    // A negative h gives a time after `now`.
    const auto hoursAgo = [&now](int h) { return std::optional<QDateTime>(now.addSecs(-3600LL * h)); };
    EXPECT_EQ(lastActivityText(std::nullopt, std::nullopt, now), QString());
    EXPECT_EQ(lastActivityText(hoursAgo(5), std::nullopt, now), QStringLiteral("Last Visit 5h ago"));
    // The later of the two times is shown, here the telemetry. Exactly 24 hours is still written
    // in hours.
    EXPECT_EQ(lastActivityText(hoursAgo(80), hoursAgo(24), now), QStringLiteral("Last Telemetry 24h ago"));
    // On a tie the visit is named. Days are whole days: 30 hours give 1, and the 75 hours below
    // give 3.
    EXPECT_EQ(lastActivityText(hoursAgo(30), hoursAgo(30), now), QStringLiteral("Last Visit 1 days ago"));
    EXPECT_EQ(lastActivityText(std::nullopt, hoursAgo(75), now), QStringLiteral("Last Telemetry 3 days ago"));
    // A read dated after "now" (a backend clock ahead) is now.
    EXPECT_EQ(lastActivityText(hoursAgo(5), hoursAgo(-2), now), QStringLiteral("Last Telemetry 0h ago"));
    EXPECT_EQ(lastActivityText(hoursAgo(-30), std::nullopt, now), QStringLiteral("Last Visit 0h ago"));
}

} // namespace OLP_TEST_FILE
