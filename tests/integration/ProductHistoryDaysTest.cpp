// The stand-in's product history by calendar day: a receipt completed in the evening before
// belongs to that day, not to today, west of UTC and east of it alike.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "Calendar.h"
#include "SimServer.h"
#include "integration/support/BackendSimFixture.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "support/ScopedTimeZone.h"
#include "vendors.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::test::unaryCall;

namespace {

// The test writes a receipt straight into the store and reads it back over the channel through
// receiptTimes(), which keeps only rows of the SKU in skuId_. That field must therefore be set
// before the first call.
class ProductHistoryDaysTest : public olp::test::BackendSimFixture {
protected:
    // The receipts of the product at the place whose history the day filter gives.
    std::vector<std::int64_t> receiptTimes(int productId, int skuLocationId, const QDate& from, const QDate& to)
    {
        products::ListProductTransactionsRequest req;
        req.set_product_id(productId);
        req.set_sku_location_id(skuLocationId);
        // The bounds travel as plain dates such as 2024-03-09, without a time or a zone, so it is
        // up to the server to decide which moments belong to a day.
        req.set_start_date(from.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
        req.set_end_date(to.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
        // gRPC allows a client context to be used for one call only, so each request makes its
        // own.
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        products::ListProductTransactionsResponse out;
        // A failed call is recorded here and leaves the response empty, so the method then returns
        // no times.
        EXPECT_TRUE(unaryCall(channel(), "/products.ProductsService/ListProductTransactions", &ctx, req, &out).ok());
        std::vector<std::int64_t> times;
        for (const auto& tx : out.transactions())
            if (tx.tx_type() == enums::RECEIPT && tx.sku_id() == skuId_)
                times.push_back(tx.timestamp().seconds());
        return times;
    }
    int skuId_ = 0;
};

TEST_F(ProductHistoryDaysTest, AReceiptOfTheEveningBeforeIsListedOnItsOwnDay)
{
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        // Set before the dates are read, because QDate::currentDate() follows the local zone and
        // the day may differ between the two.
        test::ScopedTimeZone tz(zone);
        const QDate today = QDate::currentDate();
        const QDate yesterday = today.addDays(-1);
        // Late in the evening west of UTC (the next UTC day), early in the morning east of it
        // (the previous UTC day).
        const QTime at = QByteArray(zone).startsWith("America") ? QTime(21, 30) : QTime(6, 15);
        // In Chicago 21:30 is 02:30 or 03:30 UTC on the following day; in Tokyo 06:15 is 21:15 UTC
        // on the day before. Cutting days at UTC midnight would misplace both receipts.
        const std::int64_t moment = sim::localMomentOn(yesterday, at);
        int productId = 0;
        int warehouse = 0;
        {
            // The lock ends with this block, before the requests that make the server read the
            // store.
            auto& store = server().env().store;
            std::lock_guard lock(store.mutex());
            store.table("products").forEach([&](const google::protobuf::Message& m) {
                const auto& p = static_cast<const products::Product&>(m);
                // Takes the first product that has a SKU; the test for zero keeps later ones from
                // replacing it.
                if (!productId && p.skus_size() > 0) {
                    productId = p.id();
                    skuId_ = p.skus(0).id();
                }
            });
            store.table("locations").forEach([&](const google::protobuf::Message& m) {
                const auto& l = static_cast<const locations::Location&>(m);
                if (!warehouse && l.has_warehouse())
                    warehouse = l.sku_location_id();
            });
            ASSERT_TRUE(productId && warehouse);
            auto& receipts = store.table("receipts");
            auto receipt = std::make_unique<vendors::Receipt>();
            // The id comes from the table itself, so the receipt of the second zone does not
            // overwrite that of the first. Each is told apart by its moment.
            receipt->set_id(static_cast<int>(receipts.allocateId()));
            receipt->set_sku_location_id(warehouse);
            receipt->set_status("Completed");
            receipt->mutable_completed_at()->set_seconds(moment);
            auto* item = receipt->add_items();
            item->set_sku_id(skuId_);
            item->set_qty(5);
            receipts.put(std::move(receipt));
        }
        // The same date at both ends asks for a single day. The next two requests move the start
        // to today, then widen the range to both days, so the end date must count in full.
        const auto ofYesterday = receiptTimes(productId, warehouse, yesterday, yesterday);
        EXPECT_NE(std::find(ofYesterday.begin(), ofYesterday.end(), moment), ofYesterday.end()) << zone << ": listed on its own day";
        const auto ofToday = receiptTimes(productId, warehouse, today, today);
        EXPECT_EQ(std::find(ofToday.begin(), ofToday.end(), moment), ofToday.end()) << zone << ": not on the day after";
        const auto both = receiptTimes(productId, warehouse, yesterday, today);
        EXPECT_NE(std::find(both.begin(), both.end(), moment), both.end()) << zone << ": a range holds both ends";
    }
}

} // namespace
} // namespace OLP_TEST_FILE
