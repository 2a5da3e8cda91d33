/*
 * Checks the customer model with its location groups and points of sale: reading and writing
 * messages, grouping, search and text output. Most tests start from an Account, whose customer
 * shares its points of sale with the test, so that flags set by a search can be read directly. A
 * search with false as its second argument only suggests chips, while one with true also sets
 * filteredOut on the points of sale. posGroups then leaves out the points of sale with that flag,
 * and reset or a nested search for an empty text clears it. Shorter tests at the end cover single
 * locations and the labels of the point of sale types.
 */
#include <gtest/gtest.h>

#include "models/ProtoStrings.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using PosList = std::vector<std::shared_ptr<UIPos>>;

// Only id, code and title vary. The address parts are the same for all locations, so searches that
// should tell locations apart have to use the title or code.
customers::Location location(int id, const char* code, const char* title)
{
    customers::Location l;
    l.set_id(id);
    l.set_code(code);
    l.set_title(title);
    l.set_address("12 Elm St");
    l.set_city("Springfield");
    l.set_zip("62704");
    l.set_state("IL");
    return l;
}

// Leaves payment method and period unset, so tests that need them add them and the others see them
// as absent. Web and emails contain "northside" as the title does, which matters for the chips
// that a search for it brings up.
customers::Customer customerMessage()
{
    customers::Customer c;
    c.set_id(31);
    c.set_code("NSC");
    c.set_title("Northside Clinic");
    c.set_web("northside.example");
    c.set_addr_1("1 Main St");
    c.set_addr_2("Suite 4");
    c.set_addr_3("");
    c.set_city("Springfield");
    c.set_state("IL");
    c.set_province("");
    c.set_zip("62701");
    c.set_route_id(8);
    c.set_active(true);
    // Money is in cents on the wire and in dollars in the model: 12345 is read as 123.45 and -250
    // as -2.5.
    c.set_ballance(12345);
    c.set_credit(-250);
    c.add_tags("Region:North");
    c.add_tags("Region:East");
    c.add_tags("Tier:Gold");
    // The list mixes a valid address with a blank one, a repeat, an empty one and one with a
    // leading space. Reading drops the blank, empty and repeated entries, but keeps the leading
    // space of the last one.
    c.add_emails("billing@northside.example");
    c.add_emails("   ");
    c.add_emails("billing@northside.example");
    c.add_emails("");
    c.add_emails(" ap@northside.example");
    c.set_phone_number("555-0101");
    c.set_contact_name("Robin");
    *c.add_locations() = location(1, "L1", "Main Lobby");
    return c;
}

// A type of nullopt stands for a point of sale without one. The location and owner are stored in
// the point of sale itself, next to the group it is put into later, so changing an owner
// afterwards means assigning it here again.
std::shared_ptr<UIPos> pos(const char* code, const char* title, const char* routeTitle, std::optional<PosType> type,
                           const customers::Location& at, const customers::Customer& owner)
{
    auto p = std::make_shared<UIPos>();
    p->code = code;
    p->title = title;
    p->routeTitle = QString::fromUtf8(routeTitle);
    p->posType = type;
    p->customerLocation = at;
    p->customer = owner;
    return p;
}

// An account with a lobby (a vending machine of the north route and a micromarket of the
// south route) and a cafeteria (a food point of sale of the north route).
struct Account {
    // Members are initialised in the order they are declared, so message, lobby and cafeteria must
    // stay above the points of sale that are built from them.
    customers::Customer message = customerMessage();
    customers::Location lobby = location(1, "L1", "Main Lobby");
    customers::Location cafeteria = location(2, "L2", "Cafeteria");
    std::shared_ptr<UIPos> vending = pos("V100", "Lobby snacks", "Route North", PosType::vending, lobby, message);
    std::shared_ptr<UIPos> market = pos("M200", "Lobby market", "Route South", PosType::micromarket, lobby, message);
    std::shared_ptr<UIPos> food = pos("F300", "Hot food", "Route North", PosType::food, cafeteria, message);
    UICustomer customer;

    // The groups receive the same pointers as the members vending, market and food. Setting a
    // field through a member therefore changes what the customer sees.
    Account()
    {
        customer = UICustomer::fromGrpc(message, {std::make_shared<LocationGroup>(lobby, PosList{vending, market}),
                                                  std::make_shared<LocationGroup>(cafeteria, PosList{food})});
    }

