// The vendor and vendor-product calls against the stand-in backend.
#include <functional>

#include "Handlers.h"
#include "integration/support/AdminCallsSupport.h"
#include "proto/ProtoText.h"
#include "vendors.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// These paths name the calls for looking up what was sent and for scripting refusals; they follow
// gRPC's package.Service/Method form and must match the client's calls exactly.
const std::string kListVendors = "/vendors.VendorsService/ListVendors";
const std::string kUpsertVendors = "/vendors.VendorsService/UpsertVendors";
const std::string kArchiveVendor = "/vendors.VendorsService/ArchiveVendor";
const std::string kListProducts = "/vendors.VendorsService/ListProducts";
const std::string kUpsertProducts = "/vendors.VendorsService/UpsertProducts";
const std::string kDeleteProducts = "/vendors.VendorsService/DeleteProducts";
const std::string kGetProduct = "/products.ProductsService/GetProduct";

// The ids in the order the cache holds them, so a test can check places as well as content. A
// cache that has no value yet, or holds a null map, gives an empty list.
template <class M>
std::vector<int> idsOf(const rx::ValueStream<SharedIdMap<M>>& cache)
{
    std::vector<int> out;
    if (cache.hasValue() && cache.value())
        for (const auto& [id, record] : *cache.value())
            out.push_back(id);
    return out;
}

// Sets no product_id, so saving such a record leaves the catalogue product alone. An id of 0 marks
// a record that has no stored id yet, and then the uuid is what identifies it.
vendors::Product vendorProduct(int id, const std::string& uuid, const std::string& title = "Case")
{
    vendors::Product p;
    p.set_id(id);
    p.set_uuid(uuid);
    p.set_title(title);
    p.set_vendor_id(1);
    return p;
}
} // namespace

class VendorCallsTest : public AdminCallsFixture {
protected:
    static Ridozudo& r() { return Ridozudo::instance(); }

    // Puts these records into the vendor-product cache, in this order.
    static void cacheVendorProducts(const std::vector<vendors::Product>& records)
    {
        // A new map is built and published as the next value, so a snapshot a test took earlier is
        // not changed under it. The insertion order matters: the merge test checks places.
        auto map = std::make_shared<IdMap<vendors::Product>>();
        for (const auto& p : records)
            map->insert(p.id(), std::make_shared<vendors::Product>(p));
        r().cachesForTests().vendorProducts.add(map);
    }
    // Null when the id is not cached. The cache itself must already hold a map, since it is
    // dereferenced unchecked.
    static Shared<vendors::Product> cached(int id)
    {
        const auto& map = *r().vendorProducts.value();
        return map.contains(id) ? map.value(id) : nullptr;
    }
};

TEST_F(VendorCallsTest, VendorsComeFromOnePageOf1000)
{
    await(r().loadVendors());
    const auto request = lastRequest<vendors::ListVendorsRequest>(kListVendors);
    EXPECT_EQ(request.page_size(), 1000);
    // No token asks for the first page, and the single call below shows that no second page is
    // requested.
    EXPECT_FALSE(request.has_page_token());
    EXPECT_EQ(callsOf(kListVendors).size(), 1u);
    ASSERT_FALSE(idsOf(r().vendors).empty());
    // The text is compared as it is logged, with no space after the bracket.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list vendors [") + QString::number(idsOf(r().vendors).size()) +
                            QStringLiteral("]in ")));
}

