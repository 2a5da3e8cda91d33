// The products bloc's rows of a product across points of sale: selection, and the bulk
// price and product changes with what they send, wait for and keep.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/products/AddToMarketsState.h"
#include "blocs/products/PlacementChangesState.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Exercises the products bloc's placement rows from loading to bulk change, together with the pure
// rules behind sorting, pricing and adding to markets. The fixture publishes products and points
// of sale, asks for rows, and then plays the backend by resolving the pending load itself. Tests
// select rows through the bloc, pass selectedNow() to a change, and inspect the requests the fake
// recorded. A change answers with an empty optional on success and with a text on refusal. After a
// successful bulk change the answer stays open until the test resolves the reload. Rows built here
// share one price, so tests tell them apart by SKU and location.
products::Placement placementAt(int skuId, int skuLocationId, const char* ident)
{
    products::Placement p;
    p.set_sku_id(skuId);
    p.set_sku_location_id(skuLocationId);
    p.set_ident(ident);
    p.set_price(150);
    return p;
}

class ProductsBlocChangesTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    // The backend is taken from this object, so it is declared ahead of the bloc and outlives it.
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;
    rx::SubscriptionBag subs;
    // Holds the latest list the bloc published for display; it stays empty until the first one
    // arrives.
    std::optional<SortedPlacementProducts> shown;

    void SetUp() override
    {
        bloc = std::make_shared<ProductsBloc>(fake.backend());
        fake.products.add(idMapOf<products::Product>(
            {productMessage(1, "C-1", "Cola", 5, 0, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 12)}),
             productMessage(2, "X-1", "Chips", 5, 0, {skuMessage(20, "Each", 1)})}));
        fake.families.add(idMapOf<products::ProductFamily>({}));
        fake.images.add(idMapOf<products::ProductImage>({}));
        // Locations 40 to 42 get the codes VM-40 to VM-42. A row's location id is what ties it to
        // one of these.
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        for (int id : {40, 41, 42}) {
            auto pos = std::make_shared<UIPos>();
            pos->skuLocationId = id;
            pos->code = QStringLiteral("VM-%1").arg(id);
            pos->posType = PosType::vending;
            poses->insert(id, pos);
        }
        bloc->inPosesBySkuLocationId(poses);
        // Listening starts before the load is answered, so shown follows the list from the first
        // rows on.
        subs += bloc->placements().sortedPlacementProducts().listen([this](const std::optional<SortedPlacementProducts>& s) { shown = s; });
        (void)bloc->placements().loadInventoryPlacementsProducts({10, 11});
        // 99 is no point of sale: its row is never shown nor changed.
        fake.placementAnswers.back().resolve(std::vector<products::Placement>{
            placementAt(10, 40, "A1"), placementAt(11, 40, "A2"), placementAt(10, 41, "A1"), placementAt(10, 99, "A1"),
            placementAt(10, 42, "B4")});
    }

    const std::vector<UIInventoryProduct>& all() const { return *bloc->placements().uiInventoryPlacementsProducts().value(); }
    // Searches the bloc's current list on every call. Call it again after a change to see new
    // flags, rather than keeping the reference, since the bloc may have replaced the list.
    const UIInventoryProduct& row(int skuId, int skuLocationId) const
    {
        for (const auto& r : all())
            if (r.skuId == skuId && r.skuLocationId == skuLocationId)
                return r;
        // A reference cannot stand for "not found", and throwing makes a wrong id fail the test at
        // once.
        throw std::logic_error("no such row");
    }
    // Reads the full list and not shown, so a flag wrongly set on a hidden row would be noticed.
    std::vector<UIInventoryProduct> selectedNow() const { return placementrules::selectedRows(all()); }
};

