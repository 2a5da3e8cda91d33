// Equipment at the vending machines and in the warehouse, and service calls.
#include "SeedGeneratorState.h"

namespace olp::sim::seedgen {

void addEquipmentAndServiceCalls(Gen& g, const std::vector<PosInfo>& poses)
{
    int eqId = 1;
    for (const auto& p : poses) {
        if (!p.vending || eqId > 80)
            continue;
        auto* e = g.seed.add_equipment();
        e->set_id(eqId);
        e->set_code("EQ-" + std::to_string(7000 + eqId));
        e->set_account_id(1);
        e->set_make(eqId % 2 ? "Northwind Vendors" : "Glacier Coolers");
        e->set_model(eqId % 2 ? "GF-5" : "CD-8");
        e->set_manufacturer(e->make());
        e->set_pos_type("vending");
        e->set_serial_number("SN" + std::to_string(880000 + (p.posId - 1) * 13));
        e->set_asset_number("A-" + std::to_string(1500 + eqId));
        e->set_description(eqId % 2 ? "Glassfront snack machine" : "Cold drink machine");
        e->set_key_code("K" + std::to_string(200 + eqId % 40));
        e->set_sku_location_id(p.skuLocationId);
        e->set_cost_paid(385000 + eqId * 1250);
        e->set_dex_type("DDCMP");
        e->set_active(true);
        e->add_tags("Region:North");
        e->mutable_purchase_date()->set_seconds(g.today - (900 - eqId * 3) * 86400);
        auto* h = e->add_placement_history();
        h->set_id(eqId);
        h->set_equipment_id(eqId);
        h->set_sku_location_id(p.skuLocationId);
        h->mutable_placed_at()->set_seconds(g.today - (600 - eqId) * 86400);
        ++eqId;
    }
    auto* spare = g.seed.add_equipment();
    spare->set_id(eqId);
    spare->set_code("EQ-SPARE");
    spare->set_make("Northwind Vendors");
    spare->set_model("GF-5");
    spare->set_serial_number("SN-SPARE-01");
    spare->set_description("Spare glassfront in the warehouse");
    spare->set_sku_location_id(1);
    spare->set_active(true);

    // Service calls.
    const char* problems[] = {"Bill validator jammed", "Coil B3 not turning", "Cooler too warm", "Card reader offline",
        "Door lock sticks", "Display blank", "Coin mech rejects quarters", "Spiral A1 bent"};
    for (int i = 0; i < 8 && i < static_cast<int>(poses.size()); ++i) {
        auto* sc = g.seed.add_service_calls();
        const PosInfo& p = poses[static_cast<size_t>(i * 3) % poses.size()];
        sc->set_id(i + 1);
        sc->set_uuid(g.uuid());
        sc->set_problem(problems[i]);
        sc->set_point_of_sale_id(p.posId);
        sc->set_customer_id(p.customerId);
        sc->set_priority(i % 3 == 0 ? "High" : "Low");
        sc->set_received_by(2);
        sc->mutable_opened_at()->set_seconds(g.today - (i * 2) * 86400 + 10 * 3600);
        if (i % 2) {
            sc->set_dispatched_to(3);
            sc->mutable_dispatched_at()->set_seconds(sc->opened_at().seconds() + 3600);
        }
        if (i >= 4) {
            sc->mutable_closed_at()->set_seconds(sc->opened_at().seconds() + 86400);
            sc->set_resolution("Repaired on site");
        }
        sc->set_equipment_id(i < eqId - 1 ? i + 1 : 0);
        sc->mutable_created_at()->set_seconds(sc->opened_at().seconds());
        sc->mutable_updated_at()->set_seconds(sc->opened_at().seconds() + 7200);
    }
}

} // namespace olp::sim::seedgen
