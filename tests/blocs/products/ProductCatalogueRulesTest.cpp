// The catalogue rules: the order, SKUs, zones, vendor lines, markets, images, tags, the
// pickers' filters and the placement table.
#include <algorithm>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "blocs/products/CatalogueAssembly.h"
#include "blocs/products/PlacementsView.h"
#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/products/ProductPlacementRules.h"
#include "blocs/settings/SettingsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The parameters come as title and code, the other way round from the constructor of UIProduct.
// The product is active, as the rules for zones leave out inactive ones.
std::shared_ptr<UIProduct> catUiProduct(const char* title, const char* code, QStringList vendorTitles = {}, bool withImage = false)
{
    auto p = std::make_shared<UIProduct>(QString::fromUtf8(code), QString::fromUtf8(title));
    p->active = true;
    for (const auto& t : vendorTitles) {
        UIVendor v;
        v.title = t;
        p->vendors.push_back(v);
    }
    // An empty image record is enough, since the sorting asks only whether a product has one.
    if (withImage)
        p->image = products::ProductImage();
    return p;
}

// Both id and title matter: toggling a vendor goes by the id, the product filter by the title.
std::shared_ptr<UIVendor> catUiVendor(int id, const char* title)
{
    auto v = std::make_shared<UIVendor>();
    v->id = id;
    v->title = QString::fromUtf8(title);
    return v;
}

// Reads one text from each element of a list of pointers and keeps the order, so the expected
// lists check the order as well. No element may be null, as each one is dereferenced.
template <class L, class F>
QStringList catTexts(const L& list, F f)
{
    QStringList out;
    for (const auto& e : list)
        out << f(*e);
    return out;
}

// A point of sale with only the fields the rules read. Its title contains its code, so a search
// for a code matches the title too unless a test sets another title.
std::shared_ptr<UIPos> catPos(int skuLocationId, const char* code, std::optional<PosType> type, bool active = true,
                              const char* locationTitle = nullptr)
{
    auto p = std::make_shared<UIPos>();
    p->skuLocationId = skuLocationId;
    p->code = QString::fromUtf8(code);
    p->title = QStringLiteral("Title ") + p->code;
    p->posType = type;
    p->active = active;
    // Without a location title there is no location at all, not an empty one. With one, the
    // location's code is LOC for every point, so a search for "loc" finds just the points that
    // have a location.
    if (locationTitle) {
        customers::Location l;
        l.set_title(locationTitle);
        l.set_code("LOC");
        p->customerLocation = l;
    }
    return p;
}

} // namespace

// The caches of a small catalogue as one step of a change leaves them.
struct AssemblyCaches {
    // The maps are held by pointer so that a change can put a new map in place and leave alone the
    // one the last assembly saw.
    std::shared_ptr<IdMap<products::Product>> products;
    std::shared_ptr<IdMap<products::ProductFamily>> families;
    std::shared_ptr<IdMap<products::ProductImage>> images;
    std::shared_ptr<IdMap<vendors::Product>> lines;
    std::shared_ptr<IdMap<vendors::Vendor>> vendors;
};