TEST_F(ProductsBlocChangesTest, SelectionIsByRowOnlyAtPointsOfSaleAndSelectAllTakesTheShownRows)
{
    ASSERT_TRUE(shown);
    // Five rows were loaded, and the one at location 99 has no matching point of sale, which
    // leaves four.
    EXPECT_EQ(shown->rows.size(), 4u) << "the row at no point of sale is not shown";
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 99));
    EXPECT_FALSE(row(10, 99).isSelected) << "a row without a point of sale stays unselected";
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 41));
    EXPECT_TRUE(row(10, 41).isSelected);
    EXPECT_TRUE(placementrules::isProductSelected(shown->rows)) << "the shown rows follow the selection";
    // One selected row out of four satisfies "some selected" but not "all selected".
    EXPECT_FALSE(placementrules::isAllProductsSelected(shown->rows));
    bloc->placements().removeSelectedUIInventoryPlacementProduct(row(10, 41));
    EXPECT_FALSE(row(10, 41).isSelected);

    bloc->placements().selectAllUIInventoryPlacementProduct({});
    EXPECT_TRUE(selectedNow().empty()) << "select-all of an empty list changes no flag";
    // The lower-case term still matches VM-40, VM-41 and VM-42, so the search keeps all four rows
    // and select-all has the same rows to take.
    bloc->placements().changePlacementsSearchTerm(QStringLiteral("vm-4"));
    bloc->placements().selectAllUIInventoryPlacementProduct(shown->rows);
    // SKU 10 at 40, 41 and 42 plus SKU 11 at 40 make four; the full list has five.
    EXPECT_EQ(selectedNow().size(), 4u);
    EXPECT_FALSE(row(10, 99).isSelected);
    EXPECT_TRUE(placementrules::isAllProductsSelected(shown->rows));
    bloc->placements().removeAllSelectedUIInventoryPlacementProduct();
    EXPECT_TRUE(selectedNow().empty());
    EXPECT_TRUE(placementrules::isAllProductsSelected({})) << "an empty list counts as all selected";
}

TEST_F(ProductsBlocChangesTest, ANewPriceGoesOutOncePerSkuInCentsAndTheRowsReloadAfterTheAnswers)
{
    struct Case {
        double price;
        int cents;
    };
    // 0.125 is exactly 12.5 cents and rounds up to 13. 19.99 times 100 lands just below 1999 in a
    // double, so cutting off the fraction would send 1998. Zero is a valid price.
    for (const Case c : {Case{0.125, 13}, Case{19.99, 1999}, Case{2.5, 250}, Case{0, 0}}) {
        SCOPED_TRACE(c.price);
        // The cases share one fixture, so requests from the case before must go, or the count of
        // two below would be wrong.
        fake.priceChanges.clear();
        bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRICE);
        bloc->placementChanges().inNewInventoryProductPrice(c.price);
        bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 40));
        bloc->placements().addSelectedUIInventoryPlacementProduct(row(11, 40));
        // Three rows but two SKUs: SKU 10 at 40 and 42 goes into one request, SKU 11 at 40 into
        // another.
        bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 42));
        // Loads pile up across the cases, so the check compares against this count and not a fixed
        // number.
        const std::size_t loads = fake.placementLoads.size();
        auto answer = bloc->placementChanges().changePrice(selectedNow());
        ASSERT_EQ(fake.priceChanges.size(), 2u);
        EXPECT_EQ(fake.priceChanges[0].sku_id(), 10);
        EXPECT_EQ(std::vector<int>(fake.priceChanges[0].sku_location_ids().begin(), fake.priceChanges[0].sku_location_ids().end()),
                  (std::vector<int>{40, 42}));
        EXPECT_EQ(fake.priceChanges[1].sku_id(), 11);
        EXPECT_EQ(fake.priceChanges[1].sku_location_ids_size(), 1);
        EXPECT_EQ(fake.priceChanges[0].new_price(), c.cents);
        EXPECT_EQ(fake.priceChanges[1].new_price(), c.cents);
        // One reload follows the two answers, not one per request.
        ASSERT_EQ(fake.placementLoads.size(), loads + 1);
        EXPECT_EQ(fake.placementLoads.back(), (std::vector<int>{10, 11})) << "every SKU shown before, not only the changed ones";
        // The mode and the price are reset as soon as the backend has taken the changes, while the
        // rows are still on their way.
        EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
        EXPECT_FALSE(bloc->placementChanges().newInventoryProductPrice().value());
        EXPECT_FALSE(answer.isReady()) << "done only once the rows are back";
        // The reload has to be answered by hand. The new rows arrive unselected, which leaves the
        // next case a clean selection.
        fake.placementAnswers.back().resolve(std::vector<products::Placement>{placementAt(10, 40, "A1"), placementAt(11, 40, "A2"),
                                                                              placementAt(10, 41, "A1"), placementAt(10, 42, "B4")});
        ASSERT_TRUE(answer.isReady());
        // Ready with no text means success.
        EXPECT_FALSE(answer.value());
        EXPECT_TRUE(selectedNow().empty());
    }
}

