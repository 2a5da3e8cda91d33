// The product catalogue calls against the stand-in backend.
#include <functional>

#include "integration/support/FieldCallsSupport.h"
#include "products.pb.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kListProducts = "/products.ProductsService/ListProducts";
const std::string kGetProducts = "/products.ProductsService/GetProduct";
const std::string kUpsertProducts = "/products.ProductsService/UpsertProducts";
const std::string kArchiveProducts = "/products.ProductsService/ArchiveProducts";
const std::string kArchiveSkus = "/products.ProductsService/ArchiveProductSkus";
const std::string kListFamilies = "/products.ProductsService/ListProductFamilies";
const std::string kUpsertFamilies = "/products.ProductsService/UpsertProductFamilies";
const std::string kArchiveFamilies = "/products.ProductsService/ArchiveProductFamilies";
const std::string kListImagesProducts = "/products.ProductsService/ListProductImages";
const std::string kCandidates = "/products.ProductsService/MergeCandidates";
const std::string kMerge = "/products.ProductsService/MergeProducts";
const std::string kHistory = "/products.ProductsService/ListProductTransactions";
const std::string kStock = "/products.ProductsService/GetProductStock";
const std::string kPlacements = "/products.ProductsService/Placements";
const std::string kInventories = "/products.ProductsService/InventoryProducts";
const std::string kChange = "/products.ProductsService/GlobalProductChange";
const std::string kPrice = "/products.ProductsService/ProductPriceChange";
const std::string kAdd = "/products.ProductsService/GlobalProductAdd";
const std::string kPlacementChange = "/products.ProductsService/GlobalProductPlacementChange";
const std::string kKind = "/products.ProductsService/ReplaceProductKind";

// Seeded: products 1.. with SKUs, point-of-sale sku locations from 8, families 1 to 11.
constexpr int kPosProducts = 8;

// What a write returned, whatever its data type.
struct Outcome {
    // The writes return UpsertResponse with different data types. Reducing each to this one type
    // lets a table of cases keep them all behind the same function signature.
    bool success = false;
    std::optional<QString> error;
    bool hasData = false;
};
template <class T>
Outcome outcomeOf(const UpsertResponse<T>& r)
{
    // The order follows the fields of Outcome. Of the data only its presence is kept, as the
    // tables check no content.
    return {r.success, r.error, r.data.has_value()};
}

// Copies the field into a vector, so a request's ids can be compared with a literal list; the
// comparison covers the order too.
std::vector<int> ints(const google::protobuf::RepeatedField<int>& field)
{
    return std::vector<int>(field.begin(), field.end());
}

// Sets only what the add and placement change requests below vary, plus a fixed capacity of 10.
// Other fields keep their protobuf defaults.
products::Placement placement(int sku, int skuLocation, int price)
{
    products::Placement p;
    p.set_sku_id(sku);
    p.set_sku_location_id(skuLocation);
    p.set_price(price);
    p.set_capacity(10);
    return p;
}
} // namespace

class ProductCallsTest : public FieldCallsFixture {
protected:
    // Whether the log holds exactly this line (no seconds).
    static bool logHasLine(const QString& line)
    {
        // The line is escaped because its square brackets would otherwise be read as a character
        // class. It must follow the ":  " that ends the log's prefix and run up to a line break or
        // the end of the log, so "products archive failed" does not match a longer line that only
        // starts that way.
        return QRegularExpression(QStringLiteral(":  ") + QRegularExpression::escape(line) + QStringLiteral("(\n|$)"))
            .match(logger().getLog())
            .hasMatch();
    }

    void resetRecords()
    {
        flags.clear();
        errors.clear();
        logger().resetForTests();
        server().clearCalls();
    }

    // The first SKU id of a product, read from the backend.
    int firstSkuOf(int productId)
    {
        // A missing product or one without SKUs is recorded as a failure and gives 0. The check is
        // not a fatal one, since a fatal assertion cannot be used in a function that returns a
        // value.
        const auto p = await(Ridozudo::instance().loadProduct(productId));
        EXPECT_TRUE(p && p->skus_size() > 0);
        return p && p->skus_size() > 0 ? p->skus(0).id() : 0;
    }
};

