#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "blocs/pos/LocationInfoBloc.h"
#include "models/UIProduct.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;

locations::InventoryV2 line(int sku, int amount, int par, std::optional<int> restock = std::nullopt)
{
    locations::InventoryV2 l;
    l.set_sku_id(sku);
    l.set_amount(amount);
    l.set_par(par);
    if (restock)
        l.mutable_restock()->set_value(*restock);
    return l;
}

std::shared_ptr<UIProduct> product(const char* title, const char* family = nullptr, TagMap tags = {})
{
    auto p = std::make_shared<UIProduct>();
    p->title = QString::fromLatin1(title);
    if (family) {
        products::ProductFamily f;
        f.set_name(family);
        p->family = f;
    }
    p->tags = std::move(tags);
    return p;
}

LocationInfoWithProducts shownWith(enums::PosType kind, std::vector<UIInventoryCellItem> items)
{
    LocationInfoWithProducts info;
    auto location = std::make_shared<locations::Location>();
    location->mutable_point_of_sale()->set_kind(kind);
    info.location = location;
    info.items = std::move(items);
    return info;
}

std::vector<int> skusOf(const LocationInfoWithProducts& info)
{
    std::vector<int> out;
    for (const auto& i : info.items)
        out.push_back(i.inventory.sku_id());
    return out;
}

