// The account, its reason codes and its audit log.
#include <set>

#include "Handlers.h"

#include "accounts.pb.h"

namespace olp::sim {

namespace {

// Copies the first row of the account table into the answer, or fails with NOT_FOUND when the
// table is empty.
grpc::Status getAccount(Call& call, const accounts::Empty&, accounts::Account* out)
{
    auto rows = call.store().table("account").all();
    if (rows.empty())
        return notFound("The account has no record");
    out->CopyFrom(*rows.front());
    return grpc::Status::OK;
}

// Replaces the whole record with the request's, apart from the id, code and creation time, so a
// field the caller leaves out is lost rather than kept. The record is stored only after every
// check has passed, so a refused request leaves the account as it was.
grpc::Status upsertAccount(Call& call, const accounts::UpsertAccountRequest& req, accounts::Account* out)
{
    if (!req.has_account())
        return invalid("The request carries no account");
    Table& t = call.store().table("account");
    auto rows = t.all();
    if (rows.empty())
        return notFound("The account has no record");
    const auto& stored = static_cast<const accounts::Account&>(*rows.front());
    const accounts::Account& in = req.account();
    // A request without an id is taken to mean the stored account; only a different id is refused.
    if (in.has_id() && in.id() != stored.id())
        return invalid("Account " + std::to_string(in.id()) + " is not the signed-in account");
    if (in.statement_email_body().size() > 1000)
        return invalid("The statement note has more than 1000 characters");
    auto next = std::make_unique<accounts::Account>(in);
    next->set_id(stored.id());
    next->set_code(stored.code());
    *next->mutable_created_at() = stored.created_at();
    next->mutable_updated_at()->set_seconds(call.now());
    // The request's tags are the complete new list: a stored tag that is not sent disappears just
    // like one marked do_delete. The mark is tested before the name, so a tag to delete needs no
    // name.
    next->clear_tags();
    for (const auto& tag : in.tags()) {
        if (tag.do_delete())
            continue;
        if (tag.name().empty())
            return invalid("A tag has no name");
        auto* t2 = next->add_tags();
        *t2 = tag;
        // A tag that brings a positive id keeps it; others draw a new one from the accounts.Tag
        // counter.
        if (!tag.has_id() || tag.id() <= 0)
            t2->set_id(static_cast<int>(call.store().allocate("accounts.Tag")));
    }
    *out = *next;
    // The answer is filled before this call because the move leaves next empty.
    t.put(std::move(next));
    return grpc::Status::OK;
}

// Makes the table hold exactly the codes given, so an empty list clears it. The first loop checks
// the entire list before anything is erased, which keeps the old codes intact when a blank or
// repeated code is refused.
grpc::Status pushReasonCodes(Call& call, const accounts::PushReasonCodesRequest& req, accounts::Empty*)
{
    Table& t = call.store().table("reason_codes");
    std::set<std::string> seen;
    for (const auto& rc : req.reason_codes()) {
        if (rc.code().empty())
            return invalid("A reason code has no code");
        if (!seen.insert(rc.code()).second)
            return invalid("The reason code \"" + rc.code().substr(0, 64) + "\" is given twice");
    }
    // Remembers creation times across the erase. A code created at 100 and pushed again at 500
    // keeps 100 and gets 500 as its update time; a new code gets 500 for both.
    std::map<std::string, std::int64_t> created;
    for (const Message* m : t.all()) {
        created[strOf(*m, "code")] = tsOf(*m, "created_at");
        t.erase(strOf(*m, "code"));
    }
    for (const auto& rc : req.reason_codes()) {
        auto next = std::make_unique<accounts::ReasonCode>(rc);
        auto it = created.find(rc.code());
        next->mutable_created_at()->set_seconds(it != created.end() ? it->second : call.now());
        next->mutable_updated_at()->set_seconds(call.now());
        t.put(std::move(next));
    }
    return grpc::Status::OK;
}

} // namespace

// The message types given to typed must be those of the method at that path, because it casts
// request and response without checking them.
void registerAccountsHandlers(Registry& r)
{
    const char* acc = "accounts.AccountsService";
    r[P(acc, "GetAccount")] = typed<accounts::Empty, accounts::Account>(getAccount);
    r[P(acc, "UpsertAccount")] = typed<accounts::UpsertAccountRequest, accounts::Account>(upsertAccount);
    r[P(acc, "PushReasonCodes")] = typed<accounts::PushReasonCodesRequest, accounts::Empty>(pushReasonCodes);
    // Adds the request's own bounds to the since and till that listOp applies to created_at. Both
    // ends are inclusive and compared in whole seconds, so 100 to 200 keeps entries at 100 and at
    // 200. An absent event, or ALL, lets every kind through.
    r[P(acc, "ListAuditLog")] = listOp("audit_logs", {"created_at", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const accounts::ListAuditLogRequest&>(q);
        const auto& log = static_cast<const accounts::AuditLog&>(row);
        if (req.has_timestamp_from() && log.created_at().seconds() < req.timestamp_from().seconds())
            return false;
        if (req.has_timestamp_to() && log.created_at().seconds() > req.timestamp_to().seconds())
            return false;
        if (req.has_event() && req.event() != accounts::ALL && log.event() != req.event())
            return false;
        return true;
    }});
}

} // namespace olp::sim
