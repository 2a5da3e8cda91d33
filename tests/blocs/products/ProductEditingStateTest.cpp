// Editing a product on a fake backend slice: the edits and their errors, the save with the
// hub's product and the vendor lines, archiving, restoring and the image, and the tags.
#include <gtest/gtest.h>

#include "blocs/products/ProductEditingState.h"
#include "models/UIProduct.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Each test drives a ProductEditingState whose outside calls are the lambdas built here: a call
// records its arguments, then answers at once with a ready future, so nothing has to wait. The
// flags and productAnswer are read at the moment of the call, which lets a test turn a success
// into a failure between two saves of the same state. The subjects hold the known products, the
// vendor lines by vendor and the product the hub shows. The usual path is to select or add a
// product, change it, upload it, then compare the recorded lists with the hub's product.
struct FakeEditing {
    rx::BehaviorSubject<SharedIdMap<products::Product>> products;
    rx::BehaviorSubject<VendorProductsByVendorId> vendorLines;
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> selected;
    std::vector<std::shared_ptr<UIProduct>> shownInHub;
    std::vector<std::vector<products::Product>> productUpserts;
    // A success given no product list; tests that depend on the saved id or title put their own
    // answer here.
    UpsertResponse<std::vector<products::Product>> productAnswer = UpsertResponse<std::vector<products::Product>>::ok();
    std::vector<std::vector<vendors::Product>> vendorLineUpserts;
    bool vendorLinesTaken = true;
    std::vector<std::vector<int>> archived;
    bool archiveTaken = true;
    std::vector<std::pair<int, int>> images;
    bool imageTaken = true;
    int reloads = 0;