// Runs one assembly object through a chain of changes and compares three things after each: which
// models are new objects, whether the content equals an assembly from scratch, and whether the SKU
// owners and the sorted list derived from the previous ones equal fresh ones.
TEST(ProductCatalogue, AnAssemblyAfterAChangeBuildsOnlyTheProductsWhoseRecordsChanged)
{
    products::ProductImage image;
    image.set_id(9);
    // Chosen so that records overlap: products 1 and 3 share family 5, products 1 and 2 both hold
    // SKU 11, only product 1 has an image, and the one vendor line belongs to it.
    AssemblyCaches caches{idMapOf<products::Product>({productMessage(1, "A", "Cola", 5, 9, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 12)}),
                                                      productMessage(2, "B", "Chips", 0, 0, {skuMessage(11, "Each", 1)}),
                                                      productMessage(3, "C", "Soda", 5, 0, {skuMessage(12, "Each", 1)})}),
                          idMapOf<products::ProductFamily>({familyMessage(5, "Drinks", "DR")}), idMapOf<products::ProductImage>({image}),
                          idMapOf<vendors::Product>({vendorLineMessage(1, 3, "Cola 12", "V1", 1)}),
                          idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi")})};
    productrules::CatalogueAssembly assemble;
    // Reads the caches by reference at each call, so it sees the maps the latest step put in
    // place.
    auto run = [&] { return assemble(caches.products, caches.families, caches.images, caches.lines, caches.vendors); };
    auto before = run();
    // The first run has nothing to reuse and builds all three products.
    ASSERT_EQ(assemble.lastBuilt(), 3u);
    auto beforeBySku = productrules::productsBySkuId(*before);
    auto beforeList = productrules::catalogueOf(*before);
    // Copies the map and replaces one record in the copy. The other entries go on pointing to the
    // same records, which is how the assembly can tell that they did not change.
    auto replaceProduct = [&](products::Product record) {
        caches.products = std::make_shared<IdMap<products::Product>>(*caches.products);
        // The id is read first, because the record is moved away in the next statement.
        const int id = record.id();
        caches.products->insert(id, std::make_shared<products::Product>(std::move(record)));
    };

    struct Step {
        const char* change;
        std::function<void()> apply;
        std::vector<int> rebuilt;
    };
    // The steps add up, each starting from the caches the one before left, so their order must be
    // kept. Product 2 is taken out of family 5 and off image 9 again before the family and the
    // image change, and so it is missing from what those two rebuild. A moved vendor line rebuilds
    // its old and its new product. A new vendor map rebuilds all three, even product 3, which has
    // no line.
    const Step steps[] = {
        {"nothing", [] {}, {}},
        {"product 2 renamed", [&] { replaceProduct(productMessage(2, "B", "Crisps", 0, 0, {skuMessage(11, "Each", 1)})); }, {2}},
        {"product 3 renamed to sort first", [&] { replaceProduct(productMessage(3, "C", "Apple", 5, 0, {skuMessage(12, "Each", 1)})); }, {3}},
        {"product 3 renamed as product 2", [&] { replaceProduct(productMessage(3, "C", "Crisps", 5, 0, {skuMessage(12, "Each", 1)})); }, {3}},
        {"product 3's SKU replaced", [&] { replaceProduct(productMessage(3, "C", "Crisps", 5, 0, {skuMessage(13, "Each", 1)})); }, {3}},
        {"product 1 without its case SKU", [&] { replaceProduct(productMessage(1, "A", "Cola", 5, 9, {skuMessage(10, "Each", 1)})); }, {1}},
        {"product 2 moved to family 5 and image 9", [&] { replaceProduct(productMessage(2, "B", "Crisps", 5, 9, {skuMessage(11, "Each", 1)})); },
         {2}},
        {"product 2 back without family and image", [&] { replaceProduct(productMessage(2, "B", "Crisps", 0, 0, {skuMessage(11, "Each", 1)})); },
         {2}},
        {"family 5 renamed", [&] { caches.families = idMapOf<products::ProductFamily>({familyMessage(5, "Cold drinks", "DR")}); }, {1, 3}},
        {"the vendor line moved to product 2", [&] { caches.lines = idMapOf<vendors::Product>({vendorLineMessage(1, 3, "Cola 12", "V1", 2)}); },
         {1, 2}},
        {"the image map loaded again with another image", [&] {
             // The id stays 9 and only the name differs, so a comparison of ids would miss the
             // change. Product 1 is the only one with this image at this point.
             products::ProductImage other;
             other.set_id(9);
             other.set_name("new");
             caches.images = idMapOf<products::ProductImage>({other});
         }, {1}},
        {"new vendors", [&] { caches.vendors = idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi Co")}); }, {1, 2, 3}},
        {"the same records in another order", [&] {
             // The records are the same objects in the order 3, 1, 2, so no model needs building,
             // yet the keys must follow the new order. Products 2 and 3 are both called Crisps by
             // now, which also puts the order of equal titles to the test.
             auto reordered = std::make_shared<IdMap<products::Product>>();
             for (int id : {3, 1, 2})
                 reordered->insert(id, caches.products->at(id));
             caches.products = reordered;
         }, {}},
        {"product 1 renamed after the new order", [&] { replaceProduct(productMessage(1, "A", "Cola Zero", 5, 9, {skuMessage(10, "Each", 1)})); },
         {1}},
        {"product 3 gone", [&] {
             // A removal builds nothing; the product just has to vanish from the models, the SKU
             // owners and the list. The map is filled anew, as the old one is still the assembly's
             // last input.
             auto kept = std::make_shared<IdMap<products::Product>>();
             for (const auto& [id, record] : *caches.products)
                 if (id != 3)
                     kept->insert(id, record);
             caches.products = kept;
         }, {}},
    };
    for (const auto& step : steps) {
        step.apply();
        const auto after = run();
        std::vector<int> rebuilt;
        // Compares pointers, not contents: a model counts as rebuilt when it is another object
        // than before, even if it says the same. The ids come in the order of the catalogue.
        for (const auto& [id, model] : *after)
            if (!before->contains(id) || before->at(id) != model)
                rebuilt.push_back(id);
        EXPECT_EQ(rebuilt, step.rebuilt) << step.change;
        // The assembly's own count has to agree, so a model that was built and then thrown away
        // would show up here.
        EXPECT_EQ(assemble.lastBuilt(), step.rebuilt.size()) << step.change;
        // Kept or built, the catalogue is the one a fresh assembly makes.
        const auto fresh = productrules::assembleProductsById(caches.products.get(), caches.families.get(), caches.images.get(),
                                                              caches.lines.get(), caches.vendors.get());
        // Compares the ids with their order. It stops the test on a difference, since the loop
        // below looks up each fresh id in the other map.
        ASSERT_EQ(after->keys(), fresh->keys()) << step.change;
        for (const auto& [id, model] : *fresh) {
            const auto& got = *after->at(id);
            EXPECT_EQ(got.title, model->title) << step.change;
            // A missing family is turned into an empty text on both sides, so nothing is read
            // through an empty pointer and a family missing on one side only still fails.
            EXPECT_EQ(got.family ? got.family->name() : "", model->family ? model->family->name() : "") << step.change;
            EXPECT_EQ(got.image ? got.image->name() : "-", model->image ? model->image->name() : "-") << step.change;
            // The sizes must match before the loop below uses one index for both lists.
            ASSERT_EQ(got.vendorProducts.size(), model->vendorProducts.size()) << step.change;
            for (std::size_t i = 0; i < got.vendorProducts.size(); ++i)
                EXPECT_EQ(got.vendorProducts[i].vendor ? got.vendorProducts[i].vendor->title() : "",
                          model->vendorProducts[i].vendor ? model->vendorProducts[i].vendor->title() : "") << step.change;
        }
        // The SKU owners and the order, made from the catalogue before, are the fresh ones.
        const auto bySku = productrules::productsBySkuIdAfter(before, beforeBySku, *after);
        // The fresh map is made from the same models as the updated one, so the owners can be
        // compared as objects.
        const auto freshBySku = productrules::productsBySkuId(*after);
        EXPECT_EQ(bySku->keys(), freshBySku->keys()) << step.change;
        for (const auto& [skuId, owner] : *freshBySku)
            EXPECT_EQ(bySku->at(skuId), owner) << step.change << ", SKU " << skuId;
        const auto list = productrules::catalogueAfter(before, beforeList, *after);
        EXPECT_EQ(list, productrules::catalogueOf(*after)) << step.change;
        // The results of the updates, not the fresh ones, go into the next step. An error that
        // crept in would be carried along and not wiped out by a fresh start.
        before = after;
        beforeBySku = bySku;
        beforeList = list;
    }
    // A missing product map gives an empty catalogue and not a null pointer, as the call to size()
    // relies on.
    EXPECT_EQ(assemble(nullptr, caches.families, caches.images, caches.lines, caches.vendors)->size(), 0u) << "no products, no catalogue";
}

// Bravo and Zulu have images and lead, sorted between themselves. Among the others capitals come
// before small letters, since A has a lower character code than a: Alpha, alpha, beta.
TEST(ProductCatalogue, ImagesFirstThenTitleByCharacterCodes)
{
    UIProductList list{catUiProduct("beta", "1"), catUiProduct("Alpha", "2"), catUiProduct("Zulu", "3", {}, true),
                       catUiProduct("Bravo", "4", {}, true), catUiProduct("alpha", "5")};
    productrules::sortCatalogue(list);
    EXPECT_EQ(catTexts(list, [](const UIProduct& p) { return p.title; }), (QStringList{"Bravo", "Zulu", "Alpha", "alpha", "beta"}));
}

// Two products compete for SKU 11, product 2 names family 77, which is not in the cache, and the
// line called Free belongs to no product.
TEST(ProductCatalogue, AssemblyWithFamiliesImagesVendorsAndTheLaterSkuOwner)
{
    auto products = idMapOf<products::Product>({productMessage(1, "A", "Cola", 5, 9, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 12)}),
                                                productMessage(2, "B", "Chips", 77, 0, {skuMessage(11, "Each", 1)})});
    auto families = idMapOf<products::ProductFamily>({familyMessage(5, "Drinks", "DR")});
    products::ProductImage image;
    image.set_id(9);
    auto images = idMapOf<products::ProductImage>({image});
    auto lines = idMapOf<vendors::Product>({vendorLineMessage(1, 3, "Cola 12", "V1", 1), vendorLineMessage(2, 3, "Free", "V2", std::nullopt)});
    auto vendorsMap = idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi")});

    // The maps go in as plain pointers because each may be null, as the last call of this test
    // shows.
    const auto byId = productrules::assembleProductsById(products.get(), families.get(), images.get(), lines.get(), vendorsMap.get());
    ASSERT_EQ(byId->size(), 2u);
    const auto& cola = byId->at(1);
    ASSERT_TRUE(cola->family);
    EXPECT_EQ(cola->family->name(), "Drinks");
    EXPECT_TRUE(cola->image);
    // One line only: the unassigned one must not end up with some product by default.
    ASSERT_EQ(cola->vendorProducts.size(), 1u);
    EXPECT_EQ(cola->vendorProducts[0].title, QStringLiteral("Cola 12"));
    EXPECT_FALSE(byId->at(2)->family) << "a family the cache lacks leaves it empty";

    // The owners are entered in map order and a later one replaces an earlier one, so SKU 11 goes
    // from product 1 to product 2 while SKU 10 stays.
    const auto bySku = productrules::productsBySkuId(*byId);
    EXPECT_EQ(bySku->at(10)->id, 1);
    EXPECT_EQ(bySku->at(11)->id, 2) << "the later product in map order wins";

    // Only the products are given. Both still appear, without images, families or lines.
    const auto none = productrules::assembleProductsById(products.get(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(none->size(), 2u) << "missing vendors and families count as empty";
}

// Of four products, two share the zone Cooler, one has no zone, and the only one in Freezer is
// inactive. That leaves Cooler, once.
TEST(ProductCatalogue, ZonesOfActiveProductsOnce)
{
    auto a = catUiProduct("a", "1");
    a->kind = QStringLiteral("Cooler");
    auto b = catUiProduct("b", "2");
    auto c = catUiProduct("c", "3");
    c->kind = QStringLiteral("Freezer");
    c->active = false;
    auto d = catUiProduct("d", "4");
    d->kind = QStringLiteral("Cooler");
    EXPECT_EQ(productrules::productKinds({a, b, c, d}), QStringList{QStringLiteral("Cooler")});
    // The picker looks for the text inside the zone's name and ignores case.
    EXPECT_EQ(productrules::pickerKinds({"Cooler", "Shelf"}, "COO"), QStringList{"Cooler"});
}

// Vendors 3 and 5 bear the same title on purpose, which is what makes the grouping by title differ
// from the grouping by id.
TEST(ProductCatalogue, VendorLinesOfKnownVendorsGroupedTwoWays)
{
    auto lines = idMapOf<vendors::Product>({vendorLineMessage(1, 3, "Cola", "V1", 1), vendorLineMessage(2, 99, "Ghost", "V2", 1),
                                            vendorLineMessage(3, 4, "Gum", "V3", std::nullopt), vendorLineMessage(4, 5, "Mint", "V4", 1)});
    auto vendorsMap = idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi"), vendorMessage(4, "Wrigley"), vendorMessage(5, "Pepsi")});
    const auto all = productrules::vendorProductsOf(*lines, *vendorsMap, {catUiProduct("x", "1")});
    ASSERT_EQ(all.size(), 3u) << "the line of an unknown vendor is left out";
    // With the line of vendor 99 gone, index 1 is the line Gum, which was made without a product.
    EXPECT_FALSE(all[1]->product) << "an unassigned line has no product";
    const auto byTitle = productrules::groupByVendorTitle(all);
    EXPECT_EQ(byTitle.keys(), (std::vector<QString>{"Pepsi", "Wrigley"}));
    EXPECT_EQ(byTitle.at("Pepsi").size(), 2u) << "two vendors of one title count as one";
    // By id the two vendors called Pepsi stay apart, so there are three groups against two by
    // title.
    EXPECT_EQ(productrules::groupByVendorId(all).keys(), (std::vector<int>{3, 4, 5}));

    struct Case {
        const char* name;
        std::optional<vendors::Vendor> vendor;
        QString term;
        std::optional<QStringList> expected;
    };
    // The lines come out group by group, hence Mint before Gum: it belongs to the group Pepsi
    // together with Cola. A vendor without lines gives no list at all, which is not the same as an
    // empty one.
    const std::vector<Case> cases = {
        {"all vendors", std::nullopt, "", QStringList{"Cola", "Mint", "Gum"}},
        {"one vendor", vendorMessage(4, "Wrigley"), "", QStringList{"Gum"}},
        {"a vendor without lines", vendorMessage(8, "Nobody"), "", std::nullopt},
        {"by code any case", std::nullopt, "v4", QStringList{"Mint"}},
    };
    for (const auto& c : cases) {
        const auto out = productrules::pickerVendorProducts(byTitle, c.vendor, c.term);
        if (!c.expected) {
            EXPECT_FALSE(out) << c.name;
            // There is no list to read for this case, so the checks below would dereference
            // nothing.
            continue;
        }
        ASSERT_TRUE(out) << c.name;
        EXPECT_EQ(catTexts(*out, [](const VendorProduct& l) { return l.title; }), *c.expected) << c.name;
    }
}

// A term has to occur in the title or the code, a chosen vendor has to be among the product's
// vendors, and both together must hold.
TEST(ProductCatalogue, PickerProductsByTermAndChosenVendors)
{
    const UIProductList catalogue{catUiProduct("Cola Can", "C1", {"Pepsi Co"}), catUiProduct("Cabbage", "X9", {"Frito"}),
                                  catUiProduct("Water", "ab-1", {"Frito", "Pepsi Co"}), catUiProduct("Gum", "G1")};
    struct Case {
        const char* name;
        QString term;
        UIVendorList vendors;
        QStringList expected;
    };
    // The term AB finds Cabbage by its title and Water by its code ab-1. With a vendor titled all
    // in the choice, the vendor filter drops out completely: even Gum, which has no vendor, is
    // back although Frito is chosen too.
    const std::vector<Case> cases = {
        {"nothing chosen passes the list on", "", {}, {"Cola Can", "Cabbage", "Water", "Gum"}},
        {"title or code, any case", "AB", {}, {"Cabbage", "Water"}},
        {"a chosen vendor by title", "", {catUiVendor(1, "Frito")}, {"Cabbage", "Water"}},
        {"term and vendor together", "ab", {catUiVendor(2, "Pepsi Co")}, {"Water"}},
        {"a vendor titled all keeps every vendor", "", {catUiVendor(1, "Frito"), catUiVendor(0, "all")}, {"Cola Can", "Cabbage", "Water", "Gum"}},
        {"no match", "zzz", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catTexts(productrules::pickerProducts(catalogue, c.term, c.vendors), [](const UIProduct& p) { return p.title; }), c.expected)
            << c.name;
    const auto same = productrules::pickerProducts(catalogue, QString(), {});
    // The filter passes on the shared products and makes no copies, so a picked product is the one
    // in the catalogue.
    EXPECT_EQ(same.front().get(), catalogue.front().get()) << "the same objects";

    auto list = productrules::toggledVendors({}, catUiVendor(1, "Frito"));
    list = productrules::toggledVendors(list, catUiVendor(2, "Pepsi"));
    // The id decides: this is a different object with a different title, yet with id 1 it takes
    // Frito off the list again.
    list = productrules::toggledVendors(list, catUiVendor(1, "Frito (another object)"));
    EXPECT_EQ(catTexts(list, [](const UIVendor& v) { return *v.title; }), QStringList{"Pepsi"});
    // A null vendor clears the whole choice.
    EXPECT_TRUE(productrules::toggledVendors(list, nullptr).empty());
}

// The search object keeps state between calls, while the plain filter starts from nothing each
// time. The filter therefore serves as the expected answer for every text, and no result is
// written out by hand.
TEST(ProductCatalogue, ThePickerSearchAnswersAsTheFilterKeystrokeByKeystroke)
{
    // Besides plain titles there are accents, a sharp s, and signs that sit next to the letters in
    // ASCII, because these are where a quick way of ignoring case could differ from the filter's.
    UIProductList catalogue{catUiProduct("Cola Can", "C1", {"Pepsi Co"}), catUiProduct("Cabbage", "X9", {"Frito"}),
                            catUiProduct("Water", "ab-1", {"Frito", "Pepsi Co"}), catUiProduct("Gum", "G1"),
                            catUiProduct("Café Crème", "CC-2"), catUiProduct("STRASSE Snack", "ß-7"), catUiProduct("Cocoa", "CAB"),
                            catUiProduct("Zap[@]`{ Mix", "AZ-az")};
    // One object goes through all the steps, so each text is answered with whatever the texts
    // before it left behind.
    productrules::PickerProductsSearch search;
    const auto titles = [](const UIProductList& list) { return catTexts(list, [](const UIProduct& p) { return p.title; }); };
    // Typing, deleting, retyping another way, non-ASCII letters and a vendor along the way.
    const std::vector<std::pair<QString, UIVendorList>> steps = {
        {"c", {}},      {"ca", {}},  {"cab", {}},  {"cabb", {}}, {"cab", {}},   {"ca", {}},   {"c", {}},    {"", {}},
        {"CA", {}},     {"caf", {}}, {"CAFÉ", {}}, {"é c", {}},  {"ß", {}},     {"sS", {}},   {"1", {}},    {"ab", {catUiVendor(2, "Pepsi Co")}},
        {"a", {catUiVendor(1, "Frito")}}, {"", {catUiVendor(1, "Frito")}}, {"zzz", {}}, {"zzzz", {}},
        // The characters beside the capitals in ASCII are no letters: they stay as typed.
        {"p[@", {}}, {"]`{", {}}, {"P[@]", {}}, {"az-AZ", {}}, {"Z-A", {}},
    };
    for (const auto& [term, vendors] : steps)
        EXPECT_EQ(titles(search(catalogue, term, vendors)), titles(productrules::pickerProducts(catalogue, term, vendors)))
            << term.toStdString();

    // A new catalogue is searched afresh, also for a text seen before.
    catalogue.push_back(catUiProduct("Cabernet Juice", "J1"));
    // One product was added and one is removed, so the catalogue has eight entries as before. A
    // search that noticed only a change in size would go on with the old list and still find
    // Cabbage.
    catalogue.erase(catalogue.begin() + 1);
    // The first two texts were typed before the change and the third is new, so both an old answer
    // and a narrowed one would be noticed.
    for (const QString term : {"cab", "ca", "cabe"})
        EXPECT_EQ(titles(search(catalogue, term, {})), titles(productrules::pickerProducts(catalogue, term, {}))) << term.toStdString();
    EXPECT_EQ(search(catalogue, QString(), {}).front().get(), catalogue.front().get()) << "the same objects";

    // With a test of what is offered: the same answers narrowed to the offered products,
    // each product tested once per catalogue however many texts are typed.
    std::map<const UIProduct*, int> tested;
    // Counts the calls by the product's address, and does not offer products with Juice in the
    // title.
    productrules::PickerProductsSearch offeredSearch([&tested](const UIProduct& p) {
        ++tested[&p];
        return !p.title.contains(QStringLiteral("Juice"));
    });
    // Takes the list by value, so it can remove entries from the result without touching what the
    // caller has.
    auto offeredOnly = [](UIProductList list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& p) { return p->title.contains(QStringLiteral("Juice")); }),
                   list.end());
        return list;
    };
    for (const auto& [term, vendors] : steps)
        EXPECT_EQ(titles(offeredSearch(catalogue, term, vendors)), titles(offeredOnly(productrules::pickerProducts(catalogue, term, vendors))))
            << term.toStdString();
    // Every product was tested, not only some of them; together with the next check that makes
    // exactly one test for each product over all the texts.
    EXPECT_EQ(tested.size(), catalogue.size());
    EXPECT_TRUE(std::all_of(tested.begin(), tested.end(), [](const auto& t) { return t.second == 1; })) << "once per product";
    // The added title matches the text typed next but is not offered. It would show up if the
    // search kept the old verdicts and let an unknown product pass.
    catalogue.push_back(catUiProduct("Cabbage Juice", "J2"));
    EXPECT_EQ(titles(offeredSearch(catalogue, QStringLiteral("cab"), {})),
              titles(offeredOnly(productrules::pickerProducts(catalogue, QStringLiteral("cab"), {}))))
        << "a new catalogue is tested afresh";
}

