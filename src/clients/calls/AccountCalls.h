#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// The account, users, audit log, reason codes and page help.
class AccountCalls {
public:
    // GetAccount: publishes the answer into the account cache.
    rx::Future<rx::Unit> getAccount();
    // ListUsers: a new map of the users by id.
    rx::Future<rx::Unit> loadUsers();
    // ListReasonCodes: the reason-code list.
    rx::Future<rx::Unit> loadReasonCodes();
};

} // namespace olp
