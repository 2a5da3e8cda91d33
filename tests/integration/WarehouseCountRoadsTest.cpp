// Count saves against the stand-in backend: a partial list of lines merges into the stored
// count by uuid (the lines not sent stay), and supervisor mode is honoured only for an
// administrator or a manager: a driver's save is refused and reported as a failure.
#include "Handlers.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIWarehouse.h"
#include "products.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Sets the sku but no product. The caller keeps the pointer, so it can change the amount and send
// the same uuid again, while a second call gives a separate line even for the same sku.
UIWarehouseInventoryItemPtr countLine(int skuId, int amount)
{
    auto item = std::make_shared<UIWarehouseInventoryItem>();
    item->uuid = newUuid();
    item->skuId = skuId;
    item->amount = amount;
    item->type = UIWarehouseInventoryItemType::current;
    return item;
}

} // namespace

class WarehouseCountRoadsTest : public FieldCallsFixture {};

TEST_F(WarehouseCountRoadsTest, APartialSaveMergesItsLinesByUuid)
{
    auto& r = Ridozudo::instance();
    UIWarehouseInventory count;
    count.skuLocationId = 2;
    const auto a = countLine(1, 5);
    const auto b = countLine(2, 7);
    count.items = {a, b};
    ASSERT_TRUE(await(r.upsertWarehouseInventory(count)).has_value());
    const auto saved = await(r.getCurrentWarehouseInventory(2));
    ASSERT_TRUE(saved && saved->items_size() == 2);
    // The first save went out without an id. Taking over the stored one makes the second save
    // address that same count.
    count.id = saved->id();

    // Only the changed line and a new one.
    b->amount = 9;
    const auto c = countLine(3, 1);
    // b goes out under its old uuid with 9 instead of 7, c is new and a is left out. Merging
    // therefore gives 2 stored + 1 new = 3 lines; replacing the list would give 2, and appending
    // blindly 4.
    count.items = {b, c};
    ASSERT_TRUE(await(r.upsertWarehouseInventory(count)).has_value());
    const auto merged = await(r.getCurrentWarehouseInventory(2));
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->items_size(), 3) << "the line not sent stays";
    std::map<std::string, int> amounts;
    // Keyed by uuid, so the order of the stored lines does not matter. A missing uuid would read
    // as 0 and fail its check.
    for (const auto& item : merged->items())
        amounts[item.uuid()] = item.amount().value();
    EXPECT_EQ(amounts[a->uuid.toStdString()], 5);
    EXPECT_EQ(amounts[b->uuid.toStdString()], 9);
    EXPECT_EQ(amounts[c->uuid.toStdString()], 1);
}

TEST_F(WarehouseCountRoadsTest, ADriversSupervisorSaveIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(signIn("driver"));
    server().clearCalls();
    auto& r = Ridozudo::instance();
    // There may be no current count. An empty message then stands for it, here and after the save,
    // so the two can still be compared.
    const auto before = await(r.getCurrentWarehouseInventory(2)).value_or(locations::WarehouseInventory());
    UIWarehouseInventory count;
    count.skuLocationId = 2;
    count.items = {countLine(1, 5)};
    const auto status = await(r.upsertWarehouseInventory(count));
    EXPECT_FALSE(status.has_value()) << "the refusal is a failed save";
    bool refused = false;
    // The status code tells a refusal from any other failed save. With several upserts the last
    // one would decide.
    for (const auto& c : server().calls())
        if (c.method == "/locations.LocationsService/UpsertWarehouseInventory")
            refused = c.statusCode == grpc::StatusCode::PERMISSION_DENIED;
    EXPECT_TRUE(refused);
    const auto after = await(r.getCurrentWarehouseInventory(2)).value_or(locations::WarehouseInventory());
    EXPECT_EQ(after.SerializeAsString(), before.SerializeAsString()) << "nothing was stored";
}

TEST_F(WarehouseCountRoadsTest, AFinishedCountSetsEachProductToThePiecesEveryUserCountedPackagesConverted)
{
    auto& r = Ridozudo::instance();
    // A product sold in a package of several pieces and one piece.
    int productId = 0, caseSku = 0, eachSku = 0, factor = 0;
    {
        // The inner block frees the store's mutex before the saves below, which the backend
        // answers from this same store.
        std::lock_guard lock(server().env().store.mutex());
        for (const auto* m : server().env().store.table("products").all()) {
            const auto& p = static_cast<const products::Product&>(*m);
            // Reset for each product, so a package of one and a piece of another never form a
            // pair.
            int big = 0, one = 0, f = 0;
            for (const auto& sku : p.skus()) {
                // A factor above 1 marks a package; anything else is taken as the single piece. If
                // a product has several of a kind, the last one wins, and the factor comes from
                // the same sku as the package.
                if (sku.conversion_factor() > 1)
                    big = sku.id(), f = sku.conversion_factor();
                else
                    one = sku.id();
            }
            if (big && one) {
                productId = p.id(), caseSku = big, eachSku = one, factor = f;
                break;
            }
        }
    }
    ASSERT_NE(productId, 0) << "the demo has a product with a package and a piece";
    // countLine() leaves the product unset, so it is added here from the product found above.
    const auto line = [&](int sku, int amount) {
        auto item = countLine(sku, amount);
        item->productId = productId;
        return item;
    };
    UIWarehouseInventory count;
    count.skuLocationId = 2;
    // The two piece lines share a sku but have their own uuids, so the merge keeps both and the
    // finish has to add them up: 9 + 2 = 11.
    count.items = {line(caseSku, 3), line(eachSku, 9), line(eachSku, 2)}; // two users, two packages
    ASSERT_TRUE(await(r.upsertWarehouseInventory(count)).has_value());
    const auto saved = await(r.getCurrentWarehouseInventory(2));
    ASSERT_TRUE(saved);
    count.id = saved->id();
    // The finishing save carries no lines, so the resulting stock can only come from those stored
    // by the first save.
    count.items.clear();
    count.status = QStringLiteral("Completed");
    ASSERT_TRUE(await(r.upsertWarehouseInventory(count)).has_value());

    std::int64_t pieces = 0;
    {
        std::lock_guard lock(server().env().store.mutex());
        const google::protobuf::Message* m = server().env().store.table("inventories").findId(2);
        ASSERT_TRUE(m);
        for (const auto& l : static_cast<const locations::LocationV3*>(m)->inventory()) {
            // Packages are converted before adding, so the sum does not depend on how the stock is
            // split between the two skus. With a factor of 6, 3 packages and 11 pieces make 29,
            // and so do 4 packages and 5 pieces.
            if (l.sku_id() == caseSku)
                pieces += std::int64_t(l.amount()) * factor;
            else if (l.sku_id() == eachSku)
                pieces += l.amount();
        }
    }
    EXPECT_EQ(pieces, 3 * factor + 11) << "the stock is what all users counted, in pieces";
}

} // namespace OLP_TEST_FILE