    // The order is vending, market, food, and the expected lists in the tests rely on it.
    std::vector<bool> hidden() const { return {vending->filteredOut, market->filteredOut, food->filteredOut}; }
};

} // namespace

TEST(UICustomerGrpc, ReadsMessageAndWritesItBack)
{
    test::TestPlatformScope platform;
    customers::Customer message = customerMessage();
    // The odd case shows that the payment method is matched without regard to case and written
    // back in its normal spelling, CASH. The period is free text and returns as it came.
    message.mutable_payment_method()->set_value("cAsH");
    message.mutable_payment_period()->set_value("Monthly");
    const UICustomer c = UICustomer::fromGrpc(message, {});
    EXPECT_EQ(c.id, 31);
    EXPECT_EQ(c.title, "Northside Clinic");
    EXPECT_EQ(c.address2, "Suite 4");
    EXPECT_EQ(c.zipCode, "62701");
    EXPECT_EQ(c.routeId, 8);
    EXPECT_DOUBLE_EQ(c.balance, 123.45);
    EXPECT_DOUBLE_EQ(c.credit, -2.5);
    EXPECT_EQ(c.emails, (QStringList{"billing@northside.example", " ap@northside.example"}));
    EXPECT_EQ(c.tags.value("Region"), (QStringList{"North", "East"}));
    EXPECT_EQ(c.paymentType, enums::CASH);
    EXPECT_EQ(c.paymentPeriod, QString("Monthly"));
    EXPECT_TRUE(c.isActive());
    EXPECT_TRUE(c.locationGroups.empty());

    const customers::Customer back = c.toGrpc();
    EXPECT_EQ(back.id(), 31);
    EXPECT_EQ(back.addr_1(), "1 Main St");
    EXPECT_EQ(back.zip(), "62701");
    EXPECT_EQ(toStringList(back.tags()), (QStringList{"Region:North", "Region:East", "Tier:Gold"}));
    EXPECT_EQ(toStringList(back.emails()), (QStringList{"billing@northside.example", " ap@northside.example"}));
    EXPECT_EQ(back.payment_method().value(), "CASH");
    EXPECT_EQ(back.payment_period().value(), "Monthly");
    EXPECT_EQ(back.phone_number(), "555-0101");
    EXPECT_EQ(back.contact_name(), "Robin");
    // The groups carry the locations; routeId, active and the money stay with the backend.
    EXPECT_EQ(back.locations_size(), 0);
    // Presence is checked rather than value, since a 0 or false that was written would count as a
    // change to data the backend owns.
    EXPECT_FALSE(back.has_route_id());
    EXPECT_FALSE(back.has_active());
    EXPECT_FALSE(back.has_ballance());
    EXPECT_FALSE(back.has_credit());
    EXPECT_FALSE(back.has_tax_area());
}

// Method names are matched without regard to case but otherwise exactly: "Credit_Card" is known,
// "credit card" with a space is not. An unknown or empty name is read as no type, and then no
// payment method is written back.
TEST(UICustomerGrpc, PaymentMethodAndPeriodPresence)
{
    test::TestPlatformScope platform;
    struct Case {
        std::optional<std::string> method;
        std::optional<enums::PaymentType> type;
    };
    const std::vector<Case> cases = {
        {"CASH", enums::CASH},         {"Credit_Card", enums::CREDIT_CARD}, {"credit card", std::nullopt},
        {"", std::nullopt},            {"write_off", enums::WRITE_OFF},     {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        customers::Customer message = customerMessage();
        // Calling mutable_payment_method creates the submessage even for an empty text. The guard
        // keeps the row without a method apart from the row with an empty one.
        if (c.method)
            message.mutable_payment_method()->set_value(*c.method);
        const UICustomer customer = UICustomer::fromGrpc(message, {});
        EXPECT_EQ(customer.paymentType, c.type) << c.method.value_or("(none)");
        EXPECT_EQ(customer.toGrpc().has_payment_method(), c.type.has_value()) << c.method.value_or("(none)");
    }

    // Read without a period: none is written. A new customer writes an empty one.
    EXPECT_FALSE(UICustomer::fromGrpc(customerMessage(), {}).toGrpc().has_payment_period());
    const customers::Customer fresh = UICustomer().toGrpc();
    ASSERT_TRUE(fresh.has_payment_period());
    EXPECT_EQ(fresh.payment_period().value(), "");
    EXPECT_FALSE(fresh.has_payment_method());
}

// posGroups returns groups with the hidden points of sale left out, but keeps a group that has
// become empty. Positions therefore stay the same whatever is hidden: the cafeteria is at index 1
// throughout.
TEST(UICustomerGroups, HiddenPointsOfSaleLeaveTheirGroupsInPlace)
{
    test::TestPlatformScope platform;
    Account a;
    a.market->filteredOut = true;
    std::vector<LocationGroup> groups = a.customer.posGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].poses, (PosList{a.vending}));
    EXPECT_EQ(groups[1].poses, (PosList{a.food}));

    a.vending->filteredOut = a.food->filteredOut = true;
    groups = a.customer.posGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].poses.empty());
    EXPECT_TRUE(groups[1].poses.empty());
    EXPECT_EQ(groups[1].location->title(), "Cafeteria");
    // Writing does not depend on the filter: both locations are sent although all points of sale
    // are hidden at this moment.
    const customers::Customer message = a.customer.toGrpc();
    ASSERT_EQ(message.locations_size(), 2);
    EXPECT_EQ(message.locations(0).id(), 1);
    EXPECT_EQ(message.locations(1).id(), 2);

    // reset clears the flags on the shared points of sale, not just on copies, which is why hidden
    // sees it.
    a.customer.reset();
    EXPECT_EQ(a.hidden(), (std::vector<bool>{false, false, false}));
}

