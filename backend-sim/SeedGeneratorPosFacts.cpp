// What a point of sale's page shows beyond the records the other steps make.
#include "SeedGeneratorState.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace olp::sim::seedgen {

// Adds break-room stock and reference photos to a seed, then fills in derived figures on its
// points of sale. The first function copies the first micromarket and part of its stock under new
// ids, and gives some vending machines a photo record. The second indexes remote dex reads by
// serial number and active equipment by stock location, then walks the locations once and writes
// to them in place. Both share only the seed, so a break room added beforehand gets its figures
// too.
void addPointOfSaleShowcase(olp_sim::Seed* seed)
{
    // A non-revenue point of sale: the break room stock of the first market's site, with
    // part of that market's stock list.
    const locations::Location* market = nullptr;
    int lastSku = 0;
    int lastPos = 0;
    for (const auto& l : seed->locations()) {
        // Taken before the point-of-sale check, so the new stock id also clears places that are no
        // point of sale.
        lastSku = std::max(lastSku, l.sku_location_id());
        if (!l.has_point_of_sale())
            continue;
        lastPos = std::max(lastPos, l.point_of_sale().id());
        if (!market && l.point_of_sale().kind() == enums::MICROMARKET)
            market = &l;
    }
    if (market) {
        // A full copy, so the edits below leave the market itself unchanged; what the copy must
        // not inherit is overwritten or cleared.
        locations::Location room = *market;
        room.set_sku_location_id(lastSku + 1);
        room.clear_equipment();
        auto* pos = room.mutable_point_of_sale();
        pos->set_id(lastPos + 1);
        pos->set_sku_location_id(room.sku_location_id());
        pos->set_kind(enums::NONREVENUE);
        pos->set_code("P" + std::to_string(2000 + pos->id()));
        std::string title = market->point_of_sale().title();
        // "Lobby Market" becomes "Lobby Break Room"; a title without " Market" is kept whole and
        // only gains the suffix.
        if (const auto at = title.rfind(" Market"); at != std::string::npos)
            title.erase(at);
        pos->set_title(title + " Break Room");
        pos->set_machine("");
        pos->set_vdi_mms_provider_id(0);
        pos->clear_vdi_market_id();
        pos->clear_planogram();
        pos->set_delivery_type("");
        const int marketSku = market->sku_location_id();
        *seed->add_locations() = room;
        for (int i = 0; i < seed->inventories_size(); ++i) {
            if (seed->inventories(i).sku_location_id() != marketSku)
                continue;
            // Only the first stock record of the market is copied, cut to its first 12 lines and
            // moved to the new stock id.
            locations::LocationV3 stock = seed->inventories(i);
            stock.set_sku_location_id(room.sku_location_id());
            while (stock.inventory_size() > 12)
                stock.mutable_inventory()->RemoveLast();
            for (auto& line : *stock.mutable_inventory()) {
                line.set_par(6);
                line.set_capacity(8);
                // Keeps the amount within the capacity set above: 11 becomes 8, 5 stays 5. It may
                // still exceed the par of 6.
                line.set_amount(std::min(line.amount(), 8));
                line.clear_restock();
            }
            *seed->add_inventories() = stock;
            break;
        }
    }

    // Reference photos of every third machine that has equipment placed there.
    for (auto& l : *seed->mutable_locations()) {
        // Vending machines with ids 1, 4, 7 and so on pass.
        if (!l.has_point_of_sale() || l.point_of_sale().kind() != enums::VENDING || l.point_of_sale().id() % 3 != 1)
            continue;
        auto* pos = l.mutable_point_of_sale();
        std::string name = "pos-" + pos->code() + "-front";
        // Taking unsigned char matters: std::tolower is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        pos->set_reference_image_url("@images@/static/" + name + ".jpeg");
        auto* img = seed->add_images();
        // The image record must carry the same name as the URL above, such as "pos-p2004-front".
        img->set_name(name);
        img->set_color(pos->id() % 2 ? "#546e7a" : "#00838f");
        img->set_label("Reference photo: " + pos->title());
    }
}

void addPointOfSaleFacts(olp_sim::Seed* seed)
{
    // The newest remote read of each machine, by its serial number.
    std::map<std::string, const dex::Dex*> latestRemote;
    for (const auto& d : seed->dex_files()) {
        if (!d.remote() || d.serial_number().empty())
            continue;
        // The first read of a serial number inserts a null pointer, hence the check below. On
        // equal times the earlier entry stays.
        auto& latest = latestRemote[d.serial_number()];
        if (!latest || d.created_at().seconds() > latest->created_at().seconds())
            latest = &d;
    }
    std::map<int, std::vector<const equipment::Equipment*>> equipmentAt;
    for (const auto& e : seed->equipment())
        if (e.active())
            equipmentAt[e.sku_location_id()].push_back(&e);

    for (auto& l : *seed->mutable_locations()) {
        if (!l.has_point_of_sale())
            continue;
        auto* pos = l.mutable_point_of_sale();
        // Between 40 and 99 per cent filled.
        pos->set_filled_to_par(((pos->id() * 37) % 60 + 40) / 100.0);
        // The backend's estimates for the next visit: sales and cash in cents, and the
        // stockouts the fill leaves (a delivery point of sale keeps no cash).
        const int stockouts = pos->kind() == enums::DELIVERY ? 0 : (100 - static_cast<int>(pos->filled_to_par() * 100)) / 12;
        pos->set_num_stockouts(stockouts);
        pos->set_estimated_sales(4500 + (pos->id() * 7919) % 38000);
        // Vending machines alone get a cash estimate, 55 per cent of sales rounded down: 7690
        // cents gives 4229.
        pos->set_estimated_cash_to_collect(pos->kind() == enums::VENDING ? pos->estimated_sales() * 55 / 100 : 0);
        if (auto it = latestRemote.find(pos->serial_number()); it != latestRemote.end()) {
            pos->set_last_remote_dex_id(it->second->id());
            *pos->mutable_last_remote_dex_at() = it->second->created_at();
        }
        if (pos->kind() == enums::MICROMARKET && pos->vdi_mms_provider_id() != 0 && pos->has_updated_at()) {
            auto* synced = pos->mutable_vdi_catalog_synced_at();
            synced->set_seconds(pos->updated_at().seconds() + 9 * 3600);
        }
        // Locations that already list equipment are left alone, so a second run doesn't place the
        // same pieces twice.
        if (l.equipment_size() == 0)
            for (const auto* e : equipmentAt[l.sku_location_id()]) {
                auto* placed = l.add_equipment();
                placed->set_id(e->id());
                placed->set_code(e->code());
                placed->set_description(e->description());
                placed->set_key_code(e->key_code());
                placed->set_make(e->make());
                placed->set_model(e->model());
                for (const auto& tag : e->tags())
                    placed->add_tags(tag);
            }
    }
}

} // namespace olp::sim::seedgen
