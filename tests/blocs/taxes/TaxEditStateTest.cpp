// The tax editor: a tax edited as a copy, its validation, each change clearing the errors,
// and the saved rules it takes by uuid.
#include <gtest/gtest.h>

#include "blocs/taxes/TaxEditState.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST(TaxEditState, ChangesWithoutATaxDoNothing)
{
    TaxEditState tax;
    tax.changeTaxCode(QStringLiteral("C"));
    tax.changePriceIncludesTax(true);
    tax.putTaxItem(makeRule(QStringLiteral("Delivery"), QStringLiteral("All"), QStringLiteral("5")));
    EXPECT_FALSE(tax.taxToEdit().hasValue());
    EXPECT_FALSE(tax.validateTax());
    EXPECT_FALSE(tax.taxErrors().hasValue());
}

TEST(TaxEditState, ATaxIsEditedAsACopyAndEachChangeClearsTheErrors)
{
    TaxEditState tax;
    const auto stored = makeTax(10, QStringLiteral("ST"), QStringLiteral("State"));
    stored->active = false;
    tax.selectTaxToEdit(*stored);
    const auto edited = tax.taxToEdit().value();
    EXPECT_NE(edited, stored);
    EXPECT_EQ(edited->uuid, stored->uuid) << "its save replaces the one it was copied from";
    EXPECT_TRUE(edited->active);
    tax.changeTaxCode(QString());
    EXPECT_FALSE(tax.validateTax());
    EXPECT_EQ(*tax.taxErrors().value(), (TaxErrorList{TaxErrors::wrongCode}));
    tax.changePriceIncludesTax(true);
    EXPECT_FALSE(tax.taxErrors().value().has_value());
    EXPECT_TRUE(edited->priceIncludesTax);
    tax.createNewTax();
    EXPECT_NE(tax.taxToEdit().value(), edited);
    EXPECT_FALSE(tax.taxErrors().value().has_value());
}

TEST(TaxEditState, ASavedRuleReplacesTheRuleOfItsUuidOrIsAppended)
{
    TaxEditState tax;
    tax.createNewTax();
    int emissions = 0;
    auto sub = tax.taxToEdit().listen([&emissions](const UITaxPtr&) { ++emissions; });
    emissions = 0;
    const auto first = makeRule(QStringLiteral("Delivery"), QStringLiteral("All"), QStringLiteral("5"));
    tax.putTaxItem(first);
    auto again = std::make_shared<UITaxItem>(*first);
    again->rate = QStringLiteral("6");
    tax.putTaxItem(again);
    tax.putTaxItem(makeRule(QStringLiteral("Vending"), QStringLiteral("All"), QStringLiteral("7")));
    const auto& items = tax.taxToEdit().value()->items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->rate, "6") << "the same uuid replaces";
    EXPECT_EQ(items[1]->rate, "7");
    EXPECT_EQ(emissions, 3) << "the tax is published again each time";
}

} // namespace OLP_TEST_FILE
