/*
 * Checks how warehouse protobuf messages become view models and how counts and transfers are
 * written back. Small builders make products, users, locations and count lines; each conversion
 * test wraps them in a message and hands it to a fromGrpc factory together with lookup maps of
 * view models already built. Those maps hold shared pointers, so many expectations compare object
 * identity and not just equal content. Where defaults depend on time or UUIDs, the expected values
 * come from the TestPlatformScope created at the top of the test. Much of the checking turns on
 * presence: an absent field and a field holding zero must stay distinct in both directions.
 */
#include <gtest/gtest.h>

#include "locations.pb.h"
#include "models/Timestamps.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "models/UIWarehouse.h"
#include "products.pb.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds the message first and converts it, so the SKU objects come from UIProduct::fromGrpc as
// they would for received data. Code and title derive from the id: product 8 gets "P8" and
// "Product 8". The count test takes skus[0] as the SKU with the first id passed.
std::shared_ptr<UIProduct> product(int id, std::initializer_list<int> skuIds)
{
    products::Product p;
    p.set_id(id);
    p.set_code("P" + std::to_string(id));
    p.set_title("Product " + std::to_string(id));
    for (int skuId : skuIds) {
        auto* sku = p.add_skus();
        sku->set_id(skuId);
        sku->set_unit_of_measure("case");
        sku->set_conversion_factor(12);
        sku->set_active(true);
    }
    return std::make_shared<UIProduct>(UIProduct::fromGrpc(p));
}

// Count lines refer to a user by this id alone, so a line with user_id 50 finds user(50) when that
// object is among the users passed to the conversion.
std::shared_ptr<UIUser> user(int id)
{
    auto u = std::make_shared<UIUser>();
    u->id = id;
    u->name = QStringLiteral("User %1").arg(id);
    return u;
}

// Two ids are involved: id goes into the nested warehouse message, while skuLocationId belongs to
// the location around it. Keeping them different (4 and 104, for instance) makes a mix-up visible.
// Coordinates are left unset so that a caller can add them or test their absence.
locations::Location warehouseLocation(int id, int skuLocationId, const std::string& code, const std::string& description,
                                      bool active)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.set_kind("warehouse");
    auto* w = l.mutable_warehouse();
    w->set_id(id);
    w->set_code(code);
    w->set_description(description);
    w->set_active(active);
    return l;
}

// The optional arguments control presence as well as value: nullopt leaves the wrapper message
// unset, whereas 0 creates a wrapper that holds zero. The zeroing tests rely on that difference.
// The line id is the product id times ten, so two lines of product 2 both have id 20 and are told
// apart by their uuid.
locations::WarehouseInventoryItem countLine(int productId, int skuId, locations::WarehouseInventoryItemType kind,
                                            std::optional<int> amount, std::optional<int> amountOverride,
                                            std::optional<int> userId, const std::string& uuid)
{
    locations::WarehouseInventoryItem i;
    i.set_id(productId * 10);
    i.set_uuid(uuid);
    i.set_product_id(productId);
    i.set_sku_id(skuId);
    i.set_item_type(kind);
    if (amount)
        i.mutable_amount()->set_value(*amount);
    if (amountOverride)
        i.mutable_amount_override()->set_value(*amountOverride);
    if (userId)
        i.mutable_user_id()->set_value(*userId);
    return i;
}

// The UTC spec is given explicitly so that expected moments don't shift with the time zone of the
// machine running the tests.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

} // namespace

// --- Warehouse ---------------------------------------------------------------------------

