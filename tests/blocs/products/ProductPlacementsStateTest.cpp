// Where a product is stocked, on a fake backend slice: the rows of the latest load made
// with the catalogue, the points of sale and the warehouses; their order, filters and
// selection; the reload after a bulk change; and an inventory save.
#include <gtest/gtest.h>

#include "blocs/products/ProductPlacementsState.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The fake records each load's SKU ids and keeps an open promise for it, so a test decides when,
// in what order and with what a load is answered. The state under test joins those answers with
// the catalogue, points of sale and warehouses, and publishes both plain rows and a sorted,
// filtered view. Placements and inventory have separate loads, rows and selections, while the sort
// and the point of sale filter are set through shared calls. The functions made by backend() point
// back at the fake, so it must stay in place and outlive the state using them.
struct FakePlacements {
    rx::BehaviorSubject<UIProductsBySkuIdMap> catalogue;
    rx::BehaviorSubject<PosesBySkuLocationIdMap> poses;
    std::vector<std::vector<int>> placementLoads;
    // Entry i answers the load recorded at the same index of placementLoads, because both grow by
    // one per call. Resolving by index lets a test answer loads out of order.
    std::vector<rx::Promise<std::optional<std::vector<products::Placement>>>> placementAnswers;
    std::vector<std::vector<int>> inventoryLoads;
    std::vector<rx::Promise<std::optional<std::vector<products::InventoryProduct>>>> inventoryAnswers;

    ProductPlacementsBackend backend()
    {
        ProductPlacementsBackend b;
        b.loadInventoryPlacementsProducts = [this](const std::vector<int>& ids) {
            placementLoads.push_back(ids);
            placementAnswers.emplace_back();
            return placementAnswers.back().future();
        };
        b.loadInventoryProducts = [this](const std::vector<int>& ids) {
            inventoryLoads.push_back(ids);
            inventoryAnswers.emplace_back();
            return inventoryAnswers.back().future();
        };
        // The subjects are handed over, not their current values, so a catalogue or points of sale
        // added later still reach the state.
        b.uiProductsBySkuId = catalogue;
        b.posesBySkuLocationId = poses;
        return b;
    }
};

// The par defaults to 1 so that a test can tell a loaded limit from one saved later. The SKU
// location may be a point of sale or a warehouse; the placement itself does not say which.
products::Placement stockedAt(int skuId, int skuLocationId, const char* ident, int par = 1)
{
    products::Placement p;
    p.set_sku_id(skuId);
    p.set_sku_location_id(skuLocationId);
    p.set_ident(ident);
    p.set_par(par);
    p.set_price(150);
    return p;
}

products::InventoryProduct heldAt(int skuId, int skuLocationId, int amount)
{
    products::InventoryProduct line;
    line.set_sku_id(skuId);
    line.set_sku_location_id(skuLocationId);
    line.set_current_amount(amount);
    return line;
}

std::shared_ptr<UIPos> posAt(int skuLocationId, const char* code, PosType type)
{
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = skuLocationId;
    pos->code = QString::fromUtf8(code);
    pos->posType = type;
    return pos;
}

class ProductPlacementsStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    // Declared before placements, and so destroyed after it, because the state's backend functions
    // use this object.
    FakePlacements fake;
    std::shared_ptr<ProductPlacementsState> placements;
    rx::SubscriptionBag subs;
    // Two levels of none: the outer one means that nothing was published yet, the inner one that
    // the state published "no rows", as it does while loading or after a failed load.
    std::optional<std::optional<SortedPlacementProducts>> shown;

    void SetUp() override
    {
        placements = std::make_shared<ProductPlacementsState>(fake.backend());
        auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        auto cola = std::make_shared<UIProduct>(UIProduct::fromGrpc(productMessage(1, "C-1", "Cola")));
        auto chips = std::make_shared<UIProduct>(UIProduct::fromGrpc(productMessage(2, "X-1", "Chips")));
        // SKUs 10 and 11 share one product and 20 has another, so rows of different SKUs can show
        // the same title.
        bySku->insert(10, cola);
        bySku->insert(11, cola);
        bySku->insert(20, chips);
        fake.catalogue.add(bySku);
        subs += placements->sortedPlacementProducts().listen([this](const std::optional<SortedPlacementProducts>& s) { shown = s; });
    }

    // Keyed by SKU location id, the value that placements and inventory lines carry. Location 90
    // is left out on purpose: it is the warehouse.
    void givePoses()
    {
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        poses->insert(40, posAt(40, "VM-40", PosType::vending));
        poses->insert(41, posAt(41, "MM-41", PosType::micromarket));
        fake.poses.add(poses);
    }
    // Loads the placements of SKUs 10 and 11: two at points of sale, one at warehouse 90.
    void loadPlacements()
    {
        (void)placements->loadInventoryPlacementsProducts({10, 11});
        fake.placementAnswers.back().resolve(
            std::vector<products::Placement>{stockedAt(10, 40, "A1"), stockedAt(11, 41, "B2"), stockedAt(10, 90, "W1")});
    }
    // Needs a finished load, as it dereferences the published list. A change of selection
    // publishes a new list, so call this again after each change instead of keeping the reference.
    const std::vector<UIInventoryProduct>& rows() const { return *placements->uiInventoryPlacementsProducts().value(); }
    static std::vector<bool> selectedFlags(const std::vector<UIInventoryProduct>& list)
    {
        std::vector<bool> out;
        for (const auto& r : list)
            out.push_back(r.isSelected);
        return out;
    }
};

TEST_F(ProductPlacementsStateTest, RowsShowWithoutPointsOfSaleAndTakeThemWhenTheyArrive)
{
    ASSERT_FALSE(shown) << "nothing before a load";
    loadPlacements();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(*shown) << "the points of sale and warehouses count as none until given";
    // The plain rows and the sorted view differ here: all three rows exist, but the view takes
    // only those at a known point of sale.
    EXPECT_TRUE((*shown)->rows.empty()) << "no row is at a known point of sale yet";
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0].product->title, QStringLiteral("Cola"));

    givePoses();
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->skuLocationId = 90;
    // Warehouses come in by a call, not through the backend's subjects. The row at location 90
    // gets its warehouse but no point of sale, so the view holds two rows, not three.
    placements->inWarehouses({warehouse});
    ASSERT_EQ((*shown)->rows.size(), 2u);
    // The plain rows keep the order of the answer, so index 2 is the placement at location 90.
    EXPECT_EQ(rows()[2].warehouse, warehouse);
    EXPECT_FALSE(rows()[2].pos);
}

TEST_F(ProductPlacementsStateTest, OnlyTheLatestLoadIsShownAndTheRowsAreNoneWhileLoading)
{
    givePoses();
    (void)placements->loadInventoryPlacementsProducts({10});
    auto second = placements->loadInventoryPlacementsProducts({20});
    ASSERT_TRUE(shown);
    EXPECT_FALSE(*shown) << "none while loading";
    // The newer load is answered first and the older one after it, the order in which a late
    // answer could overwrite the rows.
    fake.placementAnswers[1].resolve(std::vector<products::Placement>{stockedAt(20, 40, "C3")});
    EXPECT_TRUE(second.isReady());
    fake.placementAnswers[0].resolve(std::vector<products::Placement>{stockedAt(10, 40, "A1")});
    ASSERT_TRUE(*shown);
    ASSERT_EQ((*shown)->rows.size(), 1u);
    EXPECT_EQ((*shown)->rows[0].skuId, 20) << "the answer to the older load is dropped";

    (void)placements->loadInventoryPlacementsProducts({20});
    // nullopt is a failed load. An empty vector would instead be a successful load that found no
    // placements.
    fake.placementAnswers.back().resolve(std::nullopt);
    EXPECT_FALSE(*shown) << "a failed load shows none";

    // Only the catalogue is set, so both load functions are empty. A load must then finish at once
    // and publish no rows, or a caller waiting for it would hang.
    ProductPlacementsBackend none;
    none.uiProductsBySkuId = fake.catalogue;
    auto bare = std::make_shared<ProductPlacementsState>(none);
    EXPECT_TRUE(bare->loadInventoryPlacementsProducts({10}).isReady()) << "no load: done at once";
    EXPECT_TRUE(bare->loadInventoryProducts({10}).isReady());
    EXPECT_FALSE(bare->uiInventoryPlacementsProducts().value());
}

