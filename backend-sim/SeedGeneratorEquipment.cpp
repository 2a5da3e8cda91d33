// Equipment at the vending machines and in the warehouse, and service calls.
#include <algorithm>

#include "SeedGeneratorState.h"

namespace olp::sim::seedgen {

void addEquipmentAndServiceCalls(Gen& g, const std::vector<PosInfo>& poses)
{
    int eqId = 1;
    // The machines placed at points of sale, with the point of sale of each.
    std::vector<std::pair<const PosInfo*, int>> placed;
    for (const auto& p : poses) {
        // The demo account equips its first 80 machines; a large one every machine.
        if (!p.vending || (g.size.showcase && eqId > 80))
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
        placed.emplace_back(&p, eqId);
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

    // One piece on a truck (the first route's), moved there from the main warehouse.
    int truckSku = 0;
    for (const auto& l : g.seed.locations())
        if (l.kind() == "truck" && (truckSku == 0 || l.sku_location_id() < truckSku))
            truckSku = l.sku_location_id();
    if (truckSku != 0) {
        auto* onTruck = g.seed.add_equipment();
        onTruck->set_id(eqId + 1);
        onTruck->set_code("EQ-TRUCK");
        onTruck->set_account_id(1);
        onTruck->set_make("Glacier Coolers");
        onTruck->set_model("CD-8");
        onTruck->set_manufacturer("Glacier Coolers");
        onTruck->set_serial_number("SN-TRUCK-07");
        onTruck->set_description("Cold drink machine on its way to a new site");
        onTruck->set_key_code("K207");
        onTruck->set_sku_location_id(truckSku);
        onTruck->set_cost_paid(412500);
        onTruck->set_active(true);
        auto* first = onTruck->add_placement_history();
        first->set_id(eqId + 1);
        first->set_equipment_id(eqId + 1);
        first->set_sku_location_id(1);
        first->mutable_placed_at()->set_seconds(g.today - 40 * 86400);
        auto* second = onTruck->add_placement_history();
        second->set_id(eqId + 2);
        second->set_equipment_id(eqId + 1);
        second->set_sku_location_id(truckSku);
        second->mutable_placed_at()->set_seconds(g.today - 2 * 86400);
    }

    // Two service technicians, who get the assigned calls.
    int nextUser = 0;
    for (const auto& u : g.seed.users())
        nextUser = std::max(nextUser, u.user().id());
    const char* technicians[] = {"Jordan Pike", "Casey Ridgeway"};
    int techIds[2] = {};
    for (int t = 0; t < 2; ++t) {
        auto* su = g.seed.add_users();
        auto* u = su->mutable_user();
        techIds[t] = ++nextUser;
        u->set_id(techIds[t]);
        u->set_name(technicians[t]);
        u->add_roles("service");
        u->set_active(true);
        u->set_notify_all_service_calls(true);
        g.ts(u->mutable_created_at(), g.today - 400 * 86400);
    }

    // Service calls, each on the machine at its point of sale; the last one is open on the
    // machine of a closed one.
    const char* problems[] = {"Bill validator jammed", "Coil B3 not turning", "Cooler too warm", "Card reader offline",
        "Door lock sticks", "Display blank", "Coin mech rejects quarters", "Spiral A1 bent", "Cooler too warm again"};
    // A large account gets a call per machine, up to 1,500: more than one page of the list.
    const int calls = placed.empty() ? 0 : g.size.showcase ? 9 : std::min(1500, std::max(9, static_cast<int>(placed.size())));
    for (int i = 0; i < calls; ++i) {
        auto* sc = g.seed.add_service_calls();
        const int at = i == 8 ? 4 : i;
        const auto& [p, machine] = placed[static_cast<size_t>(at * 3) % placed.size()];
        sc->set_id(i + 1);
        sc->set_uuid(g.uuid());
        sc->set_problem(i < 9 ? problems[i] : problems[i % 8]);
        sc->set_point_of_sale_id(p->posId);
        sc->set_customer_id(p->customerId);
        sc->set_location_id(p->locationId);
        sc->set_priority(i % 3 == 0 || i == 8 ? "High" : "Low");
        sc->set_received_by(2);
        if (i == 8)
            sc->mutable_opened_at()->set_seconds(g.today - 3 * 3600);
        else
            sc->mutable_opened_at()->set_seconds(g.today - ((i * 2) % 400) * 86400 + 10 * 3600);
        if (i % 2 && i != 8) {
            sc->set_dispatched_to(techIds[(i / 2) % 2]);
            sc->mutable_dispatched_at()->set_seconds(sc->opened_at().seconds() + 3600);
        }
        if ((i >= 4 && i < 8) || (i > 8 && i % 3 == 0)) {
            // Closed a day after it opened, or within its day when it opened on the day the
            // account is written for: a call is never closed after the stand-in's clock.
            const std::int64_t opened = sc->opened_at().seconds();
            sc->mutable_closed_at()->set_seconds(opened + 86400 < g.today + 86400 ? opened + 86400 : opened + 2 * 3600);
            sc->set_resolution("Repaired on site");
        }
        sc->set_equipment_id(machine);
        // Photos of the fault on every other call, from the image storage.
        if (i % 2 == 0 && i < 9) {
            for (int k = 1; k <= 2; ++k) {
                const std::string name = "service-call-" + std::to_string(i + 1) + "-photo-" + std::to_string(k);
                sc->add_images_url("@images@/static/" + name + ".jpeg");
                auto* img = g.seed.add_images();
                img->set_name(name);
                img->set_color(k == 1 ? "#6d4c41" : "#455a64");
                img->set_label("Service call " + std::to_string(i + 1) + ": " + sc->problem());
            }
        }
        sc->mutable_created_at()->set_seconds(sc->opened_at().seconds());
        sc->mutable_updated_at()->set_seconds(sc->opened_at().seconds() + 7200);
    }
}

} // namespace olp::sim::seedgen