TEST_F(VendorCallsTest, SavedVendorIsMergedAndArchiveChangesNoCache)
{
    await(r().loadVendors());
    const auto before = idsOf(r().vendors);
    ASSERT_GE(before.size(), 2u);
    // A copy of the cached vendor: editing it leaves the cache as it was, so the new title seen
    // later can only come from the save.
    vendors::Vendor edited = *r().vendors.value()->value(before[0]);
    edited.set_title("Renamed vendor");
    vendors::Vendor added;
    added.set_title("New vendor");
    // Cleared after the load, so that the pair checked below belongs to the save alone.
    flags.clear();
    const auto saved = await(r().upsertVendors({edited, added}));
    EXPECT_TRUE(saved.success);
    const auto request = lastRequest<vendors::UpsertVendorsRequest>(kUpsertVendors);
    ASSERT_EQ(request.vendors_size(), 2);
    EXPECT_EQ(request.vendors(0).title(), "Renamed vendor");
    auto after = idsOf(r().vendors);
    ASSERT_EQ(after.size(), before.size() + 1);
    // Leaving out the last id has to give the old list again: with 1, 2, 3 cached, the result is
    // 1, 2, 3 and then the new id. A cache rebuilt in another order would fail here.
    EXPECT_EQ(std::vector<int>(after.begin(), after.end() - 1), before); // in place, new one last
    EXPECT_EQ(r().vendors.value()->value(before[0])->title(), "Renamed vendor");
    // The new vendor was sent without an id, so it is found by its place at the end and not by a
    // known number.
    EXPECT_EQ(r().vendors.value()->value(after.back())->title(), "New vendor");
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating vendor (") + okStatusOf<vendors::Status>() + QStringLiteral(") in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    flags.clear();
    const auto archived = await(r().archiveVendor(after.back()));
    EXPECT_TRUE(archived.success);
    EXPECT_EQ(lastRequest<vendors::ArchiveVendorRequest>(kArchiveVendor).id(), after.back());
    // The archived vendor is still listed, in the same place; a caller that wants it gone has to
    // load the vendors again.
    EXPECT_EQ(idsOf(r().vendors), after);
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] vendors archive success")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

