// The pickers of the products bloc on a stand-in catalogue: each picker's list narrowed by
// its search text, the chosen vendors, the vendor lines by provider, and the image search.
#include <gtest/gtest.h>

#include "blocs/products/ProductPickersState.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The tests push lists into subjects, change a search term or a choice, and compare what the
// picker streams then give. The three builders make just enough of a product, vendor or vendor
// line for the narrowing to work on, and SetUp loads a catalogue of three products: Cola from
// vendor 3, Chips from vendor 4 and Water from none. Families, kinds, vendor lines and images
// start without a value, so a test that reads one of those pickers adds its data first. Streams
// are read either by a lasting subscription, to see each new list, or by latest(), for the value
// at that moment.
std::shared_ptr<UIProduct> pickerProduct(int id, const char* code, const char* title, std::vector<UIVendor> vendorsOf = {})
{
    auto p = std::make_shared<UIProduct>(QString::fromUtf8(code), QString::fromUtf8(title));
    p->id = id;
    p->active = true;
    p->vendors = std::move(vendorsOf);
    return p;
}

// Goes through the message conversion, so the vendor has the same fields as one read from the
// backend.
UIVendor pickerVendor(int id, const char* title)
{
    return UIVendor::fromGrpc(vendorMessage(id, title));
}

std::shared_ptr<VendorProduct> pickerLine(int id, const vendors::Vendor& vendor, const char* title, const char* code)
{
    auto line = std::make_shared<VendorProduct>();
    line->id = id;
    line->vendor = vendor;
    line->title = QString::fromUtf8(title);
    line->vendorCode = QString::fromUtf8(code);
    return line;
}

class ProductPickersStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    rx::BehaviorSubject<UIProductList> catalogue;
    rx::BehaviorSubject<UIProductFamilyList> families;
    rx::BehaviorSubject<QStringList> kinds;
    rx::BehaviorSubject<VendorProductsByKey> linesByVendor;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> images;
    std::unique_ptr<ProductPickersState> pickers;
    // Declared after pickers and so destroyed before it: the subscriptions end while the state
    // they listen to still exists.
    rx::SubscriptionBag subs;

    void SetUp() override
    {
        pickers = std::make_unique<ProductPickersState>(ProductPickersBackend{catalogue, families, kinds, linesByVendor, images});
        catalogue.add({pickerProduct(1, "C-1", "Cola", {pickerVendor(3, "Pepsi")}), pickerProduct(2, "X-1", "Chips", {pickerVendor(4, "Coke")}),
                       pickerProduct(3, "W-1", "Water")});
    }

    // Reads the value a stream has right now, or nullopt if its first value is not there yet. The
    // tests dereference the result directly, so use it on a stream only once its inputs have been
    // given.
    template <class T>
    static std::optional<T> latest(const rx::Stream<T>& stream)
    {
        auto first = stream.first();
        return first.isReady() ? std::optional<T>(first.value()) : std::nullopt;
    }
    static QStringList titles(const UIProductList& list)
    {
        QStringList out;
        for (const auto& p : list)
            out << p->title;
        return out;
    }
};

TEST_F(ProductPickersStateTest, ProductsWaitForTheChosenVendorsThenNarrowByTermAndVendor)
{
    std::optional<UIProductList> seen;
    subs += pickers->pickerUiProducts().listen([&seen](const UIProductList& l) { seen = l; });
    EXPECT_FALSE(seen) << "nothing until the chosen vendors have a value";
    // A null vendor chooses nobody but gives the choice its first value, an empty list. That is
    // what releases the products, and an empty choice hides none of them.
    pickers->changeProductVendorSelect(nullptr);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->size(), 3u);
    EXPECT_TRUE(pickers->selectedVendors().value().empty());

    // Cola matches by title and by its code C-1, Chips by title alone since its code is X-1, and
    // Water with W-1 matches by neither.
    pickers->changeProductsSearchTerm(QStringLiteral("c"));
    EXPECT_EQ(titles(*seen), (QStringList{QStringLiteral("Cola"), QStringLiteral("Chips")})) << "title or code, ignoring case";
    auto pepsi = std::make_shared<UIVendor>(pickerVendor(3, "Pepsi"));
    pickers->changeProductVendorSelect(pepsi);
    // The term and the vendor apply together: "c" leaves Cola and Chips, and vendor 3 leaves Cola.
    EXPECT_EQ(titles(*seen), QStringList{QStringLiteral("Cola")});
    pickers->changeProductVendorSelect(pepsi);
    EXPECT_TRUE(pickers->selectedVendors().value().empty()) << "a chosen vendor chosen again is taken out";
    // Two and not three, because the term "c" still holds after the vendor is taken out.
    EXPECT_EQ(seen->size(), 2u);
}

