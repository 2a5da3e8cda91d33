// Vendors and purchasing: vendor products, purchase orders and their receipts.
#include "SeedGeneratorState.h"

namespace olp::sim::seedgen {

namespace {

const char* kVendors[] = {"Prairie Wholesale Foods", "Bluewater Beverage Supply", "Cornerstone Candy Distributors",
    "Fresh Fields Commissary", "Summit Coffee Roasters", "Lakeside Paper and Goods", "Great Plains Snack Co.", "Tri-County Ice"};

} // namespace

void addVendorsAndPurchasing(Gen& g)
{
    const int nVendors = 6;
    for (int i = 0; i < nVendors; ++i) {
        auto* v = g.seed.add_vendors();
        v->set_id(i + 1);
        v->set_code("V" + std::to_string(300 + i + 1));
        v->set_title(kVendors[i]);
        v->set_vendor_type(i == 5 ? "C" : "S");
        v->set_address(std::to_string(40 + i * 9) + " Commerce Drive, " + pick(kCities, static_cast<size_t>(i) + 2) + ", IL");
        v->set_email("orders@vendor" + std::to_string(i + 1) + ".example");
        v->set_phone("(555) 020-" + std::to_string(1100 + i));
        v->set_contact_person_name(std::string(pick(kFirst, static_cast<size_t>(i) + 6)) + " " + pick(kLast, static_cast<size_t>(i) + 2));
        v->set_account_number("ACCT-" + std::to_string(77100 + i));
        v->set_order_frequency(i % 2 ? "Weekly" : "Every other week");
        v->set_delivery("Dock 2, mornings");
        v->add_method(i % 2 ? "Email" : "Web Portal");
        if (i == 2)
            v->add_method("Phone");
        v->set_active(true);
        v->mutable_created_at()->set_seconds(g.today - 700 * 86400);
    }
    for (int i = 0; i < std::min(60, g.size.products); ++i) {
        auto* vp = g.seed.add_vendor_products();
        vp->set_id(i + 1);
        vp->set_uuid(g.uuid());
        vp->set_vendor_id(i % nVendors + 1);
        vp->set_title(g.seed.products(i).title() + " case");
        vp->set_vendor_code("VC-" + std::to_string(5000 + i));
        if (i % 5 != 4)
            vp->mutable_product_id()->set_value(g.seed.products(i).id());
    }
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
        po->set_order_date(g.day(g.today - (12 - i * 3) * 86400));
        po->set_active(true);
        po->set_vendor_po_number("VPO-" + std::to_string(8800 + i));
        int total = 0;
        for (int k = 0; k < 6; ++k) {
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
            r->mutable_completed_at()->set_seconds(g.today - (10 - i * 3) * 86400);
            r->mutable_created_at()->set_seconds(g.today - (11 - i * 3) * 86400);
            int cost = 0;
            for (const auto& pi : po->items()) {
                auto* ri = r->add_items();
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
            disc->set_cost(-500);
            disc->mutable_vendor_product_id()->set_value(1);
            r->set_total_cost(cost - 500);
            r->mutable_purchase_order_total_price()->set_value(po->total_price());
        }
    }
    auto* draft = g.seed.add_receipts();
    draft->set_id(3);
    draft->set_uuid(g.uuid());
    draft->set_purchase_order_id(0);
    draft->set_vendor_id(4);
    draft->set_sku_location_id(2);
    draft->set_status("Draft");
    draft->set_active(true);
    draft->set_effective_date(g.day(g.today));
}

} // namespace olp::sim::seedgen
