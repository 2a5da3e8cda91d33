// Vendors and purchasing: vendor products, purchase orders and their receipts.
#include "SeedGeneratorState.h"

#include <algorithm>

namespace olp::sim::seedgen {

namespace {

// The vendor loop reads the first six names by index, so the list must never be shorter than
// nVendors.
const char* kVendors[] = {"Prairie Wholesale Foods", "Bluewater Beverage Supply", "Cornerstone Candy Distributors",
    "Fresh Fields Commissary", "Summit Coffee Roasters", "Lakeside Paper and Goods", "Great Plains Snack Co.", "Tri-County Ice"};

// A large account: two orders and two completed receipts per point of sale, alternately at
// the two warehouses, of three lines each; every 500th of them has 2,000 lines.
void addLargePurchasing(Gen& g)
{
    // Used as a divisor for the product index below, so it must not be 0.
    const int products = std::max(1, g.size.products);
    // Line ids start at 100001, far above those of the four hand-made orders, which end at 36.
    int lineId = 100000;
    for (int n = 0; n < g.size.pointsOfSale * 2; ++n) {
        // The long orders are n = 7, 507, 1007 and so on; all of them are odd, so they fall to
        // location 2.
        const int lines = n % 500 == 7 ? 2000 : 3;
        const int location = n % 2 + 1;
        // Order dates cycle through the last 90 days, from one day ago back to 90.
        const std::int64_t created = g.today - (n % 90 + 1) * 86400;
        auto* po = g.seed.add_purchase_orders();
        po->set_id(100 + n);
        // Order and receipt share the id 100 + n, clear of the small ids that
        // addVendorsAndPurchasing gives out.
        po->set_uuid(g.uuid());
        po->set_status(n % 3 == 0 ? "Draft" : (n % 3 == 1 ? "InProgress" : "Completed"));
        po->set_vendor_id(n % 6 + 1);
        po->set_owner_id(2);
        po->set_sku_location_id(location);
        po->set_order_date(g.day(created));
        po->set_active(true);
        po->set_vendor_po_number("VPO-L" + std::to_string(n));
        po->mutable_created_at()->set_seconds(created);
        auto* r = g.seed.add_receipts();
        r->set_id(100 + n);
        r->set_uuid(g.uuid());
        r->set_purchase_order_id(po->id());
        r->set_vendor_id(po->vendor_id());
        r->set_sku_location_id(location);
        r->set_status("Completed");
        r->set_active(true);
        r->set_effective_date(po->order_date());
        r->set_vendor_po_number("INV-L" + std::to_string(n));
        r->mutable_created_at()->set_seconds(created + 86400);
        // The receipt is created a day after its order and completed one hour later.
        r->mutable_completed_at()->set_seconds(created + 90000);
        int total = 0;
        for (int k = 0; k < lines; ++k) {
            // Each order starts 7 products after the previous one and takes consecutive products,
            // wrapping at the end: n = 3 with 60 products takes 21, 22 and 23.
            const int pi = (n * 7 + k) % products;
            // A case is priced as 12 units at 45 percent of the selling price. Multiplying first
            // keeps the rounding to the last step: 175 gives 945.
            const int price = g.seed.products(pi).price() * 12 * 45 / 100;
            auto* item = po->add_items();
            item->set_id(++lineId);
            item->set_uuid(g.uuid());
            item->set_sku_id(skuOf(g, pi, true));
            item->set_qty(1 + (n + k) % 4);
            item->set_price(price);
            auto* ri = r->add_items();
            // The receipt line takes over the order line's id, sku, quantity and price, so both
            // totals come out equal.
            ri->set_id(lineId);
            ri->set_uuid(g.uuid());
            ri->set_sku_id(item->sku_id());
            ri->set_qty(item->qty());
            ri->set_cost(price);
            total += item->qty() * price;
        }
        po->set_total_price(total);
        r->set_total_cost(total);
        r->mutable_purchase_order_total_price()->set_value(total);
    }
}

} // namespace

// Needs the products, since vendor products and order lines read them by index. The hand-made
// records use low, fixed ids, and the bulk records come last with ids from 100 up.
void addVendorsAndPurchasing(Gen& g)
{
    const int nVendors = 6;
    for (int i = 0; i < nVendors; ++i) {
        auto* v = g.seed.add_vendors();
        v->set_id(i + 1);
        v->set_code("V" + std::to_string(300 + i + 1));
        v->set_title(kVendors[i]);
        v->set_vendor_type(i == 5 ? "C" : "S");
        // pick wraps round its list, so the offset only shifts which city a vendor gets: the first
        // is at 40 Commerce Drive, Eastport.
        v->set_address(std::to_string(40 + i * 9) + " Commerce Drive, " + pick(kCities, static_cast<size_t>(i) + 2) + ", IL");
        v->set_email("orders@vendor" + std::to_string(i + 1) + ".example");
        v->set_phone("(555) 020-" + std::to_string(1100 + i));
        v->set_contact_person_name(std::string(pick(kFirst, static_cast<size_t>(i) + 6)) + " " + pick(kLast, static_cast<size_t>(i) + 2));
        v->set_account_number("ACCT-" + std::to_string(77100 + i));
        v->set_order_frequency(i % 2 ? "Weekly" : "Every other week");
        v->set_delivery("Dock 2, mornings");
        v->add_method(i % 2 ? "Email" : "Web Portal");
        // The third vendor is the one with two order methods, "Web Portal" and "Phone".
        if (i == 2)
            v->add_method("Phone");
        v->set_active(true);
        v->mutable_created_at()->set_seconds(g.today - 700 * 86400);
    }
    // The limit of 60 keeps id 61 free for the fuel line below.
    for (int i = 0; i < std::min(60, g.size.products); ++i) {
        auto* vp = g.seed.add_vendor_products();
        vp->set_id(i + 1);
        vp->set_uuid(g.uuid());
        vp->set_vendor_id(i % nVendors + 1);
        vp->set_title(g.seed.products(i).title() + " case");
        vp->set_vendor_code("VC-" + std::to_string(5000 + i));
        // Every fifth vendor product has no product id, so the account also holds unlinked ones.
        if (i % 5 != 4)
            vp->mutable_product_id()->set_value(g.seed.products(i).id());
    }
    // Kept at hand because the last order's receipt refers to its id.
    auto* fuel = g.seed.add_vendor_products();
    fuel->set_id(61);
    fuel->set_uuid(g.uuid());
    fuel->set_vendor_id(1);
    fuel->set_title("");
    fuel->set_vendor_code("FUEL");
    const char* poStatus[] = {"Draft", "InProgress", "Completed", "Completed"};
    for (int i = 0; i < 4; ++i) {
        auto* po = g.seed.add_purchase_orders();
        po->set_id(i + 1);
        po->set_uuid(g.uuid());
        po->set_status(poStatus[i]);
        po->set_vendor_id(i % 3 + 1);
        po->set_owner_id(2);
        po->set_sku_location_id(1);
        // The four orders are 12, 9, 6 and 3 days old.
        po->set_order_date(g.day(g.today - (12 - i * 3) * 86400));
        po->set_active(true);
        po->set_vendor_po_number("VPO-" + std::to_string(8800 + i));
        if (i == 1)
            po->set_notes("Call before delivery: dock 2 closes at noon");
        int total = 0;
        for (int k = 0; k < 6; ++k) {
            // Steps of 5 within an order and 11 between orders spread the products; the second
            // order begins at 11, 16 and 21. The product count must not be 0.
            const int pi = (i * 11 + k * 5) % g.size.products;
            auto* item = po->add_items();
            item->set_id(i * 10 + k + 1);
            item->set_uuid(g.uuid());
            item->set_sku_id(skuOf(g, pi, true));
            item->set_qty(2 + k % 4);
            item->set_price(g.seed.products(pi).price() * 12 * 45 / 100);
            total += item->qty() * item->price();
        }
        po->set_total_price(total);
        po->mutable_created_at()->set_seconds(g.today - (12 - i * 3) * 86400);
        // Only the two completed orders are received, as receipts 1 and 2.
        if (i >= 2) {
            auto* r = g.seed.add_receipts();
            r->set_id(i - 1);
            r->set_uuid(g.uuid());
            r->set_purchase_order_id(po->id());
            r->set_vendor_id(po->vendor_id());
            r->set_sku_location_id(1);
            r->set_status("Completed");
            r->set_active(true);
            r->set_effective_date(po->order_date());
            r->set_vendor_po_number("INV-" + std::to_string(31000 + i));
            // The receipt follows its order by one day and is completed on the next: an order 6
            // days old has its receipt created 5 and completed 4 days ago.
            r->mutable_completed_at()->set_seconds(g.today - (10 - i * 3) * 86400);
            r->mutable_created_at()->set_seconds(g.today - (11 - i * 3) * 86400);
            int cost = 0;
            for (const auto& pi : po->items()) {
                auto* ri = r->add_items();
                // The new line is already counted in items_size(), so the first id ends in 2 and
                // the sixth in 7. The endings 8 and 9 stay free for the charge and the discount; a
                // seventh order line would clash with them.
                ri->set_id(r->id() * 10 + r->items_size() + 1);
                ri->set_uuid(g.uuid());
                ri->set_sku_id(pi.sku_id());
                ri->set_qty(pi.qty());
                ri->set_cost(pi.price());
                cost += pi.qty() * pi.price();
            }
            auto* disc = r->add_items();
            disc->set_id(r->id() * 10 + 9);
            disc->set_uuid(g.uuid());
            disc->set_qty(1);
            // A discount is a line of negative cost, tied to a vendor product instead of a sku.
            disc->set_cost(-500);
            disc->mutable_vendor_product_id()->set_value(1);
            int charges = 0;
            if (i == 3) {
                // The delivery's fuel charge, on the vendor's "FUEL" line.
                auto* fuelLine = r->add_items();
                fuelLine->set_id(r->id() * 10 + 8);
                fuelLine->set_uuid(g.uuid());
                fuelLine->set_qty(1);
                fuelLine->set_cost(1250);
                fuelLine->mutable_vendor_product_id()->set_value(fuel->id());
                charges = 1250;
            }
            // Goods worth 6000 give 5500 on the first receipt and 6750 on the second, which has
            // the fuel charge. The order's own total is stored beside it, so the two differ.
            r->set_total_cost(cost - 500 + charges);
            r->mutable_purchase_order_total_price()->set_value(po->total_price());
        }
    }
    auto* draft = g.seed.add_receipts();
    draft->set_id(3);
    draft->set_uuid(g.uuid());
    // Order ids start at 1, so 0 links this draft to none of them. It has no lines and no total.
    draft->set_purchase_order_id(0);
    draft->set_vendor_id(4);
    draft->set_sku_location_id(2);
    draft->set_status("Draft");
    draft->set_active(true);
    draft->set_effective_date(g.day(g.today));
    // The showcase account keeps just the hand-made records.
    if (!g.size.showcase)
        addLargePurchasing(g);
}

} // namespace olp::sim::seedgen