// An update finds the group by the id of the location and replaces the location inside it. The
// group object stays the same, so pointers to it held elsewhere see the new title.
TEST(UICustomerGroups, UpdateAndAddLocationGroups)
{
    test::TestPlatformScope platform;
    Account a;
    const auto lobbyGroup = a.customer.locationGroups[0];
    customers::Location renamed = location(1, "L1", "North Lobby");
    a.customer.updateLocationGroup(renamed);
    EXPECT_EQ(a.customer.locationGroups[0], lobbyGroup);
    EXPECT_EQ(lobbyGroup->location->title(), "North Lobby");
    EXPECT_EQ(a.customer.locationGroups[1]->location->title(), "Cafeteria");

    // No group has id 99, so nothing changes and no group is added.
    a.customer.updateLocationGroup(location(99, "X", "Elsewhere"));
    EXPECT_EQ(lobbyGroup->location->title(), "North Lobby");
    EXPECT_EQ(a.customer.locationGroups[1]->location->title(), "Cafeteria");

    // A new group goes to the end and is listed and written even though it has no points of sale.
    a.customer.addLocationGroup(std::make_shared<LocationGroup>(location(3, "L3", "Dock"), PosList{}));
    ASSERT_EQ(a.customer.posGroups().size(), 3u);
    EXPECT_EQ(a.customer.toGrpc().locations(2).title(), "Dock");
}

TEST(UICustomerSearch, SuggestsChipsInOrder)
{
    test::TestPlatformScope platform;
    Account a;
    // Replaces the addresses of the message. Those contain "northside" and would add Account
    // Emails to the first search, while this one gives "springfield" a hit in the emails as well
    // as in the address.
    a.customer.emails = {"ap@springfield.example"};
    struct Case {
        QString text;
        QStringList chips;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"northside", {"Account", "Web"}},
        {"nsc", {"Account Code"}},
        {"springfield", {"Account Emails", "Address"}},
        {"suite", {"Address"}},
        {"62701", {"Zip Code"}},
        {"lobby", {"Point of Sales", "Locations"}},
        {"cafeteria", {"Locations"}},
        {"nothing here", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.customer.returnCategories(c.text, false), c.chips) << c.text.toStdString();
    // Suggestions never hide points of sale.
    EXPECT_EQ(a.hidden(), (std::vector<bool>{false, false, false}));
}

// Chips for points of sale are counted per group, not per hit. The lobby has two codes with "00",
// A00 and M200, but gives one chip; B00 in the cafeteria gives the second, and the title of the
// dock adds Locations after them.
TEST(UICustomerSearch, PointOfSaleHitsInSeveralGroupsThenTheLocation)
{
    test::TestPlatformScope platform;
    Account a;
    auto dock = location(3, "L3", "Dock 00");
    a.vending->code = "A00";
    a.food->code = "B00";
    a.customer.addLocationGroup(std::make_shared<LocationGroup>(dock, PosList{}));
    EXPECT_EQ(a.customer.returnCategories("00", false), (QStringList{"Point of Sales", "Point of Sales", "Locations"}));

    // Hidden points of sale are not suggested.
    a.food->filteredOut = true;
    EXPECT_EQ(a.customer.returnCategories("00", false), (QStringList{"Point of Sales", "Locations"}));
}

