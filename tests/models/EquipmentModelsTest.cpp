/*
 * Hand-built protobuf records are turned into UI models with fromGrpc, and the tests check the
 * model fields, the messages written back by toGrpc, the filter chips and the search answers. The
 * ids in the records point into the lookup maps of Caches, so an id such as 100 resolves only
 * because the fixture stored a location under that key. A test that needs lookups makes its own
 * Caches, so no state passes between tests. Search expectations match substrings of the fixture
 * texts, so changing one text or id can alter results in several tests further down.
 */
#include <gtest/gtest.h>

#include "models/ProtoStrings.h"
#include "models/UIEquipment.h"
#include "models/UIServiceCall.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The one equipment entry, 900, matters to the service call tests: a call finds its equipment
// through the location of its point of sale, so wireCall's equipment_id 900 resolves only when
// posId is cached too.
locations::Location posLocation(int skuLocationId, int posId, const char* code, const char* title)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_point_of_sale()->set_id(posId);
    l.mutable_point_of_sale()->set_code(code);
    l.mutable_point_of_sale()->set_title(title);
    l.mutable_point_of_sale()->set_telemeter_identifier("TEL-55");
    auto* e = l.add_equipment();
    e->set_id(900);
    e->set_code("VEQ-900");
    return l;
}

// Calling mutable_truck() creates the sub-message and so marks it present; the point of sale is
// left untouched, which is why this location counts as "Not assigned".
locations::Location truckLocation(int skuLocationId)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_truck()->set_name("Blue Truck");
    l.mutable_truck()->set_code("T1");
    return l;
}

// The search test finds this location by a word of the description, not by the code, so both texts
// are filled with values that do not overlap.
locations::Location warehouseLocation(int skuLocationId)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_warehouse()->set_code("WH1");
    l.mutable_warehouse()->set_description("Main depot");
    return l;
}

users::User user(int id, const char* name)
{
    users::User u;
    u.set_id(id);
    u.set_name(name);
    return u;
}

// Two key spaces live side by side: bySku is keyed by sku location id (10, 20, 30) and byPos by
// point of sale id (100). The same lobby location sits in both, since equipment refers to it by
// sku_location_id 10 and service calls by point_of_sale_id 100. Truck and warehouse have no point
// of sale and appear in bySku alone.
struct Caches {
    EquipmentLocationsById bySku;
    EquipmentLocationsById byPos;
    EquipmentUsersById users;
    ServiceCallCustomersById customers;
    Caches()
    {
        const auto pos = posLocation(10, 100, "P-100", "Lobby");
        bySku.insert(10, pos);
        bySku.insert(20, truckLocation(20));
        bySku.insert(30, warehouseLocation(30));
        byPos.insert(100, pos);
        users.insert(1, user(1, "Ann Smith"));
        users.insert(2, user(2, "Bob Jones"));
        customers::Customer c;
        c.set_id(50);
        c.set_title("Acme");
        auto* l = c.add_locations();
        l->set_id(60);
        l->set_title("Acme HQ");
        l->set_address("1 Main St");
        customers.insert(50, c);
    }
};

// The record carries more than a save writes back: placements, a service call and a device
// identifier are filled in so that the test can see them dropped by toGrpc.
equipment::Equipment wireEquipment()
{
    equipment::Equipment e;
    e.set_id(5);
    e.set_sku_location_id(10);
    e.set_code("VEQ-5");
    e.set_description("Snack machine");
    e.set_key_code("K1");
    e.set_make("Acme");
    e.set_model("M2");
    e.set_manufacturer("Acme Inc");
    e.set_serial_number("SN-5");
    e.set_cost_paid(123456);
    e.set_active(true);
    e.set_property_tax_number("PT-1");
    // The tag "a" is added twice on purpose of the check below: three texts go in, and the written
    // messages are expected to hold just a, b, in first-seen order.
    e.add_tags("a");
    e.add_tags("b");
    e.add_tags("a");
    e.set_asset_number("AN-5");
    e.set_purchase_date_note("2020/01/02");
    e.set_device_identifier("not carried");
    // Placements are listed oldest first, 1600000000 then 1700000000, while history() is expected
    // newest first, so a missing sort would show.
    auto* p1 = e.add_placement_history();
    p1->set_id(1);
    p1->set_equipment_id(5);
    p1->set_sku_location_id(30);
    p1->mutable_placed_at()->set_seconds(1600000000);
    auto* p2 = e.add_placement_history();
    p2->set_id(2);
    p2->set_sku_location_id(10);
    p2->mutable_placed_at()->set_seconds(1700000000);
    auto* sc = e.add_service_calls();
    sc->set_id(77);
    sc->set_point_of_sale_id(100);
    sc->set_uuid("sc-77");
    // Created and opened times are equal and lie between the two placement times, so the call
    // lands in the middle of the merged history whichever of the two is used as its date.
    sc->mutable_created_at()->set_seconds(1650000000);
    sc->mutable_opened_at()->set_seconds(1650000000);
    // Setting 0 makes the field present but zero, which is a different input from never touching
    // closed_at.
    sc->mutable_closed_at()->set_seconds(0);
    return e;
}

