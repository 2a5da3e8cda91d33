/*
 * Checks how a visit message is turned into a UIVisit and how the result then answers for status
 * labels, search and chips, together with the smaller types around it: items, media, user agent
 * and count operations. The visit conversion tests start from vendingVisit(), alter the fields
 * under test, and hand the surrounding records to UIVisit::from through sources(). Some of those
 * records travel as raw pointers, so the locals behind them have to stay alive across the call.
 * Tests that build a visit first create a TestPlatformScope, and the status labels depend on its
 * fixed time. The division chips read a static source shared by the whole process, so the test
 * that sets it also resets it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "models/UICustomer.h"
#include "models/UIVisit.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The length is passed explicitly so that the string holds exactly 16 raw bytes, whatever their
// values. Messages carrying these bytes are expected to read back as kUuidText, so the two
// constants must be changed together.
const std::string kUuidBytes("\x5a\x1b\x2c\x3d\x4e\x5f\x46\x07\x88\x19\x2a\x3b\x4c\x5d\x6e\x7f", 16);
const char* kUuidText = "5a1b2c3d-4e5f-4607-8819-2a3b4c5d6e7f";

// Builds epoch seconds from a local wall-clock time. The number differs between time zones, but
// "8:00 on that day" stays 8:00, which the comparisons with local midnight need.
qint64 localSeconds(int y, int m, int d, int h, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime).toSecsSinceEpoch();
}

// Returned by value: a caller stores it in a local before putting its address into Sources,
// because a pointer to the temporary would dangle.
locations::PointOfSale pointOfSale(enums::PosType kind)
{
    locations::PointOfSale p;
    p.set_id(31);
    p.set_code("VM-031");
    p.set_title("Lobby Snacks");
    p.set_tax_area_id(4);
    p.set_kind(kind);
    p.set_bill_to(locations::BillToLocation);
    return p;
}

// Tags are passed as whole "Name:Value" texts, for example "Division:East". An empty list gives a
// route with no tags, which still has its id and code.
std::shared_ptr<const routes::Route> routeWithTags(std::initializer_list<const char*> tags)
{
    auto r = std::make_shared<routes::Route>();
    r->set_id(9);
    r->set_code("North-1");
    for (const char* t : tags)
        r->add_tags(t);
    return r;
}

// A completed vending visit with every figure set.
visits::Visit vendingVisit()
{
    // Values are chosen so that a mix-up shows: money is in hundredths (refunds of 150 must read
    // as 1.5), signs differ, and bills of 12000 plus coins of 1115 give the 13115 behind the
    // counted money.
    visits::Visit v;
    v.set_id(1001);
    v.mutable_uuid()->set_value(kUuidBytes);
    v.mutable_created_at()->set_seconds(localSeconds(2023, 3, 6, 8));
    v.mutable_started_at()->set_seconds(localSeconds(2023, 3, 6, 8, 5));
    v.mutable_completed_at()->set_seconds(localSeconds(2023, 3, 6, 8, 40));
    v.set_cash_bag_number("B-77");
    v.set_refunds(150);
    v.set_change(-25);
    v.set_sku_location_id(501);
    v.set_status("Completed");
    v.set_route_id(9);
    v.set_type_of_work("service");
    // The surrounding blanks are deliberate input: the text must be carried over untrimmed, and
    // type() must cope with it.
    v.set_type_of_work_actual("  collect ");
    v.set_actual_planogram("[[\"A1\",\"-\"],[]]");
    v.set_dex_file_id(88);
    v.mutable_exceptions()->set_no_dex(true);
    v.mutable_exceptions()->set_stockout(true);
    v.set_ref_id("REF-1");
    v.set_adds(40);
    v.set_estimated_bringbacks(3);
    v.set_spoiled(2);
    v.set_removed(1);
    auto* c = v.mutable_collect();
    c->set_actual_sales_bills(12'000);
    c->set_actual_sales_coins(1'115);
    c->mutable_meter_os()->set_value(-250);
    // A wrapper that is present and holds 0, unlike the DEX over/short, which is not set at all.
    // The pair shows that a zero and a missing figure stay distinguishable after conversion.
    c->mutable_product_os()->set_value(0);
    c->mutable_expected_coins()->set_value(900);
    c->set_total_cashless_sales(4'400);
    v.set_total_actual_sales(13'115);
    v.set_total_product_sales(17'505);
    v.set_total_sal_taxes(812);
    v.set_total_cashless_sales(4'400);
    v.set_total_cash_sales(13'115);
    v.mutable_pick_order_id()->set_value(0);
    v.mutable_filled()->set_to_par_start(0.5);
    v.mutable_filled()->set_to_par_end(1.0);
    v.set_number_of_stockout_exceptions(2);
    v.mutable_meters()->mutable_tube_cash()->set_value(3'500);
    v.mutable_meters()->mutable_coinmech_dex_content()->set_value(77);
    v.set_notes("Door sticks");
    v.set_ai_counted(true);
    auto* ua = v.mutable_user_agent();
    ua->set_client_name("ZizidDriver");
    ua->set_client_version("5.1");
    ua->set_system("Android 13");
    ua->set_raw("ZizidDriver/5.1 (Android 13)");

    auto* item = v.add_items();
    item->set_visit_id(1001);
    item->mutable_uuid()->set_value(kUuidBytes);
    item->set_sku_id(700);
    item->mutable_price()->set_value(175);
    item->set_add(6);
    item->set_add_actual(-1);
    item->set_current(4);
    item->set_current_actual(5);
    item->set_end(10);
    item->mutable_par()->set_value(12);
    item->set_position("A1");
    item->set_product_sales(1'115);
    item->set_dex_price(180);
    item->mutable_exceptions()->set_dex_price_mismatch(true);
    item->set_edited(true);
    // A line with nothing but a SKU id that no test puts in the product map, so it covers both a
    // failed lookup and absent optional fields.
    auto* unknown = v.add_items();
    unknown->set_sku_id(999);

    v.add_images()->mutable_uuid()->set_value(kUuidBytes);
    auto* video = v.add_video();
    video->set_id(3);
    video->set_name("restock.mp4");
    video->set_path("videos/restock.mp4");
    video->set_metadata("{\"duration\":125}");
    v.add_signs()->set_name("signature");
    auto* op = v.add_count_money_operations();
    op->set_cash_bag_number("B-77");
    op->set_coins(1115);
    op->set_route_id(9);
    op->mutable_timestamp()->set_seconds(1'678'100'000);
    return v;
}

// Lets a test fill in just the records it needs inside the call to UIVisit::from; whatever the
// callback leaves alone keeps its default. The returned copy still points at the caller's objects.
UIVisit::Sources sources(const std::function<void(UIVisit::Sources&)>& fill)
{
    UIVisit::Sources s;
    fill(s);
    return s;
}

} // namespace

// Follows one message through every join. SKU 700 finds the product in the first map, and that
// product's image id 5 then finds the image in the second, so both maps must be supplied and their
// keys must agree with the ids in the records.
TEST(UIVisit, FromReadsEveryFigureOfAVendingVisit)
{
    test::TestPlatformScope platform;
    auto product = std::make_shared<products::Product>();
    product->set_id(70);
    product->set_product_image_id(5);
    ProductsBySkuId products;
    products.insert(700, product);
    auto image = std::make_shared<products::ProductImage>();
    image->set_id(5);
    ProductImagesById images;
    images.insert(5, image);
    auto customer = std::make_shared<customers::Customer>();
    customer->set_title("Acme Offices");
    auto location = std::make_shared<UILocation>();
    location->id = 61;
    const auto pos = pointOfSale(enums::VENDING);
    const auto route = routeWithTags({});

    const UIVisit v = UIVisit::from(vendingVisit(), sources([&](UIVisit::Sources& s) {
        s.productsBySkuId = &products;
        s.imagesById = &images;
        s.customer = customer;
        s.pointOfSale = &pos;
        s.title = QStringLiteral("Acme HQ");
        s.route = route;
        s.location = location;
    }));

    EXPECT_EQ(v.id, 1001);
    // A visit counts as existing here because it carries a uuid and is not discarded; the tests
    // further down show that either condition alone turns the flag on.
    EXPECT_FALSE(v.isNew);
    EXPECT_EQ(v.uuid, kUuidText);
    EXPECT_EQ(v.startedAt, localSeconds(2023, 3, 6, 8, 5));
    EXPECT_EQ(v.posId, 31);
    EXPECT_EQ(v.posCode, "VM-031");
    EXPECT_EQ(v.posTitle, "Lobby Snacks");
    EXPECT_EQ(v.taxAreaId, 4);
    EXPECT_EQ(v.posType, PosType::vending);
    EXPECT_EQ(v.billTo, locations::BillToLocation);
    EXPECT_EQ(v.customerLocationId, 61);
    // The visit's title comes from Sources, while the point of sale's own title goes to posTitle.
    // Search later reports the two under different categories.
    EXPECT_EQ(v.title, "Acme HQ");
    EXPECT_EQ(v.route, route);
    EXPECT_EQ(v.customer, customer);
    // Hundredths become whole currency units: 150 / 100 = 1.5 and -25 / 100 = -0.25, with the sign
    // kept.
    EXPECT_EQ(v.refunds, 1.5);
    EXPECT_EQ(v.change, -0.25);
    EXPECT_TRUE(v.noDex);
    EXPECT_TRUE(v.stockout);
    EXPECT_FALSE(v.slowSales);
    EXPECT_EQ(v.meterOverShort, -2.5);
    EXPECT_EQ(v.productOverShort, 0.0);
    // No DEX figure was set in the collect record, so the value is absent and not 0.0, as the
    // product figure above is.
    EXPECT_EQ(v.dexOverShort, std::nullopt);
    // Doubles are compared exactly here. 17505 / 100.0 rounds to the same double as the literal
    // 175.05, while multiplying by 0.01 need not, so a change in how the model scales money can
    // break this line.
    EXPECT_EQ(v.totalProductSales, 175.05);
    EXPECT_EQ(v.countedMoney, 131.15);
    // Bills and coins stay in hundredths, unlike countedMoney just above: (12000 + 1115) / 100 =
    // 131.15.
    EXPECT_EQ(v.bills, 12'000);
    EXPECT_EQ(v.coins, 1'115);
    EXPECT_EQ(v.totalSalTaxes, 812);
    // The outer parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces. The empty second row must survive parsing, since dropping it would shift
    // the rows after it.
    EXPECT_EQ(v.actualPlanogram, (std::vector<QStringList>{{"A1", "-"}, {}}));
    EXPECT_TRUE(v.hasActualPlanogram);
    EXPECT_EQ(v.typeOfWork, "  collect "); // the actual type wins when not blank
    EXPECT_EQ(v.type(), UIVisitType::service); // "  collect " lower-cased is no known text
    EXPECT_EQ(v.filledToParEnd, 1.0);
    EXPECT_EQ(v.pickOrderId, 0);
    EXPECT_EQ(v.numberOfStockoutExceptions, 2);
    EXPECT_EQ(v.signs.size(), 1u);
    EXPECT_TRUE(v.aiCounted);
    EXPECT_EQ(v.notes, "Door sticks");

    // ASSERT stops the test on a wrong size; with EXPECT the indexing below would run on and read
    // past the end of the vector.
    ASSERT_EQ(v.items.size(), 2u);
    const UIVisitItem& line = v.items[0];
    EXPECT_EQ(line.uuid, kUuidText);
    EXPECT_EQ(line.skuId, 700);
    EXPECT_EQ(line.product, product);
    EXPECT_EQ(line.productImage, image);
    EXPECT_EQ(line.price, 175);
    EXPECT_EQ(line.addActual, -1);
    EXPECT_EQ(line.currentActual, 5);
    EXPECT_EQ(line.par, 12);
    // Product sales are scaled to 11.15, whereas the line's price stays at 175 hundredths.
    EXPECT_EQ(line.productSales, 11.15);
    EXPECT_TRUE(line.hasExceptions());
    EXPECT_TRUE(line.edited);
    EXPECT_EQ(v.items[1].product, nullptr);
    EXPECT_EQ(v.items[1].productImage, nullptr);
    // An item without a uuid keeps it absent. The visit itself is treated differently and is given
    // a fresh one.
    EXPECT_EQ(v.items[1].uuid, std::nullopt);

    ASSERT_EQ(v.photos.size(), 1u);
    EXPECT_EQ(v.photos[0].uuid, kUuidText);
    EXPECT_EQ(v.photos[0].type(), MediaType::photo);
    ASSERT_EQ(v.videos.size(), 1u);
    // 125 seconds split into 125 / 60 = 2 and 125 % 60 = 5. The seconds are not padded, so the
    // text is "2:5" and not "2:05".
    EXPECT_EQ(v.videos[0].duration, "2:5");
    EXPECT_EQ(v.videos[0].path, "videos/restock.mp4");
    // media() joins both lists with photos ahead of videos, so with one of each the video sits at
    // index 1.
    const auto media = v.media();
    ASSERT_EQ(media.size(), 2u);
    EXPECT_EQ(media[1]->type(), MediaType::video);

    ASSERT_TRUE(v.meters);
    EXPECT_EQ(v.meters->tubeCash, 3'500);
    EXPECT_EQ(v.meters->coinMechDexContent, 77);
    // A reading the message does not carry stays absent rather than reading as 0.
    EXPECT_EQ(v.meters->cashOut, std::nullopt);
    ASSERT_TRUE(v.collect);
    EXPECT_EQ(v.collect->expectedCoins, 900);
    EXPECT_EQ(v.collect->expectedBills, std::nullopt);
    EXPECT_EQ(v.collect->totalCashlessSales, 4'400);

    ASSERT_TRUE(v.countMoneyOperations);
    ASSERT_EQ(v.countMoneyOperations->size(), 1u);
    EXPECT_EQ(v.countMoneyOperations->at(0).timestamp, QDateTime::fromSecsSinceEpoch(1'678'100'000, Qt::UTC));
    // QDateTime's equality compares instants and ignores how they are expressed, so the check
    // above would also pass for a local time. The UTC form needs this check of its own.
    EXPECT_EQ(v.countMoneyOperations->at(0).timestamp.timeSpec(), Qt::UTC);
    ASSERT_TRUE(v.userAgent);
    EXPECT_EQ(v.userAgent->clientInfo(true), "ZizidDriver 5.1 Android 13");
}

// The meters and collect records are exposed according to the type of the point of sale, even
// though the message holds both in each case. Micromarkets are the mixed case, with collect but no
// meters, and an unknown type gets neither.
TEST(UIVisit, CollectAndMetersDependOnThePointOfSaleType)
{
    test::TestPlatformScope platform;
    struct Case {
        std::optional<enums::PosType> kind;
        bool meters;
        bool collect;
    };
    const Case cases[] = {
        {enums::VENDING, true, true},   {enums::FOOD, true, true},       {enums::MICROMARKET, false, true},
        {enums::DELIVERY, false, false}, {enums::NONREVENUE, false, false}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Both branches of the conditional need the same type, so the row without a kind gets an
        // unused default object here. The lambda below then passes a null pointer for it.
        const auto pos = c.kind ? pointOfSale(*c.kind) : locations::PointOfSale();
        const UIVisit v = UIVisit::from(vendingVisit(), sources([&](UIVisit::Sources& s) {
            s.pointOfSale = c.kind ? &pos : nullptr;
        }));
        // For the row without a kind, -1 is printed in the failure message to tell it from the
        // real types.
        EXPECT_EQ(v.meters.has_value(), c.meters) << (c.kind ? *c.kind : -1);
        EXPECT_EQ(v.collect.has_value(), c.collect) << (c.kind ? *c.kind : -1);
        // The collect figures themselves are read whatever the type.
        EXPECT_EQ(v.countedMoney, 131.15);
    }

    // Without a point of sale its fields stay absent.
    const UIVisit bare = UIVisit::from(vendingVisit());
    EXPECT_EQ(bare.posId, std::nullopt);
    EXPECT_EQ(bare.posCode, std::nullopt);
    EXPECT_EQ(bare.posType, std::nullopt);
    EXPECT_EQ(bare.title, std::nullopt);
    // Unlike the point-of-sale fields, a missing customer location reads as 0 and not as an absent
    // value.
    EXPECT_EQ(bare.customerLocationId, 0);

    // A visit without a collect record counts no money; dexOs of 250 reads as 2.5.
    visits::Visit noCollect = vendingVisit();
    noCollect.clear_collect();
    const UIVisit nc = UIVisit::from(noCollect);
    // total_actual_sales is still 13115 in this message, so a result of 0.0 shows that the counted
    // money is taken from the collect record and not from the visit's totals.
    EXPECT_EQ(nc.countedMoney, 0.0);
    EXPECT_EQ(nc.bills, 0);
    EXPECT_EQ(nc.meterOverShort, std::nullopt);
    visits::Visit withDex = vendingVisit();
    withDex.mutable_collect()->mutable_dex_os()->set_value(250);
    EXPECT_EQ(UIVisit::from(withDex).dexOverShort, 2.5);
}

// For a discarded visit, from() takes a shorter path that keeps what identifies the visit and its
// place (ids, point of sale, title, route, status) and leaves the recorded work behind. The
// message is otherwise complete, so each default below is the result of skipping and not of
// missing input.
TEST(UIVisit, DiscardedVisitIsReduced)
{
    test::TestPlatformScope platform;
    visits::Visit m = vendingVisit();
    m.set_status("Discarded");
    // A non-zero id replaces the 0 from vendingVisit(), so a copied value cannot be confused with
    // a zero default.
    m.mutable_pick_order_id()->set_value(44);
    const auto pos = pointOfSale(enums::VENDING);
    const auto route = routeWithTags({});
    const UIVisit v = UIVisit::from(m, sources([&](UIVisit::Sources& s) {
        s.pointOfSale = &pos;
        s.title = QStringLiteral("Acme");
        s.route = route;
    }));

    EXPECT_EQ(v.id, 1001);
    EXPECT_EQ(v.uuid, kUuidText);
    // The flag is on although the visit has both an id and a uuid, so isNew must not be read as
    // "has no id yet".
    EXPECT_TRUE(v.isNew);
    EXPECT_EQ(v.createdAt, 0);
    EXPECT_EQ(v.startedAt, 0);
    EXPECT_EQ(v.completedAt, 0);
    EXPECT_EQ(v.posCode, "VM-031");
    EXPECT_EQ(v.posType, PosType::vending);
    EXPECT_EQ(v.title, "Acme");
    EXPECT_EQ(v.route, route);
    EXPECT_EQ(v.skuLocationId, 501);
    EXPECT_EQ(v.routeId, 9);
    EXPECT_EQ(v.pickOrderId, 44);
    EXPECT_EQ(v.status, "Discarded");
    // Everything else keeps its default.
    EXPECT_TRUE(v.items.empty());
    EXPECT_TRUE(v.photos.empty());
    EXPECT_TRUE(v.actualPlanogram.empty());
    EXPECT_FALSE(v.hasActualPlanogram);
    EXPECT_EQ(v.refunds, std::nullopt);
    // The point of sale passed in does have a bill-to value. The reduced path copies its code and
    // type but not this field.
    EXPECT_EQ(v.billTo, std::nullopt);
    EXPECT_EQ(v.countMoneyOperations, std::nullopt);
    EXPECT_EQ(v.collect, std::nullopt);
    EXPECT_EQ(v.userAgent, std::nullopt);
    EXPECT_EQ(v.cashBagNumber, "");
}

// The uuid is generated during conversion, so converting the same message twice gives two
// different identities. Code that needs a stable uuid has to keep the converted visit instead of
// converting again.
TEST(UIVisit, VisitWithoutUuidGetsAFreshOneEachTime)
{
    test::TestPlatformScope platform;
    visits::Visit m = vendingVisit();
    m.clear_uuid();
    const UIVisit a = UIVisit::from(m);
    const UIVisit b = UIVisit::from(m);
    EXPECT_TRUE(a.isNew);
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_EQ(a.uuid.size(), 36);
    // After eight digits, a hyphen, four digits and another hyphen, index 14 is the UUID's version
    // digit; 4 marks a random one.
    EXPECT_EQ(a.uuid[14], QLatin1Char('4'));
}

// Planogram and video metadata arrive as JSON text inside the message. Text that cannot be parsed
// costs only the value it would have given: the visit, and the video itself, are still there.
TEST(UIVisit, UnreadableJsonDoesNotFailTheVisit)
{
    test::TestPlatformScope platform;
    visits::Visit m = vendingVisit();
    m.set_actual_planogram("[[\"A1\"");
    m.mutable_video(0)->set_metadata("not json");
    const UIVisit v = UIVisit::from(m);
    // The flag reports that the message carried a planogram text, not that it could be parsed, so
    // it can be true beside an empty planogram. Only clearing the field turns it off, as the last
    // check shows.
    EXPECT_TRUE(v.hasActualPlanogram);
    EXPECT_TRUE(v.actualPlanogram.empty());
    ASSERT_EQ(v.videos.size(), 1u);
    EXPECT_EQ(v.videos[0].duration, "");

    // Valid JSON this time, but not an array, so it takes another way to the same empty result.
    m.set_actual_planogram("null");
    EXPECT_TRUE(UIVisit::from(m).actualPlanogram.empty());
    m.clear_actual_planogram();
    EXPECT_FALSE(UIVisit::from(m).hasActualPlanogram);
}

// The label combines status, start time and type. For vending, a completed visit reads "Now" if
// started today, "Completed" if earlier and "Scheduled" if never started. For a delivery,
// completed or skipped decides at once, and other statuses go by the start time.
TEST(UIVisit, StatusLabelAgainstToday)
{
    test::TestPlatformScope platform; // now: 2023-03-07 09:05:03 local
    const qint64 today = localSeconds(2023, 3, 7, 8);
    const qint64 yesterday = localSeconds(2023, 3, 6, 8);
    const qint64 midnight = localSeconds(2023, 3, 7, 0);
    struct Case {
        std::optional<PosType> type;
        const char* status;
        qint64 startedAt;
        const char* label;
    };
    // Start time 0 stands for "not started". The same planned delivery moves from "Scheduled" at 0
    // to "In Progress" when started today and to "Now" when started yesterday. The upper-case row
    // shows that status is compared without regard to case, and that an absent type is labelled
    // like vending there.
    const Case cases[] = {
        {PosType::vending, "completed", today, "Now"},
        {PosType::vending, "completed", yesterday, "Completed"},
        {PosType::vending, "completed", 0, "Scheduled"},
        {PosType::vending, "Skipped", today, "Skipped"},
        {PosType::vending, "incomplete", yesterday, "Not Finished"},
        {PosType::vending, "incomplete", midnight, "Not Finished"}, // exactly midnight is not "after"
        {std::nullopt, "COMPLETED", yesterday, "Completed"},
        {PosType::delivery, "completed", 0, "Completed"},
        {PosType::delivery, "skipped", 0, "Skipped"},
        {PosType::delivery, "planned", 0, "Scheduled"},
        {PosType::delivery, "planned", today, "In Progress"},
        {PosType::delivery, "planned", yesterday, "Now"},
    };
    for (const Case& c : cases) {
        UIVisit v;
        v.posType = c.type;
        v.status = c.status;
        v.startedAt = c.startedAt;
        EXPECT_EQ(v.uiStatus(), c.label) << c.status << " " << c.startedAt;
    }
}

TEST(UIVisit, SearchAndDivisions)
{
    test::TestPlatformScope platform;
    const auto pos = pointOfSale(enums::VENDING);
    auto customer = std::make_shared<customers::Customer>();
    customer->set_title("North Pole Inc");
    // Two of the tags count as divisions and the region does not. "Sub Division:a:West"
    // contributes "West", the part after its last colon, not "a:West".
    const auto route = routeWithTags({"Division:East", "Region:North", "Sub Division:a:West"});
    const UIVisit v = UIVisit::from(vendingVisit(), sources([&](UIVisit::Sources& s) {
        s.customer = customer;
        s.pointOfSale = &pos;
        s.title = QStringLiteral("Lobby");
        s.route = route;
    }));
    EXPECT_EQ(v.divisionValues(), (QStringList{"East", "West"}));
    EXPECT_EQ(v.routeTitle(), "North-1");

    struct Case {
        const char* text;
        QStringList expected;
    };
    // Categories come back in a fixed order, not by quality of match. "north" finds the route code
    // "North-1" and the customer "North Pole Inc", and "lobby" finds both the point of sale's
    // title and the visit's. Those match on part of the text in any case, unlike divisions.
    const Case cases[] = {
        {"", {}},
        {"north", {"Route", "Customer"}},
        {"vm-0", {"Code"}},
        {"lobby", {"POS Name", "Location"}},
        {"East", {"Division"}},
        {"east", {}}, // divisions match exactly
        {"West", {"Division"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(v.returnCategories(c.text, true), c.expected) << c.text;

    UIVisit noRoute;
    EXPECT_EQ(noRoute.routeTitle(), "Unknown");
    EXPECT_TRUE(noRoute.divisionValues().empty());
    // "Unknown" is only a text for display; searching for it must not turn up visits that have no
    // route.
    EXPECT_TRUE(noRoute.returnCategories("Unknown", false).isEmpty());
    const auto plain = UIVisit::from(vendingVisit(), sources([](UIVisit::Sources& s) { s.route = routeWithTags({"Region:East"}); }));
    EXPECT_TRUE(plain.returnCategories("East", false).isEmpty());
}

// The visit keeps its searched texts as the search compares them: a field replaced after a
// search is searched by its new text, a copy answers as the original, and the prepared
// texts answer as the plain comparison does (quotes left out, any case).
TEST(UIVisit, SearchFollowsReplacedFields)
{
    test::TestPlatformScope platform;
    const auto pos = pointOfSale(enums::VENDING);
    auto customer = std::make_shared<customers::Customer>();
    customer->set_title("O\u2019Brien \"Caf\u00C9\" Group");
    UIVisit v = UIVisit::from(vendingVisit(), sources([&](UIVisit::Sources& s) {
        s.customer = customer;
        s.pointOfSale = &pos;
        s.title = QStringLiteral("Lobby");
        s.route = routeWithTags({});
    }));
    // Lower-case é has to match É, so case folding must reach beyond ASCII. The next search drops
    // its quote mark but still finds nothing, because "cafe" without the accent is a different
    // text.
    EXPECT_EQ(v.returnCategories(QStringLiteral("caf\u00E9"), false), QStringList{"Customer"});
    EXPECT_EQ(v.returnCategories(QStringLiteral("\"cafe"), false), QStringList());
    EXPECT_EQ(v.returnCategories(QStringLiteral("CAF\u00C9\u201D"), false), QStringList{"Customer"});
    EXPECT_EQ(v.returnCategories(QStringLiteral("lobby"), false), (QStringList{"POS Name", "Location"}));

    // These replacements come after the searches above on purpose: by now the old texts have been
    // searched, and a stale one would still answer to "lobby" as a location.
    v.title = QStringLiteral("Front Desk");
    auto renamed = std::make_shared<customers::Customer>();
    renamed->set_title("Harbour Foods");
    v.customer = renamed;
    v.posCode = std::nullopt;
    // The point of sale is still titled "Lobby Snacks", so one category remains and only the
    // replaced title drops out.
    EXPECT_EQ(v.returnCategories(QStringLiteral("lobby"), false), QStringList{"POS Name"});
    EXPECT_EQ(v.returnCategories(QStringLiteral("desk"), false), QStringList{"Location"});
    EXPECT_EQ(v.returnCategories(QStringLiteral("harbour"), false), QStringList{"Customer"});
    EXPECT_EQ(v.returnCategories(QStringLiteral("vm-0"), false), QStringList()) << "no code: no match";

    const UIVisit copy = v;
    EXPECT_EQ(copy.returnCategories(QStringLiteral("desk"), false), QStringList{"Location"});
}

TEST(UIVisit, DefaultChips)
{
    test::TestPlatformScope platform;
    // The tag source is static and could still be set from elsewhere in the process; clearing it
    // first makes the count of ten hold whatever the test order.
    UIVisit::setRoutesTagsSource(nullptr);
    const auto fixed = UIVisit().defaultCategories();
    ASSERT_EQ(fixed.size(), 10u);
    const QStringList names{"Meter O/S: Over first", "Meter O/S: Short First", "Status: Completed First",
                            "Status: Pending First", "No DEX",         "DEX Price Mismatch",
                            "Slow Sales",            "Stockout",       "Completed",
                            "Not Completed"};
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(fixed[i].name, names[static_cast<qsizetype>(i)]);
        EXPECT_FALSE(fixed[i].showHidden);
        // The first four chips sort and the other six filter. The checks below address chips by
        // index, so inserting one in the middle moves all of them.
        EXPECT_EQ(fixed[i].type, i < 4 ? DefaultCategoryType::SORT : DefaultCategoryType::FILTER);
    }

    UIVisit dex;
    dex.noDex = false;
    dex.status = "Completed";
    dex.meterOverShort = 1.0;
    UIVisit noDex;
    noDex.noDex = true;
    noDex.stockout = true;
    noDex.status = "incomplete";
    noDex.meterOverShort = -3.0;
    const UIVisit unknown; // no meter figure
    EXPECT_TRUE(fixed[4].keeps(dex)); // "No DEX" keeps the visits that have DEX
    EXPECT_FALSE(fixed[4].keeps(noDex));
    EXPECT_TRUE(fixed[7].keeps(noDex));
    EXPECT_TRUE(fixed[8].keeps(dex));
    EXPECT_TRUE(fixed[9].keeps(noDex));
    // A negative result puts the first argument first. The first chip therefore lists -3.0 ahead
    // of 1.0, and the second chip reverses that.
    EXPECT_LT(fixed[0].compare(noDex, dex), 0);
    EXPECT_GT(fixed[1].compare(noDex, dex), 0);
    // Visits without a figure go last in both orders.
    EXPECT_LT(fixed[0].compare(dex, unknown), 0);
    // Simply negating the ascending result would bring the visit without a figure to the front
    // here, so absence has to be settled before the direction is applied.
    EXPECT_LT(fixed[1].compare(dex, unknown), 0);
    EXPECT_GT(fixed[1].compare(unknown, noDex), 0);
    EXPECT_LT(fixed[2].compare(dex, noDex), 0);
    EXPECT_GT(fixed[3].compare(dex, noDex), 0);

    UIVisit::setRoutesTagsSource([] { return QStringList{"East", "West"}; });
    const auto withDivisions = UIVisit().defaultCategories();
    // Reset before the ASSERT below, which would leave the test early on failure and let the
    // source leak into later tests. The chips already built keep working without it.
    UIVisit::setRoutesTagsSource(nullptr);
    // Ten fixed chips plus one for each of the two divisions, appended in the order the source
    // gives them.
    ASSERT_EQ(withDivisions.size(), 12u);
    EXPECT_EQ(withDivisions[10].name, "Division - East");
    EXPECT_EQ(withDivisions[11].name, "Division - West");
    const UIVisit east = UIVisit::from(vendingVisit(), sources([](UIVisit::Sources& s) { s.route = routeWithTags({"Division:East"}); }));
    EXPECT_TRUE(withDivisions[10].keeps(east));
    EXPECT_FALSE(withDivisions[11].keeps(east));
}

TEST(UIVisitItem, OtherConstructors)
{
    test::TestPlatformScope platform;
    UIVisit visit;
    visit.id = 55;
    const UIVisitItem fresh = UIVisitItem::fromVisit(&visit);
    EXPECT_EQ(fresh.visitId, 55);
    ASSERT_TRUE(fresh.uuid);
    // Each call generates its own uuid, so two lines added to the same visit do not collide.
    EXPECT_NE(*fresh.uuid, *UIVisitItem::fromVisit().uuid);
    EXPECT_EQ(UIVisitItem::fromVisit().visitId, 0);

    locations::InventoryV2 inv;
    inv.set_amount(7);
    inv.set_sku_id(300);
    inv.set_add(2);
    inv.set_par(10);
    inv.set_capacity(12);
    inv.set_price(125);
    inv.set_position("B4");
    auto product = std::make_shared<products::Product>();
    // Inventory gives one amount and one add, which fill both the planned and the actual fields: 7
    // for current and currentActual, 2 for add and addActual. No uuid is generated on this path,
    // unlike in fromVisit.
    const UIVisitItem line = UIVisitItem::fromInventory(inv, product);
    EXPECT_EQ(line.uuid, std::nullopt);
    EXPECT_EQ(line.current, 7);
    EXPECT_EQ(line.currentActual, 7);
    EXPECT_EQ(line.add, 2);
    EXPECT_EQ(line.addActual, 2);
    EXPECT_EQ(line.capacity, 12);
    EXPECT_EQ(line.par, 10);
    EXPECT_EQ(line.price, 125);
    EXPECT_EQ(line.position, "B4");
    EXPECT_EQ(line.skuId, 300);
    EXPECT_EQ(line.product, product);

    UIVisitItem onlyStockout;
    onlyStockout.stockout = true;
    EXPECT_TRUE(onlyStockout.hasExceptions());
    EXPECT_FALSE(UIVisitItem().hasExceptions());
}

TEST(UIVisitMedia, DurationTexts)
{
    // Minutes are never carried into hours, so 3600 seconds give "60:0". From a thousand minutes
    // on, a group separator appears: 60000 / 60 = 1000 gives "1,000:0".
    const std::pair<qint64, const char*> cases[] = {
        {0, "0:0"}, {45, "0:45"}, {59, "0:59"}, {60, "1:0"}, {125, "2:5"}, {3600, "60:0"}, {60'000, "1,000:0"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationToString(seconds), text) << seconds;
}

TEST(UserAgent, ClientInfo)
{
    struct Case {
        UserAgent agent;
        std::optional<QString> brief;
        std::optional<QString> full;
    };
    // A blank raw text gives no result even when the name is known. Otherwise the parts are joined
    // with spaces, and raw stands in if the joined text is blank. With only "Linux" set, the brief
    // form is blank and falls back to raw, while the full form keeps the two separators of the
    // empty parts.
    const Case cases[] = {
        {{"App", "2.0", "iOS", "App/2.0"}, QStringLiteral("App 2.0"), QStringLiteral("App 2.0 iOS")},
        {{"", "", "", "raw text"}, QStringLiteral("raw text"), QStringLiteral("raw text")},
        {{"", "", "Linux", "raw"}, QStringLiteral("raw"), QStringLiteral("  Linux")},
        {{"App", "2.0", "iOS", "   "}, std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.agent.clientInfo(), c.brief) << c.agent.raw.toStdString();
        EXPECT_EQ(c.agent.clientInfo(true), c.full) << c.agent.raw.toStdString();
    }
}

TEST(UICountMoneyOperation, FromAndSearch)
{
    visits::CountOperation m;
    m.set_cash_bag_number("Bag \u201C12\u201D");
    m.set_coins(300);
    m.set_bills(2000);
    m.set_log("counted");
    m.set_uuid("u-1");
    m.set_route_id(4);
    m.mutable_timestamp()->set_seconds(1'700'000'000);
    // Five nanoseconds lie below QDateTime's millisecond resolution, so the expected time is the
    // plain second.
    m.mutable_timestamp()->set_nanos(5);
    const UICountMoneyOperation op = UICountMoneyOperation::from(m);
    EXPECT_EQ(op.coins, 300);
    EXPECT_EQ(op.bills, 2000);
    EXPECT_EQ(op.uuid, "u-1");
    EXPECT_EQ(op.routeId, 4);
    EXPECT_EQ(op.timestamp, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    // The stored bag number has curly quotes around 12 and the search text has none; they match
    // because quote marks are left out of the comparison, as is case.
    EXPECT_EQ(op.returnCategories("bag 12", false), QStringList{"Bag Number"});
    EXPECT_TRUE(op.returnCategories("", false).isEmpty());
    EXPECT_TRUE(op.defaultCategories().empty());
}

} // namespace OLP_TEST_FILE
