// The price adjustment bloc on a fake backend: the cascade, the latest placement load
// only, equal placements kept, the fresh adjustment, validation and the write.
#include <gtest/gtest.h>

#include <QApplication>

#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "models/ProductPriceEntity.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The fixture runs the bloc through its cascade of family, product, customer and point of sale,
// and then through a price and a write. Choosing products asks for the placements of their SKUs;
// each request is kept with an open promise that the test answers. The chosen customers and points
// of sale narrow the loaded placements, and the price adjustment gives each remaining one its new
// price. Prices are whole hundredths, so a typed "3.5" becomes 350. Loads start from the event
// loop, so call settle() before looking at loads or answers.
class ProductPriceAdjustmentBlocTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    std::vector<std::vector<int>> loads;
    std::vector<rx::Promise<std::optional<std::vector<products::Placement>>>> answers;
    std::vector<products::GlobalProductPlacementChangeRequest> sent;
    // Read at the moment of each write, so a test can refuse one attempt and accept the next
    // without building a new bloc.
    bool taken = true;
    // What the bloc reported itself (a write refused before it is sent).
    QStringList reported;
    std::shared_ptr<ProductPriceAdjustmentBloc> bloc;
    std::shared_ptr<UIProductFamily> snacks = std::make_shared<UIProductFamily>();
    std::shared_ptr<UIProduct> cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    std::shared_ptr<UICustomer> acme = std::make_shared<UICustomer>();
    std::shared_ptr<UIPos> lobby = std::make_shared<UIPos>();
    std::shared_ptr<UIPos> plant = std::make_shared<UIPos>();

    void SetUp() override
    {
        ProductPriceAdjustmentBackend backend;
        // No quiet time before a load keeps the tests from waiting on a clock; passing the event
        // loop with settle() is enough.
        backend.loadQuietMs = 0;
        backend.loadPlacements = [this](const std::vector<int>& ids) {
            loads.push_back(ids);
            answers.emplace_back();
            return answers.back().future();
        };
        backend.changePlacements = [this](const products::GlobalProductPlacementChangeRequest& request) {
            // Recorded before the answer is chosen, so a refused request counts in sent too.
            sent.push_back(request);
            return rx::Future<UpsertResponse<bool>>::ready(taken ? UpsertResponse<bool>::ok(true) : UpsertResponse<bool>::failed(QStringLiteral("down")));
        };
        backend.reportError = [this](const QString& text) { reported << text; };
        bloc = std::make_shared<ProductPriceAdjustmentBloc>(backend);
        snacks->id = 5;
        snacks->name = QStringLiteral("Snacks");
        cola->id = 1;
        cola->active = true;
        // The product carries its own family message. Its id 5 is what ties cola to the family
        // entity chosen in the tests.
        products::ProductFamily family;
        family.set_id(5);
        cola->family = family;
        cola->skus = {std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1)),
                      std::make_shared<products::ProductSku>(skuMessage(11, "Case", 24))};
        acme->id = 7;
        customers::Customer owner;
        owner.set_id(7);
        int n = 0;
        // Lobby gets id 100 and SKU location 40, Plant id 101 and location 41. Both belong to
        // customer 7, which is acme, so choosing acme offers both.
        for (const auto& pos : {lobby, plant}) {
            pos->id = 100 + n;
            pos->skuLocationId = 40 + n;
            pos->title = n == 0 ? QStringLiteral("Lobby") : QStringLiteral("Plant");
            pos->customer = owner;
            ++n;
        }
        bloc->inProductFamilies({snacks});
        bloc->inProducts({cola});
        bloc->inCustomers({acme});
        bloc->inPoses({lobby, plant});
    }

    // Several passes, because handling one event may queue another that has to run before the
    // result can be seen.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Par and capacity are fixed at values the adjustment does not touch, so the write test can
    // check that they go out unchanged.
    static products::Placement placement(int sku, int loc, const char* ident, int price)
    {
        products::Placement p;
        p.set_sku_id(sku);
        p.set_sku_location_id(loc);
        p.set_ident(ident);
        p.set_price(price);
        p.set_par(3);
        p.set_capacity(9);
        return p;
    }
    ProductPriceEntityList colaEntity() const { return {ProductPriceEntity::fromProduct(cola)}; }
    // Chooses down to both points of sale with the placements loaded.
    void chooseAll()
    {
        // The order matters: the products start the load, the answer has to be in before customers
        // and points of sale are chosen from it, and choosing customers empties the choice of
        // points of sale, so those come last.
        bloc->selectProductFamilies({ProductPriceEntity::fromProductFamily(snacks)});
        bloc->selectProducts(colaEntity());
        settle();
        // Guards back() on an empty vector. A failed ASSERT leaves only this helper; the calling
        // test goes on.
        ASSERT_FALSE(answers.empty());
        // Two equal placements, one at Plant and one at location 99, which no point of sale has.
        // Three of the four therefore reach the adjustment.
        answers.back().resolve(std::vector<products::Placement>{placement(10, 40, "A1", 200), placement(10, 40, "A1", 200),
                                                                placement(11, 41, "B2", 2400), placement(10, 99, "C3", 150)});
        bloc->selectCustomers({ProductPriceEntity::fromCustomer(acme)});
        bloc->selectPos({ProductPriceEntity::fromPos(lobby), ProductPriceEntity::fromPos(plant)});
    }
};

