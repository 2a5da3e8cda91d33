// Tax areas and their taxes.
#include "Handlers.h"

#include "taxes.pb.h"

namespace olp::sim {

namespace {

// A tax that belongs to an area is sent twice, inside its area and in the flat list. Unassigned
// taxes appear in the flat list only.
grpc::Status listTaxes(Call& call, const taxes::Empty&, taxes::ListTaxesResponse* out)
{
    call.store().table("tax_areas").forEach([&](const Message& m) {
        const auto& a = static_cast<const taxes::TaxArea&>(m);
        *out->add_areas() = a;
        for (const auto& t : a.taxes())
            *out->add_taxes() = t;
    });
    call.store().table("unassigned_taxes").forEach([&](const Message& m) { out->add_taxes()->CopyFrom(m); });
    return grpc::Status::OK;
}

// The stored copy of a tax: in the area as it was, else in another area or among the
// unassigned taxes.
const taxes::Tax* storedTax(Call& call, const taxes::TaxArea* before, int id)
{
    // A tax without an id is new, so it has no stored copy to take flags from.
    if (id <= 0)
        return nullptr;
    if (before)
        for (const auto& t : before->taxes())
            if (t.id() == id)
                return &t;
    const taxes::Tax* found = nullptr;
    call.store().table("tax_areas").forEach([&](const Message& m) {
        for (const auto& t : static_cast<const taxes::TaxArea&>(m).taxes())
            if (!found && t.id() == id)
                found = &t;
    });
    // The unassigned table is the last resort, so a copy held by an area takes precedence over a
    // loose one.
    if (!found)
        found = static_cast<const taxes::Tax*>(call.store().table("unassigned_taxes").findId(id));
    return found;
}

// Validates an area and fills in the active flags the request left out. The same rule applies at
// three levels (area, tax and tax item): a flag that was sent wins, then the stored one, then
// true.
grpc::Status prepareTaxArea(Call& call, const Message&, Message* rec, const Message* beforeMessage)
{
    auto* a = static_cast<taxes::TaxArea*>(rec);
    const auto* before = static_cast<const taxes::TaxArea*>(beforeMessage);
    if (a->state().empty() && a->county().empty() && a->city().empty() && a->name().empty())
        return invalid("A tax area needs a state, county, city or name");
    // The client never writes the active flags (archiving is a call of its own): an area,
    // tax or rule the request does not mark keeps its stored flag, a new one is active.
    if (!a->has_active())
        a->set_active(before ? before->active() : true);
    for (auto& tax : *a->mutable_taxes()) {
        for (const auto& item : tax.items()) {
            if (item.rate() < 0)
                return invalid("Tax rates must not be negative");
            // The type is compared without regard to case, and an empty type is accepted. The
            // message quotes at most 32 bytes of an unknown type, so a long input cannot swell the
            // answer.
            const std::string type = lowerText(item.tax_type());
            if (!type.empty() && type != "percentage" && type != "fixed")
                return invalid("Unknown tax type \"" + item.tax_type().substr(0, 32) + "\"");
        }
        // Look the stored copy up before the tax is erased from the unassigned table below. The
        // pointer may lead into that very table, and the item loop still reads through it.
        const taxes::Tax* stored = storedTax(call, before, tax.id());
        if (!tax.has_active())
            tax.set_active(stored ? stored->active() : true);
        for (auto& item : *tax.mutable_items()) {
            if (item.has_active())
                continue;
            // If stored item 7 is inactive and the request sends item 7 without a flag, it stays
            // inactive. An item with id 0, or with an id the stored tax does not have, becomes
            // active.
            bool active = true;
            if (stored && item.id() > 0)
                for (const auto& s : stored->items())
                    if (s.id() == item.id())
                        active = s.active();
            item.set_active(active);
        }
        // A tax taken into an area is no longer unassigned.
        if (tax.id() > 0)
            call.store().table("unassigned_taxes").erase(std::to_string(tax.id()));
    }
    return grpc::Status::OK;
}

// Works in two passes: every id is looked up first, and only then are flags changed. One unknown
// id therefore refuses the whole request and leaves the other areas and taxes as they were.
grpc::Status archiveTaxes(Call& call, const taxes::ArchiveTaxesRequest& req, taxes::Empty*)
{
    if (req.areas_ids().empty() && req.tax_ids().empty())
        return invalid("Name the areas or taxes to archive");
    Table& areas = call.store().table("tax_areas");
    Table& loose = call.store().table("unassigned_taxes");
    for (int id : req.areas_ids())
        if (!areas.findId(id))
            return notFound("No tax area " + std::to_string(id));
    // A tax counts as known if it is among the unassigned taxes or inside any area, the same
    // places the second pass goes through.
    for (int id : req.tax_ids()) {
        bool found = loose.findId(id) != nullptr;
        areas.forEach([&](const Message& m) {
            for (const auto& t : static_cast<const taxes::TaxArea&>(m).taxes())
                found = found || t.id() == id;
        });
        if (!found)
            return notFound("No tax " + std::to_string(id));
    }
    // The first pass found each of these areas, so the result of editId is used without a null
    // test. Only the area's own flag is cleared; the flags of the taxes in it keep their values.
    for (int id : req.areas_ids()) {
        auto* a = static_cast<taxes::TaxArea*>(areas.editId(id));
        a->set_active(false);
        a->mutable_updated_at()->set_seconds(call.now());
    }
    for (int id : req.tax_ids()) {
        if (auto* t = static_cast<taxes::Tax*>(loose.editId(id)))
            t->set_active(false);
        // There is no early exit, so a tax that sits in several areas is archived in each of them.
        // Rows are read as const, and an area is opened for editing only when it holds the tax.
        for (const Message* m : areas.all()) {
            const auto& a = static_cast<const taxes::TaxArea&>(*m);
            for (int i = 0; i < a.taxes_size(); ++i)
                if (a.taxes(i).id() == id)
                    static_cast<taxes::TaxArea*>(areas.editId(a.id()))->mutable_taxes(i)->set_active(false);
        }
    }
    return grpc::Status::OK;
}

} // namespace

void registerTaxesHandlers(Registry& r)
{
    const char* ta = "taxes.TaxesService";
    r[P(ta, "ListTaxes")] = typed<taxes::Empty, taxes::ListTaxesResponse>(listTaxes);
    r[P(ta, "UpsertTaxes")] = upsertOp("tax_areas", {prepareTaxArea});
    r[P(ta, "ArchiveTaxes")] = typed<taxes::ArchiveTaxesRequest, taxes::Empty>(archiveTaxes);
}

} // namespace olp::sim
