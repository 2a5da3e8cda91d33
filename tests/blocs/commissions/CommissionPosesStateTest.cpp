// The points of sale of a commission rule on a stand-in backend: they follow the edited
// rule, and one save gives the chosen the selected rule and the others none, then the
// rules reload whatever the answer.
#include <gtest/gtest.h>

#include "blocs/commissions/CommissionPosesState.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Each call makes a new object, so two rules with the same id are still different pointers.
std::shared_ptr<UICommissionSubsidy> rule(int id)
{
    auto r = std::make_shared<UICommissionSubsidy>();
    r->id = id;
    return r;
}

std::shared_ptr<UIPos> pos(int id, std::shared_ptr<UICommissionSubsidy> of = nullptr)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->commissionSubsidyId = std::move(of);
    return p;
}

// The backend functions capture `this`, so a fixture must not be moved or copied. `succeed` and
// `selected` are read when a save runs, which lets a test set them after the state has been built.
struct Fixture {
    rx::BehaviorSubject<UIPosList> poses;
    rx::BehaviorSubject<std::shared_ptr<UICommissionSubsidy>> edited;
    std::shared_ptr<UICommissionSubsidy> selected;
    std::vector<std::vector<locations::PointOfSale>> sent;
    int loads = 0;
    bool succeed = true;
    std::unique_ptr<CommissionPosesState> state;
    Fixture()
    {
        CommissionPosesBackend b;
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& p) {
            sent.push_back(p);
            return rx::Future<bool>::ready(succeed);
        };
        b.loadRules = [this]() {
            ++loads;
            return rx::Future<rx::Unit>::ready(rx::Unit());
        };
        b.poses = poses;
        b.editedRule = edited;
        b.selectedRule = [this]() { return selected; };
        state = std::make_unique<CommissionPosesState>(b);
    }
};

} // namespace

TEST(CommissionPosesState, ThePointsOfSaleToAssignFollowTheEditedRule)
{
    Fixture f;
    // Both lists start out empty but present, so value() can be read before anything was emitted.
    EXPECT_TRUE(f.state->posesToUnassign().value().empty());
    const auto r = rule(3);
    // Points of sale 1 and 3 hold the edited rule and 2 holds none, which gives the ids 1 and 3 in
    // list order.
    f.poses.add({pos(1, r), pos(2), pos(3, r)});
    f.edited.add(r);
    std::vector<int> ids;
    for (const auto& p : f.state->posesToAssign().value())
        ids.push_back(p->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    // Without an edited rule the list empties; it does not keep the points of sale of the previous
    // one.
    f.edited.add(nullptr);
    EXPECT_TRUE(f.state->posesToAssign().value().empty());
}

TEST(CommissionPosesState, OneSaveForBothListsThenTheRulesReload)
{
    for (const bool succeed : {true, false}) {
        Fixture f;
        f.succeed = succeed;
        f.selected = rule(3);
        // The rule of `taken` has the id of the selected one but is another object.
        const auto given = pos(1), taken = pos(2, rule(3));
        f.state->inPosesToAssign({given});
        f.state->inPosesToUnassign({taken});
        EXPECT_EQ(f.state->uploadPoses().value(), succeed);
        EXPECT_EQ(f.loads, 1);
        ASSERT_EQ(f.sent.size(), 1u);
        ASSERT_EQ(f.sent[0].size(), 2u);
        // The points of sale to assign come first and carry the selected rule's id. Those taken
        // off follow with 0, which stands for no rule.
        EXPECT_EQ(f.sent[0][0].commission_subsidy_id(), 3);
        EXPECT_EQ(f.sent[0][1].commission_subsidy_id(), 0);
        // Holds for a failed save as well, since the loop runs both outcomes: the object in memory
        // gets the rule either way, and the reload counted above follows in both cases.
        EXPECT_EQ(given->commissionSubsidyId, f.selected);
        EXPECT_TRUE(taken->commissionSubsidyId) << "the one taken off keeps its rule until the reload";
    }
}

} // namespace OLP_TEST_FILE
