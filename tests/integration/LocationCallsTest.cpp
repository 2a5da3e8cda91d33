// The location and point-of-sale calls against the stand-in backend.
#include <functional>

#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Exercises the location, point-of-sale, inventory, archive and catalogue-sync calls of the shared
// Ridozudo instance, plus the two conversions that build their messages. After a call the tests
// compare the request the backend recorded, the two cached location maps, the busy flags, the
// pushed errors and the log. Cache checks work by pointer identity: a test loads the locations,
// keeps the current maps and later sees whether the same objects are still published. Flags and
// errors pile up within a test, so a test that checks a second call clears them first.
const std::string kGetLocations = "/locations.LocationsService/GetLocations";
const std::string kGetV2 = "/locations.LocationsService/GetLocationsV2";
const std::string kGetInventory = "/locations.LocationsService/GetInventory";
const std::string kUpsertLocations = "/locations.LocationsService/UpsertLocations";
const std::string kArchiveLocations = "/locations.LocationsService/ArchiveLocations";
const std::string kSync = "/locations.LocationsService/SyncVdiCatalog";
const std::string kUpsertInventory = "/locations.LocationsService/UpsertInventory";
const std::string kListCustomers = "/customers.CustomersService/ListCustomers";
const std::string kListEquipment = "/equipment.EquipmentService/ListEquipment";

// Seeded: sku location 8 holds point of sale 1 (with equipment 1), sku location 9 point of
// sale 2; point of sale 4 is linked to a distributor catalogue.
constexpr int kSku = 8;

// Copies a repeated protobuf field into a vector, so that one comparison with a literal list
// checks length, order and values.
template <class Repeated>
std::vector<int> ints(const Repeated& r)
{
    return std::vector<int>(r.begin(), r.end());
}

// Gives the method names recorded from index from onwards, in call order. A caller notes the
// number of calls before its action: with 7 before and 10 after, entries 7 to 9 are returned. If
// nothing was added the result is empty.
std::vector<std::string> methodsSince(const std::vector<sim::CallRecord>& calls, std::size_t from)
{
    std::vector<std::string> out;
    for (std::size_t i = from; i < calls.size(); ++i)
        out.push_back(calls[i].method);
    return out;
}
} // namespace

class LocationCallsTest : public FieldCallsFixture {
protected:
    // Fills the maps that the cache comparisons start from; the result is not looked at here.
    void loadLocations() { await(Ridozudo::instance().loadSkuLocations()); }

    // Returns a copy, so a test can change the title of its point of sale without altering the
    // cached record it later compares with.
    locations::PointOfSale cachedPos(int sku)
    {
        const auto map = Ridozudo::instance().locationsBySkuLocationId.value();
        EXPECT_TRUE(map->contains(sku));
        return map->value(sku)->point_of_sale();
    }

    // A line of the log that is exactly this text (no seconds).
    static bool logHasLine(const QString& line)
    {
        // The text is escaped because it contains square brackets, which a pattern would read as a
        // character class. The line end is part of the pattern, so a line that goes on with " in "
        // and a duration does not match.
        return QRegularExpression(QStringLiteral(":  ") + QRegularExpression::escape(line) + QStringLiteral("(\n|$)"))
            .match(logger().getLog())
            .hasMatch();
    }
};