// The saved records are merged by uuid: cached records sharing a uuid become one (the later
// record in the earlier place), a known uuid takes its place whatever its id, a new uuid is
// appended; the result is keyed by id.
TEST_F(VendorCallsTest, SavedVendorProductsAreMergedByUuid)
{
    const std::string a = "32c53f93-a356-4428-8476-994ecfc09e5a"; // seeded as vendor product 1
    const std::string b = "0d5ea1c2-7b8e-4e51-9a41-3c2f1d0e9b7a";
    // Records 20 and 22 share one uuid, and 500 has the uuid of the seeded product under another
    // id, so both the joining of duplicates and the change of id are put to the test.
    cacheVendorProducts({vendorProduct(500, a, "stale"), vendorProduct(20, ""), vendorProduct(21, b), vendorProduct(22, "")});
    // Run on the spot, to keep the captured span down to one save. The checks inside are EXPECT,
    // because a fatal ASSERT cannot be used in a function that returns a value.
    const QString out = [&] {
        // The counts are read from standard output, so the console is switched on before the
        // capture starts and off again once the text has been taken.
        setConsoleEnabled(true);
        testing::internal::CaptureStdout();
        // Sent with id 0: the backend has to find the stored product by the uuid and answer with
        // its id.
        const auto saved = await(r().upsertVendorProduct(vendorProduct(0, a, "Sea salt chips case")));
        EXPECT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
        EXPECT_FALSE(saved.data.has_value());
        const std::string text = testing::internal::GetCapturedStdout();
        setConsoleEnabled(false);
        return QString::fromStdString(text);
    }();
    // Entries of the uuid map before and after the saved record went in.
    EXPECT_TRUE(out.contains(QStringLiteral("3\n3\n"))) << out.toStdString();
    // Four records become three entries: 500, then 22 in the place of 20, then 21. The saved
    // record has the first one's uuid and takes that place with its own id, which gives 1, 22, 21
    // and leaves the count at 3.
    EXPECT_EQ(idsOf(r().vendorProducts), (std::vector<int>{1, 22, 21}));
    ASSERT_TRUE(cached(1)) << "the seeded vendor product keeps its id";
    EXPECT_EQ(cached(1)->title(), "Sea salt chips case");
    EXPECT_TRUE(callsOf(kGetProduct).empty()); // not linked: no catalogue product reloaded
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertVendorProduct in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // A new uuid is appended; the bulk save merges the same way.
    flags.clear();
    const std::string c = "6f1c2b3a-4d5e-4f60-8a71-92b3c4d5e6f7";
    // The new uuid is sent before the known one, so the order of the request differs from the
    // order expected in the cache.
    const auto bulk = await(r().upsertVendorProductsByProduct({vendorProduct(0, c, "Bulk"), vendorProduct(0, b, "Known")}));
    EXPECT_TRUE(bulk.success);
    EXPECT_EQ(lastRequest<vendors::UpsertProductsRequest>(kUpsertProducts).products_size(), 2);
    const auto ids = idsOf(r().vendorProducts);
    ASSERT_EQ(ids.size(), 4u);
    // Only the two untouched records are compared by id; the two saved ones were sent with id 0
    // and are told apart by place and uuid.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 2), (std::vector<int>{1, 22}));
    ASSERT_TRUE(cached(ids[2]) && cached(ids[3]));
    // The known uuid stays third although it was sent second, and the new one goes to the end.
    EXPECT_EQ(cached(ids[2])->uuid(), b);
    EXPECT_EQ(cached(ids[2])->title(), "Known");
    EXPECT_EQ(cached(ids[3])->uuid(), c);
    EXPECT_TRUE(callsOf(kGetProduct).empty());
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(VendorCallsTest, LinkedVendorProductReloadsItsCatalogueProduct)
{
    await(r().loadVendorProducts());
    std::optional<vendors::Product> found;
    // Takes the first record linked to a catalogue product; the copy is kept, so the search needs
    // no pointer into the cache.
    for (const auto& [id, record] : *r().vendorProducts.value())
        if (!found && record->has_product_id())
            found = *record;
    ASSERT_TRUE(found.has_value());
    auto linked = *found;
    const int vendorProductId = linked.id();
    // The link is a wrapper message, so it can be absent; the search above made sure it is set.
    const int productId = linked.product_id().value();
    linked.set_title("Linked again");
    const auto saved = await(r().upsertVendorProduct(linked));
    EXPECT_TRUE(saved.success);
    // One reload for one linked record, which brings the catalogue product up to date with its
    // vendor product.
    ASSERT_EQ(callsOf(kGetProduct).size(), 1u);
    ASSERT_TRUE(r().products.hasValue());
    EXPECT_TRUE(r().products.value()->contains(productId));
    EXPECT_EQ(cached(vendorProductId)->title(), "Linked again");
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // The linked product cannot be loaded: the save stops with a fault that is no gRPC error.
    flags.clear();
    // Both records are emptied, so that the error and the flags checked below come from the second
    // save only.
    errors.clear();
    server().failMethod(kGetProduct, grpc::StatusCode::NOT_FOUND, "gone");
    // The map itself is kept, to tell later whether another one was published.
    const auto before = r().vendorProducts.value();
    linked.set_title("Not merged");
    // Not awaited for a result: this save ends in an error instead of an answer, so the test waits
    // until it is settled and then looks at the error.
    const auto failed = r().upsertVendorProduct(linked);
    EXPECT_TRUE(waitUntil([&] { return failed.isReady(); }));
    EXPECT_TRUE(failed.hasError());
    if (failed.hasError()) {
        // The cause is a refused gRPC call, yet the caller gets another kind of fault; code that
        // looks only for a gRPC error would miss it.
        EXPECT_FALSE(GrpcError::from(failed.error()).has_value());
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Error while uploading: "))) << errors[0].toStdString();
    // Compares the shared maps by identity: nothing was merged and no new map was published, so
    // the title "Not merged" never reaches the cache.
    EXPECT_EQ(r().vendorProducts.value(), before);
    // The flag is lowered on the failing path too; otherwise it would stay raised after the error.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(VendorCallsTest, DeleteAnswersAfterTheReload)
{
    await(r().loadVendorProducts());
    const auto ids = idsOf(r().vendorProducts);
    ASSERT_GE(ids.size(), 3u);
    // Given in reverse of the cache order, third before first, so the request check also shows
    // that the ids are sent in the order given.
    const auto done = await(r().deleteVendorProducts({*cached(ids[2]), *cached(ids[0])}));
    EXPECT_TRUE(done.success);
    const auto request = lastRequest<vendors::DeleteProductsRequest>(kDeleteProducts);
    EXPECT_EQ(std::vector<int>(request.vendor_product_ids().begin(), request.vendor_product_ids().end()),
              (std::vector<int>{ids[2], ids[0]}));
    EXPECT_FALSE(r().vendorProducts.value()->contains(ids[0]));
    EXPECT_FALSE(r().vendorProducts.value()->contains(ids[2]));
    // The record between the two deleted ones is still there, so the reload dropped just those
    // asked for.
    EXPECT_TRUE(r().vendorProducts.value()->contains(ids[1]));
    const QString log = logger().getLog();
    EXPECT_LT(log.indexOf(QStringLiteral("[Network] Loaded vendor products (")), log.indexOf(QStringLiteral("[Network] deleteVendorProducts in ")));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] deleteVendorProducts in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(VendorCallsTest, Failures)
{
    await(r().loadVendors());
    await(r().loadVendorProducts());
    // Kept as shared maps, so the end of the test can tell an untouched cache from one rebuilt
    // with equal content.
    const auto vendorsBefore = r().vendors.value();
    const auto productsBefore = r().vendorProducts.value();
    const vendors::Vendor vendor = *vendorsBefore->value(idsOf(r().vendors)[0]);
    // Without a linked product the save makes no catalogue call, so the refused upsert is the only
    // thing that can fail.
    const vendors::Product unlinked = vendorProduct(0, "9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d");
    // Each row names the call to refuse, runs it, and gives the expected error prefix, a function
    // that builds the expected log text, and the expected flags. The two loads have no result to
    // report, so they return an empty optional and expect no error text. The bulk save is expected
    // to log under the single save's name.
    checkFailures({
        {kListVendors, [&] { await(r().loadVendors()); return std::optional<QString>(); }, std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] Loaded list vendors (") + e + QStringLiteral(" in "); },
         true, {}, false},
        {kUpsertVendors, [&] { return failedWith(await(r().upsertVendors({vendor}))); }, QStringLiteral("Error updating vendor: "),
         [](const QString&, const QString& w) -> QString { return QStringLiteral("[Network] Loaded updating vendor (") + w + QStringLiteral(") in "); },
         true, {true, false}},
        {kArchiveVendor, [&] { return failedWith(await(r().archiveVendor(vendor.id()))); }, QStringLiteral("Error vendors archive: "),
         [](const QString&, const QString&) -> QString { return QStringLiteral("[Network] vendors archive failed"); }, false, {true, false}},
        {kListProducts, [&] { await(r().loadVendorProducts()); return std::optional<QString>(); }, std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] Loaded vendor products (") + e + QStringLiteral(" in "); },
         true, {}, false},
        {kUpsertProducts, [&] { return failedWith(await(r().upsertVendorProduct(unlinked))); }, QStringLiteral("Error while uploading: "),
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] upsertVendorProduct (") + e + QStringLiteral(" in "); },
         true, {true, false}},
        {kUpsertProducts, [&] { return failedWith(await(r().upsertVendorProductsByProduct({unlinked}))); },
         QStringLiteral("Error while uploading: "),
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] upsertVendorProduct (") + e + QStringLiteral(" in "); },
         true, {true, false}},
        {kDeleteProducts, [&] { return failedWith(await(r().deleteVendorProducts({*productsBefore->value(idsOf(r().vendorProducts)[0])}))); },
         QStringLiteral("Error while uploading: "),
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] deleteVendorProducts (") + e + QStringLiteral(" in "); },
         true, {true, false}},
    });
    // After all the refusals both caches are still the same map objects: a failed load does not
    // empty its cache, and a failed save or delete does not publish a changed one.
    EXPECT_EQ(r().vendors.value(), vendorsBefore);
    EXPECT_EQ(r().vendorProducts.value(), productsBefore);
}

} // namespace OLP_TEST_FILE
