// The tax area editor on a stand-in backend: an area edited as a copy of a listed one, the
// tax being edited put into it, the save that updates the selected area and reloads the
// taxes whatever the outcome, and the saves that send nothing.
#include <gtest/gtest.h>

#include "blocs/taxes/TaxAreaEditState.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

struct Fixture {
    rx::BehaviorSubject<UITaxAreaList> areas;
    rx::BehaviorSubject<UITaxPtr> taxToEdit;
    UITaxAreaPtr selected;
    int selectedChanges = 0;
    std::vector<std::vector<taxes::TaxArea>> upserts;
    int loads = 0;
    bool succeed = true;
    std::unique_ptr<TaxAreaEditState> edit;
    Fixture()
    {
        areas.add({makeArea(1, QStringLiteral("WA"), QStringLiteral("WA"), {}, {}, {makeTax(10, QStringLiteral("ST"), QStringLiteral("State"))})});
        TaxAreaEditBackend b;
        b.upsertTaxes = [this](const std::vector<taxes::TaxArea>& a) {
            upserts.push_back(a);
            return rx::Future<bool>::ready(succeed);
        };
        b.loadTaxes = [this]() {
            ++loads;
            return rx::Future<rx::Unit>::ready(rx::Unit());
        };
        b.taxAreas = areas;
        b.taxToEdit = taxToEdit;
        b.selectedTaxArea = [this]() { return selected; };
        b.selectedTaxAreaChanged = [this]() { ++selectedChanges; };
        edit = std::make_unique<TaxAreaEditState>(b);
    }
};

std::optional<bool> outcome(const rx::Future<bool>& f)
{
    std::optional<bool> out;
    f.then([&out](bool ok) { out = ok; });
    return out;
}

} // namespace

TEST(TaxAreaEditState, AnAreaIsEditedAsACopyOfTheListedOne)
{
    Fixture f;
    f.edit->addNewProductFamily(makeFamily(4, "Snacks"));
    f.edit->selectTaxAreaByIdToEdit(99);
    EXPECT_FALSE(f.edit->taxAreaToEdit().hasValue()) << "no listed area has the id";
    EXPECT_EQ(f.edit->addedProductFamilies().value().size(), 1u) << "nothing started";

    f.edit->selectTaxAreaByIdToEdit(1);
    const auto edited = f.edit->taxAreaToEdit().value();
    ASSERT_TRUE(edited);
    EXPECT_NE(edited, f.areas.value().front());
    EXPECT_EQ(edited->code, "WA");
    EXPECT_TRUE(f.edit->addedProductFamilies().value().empty());
    f.edit->changeTaxAreaCode(QStringLiteral("WA2"));
    EXPECT_EQ(f.areas.value().front()->code, "WA") << "the listed area is untouched";
}

TEST(TaxAreaEditState, TheTaxBeingEditedGoesIntoTheArea)
{
    Fixture f;
    f.edit->createNewTaxArea();
    f.edit->addTaxToTaxArea();
    EXPECT_TRUE(f.edit->taxAreaToEdit().value()->taxes.empty()) << "no tax being edited";
    const auto tax = makeTax(0, QStringLiteral("C"), QStringLiteral("D"));
    f.taxToEdit.add(tax);
    f.edit->addTaxToTaxArea();
    f.edit->addTaxToTaxArea();
    ASSERT_EQ(f.edit->taxAreaToEdit().value()->taxes.size(), 1u);
    f.edit->deleteTaxFromTaxArea(tax);
    EXPECT_TRUE(f.edit->taxAreaToEdit().value()->taxes.empty());
    f.edit->addExitingTaxToTaxArea(tax);
    EXPECT_EQ(f.edit->taxAreaToEdit().value()->taxes.size(), 1u);
}

TEST(TaxAreaEditState, ASaveUpdatesTheSelectedAreaAndReloadsWhateverTheOutcome)
{
    for (const bool succeed : {true, false}) {
        Fixture f;
        f.succeed = succeed;
        f.selected = makeArea(1, QStringLiteral("WA"), QStringLiteral("WA"));
        f.edit->selectTaxAreaByIdToEdit(1);
        f.edit->changeTaxAreaDescription(QStringLiteral("Washington"));
        auto archived = makeTax(11, QStringLiteral("OLD"));
        archived->active = false;
        f.edit->addExitingTaxToTaxArea(archived);
        EXPECT_EQ(outcome(f.edit->uploadTaxArea()), succeed);
        EXPECT_EQ(f.loads, 1);
        ASSERT_EQ(f.upserts.size(), 1u);
        EXPECT_EQ(f.upserts[0][0].description(), "Washington");
        EXPECT_EQ(f.selected->description, "Washington");
        ASSERT_EQ(f.selected->taxes.size(), 1u) << "only the active taxes";
        EXPECT_EQ(f.selected->taxes[0]->code, "ST");
        EXPECT_EQ(f.selectedChanges, 1);
    }
}

TEST(TaxAreaEditState, NothingIsSentWithoutAnAreaOrWithARateThatIsNoNumber)
{
    Fixture f;
    EXPECT_EQ(outcome(f.edit->uploadTaxArea()), false);
    EXPECT_FALSE(f.edit->validateTaxArea());

    f.edit->createNewTaxArea();
    auto tax = makeTax(0, QStringLiteral("C"), QStringLiteral("D"));
    tax->items.push_back(makeRule(QStringLiteral("Delivery"), QStringLiteral("All"), QStringLiteral("abc")));
    f.edit->addExitingTaxToTaxArea(tax);
    EXPECT_EQ(outcome(f.edit->uploadTaxArea()), false);
    EXPECT_TRUE(f.upserts.empty());
    EXPECT_EQ(f.loads, 0);
    EXPECT_EQ(f.selectedChanges, 0);
}

} // namespace OLP_TEST_FILE
