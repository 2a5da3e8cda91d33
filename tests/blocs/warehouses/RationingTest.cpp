// A product's rationing: the day count without sign, the start from a stock row, the date
// and its estimate, the replacement's SKU (none refused), the request's mode, and the bloc's
// validation and send with the stock refresh.
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/warehouses/RationingRules.h"
#include "support/EventWaits.h"
#include "support/ScopedTimeZone.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// SKU ids follow from the product id: product 6 with factors 12, 1, 1 gets SKUs 61, 62 and 63 in
// that order. An empty factor list gives a product with no SKU, which cannot serve as a
// replacement.
std::shared_ptr<UIProduct> productWithSkus(int id, std::vector<int> factors)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("R%1").arg(id), QStringLiteral("Replacement %1").arg(id));
    p->id = id;
    int skuId = id * 10;
    for (int f : factors) {
        auto sku = std::make_shared<products::ProductSku>();
        sku->set_id(++skuId);
        sku->set_conversion_factor(f);
        p->skus.push_back(sku);
    }
    return p;
}

} // namespace

TEST(Rationing, DaysTillRestockCountWholeDaysWithoutSignInBothZones)
{
    // One zone lies behind UTC and one ahead of it, so a count that went through UTC midnight
    // could slip by a day in one of them.
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        const QDate today(2024, 5, 14);
        EXPECT_EQ(rationing::daysTillRestock(QStringLiteral("2024-05-24"), today), 10) << zone;
        // Ten days in the past also reads 10, because the sign is dropped.
        EXPECT_EQ(rationing::daysTillRestock(QStringLiteral("2024-05-04"), today), 10) << zone;
        EXPECT_EQ(rationing::daysTillRestock(QStringLiteral("2024-05-14"), today), 0) << zone;
        // An absent, empty or unreadable date gives no count, which is kept apart from the 0 that
        // means today.
        EXPECT_EQ(rationing::daysTillRestock(QString(), today), std::nullopt) << zone;
        EXPECT_EQ(rationing::daysTillRestock(std::nullopt, today), std::nullopt) << zone;
        EXPECT_EQ(rationing::daysTillRestock(QStringLiteral("soon"), today), std::nullopt) << zone;
    }
}

TEST(Rationing, TheModeFollowsReplacementThenSwitch)
{
    UIWarehouseStockItem item;
    item.product = productWithSkus(5, {1});
    item.suggestedRationing = true;
    item.estimatedNextPurchaseDate = QStringLiteral("2024-05-24");
    // The start state copies the suggestion into needsRationing and the estimated purchase date
    // into rationingDate; 14 to 24 May gives the 10 days.
    auto r = rationing::fromStockItem(11, item, QDate(2024, 5, 14));
    EXPECT_TRUE(r.needsRationing);
    EXPECT_EQ(r.reductionRate, 0);
    EXPECT_EQ(r.daysTillRestock, 10);
    EXPECT_EQ(r.rationingDate, QStringLiteral("2024-05-24"));

    auto request = rationing::request(r);
    EXPECT_EQ(request.warehouse_id(), 11);
    EXPECT_EQ(request.product_id(), 5);
    EXPECT_FALSE(request.preview_mode());
    // With no replacement chosen and the switch on, the request asks for a reduced par; with the
    // switch off, below, it asks for a proportional share.
    EXPECT_TRUE(request.has_reduce_par());

    r.needsRationing = false;
    EXPECT_TRUE(rationing::request(r).has_ration_amount_proportionaly());
    // A replacement without its amount falls back to the switch.
    r.replacementProduct = productWithSkus(6, {12, 1, 1});
    r.replacementSku = rationing::replacementSkuOf(*r.replacementProduct);
    EXPECT_TRUE(rationing::request(r).has_ration_amount_proportionaly());
    // An amount of 0 counts as given; only a missing one blocks the replacement. Once product, SKU
    // and amount are present, the replacement wins over the switch.
    r.replacementAmount = 0;
    request = rationing::request(r);
    ASSERT_TRUE(request.has_replace());
    EXPECT_EQ(request.replace().sku_id(), 63) << "the later of the two smallest factors";

    EXPECT_EQ(rationing::replacementSkuOf(*productWithSkus(7, {})), std::nullopt);
}

TEST(Rationing, TheBlocValidatesTheDateAndSendsWithARefresh)
{
    test::WarehousesFixture f;
    f.bloc->openWarehouse(f.warehouse(11));
    // Lets the work started by opening the warehouse finish. The check further down that stock
    // data survive a failed send needs them to be loaded by then.
    olp::test::drainPast(30);
    UIWarehouseStockItem item;
    // The item has no estimated purchase date, so the rationing starts without one and the first
    // validation must report noDate.
    item.product = productWithSkus(2, {1});
    item.suggestedRationing = true;
    f.bloc->rationing().selectRationProduct(11, item);
    EXPECT_FALSE(f.bloc->rationing().validateRationProduct());
    EXPECT_EQ(f.bloc->rationing().rationProductErrors().value(), std::vector<RationProductErrors>{RationProductErrors::noDate});
    // Validating alone never reaches the backend.
    EXPECT_TRUE(f.rations.empty());

    f.bloc->rationing().updateRationingDate(QDate(2024, 5, 20));
    // Setting the date stores its text, recomputes the days and clears the earlier error without
    // another validation.
    EXPECT_EQ(f.bloc->rationing().rationProduct().value()->rationingDate, QStringLiteral("2024-05-20"));
    EXPECT_EQ(f.bloc->rationing().rationProduct().value()->daysTillRestock, 6);
    EXPECT_TRUE(f.bloc->rationing().rationProductErrors().value().empty());

    f.bloc->rationing().setRationEvenly(false);
    // A product without SKUs is refused, and the rationing keeps what it had, here no replacement.
    EXPECT_FALSE(f.bloc->rationing().updateRationingReplaceProduct(productWithSkus(8, {})));
    EXPECT_EQ(f.bloc->rationing().rationProduct().value()->replacementProduct, nullptr);
    EXPECT_TRUE(f.bloc->rationing().updateRationingReplaceProduct(productWithSkus(9, {6, 1})));
    // Clearing removes the product but leaves the amount of 0 behind. That leftover must not
    // select the replacement mode, and the last request below is indeed proportional, as the
    // switch was turned off.
    f.bloc->rationing().clearRationingReplaceProduct();
    EXPECT_EQ(f.bloc->rationing().rationProduct().value()->replacementAmount, 0) << "the copied amount stays";

    ASSERT_TRUE(f.bloc->rationing().validateRationProduct());
    f.rationOk = false;
    bool result = true;
    // Starts from true, so the false has to come from the callback, which runs before the next
    // line. The refused request is recorded too, hence two entries at the end.
    f.bloc->rationing().upsertRationProduct().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_NE(f.bloc->stock().stockData().value(), nullptr) << "no refresh after a failure";
    f.rationOk = true;
    f.bloc->rationing().upsertRationProduct().then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.rations.size(), 2u);
    EXPECT_TRUE(f.rations[1].has_ration_amount_proportionaly());
    // After a successful send the old stock is dropped at once, before new data arrive, so the
    // value reads null here.
    EXPECT_EQ(f.bloc->stock().stockData().value(), nullptr) << "the stock reloads";
}

} // namespace OLP_TEST_FILE
