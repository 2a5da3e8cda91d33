// The invoice totals in whole cents and the rule a tax applies to a line, and the line
// editors' keypad, each as one table of cases.
#include <gtest/gtest.h>

#include <climits>

#include "blocs/receivables/InvoiceKeypad.h"
#include "blocs/receivables/InvoiceTotals.h"
#include "products.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::invoicetotals;

// The defaults describe an active Percentage-or-other rule for Delivery sales that covers all
// items, so a case spells out just the fields that make its rule match or miss.
taxes::TaxItem rule(const char* taxType, float rate, const char* itemType = "All", int productId = 0, int familyId = 0,
                    const char* saleType = "Delivery", bool active = true)
{
    taxes::TaxItem r;
    r.set_sale_type(saleType);
    r.set_item_type(itemType);
    r.set_product_id(productId);
    r.set_product_family_id(familyId);
    r.set_rate(rate);
    r.set_tax_type(taxType);
    r.set_active(active);
    return r;
}

// The rules keep their order inside one tax. That order decides a tie: of two matching All rules
// at 2 % and 9 %, the first is expected, 20 c on 1000 c.
taxes::Tax taxOf(std::vector<taxes::TaxItem> rules)
{
    taxes::Tax t;
    for (auto& r : rules)
        *t.add_items() = r;
    return t;
}

// With productId 0 the item gets no product at all, and familyId is then ignored. The cases about
// lines without a product rely on this.
UIVisitItem line(int priceCents, int add, std::optional<int> addActual = std::nullopt, int productId = 0, int familyId = 0)
{
    UIVisitItem item;
    item.price = priceCents;
    item.add = add;
    item.addActual = addActual;
    if (productId) {
        auto p = std::make_shared<products::Product>();
        p->set_id(productId);
        p->set_product_family_id(familyId);
        item.product = p;
    }
    return item;
}

// Rules inside one Tax compete and one of them applies, while separate entries in taxes add up.
// The expected cents read as net, tax and total, as in 375 + 46 = 421.
struct TotalsCase {
    const char* name;
    std::vector<UIVisitItem> items;
    std::vector<taxes::Tax> taxes;
    // When true, a null area is passed instead of an area with an empty tax list.
    bool noArea = false;
    InvoiceCents expected;
};

TEST(InvoiceTotalsTest, TotalsInWholeCents)
{
    // In the worked example 3 x 125 = 375 c. 8.25 % of that is 30.9375, rounded to 31, and the
    // fixed 0.05 counts 5 c per unit, so 15, which makes 46. Taxes are rounded one by one: on 199
    // c, 6.25 % gives 12.4375 and 7.25 % gives 14.4275, so 12 + 14 = 26, where rounding the sum
    // 26.865 would give 27. Lines are rounded separately too: 12.5 twice becomes 13 + 13 = 26, not
    // 25.
    const std::vector<TotalsCase> cases = {
        {"worked example: 3 at 125 c, 8.25 % and 0.05 fixed", {line(125, 3)},
         {taxOf({rule("Percentage", 8.25f)}), taxOf({rule("Fixed", 0.05f)})}, false, {375, 46, 421}},
        {"25 c at 50 % rounds half away to 13 c", {line(25, 1)}, {taxOf({rule("Percentage", 50.0f)})}, false, {25, 13, 38}},
        {"115 c at 50 % gives 58 c (doubles give 57)", {line(115, 1)}, {taxOf({rule("Percentage", 50.0f)})}, false, {115, 58, 173}},
        {"500 c at 0.7 % gives 4 c (the float's exact value gives 3)", {line(500, 1)}, {taxOf({rule("Percentage", 0.7f)})}, false,
         {500, 4, 504}},
        {"each line rounded on its own", {line(25, 1), line(25, 1)}, {taxOf({rule("Percentage", 50.0f)})}, false, {50, 26, 76}},
        {"no tax area: no tax", {line(125, 3)}, {}, true, {375, 0, 375}},
        {"quantity 0 adds nothing", {line(125, 0, 0)}, {taxOf({rule("Percentage", 8.25f)})}, false, {0, 0, 0}},
        {"actual -1 counts the planned quantity", {line(100, 2, -1)}, {}, true, {200, 0, 200}},
        {"actual -2 counts the planned quantity too", {line(100, 2, -2)}, {}, true, {200, 0, 200}},
        {"actual 0 or more counts", {line(100, 2, 5)}, {}, true, {500, 0, 500}},
        {"a product rule beats an earlier family rule", {line(1000, 1, std::nullopt, 7, 3)},
         {taxOf({rule("Percentage", 10.0f, "ProductFamily", 0, 3), rule("Percentage", 5.0f, "Product", 7)})}, false, {1000, 50, 1050}},
        {"a family rule beats an earlier All rule", {line(1000, 1, std::nullopt, 7, 3)},
         {taxOf({rule("Percentage", 1.0f), rule("Percentage", 10.0f, "ProductFamily", 0, 3)})}, false, {1000, 100, 1100}},
        {"an inactive product rule is never chosen", {line(1000, 1, std::nullopt, 7, 3)},
         {taxOf({rule("Percentage", 1.0f), rule("Percentage", 5.0f, "Product", 7, 0, "Delivery", false)})}, false, {1000, 10, 1010}},
        {"a rule of another sale type is never chosen", {line(1000, 1, std::nullopt, 7, 3)},
         {taxOf({rule("Percentage", 1.0f), rule("Percentage", 5.0f, "Product", 7, 0, "Vending")})}, false, {1000, 10, 1010}},
        {"sale type \"delivery\" in lower case is not Delivery", {line(1000, 1)},
         {taxOf({rule("Percentage", 5.0f, "All", 0, 0, "delivery")})}, false, {1000, 0, 1000}},
        {"a line without a product takes only All rules", {line(1000, 1)},
         {taxOf({rule("Percentage", 5.0f, "Product", 0), rule("Percentage", 2.0f)})}, false, {1000, 20, 1020}},
        {"two matching All rules: the first", {line(1000, 1)}, {taxOf({rule("Percentage", 2.0f), rule("Percentage", 9.0f)})}, false,
         {1000, 20, 1020}},
        {"an unknown tax type adds nothing", {line(1000, 1)}, {taxOf({rule("Flat", 2.0f)})}, false, {1000, 0, 1000}},
        {"demo rates 6.25 % and 7.25 % on 199 c", {line(199, 1)}, {taxOf({rule("Percentage", 6.25f)}), taxOf({rule("Percentage", 7.25f)})},
         false, {199, 26, 225}},
    };
    for (const auto& c : cases) {
        // A fresh area per case keeps the taxes of one case out of the next.
        taxes::TaxArea area;
        for (const auto& t : c.taxes)
            *area.add_taxes() = t;
        EXPECT_EQ(invoiceCents(c.items, c.noArea ? nullptr : &area), c.expected) << c.name;
    }
}

