// The office's records: customers with their sites, payments and a credit memo, taxes,
// commissions and subsidies, and a pending delivery order.
#include "SeedGeneratorState.h"

#include "DeliveryTax.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace olp::sim::seedgen {

namespace {

// Builds the customers, payments, taxes, commissions and a delivery order inside one shared seed,
// and works out delivery tax from that seed. Customers are numbered from 1, and other records
// refer to them by that number. Payments and the credit memo change invoices that are already in
// the seed, and the account settlement sums what those invoices still owe, so it has to run after
// them. The tax book reads the finished seed: it joins a visit's location to a tax area and its
// SKUs to products, then hands the lines to the tax calculation.
const char* kStreets[] = {"Oak", "Cedar", "Willow", "Harbor", "Summit", "Meadow", "River", "Prairie", "Juniper", "Granite", "Elm", "Spruce"};
const char* kSites[] = {"Clinic", "Warehouse", "Office Park", "Campus", "Plant", "Depot", "Hospital", "Library", "Fitness Center",
    "Call Center", "Hotel", "Garage"};
const char* kPrefixes[] = {"Maple Ridge", "Harborview", "Pinecrest", "Riverside", "Summit", "Lakeview", "Fox Hollow", "Granite Bay",
    "Cedar Point", "Elm Street", "Northfield", "Sunset"};

} // namespace

// Customers with their sites.
void addCustomers(Gen& g)
{
    const int nRoutes = g.routeCount();
    const int nCustomers = g.customerCount();
    // Site ids run on across all customers instead of restarting at each one, because a point of
    // sale stores only the site's id.
    int siteId = 1;
    for (int i = 0; i < nCustomers; ++i) {
        auto* cu = g.seed.add_customers();
        cu->set_id(i + 1);
        cu->set_code("C" + std::to_string(1000 + i + 1));
        // The division moves the site on by one after each round of twelve prefixes, so a
        // returning prefix meets another site: i = 0 asks for prefix 0 and site 0, i = 12 for
        // prefix 12 and site 13. Both indexes run past the lists, so this relies on pick to bring
        // them back into range.
        const std::string title = std::string(pick(kPrefixes, static_cast<size_t>(i))) + " "
            + pick(kSites, static_cast<size_t>(i) / std::size(kPrefixes) + static_cast<size_t>(i));
        // Twelve prefixes and twelve sites make 144 pairs, so from i = 144 the index is added to
        // tell the titles apart.
        cu->set_title(i >= static_cast<int>(std::size(kPrefixes) * std::size(kSites)) ? title + " " + std::to_string(i) : title);
        cu->set_addr_1(std::to_string(100 + i * 7) + " " + pick(kStreets, static_cast<size_t>(i)) + " Street");
        cu->set_city(pick(kCities, static_cast<size_t>(i)));
        cu->set_state("IL");
        cu->set_zip(std::to_string(60100 + i % 800));
        cu->set_route_id(i % nRoutes + 1);
        static const char* kSegments[] = {"Healthcare", "Industrial", "Office", "Education"};
        cu->add_tags(std::string("Segment:") + pick(kSegments, static_cast<size_t>(i)));
        cu->add_emails("ap@" + std::to_string(i + 1) + ".customer.example");
        cu->set_active(true);
        cu->set_phone_number("(555) 01" + std::to_string(10 + i % 90) + "-" + std::to_string(1000 + i));
        cu->set_contact_name(std::string(pick(kFirst, static_cast<size_t>(i) + 3)) + " " + pick(kLast, static_cast<size_t>(i) + 7));
        cu->mutable_payment_method()->set_value(i % 3 == 0 ? "CHECK" : "BANK_TRANSFER");
        cu->mutable_payment_period()->set_value(i % 4 == 0 ? "Quarterly" : "Monthly");
        // The id and the name have to agree with the areas that addTaxes writes: an even i gives
        // area 1, Fairhaven County, and an odd i gives area 2, Westvale City.
        cu->mutable_tax_area()->set_id(i % 2 + 1);
        cu->mutable_tax_area()->set_name(i % 2 ? "Westvale City" : "Fairhaven County");
        // Creation lies 301 to 800 days back and the last update at most 59, so an update never
        // comes before its creation.
        g.ts(cu->mutable_created_at(), g.today - (800 - i % 500) * 86400);
        g.ts(cu->mutable_updated_at(), g.today - (i % 60) * 86400);
        // One, two or three sites in turn, and never none, since addPointsOfSale takes a remainder
        // by this count. The third customer, C1003, gets C1003-1 to C1003-3, titled Main building,
        // Building B and Building C.
        const int sites = 1 + i % 3;
        for (int s = 0; s < sites; ++s) {
            auto* site = cu->add_locations();
            site->set_id(siteId++);
            site->set_code(cu->code() + "-" + std::to_string(s + 1));
            site->set_title(s == 0 ? "Main building" : "Building " + std::string(1, static_cast<char>('A' + s)));
            site->set_address(std::to_string(200 + i * 11 + s) + " " + pick(kStreets, static_cast<size_t>(i + s)) + " Avenue");
            site->set_city(cu->city());
            site->set_state("IL");
            site->set_zip(cu->zip());
            // The coordinates depend on the customer alone, so all sites of one customer share a
            // spot.
            site->set_lat(static_cast<float>(41.6 + (i % 40) * 0.01));
            site->set_lon(static_cast<float>(-88.3 + (i % 37) * 0.012));
            site->mutable_contacts()->set_name(cu->contact_name());
            site->mutable_contacts()->add_phones(cu->phone_number());
        }
    }
}

