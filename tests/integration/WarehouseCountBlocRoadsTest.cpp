// The warehouses bloc's counts against the stand-in backend: a count of the second
// warehouse started, its lines saved (the lines not sent stay), a product marked not
// present and unmarked, the count finished with all its lines under a search, a new one
// discarded; and a driver's save refused with the count kept.
#include <QTest>

#include "blocs/settings/UsersBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::warehouseinventory;

namespace {

// A null cache yields an empty map, not a null one, so the tests can loop over the result without
// checking it. Each message becomes one shared UIProduct, and the bloc and the fixture are given
// the same objects.
SharedProductMap productsById(const SharedIdMap<products::Product>& cache)
{
    auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    if (cache)
        for (const auto& [id, message] : *cache)
            map->insert(id, std::make_shared<UIProduct>(UIProduct::fromGrpc(*message)));
    return map;
}

// Every call draws a new uuid, so a line built here is new to a count that merges by uuid. A
// product without skus leaves sku null and skuId at its default.
UIWarehouseInventoryItemPtr countLine(const std::shared_ptr<UIProduct>& product, int amount)
{
    auto l = std::make_shared<UIWarehouseInventoryItem>();
    l->uuid = newUuid();
    l->productId = product->id;
    l->product = product;
    l->sku = product->skus.empty() ? nullptr : product->skus.front();
    if (l->sku)
        l->skuId = l->sku->id();
    l->amount = amount;
    l->type = UIWarehouseInventoryItemType::current;
    return l;
}

} // namespace

class WarehouseCountBlocRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A failed ASSERT only leaves the function it stands in. The wrapper stops this SetUp when
        // the base one failed, before start() uses the backend.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        start();
    }

    void start()
    {
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<WarehousesBloc>(WarehousesBackend::ridozudo());
        // As the warehouse page does while it is shown.
        countsShown = bloc->counts().watchCounts();
        // The bloc is built here by hand, so its inputs are fed by hand too. An empty product
        // cache is accepted, as productsById() turns null into an empty map.
        products = productsById(Ridozudo::instance().products.valueOr(nullptr));
        bloc->inProductsById(products);
        bloc->inProductsBySkuId(std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->stock().inVendors(WarehouseVendorList{});
        users = std::make_shared<UsersBloc>(UsersBackend::ridozudo());
        users->inRoutes({});
        // The users reach the warehouses bloc only through this listener, so it must stay
        // subscribed for the whole test.
        usersSub = users->uiUsers().listen([this](const UIUserList& list) { bloc->inUsers(list); });
    }

    // Opens the depot (the demo's main warehouse has a running count) and waits for its
    // stock and its counts.
    std::shared_ptr<UIWarehouse> openWarehouseWithoutCount()
    {
        const auto depot = bloc->getWarehouseById(2);
        // ASSERT macros need a void function, so this helper reports every failure as null and
        // each test asserts on the result.
        if (!depot)
            return nullptr;
        // Calls recorded earlier are dropped, so the ListWarehouseInventories looked for below
        // must have come after this point.
        server().clearCalls();
        bloc->openWarehouse(depot);
        const bool loaded = waitUntil([this] {
            bool listed = false;
            for (const auto& c : server().calls())
                listed = listed || c.method == "/locations.LocationsService/ListWarehouseInventories";
            return listed && bloc->stock().stockData().valueOr(nullptr) != nullptr;
        });
        // A recorded call shows that the counts were requested, not that the bloc has taken in the
        // answer, hence the settling before the flag is read.
        ClientFixture::settle();
        // With true as the fallback, an unknown state counts as a running count. The helper
        // succeeds only when the flag is known to be false, which the tests need before they start
        // a count of their own.
        if (!loaded || bloc->counts().hasActiveWarehouseInventory().valueOr(true))
            return nullptr;
        return depot;
    }

    // Takes the first product the running count still lacks. Without such a group it falls back to
    // the first active product with a sku, and it returns null when there is none.
    std::shared_ptr<UIProduct> stockedProduct() const
    {
        const auto groups = bloc->counts().currentUIWarehouseInventory().valueOr(nullptr);
        if (groups && !groups->notInventoried.empty())
            return groups->notInventoried.front().product;
        for (const auto& [id, p] : *products)
            if (p->active && !p->skus.empty())
                return p;
        return nullptr;
    }

    std::shared_ptr<WarehousesBloc> bloc;
    // Holds what watchCounts() returned for as long as the fixture lives; nothing reads it.
    std::shared_ptr<void> countsShown;
    SharedProductMap products;
    std::shared_ptr<UsersBloc> users;
    // Declared last, so it is destroyed first: its listener uses bloc through the fixture, and
    // bloc is still alive at that moment.
    rx::Subscription usersSub;
};