TEST_F(LocationCallsTest, GetLocationsMergesIntoBothCachesAndTheOtherReadsTouchNone)
{
    auto& r = Ridozudo::instance();
    loadLocations();
    // Holding the old maps keeps their records alive, which makes the pointer comparisons below
    // meaningful.
    const auto bySkuBefore = r.locationsBySkuLocationId.value();
    const auto byPosBefore = r.locationsByPosId.value();

    const auto got = await(r.getLocations({kSku, 9}));
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), 2u);
    const auto request = lastRequest<locations::GetLocationsRequest>(kGetLocations);
    EXPECT_EQ(ints(request.sku_location_id()), (std::vector<int>{kSku, 9}));
    // The request must select by SKU location alone; the other id lists and the filter stay empty.
    EXPECT_EQ(request.customer_id_size() + request.location_id_size(), 0);
    EXPECT_FALSE(request.has_filter());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded locationv1 in ")));

    // The two entries are replaced, every other one stays, in both maps.
    const auto bySku = r.locationsBySkuLocationId.value();
    const auto byPos = r.locationsByPosId.value();
    // The key sets must agree before the loops look up each old key in the new map.
    ASSERT_EQ(bySku->keys(), bySkuBefore->keys());
    ASSERT_EQ(byPos->keys(), byPosBefore->keys());
    // Equality here means the very same record object. For SKU location 8 the pointers must
    // differ, so false is compared with false; for one that was not fetched, true with true.
    for (const auto& [sku, location] : *bySkuBefore)
        EXPECT_EQ(bySku->value(sku) == location, sku != kSku && sku != 9) << "sku location " << sku;
    // The same check by point of sale: 1 and 2 are the ones held by SKU locations 8 and 9.
    for (const auto& [pos, location] : *byPosBefore)
        EXPECT_EQ(byPos->value(pos) == location, pos != 1 && pos != 2) << "point of sale " << pos;
    EXPECT_EQ(byPos->value(1), bySku->value(kSku)) << "both maps share the fetched record";

    // The V2 and inventory reads leave the caches alone.
    const auto v2 = await(r.getLocationsV2({kSku}));
    ASSERT_TRUE(v2.has_value());
    ASSERT_EQ(v2->size(), 1u);
    EXPECT_GT(v2->front().inventory_size(), 0);
    const auto v2Request = lastRequest<locations::GetLocationsV2Request>(kGetV2);
    EXPECT_EQ(ints(v2Request.sku_location_ids()), std::vector<int>{kSku});
    EXPECT_FALSE(v2Request.has_date());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded locationv2 in ")));

    const auto inventory = await(r.getLocationsInventory({kSku}));
    ASSERT_TRUE(inventory.has_value());
    ASSERT_EQ(inventory->size(), 1u);
    EXPECT_EQ(inventory->front().sku_location_id(), kSku);
    // Both reads describe the same location, so the line counts must agree.
    EXPECT_EQ(inventory->front().inventory_size(), v2->front().inventory_size());
    EXPECT_EQ(ints(lastRequest<locations::GetInventoryRequest>(kGetInventory).sku_location_ids()), std::vector<int>{kSku});
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded getLocationsInventory in ")));

    // The map objects themselves must be unchanged, so even publishing an equal copy would fail
    // here.
    EXPECT_EQ(r.locationsBySkuLocationId.value(), bySku);
    EXPECT_EQ(r.locationsByPosId.value(), byPos);
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LocationCallsTest, FailedReadsGiveNoneAndLeaveTheCaches)
{
    auto& r = Ridozudo::instance();
    loadLocations();
    const auto bySku = r.locationsBySkuLocationId.value();
    const auto byPos = r.locationsByPosId.value();
    struct Case {
        std::string method;
        // The three calls return different types; wrapping each one to answer whether it gave no
        // value lets them share a table.
        std::function<bool()> callGivesNone;
        QString logHead;
    };
    // The third head differs in wording, "Error loading" in place of "Loaded", so the log text
    // cannot be derived from a common pattern.
    const std::vector<Case> cases = {
        {kGetLocations, [&] { return !await(r.getLocations({kSku})).has_value(); }, QStringLiteral("[Network] Loaded locationv1 (")},
        {kGetV2, [&] { return !await(r.getLocationsV2({kSku})).has_value(); }, QStringLiteral("[Network] Loaded locationv2 (")},
        {kGetInventory, [&] { return !await(r.getLocationsInventory({kSku})).has_value(); },
         QStringLiteral("[Network] Error loading getLocationsInventory (")},
    };
    for (const auto& c : cases) {
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down");
        EXPECT_TRUE(c.callGivesNone()) << c.method;
        // The error text stands in brackets between the head and the duration, so head, error and
        // ") in " are matched as one piece.
        EXPECT_TRUE(logHasTimed(c.logHead + errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("down")) + QStringLiteral(") in ")))
            << c.method;
    }
    // The maps are compared after the three failures together; a failed read must not publish an
    // emptied or partial map.
    EXPECT_EQ(r.locationsBySkuLocationId.value(), bySku);
    EXPECT_EQ(r.locationsByPosId.value(), byPos);
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LocationCallsTest, AnInventoryBecomesAV2LocationWithRestockAlwaysPresent)
{
    locations::LocationV3 v3;
    v3.set_sku_location_id(12);
    // Set on purpose: the pending id must not turn up as the pick order id of the converted
    // location.
    v3.add_pending_pick_order_ids(5);
    auto* full = v3.add_inventory();
    full->set_amount(3);
    full->set_sku_id(21);
    full->set_par(8);
    full->set_capacity(10);
    full->set_price(125);
    full->set_position("A1");
    full->set_cum_vends(400);
    full->set_ads(1.5);
    full->set_replace_stock(true);
    full->set_previous_sku_id(20);
    // Also set to be lost: the expected line below has no cost, so a converter that carried it
    // over would fail the comparison.
    full->set_cost(0.4);
    full->mutable_restock()->set_value(6);
    v3.add_inventory(); // a line with nothing set

    const auto v2 = LocationCalls::locationV2Of(v3);
    EXPECT_EQ(v2.sku_location_id(), 12);
    EXPECT_FALSE(v2.has_pick_order_id());
    EXPECT_FALSE(v2.has_pick_order_date());
    EXPECT_FALSE(v2.has_pick_order_sequence_number());
    ASSERT_EQ(v2.inventory_size(), 2);
    // The expected line is built by hand and compared as serialized bytes. That covers the fields
    // not named here too, and presence as well as value: an optional field set to 0 has other
    // bytes than one left unset.
    locations::InventoryV2 expected;
    expected.set_amount(3);
    expected.set_sku_id(21);
    expected.set_par(8);
    expected.set_capacity(10);
    expected.set_price(125);
    expected.set_position("A1");
    expected.set_cum_vends(400);
    expected.set_ads(1.5);
    expected.set_replace_stock(true);
    expected.set_previous_sku_id(20);
    expected.mutable_restock()->set_value(6);
    EXPECT_EQ(v2.inventory(0).SerializeAsString(), expected.SerializeAsString())
        << "cost is dropped; add, barcodes, spot check and picked stay unset:\n"
        << proto::debugText(v2.inventory(0)).toStdString();
    // The empty source line shows what the converter always writes. Restock is present with value
    // 0, and amount, SKU id and position are present with their defaults, although none of them
    // was set in the source.
    const auto& b = v2.inventory(1);
    EXPECT_TRUE(b.has_restock());
    EXPECT_EQ(b.restock().value(), 0);
    EXPECT_TRUE(b.has_amount() && b.has_sku_id() && b.has_position());
}