TEST(InvoiceTotalsTest, RatesAreTheirShortestDecimal)
{
    // An ExactDecimal reads as digits and a count of decimal places, so {5, 2} is 5 / 100. The
    // binary float nearest to 0.05 is not exactly 0.05, so the rate has to come from its shortest
    // decimal form.
    EXPECT_EQ(exactRate(0.05f), (ExactDecimal{5, 2}));
    EXPECT_EQ(exactRate(8.25f), (ExactDecimal{825, 2}));
    // A whole rate keeps its zeros in the digits and has no decimal places.
    EXPECT_EQ(exactRate(50.0f), (ExactDecimal{50, 0}));
    EXPECT_EQ(exactRate(0.7f), (ExactDecimal{7, 1}));
    // The sign is carried by the digits, and the count of places stays positive.
    EXPECT_EQ(exactRate(-1.5f), (ExactDecimal{-15, 1}));
    // Not-a-number has no decimal form, so the result is empty rather than a zero rate.
    EXPECT_FALSE(exactRate(std::numeric_limits<float>::quiet_NaN()));
    // -5 / 10 is -0.5 and must go to -1, where plain integer division would give 0.
    EXPECT_EQ(quotientRoundedHalfAway(-5, 10), -1) << "halves away from zero below 0 too";
    EXPECT_EQ(quotientRoundedHalfAway(-4, 10), 0);
}

TEST(InvoiceKeypadTest, Transitions)
{
    using namespace olp::invoicekeypad;
    // An empty next means that the key changes nothing and is refused.
    struct PriceCase {
        int cents;
        const char* key; // nullptr: "←"
        std::optional<int> next;
    };
    // A digit is appended as cents x 10 + digit, so 12 and "5" give 125. 214748364 with "7" lands
    // exactly on the largest int, and "8" would pass it by one, so it is refused. Deleting the
    // last digit of 5 leaves 0, but at 0 there is nothing left to delete.
    for (const auto& c : std::vector<PriceCase>{
             {0, "5", 5},
             {0, "0", 0},
             {12, "5", 125},
             {125, nullptr, 12},
             {5, nullptr, 0},
             {0, nullptr, std::nullopt},
             {12, "x", std::nullopt},
             {214748364, "7", 2147483647},
             {214748364, "8", std::nullopt},
             {2147483647, "0", std::nullopt},
         }) {
        const auto next = c.key ? priceWithKey(c.cents, QString::fromLatin1(c.key)) : priceWithoutLastDigit(c.cents);
        EXPECT_EQ(next, c.next) << c.cents << " " << (c.key ? c.key : "<-");
    }
    // Unlike a price, a count may be empty before the key is pressed.
    struct CountCase {
        std::optional<int> count;
        const char* key;
        std::optional<int> next;
    };
    // Deleting from an empty or negative count gives 0, while deleting from 0 gives no change. So
    // the first press turns an unset count into an explicit 0.
    for (const auto& c : std::vector<CountCase>{
             {4, "2", 42},
             {0, "3", 3},
             {214748364, "7", 2147483647},
             {214748364, "8", std::nullopt},
             {7, nullptr, 0},
             {0, nullptr, std::nullopt},
             {std::nullopt, nullptr, 0},
             {-1, nullptr, 0},
             {123, nullptr, 12},
         }) {
        const auto next = c.key ? countWithKey(c.count.value_or(0), QString::fromLatin1(c.key)) : countWithoutLastDigit(c.count);
        // -99 appears in a failure message in place of an empty count, which sets it apart from
        // the real 0 and -1 rows.
        EXPECT_EQ(next, c.next) << c.count.value_or(-99) << " " << (c.key ? c.key : "<-");
    }
}

} // namespace OLP_TEST_FILE