// Checks four small rules that share no data: the families offered, the markets, the image search
// and the tags.
TEST(ProductCatalogue, FamiliesMarketsImagesAndTags)
{
    auto family = [](const char* name, const char* code, bool active) {
        auto f = std::make_shared<UIProductFamily>();
        f->name = QString::fromUtf8(name);
        f->code = QString::fromUtf8(code);
        f->active = active;
        return f;
    };
    // The family Old is inactive, but its code SNX matches the term used below. Only the check for
    // active families keeps it out. The others keep the order they are given in.
    const UIProductFamilyList families{family("Snacks", "SN", true), family("Drinks", "DR", true), family("Old", "SNX", false)};
    EXPECT_EQ(catTexts(productrules::pickerFamilies(families, ""), [](const UIProductFamily& f) { return f.name; }), (QStringList{"Snacks", "Drinks"}));
    EXPECT_EQ(catTexts(productrules::pickerFamilies(families, "sn"), [](const UIProductFamily& f) { return f.name; }), QStringList{"Snacks"});

    OrderedMap<int, std::shared_ptr<UIPos>> poses;
    poses.insert(1, catPos(1, "MM-9", PosType::micromarket));
    poses.insert(2, catPos(2, "MM-10", PosType::micromarket));
    poses.insert(3, catPos(3, "MM-1", PosType::micromarket, false));
    poses.insert(4, catPos(4, "VM-1", PosType::vending));
    // Unlike the placement table, this order is by characters and not by numbers: MM-10 comes
    // before MM-9, because 1 sorts before 9. The inactive market and the vending machine are left
    // out.
    EXPECT_EQ(catTexts(productrules::activeMarkets(poses), [](const UIPos& p) { return p.code; }), (QStringList{"MM-10", "MM-9"}));

    products::ProductImage a, b;
    a.set_id(1);
    a.set_name("cola can");
    b.set_id(2);
    b.set_name("Chips");
    auto images = idMapOf<products::ProductImage>({a, b});
    // An empty text filters nothing, and the next check shows that a typed one ignores case.
    EXPECT_EQ(productrules::filterImages(*images, "").size(), 2u);
    ASSERT_EQ(productrules::filterImages(*images, "COLA").size(), 1u);

    accounts::Account account;
    auto* t1 = account.add_tags();
    t1->set_name("Brand");
    t1->set_kind("products");
    t1->add_values("Acme");
    t1->add_values("Zeta");
    auto* t2 = account.add_tags();
    t2->set_name("Region");
    t2->set_kind("Points of sale");
    // The kind is stored as products and asked for as Products, so the comparison ignores case.
    // The tag for points of sale is not returned.
    const auto productTags = TagCategoriesState::tagsOfKind(account, QStringLiteral("Products"));
    ASSERT_EQ(productTags.size(), 1u);
    TagMap held;
    held[QStringLiteral("Brand")] = QStringList{QStringLiteral("Zeta")};
    // All values of a tag are offered, in the account's order, and those the product already holds
    // are marked as selected.
    const auto offered = productrules::offeredTags(productTags, held);
    ASSERT_EQ(offered.at("Brand").size(), 2u);
    EXPECT_FALSE(offered.at("Brand")[0].selected);
    EXPECT_TRUE(offered.at("Brand")[1].selected);
}