// An open, assigned call with priority HIGH whose ids all resolve in Caches: point of sale 100,
// equipment 900, customer 50 with location 60, assignee 2 and receiver 1. Tests change single
// fields of a fresh copy to reach the other cases. The dispatch and creation times are left unset
// here.
service_calls::ServiceCall wireCall()
{
    service_calls::ServiceCall c;
    c.set_id(8);
    c.set_uuid("uuid-8");
    c.mutable_opened_at()->set_seconds(1700000000);
    c.mutable_closed_at()->set_seconds(0);
    c.set_problem("Jammed coin mech");
    c.set_resolution("");
    c.set_priority("HIGH");
    c.set_point_of_sale_id(100);
    c.set_equipment_id(900);
    c.set_customer_id(50);
    c.set_location_id(60);
    c.set_dispatched_to(2);
    c.set_received_by(1);
    c.add_images_url("https://img/1.jpg");
    return c;
}

} // namespace

TEST(EquipmentModelTest, BuildsFromTheRecordAndWritesBothMessages)
{
    Caches caches;
    const auto m = UIEquipment::fromGrpc(wireEquipment(), caches.bySku, caches.byPos);
    EXPECT_EQ(m.id, 5);
    EXPECT_EQ(m.code, "VEQ-5");
    EXPECT_EQ(m.costPaid, 123456);
    // The assertion stops the test before the next line dereferences an absent location.
    ASSERT_TRUE(m.location);
    EXPECT_EQ(m.location->point_of_sale().id(), 100);
    ASSERT_EQ(m.placementHistory.size(), 2u);
    // The list keeps wire order, so index 0 is the older placement, whose sku_location_id 30 leads
    // to the warehouse.
    EXPECT_EQ(m.placementHistory[0].type, HistoryType::PLACEMENT_HISTORY);
    ASSERT_TRUE(m.placementHistory[0].location);
    EXPECT_TRUE(m.placementHistory[0].location->has_warehouse());
    EXPECT_EQ(m.placementHistory[0].date.timeSpec(), Qt::LocalTime);
    ASSERT_EQ(m.serviceCall.size(), 1u);
    EXPECT_EQ(m.serviceCall[0].type, HistoryType::CERVICE_CALL);
    EXPECT_EQ(m.serviceCall[0].uuid, "sc-77");
    EXPECT_EQ(m.serviceCall[0].closedAt.toSecsSinceEpoch(), 0); // 0 seconds: the epoch
    // The closing time is held as a plain date here, so 0 seconds becomes a valid 1970 date;
    // isClosed has to read that value as "still open".
    EXPECT_FALSE(m.serviceCall[0].isClosed());
    ASSERT_TRUE(m.serviceCall[0].location);

    // Placements and service calls are merged into one list, newest first: placement 1700000000,
    // call 1650000000, placement 1600000000.
    const auto history = m.history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0]->date.toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(history[1]->type, HistoryType::CERVICE_CALL);
    EXPECT_EQ(history[2]->date.toSecsSinceEpoch(), 1600000000);

    const auto e = m.toGrpc();
    EXPECT_EQ(e.id(), 5);
    EXPECT_EQ(e.sku_location_id(), 10);
    EXPECT_EQ(e.code(), "VEQ-5");
    EXPECT_EQ(e.description(), "Snack machine");
    EXPECT_EQ(e.key_code(), "K1");
    EXPECT_EQ(e.make(), "Acme");
    EXPECT_EQ(e.model(), "M2");
    EXPECT_EQ(e.manufacturer(), "Acme Inc");
    EXPECT_EQ(e.serial_number(), "SN-5");
    EXPECT_EQ(e.cost_paid(), 123456);
    EXPECT_TRUE(e.active());
    EXPECT_EQ(e.property_tax_number(), "PT-1");
    EXPECT_EQ(e.asset_number(), "AN-5");
    EXPECT_EQ(e.purchase_date_note(), "2020/01/02");
    EXPECT_EQ(toStringList(e.tags()), (QStringList{"a", "b"}));
    // What the model does not write stays absent in the message: the device identifier was set on
    // the input, and the input also had two placements and one service call.
    EXPECT_FALSE(e.has_device_identifier());
    EXPECT_EQ(e.placement_history_size(), 0);
    EXPECT_EQ(e.service_calls_size(), 0);

    // The second message type carries a narrower set of fields: id, code, key code and tags are
    // written, but the serial number is not, although the model was read from a record that has
    // one.
    const auto l = m.toLocationsGrpc();
    EXPECT_EQ(l.id(), 5);
    EXPECT_EQ(l.code(), "VEQ-5");
    EXPECT_EQ(l.key_code(), "K1");
    EXPECT_EQ(toStringList(l.tags()), (QStringList{"a", "b"}));
    EXPECT_FALSE(l.has_serial_number());
}