TEST_F(ProductCallsTest, ReadsSendTheirRequestAndLogWhatTheyGot)
{
    auto& r = Ridozudo::instance();

    // One product: the cache is not touched and the line counts what the cache holds.
    const auto product = await(r.loadProduct(2));
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->id(), 2);
    EXPECT_EQ(lastRequest<products::GetProductRequest>(kGetProducts).id(), 2);
    // Reading one product leaves the list cache without a value, which is why the line logged for
    // a successful read says (0) and not (1).
    EXPECT_FALSE(r.products.hasValue());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded products (0)  in ")));
    await(r.loadProducts());
    // The cached list before the second read, compared afterwards to show that reading a single
    // product neither replaces the cache nor publishes a new one.
    const auto cached = r.products.value();
    ASSERT_TRUE(await(r.loadProduct(2)).has_value());
    EXPECT_EQ(r.products.value(), cached);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded products (") + QString::number(cached->size()) + QStringLiteral(")  in ")));

    // History: the dates as given, the route only when given.
    const auto all = await(r.loadProductHistory(QStringLiteral("2023-01-01"), QStringLiteral("2024-12-31"), 1, kPosProducts));
    ASSERT_TRUE(all.has_value());
    auto history = lastRequest<products::ListProductTransactionsRequest>(kHistory);
    EXPECT_EQ(history.product_id(), 1);
    EXPECT_EQ(history.sku_location_id(), kPosProducts);
    EXPECT_EQ(history.start_date(), "2023-01-01");
    EXPECT_EQ(history.end_date(), "2024-12-31");
    EXPECT_FALSE(history.has_route_id()) << "no route: the field is absent, not 0";
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded loadProductHistory [") + QString::number(all->size()) +
                            QStringLiteral("] for [2023-01-01 - 2024-12-31] in ")));
    // Route 0 is passed explicitly. The request wraps the route in a message of its own, so "not
    // given" and "given as 0" stay distinct on the wire, and both have to be tested.
    ASSERT_TRUE(await(r.loadProductHistory(QStringLiteral("2023-01-01"), QStringLiteral("2024-12-31"), 1, kPosProducts, 0)).has_value());
    history = lastRequest<products::ListProductTransactionsRequest>(kHistory);
    ASSERT_TRUE(history.has_route_id()) << "route 0 given: sent";
    EXPECT_EQ(history.route_id().value(), 0);

    const auto placements = await(r.loadInventoryPlacementsProducts({1, 2}));
    ASSERT_TRUE(placements.has_value());
    EXPECT_FALSE(placements->empty());
    // Only the SKU ids narrow this request. The list of locations stays empty, and the ids keep
    // the order they were given in.
    const auto placementsRequest = lastRequest<products::PlacementsRequest>(kPlacements);
    EXPECT_EQ(ints(placementsRequest.sku_ids()), (std::vector<int>{1, 2}));
    EXPECT_EQ(placementsRequest.sku_location_ids_size(), 0);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded inventory placement products [") + QString::number(placements->size()) +
                            QStringLiteral("] in ")));

    const auto inventories = await(r.loadInventoryProducts({1}));
    ASSERT_TRUE(inventories.has_value());
    EXPECT_FALSE(inventories->empty());
    EXPECT_EQ(ints(lastRequest<products::InventoryProductsRequest>(kInventories).sku_ids()), std::vector<int>{1});
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded inventory product in ")));

    // Checked here, before the stock read, because that call adds its own pair of flags to the
    // same list.
    EXPECT_TRUE(flags.empty()) << "none of these reads shows the upload indicator";

    // The stock read is the one that does.
    const auto stock = await(r.getProductStock(1));
    ASSERT_TRUE(stock.has_value());
    EXPECT_GT(stock->warehouse_stock_items_size(), 0);
    EXPECT_EQ(lastRequest<products::GetProductStockRequest>(kStock).product_id(), 1);
    // The optional field is left out altogether, not sent as false.
    EXPECT_FALSE(lastRequest<products::GetProductStockRequest>(kStock).has_debug_cost());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getProductStock [1] in ")));
    // Raised once at the start and lowered once at the end; a doubled or missing change would
    // alter the list.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(errors.isEmpty());
}