TEST_F(LocationCallsTest, APointOfSaleIsCopiedFieldByFieldWithItsOptionalParts)
{
    // The base sets plain fields and none of the wrapper fields, so the first case shows which
    // parts appear in the result without having been given.
    locations::PointOfSale base;
    base.set_id(7);
    base.set_title("Lobby");
    base.set_code("P7");
    base.set_kind(enums::PosType::VENDING);
    base.set_machine("Snack 40");
    base.set_planogram("[[\"A1\"]]");
    base.set_schedule_route_id(3);
    base.add_tags("Region:North");
    base.add_open_on(true);
    base.add_product_types(locations::Snack);
    base.set_vdi_mms_provider_id(2);

    struct Case {
        const char* name;
        // May be empty, as in the first case; the loop tests it before calling.
        std::function<void(locations::PointOfSale&)> edit;
        std::optional<int> equipmentId;
        std::function<void(const locations::UpsertPointOfSale&)> check;
    };
    // Each row changes a fresh copy of the base. The last two rows concern the canteen id: one
    // made of blanks is left out, while " C-12 " is sent with its blanks, so trimming decides
    // whether it goes out but does not change what goes out.
    const std::vector<Case> cases = {
        {"plain", nullptr, std::nullopt,
         [](const locations::UpsertPointOfSale& u) {
             EXPECT_EQ(u.id(), 7);
             EXPECT_EQ(u.title(), "Lobby");
             EXPECT_EQ(u.kind(), enums::PosType::VENDING);
             EXPECT_EQ(u.vdi_mms_provider_id(), 2);
             EXPECT_EQ(u.tags_size(), 1);
             EXPECT_EQ(u.open_on_size(), 1);
             EXPECT_EQ(u.product_types_size(), 1);
             // The base sets none of these four, yet they must be present in the message with
             // their default values.
             EXPECT_TRUE(u.has_active() && u.has_limit_to_par() && u.has_tax_area_id() && u.has_location_id());
             EXPECT_TRUE(u.has_pick_order_trigger()) << "always sent";
             // The trigger is the exception among the wrappers: unset in the source, it is sent as
             // 0, whereas the wrappers checked next are left out.
             EXPECT_FALSE(u.pick_order_trigger().value());
             EXPECT_FALSE(u.has_equipment_id() || u.has_warehouse_id() || u.has_pay_to_customer_id() || u.has_route_id() ||
                          u.has_canteen_one_mgmt_id());
             EXPECT_FALSE(u.has_notes() || u.has_lat() || u.has_lon() || u.has_bill_to() || u.planogram_images_url_size() ||
                          u.ads_week_multiplier_size() || u.has_stockout_threshold());
         }},
        {"with equipment and set wrappers",
         [](locations::PointOfSale& p) {
             // Presence counts, not the value: a set 0 must be told apart from a route id that is
             // missing.
             p.mutable_route_id()->set_value(0);
             p.mutable_warehouse_id()->set_value(2);
             p.mutable_pay_to_customer_id()->set_value(9);
             p.mutable_pick_order_trigger()->set_value(40);
         },
         5,
         [](const locations::UpsertPointOfSale& u) {
             EXPECT_EQ(u.equipment_id().value(), 5);
             EXPECT_TRUE(u.has_route_id()) << "a route id of 0 that is set is sent";
             EXPECT_EQ(u.route_id().value(), 0);
             EXPECT_EQ(u.warehouse_id().value(), 2);
             EXPECT_EQ(u.pay_to_customer_id().value(), 9);
             EXPECT_EQ(u.pick_order_trigger().value(), 40);
         }},
        {"blank canteen id", [](locations::PointOfSale& p) { p.set_canteen_one_mgmt_id("   "); }, std::nullopt,
         [](const locations::UpsertPointOfSale& u) { EXPECT_FALSE(u.has_canteen_one_mgmt_id()); }},
        {"canteen id with blanks around it", [](locations::PointOfSale& p) { p.set_canteen_one_mgmt_id(" C-12 "); }, std::nullopt,
         [](const locations::UpsertPointOfSale& u) { EXPECT_EQ(u.canteen_one_mgmt_id().value(), " C-12 "); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy per row, so one row's changes do not reach the next.
        auto p = base;
        if (c.edit)
            c.edit(p);
        c.check(LocationCalls::upsertPointOfSaleOf(p, c.equipmentId));
    }
}

TEST_F(LocationCallsTest, SavingPointsOfSaleReloadsCustomersAndEquipmentThenMergesBySkuLocationOnly)
{
    auto& r = Ridozudo::instance();
    loadLocations();
    const auto byPos = r.locationsByPosId.value();
    auto first = cachedPos(kSku);
    auto second = cachedPos(9);
    first.set_title("Maple Ridge Clinic Drink (renamed)");

    // Marks where the record stands before the save, so that the calls of loading are not counted.
    const std::size_t before = server().calls().size();
    const auto saved = await(r.upsertPoses({first, second}, 1));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    EXPECT_FALSE(saved.data.has_value());
    // The exact list fixes the order, the save before the reloads, and shows that locations are
    // not fetched again. The new title found in the cache below must therefore come from the
    // records handed to the call.
    EXPECT_EQ(methodsSince(server().calls(), before), (std::vector<std::string>{kUpsertLocations, kListCustomers, kListEquipment}));

    const auto request = lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations);
    ASSERT_EQ(request.points_of_sale_size(), 2);
    EXPECT_EQ(request.points_of_sale(0).id(), 1);
    EXPECT_EQ(request.points_of_sale(1).id(), 2);
    for (const auto& u : request.points_of_sale())
        EXPECT_EQ(u.equipment_id().value(), 1) << "the same equipment id in every point of sale";
    EXPECT_EQ(request.trucks_size() + request.warehouses_size(), 0);

    const auto bySku = r.locationsBySkuLocationId.value();
    EXPECT_EQ(bySku->value(kSku)->point_of_sale().title(), "Maple Ridge Clinic Drink (renamed)");
    EXPECT_EQ(r.locationsByPosId.value(), byPos) << "the by-point-of-sale map is not touched";
    // One rise and one fall for the whole chain of three calls, not a pair for each.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertPoses in ")));
    EXPECT_TRUE(errors.isEmpty());

    // The flag stays up until the reloads have ended and the merge is done.
    flags.clear();
    // Holding the last reload stops the chain halfway, after the save itself has been answered.
    server().holdMethod(kListEquipment, true);
    auto pending = r.upsertPoses({first});
    ASSERT_TRUE(waitForHeld(1, kListEquipment));
    // Gives a future that wrongly completes early the chance to do so before it is checked.
    settle();
    EXPECT_FALSE(pending.isReady());
    EXPECT_EQ(flags, std::vector<bool>{true});
    // This call passes no equipment id, so the field must be absent, not 0.
    EXPECT_FALSE(lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations).points_of_sale(0).has_equipment_id());
    server().releaseAll();
    EXPECT_TRUE(await(pending).success);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // A failed reload is only logged: the save still succeeds and the merge still runs.
    server().holdMethod(kListEquipment, false);
    server().failMethod(kListCustomers, grpc::StatusCode::INTERNAL, "reload down", 1);
    // The cache still holds the renamed title, so finding this one afterwards proves that the
    // merge ran despite the failed reload. It also takes the "(renamed)" suffix off the point of
    // sale in the backend.
    first.set_title("Maple Ridge Clinic Drink");
    EXPECT_TRUE(await(r.upsertPoses({first})).success);
    EXPECT_EQ(r.locationsBySkuLocationId.value()->value(kSku)->point_of_sale().title(), "Maple Ridge Clinic Drink");
}