TEST(EquipmentModelTest, NewEquipmentLeavesIdAndCodeUnset)
{
    const UIEquipment fresh;
    EXPECT_TRUE(fresh.active);
    EXPECT_EQ(fresh.costPaid, 0);
    const auto e = fresh.toGrpc();
    // Unset optional values are left out instead of being written as 0 or empty text, so presence
    // tells a new record from an existing one.
    EXPECT_FALSE(e.has_id());
    EXPECT_FALSE(e.has_code());
    EXPECT_FALSE(e.has_sku_location_id());
    const auto l = fresh.toLocationsGrpc();
    EXPECT_FALSE(l.has_id());
    // Description behaves differently from code: it is a plain text in the model, so it is written
    // even when empty.
    EXPECT_TRUE(l.has_description());
    EXPECT_EQ(l.description(), "");
}

TEST(EquipmentModelTest, ValidationNeedsCodeDescriptionAndLocation)
{
    Caches caches;
    // This complete model is the baseline. Each copy below loses exactly one thing, so a failure
    // points at a single rule.
    const auto full = UIEquipment::fromGrpc(wireEquipment(), caches.bySku, caches.byPos);
    EXPECT_TRUE(SaveUIEquipmentInfo::validate(full).isValid);
    auto noCode = full;
    noCode.code.reset();
    auto emptyCode = full;
    // The code is now present but empty, as opposed to reset above; validation has to refuse both
    // forms.
    emptyCode.code = QString();
    auto noDescription = full;
    noDescription.description.clear();
    auto noLocation = full;
    noLocation.location.reset();
    for (const auto& e : {noCode, emptyCode, noDescription, noLocation})
        EXPECT_FALSE(SaveUIEquipmentInfo::validate(e).isValid);
}

TEST(EquipmentModelTest, ChipsSplitByPointOfSaleAndSearchTheLocation)
{
    Caches caches;
    // The fourth model keeps no location at all, to cover the case where there is nothing to
    // inspect.
    UIEquipment atPos, onTruck, inWarehouse, nowhere;
    atPos.location = caches.bySku.at(10);
    onTruck.location = caches.bySku.at(20);
    inWarehouse.location = caches.bySku.at(30);
    // The chips come from one model but are applied to others: a chip judges the model passed to
    // keeps, not the one that created it.
    const auto chips = atPos.defaultCategories();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0].name, "Assigned");
    EXPECT_EQ(chips[1].name, "Not assigned");
    EXPECT_EQ(chips[2].name, "Archived");
    EXPECT_FALSE(chips[0].showHidden);
    EXPECT_TRUE(chips[2].showHidden);
    EXPECT_TRUE(chips[0].keeps(atPos));
    // Only a point of sale counts as assigned. Truck, warehouse and no location all fall under
    // "Not assigned", so the first two chips split these models without overlap.
    for (const UIEquipment* e : {&onTruck, &inWarehouse, &nowhere}) {
        EXPECT_FALSE(chips[0].keeps(*e));
        EXPECT_TRUE(chips[1].keeps(*e));
    }

    atPos.code = QStringLiteral("VEQ-lob");
    atPos.make = QStringLiteral("Lobster Co");
    // Matching ignores case, and the answer lists the matching fields in a fixed order: "LOB" is
    // found in the code VEQ-lob, the make Lobster Co and the title Lobby.
    EXPECT_EQ(atPos.returnCategories(QStringLiteral("LOB"), false), (QStringList{"VEQ Code", "Make", "POS"}));
    EXPECT_EQ(onTruck.returnCategories(QStringLiteral("t1"), false), QStringList{"Truck"});
    EXPECT_EQ(inWarehouse.returnCategories(QStringLiteral("depot"), false), QStringList{"Warehouse"});
    EXPECT_TRUE(nowhere.returnCategories(QStringLiteral("x"), false).isEmpty());
    // An empty query names no category, even though every text contains the empty string.
    EXPECT_TRUE(atPos.returnCategories(QString(), false).isEmpty());
}