TEST_F(ProductPriceAdjustmentBlocTest, OnlyTheLatestLoadIsShownAndEqualPlacementsAllStay)
{
    bloc->selectProductFamilies({ProductPriceEntity::fromProductFamily(snacks)});
    bloc->selectProducts(colaEntity());
    settle();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::vector<int>{10, 11}));
    // The catalogue changes while the load runs: the latest lists are taken, not held back.
    bloc->inCustomers({acme});
    settle();
    ASSERT_EQ(loads.size(), 2u);
    // The second load is answered first, so the late answer to the first would replace these two
    // rows if it were not dropped.
    answers[1].resolve(std::vector<products::Placement>{placement(10, 40, "A1", 200), placement(10, 40, "A1", 200)});
    answers[0].resolve(std::vector<products::Placement>{placement(11, 41, "B2", 2400)});
    const auto placements = bloc->productPricePlacements().value();
    ASSERT_TRUE(placements);
    ASSERT_EQ(placements->size(), 2u) << "the superseded answer is dropped; equal placements both stay";
    // The two placements are equal in every loaded field, so the id given to each row is the only
    // thing that tells them apart.
    EXPECT_NE((*placements)[0].id, (*placements)[1].id);
    // Found through the chain from location 40 to Lobby, to its owner with id 7, to acme.
    EXPECT_EQ((*placements)[0].customer, acme);
}

TEST_F(ProductPriceAdjustmentBlocTest, ANewPriceReadsTheSameRowsAndAnEarlierListKeepsItsPrices)
{
    chooseAll();
    bloc->changePrice(QStringLiteral("3"));
    // Kept by value across the next price change: it shares its rows with the later list but has
    // to go on giving 300.
    const PricedPlacements before = bloc->updatedProductPricePlacements().value();
    ASSERT_EQ(before.size(), 3u);
    bloc->changePrice(QStringLiteral("3.5"));
    const PricedPlacements after = bloc->updatedProductPricePlacements().value();
    // Both lists must point at the same rows; only the adjustment beside them differs.
    EXPECT_EQ(after.rows(), before.rows()) << "a keystroke in the price copies no row";
    EXPECT_EQ(before[0].newPrice(), 300) << "a list already published keeps its own adjustment";
    EXPECT_EQ(after[0].newPrice(), 350);
    // The copies for the preview carry the adjustment in every row, in the same order.
    const auto list = after.list();
    ASSERT_EQ(list.size(), after.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, after[i]->id);
        EXPECT_EQ(list[i].newPrice(), after[i].newPrice());
    }
    // A new choice of points of sale gives other rows.
    bloc->selectPos({ProductPriceEntity::fromPos(plant)});
    // Plant alone leaves the placement of SKU 11, one row instead of three.
    const PricedPlacements fewer = bloc->updatedProductPricePlacements().value();
    EXPECT_NE(fewer.rows(), after.rows());
    EXPECT_LT(fewer.size(), after.size());
}

