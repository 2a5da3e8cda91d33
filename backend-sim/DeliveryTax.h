#pragma once

// The tax a delivery invoice carries, from the point of sale's tax area. Each tax of the
// area picks one rule per line: among its active "Delivery" rules, the first "Product" rule
// of the line's product, else the first "ProductFamily" rule of its family, else the first
// "All" rule. A rule's rate is the shortest decimal of its float (0.05f is 0.05), applied
// exactly: "Percentage" adds line cents × rate ÷ 100, "Fixed" quantity × rate × 100, each
// rounded half away from zero to a cent. The invoice's tax is the sum of these cents. The
// office application computes an edited invoice by the same rule; both must agree.

#include <cstdint>
#include <vector>

#include "taxes.pb.h"

namespace locations {
class Location;
}
namespace visits {
class Visit;
}

namespace olp::sim {

class Store;

struct DeliveryTaxLine {
    std::int64_t cents = 0; // unit price cents × quantity
    int quantity = 0;
    int productId = 0;       // 0: no product, only "All" rules apply
    int productFamilyId = 0;
};

// The rule one tax applies to a line, or null.
const taxes::TaxItem* deliveryTaxRule(const taxes::Tax& tax, const DeliveryTaxLine& line);
// The cents a rule adds to a line (0 for an unreadable rate or another tax type).
std::int64_t deliveryRuleCents(const taxes::TaxItem& rule, std::int64_t lineCents, int quantity);
// The tax cents of the lines under the area (null: none).
std::int64_t deliveryTaxCents(const taxes::TaxArea* area, const std::vector<DeliveryTaxLine>& lines);

// The stored tax area of a location's point of sale, or null.
const taxes::TaxArea* posTaxArea(const Store& store, const locations::Location* location);
// A delivery visit's lines as the invoice counts them: the delivered quantity when present
// and 0 or more, else the planned one, at the line's price.
std::vector<DeliveryTaxLine> deliveryTaxLines(const Store& store, const visits::Visit& visit);

// The customer's balance made again after a write to its invoices: its credit less the
// unpaid amounts of its invoices that are not voided.
void settleCustomerBalance(Store& store, int customerId);

} // namespace olp::sim
