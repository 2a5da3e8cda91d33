// The commissions bloc's rules half: building the rules with their points of sale, lines
// whose product or family is not loaded, the validations, and the editor's rows.
#include <gtest/gtest.h>

#include "blocs/commissions/CommissionRules.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The scope follows from the ids, with the product tested before the family: line(1, 7, 0) becomes
// "Product", line(3, 0, 55) becomes "ProductFamily", and two zeros give "All". The fixed rate of
// 2.5 matters, because a line without a rate is left out by toGrpc and the item counts below would
// drop.
commissions_subsidies::CommissionSubsidyItem line(int id, int productId, int familyId, const char* kind = "Commission")
{
    commissions_subsidies::CommissionSubsidyItem m;
    m.set_id(id);
    m.set_sale_type("Vending");
    m.set_product_id(productId);
    m.set_product_family_id(familyId);
    m.set_rate(2.5);
    m.set_kind(kind);
    m.set_item_type(productId ? "Product" : familyId ? "ProductFamily" : "All");
    return m;
}

// A ruleId of 0 makes a point of sale that belongs to no rule. The location is filled while still
// mutable and becomes const only through the return type.
std::shared_ptr<const locations::Location> posLocation(int sku, int posId, int ruleId)
{
    auto l = std::make_shared<locations::Location>();
    l->set_sku_location_id(sku);
    l->mutable_point_of_sale()->set_id(posId);
    l->mutable_point_of_sale()->set_commission_subsidy_id(ruleId);
    return l;
}

} // namespace

TEST(CommissionRules, RulesGetTheirPointsOfSaleAndUnloadedScopesKeepTheirIds)
{
    commissions_subsidies::CommissionSubsidy rule;
    rule.set_id(4);
    rule.set_name("Lobby");
    *rule.add_items() = line(1, 7, 0);  // product 7 loaded
    *rule.add_items() = line(2, 99, 0); // product 99 not loaded
    *rule.add_items() = line(3, 0, 55); // family 55 not loaded
    *rule.add_items() = line(4, 0, 0);
    // This rule has no lines. It is here to show that each point of sale goes to the rule it names
    // and not to whichever rule comes first.
    commissions_subsidies::CommissionSubsidy other;
    other.set_id(5);
    IdMap<commissions_subsidies::CommissionSubsidy> rules;
    rules.insert(4, std::make_shared<const commissions_subsidies::CommissionSubsidy>(rule));
    rules.insert(5, std::make_shared<const commissions_subsidies::CommissionSubsidy>(other));
    commissionrules::ProductsById products;
    auto p = std::make_shared<UIProduct>(QStringLiteral("P7"), QStringLiteral("Cola"));
    p->id = 7;
    products.insert(7, p);
    // Points of sale 11 and 13 name rule 4, 12 names rule 5, and 14 names rule 0, which is not in
    // the map, so it must appear under neither rule.
    IdMap<locations::Location> locations;
    locations.insert(1, posLocation(1, 11, 4));
    locations.insert(2, posLocation(2, 12, 5));
    locations.insert(3, posLocation(3, 13, 4));
    locations.insert(4, posLocation(4, 14, 0));

    const auto built = commissionrules::buildRules(rules, products, {}, locations);
    ASSERT_EQ(built.size(), 2u);
    const auto& lobby = *built.value(4);
    // The two entries are checked by index, so their order counts too: 11 before 13, as their
    // locations are keyed 1 and 3.
    ASSERT_EQ(lobby.pointsOfSale.size(), 2u);
    EXPECT_EQ(lobby.pointsOfSale[0].id(), 11);
    EXPECT_EQ(lobby.pointsOfSale[1].id(), 13);
    EXPECT_EQ(built.value(5)->pointsOfSale.size(), 1u);

    // Converting back is the real check for unresolved scopes. If a line whose product is missing
    // lost its id here, saving the rule would turn a line for one product into something else,
    // such as an "All" line.
    const auto sent = lobby.toGrpc();
    ASSERT_EQ(sent.items_size(), 4);
    struct Expect {
        const char* itemType;
        int productId, familyId;
    };
    const Expect expected[] = {{"Product", 7, 0}, {"Product", 99, 0}, {"ProductFamily", 0, 55}, {"All", 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent.items(i).item_type(), expected[i].itemType) << i;
        EXPECT_EQ(sent.items(i).product_id(), expected[i].productId) << i;
        EXPECT_EQ(sent.items(i).product_family_id(), expected[i].familyId) << i;
    }
}