TEST(EquipmentModelTest, EquipmentServiceCallReadsUsersAndAbsentTimes)
{
    Caches caches;
    equipment::ServiceCall c;
    c.set_id(3);
    // A dispatch time of 0 seconds is read as absent by this conversion, the same as closed_at,
    // which is not set at all at this point.
    c.mutable_dispatched_at()->set_seconds(0);
    c.set_problem("p");
    c.set_priority("Low");
    c.set_received_by(1);
    c.set_dispatched_to(2);
    c.mutable_created_at()->set_seconds(1700000000);
    const auto m = EquipmentServiceCall::scFromGrpc(c, &caches.users);
    EXPECT_FALSE(m.dispatchedAt);
    EXPECT_FALSE(m.closedAt);
    // createdBy is filled from received_by, 1 here, and not from a field of its own name.
    EXPECT_EQ(m.createdBy->name(), "Ann Smith");
    EXPECT_EQ(m.dispatchedTo->name(), "Bob Jones");
    EXPECT_EQ(m.createdAt.toSecsSinceEpoch(), 1700000000);
    c.mutable_closed_at()->set_seconds(1700000500);
    // Without the users map the ids 1 and 2 cannot be resolved, so both users stay empty while the
    // rest of the call is still read.
    const auto noUsers = EquipmentServiceCall::scFromGrpc(c);
    EXPECT_FALSE(noUsers.createdBy);
    EXPECT_FALSE(noUsers.dispatchedTo);
    ASSERT_TRUE(noUsers.closedAt);
    EXPECT_EQ(noUsers.closedAt->toSecsSinceEpoch(), 1700000500);
}

// ---------------------------------------------------------------------------------------
// Service calls
// ---------------------------------------------------------------------------------------

TEST(ServiceCallModelTest, BuildsFromTheCallAndTheCaches)
{
    Caches caches;
    // The last two arguments are the history items and the id of the signed-in user. With 1 as
    // that id and received_by 1, the call earns the MY category.
    const auto m = UIServiceCall::fromGrpc(wireCall(), caches.customers, caches.byPos, caches.users,
                                           {UIServiceCallHistoryItem{3, nullptr}}, 1);
    EXPECT_EQ(m.id, 8);
    EXPECT_EQ(m.openedAt->timeSpec(), Qt::LocalTime);
    // wireCall sets closed_at to 0 seconds and leaves dispatched_at out; both end up absent in
    // this model.
    EXPECT_FALSE(m.closedAt);
    EXPECT_FALSE(m.dispatchedAt);
    EXPECT_EQ(m.customerId, 50);
    EXPECT_EQ(m.customerTitle, "Acme");
    EXPECT_EQ(m.locationId, 60);
    EXPECT_EQ(m.locationTitle, "Acme HQ");
    EXPECT_EQ(m.address, "1 Main St");
    ASSERT_TRUE(m.pos);
    EXPECT_EQ(m.pos->id(), 100);
    ASSERT_TRUE(m.equipment);
    EXPECT_EQ(m.equipment->code(), "VEQ-900");
    EXPECT_EQ(m.dispatchedTo->name(), "Bob Jones");
    EXPECT_EQ(m.receivedBy->name(), "Ann Smith");
    EXPECT_EQ(m.history.size(), 1u);
    EXPECT_EQ(m.images, QStringList{"https://img/1.jpg"});
    // Created by the signed-in user, assigned to someone else, priority HIGH.
    EXPECT_EQ(m.filterCategories, (std::vector<ServiceCallFilterCategory>{ServiceCallFilterCategory::ASSIGNED,
                                                                           ServiceCallFilterCategory::MY,
                                                                           ServiceCallFilterCategory::HIGH}));
}