// A first tap on a column sorts upwards and each further tap on it turns the direction, so a third
// tap is back at ascending and does not switch the sort off. Another column starts upwards again,
// and no column clears both parts.
TEST(ProductPlacements, SortToggling)
{
    PlacementSort sort;
    const std::vector<std::pair<std::optional<ProductPlacementSortOrigin>, std::optional<ProductPlacementSortType>>> steps = {
        {ProductPlacementSortOrigin::price, ProductPlacementSortType::asc},
        {ProductPlacementSortOrigin::price, ProductPlacementSortType::desc},
        {ProductPlacementSortOrigin::price, ProductPlacementSortType::asc},
        {ProductPlacementSortOrigin::title, ProductPlacementSortType::asc},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [tap, expected] : steps) {
        // Each result is the start of the next tap, as the direction depends on the column sorted
        // so far.
        sort = placementrules::toggledSort(sort, tap);
        EXPECT_EQ(sort.origin, tap);
        EXPECT_EQ(sort.type, expected);
    }
}

TEST(ProductPlacements, FilterSearchAndNaturalOrder)
{
    auto product = catUiProduct("Cola", "C");
    // The SKU has a price of its own, 900 cents. The rule for delivery rows below depends on it.
    product->skus.push_back(std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1, {}, true, 900)));
    auto row = [&product](std::shared_ptr<UIPos> pos, const char* position, double price) {
        UIInventoryProduct r;
        r.product = product;
        r.pos = std::move(pos);
        r.position = QString::fromUtf8(position);
        r.price = price;
        r.skuId = 10;
        return r;
    };
    // The third row has no point of sale and stands for the warehouse. The order of the rest is
    // neither by code nor by position, so leaving the rows alone and sorting them give different
    // results.
    const std::vector<UIInventoryProduct> rows{row(catPos(1, "VM-10", PosType::vending, true, "Lobby"), "A10", 1.0),
                                               row(catPos(2, "VM-2", PosType::vending), "A2", 2.0),
                                               row(nullptr, "W1", 0.5),
                                               row(catPos(3, "DL-1", PosType::delivery), "A1", 1.5)};
    // Reads the point of sale without a check, which holds only because the rows without one are
    // dropped before.
    auto codes = [](const SortedPlacementProducts& s) {
        QStringList out;
        for (const auto& r : s.rows)
            out << r.pos->code;
        return out;
    };
    const auto unsorted = placementrules::sortedPlacements(rows, {}, std::nullopt, QStringLiteral("   "));
    EXPECT_EQ(codes(unsorted), (QStringList{"VM-10", "VM-2", "DL-1"})) << "no warehouse row, blanks filter nothing";
    // The result names the code as its column although nothing was sorted: VM-10 still stands
    // before VM-2.
    EXPECT_EQ(unsorted.origin, ProductPlacementSortOrigin::code);

    // Digits are compared as numbers, so the order is A1, A2, A10; by characters A10 would come
    // before A2.
    PlacementSort byPosition{ProductPlacementSortOrigin::position, ProductPlacementSortType::asc};
    EXPECT_EQ(codes(placementrules::sortedPlacements(rows, byPosition, std::nullopt, std::nullopt)), (QStringList{"DL-1", "VM-2", "VM-10"}));
    // The delivery row was given 1.5, but it sorts with 9.00 and comes first, before 2.00 and
    // 1.00.
    PlacementSort byPriceDesc{ProductPlacementSortOrigin::price, ProductPlacementSortType::desc};
    EXPECT_EQ(codes(placementrules::sortedPlacements(rows, byPriceDesc, std::nullopt, std::nullopt)), (QStringList{"DL-1", "VM-2", "VM-10"}))
        << "the delivery row sorts by its SKU's own price of 9.00";
    EXPECT_EQ(codes(placementrules::sortedPlacements(rows, {}, std::vector<PosType>{PosType::delivery}, std::nullopt)), QStringList{"DL-1"});
    EXPECT_EQ(codes(placementrules::sortedPlacements(rows, {}, std::nullopt, QStringLiteral("lob"))), QStringList{"VM-10"})
        << "the customer location's title";
}

