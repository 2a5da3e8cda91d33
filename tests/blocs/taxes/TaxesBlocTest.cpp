// The taxes bloc on a fake backend: the derived lists, the editing flow from rule to tax to
// area, the save with its reload (also when it fails), archiving, and assigning points of
// sale (the deselected ones lose the area).
#include <gtest/gtest.h>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Reads a stream's current value without keeping a subscription variable in the test. Nothing here
// waits, so the value has to arrive while listen runs. A stream that has delivered nothing gives
// an empty optional, which is why callers that dereference the result rely on the subject having
// been filled first.
template <class T>
std::optional<T> latest(const rx::Stream<T>& stream)
{
    std::optional<T> out;
    auto sub = stream.listen([&out](const T& v) { out = v; });
    return out;
}

class TaxesBlocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // WA carries one tax (id 10) with one rule (id 100), and CA has no taxes. The three ids
        // differ, so a lookup that mixes up area, tax and rule ids shows up in the tests.
        taxes::TaxArea wa = areaMessage(1, "WA", "WA");
        auto* tax = wa.add_taxes();
        tax->set_id(10);
        tax->set_code("ST");
        tax->set_description("State tax");
        auto* rule = tax->add_items();
        rule->set_id(100);
        rule->set_sale_type("Delivery");
        rule->set_item_type("Product");
        rule->set_product_id(77); // not loaded
        // 6.0625 is 6 + 1/16, which a float holds exactly. It has four decimals, so a trip through
        // a text with three would change it.
        rule->set_rate(6.0625f);
        rule->set_tax_type("Percentage");
        // WA goes in before CA, and the tests rely on that order: front() is area 1 and back() is
        // area 2.
        fake.publishAreas({wa, areaMessage(2, "CA", "CA")});
        fake.unassigned.add(std::make_shared<const std::vector<Shared<taxes::Tax>>>());
        bloc = std::make_unique<TaxesBloc>(fake.backend());
        // The maps are empty but not null: the lookups have arrived and simply hold nothing, so
        // product 77 of the rule has no match.
        bloc->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->inProductFamilies(std::make_shared<const IdMap<products::ProductFamily>>());
    }

    // Declared before the bloc, so the bloc is destroyed first and the backend it was built on
    // outlives it.
    FakeTaxesBackend fake;
    std::unique_ptr<TaxesBloc> bloc;
};

} // namespace

// Opens area 1, changes nothing and saves it. What is sent has to equal what was stored, even
// where the editor's own form of a value is coarser or its product is missing.
TEST_F(TaxesBlocTest, SavingAnUntouchedAreaKeepsItsStoredRateAndUnloadedProduct)
{
    bloc->selectTaxArea(bloc->uiTaxAreas().value().front());
    bloc->areaEdit().selectTaxAreaByIdToEdit(1);
    ASSERT_TRUE(bloc->areaEdit().validateTaxArea());
    // Two flags, because ok alone could not tell a save that answered false from one that has not
    // answered. The lambda writes to these locals, so the answer must come before the test ends.
    bool done = false, ok = false;
    bloc->areaEdit().uploadTaxArea().then([&](bool r) {
        done = true;
        ok = r;
    });
    ASSERT_TRUE(done);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fake.loads, 1);
    // Has to stop the test on failure, since the next line indexes the first upsert and its first
    // area.
    ASSERT_EQ(fake.upserts.size(), 1u);
    const auto& rule = fake.upserts[0][0].taxes(0).items(0);
    EXPECT_FLOAT_EQ(rule.rate(), 6.0625f) << "the three-decimal text would round it";
    EXPECT_EQ(rule.item_type(), "Product");
    EXPECT_EQ(rule.product_id(), 77);
}

