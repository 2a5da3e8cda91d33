// Points of sale at the customers' sites, with their planograms and stock.
#include "SeedGeneratorState.h"

#include <array>

#include <QJsonArray>
#include <QJsonDocument>

#include "Reflect.h"

namespace olp::sim::seedgen {

// Places points of sale at the customers' sites and then gives each one a stock list. The first
// function adds a location for each point of sale and notes its ids and kind in the shared list of
// poses; the second walks that list in the same order and finds the matching locations by counting
// back from the end of the seed. No location may therefore be added between the two, and customers
// and products have to exist before them. Kinds, routes and products follow from the running
// index, while stock levels come from the generator's random numbers.
void addPointsOfSale(Gen& g, std::vector<PosInfo>* poses)
{
    const int nRoutes = g.routeCount();
    const int nCustomers = g.customerCount();
    for (int i = 0; i < g.size.pointsOfSale; ++i) {
        const auto& cu = g.seed.customers(i % nCustomers);
        // Each full round of the customers moves on to their next site: with 10 customers, i = 12
        // is the third customer and 12 / 10 = 1 its second site.
        const auto& site = cu.locations(i / nCustomers % cu.locations_size());
        auto* l = g.seed.add_locations();
        l->set_sku_location_id(g.nextSkuLocation++);
        l->set_kind("pointofsale");
        l->set_lat(site.lat());
        l->set_lon(site.lon());
        auto* pos = l->mutable_point_of_sale();
        pos->set_id(i + 1);
        // The remainders spread the kinds: i = 3, 10 and 17 are markets, 5, 16 and 27 are
        // deliveries, and whatever is neither is a vending machine.
        const bool market = i % 7 == 3;
        const bool delivery = i % 11 == 5;
        const bool vending = !market && !delivery;
        pos->set_kind(market ? enums::MICROMARKET : delivery ? enums::DELIVERY : enums::VENDING);
        pos->set_code("P" + std::to_string(2000 + i + 1));
        pos->set_title(cu.title() + (market ? " Market" : delivery ? " Pantry" : i % 2 ? " Snack" : " Drink"));
        pos->set_location_id(site.id());
        pos->set_sku_location_id(l->sku_location_id());
        pos->set_machine(vending ? (i % 2 ? "Glassfront 5-wide" : "Cold drink 8-select") : market ? "Micro market" : "");
        pos->set_serial_number(vending ? "SN" + std::to_string(880000 + i * 13) : "");
        pos->set_has_dex(vending);
        pos->set_active(true);
        pos->set_delivery_type(i % 9 == 4 ? "P" : "");
        pos->set_tax_area_id(i % 2 + 1);
        pos->add_tags(std::string("Region:") + std::array<const char*, 4>{"North", "South", "East", "West"}[static_cast<size_t>(i) % 4]);
        const int route = i % nRoutes + 1;
        pos->mutable_route_id()->set_value(route);
        pos->set_schedule_route_id(route);
        // addPickOrders repeats this rule for its orders, so both have to change together.
        pos->mutable_warehouse_id()->set_value(route % 3 == 0 ? 2 : 1);
        // Every fifth point of sale pays its own customer, with the two agreements in turn: i = 0
        // gets 1 and i = 5 gets 2.
        if (i % 5 == 0) {
            pos->set_commission_subsidy_id(1 + i % 2);
            pos->mutable_pay_to_customer_id()->set_value(cu.id());
        }
        if (market)
            pos->set_vdi_mms_provider_id(1);
        pos->mutable_pick_order_trigger()->set_value(40);
        pos->add_product_types(locations::Snack);
        if (i % 2 == 0)
            pos->add_product_types(locations::Drink);
        g.ts(pos->mutable_created_at(), g.today - (600 - i % 400) * 86400);
        g.ts(pos->mutable_updated_at(), g.today - (i % 30) * 86400);
        g.ts(pos->mutable_last_visited_at(), 0);
        auto* position = l->mutable_position();
        copyByName(site, position, true);
        // Set after the copy, so that this value stands whatever the copy wrote.
        position->set_customer_id(cu.id());
        poses->push_back(PosInfo{pos->id(), l->sku_location_id(), route, cu.id(), vending, delivery, site.id()});
    }
}

void addInventories(Gen& g, const std::vector<PosInfo>& poses)
{
    const int nProducts = g.size.products;
    // The first product, then three more of its family (the first product again when the
    // family has fewer), for the first four lines of every point of sale.
    std::vector<int> benchProducts;
    if (g.size.benchPlacements && nProducts > 0) {
        benchProducts.push_back(0);
        // Products that share this family are taken in seed order, and the search stops at four in
        // all.
        const int family = g.seed.products(0).product_family_id();
        for (int i = 1; i < nProducts && benchProducts.size() < 4; ++i)
            if (g.seed.products(i).product_family_id() == family)
                benchProducts.push_back(i);
        while (benchProducts.size() < 4)
            benchProducts.push_back(0);
    }
    // Without bench placements the list is empty, so each line takes its spread product. The
    // spread is worked out even when it is not used, so there must be at least one product.
    auto productAt = [&](int line, int spread) { return line < static_cast<int>(benchProducts.size()) ? benchProducts[static_cast<size_t>(line)] : spread; };
    for (size_t k = 0; k < poses.size(); ++k) {
        const PosInfo& p = poses[k];
        auto* inv = g.seed.add_inventories();
        inv->set_sku_location_id(p.skuLocationId);
        // The points of sale are the last locations of the seed: with 100 locations and 40 poses,
        // k = 0 is index 60.
        auto* loc = g.seed.mutable_locations(static_cast<int>(g.seed.locations_size() - poses.size() + k));
        if (p.vending) {
            const int slots = g.size.slotsPerMachine;
            // The planogram and the stock positions below both use this width, which makes their
            // cell names agree: with 6 to a row, slot 7 is B2.
            const int perRow = slots >= 36 ? 6 : 4;
            QJsonArray rows;
            // The last row is written in full even when the slots end inside it: 30 slots in rows
            // of 4 give 8 rows, or 32 cells, but 30 stock lines.
            for (int r = 0; r * perRow < slots; ++r) {
                QJsonArray row;
                for (int c = 1; c <= perRow; ++c)
                    row.append(QString(QString(QChar('A' + r)) + QString::number(c)));
                rows.append(row);
            }
            loc->mutable_point_of_sale()->set_planogram(QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString());
            for (int s = 0; s < slots; ++s) {
                const int pi = productAt(s, static_cast<int>((k * 7 + static_cast<size_t>(s) * 13) % static_cast<size_t>(nProducts)));
                auto* line = inv->add_inventory();
                line->set_sku_id(skuOf(g, pi));
                line->set_position(std::string(1, static_cast<char>('A' + s / perRow)) + std::to_string(s % perRow + 1));
                // The first two rows hold 15 and the others 10, so par is 13 or 8. The stock is
                // drawn up to the capacity and can lie above par.
                line->set_capacity(s / perRow < 2 ? 15 : 10);
                line->set_par(line->capacity() - 2);
                line->set_amount(g.rnd(0, line->capacity()));
                line->set_price(g.seed.products(pi).price());
                line->set_cum_vends(g.rnd(200, 4000));
                line->set_ads(g.rnd(2, 30) / 10.0);
                line->mutable_restock()->set_value(3);
            }
        } else {
            const int lines = p.delivery ? 12 : 40;
            for (int s = 0; s < lines; ++s) {
                const int pi = productAt(s, static_cast<int>((k * 5 + static_cast<size_t>(s) * 7) % static_cast<size_t>(nProducts)));
                auto* line = inv->add_inventory();
                line->set_sku_id(skuOf(g, pi, p.delivery));
                const bool repeated = s >= nProducts || (s > 0 && s < static_cast<int>(benchProducts.size()) && pi == 0);
                line->set_position(g.seed.products(pi).code() + (repeated ? "-" + std::to_string(s) : ""));
                line->set_capacity(p.delivery ? 10 : 24);
                line->set_par(p.delivery ? 6 : 18);
                line->set_amount(g.rnd(0, line->capacity()));
                line->set_price(g.seed.products(pi).price());
                line->set_ads(g.rnd(2, 40) / 10.0);
                // A market's shelf is restocked once it falls to a quarter of its room.
                if (!p.delivery)
                    line->mutable_restock()->set_value(line->capacity() / 4);
            }
        }
    }
}

} // namespace olp::sim::seedgen