TEST(CommissionRules, ValidationsAddTheirErrorsInOrder)
{
    UICommissionSubsidy rule;
    // A default rule has neither lines nor a name. The lists are compared whole, so noItems has to
    // come before wrongName.
    EXPECT_EQ(commissionrules::validateRule(rule), (CommissionSubsidyErrorList{CommissionSubsidyErrors::noItems, CommissionSubsidyErrors::wrongName}));
    rule.name = QStringLiteral("  ");
    rule.items.push_back(std::make_shared<UICommissionSubsidyItem>());
    EXPECT_TRUE(commissionrules::validateRule(rule).empty()) << "blanks are a name; a line without a rate is a line";

    UICommissionSubsidyItem item;
    // The sale type is set first so that the rate is the only thing left to complain about.
    item.saleType = CommissionSubsidyItemSaleType::vending;
    EXPECT_EQ(commissionrules::validateItem(item), CommissionSubsidyItemErrorList{CommissionSubsidyItemErrors::wrongRate});
    item.rate = -0.5;
    EXPECT_EQ(commissionrules::validateItem(item), CommissionSubsidyItemErrorList{CommissionSubsidyItemErrors::wrongRate});
    // Zero is the lower bound and is accepted: an absent rate and -0.5 both give wrongRate, 0
    // gives no error.
    item.rate = 0;
    EXPECT_TRUE(commissionrules::validateItem(item).empty());
    // The rate is valid by now, so the missing sale type stands alone in the list.
    item.saleType.reset();
    EXPECT_EQ(commissionrules::validateItem(item), CommissionSubsidyItemErrorList{CommissionSubsidyItemErrors::noSaleType});
}

TEST(CommissionRules, ARowHasFourSaleTypesAndRemovingItTakesOnlyItsKind)
{
    products::Product cola;
    cola.set_id(7);
    UICommissionSubsidy rule;
    // Two kinds times four sale types give 8 lines for the product, and the All row below adds 4,
    // which makes the 12 expected.
    for (auto kind : {CommissionSubsidyType::commission, CommissionSubsidyType::subsidy})
        for (auto& l : commissionrules::rowLines(ItemToApply{cola, kind}))
            rule.items.push_back(l);
    // The monostate scope stands for the All row, which has neither a product nor a family.
    for (auto& l : commissionrules::rowLines(ItemToApply{std::monostate(), CommissionSubsidyType::commission}))
        rule.items.push_back(l);
    ASSERT_EQ(rule.items.size(), 12u);
    EXPECT_EQ(rule.items[0]->saleType, CommissionSubsidyItemSaleType::vending);
    EXPECT_EQ(rule.items[3]->saleType, CommissionSubsidyItemSaleType::all);
    EXPECT_EQ(rule.toGrpc().items_size(), 0) << "lines without a rate are not sent";

    // Removal matches scope and kind together: the product's 4 subsidy lines go, 12 - 4 = 8, and
    // both commission rows remain.
    commissionrules::removeRow(rule, ItemToApply{cola, CommissionSubsidyType::subsidy});
    ASSERT_EQ(rule.items.size(), 8u);
    for (const auto& l : rule.items)
        EXPECT_EQ(l->type, CommissionSubsidyType::commission);
    // Same kind as the product's remaining lines but another scope, so 8 - 4 = 4 lines are left.
    commissionrules::removeRow(rule, ItemToApply{std::monostate(), CommissionSubsidyType::commission});
    EXPECT_EQ(rule.items.size(), 4u) << "the All row goes, the product's commission lines stay";
}

} // namespace OLP_TEST_FILE