// One invoice paid in full, one in part, and a credit memo.
void addPayments(Gen& g)
{
    // With fewer than two invoices the loop just makes fewer payments. Invoices must be in the
    // seed by now, or no payment is made.
    for (int i = 0; i < std::min(2, g.seed.invoices_size()); ++i) {
        auto* inv = g.seed.mutable_invoices(i);
        auto* pay = g.seed.add_payments();
        pay->set_id(i + 1);
        pay->set_uuid(g.uuid());
        pay->set_customer_id(inv->customer_id());
        pay->set_owner_id(1);
        pay->set_payment_type(i ? enums::CASH : enums::CHECK);
        // The half is a whole-number division: an invoice of 1001 is paid 500 and still owes 501.
        pay->set_amount(i ? inv->amount() / 2 : inv->amount());
        pay->add_invoice_ids(inv->id());
        pay->set_payment_date(inv->invoice_date());
        pay->mutable_payment_timestamp()->set_seconds(g.today - 86400);
        pay->set_ref_id(i ? "" : "CHK-4471");
        // The payment is recorded on both sides, in its own list of invoice ids and in the
        // invoice's payment lines and totals. A change to the amount has to reach all of them.
        auto* ip = inv->add_invoice_payments();
        ip->set_payment_id(pay->id());
        ip->set_amount(pay->amount());
        inv->set_payment_id(pay->id());
        inv->set_payment_amount(pay->amount());
        inv->set_unpaid_amount(inv->amount() - pay->amount());
        // The flag follows from the unpaid rest, and settleCustomerAccounts skips an invoice by
        // this flag, so it must be set after the rest is known.
        inv->set_paid(inv->unpaid_amount() == 0);
    }
    // The memo applies its credit to the third invoice, which owes that much less.
    if (g.seed.invoices_size() > 2) {
        auto* inv = g.seed.mutable_invoices(2);
        // The cap keeps the unpaid amount from falling below zero: an invoice owing 300 gets a
        // memo of 300 and becomes paid, while one owing 2000 gets 500 and owes 1500.
        const int applied = std::min(500, inv->unpaid_amount());
        auto* memo = g.seed.add_credit_memos();
        memo->set_id(1);
        memo->set_uuid(g.uuid());
        memo->set_customer_id(inv->customer_id());
        memo->set_memo_date(g.day(g.today - 2 * 86400));
        memo->set_amount(applied);
        memo->set_notes("Damaged case credited");
        memo->mutable_created_at()->set_seconds(g.today - 2 * 86400);
        auto* line = memo->add_items();
        line->set_id(101);
        line->set_uuid(g.uuid());
        line->set_invoice_id(inv->id());
        line->set_amount(applied);
        // The credit is added to what the invoice already had, and the same sum leaves the unpaid
        // amount, so the two keep in step.
        inv->set_credit_amount(inv->credit_amount() + applied);
        inv->set_unpaid_amount(inv->unpaid_amount() - applied);
        inv->set_paid(inv->unpaid_amount() == 0);
    }
}