// Two points of sale share the rule set "Gold commission", so it counts once, and "Gold subsidy"
// gives the second chip for "gold". "subsidy" is found in one name only.
TEST(UICustomerSearch, CommissionGroupOncePerRuleSet)
{
    test::TestPlatformScope platform;
    Account a;
    auto gold = std::make_shared<UICommissionSubsidy>();
    gold->name = "Gold commission";
    auto goldToo = std::make_shared<UICommissionSubsidy>();
    goldToo->name = "Gold subsidy";
    a.vending->commissionSubsidyId = gold;
    a.market->commissionSubsidyId = gold;
    a.food->commissionSubsidyId = goldToo;
    EXPECT_EQ(a.customer.returnCategories("gold", false), (QStringList{"Commission Group", "Commission Group"}));
    EXPECT_EQ(a.customer.returnCategories("subsidy", false), (QStringList{"Commission Group"}));
}

// The chips name the criteria that matched, and hidden shows which points of sale the search left
// out. For "vend" only the vending machine has a matching type, so the other two are hidden. When
// nothing matches at all, as with "non rev", everything stays visible instead of the list becoming
// empty.
TEST(UICustomerSearch, NestedSearchHidesPointsOfSale)
{
    test::TestPlatformScope platform;
    struct Case {
        QString text;
        QStringList chips;
        std::vector<bool> hidden; // vending, market, food
    };
    const std::vector<Case> cases = {
        {"route north", {"Route"}, {false, true, false}},
        {"\"South\"", {"Route"}, {true, true, true}}, // matched without quotes, hidden with them
        {"vend", {"POS Type"}, {false, true, true}},
        {"non rev", {}, {false, false, false}},
        {"cafeteria", {"Location"}, {true, true, false}},
        {"northside", {"Account"}, {false, false, false}},
        // The account criterion comes last and decides.
        {"n", {"Route", "POS Type", "Location", "Account"}, {false, false, false}},
    };
    for (const Case& c : cases) {
        // A search leaves its flags on the points of sale, so each row gets a new account; with a
        // shared one, a row could pass or fail because of the row before it.
        Account a;
        EXPECT_EQ(a.customer.returnCategories(c.text, true), c.chips) << c.text.toStdString();
        EXPECT_EQ(a.hidden(), c.hidden) << c.text.toStdString();
    }
}

TEST(UICustomerSearch, RouteAndAccountMatchLeavesEverythingVisible)
{
    test::TestPlatformScope platform;
    Account a;
    // The code is held in three places: the message, the owner stored in each point of sale, and
    // the customer object. All are changed so that the account criterion sees the same code
    // everywhere.
    a.message.set_code("SOUTH-1");
    for (const auto& p : {a.vending, a.market, a.food})
        p->customer = a.message;
    a.customer.code = "SOUTH-1";
    // By route alone, "south" would keep just the market. The account matches too and is applied
    // after the route, which shows all three again.
    EXPECT_EQ(a.customer.returnCategories("south", true), (QStringList{"Route", "Account"}));
    EXPECT_EQ(a.hidden(), (std::vector<bool>{false, false, false}));

    // Route alone hides the other routes' points of sale; an empty text shows them again.
    EXPECT_EQ(a.customer.returnCategories("route south", true), QStringList{"Route"});
    EXPECT_EQ(a.hidden(), (std::vector<bool>{true, false, true}));
    // An empty text gives no chips but still clears the flags that the search before it had set.
    EXPECT_TRUE(a.customer.returnCategories("", true).isEmpty());
    EXPECT_EQ(a.hidden(), (std::vector<bool>{false, false, false}));
}

// With no points of sale to look at, only the customer's own code is compared. "northside" is part
// of the title and gives Account when there are groups, but finds nothing here.
TEST(UICustomerSearch, CustomerWithoutGroupsMatchesOnlyByCode)
{
    test::TestPlatformScope platform;
    // The object can be const because returnCategories is a const method, even though a nested
    // search changes points of sale that the customer reaches through pointers.
    const UICustomer c = UICustomer::fromGrpc(customerMessage(), {});
    EXPECT_EQ(c.returnCategories("nsc", true), QStringList{"Account"});
    EXPECT_TRUE(c.returnCategories("northside", true).isEmpty());
}

