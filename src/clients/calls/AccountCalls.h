#pragma once

#include <optional>
#include <vector>

#include "clients/calls/CallFamily.h"
#include "models/UIAuditLog.h"
#include "models/UIUser.h"

namespace olp {

// The account, users, audit log and reason codes.
class AccountCalls {
public:
    // GetAccount: publishes the answer into the account cache.
    rx::Future<rx::Unit> getAccount();
    // Saves the whole account, then reloads the customers before it completes. The account
    // cache is left to a later getAccount.
    rx::Future<UpsertResponse<NoData>> upsertAccount(const accounts::Account& account);
    // ListUsers: a new map of the users by id.
    rx::Future<rx::Unit> loadUsers();
    // Creates the user of the editor and stores the answer in the user cache. The password
    // is sent only when one was typed, and is never logged.
    rx::Future<UpsertResponse<NoData>> createUser(UIUser user);
    // Saves the user of the editor (by its id) and replaces the cached user with the answer.
    // An empty password field leaves the password as it was.
    rx::Future<UpsertResponse<NoData>> updateUser(UIUser user);
    // Archives the users; the cache is left to the caller's reload.
    rx::Future<UpsertResponse<NoData>> archiveUsers(const std::vector<int>& userIds);
    // The actions log of the parameters' period (the whole log without both ends). Only the
    // answer of the latest load reaches the cache: an earlier, slower answer is dropped.
    // True when this load's answer is in the cache; false after a failure (the cache keeps
    // what it had) or when a later load started before the answer came.
    rx::Future<bool> loadAuditLogs(const std::optional<AuditLogRequestParams>& params);
    // ListReasonCodes: the reason-code list.
    rx::Future<rx::Unit> loadReasonCodes();
    // Sends the complete list of reason codes (it replaces the account's set).
    rx::Future<UpsertResponse<NoData>> upsertReasonCodes(const std::vector<accounts::ReasonCode>& reasonCodes);

    // The requests of the two user writes; they take the typed password out of the user.
    static users::CreateUserRequest createUserRequest(UIUser& user);
    static users::UpdateUserRequest updateUserRequest(UIUser& user);
    // The audit-log request of the parameters.
    static accounts::ListAuditLogRequest auditLogRequest(const std::optional<AuditLogRequestParams>& params);
};

} // namespace olp