    // The lambdas capture this, so the fake has to outlive every state that holds the backend.
    ProductEditingBackend backend()
    {
        ProductEditingBackend b;
        b.upsertProducts = [this](const std::vector<products::Product>& list, bool) {
            productUpserts.push_back(list);
            return rx::Future<UpsertResponse<std::vector<products::Product>>>::ready(productAnswer);
        };
        b.upsertVendorProductsByProduct = [this](const std::vector<vendors::Product>& lines) {
            vendorLineUpserts.push_back(lines);
            return rx::Future<UpsertResponse<bool>>::ready(vendorLinesTaken ? UpsertResponse<bool>::ok(true)
                                                                            : UpsertResponse<bool>::failed(QStringLiteral("down")));
        };
        b.archiveProducts = [this](const std::vector<int>& ids) {
            archived.push_back(ids);
            return rx::Future<UpsertResponse<NoData>>::ready(archiveTaken ? UpsertResponse<NoData>::ok()
                                                                          : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.assignImageForProduct = [this](int productId, int imageId) {
            images.emplace_back(productId, imageId);
            return rx::Future<UpsertResponse<NoData>>::ready(imageTaken ? UpsertResponse<NoData>::ok()
                                                                        : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.loadProducts = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        // Tests add to these subjects after the state is built and expect it to see the new
        // values, so what is assigned here must stay connected to the fake's own streams.
        b.products = products;
        b.vendorProductsByVendorId = vendorLines;
        b.selectedProduct = selected;
        // Besides recording the call, this feeds the value back into selected, so the hub's
        // current product follows what the state publishes, including a null that clears it.
        b.showSelectedProduct = [this](const std::shared_ptr<UIProduct>& p) {
            shownInHub.push_back(p);
            selected.add(p);
        };
        return b;
    }
};

// Product 1 with a code, a title, a family and one SKU, so it passes validation until a test
// spoils a field. Each call makes a new object; a test that checks identity must keep the pointer.
std::shared_ptr<UIProduct> cola()
{
    return std::make_shared<UIProduct>(
        UIProduct::fromGrpc(productMessage(1, "C-1", "Cola", 5, 0, {skuMessage(10, "Each", 1)}), familyMessage(5, "Snacks", "SN")));
}

class ProductEditingStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    // Declared before editing, so it is destroyed after it and the captured this stays valid for
    // the state's whole life.
    FakeEditing fake;
    std::shared_ptr<ProductEditingState> editing;

    void SetUp() override
    {
        // Code X-1 belongs to product 2 and C-1 to product 1, the id cola() has. This gives the
        // code check one clash with another product and one match with the product itself.
        fake.products.add(idMapOf<products::Product>({productMessage(1, "C-1", "Cola"), productMessage(2, "X-1", "Chips")}));
        editing = std::make_shared<ProductEditingState>(fake.backend());
    }

    // Gives false both for a refused call and for a future that is still open. The expectation
    // reports the open one, and the && keeps value() from being read before there is a value.
    static bool answered(rx::Future<bool> future)
    {
        EXPECT_TRUE(future.isReady());
        return future.isReady() && future.value();
    }
};

TEST_F(ProductEditingStateTest, ANewProductHasOneEachSkuAndClearsTheHubsProduct)
{
    fake.selected.add(cola());
    // Starting a new product also publishes a null to the hub, which is why one entry is expected
    // in shownInHub although nothing was saved.
    editing->addProduct();
    const auto edited = editing->editedProduct().value();
    ASSERT_EQ(edited->skus.size(), 1u);
    EXPECT_EQ(edited->skus[0]->unit_of_measure(), "Each");
    EXPECT_EQ(edited->skus[0]->conversion_factor(), 1);
    EXPECT_TRUE(edited->skus[0]->active());
    EXPECT_TRUE(edited->active);
    // Id 0 marks a product that has not been saved; the real id arrives with the answer to the
    // save.
    EXPECT_EQ(edited->id, 0);
    ASSERT_EQ(fake.shownInHub.size(), 1u);
    EXPECT_FALSE(fake.shownInHub[0]);
}

TEST_F(ProductEditingStateTest, EditsWorkOnACopyAndClearTheErrors)
{
    const auto original = cola();
    editing->selectProductToEdit(*original);
    editing->changeProductTitle(QString());
    // Validation both returns the verdict and publishes the list of errors. The list is compared
    // as a whole, so this also shows that the code and family of cola() raise no error.
    EXPECT_FALSE(editing->validateProduct());
    EXPECT_EQ(*editing->productErrors().value(), ProductErrorList{ProductErrors::wrongTitle});
    editing->changeProductTitle(QStringLiteral("Cola Zero"));
    EXPECT_FALSE(editing->productErrors().value()) << "an edit clears the errors";
    EXPECT_EQ(original->title, QStringLiteral("Cola"));
    // The SKUs are held by pointer, so copying the product alone would leave both products sharing
    // them, and an edit would reach the original.
    EXPECT_NE(editing->editedProduct().value()->skus[0].get(), original->skus[0].get()) << "the SKUs are copies";

    // This code is taken by product 2, while the edited product has id 1.
    editing->changeProductCode(QStringLiteral("X-1"));
    EXPECT_FALSE(editing->validateProduct());
    EXPECT_EQ(*editing->productErrors().value(), ProductErrorList{ProductErrors::wrongCode}) << "another product's code";
    editing->clearProductErrors();
    EXPECT_FALSE(editing->productErrors().value());
    // C-1 is in the product list too, but under the edited product's own id, so it is no
    // duplicate.
    editing->changeProductCode(QStringLiteral("C-1"));
    EXPECT_TRUE(editing->validateProduct()) << "its own code passes";

    struct Case {
        const char* price;
        int cents;
    };
    // The cases run in order on one product, and a rejected text keeps the price before it. "1.25"
    // gives 125 cents; "abc" cannot be read and "0.005" is finer than a cent, so both leave 125;
    // "2,50" takes the comma as the decimal point and gives 250.
    for (const Case c : {Case{"1.25", 125}, Case{"abc", 125}, Case{"0.005", 125}, Case{"2,50", 250}}) {
        editing->changeProductPrice(QString::fromUtf8(c.price));
        EXPECT_EQ(editing->editedProduct().value()->price, c.cents) << c.price;
    }
    // Blanks around the number are ignored.
    editing->changeSequenceNumber(QStringLiteral(" 7 "));
    EXPECT_EQ(editing->editedProduct().value()->sequenceNumber, 7);
    // Unlike the price, a sequence number that cannot be read is cleared: the 7 set before does
    // not survive "7a".
    editing->changeSequenceNumber(QStringLiteral("7a"));
    EXPECT_EQ(editing->editedProduct().value()->sequenceNumber, std::nullopt);
    editing->changeProductKind(QStringLiteral("Cooler"));
    // Passing no family removes the one cola() came with, which leaves noFamily as the only error.
    editing->changeProductFamily(std::nullopt);
    EXPECT_EQ(editing->editedProduct().value()->kind, QStringLiteral("Cooler"));
    EXPECT_FALSE(editing->validateProduct());
    EXPECT_EQ(*editing->productErrors().value(), ProductErrorList{ProductErrors::noFamily});
}

TEST_F(ProductEditingStateTest, NothingIsEditedOrSavedWithoutAProduct)
{
    // Neither selectProductToEdit nor addProduct was called, so the edit is dropped and does not
    // start a product by itself.
    editing->changeProductTitle(QStringLiteral("Cola"));
    EXPECT_FALSE(editing->editedProduct().hasValue());
    EXPECT_FALSE(editing->validateProduct());
    // The upload ends with false before the backend is reached, as the empty list of upserts
    // shows.
    EXPECT_FALSE(answered(editing->uploadProduct()));
    EXPECT_TRUE(fake.productUpserts.empty());
}

TEST_F(ProductEditingStateTest, VendorsToggleAndOneLinePerVendorIsKept)
{
    editing->selectProductToEdit(*cola());
    const UIVendor pepsi = UIVendor::fromGrpc(vendorMessage(3, "Pepsi"));
    editing->addVendor(pepsi);
    EXPECT_EQ(editing->editedProduct().value()->vendors.size(), 1u);
    // The same call adds and removes: the second one finds vendor 3 on the product already.
    editing->addVendor(pepsi);
    EXPECT_TRUE(editing->editedProduct().value()->vendors.empty()) << "a vendor the product has is taken off";

    VendorProduct first;
    first.id = 1;
    first.vendor = vendorMessage(3, "Pepsi");
    // Both lines belong to vendor 3 and differ in their id, so the one that remains shows which of
    // them won.
    VendorProduct second = first;
    second.id = 2;
    // The toggle above took the vendor off, so this third call puts it back before its lines are
    // added.
    editing->addVendor(pepsi);
    editing->addVendorProduct(first);
    editing->addVendorProduct(second);
    ASSERT_EQ(editing->editedProduct().value()->vendorProducts.size(), 1u);
    EXPECT_EQ(editing->editedProduct().value()->vendorProducts[0].id, 2) << "the vendor's new line replaces its old one";
    editing->removeVendor(pepsi);
    EXPECT_TRUE(editing->editedProduct().value()->vendors.empty());
    EXPECT_TRUE(editing->editedProduct().value()->vendorProducts.empty()) << "with its lines";
}

TEST_F(ProductEditingStateTest, ASaveShowsTheSavedValuesInTheHubAndSendsTheChangedVendorLines)
{
    const auto hub = cola();
    fake.selected.add(hub);
    VendorProductsByVendorId lines;
    auto assigned = std::make_shared<VendorProduct>(VendorProduct::fromGrpc(vendorLineMessage(7, 3, "A", "VA", 1), nullptr, nullptr));
    lines.insert(3, {assigned});
    fake.vendorLines.add(lines);

    editing->selectProductToEdit(*hub);
    editing->changeProductTitle(QStringLiteral("Cola Zero"));
    // The removal is only noted in the edited product; nothing goes to the backend until a save
    // succeeds for the product itself.
    editing->removeVendorProduct(*assigned);
    // The product is sent first and its answer decides whether the vendor lines follow. A refusal
    // must therefore leave both the hub and the lines untouched.
    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::failed(QStringLiteral("down"));
    EXPECT_FALSE(answered(editing->uploadProduct()));
    EXPECT_EQ(hub->title, QStringLiteral("Cola")) << "a failed save leaves the hub's product";
    EXPECT_TRUE(fake.shownInHub.empty());
    EXPECT_TRUE(fake.vendorLineUpserts.empty()) << "no lines after a refused product";

    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::ok(std::vector<products::Product>{productMessage(1, "C-1", "Cola Zero")});
    // The same edits are sent again without being repeated, so a refused save has to keep the
    // edited product and the pending removal.
    EXPECT_TRUE(answered(editing->uploadProduct()));
    // The refused attempt was recorded as well, so the accepted one is at index 1.
    ASSERT_EQ(fake.productUpserts.size(), 2u);
    EXPECT_EQ(fake.productUpserts[1][0].title(), "Cola Zero");
    EXPECT_EQ(hub->title, QStringLiteral("Cola Zero"));
    ASSERT_EQ(fake.shownInHub.size(), 1u);
    // Pointers are compared: the saved values are written into the object the hub already holds,
    // and that object is published again, so others holding it see the new title.
    EXPECT_EQ(fake.shownInHub[0], hub) << "the hub's own product, published again";
    ASSERT_EQ(fake.vendorLineUpserts.size(), 1u);
    ASSERT_EQ(fake.vendorLineUpserts[0].size(), 1u);
    EXPECT_EQ(fake.vendorLineUpserts[0][0].id(), 7);
    // Taking a line off a product is an upsert of the line with its product id unset, not a
    // deletion.
    EXPECT_FALSE(fake.vendorLineUpserts[0][0].has_product_id()) << "the line leaves the product";

    // The product answer is still a success here, so the false can only come from the vendor
    // lines.
    fake.vendorLinesTaken = false;
    EXPECT_FALSE(answered(editing->uploadProduct())) << "a refused line fails the save";
}

TEST_F(ProductEditingStateTest, ASaveOfAnotherProductLeavesTheHubAlone)
{
    const auto hub = cola();
    fake.selected.add(hub);
    editing->addProduct();
    // addProduct has just published a null to the hub; without this clear, that entry would look
    // like the result of the save.
    fake.shownInHub.clear();
    editing->changeProductTitle(QStringLiteral("Water"));
    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::ok(std::vector<products::Product>{productMessage(9, "W-1", "Water")});
    // addProduct emptied the hub's selection, so product 1 is put back to have something the save
    // could wrongly overwrite.
    fake.selected.add(hub);
    // The match is made on the id in the answer, 9, against the hub's 1, so nothing is published.
    EXPECT_TRUE(answered(editing->uploadProduct()));
    EXPECT_TRUE(fake.shownInHub.empty()) << "the new product got id 9, the hub shows 1";
    EXPECT_EQ(hub->title, QStringLiteral("Cola"));
}

TEST_F(ProductEditingStateTest, ArchivingReloadsWhateverTheAnswerAndTheImageOnlyAfterASuccess)
{
    // One archive is accepted and one refused, and each is followed by a reload, which makes the
    // two reloads counted below.
    EXPECT_TRUE(answered(editing->archiveProduct(4)));
    fake.archiveTaken = false;
    EXPECT_FALSE(answered(editing->archiveProduct(5)));
    EXPECT_EQ(fake.archived, (std::vector<std::vector<int>>{{4}, {5}}));
    EXPECT_EQ(fake.reloads, 2);

    products::ProductImage image;
    image.set_id(77);
    // Only this accepted image adds a reload, taking the count from 2 to 3; the refused one below
    // still sends its ids but reloads nothing.
    EXPECT_TRUE(answered(editing->setImageForProduct(2, image)));
    fake.imageTaken = false;
    EXPECT_FALSE(answered(editing->setImageForProduct(2, image)));
    EXPECT_EQ(fake.images, (std::vector<std::pair<int, int>>{{2, 77}, {2, 77}}));
    EXPECT_EQ(fake.reloads, 3);

    auto archived = cola();
    archived->active = false;
    // Restoring works on the product passed in, with none selected for editing, and goes through
    // the ordinary product upsert.
    EXPECT_TRUE(answered(editing->unArchiveProduct(*archived)));
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    EXPECT_TRUE(fake.productUpserts[0][0].active());
    // The archive time is sent as a present field with 0 seconds. In protobuf a message field that
    // is set to zero still differs from one left out, so both facts are checked.
    EXPECT_TRUE(fake.productUpserts[0][0].has_archived_at());
    EXPECT_EQ(fake.productUpserts[0][0].archived_at().seconds(), 0);
}

TEST_F(ProductEditingStateTest, MissingCallsAnswerAFailure)
{
    // None of the backend's calls is set. Each operation must still finish with false, since a
    // future left open would fail in answered() too.
    ProductEditingBackend none;
    auto bare = std::make_shared<ProductEditingState>(none);
    bare->addProduct();
    bare->changeProductTitle(QStringLiteral("Water"));
    products::ProductImage image;
    // The braced list is built in full before the loop starts, so all four calls are made before
    // the first answer is checked.
    for (auto future : {bare->uploadProduct(), bare->archiveProduct(1), bare->setImageForProduct(1, image), bare->unArchiveProduct(*cola())})
        EXPECT_FALSE(answered(future));
}

TEST_F(ProductEditingStateTest, TheTagChoicesMarkTheEditedProductsTags)
{
    accounts::Tag size;
    size.set_name("Size");
    size.add_values("Small");
    size.add_values("Large");
    // The tag definitions supply the choices and their order; the edited product's own tags only
    // decide which are marked.
    editing->inProductTags({size});
    editing->selectProductToEdit(*cola());
    TagMap tags;
    tags.insert(QStringLiteral("Size"), QStringList{QStringLiteral("Large")});
    editing->changeProductTags(tags);
    // Definitions, product and tags are all in place by now, so the first value has to be there at
    // once.
    auto choices = editing->allProductUITags().first();
    ASSERT_TRUE(choices.isReady());
    const auto& sizes = choices.value().at(QStringLiteral("Size"));
    ASSERT_EQ(sizes.size(), 2u);
    // Values keep the order they were added in: index 0 is Small, which the product lacks, and
    // index 1 is Large, which it has.
    EXPECT_FALSE(sizes[0].selected);
    EXPECT_TRUE(sizes[1].selected);
}

} // namespace OLP_TEST_FILE