TEST(ServiceCallModelTest, CategoriesFollowClosingAssigneeCreatorAndPriority)
{
    Caches caches;
    // Inputs use 0 for "not closed" and "nobody assigned". The expected vector is compared in
    // order: state first, then MY, then HIGH. In the second row the receiver and assignee are both
    // 2 while the signed-in user is 1, so MY is missing. In the last row closing wins over the
    // assignee, giving CLOSED and not ASSIGNED.
    struct Case {
        std::int64_t closedSeconds;
        int dispatchedTo;
        int receivedBy;
        const char* priority;
        std::vector<ServiceCallFilterCategory> expected;
    } cases[] = {
        {0, 0, 2, "Low", {ServiceCallFilterCategory::NEW}},
        {0, 2, 2, "low", {ServiceCallFilterCategory::ASSIGNED}},
        // An assignee missing from the users cache counts as nobody.
        {0, 99, 1, "High", {ServiceCallFilterCategory::NEW, ServiceCallFilterCategory::MY, ServiceCallFilterCategory::HIGH}},
        {1700000900, 2, 1, "", {ServiceCallFilterCategory::CLOSED, ServiceCallFilterCategory::MY}},
    };
    // A fresh wireCall per row keeps the settings of one case from leaking into the next.
    for (const auto& c : cases) {
        auto call = wireCall();
        call.mutable_closed_at()->set_seconds(c.closedSeconds);
        call.set_dispatched_to(c.dispatchedTo);
        call.set_received_by(c.receivedBy);
        call.set_priority(c.priority);
        const auto m = UIServiceCall::fromGrpc(call, caches.customers, caches.byPos, caches.users, {}, 1);
        EXPECT_EQ(m.filterCategories, c.expected) << c.closedSeconds << "/" << c.dispatchedTo << "/" << c.priority;
    }
    // The text form joins type and value with a dot, not with the C++ double colon.
    EXPECT_EQ(toString(ServiceCallFilterCategory::ASSIGNED), "ServiceCallFilterCategory.ASSIGNED");
}

TEST(ServiceCallModelTest, LooksUpTolerateMissingCacheEntries)
{
    Caches caches;
    auto call = wireCall();
    call.set_location_id(61);  // the customer lists no such location
    call.set_point_of_sale_id(101); // not cached
    auto m = UIServiceCall::fromGrpc(call, caches.customers, caches.byPos, caches.users);
    // "unknown" is used when the customer is found but does not list the location. When the
    // customer itself is missing, further down, the title is empty instead.
    EXPECT_EQ(m.locationTitle, "unknown");
    EXPECT_EQ(m.address, "");
    EXPECT_EQ(m.locationId, 61); // kept, so that a save does not move the call
    // One missing point of sale removes three things: equipment_id is still 900, but equipment is
    // looked up inside that location, so it goes too.
    EXPECT_FALSE(m.pos);
    EXPECT_FALSE(m.equipment);
    EXPECT_FALSE(m.location);
    EXPECT_EQ(m.toGrpc().location_id(), 61);

    // A customer missing from the cache: the call is listed with empty texts.
    call.set_customer_id(999);
    m = UIServiceCall::fromGrpc(call, caches.customers, caches.byPos, caches.users);
    EXPECT_EQ(m.customerId, 999);
    EXPECT_EQ(m.customerTitle, "");
    EXPECT_EQ(m.locationTitle, "");
    EXPECT_EQ(m.locationId, 61);

    // An id of 0 means "none" and becomes an absent value, unlike 999 above, which is kept
    // although nothing is cached for it.
    call.set_customer_id(0);
    call.set_location_id(0);
    m = UIServiceCall::fromGrpc(call, caches.customers, caches.byPos, caches.users);
    EXPECT_FALSE(m.customerId);
    EXPECT_EQ(m.customerTitle, "");
    EXPECT_FALSE(m.locationId);
    EXPECT_EQ(m.locationTitle, "");
}