TEST(LocationInfoRulesTest, LevelFamilyTagAndSearchFilters)
{
    TagMap tags;
    tags.insert(QStringLiteral("Diet"), {QStringLiteral("Sugar Free")});
    const std::vector<UIInventoryCellItem> items = {
        {line(1, 5, 5, 5), product("Diet Cola", "Drinks", tags)},
        {line(2, 4, 5, 5), product("Chips", "Snacks")},
        {line(3, 1, 0), product("Gum")},
        {line(4, 9, 1), nullptr},
    };
    const auto market = shownWith(enums::PosType::MICROMARKET, items);
    const auto machine = shownWith(enums::PosType::VENDING, items);
    struct Case {
        const char* name;
        const LocationInfoWithProducts& info;
        QString search;
        std::optional<LevelType> level;
        std::optional<QString> familyName;
        std::optional<QString> tag;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"nothing chosen", market, {}, LevelType::all, {}, {}, {1, 2, 3, 4}},
        {"no level at all", market, {}, std::nullopt, {}, {}, {1, 2, 3, 4}},
        {"a market at its restock is above", market, {}, LevelType::above, {}, {}, {1, 3, 4}},
        {"a market below its restock; lines without one stay", market, {}, LevelType::below, {}, {}, {2, 3, 4}},
        {"a machine compares par", machine, {}, LevelType::above, {}, {}, {1, 3, 4}},
        {"a machine below par", machine, {}, LevelType::below, {}, {}, {2}},
        {"the middle of a title in another case", market, QStringLiteral("IET c"), LevelType::all, {}, {}, {1}},
        {"a family keeps its own and those without one", market, {}, LevelType::all, QStringLiteral("Drinks"), {}, {1, 3}},
        {"a tag in lower case", market, {}, LevelType::all, {}, QStringLiteral("sugar free"), {1}},
        {"an empty tag filters nothing", market, {}, LevelType::all, {}, QString(), {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::optional<products::ProductFamily> family;
        if (c.familyName) {
            family.emplace();
            family->set_name(c.familyName->toStdString());
        }
        EXPECT_EQ(skusOf(filterLocationProducts(c.info, c.search, c.level, family, c.tag)), c.expected) << c.name;
    }
}

TEST(LocationInfoRulesTest, AvailableTagsAreTheShownProductsValuesNarrowedBySearch)
{
    TagMap a;
    a.insert(QStringLiteral("Diet"), {QStringLiteral("Sugar Free"), QStringLiteral("Regular")});
    TagMap b;
    b.insert(QStringLiteral("Diet"), {QStringLiteral("Regular"), QStringLiteral("Gluten Free")});
    b.insert(QStringLiteral("Category"), {QStringLiteral("Snacks")});
    const auto info = shownWith(enums::PosType::MICROMARKET, {{line(1, 0, 0), product("A", nullptr, a)}, {line(2, 0, 0), product("B", nullptr, b)}});
    const auto all = availableTags(info, QString());
    EXPECT_EQ(all.value(QStringLiteral("Diet")),
              (QStringList{QStringLiteral("Sugar Free"), QStringLiteral("Regular"), QStringLiteral("Gluten Free")}));
    const auto free = availableTags(info, QStringLiteral("FREE"));
    EXPECT_EQ(free.value(QStringLiteral("Diet")), (QStringList{QStringLiteral("Sugar Free"), QStringLiteral("Gluten Free")}));
    EXPECT_FALSE(free.contains(QStringLiteral("Category"))) << "a category without a match is left out";
    EXPECT_TRUE(availableTags(shownWith(enums::PosType::MICROMARKET, {}), QString()).empty());
}

struct FakeLocations {
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    std::vector<rx::Promise<std::optional<std::vector<locations::Location>>>> locationAnswers;
    std::vector<rx::Promise<std::optional<std::vector<locations::LocationV2>>>> inventoryAnswers;

    LocationInfoBackend backend()
    {
        LocationInfoBackend b;
        b.routes = routes;
        b.getLocations = [this](const std::vector<int>&) {
            locationAnswers.emplace_back();
            return locationAnswers.back().future();
        };
        b.getLocationsInventory = [this](const std::vector<int>&) {
            inventoryAnswers.emplace_back();
            return inventoryAnswers.back().future();
        };
        return b;
    }

    void answer(std::size_t i, int skuLocationId, int posId, int lines)
    {
        locations::Location l;
        l.set_sku_location_id(skuLocationId);
        l.mutable_point_of_sale()->set_id(posId);
        locationAnswers[i].resolve(std::vector<locations::Location>{l});
        locations::LocationV2 v2;
        for (int n = 0; n < lines; ++n)
            *v2.add_inventory() = line(n + 1, 1, 1);
        inventoryAnswers[i].resolve(std::vector<locations::LocationV2>{v2});
    }
};

TEST(LocationInfoBlocTest, NoneThenAnIdLoadsOnceAndOnlyTheLatestAnswerIsShown)
{
    FakeLocations fake;
    LocationInfoBloc bloc(fake.backend());
    auto routes = std::make_shared<IdMap<routes::Route>>();
    auto route = std::make_shared<routes::Route>();
    route->set_id(1);
    route->add_schedule()->set_point_of_sale_id(12);
    route->add_schedule()->set_point_of_sale_id(13);
    routes->insert(1, route);
    fake.routes.add(routes);

    bloc.setCurrentLocationId(std::nullopt);
    bloc.setCurrentLocationId(40);
    olp::test::drainPast(120);
    EXPECT_EQ(bloc.loadsStarted(), 1);
    bloc.setCurrentLocationId(41);
    olp::test::drainPast(120);
    EXPECT_EQ(bloc.loadsStarted(), 2);
    EXPECT_TRUE(bloc.locationInfo().value().isLoading) << "empty while the new one is on its way";

    fake.answer(1, 41, 13, 2);
    fake.answer(0, 40, 12, 5);
    const auto shown = bloc.locationInfo().value();
    EXPECT_FALSE(shown.isLoading);
    EXPECT_EQ(shown.skuLocationId(), 41) << "the slower earlier answer is dropped";
    EXPECT_EQ(shown.inventory.size(), 2u);
    ASSERT_TRUE(shown.scheduleItems);
    EXPECT_EQ(shown.scheduleItems->size(), 1u);

    bloc.reloadSkuLocation();
    olp::test::drainPast(120);
    EXPECT_EQ(bloc.loadsStarted(), 3) << "the same id again reloads";
}

TEST(LocationInfoBlocTest, ALocationWithoutInventoryGivesNoItemsAndNoTags)
{
    FakeLocations fake;
    LocationInfoBloc bloc(fake.backend());
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    bloc.inUiProductsBySkuId(std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>());
    bloc.setCurrentLocationId(40);
    olp::test::drainPast(120);
    locations::Location l;
    l.set_sku_location_id(40);
    fake.locationAnswers[0].resolve(std::vector<locations::Location>{l});
    fake.inventoryAnswers[0].resolve(std::vector<locations::LocationV2>());
    EXPECT_FALSE(bloc.searchedLocationInfoWithProducts().value().isLoading);
    EXPECT_TRUE(bloc.searchedLocationInfoWithProducts().value().items.empty());
    EXPECT_TRUE(bloc.allAvailableTags().value().empty());
}

TEST(LocationInfoBlocTest, ALoadWithoutAnAnswerIsToldAsFailedUntilTheNextLoadStarts)
{
    FakeLocations fake;
    LocationInfoBloc bloc(fake.backend());
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    bloc.setCurrentLocationId(40);
    olp::test::drainPast(120);
    EXPECT_FALSE(bloc.loadFailed().value());
    fake.locationAnswers[0].resolve(std::nullopt);
    fake.inventoryAnswers[0].resolve(std::nullopt);
    EXPECT_TRUE(bloc.loadFailed().value()) << "no answer is not a location without data";
    EXPECT_TRUE(bloc.locationInfo().value().isLoading);

    bloc.reloadSkuLocation();
    olp::test::drainPast(120);
    EXPECT_FALSE(bloc.loadFailed().value()) << "a new load runs";
    fake.answer(1, 40, 12, 1);
    EXPECT_FALSE(bloc.loadFailed().value());
    EXPECT_FALSE(bloc.locationInfo().value().isLoading);

    // An answer without the location is no failure of the load.
    bloc.setCurrentLocationId(41);
    olp::test::drainPast(120);
    fake.locationAnswers[2].resolve(std::vector<locations::Location>{});
    fake.inventoryAnswers[2].resolve(std::vector<locations::LocationV2>{});
    EXPECT_FALSE(bloc.loadFailed().value());
}

} // namespace OLP_TEST_FILE