TEST(WarehouseModels, ReadsLocationAndClonesIdentityAndPosition)
{
    // A named local, so the scope lasts until the end of the test body; an unnamed temporary would
    // be destroyed at the end of this statement.
    test::TestPlatformScope platform;
    auto location = warehouseLocation(4, 104, "MAIN", "Main \"North\" Depot", false);
    location.set_lat(41.5);
    location.set_lon(-87.25);

    const UIWarehouse w = UIWarehouse::fromGrpc(location);
    EXPECT_EQ(w.id, 4);
    EXPECT_EQ(w.skuLocationId, 104);
    EXPECT_EQ(w.code, "MAIN");
    EXPECT_EQ(w.lat, 41.5);
    EXPECT_EQ(w.lon, -87.25);
    EXPECT_FALSE(w.active);
    EXPECT_FALSE(w.isActive());

    const UIWarehouse copy = w.clone();
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.skuLocationId, 104);
    EXPECT_EQ(copy.code, "MAIN");
    EXPECT_EQ(copy.description, w.description);
    EXPECT_EQ(copy.lat, 41.5);
    EXPECT_EQ(copy.lon, -87.25);

    // A location without coordinates has none.
    const UIWarehouse bare = UIWarehouse::fromGrpc(warehouseLocation(5, 105, "W2", "", true));
    EXPECT_EQ(bare.lat, std::nullopt);
    EXPECT_EQ(bare.lon, std::nullopt);

    // A new warehouse.
    const UIWarehouse fresh;
    // Zero ids and an active flag of true are the defaults of a warehouse that was not read from a
    // message.
    EXPECT_EQ(fresh.id, 0);
    EXPECT_EQ(fresh.skuLocationId, 0);
    EXPECT_TRUE(fresh.active);
}

TEST(WarehouseModels, SearchChipsAndPin)
{
    test::TestPlatformScope platform;
    const UIWarehouse w = UIWarehouse::fromGrpc(warehouseLocation(4, 104, "MAIN", "Main \"North\" Depot", true));

    // The code is MAIN and the description starts with Main, so "main" and "ai" hit both
    // categories regardless of case, while "north" occurs in the description only. The quotation
    // mark in the fourth text is matched like any other character. Empty text yields no category,
    // not all of them.
    struct Case {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"main", {"Code", "Description"}},
        {"north", {"Description"}},
        {"\"North", {"Description"}},
        {"ai", {"Code", "Description"}},
        {"zz", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.returnCategories(c.text, true), c.expected) << c.text.toStdString();

    const auto chips = w.defaultCategories();
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].name, "Archived");
    EXPECT_EQ(chips[0].type, DefaultCategoryType::FILTER);
    EXPECT_TRUE(chips[0].showHidden);
    // The chip's filter is tried on two warehouses that differ in the active flag. Changing the
    // clone must leave w active, otherwise the second check would fail.
    UIWarehouse archived = w.clone();
    archived.active = false;
    EXPECT_TRUE(chips[0].keeps(archived));
    EXPECT_FALSE(chips[0].keeps(w));

    EXPECT_EQ(w.groupTitle(), "warehouses");
    EXPECT_EQ(w.pinId(), 4);
    // The pin title is the description followed by the code in parentheses, with the inner
    // quotation marks kept as they are.
    EXPECT_EQ(w.pinTitle(), "Main \"North\" Depot (MAIN)");
    Json::Object params;
    params.insert("tab", Json(QStringLiteral("stock")));
    archived.setParameters(params);
    EXPECT_EQ(archived.parameters().size(), 1u);
}

// --- Stock balance -------------------------------------------------------------------------

TEST(WarehouseModels, StockItemWithoutOptionalFields)
{
    test::TestPlatformScope platform;
    auto p = product(7, {70});
    locations::WarehouseStockItem m;
    m.set_product_id(7);
    m.set_current_amount(40);
    m.set_cost(1.25);
    m.mutable_pick_order_items()->set_total_amount(12);
    m.mutable_pick_order_items()->set_picked_amount(5);

    // This placement has auto par days but no sequence number. The item therefore has a placement
    // and still reports no sequence number, the same answer that b gives below with no placement
    // at all.
    locations::ProductWarehousePlacement placement;
    placement.set_product_id(7);
    placement.mutable_auto_par_days()->set_value(3);

    // The first map is keyed by product id and the second by SKU id, which is why the same product
    // appears under 7 and under 70. The placements in the last argument are keyed by product id
    // again.
    const auto a = UIWarehouseStockItem::fromGrpc(m, {{7, p}}, {{70, p}}, std::nullopt, std::nullopt, {{7, placement}});
    EXPECT_EQ(a.product, p);
    EXPECT_EQ(a.currentAmount, 40);
    EXPECT_EQ(a.cost, 1.25);
    EXPECT_EQ(a.pickOrderTotalAmount, 12);
    EXPECT_EQ(a.pickOrderPickedAmount, 5);
    EXPECT_EQ(a.reductionRate, std::nullopt);
    EXPECT_EQ(a.replacedWithSkuId, std::nullopt);
    EXPECT_EQ(a.replacementProduct, nullptr);
    EXPECT_EQ(a.lastPurchase, std::nullopt);
    ASSERT_TRUE(a.placement.has_value());
    EXPECT_EQ(a.sequenceNumber(), std::nullopt);

    // Every stock item made gets a UUID of its own.
    const auto b = UIWarehouseStockItem::fromGrpc(m, {}, {}, std::nullopt, std::nullopt, {});
    EXPECT_NE(a.uuid, b.uuid);
    // The message still names product 7, but with empty maps nothing is found. A failed lookup
    // leaves the pointer null and the placement empty, and the conversion goes on.
    EXPECT_EQ(b.product, nullptr);
    EXPECT_FALSE(b.placement.has_value());
    EXPECT_EQ(b.sequenceNumber(), std::nullopt);
}