// Area ids 1 and 2 are the ones that customers and points of sale carry, so they cannot be
// renumbered here alone. Tax ids are unique over all areas and the unassigned tax: 1 and 2 here, 3
// for the deposit, 4 for the state.
void addTaxes(Gen& g)
{
    const char* areaNames[] = {"Fairhaven County", "Westvale City"};
    for (int a = 0; a < 2; ++a) {
        auto* area = g.seed.add_tax_areas();
        area->set_id(a + 1);
        area->set_name(areaNames[a]);
        area->set_code(a ? "WVC" : "FHC");
        area->set_state("IL");
        area->set_county(a ? "" : "Fairhaven");
        area->set_city(a ? "Westvale" : "");
        area->set_description(a ? "Sales tax of the city of Westvale" : "Sales tax of Fairhaven County");
        area->set_active(true);
        auto* tax = area->add_taxes();
        tax->set_id(a + 1);
        tax->set_description(a ? "Westvale sales tax" : "County sales tax");
        tax->set_code(a ? "WV-SALES" : "FH-SALES");
        tax->set_report_as("Sales tax");
        tax->set_price_includes_tax(a == 0);
        tax->set_active(true);
        const char* saleTypes[] = {"Vending", "Micromarket", "Delivery"};
        for (int s = 0; s < 3; ++s) {
            auto* item = tax->add_items();
            // Ten ids are set aside for each area: the county has 1 to 3, 5 and 6, the city 11 to
            // 13 and 15, and the state's rule takes 31. A new rule must keep out of those.
            item->set_id(a * 10 + s + 1);
            item->set_sale_type(saleTypes[s]);
            item->set_item_type("All");
            // A rate is read together with its tax type: 6.25 here is a percentage, while the 0.05
            // of the family rule below is a fixed amount.
            item->set_rate(a ? 7.25f : 6.25f);
            item->set_tax_type("Percentage");
            item->set_active(true);
        }
        auto* bev = tax->add_items();
        bev->set_id(a * 10 + 5);
        bev->set_sale_type("Vending");
        bev->set_item_type("ProductFamily");
        bev->set_product_family_id(3);
        bev->set_rate(0.05f);
        bev->set_tax_type("Fixed");
        bev->set_active(true);
        if (a == 0) {
            // Deliveries of one product carry a rate of their own.
            auto* product = tax->add_items();
            // This is the one free number between the county's family rule, 5, and the city's
            // first rule, 11, that follows directly on.
            product->set_id(6);
            product->set_sale_type("Delivery");
            product->set_item_type("Product");
            product->set_product_id(1);
            product->set_rate(8.5f);
            product->set_tax_type("Percentage");
            product->set_active(true);
        }
    }
    // The state's own tax, for the points of sale outside the county and the city.
    auto* state = g.seed.add_tax_areas();
    state->set_id(3);
    state->set_name("Illinois");
    state->set_code("IL");
    state->set_description("Illinois state sales tax");
    state->set_state("IL");
    state->set_active(true);
    auto* stateTax = state->add_taxes();
    stateTax->set_id(4);
    stateTax->set_description("State sales tax");
    stateTax->set_code("IL-STATE");
    stateTax->set_report_as("Sales tax");
    stateTax->set_active(true);
    auto* stateRule = stateTax->add_items();
    stateRule->set_id(31);
    stateRule->set_sale_type("Delivery");
    stateRule->set_item_type("All");
    stateRule->set_rate(6.25f);
    stateRule->set_tax_type("Percentage");
    stateRule->set_active(true);
    auto* loose = g.seed.add_unassigned_taxes();
    loose->set_id(3);
    loose->set_description("Bottle deposit");
    loose->set_code("DEPOSIT");
    loose->set_active(true);
}

