// A product across points of sale against the stand-in: the bulk price and product
// changes of selected placements, adding to markets, and the price adjustment tool's
// load (a superseded one answered out of order) and write.
#include <gtest/gtest.h>

#include <map>

#include "blocs/products/AddToMarketsState.h"
#include "blocs/products/PlacementChangesState.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/products/ProductsBloc.h"
#include "integration/support/ClientFixture.h"
#include "models/ProductPriceEntity.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

const std::string kPlacements = "/products.ProductsService/Placements";

// Each test starts signed in as admin, with the catalogue loaded into the Ridozudo singleton and a
// fresh bloc on top of it. The tests change placements through the bloc and then read them back
// past it, so an assertion on a price or slot checks what the backend holds and not what the bloc
// believes.
class ProductAcrossPosTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signIn("admin");
        bool loaded = false;
        // The bloc is built only once this load has finished, so its catalogue has products at the
        // first read. The last assertion of the set-up checks that, and the tests read the
        // catalogue's value without asking again.
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
        ASSERT_TRUE(bloc->catalogue().uiProducts().hasValue());
    }
    void TearDown() override
    {
        // The bloc goes before the base fixture is torn down, while everything it was built on
        // still exists.
        bloc.reset();
        ClientFixture::TearDown();
    }

    // The placements of the SKUs as the backend holds them now, by (location, SKU).
    std::map<std::pair<int, int>, products::Placement> placementsNow(const std::vector<int>& skuIds)
    {
        // A failed load becomes an empty map, so callers see missing keys and not an exception. A
        // later placement with the same location and SKU replaces an earlier one, so the size
        // counts distinct pairs.
        const auto loaded = await(Ridozudo::instance().loadInventoryPlacementsProducts(skuIds));
        std::map<std::pair<int, int>, products::Placement> out;
        for (const auto& p : loaded.value_or(std::vector<products::Placement>{}))
            out[{p.sku_location_id(), p.sku_id()}] = p;
        return out;
    }

    // A product placed at two locations at least, its placements loaded into the bloc
    // with a point of sale at every location.
    std::shared_ptr<UIProduct> loadPlacedProduct(std::vector<int>& skuIds)
    {
        // Takes the first active product that qualifies, and gives null when none does; callers
        // must assert on the result before using it.
        for (const auto& product : bloc->catalogue().uiProducts().value()) {
            if (!product->active || product->skus.empty())
                continue;
            // Cleared for each candidate, so on success the list holds the SKUs of the returned
            // product alone.
            skuIds.clear();
            for (const auto& s : product->skus)
                skuIds.push_back(s->id());
            const auto now = placementsNow(skuIds);
            // The size counts (location, SKU) pairs: {(8, 1), (9, 1)} is enough, and {(8, 1), (8,
            // 2)} is too.
            if (now.size() < 2)
                continue;
            auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
            for (const auto& [key, p] : now) {
                auto pos = std::make_shared<UIPos>();
                pos->skuLocationId = key.first;
                pos->code = QStringLiteral("L%1").arg(key.first);
                pos->posType = PosType::vending;
                poses->insert(key.first, pos);
            }
            // The points of sale go in first, so they are already there when the placements
            // arrive.
            bloc->inPosesBySkuLocationId(poses);
            await(bloc->placements().loadInventoryPlacementsProducts(skuIds));
            return product;
        }
        return nullptr;
    }

    std::shared_ptr<ProductsBloc> bloc;
};

TEST_F(ProductAcrossPosTest, ANewPriceReachesTheTwoSelectedPlacementsOnly)
{
    std::vector<int> skuIds;
    auto product = loadPlacedProduct(skuIds);
    ASSERT_TRUE(product) << "the demo places products at several points of sale";
    const auto before = placementsNow(skuIds);
    // This is a copy of the list, so rows[0] and rows[1] can still be read after the change has
    // replaced the bloc's own rows.
    const auto rows = *bloc->placements().uiInventoryPlacementsProducts().value();
    ASSERT_GE(rows.size(), 2u);
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRICE);
    bloc->placementChanges().inNewInventoryProductPrice(2.35);
    bloc->placements().addSelectedUIInventoryPlacementProduct(rows[0]);
    bloc->placements().addSelectedUIInventoryPlacementProduct(rows[1]);
    // The selection is made in the bloc's list after the copy was taken, so the selected rows are
    // read from the bloc and not from the copy.
    const auto error =
        await(bloc->placementChanges().changePrice(placementrules::selectedRows(*bloc->placements().uiInventoryPlacementsProducts().value())));
    ASSERT_FALSE(error) << error->toStdString();
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::INFO);
    const auto after = placementsNow(skuIds);
    for (const auto& [key, p] : after) {
        // Location and SKU must both match: the same SKU may sit at another location, and the same
        // location may hold another SKU of the product.
        const bool chosen = (key.first == rows[0].skuLocationId && key.second == rows[0].skuId)
                            || (key.first == rows[1].skuLocationId && key.second == rows[1].skuId);
        if (chosen) {
            // The price is entered as 2.35 and stored in cents, hence 235.
            EXPECT_EQ(p.price(), 235);
        } else if (before.count(key)) {
            EXPECT_EQ(p.price(), before.at(key).price()) << "no other placement changes";
        }
    }
    ASSERT_TRUE(bloc->placements().uiInventoryPlacementsProducts().value()) << "the rows are back";
    EXPECT_TRUE(placementrules::selectedRows(*bloc->placements().uiInventoryPlacementsProducts().value()).empty());
}

