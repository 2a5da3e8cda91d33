// The bulk changes of a product across points of sale on a fake backend slice: what each
// change sends, when it refuses, what a success resets and what a failure keeps, and the
// order of its steps after the answers.
#include <gtest/gtest.h>

#include "blocs/products/PlacementChangesState.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Stands in for the backend by recording what it is asked and handing out futures that a test
// settles by hand. Price changes and replacements share the one list of answers, in the order the
// calls came, so answers[0] belongs to the first request of either kind. Because nothing resolves
// on its own, a test can look at the state between the requests, their answers and the reload of
// the rows.
struct FakeChanges {
    std::vector<products::ProductPriceChangeRequest> prices;
    std::vector<products::GlobalProductChangeRequest> replacements;
    std::vector<rx::Promise<UpsertResponse<NoData>>> answers;
    std::vector<std::vector<PlacementChangeGroup>> reloads;
    std::vector<rx::Promise<rx::Unit>> reloadAnswers;
    // What happened after the answers, in order.
    QStringList steps;

    // The functions capture this fake by address, so it has to stay where it is and outlive every
    // state built on it.
    PlacementChangesBackend backend()
    {
        PlacementChangesBackend b;
        b.changeInventoryPrice = [this](const products::ProductPriceChangeRequest& request) {
            prices.push_back(request);
            // The promise is kept here before its future leaves, which is what lets a test settle
            // the request later, one at a time or all together.
            answers.emplace_back();
            return answers.back().future();
        };
        b.changeInventoryProduct = [this](const products::GlobalProductChangeRequest& request) {
            replacements.push_back(request);
            answers.emplace_back();
            return answers.back().future();
        };
        b.loadProducts = [this]() {
            steps << QStringLiteral("catalogue");
            // The catalogue load is already finished when it returns, so a replacement moves on to
            // the rows without the test resolving anything in between.
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.clearPlacementSelection = [this]() { steps << QStringLiteral("selection cleared"); };
        b.reloadAfterBulkChange = [this](const std::vector<PlacementChangeGroup>& groups) {
            steps << QStringLiteral("rows");
            reloads.push_back(groups);
            // Left pending on purpose: the tests check that a change is not reported as done while
            // this reload is still running.
            reloadAnswers.emplace_back();
            return reloadAnswers.back().future();
        };
        return b;
    }
    // Settles every promise handed out so far, earlier changes included, so a test that makes a
    // second change resolves answers.back() instead. What follows an answer runs inside resolve
    // and appends to reloadAnswers, not to answers, so the loop may walk the list while it
    // happens.
    void answerAll(const UpsertResponse<NoData>& answer)
    {
        for (const auto& promise : answers)
            promise.resolve(answer);
    }
};

// With atPos false the row still carries its skuLocationId but has no point of sale, and the
// changes skip such a row.
UIInventoryProduct rowAt(int skuId, int skuLocationId, bool atPos = true)
{
    UIInventoryProduct row;
    row.skuId = skuId;
    row.skuLocationId = skuLocationId;
    if (atPos) {
        row.pos = std::make_shared<UIPos>();
        row.pos->skuLocationId = skuLocationId;
    }
    return row;
}

// The member order matters: the platform scope comes up first and goes down last, and the fake
// exists before the state that is built from its backend and is destroyed after it.
class PlacementChangesStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    FakeChanges fake;
    std::shared_ptr<PlacementChangesState> changes = std::make_shared<PlacementChangesState>(fake.backend());
    // Four rows make two requests: SKU 10 at 40 and 42, and SKU 11 at 40. The row at 99 has no
    // point of sale and must not show up in any of them.
    const std::vector<UIInventoryProduct> rows{rowAt(10, 40), rowAt(11, 40), rowAt(10, 42), rowAt(10, 99, false)};
};