TEST(ServiceCallModelTest, WritesOnlyWhatItCarries)
{
    Caches caches;
    auto call = wireCall();
    // Both times are added to the input, but only the dispatch time is expected back; created_at
    // is read-side data for this message.
    call.mutable_dispatched_at()->set_seconds(1700000100);
    call.mutable_created_at()->set_seconds(1699999999);
    const auto m = UIServiceCall::fromGrpc(call, caches.customers, caches.byPos, caches.users);
    const auto back = m.toGrpc();
    EXPECT_EQ(back.uuid(), "uuid-8");
    EXPECT_EQ(back.opened_at().seconds(), 1700000000);
    EXPECT_EQ(back.opened_at().nanos(), 0);
    EXPECT_EQ(back.dispatched_at().seconds(), 1700000100);
    // The input had closed_at at 0 seconds. Since that was read as absent, the field is left out
    // and no zero time is written.
    EXPECT_FALSE(back.has_closed_at());
    EXPECT_EQ(back.problem(), "Jammed coin mech");
    EXPECT_EQ(back.priority(), "HIGH");
    EXPECT_EQ(back.dispatched_to(), 2);
    EXPECT_EQ(back.point_of_sale_id(), 100);
    EXPECT_EQ(back.customer_id(), 50);
    EXPECT_EQ(back.location_id(), 60);
    EXPECT_EQ(back.equipment_id(), 900);
    EXPECT_EQ(toStringList(back.images_url()), QStringList{"https://img/1.jpg"});
    // The input had id 8 and receiver 1. Neither is written back; the uuid is what the written
    // call carries.
    EXPECT_FALSE(back.has_id());
    EXPECT_FALSE(back.has_received_by());
    EXPECT_FALSE(back.has_created_at());
    EXPECT_FALSE(back.has_updated_at());

    // A model that was never read from the wire shows the defaults: priority "Low" and empty
    // problem and resolution texts that are still written as present fields.
    UIServiceCall fresh;
    fresh.uuid = QStringLiteral("new");
    const auto n = fresh.toGrpc();
    EXPECT_EQ(n.priority(), "Low");
    EXPECT_TRUE(n.has_problem());
    EXPECT_EQ(n.problem(), "");
    EXPECT_EQ(n.resolution(), "");
    for (bool present : {n.has_dispatched_to(), n.has_dispatched_at(), n.has_closed_at(), n.has_point_of_sale_id(),
                         n.has_customer_id(), n.has_location_id(), n.has_equipment_id(), n.has_opened_at()})
        EXPECT_FALSE(present);
    EXPECT_TRUE(fresh.filterCategories.empty() && fresh.history.empty() && fresh.images.empty());
}

TEST(ServiceCallModelTest, ChipsAndSearch)
{
    Caches caches;
    // User 2 is signed in here and is the assignee, while the first service call test reached MY
    // through the receiver. Either role is enough.
    const auto mine = UIServiceCall::fromGrpc(wireCall(), caches.customers, caches.byPos, caches.users, {}, 2);
    auto other = wireCall();
    other.set_dispatched_to(0);
    other.set_received_by(1);
    other.set_priority("Low");
    // With no assignee, receiver 1, priority Low and a closing time, this call fits just the
    // "Closed" chip for user 2.
    other.mutable_closed_at()->set_seconds(1700000900);
    const auto closed = UIServiceCall::fromGrpc(other, caches.customers, caches.byPos, caches.users, {}, 2);

    const auto chips = mine.defaultCategories();
    QStringList names;
    for (const auto& c : chips)
        names << c.name;
    EXPECT_EQ(names, (QStringList{"My", "New", "Assigned", "Closed", "High", "Archived"}));
    // Gives the pair (mine kept, closed kept) for a chip index; the indices follow the order of
    // the names checked just above.
    const auto keeps = [&](int chip) { return std::make_pair(chips[chip].keeps(mine), chips[chip].keeps(closed)); };
    EXPECT_EQ(keeps(0), std::make_pair(true, false));  // assigned to user 2
    // The "New" chip also keeps this open call although it has an assignee and its category would
    // be ASSIGNED, so the chip is wider than the category NEW.
    EXPECT_EQ(keeps(1), std::make_pair(true, false));
    EXPECT_EQ(keeps(2), std::make_pair(true, false));
    EXPECT_EQ(keeps(3), std::make_pair(false, true));
    EXPECT_EQ(keeps(4), std::make_pair(true, false));
    EXPECT_EQ(keeps(5), std::make_pair(false, false));
    EXPECT_TRUE(chips[5].showHidden);

    // Only the id 8 answers; the uuid "uuid-8" contains the digit as well, but it is not searched.
    EXPECT_EQ(mine.returnCategories(QStringLiteral("8"), false), QStringList{"#"});
    EXPECT_EQ(mine.returnCategories(QStringLiteral("p-1"), false), QStringList{"POS Code"});
    EXPECT_EQ(mine.returnCategories(QStringLiteral("acme"), false), (QStringList{"Customer Title", "Location"}));
    EXPECT_EQ(mine.returnCategories(QStringLiteral("JAM"), false), QStringList{"Issue"});
    // The letter is found in Lobby, in "Jammed coin mech" and in the assignee's name; the
    // receiver's name and the customer texts do not contain it.
    EXPECT_EQ(mine.returnCategories(QStringLiteral("o"), false),
              (QStringList{"POS Title", "Issue", "Assigned To"}));
    EXPECT_TRUE(mine.returnCategories(QString(), false).isEmpty());
}

