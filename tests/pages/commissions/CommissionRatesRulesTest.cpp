// The rates table of a commission rule: the rate texts in their two forms, the family
// rows with their search and sort, and the product rows.
#include <gtest/gtest.h>

#include "pages/commissions/CommissionRatesRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::commissionrates;

namespace {

// Builds commission lines in memory and checks how they become rate texts, family and product
// rows, and the editor's grid. The line builder makes lines for a family, a product or neither,
// and neither means the "All" row. Ids are computed from the names, so two lines of one name fall
// into the same row without the test handing out ids. Rows are mostly compared by their labels
// alone, which checks content and order together.
UICommissionSubsidyItemPtr line(CommissionSubsidyItemSaleType sale, std::optional<double> rate, const char* family = nullptr,
                                const char* product = nullptr, CommissionSubsidyType kind = CommissionSubsidyType::commission)
{
    auto l = std::make_shared<UICommissionSubsidyItem>();
    l->saleType = sale;
    l->rate = rate;
    l->type = kind;
    if (family) {
        products::ProductFamily f;
        // The remainder plus 1 lies between 1 and 1000, so it cannot be 0, the id that the editor
        // grid lists for its "All" row.
        f.set_id(static_cast<int>(qHash(QString::fromUtf8(family)) % 1000 + 1));
        f.set_name(family);
        l->productFamily = f;
    }
    if (product) {
        products::Product p;
        p.set_id(static_cast<int>(qHash(QString::fromUtf8(product)) % 1000 + 1));
        p.set_title(product);
        l->product = p;
    }
    return l;
}

QStringList labels(const std::vector<Row>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.label;
    return out;
}

} // namespace

TEST(CommissionRatesRules, RateTextsHaveTheirTwoForms)
{
    using S = CommissionSubsidyItemSaleType;
    auto percent = line(S::vending, 12.5);
    auto perUnit = line(S::vending, 0.25);
    perUnit->rateType = CommissionSubsidyItemRateType::perUnitAmount;
    auto none = line(S::vending, std::nullopt);
    EXPECT_EQ(itemRateString(percent.get()), "12.50%");
    // The temporary line lives until the end of the whole statement, so the raw pointer is valid
    // during the call.
    EXPECT_EQ(itemRateString(line(S::vending, 7).get()), "7.00%");
    EXPECT_EQ(itemRateString(perUnit.get()), "$0.25");
    EXPECT_EQ(itemRateString(none.get()), "X");
    EXPECT_EQ(itemRateString(nullptr), "X");
    // A line without a rate and no line at all read the same in both forms: "X" in the table,
    // blank in the editor.
    EXPECT_EQ(itemRateString(none.get(), RateForm::editor), "");
    EXPECT_EQ(itemRateString(nullptr, RateForm::editor), "");
}

TEST(CommissionRatesRules, FamilyRowsAreSearchedAndSortedProductRowsKeepTheirOrder)
{
    using S = CommissionSubsidyItemSaleType;
    UICommissionSubsidy rule;
    rule.items = {line(S::vending, 2, nullptr),          line(S::vending, 5, "Snacks"), line(S::delivery, 1, "Snacks"),
                  line(S::vending, 3, "Drinks"),         line(S::market, 9, "Drinks"),  line(S::vending, 4, nullptr, "Cola"),
                  line(S::all, 8, nullptr, "Chips"),     line(S::vending, 1, nullptr, "Apple"),
                  line(S::vending, 99, "Candy", nullptr, CommissionSubsidyType::subsidy)};
    // Column 0 is Vending, and false sorts downwards: Snacks 5, Drinks 3, All 2. The product lines
    // and the Candy subsidy stay out.
    EXPECT_EQ(labels(familyRows(rule, CommissionSubsidyType::commission, "", 0, false)), (QStringList{"Snacks", "Drinks", "All"}));
    EXPECT_EQ(labels(familyRows(rule, CommissionSubsidyType::commission, "", 0, true)), (QStringList{"All", "Drinks", "Snacks"}));
    // Column 1 holds only the 9 of Drinks, which therefore leads. The other two tie at 0 and come
    // out in the order they have in the rule.
    EXPECT_EQ(labels(familyRows(rule, CommissionSubsidyType::commission, "", 1, false)), (QStringList{"Drinks", "All", "Snacks"}))
        << "an empty Micromarket cell counts as 0";
    EXPECT_EQ(labels(familyRows(rule, CommissionSubsidyType::commission, "s", 0, false)), (QStringList{"Snacks", "Drinks", "All"}))
        << "one character filters nothing";
    // The search ignores case, and two characters are enough to filter.
    EXPECT_EQ(labels(familyRows(rule, CommissionSubsidyType::commission, "DR", 0, false)), (QStringList{"Drinks"}));
    EXPECT_EQ(labels(familyRows(rule, CommissionSubsidyType::subsidy, "", 0, false)), (QStringList{"Candy"}));

    const auto products = productRows(rule, CommissionSubsidyType::commission);
    // Products come in the rule's order: by name Apple would be first, by Vending rate Cola 4
    // would still lead but Chips would not be second.
    EXPECT_EQ(labels(products), (QStringList{"Cola", "Chips", "Apple"}));
    EXPECT_FALSE(products[1].cells[0] || products[1].cells[1] || products[1].cells[2]) << "an All sale type fills no cell";
}

