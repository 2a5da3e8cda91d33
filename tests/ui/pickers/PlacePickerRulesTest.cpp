// What the customer, location, tax and point-of-sale pickers offer and show.
#include <gtest/gtest.h>

#include "ui/pickers/CustomerLocationsPicker.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/LocationPicker.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/pickers/TaxPickerRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
namespace fx = olp::fixtures;

// The address line joins the filled parts with ", " and skips the blank ones, in the order
// address1, address3, city, zip code. The balance line moves the sign into its label, so the
// amount itself is shown without a minus.
TEST(CustomersPickerRules, AddressAndBalanceLines)
{
    UICustomer c;
    EXPECT_EQ(customerAddressLine(c), QString()) << "no line of commas";
    c.city = QStringLiteral("Austin");
    c.zipCode = QStringLiteral("78701");
    EXPECT_EQ(customerAddressLine(c), QStringLiteral("Austin, 78701"));
    c.address1 = QStringLiteral("1 Main");
    c.address3 = QStringLiteral("Suite 4");
    EXPECT_EQ(customerAddressLine(c), QStringLiteral("1 Main, Suite 4, Austin, 78701"));

    struct Case {
        double balance;
        const char* label;
        const char* amount;
        bool owes;
    };
    // A negative balance means the customer owes: -12.5 becomes "Owes" with "$12.50". Negative
    // zero compares equal to zero, so it has to come out as a credit, and its sign must not leak
    // into the text.
    for (const auto& b : std::vector<Case>{{0, "Credit", "$0.00", false}, {-12.5, "Owes", "$12.50", true},
                                           {1234.5, "Credit", "$1,234.50", false}, {-0.0, "Credit", "$0.00", false}}) {
        const auto line = customerBalanceLine(b.balance);
        EXPECT_EQ(line.label, QString::fromUtf8(b.label)) << b.balance;
        EXPECT_EQ(line.amount, QString::fromUtf8(b.amount)) << b.balance;
        EXPECT_EQ(line.owes, b.owes) << b.balance;
    }
}

TEST(CustomersPickerRules, ActiveByTitleAndTheSortedSelection)
{
    auto inactive = fx::customer(3, "Charlie");
    inactive->active = false;
    const UICustomerList list{fx::customer(1, "bravo"), fx::customer(2, "Alpha"), inactive, fx::customer(0, "No Customer")};
    // The order ignores case: a plain comparison of character codes would put "No Customer" ahead
    // of "bravo", because capitals sort before small letters. Charlie is missing because he is
    // inactive, while the entry with id 0 is offered like the others.
    EXPECT_EQ(fx::texts(customersPickerOffered(list), [](const auto& c) { return c->title; }),
              (QStringList{"Alpha", "bravo", "No Customer"}));

    // The preselected list is handed over as Zulu, Echo and reads back sorted, so ordering applies
    // to the initial customers as well as to later picks.
    CustomersSelection selection({fx::customer(9, "Zulu"), fx::customer(5, "Echo")});
    EXPECT_EQ(fx::texts(selection.selected(), [](const auto& c) { return c->title; }), (QStringList{"Echo", "Zulu"}));
    selection.setPicked(fx::customer(1, "Bravo"), true);
    selection.setPicked(fx::customer(2, "Alpha"), true);
    EXPECT_EQ(fx::texts(selection.selected(), [](const auto& c) { return c->title; }), (QStringList{"Alpha", "Bravo", "Echo", "Zulu"}));
    // Unpicking goes by id. The object passed here differs from the picked one in address and in
    // title, yet it removes customer 9. The last check shows the same for isPicked with customer
    // 5.
    selection.setPicked(fx::customer(9, "Zulu (another object)"), false);
    EXPECT_FALSE(selection.isPicked(*fx::customer(9, "Zulu")));
    EXPECT_TRUE(selection.isPicked(*fx::customer(5, "another Echo")));
}

