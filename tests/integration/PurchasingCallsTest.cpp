// The purchase-order and receipt calls against the stand-in backend.
#include <algorithm>

#include "integration/support/AdminCallsSupport.h"
#include "proto/ProtoText.h"
#include "vendors.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Calls the purchase-order and receipt methods of Ridozudo and checks them by their result, the
// request the backend recorded, the log and console text, and the changes of the upload flag. The
// paths below serve to look up recorded calls and, in Failures, to choose the method that breaks.
// The base fixture collects the flag changes in flags and error texts in errors; this one adds the
// errors meant for the collapsible dialog. The caches belong to a singleton and are expected to
// have no value when a test starts, so a test that reads them loads them first.
const std::string kListOrders = "/vendors.VendorsService/ListPurchaseOrders";
const std::string kGetOrder = "/vendors.VendorsService/GetPurchaseOrder";
const std::string kUpsertOrder = "/vendors.VendorsService/UpsertPurchaseOrder";
const std::string kArchiveOrder = "/vendors.VendorsService/ArchivePurchaseOrder";
const std::string kListReceipts = "/vendors.VendorsService/ListReceipts";
const std::string kGetReceipt = "/vendors.VendorsService/GetReceipt";
const std::string kUpsertReceipt = "/vendors.VendorsService/UpsertReceipt";
const std::string kArchiveReceipt = "/vendors.VendorsService/ArchiveReceipt";
const std::string kRecommendations = "/vendors.VendorsService/ListPurchaseRecommendations";
const std::string kLastCosts = "/vendors.VendorsService/ListLastReceiptCosts";

// Seeded: a point-of-sale sku location and a warehouse.
constexpr int kPosPurchasing = 8;
constexpr int kWarehouse = 1;

// Gives an empty list for a stream without a value, for a null map and for an empty map alike.
// Callers therefore also assert that the list is not empty, or a cache that was never filled would
// pass. The order is that of the map, so tests count ids rather than rely on positions.
template <class M>
std::vector<int> idsOf(const rx::ValueStream<SharedIdMap<M>>& cache)
{
    std::vector<int> out;
    if (cache.hasValue() && cache.value())
        for (const auto& [id, record] : *cache.value())
            out.push_back(id);
    return out;
}

} // namespace

class PurchasingCallsTest : public AdminCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AdminCallsFixture::SetUp());
        // The listener captures this and writes into collapsed, so its subscription is held in a
        // member and ends with the fixture at the latest.
        collapsedWatch_ += r().collapsedUploadingError().listen([this](const GrpcError& e) { collapsed.push_back(e); });
    }
    void TearDown() override
    {
        // Unsubscribed before the base fixture goes down, so an error raised during that work is
        // no longer written into collapsed.
        collapsedWatch_.clear();
        AdminCallsFixture::TearDown();
    }
    static Ridozudo& r() { return Ridozudo::instance(); }

    std::vector<GrpcError> collapsed;

private:
    rx::SubscriptionBag collapsedWatch_;
};

