// A product's history and the merge of duplicates against the stand-in: the history bloc
// loads the counts, moves and pick orders of a warehouse; the super administrator merges
// the demo's near-duplicate pair, which an administrator is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <set>

#include "blocs/products/ProductsBloc.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/products/ProductMergeState.h"
#include "integration/support/ClientFixture.h"
#include "locations.pb.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pick_orders.pb.h"
#include "Handlers.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Both tests and helpers share the two blocs below. load() has to run first, because
// productOfSku() and kindsAt() read through products, which stays null until then.
class ProductHistoryAndMergeTest : public ClientFixture {
protected:
    // Signs in, waits for the client's data and only then builds the products bloc, so the
    // catalogue already has a value when the last check reads it. A failed ASSERT leaves only this
    // method, which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    void load(const std::string& role)
    {
        ASSERT_NO_FATAL_FAILURE(signIn(role));
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        products = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
        ASSERT_TRUE(products->catalogue().uiProducts().hasValue());
    }
    void TearDown() override
    {
        // The history bloc was built on the products bloc, so it is let go first, and both go
        // before the fixture takes down its own part.
        history.reset();
        products.reset();
        ClientFixture::TearDown();
    }
    // Scans the SKUs of the whole catalogue and returns the first product that has this one, or
    // null when none has it; callers check for null before use.
    std::shared_ptr<UIProduct> productOfSku(int skuId) const
    {
        for (const auto& p : products->catalogue().uiProducts().value())
            for (const auto& s : p->skus)
                if (s && s->id() == skuId)
                    return p;
        return nullptr;
    }
    // The warehouses of the demo, from the stand-in's locations.
    ProductHistoryBloc::WarehouseList warehouses() const
    {
        ProductHistoryBloc::WarehouseList out;
        // Held until the method returns, so a caller must have released the store's mutex before
        // calling.
        std::lock_guard lock(server().env().store.mutex());
        server().env().store.table("locations").forEach([&](const google::protobuf::Message& m) {
            const auto& l = static_cast<const locations::Location&>(m);
            if (l.has_warehouse())
                out.push_back(std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(l)));
        });
        return out;
    }
    // The kinds of the product's history at the place over the last 60 days, through the bloc.
    std::set<int> kindsAt(const std::shared_ptr<UIProduct>& product, int skuLocationId)
    {
        // Each call builds a new bloc in place of the last one, so a second call in the same test
        // cannot read the rows loaded for the first product.
        history = std::make_shared<ProductHistoryBloc>(ProductHistoryBackend::ridozudo(), products);
        history->inHistoryWarehouses(warehouses());
        history->inHistoryPosesById(std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>());
        const QDateTime now = QDateTime::currentDateTime();
        // The end lies two days ahead so that events of today fall well inside the range. On 31
        // August the range runs from 2 July to 2 September.
        history->inDateRange(std::vector<QDateTime>{now.addDays(-60), now.addDays(2)});
        history->inSelectedWarehouseId(skuLocationId);
        history->inHistoryProduct(product);
        // Event type and route are passed without a choice, so that the rows are not narrowed to
        // one kind or one route.
        history->inSelectedHistoryEventType(std::nullopt);
        history->inHistorySearchText(QString());
        history->inSelectedRoute(nullptr);
        // An unset history stands for "not loaded yet". The wait below ends as soon as a list
        // arrives, even an empty one.
        history->inProductHistory(std::nullopt);
        // EXPECT is used because a fatal assertion cannot stand in a method that returns a value.
        // After a timeout the loop runs over an empty list and the caller gets an empty set.
        EXPECT_TRUE(waitUntil([this] { return history->productHistory().value().has_value(); }));
        // A set keeps one entry for each kind: two counts and one move give two entries, so the
        // tests can ask for presence but not for numbers.
        std::set<int> kinds;
        for (const auto& row : history->productHistory().value().value_or(ProductHistoryList{}))
            kinds.insert(row.eventType.type);
        return kinds;
    }

    std::shared_ptr<ProductsBloc> products;
    std::shared_ptr<ProductHistoryBloc> history;
};

