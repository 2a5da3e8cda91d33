#pragma once

// The invoice totals computed while an invoice is edited, in whole cents. A line is its unit
// price in cents times its quantity; each tax of the point of sale's tax area picks one rule
// for the line, whose rate is read as the shortest decimal of its float (0.05f is 0.05, not
// 0.0500000007…) and applied in exact decimal arithmetic, rounded half away from zero to a
// cent per line and per tax. The amounts are summed in cents and turned into currency units
// only at the end.

#include <cstdint>
#include <optional>
#include <vector>

#include "models/UIVisit.h"
#include "taxes.pb.h"

namespace olp {

namespace invoicetotals {

// The quantity a line counts with, in the totals, on the page and in the request: the
// actual added quantity when present and 0 or more, else the planned one.
int lineQuantity(const UIVisitItem& item);

// A decimal number as digits and a scale: value = units / 10^scale.
struct ExactDecimal {
    std::int64_t units = 0;
    int scale = 0;
    bool operator==(const ExactDecimal&) const = default;
};
// The float's shortest decimal text read exactly; none for NaN, infinities and rates too
// long for 18 digits.
std::optional<ExactDecimal> exactRate(float rate);

// n / d rounded to a whole number, halves away from zero (d > 0).
std::int64_t quotientRoundedHalfAway(__int128 numerator, __int128 denominator);

// The rule a tax applies to a line: among its active "Delivery" rules, the first "Product"
// rule of the line's product, else the first "ProductFamily" rule of its family, else the
// first "All" rule; none when there is none. A line without a product matches only "All".
const taxes::TaxItem* chosenRule(const taxes::Tax& tax, const products::Product* product);

// The cents a rule adds to a line: "Percentage" line cents × rate ÷ 100, "Fixed" quantity ×
// rate × 100, rounded half away from zero; 0 for any other tax type.
std::int64_t ruleTaxCents(const taxes::TaxItem& rule, std::int64_t lineCents, int quantity);

struct InvoiceCents {
    std::int64_t subtotal = 0;
    std::int64_t tax = 0;
    std::int64_t total = 0;
    bool operator==(const InvoiceCents&) const = default;
};
// The visit's lines under the tax area (none: no tax).
InvoiceCents invoiceCents(const std::vector<UIVisitItem>& items, const taxes::TaxArea* area);

} // namespace invoicetotals

} // namespace olp