// The same change is tried twice with one selection: first refused by the backend, then accepted.
// Between the tries nothing is entered again, which shows that a refusal leaves the page, the new
// product and the selected row ready for a retry.
TEST_F(ProductAcrossPosTest, AReplacementProductTakesTheSelectedSlotAndARefusalKeepsTheSelection)
{
    std::vector<int> skuIds;
    auto product = loadPlacedProduct(skuIds);
    ASSERT_TRUE(product);
    std::shared_ptr<UIProduct> other;
    for (const auto& p : bloc->catalogue().uiProducts().value())
        if (p->active && p->id != product->id && !p->skus.empty()) {
            other = p;
            break;
        }
    ASSERT_TRUE(other);
    const auto rows = *bloc->placements().uiInventoryPlacementsProducts().value();
    bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    bloc->placementChanges().inNewInventoryProductData(NewInventoryProductData{other, other->skus[0]});
    bloc->placements().addSelectedUIInventoryPlacementProduct(rows[0]);

    server().failMethod("/products.ProductsService/GlobalProductChange", grpc::StatusCode::UNAVAILABLE);
    const auto refused =
        await(bloc->placementChanges().changeProduct(placementrules::selectedRows(*bloc->placements().uiInventoryPlacementsProducts().value())));
    ASSERT_TRUE(refused);
    EXPECT_EQ(bloc->placementChanges().inventoryPageType().value(), InventoryPageType::CHANGEPRODUCT);
    EXPECT_EQ(placementrules::selectedRows(*bloc->placements().uiInventoryPlacementsProducts().value()).size(), 1u);
    // Lifts the forced failure, without which the retry would be refused as well.
    server().clearControls();

    const auto error =
        await(bloc->placementChanges().changeProduct(placementrules::selectedRows(*bloc->placements().uiInventoryPlacementsProducts().value())));
    ASSERT_FALSE(error) << error->toStdString();
    // Read by the new SKU's id, then looked up at the location of the old row: the slot stays
    // where it is and only its SKU changes.
    const auto now = placementsNow({other->skus[0]->id()});
    EXPECT_TRUE(now.count({rows[0].skuLocationId, other->skus[0]->id()})) << "the slot holds the new SKU";
}

TEST_F(ProductAcrossPosTest, AddingToAMarketPlacesTheSkuWithMinAsRestockAndMaxAsCapacity)
{
    std::vector<int> skuIds;
    auto product = loadPlacedProduct(skuIds);
    ASSERT_TRUE(product);
    const auto placed = placementsNow(skuIds);
    // A location that holds none of the product's SKUs yet.
    int target = 0;
    // Looks for a target among the locations of the last product in the catalogue, taking the
    // first one without skuIds[0], the SKU that is added below. Zero stands for "none found"; the
    // test then falls back to a location that already holds one of the SKUs.
    const auto last = bloc->catalogue().uiProducts().value().back();
    for (const auto& p : placementsNow({last->skus.empty() ? 0 : last->skus[0]->id()}))
        if (!placed.count({p.first.first, skuIds[0]})) {
            target = p.first.first;
            break;
        }
    if (target == 0)
        target = placed.begin()->first.first;
    // The draft names no location. That comes from the selected markets, and the search below
    // proves it by asking for the target's id.
    products::Placement draft;
    draft.set_sku_id(skuIds[0]);
    draft.set_price(325);
    draft.set_par(2);
    draft.set_capacity(7);
    bloc->addToMarkets().inSelectedMarkets({target});
    const auto error = await(bloc->addToMarkets().addProductToMarkets(draft));
    ASSERT_FALSE(error) << error->toStdString();
    bool found = false;
    // One placement must match in all four values. The draft's par of 2 has to come back as
    // restock 2, while the capacity of 7 keeps its name.
    for (const auto& p : await(Ridozudo::instance().loadInventoryPlacementsProducts({skuIds[0]})).value_or(std::vector<products::Placement>{}))
        if (p.sku_location_id() == target && p.price() == 325 && p.capacity() == 7 && p.restock() == 2)
            found = true;
    EXPECT_TRUE(found);

    draft.set_price(-1);
    EXPECT_TRUE(await(bloc->addToMarkets().addProductToMarkets(draft))) << "a price below 1 cent is never sent";
}