TEST_F(ProductPriceAdjustmentBlocTest, NewPricesFollowTheTypedValueAndModeForTheChosenPointsOfSale)
{
    chooseAll();
    auto updated = bloc->updatedProductPricePlacements().value();
    ASSERT_EQ(updated.size(), 3u) << "the placement at no point of sale never reaches the tool";
    bloc->changePrice(QStringLiteral("5"));
    // The second flag makes the value a percentage. 5 percent on 200 gives 210 and on 2400 gives
    // 2520.
    bloc->adjustPrice(false, true);
    updated = bloc->updatedProductPricePlacements().value();
    EXPECT_EQ(updated[0].newPrice(), 210);
    EXPECT_EQ(updated[2].newPrice(), 2520);
    // Text that is no number raises the error but does not replace the stored 500, which the next
    // mode change goes on using.
    bloc->changePrice(QStringLiteral("abc"));
    EXPECT_EQ(bloc->errors().value(), (std::vector<ProductPriceErrors>{ProductPriceErrors::wrongPriceAdjustment}));
    EXPECT_EQ(bloc->priceAdjustment().value()->value, 500) << "the value typed before stays";
    // The first flag adds the value to the old price: 200 plus 500 is 700. Changing the mode also
    // clears the error, since the stored value is valid.
    bloc->adjustPrice(true, false);
    EXPECT_TRUE(bloc->errors().value().empty());
    EXPECT_EQ(bloc->updatedProductPricePlacements().value()[0].newPrice(), 700) << "5.00 added";

    // Picking the customers again starts a fresh adjustment and an empty choice of points of sale.
    bloc->selectCustomers({ProductPriceEntity::fromCustomer(acme)});
    // The adjustment object is there but holds no value yet, unlike after clearData(), where the
    // adjustment itself is gone.
    EXPECT_FALSE(bloc->priceAdjustment().value()->value);
    EXPECT_FALSE(bloc->priceAdjustment().value()->isAdjustment);
    EXPECT_TRUE(bloc->updatedProductPricePlacements().value().empty());
}

TEST_F(ProductPriceAdjustmentBlocTest, ValidationRefusesAnEmptyChoiceAndAPriceBelowZero)
{
    using E = ProductPriceErrors;
    EXPECT_FALSE(bloc->validateProductPriceAdjustment());
    // The errors come in the order of the cascade, with the price last. The comparison is by
    // position, so a change of order fails it.
    EXPECT_EQ(bloc->errors().value(), (std::vector<E>{E::noProductFamily, E::noProducts, E::noCustomer, E::noPos, E::wrongPriceAdjustment}));
    chooseAll();
    EXPECT_FALSE(bloc->validateProductPriceAdjustment());
    EXPECT_EQ(bloc->errors().value(), (std::vector<E>{E::wrongPriceAdjustment})) << "the price was never typed";
    // Added to the loaded price of 200, minus 300 gives -100, which is below zero. The number
    // itself is valid, so the error is negativePrice and not wrongPriceAdjustment.
    bloc->changePrice(QStringLiteral("-3"));
    bloc->adjustPrice(true, false);
    EXPECT_FALSE(bloc->validateProductPriceAdjustment());
    EXPECT_EQ(bloc->errors().value(), (std::vector<E>{E::negativePrice}));
    bloc->changePrice(QStringLiteral("1.25"));
    // With both flags false the value is the new price itself, 1.25 for each placement. That
    // removes the price error, so the empty choice is the only one left.
    bloc->adjustPrice(false, false);
    bloc->selectPos({});
    EXPECT_FALSE(bloc->validateProductPriceAdjustment()) << "no point of sale chosen";
    EXPECT_EQ(bloc->errors().value(), (std::vector<E>{E::noPos}));
    // The answer holds an error text when the write did not happen and nothing on success, so a
    // value here means a refusal.
    auto answer = bloc->updatePlacements();
    EXPECT_TRUE(answer.value()) << "nothing to send is no success";
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(reported, QStringList{*answer.value()}) << "a refusal is reported once, through the error stream";
}