TEST(WarehouseModels, StockItemReplacementPurchasesAndSequence)
{
    test::TestPlatformScope platform;
    auto p = product(7, {70});
    // Two SKUs of one product, and the message asks for the second. The replacement is thus found
    // through the SKU map; neither the product id 8 nor the product's first SKU would match 81.
    auto replacement = product(8, {80, 81});
    locations::WarehouseStockItem m;
    m.set_product_id(7);
    // An explicit rate of zero has to arrive as 0. The preceding test shows that a missing rate
    // arrives as nullopt, so zero must not be taken for "not given".
    m.mutable_reduction_rate()->set_value(0);
    m.mutable_replaced_with_sku_id()->set_value(81);
    auto* last = m.mutable_last_purchase();
    last->set_vendor_id(3);
    last->set_purchase_date("2023-02-27");
    last->set_purchase_qty(24);

    locations::ProductWarehousePlacement placement;
    // The placement's own product id stays unset here: it is found through the map key 7, which
    // equals the stock item's product id.
    placement.mutable_sequence_number()->set_value(15);

    const auto s = UIWarehouseStockItem::fromGrpc(m, {{7, p}}, {{70, p}, {80, replacement}, {81, replacement}},
                                                  Purchase::fromGrpc(m.last_purchase()), std::nullopt, {{7, placement}});
    EXPECT_EQ(s.reductionRate, 0);
    EXPECT_EQ(s.replacedWithSkuId, 81);
    EXPECT_EQ(s.replacementProduct, replacement);
    EXPECT_EQ(s.lastPurchase, (Purchase{"2023-02-27", 24}));
    EXPECT_EQ(s.nextPurchase, std::nullopt);
    EXPECT_EQ(s.sequenceNumber(), 15);
}

// --- Counts --------------------------------------------------------------------------------

TEST(WarehouseModels, EnumTexts)
{
    // The text is the type name, a dot and the enumerator, so equally named enumerators of
    // different types still give different texts.
    EXPECT_EQ(toString(WarehouseInventoryType::hasDeactivations), "WarehouseInventoryType.hasDeactivations");
    EXPECT_EQ(toString(UIWarehouseInventoryItemType::zeroed), "UIWarehouseInventoryItemType.zeroed");
    EXPECT_EQ(toString(UIWarehouseInventoryItemType::notSet), "UIWarehouseInventoryItemType.notSet");
}

