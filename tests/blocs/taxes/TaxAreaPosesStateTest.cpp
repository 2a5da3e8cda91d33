// The points of sale of a tax area on a stand-in backend: they follow the area being
// edited, and one upsert gives the chosen ones the selected area and takes it from those
// deselected; nothing to send answers at once.
#include <gtest/gtest.h>

#include "blocs/taxes/TaxAreaPosesState.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

struct Fixture {
    rx::BehaviorSubject<UIPosList> poses;
    rx::BehaviorSubject<UITaxAreaPtr> edited;
    UITaxAreaPtr selected;
    std::vector<std::vector<locations::PointOfSale>> sent;
    std::unique_ptr<TaxAreaPosesState> state;
    Fixture()
    {
        TaxAreaPosesBackend b;
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& p) {
            sent.push_back(p);
            return rx::Future<bool>::ready(false);
        };
        b.poses = poses;
        b.taxAreaToEdit = edited;
        b.selectedTaxArea = [this]() { return selected; };
        state = std::make_unique<TaxAreaPosesState>(b);
    }
};

} // namespace

TEST(TaxAreaPosesState, ThePointsOfSaleToAssignFollowTheEditedArea)
{
    Fixture f;
    EXPECT_FALSE(f.state->posesToAssign().hasValue()) << "no area edited yet";
    const auto wa = makeArea(1, QStringLiteral("WA"), QStringLiteral("WA"));
    f.poses.add({makeTaxPos(1, wa), makeTaxPos(2), makeTaxPos(3, wa)});
    f.edited.add(wa);
    std::vector<int> ids;
    for (const auto& p : f.state->posesToAssign().value())
        ids.push_back(p->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    f.edited.add(std::make_shared<UITaxArea>());
    EXPECT_TRUE(f.state->posesToAssign().value().empty()) << "a new area has none";
}

TEST(TaxAreaPosesState, OneUpsertOrNoneAtAll)
{
    Fixture f;
    bool answered = false, ok = false;
    f.state->uploadPoses().then([&](bool r) {
        answered = true;
        ok = r;
    });
    EXPECT_TRUE(answered && ok) << "nothing to send";
    EXPECT_TRUE(f.sent.empty());

    f.selected = makeArea(2, QStringLiteral("CA"), QStringLiteral("CA"));
    const auto chosen = makeTaxPos(5), deselected = makeTaxPos(6, f.selected);
    f.state->assignPosesToTaxArea({chosen});
    ok = true;
    f.state->uploadPoses({chosen, deselected}).then([&](bool r) { ok = r; });
    EXPECT_FALSE(ok) << "the backend's answer";
    ASSERT_EQ(f.sent.size(), 1u);
    ASSERT_EQ(f.sent[0].size(), 2u) << "a chosen point of sale is sent once";
    EXPECT_EQ(f.sent[0][0].tax_area_id(), 2);
    EXPECT_EQ(f.sent[0][1].tax_area_id(), 0);
    EXPECT_EQ(chosen->taxArea, f.selected);
    EXPECT_FALSE(deselected->taxArea);
}

} // namespace OLP_TEST_FILE