TEST_F(ProductsBlocChangesTest, AFailedPriceChangeKeepsModePriceAndSelection)
{
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRICE);
    bloc->placementChanges().inNewInventoryProductPrice(1.25);
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 40));
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(11, 40));
    // One refusal among the two SKUs is enough to fail the whole change.
    fake.refusedSkuId = 11;
    const std::size_t loads = fake.placementLoads.size();
    auto answer = bloc->placementChanges().changePrice(selectedNow());
    // Ready without resolving a load, because a failed change does not wait for rows.
    ASSERT_TRUE(answer.isReady());
    ASSERT_TRUE(answer.value());
    EXPECT_EQ(*answer.value(), QStringLiteral("Error updating Inventory product : down"));
    EXPECT_EQ(fake.placementLoads.size(), loads) << "no reload: the selection stays for another try";
    // Both rows stay selected, the one of SKU 10 included, although the refusal named SKU 11.
    EXPECT_EQ(selectedNow().size(), 2u);
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::CHANGEPRICE);
    EXPECT_EQ(bloc->placementChanges().newInventoryProductPrice().value(), 1.25);
}

TEST_F(ProductsBlocChangesTest, NothingIsSentWithoutRowsOrWithAPriceBelowZero)
{
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 40));
    struct Case {
        std::optional<double> price;
        bool withRows;
        const char* text;
    };
    // Each case trips one check: no price with rows, a price a cent below zero with rows, and a
    // good price with no rows.
    for (const Case c : {Case{std::nullopt, true, "Enter the new price"}, Case{-0.01, true, "The price cannot be negative"},
                         Case{1.0, false, "Select the points of sale to change"}}) {
        SCOPED_TRACE(c.text);
        bloc->placementChanges().inNewInventoryProductPrice(c.price);
        auto answer = bloc->placementChanges().changePrice(c.withRows ? selectedNow() : std::vector<UIInventoryProduct>{});
        ASSERT_TRUE(answer.isReady());
        ASSERT_TRUE(answer.value());
        EXPECT_EQ(*answer.value(), QString::fromUtf8(c.text));
    }
    // Rows at no point of sale are no rows to change.
    bloc->placementChanges().inNewInventoryProductPrice(1.0);
    // Passed in directly, because the selection would not accept this row. The change must
    // therefore filter such rows itself.
    auto answer = bloc->placementChanges().changePrice({row(10, 99)});
    EXPECT_TRUE(answer.value());
    EXPECT_TRUE(fake.priceChanges.empty());
}