// A failed read is reported in two places only: the caller gets an empty optional, and the log
// gets a line with the gRPC error text. Nothing is pushed to the user. The table runs this for
// five reads, of which only the stock read is expected to move the flags.
TEST_F(ProductCallsTest, FailedReadsGiveNoneLogAndShowNothing)
{
    auto& r = Ridozudo::instance();
    // The expected log line is logHead, then the error text, then logTail, followed by the time
    // taken.
    struct Case {
        std::string method;
        std::function<bool()> givesNone;
        QString logHead;
        QString logTail;
        std::vector<bool> flags;
    };
    // The tails are matched literally and differ between the methods, some being " in " and others
    // ") in ". A change to a log text in the code must be repeated here.
    const std::vector<Case> cases = {
        {kGetProducts, [&] { return !await(r.loadProduct(1)).has_value(); }, QStringLiteral("[Network] Loaded products ("), QStringLiteral(" in "), {}},
        {kHistory, [&] { return !await(r.loadProductHistory(QStringLiteral("a"), QStringLiteral("b"), 1, kPosProducts)).has_value(); },
         QStringLiteral("[Network] Loaded loadProductHistory ("), QStringLiteral(" in "), {}},
        {kStock, [&] { return !await(r.getProductStock(1)).has_value(); }, QStringLiteral("[Network] getProductStock ("), QStringLiteral(" in "),
         {true, false}},
        {kPlacements, [&] { return !await(r.loadInventoryPlacementsProducts({1})).has_value(); },
         QStringLiteral("[Network] Loaded inventory products ("), QStringLiteral(") in "), {}},
        {kInventories, [&] { return !await(r.loadInventoryProducts({1})).has_value(); },
         QStringLiteral("[Network] Loaded inventory product ("), QStringLiteral(") in "), {}},
    };
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("down"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Cleared for each case, so the flags and the log line compared below come from this
        // case's call.
        resetRecords();
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down");
        EXPECT_TRUE(c.givesNone());
        EXPECT_TRUE(logHasTimed(c.logHead + e + c.logTail));
        EXPECT_EQ(flags, c.flags);
        EXPECT_TRUE(errors.isEmpty());
    }
}

// Each case loads a list successfully, subscribes to its cache, then makes the same load fail. The
// cache must still hold the very same object and the subscriber must hear nothing, so a screen
// that shows the list keeps it through an outage.
TEST_F(ProductCallsTest, AFailedListLoadKeepsItsCacheAndPublishesNothing)
{
    auto& r = Ridozudo::instance();
    // The three caches hold different types. The case hides them behind an untyped address for
    // comparing and a subscription that only counts, so one loop can serve all three.
    struct Case {
        std::string method;
        std::function<rx::Future<rx::Unit>()> load;
        // The address of the cached object, not its content: a failed load that stored an equal
        // copy would be noticed too.
        std::function<const void*()> cached;
        // Subscribes and adds one to the given counter for each published value. The caller has to
        // keep the returned subscription for as long as it wants to count.
        std::function<rx::Subscription(int*)> count;
        QString failure; // head; the gRPC error text, tail, the seconds and tail2 follow
        QString tail;
        QString end;
    };
    const std::vector<Case> cases = {
        {kListFamilies, [&] { return r.loadProductsFamilies(); }, [&]() -> const void* { return r.productFamilies.value().get(); },
         [&](int* n) { return r.productFamilies.listen([n](const auto&) { ++*n; }); }, QStringLiteral("[Network] Loaded product families ("),
         QStringLiteral(" in "), QStringLiteral("s")},
        {kListImagesProducts, [&] { return r.loadProductsImages(); }, [&]() -> const void* { return r.productImages.value().get(); },
         [&](int* n) { return r.productImages.listen([n](const auto&) { ++*n; }); }, QStringLiteral("[Network] Loaded products images ("),
         QStringLiteral(" in "), QStringLiteral("s")},
        {kCandidates, [&] { return r.loadMergeCandidates(); }, [&]() -> const void* { return r.mergeCandidates.value().get(); },
         [&](int* n) { return r.mergeCandidates.listen([n](const auto&) { ++*n; }); }, QStringLiteral("[Network] loadMergeCandidates errr ("),
         QStringLiteral(") in "), QStringLiteral("s ")},
    };
    const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        resetRecords();
        // The good load comes first, as without it there would be no cached list to keep.
        await(c.load());
        ASSERT_TRUE(c.cached());
        const void* before = c.cached();
        // Declared before the subscription, so it is destroyed after it and the listener's pointer
        // stays valid throughout.
        int published = 0;
        auto subscription = c.count(&published);
        // Subscribing itself delivers one value, so the count starts from 1. The same 1 after the
        // failed load means that nothing was published.
        EXPECT_EQ(published, 1) << "the latest value, replayed";
        server().failMethod(c.method, grpc::StatusCode::INTERNAL, "broken");
        await(c.load());
        EXPECT_EQ(c.cached(), before);
        EXPECT_EQ(published, 1);
        // The text after the seconds is part of the comparison, because the line for the merge
        // candidates ends in "s " and the other two in "s".
        EXPECT_TRUE(logHasTimed(c.failure + e + c.tail, c.end));
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_TRUE(flags.empty());
        server().clearControls();
    }
    // The candidate request is the empty message itself.
    EXPECT_NE(dynamic_cast<const products::Empty*>(callsOf(kCandidates).back().request.get()), nullptr);
}