TEST_F(TaxesBlocTest, AFailedSaveStillReloadsAndKeepsTheEdit)
{
    fake.succeed = false;
    bloc->areaEdit().createNewTaxArea();
    bloc->areaEdit().changeTaxAreaCode(QStringLiteral("NEW"));
    // Starts as true, so the false checked below can come only from the callback having run.
    bool ok = true;
    bloc->areaEdit().uploadTaxArea().then([&](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(fake.loads, 1);
    EXPECT_EQ(bloc->areaEdit().taxAreaToEdit().value()->code, "NEW");
}

// Works from the outside in to create (area, tax, rule) and from the inside out to store:
// saveTaxItem puts the rule into the tax being edited, then addTaxToTaxArea puts that tax into the
// area being edited.
TEST_F(TaxesBlocTest, ARuleGoesIntoItsTaxAndTheTaxIntoTheArea)
{
    bloc->areaEdit().createNewTaxArea();
    EXPECT_FALSE(bloc->areaEdit().validateTaxArea());
    // The lists are compared as a whole, so the order of the errors is checked as well as their
    // presence.
    EXPECT_EQ(*bloc->areaEdit().taxAreaErrors().value(), (TaxAreaErrorList{TaxAreaErrors::wrongCode, TaxAreaErrors::wrongState, TaxAreaErrors::noTaxes}));
    bloc->areaEdit().changeTaxAreaCode(QStringLiteral("X"));
    EXPECT_FALSE(bloc->areaEdit().taxAreaErrors().value().has_value()) << "a change clears the errors";

    bloc->taxEdit().createNewTax();
    bloc->itemEdit().createNewTaxItem();
    bloc->itemEdit().setSelectedTaxItemProductFamily(makeFamily(4, "Snacks"));
    bloc->itemEdit().changeSelectedTaxItemSaleType(QStringLiteral("Micromarket"));
    // A lone comma holds no digits and is refused as a rate. The family and the sale type are
    // already set, so the rate is the one error left.
    bloc->itemEdit().changeSelectedTaxItemRate(QStringLiteral(","));
    EXPECT_FALSE(bloc->itemEdit().saveTaxItem());
    EXPECT_EQ(*bloc->itemEdit().taxItemErrors().value(), (TaxItemErrorList{TaxItemErrors::wrongTaxRate}));
    bloc->itemEdit().changeSelectedTaxItemRate(QStringLiteral("5"));
    EXPECT_TRUE(bloc->itemEdit().saveTaxItem());
    // Fetched after the rule is saved, so it shows the tax with the rule in it. Choosing a family
    // also set the item type to ProductFamily.
    const auto tax = bloc->taxEdit().taxToEdit().value();
    ASSERT_EQ(tax->items.size(), 1u);
    EXPECT_EQ(tax->items[0]->itemType, "ProductFamily");
    EXPECT_EQ(tax->items[0]->productFamilyId, 4);

    // The tax has a rule by now but neither code nor description, and that is enough to refuse it.
    EXPECT_FALSE(bloc->taxEdit().validateTax());
    bloc->taxEdit().changeTaxCode(QStringLiteral("C"));
    bloc->taxEdit().changeTaxDescription(QStringLiteral("D"));
    ASSERT_TRUE(bloc->taxEdit().validateTax());
    bloc->areaEdit().addTaxToTaxArea();
    bloc->areaEdit().addTaxToTaxArea();
    EXPECT_EQ(bloc->areaEdit().taxAreaToEdit().value()->taxes.size(), 1u) << "the same uuid replaces";
}

// The same family id 4 given twice counts once. Starting a new tax in the same area keeps the
// list, while selecting an area to edit empties it.
TEST_F(TaxesBlocTest, AddedFamiliesAreKeptOnceUntilTheNextAreaEdit)
{
    bloc->areaEdit().createNewTaxArea();
    bloc->areaEdit().addNewProductFamily(makeFamily(4, "Snacks"));
    bloc->areaEdit().addNewProductFamily(makeFamily(4, "Snacks"));
    bloc->taxEdit().createNewTax();
    EXPECT_EQ(bloc->areaEdit().addedProductFamilies().value().size(), 1u);
    bloc->areaEdit().selectTaxAreaByIdToEdit(1);
    EXPECT_TRUE(bloc->areaEdit().addedProductFamilies().value().empty());
}

TEST_F(TaxesBlocTest, ArchivingReloadsAndTheSelectedAreaGoes)
{
    bloc->inPoses({});
    bloc->selectTaxArea(bloc->uiTaxAreas().value().back());
    ASSERT_TRUE(*latest(bloc->selectedUITaxArea()));
    bloc->archiveTaxArea(2);
    ASSERT_EQ(fake.archives.size(), 1u);
    // An archive is recorded as a pair, area ids first and tax ids second. Archiving an area
    // leaves the second list empty.
    EXPECT_EQ(fake.archives[0].first, std::vector<int>{2});
    EXPECT_TRUE(fake.archives[0].second.empty());
    EXPECT_EQ(fake.loads, 1);
    // The test itself publishes what the areas look like after the archive. CA arrives with false
    // as its last argument, and the selection that pointed at it becomes null.
    fake.publishAreas({areaMessage(1, "WA", "WA"), areaMessage(2, "CA", "CA", false)});
    EXPECT_FALSE(*latest(bloc->selectedUITaxArea()));
    // The fallback holds one point of sale, so a stream that delivers nothing fails the check
    // instead of passing as empty.
    EXPECT_TRUE(latest(bloc->selectedUITaxAreaPoses()).value_or(UIPosList{makeTaxPos(1)}).empty());
    bloc->archiveTax(10);
    EXPECT_EQ(fake.archives[1].second, std::vector<int>{10});
}

TEST_F(TaxesBlocTest, AssigningPointsOfSaleClearsTheDeselectedOnes)
{
    const auto wa = bloc->uiTaxAreas().value().front();
    // Points of sale 1 and 2 start in WA, 3 and 4 in no area. After the change 1 stays, 2 leaves,
    // 3 joins and 4 is not involved.
    const auto kept = makeTaxPos(1, wa), dropped = makeTaxPos(2, wa), added = makeTaxPos(3), other = makeTaxPos(4);
    bloc->inPoses({kept, dropped, added, other});
    bloc->selectTaxArea(wa);
    bloc->areaEdit().selectTaxAreaByIdToEdit(1);
    EXPECT_EQ(bloc->areaPoses().posesToAssign().value().size(), 2u);
    EXPECT_EQ(latest(bloc->selectedUITaxAreaPoses())->size(), 2u);

    bloc->areaPoses().assignPosesToTaxArea({kept, added});
    bool ok = false;
    // The argument is the earlier assignment {1, 2}, compared with the new one {1, 3}. The
    // difference is point 2, so three records are sent: two with area 1 and then point 2 with area
    // 0.
    bloc->areaPoses().uploadPoses({kept, dropped}).then([&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    ASSERT_EQ(fake.posUpserts.size(), 1u);
    const auto& sent = fake.posUpserts[0];
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].tax_area_id(), 1);
    EXPECT_EQ(sent[1].tax_area_id(), 1);
    EXPECT_EQ(sent[2].tax_area_id(), 0) << "the deselected point of sale leaves the area";
    // The test's own object has lost its area too, not just the record that was sent.
    EXPECT_FALSE(dropped->taxArea);
    EXPECT_FALSE(other->taxArea);
}

TEST_F(TaxesBlocTest, TheTaxOfAnIdAndTheSearchOfAllTaxes)
{
    // The id is that of a tax, and the result is the area containing it: tax 10 gives area 1.
    // Passing 1 finds nothing, because no tax has that id.
    ASSERT_TRUE(bloc->getUiTaxAreaById(10));
    EXPECT_EQ(bloc->getUiTaxAreaById(10)->id, 1);
    EXPECT_FALSE(bloc->getUiTaxAreaById(1));
    const auto feed = taxesPickerFeed(*bloc);
    // The lower-case term finds "State tax", so the search ignores case and looks at more than the
    // code "ST".
    feed.changeTaxesSearchTerm(QStringLiteral("state"));
    EXPECT_EQ(latest(feed.uiTaxes)->size(), 1u);
    feed.changeTaxesSearchTerm(QStringLiteral("zzz"));
    EXPECT_TRUE(latest(feed.uiTaxes)->empty());
    bloc->areaFilter().inPickedState(QStringLiteral("CA"));
    EXPECT_EQ(latest(bloc->areaFilter().filteredUITaxAreas())->size(), 1u);
}

} // namespace OLP_TEST_FILE
