// Editing a SKU of the edited product on a fake backend slice: the check of the editor's
// texts, writing them into the SKU and the product, taking a SKU off, and archiving it.
#include <gtest/gtest.h>

#include "blocs/products/ProductSkuEditingState.h"
#include "models/UIProduct.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the SKU editor's state against a hand-made backend whose calls answer at once, so each
// test can check results without waiting. The fake keeps one subject for the edited product: the
// state reads the product from it and publishes changes back through changeEditedProduct, which
// counts them in republished. Archive calls and catalogue reloads are recorded in the same object.
// The callbacks capture the fake's address, so it must outlive the state built from backend(). A
// test selects a SKU first and then saves, because a save without a selection is refused.
struct FakeSkuEditing {
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> edited;
    int republished = 0;
    std::vector<int> archived;
    bool archiveTaken = true;
    int reloads = 0;

    ProductSkuEditingBackend backend()
    {
        ProductSkuEditingBackend b;
        b.archiveProductSku = [this](int id) {
            // The id is recorded before the answer is chosen, so refused calls appear in the list
            // too.
            archived.push_back(id);
            // archiveTaken is read at call time, which lets a test switch from success to refusal
            // without building a new state.
            return rx::Future<UpsertResponse<NoData>>::ready(archiveTaken ? UpsertResponse<NoData>::ok()
                                                                          : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.loadProducts = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        // SetUp publishes the product after the backend is built, so the tests rely on this copy
        // still sharing values with edited.
        b.editedProduct = edited;
        b.changeEditedProduct = [this](const std::shared_ptr<UIProduct>& product) {
            ++republished;
            edited.add(product);
        };
        return b;
    }
};

class ProductSkuEditingStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    // Declared before skus so that it is destroyed after it; the state's callbacks point into this
    // object.
    FakeSkuEditing fake;
    std::shared_ptr<ProductSkuEditingState> skus;
    std::shared_ptr<UIProduct> product;

    void SetUp() override
    {
        skus = std::make_shared<ProductSkuEditingState>(fake.backend());
        // Factors 1 and 12 are now taken, which the factor checks below depend on.
        product = std::make_shared<UIProduct>(
            UIProduct::fromGrpc(productMessage(1, "C-1", "Cola", 5, 0, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 12)})));
        fake.edited.add(product);
    }
};

