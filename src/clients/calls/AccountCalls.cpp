/*
 * Sends the account, user, audit-log and reason-code calls to the backend and passes what the
 * reads answer into the shared client caches. The reads go through the core's load with two
 * handlers, one for the answer and one for a gRPC error. Where a write has handlers of its own,
 * frame::write raises the upload flag, builds the request and hands over the flag, and a gRPC
 * error becomes a failed UpsertResponse rather than a failed future. The handlers run after the
 * method that set them up has returned, so they hold copies, statics or the long-lived core, not
 * locals.
 */
#include "clients/calls/AccountCalls.h"

#include "accounts.grpc.pb.h"
#include "clients/Ridozudo.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteHelpers.h"
#include "proto/ProtoText.h"
#include "users.grpc.pb.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

rx::Future<rx::Unit> AccountCalls::getAccount()
{
    // c is itself a reference, so capturing it by reference ties the handlers to the core object
    // and not to this local name. The core therefore has to outlive a pending call.
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(accounts::AccountsService, GetAccount), accounts::Empty(),
        [&c](accounts::Account& account, const Stopwatch& w) {
            // The answer arrives as a mutable reference, so its content is swapped into the shared
            // object that the cache will hold. account is empty after the swap and must not be
            // read for the log line.
            auto shared = std::make_shared<accounts::Account>();
            shared->Swap(&account);
            clientCaches().account.add(shared);
            c.sendLog(QStringLiteral("[Network] Loaded get account in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"error while getting account: "_s + e.toString());
            // The error travels along as an exception pointer, so the log gets the typed error as
            // well as its text.
            c.sendLog(QStringLiteral("[Network] Loaded get account (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

rx::Future<UpsertResponse<NoData>> AccountCalls::upsertAccount(const accounts::Account& account)
{
    using Result = UpsertResponse<NoData>;
    // Static because the failure handler names it without a capture and runs after this method has
    // returned. The same holds for the other static failure steps used inside handlers.
    static const frame::FailureSteps failure{.prefix = u"Error while updating account: "_s,
                                             .logHead = u"[Network] Loaded while updating account ("_s};
    accounts::UpsertAccountRequest request;
    *request.mutable_account() = account;
    return frame::write<Result>(
        OLP_RPC(accounts::AccountsService, UpsertAccount), std::move(request),
        [](accounts::Account&, const Stopwatch& w, UploadFlag& flag) {
            // The flag goes down once the save is answered, before the customer reload starts.
            // Otherwise the upload status would stay raised for the length of the reload as well,
            // since the returned future completes only after it.
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded while updating account in "_s, w));
            // A failed reload is only logged by the load; the save still succeeded.
            return ridozudo().loadCustomers().map([](const rx::Unit&) { return Result::ok(); });
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<rx::Unit> AccountCalls::loadUsers()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(users::UsersService, ListUsers), users::ListUsersRequest(),
        [&c](users::ListUsersResponse& r, const Stopwatch& w) {
            // Counted before mapById, which gets the field as mutable and may move the records out
            // of it. The log line thus shows the number of records answered.
            const int received = r.users_size();
            clientCaches().users.add(mapById<users::User>(*r.mutable_users()));
            c.sendLog(QStringLiteral("[Network] Loaded users (") + QString::number(received) + QStringLiteral(") in ") + w.seconds() +
                      QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded users (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

// Changes its argument: takePassword removes the typed password, so a second request built from
// the same user would go out without it. Build the request once per write.
users::CreateUserRequest AccountCalls::createUserRequest(UIUser& user)
{
    const users::User m = user.toGrpc();
    users::CreateUserRequest request;
    request.set_name(m.name());
    request.set_notify_all_service_calls(m.notify_all_service_calls());
    *request.mutable_roles() = m.roles();
    request.set_route_id(m.route_id());
    // With no typed password the field is left unset, which is different from sending an empty
    // password.
    if (auto password = user.takePassword())
        request.set_password(password->toStdString());
    return request;
}

users::UpdateUserRequest AccountCalls::updateUserRequest(UIUser& user)
{
    const users::User m = user.toGrpc();
    users::UpdateUserRequest request;
    // The id tells the backend which user to change; a create request has none, and its id comes
    // back with the answer.
    request.set_id(user.id);
    request.set_name(m.name());
    *request.mutable_roles() = m.roles();
    request.set_route_id(m.route_id());
    request.set_notify_all_service_calls(user.notifyAllServiceCalls);
    if (auto password = user.takePassword())
        request.set_password(password->toStdString());
    return request;
}

// Neither user write may put its request (which may carry the password) into any text: the
// lines below show only the user's own text form or the answered user.
rx::Future<UpsertResponse<NoData>> AccountCalls::createUser(UIUser user)
{
    using Result = UpsertResponse<NoData>;
    static const frame::FailureSteps failure{.prefix = u"Error creating user: "_s, .logHead = u"[Network] Loaded user create ("_s};
    // The text form is copied here because the user parameter is gone by the time the answer
    // arrives.
    const QString userText = user.toString();
    // The builder may capture user by reference because frame::write calls it before returning. If
    // it throws, no call is made, the flag is lowered and the returned future fails.
    return frame::write<Result>(
        OLP_RPC(users::UsersService, CreateUser), [&user]() { return createUserRequest(user); },
        [userText](users::User& created, const Stopwatch& w, UploadFlag& flag) {
            // Read before the next line moves the record into the cache.
            const int id = created.id();
            // The cache is filled before the flag goes down, so code that reacts to the end of the
            // upload already finds the new user.
            frame::mergeOne(clientCaches().users, std::move(created));
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded user create ("_s + userText + u") in "_s, w));
            consolePrint(u"SUCCESS user create: "_s + QString::number(id));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> AccountCalls::updateUser(UIUser user)
{
    using Result = UpsertResponse<NoData>;
    static const frame::FailureSteps failure{.prefix = u"Error updating user: "_s,
                                             .logHead = u"[Network] Loaded user update ("_s,
                                             .logText = frame::FailureSteps::LogText::error};
    return frame::write<Result>(
        OLP_RPC(users::UsersService, UpdateUser), [&user]() { return updateUserRequest(user); },
        [](users::User& saved, const Stopwatch& w, UploadFlag& flag) {
            // The answered user has no password field.
            const QString savedText = proto::debugText(saved);
            // Moves the record away, which is why its text was taken first; both lines below use
            // that text. The merge also comes before the flag is lowered, as in createUser.
            frame::mergeOne(clientCaches().users, std::move(saved));
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded user update ("_s + savedText + u") in "_s, w));
            consolePrint(u"SUCCESS user update: "_s + savedText);
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> AccountCalls::archiveUsers(const std::vector<int>& userIds)
{
    users::ArchiveUsersRequest request;
    // Ids are appended in the given order, duplicates included; an empty vector gives a request
    // without ids.
    request.mutable_ids()->Add(userIds.begin(), userIds.end());
    return frame::archive(OLP_RPC(users::UsersService, ArchiveUsers), std::move(request), u"users"_s);
}

accounts::ListAuditLogRequest AccountCalls::auditLogRequest(const std::optional<AuditLogRequestParams>& params)
{
    accounts::ListAuditLogRequest request;
    if (!params)
        return request;
    // A throw from setData is caught here so that the load still goes ahead. The assignment is
    // then skipped, and the request returned is not replaced by a result of setData.
    try {
        request = params->setData(request);
    } catch (const std::exception& e) {
        consolePrint(u"AuditLog. Error occurred while setting request params. Error=("_s + QString::fromUtf8(e.what()) + u")"_s);
    }
    return request;
}

rx::Future<bool> AccountCalls::loadAuditLogs(const std::optional<AuditLogRequestParams>& params)
{
    auto& c = ridozudoCore();
    // Numbers the loads of the process; an answer counts only while its load is the latest.
    static quint64 latestAuditLogLoad = 0;
    // The number is taken before the call starts and captured by value. For example, if load 2
    // starts while load 1 is pending, the counter is 2 and load 1 keeps its 1.
    const quint64 load = ++latestAuditLogLoad;
    // The future of load carries just a Unit, so this shared flag takes the outcome from the
    // answer handler to the map step at the end. It stays false unless the answer was put into the
    // cache.
    auto published = std::make_shared<bool>(false);
    consolePrint(u"AuditLog request params "_s + (params ? params->toString() : u"null"_s));
    return c.load(
                OLP_RPC(accounts::AccountsService, ListAuditLog), auditLogRequest(params),
                [load, published](accounts::ListAuditLogResponse& r, const Stopwatch&) {
                    const int n = r.audit_logs_size();
                    // In the example above the answer of load 1 finds 1 != 2, leaves the cache
                    // alone and completes with false. Without this check a slow answer for an old
                    // period would overwrite the newer one.
                    if (load != latestAuditLogLoad) {
                        consolePrint(u"AuditLogs answer of an earlier request dropped ("_s + QString::number(n) + u" record(s))"_s);
                        return;
                    }
                    clientCaches().auditLogs.add(sharedList<accounts::AuditLog>(*r.mutable_audit_logs()));
                    *published = true;
                    consolePrint(u"AuditLogs request successfully loaded "_s + QString::number(n) + u" record(s)"_s);
                },
                [](const GrpcError& e, const Stopwatch& w) {
                    // Load numbers are not compared here: a failure writes nothing to the cache,
                    // so one from an earlier load is logged like any other.
                    frame::failRead(u"[Network] Loaded auditLogs ("_s, e, u") in "_s, w);
                    consolePrint(u"AuditLogs Error=("_s + e.toString() + u")"_s);
                })
        .map([published](const rx::Unit&) { return *published; });
}

rx::Future<rx::Unit> AccountCalls::loadReasonCodes()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(accounts::AccountsService, ListReasonCodes), accounts::Empty(),
        [&c](accounts::ListReasonCodesResponse& r, const Stopwatch& w) {
            // The records come through the mutable field, so the answer's list should not be read
            // after this line.
            clientCaches().reasonCodes.add(sharedList<accounts::ReasonCode>(*r.mutable_reason_codes()));
            c.sendLog(QStringLiteral("[Network] Loaded reason code in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"error while loading reason codes: "_s + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded reason code (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

rx::Future<UpsertResponse<NoData>> AccountCalls::upsertReasonCodes(const std::vector<accounts::ReasonCode>& reasonCodes)
{
    static const frame::FailureSteps failure{.prefix = u"Error while uploading reason codes: "_s,
                                             .logHead = u"[Network] Loaded upsert reason codes ("_s};
    // The list sent replaces the account's set, so it has to contain the unchanged codes as well
    // as the edited ones. The codes are copied in the given order, and an empty vector gives a
    // request without codes.
    accounts::PushReasonCodesRequest request;
    for (const auto& code : reasonCodes)
        *request.add_reason_codes() = code;
    return frame::plainWrite(
        OLP_RPC(accounts::AccountsService, PushReasonCodes), std::move(request),
        [](const accounts::Empty&) { return u"[Network] Loaded upsert reasone code in "_s; }, failure);
}

} // namespace olp