TEST_F(ProductsBlocChangesTest, AReplacementProductGoesOutPerOldSkuThenTheCatalogueAndRowsReload)
{
    // Product 2 owns SKU 20, which becomes the new SKU in the requests below.
    auto chips = bloc->catalogue().getProductById(2);
    ASSERT_TRUE(chips);
    // The answer holds a text here, as no replacement has been set yet.
    EXPECT_TRUE(bloc->placementChanges().changeProduct({row(10, 40)}).value()) << "no product chosen";
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    bloc->placementChanges().inNewInventoryProductData(NewInventoryProductData{chips, chips->skus[0]});
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(11, 40));
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 41));
    const int reloads = fake.productReloads;
    // Requests follow the order of the rows, not of selecting: SKU 11 at 40 comes before SKU 10 at
    // 41 in the loaded list, so it goes first.
    auto answer = bloc->placementChanges().changeProduct(selectedNow());
    ASSERT_EQ(fake.productChanges.size(), 2u);
    EXPECT_EQ(fake.productChanges[0].old_sku_id(), 11);
    EXPECT_EQ(fake.productChanges[1].old_sku_id(), 10);
    EXPECT_EQ(fake.productChanges[1].sku_location_ids(0), 41);
    for (const auto& request : fake.productChanges) {
        EXPECT_EQ(request.new_sku_id(), 20);
        EXPECT_TRUE(request.use_special_market_logic());
    }
    // The catalogue is fetched once for both requests, before the rows are answered.
    EXPECT_EQ(fake.productReloads, reloads + 1);
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
    EXPECT_TRUE(bloc->placementChanges().newInventoryProductData().value()) << "the chosen product stays for the next change";
    // An empty answer still completes the change, but it leaves no rows, so the next part must
    // load one before it can select it.
    fake.placementAnswers.back().resolve(std::vector<products::Placement>{});
    ASSERT_TRUE(answer.isReady());
    EXPECT_FALSE(answer.value());

    // A refusal keeps the mode and the selection.
    (void)bloc->placements().loadInventoryPlacementsProducts({10});
    fake.placementAnswers.back().resolve(std::vector<products::Placement>{placementAt(10, 40, "A1")});
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    bloc->placements().addSelectedUIInventoryPlacementProduct(row(10, 40));
    fake.refusedSkuId = 10;
    auto refused = bloc->placementChanges().changeProduct(selectedNow());
    // No load is resolved here: a refusal is final at once and leaves the row selected for another
    // try.
    ASSERT_TRUE(refused.isReady());
    EXPECT_TRUE(refused.value());
    EXPECT_EQ(selectedNow().size(), 1u);
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::CHANGEPRODUCT);
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST(MarketPlacementRules, TheOpeningSkuIsTheEachOneElseTheSmallestAndTheProductStaysAsItWas)
{
    struct Case {
        const char* name;
        std::vector<products::ProductSku> skus;
        int chosen;
    };
    // " EACH " matches despite capitals and blanks. Without such a unit the smallest factor wins,
    // so Box with 6 beats Case with 24. No SKUs give null, which the check below turns into 0.
    const Case cases[] = {
        {"each in capitals with blanks", {skuMessage(1, "Case", 24), skuMessage(2, " EACH ", 1)}, 2},
        {"case and box", {skuMessage(1, "Case", 24), skuMessage(3, "Box", 6)}, 3},
        {"no SKU", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIProduct product(QStringLiteral("P1"), QStringLiteral("Cola"));
        for (const auto& s : c.skus)
            product.skus.push_back(std::make_shared<products::ProductSku>(s));
        const auto sku = placementrules::openingMarketSku(product);
        EXPECT_EQ(sku ? sku->id() : 0, c.chosen);
        if (!c.skus.empty()) {
            // SKU 1 is first in both cases but chosen in neither, so sorting the product's own
            // list to find the answer would move it and fail here.
            EXPECT_EQ(product.skus[0]->id(), 1) << "the shared product's SKUs keep their order";
        }
    }
}

TEST(MarketPlacementRules, TypedValuesErrorsTogglingAndTheRequest)
{
    struct Money {
        const char* text;
        int cents;
    };
    // A comma works as the decimal point, so "1,5" is 150, and blanks around a number are ignored.
    // "12.125" is not a whole number of cents and gives 0 instead of being rounded, and
    // "99999999999" gives 0 because its cents do not fit an int. Text that is no number also gives
    // 0.
    for (const Money m : {Money{"12.125", 0}, Money{"1,5", 150}, Money{"99999999999", 0}, Money{"1.5", 150}, Money{"abc", 0}, Money{"", 0}, Money{" 2 ", 200}})
        EXPECT_EQ(placementrules::marketPriceCents(QString::fromUtf8(m.text)), m.cents) << m.text;
    EXPECT_EQ(placementrules::marketCount(QStringLiteral("7")), 7);
    // A count must be whole; a fraction gives 0 and is not cut down to 7.
    EXPECT_EQ(placementrules::marketCount(QStringLiteral("7.5")), 0);
    EXPECT_EQ(placementrules::marketCount(QString()), 0);

    products::Placement draft;
    draft.set_sku_id(10);
    draft.set_price(0);
    draft.set_par(0);
    draft.set_capacity(3);
    // Zero counts as not filled in. The capacity of 3 passes, so two texts remain, price before
    // minimum.
    EXPECT_EQ(placementrules::marketPlacementErrors(draft), (QStringList{QStringLiteral("Input Price"), QStringLiteral("Input Min")}));
    draft.set_price(199);
    draft.set_par(2);
    EXPECT_TRUE(placementrules::marketPlacementErrors(draft).isEmpty());

    // A listed id is taken out and an unlisted one goes to the end, so the order of choosing is
    // kept.
    EXPECT_EQ(placementrules::toggledMarket({5, 6}, 5), (std::vector<int>{6}));
    EXPECT_EQ(placementrules::toggledMarket({6}, 5), (std::vector<int>{6, 5}));

    // The draft is copied once per market, 7 and then 8. Its par of 2 moves to restock and par
    // itself is left unset, so the draft's field and the request's field must not be mixed up.
    const auto request = placementrules::marketsRequest(draft, {7, 8});
    ASSERT_EQ(request.placements_size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& p = request.placements(i);
        EXPECT_EQ(p.sku_location_id(), 7 + i);
        EXPECT_EQ(p.sku_id(), 10);
        EXPECT_EQ(p.price(), 199);
        EXPECT_EQ(p.restock(), 2) << "Min is the restock level";
        EXPECT_EQ(p.capacity(), 3) << "Max is the capacity";
        EXPECT_FALSE(p.has_par());
    }
}

TEST_F(ProductsBlocChangesTest, AddingToMarketsSendsOnlyWithMarketsSkuAndSoundFieldsAndWaitsForTheAnswer)
{
    products::Placement draft;
    draft.set_sku_id(10);
    draft.set_price(150);
    draft.set_par(1);
    draft.set_capacity(4);
    auto none = bloc->addToMarkets().addProductToMarkets(draft);
    // The draft has a SKU, so it is the missing market that stops the call.
    EXPECT_EQ(none.value(), QStringLiteral("No Market or SKU selected"));
    bloc->addToMarkets().inSelectedMarkets({40, 42});
    // Markets are now chosen, so the check gets as far as the fields and reports the zero minimum.
    // Nothing may reach the backend up to here.
    draft.set_par(0);
    EXPECT_EQ(bloc->addToMarkets().addProductToMarkets(draft).value(), QStringLiteral("Input Min"));
    EXPECT_TRUE(fake.marketAdds.empty());
    draft.set_par(1);
    EXPECT_FALSE(bloc->addToMarkets().addProductToMarkets(draft).value());
    ASSERT_EQ(fake.marketAdds.size(), 1u);
    // One call carries both markets, one placement for each.
    EXPECT_EQ(fake.marketAdds[0].placements_size(), 2);
    fake.marketAddTaken = false;
    EXPECT_EQ(bloc->addToMarkets().addProductToMarkets(draft).value(), QStringLiteral("down"));
}

TEST_F(ProductsBlocChangesTest, InventoryRowsSortByAmountAndLeaveUnsortableColumnsAlone)
{
    std::vector<UIInventoryProduct> rows;
    auto pos = [](int id, const char* code, PosType type) {
        auto p = std::make_shared<UIPos>();
        p->skuLocationId = id;
        p->code = QString::fromUtf8(code);
        p->posType = type;
        return p;
    };
    rows.emplace_back(nullptr, pos(1, "VM-2", PosType::vending), nullptr, 5, 1.0, 1, 10, QString(), std::nullopt, std::nullopt, std::nullopt);
    rows.emplace_back(nullptr, pos(2, "MM-1", PosType::micromarket), nullptr, 9, 2.0, 2, 10, QString(), std::nullopt, std::nullopt, std::nullopt);
    // This row has no point of sale and the largest amount, 50, so it would lead the descending
    // list if it were not dropped.
    rows.emplace_back(nullptr, nullptr, nullptr, 50, 2.0, 3, 10, QString(), std::nullopt, std::nullopt, std::nullopt);
    rows.emplace_back(nullptr, pos(4, "VM-10", PosType::vending), nullptr, 1, 3.0, 4, 10, QString(), std::nullopt, std::nullopt, std::nullopt);
    // Reads each row's point of sale without a null check, so it relies on the sort having removed
    // rows that lack one.
    auto codes = [](const SortedPlacementProducts& s) {
        QStringList out;
        for (const auto& r : s.rows)
            out << r.pos->code;
        return out;
    };
    PlacementSort sort;
    EXPECT_EQ(codes(placementrules::sortedInventories(rows, sort, std::nullopt)),
              (QStringList{QStringLiteral("VM-2"), QStringLiteral("MM-1"), QStringLiteral("VM-10")})) << "a warehouse row never shows";
    // The first toggle picks the column and the second reverses it to descending, giving 9, 5, 1.
    sort = placementrules::toggledSort(sort, ProductPlacementSortOrigin::amount);
    sort = placementrules::toggledSort(sort, ProductPlacementSortOrigin::amount);
    EXPECT_EQ(codes(placementrules::sortedInventories(rows, sort, std::nullopt)),
              (QStringList{QStringLiteral("MM-1"), QStringLiteral("VM-2"), QStringLiteral("VM-10")})) << "amount twice: largest first";
    // Starts from a default sort again, so the descending amount order above does not carry over.
    sort = placementrules::toggledSort({}, ProductPlacementSortOrigin::par);
    EXPECT_EQ(codes(placementrules::sortedInventories(rows, sort, std::nullopt)).first(), QStringLiteral("VM-2"));
    sort = placementrules::toggledSort({}, ProductPlacementSortOrigin::code);
    // The type filter drops MM-1. A plain text sort would put VM-10 before VM-2, so this result
    // rules one out.
    EXPECT_EQ(codes(placementrules::sortedInventories(rows, sort, std::vector<PosType>{PosType::vending})),
              (QStringList{QStringLiteral("VM-2"), QStringLiteral("VM-10")}));
}

} // namespace OLP_TEST_FILE
