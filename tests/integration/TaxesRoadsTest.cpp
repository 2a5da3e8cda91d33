// The taxes bloc against the stand-in backend: an area saved with its reload (still active
// afterwards, its stored rates kept) and a failed save kept for another try, archiving, and
// points of sale assigned to an area and taken out of it again.
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kUpsertTaxes = "/taxes.TaxesService/UpsertTaxes";
} // namespace

class TaxesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        await(r.loadTaxes());
        bloc = std::make_unique<TaxesBloc>(TaxesBackend::ridozudo());
        // Both maps are empty on purpose: the bloc gets its inputs, while the tests see how tax
        // areas behave with no catalogue loaded.
        bloc->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->inProductFamilies(std::make_shared<const IdMap<products::ProductFamily>>());
        // hasValue is asked first because the list has no value until the bloc has built it.
        ASSERT_TRUE(waitUntil([this] { return bloc->uiTaxAreas().hasValue() && !bloc->uiTaxAreas().value().empty(); }));
    }

    // Looks the area up in the current list at each call, so it sees the result of a reload, which
    // a pointer kept from earlier may not. Null means the area is not listed.
    UITaxAreaPtr area(int id) const { return taxrules::areaById(bloc->uiTaxAreas().value(), id); }

    std::unique_ptr<TaxesBloc> bloc;
};

TEST_F(TaxesRoadsTest, ASavedAreaStaysActiveWithItsRulesAndAFailedSaveKeepsTheEdit)
{
    ASSERT_TRUE(area(1));
    // Counted before the save, because the reload afterwards replaces the list.
    const auto rulesBefore = area(1)->taxes.front()->items.size();
    bloc->selectTaxArea(area(1));
    bloc->areaEdit().selectTaxAreaByIdToEdit(1);
    bloc->areaEdit().changeTaxAreaDescription(QStringLiteral("Reviewed"));

    // No count is given, so the method keeps failing until clearControls below.
    server().failMethod(kUpsertTaxes, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->areaEdit().uploadTaxArea()));
    EXPECT_FALSE(errors.isEmpty()) << "the failure reaches the error alert";
    EXPECT_EQ(bloc->areaEdit().taxAreaToEdit().value()->description, "Reviewed") << "the edit stays for another try";

    server().clearControls();
    // Nothing is typed again: this upload sends the edit that the failed one left behind. Its
    // answer comes after the reload, so area(1) can be read without a wait.
    ASSERT_TRUE(await(bloc->areaEdit().uploadTaxArea()));
    ASSERT_TRUE(area(1)) << "still listed, so still active";
    EXPECT_EQ(area(1)->description, "Reviewed");
    const auto& tax = area(1)->taxes.front();
    EXPECT_TRUE(tax->active);
    // An equal number of rules shows that the save did not drop the ones the edit never touched.
    ASSERT_EQ(tax->items.size(), rulesBefore);
    for (const auto& rule : tax->items)
        EXPECT_TRUE(rule->active) << rule->saleType.toStdString();
    // The product rule of the demo keeps its product without the catalogue loaded.
    bool productRule = false;
    // The flag is needed because the loop would also pass if no rule had the type "Product".
    for (const auto& rule : tax->items)
        if (rule->itemType == QStringLiteral("Product")) {
            productRule = true;
            EXPECT_EQ(rule->productId, 1);
        }
    EXPECT_TRUE(productRule);
}