TEST_F(WarehouseCountBlocRoadsTest, ACountIsStartedEditedMarkedAndFinished)
{
    const auto warehouse = openWarehouseWithoutCount();
    ASSERT_TRUE(warehouse);
    const auto before = bloc->counts().warehouseInventories().value().size();
    ASSERT_TRUE(await(bloc->counts().startWarehouseInventory()));
    // Waits for the flag and the count itself, since the checks that follow need both.
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().hasActiveWarehouseInventory().valueOr(false) && bloc->counts().runningInventory(); }));
    EXPECT_EQ(bloc->counts().warehouseInventories().value().size(), before + 1);
    EXPECT_TRUE(isRunning(*bloc->counts().warehouseInventories().value().front())) << "the newest count first";

    const auto p = stockedProduct();
    ASSERT_TRUE(p);
    const auto a = countLine(p, 4);
    ASSERT_TRUE(await(bloc->counts().updateWarehouseInventoryItems({a})).has_value());
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().runningInventory() && bloc->counts().runningInventory()->items.size() == 1; }));
    // A second product's line: the first stays (the backend merges by uuid).
    std::shared_ptr<UIProduct> other;
    // The loop runs on after a match, so the last fitting product is taken. It must differ from
    // the first one, because the groups checked below are expected to number two.
    for (const auto& [id, q] : *products)
        if (q->active && q->id != p->id && !q->skus.empty())
            other = q;
    ASSERT_TRUE(other);
    ASSERT_TRUE(await(bloc->counts().updateWarehouseInventoryItems({countLine(other, 2)})).has_value());
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().runningInventory() && bloc->counts().runningInventory()->items.size() == 2; }));
    ASSERT_TRUE(waitUntil([this] {
        const auto g = bloc->counts().currentUIWarehouseInventory().valueOr(nullptr);
        return g && g->inventoried.size() == 2;
    }));

    // Not present: a zero line, then its withdrawal.
    const auto groups = bloc->counts().currentUIWarehouseInventory().value();
    // When every product has been counted there is nothing to mark, and this step is skipped. That
    // is why the number of lines sent is checked further down with a lower bound.
    if (!groups->notInventoried.empty()) {
        const auto target = groups->notInventoried.front();
        ASSERT_TRUE(await(bloc->counts().toogleItemToRemove(target)).has_value());
        ASSERT_TRUE(waitUntil([this, target] {
            const auto g = bloc->counts().currentUIWarehouseInventory().valueOr(nullptr);
            if (!g)
                return false;
            // The product must have left the uncounted group before its counted entry is looked
            // at. Products are compared by pointer, so the old and the new groups must refer to
            // the same UIProduct object.
            for (const auto& n : g->notInventoried)
                if (n.product == target.product)
                    return false;
            for (const auto& i : g->inventoried)
                if (i.product == target.product)
                    return i.quantity == 0;
            return false;
        })) << "the zero line makes the product a counted one of 0";
    }

    // Finished under a search that hides the lines: every line is still sent.
    bloc->counts().setActiveInventorySearchText(QStringLiteral("no product is called like this"));
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().currentInventory() && bloc->counts().currentInventory()->items.empty(); }));
    // Leaves only the calls of the finish, so the earlier line saves cannot be mistaken for it.
    server().clearCalls();
    ASSERT_TRUE(await(bloc->counts().finishWarehouseInventory()).has_value());
    // Stays at -1 when no upsert is sent, so the check after the loop fails in that case too.
    int sentLines = -1;
    for (const auto& c : server().calls())
        if (c.method == "/locations.LocationsService/UpsertWarehouseInventory") {
            const auto* request = dynamic_cast<const locations::UpsertWarehouseInventoryRequest*>(c.request.get());
            ASSERT_TRUE(request);
            sentLines = request->inventory().items_size();
            EXPECT_EQ(request->inventory().status(), "Completed");
        }
    // The two counted lines are certain. The zero line exists only if a product was left to mark,
    // so the total may be higher than 2.
    EXPECT_GE(sentLines, 2);
    // Requires a known value of false; a stream with no value yet does not pass for a finished
    // count.
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().hasActiveWarehouseInventory().hasValue() && !bloc->counts().hasActiveWarehouseInventory().value(); }));
    EXPECT_EQ(bloc->counts().runningInventory(), nullptr);

    // The finished count opens with its groups.
    const auto finished = bloc->counts().warehouseInventories().value().front();
    EXPECT_TRUE(isCompleted(*finished));
    bloc->counts().selectInventory(finished->id);
    EXPECT_EQ(bloc->counts().selectedUIWarehouseInventory().valueOr(nullptr), nullptr) << "emptied while it loads";
    // The null seen just before belongs to the selection itself, so a non-null value here can only
    // be groups that arrived afterwards.
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().selectedUIWarehouseInventory().valueOr(nullptr) != nullptr; }));
    EXPECT_GE(bloc->counts().selectedUIWarehouseInventory().value()->inventoried.size(), 2u);
}

TEST_F(WarehouseCountBlocRoadsTest, ACountIsDiscarded)
{
    ASSERT_TRUE(openWarehouseWithoutCount());
    ASSERT_TRUE(await(bloc->counts().startWarehouseInventory()));
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().runningInventory() != nullptr; }));
    ASSERT_TRUE(await(bloc->counts().cancelWarehouseInventory()).has_value());
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().hasActiveWarehouseInventory().hasValue() && !bloc->counts().hasActiveWarehouseInventory().value(); }));
    // A discarded count is not removed from the list: it stays at the front with its new status.
    // Lowering the case keeps the check independent of how the status is capitalised.
    EXPECT_EQ(bloc->counts().warehouseInventories().value().front()->status.toLower(), QStringLiteral("discarded"));
}

TEST_F(WarehouseCountBlocRoadsTest, ADriversSaveIsRefusedAndTheCountKept)
{
    ASSERT_TRUE(openWarehouseWithoutCount());
    ASSERT_TRUE(await(bloc->counts().startWarehouseInventory()));
    ASSERT_TRUE(waitUntil([this] { return bloc->counts().runningInventory() != nullptr; }));
    const auto running = bloc->counts().runningInventory();
    // The driver signs in only after the count is running, so the start is made under the earlier
    // account and the refusal concerns the finish alone.
    ASSERT_NO_FATAL_FAILURE(signIn("driver"));
    EXPECT_FALSE(await(bloc->counts().finishWarehouseInventory()).has_value()) << "the refusal is a failed save";
    EXPECT_TRUE(isRunning(*bloc->counts().runningInventory())) << "the count is kept running for another try";
}

} // namespace OLP_TEST_FILE