TEST_F(ProductPlacementsStateTest, OnlyRowsAtAPointOfSaleAreSelectedAndEachChangeIsANewList)
{
    givePoses();
    loadPlacements();
    // Held for comparison: a refused selection has to leave this very value published, and an
    // accepted one has to replace it.
    const auto before = placements->uiInventoryPlacementsProducts().value();
    placements->addSelectedUIInventoryPlacementProduct(rows()[2]);
    EXPECT_EQ(placements->uiInventoryPlacementsProducts().value(), before) << "a warehouse row is not selected: nothing published";
    placements->addSelectedUIInventoryPlacementProduct(rows()[1]);
    EXPECT_NE(placements->uiInventoryPlacementsProducts().value(), before);
    EXPECT_EQ(selectedFlags(rows()), (std::vector<bool>{false, true, false}));
    placements->removeSelectedUIInventoryPlacementProduct(rows()[1]);
    EXPECT_EQ(selectedFlags(rows()), (std::vector<bool>{false, false, false}));

    // All three rows are passed, yet the warehouse row stays unselected, so the rule for single
    // rows holds for the whole list as well.
    placements->selectAllUIInventoryPlacementProduct(rows());
    EXPECT_EQ(selectedFlags(rows()), (std::vector<bool>{true, true, false}));
    placements->removeAllSelectedUIInventoryPlacementProduct();
    EXPECT_EQ(selectedFlags(rows()), (std::vector<bool>{false, false, false}));
}

TEST_F(ProductPlacementsStateTest, InventoryRowsSelectAndSortOnTheirOwn)
{
    givePoses();
    std::optional<std::optional<SortedPlacementProducts>> inventory;
    subs += placements->sortedInventoryProducts().listen([&inventory](const std::optional<SortedPlacementProducts>& s) { inventory = s; });
    (void)placements->loadInventoryProducts({10});
    ASSERT_TRUE(inventory);
    // The running load has already published none, which is why the outer value is there and the
    // inner one is not.
    EXPECT_FALSE(*inventory);
    fake.inventoryAnswers.back().resolve(std::vector<products::InventoryProduct>{heldAt(10, 40, 3), heldAt(10, 41, 8)});
    ASSERT_TRUE(*inventory);
    ASSERT_EQ((*inventory)->rows.size(), 2u);

    placements->setProductPlacementSortOrigin(ProductPlacementSortOrigin::amount);
    // The first call sorts by amount and the second turns the direction round. Descending puts the
    // 8 at location 41 before the 3 at location 40.
    placements->setProductPlacementSortOrigin(ProductPlacementSortOrigin::amount);
    EXPECT_EQ(placements->placementSort().value().type, ProductPlacementSortType::desc) << "the same column twice flips";
    EXPECT_EQ((*inventory)->rows[0].amount, 8);
    // Location 40 is the vending one, so the micromarket line with amount 8 drops out of the view.
    placements->changePlacementsPosTypes(std::vector<PosType>{PosType::vending});
    EXPECT_EQ(placements->selectedPlacementsPosTypes().value(), std::vector<PosType>{PosType::vending});
    ASSERT_EQ((*inventory)->rows.size(), 1u);
    EXPECT_EQ((*inventory)->rows[0].skuLocationId, 40);
    placements->setProductPlacementSortOrigin(std::nullopt);
    EXPECT_FALSE(placements->placementSort().value().origin) << "none clears the sort";

    const auto& lines = *placements->uiInventoryProducts().value();
    // The type filter is still on, but the plain list keeps both lines, so index 1 exists and can
    // be selected although the view hides it.
    placements->addSelectedUIInventoryProduct(lines[1]);
    EXPECT_TRUE((*placements->uiInventoryProducts().value())[1].isSelected);
    // Read afresh so that the line passed in is the selected one from the newest list.
    placements->removeSelectedUIInventoryProduct((*placements->uiInventoryProducts().value())[1]);
    EXPECT_FALSE((*placements->uiInventoryProducts().value())[1].isSelected);
    placements->addSelectedUIInventoryProduct((*placements->uiInventoryProducts().value())[0]);
    placements->removeAllSelectedUIInventoryProduct();
    EXPECT_FALSE((*placements->uiInventoryProducts().value())[0].isSelected);
}