TEST(LocationPickerRules, FilteredLocationsByTermAndGroup)
{
    auto pos = [](int id, const char* title, const char* code, bool active, const char* serial = "") {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(id);
        auto* p = l->mutable_point_of_sale();
        p->set_title(title);
        p->set_code(code);
        p->set_active(active);
        p->set_serial_number(serial);
        p->set_telemeter_identifier(std::string("TEL-") + code);
        return Shared<locations::Location>(l);
    };
    auto warehouse = [](int id, const char* code, const char* description, bool active) {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(id);
        auto* w = l->mutable_warehouse();
        w->set_code(code);
        w->set_description(description);
        w->set_active(active);
        return Shared<locations::Location>(l);
    };
    auto truck = [](int id, const char* name, const char* code, const char* description, bool active) {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(id);
        auto* t = l->mutable_truck();
        t->set_name(name);
        t->set_code(code);
        t->set_description(description);
        t->set_active(active);
        return Shared<locations::Location>(l);
    };
    // In this list the index is one less than the id, so all[3] below is the location with id 4.
    // The truck comes first and the kinds are mixed, so the expected order cannot come from the
    // input order.
    const LocationMessageList all{truck(1, "Big Truck", "T1", "Box truck", true), pos(2, "Lobby", "P2", false),
                                  warehouse(3, "W1", "Main", true), pos(4, "Gym", "P4", true, "SN-77"),
                                  warehouse(5, "W2", "", true), pos(6, "", "P6", true)};
    auto ids = [](const LocationMessageList& l) {
        QList<int> out;
        for (const auto& x : l)
            out << x->sku_location_id();
        return out;
    };
    // Active points of sale lead (4), then warehouses (3), then trucks (1). Location 2 falls into
    // the last group because it is inactive, and 5 and 6 follow it there although both are active.
    EXPECT_EQ(ids(filteredLocations(all, QString())), (QList<int>{4, 3, 1, 2, 5, 6}));
    EXPECT_EQ(ids(filteredLocations(all, QStringLiteral("sn-7"))), (QList<int>{4})) << "serial number, any case";
    EXPECT_EQ(ids(filteredLocations(all, QStringLiteral("tel-p4"))), (QList<int>{4})) << "telemeter identifier";
    EXPECT_EQ(ids(filteredLocations(all, QStringLiteral("LOBBY"))), (QList<int>{2})) << "inactive: last group";
    // The search looks at more than the title on show: "big" finds the truck by its name, while
    // its title further down is built from description and code.
    EXPECT_EQ(ids(filteredLocations(all, QStringLiteral("big"))), (QList<int>{1})) << "the truck by its name";
    EXPECT_EQ(ids(filteredLocations(all, QStringLiteral("main"))), (QList<int>{3}));

    EXPECT_EQ(locationTitle(*all[3]), QStringLiteral("Gym, P4"));
    EXPECT_EQ(locationTitle(*all[2]), QStringLiteral("Main, W1"));
    EXPECT_EQ(locationTitle(*all[0]), QStringLiteral("Box truck, T1")) << "by description and code, not its name";
    // A title needs its parts: a location with no kind set has none, and a point of sale with a
    // title but no code gives an empty text rather than half a title.
    EXPECT_EQ(locationTitle(locations::Location()), QString());
    locations::Location noCode;
    noCode.mutable_point_of_sale()->set_title("No code");
    EXPECT_EQ(locationTitle(noCode), QString());

    locations::Location cityOnly;
    cityOnly.mutable_position()->set_city("Austin");
    // The separator after the city stays even though state and zip code are unset, and no extra
    // line is listed for the missing street address.
    EXPECT_EQ(locationPositionLines(cityOnly), (QStringList{"Austin, "}));
}

TEST(CustomerLocationPickerRules, LinesAndTheCaseSensitiveTitleSearch)
{
    // The parts are joined by spaces in the order address, city, state, zip code. The gap of a
    // blank part in the middle stays, hence the two spaces before 78701, but nothing is left over
    // at the ends.
    EXPECT_EQ(customerLocationLine(*fx::location(1, "L", "1 Main", "Austin", "", "78701")), QStringLiteral("1 Main Austin  78701"));
    EXPECT_EQ(customerLocationLine(*fx::location(1, "L", "", "", "", "78701")), QStringLiteral("78701"));

    customers::Location a, b;
    a.set_title("North Lobby");
    b.set_title("south dock");
    const std::vector<customers::Location> list{a, b};
    // Unlike filteredLocations, this search respects case, so "lobby" misses "North Lobby". No
    // term at all keeps the whole list.
    EXPECT_EQ(customerLocationsMatching(list, QStringLiteral("lobby")).size(), 0u);
    EXPECT_EQ(customerLocationsMatching(list, QStringLiteral("Lobby")).size(), 1u);
    EXPECT_EQ(customerLocationsMatching(list, QString()).size(), 2u);

    CustomerLocationsSelection selection;
    selection.setPicked(fx::location(2, "Bravo"), true);
    selection.setPicked(fx::location(1, "Alpha"), true);
    EXPECT_EQ(fx::texts(selection.selected(), [](const auto& l) { return l->title; }), (QStringList{"Alpha", "Bravo"}));
}