TEST_F(ProductPickersStateTest, AnOfferedListTestsEachProductOncePerCatalogue)
{
    pickers->changeProductVendorSelect(nullptr);
    // Counts calls of the predicate, which shows whether its results are kept between search
    // terms.
    int tested = 0;
    std::optional<UIProductList> offered;
    subs += pickers->offeredPickerUiProducts([&tested](const UIProduct& p) {
                        ++tested;
                        return p.id != 2;
                    })
                .listen([&offered](const UIProductList& l) { offered = l; });
    ASSERT_TRUE(offered);
    EXPECT_EQ(titles(*offered), (QStringList{QStringLiteral("Cola"), QStringLiteral("Water")}));
    // Three further terms make the list narrow three times. Testing again on each would bring the
    // count to 12 instead of 3.
    for (const char* term : {"w", "wa", ""})
        pickers->changeProductsSearchTerm(QString::fromUtf8(term));
    EXPECT_EQ(tested, 3) << "once per product, not per keystroke";
}

TEST_F(ProductPickersStateTest, FamiliesKindsAndImagesNarrowByTheirOwnTexts)
{
    auto snacks = std::make_shared<UIProductFamily>(UIProductFamily::from(familyMessage(5, "Snacks", "SN")));
    // The last argument makes this family inactive, so it must be missing from the picker even
    // with no search term.
    auto archived = std::make_shared<UIProductFamily>(UIProductFamily::from(familyMessage(6, "Seeds", "SE", false)));
    families.add({snacks, archived});
    kinds.add({QStringLiteral("Cooler"), QStringLiteral("Shelf")});
    products::ProductImage can;
    can.set_id(1);
    can.set_name("Cola can");
    products::ProductImage bag;
    bag.set_id(2);
    bag.set_name("Chips bag");
    images.add(idMapOf<products::ProductImage>({can, bag}));

    EXPECT_EQ(latest(pickers->pickerProductFamilies())->size(), 1u) << "the active families only";
    // Matches neither the name Snacks nor the code SN, and the result is an empty list, not a
    // missing value.
    pickers->changeProductFamiliesSearchTerm(QStringLiteral("xx"));
    EXPECT_TRUE(latest(pickers->pickerProductFamilies())->empty());
    EXPECT_EQ(latest(pickers->pickerProductKinds())->size(), 2u);
    // Each picker has its own term: the families' "xx" is still set here and must not empty the
    // kinds.
    pickers->changeProductKindsSearchTerm(QStringLiteral("coo"));
    EXPECT_EQ(*latest(pickers->pickerProductKinds()), QStringList{QStringLiteral("Cooler")});
    EXPECT_EQ(latest(pickers->productImagesStream())->size(), 2u);
    // Upper case against "Chips bag" shows that the image search ignores case too.
    pickers->productImageSearchString(QStringLiteral("BAG"));
    const auto found = *latest(pickers->productImagesStream());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->id(), 2);
}

TEST_F(ProductPickersStateTest, VendorLinesAreTheChosenProvidersNarrowedByTheTerm)
{
    const auto pepsi = vendorMessage(3, "Pepsi");
    const auto coke = vendorMessage(4, "Coke");
    // The lines are keyed by the vendor's title, not by id, so the provider chosen below is
    // matched through the title in its message.
    VendorProductsByKey byTitle;
    byTitle.insert(QStringLiteral("Pepsi"), {pickerLine(1, pepsi, "Cola 12oz", "P-1"), pickerLine(2, pepsi, "Lemon", "P-2")});
    byTitle.insert(QStringLiteral("Coke"), {pickerLine(3, coke, "Cola 20oz", "K-1")});
    linesByVendor.add(byTitle);

    EXPECT_FALSE(pickers->vendorProductProvider().value());
    EXPECT_EQ(latest(pickers->pickerVendorProducts())->value().size(), 3u) << "no provider: every line";
    pickers->changeVendorProductProvider(pepsi);
    pickers->changeVendorProductSearchTerm(QStringLiteral("cola"));
    const auto lines = *latest(pickers->pickerVendorProducts());
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0]->id, 1);
    // No key "Nobody" exists, so the picker gives none. That differs from an empty list, which
    // would mean a provider whose lines were all filtered out.
    pickers->changeVendorProductProvider(vendorMessage(9, "Nobody"));
    EXPECT_FALSE(*latest(pickers->pickerVendorProducts())) << "a provider without lines";
}

} // namespace OLP_TEST_FILE
