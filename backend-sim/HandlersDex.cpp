// DEX files read at the machines and fetched from remote providers.
#include <algorithm>

#include "Calendar.h"
#include "Handlers.h"

#include "dex.pb.h"
#include "locations.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

// Answers two DEX queries: a filtered list of stored files, and one day's files from remote
// providers. registerDexHandlers ties both to their service names, and each handler scans the
// dex_files table of the call's store without changing it. The plain list can be narrowed to one
// point of sale, which dexOfPos decides by serial number first and by linked visits second. The
// remote list works the other way round: it maps serial numbers to points of sale once, then looks
// up each file of the day.
bool dexOfPos(const Store& store, const locations::Location& l, const dex::Dex& d)
{
    if (!l.point_of_sale().serial_number().empty() && d.serial_number() == l.point_of_sale().serial_number())
        return true;
    // Without a serial match, a file still belongs to the machine when a visit at its location
    // names it.
    bool found = false;
    store.table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        if (!found && v.dex_file_id() == d.id() && v.sku_location_id() == l.sku_location_id())
            found = true;
    });
    return found;
}

grpc::Status listDex(Call& call, const dex::ListDexRequest& req, dex::ListDexResponse* out)
{
    const locations::Location* l = nullptr;
    if (req.has_point_of_sale_id()) {
        l = posLocation(call.store(), req.point_of_sale_id());
        if (!l)
            return notFound("No point of sale " + std::to_string(req.point_of_sale_id()));
    }
    if (req.page_size() < 0)
        return invalid("page_size must not be negative");
    // These pointers lead into the table; records are copied into the reply only after sorting and
    // cutting.
    std::vector<const dex::Dex*> rows;
    call.store().table("dex_files").forEach([&](const Message& m) {
        const auto& d = static_cast<const dex::Dex&>(m);
        if (req.has_since() && d.created_at().seconds() < req.since())
            return;
        if (req.remote_dex() == dex::On && !d.remote())
            return;
        if (req.remote_dex() == dex::Off && d.remote())
            return;
        if (l && !dexOfPos(call.store(), *l, d))
            return;
        rows.push_back(&d);
    });
    // Anything but ASC sorts newest first, and the stable sort keeps table order for files of the
    // same second.
    const bool asc = req.order_by() == dex::ASC;
    std::stable_sort(rows.begin(), rows.end(), [asc](auto* a, auto* b) {
        return asc ? a->created_at().seconds() < b->created_at().seconds() : a->created_at().seconds() > b->created_at().seconds();
    });
    // A page_size of 0 sets no limit: with 5 rows, 0 gives 5, 2 gives 2 and 9 gives 5.
    const std::size_t n = req.page_size() > 0 ? std::min<std::size_t>(rows.size(), static_cast<std::size_t>(req.page_size())) : rows.size();
    for (std::size_t i = 0; i < n; ++i)
        *out->add_dex_files() = *rows[i];
    if (n < rows.size())
        out->set_next_page_token(std::to_string(n));
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

grpc::Status listRemoteDex(Call& call, const dex::ListRemoteDexRequest& req, dex::ListRemoteDexResponse* out)
{
    const std::int64_t day = dayStart(req.date());
    if (day < 0)
        return invalid("date must be \"yyyy-MM-dd\"");
    // If two points of sale share a serial number, the one later in the table wins.
    std::map<std::string, int> posBySerial;
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& l = static_cast<const locations::Location&>(m);
        if (l.has_point_of_sale() && !l.point_of_sale().serial_number().empty())
            posBySerial[l.point_of_sale().serial_number()] = l.point_of_sale().id();
    });
    call.store().table("dex_files").forEach([&](const Message& m) {
        const auto& d = static_cast<const dex::Dex&>(m);
        if (!d.remote() || dayValueAt(d.created_at().seconds()) != day)
            return;
        auto* item = out->add_items();
        auto* s = item->mutable_dex();
        s->set_id(d.id());
        s->set_serial_number(d.serial_number());
        *s->mutable_created_at() = d.created_at();
        // The provider follows from the id's parity: id 4 gives 1, id 7 gives 2.
        s->mutable_provider_id()->set_value(1 + d.id() % 2);
        if (auto it = posBySerial.find(d.serial_number()); it != posBySerial.end())
            item->mutable_point_of_sale_id()->set_value(it->second);
    });
    return grpc::Status::OK;
}

} // namespace

void registerDexHandlers(Registry& r)
{
    const char* dx = "dex.DexService";
    r[P(dx, "ListDex")] = typed<dex::ListDexRequest, dex::ListDexResponse>(listDex);
    r[P(dx, "ListRemoteDex")] = typed<dex::ListRemoteDexRequest, dex::ListRemoteDexResponse>(listRemoteDex);
}

} // namespace olp::sim
