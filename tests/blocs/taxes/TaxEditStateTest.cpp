// The tax and rule editors: a rule's edits, its validation, and the saved rule put into the
// tax being edited by uuid.
#include <gtest/gtest.h>

#include "blocs/taxes/TaxEditState.h"
#include "blocs/taxes/TaxItemEditState.h"
#include "support/TaxFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

struct Fixture {
    TaxEditState tax;
    std::vector<UITaxItemPtr> saved;
    std::unique_ptr<TaxItemEditState> item;
    Fixture()
    {
        TaxItemEditBackend b;
        b.itemSaved = [this](const UITaxItemPtr& i) {
            saved.push_back(i);
            tax.putTaxItem(i);
        };
        item = std::make_unique<TaxItemEditState>(b);
    }
};

} // namespace

TEST(TaxEditState, ChangesWithoutATaxOrRuleDoNothing)
{
    Fixture f;
    f.tax.changeTaxCode(QStringLiteral("C"));
    f.tax.putTaxItem(makeRule(QStringLiteral("Delivery"), QStringLiteral("All"), QStringLiteral("5")));
    EXPECT_FALSE(f.tax.taxToEdit().hasValue());
    EXPECT_FALSE(f.tax.validateTax());
    f.item->changeSelectedTaxItemRate(QStringLiteral("5"));
    EXPECT_FALSE(f.item->selectedUITaxItem().hasValue());
    EXPECT_FALSE(f.item->saveTaxItem());
    EXPECT_TRUE(f.saved.empty());
}

TEST(TaxEditState, ATaxIsEditedAsACopyAndEachChangeClearsTheErrors)
{
    Fixture f;
    const auto stored = makeTax(10, QStringLiteral("ST"), QStringLiteral("State"));
    stored->active = false;
    f.tax.selectTaxToEdit(*stored);
    const auto edited = f.tax.taxToEdit().value();
    EXPECT_NE(edited, stored);
    EXPECT_EQ(edited->uuid, stored->uuid) << "its save replaces the one it was copied from";
    EXPECT_TRUE(edited->active);
    f.tax.changeTaxCode(QString());
    EXPECT_FALSE(f.tax.validateTax());
    EXPECT_EQ(*f.tax.taxErrors().value(), (TaxErrorList{TaxErrors::wrongCode}));
    f.tax.changePriceIncludesTax(true);
    EXPECT_FALSE(f.tax.taxErrors().value().has_value());
    EXPECT_TRUE(edited->priceIncludesTax);
}

TEST(TaxEditState, WhatARuleAppliesToIsOneOfAllAFamilyOrAProduct)
{
    Fixture f;
    f.item->createNewTaxItem();
    f.item->setSelectedTaxItemProductFamily(makeFamily(4, "Snacks"));
    auto rule = f.item->selectedUITaxItem().value();
    EXPECT_EQ(rule->itemType, "ProductFamily");
    EXPECT_EQ(rule->productFamilyId, 4);
    f.item->setSelectedTaxItemProduct(77, nullptr);
    EXPECT_EQ(rule->itemType, "Product");
    EXPECT_EQ(rule->productId, 77);
    EXPECT_FALSE(rule->productFamily.has_value());
    EXPECT_EQ(rule->productFamilyId, 0);
    f.item->setSelectedTaxItemItemTypeToAll();
    EXPECT_EQ(rule->itemType, "All");
    EXPECT_EQ(rule->productId, 0);
}

TEST(TaxEditState, AValidRuleGoesIntoTheTaxReplacingItsEarlierCopy)
{
    Fixture f;
    f.tax.createNewTax();
    int taxEmissions = 0;
    auto sub = f.tax.taxToEdit().listen([&taxEmissions](const UITaxPtr&) { ++taxEmissions; });
    taxEmissions = 0;

    f.item->createNewTaxItem();
    EXPECT_FALSE(f.item->saveTaxItem());
    EXPECT_EQ(*f.item->taxItemErrors().value(), (TaxItemErrorList{TaxItemErrors::wrongTaxRate, TaxItemErrors::noItemType}));
    EXPECT_TRUE(f.saved.empty()) << "an invalid rule is not handed on";

    f.item->changeSelectedTaxItemRate(QStringLiteral("5"));
    f.item->setSelectedTaxItemItemTypeToAll();
    f.item->changeSelectedTaxItemSaleType(QStringLiteral("Delivery"));
    EXPECT_FALSE(f.item->taxItemErrors().value().has_value());
    ASSERT_TRUE(f.item->saveTaxItem());
    ASSERT_EQ(f.tax.taxToEdit().value()->items.size(), 1u);
    EXPECT_EQ(taxEmissions, 1) << "the tax is published again";

    f.item->selectUiTaxItem(*f.tax.taxToEdit().value()->items[0]);
    f.item->changeSelectedTaxItemRate(QStringLiteral("6"));
    ASSERT_TRUE(f.item->saveTaxItem());
    ASSERT_EQ(f.tax.taxToEdit().value()->items.size(), 1u) << "the same uuid replaces";
    EXPECT_EQ(f.tax.taxToEdit().value()->items[0]->rate, "6");
}

} // namespace OLP_TEST_FILE