// Only active documents reach the caches; the log counts every document received.
TEST_F(PurchasingCallsTest, ListsKeepActiveDocumentsOnly)
{
    // An archived order: counted by the log, left out of the cache.
    ASSERT_TRUE(await(r().archivePurchase(2)).success);
    // Forgets the archive call, so the counts below concern the two lists. It does not touch
    // flags, which matters for the last check of this test.
    server().clearCalls();
    const QString out = consoleOf([] {
        await(r().loadPurchaseOrders());
        await(r().loadReceipts());
    });
    for (const auto& method : {kListOrders, kListReceipts}) {
        const auto calls = callsOf(method);
        ASSERT_EQ(calls.size(), 1u) << method;
        // A protobuf message with no field set serialises to zero bytes, so this one number rules
        // out every filter at once.
        EXPECT_EQ(calls[0].request->ByteSizeLong(), 0u) << method << ": the list request carries no filter";
    }
    const auto ordered = idsOf(r().purchaseOrders);
    EXPECT_EQ(std::count(ordered.begin(), ordered.end(), 2), 0);
    EXPECT_FALSE(ordered.empty());
    for (const int id : ordered)
        EXPECT_TRUE(r().purchaseOrders.value()->value(id)->active()) << id;
    // The cache lacks the archived order, which the log still counts. With four active orders
    // cached, the log and the console must both say 5. This also means that order 2 has to be the
    // one inactive order in the seed.
    const QString n = QString::number(ordered.size() + 1);
    // The expected text stops before the duration, which differs from run to run. The rest is
    // compared letter for letter, so a changed wording in the log has to be changed here too.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list purchase orders [") + n + QStringLiteral("] in ")))
        << logger().getLog().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("purchase orders downloaded: ") + n + QLatin1Char('\n'))) << out.toStdString();
    // Every listed receipt is counted; only the active ones are cached.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list recepits [3] in ")));
    const auto received = idsOf(r().receipts);
    EXPECT_FALSE(received.empty());
    for (const int id : received)
        EXPECT_TRUE(r().receipts.value()->value(id)->active()) << id;
    // This single pair comes from the archivePurchase call at the top. The two list loads add
    // nothing, since they do not raise the upload flag.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(PurchasingCallsTest, DocumentsAreReadByIdOnly)
{
    const auto order = await(r().loadPurchaseOrder(1));
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->id(), 1);
    const auto orderRequest = lastRequest<vendors::GetPurchaseOrderRequest>(kGetOrder);
    EXPECT_EQ(orderRequest.id(), 1);
    // The request can name a document by id or by uuid; the uuid has to stay unset, not merely
    // empty.
    EXPECT_FALSE(orderRequest.has_uuid());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded purchase order [1] in ")));

    const auto receipt = await(r().loadReceipt(3));
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->id(), 3);
    const auto receiptRequest = lastRequest<vendors::GetReceiptRequest>(kGetReceipt);
    EXPECT_EQ(receiptRequest.id(), 3);
    EXPECT_FALSE(receiptRequest.has_uuid());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded recepit [3] in ")));
    // Reading one document neither raises the upload flag nor fills the list caches. They still
    // have no value at all, which is different from holding an empty map.
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(r().purchaseOrders.hasValue());
    EXPECT_FALSE(r().receipts.hasValue());
}

TEST_F(PurchasingCallsTest, SavesAndArchives)
{
    // The save starts from a stored document with one field changed, so the request carries a
    // complete order rather than a bare one.
    auto order = await(r().loadPurchaseOrder(1));
    ASSERT_TRUE(order.has_value());
    order->set_notes("Call before delivery");
    UpsertResponse<NoData> saved;
    const QString out = consoleOf([&] { saved = await(r().upsertPurchaseOrder(*order)); });
    EXPECT_TRUE(saved.success);
    // The answer reports success without a payload, so the optional stays empty even though the
    // save went through.
    EXPECT_FALSE(saved.data.has_value());
    EXPECT_TRUE(out.contains(QStringLiteral("Purchase orders upsert\n"))) << out.toStdString();
    EXPECT_EQ(lastRequest<vendors::UpsertPurchaseOrderRequest>(kUpsertOrder).purchase_order().notes(), "Call before delivery");
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded purchase orders upsert (") + okStatusOf<vendors::Status>() + QStringLiteral(") in ")));

    auto receipt = await(r().loadReceipt(3));
    ASSERT_TRUE(receipt.has_value());
    // saved is used again for the receipt. The receipt itself goes back unchanged, so the request
    // is recognised by its id below.
    const QString receiptOut = consoleOf([&] { saved = await(r().upsertReceipt(*receipt)); });
    EXPECT_TRUE(saved.success);
    // The console names the receipt by its effective date, so the expected text is built from the
    // loaded receipt and does not depend on the seeded date.
    EXPECT_TRUE(receiptOut.contains(QStringLiteral("Receipt upsert ") + QString::fromStdString(receipt->effective_date()) +
                                    QLatin1Char('\n')))
        << receiptOut.toStdString();
    EXPECT_EQ(lastRequest<vendors::UpsertReceiptRequest>(kUpsertReceipt).receipt().id(), 3);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded receipt upsert (") + okStatusOf<vendors::Status>() + QStringLiteral(") in ")));

    EXPECT_TRUE(await(r().archivePurchase(2)).success);
    EXPECT_EQ(lastRequest<vendors::ArchivePurchaseOrderRequest>(kArchiveOrder).id(), 2);
    // The two spaces after the tag are part of the success text. The failure text in the Failures
    // test has one space there.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network]  archivePurchase in ")));
    EXPECT_TRUE(await(r().archiveReceipt(1)).success);
    EXPECT_EQ(lastRequest<vendors::ArchiveReceiptRequest>(kArchiveReceipt).id(), 1);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network]  archiveReceipt in ")));
    // Four writes, four pairs: the order save, the receipt save and the two archive calls each
    // raise the flag and lower it again. The two reads by id in between leave no trace here.
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(collapsed.empty());
}