// The same rows go through two sorts, the one for placements and the one for inventories, which
// read different fields for some columns. The expected orders are written out for both directions
// because a descending list is not simply the ascending one read backwards.
TEST(ProductPlacements, EveryColumnSortsBothWaysAndKeepsEqualRowsInOrder)
{
    auto product = catUiProduct("Cola", "C");
    product->skus.push_back(std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1, {}, true, 900)));
    auto row = [&product](std::shared_ptr<UIPos> pos, const char* position, double price, int amount, int current, int par) {
        UIInventoryProduct r;
        r.product = product;
        r.pos = std::move(pos);
        r.position = QString::fromUtf8(position);
        r.price = price;
        r.amount = amount;
        r.currentAmount = current;
        r.par = par;
        // Capacity and restock are derived from par, so the column for capacity sorts like par and
        // the one for restock the other way round, with the same ties.
        r.capacity = par + 2;
        r.restock = 10 - par;
        r.skuId = 10;
        return r;
    };
    auto mm = catPos(3, "mm-1", PosType::micromarket, true, "atrium");
    // Gives the market the title of VM-2, which makes a tie in the title column and lets a search
    // for that title find two rows.
    mm->title = QStringLiteral("Title VM-2");
    // The rows are full of ties: Lobby and lobby, two amounts of 4, two current amounts of 7, two
    // prices of 2.0 and two pars of 3. One row has no location, and the codes and positions mix
    // capitals and small letters.
    const std::vector<UIInventoryProduct> rows{row(catPos(1, "VM-10", PosType::vending, true, "Lobby"), "A10", 1.0, 4, 7, 3),
                                               row(catPos(2, "VM-2", PosType::vending, true, "lobby"), "a2", 2.0, 9, 1, 5),
                                               row(catPos(4, "DL-1", PosType::delivery), "A1", 1.5, 4, 3, 3),
                                               row(mm, "10", 2.0, 1, 7, 1)};
    auto codes = [](const SortedPlacementProducts& s) {
        QStringList out;
        for (const auto& r : s.rows)
            out << r.pos->code;
        return out;
    };
    using O = ProductPlacementSortOrigin;
    // Descending reverses unequal keys only: equal rows keep the order they came in.
    struct Case {
        O origin;
        QStringList ascending, descending;
        QStringList inventoryAscending, inventoryDescending; // empty: the delivered order
    };
    const QStringList delivered{"VM-10", "VM-2", "DL-1", "mm-1"};
    // For amount the placements read currentAmount and the inventories amount, so VM-2 comes first
    // with 1 in one and last with 9 in the other. For price the delivery row counts as 9.00 among
    // placements but with its own 1.5 among inventories. A row without a location comes last when
    // ascending. The inventories do not sort by position, par, capacity or restock, and keep the
    // delivered order there.
    const std::vector<Case> cases = {
        {O::code, {"DL-1", "mm-1", "VM-2", "VM-10"}, {"VM-10", "VM-2", "mm-1", "DL-1"},
         {"DL-1", "mm-1", "VM-2", "VM-10"}, {"VM-10", "VM-2", "mm-1", "DL-1"}},
        {O::title, {"DL-1", "VM-2", "mm-1", "VM-10"}, {"VM-10", "VM-2", "mm-1", "DL-1"},
         {"DL-1", "VM-2", "mm-1", "VM-10"}, {"VM-10", "VM-2", "mm-1", "DL-1"}},
        {O::location, {"mm-1", "VM-10", "VM-2", "DL-1"}, {"DL-1", "VM-10", "VM-2", "mm-1"},
         {"mm-1", "VM-10", "VM-2", "DL-1"}, {"DL-1", "VM-10", "VM-2", "mm-1"}},
        {O::amount, {"VM-2", "DL-1", "VM-10", "mm-1"}, {"VM-10", "mm-1", "DL-1", "VM-2"},
         {"mm-1", "VM-10", "DL-1", "VM-2"}, {"VM-2", "VM-10", "DL-1", "mm-1"}},
        {O::price, {"VM-10", "VM-2", "mm-1", "DL-1"}, {"DL-1", "VM-2", "mm-1", "VM-10"},
         {"VM-10", "DL-1", "VM-2", "mm-1"}, {"VM-2", "mm-1", "DL-1", "VM-10"}},
        {O::position, {"mm-1", "DL-1", "VM-2", "VM-10"}, {"VM-10", "VM-2", "DL-1", "mm-1"}, {}, {}},
        {O::par, {"mm-1", "VM-10", "DL-1", "VM-2"}, {"VM-2", "VM-10", "DL-1", "mm-1"}, {}, {}},
        {O::cap, {"mm-1", "VM-10", "DL-1", "VM-2"}, {"VM-2", "VM-10", "DL-1", "mm-1"}, {}, {}},
        {O::restock, {"VM-2", "VM-10", "DL-1", "mm-1"}, {"mm-1", "VM-10", "DL-1", "VM-2"}, {}, {}},
        {O::posType, {"DL-1", "mm-1", "VM-10", "VM-2"}, {"VM-10", "VM-2", "mm-1", "DL-1"},
         {"DL-1", "mm-1", "VM-10", "VM-2"}, {"VM-10", "VM-2", "mm-1", "DL-1"}},
    };
    for (const auto& c : cases) {
        // Adds the column's number to a failure, since the checks below are the same lines for
        // every column.
        SCOPED_TRACE(static_cast<int>(c.origin));
        const PlacementSort up{c.origin, ProductPlacementSortType::asc};
        const PlacementSort down{c.origin, ProductPlacementSortType::desc};
        EXPECT_EQ(codes(placementrules::sortedPlacements(rows, up, std::nullopt, std::nullopt)), c.ascending);
        EXPECT_EQ(codes(placementrules::sortedPlacements(rows, down, std::nullopt, std::nullopt)), c.descending);
        // An empty expected list stands for the delivered order, not for an empty result.
        EXPECT_EQ(codes(placementrules::sortedInventories(rows, up, std::nullopt)),
                  c.inventoryAscending.isEmpty() ? delivered : c.inventoryAscending);
        EXPECT_EQ(codes(placementrules::sortedInventories(rows, down, std::nullopt)),
                  c.inventoryDescending.isEmpty() ? delivered : c.inventoryDescending);
    }

    // The inventories' own search: code, title, location code or title, ignoring case and
    // the blanks around the text.
    const std::pair<const char*, QStringList> searches[] = {
        {"", delivered}, {"  ", delivered}, {" vm-1 ", {"VM-10"}}, {"title vm-2", {"VM-2", "mm-1"}},
        {"LOBBY", {"VM-10", "VM-2"}}, {"loc", {"VM-10", "VM-2", "mm-1"}}, {"none", {}},
    };
    for (const auto& [text, expected] : searches) {
        QStringList found;
        for (const auto& r : placementrules::searchedInventories(rows, QString::fromUtf8(text)))
            found << r.pos->code;
        EXPECT_EQ(found, expected) << text;
        // The placements' search must find the same rows, and with an empty sort they also stay in
        // the order they came.
        EXPECT_EQ(codes(placementrules::sortedPlacements(rows, {}, std::nullopt, QString::fromUtf8(text))), expected) << text;
    }
}

