// Customers and their sites.
#include <algorithm>

#include "Handlers.h"

#include "customers.pb.h"

namespace olp::sim {

namespace {

// Fills what the plain request fields mean for the stored customer; before is null for a new one.
grpc::Status prepareCustomer(Call& call, const Message& source, Message* rec, const Message* before)
{
    const auto& in = static_cast<const customers::UpsertCustomer&>(source);
    auto* c = static_cast<customers::Customer*>(rec);
    if (in.title().empty())
        return invalid("A customer needs a title");
    // A nonzero id copies that tax area into the customer, an explicit 0 removes it, and a field
    // left out changes nothing. Hence the presence test in the second branch.
    if (in.tax_area_id() != 0) {
        const Message* area = call.store().table("tax_areas").findId(in.tax_area_id());
        if (!area)
            return notFound("No tax area " + std::to_string(in.tax_area_id()));
        // Clearing first keeps values of the previous area from surviving in fields the new one
        // leaves empty.
        c->clear_tax_area();
        copyByName(*area, c->mutable_tax_area(), false);
    } else if (in.has_tax_area_id()) {
        c->clear_tax_area();
    }
    if (!in.email().empty() && std::find(c->emails().begin(), c->emails().end(), in.email()) == c->emails().end())
        c->add_emails(in.email());
    // A location sent without tags keeps the ones it had.
    if (before) {
        const auto& old = static_cast<const customers::Customer&>(*before);
        for (auto& site : *c->mutable_locations())
            for (const auto& o : old.locations())
                if (o.id() == site.id() && site.id() > 0) {
                    // Sites are matched by positive id. Sent tags replace the old ones, but the
                    // creation time is restored from the stored site whatever the request holds.
                    if (site.tags().empty())
                        *site.mutable_tags() = o.tags();
                    *site.mutable_created_at() = o.created_at();
                }
    }
    for (auto& site : *c->mutable_locations())
        site.mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

} // namespace

void registerCustomersHandlers(Registry& r)
{
    const char* cu = "customers.CustomersService";
    r[P(cu, "UpsertCustomerLocations")] = upsertOp("customers", {prepareCustomer});
}

} // namespace olp::sim