TEST_F(PurchasingCallsTest, RecommendationsRaiseTheFlagLastCostsDoNot)
{
    std::optional<std::vector<vendors::PurchaseRecommendationItem>> items;
    // consoleOf returns the console text, so the result of the call itself is passed out through
    // the captured items.
    const QString out = consoleOf([&] { items = await(r().loadPurchaseRecommendations(kPosPurchasing, QStringLiteral("2024-01-15"))); });
    ASSERT_TRUE(items.has_value());
    const auto request = lastRequest<vendors::ListPurchaseRecommendationsRequest>(kRecommendations);
    EXPECT_EQ(request.sku_location_id(), kPosPurchasing);
    EXPECT_EQ(request.on_date(), "2024-01-15");
    // The expected count is taken from the answer, so the check holds for whatever number of items
    // the backend proposes, zero included.
    const QString n = QString::number(items->size());
    EXPECT_TRUE(out.contains(QStringLiteral("loadPurchaseRecommendations: [") + n + QStringLiteral("]\n"))) << out.toStdString();
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadPurchaseRecommendations [") + n + QStringLiteral("] in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // The pair from the recommendations is dropped, so that the empty list at the end speaks for
    // the receipt costs alone.
    flags.clear();
    const auto costs = await(r().loadListLastReceiptCosts(kWarehouse));
    ASSERT_TRUE(costs.has_value());
    EXPECT_EQ(lastRequest<vendors::ListLastReceiptCostsRequest>(kLastCosts).warehouse_id(), kWarehouse);
    // The number in brackets is the warehouse id here, whereas the recommendations line above
    // holds the number of items.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadListLastReceiptCosts [") + QString::number(kWarehouse) + QStringLiteral("] in ")));
    EXPECT_TRUE(flags.empty());
}

