/*
 * Works out a delivery's tax in whole cents, using integers throughout so that no binary fraction
 * error reaches the invoice. A visit becomes lines of cents, quantity, product and family, and the
 * location's point of sale leads to its tax area. Every line then meets every tax of that area:
 * one rule is chosen, its float rate is turned into an exact decimal, and the rounded result joins
 * the sum. The code only reads the store, and the rules and areas it returns are pointers to
 * existing records, not copies.
 */
#include "DeliveryTax.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "Handlers.h"
#include "Store.h"

#include "locations.pb.h"
#include "products.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

// A rate of 8.25 is held as units 825 and scale 2; the scale of a returned rate lies between 0 and
// 18.
struct TaxRateDecimal {
    std::int64_t units = 0; // rate = units / 10^scale
    int scale = 0;
};

// The float's shortest decimal, read exactly; none for NaN, infinities and rates too long.
std::optional<TaxRateDecimal> taxRateDecimal(float rate)
{
    if (!std::isfinite(rate))
        return std::nullopt;
    if (rate == 0)
        return TaxRateDecimal{};
    char buf[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // float, so 0.05f gives 5e-02 rather than its longer binary value. That text is far shorter
    // than the buffer.
    const auto res = std::to_chars(buf, buf + sizeof buf, rate, std::chars_format::scientific);
    const std::string sci(buf, res.ptr); // "-1.2345e+02"
    const auto e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] >= '0' && sci[i] <= '9')
            digits.push_back(sci[i]);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // d.ddd × 10^exponent = digits × 10^(exponent - (count - 1))
    int scale = static_cast<int>(digits.size()) - 1 - std::stoi(sci.substr(e + 1));
    // A rate of 1200 arrives as 1.2e+03, which is digits 12 with scale -2; two zeros bring it to
    // 1200 with scale 0, so the scale can serve as a power of ten.
    while (scale < 0) {
        digits.push_back('0');
        ++scale;
    }
    // Eighteen digits always fit a 64-bit integer, so stoll cannot overflow, and the limit on
    // scale bounds the power of ten built from it.
    if (digits.size() > 18 || scale > 18)
        return std::nullopt;
    const std::int64_t units = std::stoll(digits);
    return TaxRateDecimal{sci[0] == '-' ? -units : units, scale};
}

// Needs a positive denominator. The sign is set aside because integer division cuts toward zero:
// 5250 / 100 is 52.5 and gives (10500 + 100) / 200 = 53, and -5250 gives -53.
std::int64_t roundedHalfAwayFromZero(__int128 numerator, __int128 denominator)
{
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    const __int128 rounded = (magnitude * 2 + denominator) / (denominator * 2);
    return static_cast<std::int64_t>(negative ? -rounded : rounded);
}

} // namespace

const taxes::TaxItem* deliveryTaxRule(const taxes::Tax& tax, const DeliveryTaxLine& line)
{
    // Family and general matches are only remembered, since a product rule further down the list
    // still beats them; a product match returns at once.
    const taxes::TaxItem* all = nullptr;
    const taxes::TaxItem* family = nullptr;
    for (const taxes::TaxItem& rule : tax.items()) {
        if (rule.sale_type() != "Delivery" || !rule.active())
            continue;
        if (rule.item_type() == "All") {
            if (!all)
                all = &rule;
        } else if (rule.item_type() == "Product") {
            // Without the test for 0, a rule with no product id set would match a line whose
            // product is unknown.
            if (line.productId != 0 && rule.product_id() == line.productId)
                return &rule;
        } else if (rule.item_type() == "ProductFamily") {
            if (!family && line.productId != 0 && rule.product_family_id() == line.productFamilyId)
                family = &rule;
        }
    }
    return family ? family : all;
}

std::int64_t deliveryRuleCents(const taxes::TaxItem& rule, std::int64_t lineCents, int quantity)
{
    const auto rate = taxRateDecimal(rule.rate());
    if (!rate)
        return 0;
    __int128 scale = 1;
    for (int i = 0; i < rate->scale; ++i)
        scale *= 10;
    // 1999 cents at 8.25 percent is 1999 × 825 / 10000 = 164.9175, so 165 cents.
    if (rule.tax_type() == "Percentage")
        return roundedHalfAwayFromZero(static_cast<__int128>(lineCents) * rate->units, scale * 100);
    // The rate is an amount per unit of quantity, and × 100 turns it into cents: 3 at 0.05 is 3 ×
    // 5 × 100 / 100 = 15 cents.
    if (rule.tax_type() == "Fixed")
        return roundedHalfAwayFromZero(static_cast<__int128>(quantity) * rate->units * 100, scale);
    return 0;
}

std::int64_t deliveryTaxCents(const taxes::TaxArea* area, const std::vector<DeliveryTaxLine>& lines)
{
    if (!area)
        return 0;
    std::int64_t sum = 0;
    // Rounding happens per line and tax, before adding. Two lines of 10 cents at 5 percent give 1
    // + 1 = 2 cents, where a single line of 20 cents gives 1, so merging lines can change the tax.
    for (const DeliveryTaxLine& line : lines)
        for (const taxes::Tax& tax : area->taxes())
            if (const taxes::TaxItem* rule = deliveryTaxRule(tax, line))
                sum += deliveryRuleCents(*rule, line.cents, line.quantity);
    return sum;
}

const taxes::TaxArea* posTaxArea(const Store& store, const locations::Location* location)
{
    // A null location, one without a point of sale and an unset area id all end as null, which
    // deliveryTaxCents takes as no tax.
    if (!location || !location->has_point_of_sale() || location->point_of_sale().tax_area_id() <= 0)
        return nullptr;
    return static_cast<const taxes::TaxArea*>(store.table("tax_areas").findId(location->point_of_sale().tax_area_id()));
}

std::vector<DeliveryTaxLine> deliveryTaxLines(const Store& store, const visits::Visit& visit)
{
    const auto skus = skuIndex(store);
    std::vector<DeliveryTaxLine> lines;
    lines.reserve(static_cast<std::size_t>(visit.items_size()));
    for (const auto& item : visit.items()) {
        DeliveryTaxLine line;
        // A delivered quantity of 0 is a real answer and makes the line cost nothing; only an
        // absent or negative one falls back to the planned quantity.
        line.quantity = item.has_add_actual() && item.add_actual() >= 0 ? item.add_actual() : item.add();
        line.cents = static_cast<std::int64_t>(item.price().value()) * line.quantity;
        // A SKU missing from the index still yields a line, with product 0, so its amount is taxed
        // by "All" rules alone.
        if (const auto it = skus.find(item.sku_id()); it != skus.end()) {
            line.productId = it->second.productId;
            if (const auto* p = static_cast<const products::Product*>(store.table("products").findId(line.productId)))
                line.productFamilyId = p->product_family_id();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace olp::sim