TEST(WarehouseModels, CountListsOnlyCurrentAndSpoiledLines)
{
    test::TestPlatformScope platform;
    auto p1 = product(1, {11});
    auto p2 = product(2, {21});
    auto p3 = product(3, {31});
    auto p4 = product(4, {41});
    auto counter = user(50);
    auto supervisor = user(60);

    locations::WarehouseInventory m;
    m.set_id(9);
    m.set_uuid("c0ffee00-0000-4000-8000-000000000009");
    m.set_sku_location_id(104);
    m.set_status("Completed");
    m.set_notes("monthly");
    m.mutable_created_at()->set_seconds(1678200000);
    // Deliberately set in the message although the model doesn't take it over; the later
    // comparison of startedAt with the platform clock would expose a copied value.
    m.mutable_started_at()->set_seconds(1);
    m.set_counted_positions(12);
    m.set_total_positions(40);
    m.set_counts(true);
    m.set_spoils(true);
    *m.add_items() = countLine(1, 11, locations::NONE, 5, std::nullopt, 50, "u1");
    *m.add_items() = countLine(2, 21, locations::CURRENT, 6, std::nullopt, 50, "u2");
    *m.add_items() = countLine(3, 31, locations::DEACTIVATE_PRODUCT, std::nullopt, std::nullopt, std::nullopt, "u3");
    *m.add_items() = countLine(4, 41, locations::SPOILED, 2, 1, 77, "u4");
    // Figures exist for product 2 alone. Its count line picks up the cost 3.5 from them, while the
    // spoiled line of product 4 is left without a cost.
    auto* figures = m.add_stock_items();
    figures->set_product_id(2);
    figures->set_cost(3.5);
    figures->set_amount(8);
    figures->set_final_amount(6);

    // User ids on the lines are resolved against the vector of users, and the last argument is the
    // signed-in user, who becomes the supervisor of the converted lines. No line in the message
    // names a supervisor itself.
    const auto c = UIWarehouseInventory::fromGrpc(m, {{1, p1}, {2, p2}, {3, p3}, {4, p4}}, {counter, supervisor}, supervisor);
    EXPECT_EQ(c.id, 9);
    EXPECT_EQ(c.skuLocationId, 104);
    EXPECT_EQ(c.status, "Completed");
    EXPECT_TRUE(sameDateTime(c.createdAt, utc(2023, 3, 7, 14, 40)));
    // startedAt stays the moment the view model was made.
    EXPECT_TRUE(sameDateTime(c.startedAt, platform.clock->nowUtc()));
    EXPECT_EQ(c.countedPositions, 12);
    EXPECT_EQ(c.totalPositions, 40);
    // The message's separate flags are gathered into one list, counts before spoils. Flags that
    // were not set add no entry.
    EXPECT_EQ(c.types, (std::vector<WarehouseInventoryType>{WarehouseInventoryType::hasCounts, WarehouseInventoryType::hasSpoils}));

    // Four lines went in and two remain: the NONE and DEACTIVATE_PRODUCT lines are left out of the
    // list. The others keep their order, so index 1 is the fourth line of the message. The
    // assertion must stop the test here on a mismatch, because the elements are dereferenced next.
    ASSERT_EQ(c.items.size(), 2u);
    const auto& current = *c.items[0];
    EXPECT_EQ(current.type, UIWarehouseInventoryItemType::current);
    EXPECT_EQ(current.product, p2);
    ASSERT_NE(current.sku, nullptr);
    EXPECT_EQ(current.sku->id(), 21);
    // The line points at the very SKU object held by the product, not at an equal copy.
    EXPECT_EQ(current.sku, p2->skus[0]);
    EXPECT_EQ(current.user, counter);
    EXPECT_EQ(current.supervisor, supervisor);
    EXPECT_EQ(current.amount, 6);
    EXPECT_EQ(current.cost, 3.5);
    const auto& spoiled = *c.items[1];
    EXPECT_EQ(spoiled.type, UIWarehouseInventoryItemType::spoiled);
    EXPECT_EQ(spoiled.user, nullptr); // user 77 is not among the users
    EXPECT_EQ(spoiled.amountOverride, 1);
    EXPECT_EQ(spoiled.cost, std::nullopt);

    // The deactivation line is a zeroing line but has no stock figures to hang on.
    ASSERT_EQ(c.stockItems.size(), 1u);
    EXPECT_EQ(c.stockItems[0].product, p2);
    EXPECT_EQ(c.stockItems[0].finalAmount, 6);
    // The current line of product 2 isn't attached to the figures either, since it has a counted
    // amount and a counting user, and each of those rules out zeroing.
    EXPECT_EQ(c.stockItems[0].inventoryItem, nullptr);
}