TEST(MaintenanceModelTest, SearchWalksEquipmentThenServiceCall)
{
    Caches caches;
    auto equipment = std::make_shared<UIEquipment>(UIEquipment::fromGrpc(wireEquipment(), caches.bySku, caches.byPos));
    auto call = std::make_shared<UIServiceCall>(
        UIServiceCall::fromGrpc(wireCall(), caches.customers, caches.byPos, caches.users));

    const auto row = UIMaintenance::ofServiceCall(call, equipment);
    EXPECT_EQ(row.type, UIMaintenanceType::SERVICECALL);
    // The equipment answers first with VEQ-5, then the call with its own equipment VEQ-900. The
    // two lists are joined without removing the repeated name.
    EXPECT_EQ(row.returnCategories(QStringLiteral("veq"), false), (QStringList{"VEQ Code", "VEQ Code"}));
    EXPECT_EQ(row.returnCategories(QStringLiteral("tel-"), false), QStringList{"Telemeter"});
    // All five hits come from the equipment: id 5, VEQ-5, SN-5, TEL-55 and AN-5. The cost 123456
    // and the customer id 50 contain the digit too, but are not searched.
    EXPECT_EQ(row.returnCategories(QStringLiteral("5"), false),
              (QStringList{"Equipment Id", "VEQ Code", "Serial", "Telemeter", "3rd Party Asset Number"}));
    // The same lobby title is reported under two names, "POS" by the equipment and "POS Title" by
    // the call.
    EXPECT_EQ(row.returnCategories(QStringLiteral("lobby"), false), (QStringList{"POS", "POS Title"}));

    // A row without equipment must still search its call, so this covers the missing second
    // argument.
    const auto callOnly = UIMaintenance::ofServiceCall(call);
    EXPECT_EQ(callOnly.returnCategories(QStringLiteral("smi"), false), QStringList{"Created By"});
    auto assignedToSmith = wireCall();
    assignedToSmith.set_dispatched_to(1);
    const auto smithRow = UIMaintenance::ofServiceCall(std::make_shared<UIServiceCall>(
        UIServiceCall::fromGrpc(assignedToSmith, caches.customers, caches.byPos, caches.users)));
    EXPECT_EQ(smithRow.returnCategories(QStringLiteral("smi"), false), (QStringList{"Created By", "Assigned To"}));

    const auto equipmentRow = UIMaintenance::ofEquipment(equipment);
    // The manufacturer also contains this text, yet only the make is reported, so the manufacturer
    // is not part of the search.
    EXPECT_EQ(equipmentRow.returnCategories(QStringLiteral("acme"), false), QStringList{"Make"});
    EXPECT_TRUE(equipmentRow.isActive());
    // The row refers to the same object through the shared pointer, so this later change is
    // visible in it without rebuilding the row.
    equipment->active = false;
    EXPECT_FALSE(equipmentRow.isActive());
    // A service call row does not follow its equipment: it stays active even though the equipment
    // it was built with has just been switched off.
    EXPECT_TRUE(row.isActive());
    EXPECT_TRUE(equipmentRow.returnCategories(QString(), false).isEmpty());
    EXPECT_EQ(toString(UIMaintenanceType::EQUIPMENT), "UIMaintenanceType.EQUIPMENT");
}

} // namespace OLP_TEST_FILE
