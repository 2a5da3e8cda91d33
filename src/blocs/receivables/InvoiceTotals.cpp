/*
 * Turns visit lines and tax rules into whole-cent totals. For each line invoiceCents takes the
 * quantity from lineQuantity, lets chosenRule pick one rule per tax, and adds what ruleTaxCents
 * gives for it. The rate passes through exactRate as an integer and a power of ten, so the
 * arithmetic up to the single rounding step is done on integers. Nothing here keeps state.
 */
#include "blocs/receivables/InvoiceTotals.h"

#include <cmath>

#include "core/NumberText.h"
#include "products.pb.h"

namespace olp::invoicetotals {

int lineQuantity(const UIVisitItem& item)
{
    // An actual quantity of 0 counts as entered, so a deleted line adds nothing; a negative one
    // falls back to the planned quantity.
    if (item.addActual && *item.addActual >= 0)
        return *item.addActual;
    return item.add;
}

std::optional<ExactDecimal> exactRate(float rate)
{
    if (!std::isfinite(rate))
        return std::nullopt;
    QString text = shortestFloatText(rate);
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    int exponent = 0;
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        bool ok = false;
        exponent = text.mid(e + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        text.truncate(e);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString digits = text;
    int scale = 0;
    if (point >= 0) {
        digits.remove(point, 1);
        scale = static_cast<int>(text.size() - point - 1);
    }
    // The exponent moves the decimal point: "2.5e1" has digits 25 and scale 1, which becomes scale
    // 0, so 25. "1e3" reaches scale -3 and gets three zeros appended.
    scale -= exponent;
    while (scale < 0) {
        digits.append(QLatin1Char('0'));
        ++scale;
    }
    // Trailing zeros of the fraction say nothing ("1.0" is 1).
    while (scale > 0 && digits.endsWith(QLatin1Char('0')) && digits.size() > 1) {
        digits.chop(1);
        --scale;
    }
    // Eighteen digits fit in 64 bits, and the scale limit keeps the powers of ten in ruleTaxCents
    // well inside 128 bits. Leading zeros count as digits here: 0.05 is "005" with scale 2.
    if (digits.size() > 18 || scale > 18)
        return std::nullopt;
    bool ok = false;
    const std::int64_t units = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ExactDecimal{negative ? -units : units, scale};
}

std::int64_t quotientRoundedHalfAway(__int128 numerator, __int128 denominator)
{
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    // Adds half the denominator before the truncating division, with both sides doubled to stay in
    // integers: 5 / 2 becomes (10 + 2) / 4 = 3. Working on the magnitude makes -5 / 2 give -3.
    const __int128 rounded = (magnitude * 2 + denominator) / (denominator * 2);
    return static_cast<std::int64_t>(negative ? -rounded : rounded);
}

namespace {

__int128 powerOfTen(int scale)
{
    __int128 p = 1;
    for (int i = 0; i < scale; ++i)
        p *= 10;
    return p;
}

} // namespace

// The result points into the given tax, so it is valid only while that tax lives unchanged.
const taxes::TaxItem* chosenRule(const taxes::Tax& tax, const products::Product* product)
{
    const taxes::TaxItem* fallback = nullptr;
    const taxes::TaxItem* family = nullptr;
    for (const taxes::TaxItem& rule : tax.items()) {
        if (rule.sale_type() != "Delivery" || !rule.active())
            continue;
        if (rule.item_type() == "All") {
            if (!fallback)
                fallback = &rule;
        } else if (rule.item_type() == "Product") {
            // A product rule outranks the others and can end the search at once; family and "All"
            // matches must wait until the whole list has been seen.
            if (product && rule.product_id() == product->id())
                return &rule;
        } else if (rule.item_type() == "ProductFamily") {
            if (!family && product && rule.product_family_id() == product->product_family_id())
                family = &rule;
        }
    }
    return family ? family : fallback;
}

std::int64_t ruleTaxCents(const taxes::TaxItem& rule, std::int64_t lineCents, int quantity)
{
    const auto rate = exactRate(rule.rate());
    if (!rate)
        return 0;
    const __int128 scale = powerOfTen(rate->scale);
    // 250 cents at 5.5 percent: 250 × 55 / (10 × 100) = 13.75, so 14 cents. A fixed rate of 0.05
    // on quantity 3 gives 3 × 5 × 100 / 100 = 15 cents.
    if (rule.tax_type() == "Percentage")
        return quotientRoundedHalfAway(static_cast<__int128>(lineCents) * rate->units, scale * 100);
    if (rule.tax_type() == "Fixed")
        return quotientRoundedHalfAway(static_cast<__int128>(quantity) * rate->units * 100, scale);
    return 0;
}

InvoiceCents invoiceCents(const std::vector<UIVisitItem>& items, const taxes::TaxArea* area)
{
    InvoiceCents sums;
    for (const UIVisitItem& item : items) {
        const int quantity = lineQuantity(item);
        // Widened before multiplying, so a large price times quantity does not overflow 32 bits.
        const std::int64_t lineCents = static_cast<std::int64_t>(item.price) * quantity;
        std::int64_t lineTax = 0;
        if (area)
            for (const taxes::Tax& tax : area->taxes())
                if (const taxes::TaxItem* rule = chosenRule(tax, item.product.get()))
                    lineTax += ruleTaxCents(*rule, lineCents, quantity);
        sums.subtotal += lineCents;
        sums.tax += lineTax;
        sums.total += lineCents + lineTax;
    }
    return sums;
}

} // namespace olp::invoicetotals
