// What the catalogue pickers offer and show: products, SKUs, families, prekit zones, subsidy
// items and price entities.
#include <gtest/gtest.h>

#include "support/TestPlatform.h"
#include "ui/pickers/EnityPicker.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/pickers/PrekitZonePicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/pickers/SubsidyItemPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;
namespace fx = olp::fixtures;

namespace {
// Titles come back in list order, so a comparison with the result checks the order as well as the
// content.
QStringList catalogueTitles(const UIProductList& list)
{
    return fx::texts(list, [](const auto& p) { return p->title; });
}
QList<int> catalogueSkuIds(const std::vector<ProductSkuPtr>& skus)
{
    QList<int> out;
    for (const auto& s : skus)
        out << s->id();
    return out;
}
} // namespace

TEST(ProductsPickerRules, OfferedProducts)
{
    // The fixture calls give a SKU as id, conversion factor, active flag and unit. Leaving the
    // flag out makes the SKU active, so product 1 has two active SKUs while product 2 has only 21.
    auto two = fx::product(1, "Two skus", {fx::sku(11, 1), fx::sku(12, 6)});
    auto onlySkipped = fx::product(2, "Only skipped", {fx::sku(21, 1), fx::sku(22, 6, false)});
    auto inactiveSkus = fx::product(3, "Inactive skus", {fx::sku(31, 1, false)});
    auto archived = fx::product(4, "Archived", {fx::sku(41, 1)}, false);
    auto part = fx::product(5, "Part", {fx::sku(51, 1)});
    // The Parts tag is what keeps this otherwise active product out of the offer in the cases
    // below.
    part->tags.insert(QStringLiteral("Parts"), {QStringLiteral("Belt")});
    auto skippedInactive = fx::product(6, "Skipped inactive sku", {fx::sku(61, 1), fx::sku(62, 2, false)});
    const UIProductList all{two, onlySkipped, inactiveSkus, archived, part, skippedInactive};

    struct Case {
        const char* name;
        std::vector<int> skip;
        bool skipProducts;
        bool useMin;
        QStringList expected;
    };
    // With {11, 21, 62} skipped, product 1 stays through 12 and product 6 through 61, but product
    // 2 has only the inactive 22 left and goes. With skipProducts a single skipped SKU is enough
    // to drop a product, even an inactive one such as 62, so only product 3 remains. Note that
    // product 3, which has no active SKU, is offered unless a plain skip or useMin asks for one.
    const std::vector<Case> cases = {
        {"no options: active, no parts; all-inactive SKUs still offered", {}, false, false,
         {"Two skus", "Only skipped", "Inactive skus", "Skipped inactive sku"}},
        {"skip without skipProducts keeps products with another active SKU", {11, 21, 62}, false, false,
         {"Two skus", "Skipped inactive sku"}},
        {"skip with skipProducts drops any product with a skipped SKU", {11, 21, 62}, true, false, {"Inactive skus"}},
        {"useMin needs an active SKU", {}, false, true, {"Two skus", "Only skipped", "Skipped inactive sku"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogueTitles(productsPickerOffered(all, c.skip, c.skipProducts, c.useMin)), c.expected) << c.name;
}

TEST(ProductsPickerRules, SkusOnTheCard)
{
    auto p = fx::product(1, "P", {fx::sku(1, 12, false), fx::sku(2, 1), fx::sku(3, 1)});
    // SKUs 2 and 3 share the lowest factor, 1, and the one later in the list wins.
    EXPECT_EQ(catalogueSkuIds(productsPickerSkusToShow(*p, {}, true)), (QList<int>{3})) << "lowest of all, the later on a tie";
    EXPECT_EQ(catalogueSkuIds(productsPickerSkusToShow(*p, {}, false)), (QList<int>{2, 3}));
    EXPECT_EQ(catalogueSkuIds(productsPickerSkusToShow(*p, {2}, false)), (QList<int>{3}));
    auto inactiveLowest = fx::product(2, "P", {fx::sku(1, 1, false), fx::sku(2, 6)});
    // The minimum is taken before the active test. SKU 1 has the lowest factor but is inactive, so
    // the card shows nothing even though SKU 2 is active.
    EXPECT_TRUE(productsPickerSkusToShow(*inactiveLowest, {}, true).empty()) << "the lowest of all SKUs, then the active test";

    std::vector<ProductSkuPtr> seven, five;
    for (int i = 1; i <= 7; ++i)
        seven.push_back(fx::sku(i, i));
    for (int i = 1; i <= 5; ++i)
        five.push_back(fx::sku(i, i));
    // Seven SKUs are cut to four while five are shown in full, so this is not a plain limit: the
    // cut starts only once a product has more than five SKUs.
    EXPECT_EQ(productsPickerSkusToShow(*fx::product(3, "Seven", seven), {}, false).size(), 4u);
    EXPECT_EQ(productsPickerSkusToShow(*fx::product(4, "Five", five), {}, false).size(), 5u);
    EXPECT_EQ(productsPickerSkuLabel(*fx::sku(1, 24, true, "CS")), QStringLiteral("CS - 24"));
}

TEST(ProductsPickerRules, LastPickedColumn)
{
    test::TestPlatformScope scope;
    const QDateTime now(QDate(2024, 7, 14), QTime(12, 0)); // no clock change in the 30 days before
    // productsPickerLastPicked takes no time argument, so the clock has to be fixed before it is
    // called for the ages below to be exact.
    scope.clock->set(now);
    struct Case {
        std::optional<QDateTime> lastPicked;
        std::optional<QString> expected;
    };
    // The limit is inclusive: a pick 29 days old gives no text and one 30 days old does. A missing
    // date and the epoch both count as no pick.
    const std::vector<Case> cases = {
        {now.addDays(-29), std::nullopt},
        {now.addDays(-30), QStringLiteral("30 day ago")},
        {now.addDays(-45), QStringLiteral("45 day ago")},
        {std::nullopt, QStringLiteral("never")},
        {QDateTime::fromSecsSinceEpoch(0), QStringLiteral("never")}, // what a record without a pick carries
    };
    for (const auto& c : cases) {
        auto p = fx::product(1, "P");
        p->lastPickedAt = c.lastPicked;
        EXPECT_EQ(productsPickerLastPicked(*p), c.expected);
    }
}

TEST(ProductsPickerRules, VendorsImageAndToggling)
{
    auto p = fx::product(1, "P");
    p->vendors = {*fx::vendor(1, "Frito"), *fx::vendor(2, "Pepsi")};
    EXPECT_EQ(productsPickerVendorTitles(*p), QStringLiteral("Frito,Pepsi"));
    // The order ignores case first. Titles that differ only in case are then settled with the
    // capital first, so Beta comes before beta although beta was given first.
    EXPECT_EQ(fx::texts(productsPickerVendorChips({fx::vendor(1, "beta"), fx::vendor(2, "Alpha"), fx::vendor(3, "Beta")}),
                        [](const auto& v) { return *v->title; }),
              (QStringList{"Alpha", "Beta", "beta"}));
    products::ProductImage image;
    image.set_url("https://img.example/products");
    image.set_path("cola.png");
    // The small- prefix goes on the file name, after the URL and the slash, not in front of the
    // whole address.
    EXPECT_EQ(productSmallImageUrl(image), QStringLiteral("https://img.example/products/small-cola.png"));

    // Tapping a picked product twice leaves the list as it was, with that product at the end.
    UIProductList picked{fx::product(1, "A"), fx::product(2, "B")};
    auto sameAsA = fx::product(1, "A (another object)");
    // The result says whether the product is picked after the call. The first call finds id 1 and
    // removes it, leaving B; the second finds no such id and appends the object it was given, so
    // the list ends up with the new object and not the old one.
    EXPECT_FALSE(togglePickedById(picked, sameAsA, [](const auto& x) { return x->id; }));
    EXPECT_TRUE(togglePickedById(picked, sameAsA, [](const auto& x) { return x->id; }));
    EXPECT_EQ(catalogueTitles(picked), (QStringList{"B", "A (another object)"}));
}

TEST(SkuPickerRules, ChoicesAndTexts)
{
    auto p = fx::product(1, "P", {fx::sku(1, 24), fx::sku(2, 1), fx::sku(3, 6), fx::sku(4, 2, false)});
    // Factors 1, 6 and 24 give the ids 2, 3, 1. SKU 4 would come second by its factor of 2 but is
    // inactive.
    EXPECT_EQ(catalogueSkuIds(skuChoices(*p, {}, false)), (QList<int>{2, 3, 1})) << "by conversion factor; inactive never";
    EXPECT_EQ(catalogueSkuIds(skuChoices(*p, {2}, false)), (QList<int>{3, 1}));
    auto ones = fx::product(2, "P", {fx::sku(5, 1), fx::sku(6, 1), fx::sku(7, 3)});
    EXPECT_EQ(catalogueSkuIds(skuChoices(*ones, {}, true)), (QList<int>{6})) << "the later of two lowest";
    EXPECT_TRUE(skuChoices(*fx::product(3, "Dead", {fx::sku(8, 1, false)}), {}, false).empty());

    auto priced = fx::sku(1, 1);
    // The price is held in cents, so 1250 reads as $12.50.
    priced->mutable_price()->set_value(1250);
    priced->add_barcodes("123");
    priced->add_barcodes("456");
    EXPECT_EQ(skuPriceText(*priced), QStringLiteral("$12.50"));
    EXPECT_EQ(skuChoiceCellHeight(*priced), 100);
    EXPECT_EQ(skuBarcodesText(*priced), QStringLiteral("123, 456"));
    EXPECT_EQ(skuBarcodesTooltip(*priced), QStringLiteral("123, 456"));
    auto plain = fx::sku(2, 1);
    plain->add_barcodes("123");
    // A SKU with no price set gives no text at all rather than a zero amount, and its cell is the
    // lower one.
    EXPECT_FALSE(skuPriceText(*plain));
    EXPECT_EQ(skuChoiceCellHeight(*plain), 70);
    // One barcode gives an empty tooltip; only a list of several is repeated there.
    EXPECT_EQ(skuBarcodesTooltip(*plain), QString());
}

TEST(FamilyAndZonePickerRules, OrderAndTheAllEntry)
{
    const UIProductFamilyList families{fx::family(1, "beta"), fx::family(2, "Alpha"), fx::family(3, "Gamma")};
    auto names = [](const UIProductFamilyList& l) { return fx::texts(l, [](const auto& f) { return f->name; }); };
    EXPECT_EQ(names(productFamilyPickerTiles(families, false)), (QStringList{"Alpha", "beta", "Gamma"}));
    auto withAll = productFamilyPickerTiles(families, true);
    EXPECT_EQ(names(withAll), (QStringList{"All", "Alpha", "beta", "Gamma"}));
    EXPECT_EQ(withAll[0]->id, -1);
    // The input already holds the All entry here, and asking for it again must not add a second.
    EXPECT_EQ(names(productFamilyPickerTiles(withAll, true)), names(withAll)) << "one All however often it is drawn";
    EXPECT_EQ(sortedPrekitZones({"beta", "Alpha", "Gamma"}), (QStringList{"Alpha", "beta", "Gamma"}));
}

TEST(SubsidyItemPickerRules, AllFirstSkippedLeftOut)
{
    const UIProductFamilyList families{fx::family(1, "beta"), fx::family(2, "Alpha"), fx::family(3, "gamma"), fx::family(4, "old", {}, false)};
    auto names = [](const UIProductFamilyList& l) { return fx::texts(l, [](const auto& f) { return f->name; }); };
    EXPECT_EQ(names(subsidyFamiliesOffered(families, {})), (QStringList{"All", "Alpha", "beta", "gamma"}));
    // The skip list is matched against the All entry too: -1 removes All and 2 removes Alpha. The
    // inactive family is left out in both calls.
    EXPECT_EQ(names(subsidyFamiliesOffered(families, {-1, 2})), (QStringList{"beta", "gamma"}));
    const auto all = subsidyFamiliesOffered(families, {})[0];
    EXPECT_EQ(all->code, QStringLiteral("All"));
    EXPECT_EQ(all->toGrpc().id(), -1);

    const UIProductList products{fx::product(20, "Zeta"), fx::product(12, "Twelve"), fx::product(3, "Gone", {}, false)};
    EXPECT_EQ(catalogueTitles(subsidyProductsOffered(products, {12})), (QStringList{"All", "Zeta"}));
    // Products keep the order they were given in, unlike the families above, which are sorted by
    // name.
    EXPECT_EQ(catalogueTitles(subsidyProductsOffered(products, {-1})), (QStringList{"Zeta", "Twelve"}));

    std::vector<ProductSkuPtr> six;
    for (int i = 1; i <= 6; ++i)
        six.push_back(fx::sku(i, i));
    // Six SKUs are cut to four chips, yet five keep all five, so removing one SKU from six shows
    // more chips.
    EXPECT_EQ(subsidySkuChips(*fx::product(1, "Six", six)).size(), 4);
    six.pop_back();
    EXPECT_EQ(subsidySkuChips(*fx::product(1, "Five", six)).size(), 5);
}

TEST(EnityPickerRules, SearchSortSelectAllAndTypeChips)
{
    auto entity = [](int id, const char* title, const char* code, std::optional<PosType> type = std::nullopt) {
        auto p = fx::pos(id, QString::fromUtf8(code), type);
        p->title = QString::fromUtf8(title);
        return ProductPriceEntity::fromPos(p);
    };
    const ProductPriceEntityList list{entity(1, "Zeta", "Z1", PosType::vending), entity(2, "alpha", "A1", PosType::micromarket),
                                      entity(3, "Beta Market", "B1", PosType::vending), entity(4, "Gamma", "market-4")};
    auto titles = [](const ProductPriceEntityList& l) { return fx::texts(l, [](const auto& e) { return e.title; }); };

    EnityPickerState state;
    // This sort is case sensitive, unlike the family tiles, so alpha follows the capitalised
    // titles.
    EXPECT_EQ(titles(state.show(list, QString())), (QStringList{"Beta Market", "Gamma", "Zeta", "alpha"}));
    // The term is trimmed and compared without regard to case, against the title for Beta Market
    // and against the code market-4 for Gamma.
    EXPECT_EQ(titles(state.show(list, QStringLiteral(" MARKET "))), (QStringList{"Beta Market", "Gamma"}));

    state.tap(list[0]); // Zeta, hidden by the search
    // toggleAll works on the result of the last show call, so the search above decides what it
    // picks.
    state.toggleAll();
    EXPECT_TRUE(state.allPicked());
    EXPECT_EQ(titles(state.picked()), (QStringList{"Beta Market", "Gamma"})) << "Select All replaces with the shown ones";
    state.tap(list[3]);
    EXPECT_EQ(titles(state.picked()), (QStringList{"Beta Market"}));
    EXPECT_TRUE(state.allPicked()) << "a card tap leaves the flag";
    // The flag is still set after the single tap, so this call clears the picks instead of picking
    // the shown ones again.
    state.toggleAll();
    EXPECT_TRUE(state.picked().empty());

    state.show(list, QString());
    state.tap(list[0]);
    state.tap(list[1]);
    // Excluding a type removes its picks at once, before the next show call: Zeta goes and alpha
    // stays. Gamma has no type, so no exclusion hides it.
    state.toggleExcludedType(PosType::vending);
    EXPECT_EQ(titles(state.picked()), (QStringList{"alpha"}));
    EXPECT_EQ(titles(state.show(list, QString())), (QStringList{"Gamma", "alpha"}));
    state.toggleExcludedType(PosType::vending);
    EXPECT_EQ(titles(state.show(list, QString())).size(), 4);
    EXPECT_FALSE(state.isPicked(list[0])) << "shown again, unpicked";

    // The two vending entries give one chip, the entry without a type gives none, and the order is
    // not that of the list, where vending comes first.
    EXPECT_EQ(enityPickerPosTypes(list), (std::vector<PosType>{PosType::micromarket, PosType::vending}));
    EXPECT_EQ(enityPickerPosTypeLabel(PosType::nonRevenue), QStringLiteral("Non revenue"));
}

} // namespace OLP_TEST_FILE
