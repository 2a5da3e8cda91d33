// The commission rule editor on a stand-in backend: a new line is part of the rule at once,
// a line's rate only from text that reads as a number, a saved line replacing its earlier
// copy, the rows of the editor, and the rule's save (selected first, nothing without a rule).
#include <gtest/gtest.h>

#include "blocs/commissions/CommissionRuleEditState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// `calls` keeps one sequence for selecting and sending, so their order can be checked. The
// functions capture `this`, so the fixture has to stay where it was built. `succeed` is read when
// a save is sent.
struct Fixture {
    std::vector<commissions_subsidies::CommissionSubsidy> sent;
    QStringList calls;
    bool succeed = true;
    std::unique_ptr<CommissionRuleEditState> edit;
    Fixture()
    {
        CommissionRuleEditBackend b;
        b.upsertRule = [this](const commissions_subsidies::CommissionSubsidy& rule) {
            calls << QStringLiteral("upsert");
            sent.push_back(rule);
            return rx::Future<bool>::ready(succeed);
        };
        b.selectRule = [this](const std::shared_ptr<UICommissionSubsidy>& rule) {
            calls << QStringLiteral("select %1").arg(rule ? rule->name : QStringLiteral("none"));
        };
        edit = std::make_unique<CommissionRuleEditState>(b);
    }
};

// Builds a new message on each call. Two families with the same id are equal only by value, which
// matters where a line is removed again.
products::ProductFamily family(int id)
{
    products::ProductFamily f;
    f.set_id(id);
    f.set_name("Snacks");
    return f;
}

} // namespace

TEST(CommissionRuleEditState, NothingChangesOrIsSentWithoutARule)
{
    Fixture f;
    f.edit->changeCommissionSubsidyName(QStringLiteral("A"));
    // Without a rule this is ignored; it does not start a rule of its own.
    f.edit->addNewProductFamily(ItemToApply{family(4), CommissionSubsidyType::commission});
    EXPECT_FALSE(f.edit->editedCommissionSubsidy().hasValue());
    EXPECT_FALSE(f.edit->validateCommissionSubsidy());
    // The future is already answered with false, so a caller can treat it like a refused save.
    EXPECT_FALSE(f.edit->uploadCommissionSubsidy().value());
    // Neither a select nor an upsert was recorded, so the check for a rule comes before both.
    EXPECT_TRUE(f.calls.isEmpty());
    EXPECT_FALSE(f.edit->saveCommissionSubsidyItem());
}

TEST(CommissionRuleEditState, ANewLineIsPartOfTheRuleAtOnce)
{
    Fixture f;
    f.edit->createNewCommissionSubsidy();
    int ruleEmissions = 0;
    // The subscription is kept in a variable so that it lasts through the test.
    auto sub = f.edit->editedCommissionSubsidy().listen([&ruleEmissions](const auto&) { ++ruleEmissions; });
    // Listening may deliver the current rule at once. Setting the count back leaves only what the
    // new line causes.
    ruleEmissions = 0;
    f.edit->createNewCommissionSubsidyItem(CommissionSubsidyType::subsidy, CommissionSubsidyItemSaleType::vending,
                                           CommissionSubsidyItemType::productFamily, ItemToApply{family(4), CommissionSubsidyType::subsidy});
    const auto rule = f.edit->editedCommissionSubsidy().value();
    ASSERT_EQ(rule->items.size(), 1u);
    const auto line = f.edit->editedCommissionSubsidyItem().value();
    // The line being edited and the one in the rule are the same object, so changes to a new line
    // show in the rule without a save.
    EXPECT_EQ(rule->items[0], line);
    EXPECT_EQ(line->type, CommissionSubsidyType::subsidy);
    ASSERT_TRUE(line->productFamily.has_value());
    EXPECT_EQ(line->productFamily->id(), 4);
    EXPECT_FALSE(line->product.has_value()) << "a family line takes no product";
    // One emission for the whole step, so listeners never see the rule in between.
    EXPECT_EQ(ruleEmissions, 1);
    EXPECT_FALSE(f.edit->commissionSubsidyItemErrors().value().has_value());
}

