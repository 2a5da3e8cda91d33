// The rules half of the commissions bloc against the stand-in backend: a new rule saved
// with its line and found after the reload, saved again and still active, given to a point
// of sale and taken from it again, then archived.
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICommissionSubsidy.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class CommissionRulesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        await(r.loadData());
        await(r.loadCommssionsSubsidies());
        await(r.loadProductsFamilies());
        bloc = std::make_unique<CommissionSubsidyBloc>(CommissionSubsidyBackend::ridozudo());
        // The rules made here apply to all items, so an empty product map and no customers are
        // enough as input.
        bloc->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->inCustomers({});
        poses = std::make_unique<PointOfSalesBloc>(PointOfSalesBackend::ridozudo());
        poses->inCommissionsSubsidies({});
        // The listener uses bloc through this, so bloc has to exist before the pipe is set up.
        posesPipe = poses->uiPoses().listen([this](const UIPosList& list) { bloc->inPoses(list); });
        // The assignment test takes the front of this list, which needs at least one entry.
        ASSERT_TRUE(waitUntil([this] { return poses->uiPoses().hasValue() && !poses->uiPoses().value().empty(); }));
        ASSERT_TRUE(waitUntil([this] { return static_cast<bool>(bloc->uiCommissionsSubsidies().valueOr(nullptr)); }));
    }

    // The listed rule of that code, or none.
    std::shared_ptr<UICommissionSubsidy> ruleOfCode(const QString& code) const
    {
        // Null until the first list has arrived. An archived rule may still be found here, so
        // callers look at its active flag.
        const auto rules = bloc->uiCommissionsSubsidies().valueOr(nullptr);
        if (rules)
            for (const auto& entry : *rules)
                if (entry.second && entry.second->code == code)
                    return entry.second;
        return nullptr;
    }

    // The rule id the stand-in holds for the point of sale (-1: not found).
    static int storedRuleOf(int posId)
    {
        auto& r = Ridozudo::instance();
        // Loaded afresh on each call, so the answer is what the backend stored and not what the
        // bloc believes.
        await(r.loadSkuLocations());
        for (const auto& entry : *r.locationsBySkuLocationId.value())
            if (entry.second->has_point_of_sale() && entry.second->point_of_sale().id() == posId)
                return entry.second->point_of_sale().commission_subsidy_id();
        return -1;
    }

    // Members are destroyed in reverse order: the subscription first, then its source, and last
    // the bloc that its listener calls.
    std::unique_ptr<CommissionSubsidyBloc> bloc;
    std::unique_ptr<PointOfSalesBloc> poses;
    rx::Subscription posesPipe;
};

