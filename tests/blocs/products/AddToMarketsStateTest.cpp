// Adding a product to markets on a fake backend slice: the markets offered, choosing them,
// and the one request with its refusals.
#include <gtest/gtest.h>

#include "blocs/products/AddToMarketsState.h"
#include "models/UIPos.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

std::shared_ptr<UIPos> marketPos(int skuLocationId, const char* code, PosType type, bool active = true)
{
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = skuLocationId;
    pos->code = QString::fromUtf8(code);
    pos->posType = type;
    pos->active = active;
    return pos;
}

// The backend callback reaches sent and answer through this. The state is declared last, so it is
// destroyed first, while both still exist.
class AddToMarketsStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    rx::BehaviorSubject<PosesBySkuLocationIdMap> poses;
    std::vector<products::GlobalProductAddRequest> sent;
    // Read when a request is made, so a test can change the response between two calls. It must
    // hold a value at that moment, because the callback dereferences it.
    std::optional<UpsertResponse<bool>> answer = UpsertResponse<bool>::ok(true);
    std::unique_ptr<AddToMarketsState> markets;

    void SetUp() override
    {
        AddToMarketsBackend backend;
        backend.globalProductAdd = [this](const products::GlobalProductAddRequest& request) {
            sent.push_back(request);
            return rx::Future<UpsertResponse<bool>>::ready(*answer);
        };
        backend.posesBySkuLocationId = poses;
        // Built before any points of sale are published, so the offered markets have to follow the
        // stream.
        markets = std::make_unique<AddToMarketsState>(std::move(backend));
        auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        // MM-B goes in before MM-A, so sorting by code is visible in the result. The vending
        // machine and the inactive market must be left out; MM-0 would otherwise come first.
        map->insert(40, marketPos(40, "MM-B", PosType::micromarket));
        map->insert(41, marketPos(41, "VM-1", PosType::vending));
        map->insert(42, marketPos(42, "MM-A", PosType::micromarket));
        map->insert(43, marketPos(43, "MM-0", PosType::micromarket, false));
        poses.add(map);
    }

    // Complete enough to be accepted once a market is chosen, so a test blanks just the field it
    // is about.
    static products::Placement draft()
    {
        products::Placement p;
        p.set_sku_id(10);
        p.set_price(150);
        p.set_par(1);
        p.set_capacity(4);
        return p;
    }
};

TEST_F(AddToMarketsStateTest, TheActiveMicromarketsAreOfferedByCodeAndAllCanBeChosen)
{
    QStringList codes;
    for (const auto& m : markets->markets().value())
        codes << m->code;
    EXPECT_EQ(codes, (QStringList{QStringLiteral("MM-A"), QStringLiteral("MM-B")}));
    EXPECT_TRUE(markets->selectedMarkets().value().empty());
    markets->addAllMarketsToSelected();
    // Taken in the order of the offered list: MM-A is location 42 and MM-B is 40.
    EXPECT_EQ(markets->selectedMarkets().value(), (std::vector<int>{42, 40}));
    markets->removeAllMarketsToSelected();
    EXPECT_TRUE(markets->selectedMarkets().value().empty());
    poses.add(nullptr);
    EXPECT_TRUE(markets->markets().value().empty()) << "no points of sale, no markets";
}

TEST_F(AddToMarketsStateTest, OneRequestPlacesTheProductInEveryChosenMarket)
{
    markets->inSelectedMarkets({40, 42});
    auto taken = markets->addProductToMarkets(draft());
    ASSERT_TRUE(taken.isReady());
    // An empty result means the product was accepted; otherwise it holds the text of the refusal.
    EXPECT_FALSE(taken.value());
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].placements_size(), 2);
    EXPECT_EQ(sent[0].placements(1).sku_location_id(), 42);
    // The draft sets no restock level; the 1 comes from its par.
    EXPECT_EQ(sent[0].placements(0).restock(), 1) << "Min is the restock level";

    answer = UpsertResponse<bool>::failed(QStringLiteral("down"));
    EXPECT_EQ(markets->addProductToMarkets(draft()).value(), QStringLiteral("down"));
    // This response reports no success and carries no message, so the general text takes the place
    // of the backend's own.
    answer = UpsertResponse<bool>{};
    EXPECT_EQ(markets->addProductToMarkets(draft()).value(), QStringLiteral("The product was not added")) << "a failure without a text";
}

TEST_F(AddToMarketsStateTest, NothingIsSentWithoutAMarketASkuOrSoundFields)
{
    // No market has been chosen yet, so even a complete draft is turned down before any request.
    EXPECT_EQ(markets->addProductToMarkets(draft()).value(), QStringLiteral("No Market or SKU selected"));
    markets->inSelectedMarkets({40});
    auto noSku = draft();
    noSku.set_sku_id(0);
    EXPECT_EQ(markets->addProductToMarkets(noSku).value(), QStringLiteral("No Market or SKU selected"));
    auto noPrice = draft();
    // Both missing fields are named in one text, so the check doesn't stop at the first.
    noPrice.set_price(0);
    noPrice.set_par(0);
    EXPECT_EQ(markets->addProductToMarkets(noPrice).value(), QStringLiteral("Input Price, Input Min"));
    EXPECT_TRUE(sent.empty());

    // The backend's add call is left unset. The market and the draft pass the earlier checks, so
    // the refusal is due to the absent call alone.
    AddToMarketsState bare{AddToMarketsBackend{}};
    bare.inSelectedMarkets({40});
    EXPECT_EQ(bare.addProductToMarkets(draft()).value(), QStringLiteral("The product was not added")) << "no call";
}

} // namespace OLP_TEST_FILE
