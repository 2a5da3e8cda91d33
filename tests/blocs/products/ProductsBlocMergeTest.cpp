// The merge of duplicate products in the products bloc: the groups from the candidates and
// the catalogue, the chosen duplicates in the order chosen, and the merge's request.
#include <gtest/gtest.h>

#include <QApplication>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductMergeState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks how duplicate products are grouped, ticked and merged, first through the pure rules and
// then through the bloc on a fake backend. Candidates name a main product and its duplicates by
// id, and the catalogue supplies the products behind those ids. In the bloc a group is opened with
// selectMergeProduct, duplicates are ticked with toggleDuplicateProduct, and mergeProducts sends
// the main id with the ticked ids. Opening a group clears the ticks, so it has to come before
// them. The merge answers with an empty optional on success and with a text when it is refused.
products::MergeCandidate candidate(int main, std::vector<int> duplicates)
{
    products::MergeCandidate c;
    c.set_product_id(main);
    for (int d : duplicates)
        c.add_duplicate_ids(d);
    return c;
}

TEST(ProductMergeRules, GroupsNeedAKnownMainProductAndAKnownDuplicate)
{
    std::vector<std::shared_ptr<UIProduct>> catalogue;
    for (int id : {1, 2, 3, 4}) {
        auto p = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(id), QStringLiteral("Product %1").arg(id));
        // The constructor is given a code and a title, so the id that groups are matched by is set
        // separately.
        p->id = id;
        catalogue.push_back(p);
    }
    // Two of the four survive. 50 is not in the catalogue, and 4 has the unknown 98 as its sole
    // duplicate. Product 3 is a duplicate in the first group and the main product of the last,
    // which is allowed.
    const auto groups = mergerules::mergeGroups({candidate(1, {2, 99, 3}), candidate(50, {4}), candidate(4, {98}), candidate(3, {4})}, catalogue);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->product->id, 1);
    ASSERT_EQ(groups[0]->duplicates.size(), 2u) << "the unknown id is left out";
    EXPECT_EQ(groups[0]->duplicates[1]->id, 3);
    EXPECT_TRUE(groups[0]->product->isMain);
    EXPECT_EQ(groups[1]->product->id, 3);
}

TEST(ProductMergeRules, TogglingMovesARetickedIdToTheEnd)
{
    // Unticking 5 in {5, 7} leaves {7}, and ticking it again gives {7, 5}: it does not return to
    // its old place.
    struct Case {
        std::vector<int> before;
        int id;
        std::vector<int> after;
    } cases[] = {{{}, 5, {5}}, {{5}, 5, {}}, {{5, 7}, 5, {7}}, {{7}, 5, {7, 5}}};
    for (const auto& c : cases)
        EXPECT_EQ(mergerules::toggled(c.before, c.id), c.after);
}