TEST_F(ProductSkuEditingStateTest, ARefusedSkuKeepsTheProductAndShowsItsErrors)
{
    // This SKU is not in the product, so a save that wrongly passed would show up as a third SKU.
    skus->selectProductSku(std::make_shared<products::ProductSku>());
    struct Case {
        const char* unit;
        const char* factor;
        const char* price;
        ProductSkuErrorList errors;
    };
    // Each case breaks one rule: 12 is already the factor of "Case", the unit is empty, "4.x" is
    // no number, and neither is "six".
    const Case cases[] = {
        {"Tray", "12", "", {ProductSkuErrors::wrongConversionFactor}},
        {"", "6", "", {ProductSkuErrors::wrongUnitOfMeasure}},
        {"Tray", "6", "4.x", {ProductSkuErrors::wrongPrice}},
        {"Tray", "six", "", {ProductSkuErrors::wrongConversionFactor}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_FALSE(skus->saveSkuItem(QString::fromUtf8(c.unit), QString::fromUtf8(c.factor), QString(), QString::fromUtf8(c.price), {}));
        // The whole list is compared, so errors left over from the case before would fail here.
        EXPECT_EQ(*skus->productSkuErrors().value(), c.errors);
    }
    EXPECT_EQ(product->skus.size(), 2u);
    EXPECT_EQ(fake.republished, 0);
    skus->inProductSkuErrors(std::nullopt);
    EXPECT_FALSE(skus->productSkuErrors().value());
}

TEST_F(ProductSkuEditingStateTest, ANewSkuIsAddedOnceAndAnExistingOneSavedInPlace)
{
    auto fresh = std::make_shared<products::ProductSku>();
    skus->selectProductSku(fresh);
    // Commas separate barcodes and blanks inside one are dropped, so "9 9, 8" gives "99" and "8".
    // The price text "4.5" becomes 450 cents.
    EXPECT_TRUE(skus->saveSkuItem(QStringLiteral("Tray"), QStringLiteral("6"), QStringLiteral("9 9, 8"), QStringLiteral("4.5"),
                                  {QStringLiteral("delivery")}));
    ASSERT_EQ(product->skus.size(), 3u);
    // Pointers are compared: the selected object itself is appended, not a copy.
    EXPECT_EQ(product->skus[2], fresh);
    EXPECT_EQ(fresh->barcodes(0), "99");
    EXPECT_EQ(fresh->barcodes(1), "8");
    EXPECT_EQ(fresh->price().value(), 450);
    EXPECT_TRUE(fresh->default_for_delivery());
    EXPECT_EQ(fake.republished, 1) << "the product is published again";

    skus->selectProductSku(product->skus[1]);
    // Factor 12 is refused for a new SKU, but here the SKU that holds it is the one being saved,
    // so it must not clash with itself.
    EXPECT_TRUE(skus->saveSkuItem(QStringLiteral("Case"), QStringLiteral("12"), QString(), QString(), {}));
    EXPECT_EQ(product->skus.size(), 3u) << "its own factor passes, and it is not added twice";
    EXPECT_EQ(skus->editedSku().value(), product->skus[1]);
}

TEST_F(ProductSkuEditingStateTest, NothingIsSavedWithoutAProductOrASku)
{
    EXPECT_FALSE(skus->saveSkuItem(QStringLiteral("Tray"), QStringLiteral("6"), QString(), QString(), {})) << "no SKU chosen";
    // With a null product even a chosen SKU has nowhere to go, and taking one off must not publish
    // anything.
    fake.edited.add(nullptr);
    skus->selectProductSku(std::make_shared<products::ProductSku>());
    EXPECT_FALSE(skus->saveSkuItem(QStringLiteral("Tray"), QStringLiteral("6"), QString(), QString(), {}));
    skus->removeSkuFromEditedProduct(skuMessage(10, "Each", 1));
    EXPECT_EQ(fake.republished, 0);
}

TEST_F(ProductSkuEditingStateTest, TakingASkuOffRemovesTheFirstEqualOne)
{
    // The id matches but factor 13 differs from the stored 12, so equality covers more than the
    // id.
    skus->removeSkuFromEditedProduct(skuMessage(11, "Case", 13));
    EXPECT_EQ(product->skus.size(), 2u) << "no equal SKU";
    skus->removeSkuFromEditedProduct(skuMessage(11, "Case", 12));
    ASSERT_EQ(product->skus.size(), 1u);
    EXPECT_EQ(product->skus[0]->id(), 10);
    // The call that found no equal SKU published the product as well.
    EXPECT_EQ(fake.republished, 2) << "published after each";
}

TEST_F(ProductSkuEditingStateTest, ArchivingReloadsTheCatalogueOnlyAfterASuccess)
{
    auto archived = skus->deleteSkuItem(skuMessage(11, "Case", 12));
    ASSERT_TRUE(archived.isReady());
    EXPECT_TRUE(archived.value());
    EXPECT_EQ(fake.reloads, 1);
    fake.archiveTaken = false;
    auto refused = skus->deleteSkuItem(skuMessage(10, "Each", 1));
    ASSERT_TRUE(refused.isReady());
    EXPECT_FALSE(refused.value());
    // The refused id 10 was sent, yet reloads stays at 1, so the reload hangs on the answer and
    // not on the call.
    EXPECT_EQ(fake.archived, (std::vector<int>{11, 10}));
    EXPECT_EQ(fake.reloads, 1);

    // A backend with no archive call set must give a ready false instead of failing on the empty
    // call.
    auto bare = std::make_shared<ProductSkuEditingState>(ProductSkuEditingBackend{});
    EXPECT_FALSE(bare->deleteSkuItem(skuMessage(10, "Each", 1)).value()) << "no call: refused";
}

} // namespace OLP_TEST_FILE