// The ids 1 and 2 made here are the ones addPointsOfSale assigns to every fifth point of sale. In
// the loop c = 0 gives the percentage commission and c = 1 the subsidy per unit.
void addCommissions(Gen& g)
{
    for (int c = 0; c < 2; ++c) {
        auto* cs = g.seed.add_commissions();
        cs->set_id(c + 1);
        cs->set_name(c ? "Hospital subsidy" : "Standard commission");
        cs->set_code(c ? "SUB-HOSP" : "COM-STD");
        cs->set_description(c ? "Subsidised fresh food" : "10 % of vending sales");
        cs->set_active(true);
        cs->mutable_backout_tax()->set_value(c == 0);
        cs->mutable_backout_cost()->set_value(false);
        auto* item = cs->add_items();
        item->set_id(c + 1);
        item->set_commission_subsidy_id(cs->id());
        item->set_sale_type(c ? "Micromarket" : "Vending");
        item->set_item_type(c ? "ProductFamily" : "All");
        // The family counts only for the subsidy, whose item type is ProductFamily; the commission
        // covers all items and leaves it at 0.
        item->set_product_family_id(c ? 7 : 0);
        item->set_rate(c ? 0.5 : 10);
        item->set_rate_type(c ? "PerUnitAmount" : "Percentage");
        item->set_kind(c ? "Subsidy" : "Commission");
        item->set_active(true);
    }
    // Last month's saved statement of the first customer, adjusted with a note, for the
    // statements history.
    const QDate anchor = QDateTime::fromSecsSinceEpoch(g.today, QTimeZone::utc()).date();
    // Going to the first of the month before stepping back avoids short months and crosses the
    // year correctly: 15 January 2024 gives 1 December 2023, and the next line gives 31 December
    // 2023.
    const QDate first = QDate(anchor.year(), anchor.month(), 1).addMonths(-1);
    const QDate last = first.addMonths(1).addDays(-1);
    auto* st = g.seed.add_commission_statements();
    st->set_id(1);
    st->set_pay_to_customer_id(1);
    st->mutable_period_start()->set_year(first.year());
    st->mutable_period_start()->set_month(first.month());
    st->mutable_period_start()->set_day(first.day());
    st->mutable_period_end()->set_year(last.year());
    st->mutable_period_end()->set_month(last.month());
    st->mutable_period_end()->set_day(last.day());
    st->set_adjustment(-12.5);
    st->set_adjustment_note("Returned damaged stock");
    auto* line = st->add_items();
    line->set_commission_item_id(1);
    line->set_point_of_sale_id(1);
    line->set_amount_owned(42.3);
    line->set_units_sold(120);
    line->set_revenue_basis(423.0);
    line->set_sales_tax(26.4);
    // The basis is the revenue less the sales tax: 423.0 - 26.4 = 396.6.
    line->set_commission_basis(396.6);
}

// A pending delivery order.
void addDeliveryOrder(Gen& g, const std::vector<PosInfo>& poses)
{
    // Only the first delivery point of sale gets an order, as the loop ends after it; without one
    // no order is made.
    for (const auto& p : poses) {
        if (!p.delivery)
            continue;
        auto* d = g.seed.add_delivery_orders();
        d->set_id(1);
        d->set_uuid(g.uuid());
        d->set_point_of_sale_id(p.posId);
        d->set_status("pending");
        auto* item = d->add_items();
        item->set_id(1);
        item->set_uuid(g.uuid());
        // The SKU and the price both come from the product at index 2, so the two indexes must
        // change together and the seed needs at least three products. The price is twelve times
        // that product's own.
        item->set_sku_id(skuOf(g, 2, true));
        item->set_amount(3);
        item->set_price(g.seed.products(2).price() * 12);
        break;
    }
}

