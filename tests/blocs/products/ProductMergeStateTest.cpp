// Merging duplicate products on a fake backend slice: the groups from the candidates and
// the catalogue, the open group's choice, and the merge with its refusals and failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/products/ProductMergeState.h"
#include "models/UIProduct.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// These tests drive a merge state through subjects and a recording merge function, so what it
// asked the backend for can be compared with what it publishes. SetUp hands the state the two
// subjects and the merge function, and giveGroups() later feeds products and one candidate through
// them. A test then opens a group, toggles duplicates and merges; the call lands in merges and is
// answered with whatever mergeAnswer holds at that moment. An empty value from mergeProducts()
// means success, and a text is the reason for refusal or failure.
class ProductMergeStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    rx::BehaviorSubject<SharedList<products::MergeCandidate>> candidates;
    rx::BehaviorSubject<UIProductList> catalogue;
    std::vector<std::pair<int, std::vector<int>>> merges;
    // The merge function reads this through the fixture on each call, so a test can replace it
    // after SetUp and the next merge gets the new answer.
    rx::Future<UpsertResponse<NoData>> mergeAnswer = rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
    std::unique_ptr<ProductMergeState> merge;

    void SetUp() override
    {
        ProductMergeBackend backend;
        backend.mergeCandidates = candidates;
        backend.mergeProducts = [this](int target, const std::vector<int>& duplicates) {
            merges.emplace_back(target, duplicates);
            return mergeAnswer;
        };
        backend.uiProducts = catalogue;
        merge = std::make_unique<ProductMergeState>(std::move(backend));
    }

    void giveGroups()
    {
        UIProductList products;
        // Product 4 belongs to no candidate, so the single group must hold two duplicates, not
        // three.
        for (int id : {1, 2, 3, 4}) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(id), QStringLiteral("Product %1").arg(id));
            p->id = id;
            products.push_back(p);
        }
        // The catalogue goes in before the candidates, so the group's products can be found when
        // the candidate arrives.
        catalogue.add(products);
        products::MergeCandidate candidate;
        candidate.set_product_id(1);
        candidate.add_duplicate_ids(2);
        candidate.add_duplicate_ids(3);
        auto list = std::make_shared<std::vector<Shared<products::MergeCandidate>>>();
        list->push_back(std::make_shared<products::MergeCandidate>(candidate));
        candidates.add(list);
    }
    // Gives id and chosen flag for each duplicate of the open group. A stream without a value, a
    // null list and an empty list all come back as an empty vector, so an empty result alone does
    // not tell them apart.
    std::vector<std::pair<int, bool>> shownDuplicates() const
    {
        std::vector<std::pair<int, bool>> out;
        auto shown = merge->uiSelectedMergeProducts().first();
        if (shown.isReady() && shown.value())
            for (const auto& p : *shown.value())
                out.emplace_back(p->id, p->isDuplicate);
        return out;
    }
};

TEST_F(ProductMergeStateTest, GroupsWaitForTheCandidatesAndTheCatalogue)
{
    EXPECT_FALSE(merge->uiMergeGroupedProducts().value()) << "none at first";
    // An empty catalogue is still a value, which leaves the candidates as the one thing the groups
    // wait for.
    catalogue.add({});
    EXPECT_FALSE(merge->uiMergeGroupedProducts().value()) << "no candidates yet";
    giveGroups();
    ASSERT_TRUE(merge->uiMergeGroupedProducts().value());
    ASSERT_EQ(merge->uiMergeGroupedProducts().value()->size(), 1u);
    EXPECT_EQ(merge->uiMergeGroupedProducts().value()->at(0)->duplicates.size(), 2u);
}

TEST_F(ProductMergeStateTest, AnOpenedGroupStartsWithNothingChosenAndKeepsTheOrderOfChoosing)
{
    giveGroups();
    EXPECT_FALSE(merge->selectedMergeProductId().value());
    EXPECT_TRUE(shownDuplicates().empty()) << "none while no group is open";
    merge->selectMergeProduct(1);
    EXPECT_EQ(merge->selectedMergeProductId().value(), 1);
    EXPECT_EQ(merge->selectedDuplicateIds().value(), std::vector<int>{});
    merge->toggleDuplicateProduct(3);
    merge->toggleDuplicateProduct(2);
    // 3 was chosen before 2, yet the shown list reads 2, 3: choosing sets the flags and does not
    // reorder what is shown.
    EXPECT_EQ(shownDuplicates(), (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
    merge->toggleDuplicateProduct(3);
    EXPECT_EQ(merge->selectedDuplicateIds().value(), std::vector<int>{2});
    // The choice goes from 3, 2 to 2 and then to 2, 3, because a product chosen again joins at the
    // end. The merge call below must carry that order.
    merge->toggleDuplicateProduct(3);
    EXPECT_FALSE(merge->mergeProducts().value());
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0], (std::pair<int, std::vector<int>>{1, {2, 3}}));

    // 2 and 3 were chosen in the merge just made, so the flags are false only if opening the same
    // group again resets the choice.
    merge->selectMergeProduct(1);
    EXPECT_EQ(shownDuplicates(), (std::vector<std::pair<int, bool>>{{2, false}, {3, false}})) << "opened again: nothing chosen";
}

TEST_F(ProductMergeStateTest, TheMergeRefusesWithoutAChoiceAndSaysWhyItFailed)
{
    giveGroups();
    EXPECT_EQ(merge->mergeProducts().value(), QStringLiteral("Products for Merge Procedure are not specified"));
    merge->selectMergeProduct(1);
    EXPECT_EQ(merge->mergeProducts().value(), QStringLiteral("Products for Merge Procedure are not specified")) << "no duplicate chosen";
    // Both refusals must happen before the backend is called.
    EXPECT_TRUE(merges.empty());
    merge->toggleDuplicateProduct(2);

    mergeAnswer = rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::failed(QStringLiteral("connection lost")));
    EXPECT_EQ(merge->mergeProducts().value(), QStringLiteral("The products were not merged: connection lost"));
    // Here the future itself fails, unlike the answered failure above. The state has to turn the
    // exception into a ready text, since a caller reads value() and expects no error. Only the
    // opening of the text is compared, so the wording taken from the exception stays free.
    mergeAnswer = rx::Future<UpsertResponse<NoData>>::failed(rx::Error(std::make_exception_ptr(std::runtime_error("channel closed"))));
    const auto failed = merge->mergeProducts();
    ASSERT_TRUE(failed.isReady());
    ASSERT_TRUE(failed.value());
    EXPECT_TRUE(failed.value()->startsWith(QStringLiteral("The products were not merged: "))) << failed.value()->toStdString();

    // A backend with no merge function gives its own message. A target and a duplicate are chosen
    // first, so the refusal for a missing choice cannot answer instead.
    ProductMergeState bare{ProductMergeBackend{}};
    bare.selectMergeProduct(1);
    bare.toggleDuplicateProduct(2);
    EXPECT_EQ(bare.mergeProducts().value(), QStringLiteral("The merge is not available"));
}

} // namespace OLP_TEST_FILE
