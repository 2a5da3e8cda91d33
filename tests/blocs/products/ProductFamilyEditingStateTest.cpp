// Editing a product family on a fake backend slice: the edits and their errors, the save and
// the families shown after it, archiving, and the tag choices.
#include <gtest/gtest.h>

#include "blocs/products/ProductFamilyEditingState.h"
#include "models/UIProductFamily.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The tests change a product family through ProductFamilyEditingState and read the outcome from
// what this fake recorded. Its shown subject is both input and output: the state reads the current
// families from it, and showProductFamilies writes the new list back, so one save builds on the
// result of the last. Calls answer at once, and taken decides at call time whether an upsert
// succeeds. A family must be selected or created before it is changed and uploaded.
struct FakeFamilyEditing {
    rx::BehaviorSubject<UIProductFamilyList> shown;
    std::vector<std::vector<products::ProductFamily>> upserts;
    bool taken = true;
    std::vector<std::vector<int>> archived;
    int reloads = 0;

    ProductFamilyEditingBackend backend()
    {
        ProductFamilyEditingBackend b;
        b.upsertProductFamilies = [this](const std::vector<products::ProductFamily>& list) {
            upserts.push_back(list);
            return rx::Future<UpsertResponse<NoData>>::ready(taken ? UpsertResponse<NoData>::ok()
                                                                   : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        // This call fails every time, so a reload seen after it cannot depend on a successful
        // archive.
        b.archiveProductFamilys = [this](const std::vector<int>& ids) {
            archived.push_back(ids);
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.loadProductsFamilies = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.currentProductFamilies = shown;
        b.showProductFamilies = [this](const UIProductFamilyList& list) { shown.add(list); };
        return b;
    }
};

// Makes a new object on each call; the state's copy is checked against the object kept in shown.
std::shared_ptr<UIProductFamily> familyOf(int id, const char* name, const char* code)
{
    return std::make_shared<UIProductFamily>(UIProductFamily::from(familyMessage(id, name, code)));
}

class ProductFamilyEditingStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    FakeFamilyEditing fake;
    std::shared_ptr<ProductFamilyEditingState> families;

    void SetUp() override
    {
        // The state is built before any family is known, so it has to pick up the list that
        // arrives on the next line.
        families = std::make_shared<ProductFamilyEditingState>(fake.backend());
        fake.shown.add({familyOf(5, "Snacks", "SN"), familyOf(6, "Fruit", "FR")});
    }

    // Counts as a success only if the future has finished and holds true; the order of the &&
    // avoids reading an open future.
    bool upload()
    {
        auto answer = families->uploadProductFamily();
        EXPECT_TRUE(answer.isReady());
        return answer.isReady() && answer.value();
    }
    // Keeps the order of the list, since a save is expected to move a family as well as rename it.
    QStringList shownNames() const
    {
        QStringList out;
        for (const auto& f : fake.shown.value())
            out << f->name;
        return out;
    }
};

TEST_F(ProductFamilyEditingStateTest, ErrorsClearOnEditsButNotOnTags)
{
    families->newProductFamily();
    // A new family has neither name nor code. Both errors are reported together, the name's first,
    // and the comparison depends on that order.
    EXPECT_FALSE(families->validateProductFamily());
    EXPECT_EQ(families->productFamilyErrors().value(), (ProductFamilyErrorList{ProductFamilyErrors::wrongTitle, ProductFamilyErrors::wrongCode}));
    families->changeProductFamilyTags(TagMap());
    EXPECT_EQ(families->productFamilyErrors().value().size(), 2u) << "tags keep the errors";
    // One edit empties the whole list, even though the code is still missing; the next validation
    // finds that error again.
    families->changeProductFamilyName(QStringLiteral("Drinks"));
    EXPECT_TRUE(families->productFamilyErrors().value().empty());
    EXPECT_FALSE(families->validateProductFamily());
    EXPECT_EQ(families->productFamilyErrors().value(), ProductFamilyErrorList{ProductFamilyErrors::wrongCode});
    families->changeProductFamilyCode(QStringLiteral("DR"));
    EXPECT_TRUE(families->validateProductFamily());

    struct Case {
        std::optional<QString> text;
        std::optional<int> amount;
    };
    // The amount takes whole numbers only. "12" gives 12, while "1.5" clears the 12 set before it
    // and is not rounded; no text means no amount.
    for (const Case& c : {Case{QStringLiteral("12"), 12}, Case{QStringLiteral("1.5"), std::nullopt}, Case{std::nullopt, std::nullopt}}) {
        families->changeProductFamilyRoundAmount(c.text);
        EXPECT_EQ(families->editedProductFamily().value()->roundAmount, c.amount) << c.text.value_or(QStringLiteral("none")).toStdString();
    }
}

TEST_F(ProductFamilyEditingStateTest, TheSavedFamilyTakesItsPlaceAtTheEndOfTheShownFamilies)
{
    // Keeps hold of the object in the shown list, to prove below that typing a new name does not
    // change it before a save.
    const auto snacks = fake.shown.value()[0];
    families->selectProductFamilyToEdit(*snacks);
    families->changeProductFamilyName(QStringLiteral("Salty snacks"));
    EXPECT_EQ(snacks->name, QStringLiteral("Snacks")) << "a copy is edited";
    EXPECT_TRUE(upload());
    ASSERT_EQ(fake.upserts.size(), 1u);
    EXPECT_EQ(fake.upserts[0][0].name(), "Salty snacks");
    // The old entry with id 5 is taken out of the first place and the saved one is appended, so
    // Fruit moves to the front.
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Fruit"), QStringLiteral("Salty snacks")}));

    // Two new families (no id yet) are both kept.
    families->newProductFamily();
    families->changeProductFamilyName(QStringLiteral("Drinks"));
    // This family still has no code and is saved all the same: uploading does not validate, so a
    // caller that wants the check must run validateProductFamily first.
    EXPECT_TRUE(upload());
    families->newProductFamily();
    families->changeProductFamilyName(QStringLiteral("Candy"));
    EXPECT_TRUE(upload());
    // Fruit, Salty snacks, Drinks and Candy. If families without an id counted as the same one,
    // Candy would have replaced Drinks and three would remain.
    EXPECT_EQ(shownNames().size(), 4);

    // Candy is still the edited family, so this upload repeats it and is refused; the list must
    // neither grow nor lose the earlier entry.
    fake.taken = false;
    EXPECT_FALSE(upload());
    EXPECT_EQ(shownNames().size(), 4) << "a failed save shows nothing new";
}

TEST_F(ProductFamilyEditingStateTest, ArchivingReloadsTheFamiliesWhateverTheAnswer)
{
    // The backend refuses the archive, yet the future finishes and the families are loaded again,
    // so the list shows what the backend really holds.
    auto done = families->archiveProductFamily(6);
    EXPECT_TRUE(done.isReady());
    EXPECT_EQ(fake.archived, (std::vector<std::vector<int>>{{6}}));
    EXPECT_EQ(fake.reloads, 1);

    // With no calls set, archiving still has to finish, so that whoever waits for it is not left
    // hanging.
    auto bare = std::make_shared<ProductFamilyEditingState>(ProductFamilyEditingBackend{});
    EXPECT_TRUE(bare->archiveProductFamily(6).isReady());
    bare->newProductFamily();
    bare->changeProductFamilyName(QStringLiteral("Drinks"));
    // An upload needs an answer from the backend to count as saved, so a missing call gives false.
    auto refused = bare->uploadProductFamily();
    ASSERT_TRUE(refused.isReady());
    EXPECT_FALSE(refused.value()) << "no call: refused";
}

TEST_F(ProductFamilyEditingStateTest, TheTagChoicesMarkTheEditedFamilysTags)
{
    accounts::Tag shelf;
    shelf.set_name("Shelf");
    shelf.add_values("Top");
    shelf.add_values("Bottom");
    // The choices come from these definitions; the family's tags only mark some of them.
    families->inProductFamilyTags({shelf});
    // Snacks is selected before its tags are changed, because a tag change applies to the family
    // being edited.
    families->selectProductFamilyToEdit(*fake.shown.value()[0]);
    TagMap tags;
    tags.insert(QStringLiteral("Shelf"), QStringList{QStringLiteral("Bottom")});
    families->changeProductFamilyTags(tags);
    // The first value must be ready without waiting, as both the definitions and the family are
    // known.
    auto choices = families->allProductFamilyUITags().first();
    ASSERT_TRUE(choices.isReady());
    const auto& values = choices.value().at(QStringLiteral("Shelf"));
    ASSERT_EQ(values.size(), 2u);
    // Top comes first as it was added first and stays unmarked; Bottom is the value the family
    // carries.
    EXPECT_FALSE(values[0].selected);
    EXPECT_TRUE(values[1].selected);
}

} // namespace OLP_TEST_FILE