// Each refusal comes back as a future that is ready at once and holds the text for the user. The
// two lists of requests are checked only at the end, so that one check covers all the refusals
// before it.
TEST_F(PlacementChangesStateTest, NothingIsSentWithoutAPriceOrAProductOrRows)
{
    EXPECT_EQ(changes->inventoryPageType().value(), InventoryPageType::INFO);
    struct Case {
        std::optional<double> price;
        std::vector<UIInventoryProduct> rows;
        const char* text;
    };
    // Each case lacks one thing only, so its text names the check that refused it. The last one
    // passes a row, but without a point of sale it counts the same as passing none.
    const Case cases[] = {{std::nullopt, rows, "Enter the new price"},
                          {-0.01, rows, "The price cannot be negative"},
                          {1.0, {}, "Select the points of sale to change"},
                          {1.0, {rowAt(10, 99, false)}, "Select the points of sale to change"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same state serves all cases, so this overwrites the price the case before left
        // behind, and the empty price comes first.
        changes->inNewInventoryProductPrice(c.price);
        auto answer = changes->changePrice(c.rows);
        ASSERT_TRUE(answer.isReady());
        EXPECT_EQ(answer.value(), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(changes->changeProduct(rows).value(), QStringLiteral("Choose the new product"));
    // Data that is set but holds no SKU is refused like data never set: it is the SKU that makes a
    // choice.
    changes->inNewInventoryProductData(NewInventoryProductData{nullptr, nullptr});
    EXPECT_EQ(changes->changeProduct(rows).value(), QStringLiteral("Choose the new product")) << "a product without a SKU";
    // The SKU alone is enough, without its product: the refusal moves on from the product to the
    // missing rows.
    changes->inNewInventoryProductData(NewInventoryProductData{nullptr, std::make_shared<products::ProductSku>(skuMessage(20, "Each", 1))});
    EXPECT_EQ(changes->changeProduct({}).value(), QStringLiteral("Select the points of sale to change"));
    EXPECT_TRUE(fake.prices.empty());
    EXPECT_TRUE(fake.replacements.empty());

    // A backend with none of its functions set gives the general failure text instead of calling
    // an empty function.
    PlacementChangesState bare{PlacementChangesBackend{}};
    bare.inNewInventoryProductPrice(1.0);
    EXPECT_EQ(bare.changePrice(rows).value(), QStringLiteral("The change was not saved")) << "no call";
}

// Follows one price change through its three stages: requests sent, answers in, rows reloaded. The
// mode and the typed price are reset at the second stage, while the caller's future waits for the
// third.
TEST_F(PlacementChangesStateTest, APriceGoesOutOncePerSkuInCentsAndIsDoneWhenTheRowsAreBack)
{
    changes->inInventoryPageType(InventoryPageType::CHANGEPRICE);
    changes->inNewInventoryProductPrice(19.99);
    auto answer = changes->changePrice(rows);
    // The rows are grouped by SKU in the order the SKUs first appear: 10 with locations 40 and 42,
    // then 11 with 40. Location 99 is left out.
    ASSERT_EQ(fake.prices.size(), 2u);
    EXPECT_EQ(fake.prices[0].sku_id(), 10);
    EXPECT_EQ(std::vector<int>(fake.prices[0].sku_location_ids().begin(), fake.prices[0].sku_location_ids().end()), (std::vector<int>{40, 42}));
    EXPECT_EQ(fake.prices[1].sku_id(), 11);
    // In binary floating point 19.99 * 100 comes out just under 1999, so cutting off the fraction
    // would send 1998. The conversion to cents has to round.
    EXPECT_EQ(fake.prices[0].new_price(), 1999);
    EXPECT_TRUE(fake.steps.isEmpty()) << "nothing before every answer is in";

    fake.answerAll(UpsertResponse<NoData>::ok());
    EXPECT_EQ(changes->inventoryPageType().value(), InventoryPageType::INFO);
    EXPECT_FALSE(changes->newInventoryProductPrice().value());
    EXPECT_EQ(fake.steps, QStringList{QStringLiteral("rows")}) << "a price change leaves the catalogue and the selection";
    ASSERT_EQ(fake.reloads.size(), 1u);
    // One reload covers the whole change and gets both SKU groups, rather than one reload for each
    // request.
    EXPECT_EQ(fake.reloads[0].size(), 2u);
    // The requests have succeeded by now, yet the answer stays open until the rows are back, so a
    // caller does not go on with old rows on the screen.
    EXPECT_FALSE(answer.isReady());
    fake.reloadAnswers.back().resolve(rx::Unit{});
    ASSERT_TRUE(answer.isReady());
    // An answer without a text means success; a text is the reason for a failure.
    EXPECT_FALSE(answer.value());
}

// One success and one failure count as a failure of the whole change: the mode and the typed price
// stay for another try, and neither the rows nor the catalogue are reloaded.
TEST_F(PlacementChangesStateTest, AFailureKeepsTheModeAndTheChoiceAndSaysTheFirstFailure)
{
    changes->inInventoryPageType(InventoryPageType::CHANGEPRICE);
    changes->inNewInventoryProductPrice(1.25);
    auto answer = changes->changePrice(rows);
    fake.answers[0].resolve(UpsertResponse<NoData>::ok());
    // A default response is a failure that carries no error text, so the state has to supply its
    // own sentence.
    fake.answers[1].resolve(UpsertResponse<NoData>{});
    ASSERT_TRUE(answer.isReady());
    EXPECT_EQ(answer.value(), QStringLiteral("The change was not saved")) << "a failure without a text";
    EXPECT_EQ(changes->inventoryPageType().value(), InventoryPageType::CHANGEPRICE);
    EXPECT_EQ(changes->newInventoryProductPrice().value(), 1.25);
    EXPECT_TRUE(fake.steps.isEmpty());
}

// A replacement does more than a price change after its answers: it clears the selection and loads
// the catalogue before it asks for the rows. The second half repeats the change with a refusal to
// show that none of these steps run then.
TEST_F(PlacementChangesStateTest, AReplacementClearsTheSelectionThenReloadsTheCatalogueAndTheRows)
{
    const auto chips = std::make_shared<UIProduct>(UIProduct::fromGrpc(productMessage(2, "X-1", "Chips", 5, 0, {skuMessage(20, "Each", 1)})));
    changes->inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    // The request takes its new SKU from the second member, here SKU 20, the only one of the
    // product.
    changes->inNewInventoryProductData(NewInventoryProductData{chips, chips->skus[0]});
    auto answer = changes->changeProduct(rows);
    // Grouped like a price change, one request per old SKU, all of them pointing to the same new
    // SKU.
    ASSERT_EQ(fake.replacements.size(), 2u);
    EXPECT_EQ(fake.replacements[0].old_sku_id(), 10);
    EXPECT_EQ(fake.replacements[1].old_sku_id(), 11);
    for (const auto& request : fake.replacements) {
        EXPECT_EQ(request.new_sku_id(), 20);
        EXPECT_TRUE(request.use_special_market_logic());
    }
    fake.answerAll(UpsertResponse<NoData>::ok());
    // The list compares the order too, so swapping any two steps fails here. The rows can follow
    // directly because the fake's catalogue load is ready at once.
    EXPECT_EQ(fake.steps, (QStringList{QStringLiteral("selection cleared"), QStringLiteral("catalogue"), QStringLiteral("rows")}));
    EXPECT_EQ(changes->inventoryPageType().value(), InventoryPageType::INFO);
    EXPECT_TRUE(changes->newInventoryProductData().value()) << "the chosen product stays for the next change";
    fake.reloadAnswers.back().resolve(rx::Unit{});
    ASSERT_TRUE(answer.isReady());
    EXPECT_FALSE(answer.value());

    // Forgets the steps of the first change, so the empty list at the end speaks for the refused
    // one alone.
    fake.steps.clear();
    // The success put the mode back to INFO, so it is set again. The product needs no second
    // setting, as it was kept.
    changes->inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    auto refused = changes->changeProduct({rowAt(11, 41)});
    // One row makes one request, so the last promise is the one of this change; the two before it
    // are already resolved. A failure that has a text hands it on unchanged, without the general
    // sentence.
    fake.answers.back().resolve(UpsertResponse<NoData>::failed(QStringLiteral("Error updating Inventory product : down")));
    ASSERT_TRUE(refused.isReady());
    EXPECT_EQ(refused.value(), QStringLiteral("Error updating Inventory product : down"));
    EXPECT_EQ(changes->inventoryPageType().value(), InventoryPageType::CHANGEPRODUCT);
    EXPECT_TRUE(fake.steps.isEmpty()) << "a refusal keeps the selection";
}

} // namespace OLP_TEST_FILE
