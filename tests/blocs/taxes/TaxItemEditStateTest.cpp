// The tax rule editor: what a rule applies to, its validation, and a valid rule handed to
// the tax being edited (here a TaxEditState, as the bloc wires it).
#include <gtest/gtest.h>

#include "blocs/taxes/TaxEditState.h"
#include "blocs/taxes/TaxItemEditState.h"
#include "support/TaxesFixtures.h"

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

TEST(TaxItemEditState, ChangesWithoutARuleDoNothing)
{
    Fixture f;
    f.item->changeSelectedTaxItemRate(QStringLiteral("5"));
    f.item->setSelectedTaxItemItemTypeToAll();
    EXPECT_FALSE(f.item->selectedUITaxItem().hasValue());
    EXPECT_FALSE(f.item->saveTaxItem());
    EXPECT_TRUE(f.saved.empty());
}

TEST(TaxItemEditState, WhatARuleAppliesToIsOneOfAllAFamilyOrAProduct)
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

TEST(TaxItemEditState, AValidRuleGoesIntoTheTaxReplacingItsEarlierCopy)
{
    Fixture f;
    f.tax.createNewTax();
    f.item->createNewTaxItem();
    EXPECT_FALSE(f.item->saveTaxItem());
    EXPECT_EQ(*f.item->taxItemErrors().value(), (TaxItemErrorList{TaxItemErrors::wrongTaxRate, TaxItemErrors::noItemType}));
    EXPECT_TRUE(f.saved.empty()) << "an invalid rule is not handed on";

    f.item->changeSelectedTaxItemRate(QStringLiteral("5"));
    f.item->setSelectedTaxItemItemTypeToAll();
    f.item->changeSelectedTaxItemSaleType(QStringLiteral("Delivery"));
    EXPECT_FALSE(f.item->taxItemErrors().value().has_value()) << "a change clears the errors";
    ASSERT_TRUE(f.item->saveTaxItem());
    ASSERT_EQ(f.saved.size(), 1u);
    ASSERT_EQ(f.tax.taxToEdit().value()->items.size(), 1u);

    auto stored = *f.tax.taxToEdit().value()->items[0];
    stored.active = false;
    f.item->selectUiTaxItem(stored);
    EXPECT_TRUE(f.item->selectedUITaxItem().value()->active) << "an active copy";
    f.item->changeSelectedTaxItemRate(QStringLiteral("6"));
    ASSERT_TRUE(f.item->saveTaxItem());
    ASSERT_EQ(f.tax.taxToEdit().value()->items.size(), 1u) << "the same uuid replaces";
    EXPECT_EQ(f.tax.taxToEdit().value()->items[0]->rate, "6");
}

} // namespace OLP_TEST_FILE
