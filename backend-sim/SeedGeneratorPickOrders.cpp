// Pick orders for tomorrow's first stops.
#include "SeedGeneratorState.h"
#include "SimServer.h"

#include <algorithm>
#include <map>

namespace olp::sim::seedgen {

// The demo's first five stops; a large account has the day's pick order of every point of
// sale.
void addPickOrders(Gen& g, const std::vector<PosInfo>& poses)
{
    // Maps a SKU location to the index of its inventory, so each stop finds its stock without a
    // scan. If a location appears twice, the first one stays.
    std::map<int, int> inventoryAt;
    for (int k = 0; k < g.seed.inventories_size(); ++k)
        inventoryAt.emplace(g.seed.inventories(k).sku_location_id(), k);
    const int orders = g.size.showcase ? 5 : static_cast<int>(poses.size());
    for (int i = 0; i < orders && i < static_cast<int>(poses.size()); ++i) {
        const PosInfo& p = poses[static_cast<size_t>(i)];
        auto* po = g.seed.add_pick_orders();
        po->set_id(i + 1);
        po->mutable_uuid()->set_value(g.uuidBytes());
        po->set_point_of_sale_id(p.posId);
        po->set_route_id(p.routeId);
        // Only the first order is picked; the item flags, picking times and picked total below
        // test the same i == 0 and must change with it.
        po->set_status(i == 0 ? "picked" : i == 1 ? "planned" : "new");
        po->mutable_order_date()->set_seconds(g.today + 86400);
        po->mutable_planned_date()->set_seconds(g.today + 86400);
        // Same rule as in addPointsOfSale, so the order leaves from the warehouse that serves the
        // stop.
        po->mutable_warehouse_id()->set_value(p.routeId % 3 == 0 ? 2 : 1);
        po->mutable_created_at()->set_seconds(g.today - 3600);
        int totalItems = 0;
        // A stop without an inventory still gets its order, with no items and a total of 0.
        if (const auto at = inventoryAt.find(p.skuLocationId); at != inventoryAt.end()) {
            const auto& inv = g.seed.inventories(at->second);
            for (int k = 0; k < std::min(8, inv.inventory_size()); ++k) {
                const auto& line = inv.inventory(k);
                auto* item = po->add_items();
                // Each order has a hundred ids, so the second starts at 101. The limit of eight
                // lines keeps the orders apart.
                item->set_id(i * 100 + k + 1);
                item->mutable_uuid()->set_value(g.uuidBytes());
                item->set_sku_id(line.sku_id());
                item->set_position(line.position());
                // Fills up to par but orders at least one: par 13 with 4 in stock gives 9, and
                // with 15 in stock gives 1.
                item->set_amount(std::max(1, line.par() - line.amount()));
                item->set_ads(line.ads());
                item->mutable_price()->set_value(line.price());
                item->set_picked(i == 0);
                if (i == 0) {
                    // Picked by the warehouse user and the manager in turns.
                    item->mutable_picked_by()->set_value(k % 2 == 0 ? g.warehouseUserId() : 2);
                    // Picks are a minute apart from half an hour before today's start, which is
                    // after the order's creation.
                    item->mutable_picked_at()->set_seconds(g.today - 1800 + k * 60);
                }
                totalItems += item->amount();
            }
        }
        po->set_total_items(totalItems);
        po->set_picked_items(i == 0 ? totalItems : 0);
    }
}

} // namespace olp::sim::seedgen