TEST_F(ProductPriceAdjustmentBlocTest, TheWriteSendsTheLoadedPlacementsWithTheirNewPriceAndKeepsTheChoiceOnFailure)
{
    chooseAll();
    // Lobby holds only the two equal placements, and both must go out: merging equal rows would
    // lose one of them.
    bloc->selectPos({ProductPriceEntity::fromPos(lobby)});
    bloc->changePrice(QStringLiteral("1.25"));
    ASSERT_TRUE(bloc->validateProductPriceAdjustment());
    taken = false;
    auto refused = bloc->updatePlacements();
    // The backend's text is passed on as it is, for the caller to show or ignore.
    EXPECT_EQ(refused.value(), QStringLiteral("down"));
    EXPECT_TRUE(reported.isEmpty()) << "the backend client reports its own failure; nothing is said twice";
    EXPECT_EQ(bloc->updatedProductPricePlacements().value().size(), 2u) << "the choice stays for another try";
    taken = true;
    auto answer = bloc->updatePlacements();
    EXPECT_FALSE(answer.value());
    // The refused attempt is the first entry, so index 1 is the accepted one.
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[1].placements_size(), 2);
    for (const auto& p : sent[1].placements()) {
        EXPECT_EQ(p.price(), 125);
        EXPECT_EQ(p.sku_location_id(), 40);
        EXPECT_EQ(p.par(), 3) << "the rest goes out as loaded";
        EXPECT_EQ(p.capacity(), 9);
        EXPECT_EQ(p.ident(), "A1");
    }
    bloc->clearData();
    EXPECT_TRUE(bloc->updatedProductPricePlacements().value().empty());
    EXPECT_FALSE(bloc->priceAdjustment().value());
}

TEST_F(ProductPriceAdjustmentBlocTest, PickersOfferTheNextLevelFromTheLoadedPlacements)
{
    std::vector<ProductPriceEntityList> customersOffered;
    rx::SubscriptionBag subs;
    // Subscribed before anything is chosen or loaded, so the vector gathers each list offered on
    // the way and the last one is what counts.
    subs += bloc->productPriceEntitiesByType(ProductPriceEntityType::customer).listen([&](const ProductPriceEntityList& l) {
        customersOffered.push_back(l);
    });
    ProductPriceEntityList products;
    subs += bloc->productPriceEntitiesByType(ProductPriceEntityType::product).listen([&](const ProductPriceEntityList& l) { products = l; });
    // The product is offered right at subscription, before a family is chosen or a placement is
    // loaded.
    ASSERT_EQ(products.size(), 1u);
    chooseAll();
    ASSERT_FALSE(customersOffered.empty());
    ASSERT_EQ(customersOffered.back().size(), 1u);
    // acme is offered because the loaded placements at locations 40 and 41 belong to it.
    EXPECT_EQ(customersOffered.back()[0].id, 7);
    ProductPriceEntityList poses;
    subs += bloc->productPriceEntitiesByType(ProductPriceEntityType::pos).listen([&](const ProductPriceEntityList& l) { poses = l; });
    // Lobby and Plant are offered although both are already chosen. Location 99 has a placement
    // but no point of sale, so it adds nothing.
    EXPECT_EQ(poses.size(), 2u);
}

} // namespace OLP_TEST_FILE