TEST(CommissionRuleEditState, ARateOnlyFromANumberAndASavedLineReplacesItsCopy)
{
    Fixture f;
    f.edit->createNewCommissionSubsidy();
    // A line for all products needs neither a product nor a family, so the missing rate is its
    // only error.
    f.edit->createNewCommissionSubsidyItem(CommissionSubsidyType::commission, CommissionSubsidyItemSaleType::all,
                                           CommissionSubsidyItemType::all, ItemToApply{});
    EXPECT_FALSE(f.edit->saveCommissionSubsidyItem());
    EXPECT_EQ(*f.edit->commissionSubsidyItemErrors().value(), CommissionSubsidyItemErrorList{CommissionSubsidyItemErrors::wrongRate});

    const auto rule = f.edit->editedCommissionSubsidy().value();
    // Unlike a new line, a selected one is edited as a copy. The rule keeps its old line until the
    // copy is saved, so the edit can be given up.
    f.edit->selectCommissionSubsidyItemToEdit(*rule->items[0]);
    const auto copy = f.edit->editedCommissionSubsidyItem().value();
    EXPECT_NE(copy, rule->items[0]);
    for (const char* text : {"abc", "", "inf"}) {
        f.edit->changeCommissionSubsidyItemRate(QString::fromUtf8(text));
        EXPECT_FALSE(copy->rate.has_value()) << text;
    }
    // Blanks around the number are allowed.
    f.edit->changeCommissionSubsidyItemRate(QStringLiteral(" 2.5 "));
    EXPECT_DOUBLE_EQ(copy->rate.value_or(0), 2.5);
    f.edit->changeCommissionSubsidyItemRateType(CommissionSubsidyItemRateType::perUnitAmount);
    EXPECT_FALSE(f.edit->commissionSubsidyItemErrors().value().has_value()) << "a change clears the errors";
    ASSERT_TRUE(f.edit->saveCommissionSubsidyItem());
    ASSERT_EQ(rule->items.size(), 1u) << "the same uuid replaces";
    // The copy itself goes into the rule, in the place of the line with the same uuid. Adding it
    // instead would leave two lines.
    EXPECT_EQ(rule->items[0], copy);
}

TEST(CommissionRuleEditState, TheRuleIsSelectedThenSent)
{
    for (const bool succeed : {true, false}) {
        Fixture f;
        f.succeed = succeed;
        f.edit->createNewCommissionSubsidy();
        EXPECT_FALSE(f.edit->validateCommissionSubsidy());
        // A new rule has neither lines nor a name. The missing lines are listed first.
        EXPECT_EQ(*f.edit->commissionSubsidyErrors().value(),
                  (CommissionSubsidyErrorList{CommissionSubsidyErrors::noItems, CommissionSubsidyErrors::wrongName}));
        f.edit->changeCommissionSubsidyName(QStringLiteral("Route bonus"));
        EXPECT_FALSE(f.edit->commissionSubsidyErrors().value().has_value());
        f.edit->addNewProductFamily(ItemToApply{family(4), CommissionSubsidyType::commission});
        EXPECT_TRUE(f.edit->validateCommissionSubsidy());
        // The future carries the answer of the backend, so both outcomes have to come through
        // unchanged.
        EXPECT_EQ(f.edit->uploadCommissionSubsidy().value(), succeed);
        // The rule is selected before the answer is known, and a refused save does not take the
        // selection back.
        EXPECT_EQ(f.calls, (QStringList{QStringLiteral("select Route bonus"), QStringLiteral("upsert")}));
        ASSERT_EQ(f.sent.size(), 1u);
        EXPECT_EQ(f.sent[0].name(), "Route bonus");
        // The argument is a newly built item, so the line is found by its values and not by
        // identity. The rule is still open for editing after the upload, whatever the answer was.
        f.edit->removeCommissionSubsidy(ItemToApply{family(4), CommissionSubsidyType::commission});
        EXPECT_TRUE(f.edit->editedCommissionSubsidy().value()->items.empty());
    }
}

} // namespace OLP_TEST_FILE
