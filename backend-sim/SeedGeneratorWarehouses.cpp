// Warehouses and trucks, the warehouses' stock and placements, the counts and the transfers.
#include "SeedGeneratorState.h"
#include "SimServer.h"

#include <algorithm>

namespace olp::sim::seedgen {

// Warehouses and trucks: sku locations 1 and 2, then one truck per route.
void addWarehousesAndTrucks(Gen& g)
{
    const int nRoutes = g.routeCount();
    const char* whNames[] = {"Main Warehouse", "North Depot"};
    for (int w = 0; w < 2; ++w) {
        auto* l = g.seed.add_locations();
        l->set_sku_location_id(g.nextSkuLocation++);
        l->set_kind("warehouse");
        l->mutable_warehouse()->set_id(w + 1);
        l->mutable_warehouse()->set_code(w == 0 ? "WH-MAIN" : "WH-NORTH");
        l->mutable_warehouse()->set_description(whNames[w]);
        l->mutable_warehouse()->set_active(true);
        l->set_lat(41.80 + w * 0.2);
        l->set_lon(-88.10 + w * 0.1);
    }
    for (int r = 1; r <= nRoutes; ++r) {
        auto* l = g.seed.add_locations();
        l->set_sku_location_id(g.nextSkuLocation++);
        l->set_kind("truck");
        auto* t = l->mutable_truck();
        t->set_id(r);
        t->set_code("T" + std::to_string(100 + r));
        t->set_name("Truck " + std::to_string(100 + r));
        t->set_number(std::to_string(100 + r));
        t->set_license_plate("MV" + std::to_string(4000 + r * 37));
        t->set_category("Box truck");
        t->set_route_id(r);
        t->set_gvwr("14500");
        t->set_active(true);
    }
}

// Warehouse stock: every SKU in the main warehouse, half of them in the depot.
void addWarehouseStock(Gen& g)
{
    const int nProducts = g.size.products;
    for (int w = 1; w <= 2; ++w) {
        auto* inv = g.seed.add_inventories();
        inv->set_sku_location_id(w);
        for (int i = 0; i < nProducts; ++i) {
            if (w == 2 && i % 2)
                continue;
            auto* line = inv->add_inventory();
            line->set_sku_id(skuOf(g, i));
            line->set_position(std::string(1, static_cast<char>('A' + i % 12)) + "-" + std::to_string(i / 12 + 1));
            line->set_amount(g.rnd(0, 300));
            line->set_par(120);
            line->set_capacity(400);
            line->set_cost(g.seed.products(i).price() * 0.45 / 100.0);
            if (i < 200 || w == 1) {
                auto* pl = g.seed.add_warehouse_placements();
                pl->set_warehouse_id(w);
                pl->set_product_id(g.seed.products(i).id());
                pl->set_ident(line->position());
                pl->mutable_sequence_number()->set_value(i + 1);
                pl->mutable_auto_par_days()->set_value(7);
            }
        }
    }
}

// The first truck's load: the first products with their pars (the truck page's stock).
void addTruckStock(Gen& g)
{
    auto* inv = g.seed.add_inventories();
    inv->set_sku_location_id(3);
    for (int i = 0; i < std::min(10, g.size.products); ++i) {
        auto* line = inv->add_inventory();
        line->set_sku_id(skuOf(g, i));
        line->set_position("T-" + std::to_string(i + 1));
        line->set_amount(6 + (i * 7) % 20);
        line->set_par(24);
        line->set_capacity(48);
        line->set_cost(g.seed.products(i).price() * 0.45 / 100.0);
    }
}

namespace {

// A transfer between the two warehouses of the first products' SKUs (every other one from
// `first`), 6 to 41 of each, at the source stock's cost.
void addTransferBetweenWarehouses(Gen& g, int id, int from, int to, const char* status, std::int64_t createdAt, int lines, int first,
                                  const char* notes)
{
    auto* tr = g.seed.add_inventory_transfers();
    tr->set_id(id);
    tr->set_uuid(g.uuid());
    tr->set_src_sku_location_id(from);
    tr->set_dst_sku_location_id(to);
    tr->set_reason("Move Items");
    tr->set_notes(notes);
    tr->set_status(status);
    tr->set_active(true);
    tr->mutable_created_at()->set_seconds(createdAt);
    if (std::string(status) == "Completed")
        tr->mutable_completed_at()->set_seconds(createdAt + 3600);
    const int products = g.size.products;
    for (int i = 0; i < lines; ++i) {
        // The depot holds every other product only: its transfers take those.
        const int index = (first + i * 2) % std::max(1, products - products % 2);
        auto* item = tr->add_items();
        item->set_id(id * 10000 + i + 1);
        item->set_uuid(g.uuid());
        item->set_sku_id(skuOf(g, index));
        item->set_amount(6 + (id * 7 + i * 5) % 36);
        item->mutable_cost()->set_value(g.seed.products(index).price() * 0.45 / 100.0);
        tr->set_total_cost(tr->total_cost() + item->amount() * item->cost().value());
    }
}

} // namespace

// A completed count in the main warehouse and a transfer to the depot.
void addWarehouseWork(Gen& g)
{
    addTruckStock(g);
    auto* count = g.seed.add_warehouse_inventories();
    count->set_id(1);
    count->set_uuid(g.uuid());
    count->set_sku_location_id(1);
    count->set_status("Completed");
    count->set_counts(true);
    // Counted in an afternoon eight days ago; the counts list dates a count by its creation.
    count->mutable_started_at()->set_seconds(g.today - 8 * 86400 + 15 * 3600);
    count->mutable_created_at()->set_seconds(g.today - 8 * 86400 + 15 * 3600);
    count->mutable_completed_at()->set_seconds(g.today - 8 * 86400 + 16 * 3600 + 1800);
    for (int i = 0; i < std::min(10, g.size.products); ++i) {
        auto* item = count->add_items();
        item->set_id(i + 1);
        item->set_uuid(g.uuid());
        item->set_sku_id(skuOf(g, i));
        item->set_product_id(g.seed.products(i).id());
        item->set_item_type(locations::CURRENT);
        item->mutable_amount()->set_value(40 + i);
        item->mutable_user_id()->set_value(7);
    }
    count->set_counted_positions(count->items_size());
    count->set_total_positions(count->items_size());

    // Today's running count of the main warehouse by the warehouse user and the manager:
    // the demo's first products (some counted by both, one canceled line), every product
    // of a large account.
    const int warehouseUser = g.warehouseUserId();
    auto* running = g.seed.add_warehouse_inventories();
    running->set_id(2);
    running->set_uuid(g.uuid());
    running->set_sku_location_id(1);
    running->set_status("InProgress");
    running->set_counts(true);
    running->mutable_started_at()->set_seconds(g.today + 8 * 3600);
    running->mutable_created_at()->set_seconds(g.today + 8 * 3600);
    const int countedProducts = g.size.showcase ? std::min(14, g.size.products) : g.size.products;
    int lineId = 100;
    for (int i = 0; i < countedProducts; ++i) {
        const int users = g.size.showcase && i % 3 == 0 ? 2 : 1;
        for (int u = 0; u < users; ++u) {
            auto* item = running->add_items();
            item->set_id(++lineId);
            item->set_uuid(g.uuid());
            item->set_sku_id(skuOf(g, i));
            item->set_product_id(g.seed.products(i).id());
            item->set_item_type(locations::CURRENT);
            if (!(g.size.showcase && i == 4 && u == 0))
                item->mutable_amount()->set_value(20 + (i * 37 + u * 5) % 180);
            item->mutable_user_id()->set_value(u == 0 ? warehouseUser : 2);
        }
    }
    running->set_counted_positions(running->items_size());
    running->set_total_positions(running->items_size());
    auto* tr = g.seed.add_inventory_transfers();
    tr->set_id(1);
    tr->set_uuid(g.uuid());
    tr->set_src_sku_location_id(1);
    tr->set_dst_sku_location_id(2);
    tr->set_reason("Restock depot");
    tr->set_status("Completed");
    tr->set_active(true);
    tr->mutable_created_at()->set_seconds(g.today - 4 * 86400);
    tr->mutable_completed_at()->set_seconds(g.today - 4 * 86400 + 3600);
    for (int i = 0; i < std::min(4, g.size.products); ++i) {
        auto* item = tr->add_items();
        item->set_id(i + 1);
        item->set_uuid(g.uuid());
        item->set_sku_id(skuOf(g, i * 2));
        item->set_amount(24);
        item->mutable_cost()->set_value(g.seed.products(i * 2).price() * 0.45 / 100.0);
        tr->set_total_cost(tr->total_cost() + item->amount() * item->cost().value());
    }

    // A draft out of the main warehouse and a transfer ready to leave the depot; a large
    // account has one more for every ten points of sale, with up to 200 lines.
    addTransferBetweenWarehouses(g, 2, 1, 2, "Draft", g.today - 86400 + 10 * 3600, std::min(3, g.size.products), 10, "Top up the depot");
    addTransferBetweenWarehouses(g, 3, 2, 1, "ReadyToTransfer", g.today + 7 * 3600, std::min(2, g.size.products), 20, "Back to main");
    if (!g.size.showcase) {
        const char* statuses[] = {"Draft", "ReadyToTransfer", "Completed"};
        const int extra = g.size.pointsOfSale / 10;
        for (int k = 0; k < extra; ++k) {
            const bool out = k % 2 == 0;
            addTransferBetweenWarehouses(g, 4 + k, out ? 1 : 2, out ? 2 : 1, statuses[k % 3], g.today - (k % 60) * 86400 + 9 * 3600,
                                         std::min(200, g.size.products / 2), k * 4, "Scheduled move");
        }
    }
}

} // namespace olp::sim::seedgen