TEST(CommissionRatesRules, RowsAreKeyedByIdAndTheEditorGridListsWhatThePickerLeavesOut)
{
    UICommissionSubsidy rule;
    auto cola1 = line(CommissionSubsidyItemSaleType::vending, 5, nullptr, "Cola");
    auto cola2 = line(CommissionSubsidyItemSaleType::market, 6, nullptr, "Cola");
    // The builder gives both colas the same id, so one is moved up by one. Rows keyed by title
    // would merge the two.
    cola2->product->set_id(cola1->product->id() + 1); // another product of the same title
    auto all = line(CommissionSubsidyItemSaleType::delivery, 2);
    auto allRecord = line(CommissionSubsidyItemSaleType::vending, 3, "All");
    allRecord->productFamily->set_id(-1); // the picker's "All" family
    auto everySale = line(CommissionSubsidyItemSaleType::all, 9, "Snacks");
    auto subsidy = line(CommissionSubsidyItemSaleType::vending, 1, "Drinks", nullptr, CommissionSubsidyType::subsidy);
    rule.items = {cola1, cola2, all, allRecord, everySale, subsidy};

    EXPECT_EQ(labels(productRows(rule, CommissionSubsidyType::commission)), (QStringList{"Cola", "Cola"}));

    const auto grid = editorGrid(rule, CommissionSubsidyType::commission);
    // Family rows come before product rows. Two lines, one without a family and one with the "All"
    // record, share the first row, and the subsidy for Drinks is left out.
    EXPECT_EQ(labels(grid.rows), (QStringList{"All", "Snacks", "Cola", "Cola"}));
    EXPECT_EQ(grid.rows[0].cells[0], allRecord) << "the \"All\" record is the \"All\" row";
    EXPECT_EQ(grid.rows[0].cells[2], all);
    // An empty scope means that the row belongs to neither a family nor a product.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(grid.rows[0].scope));
    for (const auto& cell : grid.rows[1].cells)
        EXPECT_FALSE(cell) << "a line of every sale type fills no cell";
    // The "All" row is listed as 0, although its record carries -1. Snacks is listed even though
    // its line fills no cell, so the picker will not offer it again.
    EXPECT_EQ(grid.familyIds, (std::vector<int>{0, everySale->productFamily->id()}));
    EXPECT_EQ(grid.productIds, (std::vector<int>{cola1->product->id(), cola2->product->id()}));
    EXPECT_EQ(itemRateString(grid.rows[1].cells[1].get(), RateForm::editor), QString());
    EXPECT_TRUE(editorGrid(rule, CommissionSubsidyType::subsidy).productIds.empty());
}

TEST(CommissionRatesRules, TheRateFieldKeepsItsLeadingNumber)
{
    // Kept are the leading digits, a point and at most two decimals. "3a4" stops at the letter,
    // "1.2.3" at the second point, and ".5" gives nothing because a digit must come first. "7."
    // stays as it is, so that decimals can still be typed.
    const std::pair<const char*, const char*> cases[] = {
        {"12.345", "12.34"}, {"abc", ""}, {"7", "7"}, {"7.", "7."}, {".5", ""}, {"3a4", "3"}, {"1.2.3", "1.2"}, {"", ""},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(leadingRateText(QString::fromUtf8(typed)), QString::fromUtf8(kept)) << typed;
}

TEST(CommissionRatesRules, TheRateTypeIsNamedAsTheLineEditorShowsIt)
{
    EXPECT_EQ(rateTypeLabel(CommissionSubsidyItemRateType::percentage), QStringLiteral("Rate"));
    EXPECT_EQ(rateTypeLabel(CommissionSubsidyItemRateType::perUnitAmount), QStringLiteral("Value Per Item"));
}

} // namespace OLP_TEST_FILE