TEST_F(ProductAcrossPosTest, ThePriceToolShowsOnlyTheLatestLoadAndWritesTheChosenPlacements)
{
    std::vector<int> skuIds;
    auto product = loadPlacedProduct(skuIds);
    ASSERT_TRUE(product);
    ProductPriceAdjustmentBackend backend = ProductPriceAdjustmentBackend::ridozudo();
    // With no quiet time each selection starts its load at once. The test needs two separate loads
    // under way together.
    backend.loadQuietMs = 0;
    auto tool = std::make_shared<ProductPriceAdjustmentBloc>(backend);
    // Every point of sale of the placements, owned by one customer.
    auto owner = std::make_shared<UICustomer>();
    owner->id = 7001;
    owner->title = QStringLiteral("Owner");
    customers::Customer message;
    // The customer message carries the owner's id, which is what ties every point of sale below to
    // that customer.
    message.set_id(owner->id);
    UIPosList poses;
    int id = 9000;
    // The map is sorted by location first, so poses[0], selected further down, belongs to the
    // lowest location that holds one of the SKUs.
    for (const auto& [key, p] : placementsNow(skuIds)) {
        auto pos = std::make_shared<UIPos>();
        pos->id = ++id;
        pos->skuLocationId = key.first;
        pos->title = QStringLiteral("POS %1").arg(key.first);
        pos->customer = message;
        poses.push_back(pos);
    }
    auto family = std::make_shared<UIProductFamily>();
    family->id = product->family ? product->family->id() : 0;
    tool->inProductFamilies({family});
    tool->inProducts(bloc->catalogue().uiProducts().value());
    tool->inCustomers({owner});
    tool->inPoses(poses);
    tool->selectProductFamilies({ProductPriceEntity::fromProductFamily(family)});

    // The load for another product is held; the one for the product answers first, and
    // the older answer, released later, is dropped.
    std::shared_ptr<UIProduct> other;
    for (const auto& p : bloc->catalogue().uiProducts().value())
        if (p->active && p->id != product->id && !p->skus.empty())
            other = p;
    ASSERT_TRUE(other);
    server().holdMethod(kPlacements, true);
    tool->selectProducts({ProductPriceEntity::fromProduct(other)});
    ASSERT_TRUE(waitForHeld(1, kPlacements));
    // Only calls made from now on go through. The one already held stays held until it is released
    // by name.
    server().holdMethod(kPlacements, false);
    tool->selectProducts({ProductPriceEntity::fromProduct(product)});
    ASSERT_TRUE(waitUntil([&] { return tool->productPricePlacements().value().has_value(); }));
    // Released only after the newer result is in, so the order of the two answers does not depend
    // on timing.
    server().releaseAll(kPlacements);
    // Gives the late answer time to arrive; without this the checks below could pass merely
    // because it was still on its way.
    settle();
    ASSERT_TRUE(tool->productPricePlacements().value());
    ASSERT_FALSE(tool->productPricePlacements().value()->empty());
    for (const auto& p : *tool->productPricePlacements().value())
        EXPECT_EQ(p.product ? p.product->id : 0, product->id) << "the superseded answer is never shown";

    tool->selectCustomers({ProductPriceEntity::fromCustomer(owner)});
    tool->selectPos({ProductPriceEntity::fromPos(poses[0])});
    tool->changePrice(QStringLiteral("10"));
    tool->adjustPrice(false, true);
    ASSERT_TRUE(tool->validateProductPriceAdjustment());
    // Kept before the write, as the list of placements and new prices that the backend must show
    // afterwards.
    const auto chosen = tool->updatedProductPricePlacements().value();
    ASSERT_FALSE(chosen.empty());
    const auto error = await(tool->updatePlacements());
    ASSERT_FALSE(error) << error->toStdString();
    const auto now = placementsNow(skuIds);
    // A placement missing from the backend makes at() throw, which fails the test, so none can be
    // skipped silently.
    for (const auto& p : chosen)
        EXPECT_EQ(now.at({p->pos->skuLocationId, p->id.skuId}).price(), p.newPrice());
}

} // namespace OLP_TEST_FILE
