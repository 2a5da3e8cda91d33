// Service calls of the points of sale.
#include <algorithm>
#include <utility>

#include "Handlers.h"

#include "service_calls.pb.h"

namespace olp::sim {

namespace {

// The scan does two jobs. It gathers pointers to the rows for the list, and it fills the history
// directly. Sorting and page_size therefore act on the list only, and the history covers each
// closed call that passed the since filter.
grpc::Status listServiceCalls(Call& call, const service_calls::ListServiceCallsRequest& req,
    service_calls::ListServiceCallsResponse* out)
{
    if (req.page_size() < 0)
        return invalid("page_size must not be negative");
    std::vector<const service_calls::ServiceCall*> rows;
    call.store().table("service_calls").forEach([&](const Message& m) {
        const auto& c = static_cast<const service_calls::ServiceCall&>(m);
        // The bound is inclusive: with since 100, a call updated at 100 stays and one updated at
        // 99 is dropped. A call without updated_at reads as 0, so any positive since leaves it
        // out.
        if (req.has_since() && c.updated_at().seconds() < req.since())
            return;
        rows.push_back(&c);
        // An unset closed_at reads as 0 seconds, which means the call is still open. Calls without
        // a point of sale have no key to be grouped under.
        if (c.closed_at().seconds() > 0 && c.point_of_sale_id() != 0) {
            auto& h = (*out->mutable_history())[c.point_of_sale_id()];
            auto* r = h.add_history_records();
            r->set_id(c.id());
            *r->mutable_opened_at() = c.opened_at();
            r->set_problem(c.problem());
            r->set_resolution(c.resolution());
            r->set_point_of_sale_id(c.point_of_sale_id());
            r->set_equipment_id(c.equipment_id());
        }
    });
    if (req.has_order_by()) {
        const bool asc = req.order_by() == service_calls::ASC;
        // By the opening time, then by id: of two calls opened in one second the later
        // one is the newer.
        std::stable_sort(rows.begin(), rows.end(), [asc](auto* a, auto* b) {
            const auto ka = std::make_pair(a->opened_at().seconds(), a->id());
            const auto kb = std::make_pair(b->opened_at().seconds(), b->id());
            return asc ? ka < kb : kb < ka;
        });
    }
    // A page_size of 0 means no limit. With 5 rows, a page_size of 2 gives 2 and a page_size of 10
    // gives 5.
    const std::size_t n = req.page_size() > 0 ? std::min<std::size_t>(rows.size(), static_cast<std::size_t>(req.page_size())) : rows.size();
    for (std::size_t i = 0; i < n; ++i)
        *out->add_service_calls() = *rows[i];
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// Checks and completes the record before it is stored. The uuid is required even for a new call,
// while a point of sale or dispatched user is looked up only when its id is not 0.
grpc::Status prepareServiceCall(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* c = static_cast<service_calls::ServiceCall*>(rec);
    if (c->uuid().empty())
        return invalid("A service call is saved by its uuid");
    if (c->point_of_sale_id() != 0)
        if (grpc::Status st = checkPos(call.store(), c->point_of_sale_id()); !st.ok())
            return st;
    if (c->dispatched_to() != 0 && !call.store().table("users").findId(c->dispatched_to()))
        return notFound("No user " + std::to_string(c->dispatched_to()));
    // No earlier record means the call is new. Only then do the current time and the calling user
    // stand in for a missing opening time and receiver.
    if (!before) {
        if (c->opened_at().seconds() == 0)
            c->mutable_opened_at()->set_seconds(call.now());
        if (c->received_by() == 0)
            c->set_received_by(call.userId);
    }
    if (c->priority().empty())
        c->set_priority("Low");
    return grpc::Status::OK;
}

} // namespace

void registerServiceCallsHandlers(Registry& r)
{
    const char* sc = "service_calls.ServiceCallsService";
    r[P(sc, "ListServiceCalls")] = typed<service_calls::ListServiceCallsRequest, service_calls::ListServiceCallsResponse>(listServiceCalls);
    r[P(sc, "UpdateServiceCalls")] = upsertOp("service_calls", {prepareServiceCall});
}

} // namespace olp::sim