TEST_F(PurchasingCallsTest, Failures)
{
    // Everything is loaded while the backend still answers. The save rows of the table need a real
    // order and receipt, and the caches need a value that a failing load could spoil.
    auto order = await(r().loadPurchaseOrder(1));
    auto receipt = await(r().loadReceipt(3));
    ASSERT_TRUE(order && receipt);
    await(r().loadPurchaseOrders());
    await(r().loadReceipts());
    // Kept for the comparison after the table has run: a failed list load must leave the cached
    // documents as they were.
    const auto ordersBefore = r().purchaseOrders.value();
    const auto receiptsBefore = r().receipts.value();
    // A row names the method to break, makes the call, and gives the optional prefix of the error
    // text, the expected log text and the expected flag changes. Rows with a prefix build their
    // log text from the second argument of the function, rows with nullopt from the first. An
    // empty flag list means that the call does not raise the upload flag, while {true, false}
    // means that it is lowered again even after a failure.
    checkFailures({
        {kListOrders, [&] { await(r().loadPurchaseOrders()); return std::optional<QString>(); }, std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] Loaded list purchase orders (") + e + QStringLiteral(" in "); },
         true, {}, false},
        {kGetOrder, [&] { return gaveNone(await(r().loadPurchaseOrder(1))); }, std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] Loaded purchase order [1] with error ") + e + QStringLiteral(" in "); },
         true, {}, false},
        {kUpsertOrder, [&] { return failedWith(await(r().upsertPurchaseOrder(*order))); }, std::nullopt,
         [](const QString& e, const QString&) -> QString {
             // This row has no prefix, so the wording "Error updating purchase order: " is written
             // out as part of the log text. The order save is also the call whose error ends up in
             // collapsed.
             return QStringLiteral("[Network] Loaded purchase orders upsert (Error updating purchase order: ") + e + QStringLiteral(") in ");
         },
         true, {true, false}},
        {kArchiveOrder, [&] { return failedWith(await(r().archivePurchase(1))); }, QStringLiteral("Error archivePurchase: "),
         [](const QString&, const QString& w) -> QString { return QStringLiteral("[Network] archivePurchase (") + w + QStringLiteral(") in "); },
         true, {true, false}},
        {kListReceipts, [&] { await(r().loadReceipts()); return std::optional<QString>(); }, std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] Loaded list recepits (") + e + QStringLiteral(" in "); },
         true, {}, false},
        {kGetReceipt, [&] { return gaveNone(await(r().loadReceipt(3))); }, std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] Loaded recepit [3] with (") + e + QStringLiteral(" in "); },
         true, {}, false},
        {kUpsertReceipt, [&] { return failedWith(await(r().upsertReceipt(*receipt))); }, QStringLiteral("Error upsertReceipt receipt: "),
         [](const QString&, const QString& w) -> QString { return QStringLiteral("[Network] Loaded receipt upsert (") + w + QStringLiteral(") in "); },
         true, {true, false}},
        {kArchiveReceipt, [&] { return failedWith(await(r().archiveReceipt(3))); }, QStringLiteral("Error archiveReceipt: "),
         [](const QString&, const QString& w) -> QString { return QStringLiteral("[Network] archiveReceipt (") + w + QStringLiteral(") in "); },
         true, {true, false}},
        {kRecommendations, [&] { return gaveNone(await(r().loadPurchaseRecommendations(kPosPurchasing, QStringLiteral("2024-01-15")))); },
         std::nullopt,
         [](const QString& e, const QString&) -> QString { return QStringLiteral("[Network] loadPurchaseRecommendations (") + e + QStringLiteral(" in "); },
         true, {true, false}, false},
        {kLastCosts, [&] { return gaveNone(await(r().loadListLastReceiptCosts(kWarehouse))); }, std::nullopt,
         [](const QString& e, const QString&) -> QString {
             // The log names the warehouse before the error, so the id must match the one passed
             // in the call above.
             return QStringLiteral("[Network] loadListLastReceiptCosts [") + QString::number(kWarehouse) + QStringLiteral("] with (") + e +
                    QStringLiteral(" in ");
         },
         true, {}, false},
    });
    // Both lists were loaded with a failing backend in the table, and neither cache was emptied or
    // replaced.
    EXPECT_EQ(r().purchaseOrders.value(), ordersBefore);
    EXPECT_EQ(r().receipts.value(), receiptsBefore);
    // The failed purchase-order save is reported once, in the collapsible dialog.
    ASSERT_EQ(collapsed.size(), 1u);
    EXPECT_EQ(collapsed[0].code(), static_cast<int>(grpc::StatusCode::INTERNAL));
    // The dialog receives the bare message, without the wording that the log puts in front of it.
    EXPECT_EQ(collapsed[0].message(), QStringLiteral("broken"));
}

} // namespace OLP_TEST_FILE