// Runs eight successful writes through one loop. Each must send the request it was given, report
// success without data or error, raise and lower the flag once and write its log line. The table
// also states which writes start a reload of the product list. The cases share one backend and run
// in order, so each meets what the earlier ones changed.
TEST_F(ProductCallsTest, WritesSendTheirRequestLowerTheFlagAndLog)
{
    auto& r = Ridozudo::instance();
    // The SKUs are looked up before the cases run, because each lookup is itself a backend call
    // that the records would show. The SKU to archive comes from a product of its own, apart from
    // the one whose SKU the later cases use.
    const int sku = firstSkuOf(5);
    const int otherSku = firstSkuOf(6);
    const int archivedSku = firstSkuOf(288);
    // okLog is a whole line when timed is false; when it is true, it is the text in front of the
    // seconds. reloadsProducts tells whether the write must be followed by a reload of the list.
    struct Case {
        const char* name;
        std::string method;
        std::function<Outcome()> run;
        std::function<void()> checkRequest;
        QString okLog;
        bool timed;
        bool reloadsProducts;
    };
    // The request messages are built in full before the table. Its lambdas capture them by
    // reference and use the same object twice, once to send and once as the expected request.
    products::GlobalProductChangeRequest change;
    change.add_sku_location_ids(kPosProducts);
    change.set_old_sku_id(sku);
    change.set_new_sku_id(otherSku);
    change.set_use_special_market_logic(true);
    products::ProductPriceChangeRequest price;
    price.add_sku_location_ids(kPosProducts);
    price.set_sku_id(sku);
    price.set_new_price(199);
    // This adds the SKU at location 9 (kPosProducts + 1) for 125, and the message after it sets
    // the same placement to 135. The add comes first in the table, so the later change meets the
    // placement it made.
    products::GlobalProductAddRequest add;
    *add.add_placements() = placement(sku, kPosProducts + 1, 125);
    products::GlobalProductPlacementChangeRequest placementChange;
    *placementChange.add_placements() = placement(sku, kPosProducts + 1, 135);
    products::ReplaceProductKindRequest kind;
    kind.set_old_kind("Cooler");
    kind.set_new_kind("Chiller");

    // The ids 290 and 289 are given in descending order on purpose useful to the check: a request
    // that sorted them would not match.
    const std::vector<Case> cases = {
        {"archiveProducts", kArchiveProducts, [&] { return outcomeOf(await(r.archiveProducts({290, 289}))); },
         [&] { EXPECT_EQ(ints(lastRequest<products::ArchiveProductsRequest>(kArchiveProducts).ids()), (std::vector<int>{290, 289})); },
         QStringLiteral("[Network] products archive success"), false, false},
        {"archiveProductSku", kArchiveSkus, [&] { return outcomeOf(await(r.archiveProductSku(archivedSku))); },
         [&] { EXPECT_EQ(ints(lastRequest<products::ArchiveProductSkusRequest>(kArchiveSkus).sku_ids()), std::vector<int>{archivedSku}); },
         QStringLiteral("[Network] archiveProductSku in "), true, false},
        {"archiveProductFamilys", kArchiveFamilies, [&] { return outcomeOf(await(r.archiveProductFamilys({11}))); },
         [&] {
             EXPECT_EQ(ints(lastRequest<products::ArchiveProductFamiliesRequest>(kArchiveFamilies).product_family_ids()), std::vector<int>{11});
         },
         QStringLiteral("[Network] product familys archive success"), false, false},
        {"changeInventoryProduct", kChange, [&] { return outcomeOf(await(r.changeInventoryProduct(change))); },
         [&] { EXPECT_EQ(proto::debugText(lastRequest<products::GlobalProductChangeRequest>(kChange)), proto::debugText(change)); },
         QStringLiteral("[Network] Loaded Change Inventory Product in "), true, false},
        {"changeInventoryPrice", kPrice, [&] { return outcomeOf(await(r.changeInventoryPrice(price))); },
         [&] { EXPECT_EQ(proto::debugText(lastRequest<products::ProductPriceChangeRequest>(kPrice)), proto::debugText(price)); },
         QStringLiteral("[Network] Loaded Change Inventory Price in "), true, true},
        {"globalProductAdd", kAdd, [&] { return outcomeOf(await(r.globalProductAdd(add))); },
         [&] { EXPECT_EQ(proto::debugText(lastRequest<products::GlobalProductAddRequest>(kAdd)), proto::debugText(add)); },
         QStringLiteral("[Network] Loaded Change Inventory Product in "), true, true},
        {"globalProductPlacementChange", kPlacementChange, [&] { return outcomeOf(await(r.globalProductPlacementChange(placementChange))); },
         [&] {
             // Whole messages are compared as text, so a field that was lost, added or altered on
             // the way shows up, and a failure prints both sides in readable form.
             EXPECT_EQ(proto::debugText(lastRequest<products::GlobalProductPlacementChangeRequest>(kPlacementChange)),
                       proto::debugText(placementChange));
         },
         QStringLiteral("[Network] globalProductChange in "), true, true},
        {"changePrekitZone", kKind, [&] { return outcomeOf(await(r.changePrekitZone(kind))); },
         [&] { EXPECT_EQ(proto::debugText(lastRequest<products::ReplaceProductKindRequest>(kKind)), proto::debugText(kind)); },
         QStringLiteral("[Network] Loaded Change prekit zone in "), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        const Outcome o = c.run();
        EXPECT_TRUE(o.success);
        EXPECT_FALSE(o.error.has_value());
        EXPECT_FALSE(o.hasData);
        c.checkRequest();
        // Exactly one rise and one fall. The reload that some writes start must therefore not
        // touch the flag.
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
        EXPECT_TRUE(c.timed ? logHasTimed(c.okLog) : logHasLine(c.okLog)) << logger().getLog().toStdString();
        EXPECT_TRUE(errors.isEmpty());
        if (c.reloadsProducts) {
            EXPECT_TRUE(waitUntil([&] { return callsOf(kListProducts).size() == 1; }));
        }
        // The reload's answer is in before the next case.
        settle();
        // Counted again after settling, which catches a second reload as well as one that should
        // not have happened. The first four cases expect 0 calls and the last four expect 1.
        EXPECT_EQ(callsOf(kListProducts).size(), c.reloadsProducts ? 1u : 0u);
    }
    // The prekit zone reached the backend's products.
    await(r.loadProducts());
    int chillers = 0;
    // The comparison counts as 1 or 0, so this adds up the products with the new kind. The list
    // was loaded afresh just before, so the figure comes from the backend.
    for (const auto& [id, p] : *r.products.value())
        chillers += p->kind() == "Chiller";
    EXPECT_GT(chillers, 0);
}

// Two loads of the list whose answers cross: the older answer, arriving last, does not put
// the older list back.
TEST_F(ProductCallsTest, OfTwoLoadsOfTheListTheNewerAnswerStaysWhenTheOlderComesLast)
{
    auto& r = Ridozudo::instance();
    // The hold stays on for both loads, so neither is answered until the test releases it.
    server().holdMethod(kListProducts);
    auto older = r.loadProducts();
    ASSERT_TRUE(waitForHeld(1, kListProducts));
    int renamedId = 0;
    {
        std::lock_guard lock(server().env().store.mutex());
        auto& table = server().env().store.table("products");
        // The first row serves as the marker. Its id is read through the shared base message type,
        // and the row is then edited by that id, so the test does not depend on a particular
        // seeded product.
        const auto* first = table.all().front();
        renamedId = static_cast<const products::Product&>(*first).id();
        static_cast<products::Product*>(table.editId(renamedId))->set_title("Renamed between the loads");
    }
    auto newer = r.loadProducts();
    ASSERT_TRUE(waitForHeld(2, kListProducts));
    // The calls are listed in the order they arrived: held[0] is the older load and held[1] the
    // newer one.
    const auto held = server().heldCalls(kListProducts);
    ASSERT_EQ(held.size(), 2u);
    // The newer load is answered first and awaited, so its list is in the cache before the older
    // answer is let go.
    server().releaseCall(held[1]);
    await(newer);
    // Fatal, because the next line follows the entry's pointer.
    ASSERT_TRUE(r.products.value()->contains(renamedId));
    EXPECT_EQ(r.products.value()->value(renamedId)->title(), "Renamed between the loads");
    server().releaseCall(held[0]);
    // The older load must still complete for its caller, even though its list is not taken over.
    await(older);
    EXPECT_EQ(r.products.value()->value(renamedId)->title(), "Renamed between the loads") << "the older answer came last";
}

// A refused write leaves the same error in three forms: the bare gRPC text for the caller, that
// text behind a prefix for the user, and a log line. The loop checks all three for eleven writes,
// and that the flag is lowered again and no reload follows.
TEST_F(ProductCallsTest, FailedWritesPushTheirTextLowerTheFlagAndGiveTheError)
{
    auto& r = Ridozudo::instance();
    struct Case {
        std::string method;
        std::function<Outcome()> run;
        QString pushedPrefix;
        QString logHead; // timed: head + pushed text + ") in " + seconds; untimed: the line itself
        bool timed;
    };
    const std::vector<Case> cases = {
        {kArchiveProducts, [&] { return outcomeOf(await(r.archiveProducts({1}))); }, QStringLiteral("Error products archive: "),
         QStringLiteral("[Network] products archive failed"), false},
        {kArchiveSkus, [&] { return outcomeOf(await(r.archiveProductSku(1))); }, QStringLiteral("Error archiveProductSku: "),
         QStringLiteral("[Network] archiveProductSku ("), true},
        {kUpsertFamilies, [&] { return outcomeOf(await(r.upsertProductFamilies({products::ProductFamily()}))); },
         QStringLiteral("Error updating product family: "), QStringLiteral("[Network] Loaded updating product family ("), true},
        {kArchiveFamilies, [&] { return outcomeOf(await(r.archiveProductFamilys({1}))); }, QStringLiteral("Error product familys archive: "),
         QStringLiteral("[Network] product familys archive failed"), false},
        {kMerge, [&] { return outcomeOf(await(r.upsertMergeCandidates(1, {2}))); }, QStringLiteral("upsertMergeCandidates: "),
         QStringLiteral("[Network] upsertMergeCandidates ("), true},
        {kChange, [&] { return outcomeOf(await(r.changeInventoryProduct({}))); }, QStringLiteral("Error updating Inventory product : "),
         QStringLiteral("[Network] Loaded Inventory ("), true},
        {kPrice, [&] { return outcomeOf(await(r.changeInventoryPrice({}))); }, QStringLiteral("Error updating Inventory product : "),
         QStringLiteral("[Network] Loaded Inventory ("), true},
        {kAdd, [&] { return outcomeOf(await(r.globalProductAdd({}))); }, QStringLiteral("Error global Product Add : "),
         QStringLiteral("[Network] Loaded Inventory ("), true},
        {kPlacementChange, [&] { return outcomeOf(await(r.globalProductPlacementChange({}))); }, QStringLiteral("Error globalProductChange : "),
         QStringLiteral("[Network] globalProductChange ("), true},
        {kKind, [&] { return outcomeOf(await(r.changePrekitZone({}))); }, QStringLiteral("Error updating prekit zone of product : "),
         QStringLiteral("[Network] Loaded Inventory ("), true},
        {kUpsertProducts, [&] { return outcomeOf(await(r.upsertProducts({products::Product()}))); }, QStringLiteral("Error updating product: "),
         QStringLiteral("[Network] Loaded updating products upsert ("), true},
    };
    const QString e = errorText(grpc::StatusCode::FAILED_PRECONDITION, QStringLiteral("refused"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        resetRecords();
        server().failMethod(c.method, grpc::StatusCode::FAILED_PRECONDITION, "refused");
        const Outcome o = c.run();
        EXPECT_FALSE(o.success);
        EXPECT_EQ(o.error, e) << "the gRPC error text alone";
        EXPECT_FALSE(o.hasData);
        // Exactly one message, prefix included; the error returned just above goes without the
        // prefix.
        EXPECT_EQ(errors, QStringList{c.pushedPrefix + e});
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
        // For archiveProductSku the expected line reads "[Network] archiveProductSku (Error
        // archiveProductSku: ", then the gRPC text, then ") in " and the seconds. The two archive
        // writes that are not timed log a fixed line without the error.
        EXPECT_TRUE(c.timed ? logHasTimed(c.logHead + c.pushedPrefix + e + QStringLiteral(") in ")) : logHasLine(c.logHead))
            << logger().getLog().toStdString();
        // A reload would start only after the write has returned, so the calls are counted once
        // things have come to rest.
        settle();
        EXPECT_TRUE(callsOf(kListProducts).empty()) << "nothing is reloaded after a failure";
    }
}

// Follows the list cache through three saves: one with no list loaded yet, one that edits a
// product already in the list, and one that is refused with the error message turned off.
TEST_F(ProductCallsTest, SavedProductsMergeIntoTheCacheAndTheErrorStreamCanBeSilenced)
{
    auto& r = Ridozudo::instance();
    // The new product has no id. The backend assigns one, which the test reads from the returned
    // data.
    products::Product fresh;
    fresh.set_title("Harbor Lemon Fizz");
    fresh.set_price(210);

    // Before the products were loaded: exactly the saved product.
    auto saved = await(r.upsertProducts({fresh}));
    ASSERT_TRUE(saved.success);
    ASSERT_TRUE(saved.data && saved.data->size() == 1);
    const int newId = saved.data->front().id();
    EXPECT_GT(newId, 0);
    // The save creates the cache when there is none. It then holds this one product and not the
    // catalogue, until the next full load.
    EXPECT_EQ(r.products.value()->keys(), std::vector<int>{newId});
    EXPECT_EQ(lastRequest<products::UpsertProductsRequest>(kUpsertProducts).products(0).title(), "Harbor Lemon Fizz");
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating products upsert (") + okStatusOf<products::Status>() + QStringLiteral(") in ")));

    // Into a loaded cache: a known id keeps its place.
    await(r.loadProducts());
    // The keys are kept in list order, so the comparison after the edit covers both membership and
    // position.
    const auto keys = r.products.value()->keys();
    auto edited = saved.data->front();
    edited.set_price(220);
    ASSERT_TRUE(await(r.upsertProducts({edited})).success);
    EXPECT_EQ(r.products.value()->keys(), keys);
    EXPECT_EQ(r.products.value()->value(newId)->price(), 220);

    // Without the error message: nothing pushed, the failure still returned.
    resetRecords();
    server().failMethod(kUpsertProducts, grpc::StatusCode::INVALID_ARGUMENT, "A product has no title");
    // The second argument turns off only the pushed message. The caller still gets the error, and
    // the flag still goes up and down.
    const auto failed = await(r.upsertProducts({products::Product()}, false));
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.error, errorText(grpc::StatusCode::INVALID_ARGUMENT, QStringLiteral("A product has no title")));
    // Settles before looking for pushed errors, so that one arriving late would be seen.
    settle();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(ProductCallsTest, SavedFamiliesReplaceInPlaceAppendNewOnesAndKeepTheRest)
{
    auto& r = Ridozudo::instance();
    await(r.loadProductsFamilies());
    const auto before = r.productFamilies.value();
    ASSERT_GT(before->size(), 3u);
    // A copy of the family, so the edit does not reach the cached object before the save.
    auto candy = *before->value(2);
    candy.set_name("Candy & Gum");
    products::ProductFamily frozen;
    frozen.set_name("Frozen");
    frozen.set_code("FRZ");

    // One family has a known id and the other has none, so a single request covers both the
    // replacement and the addition.
    const auto result = await(r.upsertProductFamilies({candy, frozen}));
    ASSERT_TRUE(result.success);
    const auto request = lastRequest<products::UpsertProductFamiliesRequest>(kUpsertFamilies);
    ASSERT_EQ(request.product_families_size(), 2);
    EXPECT_EQ(request.product_families(0).name(), "Candy & Gum");
    const auto after = r.productFamilies.value();
    ASSERT_EQ(after->size(), before->size() + 1);
    // The expected order is the old keys followed by the new one. The new id is taken from the end
    // of the result, so what this proves is that the old keys all come before it, unchanged and in
    // their old order.
    auto expectedKeys = before->keys();
    const int frozenId = after->keys().back();
    expectedKeys.push_back(frozenId);
    EXPECT_EQ(after->keys(), expectedKeys);
    EXPECT_EQ(after->value(2)->name(), "Candy & Gum");
    EXPECT_EQ(after->value(frozenId)->name(), "Frozen");
    for (const auto& [id, family] : *before)
        if (id != 2) {
            // Compares the entries themselves and not their fields: a family that was not saved
            // must remain the same object, so whoever holds it sees no change.
            EXPECT_EQ(after->value(id), family) << "family " << id << " stays as it was";
        }
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating product family (") + okStatusOf<products::Status>() + QStringLiteral(") in ")));
}

// The fixture's usual sign-in is not allowed to merge. The test makes two products with the same
// title, tries to merge them, and checks that the refusal reaches the user and that the second
// product survives.
TEST_F(ProductCallsTest, TheMergeIsRefusedToAnAdmin)
{
    auto& r = Ridozudo::instance();
    products::Product a, b;
    a.set_title("Refused Twin Crackers");
    b.set_title("Refused Twin Crackers");
    const auto saved = await(r.upsertProducts({a, b}));
    ASSERT_TRUE(saved.success && saved.data && saved.data->size() == 2);
    // Drops the records of the preceding save, so the single error counted below belongs to the
    // merge.
    resetRecords();
    const auto refused = await(r.upsertMergeCandidates(saved.data->at(0).id(), {saved.data->at(1).id()}));
    EXPECT_FALSE(refused.success);
    ASSERT_EQ(errors.size(), 1);
    // Either wording will do: the name of the status code or the explanation in the message.
    EXPECT_TRUE(errors.front().contains(QStringLiteral("PERMISSION_DENIED")) || errors.front().contains(QStringLiteral("super administrators")))
        << errors.front().toStdString();
    EXPECT_TRUE(callsOf(kListProducts).empty()) << "nothing reloads after a refused merge";
    // Loads the list again so that the check reads the backend's state and not a cache filled by
    // the earlier save.
    await(r.loadProducts());
    EXPECT_TRUE(r.products.value()->value(saved.data->at(1).id())->active()) << "the duplicate stays";
}

// After a merge two lists are out of date, the products and the candidates. They are reloaded one
// after the other, and the merge completes only after both. The test stops the second reload to
// look at the state in between, then repeats the merge with the first reload failing.
TEST_F(ProductCallsTest, AMergeReturnsOnlyAfterBothReloadsEvenWhenOneFails)
{
    // Signs in again with the role that may merge. A fatal failure inside the helper would only
    // leave the helper, so this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(signIn("superadmin"));
    auto& r = Ridozudo::instance();
    products::Product a, b;
    a.set_title("Twin Peak Pretzels");
    b.set_title("Twin-Peak Pretzels");
    const auto saved = await(r.upsertProducts({a, b}));
    ASSERT_TRUE(saved.success && saved.data && saved.data->size() == 2);
    // The two new ids come in no assumed order. The lower is kept and the higher merged into it,
    // and the candidate is looked for under the lower.
    const int keep = std::min(saved.data->at(0).id(), saved.data->at(1).id());
    const int duplicate = std::max(saved.data->at(0).id(), saved.data->at(1).id());
    await(r.loadMergeCandidates());
    // Reads the cache anew at each call, so the same check serves before the merge, when it must
    // hold, and after the reload, when it must not.
    auto hasCandidate = [&] {
        for (const auto& c : *r.mergeCandidates.value())
            if (c->product_id() == keep)
                return true;
        return false;
    };
    ASSERT_TRUE(hasCandidate());

    resetRecords();
    // Only the candidates are held. The merge itself and the reload of the products go through,
    // which stops the flow exactly between the two reloads.
    server().holdMethod(kCandidates);
    auto merged = r.upsertMergeCandidates(keep, {duplicate});
    ASSERT_TRUE(waitForHeld(1, kCandidates));
    // Lets pending events run first, so a merge that had finished too early would show as ready.
    QCoreApplication::processEvents();
    EXPECT_FALSE(merged.isReady()) << "the candidates are still reloading";
    // Raised and not yet lowered: the indicator covers the reloads too, not just the merge call.
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_EQ(callsOf(kListProducts).size(), 1u) << "the products were reloaded first";
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertMergeCandidates in "))) << "written before the reloads";
    server().holdMethod(kCandidates, false);
    server().releaseAll(kCandidates);
    const auto result = await(merged);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    const auto request = lastRequest<products::MergeProductsRequest>(kMerge);
    EXPECT_EQ(request.product_id(), keep);
    EXPECT_EQ(ints(request.duplicate_ids()), std::vector<int>{duplicate});
    EXPECT_FALSE(hasCandidate());
    // The duplicate stays in the product list and is only marked inactive, so code that walks the
    // list must expect such entries.
    EXPECT_FALSE(r.products.value()->value(duplicate)->active());

    // A failed reload leaves the merge a success.
    resetRecords();
    products::Product c;
    c.set_title("Twin Peak Pretzels!");
    const auto third = await(r.upsertProducts({c}));
    ASSERT_TRUE(third.success && third.data);
    // The products are the first of the two reloads, so this failure tests whether the second one
    // still takes place.
    server().failMethod(kListProducts, grpc::StatusCode::UNAVAILABLE, "down");
    const auto second = await(r.upsertMergeCandidates(keep, {third.data->front().id()}));
    EXPECT_TRUE(second.success);
    EXPECT_EQ(callsOf(kCandidates).size(), 1u) << "the candidates reload after the failed products reload";
    // The failed reload does not reach the user as an error, as the merge itself went through.
    EXPECT_TRUE(errors.isEmpty());
    // Only the last flag is compared, since the save of the third product has already left its own
    // pair in the list.
    EXPECT_EQ(flags.back(), false);
}

// Unlike a merge, a price change does not wait for the reload that it starts. A caller must not
// expect the product list to be up to date when the result arrives.
TEST_F(ProductCallsTest, APriceChangeReturnsBeforeItsProductsReloadEnds)
{
    auto& r = Ridozudo::instance();
    products::ProductPriceChangeRequest price;
    price.add_sku_location_ids(kPosProducts);
    // Looking up the SKU reads a single product, which does not fill the list cache; the check for
    // an empty cache further down relies on that.
    price.set_sku_id(firstSkuOf(1));
    price.set_new_price(175);
    // The hold is set before the change, so the reload cannot slip through. If the change waited
    // for the reload, the await on the next line could not return a result.
    server().holdMethod(kListProducts);
    const auto result = await(r.changeInventoryPrice(price));
    EXPECT_TRUE(result.success);
    ASSERT_TRUE(waitForHeld(1, kListProducts));
    EXPECT_FALSE(r.products.hasValue()) << "the reload is still on its way";
    server().holdMethod(kListProducts, false);
    server().releaseAll(kListProducts);
    // Shows that the reload does arrive in the cache once it is answered, and keeps the test from
    // ending while it is still under way.
    EXPECT_TRUE(waitUntil([&] { return r.products.hasValue(); }));
}

} // namespace OLP_TEST_FILE