TEST(TaxPickerRules, LocationTextsRegionLinesLevelsAndSaleTypes)
{
    const UITaxAreaList areas{fx::taxArea("TX"), fx::taxArea("TX", "Harris"), fx::taxArea("CA", "Orange", "Irvine"), fx::taxArea("")};
    // Each text is listed once, in the order it first appears: TX stands for two areas and stays
    // ahead of CA, so nothing is sorted. COUNTRY yields the county names.
    EXPECT_EQ(taxAreaLocationTexts(areas, TaxAreaLocationType::STATE), (QStringList{"TX", "CA"}));
    EXPECT_EQ(taxAreaLocationTexts(areas, TaxAreaLocationType::COUNTRY), (QStringList{"Harris", "Orange"}));
    EXPECT_EQ(taxAreaLocationTexts(areas, TaxAreaLocationType::CITY), (QStringList{"Irvine"}));

    EXPECT_EQ(taxAreaRegionLine(*areas[0]), QStringLiteral("TX"));
    EXPECT_EQ(taxAreaRegionLine(*areas[1]), QStringLiteral("TX, Harris"));
    EXPECT_EQ(taxAreaRegionLine(*areas[2]), QStringLiteral("CA, Orange, Irvine"));
    // The levels come from the fixture, which picks the type by the narrowest place given, so
    // these checks cover the wording of the labels.
    EXPECT_EQ(taxLevelLabel(areas[0]->taxType), QStringLiteral("State"));
    EXPECT_EQ(taxLevelLabel(areas[1]->taxType), QStringLiteral("County"));
    EXPECT_EQ(taxLevelLabel(areas[2]->taxType), QStringLiteral("City"));

    EXPECT_EQ(taxSaleTypes(*fx::tax(1, "T", "", {"All", "Delivery", "All"})), (QStringList{"All", "Delivery"}));
    const UITaxList taxes{fx::tax(1, "A", "a"), fx::tax(2, "B", "b"), fx::tax(3, "C", "c")};
    // The second argument lists the ids to leave out, not the ones to offer: with 1 and 3
    // excluded, B remains. An empty list excludes nothing.
    EXPECT_EQ(fx::texts(taxesPickerOffered(taxes, {1, 3}), [](const auto& t) { return t->code; }), (QStringList{"B"}));
    EXPECT_EQ(taxesPickerOffered(taxes, {}).size(), 3u);
}

TEST(PosPickerRules, ActiveOfTheTypeAndTheCardLines)
{
    const UIPosList list{fx::pos(1, "V1", PosType::vending), fx::pos(2, "M1", PosType::micromarket),
                         fx::pos(3, "M2", PosType::micromarket, false), fx::pos(4, "N1", std::nullopt)};
    auto codes = [](const UIPosList& l) { return fx::texts(l, [](const auto& p) { return p->code; }); };
    // Inactive M2 is dropped whether or not a type is asked for. Passing no type turns the type
    // filter off, so N1, which has no type itself, is offered too.
    EXPECT_EQ(codes(posPickerOffered(list, PosType::micromarket)), (QStringList{"M1"}));
    EXPECT_EQ(codes(posPickerOffered(list, std::nullopt)), (QStringList{"V1", "M1", "N1"}));

    auto placed = fx::pos(5, "P5", PosType::vending, true, "Lobby");
    EXPECT_EQ(posPickerLines(*placed), (QStringList{"P5", "P5 machine", "Acme", "Lobby"}));
    auto blank = fx::pos(6, "P6");
    // A title made up of blanks counts as missing, so its line is left out. This machine also has
    // no customer or location, which leaves just the code.
    blank->title = QStringLiteral("   ");
    EXPECT_EQ(posPickerLines(*blank), (QStringList{"P6"}));
    EXPECT_EQ(posesPickerLocationTitle(*blank), QStringLiteral("No location"));
    EXPECT_EQ(posesPickerLocationAddress(*blank), QStringLiteral("No location"));
}

TEST(PosesPickerRules, CodeOrderAndSelectAll)
{
    UIPosList list{fx::pos(1, "a10"), fx::pos(2, "B2"), fx::pos(3, "a9")};
    sortPosesByCode(list);
    // Codes are compared as text without regard to case: "a10" precedes "a9" because '1' sorts
    // before '9', and B2 comes last although a capital B has the lower character code. From here
    // on the indexes follow this new order.
    EXPECT_EQ(fx::texts(list, [](const auto& p) { return p->code; }), (QStringList{"a10", "a9", "B2"}));

    PosesSelection selection({list[0], list[1]});
    EXPECT_FALSE(selection.allSelected()) << "off at opening whatever was preselected";
    // The last argument is the number of machines on offer. The third pick of three turns the flag
    // on, and removing one of them turns it off again.
    selection.setPicked(list[2], true, list.size());
    EXPECT_TRUE(selection.allSelected());
    selection.setPicked(fx::pos(1, "a10 again"), false, list.size());
    EXPECT_FALSE(selection.allSelected());
    EXPECT_EQ(selection.picked().size(), 2u);

    const UIPosList shownTwo{list[0], list[1]};
    // At this point a9 and B2 are picked. Toggling with a10 and a9 replaces that selection instead
    // of adding to it, so B2 drops out. A second toggle with the flag on clears everything.
    selection.toggleAll(shownTwo);
    EXPECT_TRUE(selection.allSelected());
    EXPECT_EQ(fx::texts(selection.picked(), [](const auto& p) { return p->code; }), (QStringList{"a10", "a9"}));
    selection.toggleAll(shownTwo);
    EXPECT_TRUE(selection.picked().empty());
    EXPECT_FALSE(selection.allSelected());
}

} // namespace OLP_TEST_FILE
