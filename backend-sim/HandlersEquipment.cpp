// Equipment and where it stands.
#include <algorithm>

#include "Handlers.h"

#include "equipment.pb.h"
#include "locations.pb.h"

namespace olp::sim {

namespace {

// Reads a piece of equipment with its service calls, and saves one while keeping the locations'
// own equipment lists in step. The read collects the calls from the service_calls table each time.
// The save hands two steps to upsertOp: prepareEquipment checks and completes the record, and
// moveBetweenLocations takes stored records and rewrites the copies that locations hold. The
// second step works from the location id in the stored record, which the first has checked.
grpc::Status getEquipment(Call& call, const equipment::GetEquipmentRequest& req, equipment::GetEquipmentResponse* out)
{
    const Message* e = call.store().table("equipment").findId(req.id());
    if (!e)
        return notFound("No equipment " + std::to_string(req.id()));
    auto* o = out->mutable_equipment();
    o->CopyFrom(*e);
    o->clear_service_calls();
    call.store().table("service_calls").forEach([&](const Message& m) {
        if (intOf(m, "equipment_id") == req.id())
            copyByName(m, o->add_service_calls(), false);
    });
    return grpc::Status::OK;
}

grpc::Status prepareEquipment(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* e = static_cast<equipment::Equipment*>(rec);
    // Location 0 means that the piece is placed nowhere, so there is nothing to look up.
    if (e->sku_location_id() != 0 && !locationById(call.store(), e->sku_location_id()))
        return notFound("No location " + std::to_string(e->sku_location_id()));
    // Duplicate tags are dropped and the first keeps its place: a, b, a becomes a, b. A sorted set
    // would lose that order.
    std::vector<std::string> tags;
    for (const auto& t : e->tags())
        if (std::find(tags.begin(), tags.end(), t) == tags.end())
            tags.push_back(t);
    e->clear_tags();
    for (const auto& t : tags)
        e->add_tags(t);
    const auto* stored = before ? static_cast<const equipment::Equipment*>(before) : nullptr;
    // The client never sends the history: the stored one stays.
    if (stored && e->placement_history_size() == 0)
        *e->mutable_placement_history() = stored->placement_history();
    if (stored && e->service_calls_size() == 0)
        *e->mutable_service_calls() = stored->service_calls();
    // A new record counts as coming from location 0, so its first placement is logged; saving
    // again at the same location adds no entry.
    const int oldLoc = stored ? stored->sku_location_id() : 0;
    if (e->sku_location_id() != 0 && e->sku_location_id() != oldLoc) {
        auto* h = e->add_placement_history();
        h->set_equipment_id(e->id());
        h->set_sku_location_id(e->sku_location_id());
        h->mutable_placed_at()->set_seconds(call.now());
    }
    return grpc::Status::OK;
}

// A piece that changed its location leaves the old location's equipment list and joins the
// new one's.
grpc::Status moveBetweenLocations(Call& call, const std::vector<const Message*>& stored)
{
    Table& locations = call.store().table("locations");
    for (const Message* m : stored) {
        const auto* e = static_cast<const equipment::Equipment*>(m);
        // Keys are gathered first and edited after the scan, so the table is not changed while
        // forEach walks it.
        std::vector<std::string> holding;
        locations.forEach([&](const Message& l) {
            const auto& loc = static_cast<const locations::Location&>(l);
            for (const auto& placed : loc.equipment())
                if (placed.id() == e->id() && loc.sku_location_id() != e->sku_location_id())
                    holding.push_back(locations.keyOf(l));
        });
        for (const auto& key : holding) {
            auto* loc = static_cast<locations::Location*>(locations.edit(key));
            auto* list = loc->mutable_equipment();
            // Going from the end keeps the indexes still to be visited valid after a deletion.
            for (int i = list->size() - 1; i >= 0; --i)
                if (list->Get(i).id() == e->id())
                    list->DeleteSubrange(i, 1);
        }
        // Unplaced or inactive equipment joins no list.
        if (e->sku_location_id() == 0 || !e->active())
            continue;
        auto* target = static_cast<locations::Location*>(locations.editId(e->sku_location_id()));
        if (!target || !target->has_point_of_sale())
            continue;
        // An entry already there is refreshed in place, so saving a piece twice does not list it
        // twice.
        locations::Equipment* placed = nullptr;
        for (auto& p : *target->mutable_equipment())
            if (p.id() == e->id())
                placed = &p;
        if (!placed)
            placed = target->add_equipment();
        placed->set_id(e->id());
        placed->set_code(e->code());
        placed->set_description(e->description());
        placed->set_key_code(e->key_code());
        placed->set_make(e->make());
        placed->set_model(e->model());
        placed->clear_tags();
        for (const auto& tag : e->tags())
            placed->add_tags(tag);
    }
    return grpc::Status::OK;
}

} // namespace

void registerEquipmentHandlers(Registry& r)
{
    const char* eq = "equipment.EquipmentService";
    r[P(eq, "GetEquipment")] = typed<equipment::GetEquipmentRequest, equipment::GetEquipmentResponse>(getEquipment);
    r[P(eq, "UpsertEquipment")] = upsertOp("equipment", {prepareEquipment, moveBetweenLocations});
}

} // namespace olp::sim