TEST_F(ProductHistoryAndMergeTest, TheHistoryOfAWarehouseShowsItsCountsMovesAndPickOrders)
{
    ASSERT_NO_FATAL_FAILURE(load("admin"));
    // Zero means "not found yet" in all four; the scans fill them once and the assertions further
    // down reject a zero.
    int countSku = 0, countPlace = 0, pickSku = 0, pickWarehouse = 0;
    {
        // The block ends the lock before warehouses() is called, since that helper takes the same
        // mutex itself.
        std::lock_guard lock(server().env().store.mutex());
        server().env().store.table("warehouse_inventories").forEach([&](const google::protobuf::Message& m) {
            const auto& wi = static_cast<const locations::WarehouseInventory&>(m);
            // The first inventory with items sets both values together, so the SKU and the place
            // belong to the same count.
            if (countSku == 0 && wi.items_size() > 0) {
                countSku = wi.items(0).sku_id();
                countPlace = wi.sku_location_id();
            }
        });
        server().env().store.table("pick_orders").forEach([&](const google::protobuf::Message& m) {
            const auto& po = static_cast<const pick_orders::PickOrder&>(m);
            // An order without a warehouse is passed over, because the place to ask the history
            // for is derived from it.
            if (pickSku == 0 && po.items_size() > 0 && po.has_warehouse_id()) {
                pickSku = po.items(0).sku_id();
                pickWarehouse = po.warehouse_id().value();
            }
        });
    }
    ASSERT_NE(countSku, 0) << "the demo has a completed count";
    auto counted = productOfSku(countSku);
    ASSERT_TRUE(counted);
    const auto kinds = kindsAt(counted, countPlace);
    EXPECT_TRUE(kinds.count(enums::INVENTORY)) << "the count";
    EXPECT_TRUE(kinds.count(enums::MOVE_INVENTORY)) << "the demo's transfer moves the first product out";

    ASSERT_NE(pickSku, 0) << "the demo has pick orders";
    // A pick order names its warehouse by id, while the history is asked by SKU location. An order
    // with warehouse 3, whose skuLocationId is 40, gives 40 here; 0 remains if no warehouse
    // matches.
    int pickPlace = 0;
    for (const auto& w : warehouses())
        if (w->id == pickWarehouse)
            pickPlace = w->skuLocationId;
    ASSERT_NE(pickPlace, 0);
    auto picked = productOfSku(pickSku);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(kindsAt(picked, pickPlace).count(enums::PICK_ORDER));
}

TEST_F(ProductHistoryAndMergeTest, TheSuperAdministratorMergesTheProposedDuplicate)
{
    ASSERT_NO_FATAL_FAILURE(load("superadmin"));
    // The groups are optional and may arrive after the bloc is built, so the test waits for a
    // value before dereferencing it.
    ASSERT_TRUE(waitUntil([this] { return products->merge().uiMergeGroupedProducts().value().has_value(); }));
    const auto groups = *products->merge().uiMergeGroupedProducts().value();
    ASSERT_FALSE(groups.empty()) << "the demo proposes a near-duplicate pair";
    const auto group = groups.front();
    products->merge().selectMergeProduct(group->product->id);
    // Copied now, because the group leaves the proposed list after the merge and the id is needed
    // for the last check.
    const int duplicate = group->duplicates.front()->id;
    products->merge().toggleDuplicateProduct(duplicate);
    // The answer is empty on success and holds the message on failure, hence EXPECT_FALSE for a
    // merge that went through.
    const auto answer = await(products->merge().mergeProducts());
    EXPECT_FALSE(answer) << answer.value_or(QString()).toStdString();
    ASSERT_TRUE(waitUntil([&] {
        // A list that is unset for the moment does not count as the group being gone; the wait
        // goes on until a list without it is there.
        const auto now = products->merge().uiMergeGroupedProducts().value();
        if (!now)
            return false;
        for (const auto& g : *now)
            if (g->product->id == group->product->id)
                return false;
        return true;
    })) << "the merged group is no longer proposed";
    // Passes when the duplicate has left the catalogue and also when it is still there but
    // inactive.
    EXPECT_FALSE(products->catalogue().getProductById(duplicate) && products->catalogue().getProductById(duplicate)->active);
}

TEST_F(ProductHistoryAndMergeTest, AnAdministratorsMergeIsRefusedAndTheGroupsStay)
{
    ASSERT_NO_FATAL_FAILURE(load("admin"));
    // A pair of its own: the demo's pair may have been merged by an earlier test.
    products::Product a, b;
    // Equal titles are what should make the two products come up as a merge candidate.
    a.set_title("Refused Twin Snack");
    b.set_title("Refused Twin Snack");
    const auto saved = await(Ridozudo::instance().upsertProducts({a, b}));
    ASSERT_TRUE(saved.success && saved.data && saved.data->size() == 2);
    // The products are loaded again before the candidates, so that the catalogue knows both twins
    // when their group arrives.
    await(Ridozudo::instance().loadProducts());
    await(Ridozudo::instance().loadMergeCandidates());
    std::shared_ptr<UIMergeProduct> group;
    // The condition also stores the group it finds, so group is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& g : products->merge().uiMergeGroupedProducts().value().value_or(UIMergeProductList{}))
            if (g->product->title == QStringLiteral("Refused Twin Snack"))
                group = g;
        return group != nullptr;
    }));
    // Taken only after the new group has appeared; an earlier number would differ from the later
    // one even without a merge.
    const auto before = products->merge().uiMergeGroupedProducts().value()->size();
    products->merge().selectMergeProduct(group->product->id);
    products->merge().toggleDuplicateProduct(group->duplicates.front()->id);
    const auto answer = await(products->merge().mergeProducts());
    // A set answer is the refusal. The two checks after it show that neither the list of groups
    // nor the duplicate has changed.
    ASSERT_TRUE(answer) << "refused";
    EXPECT_EQ(products->merge().uiMergeGroupedProducts().value()->size(), before);
    EXPECT_TRUE(products->catalogue().getProductById(group->duplicates.front()->id)->active);
}

} // namespace OLP_TEST_FILE
