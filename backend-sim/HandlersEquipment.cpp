// Equipment and where it stands.
#include <algorithm>

#include "Handlers.h"

#include "equipment.pb.h"

namespace olp::sim {

namespace {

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
    if (e->sku_location_id() != 0 && !locationById(call.store(), e->sku_location_id()))
        return notFound("No location " + std::to_string(e->sku_location_id()));
    std::vector<std::string> tags;
    for (const auto& t : e->tags())
        if (std::find(tags.begin(), tags.end(), t) == tags.end())
            tags.push_back(t);
    e->clear_tags();
    for (const auto& t : tags)
        e->add_tags(t);
    const int oldLoc = before ? static_cast<const equipment::Equipment*>(before)->sku_location_id() : 0;
    if (e->sku_location_id() != 0 && e->sku_location_id() != oldLoc) {
        auto* h = e->add_placement_history();
        h->set_equipment_id(e->id());
        h->set_sku_location_id(e->sku_location_id());
        h->mutable_placed_at()->set_seconds(call.now());
    }
    return grpc::Status::OK;
}

} // namespace

void registerEquipmentHandlers(Registry& r)
{
    const char* eq = "equipment.EquipmentService";
    r[P(eq, "GetEquipment")] = typed<equipment::GetEquipmentRequest, equipment::GetEquipmentResponse>(getEquipment);
    r[P(eq, "UpsertEquipment")] = upsertOp("equipment", {prepareEquipment});
}

} // namespace olp::sim