// The view is one object that lives through many calls, while sortedPlacements works out each
// answer from the start. The expected rows come from the latter, so the test holds the two
// together: a change to the filter or the sort has to reach both.
TEST(ProductPlacements, TheViewAKeystrokeOrSortAtATimeAnswersAsTheWholeFilterAndSort)
{
    auto product = catUiProduct("Cola", "C");
    product->skus.push_back(std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1, {}, true, 900)));
    auto row = [&product](std::shared_ptr<UIPos> pos, const char* position, double price, int par) {
        UIInventoryProduct r;
        r.product = product;
        r.pos = std::move(pos);
        r.position = QString::fromUtf8(position);
        r.price = price;
        r.currentAmount = par * 2;
        r.par = par;
        r.skuId = 10;
        return r;
    };
    // Accents and a sharp s in the location, and a title that shares its beginning with the next
    // point's in other capitals, so that typing "drink" letter by letter keeps several rows in
    // play.
    auto cafe = catPos(5, "VM-7", PosType::vending, true, "Straße Café");
    cafe->title = QStringLiteral("Drink Hall");
    auto drinks = catPos(6, "mm-3", PosType::micromarket, true, "Lobby");
    drinks->title = QStringLiteral("DRINK corner");
    // One row has no point of sale here as well, so the view must leave it out too, or the texts
    // built below would read through an empty pointer.
    const auto rows = std::make_shared<const std::vector<UIInventoryProduct>>(std::vector<UIInventoryProduct>{
        row(catPos(1, "VM-10", PosType::vending, true, "Lobby"), "A10", 1.0, 3), row(catPos(2, "VM-2", PosType::vending), "a2", 2.0, 5),
        row(nullptr, "W1", 0.5, 1), row(catPos(4, "DL-1", PosType::delivery, true, "lobby west"), "A1", 1.5, 3), row(cafe, "10", 2.0, 1),
        row(drinks, "B3", 1.0, 5)});
    // The same rows in another list, as a reload gives them.
    const auto reloaded = std::make_shared<const std::vector<UIInventoryProduct>>(*rows);
    using O = ProductPlacementSortOrigin;
    // An empty sort is among them, as going back to it must restore the delivered order and not
    // keep the last sorted one.
    const PlacementSort none;
    const PlacementSort titleUp{O::title, ProductPlacementSortType::asc};
    const PlacementSort parDown{O::par, ProductPlacementSortType::desc};
    const PlacementSort priceUp{O::price, ProductPlacementSortType::asc};
    // No list of types means no filter by type.
    const std::optional<std::vector<PosType>> all;
    const std::optional<std::vector<PosType>> vending = std::vector<PosType>{PosType::vending};
    // Points to one of the two shared lists and does not hold a copy, so the steps before the
    // reload hand the view the very same list each time.
    struct Step {
        const InventoryProductRows* rows;
        PlacementSort sort;
        std::optional<std::vector<PosType>> types;
        std::optional<QString> text;
    };
    auto t = [](const char* text) { return std::optional<QString>(QString::fromUtf8(text)); };
    // Typed, deleted and typed again, sorted and filtered between keystrokes, across a reload.
    const std::vector<Step> steps = {
        {&rows, none, all, std::nullopt}, {&rows, none, all, t("d")}, {&rows, none, all, t("dr")}, {&rows, none, all, t("dri")},
        {&rows, titleUp, all, t("dri")}, {&rows, titleUp, all, t("drin")}, {&rows, parDown, all, t("drin")},
        {&rows, parDown, vending, t("drin")}, {&rows, parDown, vending, t("dri")}, {&rows, parDown, all, t("d")},
        {&rows, parDown, all, t("")}, {&rows, parDown, all, t("l")}, {&rows, parDown, all, t(" lo ")}, {&rows, parDown, all, t("lob")},
        {&rows, parDown, all, t("lobbyd")}, {&rows, priceUp, all, t("lob")}, {&rows, priceUp, all, t("STRASSE")},
        {&rows, priceUp, all, t("straße")}, {&rows, priceUp, all, t("CAF")}, {&rows, none, all, t("caf")}, {&rows, none, all, t("vm-1")},
        {&reloaded, none, all, t("vm-1")}, {&reloaded, none, all, t("vm-")}, {&reloaded, titleUp, all, t("vm-")},
        {&reloaded, titleUp, std::vector<PosType>{}, t("hall\x1F")}, {&reloaded, titleUp, vending, t("")}, {&reloaded, none, all, t("zzz")},
    };
    // Adds the position to the code, so a row is recognised by two of its fields.
    auto codes = [](const SortedPlacementProducts& s) {
        QStringList out;
        for (const auto& r : s.rows)
            out << r.pos->code + QLatin1Char('/') + r.position;
        return out;
    };
    // Made once outside the loop: a new view for each step would have nothing to reuse and would
    // prove little.
    placementrules::PlacementsView view;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(i);
        // The first star gets the shared list and the second the rows in it, as the whole sort
        // takes the rows while the view takes the shared pointer.
        const auto expected = placementrules::sortedPlacements(**step.rows, step.sort, step.types, step.text);
        const auto shown = view(*step.rows, step.sort, step.types, step.text);
        EXPECT_EQ(codes(shown), codes(expected));
        // The column and the direction are compared too, since the rows alone could agree by
        // chance while the table marked the wrong heading.
        EXPECT_EQ(shown.origin, expected.origin);
        EXPECT_EQ(shown.type, expected.type);
    }
    // No list gives an empty result, even after the view has answered for real rows.
    EXPECT_TRUE(view(nullptr, titleUp, all, t("d")).rows.empty());
}