TEST_F(ProductPlacementsStateTest, TheSearchNarrowsThePlacementsByPointOfSale)
{
    givePoses();
    loadPlacements();
    // Spaces at the ends and case are ignored: "mm-4" is found in MM-41 but not in VM-40.
    placements->changePlacementsSearchTerm(QStringLiteral(" mm-4 "));
    ASSERT_EQ((*shown)->rows.size(), 1u);
    EXPECT_EQ((*shown)->rows[0].skuLocationId, 41);
    placements->changePlacementsSearchTerm(std::nullopt);
    // Clearing the term brings back both points of sale. The placement at location 90 stays out,
    // having no point of sale.
    EXPECT_EQ((*shown)->rows.size(), 2u);
}

TEST_F(ProductPlacementsStateTest, AfterABulkChangeBothListsLoadAgainWithTheChangedSkus)
{
    (void)placements->loadInventoryProducts({10});
    (void)placements->loadInventoryPlacementsProducts({10, 11});
    // Neither earlier load was answered, so the reload builds on the ids asked for, not on rows
    // received. Inventory had 10 and gains 11 and 20; placements had 10 and 11 and gain 20, with
    // 11 listed once.
    auto done = placements->reloadAfterBulkChange({PlacementChangeGroup{11, {40}}, PlacementChangeGroup{20, {41}}});
    ASSERT_EQ(fake.inventoryLoads.size(), 2u);
    EXPECT_EQ(fake.inventoryLoads[1], (std::vector<int>{10, 11, 20}));
    ASSERT_EQ(fake.placementLoads.size(), 2u);
    EXPECT_EQ(fake.placementLoads[1], (std::vector<int>{10, 11, 20}));
    EXPECT_FALSE(done.isReady()) << "done once the placements are back";
    fake.placementAnswers.back().resolve(std::vector<products::Placement>{});
    // The reloaded inventory is still unanswered here, so the future waits for the placements
    // alone.
    EXPECT_TRUE(done.isReady());
}

TEST_F(ProductPlacementsStateTest, AnInventorySaveGivesTheLocationsRowsTheSavedLimits)
{
    givePoses();
    loadPlacements();
    locations::InventoryV2 line;
    line.set_position("B2");
    line.set_sku_id(11);
    line.set_par(9);
    // Location 40 has no row for SKU 11 at position B2. The row that matches both is at 41, so it
    // must keep par 1 until a save names that location.
    placements->changeProductInventory(40, {line});
    EXPECT_EQ(rows()[1].par, 1) << "another location";
    placements->changeProductInventory(41, {line});
    EXPECT_EQ(rows()[1].par, 9);
    // Row 0 is SKU 10 at location 40, position A1, and keeps its loaded par through both saves.
    EXPECT_EQ(rows()[0].par, 1);
}

} // namespace OLP_TEST_FILE
