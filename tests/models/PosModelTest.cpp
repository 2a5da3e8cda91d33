/*
 * Checks how a point of sale is read from its location message, written back, searched, filtered
 * by chips and turned into text, and how a stock holder is read from the same kind of message. The
 * helpers build one richly filled location and the objects around it; fullPos() hands them all to
 * UIPos::fromGrpc. Tests either inspect that result, change a field of posLocation() first, or
 * start from a nearly empty message to see the defaults. Tests that build a UIPos keep a
 * TestPlatformScope alive for their whole body, and the planogram tests also share the one Logger,
 * which they reset before reading it.
 */
#include <gtest/gtest.h>

#include "models/ProtoStrings.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UIWarehouse.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The numbers here are repeated in the expectations and in the other helpers: 9 is the customer
// location, 70 the warehouse, 80 the paying customer and 4 the route. Change them together.
locations::Location posLocation()
{
    locations::Location l;
    l.set_sku_location_id(501);
    l.set_kind("PointOfSale");
    // Only the latitude is set. The longitude of -89.6 that the tests expect comes from the
    // argument given in fullPos().
    l.set_lat(41.5);
    // Two machines with different codes, so that the search test can show that the second one is
    // not looked at.
    auto* e1 = l.add_equipment();
    e1->set_code("VEQ-77");
    l.add_equipment()->set_code("VEQ-78");

    locations::PointOfSale* p = l.mutable_point_of_sale();
    p->set_id(31);
    p->set_code("ACME-01");
    p->set_title("Acme Lobby");
    p->set_location_id(9);
    p->set_sku_location_id(501);
    p->set_machine("AP 113");
    // The empty row in the middle must survive reading and writing; dropping it would move B1 up
    // to the second row.
    p->set_planogram(R"([["A1","A2","-"],[],["B1"]])");
    // Stored without "medium-". Reading puts it in and writing takes it out again.
    p->set_reference_image_url("https://img.test/static/pos31.jpg");
    p->set_limit_to_par(true);
    // Lower case with blanks on purpose: the text form shows it unchanged, hasPrekit still becomes
    // true, and writing gives a plain "P".
    p->set_delivery_type(" p ");
    p->set_schedule_route_id(4);
    p->set_active(true);
    p->set_has_dex(true);
    p->set_serial_number("SN-123");
    p->set_tax_area_id(2);
    p->add_tags("Division:North");
    // The value itself holds a colon. Only the first colon separates name from value, so this is
    // the tag "Note" with the value "a:b".
    p->add_tags("Note:a:b");
    p->set_kind(enums::VENDING);
    p->set_commission_subsidy_id(6);
    p->set_last_remote_dex_id(888);
    p->mutable_last_remote_dex_at()->set_seconds(1'677'000'000);
    p->set_telemeter_identifier("TEL-9");
    p->add_product_types(locations::Snack);
    p->add_product_types(locations::Drink);
    // Set here so that the write test can show that it is not sent back.
    p->set_bill_to(locations::BillToLocation);
    // Five open days followed by two closed ones: a list read in reverse order would not match.
    for (bool open : {true, true, true, true, true, false, false})
        p->add_open_on(open);
    p->set_filled_to_par(0.75);
    p->mutable_last_visit_id()->set_value(7001);
    p->mutable_pick_order_trigger()->set_value(40);
    p->set_cashless_only(true);
    p->set_use_pick_rounding(false);
    p->set_vdi_mms_provider_id(3);
    p->mutable_vdi_catalog_synced_at()->set_seconds(1'677'100'000);
    p->mutable_last_visited_at()->set_seconds(1'678'000'000);
    p->set_estimated_order_to_par(12);
    p->set_num_stockouts(2);
    p->set_estimated_cash_to_collect(12'345);
    p->set_estimated_sales(67'890);
    p->set_canteen_one_mgmt_id("C1-55");
    p->set_vdi_market_id("VM-1");
    p->mutable_warehouse_id()->set_value(70);
    p->mutable_pay_to_customer_id()->set_value(80);
    p->mutable_route_id()->set_value(4);
    return l;
}

// The post box is kept apart from the address: the address text joins street, city, state and zip,
// and the box has a field of its own.
customers::Location customerLocation()
{
    customers::Location c;
    c.set_id(9);
    c.set_title("Acme HQ");
    c.set_address("1 Main St");
    c.set_city("Springfield");
    c.set_state("IL");
    c.set_zip("62701");
    c.set_po_box("PO 12");
    return c;
}

customers::Customer customer()
{
    customers::Customer c;
    c.set_id(5);
    c.set_title("Acme Corp");
    return c;
}

// The sku location id sits on the outer location, while id and code sit on the warehouse inside
// it. A UIWarehouse needs both levels.
locations::Location warehouseLocation()
{
    locations::Location l;
    l.set_sku_location_id(900);
    l.set_kind("warehouse");
    l.mutable_warehouse()->set_id(70);
    l.mutable_warehouse()->set_code("MAIN");
    return l;
}

routes::Route route()
{
    routes::Route r;
    r.set_id(4);
    r.set_code("R4");
    return r;
}

// The city is the same as that of the customer location. The search for "springfield" relies on
// this to show that only the tax area is found by city.
std::shared_ptr<UITaxArea> taxArea()
{
    auto t = std::make_shared<UITaxArea>();
    t->id = 2;
    t->name = "Metro";
    t->county = "Sangamon";
    t->city = "Springfield";
    t->code = "IL-SG";
    return t;
}

std::shared_ptr<UICommissionSubsidy> ruleSet()
{
    auto c = std::make_shared<UICommissionSubsidy>();
    c->id = 6;
    c->name = "Hospital Group";
    return c;
}

std::shared_ptr<UICustomer> payTo()
{
    auto c = std::make_shared<UICustomer>();
    c->id = 80;
    return c;
}

// The messages are locals and end with this call, so the result has to hold what it needs itself;
// the tests read customerLocation, customer and warehouse afterwards. Each call builds everything
// anew, including the tax area and the other shared objects.
UIPos fullPos()
{
    const auto loc = posLocation();
    const auto cl = customerLocation();
    const auto cu = customer();
    const auto wh = warehouseLocation();
    const auto rt = route();
    return UIPos::fromGrpc(loc, &cl, &cu, taxArea(), ruleSet(), QString("R4"), 41.5, -89.6, &wh, payTo(), &rt);
}

} // namespace

// --- Reading and writing ----------------------------------------------------------------------

TEST(UIPosGrpc, ReadsThePointOfSaleAndItsContext)
{
    test::TestPlatformScope scope;
    const UIPos p = fullPos();

    EXPECT_EQ(p.id, 31);
    EXPECT_EQ(p.skuLocationId, 501);
    EXPECT_EQ(p.code, "ACME-01");
    EXPECT_EQ(p.title, "Acme Lobby");
    EXPECT_EQ(p.machine, "AP 113");
    EXPECT_EQ(p.planogram, (PlanogramRows{{"A1", "A2", "-"}, {}, {"B1"}}));
    // The marker goes directly after "static/", in front of the file name.
    EXPECT_EQ(p.referenceImageUrl, "https://img.test/static/medium-pos31.jpg");
    EXPECT_TRUE(p.limitToPar);
    EXPECT_TRUE(p.posActive);
    EXPECT_TRUE(p.active);
    EXPECT_TRUE(p.hasDex);
    EXPECT_EQ(p.posType, PosType::vending);
    ASSERT_TRUE(p.equipment);
    EXPECT_EQ(p.equipment->size(), 2u);
    EXPECT_EQ(p.customerLocation->id(), 9);
    EXPECT_EQ(p.customer->title(), "Acme Corp");
    EXPECT_EQ(p.telemeterIdentifier, QString("TEL-9"));
    // Filled from the serial number of the message, which has no separate key serial in this test.
    EXPECT_EQ(p.keySerial, QString("SN-123"));
    EXPECT_EQ(p.scheduleRouteId, 4);
    EXPECT_EQ(p.routeTitle, QString("R4"));
    EXPECT_EQ(p.taxArea->id, 2);
    EXPECT_EQ(p.commissionSubsidyId->name, "Hospital Group");
    EXPECT_DOUBLE_EQ(p.lat, 41.5);
    EXPECT_DOUBLE_EQ(p.lon, -89.6);
    EXPECT_EQ(p.address, QString("1 Main St\nSpringfield\nIL\n62701"));
    EXPECT_EQ(p.poBox, QString("PO 12"));
    EXPECT_EQ(p.lastVisitDate, QDateTime::fromSecsSinceEpoch(1'678'000'000));
    // Comparing two QDateTime values compares moments, whatever their time spec, so local time has
    // to be checked separately.
    EXPECT_EQ(p.lastVisitDate->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(p.lastVisitId, 7001);
    EXPECT_DOUBLE_EQ(p.productLevel, 0.75);
    EXPECT_EQ(p.tags.at("Note"), QStringList{"a:b"});
    EXPECT_EQ(p.lastRemoteDexId, 888);
    EXPECT_EQ(p.lastRemoteDexAt, QDateTime::fromSecsSinceEpoch(1'677'000'000));
    EXPECT_EQ(p.productTypes, (std::vector<locations::PosProductType>{locations::Snack, locations::Drink}));
    // Derived from the delivery type " p ", not from a field of its own.
    EXPECT_TRUE(p.hasPrekit);
    EXPECT_EQ(p.pickOrderTrigger, 40);
    EXPECT_TRUE(p.cashlessOnly);
    EXPECT_FALSE(p.usePickRounding);
    EXPECT_EQ(p.workDays, (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(p.vdiMmsProviderId, 3);
    EXPECT_EQ(p.vdiCatalogSyncedAt, QDateTime::fromSecsSinceEpoch(1'677'100'000));
    ASSERT_TRUE(p.warehouse);
    EXPECT_EQ(p.warehouse->id, 70);
    // Comes from the outer location of the warehouse, not from the sku location 501 of the point
    // of sale.
    EXPECT_EQ(p.warehouse->skuLocationId, 900);
    EXPECT_EQ(p.payToCustomer->id, 80);
    EXPECT_EQ(p.stockouts, 2);
    EXPECT_EQ(p.estimatedCashToCollect, 12'345);
    EXPECT_EQ(p.estimatedSales, 67'890);
    EXPECT_EQ(p.estimatedOrder, 12);
    ASSERT_TRUE(p.defaultRoute);
    EXPECT_EQ(p.defaultRoute->id, 4);
    EXPECT_EQ(p.defaultRoute->code, "R4");
    // The route is built from its message alone, which has only an id and a code, so no truck is
    // attached.
    EXPECT_EQ(p.defaultRoute->truck, nullptr);
    EXPECT_TRUE(p.allRoutes.empty());
    EXPECT_EQ(p.canteenOneMgmtId, QString("C1-55"));
    EXPECT_EQ(p.vdiMarketId, QString("VM-1"));
    EXPECT_FALSE(p.filteredOut);
}

// A round trip: fullPos() reads posLocation() and toGrpc() writes it, so a field lost on either
// way fails here. Not everything comes back: the last block lists values that are read but must
// not be sent.
TEST(UIPosGrpc, WritesBackTheEditableFieldsOnly)
{
    test::TestPlatformScope scope;
    const locations::PointOfSale m = fullPos().toGrpc();
    const locations::Location source = posLocation();
    const locations::PointOfSale& in = source.point_of_sale();

    EXPECT_EQ(m.id(), 31);
    EXPECT_EQ(m.code(), "ACME-01");
    EXPECT_EQ(m.title(), "Acme Lobby");
    EXPECT_EQ(m.machine(), "AP 113");
    EXPECT_EQ(m.sku_location_id(), 501);
    EXPECT_EQ(m.location_id(), 9);
    EXPECT_EQ(m.planogram(), R"([["A1","A2","-"],[],["B1"]])");
    // The object holds the "medium-" address. Without the way back through the original address,
    // each save would store the smaller picture's address instead.
    EXPECT_EQ(m.reference_image_url(), in.reference_image_url());
    EXPECT_TRUE(m.limit_to_par());
    EXPECT_TRUE(m.has_dex());
    EXPECT_EQ(m.serial_number(), "SN-123");
    EXPECT_TRUE(m.cashless_only());
    EXPECT_FALSE(m.use_pick_rounding());
    EXPECT_EQ(m.vdi_mms_provider_id(), 3);
    EXPECT_TRUE(m.active());
    // Normalised from " p ", so this is one field whose written text differs from the text read.
    EXPECT_EQ(m.delivery_type(), "P");
    EXPECT_EQ(m.schedule_route_id(), 4);
    EXPECT_EQ(m.kind(), enums::VENDING);
    EXPECT_EQ(m.tax_area_id(), 2);
    EXPECT_EQ(m.commission_subsidy_id(), 6);
    // Name and value are joined again with a colon: "Note" and "a:b" give "Note:a:b".
    EXPECT_EQ(toStringList(m.tags()), (QStringList{"Division:North", "Note:a:b"}));
    EXPECT_EQ(m.telemeter_identifier(), "TEL-9");
    EXPECT_EQ(std::vector<bool>(m.open_on().begin(), m.open_on().end()), (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(m.product_types_size(), 2);
    EXPECT_EQ(m.pick_order_trigger().value(), 40);
    EXPECT_EQ(m.num_stockouts(), 2);
    EXPECT_EQ(m.estimated_cash_to_collect(), 12'345);
    EXPECT_EQ(m.estimated_sales(), 67'890);
    EXPECT_EQ(m.estimated_order_to_par(), 12);
    EXPECT_EQ(m.canteen_one_mgmt_id(), "C1-55");
    EXPECT_EQ(m.vdi_market_id(), "VM-1");
    EXPECT_EQ(m.warehouse_id().value(), 70);
    EXPECT_EQ(m.pay_to_customer_id().value(), 80);
    EXPECT_EQ(m.last_visited_at().seconds(), 1'678'000'000);
    EXPECT_EQ(m.last_visited_at().nanos(), 0);
    EXPECT_EQ(m.route_id().value(), 4);

    // Read-only values stay unset.
    EXPECT_FALSE(m.has_last_remote_dex_id());
    EXPECT_FALSE(m.has_last_remote_dex_at());
    EXPECT_FALSE(m.has_last_visit_id());
    EXPECT_FALSE(m.has_filled_to_par());
    EXPECT_FALSE(m.has_vdi_catalog_synced_at());
    EXPECT_FALSE(m.has_bill_to());
    EXPECT_FALSE(m.has_created_at());
}

// Only the id is set and no context is passed. The first half shows what the object assumes, the
// second what it then writes.
TEST(UIPosGrpc, BarePointOfSaleGivesDefaultsAndOmitsOptionalReferences)
{
    test::TestPlatformScope scope;
    locations::Location l;
    l.mutable_point_of_sale()->set_id(3);
    const UIPos p = UIPos::fromGrpc(l);

    EXPECT_TRUE(p.planogram.empty());
    EXPECT_FALSE(p.posType);
    EXPECT_FALSE(p.customerLocation);
    EXPECT_FALSE(p.address);
    EXPECT_FALSE(p.poBox);
    EXPECT_FALSE(p.lastVisitDate);
    EXPECT_FALSE(p.lastVisitId);
    EXPECT_FALSE(p.lastRemoteDexAt);
    EXPECT_FALSE(p.vdiCatalogSyncedAt);
    // An empty list of open days means open on all seven, not closed on all seven.
    EXPECT_EQ(p.workDays, std::vector<bool>(7, true));
    EXPECT_EQ(p.pickOrderTrigger, 0);
    // A missing delivery type gives false here, while a UIPos made with its default constructor
    // starts with true.
    EXPECT_FALSE(p.hasPrekit);
    EXPECT_EQ(p.warehouse, nullptr);
    EXPECT_EQ(p.defaultRoute, nullptr);
    // The list exists but is empty, which is a different state from having no list.
    ASSERT_TRUE(p.equipment);
    EXPECT_TRUE(p.equipment->empty());

    const locations::PointOfSale m = p.toGrpc();
    // References and dates that are missing must stay unset rather than be written as 0, so that a
    // reader can tell "none" from a value.
    EXPECT_FALSE(m.has_location_id());
    EXPECT_FALSE(m.has_planogram());
    EXPECT_FALSE(m.has_last_visited_at());
    EXPECT_FALSE(m.has_warehouse_id());
    EXPECT_FALSE(m.has_pay_to_customer_id());
    EXPECT_FALSE(m.has_route_id());
    EXPECT_EQ(m.kind(), enums::NO_POS);
    // These two are written as 0 when the object has no tax area and no commission group.
    EXPECT_EQ(m.tax_area_id(), 0);
    EXPECT_EQ(m.commission_subsidy_id(), 0);
    // A trigger of 0 is written as a set value, so it cannot be mistaken for a missing one.
    EXPECT_TRUE(m.has_pick_order_trigger());
    EXPECT_EQ(m.pick_order_trigger().value(), 0);
    // The message read had no open days; after one read and write the assumed seven are spelled
    // out.
    EXPECT_EQ(m.open_on_size(), 7);
    EXPECT_EQ(m.delivery_type(), "");
    // Present although the message read did not set them: an empty text is sent rather than
    // nothing.
    EXPECT_TRUE(m.has_telemeter_identifier());
    EXPECT_TRUE(m.has_canteen_one_mgmt_id());
}

// The starting values of an object that does not come from a message. They differ from those of a
// bare message, above all in hasPrekit.
TEST(UIPosGrpc, NewPointOfSaleDefaults)
{
    test::TestPlatformScope scope;
    const UIPos p;
    EXPECT_EQ(p.id, 0);
    EXPECT_TRUE(p.posActive);
    EXPECT_TRUE(p.active);
    EXPECT_TRUE(p.hasPrekit);
    EXPECT_TRUE(p.usePickRounding);
    EXPECT_EQ(p.workDays, std::vector<bool>(7, true));
    // The text form of a UUID without braces: 32 hex digits and 4 hyphens.
    EXPECT_EQ(p.uuid.size(), 36);
    EXPECT_FALSE(p.lastRemoteDexId);
    const locations::PointOfSale m = p.toGrpc();
    // Follows from hasPrekit being true at the start; the bare message above ends with an empty
    // delivery type.
    EXPECT_EQ(m.delivery_type(), "P");
    EXPECT_EQ(m.telemeter_identifier(), "");
}

// The uuid belongs to the object and not to the point of sale: reading the same data twice gives
// two uuids, so it cannot be used to match id 31 across two reads.
TEST(UIPosGrpc, UuidIsNewPerBuildAndKeptByCopy)
{
    test::TestPlatformScope scope;
    const UIPos a = fullPos();
    const UIPos b = fullPos();
    EXPECT_NE(a.uuid, b.uuid);

    const UIPos c = a.copy();
    EXPECT_EQ(c.uuid, a.uuid);
    // The copy is shallow for references, so a change made to this tax area is visible through
    // both objects.
    EXPECT_EQ(c.taxArea, a.taxArea); // the same referenced objects
    EXPECT_EQ(c.warehouse, a.warehouse);
    EXPECT_EQ(c.planogram, a.planogram);
}

// Both members start with the same text, but toGrpc() takes serialNumber. An assignment to
// keySerial therefore stays in the object and does not reach the message.
TEST(UIPosGrpc, KeySerialIsReadOnly)
{
    test::TestPlatformScope scope;
    UIPos p = fullPos();
    EXPECT_EQ(p.keySerial, p.serialNumber);
    p.keySerial = "KEY-999";
    EXPECT_EQ(p.toGrpc().serial_number(), "SN-123");
}

// The text counts as prekit when it is exactly one P after trimming, in either case. Other texts
// are not preserved: "X" and "PP" are read as no prekit and written back as an empty text.
TEST(UIPosGrpc, DeliveryTypeAndPrekit)
{
    test::TestPlatformScope scope;
    struct Case {
        const char* deliveryType;
        bool hasPrekit;
        const char* written;
    };
    const Case cases[] = {{" p ", true, "P"}, {"P", true, "P"}, {"", false, ""}, {"   ", false, ""}, {"X", false, ""}, {"PP", false, ""}};
    for (const auto& c : cases) {
        locations::Location l;
        l.mutable_point_of_sale()->set_delivery_type(c.deliveryType);
        const UIPos p = UIPos::fromGrpc(l);
        EXPECT_EQ(p.hasPrekit, c.hasPrekit) << c.deliveryType;
        EXPECT_EQ(p.toGrpc().delivery_type(), c.written) << c.deliveryType;
    }
}

// Zero seconds stands for "no date" in both fields, so they must not appear as a day in 1970, and
// the visit date must not be written back.
TEST(UIPosGrpc, LastVisitedAtOfZeroSecondsIsAbsent)
{
    test::TestPlatformScope scope;
    locations::Location l = posLocation();
    l.mutable_point_of_sale()->mutable_last_visited_at()->set_seconds(0);
    l.mutable_point_of_sale()->mutable_vdi_catalog_synced_at()->set_seconds(0);
    const UIPos p = UIPos::fromGrpc(l);
    EXPECT_FALSE(p.lastVisitDate);
    EXPECT_FALSE(p.vdiCatalogSyncedAt);
    EXPECT_FALSE(p.toGrpc().has_last_visited_at());
}

// The id decides whether the time is used. With id 0 the valid time from posLocation() is ignored.
TEST(UIPosGrpc, LastRemoteDexAtOnlyWithARemoteDexId)
{
    test::TestPlatformScope scope;
    locations::Location l = posLocation();
    l.mutable_point_of_sale()->set_last_remote_dex_id(0);
    EXPECT_FALSE(UIPos::fromGrpc(l).lastRemoteDexAt);
    // With an id the time is read even when it is 0 seconds.
    l.mutable_point_of_sale()->set_last_remote_dex_id(5);
    // An unset timestamp reads as 0 seconds in protobuf, so the result is the epoch and not an
    // empty date. This is the opposite of the last visit rule above.
    l.mutable_point_of_sale()->clear_last_remote_dex_at();
    EXPECT_EQ(UIPos::fromGrpc(l).lastRemoteDexAt, QDateTime::fromSecsSinceEpoch(0));
}

// The marker is put in after the first "static/" only, is not added twice, and an address without
// "static/" stays as it is. An empty address stays empty.
TEST(UIPosGrpc, ReferenceImageAddress)
{
    struct Case {
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {"https://x.test/static/a.jpg", "https://x.test/static/medium-a.jpg"},
        {"https://x.test/static/medium-a.jpg", "https://x.test/static/medium-a.jpg"},
        {"static/b/static/c.jpg", "static/medium-b/static/c.jpg"},
        {"https://x.test/img/a.jpg", "https://x.test/img/a.jpg"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIPos::mediumImageUrl(c.stored), c.shown) << c.stored.toStdString();
        // Going to the medium address and back must leave no marker; otherwise the written address
        // would still name the smaller picture.
        EXPECT_FALSE(UIPos::originalImageUrl(UIPos::mediumImageUrl(c.stored)).contains("static/medium-"));
    }
    EXPECT_EQ(UIPos::originalImageUrl("https://x.test/static/medium-a.jpg"), "https://x.test/static/a.jpg");
}

// The four parts always take their own line, so a missing city leaves an empty line: "1 Main St",
// "", "IL" give "1 Main St\n\nIL". Blank space at the end is cut but leading empty lines stay,
// line breaks inside a part are removed, and an address of nothing but blanks gives no value at
// all.
TEST(UIPosGrpc, AddressLines)
{
    struct Case {
        const char* address;
        const char* city;
        const char* state;
        const char* zip;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"1 Main St", "", "IL", "", QString("1 Main St\n\nIL")},
        {"1 Main\nSt", "Springfield", "IL", "62701", QString("1 MainSt\nSpringfield\nIL\n62701")},
        {"", "", "", "62701", QString("\n\n\n62701")},
        {"", "", "", "", std::nullopt},
        {"  ", "\n", " ", "", std::nullopt},
        {"1 Main St  ", "", "", "", QString("1 Main St")},
    };
    for (const auto& c : cases) {
        customers::Location l;
        l.set_address(c.address);
        l.set_city(c.city);
        l.set_state(c.state);
        l.set_zip(c.zip);
        EXPECT_EQ(UIPos::addressLines(l), c.expected) << c.address << "|" << c.zip;
    }
}

// --- Planogram rows -----------------------------------------------------------------------------

TEST(UIPosPlanogram, ReadingAndWriting)
{
    test::TestPlatformScope scope;
    struct Case {
        const char* stored;
        PlanogramRows rows;
        // Whether the written message has a planogram at all; writtenText is compared only when
        // this is true.
        bool written;
        const char* writtenText;
    };
    const Case cases[] = {
        {"null", {}, false, ""},
        {"[]", {}, false, ""},
        {"[[]]", {{}}, true, "[[]]"},
        {R"([["A\"1","-"]])", {{"A\"1", "-"}}, true, R"([["A\"1","-"]])"},
    };
    for (const auto& c : cases) {
        locations::Location l;
        l.mutable_point_of_sale()->set_planogram(c.stored);
        const UIPos p = UIPos::fromGrpc(l);
        EXPECT_EQ(p.planogram, c.rows) << c.stored;
        const auto m = p.toGrpc();
        EXPECT_EQ(m.has_planogram(), c.written) << c.stored;
        if (c.written) {
            EXPECT_EQ(m.planogram(), c.writtenText);
        }
    }
}

// The text must be a list of lists of strings, and a single wrong cell or row rejects all of it:
// [["A1", 2]] does not keep A1. Writing then leaves the field unset, so the empty rows are not
// sent in place of the text that could not be read.
TEST(UIPosPlanogram, UnreadableTextIsLoggedAndNeverOverwritten)
{
    test::TestPlatformScope scope;
    const char* bad[] = {"not json", "{\"a\":1}", "[1,2]", "[[\"A1\", 2]]", "[[\"A1\"], null]", "\"A1\""};
    for (const char* text : bad) {
        // The log is shared, so without this the line logged for one text would satisfy the check
        // for the next.
        Logger::instance().resetForTests();
        locations::Location l;
        // The log line names the point of sale by this id.
        l.mutable_point_of_sale()->set_id(12);
        l.mutable_point_of_sale()->set_planogram(text);
        const UIPos p = UIPos::fromGrpc(l);
        EXPECT_TRUE(p.planogram.empty()) << text;
        EXPECT_TRUE(Logger::instance().getLog().contains("UIPos 12: unreadable planogram")) << text;
        EXPECT_FALSE(p.toGrpc().has_planogram()) << text;
    }
    // No text at all is simply no planogram.
    Logger::instance().resetForTests();
    locations::Location empty;
    empty.mutable_point_of_sale()->set_planogram("");
    EXPECT_TRUE(UIPos::fromGrpc(empty).planogram.empty());
    EXPECT_EQ(Logger::instance().getLog(), "");
}

// Having no rows object gives "null", while rows are written as compact JSON with empty ones kept.
TEST(UIPosPlanogram, PlanogramDataText)
{
    PlanogramData data;
    EXPECT_EQ(data.type, PlanogramType::configured);
    EXPECT_FALSE(data.skuLocationId);
    EXPECT_FALSE(data.inventory);
    EXPECT_EQ(data.planogramJson(), "null");
    data.planogram = PlanogramRows{{"A1", "-"}, {}};
    EXPECT_EQ(data.planogramJson(), R"([["A1","-"],[]])");
    EXPECT_EQ(toString(PlanogramType::empty), "PlanogramType.empty");
}

// --- Search, chips, pin, text ---------------------------------------------------------------------

TEST(UIPosSearch, ReturnCategories)
{
    test::TestPlatformScope scope;
    const UIPos p = fullPos();
    struct Case {
        QString text;
        QStringList expected;
    };
    // Matching ignores case and finds parts of a text; the result names the fields in a fixed
    // order. "acme" is in ACME-01, Acme HQ, Acme Lobby and Acme Corp, hence four names. "MAIN"
    // finds only the street 1 Main St, although the warehouse has the code MAIN. County, code and
    // city of the tax area share one name.
    const Case cases[] = {
        {"", {}},
        {"acme", {"Code", "Customer Location", "Title", "Customer"}},
        {"MAIN", {"Customer Address"}},
        {"r4", {"Route"}},
        {"tel-", {"Telemeter Identifier"}},
        {"hospital", {"Commission Group"}},
        {"sangamon", {"Tax Area"}},
        {"il-sg", {"Tax Area"}},
        {"springfield", {"Tax Area"}}, // the city of the customer location is not searched
        {"veq-77", {"VEQ"}},
        {"veq-78", {}}, // only the first equipment
        {"lobby", {"Title"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.returnCategories(c.text, false), c.expected) << c.text.toStdString();

    // Plain comparison: quote marks are not ignored.
    UIPos quoted;
    // UISkuLocation behaves differently: its search drops quote marks, as its own test below
    // shows.
    quoted.title = "Joe's";
    EXPECT_EQ(quoted.returnCategories("joe's", false), QStringList{"Title"});
    EXPECT_TRUE(quoted.returnCategories("joes", false).isEmpty());
}

// The message still carries location id 9, but the names and the street come from the customer
// messages, which are not passed here.
TEST(UIPosSearch, WithoutCustomerLocationNoCustomerResults)
{
    test::TestPlatformScope scope;
    locations::Location l = posLocation();
    const UIPos p = UIPos::fromGrpc(l);
    EXPECT_TRUE(p.returnCategories("acme hq", false).isEmpty());
    EXPECT_TRUE(p.returnCategories("main st", false).isEmpty());
}

// The order of the chips is part of what is tested, since the cases below address them by index.
TEST(UIPosSearch, DefaultCategories)
{
    test::TestPlatformScope scope;
    const auto chips = UIPos::posDefaultCategories();
    ASSERT_EQ(chips.size(), 6u);
    const QStringList names = {"Micromarket", "Vending", "Delivery", "Active", "Last Remote", "Archived"};
    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i].name, names[int(i)]);
        EXPECT_EQ(chips[i].type, DefaultCategoryType::FILTER);
        // Only the last chip, Archived, asks for hidden entries to be shown.
        EXPECT_EQ(chips[i].showHidden, i == 5) << i;
    }

    UIPos market;
    market.posType = PosType::micromarket;
    // An id of 0 is set but counts as no remote reading: the Last Remote chip must drop this one
    // just like the one without an id.
    market.lastRemoteDexId = 0;
    UIPos vending;
    vending.posType = PosType::vending;
    vending.lastRemoteDexId = 41;
    // With both flags off, the Active chip drops it and the Archived chip keeps it.
    vending.posActive = false;
    vending.active = false;
    UIPos made; // made in the application: no remote DEX id, no type
    made.posType = PosType::delivery;

    struct Case {
        int chip;
        bool market, vending, made;
    };
    // Each row is a chip index followed by whether it keeps market, vending and made. Row 3,
    // Active, keeps market and made because both still have the starting flags.
    const Case cases[] = {
        {0, true, false, false}, {1, false, true, false}, {2, false, false, true},
        {3, true, false, true},  {4, false, true, false}, {5, false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chips[c.chip].keeps(market), c.market) << chips[c.chip].name.toStdString();
        EXPECT_EQ(chips[c.chip].keeps(vending), c.vending) << chips[c.chip].name.toStdString();
        EXPECT_EQ(chips[c.chip].keeps(made), c.made) << chips[c.chip].name.toStdString();
    }
    EXPECT_FALSE(vending.isActive());
}

TEST(UIPosText, PinAndTextForm)
{
    test::TestPlatformScope scope;
    const UIPos p = fullPos();
    EXPECT_EQ(p.pinId(), 31);
    EXPECT_EQ(p.groupTitle(), "point_of_sales");
    EXPECT_EQ(p.pinTitle(), "Acme Lobby (ACME-01)");

    const QString text = p.toString();
    // Pins the order of the fields as well as their values. The delivery type is printed as read,
    // blanks included, although it would be written as "P".
    EXPECT_TRUE(text.startsWith("UIPos(id: 31, skuLocationId: 501, code: ACME-01, title: Acme Lobby, machine: AP 113, "
                                "planogram: [[A1, A2, -], [], [B1]], referenceImageUrl: https://img.test/static/medium-pos31.jpg, "
                                "limitToPar: true, posActive: true, hasDex: true, serialNumber: SN-123, deliveryType:  p , "
                                "posType: PosType.vending, equipment: ["))
        << text.toStdString();
    // The line breaks of the address are printed as they are, so the text form can span several
    // lines.
    EXPECT_TRUE(text.contains(", lat: 41.5, lon: -89.6, address: 1 Main St\nSpringfield\nIL\n62701, "));
    EXPECT_TRUE(text.contains(", productTypes: [Snack, Drink], hasPrekit: true, pickOrderTrigger: 40, "
                              "cashlessOnly: true, usePickRounding: false, workDays: [true, true, true, true, true, false, false], "
                              "auditLog: null, vdiMmsProviderId: 3, poBox: PO 12, "))
        << text.toStdString();
    // The route's own text is inserted here, so a change to its format does not break this test.
    EXPECT_TRUE(text.endsWith(", stockouts: 2, estimatedCashToCollect: 12345, estimatedSales: 67890, estimatedOrder: 12, defaultRoute: " +
                              p.defaultRoute->toString() + ", allRoutes: [])"))
        << text.toStdString();
    // The uuid is new for each build; printing it would make the texts of two equal points of sale
    // differ.
    EXPECT_FALSE(text.contains("uuid"));
    EXPECT_FALSE(text.contains("filteredOut"));
}

// --- Stock holders --------------------------------------------------------------------------------

TEST(UISkuLocationGrpc, TitleByKindAndAddress)
{
    // All three holders are filled at once, so that kind alone decides which title is taken. It is
    // compared without regard to case, and an empty kind ends with the truck's description.
    locations::Location l;
    l.set_sku_location_id(44);
    l.mutable_point_of_sale()->set_title("Lobby");
    l.mutable_warehouse()->set_code("MAIN");
    l.mutable_truck()->set_description("Truck 7");
    l.mutable_position()->set_address("1 Main St");
    l.mutable_position()->set_city("Springfield");
    l.mutable_position()->set_zip("62701");

    struct Case {
        const char* kind;
        const char* title;
    };
    const Case cases[] = {{"PointOfSale", "Lobby"}, {"WAREHOUSE", "MAIN"}, {"truck", "Truck 7"}, {"", "Truck 7"}};
    for (const auto& c : cases) {
        l.set_kind(c.kind);
        const UISkuLocation s = UISkuLocation::fromGrpc(l);
        EXPECT_EQ(s.title, c.title) << c.kind;
        // Kind is kept as received: "WAREHOUSE" is not turned into lower case.
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.id, 44);
        EXPECT_EQ(s.address, "1 Main St");
        EXPECT_EQ(s.city, "Springfield");
        EXPECT_EQ(s.zip, "62701");
    }

    // Without a position the address parts are empty texts and need no check for a missing value.
    l.clear_position();
    const UISkuLocation bare = UISkuLocation::fromGrpc(l);
    EXPECT_EQ(bare.address, "");
    EXPECT_EQ(bare.city, "");
    EXPECT_EQ(bare.zip, "");
}

TEST(UISkuLocationSearch, ReturnCategories)
{
    // The title contains quote marks and "North" also occurs in the address and the city, so one
    // search can hit three fields while "main north" matches the title only once the marks are
    // ignored.
    UISkuLocation s;
    s.title = "Main \"North\"";
    s.kind = "warehouse";
    s.address = "1 North Rd";
    s.city = "Northbrook";
    s.zip = "60062";
    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {}},
        {"north", {"Title", "Address", "City"}},
        {"main north", {"Title"}}, // quote marks ignored
        {"WARE", {"Kind"}},
        {"600", {"Zip"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.returnCategories(c.text, false), c.expected) << c.text.toStdString();
}

} // namespace OLP_TEST_FILE