TEST(UICustomerPin, PinValuesAndText)
{
    test::TestPlatformScope platform;
    Account a;
    EXPECT_EQ(a.customer.pinId(), 31);
    EXPECT_EQ(a.customer.groupTitle(), "customers");
    EXPECT_EQ(a.customer.pinTitle(), "Northside Clinic (NSC)");
    const QString text = a.customer.toString();
    // Only the start and the end of the text are compared. The end shows null for the payment
    // period and type, which the message does not carry.
    EXPECT_TRUE(text.startsWith("UICustomer(id: 31, title: Northside Clinic, code: NSC, web: northside.example"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("contactName: Robin, paymentPeriod: null, paymentType: null)")) << text.toStdString();
}

// The text of a customer includes its points of sale, and those include the customer that is paid.
// When that is the same customer, the inner one is cut to its id, as otherwise the text would
// never end.
TEST(UICustomerText, PointOfSalePaidByItsOwnAccountEndsInShortForm)
{
    test::TestPlatformScope platform;
    auto a = std::make_shared<Account>();
    // The account's points of sale are paid for by the account itself.
    auto self = std::make_shared<UICustomer>(a->customer);
    a->vending->payToCustomer = self;
    const QString text = self->toString();
    EXPECT_TRUE(text.startsWith("UICustomer(id: 31, title: Northside Clinic")) << text.toStdString();
    EXPECT_TRUE(text.contains("payToCustomer: UICustomer(id: 31, ...)")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("contactName: Robin, paymentPeriod: null, paymentType: null)")) << text.toStdString();
    // The customer holds its point of sale, which holds the customer: let go of the loop.
    a->vending->payToCustomer.reset();
}

TEST(UILocationModel, ReadsLocationAndSuggestsChips)
{
    test::TestPlatformScope platform;
    customers::Location message = location(5, "L5", "Warehouse “East”");
    message.set_description("loading dock");
    // Both coordinates are exact in binary, so widening them from float to double loses nothing
    // and the exact texts 41.5 and -88.25 can be expected.
    message.set_lat(41.5f);
    message.set_lon(-88.25f);
    message.set_po_box("PO 9");
    // The customer message supplies the customerId of the location, 31.
    const UILocation l = UILocation::fromGrpc(message, customerMessage());
    EXPECT_EQ(l.id, 5);
    EXPECT_EQ(l.customerId, 31);
    EXPECT_EQ(l.poBox, "PO 9");
    EXPECT_DOUBLE_EQ(l.lat, 41.5);
    EXPECT_DOUBLE_EQ(l.lon, -88.25);
    EXPECT_TRUE(l.isActive());

    EXPECT_TRUE(l.returnCategories("", false).isEmpty());
    EXPECT_EQ(l.returnCategories("l5", false), QStringList{"Code"});
    EXPECT_EQ(l.returnCategories("east", false), QStringList{"Title"});
    EXPECT_EQ(l.returnCategories("il", false), QStringList{"Address"});
    // "l" is in the code L5 and in the address parts. It is in "loading dock" too, but the
    // description gives no chip.
    EXPECT_EQ(l.returnCategories("l", false), (QStringList{"Code", "Address"}));
    EXPECT_EQ(l.toString(), "UILocation(id: 5, code: L5, title: Warehouse “East”, description: loading dock, "
                            "address: 12 Elm St, city: Springfield, zip: 62704, state: IL, lat: 41.5, lon: -88.25, "
                            "poBox: PO 9, customerId: 31)");
}

TEST(PosTypeLabels, EveryTypeAndNone)
{
    EXPECT_EQ(posTypeLabel(PosType::delivery), "Delivery");
    EXPECT_EQ(posTypeLabel(PosType::food), "Food");
    EXPECT_EQ(posTypeLabel(PosType::micromarket), "Micromarket");
    EXPECT_EQ(posTypeLabel(PosType::nonRevenue), "Non Revenue");
    EXPECT_EQ(posTypeLabel(PosType::vending), "Vending");
    // A point of sale without a type still gets a readable label instead of an empty text.
    EXPECT_EQ(posTypeLabel(std::nullopt), "None");
}

} // namespace OLP_TEST_FILE