TEST(WarehouseModels, ZeroingLineBecomesTheStockFiguresItem)
{
    test::TestPlatformScope platform;
    auto p = product(2, {21});
    auto counter = user(50);
    auto supervisor = user(60);

    // A line counts as zeroing when its kind is not NONE, it has no amount, its override is absent
    // or 0, it has no counting user, and somebody is signed in. Each negative case breaks exactly
    // one of these conditions. In "counted" the amount is 0, which shows that the presence of an
    // amount decides and not its value.
    struct Case {
        const char* name;
        locations::WarehouseInventoryItemType kind;
        std::optional<int> amount;
        std::optional<int> amountOverride;
        std::optional<int> userId;
        bool signedIn;
        bool zeroing;
    } cases[] = {
        {"override 0, current", locations::CURRENT, std::nullopt, 0, std::nullopt, true, true},
        {"no override, spoiled", locations::SPOILED, std::nullopt, std::nullopt, std::nullopt, true, true},
        {"deactivation", locations::DEACTIVATE_PRODUCT, std::nullopt, 0, std::nullopt, true, true},
        {"override 3", locations::CURRENT, std::nullopt, 3, std::nullopt, true, false},
        {"kind none", locations::NONE, std::nullopt, 0, std::nullopt, true, false},
        {"counted", locations::CURRENT, 0, 0, std::nullopt, true, false},
        {"counting user", locations::CURRENT, std::nullopt, 0, 50, true, false},
        {"nobody signed in", locations::CURRENT, std::nullopt, 0, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        locations::WarehouseInventory m;
        *m.add_items() = countLine(2, 21, c.kind, c.amount, c.amountOverride, c.userId, "z");
        // Figures for the same product as the line give a zeroing line something to be attached
        // to. With none, as for the deactivation line in the preceding test, the line would show
        // up nowhere in stockItems.
        m.add_stock_items()->set_product_id(2);
        // A null supervisor stands for nobody signed in. The counter is always passed, so user id
        // 50 in the "counting user" case can be resolved.
        const auto count = UIWarehouseInventory::fromGrpc(m, {{2, p}}, {counter}, c.signedIn ? supervisor : nullptr);
        ASSERT_EQ(count.stockItems.size(), 1u) << c.name;
        if (c.zeroing) {
            ASSERT_NE(count.stockItems[0].inventoryItem, nullptr) << c.name;
            EXPECT_EQ(count.stockItems[0].inventoryItem->uuid, "z");
            // The same line object as listed, so marking it zeroed shows in both.
            if (!count.items.empty()) {
                // Not reached for the deactivation case, whose line is attached to the figures
                // without being listed among the items. Comparing the shared pointers proves
                // identity; equal field values would not be enough.
                EXPECT_EQ(count.items[0], count.stockItems[0].inventoryItem) << c.name;
            }
        } else {
            EXPECT_EQ(count.stockItems[0].inventoryItem, nullptr) << c.name;
        }
    }
}

TEST(WarehouseModels, CountWritesLinesWithTheSignedInSupervisor)
{
    test::TestPlatformScope platform;
    auto p = product(2, {21});
    auto counter = user(50);
    auto supervisor = user(60);

    locations::WarehouseInventory m;
    m.set_id(9);
    m.set_uuid("c0ffee00-0000-4000-8000-000000000009");
    m.set_sku_location_id(104);
    m.set_status("InProgress");
    m.set_notes("n");
    m.mutable_created_at()->set_seconds(1678200000);
    m.set_counted_positions(3);
    m.set_counts(true);
    *m.add_items() = countLine(2, 21, locations::CURRENT, 6, std::nullopt, 50, "a");
    *m.add_items() = countLine(2, 21, locations::SPOILED, std::nullopt, 0, std::nullopt, "b");
    // A SKU of no cached product keeps its id.
    *m.add_items() = countLine(5, 55, locations::CURRENT, 1, std::nullopt, std::nullopt, "c");
    m.add_stock_items()->set_product_id(2);

    auto count = UIWarehouseInventory::fromGrpc(m, {{2, p}}, {counter}, supervisor);
    // The 999 milliseconds separate truncation from rounding: truncated, the written second ends
    // in 1, while rounding would give 2.
    count.startedAt = QDateTime::fromMSecsSinceEpoch(1678200001999, Qt::UTC);
    // The items are shared pointers, so the type is changed on the line object itself, and toGrpc
    // then sees the new type.
    count.items[1]->type = UIWarehouseInventoryItemType::zeroed;
    const auto out = count.toGrpc();

    EXPECT_EQ(out.id(), 9);
    EXPECT_EQ(out.uuid(), "c0ffee00-0000-4000-8000-000000000009");
    EXPECT_EQ(out.sku_location_id(), 104);
    EXPECT_EQ(out.status(), "InProgress");
    EXPECT_EQ(out.notes(), "n");
    EXPECT_EQ(out.started_at().seconds(), 1678200001); // truncated
    EXPECT_EQ(out.started_at().nanos(), 0);
    // Creation time, counted positions, the counts flag and the stock figures were all present in
    // the message read above. Their absence here shows that writing a count does not send them
    // back.
    EXPECT_FALSE(out.has_created_at());
    EXPECT_FALSE(out.has_completed_at());
    EXPECT_FALSE(out.has_counted_positions());
    EXPECT_FALSE(out.has_total_positions());
    EXPECT_FALSE(out.has_counts());
    EXPECT_EQ(out.stock_items_size(), 0);

    ASSERT_EQ(out.items_size(), 3);
    const auto& a = out.items(0);
    // The id is 20 because countLine multiplies product id 2 by ten.
    EXPECT_EQ(a.id(), 20);
    EXPECT_EQ(a.uuid(), "a");
    EXPECT_EQ(a.product_id(), 2);
    EXPECT_EQ(a.sku_id(), 21);
    EXPECT_EQ(a.item_type(), locations::CURRENT);
    EXPECT_EQ(a.amount().value(), 6);
    EXPECT_FALSE(a.has_amount_override());
    EXPECT_EQ(a.user_id().value(), 50);
    // The message had no supervisor on this line; the id 60 comes from the signed-in user given to
    // fromGrpc.
    EXPECT_EQ(a.supervisor_user_id().value(), 60);

    const auto& b = out.items(1);
    EXPECT_FALSE(b.has_item_type()); // zeroed is never sent
    EXPECT_FALSE(b.has_amount());
    // Presence is checked before the value because reading an unset protobuf submessage returns
    // its default instance. The value would then be 0 as well, and the next check would pass
    // without any override having been written.
    ASSERT_TRUE(b.has_amount_override());
    EXPECT_EQ(b.amount_override().value(), 0);
    EXPECT_FALSE(b.has_user_id());
    EXPECT_EQ(b.supervisor_user_id().value(), 60);

    EXPECT_EQ(out.items(2).sku_id(), 55);

    // A line made in the application has no id to send, and no type leaves itemType unset.
    UIWarehouseInventoryItem fresh;
    fresh.productId = 2;
    fresh.uuid = "n";
    const auto f = fresh.toGrpc();
    EXPECT_FALSE(f.has_id());
    EXPECT_FALSE(f.has_item_type());
    EXPECT_FALSE(f.has_sku_id());
    EXPECT_FALSE(f.has_supervisor_user_id());
}

TEST(WarehouseModels, NewCountDefaults)
{
    test::TestPlatformScope platform;
    // This must stay the first object in the test that asks for a UUID: the expected uuid ends in
    // 1, the first number issued by the platform's source in this scope.
    const UIWarehouseInventory c;
    EXPECT_EQ(c.id, 0);
    EXPECT_EQ(c.uuid, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(c.status, "InProgress");
    EXPECT_EQ(c.startedAt.timeSpec(), Qt::UTC);
    EXPECT_TRUE(sameDateTime(c.createdAt, platform.clock->now()));
    EXPECT_EQ(c.skuLocationId, std::nullopt);
    const auto m = c.toGrpc();
    // A count without a location leaves the field unset instead of writing location id 0.
    EXPECT_FALSE(m.has_sku_location_id());
}

// --- Transfers -----------------------------------------------------------------------------

TEST(WarehouseModels, TransferRoundTrip)
{
    test::TestPlatformScope platform;
    auto p = product(7, {70, 71});
    auto src = std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(warehouseLocation(1, 101, "SRC", "", true)));

    locations::InventoryTransfer m;
    m.set_id(3);
    m.set_uuid("t-uuid");
    m.set_src_sku_location_id(101);
    m.set_dst_sku_location_id(900); // a truck, no warehouse
    m.mutable_created_at()->set_seconds(1678200000);
    m.mutable_updated_at()->set_seconds(1678200500);
    m.set_reason("restock");
    m.set_notes("");
    m.set_total_cost(12.5);
    // A completion time of zero seconds is read as "not completed", even though the wrapper is
    // present and the status says Completed.
    m.mutable_completed_at()->set_seconds(0);
    m.set_status("Completed");
    m.set_active(false);
    auto* known = m.add_items();
    known->set_id(1);
    known->set_uuid("l1");
    known->set_sku_id(71);
    known->set_amount(4);
    // A cost of zero on this line and no cost at all on the next one must remain different after
    // reading and after writing.
    known->mutable_cost()->set_value(0.0);
    auto* unknown = m.add_items();
    unknown->set_id(2);
    unknown->set_uuid("l2");
    // No product has SKU 999, so this line ends up with neither product nor SKU object. Its id and
    // its negative amount must survive all the same, which the comparison of the written message
    // confirms.
    unknown->set_sku_id(999);
    unknown->set_amount(-3);

    // Products are looked up by SKU id and warehouses by SKU location id. The source warehouse is
    // therefore keyed 101, not by its warehouse id 1.
    const auto t = UIInventoryTransfer::fromGrpc(m, {{70, p}, {71, p}}, {{101, src}});
    EXPECT_EQ(t.srcWarehouse, src);
    EXPECT_EQ(t.dstWarehouse, nullptr);
    EXPECT_TRUE(sameDateTime(t.createdAt, utc(2023, 3, 7, 14, 40)));
    EXPECT_EQ(t.completedAt, std::nullopt);
    EXPECT_EQ(t.active, false);
    ASSERT_TRUE(t.items.has_value());
    ASSERT_EQ(t.items->size(), 2u);
    EXPECT_EQ((*t.items)[0].product, p);
    ASSERT_NE((*t.items)[0].sku, nullptr);
    EXPECT_EQ((*t.items)[0].sku->id(), 71);
    EXPECT_EQ((*t.items)[0].cost, 0.0);
    EXPECT_EQ((*t.items)[1].product, nullptr);
    EXPECT_EQ((*t.items)[1].sku, nullptr);
    EXPECT_EQ((*t.items)[1].cost, std::nullopt);
    EXPECT_EQ((*t.items)[0].sequenceNumber, std::nullopt);

    const auto out = t.toGrpc();
    // The expectation is the input minus the two times that are not written. Comparing serialized
    // bytes covers the remaining fields at once, including whether each is present, and also the
    // ids 900 and 999 that no lookup resolved. On failure the written message is printed in
    // readable form.
    auto expected = m;
    expected.clear_updated_at();
    expected.clear_completed_at();
    EXPECT_EQ(out.SerializeAsString(), expected.SerializeAsString()) << out.DebugString();
    EXPECT_TRUE(out.items(0).has_cost());
    EXPECT_FALSE(out.items(1).has_cost());
}

TEST(WarehouseModels, TransferCompletedAndDefaults)
{
    test::TestPlatformScope platform;
    locations::InventoryTransfer m;
    m.mutable_completed_at()->set_seconds(1678200000);
    const auto done = UIInventoryTransfer::fromGrpc(m, {}, {});
    ASSERT_TRUE(done.completedAt.has_value());
    EXPECT_TRUE(sameDateTime(*done.completedAt, utc(2023, 3, 7, 14, 40)));

    UIInventoryTransfer fresh;
    EXPECT_EQ(fresh.id, 0);
    // The latest UUID of the platform's source.
    EXPECT_EQ(fresh.uuid, QStringLiteral("00000000-0000-4000-8000-%1").arg(platform.uuids->issued, 12, 10, QLatin1Char('0')));
    EXPECT_EQ(fresh.status, QString());
    EXPECT_TRUE(sameDateTime(fresh.createdAt, platform.clock->nowUtc()));

    // Absent texts, status and flag are written with their stand-ins.
    fresh.status.reset();
    const auto out = fresh.toGrpc();
    EXPECT_EQ(out.status(), "Draft");
    EXPECT_TRUE(out.has_active());
    EXPECT_TRUE(out.active());
    EXPECT_TRUE(out.has_reason());
    EXPECT_EQ(out.reason(), "");
    EXPECT_EQ(out.notes(), "");
    EXPECT_FALSE(out.has_total_cost());
    EXPECT_FALSE(out.has_src_sku_location_id());
    EXPECT_FALSE(out.has_completed_at());
    EXPECT_EQ(out.items_size(), 0);
    EXPECT_EQ(out.created_at().seconds(), platform.clock->now().toSecsSinceEpoch());
}

} // namespace OLP_TEST_FILE