TEST_F(TaxesRoadsTest, ANewAreaWithATaxAndARuleIsSavedAndArchived)
{
    // The parts are opened from the outside in, area, tax, rule, and stored from the inside out:
    // the rule into the tax, the tax into the area, and the area to the backend. An upload before
    // these steps would send an area without them.
    bloc->areaEdit().createNewTaxArea();
    bloc->areaEdit().changeTaxAreaCode(QStringLiteral("NEWC"));
    bloc->areaEdit().changeTaxAreaState(QStringLiteral("IL"));
    bloc->areaEdit().changeTaxAreaTaxType(TaxType::county);
    bloc->areaEdit().changeTaxAreaCounty(QStringLiteral("Lake"));
    bloc->taxEdit().createNewTax();
    bloc->taxEdit().changeTaxCode(QStringLiteral("LAKE"));
    bloc->taxEdit().changeTaxDescription(QStringLiteral("Lake county tax"));
    bloc->itemEdit().createNewTaxItem();
    bloc->itemEdit().setSelectedTaxItemItemTypeToAll();
    bloc->itemEdit().changeSelectedTaxItemSaleType(QStringLiteral("Delivery"));
    // The rate is entered as text, as a user types it. 6.0625 is 97/16, which a float holds
    // exactly, so no rounding blurs the comparison after the round trip.
    bloc->itemEdit().changeSelectedTaxItemRate(QStringLiteral("6.0625"));
    ASSERT_TRUE(bloc->itemEdit().saveTaxItem());
    ASSERT_TRUE(bloc->taxEdit().validateTax());
    bloc->areaEdit().addTaxToTaxArea();
    ASSERT_TRUE(bloc->areaEdit().validateTaxArea());
    ASSERT_TRUE(await(bloc->areaEdit().uploadTaxArea()));

    // The new area's id is not known here, so it is found by its code.
    UITaxAreaPtr saved;
    for (const auto& a : bloc->uiTaxAreas().value())
        if (a->code == QStringLiteral("NEWC"))
            saved = a;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->taxType, TaxType::county);
    // These sizes are fatal checks because the first elements are read right after.
    ASSERT_EQ(saved->taxes.size(), 1u);
    ASSERT_EQ(saved->taxes[0]->items.size(), 1u);
    EXPECT_FLOAT_EQ(*saved->taxes[0]->items[0]->storedRate, 6.0625f);

    bloc->selectTaxArea(saved);
    await(bloc->archiveTaxArea(saved->id));
    // No wait is needed: the list is already up to date when archiving answers.
    EXPECT_FALSE(area(saved->id)) << "an archived area is no longer listed";
}

TEST_F(TaxesRoadsTest, AssignedPointsOfSaleGetTheAreaAndDeselectedOnesLoseIt)
{
    auto& r = Ridozudo::instance();
    await(r.loadData());
    PointOfSalesBloc poses(PointOfSalesBackend::ridozudo());
    poses.inCommissionsSubsidies({});
    // The two blocs feed each other: the points of sale go into the taxes bloc, and the tax areas
    // go back into the points of sale bloc.
    auto pipe = poses.uiPoses().listen([this](const UIPosList& list) { bloc->inPoses(list); });
    auto areasPipe = bloc->uiTaxAreas().listen([&poses](const UITaxAreaList& list) { poses.inTaxAreas(list); });
    ASSERT_TRUE(waitUntil([&] { return poses.uiPoses().hasValue() && !poses.uiPoses().value().empty(); }));

    const auto state = area(3);
    ASSERT_TRUE(state) << "the demo's state-level area";
    UIPosList all = poses.uiPoses().value();
    ASSERT_GE(all.size(), 2u);
    // These pointers keep both points of sale alive and at hand while the lists are reloaded.
    const auto first = all[0], second = all[1];
    bloc->selectTaxArea(state);
    bloc->areaEdit().selectTaxAreaByIdToEdit(3);
    // The assignment is the whole selection, not an addition: the later call with the first alone
    // deselects the second.
    bloc->areaPoses().assignPosesToTaxArea({first, second});
    ASSERT_TRUE(await(bloc->areaPoses().uploadPoses()));
    // Fetches the locations again, so that the checks read what the backend stored and not what
    // the bloc believes.
    await(r.loadSkuLocations());
    // Reads the stored tax area of a point of sale. 0 means it has none, while -1 means the point
    // of sale was not found, so a missing one cannot pass for a cleared one.
    auto taxAreaOf = [&r](int posId) {
        for (const auto& entry : *r.locationsBySkuLocationId.value())
            if (entry.second->has_point_of_sale() && entry.second->point_of_sale().id() == posId)
                return entry.second->point_of_sale().tax_area_id();
        return -1;
    };
    EXPECT_EQ(taxAreaOf(first->id), 3);
    EXPECT_EQ(taxAreaOf(second->id), 3);

    // The second is deselected: it is sent with no area, which clears it.
    bloc->areaPoses().assignPosesToTaxArea({first});
    // The upload is told which points of sale to send. The second has to be named, since it is no
    // longer in the selection and its cleared area would not be sent otherwise.
    ASSERT_TRUE(await(bloc->areaPoses().uploadPoses({first, second})));
    await(r.loadSkuLocations());
    EXPECT_EQ(taxAreaOf(first->id), 3);
    EXPECT_EQ(taxAreaOf(second->id), 0);
}

} // namespace OLP_TEST_FILE
