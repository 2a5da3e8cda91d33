// What a point of sale's page shows beyond the records the other steps make.
#include "SeedGeneratorState.h"

#include <map>

namespace olp::sim::seedgen {

void addPointOfSaleFacts(olp_sim::Seed* seed)
{
    // The newest remote read of each machine, by its serial number.
    std::map<std::string, const dex::Dex*> latestRemote;
    for (const auto& d : seed->dex_files()) {
        if (!d.remote() || d.serial_number().empty())
            continue;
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
        if (auto it = latestRemote.find(pos->serial_number()); it != latestRemote.end()) {
            pos->set_last_remote_dex_id(it->second->id());
            *pos->mutable_last_remote_dex_at() = it->second->created_at();
        }
        if (pos->kind() == enums::MICROMARKET && pos->vdi_mms_provider_id() != 0 && pos->has_updated_at()) {
            auto* synced = pos->mutable_vdi_catalog_synced_at();
            synced->set_seconds(pos->updated_at().seconds() + 9 * 3600);
        }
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
