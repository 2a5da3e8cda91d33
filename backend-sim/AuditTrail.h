#pragma once

// The account's audit log kept by the stand-in itself: each write of a kind the actions
// log shows (users, routes, products, points of sale, service calls, receipts) adds one
// entry per record it created or changed, shaped as the demo's entries are: the kind, the
// event, the signed-in user, the time and the record's data with its changed fields as
// [old, new] pairs.

#include <string>

namespace olp::sim {

struct Call;

// Adds the entries of the call's changes to the "audit_logs" table, inside the call's
// own changes (a failed call keeps none). Other methods add nothing.
void recordAuditTrail(Call& call, const std::string& method);

} // namespace olp::sim