TEST_F(CommissionRulesRoadsTest, ARuleIsSavedStaysActiveIsAssignedUnassignedAndArchived)
{
    const QString code = QStringLiteral("ROADS-1");
    bloc->ruleEdit().createNewCommissionSubsidy();
    bloc->ruleEdit().changeCommissionSubsidyName(QStringLiteral("Roads rule"));
    bloc->ruleEdit().changeCommissionSubsidyCode(code);
    bloc->ruleEdit().createNewCommissionSubsidyItem(CommissionSubsidyType::commission, CommissionSubsidyItemSaleType::all,
                                         CommissionSubsidyItemType::all, ItemToApply{});
    // The rate is handed over as text, as typed into a field, and is compared as the number 7.5
    // after the reload.
    bloc->ruleEdit().changeCommissionSubsidyItemRate(QStringLiteral("7.5"));
    // The order matters: the line is saved into the rule, then the rule is validated, and only
    // then uploaded.
    ASSERT_TRUE(bloc->ruleEdit().saveCommissionSubsidyItem());
    ASSERT_TRUE(bloc->ruleEdit().validateCommissionSubsidy());
    ASSERT_TRUE(await(bloc->ruleEdit().uploadCommissionSubsidy()));
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(ruleOfCode(code)); })) << "the reload lists the new rule";
    auto saved = ruleOfCode(code);
    // An id of 1 or more shows that the rule came back stored, since a new one has none to begin
    // with.
    ASSERT_GE(saved->id, 1);
    EXPECT_TRUE(saved->active);
    ASSERT_EQ(saved->items.size(), 1u);
    EXPECT_DOUBLE_EQ(saved->items.front()->rate.value_or(0), 7.5);

    // Saved again with a new description: the stand-in keeps it active.
    bloc->ruleEdit().selectCommissionSubsidyToEdit(*saved);
    bloc->ruleEdit().changeCommissionSubsidyDescription(QStringLiteral("second save"));
    ASSERT_TRUE(bloc->ruleEdit().validateCommissionSubsidy());
    ASSERT_TRUE(await(bloc->ruleEdit().uploadCommissionSubsidy()));
    // The code alone would match the rule from the first save at once; the new description tells
    // that the second save has been reloaded.
    ASSERT_TRUE(waitUntil([&] { return ruleOfCode(code) && ruleOfCode(code)->description == QStringLiteral("second save"); }));
    // Fetched again, because the pointer held so far may still be the rule as first saved.
    saved = ruleOfCode(code);
    EXPECT_TRUE(saved->active) << "a save does not deactivate the rule";
    ASSERT_EQ(saved->items.size(), 1u);
    EXPECT_TRUE(saved->items.front()->active) << "nor its line";

    // Given to a point of sale, then taken from it.
    const auto pos = poses->uiPoses().value().front();
    // uploadPoses() takes no rule, so the selection made here decides which one is given out.
    bloc->selectCommissionSubsidy(saved);
    bloc->rulePoses().inPosesToAssign({pos});
    // Both lists are set before each upload. Without the emptied assign list in the second round,
    // the same point of sale would stand in both.
    bloc->rulePoses().inPosesToUnassign({});
    ASSERT_TRUE(await(bloc->rulePoses().uploadPoses()));
    EXPECT_EQ(storedRuleOf(pos->id), saved->id);
    bloc->rulePoses().inPosesToAssign({});
    bloc->rulePoses().inPosesToUnassign({pos});
    ASSERT_TRUE(await(bloc->rulePoses().uploadPoses()));
    // 0 means no rule, whereas -1 would mean the point of sale was not found at all.
    EXPECT_EQ(storedRuleOf(pos->id), 0);

    ASSERT_TRUE(await(bloc->archiveCommissionSubsidy(saved->id)));
    // Either outcome counts as archived: the rule has left the list, or it is still listed but
    // inactive.
    ASSERT_TRUE(waitUntil([&] {
        const auto listed = ruleOfCode(code);
        return !listed || !listed->active;
    })) << "an archived rule is no longer an active one";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CommissionRulesRoadsTest, AFailedSaveReportsFalseAndListsNothingNew)
{
    const QString code = QStringLiteral("ROADS-2");
    bloc->ruleEdit().createNewCommissionSubsidy();
    bloc->ruleEdit().changeCommissionSubsidyName(QStringLiteral("Refused rule"));
    bloc->ruleEdit().changeCommissionSubsidyCode(code);
    bloc->ruleEdit().createNewCommissionSubsidyItem(CommissionSubsidyType::subsidy, CommissionSubsidyItemSaleType::vending,
                                         CommissionSubsidyItemType::all, ItemToApply{});
    bloc->ruleEdit().changeCommissionSubsidyItemRate(QStringLiteral("2"));
    ASSERT_TRUE(bloc->ruleEdit().saveCommissionSubsidyItem());
    ASSERT_TRUE(bloc->ruleEdit().validateCommissionSubsidy());
    // Set only after the local steps, so nothing but the upload of the rule meets the failure.
    server().failMethod("/commissions_subsidies.CommissionsSubsidiesService/UpsertCommissionsSubsidies", grpc::StatusCode::UNAVAILABLE,
                        "down");
    // The refused call completes with false; it does not throw out of await.
    EXPECT_FALSE(await(bloc->ruleEdit().uploadCommissionSubsidy()));
    // Gives a late reload time to arrive, so the missing rule below is not merely one that has not
    // been listed yet.
    settle();
    EXPECT_FALSE(ruleOfCode(code));
    EXPECT_TRUE(bloc->ruleEdit().editedCommissionSubsidy().valueOr(nullptr)) << "the edit is kept for another try";
    EXPECT_FALSE(errors.isEmpty()) << "the failure reaches the error alert";
}

} // namespace OLP_TEST_FILE
