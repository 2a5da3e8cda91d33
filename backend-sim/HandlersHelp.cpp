// The help entries of the pages.
#include "Handlers.h"

#include "help.pb.h"

namespace olp::sim {

namespace {

// A key that no record in "help_entries" carries still answers OK, with the entry left unset, so a
// caller tells a miss by the missing entry. Only an empty key is an error.
grpc::Status getEntry(Call& call, const help::GetEntryRequest& req, help::GetEntryResponse* out)
{
    if (req.key().empty())
        return invalid("Give the help key");
    if (const Message* m = call.store().table("help_entries").find(req.key()))
        out->mutable_entry()->CopyFrom(*m);
    return grpc::Status::OK;
}

} // namespace

void registerHelpHandlers(Registry& r)
{
    const char* he = "help.HelpService";
    r[P(he, "GetEntry")] = typed<help::GetEntryRequest, help::GetEntryResponse>(getEntry);
}

} // namespace olp::sim
