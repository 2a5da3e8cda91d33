#include "clients/calls/AccountCalls.h"

#include "accounts.grpc.pb.h"
#include "users.grpc.pb.h"

namespace olp {

rx::Future<rx::Unit> AccountCalls::getAccount()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(accounts::AccountsService, GetAccount), accounts::Empty(),
        [&c](accounts::Account& account, const Stopwatch& w) {
            auto shared = std::make_shared<accounts::Account>();
            shared->Swap(&account);
            c.account.add(shared);
            c.sendLog(QStringLiteral("[Network] Loaded get account in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded get account (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> AccountCalls::loadUsers()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(users::UsersService, ListUsers), users::ListUsersRequest(),
        [&c](users::ListUsersResponse& r, const Stopwatch& w) {
            const int received = r.users_size();
            c.users.add(mapById<users::User>(*r.mutable_users()));
            c.sendLog(QStringLiteral("[Network] Loaded users (") + QString::number(received) + QStringLiteral(") in ") + w.seconds() +
                      QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded users (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> AccountCalls::loadReasonCodes()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(accounts::AccountsService, ListReasonCodes), accounts::Empty(),
        [&c](accounts::ListReasonCodesResponse& r, const Stopwatch& w) {
            c.reasonCodes.add(sharedList<accounts::ReasonCode>(*r.mutable_reason_codes()));
            c.sendLog(QStringLiteral("[Network] Loaded reason code in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded reason code (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                          QStringLiteral("s"),
                      std::make_exception_ptr(e));
        });
}

} // namespace olp