// A saved slot belongs to a row when the location, the position and the SKU all agree. Each row
// but the second misses exactly one of these conditions, or has no saved slot at its position.
TEST(ProductPlacements, AnInventorySaveUpdatesEveryMatchingRowAndDropsNone)
{
    auto row = [](int location, const char* position, int skuId) {
        UIInventoryProduct r;
        r.skuLocationId = location;
        r.position = QString::fromUtf8(position);
        r.skuId = skuId;
        r.par = 1;
        r.capacity = 2;
        return r;
    };
    // The saved slots carry no location themselves; it is passed beside them, and the third row is
    // at 6 instead of 5.
    const std::vector<UIInventoryProduct> rows{row(5, "A1", 10), row(5, "A2", 10), row(6, "A1", 10), row(5, "A3", 11)};
    locations::InventoryV2 a2;
    a2.set_position("A2");
    a2.set_sku_id(10);
    a2.set_par(4);
    a2.set_capacity(8);
    // The restock is a message of its own around the number, so it is set through that message and
    // not directly.
    a2.mutable_restock()->set_value(3);
    locations::InventoryV2 a3;
    a3.set_position("A3");
    // The row at A3 holds SKU 11, so this slot must not write its par of 9 there.
    a3.set_sku_id(12);
    a3.set_par(9);
    const auto after = placementrules::afterInventorySave(rows, 5, {a2, a3});
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), 4u) << "no row is dropped";
    // All three numbers of the slot are taken over into the row, and the rows around it keep the
    // par of 1 they started with.
    EXPECT_EQ((*after)[1].par, 4);
    EXPECT_EQ((*after)[1].capacity, 8);
    EXPECT_EQ((*after)[1].restock, 3);
    EXPECT_EQ((*after)[0].par, 1) << "another position";
    EXPECT_EQ((*after)[3].par, 1) << "the slot now holds another SKU";
    EXPECT_EQ((*after)[2].par, 1) << "another location";
    // The answer is empty here and not an unchanged copy, so a caller can tell that there is
    // nothing to show anew.
    EXPECT_FALSE(placementrules::afterInventorySave(rows, 7, {a2})) << "a location without rows changes nothing";
}

} // namespace OLP_TEST_FILE