TEST_F(LocationCallsTest, ArchivingSendsTheThreeListsAndChangesNoCache)
{
    auto& r = Ridozudo::instance();
    loadLocations();
    const auto bySku = r.locationsBySkuLocationId.value();
    // Warehouse 2 and truck 5 are used by no other test of this suite.
    const auto archived = await(r.archiveLocations({}, {5}, {2}));
    ASSERT_TRUE(archived.success) << archived.error.value_or(QString()).toStdString();
    const auto request = lastRequest<locations::ArchiveLocationsRequest>(kArchiveLocations);
    // The three arguments are id lists of the same type and easy to swap. The empty list and the
    // distinct ids 5 and 2 make any mix-up visible in the request.
    EXPECT_EQ(request.points_of_sale_id_size(), 0);
    EXPECT_EQ(ints(request.trucks_id()), std::vector<int>{5});
    EXPECT_EQ(ints(request.warehouses_id()), std::vector<int>{2});
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] locations archive success")));
    EXPECT_EQ(r.locationsBySkuLocationId.value(), bySku);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // Three empty lists still make the call; the backend refuses them.
    flags.clear();
    // The archive above is already recorded, so the count has to grow by one to show that the
    // empty request was sent and not stopped on the client.
    const std::size_t before = callsOf(kArchiveLocations).size();
    const auto refused = await(r.archiveLocations({}, {}, {}));
    EXPECT_EQ(callsOf(kArchiveLocations).size(), before + 1);
    EXPECT_FALSE(refused.success);
    ASSERT_TRUE(refused.error.has_value());
    // The match ends after the code name, which leaves the backend's own wording free.
    EXPECT_TRUE(refused.error->startsWith(QStringLiteral("gRPC Error (code: 3, codeName: INVALID_ARGUMENT")));
    // The caller gets the bare error, while the error stream gets the same text behind a heading.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error locations archive: ") + *refused.error});
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] locations archive failed")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(LocationCallsTest, SyncingACatalogGivesTheMomentOrTheFailure)
{
    auto& r = Ridozudo::instance();
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    const auto synced = await(r.syncVdiCatalog(4));
    ASSERT_TRUE(synced.success) << synced.error.value_or(QString()).toStdString();
    ASSERT_TRUE(synced.data.has_value());
    // Allows the returned moment to lie up to five seconds before the local start: with a start of
    // 1000, 995 passes and 994 fails.
    EXPECT_GE(synced.data->seconds(), start - 5);
    EXPECT_EQ(lastRequest<locations::SyncVdiCatalogRequest>(kSync).point_of_sale_id(), 4);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded syncVdiCatalog in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // Point of sale 1 has no distributor catalogue.
    flags.clear();
    const auto failed = await(r.syncVdiCatalog(1));
    EXPECT_FALSE(failed.success);
    EXPECT_FALSE(failed.data.has_value());
    const QString e = errorText(grpc::StatusCode::FAILED_PRECONDITION, QStringLiteral("The point of sale is linked to no VDI provider"));
    EXPECT_EQ(failed.error, e);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error while sync Vdi Catalog: ") + e});
    // A failure keeps the wording "Loaded" in the log and is told from a success by the error in
    // brackets.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded syncVdiCatalog (") + e + QStringLiteral(") in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(LocationCallsTest, SavingAnInventorySendsRestockOnlyAbove0AndThePlanogramOnlyForAPlanogram)
{
    auto& r = Ridozudo::instance();
    const auto lines = await(r.getLocationsV2({kSku}));
    ASSERT_TRUE(lines.has_value());
    // Fatal, because the test changes the lines at index 0, 1 and 2.
    ASSERT_GE(lines->front().inventory_size(), 3);

    PlanogramData planogram;
    planogram.skuLocationId = kSku;
    planogram.inventory.emplace(lines->front().inventory().begin(), lines->front().inventory().end());
    // A reference into the planogram data, so the changes below are what gets sent. Resetting the
    // rows later leaves these lines in place.
    auto& inv = *planogram.inventory;
    // The three lines cover the restock cases: 5 is sent, while a set 0 and a missing value are
    // both left out.
    inv[0].mutable_restock()->set_value(5);
    inv[1].mutable_restock()->set_value(0);
    inv[2].clear_restock();
    inv[0].set_replace_stock(true);
    planogram.planogram = PlanogramRows{QStringList{QStringLiteral("A1"), QStringLiteral("A2")}, QStringList{QStringLiteral("-")}};

    const auto saved = await(r.upsertInventory(planogram));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    auto request = lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory);
    EXPECT_EQ(request.sku_location_id(), kSku);
    // The rows travel as one JSON text, an array of arrays: two positions in the first row and a
    // lone "-" in the second.
    EXPECT_EQ(request.planogram(), R"([["A1","A2"],["-"]])");
    ASSERT_EQ(request.inventories_size(), static_cast<int>(inv.size()));
    EXPECT_EQ(request.inventories(0).restock().value(), 5);
    EXPECT_FALSE(request.inventories(1).has_restock());
    EXPECT_FALSE(request.inventories(2).has_restock());
    EXPECT_TRUE(request.inventories(0).on_product_change().replace_stock());
    // The product-change part is present even on a line where this test did not ask to replace the
    // stock.
    EXPECT_TRUE(request.inventories(1).has_on_product_change());
    EXPECT_EQ(request.inventories(1).position(), inv[1].position());
    EXPECT_EQ(request.inventories(1).sku_id(), inv[1].sku_id());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded planogram/inventory (") + okStatusOf<locations::Status>() + QStringLiteral(") in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // A planogram without rows sends the JSON literal null; a plain inventory sends none.
    planogram.planogram.reset();
    ASSERT_TRUE(await(r.upsertInventory(planogram)).success);
    // Rows that are missing from planogram data still produce the field, with the text null. The
    // plain inventory below must leave the field out, so the two cases differ on the wire.
    EXPECT_EQ(lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory).planogram(), "null");

    InventoryData plain;
    plain.skuLocationId = kSku;
    // The same lines as before; the type of the data is what decides about the planogram field.
    plain.inventory = planogram.inventory;
    ASSERT_TRUE(await(r.upsertInventory(plain)).success);
    EXPECT_FALSE(lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory).has_planogram());

    // Data without a line list sends an empty list.
    InventoryData none;
    none.skuLocationId = 1;
    ASSERT_TRUE(await(r.upsertInventory(none)).success);
    // Fetched again, since request still holds the message of the first save.
    request = lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory);
    EXPECT_EQ(request.inventories_size(), 0);
    EXPECT_FALSE(request.has_planogram());
    EXPECT_TRUE(errors.isEmpty());

    // A refused save: the failure text reaches the error stream and the log.
    flags.clear();
    InventoryData unknown;
    unknown.skuLocationId = 99999;
    const auto failed = await(r.upsertInventory(unknown));
    EXPECT_FALSE(failed.success);
    const QString e = errorText(grpc::StatusCode::NOT_FOUND, QStringLiteral("No location 99999"));
    EXPECT_EQ(failed.error, e);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error updating inventory: ") + e});
    // The log line carries the headed text, not the bare error the caller receives; the heading
    // therefore appears inside the brackets.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded planogram/inventory (Error updating inventory: ") + e + QStringLiteral(") in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(LocationCallsTest, AFailedPointOfSaleSaveReloadsNothing)
{
    auto& r = Ridozudo::instance();
    loadLocations();
    const auto bySku = r.locationsBySkuLocationId.value();
    // Fails the first call of the chain, in contrast to the failed reload tested earlier, which
    // leaves the save successful.
    server().failMethod(kUpsertLocations, grpc::StatusCode::PERMISSION_DENIED, "read only");
    const auto failed = await(r.upsertPoses({cachedPos(kSku)}));
    EXPECT_FALSE(failed.success);
    const QString e = errorText(grpc::StatusCode::PERMISSION_DENIED, QStringLiteral("read only"));
    EXPECT_EQ(failed.error, e);
    const QString text = QStringLiteral("Error updating point of sale: ") + e;
    EXPECT_EQ(errors, QStringList{text});
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertPoses (") + text + QStringLiteral(") in ")));
    // logAtPush holds the log as it stood when an error was pushed. The line is in the log by now,
    // but must be missing from the first of these snapshots, which fixes the order of the two
    // steps.
    EXPECT_FALSE(logAtPush.front().contains(QStringLiteral("[Network] upsertPoses (")))
        << "the text is pushed before the failure is logged";
    // The flag must fall on the failure path too, or the busy state would never end.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // Neither reload may start after a refused save, and the cached map stays the same object, so
    // the edit is not merged either.
    EXPECT_TRUE(callsOf(kListCustomers).empty());
    EXPECT_TRUE(callsOf(kListEquipment).empty());
    EXPECT_EQ(r.locationsBySkuLocationId.value(), bySku);
}

} // namespace OLP_TEST_FILE