TEST(ProductMergeRules, ARefusalSaysTheBackendsMessage)
{
    // From a wrapped gRPC error just the part between "message: " and ", details" is shown. Other
    // text is shown whole, and an empty one gets a fixed phrase so that the sentence still has an
    // ending.
    struct Case {
        const char* error;
        const char* text;
    } cases[] = {
        {"upsertMergeCandidates: gRPC Error (code: 7, codeName: PERMISSION_DENIED, message: Only super administrators merge "
         "products, details: [], rawResponse: null, trailers: {})",
         "The products were not merged: Only super administrators merge products"},
        {"connection lost", "The products were not merged: connection lost"},
        {"", "The products were not merged: no reason given"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergerules::mergeFailureText(QString::fromUtf8(c.error)), QString::fromUtf8(c.text)) << c.error;
}

TEST(ProductMergeRules, TheMergeGroupSearchesCodeTitleAndBarcodes)
{
    UIMergeProduct group;
    group.product = std::make_shared<UIProduct>(QStringLiteral("SN-1"), QStringLiteral("Salted Nuts"));
    group.product->skus = {std::make_shared<products::ProductSku>(skuMessage(1, "Each", 1, {"0123", "7123"}))};
    // "s" matches the code SN-1 and the name Salted Nuts regardless of case; neither barcode
    // contains it.
    EXPECT_EQ(group.returnCategories(QStringLiteral("s"), false), (QStringList{QStringLiteral("Product code"), QStringLiteral("Name")}));
    // Both barcodes contain "123", and the category is listed once per matching barcode, hence
    // twice.
    EXPECT_EQ(group.returnCategories(QStringLiteral("123"), false), (QStringList{QStringLiteral("Barcode"), QStringLiteral("Barcode")}));
    EXPECT_TRUE(group.returnCategories(QString(), false).isEmpty());
    // The group has no flag of its own in this check; it follows its main product.
    group.product->active = false;
    EXPECT_FALSE(group.isActive());
    ASSERT_EQ(group.defaultCategories().size(), 1u);
    EXPECT_TRUE(group.defaultCategories()[0].filter(group)) << "\"Archived\" holds the inactive groups";
}

class ProductsBlocMergeTest : public ::testing::Test {
protected:
    TestPlatformScope scope;
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;

    void SetUp() override
    {
        bloc = std::make_shared<ProductsBloc>(fake.backend());
        fake.products.add(idMapOf<products::Product>({productMessage(1, "A", "Alpha"), productMessage(2, "A2", "Alpha "),
                                                      productMessage(3, "A3", "Alpha!"), productMessage(4, "B", "Beta")}));
        // Feeds with nothing to offer still publish an empty map, so each has a value before the
        // bloc is read.
        fake.families.add(idMapOf<products::ProductFamily>({}));
        fake.images.add(idMapOf<products::ProductImage>({}));
        fake.vendorLines.add(idMapOf<vendors::Product>({}));
        fake.vendors.add(idMapOf<vendors::Vendor>({}));
        auto candidates = std::make_shared<std::vector<Shared<products::MergeCandidate>>>();
        // One group only: product 1 with 2 and 3. Product 4 belongs to none, which the last check
        // of the opening test uses.
        candidates->push_back(std::make_shared<products::MergeCandidate>(candidate(1, {2, 3})));
        fake.mergeCandidates.add(candidates);
    }
    // Gives id and tick of each duplicate in display order. An empty result can mean that no group
    // is open or that the chosen product has none.
    std::vector<std::pair<int, bool>> shownDuplicates() const
    {
        std::vector<std::pair<int, bool>> out;
        auto shown = bloc->merge().uiSelectedMergeProducts().first();
        // Readiness is tested before the value is read, as the stream may have nothing to give
        // yet.
        if (shown.isReady() && shown.value())
            for (const auto& p : *shown.value())
                out.emplace_back(p->id, p->isDuplicate);
        return out;
    }
};

TEST_F(ProductsBlocMergeTest, OpeningAGroupStartsWithNothingChosenAndTheMergeSendsTheChosenInOrder)
{
    ASSERT_TRUE(bloc->merge().uiMergeGroupedProducts().value().has_value());
    ASSERT_EQ(bloc->merge().uiMergeGroupedProducts().value()->size(), 1u);
    // Both a stream with no value yet and one holding an empty value count as "no group open".
    EXPECT_FALSE(bloc->merge().uiSelectedMergeProducts().first().isReady() && bloc->merge().uiSelectedMergeProducts().first().value())
        << "none while no group is open";
    EXPECT_TRUE(bloc->merge().mergeProducts().value()) << "nothing chosen: nothing is sent";
    bloc->merge().selectMergeProduct(1);
    EXPECT_EQ(shownDuplicates(), (std::vector<std::pair<int, bool>>{{2, false}, {3, false}}));
    bloc->merge().toggleDuplicateProduct(3);
    bloc->merge().toggleDuplicateProduct(2);
    // Ticking 3 before 2 does not reorder the display; the order of ticking matters to the request
    // alone.
    EXPECT_EQ(shownDuplicates(), (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
    EXPECT_TRUE(fake.merges.empty());
    // The ticks stand at {3, 2}. Taking 3 off and putting it back makes them {2, 3}, the order
    // expected in the request.
    bloc->merge().toggleDuplicateProduct(3);
    bloc->merge().toggleDuplicateProduct(3);
    EXPECT_FALSE(bloc->merge().mergeProducts().value());
    ASSERT_EQ(fake.merges.size(), 1u);
    EXPECT_EQ(fake.merges[0].first, 1);
    EXPECT_EQ(fake.merges[0].second, (std::vector<int>{2, 3})) << "in the order ticked";
    // The ticks were shown as isDuplicate, so they must sit on copies; a flag on the catalogue's
    // own product would show up wherever else it is used.
    EXPECT_FALSE(bloc->catalogue().getProductById(2)->isDuplicate) << "the catalogue's products are not flagged";

    // Another group opened later starts with nothing chosen.
    bloc->merge().selectMergeProduct(1);
    // Opening the same group again also clears the ticks.
    EXPECT_EQ(shownDuplicates(), (std::vector<std::pair<int, bool>>{{2, false}, {3, false}}));
    bloc->merge().selectMergeProduct(4);
    EXPECT_TRUE(shownDuplicates().empty());
}

TEST_F(ProductsBlocMergeTest, ARefusedMergeGivesItsText)
{
    fake.mergeTaken = false;
    bloc->merge().selectMergeProduct(1);
    // Without a ticked duplicate the merge would be refused before reaching the backend, and the
    // text would not be the backend's.
    bloc->merge().toggleDuplicateProduct(2);
    const auto answer = bloc->merge().mergeProducts().value();
    ASSERT_TRUE(answer);
    // The backend's reason is wrapped in a longer sentence, so the check looks for it inside the
    // text.
    EXPECT_TRUE(answer->contains(QStringLiteral("denied")));
}

} // namespace OLP_TEST_FILE
