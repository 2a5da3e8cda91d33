// The pickers' feeds made of the blocs after a sign-in with the demo account, through the
// real channel to the stand-in backend.
#include <QSet>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "integration/support/ClientFixture.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "pages/feeds/BlocPickerFeeds.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Waits for the stream's first value and returns it. The outcome of waitUntil is not checked here,
// so a stream that stays silent until the 10000 limit gives an empty optional; callers have to
// assert on the result before they dereference it.
template <class T>
std::optional<T> firstValueOf(const rx::Stream<T>& stream)
{
    std::optional<T> value;
    auto sub = stream.listen([&value](const T& v) {
        // Later values are ignored, so the result is the first one even when the stream emits
        // again during the wait.
        if (!value)
            value = v;
    });
    waitUntil([&value] { return value.has_value(); }, 10000);
    return value;
}

} // namespace

class BlocPickerFeedsRoadsTest : public ClientFixture {
protected:
    // The base fixture has to be set up before the sign-in, and the sign-in before loadData. Every
    // test body can then read the client's caches directly with value(). A fatal failure here
    // makes GoogleTest skip the test body.
    void SetUp() override
    {
        ClientFixture::SetUp();
        signIn("admin");
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
    }
};

TEST_F(BlocPickerFeedsRoadsTest, TheDemoAccountsPointsOfSaleProductsCustomersAndUsersArrive)
{
    auto& client = Ridozudo::instance();
    PointOfSalesBloc posesBloc(PointOfSalesBackend::ridozudo());
    const auto posesFeed = posesPickerFeed(posesBloc);

    const auto poses = firstValueOf(posesFeed.uiPoses);
    ASSERT_TRUE(poses);
    ASSERT_FALSE(poses->empty());
    std::size_t posLocations = 0;
    // The feed is expected to hold one entry for each cached location that carries a point of
    // sale: with three locations, two of them with a point of sale, the expected size is 2.
    for (const auto& [id, location] : *client.locationsBySkuLocationId.value())
        posLocations += location->has_point_of_sale() ? 1 : 0;
    EXPECT_EQ(poses->size(), posLocations);
    // A missing title and the "Unknown Route" placeholder both count as having no route. One
    // properly routed point of sale is enough, as not every one needs a schedule route.
    const bool anyRouted = std::any_of(poses->begin(), poses->end(), [](const auto& p) {
        return p->routeTitle && *p->routeTitle != QStringLiteral("Unknown Route");
    });
    EXPECT_TRUE(anyRouted) << "points of sale name their schedule route";
    const bool anyPlaced = std::any_of(poses->begin(), poses->end(), [](const auto& p) { return p->customerLocation.has_value(); });
    EXPECT_TRUE(anyPlaced) << "points of sale carry their customer location";

    // The products' feed is the products bloc's.
    const auto productsBloc = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
    const auto productsFeed = productsPickerFeed(*productsBloc);
    // Both filter inputs are set before the feed is read, because the size check below compares
    // the feed with the whole product cache and not with a filtered part of it.
    productsFeed.changeProductVendorSelect(nullptr);
    productsFeed.changeProductsSearchTerm(QString());
    const auto products = firstValueOf(productsFeed.pickerUiProducts);
    ASSERT_TRUE(products);
    EXPECT_EQ(products->size(), client.products.value()->size());
    const auto families = firstValueOf(productsFeed.pickerProductFamilies);
    ASSERT_TRUE(families);
    EXPECT_FALSE(families->empty());

    // The customers' feeds are the customers bloc's.
    CustomersBloc customersBloc(CustomersBackend::ridozudo());
    // The customers bloc takes its points of sale from the other bloc's map, or null if that map
    // never arrives. The placedPoses count below depends on this input.
    customersBloc.inPosesBySkuLocationId(firstValueOf(rx::Stream<UIPosesBySkuLocationId>(posesBloc.posesBySkuLocationId())).value_or(nullptr));
    const auto customers = firstValueOf(rx::Stream<UICustomerList>(customersBloc.customerList()));
    ASSERT_TRUE(customers);
    // Two is the least that proves something: the closing "No Customer" entry plus one more.
    ASSERT_GE(customers->size(), 2u);
    EXPECT_EQ(customers->back()->title, QStringLiteral("No Customer"));
    std::size_t placedPoses = 0;
    for (const auto& c : *customers)
        for (const auto& g : c->locationGroups)
            placedPoses += g->poses.size();
    EXPECT_GT(placedPoses, 0u);
    const auto locations = firstValueOf(customersBloc.customerLocations());
    ASSERT_TRUE(locations);
    EXPECT_FALSE(locations->empty());

    UsersBloc usersBloc(UsersBackend::ridozudo());
    usersBloc.inRoutes({});
    const auto users = firstValueOf(rx::Stream<UIUserList>(usersBloc.uiUsers()));
    ASSERT_TRUE(users);
    EXPECT_EQ(users->size(), client.users.value()->size());
    QSet<QString> names;
    for (const auto& u : *users)
        names.insert(u->name.value_or(QString()));
    EXPECT_FALSE(names.isEmpty());

    // The trucks come from their bloc.
    TrucksBloc trucksBloc(TrucksBackend::ridozudo());
    const auto trucks = firstValueOf(rx::Stream<UITruckList>(trucksBloc.allTrucks()));
    ASSERT_TRUE(trucks);
    EXPECT_FALSE(trucks->empty());
    // The taxes' feed is the taxes bloc's.
    TaxesBloc taxesBloc(TaxesBackend::ridozudo());
    // The taxes bloc is fed from three places before its feed is read: the products bloc's current
    // map (null if it has none yet), the client's product families and the points of sale
    // collected at the start of the test.
    taxesBloc.inProductsById(productsBloc->catalogue().uiProductsById().valueOr(nullptr));
    taxesBloc.inProductFamilies(client.productFamilies.value());
    taxesBloc.inPoses(*poses);
    const auto taxFeed = taxesPickerFeed(taxesBloc);
    const auto taxes = firstValueOf(taxFeed.uiTaxes);
    ASSERT_TRUE(taxes);
    EXPECT_FALSE(taxes->empty());
    const auto areas = firstValueOf(taxFeed.uiTaxAreas);
    ASSERT_TRUE(areas);
    EXPECT_FALSE(areas->empty());
    // The equipment now comes from its bloc.
    EquipmentBloc equipmentBloc(EquipmentBackend::ridozudo());
    const auto equipment = firstValueOf(rx::Stream<UIEquipmentList>(equipmentBloc.equipmentAtWarehouses()));
    // Only the arrival of a list is required here; an empty one passes, unlike for trucks and
    // taxes.
    ASSERT_TRUE(equipment);
}

} // namespace OLP_TEST_FILE