// Sets each balance to the credit less the unpaid invoices, so a customer in debt has a negative
// one: no credit and invoices of 1200 and 300 give -1500. Payments and memos must be applied
// first.
void settleCustomerAccounts(olp_sim::Seed* seed)
{
    std::map<int, long long> owed;
    for (const auto& inv : seed->invoices())
        if (!inv.voided() && !inv.paid())
            owed[inv.customer_id()] += inv.unpaid_amount();
    // Looking up a customer without open invoices adds a zero to the map, which is the value the
    // credit search below expects.
    for (auto& cu : *seed->mutable_customers())
        cu.set_ballance(cu.credit() - static_cast<int>(owed[cu.id()]));
    // The site's name from the title: lower case, letters and digits only.
    auto site = [](const std::string& title) {
        // Maple Ridge Clinic becomes mapleridgeclinic.example. The casts to unsigned char matter
        // because the character functions are undefined for negative values, which bytes outside
        // ASCII can be.
        std::string out;
        for (char ch : title)
            if (std::isalnum(static_cast<unsigned char>(ch)))
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return out + ".example";
    };
    const int n = seed->customers_size();
    // The first customer gets a full address and the second a bare host name, so readers of this
    // field meet both forms.
    if (n > 0)
        seed->mutable_customers(0)->set_web("https://www." + site(seed->customers(0).title()));
    if (n > 1)
        seed->mutable_customers(1)->set_web(site(seed->customers(1).title()));
    if (n > 2)
        seed->mutable_customers(2)->add_emails("billing@3.customer.example");
    // Statements go to three addresses at one customer.
    if (n > 8) {
        seed->mutable_customers(8)->add_emails("billing@9.customer.example");
        seed->mutable_customers(8)->add_emails("controller@9.customer.example");
    }
    // Unless the worked examples gave one, a customer without unpaid invoices holds an
    // unapplied credit.
    const bool credited = std::any_of(seed->customers().begin(), seed->customers().end(), [](const auto& cu) { return cu.credit() != 0; });
    // At most one customer is changed, the first one past id 3 that owes nothing. The balance has
    // to be set again because it was worked out before this credit existed; with nothing owed it
    // equals the credit.
    for (auto& cu : *seed->mutable_customers())
        if (!credited && owed[cu.id()] == 0 && cu.id() > 3) {
            cu.set_credit(2500);
            cu.set_ballance(2500);
            break;
        }
}

// Prepares the lookups once so that each visit is taxed without a search through the seed. The
// areas are kept as pointers into the seed, which must therefore outlive this object and keep its
// areas in place. A location whose area id is unknown is left out.
DeliveryTaxBook::DeliveryTaxBook(const olp_sim::Seed& seed)
{
    for (const auto& p : seed.products())
        for (const auto& sku : p.skus())
            productOfSku_[sku.id()] = {p.id(), p.product_family_id()};
    std::map<int, const taxes::TaxArea*> areas;
    for (const auto& a : seed.tax_areas())
        areas[a.id()] = &a;
    for (const auto& l : seed.locations())
        if (l.has_point_of_sale())
            if (const auto it = areas.find(l.point_of_sale().tax_area_id()); it != areas.end())
                areaOfSkuLocation_[l.sku_location_id()] = it->second;
}

// Gives the tax on a visit's items, or 0 when its location has no known area.
int DeliveryTaxBook::taxOf(const visits::Visit& visit) const
{
    const auto area = areaOfSkuLocation_.find(visit.sku_location_id());
    if (area == areaOfSkuLocation_.end())
        return 0;
    std::vector<DeliveryTaxLine> lines;
    for (const auto& item : visit.items()) {
        DeliveryTaxLine line;
        // The actual quantity wins when it is there and not negative, even if it is 0; otherwise
        // the planned one counts. With 6 planned, an actual 4 gives 4, 0 gives 0 and -1 gives 6.
        line.quantity = item.has_add_actual() && item.add_actual() >= 0 ? item.add_actual() : item.add();
        // The price is widened before the multiplication, so a large line does not overflow an
        // int.
        line.cents = static_cast<std::int64_t>(item.price().value()) * line.quantity;
        // An item whose SKU no product has still makes a line, with the product ids left at their
        // defaults.
        if (const auto it = productOfSku_.find(item.sku_id()); it != productOfSku_.end()) {
            line.productId = it->second.first;
            line.productFamilyId = it->second.second;
        }
        lines.push_back(line);
    }
    return static_cast<int>(deliveryTaxCents(area->second, lines));
}

// Taxes a sales total when there are no separate items to go by. The whole sum goes in as one line
// with product and family 0, so unlike taxOf it carries no product to match a rule on.
int DeliveryTaxBook::taxOfSales(const visits::Visit& visit, int salesCents, int sold) const
{
    const auto area = areaOfSkuLocation_.find(visit.sku_location_id());
    if (area == areaOfSkuLocation_.end())
        return 0;
    return static_cast<int>(deliveryTaxCents(area->second, {DeliveryTaxLine{salesCents, sold, 0, 0}}));
}

} // namespace olp::sim::seedgen
